/*
 * Builds the purchase card for the pass: title, banner with a time box, two lines of offer text
 * and the product button. initUI works from top to bottom, filling the texts from the user's
 * current pass and the reward of its first mission. It finishes by either starting the countdown
 * or hiding the time box, so the box has to exist by then.
 */
#include <string>

#include "data/game_manager.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "features/passes/pass_buy_popups.h"
#include "features/passes/pass_offer_parts.h"
#include "features/passes/pass_time_box.h"
#include "features/passes/pass_title.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kOfferScreen = "ZuvuvorPassBuyPopup";
constexpr float kOfferWidth = pass_offer::kCardWidth;
constexpr float kOfferHeight = pass_offer::kCardHeight;
constexpr int kSeasonPassType = 1;

}  // namespace

bool ZuvuvorPassBuyPopup::init() {
    if (!PassBuyPopup::init()) return false;
    // The name is set only once the base init has succeeded.
    setName(kName);
    return true;
}

void ZuvuvorPassBuyPopup::initUI() {
    const platform::Size screen = getContentSize();
    platform::Scale9Sprite* background = ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png",
                                                         platform::Size(kOfferWidth, kOfferHeight), kOfferScreen);
    // Only the 10 by 10 area inside these insets stretches in both directions, so the corners keep
    // their shape at the card's size.
    background->setCapInsets(platform::Rect(359.0f, 329.0f, 10.0f, 10.0f));
    background->setPosition(screen.width / 2.0f, screen.height / 2.0f);
    addChild(background);
    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::create(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) { hidePopup(); });
    if (close != nullptr) {
        // Sits on the card's top right corner, in the background's coordinates.
        close->setPosition(kOfferWidth, kOfferHeight);
        close->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
        background->addChild(close, 5);
    }
    const std::string title = zuvuvorPassTitle();
    pass_offer::cardLabel(background, title, 36.0f, platform::Color3B::WHITE, kOfferHeight * 0.9f);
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
    // The box is a child of the banner, so the position uses the banner's unscaled width, and the
    // banner's scale of 2 enlarges the box too.
    timeBox->setPosition(banner->getContentSize().width, 0.0f);
    banner->addChild(timeBox, 1);

    pass_offer::textPanel(background, kOfferScreen);

    const UserInfo& user = UserInfo::getInstance();
    unlocksLabel =
        pass_offer::cardLabel(background, ZubUtils::format(Language::Lang("common_2503").c_str(), title.c_str()), 28.0f,
                   platform::Color3B::WHITE, 372.5f, true);
    // Limits the text to the card's width less 145, as the translated line and the title vary in
    // length.
    unlocksLabel->setMaxScaleWidth(kOfferWidth - 145.0f);
    std::string rewardName;
    int rewardCount = 0;
    // The headline advertises the pass reward of mission 0. If that mission is missing, the text
    // is still formatted, with an empty name and a count of 0.
    if (const InfoPass* first = GameManager::getInstance().passes().GetInfoPass(user.getZuvuvorPassIdx(), 0)) {
        rewardName = GameManager::GetRewardName(first->getPassRewardType(), first->getPassRewardIdx());
        rewardCount = first->getPassRewardCount();
    }
    headlineLabel = pass_offer::cardLabel(
        background, ZubUtils::format(Language::Lang("common_2507").c_str(), title.c_str(), rewardName.c_str(), rewardCount),
        32.0f, platform::Color3B::BLACK, 260.0f, true);
    headlineLabel->setMaxScaleWidth(kOfferWidth - 145.0f);
    offerButton = pass_offer::productButton(kProduct);
    if (offerButton == nullptr) {
        // Without the product the button stays, disabled, saying so.
        offerButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(230.0f, 84.0f), {});
        // The replacement button can be null as well, hence this check and the one before it is
        // placed.
        if (offerButton != nullptr) {
            offerButton->setText(Language::Lang("common_2029"), 0.0f);
            offerButton->setEnabled(false);
        }
    }
    if (offerButton != nullptr) {
        offerButton->setPosition(kOfferWidth / 2.0f, kOfferHeight * 0.145f);
        background->addChild(offerButton, 2);
    }
    // Only pass type 1 counts down to the season's end. The callback fetches the user again and
    // captures nothing, so it does not depend on this popup's lifetime.
    if (user.getCurrentByPassType() == kSeasonPassType) {
        startLeftTime([] { return UserInfo::getInstance().getZuvuvorPassSeasonLeftTime(); });
    } else {
        timeBox->setVisible(false);
    }
}
