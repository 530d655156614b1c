/*
 * Builds the tall pass offer on one card, from the texts at the top down to the price button. The
 * current pass kind chooses the texts and the product, while the missions of the current pass
 * supply the three headline rewards. `sumHeadlines` fills the reward array first, then `initUI`
 * builds one box per entry from it, and a tap on a box leads back through `onClick_Items` to the
 * same entry. Product number, description text and the time ticker come from `PassBuyPopup`, so
 * the time label has to exist before the ticker is started at the end.
 */
#include <string>

#include "data/game_manager.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "features/passes/pass_buy_popups.h"
#include "features/passes/pass_offer_parts.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/popups/resource_popup.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kNewOfferScreen = "NewPassBuyPopup";
constexpr float kNewOfferWidth = 724.0f;
constexpr float kNewOfferHeight = 1276.0f;
// The one kind whose top, headline and body lines are three different texts.
constexpr int kNewOfferJumpingKind = 2;
const platform::Color3B kNewOfferLight(247, 245, 235);

// The reward types whose icon is a sprite frame rather than an image file.
bool headlineIconIsFrame(int type) { return type == 2 || type == 6 || type == 12; }

// Logs a warning and gives null when the effect cannot be made, so callers check the result before
// placing it.
platform::SkeletonAnimation* offerEffect(const char* json, const char* atlas) {
    platform::SkeletonAnimation* made = platform::SkeletonAnimation::createWithJsonFile(json, atlas, 1.0f);
    if (made == nullptr) platform::Log::warning(ZubUtils::format("%s: no effect \"%s\"", kNewOfferScreen, json));
    return made;
}

ZubNode::ZubLabel* newOfferLabel(platform::Node* panel, const std::string& text, float size, int outline, float y,
                              bool markup, float maxWidth) {
    ZubNode::ZubLabel* label = pass_offer::cardLabel(panel, text, size, kNewOfferLight, y, markup);
    // A text of several lines keeps each line centred under the one above.
    label->setAlignment(platform::TextHAlignment::CENTER);
    label->enableOutline(platform::Color4B::BLACK, outline);
    label->setMaxScaleWidth(maxWidth);
    return label;
}

}  // namespace

// Mission slots count from 1 and the array from 0: main reward 3 goes to `headlines[2]`, while 0
// or 4 is skipped. Counts add up, but type and index are those of the last mission read for the
// slot, so the missions of one slot need to give the same reward. Two missions with 100 and 50 of
// one item show as 150.
void NewPassBuyPopup::sumHeadlines() {
    // Starting from empty entries keeps a repeated call from adding to the earlier sums.
    headlines = {};
    for (const InfoPass* mission : GameManager::getInstance().passes().GetInfoPass(UserInfo::getInstance().getPassIdx())) {
        const int slot = mission->getMainReward();
        if (slot < 1 || slot > kHeadlines) continue;
        StructReward& headline = headlines[static_cast<std::size_t>(slot - 1)];
        headline.type = mission->getPassRewardType();
        headline.index = mission->getPassRewardIdx();
        headline.count += mission->getPassRewardCount();
    }
}

void NewPassBuyPopup::initUI() {
    setName(kNewOfferScreen);
    const int kind = UserInfo::getInstance().getCurrentByPassType();
    std::string top;
    std::string headline;
    std::string body;
    // Kinds 0, 1 and 3 repeat their description in all three places; a kind outside 0 to 3 leaves
    // the three texts empty, and the card is still built.
    if (kind == kNewOfferJumpingKind) {
        top = descriptionOf(kind);
        headline = Language::Lang("common_2842");
        body = Language::Lang("common_2844");
    } else if (kind >= 0 && kind <= 3) {
        top = headline = body = descriptionOf(kind);
    }
    const platform::Size screen = getContentSize();
    card = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", platform::Size(kNewOfferWidth, kNewOfferHeight),
                           kNewOfferScreen);
    card->setPosition(screen.width / 2.0f, screen.height / 2.0f - 30.0f);
    addChild(card);
    const float width = kNewOfferWidth;
    const float height = kNewOfferHeight;
    topLabel = pass_offer::cardLabel(card, top, 32.0f, platform::Color3B(63, 52, 41), height - 40.0f);
    if (ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::create(
            "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) { hidePopup(); })) {
        close->setName("CLOSE");
        close->setPosition(width - 40.0f, height - 40.0f);
        card->addChild(close, 5);
    }
    platform::Sprite* banner = ui_nodes::sprite("res/ui/pass/event_pass_bg.png", kNewOfferScreen);
    banner->setScale(2.0f);
    // With the anchor at the top centre the banner hangs down from y 1190.5, so its lower edge
    // follows from the picture's height.
    banner->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    banner->setPosition(width / 2.0f, 1190.5f);
    card->addChild(banner, 1);
    nameLabel = newOfferLabel(card, headline, 54.0f, 2, height * 0.87f, false, width - 70.0f);
    timeLabel = newOfferLabel(card, "", 34.0f, 1, height * 0.79f, false, width - 70.0f);
    bodyLabel = newOfferLabel(card, body, 34.0f, 2, height * 0.46f, true, width - 70.0f);

    const platform::Vec2 middle(width / 2.0f, height / 2.0f);
    const float starScales[] = {1.2f, 1.6f, 1.8f};
    // Offsets from the card's middle (362, 638): the first star lands at (662, 1050).
    const platform::Vec2 starPlaces[] = {{300.0f, 412.0f}, {-310.0f, 324.0f}, {274.0f, -10.0f}};
    for (int star = 0; star < 3; ++star) {
        platform::SkeletonAnimation* animation = offerEffect("res/ui/effect/special_event.json", "res/ui/effect/special_event.atlas");
        // Every star loads the same two files, so after one failure the rest are not tried and the
        // card goes without them.
        if (animation == nullptr) break;
        animation->setScale(starScales[star]);
        animation->setPosition(middle + starPlaces[star]);
        // Delays of 0, 0.4 and 0.8 s keep the three loops out of step.
        animation->addAnimation(1, "Xmas_Star", true, 0.4f * static_cast<float>(star));
        card->addChild(animation, 2);
    }
    // Taken only after the banner's scale, anchor and position are set, because the dividing line
    // hangs from the banner's bottom edge.
    const platform::Rect bounds = banner->getBoundingBox();
    platform::Scale9Sprite* line = ui_nodes::panel("res/ui/event/event_line.png", platform::Size(width - 20.0f, 28.0f), kNewOfferScreen);
    line->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    line->setPosition(bounds.getMidX(), bounds.getMinY());
    card->addChild(line, 1);

    // Has to come before the loop, which reads each box's icon and count from the sums.
    sumHeadlines();
    for (int slot = 0; slot < kHeadlines; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        ZubNode::ZubSprite* box = ZubNode::ZubSprite::create("res/ui/event/item_box_ads_free.png");
        // A box that cannot be made costs only its own slot: the others are still built, and this
        // slot's button and count pointers stay null on a new popup.
        if (box == nullptr) {
            platform::Log::warning("NewPassBuyPopup: no reward box \"res/ui/event/item_box_ads_free.png\"");
            continue;
        }
        box->setScale(1.8f);
        // The centres fall at 13, 35 and 57 percent of the width, about x 94, 253 and 413, which
        // leaves the right side for the plus sign and the chest.
        box->setPosition(width * (0.13f + 0.22f * static_cast<float>(slot)), height * 0.3f);
        card->addChild(box, 2);
        // The box's unscaled size, since its children are placed in the box's own coordinates and
        // take on its 1.8 scale.
        const platform::Size size = box->getContentSize();
        // A slot that no mission names still gets its box, drawn from a default `StructReward`.
        const StructReward& reward = headlines[at];
        const std::string icon = GameManager::GetRewardIconPath(reward.type, reward.index, false);
        const auto tapped = [this](ZubNode::ZubButtonItem* sender) { onClick_Items(sender); };
        // The icon string is a frame name for some reward types and an image path for the others,
        // so the matching factory has to be picked.
        ZubNode::ZubSpriteButton* button = headlineIconIsFrame(reward.type)
                                               ? ZubNode::ZubSpriteButton::createWithSpriteFrame(icon, tapped)
                                               : ZubNode::ZubSpriteButton::create(icon, tapped);
        if (button != nullptr) {
            // The tag carries the slot number back to `onClick_Items`.
            button->setTag(slot);
            button->setPosition(size.width / 2.0f, size.height / 2.0f);
            box->addChild(button);
        }
        // Stored even when null, so users of `getHeadlineButton` have to check it.
        headlineButtons[at] = button;
        if (platform::SkeletonAnimation* shine = offerEffect("res/ui/effect/ui_effect.json", "res/ui/effect/ui_effect.atlas")) {
            shine->setPosition(size.width / 2.0f, size.height / 2.0f);
            shine->setAnimation(1, "ads_free", true);
            // Order 1 puts the shine over the icon button and under the count, which is added with
            // order 2.
            box->addChild(shine, 1);
        }
        ZubNode::ZubLabel* count = ui_nodes::label(ZubUtils::format("%d", reward.count), pass_offer::kFont, 18.0f,
                                                   platform::Color3B::WHITE);
        count->setAlignment(platform::TextHAlignment::RIGHT);
        // Anchored at its right edge, so a longer number grows to the left and not out of the box.
        count->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        count->setPosition(size.width * 0.88f, size.height * 0.18f);
        count->enableOutline(platform::Color4B::BLACK, 1);
        count->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        count->setMaxScaleWidth(150.0f);
        box->addChild(count, 2);
        headlineCounts[at] = count;
    }
    platform::Sprite* plus = ui_nodes::sprite("res/ui/craft/craft_material_plus_2.png", kNewOfferScreen);
    plus->setScale(2.0f);
    plus->setPosition(width * 0.725f, height * 0.3f);
    card->addChild(plus, 2);
    platform::Sprite* chest = ui_nodes::sprite("res/ui/pass/pass_popup_reward.png", kNewOfferScreen);
    chest->setScale(1.6f);
    chest->setPosition(width * 0.87f, height * 0.3f);
    card->addChild(chest, 2);
    // The language text serves as the format and has to take exactly one string, the pass
    // description.
    footerLabel = newOfferLabel(card, ZubUtils::format(Language::Lang("common_2847").c_str(), top.c_str()), 32.0f, 2,
                             height * 0.19f, true, width - 145.0f);

    platform::Scale9Sprite* bar =
        ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", platform::Size(684.0f, 144.0f), kNewOfferScreen);
    bar->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bar->setPosition(width / 2.0f, 34.0f);
    card->addChild(bar, 1);
    offerButton = pass_offer::productButton(productOf(kind));
    if (offerButton != nullptr) {
        // Measured inside the bar of 684 by 144, not the card: the button is placed at (342, 64).
        offerButton->setPosition(bar->getContentSize().width / 2.0f, bar->getContentSize().height / 2.0f - 8.0f);
        bar->addChild(offerButton, 2);
    }
    // Runs for whatever kind is shown, unlike the small card, which limits it to kind 1. The label
    // stays empty until the first tick.
    startLeftTime([] { return UserInfo::getInstance().getPassSeasonLeftTime(); });
}

// A null sender or a tag outside 0 to 2 is ignored, which keeps the array index in range.
void NewPassBuyPopup::onClick_Items(ZubNode::ZubButtonItem* sender) {
    if (sender == nullptr) return;
    const int slot = sender->getTag();
    if (slot < 0 || slot >= kHeadlines) return;
    ResourcePopup* popup = ResourcePopup::shared();
    if (popup == nullptr) return;
    const StructReward reward = headlines[static_cast<std::size_t>(slot)];
    popup->showPopup(reward, CellItem::CELLITEM_REWARD, false);
}
