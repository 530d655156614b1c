/*
 * Builds a popup that offers one item for a finished ad and carries the outcome to the game scene
 * and back to the opener. initUI lays the nodes out with placeholder texts, and setItem fills them
 * for one item. A tap on the ad button reaches reportFinishedAd directly while the advert pass is
 * active, or by way of the rewarded video and callBackUnityAds. Both routes end in onFinishAds,
 * which calls the opener's callback and then hides the popup. adCounted is set along the way and
 * is the value that callback receives.
 */
#include "features/crafting/material_ads_popup.h"

#include <new>
#include <string>

#include "data/e_setting.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "features/crafting/making_nodes.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/initialised_node.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_manager.h"
#include "ui/rewarded_video.h"

namespace {

constexpr int kAdsDailyQuest = 1036;

// Picks the setting that holds the amount per ad. Item 102, for example, reads
// ADS_MAGICSTONE_NORMAL_COUNT, while an index outside 101 to 103 falls to the default, so a new
// material needs its own case here or it shows the default's amount.
E_SETTING adsAmountSetting(int itemIdx) {
    switch (itemIdx) {
        case 101: return E_SETTING::ADS_BLOODSTONE_NORMAL_COUNT;
        case 102: return E_SETTING::ADS_MAGICSTONE_NORMAL_COUNT;
        case 103: return E_SETTING::ADS_BLOCK_NORMAL_COUNT;
        default: return E_SETTING::ADS_EQUIPREVOLUTION_NORMAL_COUNT;
    }
}

}  // namespace

MaterialAdsPopup* MaterialAdsPopup::create() { return initialisedNode(new (std::nothrow) MaterialAdsPopup); }

void MaterialAdsPopup::initUI() {
    setName(kName);
    const platform::Size vs = visibleSize;
    background = making_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png", platform::Size(660, 780));
    background->setCapInsets(platform::Rect(359, 329, 10, 10));
    background->setContentSize(platform::Size(660, 780));
    background->setPosition(vs.width * 0.5f, vs.height * 0.5f);
    addChild(background);
    const float w = background->getContentSize().width;
    const float h = background->getContentSize().height;

    if (auto* close = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png",
                                                       [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); })) {
        close->setName("CLOSE");
        close->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        const platform::Size size = close->getContentSize();
        close->setPosition(w - size.width / 2, h - size.height / 2);
        background->addChild(close, 10);
    }
    titleLabel = making_nodes::label("", 36.0f, making_nodes::kBrownText);
    if (titleLabel != nullptr) {
        titleLabel->setPosition(w / 2, 0.9f * h);
        titleLabel->setMaxScaleWidth(w - 110);
        background->addChild(titleLabel);
    }
    platform::Sprite* line = making_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png");
    line->setName("LINE");
    line->setPosition(w / 2, 0.84f * h);
    background->addChild(line);

    iconBg = making_nodes::sprite("res/ui/common/common_icon_bg_8.png");
    iconBg->setPosition(w / 2, 0.7f * h);
    background->addChild(iconBg);
    const platform::Size iconBgSize = iconBg->getContentSize();
    icon = platform::Sprite::create();
    icon->setScale(2.0f);
    icon->setPosition(iconBgSize.width / 2, iconBgSize.height / 2);
    iconBg->addChild(icon);
    amountLabel = making_nodes::label("", 32.0f, platform::Color3B::WHITE);
    if (amountLabel != nullptr) {
        amountLabel->enableOutline(platform::Color4B(0, 0, 0, 255), 1);
        amountLabel->setAnchorPoint({1.0f, 0.0f});
        amountLabel->setAlignment(platform::TextHAlignment::RIGHT, platform::TextVAlignment::CENTER);
        amountLabel->setPosition(iconBgSize.width - 20, 10);
        iconBg->addChild(amountLabel, 2);
    }

    platform::Scale9Sprite* rewardBox =
        making_nodes::panel("res/ui/common/common_text_bg_9.png", platform::Size(540, 320));
    rewardBox->setName("REWARD_BG");
    rewardBox->setAnchorPoint({0.5f, 0.0f});
    rewardBox->setPosition(w / 2, 390);
    rewardBox->setVisible(false);
    background->addChild(rewardBox);
    if (ZubNode::ZubLabel* heading = making_nodes::label(Language::Lang("common_2706"), 25.0f, making_nodes::kBrownText)) {
        // Measured down from the box's height of 320: the heading lands at y 292 and the rule
        // below it at 264. A change of the box's height has to be repeated in both.
        heading->setPosition(270, 320 - 28);
        rewardBox->addChild(heading);
    }
    platform::Sprite* rule = making_nodes::sprite("zub/white_pixel.png");
    // Stretches the pixel texture to 520 by 2 whatever its own size: a 4 by 4 texture gets scales
    // of 130 and 0.5. The test keeps an empty texture from causing a division by zero.
    if (rule->getContentSize().width > 0 && rule->getContentSize().height > 0) {
        rule->setScaleX(520 / rule->getContentSize().width);
        rule->setScaleY(2 / rule->getContentSize().height);
    }
    rule->setColor(platform::Color3B(218, 207, 185));
    rule->setPosition(270, 320 - 56);
    rewardBox->addChild(rule);

    platform::Scale9Sprite* textBox =
        making_nodes::panel("res/ui/common/common_text_bg_9.png", platform::Size(540, 236));
    textBox->setName("BOTTOM_BG");
    textBox->setAnchorPoint({0.5f, 0.0f});
    textBox->setPosition(w / 2, 194);
    background->addChild(textBox);
    descLabel = making_nodes::label("Content", 22.0f, making_nodes::kTitleBrown);
    if (descLabel != nullptr) {
        // Leaves 30 free at either side of the 540 wide box. The position below is the box's
        // centre, half of 540 by 236.
        descLabel->setDimensions(540 - 60, 0);
        descLabel->setAlignment(platform::TextHAlignment::CENTER, platform::TextVAlignment::CENTER);
        descLabel->setPosition(270, 118);
        textBox->addChild(descLabel);
    }
    platform::Sprite* divider = making_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png");
    divider->setPosition(w / 2, 180);
    background->addChild(divider);

    adButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_2.png",
                                                [this](ZubNode::ZubButtonItem* sender) { onClick_AdButton(sender); });
    if (adButton != nullptr) {
        adButton->setName("AD");
        adButton->setTextureSize(platform::Size(280, 84));
        const float buttonHeight = adButton->getContentSize().height;
        platform::Sprite* adIcon = making_nodes::sprite("res/ui/common/common_ad_icon.png");
        adIcon->setScale(1.6f);
        adIcon->setAnchorPoint({0.0f, 0.5f});
        adIcon->setPosition(20, 0.55f * buttonHeight);
        adButton->addChild(adIcon);
        if (ZubNode::ZubLabel* text = making_nodes::label(Language::Lang("common_2780"), 28.0f, platform::Color3B::WHITE)) {
            text->enableOutline(platform::Color4B(0, 0, 0, 255), 1);
            text->setAlignment(platform::TextHAlignment::CENTER);
            text->setMaxScaleWidth(160);
            // Takes the icon's height, so text and icon stay on one line when the icon's 0.55
            // share is changed.
            text->setPosition(170, adIcon->getPositionY());
            adButton->addChild(text);
        }
        adButton->setPosition(w / 2, 117);
        background->addChild(adButton);
    }
}

void MaterialAdsPopup::hidePopup() {
    // Held through the hide, which may hand back the popup's last reference, so that the callback
    // is cleared after the opener's hide callback has run.
    const platform::RefPtr<MaterialAdsPopup> keep(this);
    PopupBase::hidePopup();
    resultCallback = nullptr;
}

// Must run after initUI: widgets that do not exist yet are skipped, and nothing fills them later.
// The item is kept as a bare pointer, so it has to outlive its use through getItem. A null item
// returns early and leaves the icon and texts as they were.
void MaterialAdsPopup::setItem(InfoItem* material) {
    adCounted = false;
    item = material;
    if (item == nullptr) return;
    if (icon != nullptr) icon->setTexture(GameManager::GetItemIconPath(item->getIdx(), false));
    if (titleLabel != nullptr) titleLabel->setString(item->getName());
    if (descLabel != nullptr) descLabel->setString(item->getDesc());
    // Each setting is truncated to a whole number before the product, which is taken wide.
    const long long perAd = GameManager::GetSettingInt(adsAmountSetting(item->getIdx()));
    const long long pack = GameManager::GetSettingInt(E_SETTING::ADS_ITEMPACK_VALUE);
    // With settings of 3 per ad and a pack value of 5 the label reads 15.
    if (amountLabel != nullptr) amountLabel->setString(std::to_string(perAd * pack));
}

void MaterialAdsPopup::onClick_Close(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    hidePopup();
}

void MaterialAdsPopup::onClick_AdButton(ZubNode::ZubButtonItem*) {
    // While the resource's cool time is still running the tap does nothing, so neither a loading
    // popup nor a video starts.
    if (UserInfo::getInstance().getCoolTime(kAdsResource) > 0) return;
    if (GameScene::isAdvertPassActive()) {
        // The pass skips checkAdsResult, which sets this flag on the video route. Without the line
        // the opener's callback would be told false.
        adCounted = true;
        reportFinishedAd();
        return;
    }
    PopupManager::getInstance()->showLoadingPopup(false, 0);
    // The callback's own reference keeps the popup alive until the video ends, even if it was
    // hidden in the meantime.
    rewarded_video::show(
        [self = platform::RefPtr<MaterialAdsPopup>(this)](int result) { self->callBackUnityAds(result); });
}

// Stores the verdict as well as returning it, because onFinishAds needs it later, after the report
// has completed.
bool MaterialAdsPopup::checkAdsResult(int result) {
    adCounted = rewarded_video::checkWatched(result, rewarded_video::FailedToast::Untouchable);
    return adCounted;
}

// A video that does not count takes down the loading popup raised by onClick_AdButton and leaves
// this popup open. Nothing is reported in that case.
void MaterialAdsPopup::callBackUnityAds(int result) {
    adCounted = false;
    if (!checkAdsResult(result)) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        return;
    }
    reportFinishedAd();
}

// With no game scene nothing is sent, so onFinishAds does not run and the popup stays open.
// Otherwise the reference in the callback keeps the popup alive until the report is done.
void MaterialAdsPopup::reportFinishedAd() {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    scene->sendFinishAds(
        kAdsResource, kAdsChoice, false,
        GameScene::FinishAdsDone([self = platform::RefPtr<MaterialAdsPopup>(this)] { self->onFinishAds(); }));
}

void MaterialAdsPopup::onFinishAds() {
    UserInfo::getInstance().addDrawCount();
    if (GameScene* scene = GameScene::getInstance()) scene->addUserDailyQuestCount(kAdsDailyQuest, 1, {});
    // Calls a copy, because a callback that hides the popup makes hidePopup clear the member while
    // the function is still running. Hiding comes last so that the callback is still set at this
    // point.
    if (ResultCallback callback = resultCallback) callback(adCounted);
    hidePopup();
}
