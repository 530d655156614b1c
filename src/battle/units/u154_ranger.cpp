/*
 * Turns a hero's skill callbacks into timed bombs, blasts and robots. Skill 2 saves the hero's
 * position at its start; the thrown bombs and closing blasts are placed around that saved point,
 * while a separate timer applies the area hits. Skill 3 sends out pooled nodes one after another,
 * and each arrival runs showCrashEffect, which deals the damage. bigBomb and bigBrother are extras
 * shared by the skills, started when a passive procs or an effect of the matching kind is on the
 * hero; both strike at the end of their flight, not when called.
 */
#include "battle/units/u154_ranger.h"

#include "battle/active_skill.h"
#include "battle/chance_roll.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"
#include "platform/actions/actions.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kRangerBlastKey = "U154_Ranger::showSkill2EndingEffectRandom";
constexpr const char* kRangerTickKey = "U154_Ranger::scheduleSkill2";
constexpr int kRangerZOrder = 2001;
constexpr int kRangerCrashZOrder = 2011;
constexpr int kRangerBombs = 20;
constexpr int kRangerBigBombKind = 135;
constexpr int kRangerRobotKind = 136;
constexpr float kRangerRobotScale = 2.25f;
constexpr float kRangerRobotSpeed = 200.0f;
constexpr auto kRangerAttackShot = static_cast<ThrowObject::TYPE>(13);
constexpr auto kRangerBombShot = static_cast<ThrowObject::TYPE>(41);
constexpr auto kRangerRobotShot = static_cast<ThrowObject::TYPE>(37);

// Gives 0 when the hero has no record for the slot, so callers get a number to calculate with
// either way.
float rangerRange(const Character& hero, int slot) {
    const InfoSkill* row = skill_steps::skillRow(hero, slot);
    return row != nullptr ? row->getAttackRange() : 0.0f;
}

}  // namespace

void U154_Ranger::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(26.0f, 20.0f));
    setSkillEffectPosition(2, platform::Vec2(20.0f, 34.0f));
}

std::vector<std::string> U154_Ranger::soundFiles() const {
    return {"sound/character/u139_skill2.mp3", "sound/character/u129_skill2_1.mp3",
            "sound/character/u129_skill3_1.mp3"};
}

void U154_Ranger::attack_Hit() { skill_steps::projectileAttack(*this, kRangerAttackShot); }

void U154_Ranger::skill1_Start(int n) { skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK); }

void U154_Ranger::skill1_Hit(int n) {
    skill_steps::effectNode(*this, n, getPosition(), kRangerZOrder, "skill1_effect");
    skill_steps::effectNodeAsPlaced(*this, n, getPosition() + platform::Vec2(60.0f, 100.0f), "bam");
    skill_steps::areaHit(*this, n, false);
    if (isEffectSkill(kRangerBigBombKind)) bigBomb();
    if (isEffectSkill(kRangerRobotKind)) bigBrother(0.0f);
}

void U154_Ranger::skill2_Start(int n) {
    // Saved because the bombs and blasts come up to about two seconds later, when the hero may
    // stand elsewhere; they are placed around this point, not around the position of that moment.
    skill2Point = getPosition();
    skill_steps::circleMarker(*this, n, skill2Point, SKILLRANGE_ATTACK);
    for (int bomb = 0; bomb < kRangerBombs; ++bomb) {
        // Spreads the bombs over time: a roll of 0 waits 0.2 seconds, and a roll of 0.5 waits 0.5
        // * 1.8 + 0.2 = 1.1 seconds.
        const auto delay = static_cast<float>(unitRoll() * 1.8 + 0.2);
        runAction(platform::Sequence::create(platform::DelayTime::create(delay),
                                             platform::CallFunc::create([this] { throwSkill2Effect(); })));
    }
    // The counter outlives a cast, so it returns to 0 before the timer starts; a leftover 3 would
    // give angles from 360 to 480 instead of 0 to 120.
    endingBlastCount = 0;
    // A repeat of 2 means three calls, one for each third of the circle.
    scheduleSkillTick([this](float dt) { showSkill2EndingEffectRandom(dt); }, 0.5f, 2, 1.0f, kRangerBlastKey);
    const float time = info != nullptr ? info->getSkillTime(n) : 0.0f;
    scheduleSkillTick([this](float dt) { scheduleSkill2(dt); }, 1.0f, skill_steps::ticksOfTime(time), 0.1f,
                      kRangerTickKey);
    skill_steps::selfEffect(*this, n);
    // The else keeps this choice to a single big bomb: when the passive procs, an effect of that
    // kind adds no second one. The robot is decided separately and can come on top.
    if (skill_steps::passiveProc(*this, 4)) {
        skill_steps::selfEffect(*this, 4);
        bigBomb();
    } else if (isEffectSkill(kRangerBigBombKind)) {
        bigBomb();
    }
    if (isEffectSkill(kRangerRobotKind)) bigBrother(0.0f);
}

void U154_Ranger::throwSkill2Effect() {
    platform::Node* field = getField();
    if (field == nullptr) return;
    // From 1 to R - 80 away from where the rain started.
    const platform::Vec2 goal = skill_steps::randomPointWithin(skill2Point, rangerRange(*this, 2) - 80.0f);
    ThrowObject* bomb = ThrowObject::create();
    if (bomb == nullptr) return;
    bomb->setPosition(getSkillEffectPosition(2));
    bomb->setData(kRangerBombShot, this, goal, "bomb", "skill2_effect");
    bomb->setTag(getTagObject());
    field->addChild(bomb, 0);
    bomb->startAction(nullptr);
}

void U154_Ranger::showSkill2EndingEffectRandom(float) {
    const float range = rangerRange(*this, 2);
    // Counted before the node is fetched, so a blast that finds no free node or animation still
    // uses up its third and the next one moves on. Sector 1 covers the angles from 120 to 240.
    const int sector = endingBlastCount++;
    const int angle = wholeRoll(120 * sector, 120 * sector + 120);
    ActiveSkill* blast = getActiveSkill(2);
    if (blast == nullptr) return;
    // bigBomb takes nodes from the same slot and leaves its own scale and rotation on them, so
    // both are set anew here.
    blast->setScale(2.7f);
    blast->setRotation(0.0f);
    if (!blast->play("boom", false)) return;
    blast->setVisible(true);
    // Keeps the blasts in a narrow ring: with a range of 400 and a roll of 0.5 the distance is 400
    // - 200 + 25 = 225.
    const auto distance = static_cast<float>(range - 200.0f + 50.0 * unitRoll());
    blast->setPosition(ZubUtils::getPosition(skill2Point, static_cast<float>(angle), distance, true));
    blast->setLocalZOrder(kRangerZOrder);
}

// Runs on its own clock, tied neither to the random bomb delays nor to the closing blasts.
void U154_Ranger::scheduleSkill2(float) { skill_steps::areaHit(*this, 2, false); }

// Without a living target nothing happens at all, so the extra robot and big bomb at the end are
// skipped too.
void U154_Ranger::skill3_Start(int n) {
    Character* target = getActionTarget();
    if (!skill_steps::alive(target)) return;
    skill_steps::selfEffect(*this, n);
    skill_steps::circleMarker(*this, n, target->getPosition(), SKILLRANGE_ATTACK);
    const InfoSkill* row = skill_steps::skillRow(*this, 3);
    const float robots = row != nullptr ? row->getTime() : 0.0f;
    const float facing = getDirection() == DIRECTION_RIGHT ? kRangerRobotScale : -kRangerRobotScale;
    // The skill's time value serves as the number of robots: 3.0 gives three, and 2.5 also gives
    // three, since k = 2 is still below it. Without a record there are none, but the extras below
    // still run.
    for (int k = 0; static_cast<float>(k) < robots; ++k) {
        ActiveSkill* robot = getActiveSkill(n);
        if (robot == nullptr) break;
        // A failed animation skips this robot without closing the gap, because the delay below is
        // taken from k.
        if (!robot->play("skill3_effect", true)) continue;
        robot->setVisible(true);
        robot->setOpacity(0);
        robot->setPosition(getPosition());
        robot->setScaleY(kRangerRobotScale);
        robot->setScaleX(facing);
        robot->setLocalZOrder(kRangerZOrder);
        // The target position is read now, so robots still waiting do not follow a target that
        // moves later. Robot k arrives after 0.5 * k + 1 seconds, for example 2 seconds for k = 2.
        // The crash comes before Hide and reads the robot's position.
        robot->runAction(platform::Sequence::create(
            platform::DelayTime::create(0.5f * static_cast<float>(k)), platform::FadeIn::create(0.0f),
            platform::MoveTo::create(1.0f, getTargetPos()),
            platform::CallFunc::create([this, robot] { showCrashEffect(robot); }), platform::Hide::create()));
    }
    if (skill_steps::passiveProc(*this, 5)) {
        skill_steps::selfEffect(*this, 5);
        bigBrother(1.0f);
    } else if (isEffectSkill(kRangerRobotKind)) {
        bigBrother(1.0f);
    }
    if (isEffectSkill(kRangerBigBombKind)) bigBomb();
}

// The area hit stands outside the checks, so a missing crash node or animation costs the picture
// but not the damage. It runs once for each robot that arrives.
void U154_Ranger::showCrashEffect(ActiveSkill* robot) {
    if (ActiveSkill* crash = getActiveSkill(3)) {
        if (crash->play("crash", false)) {
            crash->setScale(kRangerRobotScale);
            crash->setVisible(true);
            // Nodes of this slot also fly as robots, which start at opacity 0.
            crash->setOpacity(255);
            crash->setPosition(robot->getPosition());
            crash->setLocalZOrder(kRangerCrashZOrder);
        }
    }
    skill_steps::areaHit(*this, 3, false);
}

void U154_Ranger::bigBomb() {
    ActiveSkill* bomb = getActiveSkill(2);
    if (bomb == nullptr) return;
    // A reused node may still be running an earlier sequence, which would move it or set off its
    // callbacks during this fall.
    bomb->stopAllActions();
    bomb->setVisible(true);
    if (bomb->setAnimation(1, "bomb", true) == nullptr) {
        bomb->setVisible(false);
        return;
    }
    // Updating by zero seconds applies the first pose, and clearing the track then freezes it, so
    // the bomb falls as a still picture. Cleared first, the track would leave no pose to apply.
    bomb->SkeletonAnimation::update(0.0f);
    bomb->clearTrack(1);
    bomb->setOpacity(0);
    // Start and landing are both fixed from the box at this moment. With a box from y = 300 to 420
    // the bomb starts at 570 and lands at 400.
    const platform::Rect box = getBoundingBox();
    bomb->setPosition(getPositionX(), box.getMaxY() + 150.0f);
    bomb->setScale(16.0f);
    bomb->setRotation(90.0f);
    bomb->setLocalZOrder(kRangerZOrder);
    const platform::Vec2 landing(getPositionX(), box.getMinY() + 100.0f);
    // The strike comes 2.5 seconds after the call: two seconds hidden, then half a second of
    // falling. The marker goes up between the two, at the hero's position of that moment. The
    // ease-in of rate 3 makes the fall speed up; halfway through its time it has covered 0.5
    // cubed, an eighth of the way.
    bomb->runAction(platform::Sequence::create(
        platform::DelayTime::create(2.0f), platform::FadeIn::create(0.0f),
        platform::CallFunc::create([this] { skill_steps::circleMarker(*this, 4, getPosition(), SKILLRANGE_ATTACK); }),
        platform::EaseIn::create(platform::MoveTo::create(0.5f, landing), 3.0f),
        platform::CallFunc::create([this, bomb] {
            bomb->setRotation(0.0f);
            bomb->setScale(5.0f);
            bomb->play("boom", false);
            skill_steps::passiveStrike(*this, 4, 2, skill_steps::passiveFactor(*this, 4));
        })));
}

// The marker and the goal are both taken from the target's position at the call, before the delay,
// so the robot flies to that spot even if the target leaves it.
void U154_Ranger::bigBrother(float delay) {
    Character* target = getActionTarget();
    platform::Node* field = getField();
    if (!skill_steps::alive(target) || field == nullptr) return;
    skill_steps::circleMarker(*this, 5, target->getPosition(), SKILLRANGE_ATTACK);
    ThrowObject* robot = ThrowObject::create();
    if (robot == nullptr) return;
    robot->setPosition(getPosition());
    robot->setData(kRangerRobotShot, this, target->getPosition(), "robot", "");
    robot->setSpeed(kRangerRobotSpeed);
    robot->setScaleX(getDirection() == DIRECTION_RIGHT ? 3.0f : -3.0f);
    robot->setScaleY(3.0f);
    robot->setOpacity(0);
    robot->setTag(getTagObject());
    field->addChild(robot, kRangerZOrder);
    // The robot belongs to the field, not to the hero, and may outlast it; the callbacks hold this
    // reference so the hero still exists when the robot arrives.
    const platform::RefPtr<U154_Ranger> self(this);
    robot->runAction(platform::Sequence::create(
        platform::DelayTime::create(delay), platform::FadeIn::create(0.0f),
        platform::CallFunc::create([self, robot] {
            robot->startAction2([self](Character*, ThrowObject* arrived) {
                // Strikes before looking for a crash node, so the damage does not depend on the
                // animation.
                skill_steps::passiveStrike(*self.get(), 5, 3, skill_steps::passiveFactor(*self.get(), 5));
                ActiveSkill* crash = self->getActiveSkill(3);
                if (crash == nullptr || !crash->play("crash", false)) return;
                crash->setVisible(true);
                crash->setOpacity(255);
                crash->setScale(3.0f);
                crash->setPosition(arrived->getPosition() + platform::Vec2(0.0f, 30.0f));
                crash->setLocalZOrder(kRangerCrashZOrder);
            });
        })));
}
