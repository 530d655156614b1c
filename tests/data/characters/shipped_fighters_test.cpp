// Every fighter class of the battle layer, checked against the shipped tables and stand-in
// skeletons as the game reads them: a class whose rows or skeleton are missing can only fight in a
// test that builds its records by hand, never in a battle the game starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/json_row.h"
#include "data/skills/info_boss_skill_flow.h"
#include "data/skills/info_skill.h"
#include "data/skills/skill_tables.h"
#include "platform/core/autorelease_pool.h"
#include "platform/io/file_utils.h"
#include "platform/skeleton/skeleton_data.h"

namespace {

namespace fs = std::filesystem;

// Joined to the macro as adjacent string literals, so both macros must expand to quoted strings.
const std::string kSource = ZUB_SOURCE_DIR "/";
const std::string kPackaged = ZUB_BINARY_DIR "/resources/";

// A file that cannot be opened gives an empty string and no error here; the IsArray checks in
// SetUp are what report it.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Decides which tables a fighter is looked up in, and keeps equal numbers from different folders
// apart.
enum class Kind { Hero, Legend, Boss, Pet };

struct Fighter {
    Kind kind;
    int number;        // hero or pet index, legend form or boss resource index
    std::string file;  // the class's header, for the failure
};

// The classes the battle layer implements, by their files' names (uNNN_name.h, boss_NNN.h, pet_NNN.h).
std::vector<Fighter> implementedFighters() {
    // The whole file name has to match, so sources and helper headers without a number are passed
    // over. Group 1 captures the digits: u141_ashe.h gives 141. In a unit's name, the part after
    // the number may hold lower-case letters and underscores but no further digits.
    const struct {
        const char* folder;
        std::regex name;
    } folders[] = {{"units", std::regex(R"(u(\d+)_[a-z_]+\.h)")},
                   {"bosses", std::regex(R"(boss_(\d+)\.h)")},
                   {"pets", std::regex(R"(pet_(\d+)\.h)")}};
    std::vector<Fighter> out;
    for (const auto& folder : folders) {
        // Throws when the folder does not exist, which fails the test instead of leaving a whole
        // kind unchecked. The order of the entries is unspecified, so which header of a split
        // class names the fighter in a failure may vary.
        for (const fs::directory_entry& entry : fs::directory_iterator(kSource + "src/battle/" + folder.folder)) {
            const std::string name = entry.path().filename().string();
            std::smatch match;
            if (!std::regex_match(name, match, folder.name)) continue;
            const int number = std::stoi(match[1]);
            // Stays Pet for the one folder that the branches below do not name; a fourth folder
            // would need its own branch.
            Kind kind = Kind::Pet;
            if (std::string(folder.folder) == "units") {
                // The second form of a hero is its legend form, 100 above it.
                kind = number > 200 ? Kind::Legend : Kind::Hero;
            } else if (std::string(folder.folder) == "bosses") {
                kind = Kind::Boss;
            }
            // A class split over several files (u141_ashe.h, u141_passive_stacks.h) is one fighter.
            const bool listed = std::any_of(out.begin(), out.end(), [&](const Fighter& other) {
                return other.kind == kind && other.number == number;
            });
            // Kind and number are compared together, so a hero and a boss that share a number are
            // both kept.
            if (!listed) out.push_back({kind, number, std::string(folder.folder) + "/" + name});
        }
    }
    return out;
}

// The fighter tables, each loaded through its own loader.
constexpr const char* kFighterTables[] = {
    "character",      "character_skill", "legend_character", "legend_character_skill", "boss",
    "boss_skill",     "boss_skill_flow", "pet",              "pet_skill",              "monster",
    "monster_skill",  "character_job_skill", "pet_data_evolution", "guild_raid_boss",
};

// The skeleton index of the guild raid's boss.
constexpr int kTileBoss = 20001;

// Loads the real tables into the shared GameManager and gathers what they must be checked against:
// the language texts and the raid tiles. The expect helpers report through EXPECT and name the
// fighter, so one run lists the gaps of many classes. The search paths are shared state too and
// are put back in TearDown.
class ShippedFightersTest : public ::testing::Test {
protected:
    // An ASSERT that fails here ends SetUp, and the test body is then not run, so the checks never
    // work on half-loaded tables.
    void SetUp() override {
        GameManager& manager = GameManager::getInstance();
        for (const char* table : kFighterTables) {
            JsonDocument rows;
            rows.Parse(readFile(kSource + "assets/tables/" + table + ".json").c_str());
            ASSERT_TRUE(rows.IsArray()) << table;
            ASSERT_TRUE(manager.LoadTableRows(table, rows)) << table << ": " << manager.getLoadErrorMessage();
        }
        // Read a second time as plain JSON, because the test needs the bare tile column. The set
        // drops repeated tiles, so each is checked once.
        JsonDocument raid;
        raid.Parse(readFile(kSource + "assets/tables/guild_raid_boss.json").c_str());
        ASSERT_TRUE(raid.IsArray());
        for (const JsonRow& row : raid.GetArray()) raidTiles_.insert(row["tile"].GetInt());
        JsonDocument language;
        language.Parse(readFile(kSource + "assets/tables/language.json").c_str());
        ASSERT_TRUE(language.IsArray());
        for (const JsonRow& row : language.GetArray()) {
            for (const auto& column : row.GetObject()) {
                const std::string code = column.name.GetString();
                // A column counts as a language once some row has a text in it, so the languages
                // need no list here. An empty text is treated like an absent one: a row with "en"
                // filled and "fr" empty records "en" alone for its key, and "fr" is reported
                // missing if another row fills it.
                if (code == "idx" || !column.value.IsString() || column.value.GetStringLength() == 0) continue;
                languages_.insert(code);
                texts_[row["idx"].GetString()].insert(code);
            }
        }
        // Taken before the packaged path is added, so that TearDown can set the list back without
        // it.
        savedPaths_ = platform::FileUtils::getInstance().getSearchPaths();
        platform::FileUtils::getInstance().addSearchPath(kPackaged, true);
        GameManager::ClearSpineData();
    }
    void TearDown() override {
        // Runs while the packaged path is still in place, mirroring the order in SetUp.
        GameManager::ClearSpineData();
        platform::FileUtils::getInstance().setSearchPaths(savedPaths_);
        platform::AutoreleasePool::getInstance().clear();
    }

    // The languages of the key's row that lack a text, or "no row".
    std::string missingText(const std::string& key) const {
        const auto it = texts_.find(key);
        if (it == texts_.end()) return "no row";
        std::string missing;
        for (const std::string& code : languages_) {
            // The first gap opens the text and later ones are joined by commas: lacking "en" and
            // "fr" gives "no en, fr". An empty result means that the row is complete, which is
            // what expectTexts tests for.
            if (!it->second.contains(code)) missing += (missing.empty() ? "no " : ", ") + code;
        }
        return missing;
    }
    void expectTexts(const std::string& who, const std::vector<std::string>& keys) const {
        for (const std::string& key : keys) {
            const std::string missing = missingText(key);
            EXPECT_TRUE(missing.empty()) << who << ": text \"" << key << "\": " << missing;
        }
    }
    // The check does not stop the test, so the null case has to be guarded before the keys are
    // read. The number serves the message alone; the caller has already done the lookup.
    void expectSkill(const std::string& who, const InfoSkill* skill, int num) const {
        EXPECT_NE(skill, nullptr) << who << ": no skill row " << num;
        if (skill != nullptr) expectTexts(who, {skill->getNameKey(), skill->getDescKey()});
    }
    // The body every fighter plays, by the names the game asks it for: waiting, walking and dying,
    // and an attack and each skill that reach their "hit".
    static void expectBody(const std::string& who, const InfoCharacter* record, const std::vector<int>& skills) {
        // ASSERT returns from this helper but not from its caller. The remaining fighters are
        // still checked, and a caller that changed shared state still gets to restore it.
        const platform::SkeletonData* body = GameManager::GetCharacterSpineData(record);
        ASSERT_NE(body, nullptr) << who << ": no body skeleton";
        using State = CombatActor::State;
        // The names come from the game's own lookup for this record, so a skeleton is held to the
        // name the game would ask for and not to one written in the test.
        for (const State state : {State::IDLE, State::MOVE, State::DIE}) {
            const std::string name = GameManager::GetSpineAnimationName(state, record);
            EXPECT_NE(body->findAnimation(name), nullptr) << who << ": body has no \"" << name << "\"";
        }
        std::vector<State> striking = {State::ATTACK};
        // Skill n is the state n places after ATTACK, so {1, 2, 3} adds the three states that
        // follow it. This relies on the skill states staying in that order directly behind ATTACK.
        for (int skill : skills) striking.push_back(static_cast<State>(static_cast<int>(State::ATTACK) + skill));
        for (const State state : striking) {
            const std::string name = GameManager::GetSpineAnimationName(state, record);
            const platform::SkeletonAnimationData* animation = body->findAnimation(name);
            bool hits = false;
            // A missing animation is read as one without events, so hits stays false and the one
            // check below reports both an absent animation and one that lacks the event.
            for (const platform::SkeletonEvent& event : animation != nullptr ? animation->events
                                                                              : std::vector<platform::SkeletonEvent>{})
                hits = hits || event.name == "hit";
            EXPECT_TRUE(hits) << who << ": body has no \"" << name << "\" with a \"hit\"";
        }
    }

    std::set<std::string> languages_;
    // Text key to the language codes that have a non-empty text for it.
    std::map<std::string, std::set<std::string>> texts_;
    std::vector<std::string> savedPaths_;
    std::set<int> raidTiles_;
};

TEST_F(ShippedFightersTest, EveryImplementedClassHasItsRowsTextsAndSkeletons) {
    const std::vector<Fighter> fighters = implementedFighters();
    // Without these two checks, an empty list of fighters or languages would let the test pass
    // with nothing compared.
    ASSERT_FALSE(fighters.empty());
    ASSERT_FALSE(languages_.empty());
    const CharacterTables& characters = GameManager::getInstance().characters();
    const SkillTables& skills = GameManager::getInstance().skills();
    for (const Fighter& fighter : fighters) {
        const std::string who = fighter.file;
        switch (fighter.kind) {
            case Kind::Hero: {
                const InfoUnit* hero = characters.GetCharacterInfo(fighter.number);
                if (hero == nullptr) {
                    // The break leaves the switch and not the loop, so a class without its row is
                    // reported and the next one is still checked.
                    ADD_FAILURE() << who << ": no \"character\" row " << fighter.number;
                    break;
                }
                expectTexts(who, {hero->getNameKey()});
                // All five skills need a row and texts, while the body below is asked for the
                // animations of the first three.
                for (int num = 1; num <= 5; ++num) expectSkill(who, skills.GetCharacterSkillInfo(fighter.number, num), num);
                // Its class's job skills and the heroes its reinforcement takes.
                EXPECT_FALSE(skills.GetJobSkillInfo(hero->getClassType()).empty())
                    << who << ": no \"character_job_skill\" row of class " << hero->getClassType();
                for (int material : {hero->getReinforceMaterialIndex1(), hero->getReinforceMaterialIndex2(),
                                     hero->getReinforceMaterialIndex3()}) {
                    // Index 0 marks an unused material slot and passes; other values must lead to
                    // a hero row.
                    EXPECT_TRUE(material == 0 || characters.GetCharacterInfo(material) != nullptr)
                        << who << ": reinforcement material " << material << " is no hero";
                }
                expectBody(who, hero, {1, 2, 3});
                break;
            }
            case Kind::Legend: {
                const InfoUnit* legend = nullptr;
                for (const InfoUnit* record : characters.legendCharacterList.records()) {
                    // The class number is the record's resource, not its index, so the list is
                    // searched by getRid. The skills are then looked up by getIdx, and the two
                    // must not be swapped.
                    if (record->getRid() == fighter.number) legend = record;
                }
                if (legend == nullptr) {
                    ADD_FAILURE() << who << ": no \"legend_character\" row of resource " << fighter.number;
                    break;
                }
                expectTexts(who, {legend->getNameKey()});
                for (int num = 1; num <= 5; ++num)
                    expectSkill(who, skills.GetLegendCharacterSkillInfo(legend->getIdx(), num), num);
                expectBody(who, legend, {1, 2, 3});
                break;
            }
            case Kind::Boss: {
                const InfoMonster* boss = characters.GetBossInfoResourceIdx(fighter.number);
                if (boss == nullptr) {
                    ADD_FAILURE() << who << ": no \"boss\" row of resource " << fighter.number;
                    break;
                }
                expectTexts(who, {boss->getNameKey()});
                // A boss fights its skills by its flow.
                const InfoBossSkillFlow* flow = skills.GetBossSkillFlow(boss->getIdx());
                // Collects each skill once however often the flow repeats it: steps 1, 2, 1, 0
                // give {1, 2}. Steps of 0 or less name no skill. Without a flow the set stays
                // empty, and the body is still checked for its plain attack.
                std::set<int> used;
                if (flow == nullptr) {
                    ADD_FAILURE() << who << ": no \"boss_skill_flow\" row " << boss->getIdx();
                } else {
                    for (int step = 0; step < InfoBossSkillFlow::kSteps; ++step) {
                        if (flow->getOrderIdx(step) > 0) used.insert(flow->getOrderIdx(step));
                    }
                    EXPECT_FALSE(used.empty()) << who << ": its skill flow uses no skill";
                }
                for (int num : used) expectSkill(who, skills.GetBossSkillInfo(boss->getIdx(), num), num);
                const std::vector<int> flowSkills(used.begin(), used.end());
                if (GameManager::GetBossResourceIndex(boss->getRid()) != kTileBoss) {
                    expectBody(who, boss, flowSkills);
                    break;
                }
                // The guild raid's boss names its animations after the raid tile it stands on.
                CharacterTables& tables = GameManager::getInstance().characters();
                // The battlefield hooks are shared by the tables, so they are kept here and put
                // back after the last tile.
                const CharacterTables::Battlefield saved = tables.GetBattlefield();
                for (int tile : raidTiles_) {
                    // Starts from the saved hooks each time, so the tile is the one thing that
                    // differs between rounds.
                    CharacterTables::Battlefield onTile = saved;
                    onTile.guildRaidTile = [tile] { return tile; };
                    tables.SetBattlefield(onTile);
                    expectBody(who + " on raid tile " + std::to_string(tile), boss, flowSkills);
                }
                tables.SetBattlefield(saved);
                break;
            }
            case Kind::Pet: {
                const InfoPet* pet = characters.GetPetInfo(fighter.number);
                if (pet == nullptr) {
                    ADD_FAILURE() << who << ": no \"pet\" row " << fighter.number;
                    break;
                }
                expectTexts(who, {pet->getNameKey()});
                for (int num = 1; num <= 3; ++num) expectSkill(who, skills.GetPetSkillInfo(fighter.number, num), num);
                // A pet's animations are named after its grade, from a new pet's to the highest evolution's.
                const int grades = (std::max(1, GameManager::getInstance().growth().GetDataPetEvolutionMax()) - 1) / 5 + 1;
                // A copy, so that changing the evolution leaves the loaded table's record as it
                // was.
                InfoPet grown(*pet);
                for (int grade = 1; grade <= grades; ++grade) {
                    // Grades are five evolutions apart. A maximum of 12 gives (12 - 1) / 5 + 1 = 3
                    // grades, tried at evolutions 0, 5 and 10; a maximum of 0 is raised to 1 and
                    // gives the single grade at evolution 0.
                    grown.setEvolution((grade - 1) * 5);
                    expectBody(who + " grade " + std::to_string(grade), &grown, {1});
                }
                break;
            }
        }
    }
}

}  // namespace
