/*
 * Builds one stage marker out of a picture, a lock, an ornament, a number and a transparent
 * button, stacked in that order of depth. Whether the stage is open is settled once in initUI, and
 * setNormal and setClicked later pick their texture from that stored flag. A tap runs from the
 * button through onClick_Btn to the stored callback, which receives the stage number.
 */
#include "features/pub/dungeon_pub_stage.h"

#include <new>

#include "platform/scene/sprite.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kPubStageScreen = "pub dungeon stage row";
constexpr const char* kPubStageLocked = "res/ui/dungeon_defense/dungeon_defense_stage0.png";
constexpr const char* kPubStageLockedClicked = "res/ui/dungeon_defense/dungeon_defense_stage1.png";
constexpr const char* kPubStageOpen = "res/ui/dungeon_defense/dungeon_defense_stage2.png";
constexpr const char* kPubStageOpenClicked = "res/ui/dungeon_defense/dungeon_defense_stage3.png";

}  // namespace

// The node is autoreleased, so the caller has to add it to a parent or retain it to keep it.
DungeonPubStage* DungeonPubStage::create(int stage, bool open, platform::ScrollView* list, TapCallback onTap) {
    auto* node = new (std::nothrow) DungeonPubStage;
    if (node == nullptr) return nullptr;
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->initUI(stage, open, list, std::move(onTap));
    node->autorelease();
    return node;
}

void DungeonPubStage::initUI(int number, bool isOpen, platform::ScrollView* list, TapCallback onTap) {
    stage = number;
    open = isOpen;
    tapCallback = std::move(onTap);
    // The locked picture is loaded first whatever the state, and its size becomes the node's size
    // and the base of the positions below. An open stage changes the texture only at the end, so
    // both kinds are laid out alike.
    marker = ui_nodes::sprite(kPubStageLocked, kPubStageScreen);
    const platform::Size size = marker->getContentSize();
    setContentSize(size);
    marker->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(marker);

    lockIcon = ui_nodes::sprite("res/ui/common/common_icon_lock_4.png", kPubStageScreen);
    lockIcon->setPosition(size.width / 2.0f, size.height * 0.55f);
    addChild(lockIcon, 1);

    numberLabel = ui_nodes::outlinedLabel(ZubUtils::format("%d", number), 26.0f, platform::Color3B::WHITE);
    addChild(numberLabel, 2);

    ornament = ui_nodes::sprite("res/ui/dungeon_defense/dungeon_defense_stage2_obj.png", kPubStageScreen);
    ornament->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    ornament->setPosition(size.width / 2.0f + 2.5f, size.height / 2.0f);
    addChild(ornament, 1);

    touchButton = ZubNode::ZubSpriteButton::createSprite(list, "zub/white_pixel.png",
                                                         [this](ZubNode::ZubButtonItem* button) { onClick_Btn(button); });
    if (touchButton != nullptr) {
        touchButton->setName("stage");
        touchButton->setTextureSize(size);
        // The white pixel is stretched over the whole marker and made fully transparent rather
        // than hidden.
        touchButton->setOpacity(0);
        touchButton->setPosition(size.width / 2.0f, size.height / 2.0f);
        addChild(touchButton, 3);
    }

    ornament->setVisible(open);
    lockIcon->setVisible(!open);
    if (open) {
        marker->setTexture(kPubStageOpen);
        numberLabel->setPosition(size.width / 2.0f, 12.0f);
    } else {
        // On a locked stage the number sits at 44 % of the height, just under the lock at 55 %; on
        // an open one it moves down to 12 units from the bottom.
        numberLabel->setPosition(size.width / 2.0f - 2.5f, size.height * 0.44f);
    }
}

void DungeonPubStage::setNormal() { marker->setTexture(open ? kPubStageOpen : kPubStageLocked); }

void DungeonPubStage::setClicked() { marker->setTexture(open ? kPubStageOpenClicked : kPubStageLockedClicked); }

void DungeonPubStage::onClick_Btn(ZubNode::ZubButtonItem* /*button*/) {
    if (tapCallback) tapCallback(stage);
}
