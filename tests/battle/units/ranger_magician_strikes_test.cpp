#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "battle/units/u154_ranger.h"
#include "battle/units/u155_magician.h"
#include "platform/skeleton/track_entry.h"
#include "enforce_field.h"

namespace {

// The ranger's and the magician's skill visuals on the field of the enforce heroes.
class RangerMagicianTest : public EnforceFieldTest {
protected:
    void SetUp() override {
        EnforceFieldTest::SetUp();
        std::string list;
        for (const char* name : {"skill1_effect", "bam", "bomb", "boom", "robot", "crash", "skill2_effect",
                                 "skill2_effect_passive", "magic_circle", "skill3_effect", "skill3_effect_passive"}) {
            if (!list.empty()) list += ",";
            list += R"({"name": ")" + std::string(name) + R"(", "duration": 0.5})";
        }
        resources.write("res/character/unit/u3_effect.json",
                        R"({"size": {"width": 20, "height": 40}, "bones": [{"name": "root"}], "animations": [)" +
                            list + "]}");
    }

    // A hero whose passives 4 and 5 reach 300 with the damage factors 2 and 3, firing on every
    // roll when their value is 1.
    template <typename Hero>
    Hero* classHero(int idx, float value4, float value5, float skillTime = 0.0f) {
        SkilledRecord* record = enforceRecord(idx, 2.0f, 0, skillTime);
        // Stats that give the hero an attack, so that damage factors show.
        for (int stat = 1; stat <= 4; ++stat) record->setBaseStat(stat, 1000);
        for (int slot : {4, 5}) {
            InfoSkill* passive = extraSkill(record, slot);
            passive->setAttackRange(300.0f);
            passive->setValue(slot == 4 ? value4 : value5);
        }
        extraSkill(record, 5)->setCoolTime(3.0f);
        for (int n = 1; n <= 3; ++n) skillOf(record, n)->setValue(0.5f * static_cast<float>(n));
        return enforceHero<Hero>(record, {300, 300});
    }
};

// The big bomb strikes with skill 2's damage and the robot with skill 3's, each times its
// passive's factor; each skill adds one of each, from the passive or from the effect, never both.
TEST_F(RangerMagicianTest, RangerBigBombAndRobotStrikeOncePerSkillWithTheirPassiveFactors) {
    const struct {
        int skill;
        float value4;
        float value5;
        std::vector<int> robotsBy;  // passive-5 strikes after 1.1, 1.9 and 2.7 s
        std::vector<int> bombsBy;   // passive-4 strikes at the same moments
    } cases[] = {
        {1, 0.0f, 0.0f, {1, 1, 1}, {0, 0, 1}},
        {2, 1.0f, 0.0f, {1, 1, 1}, {0, 0, 1}},
        {3, 0.0f, 1.0f, {0, 1, 1}, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skill);
        auto* ranger = classHero<U154_Ranger>(154, c.value4, c.value5);
        ASSERT_NE(ranger, nullptr);
        DamageTaker* enemy = takerAt({340, 300});
        ASSERT_TRUE(skill_steps::alive(enemy));
        ranger->setTarget(enemy);
        ranger->actionTarget = enemy;
        for (int kind : {135, 136}) ranger->addEffectSkill(ranger, static_cast<E_CHARACTER_EFFECT>(kind), 30.0f, 1.0, false);
        const double bomb = ranger->getSkillDamage(2, enemy, nullptr) * 2.0;
        const double robot = ranger->getSkillDamage(3, enemy, nullptr) * 3.0;
        ASSERT_GT(bomb, 0.0);
        ASSERT_GT(robot, 0.0);
        ranger->useSkill(c.skill);
        hitEvent(ranger);
        const float at[] = {1.1f, 1.9f, 2.7f};
        float now = 0.0f;
        for (std::size_t k = 0; k < 3; ++k) {
            stepSeconds(at[k] - now, 0.01f);
            now = at[k];
            EXPECT_EQ(enemy->hitsOfSkill(5), c.robotsBy[k]) << at[k];
            EXPECT_EQ(enemy->hitsOfSkill(4), c.bombsBy[k]) << at[k];
        }
        for (const auto& taken : enemy->ofSkill(5)) EXPECT_DOUBLE_EQ(taken.damage, robot);
        for (const auto& taken : enemy->ofSkill(4)) EXPECT_DOUBLE_EQ(taken.damage, bomb);
        clearField();
    }
}

// With a passive time under a second the passive blasts wait less than the storm's longest wait,
// so some of them come before the storm's last blast.
TEST_F(RangerMagicianTest, MagicianShortPassiveBlastsComeBeforeTheStormsLastOne) {
    auto* magician = classHero<U155_Magician>(155, 1.0f, 0.0f, 2.0f);
    ASSERT_NE(magician, nullptr);
    magician->getInfo()->getInfoSkill(4)->setTime(0.5f);
    magician->useSkill(2);
    hitEvent(magician);
    // The moment each node of the cast first shows fully.
    std::map<const ActiveSkill*, float> shown;
    std::vector<float> storm;
    std::vector<float> passive;
    for (int frame = 1; frame <= 300; ++frame) {
        stepSeconds(0.01f, 0.01f);
        for (const ActiveSkill* node : magician->activeSkills[1]) {
            const platform::TrackEntry* entry = node->getCurrent(1);
            if (!node->isVisible() || node->getOpacity() != 255 || entry == nullptr || shown.count(node) > 0) continue;
            const std::string& name = entry->getAnimationName();
            if (name != "skill2_effect" && name != "skill2_effect_passive") continue;
            shown[node] = 0.01f * static_cast<float>(frame);
            (name == "skill2_effect" ? storm : passive).push_back(shown[node]);
        }
    }
    ASSERT_EQ(storm.size(), 20u);
    ASSERT_EQ(passive.size(), 20u);
    const float lastStorm = *std::max_element(storm.begin(), storm.end());
    EXPECT_LT(*std::min_element(passive.begin(), passive.end()), lastStorm - 0.015f);
    EXPECT_LE(*std::max_element(passive.begin(), passive.end()), lastStorm + 0.015f);
}

}  // namespace
