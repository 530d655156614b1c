/*
 * Builds a shop panel with one gold reward and five item rewards, two claim buttons and two status
 * lines, then keeps the buttons in step with the shared ContentsTimer. init lays everything out
 * once, and drawInfo sets the button state and starts a one-second repeating action that runs
 * drawTime. A claim goes out through GameScene::sendFinishAds, either straight away or after a
 * rewarded video, and its completion leads back to drawButtons. The waiting flag links the two
 * drawing methods: drawButtons sets it during a cool time, and drawTime redraws the buttons once
 * that time has run out.
 */
#include "features/shop/shop_list_ads_package_model.h"

#include <new>
#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_account_data.h"
#include "net/sound_manager.h"
#include "net/zub_analytics_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "state/contents_timer.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"
#include "ui/rewarded_video.h"

namespace {

constexpr const char* kItemPackScreen = "advert item pack";
constexpr const char* kItemPackEvent = "m_ad_re_shop_all";
constexpr const char* kItemPackPassIcon = "res/ui/common/common_ad_icon_1.png";
constexpr const char* kItemPackAdvertIcon = "res/ui/common/common_ad_icon.png";
// The claim kind passed to sendFinishAds. Advert pass claims use the advert kind too, although no
// video is shown for them.
constexpr int kItemPackFree = 1;
constexpr int kItemPackAdvert = 2;
constexpr int kItemPackDailyQuest = 1036;
constexpr float kItemPackVideoTimeout = 10.0f;
const platform::Size kItemPackButton{160.0f, 74.0f};

int itemPackSetting(E_SETTING setting) { return GameManager::GetSettingInt(setting); }

const ContentsTimer* itemPackTimer() { return UserInfo::getInstance().getTimer(ShopListAdsPackageModel::kTimer); }
// A missing timer counts as no uses left, so drawButtons disables both buttons rather than
// offering a claim.
int itemPackUsesLeft() {
    const ContentsTimer* timer = itemPackTimer();
    return timer ? timer->getUseCount() : 0;
}
int itemPackCoolTime() {
    const ContentsTimer* timer = itemPackTimer();
    return timer ? timer->getCoolTime() : 0;
}

// Returns null when the label cannot be made, so callers check before styling it. Depth 2 puts the
// text above the divider lines and the text panel, which are added at depth 1.
ZubNode::ZubLabel* itemPackLabel(platform::Node* parent, const std::string& text, float size, float x, float y) {
    ZubNode::ZubLabel* label = ui_nodes::label(text, Language::CommonFont(), size, platform::Color3B::WHITE);
    if (label == nullptr) return nullptr;
    label->setPosition(x, y);
    parent->addChild(label, 2);
    return label;
}

void logItemPackAdvert() {
    ZubAnalyticsManager::LogEvent(kItemPackEvent, std::vector<std::string>{}, std::vector<std::string>{}, false);
}

// The panel's pending advert claims hold it until their replies.
platform::RefPtr<ShopListAdsPackageModel> heldItemPack(ShopListAdsPackageModel* panel) {
    return platform::RefPtr<ShopListAdsPackageModel>(panel);
}

}  // namespace

// The panel is deleted directly if init fails, because it joins the autorelease pool only after
// that. The caller gets no reference of its own and must add the panel to a parent or retain it.
ShopListAdsPackageModel* ShopListAdsPackageModel::create() {
    auto* panel = new (std::nothrow) ShopListAdsPackageModel;
    if (!panel) return nullptr;
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

// The repeating action's callback captures a plain this, so it must not outlive the panel.
ShopListAdsPackageModel::~ShopListAdsPackageModel() { stopAllActions(); }

bool ShopListAdsPackageModel::init() {
    if (!platform::Node::init()) return false;
    const float w = kWidth;
    const float h = kHeight;
    setContentSize(platform::Size(w, h));
    // The anchor is the middle of the top edge, so setting the panel's position places its top.
    // Children are still laid out from the bottom left corner.
    setAnchorPoint(platform::Vec2(0.5f, 1.0f));

    // The rewards are fixed when the panel is made.
    const InfoAccountData* level =
        GameManager::getInstance().growth().GetAccountData(UserInfo::getInstance().getAccountLevel(), true);
    // Without account data the gold reward is still listed, with a count of 0.
    const float goldMin = level ? level->getOfflineGoldMin() : 0.0f;
    const float gold = goldMin * GameManager::GetSettingValue(E_SETTING::ADS_GOLD_NORMAL_VALUE);
    // Negative gold becomes 0 and fractions are dropped: a minimum of 12.5 with a setting of 3
    // gives 37.5, stored as 37.
    rewards[0] = {.type = 1, .index = 1, .count = static_cast<std::int32_t>(static_cast<unsigned>(gold > 0.0f ? gold : 0.0f))};
    const struct {
        int index;
        E_SETTING count;
    } items[] = {{102, E_SETTING::ADS_MAGICSTONE_NORMAL_COUNT},
                 {101, E_SETTING::ADS_BLOODSTONE_NORMAL_COUNT},
                 {103, E_SETTING::ADS_BLOCK_NORMAL_COUNT},
                 {410, E_SETTING::ADS_GRANDARENA_TICKET_NORMAL_COUNT},
                 {1001, E_SETTING::ADS_EQUIPREVOLUTION_NORMAL_COUNT}};
    // Slot 0 holds the gold, so item k goes to slot k + 1. The five items fill slots 1 to 5, and
    // kRewardCount must stay one more than the length of this table.
    for (std::size_t k = 0; k < std::size(items); ++k)
        rewards[k + 1] = {.type = 3, .index = items[k].index, .count = itemPackSetting(items[k].count)};

    platform::Scale9Sprite* background =
        ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_4.png", platform::Size(w, h), kItemPackScreen);
    background->setPosition(w / 2.0f, h / 2.0f);
    addChild(background);
    if (ZubNode::ZubLabel* title = itemPackLabel(this, Language::Lang("str_shopname5001"), 30.0f, 0.08f * w, h - 84.0f)) {
        title->setAnchorPoint(platform::Vec2::ZERO);
        title->setMaxScaleWidth(0.8f * w);
    }
    const float firstLineY = h - 84.0f - 8.0f;
    // Only the width is stretched; the height stays that of the image.
    const auto line = [this](float width, float y) {
        platform::Scale9Sprite* made = ui_nodes::panel("res/ui/common/small_popup/common_spopup_line_1.png", kItemPackScreen);
        made->setContentSize(platform::Size(width, made->getContentSize().height));
        made->setPosition(kWidth / 2.0f, y);
        addChild(made, 1);
    };
    line(0.88f * w, firstLineY);
    line(0.8f * w, 0.45f * h);

    const float rowY = static_cast<float>(static_cast<int>(firstLineY - 64.0f));
    for (std::size_t k = 0; k < rewards.size(); ++k) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, {});
        // Positions come from k, so a cell that cannot be made leaves a gap and the others keep
        // their places.
        if (cell == nullptr) continue;
        cell->setReward(rewards[k], true);
        cell->setScale(0.6f);
        const platform::Size size = cell->getContentSize();
        const int column = static_cast<int>(k % 5);
        const int row = static_cast<int>(k / 5);
        // Five cells to a row: k = 4 is column 4 of row 0, and k = 5 starts row 1 at column 0. The
        // step is 0.7 of the unscaled cell size while cells are drawn at 0.6, which leaves a small
        // gap between them.
        cell->setPosition(static_cast<float>(static_cast<int>(0.17f * w)) + column * 0.7f * size.width,
                          rowY - row * 0.7f * size.height);
        addChild(cell, 2);
        rewardCells.pushBack(cell);
    }
    float descriptionBottom = 0.45f * h - 24.0f;
    if (ZubNode::ZubLabel* description =
            itemPackLabel(this, Language::Lang("str_shopdesc5001"), 28.0f, w / 2.0f, 0.45f * h - 24.0f)) {
        description->setBBCode(true);
        description->setAlignment(platform::TextHAlignment::CENTER);
        // The label is centred on its position, so half its height reaches its lower edge. With a
        // height of 60 that is 268.5 - 30 = 238.5, and the next divider goes 24 lower at 214.5.
        descriptionBottom -= description->getContentSize().height / 2.0f;
    }
    line(0.8f * w, descriptionBottom - 24.0f);
    platform::Scale9Sprite* textPanel = ui_nodes::panel("res/ui/common/common_text_bg_11.png",
                                                        platform::Size(0.6f * w, 0.2f * h), kItemPackScreen);
    // The panel is 130 high around y = 158.6, so it spans about 93.6 to 223.6. The button centres
    // at 175.5 and the status text at 117 lie on it, while the time text at 78 sits below.
    textPanel->setPosition(w / 2.0f, 0.244f * h);
    addChild(textPanel, 1);

    // The handler captures a plain this because the button is the panel's child; a counted
    // reference here would make the two keep each other alive.
    freeButton = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1_off.png",
        [this](ZubNode::ZubButtonItem* sender) { onClick_Free(sender); });
    if (freeButton) {
        freeButton->setTextureSize(kItemPackButton);
        freeButton->setPosition(0.36f * w, 0.27f * h);
        addChild(freeButton, 3);
        if (ZubNode::ZubLabel* text = itemPackLabel(freeButton, Language::Lang("common_699"), 30.0f,
                                                    0.5f * kItemPackButton.width, 0.58f * kItemPackButton.height)) {
            text->enableOutline(platform::Color4B::BLACK, 1);
            text->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        }
    }
    adsButton = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_btn_ads.png", "res/ui/common/common_btn_1_off.png", "res/ui/common/common_btn_1_off.png",
        [this](ZubNode::ZubButtonItem* sender) { onClick_Ads(sender); });
    if (adsButton) {
        adsButton->setTextureSize(kItemPackButton);
        adsButton->setPosition(0.64f * w, 0.27f * h);
        addChild(adsButton, 3);
        platform::Sprite* icon = ui_nodes::sprite(kItemPackAdvertIcon, kItemPackScreen);
        icon->setScale(2.1f);
        icon->setPosition(0.32f * kItemPackButton.width, 0.7f * kItemPackButton.height);
        adsButton->addChild(icon, 1);
        // Kept so that drawButtons can swap the texture when the advert pass state changes.
        adsIcon = icon;
        itemPackLabel(adsButton, ZubUtils::format("X%d", itemPackSetting(E_SETTING::ADS_ITEMPACK_VALUE)), 30.0f,
                      0.7f * kItemPackButton.width, 0.58f * kItemPackButton.height);
    }
    statusLabel = itemPackLabel(this, "", 24.0f, w / 2.0f, 0.18f * h);
    if (statusLabel) statusLabel->setMaxScaleWidth(0.9f * w);
    // This is the unfilled format text; drawTime replaces it with the formatted time.
    timeLabel = itemPackLabel(this, Language::Lang("common_3180"), 24.0f, w / 2.0f, 0.12f * h);
    if (timeLabel) timeLabel->setMaxScaleWidth(0.9f * w);
    return true;
}

void ShopListAdsPackageModel::drawInfo() {
    drawButtons();
    // A second call refreshes the buttons but starts no second countdown. The action draws first
    // and then waits a second, so the time text is filled without an initial delay.
    if (repeatAction != nullptr) return;
    repeatAction = platform::RepeatForever::create(platform::Sequence::create(
        platform::CallFunc::create([this] { drawTime(); }), platform::DelayTime::create(1.0f)));
    runAction(repeatAction);
}

void ShopListAdsPackageModel::stopTimer() {
    stopAllActions();
    // Clearing the pointer lets drawInfo start the countdown again; otherwise its check would take
    // the stopped action for a running one.
    repeatAction = nullptr;
}

void ShopListAdsPackageModel::drawButtons() {
    // Cleared on each redraw and set again only in the cool time branch below.
    waiting = false;
    const bool pass = GameScene::isAdvertPassActive();
    if (freeButton) freeButton->setVisible(!pass);
    // With the pass the free button is hidden and the advert button moves to the centre, x = 348
    // instead of about 445.
    if (adsButton) adsButton->setPositionX((pass ? 0.5f : 0.64f) * kWidth);
    if (auto* icon = dynamic_cast<platform::Sprite*>(adsIcon)) icon->setTexture(pass ? kItemPackPassIcon : kItemPackAdvertIcon);
    const int usesLeft = itemPackUsesLeft();
    const int coolTime = itemPackCoolTime();
    // The translated text must take two integers in this order: uses left, then the daily limit.
    const std::string usesText = ZubUtils::format(Language::Lang("common_3179").c_str(), usesLeft,
                                                  itemPackSetting(E_SETTING::ADS_ITEMPACK_DAILY_LIMIT));
    bool enabled = true;
    std::string status = usesText;
    // Tested before the cool time, so with 0 uses and 40 left on the cool time the status shows
    // the uses, not a countdown, and waiting stays false.
    if (usesLeft <= 0) {
        enabled = false;
    } else if (coolTime > 0) {
        enabled = false;
        status = ZubUtils::format(Language::Lang("common_3185").c_str(),
                                  ZubUtils::convertNumberToTime(coolTime, ZubUtils::FORM_HH_MM_SS));
        waiting = true;
    }
    if (freeButton) freeButton->setEnabled(enabled);
    if (adsButton) adsButton->setEnabled(enabled);
    if (statusLabel) statusLabel->setString(status);
}

void ShopListAdsPackageModel::drawTime() {
    const ContentsTimer* timer = itemPackTimer();
    if (timeLabel) {
        timeLabel->setString(ZubUtils::format(
            Language::Lang("common_3180").c_str(),
            ZubUtils::convertNumberToTime(timer ? timer->getTotalTime() : 0, ZubUtils::FORM_HH_MM_SS)));
    }
    if (!waiting) return;
    const int coolTime = itemPackCoolTime();
    if (coolTime < 1) {
        waiting = false;
        // Goes through drawButtons rather than just enabling the buttons, so the uses left and the
        // pass are read again.
        drawButtons();
    } else if (statusLabel) {
        statusLabel->setString(ZubUtils::format(Language::Lang("common_3185").c_str(),
                                                ZubUtils::convertNumberToTime(coolTime, ZubUtils::FORM_HH_MM_SS)));
    }
}

void ShopListAdsPackageModel::onClick_Free(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    // The timer is read again here because the button's state is only as recent as the last
    // drawButtons.
    if (itemPackCoolTime() > 0) return;
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const platform::RefPtr<ShopListAdsPackageModel> held = heldItemPack(this);
    // The free claim finishes with a redraw only; the draw count and daily quest are advanced
    // solely by onFinishAds on the advert routes.
    scene->sendFinishAds(kTimer, kItemPackFree, false, GameScene::FinishAdsDone([held] { held->drawButtons(); }));
}

void ShopListAdsPackageModel::onClick_Ads(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    if (itemPackCoolTime() >= 1) return;
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    const platform::RefPtr<ShopListAdsPackageModel> held = heldItemPack(this);
    // Pass holders skip the video and send the same advert claim that resultAds sends after one.
    if (GameScene::isAdvertPassActive()) {
        scene->sendFinishAds(kTimer, kItemPackAdvert, false, GameScene::FinishAdsDone([held] { held->onFinishAds(); }));
        logItemPackAdvert();
        return;
    }
    PopupManager::getInstance()->showLoadingPopup(false, kItemPackVideoTimeout);
    // The callback's reference keeps the panel alive during the video, and resultAds takes another
    // for the claim before this one can go.
    rewarded_video::show([held](int result) { held->resultAds(result); });
    // Logged when the video is requested, so an advert that is not watched to the end is counted
    // as well.
    logItemPackAdvert();
}

void ShopListAdsPackageModel::resultAds(int result) {
    // An unwatched advert sends no claim, so the loading popup raised in onClick_Ads is taken down
    // here.
    if (!rewarded_video::checkWatched(result, rewarded_video::FailedToast::Plain)) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        return;
    }
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    const platform::RefPtr<ShopListAdsPackageModel> held = heldItemPack(this);
    scene->sendFinishAds(kTimer, kItemPackAdvert, false, GameScene::FinishAdsDone([held] { held->onFinishAds(); }));
}

// Shared end of the pass and video routes. The buttons are redrawn last, from the timer's values
// at that moment.
void ShopListAdsPackageModel::onFinishAds() {
    UserInfo::getInstance().addDrawCount();
    if (GameScene* scene = GameScene::getInstance()) scene->addUserDailyQuestCount(kItemPackDailyQuest, 1, {});
    drawButtons();
}
