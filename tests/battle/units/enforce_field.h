#pragma once
#include <string>
#include <vector>

#include "../damage_taker.h"
#include "../skill_field.h"
#include "data/skills/info_skill.h"

class EffectSkill;

class InfoEnforceSkill;

// The field for the enforce heroes and the heroes and bosses after them: hero records of resource 3
// whose body and visuals carry every animation name those classes play (plain, "_ex" and the
// ranger's ammunition names), with the enforce skill 4 and the enforce passive 5 in place.
class EnforceFieldTest : public SkillFieldTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A hero record of resource 3 at evolution 4 (every slot at level 1), skill 4 with the cool
    // time (0: no skill 4) and skill 5 in place, each of skills 1..3 on the enforce index.
    SkilledRecord* enforceRecord(int idx, float enforceCoolTime, int enforceIndex, float skillTime = 0.0f);
    InfoSkill* extraSkill(SkilledRecord* record, int n);
    // Made, put on the hero's side of the field, standing idle and paused.
    template <typename Hero>
    Hero* enforceHero(SkilledRecord* record, const platform::Vec2& at) {
        auto* made = dynamic_cast<Hero*>(onField(record, true, at));
        EXPECT_NE(made, nullptr);
        // Standing ready with its own behaviour off: the tests call its hooks.
        if (made != nullptr) {
            made->idle(true);
            made->pauseCharacter();
        }
        return made;
    }
    // A started, standing fighter of the side on its own record, recording its hits.
    DamageTaker* takerAt(const platform::Vec2& at, bool mine = false, int classType = 0);
    // Game data rows the classes look up.
    static InfoEnforceSkill* addEnforceRow(int idx, int effect, float addValue, float effectTime, float effectValue);
    static void addRandomRow(int idx, int num, int effect, int turns, float value);
    // Every actor of both sides taken off the field and out of the battle's lists, for the next case.
    void clearField();
    // Sends a skeleton "hit" event to the actor, as its body animation would.
    static void hitEvent(Character* actor);
    // The name the body plays on its animation track.
    static std::string bodyAnimation(const Character* actor);

private:
    std::vector<InfoSkill*> extras;
};

// The first held effect node of the kind on the actor; null without one.
EffectSkill* heldEffect(const Character* actor, int kind);
