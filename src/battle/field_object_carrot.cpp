// The carrot of the carrot dungeon: it shakes and wilts through six idles as it is hit, and comes
// back ten levels higher at once when pulled.
#include <array>
#include <string>

#include "battle/field_object_parts.h"
#include "battle/field_objects.h"
#include "battle/hp_bar.h"
#include "data/characters/info_character.h"
#include "platform/skeleton/skeleton_animation.h"

namespace {

constexpr std::array<field_object::Stage, 5> kCarrotStages{{{14, 6}, {28, 5}, {42, 4}, {64, 3}, {84, 2}}};
constexpr int kCarrotLevelsPerDeath = 10;

}  // namespace

int Carrot::getDamageStage() const { return body != nullptr ? body->getTag() : 0; }

void Carrot::initCharacter(InfoCharacter* record) {
    Character::initCharacter(record);
    restPosition = field_object::restPositionOf(*this);
    body->setTag(0);
    hitSpine = field_object::makeSkeleton(*this, restPosition, true);
    explodeSpine = field_object::makeSkeleton(*this, restPosition, true);
}

void Carrot::startCharacter() {
    Character::startCharacter();
    field_object::startTarget(*this);
}

void Carrot::removeCharacter() {
    Character::removeCharacter();
    // Made for this actor alone, its record goes as it leaves the field.
    setInfo(nullptr);
}

void Carrot::hit(Character* attacker, int skill, double damage, bool ignored, bool delayText, bool) {
    Character::hit(attacker, skill, damage, ignored, delayText, true);
    if (!isEffectSkill(EFFECT_FROZEN)) field_object::shake(*this, restPosition, attacker);
    const int stage = field_object::stageOf(kCarrotStages, getPercentHP());
    if (stage == 0 || stage == getDamageStage()) return;
    body->setTag(stage);
    aniIdle = "idle" + std::to_string(stage);
    idle(true);
    field_object::playOnce(hitSpine, "hit");
}

void Carrot::die(Character* killer) {
    Character::die(killer);
    field_object::playOnce(explodeSpine, "explode");
    if (info != nullptr) info->setLevel(info->getLevel() + kCarrotLevelsPerDeath);
    if (hpBar) hpBar->changeLevel();
    aniIdle = "idle1";
    // The new carrot starts unhurt, so a first hit to any stage shows it.
    body->setTag(0);
    resetCharacter();
    startCharacter();
}
