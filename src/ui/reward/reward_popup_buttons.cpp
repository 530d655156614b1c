/*
 * Draws the reward popup's buttons for the current type and handles their taps. drawButtons brings
 * them to a plain state and then shows those the type needs; a guild donation gets two side by
 * side, one paid in gems and one by watching a video. Taps on both reach onClick_OK, which tells
 * them apart by tag. The video path runs through donateByAd and may end later in onAdsResult,
 * while both kinds of donation leave through sendRewardGuildDonate.
 */
#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_item.h"
#include "net/sound_manager.h"
#include "net/zub_analytics_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/feature_screens.h"
#include "ui/game_button.h"
#include "ui/popup_manager.h"
#include "ui/reward/reward_popup.h"
#include "ui/rewarded_video.h"

namespace {

constexpr const char* kRewardButtonSound = "sound/ui/ui_button.mp3";
constexpr const char* kRewardDonateEvent = "m_ad_company_donate";
// Owning this shop product skips the advert.
constexpr int kRewardAdSkipShop = 4003;
constexpr int kRewardDonateTrigger = 1033;
constexpr int kRewardDonateGems = 0;
constexpr int kRewardDonateAd = 1;
// The video result for a skipped advert; 0 means watched, and other values are shown as failures.
constexpr int kRewardAdsSkipped = 2;

// Here x and y are fractions of the background: 0.5 and 0.13 on one of 600 by 800 give 300 and
// 104.
void rewardPopupPlace(platform::Node* button, const platform::Node* background, float x, float y) {
    if (!button) return;
    button->setPosition(background->getContentSize().width * x, background->getContentSize().height * y);
}

// Checks the label only; the button must exist, so calls belong inside a null check of the button.
void rewardPopupLabelAt(ZubNode::ZubLabel* label, const platform::Node* button, float x) {
    if (label)
        label->setPosition(button->getContentSize().width * x, button->getContentSize().height * 0.55f);
}

float guildDonateGems() { return GameManager::GetSettingValue(E_SETTING::GUILD_DONATE_GEM); }

// A product entry alone is not enough: it must also have at least one day on it.
bool hasAdSkipPass() {
    const InfoShop* pass = GameManager::getInstance().shop().GetShopInfo(kRewardAdSkipShop);
    return pass && pass->getDay() >= 1;
}

void sendRewardGuildDonate(int kind) {
    if (!feature_screens::donateToGuild(kind))
        platform::Log::warning("reward popup: no guild popup to send the donation");
}

void checkDonatePortrait() {
    if (GameScene* scene = GameScene::getInstance())
        scene->checkPortraitCondition(kRewardDonateTrigger, 0, 0);
}

void logDonateEvent(const char* skip) {
    ZubAnalyticsManager::LogEvent(kRewardDonateEvent, {"skip"}, {skip}, false);
}

}  // namespace

void RewardPopup::drawButtons() {
    // The donation layout moves, relabels and may disable this button, so it is centred, enabled
    // and stripped of icon and price before the type is looked at.
    if (confirmButton) {
        if (confirmButton->label) {
            confirmButton->label->setString(Language::Lang("common_1733"));
            confirmButton->label->setMaxLineWidth(230.0f);
        }
        rewardPopupLabelAt(confirmButton->label, confirmButton, 0.5f);
        if (confirmButton->label2) confirmButton->label2->setVisible(false);
        if (confirmButton->icon) confirmButton->icon->setVisible(false);
        confirmButton->setEnabled(true);
        confirmButton->setVisible(false);
        rewardPopupPlace(confirmButton, background, 0.5f, 0.13f);
    }
    if (adDonateButton) adDonateButton->setVisible(false);
    if (towerButton) towerButton->setVisible(false);

    switch (popupType) {
        case TYPE_TOWER:
            if (towerButton) towerButton->setVisible(true);
            break;
        case TYPE_GUILD_DONATE:
            drawGuildDonateButtons();
            break;
        default:
            if (confirmButton) confirmButton->setVisible(true);
            break;
    }
}

void RewardPopup::drawGuildDonateButtons() {
    const InfoGuild* guild = UserInfo::getInstance().getGuildInfo();
    // Without a guild record nothing counts as donated yet.
    const int gemTime = guild ? guild->getGuildDonateTime() : 0;
    const int adTime = guild ? guild->getGuildDonateAdsTime() : 0;
    if (confirmButton) {
        confirmButton->setVisible(true);
        rewardPopupPlace(confirmButton, background, 0.3f, 0.13f);
        // Text and price share the button here, so the text is limited to 80 and sits at 0.2 of
        // the width, with the price at 0.8.
        if (gemTime < 1) {
            confirmButton->setEnabled(true);
            if (confirmButton->icon) confirmButton->icon->setVisible(true);
            if (ZubNode::ZubLabel* label = confirmButton->label) {
                label->setMaxLineWidth(80.0f);
                label->setString(Language::Lang("common_430"));
            }
            rewardPopupLabelAt(confirmButton->label, confirmButton, 0.2f);
            if (ZubNode::ZubLabel* price = confirmButton->label2) {
                price->setVisible(true);
                price->setString(ZubUtils::toString<float>(guildDonateGems()));
            }
            rewardPopupLabelAt(confirmButton->label2, confirmButton, 0.8f);
        } else {
            // drawButtons has already hidden the icon and price and centred the text, so only the
            // wording changes.
            confirmButton->setEnabled(false);
            if (confirmButton->label) confirmButton->label->setString(Language::Lang("common_434"));
        }
    }
    if (adDonateButton) {
        adDonateButton->setVisible(true);
        rewardPopupPlace(adDonateButton, background, 0.7f, 0.13f);
        // Counted apart from the gem donation, so one button can be closed while the other is
        // open.
        const bool open = adTime < 1;
        adDonateButton->setEnabled(open);
        adDonateButton->setText(Language::Lang(open ? "common_430" : "common_1065"), 0.0f);
    }
}

void RewardPopup::onClick_OK(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kRewardButtonSound);
    if (popupType == TYPE_GUILD_DONATE) {
        // A missing sender counts as the confirm button; any tag other than kConfirmTag goes to
        // the video.
        if (sender && sender->getTag() != kConfirmTag) {
            donateByAd();
            return;
        }
        // A balance equal to the price is enough: at a price of 50, 50 gems send the donation and
        // 49 show the toast.
        if (static_cast<float>(UserInfo::getInstance().getGoods(static_cast<int>(E_GOODS::GEM))) >=
            guildDonateGems()) {
            sendRewardGuildDonate(kRewardDonateGems);
            // Keeps a second tap from sending the donation again.
            if (confirmButton) confirmButton->setEnabled(false);
        } else {
            PopupManager::getInstance()->showToastPopup(Language::Lang("common_611"));
        }
        return;
    }
    // The handler captures nothing, so it does not depend on the popup that is hidden right after.
    PacketManager::Item::autoConversion(
        [](const char*) { MessageScreens::call(PacketManager::screens().drawInventoryList); }, false);
    hidePopup();
}

void RewardPopup::donateByAd() {
    // Closed first, so a second tap cannot start another video or donation while this one is
    // pending.
    if (adDonateButton) adDonateButton->setEnabled(false);
    if (hasAdSkipPass()) {
        logDonateEvent("Y");
        checkDonatePortrait();
        sendRewardGuildDonate(kRewardDonateAd);
        return;
    }
    // The RefPtr keeps the popup alive until the result arrives, even if it was hidden in the
    // meantime.
    rewarded_video::show(
        [self = platform::RefPtr<RewardPopup>(this)](int result) { self->onAdsResult(result); });
    logDonateEvent("N");
}

// Result 0 checks the portrait and sends the donation, as the pass path in donateByAd does, and
// leaves the button closed. Any other result sends nothing and opens the button for another try.
void RewardPopup::onAdsResult(int result) {
    if (result == 0) {
        if (adDonateButton) {
            adDonateButton->setEnabled(false);
            adDonateButton->setText(Language::Lang("common_434"), 0.0f);
        }
        checkDonatePortrait();
        sendRewardGuildDonate(kRewardDonateAd);
        return;
    }
    // Only a watched video counts; a result the kit does not name is a failure too.
    if (adDonateButton) adDonateButton->setEnabled(true);
    PopupManager::getInstance()->showToastUntouchable(
        Language::Lang(result == kRewardAdsSkipped ? "common_393" : "common_942"));
}

void RewardPopup::onClick_TowerReward(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kRewardButtonSound);
    hidePopup();
}

// The sound call is static and touches no member, so it can follow a hide that may have released
// the popup.
void RewardPopup::onClick_Close(ZubNode::ZubButtonItem*) {
    hidePopup();
    SoundManager::SoundEffectStart(kRewardButtonSound);
}
