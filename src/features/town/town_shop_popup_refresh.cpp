// The NPC shop's refreshes (free, for gems, after an advert), its purchases, the secret shop's
// discount advert and the town stepping.
#include <string>
#include <vector>

#include "data/e_goods.h"
#include "data/game_manager.h"
#include "data/world/info_npc_shop.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/town/town_shop_popup.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_timers.h"
#include "net/messages/packet_manager_town_shops.h"
#include "net/sound_manager.h"
#include "net/zub_analytics_manager.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/hud_parts.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/cells/cell_town_shop.h"
#include "ui/game_button.h"
#include "ui/popup_manager.h"
#include "ui/rewarded_video.h"

namespace {

constexpr int kRefreshSecretShop = 1;
constexpr int kRefreshMedalShop = 2;
constexpr int kRefreshQuestShop = 3;
constexpr int kRefreshDungeonShop = 4;
// Has to equal kTownShopDiscountTimer in town_shop_popup.cpp: the button there counts down the
// timer that is claimed here.
constexpr int kShopDiscountTimer = 32;
constexpr int kShopDiscountChoice = 2;
constexpr int kShopAdvertPortrait = 1033;
constexpr int kShopAdvertPassMission = 1026;
constexpr int kShopAdvertDailyQuest = 1036;
constexpr float kShopAdvertLoadingSeconds = 10.0f;
constexpr int kShopTownField = 2;
// Regions 1..7 with towns 1..4 each: 28 towns in one full pass.
constexpr int kShopFirstTown = 101;
constexpr int kShopLastTown = 704;
constexpr int kShopTownSteps = 28;

// Returns the HUD's kept popup even when it is hidden; callers that need it on screen use
// openTownShop or test isVisible themselves.
TownShopPopup* shownTownShop() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? dynamic_cast<TownShopPopup*>(hud->getPrebuilt("TownShopPopup")) : nullptr;
}

// The kept shop while it is open; an answer that comes after it closed opens nothing.
TownShopPopup* openTownShop() {
    TownShopPopup* kept = shownTownShop();
    return kept != nullptr && kept->isVisible() ? kept : nullptr;
}

void hideShopLoading() { MessageScreens::call(PacketManager::screens().hideLoading); }

void logShopAdvert(const char* name, bool skipped) {
    ZubAnalyticsManager::LogEvent(name, std::vector<std::string>{"skip"},
                                  std::vector<std::string>{skipped ? "Y" : "N"}, false);
}

// Last part of the advert refresh's event name: type 3 gives "m_dragon_ad_quest". A type without
// an advert refresh, such as the secret shop, falls to "error".
const char* shopAdvertKey(int type) {
    switch (type) {
        case kRefreshDungeonShop:
            return "dungeon";
        case kRefreshQuestShop:
            return "quest";
        case kRefreshMedalShop:
            return "medal";
        default:
            return "error";
    }
}

// The advert refresh's own counts, whether the video was skipped or watched.
void countShopRefreshAdvert() {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    scene->checkPortraitCondition(kShopAdvertPortrait, 0, 0);
    scene->addUserPassQuestCount(kShopAdvertPassMission, 1, nullptr);
}

// Town numbers are region * 100 + town, with towns 1 to 4. Forward from 104, 105 is past the
// region's last town, so 104 + 97 = 201; from 704 the resulting 801 wraps to 101. Backward from
// 201, 200 is no town, so 201 - 97 = 104; from 101 the resulting 4 lies below the first town and
// wraps to 704.
int stepShopTown(int town, bool forward) {
    if (forward) {
        int next = town + 1;
        if (next % 100 >= 5) next = town + 97;
        return next > kShopLastTown ? kShopFirstTown : next;
    }
    int previous = town - 1;
    if (previous % 100 == 0) previous = town - 97;
    return previous < kShopFirstTown ? kShopLastTown : previous;
}

}  // namespace

// Works out the kind from the button: any sender but the refresh button means the advert, and the
// refresh button costs gems while drawTime has it in its small gem type, otherwise it is free. The
// kind is fixed at the tap and carried through the question, so the player gets what the text
// asked even if the countdown ends meanwhile.
void TownShopPopup::onClick_Change(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    int kind = kRefreshFree;
    const char* message = "common_843";
    if (sender != refreshButton) {
        kind = kRefreshAdvert;
        message = "common_394";
    } else if (refreshButton->getButtonType() == GameButton::TYPE_TEXT_GEM_AMOUNT_SMALL) {
        kind = kRefreshGems;
        message = "common_2273";
    }
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_837"),
                                                Language::Lang(message),
                                                [kind] {
                                                    if (TownShopPopup* kept = shownTownShop())
                                                        kept->confirmChange(kind);
                                                },
                                                {});
}

void TownShopPopup::confirmChange(int kind) {
    if (kind == kRefreshFree) {
        refreshShop(kRefreshFree);
        return;
    }
    if (kind == kRefreshGems) {
        // Checked after the player's yes, so gems spent while the question was open are noticed.
        // Too few gives a notice and sends nothing.
        if (UserInfo::getInstance().getGoods(static_cast<int>(E_GOODS::GEM)) >=
            static_cast<std::uint32_t>(refreshPrice())) {
            refreshShop(kRefreshGems);
        } else {
            PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON,
                                                        Language::Lang("common_1017"),
                                                        Language::Lang("common_611"), {}, {});
        }
        return;
    }
    // drawTime disables the advert button while this time runs, but the shop's times can change
    // while the question is open, so it is tested once more. A missing shop stops here too.
    if (shop == nullptr || shop->getRefreshCoolTime() > 0) return;
    watchRefreshAdvert();
}

// Two ways to the same refresh: with the pass it is sent at once, without a video; otherwise only
// result 0 of the video gets past the switch, and the other results toast and return.
void TownShopPopup::watchRefreshAdvert() {
    const std::string event = ZubUtils::format("m_dragon_ad_%s", shopAdvertKey(static_cast<int>(shopType)));
    if (hud_parts::hasAdSkipPass()) {
        refreshShop(kRefreshAdvert);
        countShopRefreshAdvert();
        logShopAdvert(event.c_str(), true);
        return;
    }
    logShopAdvert(event.c_str(), false);
    rewarded_video::show([](int result) {
        switch (result) {
            case 0:
                break;
            case 1:
                PopupManager::getInstance()->showToastPopup(
                    ZubUtils::format(Language::Lang("common_1004").c_str(), 1));
                return;
            case 2:
                PopupManager::getInstance()->showToastPopup(Language::Lang("common_393"));
                return;
            default:
                // 3, and any result the kit never gives, is a video not watched.
                PopupManager::getInstance()->showToastPopup(Language::Lang("common_942"));
                return;
        }
        // Counted before the popup is looked up, so the count does not depend on the HUD still
        // being there. The refresh itself is sent even if the shop was closed during the video.
        countShopRefreshAdvert();
        if (TownShopPopup* kept = shownTownShop()) kept->refreshShop(kRefreshAdvert);
    });
}

// Hides the lines and both refresh buttons so that none of them can be tapped again while the
// request is out; drawInfo brings them back. If the shop was closed meanwhile, that waits for the
// next opening.
void TownShopPopup::refreshShop(int kind) {
    for (CellTownShop* cell : cells) cell->setVisible(false);
    refreshButton->setVisible(false);
    advertButton->setVisible(false);
    MessageScreens::call(PacketManager::screens().showLoading);
    // A refused or lost refresh still brings the shop back with the lines it had.
    const auto back = [] {
        hideShopLoading();
        if (TownShopPopup* kept = openTownShop()) kept->drawInfo(true);
    };
    if (isSecretShop()) {
        PacketManager::TownShops::updateNpcSecretShop([back](const char*) { back(); }, back);
        return;
    }
    // The kind goes out as its number, so kRefreshFree, kRefreshGems and kRefreshAdvert (0, 1, 2)
    // must keep matching the values of shopUpdateType.
    PacketManager::TownShops::refreshTotalShop(
        shopType, static_cast<PacketManager::TownShops::shopUpdateType>(kind),
        [back](const char*) { back(); }, back);
}

// Keys count from 0 and the message from 1, so the line with key 0 goes out as item 1. A success
// leads to a fresh read, which does the redrawing; a refusal only lowers the cover.
void TownShopPopup::setShopBuy(int slot, int rewardIdx) {
    MessageScreens::call(PacketManager::screens().showLoading);
    PacketManager::TownShops::buyTownShopItem(
        shopType, townIndex, npcIndex, slot + 1, rewardIdx,
        [](const char*) {
            hideShopLoading();
            if (TownShopPopup* kept = shownTownShop()) kept->readShopAgain();
        },
        [] { hideShopLoading(); });
}

void TownShopPopup::onClick_Ads() {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    sendAdsTimeCheck();
}

// The discount is checked twice: against the timer held locally, which ends the tap silently, then
// in recvAdsTimeCheck after the timer has been read. When that read succeeds the cover stays up,
// and recvAdsTimeCheck decides what happens to it.
void TownShopPopup::sendAdsTimeCheck() {
    if (!UserInfo::getInstance().isAvailableCoolTime(kShopDiscountTimer, 1)) return;
    MessageScreens::call(PacketManager::screens().showLoading);
    PacketManager::Timers::readAdsTime(
        kShopDiscountTimer,
        [](const char*) {
            if (TownShopPopup* kept = shownTownShop()) {
                kept->recvAdsTimeCheck();
            } else {
                hideShopLoading();
            }
        },
        [] { hideShopLoading(); });
}

// A shop closed before the read came back shows no notice and plays no video, but a discount the
// advert pass claims at once is still claimed.
void TownShopPopup::recvAdsTimeCheck() {
    if (UserInfo::getInstance().getCoolTime(kShopDiscountTimer) > 0) {
        hideShopLoading();
        if (isVisible())
            PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON,
                                                        Language::Lang("common_1017"),
                                                        Language::Lang("common_396"), {}, {});
        return;
    }
    if (hud_parts::hasAdSkipPass()) {
        callShopDiscount();
        logShopAdvert("m_ad_town_nosecret", true);
        return;
    }
    if (!isVisible()) {
        hideShopLoading();
        return;
    }
    PopupManager::getInstance()->showLoadingPopup(false, kShopAdvertLoadingSeconds);
    // The popup is looked up again when the video ends. If the HUD has gone meanwhile,
    // callBackUnityAds cannot run, so the cover is lowered here instead.
    rewarded_video::show([](int result) {
        if (TownShopPopup* kept = shownTownShop()) {
            kept->callBackUnityAds(result);
        } else {
            hideShopLoading();
        }
    });
    logShopAdvert("m_ad_town_nosecret", false);
}

void TownShopPopup::callBackUnityAds(int result) {
    if (!checkAdsResult(result)) {
        // Nothing is claimed, so no later reply would lower the cover.
        hideShopLoading();
        return;
    }
    callShopDiscount();
}

bool TownShopPopup::checkAdsResult(int result) {
    // Only a video watched to the end counts; the others toast (2 "common_393", else "common_942").
    return rewarded_video::checkWatched(result, rewarded_video::FailedToast::Untouchable);
}

// Reports the watched discount advert; then the secret shop is read again with its discounted
// offer and the day's advert quest counts.
void TownShopPopup::callShopDiscount() {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) {
        hideShopLoading();
        return;
    }
    // Both steps run from the completion callback, not on sending, and each fetches its object
    // anew because the HUD or the scene may have gone by then.
    scene->sendFinishAds(kShopDiscountTimer, kShopDiscountChoice, false, GameScene::FinishAdsDone([] {
                             if (TownShopPopup* kept = shownTownShop()) kept->readShopAgain();
                             if (GameScene* shown = GameScene::getInstance())
                                 shown->addUserDailyQuestCount(kShopAdvertDailyQuest, 1, nullptr);
                         }));
}

// Changes only townIndex; nothing is read or redrawn. Towns without a record or a map tile are
// passed over. From a town within the range the 28th step comes back to the start, so each town,
// the starting one last, is tested once at most.
void TownShopPopup::loadTownIndex(bool forward) {
    WorldTables& world = GameManager::getInstance().world();
    int town = townIndex;
    for (int step = 0; step < kShopTownSteps; ++step) {
        town = stepShopTown(town, forward);
        const InfoTown* record = world.GetTownInfo(town);
        if (record == nullptr) continue;
        const InfoWorldMap* tile = world.GetWorldMapInfo(record->getWorldX(), record->getWorldY());
        if (tile != nullptr && tile->getFieldType() == kShopTownField) {
            townIndex = town;
            return;
        }
    }
    platform::Log::info("town shop: no town to step to");
}
