/*
 * Builds the small pass offer card and supplies the helpers that other pass offers inherit:
 * product number, one-line description and time ticker. `initUI` reads the current pass kind once
 * and derives from it the name, the description, the price button and whether a time is shown. The
 * ticker writes to the time label under the key "leftTime" until `hidePopup` removes it.
 */
#include <string>

#include "data/game_manager.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "features/passes/pass_buy_popups.h"
#include "features/passes/pass_offer_parts.h"
#include "features/passes/pass_time_box.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kPassOfferScreen = "PassBuyPopup";
constexpr int kFirstPassProduct = 6000;
constexpr int kOfferSeasonPassKind = 1;
const platform::Color3B kPassOfferText(94, 72, 50);

}  // namespace

// Kind 2 gives 6002. The kind is not checked, so an unknown one gives a number as well.
int PassBuyPopup::productOf(int passKind) { return kFirstPassProduct + passKind; }

// Never gives null, so the result can be read without a null check.
const char* PassBuyPopup::descriptionKeyOf(int passKind) {
    switch (passKind) {
        case 0:
            return "common_2025";
        case 1:
            return "str_pass_season";
        case 2:
            return "str_pass_jumping";
        case 3:
            return "str_pass_revive";
        default:
            return "";
    }
}

std::string PassBuyPopup::descriptionOf(int passKind) {
    const char* key = descriptionKeyOf(passKind);
    // A kind without a key returns before the language lookup.
    if (*key == '\0') return {};
    std::string text = Language::Lang(key);
    // The text is also inserted into longer sentences, such as the unlock line of the card, where
    // its own line breaks would split them.
    ZubUtils::ReplaceString(text, "\n", " ");
    return text;
}

void PassBuyPopup::showPopup() { showUnlessTutorial(); }

// The key has to match the one in `startLeftTime`. The ticker is stopped before the base class
// hides the popup, so it no longer writes to the label afterwards.
void PassBuyPopup::hidePopup() {
    unschedule("leftTime");
    PopupBase::hidePopup();
}

// Without a time label nothing is scheduled, so call this only once the label is made. `left` is a
// plain function pointer, which admits only lambdas without captures; it is asked again at each
// tick, so the text follows the current time left.
void PassBuyPopup::startLeftTime(double (*left)()) {
    if (timeLabel == nullptr) return;
    schedule([this, left](float) { timeLabel->setString(pass_offer::leftTimeText(left())); }, 0.1f, "leftTime");
}

void PassBuyPopup::initUI() {
    setName(kPassOfferScreen);
    const UserInfo& user = UserInfo::getInstance();
    const int kind = user.getCurrentByPassType();
    const platform::Size screen = getContentSize();
    card = ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png",
                           platform::Size(pass_offer::kCardWidth, pass_offer::kCardHeight), kPassOfferScreen);
    // Only the 10 by 10 piece at (359, 329) stretches in both directions, so the corners of the
    // frame keep their shape at the card's size.
    card->setCapInsets(platform::Rect(359.0f, 329.0f, 10.0f, 10.0f));
    card->setPosition(screen.width / 2.0f, screen.height / 2.0f);
    addChild(card);
    const float width = pass_offer::kCardWidth;
    const float height = pass_offer::kCardHeight;
    if (ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::create(
            "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) { hidePopup(); })) {
        close->setName("CLOSE");
        const platform::Size size = close->getContentSize();
        // Half the button's own size inward from the top right corner keeps it within the card
        // whatever the picture's size.
        close->setPosition(width - size.width / 2.0f, height - size.height / 2.0f);
        close->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
        card->addChild(close, 5);
    }
    // Also picks the price button further down, so name and price belong to the same product: kind
    // 1 gives 6001 and the key "str_shopname6001".
    const int product = productOf(kind);
    // The product's own name key, as every shop record is named.
    const std::string name = Language::Lang(ZubUtils::format("str_shopname%d", product).c_str());
    nameLabel = pass_offer::cardLabel(card, name, 36.0f, kPassOfferText, height * 0.9f);
    platform::Sprite* line = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kPassOfferScreen);
    line->setPosition(width / 2.0f, height * 0.84f);
    card->addChild(line, 1);

    platform::Sprite* banner = ui_nodes::sprite("res/ui/pass/piru_pass_04.png", kPassOfferScreen);
    ui_nodes::nearestClamped(banner);
    banner->setScale(2.0f);
    banner->setPosition(width / 2.0f, height * 0.7f);
    card->addChild(banner, 1);
    const PassTimeBox time = makeOutlinedTimeBox(kPassOfferScreen);
    timeBox = time.box;
    timeLabel = time.label;
    // Read after the banner is scaled and placed, since the time box is set 15 left of and 10
    // above its lower right corner.
    const platform::Rect bounds = banner->getBoundingBox();
    timeBox->setPosition(bounds.getMaxX() - 15.0f, bounds.getMinY() + 10.0f);
    card->addChild(timeBox, 2);

    pass_offer::textPanel(card, kPassOfferScreen);
    unlocksLabel = pass_offer::cardLabel(
        card, ZubUtils::format(Language::Lang("common_2503").c_str(), descriptionOf(kind).c_str()), 28.0f, kPassOfferText,
        372.5f, true);
    unlocksLabel->setAlignment(platform::TextHAlignment::CENTER);
    unlocksLabel->setMaxScaleWidth(width - 145.0f);
    // These values stand when the pass has no first entry: the headline is still drawn, with an
    // empty reward name and a count of 0.
    std::string rewardName;
    int rewardCount = 0;
    if (const InfoPass* first = GameManager::getInstance().passes().GetInfoPass(user.getPassIdx(), 0)) {
        rewardName = GameManager::GetRewardName(first->getPassRewardType(), first->getPassRewardIdx());
        rewardCount = first->getPassRewardCount();
    }
    // The translated text has to take its values in this order: pass name, reward name, then the
    // count as an integer.
    headlineLabel = pass_offer::cardLabel(
        card, ZubUtils::format(Language::Lang("common_2507").c_str(), name.c_str(), rewardName.c_str(), rewardCount),
        32.0f, platform::Color3B::BLACK, 260.0f, true);
    headlineLabel->setAlignment(platform::TextHAlignment::CENTER);
    headlineLabel->setMaxScaleWidth(width - 145.0f);

    offerButton = pass_offer::productButton(product);
    // Without a product button the card still opens, just with no price on it.
    if (offerButton != nullptr) {
        offerButton->setPosition(width / 2.0f, height * 0.145f);
        card->addChild(offerButton, 2);
    }
    // Other kinds start no ticker, so their box is hidden instead of showing a time that is never
    // filled in.
    if (kind == kOfferSeasonPassKind) {
        startLeftTime([] { return UserInfo::getInstance().getPassSeasonLeftTime(); });
    } else {
        timeBox->setVisible(false);
    }
}
