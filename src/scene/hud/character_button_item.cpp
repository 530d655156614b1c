#include "scene/hud/character_button_item.h"

namespace {

constexpr const char* kSkillImage = "res/icon/skill_active/i1011.png";
constexpr const char* kTargetFrame = "battle_btn_bg_0.png";
const platform::Size kTargetButtonSize(66.0f, 108.0f);
const platform::Rect kTargetButtonInsets(12.0f, 25.0f, 20.0f, 10.0f);

}  // namespace

CharacterButtonItem* CharacterButtonItem::create(int kind, const Listener& callback) {
    auto* button = new CharacterButtonItem;
    button->kind = kind;
    // The target button is a nine-slice frame; the skills show their icon files.
    const bool target = kind == 0;
    button->useSpriteFrame = target;
    const char* image = target ? kTargetFrame : kSkillImage;
    if (!button->initWithSprite(target, image, image, image, callback)) {
        delete button;
        return nullptr;
    }
    if (target) button->setTextureSize(kTargetButtonSize, kTargetButtonInsets);
    button->setCascadeColorEnabled(false);
    button->autorelease();
    button->scheduleUpdate();
    return button;
}

void CharacterButtonItem::setCharacter(Character* actor) {
    character = actor;
    update(0.0f);
    scheduleUpdate();
}

void CharacterButtonItem::update(float) {}
