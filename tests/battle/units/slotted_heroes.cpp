/*
 * Sets up a field for heroes with passive slots, on skeleton and effect JSON that SetUp writes
 * once the base field is ready. A test then fills slots through passive, reads them back through
 * slotOf and puts hit-recording fighters on the field with takerAt. The skills made on the way
 * stay in passives until TearDown.
 */
#include "slotted_heroes.h"

#include "battle/active_skill.h"
#include "platform/skeleton/track_entry.h"
#include "../skill_body.h"

namespace {

constexpr const char* kSlottedVisuals = R"({
  "size": {"width": 20, "height": 20},
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "skill_1_effect", "duration": 0.5}, {"name": "skill_2_effect", "duration": 0.5},
    {"name": "skill_3_effect", "duration": 0.5}, {"name": "effect", "duration": 0.5},
    {"name": "dragon", "duration": 1.0, "events": [
      {"name": "sound", "time": 0.1, "string": "u136_dragon.mp3"},
      {"name": "hit", "time": 0.3}, {"name": "hit", "time": 0.6}]},
    {"name": "skill_2_hit", "duration": 0.3}, {"name": "spark_line", "duration": 0.3},
    {"name": "n_chakram", "duration": 0.3}, {"name": "attack_beam", "duration": 0.3},
    {"name": "u144_skill_1_effect", "duration": 0.3}, {"name": "u144_skill_arrow", "duration": 0.3},
    {"name": "u144_skill_bomb", "duration": 3.0}, {"name": "u144_skill_explode", "duration": 0.5},
    {"name": "u144_skill_3_effect", "duration": 0.5}
  ]
})";

}  // namespace

void SlottedHeroTest::SetUp() {
    SkillFieldTest::SetUp();
    resources.write("res/character/unit/u3.json", kSkillBodySkeleton);
    resources.write("res/character/unit/u3_effect.json", kSlottedVisuals);
    resources.write("res/character/unit/u4.json", kCastingBodySkeleton);
    resources.write("res/character/unit/u4_effect.json", kSlottedVisuals);
}

void SlottedHeroTest::TearDown() {
    SkillFieldTest::TearDown();
    // These drop the references taken with new in passive, after the base field has gone down, so
    // nothing the base still does with its records meets a freed skill.
    for (InfoSkill* skill : passives) skill->release();
}

InfoSkill* SlottedHeroTest::passive(SkilledRecord* record, int slot, float value) {
    auto* skill = new InfoSkill;
    skill->setIdx(record->getIdx());
    skill->setNum(slot);
    skill->setValue(value);
    // The range of 200 and the full circle of 360 degrees are the same for any slot; a test that
    // needs other bounds changes them on the returned skill.
    skill->setAttackRange(200.0f);
    skill->setAttackAngle(360.0f);
    record->setInfoSkill(slot, skill);
    passives.push_back(skill);
    return skill;
}

InfoSkill* SlottedHeroTest::slotOf(Character* hero, int slot) { return hero->getInfo()->getInfoSkill(slot); }

DamageTaker* SlottedHeroTest::takerAt(const platform::Vec2& at, bool mine) {
    DamageTaker* actor = DamageTaker::make(monster(1), mine, CharacterNode::PLACE_FIELD);
    place(actor, mine, at);
    actor->pauseCharacter();
    return actor;
}

