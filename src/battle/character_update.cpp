// The per-frame behaviour of an actor: its timers, the automatic skills, the choice between
// waiting, walking and attacking, and the hooks its skeleton's events drive.
#include <algorithm>

#include "battle/character.h"
#include "battle/character_branch.h"
#include "battle/chance_roll.h"
#include "battle/hp_bar.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"
#include "platform/actions/actions.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "scene/arena/arena_scene.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

// Drives an actor frame by frame through the callback that isSupporter installs. updateForNormal
// advances timers, leaves early in states that cannot act, then tries an automatic skill and
// chooses between waiting, walking and attacking; updateForSupporter tracks the summoning circle
// or fills one cool time. Attacks and skills start by changing the animation, after which the
// skeleton's events deliver the hits and its completion ends the action. A skill's state is its
// number plus one, and the listeners subtract one to get back.
constexpr float kUpdateMaxFrame = 0.2f;
constexpr int kUpdateZBase = 2000;
constexpr float kUpdateConfuseSeconds = 3.0f;
constexpr float kUpdateNoSkillCoolTime = 9.0f;

// Relies on the three skill states being consecutive in STATE.
bool updateCasting(int state) {
    return state >= CharacterNode::STATE_SKILL1 && state <= CharacterNode::STATE_SKILL3;
}

bool updateSceneReady(const Character& actor) {
    if (actor.getPlace() == CharacterNode::PLACE_ARENA) return ArenaScene::getInstance() != nullptr;
    return GameScene::getInstance() != nullptr && GameSceneUI::getInstance() != nullptr;
}

}  // namespace

void Character::update(float dt) {
    if (updateCallback) updateCallback(dt);
}

void Character::updateForNormal(float dt) {
    if (!updateSceneReady(*this) || paused) return;
    // A long stall counts as at most 0.2 seconds: after a frame of 1.5 seconds the timers advance
    // by 0.2, so the actor does not leap ahead.
    dt = std::min(dt, kUpdateMaxFrame);
    setCharacterPositionInView();
    if (dieAfterFewSec) {
        dieAfterFewSecTime -= dt;
        if (dieAfterFewSecTime <= 0.0f) die(nullptr);
    }
    if (state == STATE_RESPAWN) {
        respawnTime -= dt;
        // Nothing below runs until the wait is over. In the frame that ends it, the update carries
        // on after endedRespawn.
        if (respawnTime > 0.0f) return;
        endedRespawn();
    }
    if (!isActingState(state)) return;
    if (isOnBattleField()) meterTime += dt;
    placeHpBar();
    // Actors lower on the field are drawn in front: y 100 gives order 1900 and y 300 gives 1700.
    // While casting, the order is left as it was.
    if (!updateCasting(state) && state != STATE_DIE)
        setLocalZOrder(kUpdateZBase - static_cast<int>(getPositionY()));
    // These timers run before the returns below, so cool times and attack delays keep counting
    // while the actor casts, follows, is stunned or is confused.
    applyEffectSkills(dt);
    calculateCoolTime(dt);
    attackDelayTime += dt;
    for (float& elapsed : atkPerTime) elapsed += dt;
    setCharacterFadeInOut();
    if (updateCasting(state)) return;
    if (state == STATE_FOLLOW) {
        // Only the leader walks under the player's hand.
        if (!leader) changeAnimation(STATE_IDLE, false);
        return;
    }
    if (isEffectSkill(EFFECT_STUN) || isEffectSkill(EFFECT_FROZEN)) return;
    if (isEffectSkill(EFFECT_CONFUSION)) {
        confuseWait(dt);
        return;
    }
    if (testField) return;
    checkAndPlayAutoSkill();
    playBehaviorByState(dt);
}

void Character::updateForSupporter(float dt) {
    if (!updateSceneReady(*this) || paused) return;
    if (!isActingState(state) || testField || updateCasting(state)) return;
    setLocalZOrder(kUpdateZBase - static_cast<int>(getPositionY()));
    // During the entrance the figure follows the circle and the cool time stands still. It resumes
    // when the "character" event clears the flag.
    if (supporterShowing) {
        if (supporterSpine && supporterSpine->isVisible() && !supporterEnding) {
            followSupporterBone();
        }
        return;
    }
    if (place != PLACE_ARENA && !isOnBattleField()) return;
    if (supporterSkillSlot < 1 || supporterSkillSlot > 3) return;
    float& elapsed = skillCoolTime[supporterSkillSlot - 1];
    // Filling stops at the full time. elapsed refers to the stored entry, so the addition lasts
    // beyond this call.
    if (elapsed < getFullCoolTime(supporterSkillSlot)) elapsed += std::min(dt, kUpdateMaxFrame);
}

// First decides whether this actor may cast unprompted, then casts at most one skill. In the
// ordinary cases a leader does so only under auto battle, while the others do so regardless.
void Character::checkAndPlayAutoSkill() {
    bool byItself = false;
    const bool autoBattle = UserInfo::getInstance().getLocalAutoBattle();
    if (place == PLACE_ARENA || place == PLACE_MONPARK) {
        byItself = true;
    } else if (myCharacter) {
        const int fieldType = currentFieldType();
        if (fieldType == 2 || fieldType == 108) byItself = false;
        else if (info != nullptr && info->isZuvuvor()) byItself = true;
        else byItself = leader ? autoBattle : true;
    } else if (info != nullptr) {
        const E_CHARACTER_TYPE type = info->getType();
        if (type == E_CHARACTER_TYPE::HERO || type == E_CHARACTER_TYPE::MONSTER || type == E_CHARACTER_TYPE::PET)
            byItself = leader ? autoBattle : true;
    }
    // Skips a single call. The flag is cleared even when the actor would not have cast by itself,
    // so it does not linger into a later frame.
    if (skipAutoSkill) {
        skipAutoSkill = false;
        return;
    }
    if (!byItself) return;
    // Higher numbers go first, so skill 3 wins when several are ready. Casting goes through
    // branch, whose type depends on the actor's role.
    for (int skill = 3; skill >= 1; --skill) {
        if (isSkillEnable(skill) && isTargetSkillEnable(skill, false)) {
            branch->skill(skill);
            return;
        }
    }
}

void Character::playBehaviorByState(float dt) {
    // Attacks, skills and the other states run to their end undisturbed; a new choice is made only
    // from idle or walking.
    if (state != STATE_IDLE && state != STATE_MOVE) return;
    const UserInfo& user = UserInfo::getInstance();
    const bool autoBattle = user.getLocalAutoBattle();
    if (user.getFollowLeaderTarget() && myCharacter) {
        if (!leader) {
            const GameScene* scene = GameScene::getInstance();
            Character* leading = scene != nullptr ? scene->getLeaderCharacter() : nullptr;
            // Followers copy the leader's target each frame and lose theirs when the leader has
            // none. The leader's own target is not touched.
            setTarget(leading != nullptr ? leading->getTarget() : nullptr);
        }
    } else if (place == PLACE_MONPARK) {
        // Cleared first because isFindTarget would otherwise keep the old one. The search is thus
        // made afresh each frame.
        setTarget(nullptr);
        isFindTarget(false);
    } else if (autoBattle || place == PLACE_ARENA || !leader) {
        // A leader outside the arena and without auto battle gets no search here, so its target is
        // left to the player.
        isFindTarget(true);
    }
    if (info != nullptr && info->getIdx() == 11480) return;
    if (isTarget()) {
        if (isAttackEnable()) {
            // In reach but still between blows: the actor stands idle until the delay has passed.
            if (isAttackDelay()) changeAnimation(STATE_IDLE, false);
            else attack();
        } else if (place == PLACE_MONPARK) {
            // In the monster park an actor does not walk up to a target that is out of reach.
            wait(dt);
        } else {
            move(dt);
        }
        return;
    }
    resetAggro();
    setTarget(nullptr);
    wait(dt);
}

void Character::attack() {
    if (isEffectSkill(EFFECT_BLIND) || updateCasting(state) || state == STATE_DIE || !isTarget()) return;
    // The target of this blow is fixed here. spineEventListener looks at actionTarget, not target,
    // when the hit event arrives.
    actionTarget = target;
    changeDirection(getPosition(), target->getPosition());
    // If the start is refused, the delay is not reset, so the next frame can try again.
    if (attack_Start()) {
        attackDelayTime = 0.0f;
        changeAnimation(STATE_ATTACK, false);
    }
}

void Character::move(float dt) {
    if (!target) return;
    CharacterNode::move(dt, ZubUtils::getRotate(getPosition(), target->getPosition(), false), 1.0f, STATE_MOVE);
}

// A skill without a record counts as 9 seconds. Both rates multiply: a table value of 10 with
// rates of 0.8 and 0.5 gives 4 seconds.
float Character::getFullCoolTime(int skill) const {
    float table = kUpdateNoSkillCoolTime;
    if (info != nullptr && info->getInfoSkill(skill) != nullptr) table = info->getSkillCooltime(skill);
    return table * coolTimeRate * supporterCoolTimeRate;
}

void Character::useSkill(int skill) {
    if (skill < 1 || skill > 3) return;
    ++skillUses[skill - 1];
    const float full = getFullCoolTime(skill);
    float& elapsed = skillCoolTime[skill - 1];
    // The counter counts up to the full time and a cast spends one full time, so a small excess
    // carries over: 10.1 less 10 leaves 0.1. If more than another full time would remain, as with
    // 25 less 10, it drops to 0.
    elapsed -= full;
    if (elapsed > full) elapsed = 0.0f;
    if (info != nullptr && info->getSkillLevel(4) > 0 && enforceSkillPeriod > 0 && !enforceSkill && !supporter) {
        // With a period of 3 and a count from 0, the third use sets enforceSkill2 and the fourth
        // sets enforceSkill. Counting then stops until a hit event resets it.
        if (enforceSkillCount <= enforceSkillPeriod) ++enforceSkillCount;
        enforceSkill = enforceSkillCount > enforceSkillPeriod;
        enforceSkill2 = enforceSkillCount >= enforceSkillPeriod;
    }
    initSkillEffectApplyCharacter(skill);
    // Must follow the subtraction above, since it may refill the cool time and the cast would
    // otherwise spend that refill.
    skillStartCommon(skill);
    // The before hook runs while the old animation is still set, and the start hook once the
    // skill's state has been entered.
    runSkillHook(skill, 0, 0);
    changeAnimation(static_cast<STATE>(skill + 1), false);
    runSkillHook(skill, 1, 0);
}

void Character::skillStartCommon(int skill) {
    if (info == nullptr || skill < 1 || skill > 3) return;
    const int slotType = currentSlotType();
    auto ability = [this, slotType](int number) {
        return info->getAbility(static_cast<E_CHARACTER_ABILITY>(number), this, nullptr, slotType);
    };
    float& elapsed = skillCoolTime[skill - 1];
    // Success fills the counter, so the skill's cool time is already over as it is being cast.
    if (chanceSucceeds(ability(53))) elapsed = getFullCoolTime(skill);
    int second = 0;
    // The arena and guild raid add a second roll with their own ability number; 0 means there is
    // none. Either success is enough for the refill.
    if (place == PLACE_ARENA) second = UserInfo::getInstance().getArenaSelectType() == 2 ? 56 : 54;
    else if (place == PLACE_GUILD_RAID) second = 55;
    if (second != 0 && chanceSucceeds(ability(second))) elapsed = getFullCoolTime(skill);
}

// hook 0 before, 1 start, 2 animation step, 3 hit, 4 end.
void Character::runSkillHook(int skill, int hook, int step) {
    using Hook = void (Character::*)(int);
    // Each table must stay in skill order, because entry 0 belongs to skill 1.
    static constexpr Hook kBefore[] = {&Character::skill1_Before, &Character::skill2_Before, &Character::skill3_Before};
    static constexpr Hook kStart[] = {&Character::skill1_Start, &Character::skill2_Start, &Character::skill3_Start};
    static constexpr Hook kHit[] = {&Character::skill1_Hit, &Character::skill2_Hit, &Character::skill3_Hit};
    static constexpr Hook kEnd[] = {&Character::skill1_End, &Character::skill2_End, &Character::skill3_End};
    if (skill < 1 || skill > 3) return;
    const int index = skill - 1;
    switch (hook) {
        case 0: (this->*kBefore[index])(skill); break;
        case 1: (this->*kStart[index])(skill); break;
        case 2:
            // The animation hooks also take the step, so they do not fit the one-argument tables.
            if (skill == 1) skill1_Ani(skill, step);
            else if (skill == 2) skill2_Ani(skill, step);
            else skill3_Ani(skill, step);
            break;
        case 3: (this->*kHit[index])(skill); break;
        default: (this->*kEnd[index])(skill); break;
    }
}

void Character::confuseWait(float dt) {
    const bool noPoint = confusePoint.x == 0.0f && confusePoint.y == 0.0f;
    // The origin serves as the mark for no destination. A new point 25 to 50 away is drawn then,
    // or when the 3 seconds run out before arrival.
    if (noPoint || confuseTime < 0.0f) {
        const int angle = ZubUtils::getRandom(1, 0, 360).front();
        const int distance = ZubUtils::getRandom(1, 25, 50).front();
        confusePoint = ZubUtils::getPosition(getPosition(), static_cast<float>(angle), static_cast<float>(distance), false);
        confuseTime = kUpdateConfuseSeconds;
    }
    // In the monster park the actor keeps to its line.
    if (place == PLACE_MONPARK) confusePoint.y = getPositionY();
    if (getPosition() == confusePoint) {
        // Arrival clears the point, so the next frame draws a new one.
        confusePoint = platform::Vec2();
        return;
    }
    confuseTime -= dt;
    const int step = static_cast<int>(getMoveSpeed() * dt);
    const int remaining = static_cast<int>(getPosition().distance(confusePoint));
    // Both lengths are cut to whole units. A step that would reach or pass the point lands exactly
    // on it, which lets the equality test above see the arrival.
    if (step >= remaining) {
        changeAnimation(STATE_MOVE, false);
        changeDirection(getPosition(), confusePoint);
        setPosition(confusePoint);
    } else {
        CharacterNode::move(dt, ZubUtils::getRotate(getPosition(), confusePoint, false), 0.2f, STATE_MOVE);
    }
}

void Character::setCharacterPositionInView() {
    if (!field) return;
    const platform::Size& size = field->getContentSize();
    const float x = std::clamp(getPositionX(), 0.0f, size.width);
    const float y = std::clamp(getPositionY(), 0.0f, size.height);
    // Sets the position only when clamping changed it, so an actor inside the field is not moved.
    if (x != getPositionX() || y != getPositionY()) setPosition(x, y);
}

void Character::setCharacterFadeInOut() {
    if (!leader || ignoreOverlap) return;
    for (Character* enemy : *enemyTeam) {
        if (enemy == nullptr || !enemy->isVisible() || !enemy->spine) continue;
        const int enemyState = enemy->getState();
        if (enemyState != STATE_ATTACK && enemyState != STATE_IDLE && enemyState != STATE_MOVE &&
            enemyState != STATE_FOLLOW)
            continue;
        // An enemy drawn behind the leader, or at the same order, cannot cover it.
        if (enemy->getLocalZOrder() <= getLocalZOrder()) continue;
        // Called for uncovered enemies too, with false, so fadeCovered hears of both cases.
        fadeCovered(enemy->spine, coversPoint(enemy->getBoundingBox(), getPosition()));
    }
}

void Character::spineEventListener(platform::TrackEntry*, const platform::SkeletonEvent& event) {
    // Sounds play in whatever state the actor is; the events further down depend on it.
    if (event.name == "sound") {
        playEventSound(event, "common_97");
        return;
    }
    // Held: a hook may remove the actor from its field.
    platform::RefPtr<Character> self(this);
    // Settled before a hook runs, so the report does not depend on what the hook changes.
    const bool reportsHits = leader || place == PLACE_ARENA;
    if (event.name == "hit") {
        if (state == STATE_ATTACK) {
            if (!actionTarget) return;
            attack_Hit();
        } else if (updateCasting(state)) {
            runSkillHook(state - 1, 3, 0);
            // The hit uses up the enforced cast, and useSkill can start counting again.
            if (enforceSkill) resetEnforceSkillCount();
        } else {
            // A hit event outside an attack or a cast does nothing and is not reported.
            return;
        }
        if (reportsHits && hitCallback) hitCallback();
        return;
    }
    if (!updateCasting(state)) return;
    int step = 0;
    if (event.name == "ani1") step = 1;
    else if (event.name == "ani2") step = 2;
    else if (event.name == "ani3") step = 3;
    if (step != 0) runSkillHook(state - 1, 2, step);
}

void Character::spineCompleteListener(platform::TrackEntry* entry) {
    // Looping animations also report completion, once per round, and must not end an action; other
    // tracks are ignored as well.
    if (entry == nullptr || entry->getTrackIndex() != kAnimationTrack || entry->getLoop()) return;
    platform::RefPtr<Character> self(this);
    if (state == STATE_ATTACK) {
        attack_End();
        changeAnimation(STATE_IDLE, false);
        return;
    }
    if (!updateCasting(state)) return;
    // Read before the end hook, which may change the state.
    const int skill = state - 1;
    runSkillHook(skill, 4, 0);
    // A pinned circle is still in use by the skill that placed it.
    hideSkillRange(skill, true);
    // Comes last, once the end hook has run and the range marker has been dealt with, so that
    // branch can decide what follows.
    branch->skillEnd();
}
