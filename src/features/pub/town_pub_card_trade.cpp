// The card dealer's trade itself: the pickers of the two heroes, the checks before sending, the
// advert, the request and its reply, and the animation whose "popup" event ends the trade.
#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <optional>
#include <string>

#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/pub/info_pub_hero_exchange.h"
#include "features/heroes/unit_select_popup.h"
#include "features/pub/pub_npc_screen.h"
#include "features/pub/pub_screens.h"
#include "features/pub/town_pub_card_popup.h"
#include "net/messages/frame/result_texts.h"
#include "net/messages/packet_manager_offer.h"
#include "net/messages/packet_manager_pub.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skeleton_event.h"
#include "platform/skeleton/track_entry.h"
#include "pub_generated.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/game_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/rewarded_video.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Content lock ids that onClick_TradeStart tests before anything else. A closed lock shows its own
// message as a toast and nothing is sent.
constexpr int kTradePriceLock = 80;
constexpr int kTradeAdvertLock = 81;
// applyTrade books a trade with this hero id, on either side, under the tanker class, whatever tab
// was open.
constexpr int kTradeFirstClassHero = 137;
// The one result code that lets a reply change the player state. Any other value counts as a
// refusal.
constexpr std::int32_t kTradeDone = 127;
// Events from a track with this index are dropped by spineEventListener. The trade plays on
// kTradeTrack, so its own events get through.
constexpr int kTradeIgnoredTrack = 999;
constexpr int kTradeTrack = 1;
constexpr int kTradePortrait = 44;
constexpr int kTradeQuest = 1007;
constexpr int kTradeOffer = 13;
constexpr float kTradeVideoWait = 10.0f;

PopupManager& tradePopups() { return *PopupManager::getInstance(); }

void tradeSound() { SoundManager::SoundEffectStart("sound/ui/ui_button.mp3"); }

// The popup that asked, held for its answer; an answer that comes after it closed touches no screen.
using HeldCardPopup = platform::RefPtr<TownPubCardPopup>;

UnitSelectPopup* tradePicker() { return hudPrebuiltPopup<UnitSelectPopup>(UnitSelectPopup::kName); }

void tradeAlert(const char* text) {
    tradePopups().showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"), Language::Lang(text), {},
                                 {});
}

const proto::proto_userPubExchangeHeroReply* tradeReplyOf(const char* body) {
    return pub_npc_screen::replyOf<proto::proto_userPubExchangeHeroReply>(body);
}

// What a successful trade changes in the player state, whether or not the screen still shows.
void applyTrade(const proto::proto_userPubExchangeHeroReply& reply, bool advert, E_CHARACTER_CLASS shownClass) {
    UserInfo& user = UserInfo::getInstance();
    constexpr const char* where = "changePubCard";
    // An id no int holds names no hero of the player's.
    const auto heroOf = [&user](std::uint32_t id, const char* field) {
        const std::optional<int> known = exactNumber<int>(id, NumberSource{where, field});
        return known ? user.getCharacter(*known) : nullptr;
    };
    // Both ids arrive as unsigned 32-bit numbers. For example 3000000000 is above the int limit of
    // 2147483647, so heroOf gives null and that hero's pieces are left alone, while the counts
    // below are still stored.
    InfoUnit* target = heroOf(reply.target_id(), "target_id");
    InfoUnit* material = heroOf(reply.material_id(), "material_id");
    // A hero the player does not hold keeps no pieces.
    if (target != nullptr) target->setPiece(clampedNumber<int>(reply.target_pieces(), NumberSource{where, "target_pieces"}), true);
    if (material != nullptr)
        material->setPiece(clampedNumber<int>(reply.material_pieces(), NumberSource{where, "material_pieces"}), false);
    // The class whose counts the reply updates is chosen in three steps: the special hero id wins,
    // then the target's own class, and the tab's class remains only when the target is unknown.
    // The id test has to come first, or a known target would be booked under its own class type.
    E_CHARACTER_CLASS counted = shownClass;
    if (reply.target_id() == kTradeFirstClassHero || reply.material_id() == kTradeFirstClassHero) {
        counted = E_CHARACTER_CLASS::TANKER;
    } else if (target != nullptr) {
        counted = static_cast<E_CHARACTER_CLASS>(target->getClassType());
    }
    // The reply's counts are stored as they come; nothing is incremented here.
    user.setPubADSHeroExchangeCount(counted, reply.advert_exchanges());
    user.setPubHeroExchangeCount(counted, reply.exchanges());
    // The player state above is already updated by now, so a missing scene skips only the
    // portrait, reward and quest steps.
    if (GameScene* scene = GameScene::getInstance()) {
        scene->checkPortraitCondition(kTradePortrait, 0, 0);
        // The clamp comes before the cast because a negative number would wrap: -1 would become
        // 4294967295 as an unsigned int.
        scene->setReward(1, 2, static_cast<unsigned int>(std::max(0, reply.gems())));
        scene->addUserPassQuestCount(kTradeQuest, 1, nullptr);
        scene->addUserDailyQuestCount(kTradeQuest, 1, nullptr);
    }
    PacketManager::Offer::updateTimingData(static_cast<E_Timing_Package>(kTradeOffer), nullptr);
    if (advert) pub_screens::countAdvertView();
}

}  // namespace

// The button's name tells which slot was tapped, and each picker is given the hero of the opposite
// slot. The callbacks hold a bare pointer, so they go through listedAsker first, and a null answer
// drops the pick.
void TownPubCardPopup::onClick_TradeCard(ZubNode::ZubButtonItem* button) {
    if (busy || button == nullptr) return;
    tradeSound();
    UnitSelectPopup* picker = tradePicker();
    if (picker == nullptr) return;
    const int heroClass = static_cast<int>(shownClass());
    if (button->getName() == "GETCARD") {
        picker->showPieceTradeTargetClassSelectPopup(materialHero, heroClass, [asker = this](CellUnit* cell) {
            if (TownPubCardPopup* popup = listedAsker(asker)) popup->selectGetUnit(cell);
        });
    } else if (button->getName() == "DELCARD") {
        // The material picker also gets the pieces one trade costs: with 2 pieces per trade at a
        // ratio of 5 that is 10.
        picker->showPieceTradeMaterialClassSelectPopup(targetHero, heroClass, rates().materialNeeded(), [asker = this](CellUnit* cell) {
            if (TownPubCardPopup* popup = listedAsker(asker)) popup->selectDelUnit(cell);
        });
    }
}

// The pick is stored in UserInfo under the shown class, with false marking the target side.
// targetHero is not set here; the id is saved before drawCardTradeUI so that the redraw runs with
// the new choice in place.
void TownPubCardPopup::selectGetUnit(CellUnit* cell) {
    if (cell == nullptr || cell->getInfo() == nullptr) return;
    UserInfo::setPubCardTradeSlot(shownClass(), false, cell->getInfo()->getIdx());
    drawCardTradeUI();
    if (UnitSelectPopup* picker = tradePicker()) picker->hidePopup();
}

// Mirror of selectGetUnit; the flag true files the hero as the material of the shown class.
void TownPubCardPopup::selectDelUnit(CellUnit* cell) {
    if (cell == nullptr || cell->getInfo() == nullptr) return;
    UserInfo::setPubCardTradeSlot(shownClass(), true, cell->getInfo()->getIdx());
    drawCardTradeUI();
    if (UnitSelectPopup* picker = tradePicker()) picker->hidePopup();
}

// Serves both trade buttons, told apart by the advert tag. The checks run in order: content lock,
// rubies for a ruby trade, both heroes chosen, enough material pieces. Only then is a request sent
// or a video started, so a player short of pieces is told before watching anything.
void TownPubCardPopup::onClick_TradeStart(ZubNode::ZubButtonItem* button) {
    if (busy || button == nullptr) return;
    tradeSound();
    const bool advert = button->getTag() == kAdvertTag;
    if (advert) {
        if (!ContentLocks::CheckContentLockIdx(kTradeAdvertLock)) {
            tradePopups().showToastPopup(ContentLocks::GetContentLockMsgIdx(kTradeAdvertLock));
            return;
        }
    } else {
        if (!ContentLocks::CheckContentLockIdx(kTradePriceLock)) {
            tradePopups().showToastPopup(ContentLocks::GetContentLockMsgIdx(kTradePriceLock));
            return;
        }
        // The price the screen worked out, not the label's text.
        const bool rubyTrade = priceButton->icon2 != nullptr && priceButton->icon2->isVisible();
        // A visible second icon on the price button marks a ruby trade. With a price of 50, a
        // balance of 49 stops here and 50 goes on. The price is raised to at least 0 before the
        // cast, since a negative one would turn into a huge unsigned number.
        if (rubyTrade && UserInfo::getInstance().getGoods(2) < static_cast<std::uint32_t>(std::max(shownPrice, 0))) {
            tradeAlert("common_611");
            return;
        }
    }
    if (targetHero == nullptr || materialHero == nullptr) return;
    // Applies to paid, free and advert trades alike. If 10 pieces are needed, 9 are refused and 10
    // pass.
    if (materialHero->getPiece() < rates().materialNeeded()) {
        tradeAlert("common_1304");
        return;
    }
    if (!advert) {
        sendPieceTrade(false, false);
        return;
    }
    // With the advert pass the trade still goes out as an advert trade, only without the video.
    if (GameScene::isAdvertPassActive()) {
        sendPieceTrade(false, true);
        return;
    }
    tradePopups().showLoadingPopup(false, kTradeVideoWait);
    // The held reference keeps the popup object alive until the video answers, and stillShown
    // decides whether it may be used. If the popup was closed meanwhile, no trade is sent even for
    // a watched video, and only the loading popup is removed.
    rewarded_video::show([asker = HeldCardPopup(this)](int result) {
        if (TownPubCardPopup* popup = stillShown(asker)) {
            popup->checkAdsResult(result);
        } else {
            tradePopups().hideLoadingPopup(false);
        }
    });
}

// An unwatched video ends the attempt and gives the advert button back. After a watched one the
// loading popup stays up, because sendPieceTrade goes on waiting for the reply.
void TownPubCardPopup::checkAdsResult(int result) {
    if (!pub_npc_screen::videoWatched(result)) {
        tradePopups().hideLoadingPopup(false);
        advertButton->setEnabled(true);
        return;
    }
    advertButton->setEnabled(false);
    sendPieceTrade(false, true);
}

// Sends one trade at a time. busy is raised before the request and blocks further taps and sends;
// it falls in failedPieceTrade after a refusal or failure, and in showTradeResult after a success.
// A new way out of the trade must clear it too.
void TownPubCardPopup::sendPieceTrade(bool, bool isAds) {
    if (busy || targetHero == nullptr || materialHero == nullptr) return;
    priceButton->setEnabled(false);
    advertButton->setEnabled(false);
    busy = true;
    // Kept in a member because recvPieceTrade receives only the reply body and must still know
    // whether to count an advert view.
    advertTrade = isAds;
    tradePopups().showLoadingPopup(false, 0.0f);
    // Copied now because the popup may be closed when the reply arrives, and applyTrade then still
    // needs the class as its fallback.
    const E_CHARACTER_CLASS heroClass = shownClass();
    PacketManager::Pub::changePubCard(
        targetHero->getIdx(), materialHero->getIdx(), isAds,
        [isAds, heroClass, asker = HeldCardPopup(this)](const char* reply) {
            // A popup still on screen handles the reply itself, with messages and animation.
            // Otherwise the callback applies a successful trade directly, so the player state
            // follows the reply either way.
            if (TownPubCardPopup* popup = stillShown(asker)) {
                popup->recvPieceTrade(reply);
                return;
            }
            tradePopups().hideLoadingPopup(false);
            const proto::proto_userPubExchangeHeroReply* read = tradeReplyOf(reply);
            if (read->result() == kTradeDone) {
                applyTrade(*read, isAds, heroClass);
            } else if (GameSceneUI* hud = GameSceneUI::getInstance()) {
                // The popup is gone: the top bar still shows the balances the refusal left.
                hud->drawTopInfo();
            }
        },
        [asker = HeldCardPopup(this)] {
            // Taken down before the popup is tested, so that the loading popup goes away even when
            // the dealer's screen is already closed.
            tradePopups().hideLoadingPopup(false);
            if (TownPubCardPopup* popup = stillShown(asker)) popup->failedPieceTrade();
        });
}

// Also the first step for a refused reply in recvPieceTrade, which then adds its own message.
void TownPubCardPopup::failedPieceTrade() {
    busy = false;
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawTopInfo();
}

void TownPubCardPopup::recvPieceTrade(const char* reply) {
    tradePopups().hideLoadingPopup(false);
    const proto::proto_userPubExchangeHeroReply* read = tradeReplyOf(reply);
    const std::int32_t result = read->result();
    if (result != kTradeDone) {
        failedPieceTrade();
        // Code 5 shows the same text as the local check for too few pieces. Codes without a case
        // end the trade with no message.
        switch (result) {
            case 0: tradePopups().showToastPopup(ResultTexts::codeText(result)); break;
            case 5: tradeAlert("common_1304"); break;
            case 6: tradeAlert("common_1303"); break;
            case 10: tradeAlert("common_526"); break;
            default: break;
        }
        return;
    }
    // Applied before the animation starts, so closing the popup halfway through loses nothing of
    // the trade.
    applyTrade(*read, advertTrade, shownClass());
    restADSTime = static_cast<unsigned int>(std::max(0, read->advert_rest_seconds()));
    // Busy until the animation's "popup" event; the buttons stay disabled till then.
    startTradeAnimation();
}

void TownPubCardPopup::startTradeAnimation() {
    // The upper skeleton decides whether the trade can wait for its "popup" event. Without that
    // animation the event would not come and busy would stay set, so the result is shown at once.
    // The lower layer does not affect this choice.
    const bool playable = upperSkeleton != nullptr && upperSkeleton->getSkeletonData() != nullptr &&
                          upperSkeleton->getSkeletonData()->findAnimation("animation_card_make_up") != nullptr;
    if (lowerSkeleton != nullptr) lowerSkeleton->setAnimation(kTradeTrack, "animation_card_make_down", false);
    if (!playable) {
        platform::Log::warning("TownPubCardPopup: no animation_card_make_up, the trade ends at once");
        showTradeResult();
        return;
    }
    upperSkeleton->setVisible(true);
    upperSkeleton->setAnimation(kTradeTrack, "animation_card_make_up", false);
}

void TownPubCardPopup::spineEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
    if (entry != nullptr && entry->getTrackIndex() == kTradeIgnoredTrack) return;
    if (event.name == "sound") {
        pub_npc_screen::playEventSound(event.stringValue, kName);
    } else if (event.name == "popup" && busy) {
        showTradeResult();
    }
}

// Ends a successful trade, from the event or directly when nothing can be played. The target's
// name is read before the pointers are cleared, and busy is already false when the redraw runs.
void TownPubCardPopup::showTradeResult() {
    const std::string name = targetHero != nullptr ? targetHero->getName() : std::string();
    tradePopups().showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_401"),
                                 ZubUtils::format(Language::Lang("common_206").c_str(), name), {}, {});
    busy = false;
    targetHero = nullptr;
    materialHero = nullptr;
    drawCardTradeUI();
}
