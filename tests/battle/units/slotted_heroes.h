#pragma once
#include <string>
#include <vector>

#include "../damage_taker.h"
#include "../skill_field.h"

// Heroes of resource 3 (4 for the casting body) with their passive slots 4 and 5: the visuals carry
// a "dragon" with a sound and two hit events, and the bomb and burst animations of the stack heroes.
class SlottedHeroTest : public SkillFieldTest {
protected:
    static constexpr int kSlottedResource = 3;
    // The same visuals on a body whose skills land at 0.3 s, for casting through the skill use.
    static constexpr int kCastingResource = 4;

    void SetUp() override;
    void TearDown() override;

    // A hero on the player's side whose slots 4 and 5 have the values (range 200, angle 360) and
    // whose evolution step gives their levels (4: both learned, 0: neither).
    template <typename Hero>
    Hero* slotted(int idx, const platform::Vec2& at, float p4, float p5, int evolution = 4, float skillTime = 0.0f,
                  int rid = kSlottedResource) {
        SkilledRecord* record = skilled(E_CHARACTER_TYPE::HERO, idx, rid, skillTime);
        record->setEvolution(evolution);
        passive(record, 4, p4);
        passive(record, 5, p5);
        auto* made = dynamic_cast<Hero*>(onField(record, true, at));
        EXPECT_NE(made, nullptr);
        // Standing and able to take hits and effects, though not started.
        if (made != nullptr) made->setState(CharacterNode::STATE_IDLE);
        return made;
    }
    InfoSkill* passive(SkilledRecord* record, int slot, float value);
    InfoSkill* slotOf(Character* hero, int slot);
    // A started, standing fighter of that side recording its hits.
    DamageTaker* takerAt(const platform::Vec2& at, bool mine = false);

private:
    std::vector<InfoSkill*> passives;
};
