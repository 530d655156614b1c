/*
 * Builds the pieces that pass offer popups are put together from: labels, a text panel, a price
 * button and a tall framed panel with a banner. The helpers create nodes and attach them to the
 * card or popup handed in, except productButton, whose button the caller has to place and add.
 * Positions are fixed numbers measured from the parent's bottom left corner, so a size and the
 * positions that depend on it have to change together. leftTimeText only formats a countdown and
 * touches no node.
 */
#include "features/passes/pass_offer_parts.h"

#include "data/game_manager.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/popup_base.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/text_button.h"

namespace pass_offer {

ZubNode::ZubLabel* cardLabel(platform::Node* card, const std::string& text, float size, const platform::Color3B& colour,
                             float y, bool markup) {
    ZubNode::ZubLabel* label = ui_nodes::label("", kFont, size, colour);
    // Markup is read when the text is set, so it is switched on first.
    label->setBBCode(markup);
    label->setString(text);
    // The middle comes from the card's size at this moment, so the card needs its final size
    // before labels are added.
    label->setPosition(card->getContentSize().width / 2.0f, y);
    card->addChild(label, 2);
    return label;
}

void textPanel(platform::Scale9Sprite* card, const std::string& screen) {
    const float middle = card->getContentSize().width / 2.0f;
    platform::Scale9Sprite* panel = ui_nodes::panel("res/ui/common/common_text_bg_9.png", platform::Size(540.0f, 236.0f), screen);
    panel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    // Anchored at its bottom edge, the panel covers 194 to 430 in the card's height.
    panel->setPosition(middle, 194.0f);
    card->addChild(panel, 0);
    platform::Scale9Sprite* divider = ui_nodes::panel("zub/white_pixel.png", platform::Size(520.0f, 2.0f), screen);
    divider->setColor(platform::Color3B(218, 207, 185));
    // Half of 540 by 236, the centre of the panel; a new panel size needs a new position here.
    divider->setPosition(270.0f, 118.0f);
    panel->addChild(divider);
    platform::Sprite* lower = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", screen);
    // 14 below the panel's bottom edge at 194.
    lower->setPosition(middle, 180.0f);
    card->addChild(lower, 1);
}

TextButton* productButton(int product) {
    const InfoShop* record = GameManager::getInstance().shop().GetShopInfo(product);
    if (record == nullptr) return nullptr;
    // The store purchase is not part of these screens: the button only shows the price.
    TextButton* button = TextButton::create(TextButton::TYPE_GREEN, platform::Size(230.0f, 84.0f), {});
    if (button == nullptr) return nullptr;
    // The price text doubles as the node's name, so a lookup by name depends on the price shown.
    button->setName(record->getPriceText());
    button->setText(record->getPriceText(), 0.0f);
    return button;
}

TallFrame tallFrame(PopupBase* popup, const std::string& screen, const BannerLook& look) {
    constexpr float kWidth = 724.0f;
    constexpr float kHeight = 1280.0f;
    TallFrame made;
    const platform::Size size = popup->getContentSize();
    made.panel = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", platform::Size(kWidth, kHeight), screen);
    made.panel->setPosition(size.width / 2.0f, size.height / 2.0f);
    popup->addChild(made.panel);
    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang(look.title), kFont, 32.0f, platform::Color3B(85, 81, 75));
    title->setPosition(kWidth / 2.0f, kHeight - 40.0f);
    made.panel->addChild(title, 2);
    if (ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::create(
            "res/ui/common/popup/common_popup_x.png", [popup](ZubNode::ZubButtonItem*) { popup->hidePopup(); })) {
        close->setName("CLOSE");
        close->setPosition(kWidth - 40.0f, kHeight - 40.0f);
        made.panel->addChild(close, 255);
    }
    // 1280 - 88 = 1192. It is returned as well, so callers can line up their own content with the
    // banner's top edge.
    made.bannerTop = kHeight - 88.0f;
    made.banner = ui_nodes::sprite("res/ui/pass/piru_pass_03.png", screen);
    // Scaling leaves the content size as it was, so code that stacks something under the banner
    // has to double its height itself.
    made.banner->setScale(2.0f);
    made.banner->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    made.banner->setPosition(kWidth / 2.0f, made.bannerTop);
    made.panel->addChild(made.banner, 1);
    ZubNode::ZubLabel* upper = ui_nodes::label(Language::Lang(look.upper), kFont, 40.0f, platform::Color3B::WHITE);
    upper->enableOutline(look.upperOutline, 2);
    ZubNode::ZubLabel* main = ui_nodes::label(Language::Lang(look.title), kFont, 60.0f, look.mainColour);
    main->enableOutline(look.mainOutline, 2);
    // Both texts end at x 675 and grow to the left. Their top edges are at 1172 and 1127, and a
    // text wider than 624 is held to that width.
    for (auto [label, y] : {std::pair{upper, made.bannerTop - 20.0f}, std::pair{main, made.bannerTop - 65.0f}}) {
        label->setAlignment(platform::TextHAlignment::RIGHT);
        label->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
        label->setMaxScaleWidth(kWidth - 100.0f);
        label->setPosition(675.0f, y);
        made.panel->addChild(label, 2);
    }
    return made;
}

std::string leftTimeText(double seconds) {
    // The cast drops the fraction before formatting, so 59.9 seconds count as 59.
    const std::string left =
        ZubUtils::convertNumberToTime(static_cast<double>(static_cast<long long>(seconds)),
                                                           ZubUtils::FORM_TEXT_DAYS_HOURS_MINUTES);
    return ZubUtils::format(Language::Lang("common_458").c_str(), left.c_str());
}

}  // namespace pass_offer
