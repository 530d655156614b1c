#include <string>

#include "data/game_manager.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "features/passes/pass_buy_popups.h"
#include "features/passes/pass_time_box.h"
#include "features/passes/pass_title.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/node_makers.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kOfferScreen = "ZuvuvorPassBuyPopup";
constexpr const char* kOfferFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr float kOfferWidth = 660.0f;
constexpr float kOfferHeight = 780.0f;
constexpr int kSeasonPassType = 1;

ZubNode::ZubLabel* offerLabel(platform::Node* parent, const std::string& text, float size, const platform::Color3B& colour,
                              float y, bool markup = false) {
    ZubNode::ZubLabel* label = ui_nodes::label("", kOfferFont, size, colour);
    // Markup is read when the text is set, so it is switched on first.
    label->setBBCode(markup);
    label->setString(text);
    label->setPosition(kOfferWidth / 2.0f, y);
    parent->addChild(label, 2);
    return label;
}

}  // namespace

bool ZuvuvorPassBuyPopup::init() {
    if (!PassBuyPopup::init()) return false;
    setName(kName);
    return true;
}

void ZuvuvorPassBuyPopup::showPopup() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    const TutorialLayer* tutorial = hud != nullptr ? hud->getTutorialLayer() : nullptr;
    if (tutorial != nullptr && tutorial->isVisible()) {
        hidePopup();
        return;
    }
    PassBuyPopup::showPopup();
}

void ZuvuvorPassBuyPopup::hidePopup() {
    unschedule("leftTime");
    PassBuyPopup::hidePopup();
}

void ZuvuvorPassBuyPopup::initUI() {
    const platform::Size screen = getContentSize();
    platform::Scale9Sprite* background = ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png",
                                                         platform::Size(kOfferWidth, kOfferHeight), kOfferScreen);
    background->setCapInsets(platform::Rect(359.0f, 329.0f, 10.0f, 10.0f));
    background->setPosition(screen.width / 2.0f, screen.height / 2.0f);
    addChild(background);
    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::create(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) { hidePopup(); });
    if (close != nullptr) {
        close->setPosition(kOfferWidth, kOfferHeight);
        close->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
        background->addChild(close, 5);
    }
    const std::string title = zuvuvorPassTitle();
    offerLabel(background, title, 36.0f, platform::Color3B::WHITE, kOfferHeight * 0.9f);
    platform::Sprite* line = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kOfferScreen);
    line->setPosition(kOfferWidth / 2.0f, kOfferHeight * 0.84f);
    background->addChild(line, 1);

    platform::Sprite* banner = ui_nodes::sprite("res/ui/pass/piru_pass_05_buy.png", kOfferScreen);
    banner->setScale(2.0f);
    banner->setPosition(kOfferWidth / 2.0f, kOfferHeight * 0.7f);
    background->addChild(banner, 1);
    const PassTimeBox time = makePassTimeBox(kOfferScreen);
    timeBox = time.box;
    timeLabel = time.label;
    timeLabel->enableOutline(platform::Color4B::BLACK, 1);
    timeBox->setPosition(banner->getContentSize().width, 0.0f);
    banner->addChild(timeBox, 1);

    platform::Scale9Sprite* panel = ui_nodes::panel("res/ui/common/common_text_bg_9.png", platform::Size(540.0f, 236.0f), kOfferScreen);
    panel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    panel->setPosition(kOfferWidth / 2.0f, 194.0f);
    background->addChild(panel, 1);
    platform::Scale9Sprite* divider = ui_nodes::panel("zub/white_pixel.png", platform::Size(520.0f, 2.0f), kOfferScreen);
    divider->setPosition(270.0f, 118.0f);
    panel->addChild(divider);

    const UserInfo& user = UserInfo::getInstance();
    unlocksLabel =
        offerLabel(background, ZubUtils::format(Language::Lang("common_2503").c_str(), title.c_str()), 28.0f,
                   platform::Color3B::WHITE, 372.5f, true);
    unlocksLabel->setMaxScaleWidth(kOfferWidth - 145.0f);
    std::string rewardName;
    int rewardCount = 0;
    if (const InfoPass* first = GameManager::getInstance().passes().GetInfoPass(user.getZuvuvorPassIdx(), 0)) {
        rewardName = GameManager::GetRewardName(first->getPassRewardType(), first->getPassRewardIdx());
        rewardCount = first->getPassRewardCount();
    }
    headlineLabel = offerLabel(
        background, ZubUtils::format(Language::Lang("common_2507").c_str(), title.c_str(), rewardName.c_str(), rewardCount),
        32.0f, platform::Color3B::BLACK, 260.0f, true);
    headlineLabel->setMaxScaleWidth(kOfferWidth - 145.0f);
    platform::Sprite* lower = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kOfferScreen);
    lower->setPosition(kOfferWidth / 2.0f, 180.0f);
    background->addChild(lower, 1);

    // The store purchase is not part of this screen: the button only shows the price.
    offerButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(230.0f, 84.0f), {});
    if (offerButton != nullptr) {
        offerButton->setPosition(kOfferWidth / 2.0f, kOfferHeight * 0.145f);
        background->addChild(offerButton, 2);
        if (const InfoShop* product = GameManager::getInstance().shop().GetShopInfo(kProduct)) {
            offerButton->setName(product->getPriceText());
            offerButton->setText(product->getPriceText(), 0.0f);
        } else {
            offerButton->setText(Language::Lang("common_2029"), 0.0f);
            offerButton->setEnabled(false);
        }
    }
    if (user.getCurrentByPassType() == kSeasonPassType) {
        drawLeftTime();
        schedule([this](float) { drawLeftTime(); }, 0.1f, "leftTime");
    } else {
        timeBox->setVisible(false);
    }
}

void ZuvuvorPassBuyPopup::drawLeftTime() {
    if (timeLabel == nullptr) return;
    const std::string left = ZubUtils::convertNumberToTime(UserInfo::getInstance().getZuvuvorPassSeasonLeftTime(),
                                                           ZubUtils::FORM_TEXT_DAYS_HOURS_MINUTES);
    timeLabel->setString(ZubUtils::format(Language::Lang("common_458").c_str(), left.c_str()));
}
