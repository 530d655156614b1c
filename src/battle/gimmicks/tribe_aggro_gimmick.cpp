/*
 * Puts EFFECT_PROVOKE_GUARD on the bosses of a tower floor of stage type 5 for as long as their
 * highest-aggro target is not of the tanker class. The state is worked out afresh on each update,
 * so the gimmick itself remembers only the tower record. Without a record, a battle or the right
 * stage type, an update changes nothing.
 */
#include "battle/gimmicks/tribe_aggro_gimmick.h"

#include "battle/battle.h"
#include "battle/character.h"
#include "battle/e_character_effect.h"
#include "battle/hp_bar.h"
#include "data/characters/info_character.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/initialised_node.h"

namespace {

constexpr int kBossStage = 5;
constexpr float kProvokeTime = 999.0f;
constexpr float kFootScale = 2.4f;
constexpr const char* kFootJson = "res/ui/tribe_gimmick/tribe_gimmickfoot.json";
constexpr const char* kFootAtlas = "res/ui/tribe_gimmick/tribe_gimmickfoot.atlas";

bool isBoss(const Character* actor) {
    return actor->getInfo() != nullptr && actor->getInfo()->getType() == E_CHARACTER_TYPE::BOSS;
}

// The tag makes the foot a one-time creation per boss: later updates find the child again. It
// returns null when the skeleton cannot be loaded, so callers check it.
platform::Node* footOf(Character* boss) {
    if (platform::Node* foot = boss->getChildByTag(TribeAggroGimmick::kFootTag)) return foot;
    platform::SkeletonAnimation* foot = platform::SkeletonAnimation::createWithJsonFile(kFootJson, kFootAtlas);
    if (foot == nullptr) return nullptr;
    foot->setAnchorPoint({0.5f, 0.5f});
    const platform::Size size = boss->getContentSize();
    foot->setPosition(size.width * 0.5f, size.height * 0.5f);
    foot->setScale(kFootScale);
    foot->setTag(TribeAggroGimmick::kFootTag);
    foot->setAnimation(1, "provoke_idle", false);
    foot->setVisible(false);
    boss->addChild(foot);
    return foot;
}

}  // namespace

TribeAggroGimmick* TribeAggroGimmick::create(const platform::Size& size) {
    return initialisedNode(new TribeAggroGimmick(size));
}

void TribeAggroGimmick::updateGimmick(float /*dt*/) {
    if (!tribeTower || tribeTower->getStageType() != kBossStage) return;
    Battle* battle = Battle::getInstance();
    if (battle == nullptr) return;
    const Character::Team enemies = Character::teamOf(&battle->enemyTeamList());
    for (Character* boss : enemies) {
        if (!isBoss(boss)) continue;
        Character* target = boss->getHighAggro();
        platform::Node* foot = footOf(boss);
        // Cleared before the target is looked at, so a boss that has just turned to a tanker loses
        // the effect in this same step. Otherwise it is added again below with its full time, and
        // so does not run out between updates.
        boss->clearEffectSkill(EFFECT_PROVOKE_GUARD, nullptr, false);
        const InfoCharacter* held = target != nullptr ? target->getInfo() : nullptr;
        // A boss with no target, or whose target has no record, counts as not held.
        if (held != nullptr && gimmickHeroClass(target) == 1) {
            if (foot != nullptr) foot->setVisible(false);
        } else if (boss->isEffectSkill(EFFECT_PROVOKE_GUARD)) {
            if (foot != nullptr) foot->setVisible(false);
        } else {
            boss->addEffectSkill(nullptr, EFFECT_PROVOKE_GUARD, kProvokeTime, 0.0, false);
        }
        // Comes last, so that the bar checks the boss after its effect has been settled for this
        // step.
        if (boss->hpBar != nullptr) boss->hpBar->checkImmune();
    }
}

void TribeAggroGimmick::clearGimmick() {
    unscheduleUpdate();
    stopAllActions();
}
