// The floating numbers and buff texts over an actor, its bar redraw and its tint.
#include "battle/character.h"
#include "battle/hp_bar.h"
#include "data/characters/info_character.h"
#include "platform/actions/actions.h"
#include "platform/runtime/director.h"
#include "platform/scene/label.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/arena/arena_scene.h"
#include "scene/damage_label_pool.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"

namespace {

const platform::Color3B kDamageTextLight(247, 245, 235);
const platform::Color3B kDamageTextGold(250, 220, 60);
const platform::Color3B kDamageTextGreen(139, 240, 71);
const platform::Color3B kDamageTextPurple(200, 10, 200);
constexpr float kDamageTextLateSeconds = 0.15f;
constexpr float kBuffTextStepUp = 30.0f;

bool damageTextStatsShown() { return platform::Director::getInstance()->isDisplayStats(); }

// While the statistics display is on, floating texts show only with the HUD.
void damageTextFollowHud(platform::Node* label) {
    // With the statistics display off, the label keeps the visibility its caller has just set, so
    // callers run this after setVisible(true). With it on, a missing HUD counts as hidden, and a
    // buff text hidden here is free for the next drawBuffText.
    if (!damageTextStatsShown()) return;
    const GameSceneUI* hud = GameSceneUI::getInstance();
    label->setVisible(hud != nullptr && hud->getUIVisible());
}

// Damage to the player's own characters is red for normal and critical hits alike, so only the
// text size tells them apart. Misses are coloured by drawDmg before it gets here.
platform::Color3B damageTextColour(bool mine, Character::DAMAGE_STATE state) {
    switch (state) {
        case Character::DAMAGE_NORMAL: return mine ? platform::Color3B::RED : kDamageTextLight;
        case Character::DAMAGE_CRITICAL: return mine ? platform::Color3B::RED : kDamageTextGold;
        case Character::DAMAGE_HEAL:
        case Character::DAMAGE_CRITICAL_HEAL: return kDamageTextGreen;
        default: return platform::Color3B::WHITE;
    }
}

}  // namespace

void Character::drawHp() {
    if (!supporter && hpBar) hpBar->redraw();
}

// The test field is asked before the place, so a test fight takes its labels from the HUD's pool
// wherever it is set. The result is null while the owning scene or pool does not exist, and
// drawDmg then shows nothing.
platform::Label* Character::getDmgLabel() const {
    if (testField) {
        const GameSceneUI* hud = GameSceneUI::getInstance();
        DamageLabelPool* viewer = hud != nullptr ? hud->getViewerDmgLabels() : nullptr;
        return viewer != nullptr ? viewer->getDmgLabel() : nullptr;
    }
    if (place == PLACE_ARENA) {
        ArenaScene* arena = ArenaScene::getInstance();
        return arena != nullptr ? arena->getDmgLabel() : nullptr;
    }
    GameScene* scene = GameScene::getInstance();
    return scene != nullptr ? scene->getDmgLabel() : nullptr;
}

void Character::drawDmg(std::int64_t number, Character* attacker, DAMAGE_STATE state, bool delayText) {
    // Outside these two places and the test field, a number appears only when the leader is hit or
    // is the attacker.
    const bool drawn = place == PLACE_MONPARK || place == PLACE_ARENA || leader || testField ||
                       (attacker != nullptr && attacker->getLeader());
    if (!drawn) return;
    std::string text;
    platform::Color3B colour;
    if (state == DAMAGE_MISS) {
        text = "Miss";
        colour = myCharacter ? platform::Color3B::RED : kDamageTextLight;
    } else {
        text = std::to_string(number);
        colour = damageTextColour(myCharacter, state);
        // The shield colour replaces the one chosen by state, heals included, but only while the
        // statistics display is on.
        if (damageTextStatsShown() &&
            (isEffectSkill(EFFECT_SHIELD) || isEffectSkill(EFFECT_SHIELD_MAX_HP) || isEffectSkill(EFFECT_GROWING_SHIELD)))
            colour = myCharacter ? platform::Color3B::BLUE : kDamageTextPurple;
    }
    // The text starts at three quarters of this size and grows to it: a critical goes from 0.525
    // to 0.7.
    const float size = state == DAMAGE_CRITICAL || state == DAMAGE_CRITICAL_HEAL ? 0.7f : 0.5f;

    platform::Label* label = getDmgLabel();
    if (label == nullptr) return;
    label->setString(text);
    label->setColor(colour);
    label->setScale(size * 0.75f);
    // Transparent until the instant FadeIn, so a delayed number does not show while it waits.
    label->setOpacity(0);
    label->setVisible(true);
    const float height = getContentSize().height;
    const bool boss = info != nullptr && info->getType() == E_CHARACTER_TYPE::BOSS;
    // A boss gets its number at half height: with a height of 400 it starts 200 above the
    // position, on others 400.
    label->setPosition(getPositionX(), getPositionY() + (boss ? height * 0.5f : height));

    // The number flies away from the attacker.
    const bool leftOfAttacker = attacker != nullptr && getPositionX() < attacker->getPositionX();
    // Without an attacker, or at the same x, the number flies to the right.
    const platform::Vec2 away(leftOfAttacker ? -90.0f : 90.0f, 37.5f);
    // A label may be handed out again while its last flight still runs, and that flight's Hide
    // would cut the new number short.
    label->stopAllActions();
    // The jump outlasts the growth, so the whole run takes 0.5 + 0.5 = 1 second, or 1.15 when
    // delayed.
    label->runAction(platform::Sequence::create(
        platform::DelayTime::create(delayText ? kDamageTextLateSeconds : 0.0f), platform::FadeIn::create(0.0f),
        platform::Spawn::create(platform::ScaleTo::create(0.25f, size), platform::JumpBy::create(0.5f, away, 60.0f, 1)),
        platform::FadeOut::create(0.5f), platform::Hide::create()));
    damageTextFollowHud(label);
}

void Character::drawBuffText(const std::string& text) {
    if (info == nullptr || info->getType() != E_CHARACTER_TYPE::HERO || !myCharacter || !(leader || testField)) return;
    platform::Label* chosen = nullptr;
    // The loop runs to the end even after a hidden label is found, because each text still showing
    // has to step up to make room.
    for (platform::Label* label : buffTextLabels) {
        if (label == nullptr) continue;
        if (label->isVisible()) {
            label->runAction(platform::MoveBy::create(0.5f, platform::Vec2(0.0f, kBuffTextStepUp)));
        } else if (chosen == nullptr) {
            chosen = label;
        }
    }
    // With every label in use the last one is taken over, and stopAllActions below also drops the
    // step it was just given.
    if (chosen == nullptr) chosen = buffTextLabels.back();
    if (chosen == nullptr) return;
    chosen->stopAllActions();
    chosen->setString(text);
    chosen->setVisible(true);
    // The previous run ended in a FadeOut, which leaves the label transparent.
    chosen->setOpacity(255);
    // Measured from the actor's own origin, whereas drawDmg adds the actor's position.
    chosen->setPosition(getContentSize().width * 0.5f, getContentSize().height);
    chosen->runAction(platform::Sequence::create(platform::MoveBy::create(1.0f, platform::Vec2(0.0f, 50.0f)),
                                                 platform::DelayTime::create(1.0f), platform::FadeOut::create(0.5f),
                                                 platform::Hide::create()));
    damageTextFollowHud(chosen);
}

// The colour is remembered even without a skeleton, and is passed down to summons of summons.
void Character::setSpineColor(const platform::Color3B& colour) {
    spineColor = colour;
    if (spine) spine->setColor(colour);
    for (Character* summon : summons) summon->setSpineColor(colour);
}
