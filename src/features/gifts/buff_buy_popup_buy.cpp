// Buying the buff: for gems after a confirmation, or for a rewarded video the server counts.
#include <cstdint>
#include <string>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/game_manager.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "features/gifts/buff_buy_popup.h"
#include "net/messages/packet_manager_item_use.h"
#include "net/messages/packet_manager_timers.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/rewarded_video.h"

namespace {

// Bought is the result both buying paths test for: the gem purchase reply and the finished advert.
// Short of gems and refused are told apart just for the gem purchase.
constexpr int kBuffPayBought = 127;
constexpr int kBuffPayShortOfGems = 2;
constexpr int kBuffPayRefused = 6;
constexpr int kBuffPayGems = 2;
constexpr int kBuffPayBuff = 1;
constexpr int kBuffPayBuffQuest = 10;
constexpr int kBuffPayAdvertQuest = 1036;
constexpr float kBuffPayVideoCoverSeconds = 10.0f;
constexpr const char* kBuffPaySound = "sound/ui/ui_button.mp3";

void buffPayHideLoading() { PopupManager::getInstance()->hideLoadingPopup(false); }

void buffPayAlertOf(const char* textKey) {
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                                                Language::Lang(textKey), nullptr, nullptr);
}

// A pass with no shop record counts as inactive, and so does one with zero days left, so the video
// is then required.
bool buffPayAdvertPassActive() {
    const InfoShop* pass = GameManager::getInstance().shop().GetShopInfo(BuffBuyPopup::kAdvertPass);
    return pass != nullptr && pass->getDay() > 0;
}

}  // namespace

// Nothing is sent yet; buy() runs if the player confirms. The callback holds a RefPtr rather than
// a bare this, so the popup stays alive while the question is open, even if it leaves the HUD
// meanwhile.
void BuffBuyPopup::onClick_BuyBtn(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kBuffPaySound);
    platform::RefPtr<BuffBuyPopup> self(this);
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"),
                                                Language::Lang("common_1353"), [self] { self->buy(); }, nullptr);
}

// Runs two local checks, then sends the purchase. Buff times and the gem balance change in the
// reply callback, from the values the server returns, so a failed request leaves UserInfo as it
// was.
void BuffBuyPopup::buy() {
    const InfoShop* product = GameManager::getInstance().shop().GetShopInfo(kBuffProduct);
    if (product == nullptr) {
        platform::Log::warning(ZubUtils::format("buff: no shop product %d to buy", kBuffProduct));
        return;
    }
    // Spares a request that would fail: with a price of 50, 49 gems stop here and 50 go on. The
    // server can still answer that gems are short, which the reply handles with the same alert.
    if (static_cast<float>(UserInfo::getInstance().getGoods(kBuffPayGems)) < product->getPrice()) {
        buffPayAlertOf("common_611");
        return;
    }
    // Both callbacks below start or end with hiding this loading popup. A new way out of the
    // request has to do the same, or the cover stays up.
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    platform::RefPtr<BuffBuyPopup> self(this);
    PacketManager::ItemUse::usePurchaseRubyItem(
        kBuffProduct,
        [self](const VerifiedReply<PacketManager::ItemUse::BuyBuffReply>& reply) {
            buffPayHideLoading();
            const int result = reply.result();
            if (result == kBuffPayBought) {
                UserInfo& user = UserInfo::getInstance();
                // Read before setBuffTime overwrites it, because the comparison at the end needs
                // the time left before the purchase.
                const int before = user.getBuffTime(kBuffPayBuff);
                self->bought = true;
                GameScene* scene = GameScene::getInstance();
                // The scene may be gone when the reply arrives. Only the quest count and the
                // battle update depend on it; buff times and gems are stored regardless.
                if (scene != nullptr) scene->addUserDailyQuestCount(kBuffPayBuffQuest, 1, {});
                user.setBuffTime(1, reply->buff_1());
                user.setBuffTime(2, reply->buff_2());
                user.setBuffTime(3, reply->buff_3());
                // The balance comes from the reply rather than from subtracting the price. A
                // negative value becomes 0, since casting -1 to an unsigned 32-bit number would
                // give 4294967295 gems.
                user.setGoods(kBuffPayGems, reply->gems() > 0 ? static_cast<std::uint32_t>(reply->gems()) : 0u);
                if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawTopInfo();
                // Comes after the buff times are stored, so that anything the fighters read from
                // UserInfo is already current.
                if (Battle* battle = scene != nullptr ? scene->getBattle() : nullptr) {
                    for (Character* fighter : battle->getMyTeam())
                        if (fighter != nullptr) fighter->setSaveData();
                }
                // Set just when the buff goes from not running to running: 0 before and 600 now
                // sets it, while extending 300 to 900 does not.
                if (before < 1 && user.getBuffTime(kBuffPayBuff) > 0) self->scoreChanged = true;
            } else if (result == kBuffPayShortOfGems) {
                buffPayAlertOf("common_611");
            } else if (result == kBuffPayRefused) {
                PopupManager::getInstance()->showToastPopup(Language::Lang("common_988"));
            } else {
                // The translated text serves as the format string and receives the unknown result
                // code, so each translation must keep a placeholder that fits an int.
                PopupManager::getInstance()->showToastPopup(ZubUtils::format(Language::Lang("common_1004").c_str(), result));
            }
        },
        [] {
            platform::Log::warning("buff: no reply to the gem purchase");
            buffPayHideLoading();
        });
}

// A running cooldown ends the tap silently. Otherwise the timer is requested first, and
// recvAdsTimeCheck decides what happens once the reply is in.
void BuffBuyPopup::onClick_AdsBtn(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kBuffPaySound);
    if (UserInfo::getInstance().getCoolTime(kAdvertTimer) > 0) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    platform::RefPtr<BuffBuyPopup> self(this);
    PacketManager::Timers::readAdsTime(kAdvertTimer,
                                       [self](const char* reply) { self->recvAdsTimeCheck(reply); },
                                       [] { buffPayHideLoading(); });
}

void BuffBuyPopup::recvAdsTimeCheck(const char*) {
    // Closed meanwhile (hidden, or taken off the HUD): no alert and no video for it, but an advert
    // the pass skips is still reported and paid.
    const bool shown = hudLists(this) && isVisible();
    // The reply text is ignored; the cooldown is looked up in UserInfo a second time, as it may
    // have changed since the tap.
    if (UserInfo::getInstance().getCoolTime(kAdvertTimer) > 0) {
        buffPayHideLoading();
        if (shown) buffPayAlertOf("common_396");
        return;
    }
    if (buffPayAdvertPassActive()) {
        sendFinishAds();
        return;
    }
    if (!shown) {
        buffPayHideLoading();
        return;
    }
    // Shows the loading popup again, now with a ten second value instead of 0, before the video is
    // asked for.
    PopupManager::getInstance()->showLoadingPopup(false, kBuffPayVideoCoverSeconds);
    platform::RefPtr<BuffBuyPopup> self(this);
    rewarded_video::show([self](int result) {
        if (checkAdsResult(result)) {
            self->sendFinishAds();
        } else {
            buffPayHideLoading();
        }
    });
}

bool BuffBuyPopup::checkAdsResult(int result) {
    return rewarded_video::checkWatched(result, rewarded_video::FailedToast::Untouchable);
}

// Reports the advert through the scene, for a watched video and for one the pass skips alike.
// Without a scene nothing can be reported, so the loading popup is closed and no reward is given.
void BuffBuyPopup::sendFinishAds() {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) {
        buffPayHideLoading();
        return;
    }
    // Taken before the report goes out and carried into the callback by value, so the start of the
    // buff can be recognised afterwards, as in buy().
    const int before = UserInfo::getInstance().getBuffTime(kBuffPayBuff);
    platform::RefPtr<BuffBuyPopup> self(this);
    scene->sendFinishAds(kAdvertTimer, kAdsChoice, false, GameScene::FinishAdsResult([self, before](int result) {
                             // Only an advert the server counted pays.
                             if (result != kBuffPayBought) return;
                             UserInfo& user = UserInfo::getInstance();
                             user.addDrawCount();
                             // The scene is looked up afresh instead of being captured, because it
                             // may have been replaced or removed while the report was under way.
                             if (GameScene* current = GameScene::getInstance()) {
                                 current->addUserDailyQuestCount(kBuffPayBuffQuest, 1, {});
                                 current->addUserDailyQuestCount(kBuffPayAdvertQuest, 1, {});
                             }
                             self->bought = true;
                             if (before < 1 && user.getBuffTime(kBuffPayBuff) > 0) self->scoreChanged = true;
                         }));
}
