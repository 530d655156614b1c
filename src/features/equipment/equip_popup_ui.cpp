/*
 * Builds the fixed widgets of the equipment detail popup: the panel, the lock button with its
 * caption, and the operation and equip buttons. initUI fills the panel first, because the lock
 * button and the button row are attached to nodes the panel owns, and then calls createButtons.
 * Taps are wired here to the popup's own handlers, and openOperationMenu opens the transform list
 * for the piece the popup holds at that moment.
 */
#include "features/equipment/add_popup_label.h"
#include "features/equipment/equip_popup.h"
#include "features/equipment/equip_transform_list_popup.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kEquipPopupFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kEquipPopupClick = "sound/ui/ui_button.mp3";
const platform::Color3B kEquipPopupBrown(187, 114, 61);
const platform::Size kEquipPopupButton(320.0f, 84.0f);
constexpr float kEquipPopupButtonY = 65.0f;

// The dot is placed from the button's content size, so the button needs its size before this call;
// a content size of 320 by 84 gives (320, 75.6). The button becomes the dot's parent and must not
// be null.
platform::Sprite* equipPopupDot(TextButton* button) {
    platform::Sprite* dot = equipPopupSprite("res/ui/common/common_alarm.png");
    const platform::Size size = button->getContentSize();
    dot->setPosition(size.width, size.height * 0.9f);
    dot->setVisible(false);
    button->addChild(dot, 1);
    return dot;
}

}  // namespace

void EquipPopup::initUI() {
    panel.build(
        this, true, [this](ZubNode::ZubButtonItem* sender) { onClick_DataChip(sender); },
        [this] {
            SoundManager::SoundEffectStart(kEquipPopupClick);
            hidePopup();
        },
        [this] { onClick_Location(nullptr); });
    lockButton = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/common_icon_lock_3.png",
        [this](ZubNode::ZubButtonItem* sender) { onClick_Lock(sender); });
    // The caption depends on the button: when the button can't be created, lockLabel is not set
    // either.
    if (lockButton) {
        lockButton->setName("LOCK");
        lockButton->setTextureSize(platform::Size(80.0f, 80.0f));
        lockButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        lockButton->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        lockButton->setPosition(20.0f, -34.0f);
        panel.sellRow->addChild(lockButton);
        // The caption starts at x = 135: 20 of inset, 80 of button width and a gap of 35.
        lockLabel = addPopupLabel(panel.sellRow, Language::Lang("common_1235"), kEquipPopupFont, 24.0f,
                                  kEquipPopupBrown, {20.0f + 80.0f + 35.0f, -34.0f},
                                  platform::Vec2::ANCHOR_MIDDLE_LEFT);
    }
    createButtons();
}

void EquipPopup::createButtons() {
    platform::Node* row = platform::Node::create();
    // The row's origin is the middle of the frame's bottom edge, so the buttons are placed with
    // offsets to the left and right of zero.
    row->setPosition(panel.frame->getContentSize().width / 2.0f, 0.0f);
    panel.frame->addChild(row, 1);
    operationButton =
        TextButton::create(TextButton::TYPE_PURPLE, kEquipPopupButton, [this](ZubNode::ZubButtonItem*) {
            // openOperationMenu is silent, so the tap plays the click itself.
            SoundManager::SoundEffectStart(kEquipPopupClick);
            openOperationMenu();
        });
    equipButton = TextButton::create(TextButton::TYPE_GREEN, kEquipPopupButton,
                                     [this](ZubNode::ZubButtonItem* sender) { onClick_Equip(sender); });
    if (operationButton) {
        operationButton->setName("OPERATION");
        operationButton->setText(Language::Lang("common_1245"), 0.0f);
        if (operationButton->label) operationButton->label->setMaxScaleWidth(300.0f);
        operationButton->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
        // Anchored by its right edge at -5, while the equip button starts at 5, which leaves a gap
        // of 10 around the centre.
        operationButton->setPosition(-5.0f, kEquipPopupButtonY);
        row->addChild(operationButton);
        operationDot = equipPopupDot(operationButton);
    }
    if (equipButton) {
        equipButton->setName("EQUIP");
        equipButton->setText(Language::Lang("common_1286"), 0.0f);
        if (equipButton->label) equipButton->label->setMaxScaleWidth(300.0f);
        equipButton->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        equipButton->setPosition(5.0f, kEquipPopupButtonY);
        row->addChild(equipButton);
        // Only the operations dot is ever shown.
        equipDot = equipPopupDot(equipButton);
    }
}

void EquipPopup::openOperationMenu() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    // A tap with no HUD or no piece is ignored.
    if (!hud || !equip) return;
    if (EquipTransformListPopup* menu = EquipTransformListPopup::create(equip.get())) hud->addPopup(menu, true);
}
