// The integrated shop's reset buttons: free resets, then resets paid in gems, and resets funded by
// a rewarded video (at once for holders of the advert-skip product).
#include <string>
#include <vector>

#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "features/town/town_intergrate_shop_popup.h"
#include "net/messages/packet_manager_integrated_shop.h"
#include "net/sound_manager.h"
#include "net/zub_analytics_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/hud_parts.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/game_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/rewarded_video.h"
#include "toolkit/checked_number.h"

namespace {

// Draws the reset and advert buttons and carries a reset from the tap to the server's reply.
// onClick_Btn records the kind in resetType and asks for confirmation; confirmReset then checks
// the limit or the gems, or plays a video that ends in recvAdvert. For a shown shop
// refreshShopInfo hides the buttons and stops the updates before sendReset makes the request. The
// reply stores the new counts and reloads the list. Since these steps share resetType, it must be
// set before confirmReset runs.
constexpr int kIntegratedResetResetDone = 127;
constexpr int kIntegratedResetAdvertPortrait = 1033;
constexpr int kIntegratedResetAdvertPassQuest = 1021;
constexpr int kIntegratedResetAdvertDailyQuest = 1036;
constexpr float kIntegratedResetAdvertLoadingSeconds = 10.0f;

// Settings are floats: 3.7 becomes 3, and zero or less becomes 0. The result is never negative,
// which the unsigned cast of the gem price relies on.
int integratedResetSettingCount(E_SETTING setting) {
    const float value = GameManager::GetSettingValue(setting);
    return value > 0.0f ? static_cast<int>(value) : 0;
}

// The word completes the analytics event name, so category 1 logs m_trade_ad_chr. Any category
// other than 1, 2 or 5 logs as error.
const char* integratedResetCategoryWord(int category) {
    switch (category) {
        case 1:
            return "chr";
        case 2:
            return "equip";
        case 5:
            return "other";
        default:
            return "error";
    }
}

void integratedResetLogAdvert(int category, bool skipped) {
    const std::string name = ZubUtils::format("m_trade_ad_%s", integratedResetCategoryWord(category));
    ZubAnalyticsManager::LogEvent(name.c_str(), std::vector<std::string>{"skip"},
                                  std::vector<std::string>{skipped ? "Y" : "N"}, false);
}

// The advert reset's counters, for a video watched or skipped.
void integratedResetCountAdvertReset() {
    // Without a game scene the two quest counters are skipped, but the draw count still rises.
    if (GameScene* scene = GameScene::getInstance()) {
        scene->addUserPassQuestCount(kIntegratedResetAdvertPassQuest, 1, nullptr);
        scene->addUserDailyQuestCount(kIntegratedResetAdvertDailyQuest, 1, nullptr);
    }
    UserInfo::getInstance().addDrawCount();
}

void integratedResetToastText(const std::string& text) { PopupManager::getInstance()->showToastPopup(text); }

}  // namespace

void TownIntergrateShopPopup::drawResetButton() {
    // A hidden button is left alone, so a caller must make it visible before calling this for its
    // text and type to be renewed.
    if (resetButton->isVisible()) {
        const int n = integratedResetSettingCount(E_SETTING::TOWNSHOP_MAX_FREE_COUNT);
        // With a limit of 3, used counts 0 to 2 show the free form and 3 switches to the gem form.
        // A limit of 0 shows the gem form from the start.
        if (freeResetCount < n) {
            resetButton->setButtonType(GameButton::TYPE_TEXT, GameButton::COLOR_GREEN);
            resetButton->setText(Language::Lang("common_672") + ZubUtils::format("(%d/%d)", countLeft(n, freeResetCount), n), 0);
            if (ZubNode::ZubLabel* label = resetButton->label) label->setMaxScaleWidth(170.0f);
        } else {
            // This type is more than a look: onClick_Btn reads it to decide whether the reset
            // costs gems.
            resetButton->setButtonType(GameButton::TYPE_TEXT_GEM_AMOUNT_SMALL, GameButton::COLOR_PURPLE);
            resetButton->setText(Language::Lang("common_726"), 0);
            if (ZubNode::ZubLabel* label = resetButton->label) label->setMaxScaleWidth(65.0f);
        }
    }
    if (advertButton->isVisible()) {
        const int m = integratedResetSettingCount(E_SETTING::TOWNSHOP_MAX_ADS_COUNT);
        advertButton->setText(Language::Lang("common_726") + ZubUtils::format("(%d/%d)", countLeft(m, adResetCount), m), 0);
        // Turned off once the used count reaches the limit, so a limit of 0 keeps it off.
        advertButton->setEnabled(adResetCount < m);
    }
}

void TownIntergrateShopPopup::onClick_Btn(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    const char* text = "common_395";
    // Every sender not named BUTTON1, a null one included, is taken as the advert button.
    if (sender != nullptr && sender->getName() == "BUTTON1") {
        const bool paid = resetButton->getButtonType() == GameButton::TYPE_TEXT_GEM_AMOUNT_SMALL;
        resetType = paid ? kResetGems : kResetFree;
        text = paid ? "common_614" : "common_844";
    } else {
        resetType = kResetAdvert;
    }
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_837"),
                                                Language::Lang(text),
                                                [self = held()] {
                                                    // The kind is not passed along; confirmReset reads
                                                    // it from resetType, which was set before the alert
                                                    // opened.
                                                    if (TownIntergrateShopPopup* shop = stillShown(self)) shop->confirmReset();
                                                },
                                                {});
}

void TownIntergrateShopPopup::confirmReset() {
    if (resetType == kResetAdvert) {
        // The limit is tested again at the confirm, and a used-up count ends here without a
        // message.
        if (adResetCount >= integratedResetSettingCount(E_SETTING::TOWNSHOP_MAX_ADS_COUNT)) return;
        // Holders of the pass skip the video and so never reach recvAdvert; its portrait check and
        // counters are therefore done here.
        if (hud_parts::hasAdSkipPass()) {
            if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(kIntegratedResetAdvertPortrait, 0, 0);
            refreshShopInfo();
            integratedResetCountAdvertReset();
            integratedResetLogAdvert(shopCategory, true);
            return;
        }
        PopupManager::getInstance()->showLoadingPopup(false, kIntegratedResetAdvertLoadingSeconds);
        integratedResetLogAdvert(shopCategory, false);
        // Whether the shop is still shown is asked when the video answers, not when it starts, and
        // the held reference keeps the object alive until then.
        rewarded_video::show([self = held()](int result) { self->recvAdvert(result, stillShown(self) != nullptr); });
        return;
    }
    // Only a paid reset needs this check. With a price of 50, a balance of 50 passes and 49 brings
    // the alert.
    if (resetType == kResetGems &&
        UserInfo::getInstance().getGoods(static_cast<int>(E_GOODS::GEM)) <
            static_cast<std::uint32_t>(integratedResetSettingCount(E_SETTING::TOWNSHOP_INITIALIZE_GEM))) {
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                                                    Language::Lang("common_611"), {}, {});
        return;
    }
    refreshShopInfo();
}

// A failed video on a closed shop stops without a toast, while a successful one on a closed shop
// still sends the reset.
void TownIntergrateShopPopup::recvAdvert(int result, bool shown) {
    // The advert quests and the draw count advance for every answer of the video, watched or not.
    integratedResetCountAdvertReset();
    // Checks the advert portrait and toasts a failure the kit's way; a shop already closed toasts
    // nothing, yet the video it asked for still earns the player the reset.
    const bool watched = (shown || result == 0) && rewarded_video::checkWatched(result, rewarded_video::FailedToast::Untouchable);
    // Must come before the early return, or a failed video would leave the loading popup up.
    PopupManager::getInstance()->hideLoadingPopup(false);
    if (!watched) return;
    if (shown) {
        refreshShopInfo();
    } else {
        // A closed shop sends the bare request, because hiding buttons and stopping updates matter
        // only to a window on screen.
        sendReset();
    }
}

// With the buttons hidden, no second reset can be tapped while one is under way. The update
// stopped here is scheduled again by both the reply and the failure callback if the shop is still
// shown.
void TownIntergrateShopPopup::refreshShopInfo() {
    resetButton->setVisible(false);
    advertButton->setVisible(false);
    unscheduleUpdate();
    sendReset();
}

void TownIntergrateShopPopup::sendReset() {
    // Sends how many resets of the kind were used so far, with a negative count sent as 0. A gem
    // reset sends the free count as well.
    const std::uint32_t count =
        static_cast<std::uint32_t>(std::max(0, resetType == kResetAdvert ? adResetCount : freeResetCount));
    // Copied because resetType is a member that a later tap can overwrite, while the reply must be
    // judged by the kind that was sent.
    const std::uint8_t sentType = resetType;
    // A refused or lost reset still brings the list and its buttons back.
    const auto back = [self = held()] {
        if (TownIntergrateShopPopup* shop = stillShown(self)) {
            shop->scheduleUpdate();
            shop->loadShopInfo();
        }
    };
    PacketManager::IntegratedShop::updateShop(
        sentType, count, shopCategory,
        [self = held(), sentType](const PacketManager::IntegratedShop::ResetReply& reply, std::int32_t result) {
            // The gems a reset took are spent whether or not the shop is still shown.
            if (result == kIntegratedResetResetDone && sentType == kResetGems) {
                // The reply carries the remaining balance, so it is stored as it is instead of
                // subtracting a price here.
                UserInfo::getInstance().setGoods(static_cast<int>(E_GOODS::GEM), reply.gems());
                if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawTopInfo();
            }
            TownIntergrateShopPopup* shop = stillShown(self);
            if (shop == nullptr) return;
            // Done before the result is examined, so a refused reset restarts the updates as well.
            shop->scheduleUpdate();
            // Whatever the result, the counts are the reply's until the read that follows.
            shop->freeResetCount = reply.free_reset_count();
            shop->adResetCount = reply.ad_reset_count();
            shop->remainSeconds = reply.remain_seconds();
            switch (result) {
                case kIntegratedResetResetDone:
                    // Both buttons have to be visible before drawResetButton below, which passes
                    // over hidden ones. Other results leave them hidden at this point.
                    shop->resetButton->setVisible(true);
                    shop->advertButton->setVisible(true);
                    break;
                case 2:
                    integratedResetToastText(Language::Lang("common_774"));
                    break;
                case 51:
                    integratedResetToastText(Language::Lang("common_2113"));
                    break;
                case 10:
                    integratedResetToastText(Language::Lang("common_991"));
                    break;
                default:
                    // The language text serves as the format string here and receives the result
                    // number.
                    integratedResetToastText(ZubUtils::format(Language::Lang("common_1004").c_str(), result));
                    break;
            }
            // Runs after the counts are stored, so the buttons show the reply's numbers while the
            // list is being read again.
            shop->drawResetButton();
            shop->loadShopInfo();
        },
        back);
}
