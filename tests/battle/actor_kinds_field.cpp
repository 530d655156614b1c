/*
 * Prepares the battle field for tests of pets, summons, stones and other field objects, and builds
 * the records and fighters they use. SetUp writes one shared skeleton under every path those
 * actors open, so a single animation list serves them all. Records and skills made with new are
 * noted in the fixture's lists, and TearDown releases them after the base fixture has taken the
 * battle down.
 */
#include "actor_kinds_field.h"

namespace {

// Every animation the field objects, summons and pets play; one-shots last 0.5 s.
constexpr const char* kActorKindsSkeleton = R"({
  "size": {"width": 60, "height": 60},
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "idle", "duration": 1.0},
    {"name": "idle1", "duration": 1.0}, {"name": "idle2", "duration": 1.0}, {"name": "idle3", "duration": 1.0},
    {"name": "idle4", "duration": 1.0}, {"name": "idle5", "duration": 1.0}, {"name": "idle6", "duration": 1.0},
    {"name": "run", "duration": 0.5},
    {"name": "attack", "duration": 1.0, "events": [{"name": "hit", "time": 0.5}]},
    {"name": "death", "duration": 1.0},
    {"name": "damege", "duration": 0.5},
    {"name": "explode", "duration": 0.5},
    {"name": "hit", "duration": 0.5},
    {"name": "idle_stonebormic", "duration": 1.0},
    {"name": "damage_stonebormic_1", "duration": 1.0},
    {"name": "damage_stonebormic_2", "duration": 1.0},
    {"name": "damage_stonebormic_3", "duration": 1.0},
    {"name": "death_stonebormic", "duration": 0.5}
  ]
})";

}  // namespace

// The base runs first because the files go into the resources it provides.
void ActorKindsTest::SetUp() {
    BattleFieldTest::SetUp();
    for (const char* file : {"res/character/pet/pet_egg_effect.json", "res/character/pet/carrot_direct.json",
                             "res/character/defense/defense.json", "res/character/summon/s101.json",
                             "res/character/summon/s102.json", "res/character/pet/p1.json",
                             "res/mainquest/main_obj.json"})
        resources.write(file, kActorKindsSkeleton);
    // Each stage gets its own width, from 31 for egg_broken_01 to 35 for egg_broken_05, so the
    // pictures can be told apart by size.
    for (int stage = 1; stage <= 5; ++stage)
        resources.writePng("res/character/pet/egg_broken_0" + std::to_string(stage) + ".png", 30 + stage, 20);
}

// Releasing comes last so that the records and skills outlive whatever the base still tears down.
void ActorKindsTest::TearDown() {
    BattleFieldTest::TearDown();
    for (InfoCharacter* record : kept) static_cast<platform::Ref*>(record)->release();
    for (InfoSkill* skill : skills) skill->release();
}

// The record is not added to kept, so TearDown here does not release it; only its type is changed.
InfoMonster* ActorKindsTest::ownedRecord(E_CHARACTER_TYPE type, int idx) {
    InfoMonster* record = monster(idx);
    record->setType(type);
    return record;
}

// The skill's range comes from the caller while the record's own attack range stays 200, so the
// two can be told apart. Its angle of 360 degrees leaves no direction out.
SkilledMonster* ActorKindsTest::skilledMonster(int idx, int classType, float range, bool targetSkill) {
    auto* skill = new InfoSkill;
    skill->setNum(1);
    skill->setAttackRange(range);
    skill->setAttackAngle(360.0f);
    skill->setTargetSkill(targetSkill);
    skills.push_back(skill);
    SkilledMonster* record = SkilledMonster::withSkill(idx, skill);
    record->setClassType(classType);
    record->setAttackRange(200.0f);
    record->setAttackSpeed(1.0f);
    kept.push_back(record);
    return record;
}

// The list is emptied only after its loop, since clearing it inside would break the iteration.
// Each actor loses one reference, so pointers a test still holds to them must not be used
// afterwards.
void ActorKindsTest::clearSides() {
    for (std::vector<Character*>* side : {&battle->myTeamList(), &battle->enemyTeamList()}) {
        for (Character* actor : *side) {
            actor->removeCharacter();
            actor->removeFromParent();
            actor->release();
        }
        side->clear();
    }
}

// The HP is set after placing, so the value asked for is the one that stands.
RecordingFighter* ActorKindsTest::recorder(bool mine, const platform::Vec2& at, std::int64_t hp) {
    auto* made = RecordingFighter::make(monster(50), mine, CharacterNode::PLACE_FIELD);
    place(made, mine, at);
    made->setMaxHp(hp);
    return made;
}
