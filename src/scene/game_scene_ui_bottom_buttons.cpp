// The field buttons over the bottom menu: auto play, damage meter, battle power, map, leave and
// speed, and the layout of the controls around them.
#include <array>
#include <string>

#include "battle/damage_meter.h"
#include "platform/runtime/director.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/extra_work_layer.h"
#include "scene/hud/town_quick_button.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_joystick.h"
#include "toolkit/zub_sprite_button.h"

namespace {

// Indexed by button number, which initBottomButtons also uses as the tag. Each entry must be
// non-null, since getBottomButtonFrame builds a std::string from it.
constexpr std::array<const char*, GameSceneUI::kFieldButtons> kFieldButtonFrames = {
    "battle_icon_auto_0.png", "battle_icon_damage_0.png", "battle_icon_power_0.png",
    "battle_icon_map_0.png",  "battle_icon_out_0.png",    "battle_icon_x1.png",
};
constexpr float kAutoButtonWidth = 104.0f;
constexpr float kFieldButtonWidth = 69.0f;
constexpr float kFieldButtonGap = 12.5f;
constexpr int kExtraWorkLock = 63;
constexpr int kOfficeField = 9;
constexpr int kTownField = 2;
constexpr int kPubField = 108;
constexpr int kCreatureDungeonField = 22;
const platform::Vec2 kPadRest(110.0f, 355.0f);

}  // namespace

// An out-of-range number falls back to the first frame, so the caller still gets a usable name.
std::string GameSceneUI::getBottomButtonFrame(int button) {
    if (button < 0 || button >= kFieldButtons) return kFieldButtonFrames[0];
    return kFieldButtonFrames[static_cast<std::size_t>(button)];
}

// Null stands both for an out-of-range number and for a slot whose button could not be created, so
// callers test the result before use.
ZubNode::ZubButtonItem* GameSceneUI::getBottomButton(int button) const {
    return button >= 0 && button < static_cast<int>(fieldButtons.size()) ? fieldButtons[static_cast<std::size_t>(button)]
                                                                           : nullptr;
}

// Can run again: references kept from an earlier run are released and the slots cleared before new
// buttons are stored. A button that fails to create leaves its slot null.
void GameSceneUI::initBottomButtons() {
    for (ZubNode::ZubButtonItem* button : fieldButtons) {
        if (button != nullptr) button->release();
    }
    fieldButtons.fill(nullptr);
    for (int i = 0; i < kFieldButtons; ++i) {
        ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::createWithScale9Frame(
            "battle_btn_bg_0.png", [this](ZubNode::ZubButtonItem* sender) { onClick_BattleSupportButton(sender); });
        if (button == nullptr) continue;
        button->setTag(i);
        button->setName("FIELD_BUTTON_" + std::to_string(i));
        button->setAnchorPoint(platform::Vec2::ANCHOR_BOTTOM_RIGHT);
        // Only the width is chosen here; the height is taken from the button itself.
        button->setTextureSize(
            platform::Size(i == BTN_AUTO ? kAutoButtonWidth : kFieldButtonWidth, button->getContentSize().height));
        platform::Sprite* icon = platform::Sprite::createWithSpriteFrameName(getBottomButtonFrame(i));
        // An empty sprite stands in when the frame is not found, so the calls below have an object
        // and the button still gets a child named "icon".
        if (icon == nullptr) icon = platform::Sprite::create();
        icon->setName("icon");
        // Read after the resize so the icon is centred on the final button: a content width of 104
        // puts it at x = 52.
        const platform::Size size = button->getContentSize();
        icon->setPosition(0.5f * size.width, 0.5f * size.height + 1.5f);
        button->addChild(icon);
        if (fieldLayer != nullptr) fieldLayer->addChild(button);
        // `fieldButtons` holds this reference until it is cleared; a list member, not a request hold.
        button->retain();
        fieldButtons[static_cast<std::size_t>(i)] = button;
    }
    setBottomButtonPosition();
}

// Places the auto button first, because the damage meter, the legend and the rest of the row all
// take their positions from it. Each part is optional and skipped when null.
void GameSceneUI::setBottomButtonPosition() {
    const GameScene* scene = GameScene::getInstance();
    const int fieldType = scene != nullptr ? scene->getCurrentFieldType() : 0;
    if (extraWorkLayer != nullptr) {
        // The dungeon test comes before the field tests, so in a dungeon the layer is also reset
        // and emptied, whatever the field type.
        if (isKindOfDungeon(true)) {
            extraWorkLayer->resetAction();
            extraWorkLayer->setBoxType(ExtraWorkLayer::BOX_NONE);
            extraWorkLayer->setVisible(false);
        } else if (fieldType == kOfficeField) {
            extraWorkLayer->setVisible(false);
        } else {
            extraWorkLayer->setVisible(ContentLocks::CheckContentLockIdx(kExtraWorkLock));
        }
    }
    if (joystick != nullptr) joystick->setJoystickPosition(kPadRest);

    ZubNode::ZubButtonItem* autoButton = getBottomButton(BTN_AUTO);
    if (autoButton != nullptr) {
        const float x = statusMenu != nullptr ? statusMenu->getPositionX() : 0.0f;
        // The button sits 10 above the top edge of the score box: a top edge at 200 gives y = 210.
        // Without the box it drops to 0.
        const float y = battleScoreBox != nullptr ? battleScoreBox->getBoundingBox().getMaxY() + 10.0f : 0.0f;
        autoButton->setPosition(x, y);
    }
    if (damageMeter != nullptr && autoButton != nullptr) {
        const float x = skillBackground != nullptr ? skillBackground->getBoundingBox().getMaxX() : 0.0f;
        damageMeter->setPosition(x, autoButton->getBoundingBox().getMaxY() + 25.0f);
    }
    if (legendRoot != nullptr && autoButton != nullptr) {
        const float width = fieldLayer != nullptr ? fieldLayer->getContentSize().width : visibleSize.width;
        legendRoot->setPosition(width - 12.0f, autoButton->getPositionY() + autoButton->getContentSize().height + 10.0f);
    }
    // The row grows leftwards from the auto button. The anchor is bottom right, so each x is a
    // right edge: with the auto button's right edge at 700 and a width of 104, its left edge is
    // 596 and the next button ends at 583.5.
    ZubNode::ZubButtonItem* previous = autoButton;
    for (int i = 1; i < kFieldButtons; ++i) {
        ZubNode::ZubButtonItem* button = getBottomButton(i);
        // A hidden button is passed over without becoming `previous`, so the next visible one
        // closes the gap.
        if (button == nullptr || !button->isVisible()) continue;
        if (previous != nullptr) {
            const platform::Rect box = previous->getBoundingBox();
            button->setPosition(box.getMinX() - kFieldButtonGap, box.getMinY());
        }
        previous = button;
    }
    setBuffPosition();

    // Comes last because it overrides the visibility set above. The joystick is not hidden here;
    // its base and thumb are made transparent instead.
    if (platform::Director::getInstance()->isDisplayStats() && !getUIVisible()) {
        if (fieldLayer != nullptr) fieldLayer->setVisible(false);
        if (extraWorkLayer != nullptr) extraWorkLayer->setVisible(false);
        if (joystick != nullptr) {
            if (joystick->getBase() != nullptr) joystick->getBase()->setOpacity(0);
            if (joystick->getThumb() != nullptr) joystick->getThumb()->setOpacity(0);
        }
    }
}

// Works in passes: a blanket show or hide, then exceptions by field and dungeon type, then a new
// layout. Later calls override earlier ones, so their order decides the result.
void GameSceneUI::showBottomButtons(bool shown) {
    bottomButtonsShown = shown;
    if (damageMeter != nullptr) damageMeter->hide();
    for (ZubNode::ZubButtonItem* button : fieldButtons) {
        if (button != nullptr) button->setVisible(shown);
    }
    if (statusMenu != nullptr) statusMenu->setVisible(shown);
    const UserInfo& user = UserInfo::getInstance();
    for (int buff = 1; buff <= 3; ++buff) {
        // Buffs are numbered 1 to 3 but stored in slots 0 to 2. An icon and its label show only
        // while that buff has time left.
        const bool visible = shown && user.getBuffTime(buff) > 0;
        const auto slot = static_cast<std::size_t>(buff - 1);
        if (buffOffIcons[slot] != nullptr) buffOffIcons[slot]->setVisible(visible);
        if (buffLabels[slot] != nullptr) buffLabels[slot]->setVisible(visible);
    }
    const GameScene* scene = GameScene::getInstance();
    const int fieldType = scene != nullptr ? scene->getCurrentFieldType() : 0;
    if (battleScoreBox != nullptr) battleScoreBox->setVisible(shown && fieldType != kCreatureDungeonField);
    // Reverses the blanket pass for this one button: when the rest are hidden it stays visible,
    // unless the branches below hide it. When `shown` is true, both branches below turn it back
    // on.
    if (ZubNode::ZubButtonItem* damage = getBottomButton(BTN_DAMAGE)) damage->setVisible(!shown);
    if (dailyBuffBackground != nullptr) dailyBuffBackground->setVisible(shown);
    if (joystick != nullptr) joystick->setVisible(shown);

    const auto showButton = [this](int button, bool visible) {
        if (ZubNode::ZubButtonItem* item = getBottomButton(button)) item->setVisible(visible);
    };
    if (shown) {
        if (fieldType == kTownField) {
            showTownQuickButtons();
        } else if (fieldType != kPubField && (scene == nullptr || (!scene->isDungeonMonPark() && !scene->isDungeonZuvuvor()))) {
            setVisibleSkillButtons(true);
        }
        if (isKindOfDungeon(true)) {
            // Starts from nothing visible, so the power and map buttons stay off in a dungeon. A
            // guild raid ends with just auto and damage; other dungeons add leave and speed.
            for (int i = 0; i < kFieldButtons; ++i) showButton(i, false);
            const bool guildRaid = scene != nullptr && scene->isDungeonGuildRaid();
            showButton(BTN_AUTO, true);
            showButton(BTN_DAMAGE, true);
            showButton(BTN_MAP, false);
            showButton(BTN_LEAVE, !guildRaid);
            showButton(BTN_SPEED, !guildRaid);
        } else {
            showButton(BTN_AUTO, true);
            showButton(BTN_POWER, true);
            showButton(BTN_DAMAGE, true);
            showButton(BTN_MAP, true);
            showButton(BTN_LEAVE, false);
            // Outside dungeons the speed button appears only in the damage test field, and not at
            // all without a scene.
            showButton(BTN_SPEED, scene != nullptr && scene->getDamageTestField());
        }
    } else {
        setVisibleSkillButtons(false);
        hideTownQuickButtons();
        // Here the leave and speed buttons stay usable while the rest of the controls are hidden.
        if (scene != nullptr && scene->isDungeonMonPark()) {
            showButton(BTN_LEAVE, true);
            showButton(BTN_SPEED, true);
            showButton(BTN_DAMAGE, false);
        }
        // Runs after the other exceptions so that it wins: in this field no button is left, not
        // even damage.
        if (fieldType == kPubField) {
            for (int i = 0; i < kFieldButtons; ++i) showButton(i, false);
        }
    }
    // Must follow every visibility change, because the layout skips hidden buttons when it closes
    // up the row.
    setBottomButtonPosition();
}
