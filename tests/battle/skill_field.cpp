/*
 * Prepares the field that hero and boss skill tests run on. SetUp writes skeleton files for the
 * bodies and their visuals, skilled builds records with three alike skills, and onField and
 * counterAt turn records into actors on one side of the battle. Tests then move time on with
 * stepSeconds and read results from recorded hits, asked skills or visible nodes. The records and
 * skills belong to the fixture, which releases them in TearDown after the base fixture has
 * finished.
 */
#include "skill_field.h"

#include <cmath>

#include "battle/active_skill.h"
#include "platform/audio/audio_engine.h"
#include "platform/runtime/director.h"
#include "platform/skeleton/track_entry.h"
#include "scene/game_scene.h"
#include "skill_body.h"

namespace {

// Every visual the classes under test play; landings and one-shots last 0.5 s.
constexpr const char* kSkillFieldVisuals = R"({
  "size": {"width": 20, "height": 20},
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "skill_1_effect", "duration": 0.5}, {"name": "skill_1_explosion", "duration": 0.5},
    {"name": "skill_2_effect", "duration": 0.5}, {"name": "skill_3_move", "duration": 1.0},
    {"name": "skill_3_effect", "duration": 0.5}, {"name": "skill_1_fungus", "duration": 0.5},
    {"name": "skill_1_hit", "duration": 0.5}, {"name": "skill_2_vine", "duration": 0.5},
    {"name": "skill_2_vine_roof", "duration": 1.0}, {"name": "skill_3_vine", "duration": 0.5},
    {"name": "skill_3_hit", "duration": 0.5}, {"name": "skill_2_bomb", "duration": 0.5},
    {"name": "skill_3_dynamite", "duration": 0.5}, {"name": "skill_3_explosion", "duration": 0.5},
    {"name": "knock back", "duration": 0.5}, {"name": "skill_3_thunder", "duration": 0.5},
    {"name": "attack_misile", "duration": 0.5}, {"name": "skill_1_blackhole_move", "duration": 0.5},
    {"name": "skill_1_blackhole_hit", "duration": 0.5}, {"name": "buff", "duration": 1.0},
    {"name": "meteo", "duration": 1.0}, {"name": "meteo_boom", "duration": 0.5}, {"name": "flame", "duration": 1.0},
    {"name": "b103_skill_3_effect", "duration": 0.5}, {"name": "foot", "duration": 0.5},
    {"name": "misile", "duration": 0.5}, {"name": "effect", "duration": 0.5}, {"name": "stun", "duration": 1.0}
  ]
})";

constexpr const char* kSkillFieldAura = R"({
  "size": {"width": 40, "height": 40},
  "bones": [{"name": "root"}],
  "animations": [{"name": "yellow_1", "duration": 1.0}, {"name": "red_2", "duration": 1.0}]
})";

}  // namespace

// The downcast relies on setUpCreated returning the very object passed to it, which is a
// HitCounter.
HitCounter* HitCounter::make(InfoCharacter* info, bool mine, PLACE place) {
    return static_cast<HitCounter*>(setUpCreated(new HitCounter, info, mine, place, false));
}

// Counts by skill number alone, whoever the attacker was: with skills 1, 2, 1 recorded, asking for
// 1 gives 2 and asking for 3 gives 0.
int HitCounter::hitsOfSkill(int skill) const {
    int count = 0;
    for (const Taken& one : taken) count += one.skill == skill ? 1 : 0;
    return count;
}

void SkillFieldTest::SetUp() {
    BattleFieldTest::SetUp();
    resources.write("res/character/unit/u2.json", kSkillBodySkeleton);
    resources.write("res/character/unit/u2_effect.json", kSkillFieldVisuals);
    // A boss record's rid has to be one of these numbers to find its files: rid 100 goes with
    // b100.json for the body and b100_effect.json for the visuals.
    for (int boss : {100, 101, 102, 103, 104, 500}) {
        resources.write("res/character/boss/b" + std::to_string(boss) + ".json", kSkillBodySkeleton);
        resources.write("res/character/boss/b" + std::to_string(boss) + "_effect.json", kSkillFieldVisuals);
    }
    resources.write("res/character/monster/m177.json", kSkillBodySkeleton);
    resources.write("res/character/aura/halidom_aura.json", kSkillFieldAura);
}

void SkillFieldTest::TearDown() {
    // The base tear-down runs while the fixture still holds its references, so the records and
    // skills outlive whatever it does with actors built on them.
    BattleFieldTest::TearDown();
    for (auto& [record, slots] : skills) {
        for (InfoSkill* skill : slots) skill->release();
    }
    for (SkilledRecord* record : kept) static_cast<platform::Ref*>(record)->release();
}

// The skills differ only in their number; a test reshapes one through skillOf, which finds only
// records registered here. The fixture keeps the references made by new, so a test must not
// release the record or its skills.
SkilledRecord* SkillFieldTest::skilled(E_CHARACTER_TYPE type, int idx, int rid, float skillTime) {
    auto* record = new SkilledRecord;
    record->setType(type);
    record->setIdx(idx);
    record->setRid(rid);
    record->setAttackRange(200.0f);
    record->setAttackSpeed(1.0f);
    std::array<InfoSkill*, 3> slots{};
    for (int n = 1; n <= 3; ++n) {
        auto* skill = new InfoSkill;
        skill->setIdx(idx);
        skill->setNum(n);
        skill->setAttackRange(200.0f);
        skill->setCoolTime(10.0f);
        skill->setTime(skillTime);
        skill->setValue(1.0f);
        record->setInfoSkill(n, skill);
        // Skill numbers start at 1 and slots at 0, so skill 3 lands in slot 2, the same shift
        // skillOf applies.
        slots[static_cast<std::size_t>(n - 1)] = skill;
    }
    skills[record] = slots;
    kept.push_back(record);
    return record;
}

// Returns null when the actor cannot be created, and then no team list has been touched.
Character* SkillFieldTest::onField(InfoCharacter* record, bool mine, const platform::Vec2& at) {
    Character* actor = Character::create(record, mine, CharacterNode::PLACE_FIELD, false);
    if (actor == nullptr) return nullptr;
    if (mine) battle->addMyTeam(actor);
    else battle->addEnemyTeam(actor);
    battle->bindTeams(actor, mine);
    // The parent check keeps the actor from being added twice if one of the team calls has already
    // put it in the scene.
    if (actor->getParent() == nullptr) GameScene::getInstance()->getField()->addChild(actor);
    actor->setPosition(at);
    return actor;
}

HitCounter* SkillFieldTest::counterAt(const platform::Vec2& at, bool mine) {
    HitCounter* actor = HitCounter::make(monster(1), mine, CharacterNode::PLACE_FIELD);
    place(actor, mine, at);
    // Stands still: the tests hit it where it was put.
    actor->pauseCharacter();
    return actor;
}

AskedBranch* SkillFieldTest::askingBranch(Character* actor) {
    auto* asking = new AskedBranch(actor);
    // The old branch is let go before the pointer is overwritten, because afterwards nothing here
    // could reach it. The new branch takes over that pointer, so the caller only reads asked from
    // the result.
    actor->branch->detach();
    actor->branch->release();
    actor->branch = asking;
    return asking;
}

void SkillFieldTest::stepSeconds(float seconds, float dt) {
    // Rounding guards against a float quotient just under a whole number: 0.3 s at 0.05 s must be
    // 6 frames, not 5. A span under half a frame runs none, as 0.02 / 0.05 = 0.4 rounds to 0. dt
    // must be above zero.
    const int frames = static_cast<int>(std::lround(seconds / dt));
    for (int frame = 0; frame < frames; ++frame) platform::Director::getInstance()->step(dt);
}

// The paths keep the order of the suffixes, which counts because expectSoundsHeldUntilRemoved
// compares whole vectors.
std::vector<std::string> SkillFieldTest::soundPaths(char kind, int number, const std::vector<std::string>& suffixes) {
    std::vector<std::string> paths;
    for (const std::string& suffix : suffixes)
        paths.push_back("sound/character/" + std::string(1, kind) + std::to_string(number) + "_" + suffix + ".mp3");
    return paths;
}

void SkillFieldTest::expectCachedUntilRemoved(Character* actor, const std::vector<std::string>& paths) {
    auto& audio = platform::AudioEngine::getInstance();
    // An update of zero seconds lets the audio run once without moving its time on.
    audio.update(0.0f);
    for (const std::string& path : paths) EXPECT_TRUE(audio.isCached(path)) << path;
    actor->removeCharacter();
    for (const std::string& path : paths) EXPECT_FALSE(audio.isCached(path)) << path;
}

// skill counts from 1, as the pools are indexed by skill - 1. A node with nothing on the track has
// a null entry and is not counted, nor is a hidden node whose animation is still set.
int SkillFieldTest::visibleNodes(const Character* actor, int skill, const std::string& playing, int track) {
    int count = 0;
    for (ActiveSkill* node : actor->activeSkills[static_cast<std::size_t>(skill - 1)]) {
        const platform::TrackEntry* entry = node->getCurrent(track);
        if (node->isVisible() && entry != nullptr && entry->getAnimationName() == playing) ++count;
    }
    return count;
}
