/*
 * Builds the rows of the premium offer's two columns. A premium row makes its plate and reward
 * cell in init and is filled afterwards through setReward. A deluxe row has no init of its own:
 * drawUI gives it its size and plate, and setTitle or setReward then lays text and picture over it
 * by that size. Plates sit at 1 and 2 and the content at 3, so the order of adding does not decide
 * what covers what.
 */
#include "features/passes/premium_pass_buy_items.h"

#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/e_reward_type.h"
#include "data/game_manager.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/initialised_node.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"

namespace {

constexpr const char* kOfferRowScreen = "PremiumPassBuyPopup";
constexpr const char* kOfferRowFont = "fonts/NotoSansCJKkr-Medium.otf";

// Adds one centred line to the right part of a goods row, with `y` as a share of the row's height.
// On a row 350 wide the centre is at 227.5 and the text at most 175 wide, so it stays between 140
// and 315, clear of the picture's centre at 87.5.
ZubNode::ZubLabel* deluxText(platform::Node* row, const std::string& text, const platform::Color3B& colour, float y) {
    const platform::Size size = row->getContentSize();
    ZubNode::ZubLabel* label = ui_nodes::label(text, kOfferRowFont, 30.0f, colour);
    label->setAlignment(platform::TextHAlignment::CENTER);
    label->enableOutline(platform::Color4B::BLACK, 1);
    label->enableShadow(platform::Color4B::BLACK, platform::Size(2.0f, -2.0f));
    label->setPosition(size.width * 0.65f, size.height * y);
    label->setMaxScaleWidth(size.width * 0.5f);
    row->addChild(label, 3);
    return label;
}

}  // namespace

PremiumPassBuyPremiumItem* PremiumPassBuyPremiumItem::create() { return initialisedNode(new PremiumPassBuyPremiumItem); }

bool PremiumPassBuyPremiumItem::init() {
    if (!platform::Node::init()) return false;
    setContentSize(platform::Size(kWidth, kHeight));
    platform::Scale9Sprite* back = ui_nodes::panel("res/ui/common/common_text_bg_52.png",
                                                   platform::Size(kWidth * 0.98f, kHeight * 0.98f), kOfferRowScreen);
    back->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    addChild(back, 1);
    cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, {});
    // Without a cell the row is still a valid node showing its bare plate, which is why both
    // setters test `cell` again.
    if (cell != nullptr) {
        if (ZubNode::ZubSpriteButton* button = cell->getButton()) button->setTouchEnabled(true, true);
        cell->setScale(0.55f);
        // The cell is a child of the plate, so it is centred by the plate's size and not by the
        // row's, which is slightly larger.
        cell->setPosition(back->getContentSize().width / 2.0f, back->getContentSize().height / 2.0f);
        back->addChild(cell, 255);
    }
    return true;
}

void PremiumPassBuyPremiumItem::setReward(const StructReward& reward) {
    if (cell != nullptr) cell->setReward(reward, true);
}

// Gives the cell's button the list the row lies in. Either the cell or its button may be missing,
// and then nothing is set.
void PremiumPassBuyPremiumItem::setScrollView(platform::ScrollView* view) {
    if (cell != nullptr && cell->getButton() != nullptr) cell->getButton()->setScrollView(view);
}

PremiumPassBuyDeluxItem* PremiumPassBuyDeluxItem::create() { return initialisedNode(new PremiumPassBuyDeluxItem); }

// Must run before setTitle or setReward, because both place their content by the content size set
// here. Call it once for a row: each call adds another pair of plates.
void PremiumPassBuyDeluxItem::drawUI(bool first) {
    setContentSize(platform::Size(kWidth, kHeight));
    platform::Scale9Sprite* back =
        ui_nodes::panel("res/ui/common/common_text_bg_53.png", platform::Size(kWidth, kHeight), kOfferRowScreen);
    back->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    addChild(back, 1);
    platform::Sprite* plate = ui_nodes::sprite(first ? "res/ui/pass/pass_tap_s1.png" : "res/ui/pass/pass_tap_s2.png", kOfferRowScreen);
    plate->setName(first ? "firstLook" : "otherLook");
    ui_nodes::nearestClamped(plate);
    const platform::Size image = plate->getContentSize();
    // The plate is stretched to 96% of the row's width and 94% of its height, whatever the picture
    // measures: a picture 100 wide gets a scale of 336 / 100 = 3.36. A picture without a size
    // would divide by zero and keeps its own scale instead.
    if (image.width > 0.0f && image.height > 0.0f) {
        plate->setScaleX(kWidth * 0.96f / image.width);
        plate->setScaleY(kHeight * 0.94f / image.height);
    }
    plate->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    addChild(plate, 2);
}

// Places two lines by the size from drawUI: in a row 160 high their centres are at 112 and 48,
// each at most 280 wide.
void PremiumPassBuyDeluxItem::setTitle() {
    const platform::Size size = getContentSize();
    ZubNode::ZubLabel* upper = ui_nodes::label(Language::Lang("common_3120"), kOfferRowFont, 28.0f, platform::Color3B::WHITE);
    upper->setAlignment(platform::TextHAlignment::CENTER);
    upper->enableShadow(platform::Color4B::BLACK, platform::Size(2.0f, -2.0f));
    upper->setPosition(size.width / 2.0f, size.height * 0.7f);
    upper->setMaxScaleWidth(size.width * 0.8f);
    addChild(upper, 3);
    ZubNode::ZubLabel* lower = ui_nodes::label(Language::Lang("common_3121"), kOfferRowFont, 32.0f, platform::Color3B(246, 206, 44));
    lower->setAlignment(platform::TextHAlignment::CENTER);
    lower->enableOutline(platform::Color4B::BLACK, 2);
    lower->setPosition(size.width / 2.0f, size.height * 0.3f);
    lower->setMaxScaleWidth(size.width * 0.8f);
    addChild(lower, 3);
}

// Picks picture and texts by the kind of reward; `index` matters for portraits and costumes and is
// ignored for pass points.
void PremiumPassBuyDeluxItem::setReward(int type, int index, int) {
    const platform::Size size = getContentSize();
    const platform::Vec2 picture(size.width * 0.25f, size.height * 0.5f);
    std::string upper;
    std::string lower;
    if (type == static_cast<int>(E_REWARDTYPE::PASS_POINT)) {
        platform::Sprite* ticket = ui_nodes::sprite("res/ui/pass/pass_ticket_56.png", kOfferRowScreen);
        ticket->setPosition(picture);
        addChild(ticket, 3);
        upper = Language::Lang("common_3122");
        lower = Language::Lang("common_3123");
    } else if (type == static_cast<int>(E_REWARDTYPE::PORTRAIT)) {
        const std::string frame = GameManager::getInstance().characters().GetPortraitIconName(index);
        // A portrait the sheets lack shows nothing.
        if (platform::SpriteFrameCache::getInstance().getSpriteFrameByName(frame) != nullptr) {
            platform::Sprite* portrait = ui_nodes::frameSprite(frame, kOfferRowScreen);
            portrait->setPosition(picture);
            addChild(portrait, 3);
            upper = Language::Lang("common_3124");
            lower = Language::Lang("common_1805");
        }
    } else if (type == static_cast<int>(E_REWARDTYPE::COSTUME)) {
        // The costume's texts depend on its record alone: if the skeleton data or the animation
        // can't be had, the row still names the costume without a figure.
        if (const InfoCostume* costume = GameManager::getInstance().characters().GetCharacterCostume(index)) {
            if (platform::SkeletonData* data = GameManager::GetCostumeSpineData(costume)) {
                if (auto* skeleton = platform::SkeletonAnimation::createWithData(data)) {
                    skeleton->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
                    // Anchored at the bottom centre, so the figure stands 34 above the row's lower
                    // edge however tall it is.
                    skeleton->setPosition(size.width * 0.25f, 34.0f);
                    skeleton->setScale(2.25f);
                    skeleton->setSkin(costume->getRidx());
                    skeleton->setAnimation(1, "idle", true);
                    addChild(skeleton, 3);
                }
            }
            upper = Language::Lang("common_1667");
            lower = ZubUtils::format("[%s]", costume->getName().c_str());
        }
    }
    // Both lines are added in every case; for a kind not handled above, or a record not found,
    // they are blank over the plate.
    deluxText(this, upper, platform::Color3B(255, 162, 0), 0.7f);
    deluxText(this, lower, platform::Color3B(247, 245, 235), 0.4f);
}
