/*
 * Sets up and tears down a fighter's base state and answers its basic targeting and attack-timing
 * questions. The constructor gives it usable team lists, a branch and a per-frame callback;
 * initAnimation later builds the hit flash and death fade, which the destructor releases. The
 * attack checks combine the target's state, the distance and the elapsed attack time.
 */
#include "battle/character.h"

#include <algorithm>
#include <cmath>

#include "battle/battle.h"
#include "battle/character_branch.h"
#include "battle/active_skill.h"
#include "battle/effect_skill.h"
#include "battle/hp_bar.h"
#include "data/characters/info_character.h"
#include "platform/actions/actions.h"
#include "platform/skeleton/skeleton_animation.h"

namespace {

// The list every actor's team pointers start at, until the battle points them at its own.
std::vector<Character*>& characterNoTeam() {
    static std::vector<Character*> none;
    return none;
}

constexpr float kCharacterHitFlashSeconds = 0.15f;
constexpr float kCharacterDieFadeSeconds = 1.0f;

}  // namespace

Character::Character() {
    // All actors share this one empty list, so the pointers are never null before a battle sets
    // them; adding through one would show in every unassigned team.
    myTeam = myPetTeam = myZuvuvorTeam = enemyTeam = anotherTeam = &characterNoTeam();
    branch = new CharacterBranch(this);
    setUpdateCallback([this](float dt) { updateForNormal(dt); });
}

Character::~Character() {
    // Summons point back at this actor without holding it, so they must forget it before it goes.
    forgetSummons();
    if (dieFadeAction) dieFadeAction->release();
    if (hitColorAction) hitColorAction->release();
    if (branch) {
        // Detached first, as the release alone need not destroy a branch that is held elsewhere.
        branch->detach();
        branch->release();
    }
}

int Character::currentSlotType() {
    const Battle* battle = Battle::getInstance();
    return battle != nullptr ? battle->getSlotType() : 0;
}

void Character::initAnimation() {
    // A repeated call drops the previous pair before building anew; on the first call both are
    // null.
    if (hitColorAction) hitColorAction->release();
    if (dieFadeAction) dieFadeAction->release();
    auto* tint = platform::CallFunc::create([this] {
        // A shielded actor skips the tint, but the sequence still runs on to restore `spineColor`.
        if (!spine || isEffectSkill(EFFECT_SHIELD) || isEffectSkill(EFFECT_GROWING_SHIELD)) return;
        // 8-bit arithmetic: a component below 100 wraps around.
        spine->setColor(platform::Color3B(spineColor.r, static_cast<std::uint8_t>(spineColor.g - 100),
                                          static_cast<std::uint8_t>(spineColor.b - 100)));
    });
    auto* back = platform::CallFunc::create([this] {
        if (spine) spine->setColor(spineColor);
    });
    hitColorAction = platform::Sequence::create(tint, platform::DelayTime::create(kCharacterHitFlashSeconds), back);
    // Kept for every hit, released with the fighter; an action, not a request hold.
    hitColorAction->retain();
    dieFadeAction = platform::Sequence::create(platform::FadeOut::create(kCharacterDieFadeSeconds), platform::Hide::create());
    // Kept for the death, released with the fighter; an action, not a request hold.
    dieFadeAction->retain();
}

bool Character::isTarget() const { return target && isActingState(target->getState()); }

bool Character::isAttackEnable() {
    // Without a record the range is 0, so only a target at the same position passes.
    return isAttackEnable(getPosition(), target.get(), info != nullptr ? info->getAttackRange() : 0.0f, false);
}

bool Character::isAttackEnable(const platform::Vec2& from, Character* other, float range, bool zuvuvorShort) {
    if (other == nullptr || !isActingState(other->getState())) return false;
    // Depends on this actor's record, not the target's: a range of 100 becomes 70.
    if (zuvuvorShort && info != nullptr && info->isZuvuvor()) range *= 0.7f;
    return from.distance(other->getPosition()) <= range;
}

// With an interval of 1.5, an elapsed 1.4 still delays and exactly 1.5 does not.
bool Character::isAttackDelay() { return getAttkSpeed() > attackDelayTime; }

void Character::dashHit() { addEffectSkill(this, EFFECT_MARK_DASH_HIT, 0.0f, 0.0, false); }

std::vector<const CombatActor*> Character::listOf(const std::vector<Character*>* team) {
    if (team == nullptr) return {};
    return {team->begin(), team->end()};
}
