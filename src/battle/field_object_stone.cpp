// The stone statue: its own skeleton shows three damage stages, and it is rebuilt at once when
// broken, at the same level with its HP boost again.
#include <array>

#include "battle/field_object_parts.h"
#include "battle/field_objects.h"
#include "battle/hp_bar.h"
#include "platform/skeleton/skeleton_animation.h"
#include "toolkit/language.h"

namespace {

constexpr std::array<field_object::Stage, 3> kStoneStages{{{30, 3}, {50, 2}, {80, 1}}};
constexpr std::array<const char*, 3> kStoneDamageAnimations{"damage_stonebormic_1", "damage_stonebormic_2",
                                                            "damage_stonebormic_3"};

}  // namespace

void StoneBormic::initCharacter(InfoCharacter* record) {
    Character::initCharacter(record);
    restPosition = field_object::restPositionOf(*this);
    stoneSpine = field_object::makeSkeleton(*this, restPosition, false);
    if (stoneSpine != nullptr) {
        stoneSpine->setTag(0);
        stoneSpine->setAnimation(kAnimationTrack, "idle_stonebormic", true);
    }
    body->setVisible(false);
}

void StoneBormic::setSaveData() {
    Character::setSaveData();
    if (tableHp <= 0) return;
    baseMaxHP = static_cast<float>(tableHp);
    if (!isOnBattleField()) currentHP = maxHP = getMaxHP();
}

void StoneBormic::startCharacter() {
    Character::startCharacter();
    if (hpBar) hpBar->changeName(Language::Lang("common_3280"));
}

void StoneBormic::removeCharacter() {
    Character::removeCharacter();
    // Made for this actor alone, its record goes as it leaves the field.
    setInfo(nullptr);
}

void StoneBormic::hit(Character* attacker, int skill, double damage, bool ignored, bool delayText, bool) {
    Character::hit(attacker, skill, damage, ignored, delayText, true);
    const int stage = field_object::stageOf(kStoneStages, getPercentHP());
    if (stage == 0 || stoneSpine == nullptr || stage == stoneSpine->getTag()) return;
    stoneSpine->setTag(stage);
    stoneSpine->setAnimation(kAnimationTrack, kStoneDamageAnimations[static_cast<std::size_t>(stage - 1)], true);
}

void StoneBormic::die(Character* killer) {
    Character::die(killer);
    if (stoneSpine != nullptr) stoneSpine->setAnimation(kAnimationTrack, "death_stonebormic", false);
    resetCharacter();
    updateHPBoost();
    startCharacter();
    if (hpBar) hpBar->hide();
}
