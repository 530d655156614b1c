// The egg of the egg dungeon (and the damage test field's dummy): it shakes and cracks as it is
// hit, and comes back ten levels higher at once when broken.
#include <array>
#include <string>

#include "battle/field_object_parts.h"
#include "battle/field_objects.h"
#include "battle/hp_bar.h"
#include "data/characters/info_character.h"
#include "data/game_manager.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"

namespace {

// Rows run from the lowest percentage up because stageOf returns the first match: 60% HP passes
// 20, 36 and 52 and stops at 68, stage 2. Above 84% no row matches.
constexpr std::array<field_object::Stage, 5> kEggCracks{{{20, 5}, {36, 4}, {52, 3}, {68, 2}, {84, 1}}};
constexpr int kEggCrackZ = 10;
constexpr int kEggLevelsPerDeath = 10;

std::string eggCrackImage(int stage) { return "res/character/pet/egg_broken_0" + std::to_string(stage) + ".png"; }

}  // namespace

// The sprite's tag is the one record of the stage; hit compares against it and die sets it back to
// 0.
int Egg::getCrackStage() const { return crackSprite != nullptr ? crackSprite->getTag() : 0; }

void Egg::initCharacter(InfoCharacter* record) {
    Character::initCharacter(record);
    restPosition = field_object::restPositionOf(*this);
    crackSprite = platform::Sprite::create(eggCrackImage(1));
    // An empty sprite stands in when the picture does not load, as hit and die use crackSprite
    // without a null check.
    if (crackSprite == nullptr) crackSprite = platform::Sprite::create();
    crackSprite->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    crackSprite->setVisible(false);
    crackSprite->setTag(0);
    // A child of the body, so the crack moves with it when shake moves the body. The two skeletons
    // below are children of the actor and stay at the rest position.
    body->addChild(crackSprite, kEggCrackZ);
    damageSpine = field_object::makeSkeleton(*this, restPosition, true);
    explodeSpine = field_object::makeSkeleton(*this, restPosition, true);
}

void Egg::startCharacter() {
    Character::startCharacter();
    field_object::startTarget(*this);
}

void Egg::removeCharacter() {
    Character::removeCharacter();
    // Made for this actor alone, its record goes as it leaves the field.
    setInfo(nullptr);
}

// The caller's last flag is dropped and the base gets true. A frozen egg does not shake, yet it
// still cracks.
void Egg::hit(Character* attacker, int skill, double damage, bool ignored, bool delayText, bool) {
    Character::hit(attacker, skill, damage, ignored, delayText, true);
    if (!isEffectSkill(EFFECT_FROZEN)) field_object::shake(*this, restPosition, attacker);
    const int stage = field_object::stageOf(kEggCracks, getPercentHP());
    // Stage 0 leaves the last crack in place, so an egg healed above 84% keeps it until die.
    // Staying in the same stage does not replay the damage animation.
    if (stage == 0 || stage == getCrackStage()) return;
    crackSprite->setTag(stage);
    crackSprite->setVisible(true);
    crackSprite->setTexture(eggCrackImage(stage));
    // Done after the texture change, so that it applies to the picture now shown.
    GameManager::SetScaleAndTexParams(crackSprite, spineScale);
    field_object::playOnce(damageSpine, "damege");
}

// The level goes up before the reset and restart, so the new egg starts from it: level 30 returns
// as 40. On the damage test field startTarget then sets the test level again.
void Egg::die(Character* killer) {
    Character::die(killer);
    if (info != nullptr) info->setLevel(info->getLevel() + kEggLevelsPerDeath);
    if (hpBar) hpBar->changeLevel();
    field_object::playOnce(explodeSpine, "explode");
    // The tag is cleared together with the picture; with the old stage left in it, a new egg hit
    // straight to that stage would show no crack.
    crackSprite->setTag(0);
    crackSprite->setVisible(false);
    resetCharacter();
    startCharacter();
}
