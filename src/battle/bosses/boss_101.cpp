/*
 * Separates what is seen from what hurts: the meteors and flames are effect nodes, while the
 * damage comes from area hits on the skill's marker. Skills 2 and 3 place that marker in their
 * start step, which has to come before the hit. Skill 2 then keeps burning through a repeating
 * tick, and skill 3 strikes once.
 */
#include "battle/bosses/boss_101.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"
#include "platform/actions/actions.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kBoss101TickKey = "Boss_101::scheduleSkill2";
constexpr int kBoss101Meteors = 20;
constexpr int kBoss101Flames = 9;
constexpr float kBoss101FlameSeconds = 1.0f;

}  // namespace

void Boss_101::initCharacter(InfoCharacter* record) {
    Boss::initCharacter(record);
    setSkillEffectPosition(3, platform::Vec2(0.0f, 0.0f));
}

std::vector<std::string> Boss_101::soundFiles() const {
    return soundsOf(101, {"attack", "frying", "meteo", "run", "skill_A", "skill_B", "skill_C"});
}

void Boss_101::skill1_Hit(int n) {
    statusMark(n, this, 0.0f, "buff");
    skill_steps::selfEffect(*this, n);
}

void Boss_101::skill2_Start(int n) { markerAtBoss(n); }

void Boss_101::skill2_Hit(int n) {
    const float time = info != nullptr ? info->getSkillTime(n) : 0.0f;
    const InfoSkill* skill = info != nullptr ? info->getInfoSkill(n) : nullptr;
    skill_steps::rainOfNodes(*this, n, kBoss101Meteors, skill != nullptr ? skill->getAttackRange() : 0.0f, time,
                             "meteo", "meteo_boom");
    // The shower and the burn share one skill time: the meteors are spread over it, and the number
    // of one-second ticks is derived from it.
    scheduleSkillTick([this](float dt) { scheduleSkill2(dt); }, 1.0f, skill_steps::ticksOfTime(time), 0.0f,
                      kBoss101TickKey);
}

// The tick passes just the elapsed time, so the skill number is fixed at 2 here.
void Boss_101::scheduleSkill2(float) { skill_steps::areaHit(*this, 2, true); }

void Boss_101::skill3_Start(int n) {
    skill_steps::circleMarker(*this, n, getSkillEffectPosition(3), SKILLRANGE_ATTACK);
}

void Boss_101::skill3_Hit(int n) {
    platform::Node* marker = skillRangeMarker[static_cast<std::size_t>(n - 1)];
    const float rotation = marker != nullptr ? marker->getRotation() : 0.0f;
    const InfoSkill* skill = info != nullptr ? info->getInfoSkill(n) : nullptr;
    const float range = skill != nullptr ? skill->getAttackRange() : 0.0f;
    const float angle = skill != nullptr ? skill->getAttackAngle() : 0.0f;
    // The whole fan is struck at once, before the flames set out; they carry no damage of their
    // own.
    skill_steps::areaHit(*this, n, false);
    const platform::Vec2 from = getSkillEffectPosition(3);
    const int half = kBoss101Flames / 2;
    for (int k = -half; k <= half; ++k) {
        // Nine flames leave eight gaps, hence the division by one less than the count. With an
        // angle of 80 the step is 10, and k from -4 to 4 turns the flames from 40 below the
        // marker's rotation to 40 above it.
        const float turned = rotation + static_cast<float>(k) * angle / static_cast<float>(kBoss101Flames - 1);
        ActiveSkill* flame = skill_steps::effectNodeAsPlaced(*this, n, from, "flame", true);
        if (flame == nullptr) continue;
        flame->setRotation(turned);
        flame->runAction(platform::Sequence::create(
            platform::MoveTo::create(kBoss101FlameSeconds, ZubUtils::getPosition(from, turned, range, false)),
            platform::Hide::create()));
    }
}
