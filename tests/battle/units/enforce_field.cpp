/*
 * Fakes the skeleton files and table rows that hero and boss classes look up, so their skills can
 * run without the game's data. SetUp writes the skeletons as JSON text; a test then builds a
 * record, adds rows if its skill needs them and puts actors on the field. The rows sit in the
 * GameManager singleton and the added skills in extras, so TearDown lets go of both. Between the
 * cases of one test, clearField removes the actors alone and leaves rows and skills in place.
 */
#include "enforce_field.h"

#include "battle/effect_skill.h"
#include "data/characters/character_tables.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/game_manager.h"
#include "data/skills/info_character_random_skill.h"
#include "data/skills/info_enforce_skill.h"
#include "data/skills/skill_tables.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "platform/skeleton/track_entry.h"

namespace {

// The comma goes in front of every entry but the first, as JSON allows none after the last. Names
// go in unescaped, so they must hold no quotes.
std::string enforceFieldAnimations(const std::vector<std::string>& names, float duration) {
    std::string list;
    for (const std::string& name : names) {
        if (!list.empty()) list += ",";
        list += R"({"name": ")" + name + R"(", "duration": )" + std::to_string(duration) + "}";
    }
    return list;
}

// Returns the plain names first and then the same names with "_ex" at the end, twice as many as it
// got.
std::vector<std::string> withEnforced(const std::vector<std::string>& names) {
    std::vector<std::string> both = names;
    for (const std::string& name : names) both.push_back(name + "_ex");
    return both;
}

std::string enforceFieldSkeleton(const std::vector<std::string>& names, float duration, int size) {
    return R"({"size": {"width": )" + std::to_string(size) + R"(, "height": )" + std::to_string(size * 2) +
           R"(}, "bones": [{"name": "root"}], "animations": [)" + enforceFieldAnimations(names, duration) + "]}";
}

}  // namespace

void EnforceFieldTest::SetUp() {
    SkillFieldTest::SetUp();
    std::vector<std::string> body = {"idle", "run", "death"};
    for (const std::string& name :
         withEnforced({"attack", "attack_1", "attack_2", "skill_1", "skill_2", "skill_3", "skill_1_1_attack",
                       "skill_1_2_attack", "skill_1_1_r", "skill_1_2_r", "skill_2_1", "skill_2_2"}))
        body.push_back(name);
    resources.write("res/character/unit/u3.json", enforceFieldSkeleton(body, 1.0f, 40));
    std::vector<std::string> visuals;
    for (const std::string& name :
         withEnforced({"skill_1_effect", "skill_2_effect", "skill_3_effect", "skill_2_effect_buff",
                       "skill_2_effect_debuff", "skill_3_effect_buff", "skill_3_effect_debuff", "skill_2_hit"}))
        visuals.push_back(name);
    // withEnforced only appends, so it cannot form names with "_ex" in the middle, such as
    // skill_1_ex_effect; these are spelled out.
    for (const char* name :
         {"skill_1_ex_effect", "skill_2_ex_effect", "skill_3_ex_effect", "u159_skill3_effect", "u159_skill3_ex_effect",
          "u159_skill1_1_effect", "u159_skill1_2_effect", "u159_skill1_ex_1_effect", "u159_skill1_ex_2_effect",
          "u159_attack_1_effect", "u159_attack_2_effect", "u159_attack_1_ex_effect", "u159_attack_2_ex_effect",
          "skill1", "skill2", "skill3", "skill3_passive", "anger_2", "anger_3", "anger_4"})
        visuals.push_back(name);
    resources.write("res/character/unit/u3_effect.json", enforceFieldSkeleton(visuals, 0.5f, 20));
    resources.write("res/character/boss/b30005.json", enforceFieldSkeleton(body, 1.0f, 60));
    resources.write("res/character/boss/b30005_effect.json", enforceFieldSkeleton(visuals, 0.5f, 20));
}

void EnforceFieldTest::TearDown() {
    SkillFieldTest::TearDown();
    // Drops the reference each skill has had since its creation in enforceRecord, after the base
    // has taken its own things down.
    for (InfoSkill* skill : extras) skill->release();
    // The singleton outlives the test, so rows left in it would be found by the next one.
    GameManager& data = GameManager::getInstance();
    data.skills().enforceSkillList.clear();
    data.skills().characterRandomSkillList.clear();
    data.characters().characterList.clear();
    data.dungeons().labStageList.clear();
}

SkilledRecord* EnforceFieldTest::enforceRecord(int idx, float enforceCoolTime, int enforceIndex, float skillTime) {
    SkilledRecord* record = skilled(E_CHARACTER_TYPE::HERO, idx, 3, skillTime);
    record->setEvolution(4);
    for (int n = 1; n <= 3; ++n) skillOf(record, n)->setSkillEnforce(enforceIndex);
    for (int n = 4; n <= 5; ++n) {
        // Without a cool time above zero, slot 4 stays as skilled left it; slot 5 is filled either
        // way, with a cool time of 0.
        if (n == 4 && enforceCoolTime <= 0.0f) continue;
        auto* skill = new InfoSkill;
        skill->setIdx(idx);
        skill->setNum(n);
        skill->setCoolTime(n == 4 ? enforceCoolTime : 0.0f);
        record->setInfoSkill(n, skill);
        extras.push_back(skill);
    }
    return record;
}

// This fixture fills slot 4 only if enforceRecord got a cool time above zero, so a test that
// changes skill 4 has to pass one.
InfoSkill* EnforceFieldTest::extraSkill(SkilledRecord* record, int n) { return record->getInfoSkill(n); }

InfoEnforceSkill* EnforceFieldTest::addEnforceRow(int idx, int effect, float addValue, float effectTime,
                                                  float effectValue) {
    auto* row = new InfoEnforceSkill;
    row->setIdx(idx);
    row->setEffectIdx(effect);
    row->setAddValue(addValue);
    row->setEffectTime(effectTime);
    row->setEffectValue(effectValue);
    // The list takes the row over, so nothing here releases it; the returned pointer is for use
    // until TearDown clears the list.
    GameManager::getInstance().skills().enforceSkillList.adopt(row);
    return row;
}

void EnforceFieldTest::addRandomRow(int idx, int num, int effect, int turns, float value) {
    auto* row = new InfoCharacterRandomSkill;
    row->setIdx(idx);
    row->setNum(num);
    row->setEffect(effect);
    row->setEffectContinue(turns);
    row->setEffectValue(value);
    GameManager::getInstance().skills().characterRandomSkillList.adopt(row);
}

DamageTaker* EnforceFieldTest::takerAt(const platform::Vec2& at, bool mine, int classType) {
    InfoUnit* record = hero(1);
    record->setClassType(classType);
    DamageTaker* actor = DamageTaker::make(record, mine, CharacterNode::PLACE_FIELD);
    place(actor, mine, at);
    actor->pauseCharacter();
    return actor;
}

void EnforceFieldTest::clearField() {
    for (std::vector<Character*>* list : {&battle->myTeamList(), &battle->enemyTeamList()}) {
        // Works on a copy with the list already emptied, so removal cannot disturb the loop and
        // the battle no longer lists an actor being taken apart. The release comes last because it
        // may free the actor.
        const std::vector<Character*> actors = *list;
        list->clear();
        for (Character* actor : actors) {
            actor->removeCharacter();
            actor->removeFromParent();
            actor->release();
        }
    }
}

void EnforceFieldTest::hitEvent(Character* actor) {
    platform::SkeletonEvent event;
    event.name = "hit";
    actor->spineEventListener(nullptr, event);
}

std::string EnforceFieldTest::bodyAnimation(const Character* actor) {
    return actor->trackEntry != nullptr ? actor->trackEntry->getAnimationName() : std::string();
}

// Takes the kind as an int and returns the first match whether or not it is active.
EffectSkill* heldEffect(const Character* actor, int kind) {
    for (EffectSkill* node : actor->effects) {
        if (static_cast<int>(node->effect) == kind) return node;
    }
    return nullptr;
}
