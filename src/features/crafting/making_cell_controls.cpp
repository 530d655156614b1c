/*
 * Builds the touchable face of one crafting list cell and hands back pointers to its parts, so
 * that the cell can change texts and visibility later. addFace makes the background button first,
 * gives the cell its size, and hangs the icon, name, alarm and count controls on it, the last
 * through addCountControls. The returned structs hold plain pointers into the node tree, and a
 * part whose creation failed stays null in them. setScrollView is a separate step that runs on a
 * finished Face.
 */
#include "features/crafting/making_cell_controls.h"

#include <algorithm>
#include <string>
#include <vector>

#include "features/crafting/making_nodes.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/zub_hold_button.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"

namespace making_cells {

namespace {

// Adds a black outline of width 1 to the common label. A null from the label factory is passed on,
// so each caller tests the result before placing it.
ZubNode::ZubLabel* cellControlLabel(const std::string& text, float size, const platform::Color3B& color) {
    ZubNode::ZubLabel* made = making_nodes::label(text, size, color);
    if (made != nullptr) made->enableOutline(platform::Color4B(0, 0, 0, 255), 1);
    return made;
}

}  // namespace

CountControls addCountControls(ZubNode::ZubSpriteButton* face, const Tap& materials, const Tap& minus,
                               const Tap& plus) {
    CountControls made;
    // Without a face there is no size to lay out by, so the struct goes back with its pointers all
    // null.
    if (face == nullptr) return made;
    const platform::Size size = face->getContentSize();
    made.materialsButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_btn_6_off.png", materials);
    if (made.materialsButton != nullptr) {
        made.materialsButton->setName("MATERIALS");
        const platform::Size image = made.materialsButton->getContentSize();
        // The face of the button is 10 narrower than its image and 46 high. The max stops the
        // width from going negative: an image 8 wide gives 0, not -2.
        made.materialsButton->setTextureSize(platform::Size(std::max(0.0f, image.width - 10), 46));
        made.materialsButton->actionColor(0.05f, platform::Color3B(255, 255, 255), platform::Color3B(128, 128, 128),
                                          platform::Color3B(128, 128, 128));
        made.materialsButton->setPosition(size.width / 2, 48);
        face->addChild(made.materialsButton);
        made.materialsLabel = cellControlLabel(Language::Lang("common_2736"), 24.0f, platform::Color3B(255, 255, 255));
        if (made.materialsLabel != nullptr) {
            // Read again after setTextureSize instead of reusing the image size taken above,
            // because the label has to follow the button's current size.
            const platform::Size button = made.materialsButton->getContentSize();
            made.materialsLabel->setPosition(button.width / 2, button.height * 0.55f);
            made.materialsLabel->setMaxScaleWidth(button.width * 0.96f);
        }
        making_nodes::addTo(made.materialsButton, made.materialsLabel);
    }

    // Starts empty; the text is set later through the returned pointer.
    made.canMakeLabel = cellControlLabel("", 24.0f, making_nodes::kLightText);
    if (made.canMakeLabel != nullptr) {
        made.canMakeLabel->enableShadow(platform::Color4B(0, 0, 0, 255), platform::Size(0.0f, -2.0f));
        // Anchored at its bottom centre, so the text grows upward from 27.5 and spreads evenly to
        // both sides.
        made.canMakeLabel->setAnchorPoint({0.5f, 0.0f});
        made.canMakeLabel->setPosition(size.width / 2, 27.5f);
        made.canMakeLabel->setMaxScaleWidth(180);
    }
    making_nodes::addTo(face, made.canMakeLabel);

    made.countBox = making_nodes::panel("res/ui/common/common_btn_textbg_1_off.png", platform::Size(size.width * 0.8f, 40));
    made.countBox->setAnchorPoint({0.5f, 0.0f});
    // With its bottom at 30 and a height of 40 the box spans 30 to 70, the same strip as the
    // materials button centred at 48. Neither is hidden here, so whoever holds the struct chooses
    // which of the two shows.
    made.countBox->setPosition(size.width / 2, 30);
    face->addChild(made.countBox);
    const platform::Size box = made.countBox->getContentSize();
    made.minusButton = ZubNode::ZubHoldButton::create("res/ui/common/common_btn_minus_1.png", minus);
    if (made.minusButton != nullptr) {
        made.minusButton->setScale(0.72f);
        // Minus is anchored at its left edge and plus at its right edge, so both stay flush with
        // the ends of the box at any scale. On a face 200 wide the box is 160: minus starts at 0
        // and plus ends at 160.
        made.minusButton->setAnchorPoint({0.0f, 0.5f});
        made.minusButton->setPosition(0, box.height / 2);
        made.countBox->addChild(made.minusButton);
    }
    made.plusButton = ZubNode::ZubHoldButton::create("res/ui/common/common_btn_plus_1.png", plus);
    if (made.plusButton != nullptr) {
        made.plusButton->setScale(0.72f);
        made.plusButton->setAnchorPoint({1.0f, 0.5f});
        made.plusButton->setPosition(box.width, box.height / 2);
        made.countBox->addChild(made.plusButton);
    }
    made.countLabel = making_nodes::label("0/0", 26.0f, making_nodes::kLightText);
    if (made.countLabel != nullptr) made.countLabel->setPosition(box.width / 2, box.height / 2);
    making_nodes::addTo(made.countBox, made.countLabel);
    return made;
}

Face addFace(platform::Node* cell, const std::string& name, int iconKind, const FaceTaps& taps) {
    Face made;
    made.mainButton = ZubNode::ZubSpriteButton::createSprite("res/ui/craft/craft_list_bg_2.png", taps.open);
    // When the background fails to load, the cell keeps its former size and gets no children.
    if (made.mainButton == nullptr) return made;
    made.mainButton->setName("FACE");
    cell->addChild(made.mainButton);
    const platform::Size face = made.mainButton->getContentSize();
    cell->setContentSize(face);

    made.icon = CellItem::create(static_cast<CellItem::E_CELLITEMTYPE>(iconKind), nullptr, nullptr);
    if (made.icon != nullptr) {
        // A tap on the icon is a tap on the face: the icon's own button would take it first.
        if (ZubNode::ZubSpriteButton* button = made.icon->getButton()) button->setEnabled(false);
        made.icon->setScale(0.75f);
        made.icon->setPosition(face.width / 2, face.height * 0.4f + 18);
        made.mainButton->addChild(made.icon);
    }
    made.nameLabel = making_nodes::label(name, 24.0f, making_nodes::kBrownText);
    if (made.nameLabel != nullptr) {
        made.nameLabel->setPosition(face.width / 2, face.height * 0.85f);
        made.nameLabel->setMaxScaleWidth(face.width * 0.9f);
    }
    making_nodes::addTo(made.mainButton, made.nameLabel);

    made.alarm = making_nodes::sprite("res/ui/common/common_alarm.png");
    // The alarm's position lies 0.8 of its own size in from the top right corner. With a centred
    // anchor that leaves a margin of 0.3: a sprite 40 wide is placed 32 from the edge and ends 12
    // short of it.
    const platform::Size alarmSize = made.alarm->getContentSize();
    made.alarm->setPosition(face.width - alarmSize.width * 0.8f, face.height - alarmSize.height * 0.8f);
    // Hidden until the cell finds that the recipe can be made.
    made.alarm->setVisible(false);
    made.mainButton->addChild(made.alarm);

    made.controls = addCountControls(made.mainButton, taps.materials, taps.minus, taps.plus);
    return made;
}

void setScrollView(const Face& face, platform::ScrollView* scrollView, bool materialsSwallows) {
    const CountControls& controls = face.controls;
    for (ZubNode::ZubSpriteButton* button : std::vector<ZubNode::ZubSpriteButton*>{
             face.mainButton, controls.materialsButton, controls.minusButton, controls.plusButton}) {
        // Parts that failed to build are skipped, so a partly built face can still be passed in.
        if (button != nullptr) button->setScrollView(scrollView);
    }
    // Swallowing is set for the materials button alone; the other three keep their own setting.
    // The call also turns touch on, which undoes an earlier disabling of that button.
    if (controls.materialsButton != nullptr) controls.materialsButton->setTouchEnabled(true, materialsSwallows);
}

}  // namespace making_cells
