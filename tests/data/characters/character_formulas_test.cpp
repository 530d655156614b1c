/*
 * Pins down how a record's table values, its class and the battle around it become abilities,
 * passive values, stats and a battle score. Tests describe records on the stack, add bonus sources
 * such as equipment, skills, costumes or table rows, and compare the results with numbers worked
 * out by hand. The fixture's player hooks read its fields at call time, so writing deck,
 * buffSeconds or arenaChoice changes the next call. Where the battle matters, an ActorDouble
 * supplies side, place, health and team. Settings, hooks and rows belong to the shared manager and
 * have to be in place before a formula runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/characters/actor_double.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_battle_score.h"
#include "data/characters/info_character_artifact.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/characters/player_double.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_zuvuvor_groth.h"
#include "data/loader_kit.h"
#include "data/records/info_equip.h"
#include "data/skills/info_job_skill.h"
#include "data/skills/info_skill.h"
#include "data/skills/skill_tables.h"
#include "data/skills/struct_job_skill.h"

namespace {

using FormulaAbility = E_CHARACTER_ABILITY;
using FormulaPlace = CombatActor::Place;
using FormulaStat = E_CHARACTER_STAT;

// The cases name abilities by number. The cast checks no range, so 63 and -1 reach getAbility as
// they are and test its answer for unknown abilities.
FormulaAbility formulaAbility(int n) { return static_cast<FormulaAbility>(n); }

// A hero whose skill slots a test fills itself.
class FormulaHero : public InfoUnit {
public:
    using InfoCharacter::setInfoSkill;
};

// The using-declaration makes the inherited setter public here, so a test can put a skill straight
// into a pet's slot without loading skill tables.
class FormulaPet : public InfoPet {
public:
    using InfoCharacter::setInfoSkill;
};

// Records and pieces made for one test, with every player hook the formulas read.
class CharacterFormulasTest : public loader_kit::TableTest {
protected:
    CharacterFormulasTest() : TableTest("battle_power") {}

    void SetUp() override {
        TableTest::SetUp();
        // The hooks are copied, changed and set back as a whole, so those not named here keep
        // their values. Tests that need more hooks do the same on top of these.
        CharacterTables::Player hooks = manager.characters().GetPlayer();
        // Capturing this rather than the lists means that a later assignment to deck or enemyDeck
        // takes effect without installing the hook again.
        hooks.deckPassiveVal = [this](bool mine) { return mine ? deck : enemyDeck; };
        // Buff 1 is the one with time left; any other buff reads as run out.
        hooks.buffTime = [this](int buff) { return buff == 1 ? buffSeconds : 0; };
        hooks.arenaSelectType = [this] { return arenaChoice; };
        // Gives the position of the first matching id in the team placed for that slot type, or
        // -1. With teams[2] = {101}, id 101 is at 0 and id 102 gives -1.
        hooks.findUnitSlot = [this](int slotType, int id) {
            const std::vector<int>& team = player.teams[slotType];
            for (std::size_t i = 0; i < team.size(); ++i) {
                if (team[i] == id) return static_cast<int>(i);
            }
            return -1;
        };
        manager.characters().SetPlayer(hooks);
    }

    void TearDown() override {
        // Some tests install battlefield hooks that hold references to their own local flags.
        // Those locals are gone once the test body returns, so the hooks are emptied before
        // anything else in the tear-down can call them.
        manager.characters().SetBattlefield({});
        // The records stood on the test body's stack and are already destroyed. What remains is
        // the reference the fixture got from new for each skill and piece, which keeps them alive
        // for as long as a record may point at them.
        for (InfoSkill* skill : skills) skill->release();
        for (InfoEquip* piece : pieces) piece->release();
        TableTest::TearDown();
    }

    // Stats are given in the order 1 to 4, so {100, 100, 60, 200} has a stat 3 of 60 and a stat 4
    // of 200. Move speed is fixed at 120, which the ability and battle-score cases count on, and
    // the level is 1 unless given.
    static void describe(InfoCharacter& record, E_CHARACTER_TYPE type, int idx, int classType,
                         std::array<int, 4> stats, int level = 1) {
        CharacterTableValues v;
        v.type = type;
        v.idx = idx;
        v.classType = classType;
        v.stats = stats;
        v.moveSpeed = 120;
        record.setTableData(v);
        record.setLevel(level);
    }

    // The value grows by add for each level above the first: 0.1 with an add of 0.01 is worth 0.12
    // at level 3. The fixture keeps the skill until TearDown, so callers must not release it.
    InfoSkill* passiveSkill(int kind, float value, float add = 0.0f) {
        auto* skill = new InfoSkill();
        skill->setPassiveIndex(kind);
        skill->setValue(value);
        skill->setValueAdd(add);
        skills.push_back(skill);
        return skill;
    }

    // A piece with one option of that kind, and the data chip of that socket when given.
    InfoEquip* piece(int optionKind, float optionValue, int socket = 0) {
        auto* equip = new InfoEquip();
        equip->setOption(2, 0, optionKind, optionValue);
        // Socket 1 names a chip by its idx: 5 here finds the chip made by adoptChip(5, ...), while
        // 0 means no chip. The JSON text is the form in which the piece takes its sockets.
        equip->setSocket("{\"socket1\": " + std::to_string(socket) + ", \"socket2\": 0}");
        pieces.push_back(equip);
        return equip;
    }

    // The chip goes over to the manager's list and is not released by the fixture. Its pvp value
    // decides where it counts: 0 in arena and field, 1 in the arena, 2 on the field, 3 in neither.
    void adoptChip(int idx, int kind, float value, int pvp) {
        auto* chip = new InfoEquipDataChip();
        chip->setIdx(idx);
        chip->setPassiveType(kind);
        chip->setPassiveValue(value);
        chip->setPVP1(pvp);
        manager.equipment().equipDataChipList.adopt(chip);
    }

    // The row applies to a hero whose artifact level equals this level. Unique value 1 is fixed at
    // 5, which the level-cap test reads as five more levels; unique value 2 is a percentage, so 10
    // shortens cool times by a tenth.
    void adoptArtifact(int hero, int level, int stat1, int unique2) {
        auto* row = new InfoCharacterArtifact();
        row->setCharacterIdx(hero);
        row->setELevel(level);
        row->setStatValue(1, stat1);
        row->setUniqueValue(1, 5);
        row->setUniqueValue(2, unique2);
        manager.characters().artifactList.adopt(row);
    }

    // Type 1 holds the rows for heroes and plain monsters, 2 for pets and 3 for creatures. Weight
    // numbers are not ability numbers: weight 9 goes with move speed, ability 5, and weight 10
    // with the attack interval, ability 4.
    void adoptWeights(int type, int classType, std::vector<std::pair<int, float>> weights,
                      float skillLevel = 0) {
        auto* row = new InfoBattleScore();
        row->setType(type);
        row->setClassType(classType);
        row->setSkilllevel_value(skillLevel);
        for (const auto& [n, weight] : weights) row->setStatValue(n, weight);
        manager.characters().battleScoreList.adopt(row);
    }

    PlayerDouble player;
    // Pairs of passive kind and value, as the deck hook returns them; {{101, 0.2f}} is 20 % more
    // attack. The second list answers for the enemy's side.
    std::vector<std::pair<int, float>> deck;
    std::vector<std::pair<int, float>> enemyDeck;
    // Seconds left of buff 1; at 0 the buff gives nothing.
    int buffSeconds = 0;
    int arenaChoice = 0;
    std::vector<InfoSkill*> skills;
    std::vector<InfoEquip*> pieces;
};

TEST(BattlePowerLoader, LoaderKit) {
    loader_test::Columns row = {{"type", "1"}, {"class_type", "2"}, {"skilllevel_value", "120.5"}};
    // Column n holds n + 0.5, so no two weights are alike and a column read into its neighbour
    // would show, at the first or at the last of the 17. Type 1 and class 2 differ for the same
    // reason: swapped keys would find no row.
    for (int n = 1; n <= 17; ++n)
        row.push_back({"stat" + std::to_string(n) + "_value", std::to_string(n) + ".5"});
    loader_kit::checkTable<InfoBattleScore>(
        {"battle_power", row, [](GameManager& m) { return m.characters().GetInfoBattleScore(1, 2); },
         [](const InfoBattleScore& r) {
             EXPECT_EQ(r.getType(), 1);
             EXPECT_EQ(r.getClassType(), 2);
             EXPECT_FLOAT_EQ(r.getSkilllevel_value(), 120.5f);
             EXPECT_FLOAT_EQ(r.getStatValue(1), 1.5f);
             EXPECT_FLOAT_EQ(r.getStatValue(17), 17.5f);
         }});
}

TEST_F(CharacterFormulasTest, BattlePowerRowsAreKnownByKindAndClass) {
    const auto row = [](int type, int classType, const char* weight) {
        std::string json = "{\"type\": " + std::to_string(type) +
                           ", \"class_type\": " + std::to_string(classType) + ", \"skilllevel_value\": 1";
        for (int n = 1; n <= 17; ++n) json += ", \"stat" + std::to_string(n) + "_value\": " + weight;
        return json + "}";
    };
    ASSERT_TRUE(pass(true, "[" + row(1, 1, "1") + "," + row(1, 2, "2") + "," + row(3, 1, "3") + "]"));
    InfoBattleScore* first = manager.characters().GetInfoBattleScore(1, 2);
    ASSERT_NE(first, nullptr);
    // The second pass carries a single row with a known key. It has to update the existing object,
    // so that the pointer taken before stays valid and now reads 7, and it must leave the other
    // two rows alone.
    ASSERT_TRUE(pass(false, "[" + row(1, 2, "7") + "]"));
    EXPECT_EQ(manager.characters().GetInfoBattleScore(1, 2), first);
    EXPECT_FLOAT_EQ(first->getStatValue(9), 7.0f);
    EXPECT_EQ(manager.characters().GetInfoBattleScore().size(), 3u);
    EXPECT_FLOAT_EQ(manager.characters().GetInfoBattleScore(3, 1)->getStatValue(1), 3.0f);
    // The key is ordered: kind 1 with class 2 exists, but kind 2 with class 1 does not.
    EXPECT_EQ(manager.characters().GetInfoBattleScore(2, 1), nullptr);
}

TEST_F(CharacterFormulasTest, AbilityBasesBeforeBonuses) {
    // The scales differ from one another and from the monsters' factor of 10, so an HP result
    // tells which was used. Stat 4 is 200 throughout: 2400 means the tanker scale of 12, 2000 the
    // monster factor, and 200 no scale at all.
    GameManager::SetSettingValue(E_SETTING::TANKER_HP_SCALE, 12.0f);
    GameManager::SetSettingValue(E_SETTING::DEALER_HP_SCALE, 11.0f);
    GameManager::SetSettingValue(E_SETTING::RANGER_HP_SCALE, 9.0f);
    GameManager::SetSettingValue(E_SETTING::TANKER_DAMAGE_DECREMENT_CONST, 2.0f);
    GameManager::SetSettingValue(E_SETTING::AGL_BASE, 1.0f);
    GameManager::SetSettingValue(E_SETTING::AGL_ADD, 0.5f);
    GameManager::SetSettingValue(E_SETTING::AGL_TANKER, 0.01f);
    InfoMonster monster;
    describe(monster, E_CHARACTER_TYPE::MONSTER, 9001, 1, {100, 100, 100, 200});
    InfoUnit tanker;
    describe(tanker, E_CHARACTER_TYPE::HERO, 101, 1, {100, 100, 60, 200});
    InfoUnit fixedTanker;
    // Class 3 is given on purpose: hero 137 is picked by its idx and treated as a tanker whatever
    // its class says.
    describe(fixedTanker, E_CHARACTER_TYPE::HERO, 137, 3, {100, 100, 60, 200});
    InfoUnit towerEnemy;
    describe(towerEnemy, E_CHARACTER_TYPE::HERO, 102, 2, {100, 100, 60, 200});
    towerEnemy.setIsTowerEnemy(true);
    InfoUnit dealer;
    describe(dealer, E_CHARACTER_TYPE::HERO, 105, 2, {100, 100, 60, 200});
    // A class constant is a divisor, and 0 is a case of its own: the defence has to come out as 0,
    // not as a division by zero. The tower enemy shares class 2 and still gets its 3.0, which
    // shows that it does not read this setting.
    GameManager::SetSettingValue(E_SETTING::DEALER_DAMAGE_DECREMENT_CONST, 0.0f);
    InfoUnit noClass;
    describe(noClass, E_CHARACTER_TYPE::HERO, 103, 0, {100, 100, 60, 200});
    InfoUnit highLevel;
    describe(highLevel, E_CHARACTER_TYPE::HERO, 104, 1, {100, 100, 60, 200}, 11);
    struct Case {
        const char* what;
        const InfoCharacter* record;
        int number;
        int opponentLevel;
        double expected;
    };
    // Physical defence against level 1 is 100 / (100 + 100) and magic defence 80 / (80 + 70) for a
    // hero, where 80 is the mean of 100 and 60; both are then divided by the class constant.
    // Evasion grows with the level difference: ten levels give 0.01 x 1.1 x 10 = 0.11, while an
    // opponent level of 0 makes it eleven levels and 0.01 x 1.11 x 11 = 0.1221.
    const Case cases[] = {
        {"monster hp is stat 4 x 10", &monster, 1, 0, 2000.0},
        {"hero hp takes its class scale", &tanker, 1, 0, 2400.0},
        {"hero 137 takes the tanker scale", &fixedTanker, 1, 0, 2400.0},
        {"a tower enemy is scaled like a monster", &towerEnemy, 1, 0, 2000.0},
        {"a hero outside the classes is not scaled", &noClass, 1, 0, 200.0},
        {"near attack", &tanker, 0, 0, 100.0},
        {"far attack is stat 3", &noClass, 0, 0, 60.0},
        {"critical chance against level 1", &tanker, 7, 1, 0.25},
        {"defence against level 1, monster of class 1", &monster, 9, 1, 100.0 / 200.0 / 1.5},
        {"defence of a hero takes its class constant", &tanker, 9, 1, 100.0 / 200.0 / 2.0},
        {"a tower enemy is reduced like a monster", &towerEnemy, 9, 1, 100.0 / 200.0 / 3.0},
        {"hero 137 takes the tanker constant", &fixedTanker, 10, 1, 80.0 / 150.0 / 2.0},
        {"a class constant of 0 reduces nothing", &dealer, 9, 1, 0.0},
        {"magic defence", &monster, 10, 1, 100.0 / 170.0 / 1.5},
        {"evasion ten levels above the opponent", &highLevel, 11, 1, 0.01f * (1.0f + 0.5f * 10 / 50.0f) * 10},
        {"no evasion at the opponent's level", &tanker, 11, 1, 0.0},
        // Evasion takes the opponent level as given, 0 too, rather than the record's own.
        {"evasion against an opponent level of 0", &highLevel, 11, 0,
         0.01f * (1.0f + 0.5f * 11 / 50.0f) * 11},
        {"critical damage", &tanker, 8, 0, 1.5},
        {"move speed", &tanker, 5, 0, 120.0},
        {"cool-time rate", &tanker, 15, 0, 1.0},
        {"ability 17 is always 0", &tanker, 17, 0, 0.0},
        {"damage rates without bonuses", &tanker, 20, 0, 0.0},
        {"ability 25 is always 0", &tanker, 25, 0, 0.0},
        {"ability 41 starts at 1", &tanker, 41, 0, 1.0},
        {"no ability 63", &tanker, 63, 0, 0.0},
        {"no ability -1", &tanker, -1, 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With neither actor nor target, the record is judged alone and the opponent's level comes
        // from the row. The flags are all true, but nothing is worn and the deck is empty, so the
        // bare base shows.
        EXPECT_NEAR(c.record->getAbility(formulaAbility(c.number), nullptr, nullptr, true, true, true,
                                         c.opponentLevel, 0),
                    c.expected, 1e-6);
    }
}

TEST_F(CharacterFormulasTest, EachAbilityCombinesItsBonusByItsRule) {
    // A constant of 1 keeps the tanker's defence at exactly 100 / 200 = 0.5. The complementary
    // rule then takes half of the missing half: 0.5 + 0.5 x 0.5 = 0.75.
    GameManager::SetSettingValue(E_SETTING::TANKER_DAMAGE_DECREMENT_CONST, 1.0f);
    InfoUnit hero;
    describe(hero, E_CHARACTER_TYPE::HERO, 101, 1, {100, 100, 60, 200});
    struct Case {
        const char* what;
        int number;
        int kind;
        double expected;
    };
    // The same 0.5 bonus: 0 multiplies (100 -> 150), 7 adds, 9 complements, 15 reduces, 18 multiplies
    // before the 1 is taken off, 53 adds.
    const Case cases[] = {
        {"multiplicative", 0, 101, 150.0},
        {"additive", 7, 301, 100.0 / (100 + 50 + 50) * 0.5 + 0.5},
        {"complementary", 9, 201, 0.5 + (1 - 0.5) * 0.5},
        {"reducing", 15, 1101, 0.5},
        {"multiplicative less one", 18, 1201, 0.5},
        {"additive from 0", 53, 2401, 0.5},
        {"no bonus kinds", 2, 101, 100.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The deck is replaced, not extended, so one bonus is in force per row. The last row gives
        // an attack kind to ability 2, which has no bonus kinds and must stay at 100.
        deck = {{c.kind, 0.5f}};
        EXPECT_NEAR(hero.getAbility(formulaAbility(c.number), nullptr, nullptr, true, true, true, 1, 0),
                    c.expected, 1e-6);
    }
}

TEST_F(CharacterFormulasTest, SourcesCombineOneAfterAnotherAndEquipmentOnlyWithIt) {
    InfoUnit hero;
    describe(hero, E_CHARACTER_TYPE::HERO, 101, 1, {100, 100, 60, 200});
    hero.setEquipment(1, piece(1101, 0.5f));
    deck = {{1101, 0.5f}};
    // Reducing rates multiply: 1 x 0.5 x 0.5.
    EXPECT_NEAR(hero.getAbility(FormulaAbility::COOL_TIME, nullptr, nullptr, 0), 0.25, 1e-6);
    // The first flag drops the equipment, which leaves the deck's 0.5 alone: 1 x 0.5.
    EXPECT_NEAR(hero.getAbility(FormulaAbility::COOL_TIME, nullptr, nullptr, false, true, true, 0, 0), 0.5,
                1e-6);
    // Attack adds 10 % from the equipment, then 20 % of that from the deck.
    deck = {{101, 0.2f}};
    // The piece goes into slot 2 beside the cool-time piece in slot 1, whose kind 1101 does not
    // touch attack.
    hero.setEquipment(2, piece(101, 0.1f));
    // 100 x 1.1 x 1.2 is 132, while adding the two rates first would give 130. The tolerance is
    // far below that gap, so the compounding is really tested.
    EXPECT_NEAR(hero.getAbility(FormulaAbility::ATTACK, nullptr, nullptr, 0), 100.0 * 1.1 * 1.2, 1e-4);
    EXPECT_NEAR(hero.getAbility(FormulaAbility::ATTACK, nullptr, nullptr, false, true, true, 0, 0), 120.0,
                1e-4);
}

TEST_F(CharacterFormulasTest, SupportersGetOnlyEquipmentCostumesAndDataChips) {
    InfoUnit hero;
    describe(hero, E_CHARACTER_TYPE::HERO, 101, 1, {100, 100, 60, 200});
    // Battle kind 0 lets the chip count in arena and field alike, so the supporter flag is the
    // only thing here that could silence it.
    adoptChip(5, 101, 0.25f, 0);
    hero.setEquipment(1, piece(101, 0.1f, 5));
    auto* costume = new InfoCostume();
    costume->setCharacterId(101);
    costume->setPassive(1, 101);
    costume->setValue(1, 0.5f);
    costume->setLevel(1);
    costume->setIsExist(true);
    manager.characters().costumeList.adopt(costume);
    deck = {{101, 1.0f}};
    ActorDouble actor(&hero);
    // The actor belongs to its own team, as the formulas expect of a fighter in battle.
    actor.team = {&actor};
    struct Case {
        FindPassiveType source;
        float alone;
        float asSupporter;
    };
    // All four sources give kind 101 with a different value, so a result shows which source
    // answered. The deck is the one that falls to 0 for a supporter.
    const Case cases[] = {
        {FindPassiveType::EQUIPMENT, 0.1f, 0.1f},
        {FindPassiveType::COSTUME, 0.5f, 0.5f},
        {FindPassiveType::DATA_CHIP, 0.25f, 0.25f},
        {FindPassiveType::DECK, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.source));
        actor.supporter = false;
        EXPECT_FLOAT_EQ(hero.findPassiveValue(101, &actor, nullptr, c.source, 0, 0), c.alone);
        actor.supporter = true;
        EXPECT_FLOAT_EQ(hero.findPassiveValue(101, &actor, nullptr, c.source, 0, 0), c.asSupporter);
        // A supporting target counts as much.
        actor.supporter = false;
        // The target is made inside the loop from the same record; its supporter flag alone makes
        // the difference from the first call, as the actor is an ordinary fighter again.
        ActorDouble target(&hero);
        target.supporter = true;
        EXPECT_FLOAT_EQ(hero.findPassiveValue(101, &actor, &target, c.source, 0, 0), c.asSupporter);
    }
}

TEST_F(CharacterFormulasTest, DataChipsCountWhereTheirBattleKindAllows) {
    InfoUnit hero;
    describe(hero, E_CHARACTER_TYPE::HERO, 101, 1, {100, 100, 60, 200});
    struct Case {
        int pvp;
        bool inArena;
        bool onField;
    };
    const Case cases[] = {{0, true, true}, {1, true, false}, {2, false, true}, {3, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pvp);
        // Chip 7 is adopted anew in each round with another battle kind. Without the reset an
        // earlier row of the same idx would still be in the list and could answer the lookup.
        loader_kit::reset();
        adoptChip(7, 2401, 0.3f, c.pvp);
        // The option has kind 0 and value 0, so the piece gives nothing by itself and counts only
        // through its socket.
        hero.setEquipment(3, piece(0, 0.0f, 7));
        ActorDouble actor(&hero);
        actor.place = FormulaPlace::ARENA;
        EXPECT_FLOAT_EQ(hero.findPassiveValue(2401, &actor, nullptr, FindPassiveType::DATA_CHIP, 0, 0),
                        c.inArena ? 0.3f : 0.0f);
        actor.place = FormulaPlace::FIELD;
        EXPECT_FLOAT_EQ(hero.findPassiveValue(2401, &actor, nullptr, FindPassiveType::DATA_CHIP, 0, 0),
                        c.onField ? 0.3f : 0.0f);
    }
}

TEST_F(CharacterFormulasTest, LowHealthHealingCountsTheWholeTeamsKinds) {
    InfoUnit hero;
    describe(hero, E_CHARACTER_TYPE::HERO, 101, 1, {100, 100, 60, 200});
    InfoUnit friendHero;
    describe(friendHero, E_CHARACTER_TYPE::HERO, 102, 1, {100, 100, 60, 200});
    ActorDouble actor(&hero);
    ActorDouble other(&friendHero);
    other.hp = 0.0f;  // living or not
    actor.team = {&actor, &other};
    // Kind 602 counts once for the hero, kind 652 once per team member: at 30 % health that is 1 +
    // 0.1 + 2 x 0.05 = 1.2. The other member has 0 % health and counts all the same.
    deck = {{602, 0.1f}, {652, 0.05f}};
    struct Case {
        float hp;
        double expected;
    };
    // The limit of 30 % is included, and 31 % is already too healthy. Health below the limit does
    // not raise the bonus further, so 10 % gives the same 1.2.
    for (const Case& c : {Case{30.0f, 1.0 + 0.1 + 2 * 0.05}, Case{31.0f, 1.0}, Case{10.0f, 1.2}}) {
        SCOPED_TRACE(c.hp);
        actor.hp = c.hp;
        EXPECT_NEAR(hero.getAbility(FormulaAbility::HEAL_TAKEN, &actor, nullptr, 0), c.expected, 1e-6);
    }
}

TEST_F(CharacterFormulasTest, AttackConditionsOnTargetAndPlace) {
    InfoUnit hero;
    describe(hero, E_CHARACTER_TYPE::HERO, 101, 1, {100, 100, 60, 200});
    InfoMonster monster;
    describe(monster, E_CHARACTER_TYPE::MONSTER, 9001, 1, {10, 10, 10, 10});
    monster.setSize(2);
    ActorDouble actor(&hero);
    ActorDouble target(&monster);
    target.hp = 25.0f;
    // The effect needs no caster here; its presence on the target is what the conditional kinds
    // ask for.
    target.effects[206] = {{nullptr, 1.0f}};
    // Each kind is worth a ten-thousandth of its own number, so 101 gives 0.0101 and 118 gives
    // 0.0118. Neighbouring kinds differ by 0.0001, ten times the tolerance, so taking one kind for
    // its neighbour shows in the sum.
    for (int kind : {101, 102, 103, 104, 105, 106, 107, 108, 109, 110,  111,
                     112, 113, 114, 115, 116, 117, 118, 119, 120, 1401, 1403})
        deck.push_back({kind, static_cast<float>(kind) / 10000.0f});
    const auto v = [](int kind) { return kind / 10000.0; };
    // Size 2, 25 % HP, the actor at full health on the field, effect 206 on the target (kinds 111
    // and 115 whole); the other partial kinds at a fifth.
    const double bonus = v(101) + v(102) + v(105) + v(108) + v(111) + v(115) +
                         0.2 * (v(113) + v(114) + v(116)) + v(1403) + v(118);
    EXPECT_NEAR(hero.getPassiveValue(FormulaAbility::ATTACK, &actor, &target, FindPassiveType::DECK, 0),
                bonus, 1e-5);
    // Moving the actor swaps the field kind 118 for the dungeon kind 119. The sum goes from
    // 0.22316 to 0.22326, and the conditions on the target stay as they were.
    actor.place = FormulaPlace::DUNGEON;
    EXPECT_NEAR(hero.getPassiveValue(FormulaAbility::ATTACK, &actor, &target, FindPassiveType::DECK, 0),
                bonus - v(118) + v(119), 1e-5);
}

// Each conditional kind, worn as an equipment option of 0.1, counts only under its condition: own
// kinds once, the team-wide kinds through the hero's own place in its team.
TEST_F(CharacterFormulasTest, ConditionalKindsFollowHealthPlaceAndArenaChoice) {
    InfoUnit hero;
    describe(hero, E_CHARACTER_TYPE::HERO, 101, 1, {100, 100, 60, 200});
    InfoUnit heroTarget;
    describe(heroTarget, E_CHARACTER_TYPE::HERO, 102, 1, {100, 100, 60, 200});
    InfoMonster monster;
    describe(monster, E_CHARACTER_TYPE::MONSTER, 9001, 1, {10, 10, 10, 10});
    // Sizes start at 1, which leaves -1 and 0 free to mean no target and a hero as target in the
    // same column.
    constexpr int kNoTarget = -1;
    constexpr int kHeroTarget = 0;
    struct Case {
        const char* what;
        int ability;
        int kind;
        FormulaPlace place;
        int choice;
        int target;  // a monster of this size, kHeroTarget or kNoTarget
        float actorHp;
        float targetHp;
        float allyHp;
        double expected;
    };
    constexpr FormulaPlace kField = FormulaPlace::FIELD;
    constexpr FormulaPlace kDungeon = FormulaPlace::DUNGEON;
    constexpr FormulaPlace kRaid = FormulaPlace::GUILD_RAID;
    constexpr FormulaPlace kArena = FormulaPlace::ARENA;
    // Most conditions come in pairs on both sides of their limit. Kind 1402 serves two abilities
    // that exclude each other: at an allies' health of 90 % or more it raises the critical chance
    // once, and below that it raises healing four times, 4 x 0.1 = 0.4. Kind 1401 gives half its
    // value to the interval, 0.05, strictly below 50 %. The expected numbers are the bare sums
    // from getPassiveValue, before any base is applied.
    const Case cases[] = {
        {"hp: 1003 on the field", 1, 1003, kField, 0, kNoTarget, 100, 100, 100, 0.1},
        {"hp: no 1003 in a dungeon", 1, 1003, kDungeon, 0, kNoTarget, 100, 100, 100, 0.0},
        {"hp: 1004 in a guild raid", 1, 1004, kRaid, 0, kNoTarget, 100, 100, 100, 0.1},
        {"hp: 1002 in the arena", 1, 1002, kArena, 0, kNoTarget, 100, 100, 100, 0.1},
        {"hp: no 1002 under arena choice 2", 1, 1002, kArena, 2, kNoTarget, 100, 100, 100, 0.0},
        {"hp: 1006 under arena choice 2", 1, 1006, kArena, 2, kNoTarget, 100, 100, 100, 0.1},
        {"hp: no 1006 under another choice", 1, 1006, kArena, 0, kNoTarget, 100, 100, 100, 0.0},
        {"hp: ally 1052 in the arena", 1, 1052, kArena, 0, kNoTarget, 100, 100, 100, 0.1},
        {"hp: no ally 1052 under arena choice 2", 1, 1052, kArena, 2, kNoTarget, 100, 100, 100, 0.0},
        {"hp: ally 1053 on the field", 1, 1053, kField, 0, kNoTarget, 100, 100, 100, 0.1},
        {"hp: no ally 1053 in a dungeon", 1, 1053, kDungeon, 0, kNoTarget, 100, 100, 100, 0.0},
        {"interval: half of 1401 below 50 %", 4, 1401, kField, 0, kHeroTarget, 100, 49, 100, 0.05},
        {"interval: no 1401 at 50 %", 4, 1401, kField, 0, kHeroTarget, 100, 50, 100, 0.0},
        {"interval: no 1401 without a target", 4, 1401, kField, 0, kNoTarget, 100, 10, 100, 0.0},
        {"critical: ally 1402 at an allies' 90 %", 7, 1402, kField, 0, kHeroTarget, 100, 100, 90, 0.1},
        {"critical: no ally 1402 at 89 %", 7, 1402, kField, 0, kHeroTarget, 100, 100, 89, 0.0},
        {"defence: 1403 in full below 80 %", 9, 1403, kField, 0, kHeroTarget, 79, 100, 100, 0.1},
        {"defence: no 1403 at 80 %", 9, 1403, kField, 0, kHeroTarget, 80, 100, 100, 0.0},
        {"defence: 204 against a size-1 monster", 9, 204, kField, 0, 1, 100, 100, 100, 0.1},
        {"defence: 206 against a size-3 monster", 10, 206, kField, 0, 3, 100, 100, 100, 0.1},
        {"defence: no 204 against a hero", 9, 204, kField, 0, kHeroTarget, 100, 100, 100, 0.0},
        {"defence: 207 at 30 % against a monster", 9, 207, kField, 0, 2, 30, 100, 100, 0.1},
        {"defence: no 207 at 31 %", 9, 207, kField, 0, 2, 31, 100, 100, 0.0},
        {"defence: no 207 against a hero", 9, 207, kField, 0, kHeroTarget, 30, 100, 100, 0.0},
        {"defence: 208 at 70 % against a monster", 10, 208, kField, 0, 2, 70, 100, 100, 0.1},
        {"defence: no 208 at 69 %", 10, 208, kField, 0, 2, 69, 100, 100, 0.0},
        {"defence: 209 on the field", 9, 209, kField, 0, kHeroTarget, 100, 100, 100, 0.1},
        {"defence: 210 in a dungeon", 10, 210, kDungeon, 0, kHeroTarget, 100, 100, 100, 0.1},
        {"defence: 211 in the arena", 9, 211, kArena, 0, kHeroTarget, 100, 100, 100, 0.1},
        {"defence: no 211 under arena choice 2", 9, 211, kArena, 2, kHeroTarget, 100, 100, 100, 0.0},
        {"defence: no 209 without a target", 9, 209, kField, 0, kNoTarget, 100, 100, 100, 0.0},
        {"defence: ally 254 against a size-1 monster", 9, 254, kField, 0, 1, 100, 100, 100, 0.1},
        {"defence: ally 257 on the field", 10, 257, kField, 0, kHeroTarget, 100, 100, 100, 0.1},
        {"defence: ally 258 in a dungeon", 9, 258, kDungeon, 0, kHeroTarget, 100, 100, 100, 0.1},
        {"defence: ally 259 in the arena", 10, 259, kArena, 0, kHeroTarget, 100, 100, 100, 0.1},
        {"defence: no ally 259 under arena choice 2", 10, 259, kArena, 2, kHeroTarget, 100, 100, 100, 0.0},
        {"defence: 202 is physical only", 10, 202, kField, 0, kNoTarget, 100, 100, 100, 0.0},
        {"heal: four times 1402 below an allies' 90 %", 13, 1402, kField, 0, kHeroTarget, 100, 100, 89, 0.4},
        {"heal: no 1402 at 90 %", 13, 1402, kField, 0, kHeroTarget, 100, 100, 90, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The new piece takes the place of the last row's in slot 1, so one kind is worn at a
        // time. The replaced pieces stay alive in the fixture's list until TearDown.
        hero.setEquipment(1, piece(c.kind, 0.1f));
        // Rows without a monster still set a size of 1, so that no size is left over from the row
        // before.
        monster.setSize(c.target > 0 ? c.target : 1);
        arenaChoice = c.choice;
        ActorDouble actor(&hero);
        // A team of one, the hero itself: the team-wide kinds then count exactly once and can be
        // expected at the same 0.1 as the hero's own kinds.
        actor.team = {&actor};
        actor.place = c.place;
        actor.hp = c.actorHp;
        actor.allyHp = c.allyHp;
        ActorDouble target(c.target > 0 ? static_cast<InfoCharacter*>(&monster) : &heroTarget);
        target.hp = c.targetHp;
        // The target object exists in every row, but a null pointer goes to the formula when the
        // row asks for none.
        const CombatActor* aimed = c.target == kNoTarget ? nullptr : &target;
        EXPECT_NEAR(
            hero.getPassiveValue(formulaAbility(c.ability), &actor, aimed, FindPassiveType::EQUIPMENT, 0),
            c.expected, 1e-6);
    }
}

// Under arena choice 2, and in the guild-arena view, pets, job passives and creature skills give
// nothing; the other sources still count.
TEST_F(CharacterFormulasTest, ArenaChoiceTwoAndTheGuildArenaViewLeaveOutPetsJobsAndCreatureSkills) {
    InfoUnit hero;
    describe(hero, E_CHARACTER_TYPE::HERO, 101, 1, {100, 100, 60, 200});
    hero.setEquipment(1, piece(101, 0.1f));
    deck = {{101, 0.1f}};
    FormulaPet pet;
    describe(pet, E_CHARACTER_TYPE::PET, 5001, 4, {10, 10, 10, 10});
    pet.setInfoSkill(2, passiveSkill(101, 0.1f));
    pet.setPetSkillLevel(2, 1);
    class FormulaCreature : public InfoMonster {
    public:
        using InfoCharacter::setInfoSkill;
    } creature;
    describe(creature, E_CHARACTER_TYPE::MONSTER, 3001, 1, {10, 10, 10, 10});
    creature.setIsZuvuvor(true);
    creature.setEvolution(1);
    creature.setInfoSkill(4, passiveSkill(101, 0.1f));
    // The two job lists are separate sources, JOB and JOB2, and get the same passive, so that both
    // can be tested with one expected value.
    for (int list : {0, 1}) {
        auto* job = new InfoJobSkill();
        job->setJobSkill(101);
        job->setJobType(1);
        job->setValue(0.1f);
        (list == 0 ? manager.skills().jobSkillList : manager.skills().jobSkill2List).adopt(job);
    }
    CharacterTables::Player hooks = manager.characters().GetPlayer();
    // The hook ignores the side and reports one learnt passive for whichever list is asked for.
    // Its job type 1 and passive 101 match the rows adopted above; without a matching row there
    // would be no value to read.
    hooks.jobPassives = [](int list, bool) {
        StructJobSkill learnt;
        learnt.setJobType(list, 1);
        learnt.setPassive(101);
        learnt.setLevel(1);
        return std::vector<StructJobSkill>{learnt};
    };
    manager.characters().SetPlayer(hooks);
    bool guildArenaView = false;
    CharacterTables::Battlefield field;
    // The reference lets the loop below switch the view between calls. It is also why TearDown has
    // to empty the battlefield hooks: the flag ends with this test.
    field.guildArenaView = [&guildArenaView] { return guildArenaView; };
    manager.characters().SetBattlefield(field);

    struct Source {
        InfoCharacter* record;
        FindPassiveType source;
        bool leftOut;
    };
    // Each source is worth 0.1 for kind 101, so any pairing of battle and source expects either
    // 0.1 or nothing.
    const Source sources[] = {
        {&pet, FindPassiveType::PET, true},         {&hero, FindPassiveType::JOB, true},
        {&hero, FindPassiveType::JOB2, true},       {&creature, FindPassiveType::ZUVUVOR_SKILL, true},
        {&hero, FindPassiveType::EQUIPMENT, false}, {&hero, FindPassiveType::DECK, false},
    };
    struct Battle {
        const char* what;
        bool withActor;
        FormulaPlace place;
        int choice;
        bool view;
        bool leavesOut;
    };
    // Choice 2 works only together with the arena: on the field, or in the arena under choice 1,
    // nothing is left out. The guild-arena view has the same effect without an actor, when no
    // place can be asked for.
    const Battle battles[] = {
        {"arena under choice 2", true, FormulaPlace::ARENA, 2, false, true},
        {"arena under another choice", true, FormulaPlace::ARENA, 1, false, false},
        {"field under choice 2", true, FormulaPlace::FIELD, 2, false, false},
        {"guild-arena view", false, FormulaPlace::FIELD, 0, true, true},
        {"no actor outside the view", false, FormulaPlace::FIELD, 0, false, false},
    };
    for (const Battle& b : battles) {
        for (const Source& s : sources) {
            SCOPED_TRACE(std::string(b.what) + ", source " + std::to_string(static_cast<int>(s.source)));
            arenaChoice = b.choice;
            guildArenaView = b.view;
            ActorDouble actor(s.record);
            actor.place = b.place;
            // A source is silent only if both the battle leaves something out and the source is
            // one of those left out; equipment and deck keep their 0.1 throughout.
            EXPECT_FLOAT_EQ(
                s.record->findPassiveValue(101, b.withActor ? &actor : nullptr, nullptr, s.source, 0, 0),
                b.leavesOut && s.leftOut ? 0.0f : 0.1f);
        }
    }
}

TEST_F(CharacterFormulasTest, AlliesAreTheTeamWithAnActorAndThePlacedTeamWithout) {
    InfoUnit hero;
    describe(hero, E_CHARACTER_TYPE::HERO, 101, 1, {100, 100, 60, 200});
    InfoUnit ally;
    describe(ally, E_CHARACTER_TYPE::HERO, 102, 1, {100, 100, 60, 200});
    ally.setEquipment(1, piece(151, 0.1f));
    hero.setEquipment(1, piece(151, 0.2f));
    // The hero's own ally kind counts for itself, as the team includes it.
    ActorDouble actor(&hero);
    ActorDouble friendActor(&ally);
    actor.team = {&actor, &friendActor};
    // Kind 151 is shared with the team: the hero's 0.2 and the ally's 0.1 add up to 0.3.
    EXPECT_NEAR(hero.getPassiveValue(FormulaAbility::ATTACK, &actor, nullptr, FindPassiveType::EQUIPMENT, 0),
                0.3, 1e-6);
    // Without an actor the hero must be placed in the content's team.
    player.addHero(new InfoUnit(hero))->setIdx(101);
    // Slot type 2 has no team yet. The hero then loses even its own 0.2, as a team-wide kind
    // reaches it only through its place in the team.
    EXPECT_FLOAT_EQ(
        hero.getPassiveValue(FormulaAbility::ATTACK, nullptr, nullptr, FindPassiveType::EQUIPMENT, 2), 0.0f);
    std::vector<InfoCharacter*> none = hero.getAllyInfoVector(nullptr, FindPassiveType::EQUIPMENT, 2);
    EXPECT_TRUE(none.empty());
    player.teams[2] = {101};
    std::vector<InfoCharacter*> allies = hero.getAllyInfoVector(nullptr, FindPassiveType::EQUIPMENT, 2);
    ASSERT_EQ(allies.size(), 1u);
    // The records come back with a reference for the caller, who has to release each one; the
    // vector itself does not.
    for (InfoCharacter* one : allies) static_cast<platform::Ref*>(one)->release();
    // Costumes, guilds, job and deck passives have no allies.
    EXPECT_TRUE(hero.getAllyInfoVector(&actor, FindPassiveType::DECK, 0).empty());
}

TEST_F(CharacterFormulasTest, PassiveSkillsGiveValuesOrEffectValues) {
    FormulaHero hero;
    describe(hero, E_CHARACTER_TYPE::HERO, 101, 1, {100, 100, 60, 200});
    InfoSkill* critical = passiveSkill(10001, 3.0f);
    // Kind 10001 carries two effects in one skill: effect 1 feeds the critical chance and effect 2
    // the critical damage. The plain value of 3.0 is there to show that neither of them reads it.
    critical->setEffectValue(1, 0.1f);
    critical->setEffectValueAdd(1, 0.01f);
    critical->setEffectValue(2, 0.2f);
    critical->setEffectValueAdd(2, 0.02f);
    hero.setInfoSkill(4, critical);
    hero.setInfoSkill(5, passiveSkill(601, 0.1f, 0.05f));
    // Evolution 14 puts slot 4 at level 4 and slot 5 at level 3.
    hero.setEvolution(14);
    ASSERT_EQ(hero.getSkillLevel(4), 4);
    const int level4 = hero.getSkillLevel(4);
    const int level5 = hero.getSkillLevel(5);
    // At level 4 the critical chance is 0.1 + 3 x 0.01 = 0.13 and the critical damage 0.2 + 3 x
    // 0.02 = 0.26: the first level adds nothing.
    EXPECT_NEAR(
        hero.getPassiveValue(FormulaAbility::CRITICAL_CHANCE, nullptr, nullptr, FindPassiveType::SKILL, 0),
        0.1f + 0.01f * (level4 - 1), 1e-6);
    EXPECT_NEAR(
        hero.getPassiveValue(FormulaAbility::CRITICAL_DAMAGE, nullptr, nullptr, FindPassiveType::SKILL, 0),
        0.2f + 0.02f * (level4 - 1), 1e-6);
    EXPECT_NEAR(hero.getPassiveValue(FormulaAbility::HEAL_TAKEN, nullptr, nullptr, FindPassiveType::SKILL, 0),
                hero.getSkillValue(5, level5), 1e-6);
    // A hero asked for its pet source gives 0 though it has the kind in slot 4, since the source
    // has to fit the sort of record.
    EXPECT_FLOAT_EQ(hero.findPassiveValue(10001, nullptr, nullptr, FindPassiveType::PET, 0, 1), 0.0f);

    FormulaPet pet;
    describe(pet, E_CHARACTER_TYPE::PET, 5001, 4, {10, 10, 10, 10});
    pet.setInfoSkill(2, passiveSkill(101, 0.1f, 0.01f));
    pet.setInfoSkill(4, passiveSkill(101, 0.2f));
    pet.setPetSkillLevel(2, 3);
    pet.setPetSkillLevel(4, 1);
    // The reverse holds for a pet: its skills answer to PET, not to SKILL. Slots 2 and 4 have the
    // same kind and are summed, 0.1 + 2 x 0.01 from level 3 and 0.2 from level 1, which makes
    // 0.32.
    EXPECT_FLOAT_EQ(pet.findPassiveValue(101, nullptr, nullptr, FindPassiveType::SKILL, 0, 0), 0.0f);
    EXPECT_NEAR(pet.findPassiveValue(101, nullptr, nullptr, FindPassiveType::PET, 0, 0), 0.1f + 0.02f + 0.2f,
                1e-6);
}

TEST_F(CharacterFormulasTest, SealsCountForTheTeamsCreatureOnThePlayersSide) {
    auto* seal = new InfoZuvuvorGroth();
    seal->setIdx(31);
    seal->setBuffIdx(1001);
    manager.growth().zuvuvorGrothList.adopt(seal);
    InfoMonster creature;
    describe(creature, E_CHARACTER_TYPE::MONSTER, 3001, 1, {10, 10, 10, 100});
    creature.setIsZuvuvor(true);
    creature.setSealIdx(2, 31);
    InfoMonster other;
    describe(other, E_CHARACTER_TYPE::MONSTER, 3002, 1, {10, 10, 10, 100});
    other.setIsZuvuvor(true);
    other.setSealIdx(1, 31);
    CharacterTables::Player hooks = manager.characters().GetPlayer();
    hooks.equipZuvuvor = [&creature](int) { return &creature; };
    // The dungeon team has gaps: slot 0 holds the other creature, slot 3 this one, and the rest
    // are null. The lookup must pass over the empty slots and go on to the last filled one.
    hooks.equipZuvuvorDungeon = [&](int slot) {
        return slot == 0 ? &other : slot == 3 ? &creature : nullptr;
    };
    hooks.findZuvuvorSlot = [](int, int) { return 0; };
    // The value encodes who was asked: 3001 gives 1 plus a tenth of n, while 3002 would give 2
    // plus that. The expected 1.1 therefore proves that the creature's own seal was read, with n
    // at 1, and not the seal of the other creature.
    hooks.zuvuvorSealPassiveVal = [](int zuvuvor, int sealIdx, int n) {
        return sealIdx == 31 ? static_cast<float>(zuvuvor - 3000) + 0.1f * static_cast<float>(n) : 0.0f;
    };
    manager.characters().SetPlayer(hooks);
    ActorDouble enemy(&creature);
    // The same record as in the first case, but on the enemy's side: the seals are the player's
    // growth and count for nothing there.
    enemy.mine = false;
    struct Case {
        const char* what;
        const CombatActor* actor;
        int slotType;
        float expected;
    };
    const Case cases[] = {
        {"the team's creature, seal 2", nullptr, 2, 1.1f},
        {"no seals in slot type 14", nullptr, 14, 0.0f},
        {"no seals on the enemy side", &enemy, 2, 0.0f},
        {"the creature-dungeon slot that holds this creature", nullptr, 28, 1.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(
            creature.findPassiveValue(1001, c.actor, nullptr, FindPassiveType::ZUVUVOR_SEAL, c.slotType, 0),
            c.expected);
    }
    EXPECT_TRUE(creature.getAllyInfoVector(nullptr, FindPassiveType::ZUVUVOR_SEAL, 14).empty());
    std::vector<InfoCharacter*> dungeon =
        creature.getAllyInfoVector(nullptr, FindPassiveType::ZUVUVOR_SEAL, 28);
    // The vector compares pointers, so these are the very records from the hook and not copies, in
    // slot order and without the empty slots.
    EXPECT_EQ(dungeon, (std::vector<InfoCharacter*>{&other, &creature}));
    // The records live on the stack, so these releases must undo exactly the references the call
    // took.
    for (InfoCharacter* one : dungeon) static_cast<platform::Ref*>(one)->release();
    // Seals are a creature's only.
    InfoUnit hero;
    describe(hero, E_CHARACTER_TYPE::HERO, 101, 1, {1, 1, 1, 1});
    EXPECT_FLOAT_EQ(hero.findPassiveValue(1001, nullptr, nullptr, FindPassiveType::ZUVUVOR_SEAL, 2, 0), 0.0f);
}

TEST_F(CharacterFormulasTest, CoolTimeArtifactShortensDownToTheFloor) {
    GameManager::SetSettingValue(E_SETTING::HALIDOM_SKILL_COOLTIME_MAX, 0.5f);
    InfoUnit hero;
    describe(hero, E_CHARACTER_TYPE::HERO, 101, 1, {100, 100, 60, 200});
    hero.setArtifactLevel(20);
    adoptArtifact(101, 20, 0, 10);
    struct Case {
        float bonus;
        int artifactLevel;
        double expected;
    };
    // The artifact takes its 10 % off what the other bonuses leave: 0.8 x 0.9 = 0.72. From 0.52 it
    // would reach 0.468 and stops at the floor of 0.5. The floor binds the artifact alone: a rate
    // of 0.4 that is already below it stays at 0.4 and is not raised. At level 19 no row matches,
    // which leaves 0.8.
    const Case cases[] = {{0.2f, 20, 0.72}, {0.48f, 20, 0.5}, {0.6f, 20, 0.4}, {0.2f, 19, 0.8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bonus);
        hero.setArtifactLevel(c.artifactLevel);
        deck = {{1101, c.bonus}};
        EXPECT_NEAR(hero.getAbility(FormulaAbility::COOL_TIME, nullptr, nullptr, 0), c.expected, 1e-6);
    }
}

TEST_F(CharacterFormulasTest, BuffRaisesStatsOnlyForThePlayersOwnBattles) {
    auto* item = new InfoItem();
    item->setIdx(2001);
    item->setValue(0.2f);
    manager.equipment().itemList.adopt(item);
    InfoUnit hero;
    describe(hero, E_CHARACTER_TYPE::HERO, 101, 3, {100, 100, 60, 200});
    ActorDouble actor(&hero);
    bool lapTime = false;
    CharacterTables::Battlefield field;
    // Read through a reference, so each row below can switch the lap time without setting the
    // hooks again.
    field.lapTimeNow = [&lapTime] { return lapTime; };
    manager.characters().SetBattlefield(field);
    buffSeconds = 30;
    // The item's 0.2 makes 100 into 120, with or without an actor; a hero outside battle shows the
    // buff as well.
    EXPECT_NEAR(hero.getAbility(FormulaAbility::DEFENCE_BASE, nullptr, nullptr, 0), 120.0, 1e-4);
    EXPECT_NEAR(hero.getAbility(FormulaAbility::DEFENCE_BASE, &actor, nullptr, 0), 120.0, 1e-4);
    // The second flag switches the buff off, even while it still has time left.
    EXPECT_NEAR(hero.getAbility(FormulaAbility::DEFENCE_BASE, nullptr, nullptr, true, false, true, 0, 0),
                100.0, 1e-4);
    struct Case {
        const char* what;
        bool supporter, mine, lapTime;
        FormulaPlace place;
        int seconds;
    };
    // Each row departs from the working case above in a single respect, so a 100 can be put down
    // to that one condition.
    const Case plain[] = {
        {"supporter", true, true, false, FormulaPlace::FIELD, 30},
        {"enemy", false, false, false, FormulaPlace::FIELD, 30},
        {"lap time", false, true, true, FormulaPlace::FIELD, 30},
        {"arena", false, true, false, FormulaPlace::ARENA, 30},
        {"run out", false, true, false, FormulaPlace::FIELD, 0},
    };
    for (const Case& c : plain) {
        SCOPED_TRACE(c.what);
        actor.supporter = c.supporter;
        actor.mine = c.mine;
        actor.place = c.place;
        lapTime = c.lapTime;
        buffSeconds = c.seconds;
        EXPECT_NEAR(hero.getAbility(FormulaAbility::DEFENCE_BASE, &actor, nullptr, 0), 100.0, 1e-4);
    }
}

TEST_F(CharacterFormulasTest, StatsAddArtifactAndEquipmentByKind) {
    InfoUnit hero;
    describe(hero, E_CHARACTER_TYPE::HERO, 101, 1, {100, 100, 60, 200});
    // The last argument leaves out the record's own table stat, so with no artifact and no
    // equipment nothing remains.
    EXPECT_DOUBLE_EQ(hero.getStat(FormulaStat::STAT1, nullptr, nullptr, true), 0.0);
    hero.setArtifactLevel(3);
    adoptArtifact(101, 3, 7, 0);
    InfoEquip* weapon = piece(0, 0.0f);
    InfoEquip* relic = piece(0, 0.0f);
    for (InfoEquip* one : {weapon, relic}) {
        one->setGrade(3);
        one->setStatStartGrade(1);
    }
    // Slot 1 gives a flat amount, while slot 5 gives a rate, which is why 20 and 0.1 stand for
    // different things here.
    weapon->setPureStatData(1, 20.0f);
    relic->setPureStatData(1, 0.1f);
    hero.setEquipment(1, weapon);
    hero.setEquipment(5, relic);
    // The pieces are asked for their own values, so the expectation does not depend on how grades
    // scale them. The check that follows matters: with a flat value of 0, the sums below would
    // hold without the weapon being counted.
    const double flat = weapon->getStatValue(1, InfoEquip::NextValueType::CURRENT, 0);
    const double rate = relic->getStatValue(1, InfoEquip::NextValueType::CURRENT, 0);
    ASSERT_GT(flat, 0.0);
    // The relic raises everything summed before it, the flat pieces and the artifact included.
    EXPECT_NEAR(hero.getStat(FormulaStat::STAT1, nullptr, nullptr), (100 + 7 + flat) * (1 + rate), 1e-4);
    EXPECT_NEAR(hero.getStat(FormulaStat::STAT1, nullptr, nullptr, true), (7 + flat) * (1 + rate), 1e-4);

    // A plain monster ignores what it wears; a creature adds it.
    InfoMonster monster;
    describe(monster, E_CHARACTER_TYPE::MONSTER, 9001, 1, {100, 100, 60, 200});
    weapon->setWearer(0);
    monster.setEquipment(1, weapon);
    // The same piece gives nothing to a plain monster and its full flat value once the record
    // becomes a creature; the creature flag alone decides.
    EXPECT_DOUBLE_EQ(monster.getStat(FormulaStat::STAT1, nullptr, nullptr), 100.0);
    monster.setIsZuvuvor(true);
    EXPECT_NEAR(monster.getStat(FormulaStat::STAT1, nullptr, nullptr), 100.0 + flat, 1e-4);
}

TEST_F(CharacterFormulasTest, StatConversionAndStatCopy) {
    InfoUnit hero;
    describe(hero, E_CHARACTER_TYPE::HERO, 101, 1, {100, 100, 60, 200});
    deck = {{2601, 0.5f}};
    // Kind 2601 turns half of stat 3 into stat 4: 200 + 0.5 x 60 = 230. The deck is cleared
    // afterwards so that it cannot reach the stat-copy results.
    EXPECT_NEAR(hero.getStat(FormulaStat::STAT4, nullptr, nullptr), 200 + 0.5 * 60, 1e-4);
    deck.clear();

    InfoUnit model;
    describe(model, E_CHARACTER_TYPE::HERO, 102, 1, {300, 100, 60, 200});
    ActorDouble copier(&hero);
    ActorDouble source(&model);
    // The percentages of both effects add up, also the one without a caster: 1 + 0.1 + 0.1 = 1.2,
    // so 360 from the model's 300. Compounding them would give 363.
    copier.effects[406] = {{&source, 10.0f}, {nullptr, 10.0f}};
    EXPECT_NEAR(hero.getStat(FormulaStat::STAT1, &copier, nullptr), 1.2 * 300, 1e-4);
    // Without a caster the record keeps its own.
    copier.effects[406] = {{nullptr, 10.0f}};
    // With nobody to copy from, the 10 % is dropped as well: the result is 100, not 110.
    EXPECT_NEAR(hero.getStat(FormulaStat::STAT1, &copier, nullptr), 100.0, 1e-4);
    // Two actors copying each other end at the first repeat instead of recursing.
    copier.effects[406] = {{&source, 0.0f}};
    // The copier takes the source's stat, which would in turn take the copier's. The chain stops
    // when it meets an actor again, and the source's own 300 is the result.
    source.effects[406] = {{&copier, 0.0f}};
    EXPECT_NEAR(hero.getStat(FormulaStat::STAT1, &copier, nullptr), 300.0, 1e-4);
}

TEST_F(CharacterFormulasTest, BattleScoreTruncatesEachTermInOrder) {
    InfoUnit dealer;
    describe(dealer, E_CHARACTER_TYPE::HERO, 101, 2, {1013, 15, 0, 0});
    // The rate scales the stats before they are weighted: 1013 becomes 101.3 and then, with a
    // weight of 2.5, 253.25. The fraction is cut away, not rounded.
    dealer.setStatRate(0.1f);
    InfoUnit fixedTanker;
    describe(fixedTanker, E_CHARACTER_TYPE::HERO, 137, 3, {40, 0, 0, 0});
    InfoUnit slow;
    describe(slow, E_CHARACTER_TYPE::HERO, 103, 4, {0, 0, 0, 0});
    InfoUnit negative;
    describe(negative, E_CHARACTER_TYPE::HERO, 104, 5, {10, 5, 0, 0});
    InfoMonster monster;
    describe(monster, E_CHARACTER_TYPE::MONSTER, 9001, 3, {30, 0, 0, 0});
    InfoMonster creature;
    describe(creature, E_CHARACTER_TYPE::MONSTER, 9002, 3, {30, 0, 0, 0});
    creature.setIsZuvuvor(true);
    InfoPet pet;
    describe(pet, E_CHARACTER_TYPE::PET, 5001, 4, {0, 0, 0, 0});
    pet.setEvolution(7);
    pet.setPetSkillLevel(2, 3);
    pet.setPetSkillLevel(3, 2);

    adoptWeights(1, 2, {{1, 2.5f}});
    adoptWeights(1, 1, {{1, 1.0f}});
    adoptWeights(1, 3, {{1, 3.0f}});
    adoptWeights(3, 3, {{1, 5.0f}});
    // Move speed 3 x 1 first, then the attack interval 1 x -2.5: 0, not 3.
    adoptWeights(1, 4, {{9, 1.0f / 40.0f}, {10, -2.5f}});
    // The first term is -10 and is held at 0 before the next adds 5. Summing first would give -5,
    // and the score would end at 0.
    adoptWeights(1, 5, {{1, -1.0f}, {2, 1.0f}});
    adoptWeights(2, 4, {}, 100.0f);
    slow.setMoveSpeed(120);

    struct Case {
        const char* what;
        const InfoCharacter* record;
        std::uint32_t expected;
    };
    // Hero 137 has class 3, whose row would give 40 x 3 = 120; the tanker row gives 40. Monster
    // and creature share stats and class, so 30 x 3 = 90 against 30 x 5 = 150 shows the different
    // row types. The pet counts its evolution and skill levels, (7 + 3 + 2 + 0) x 100 = 1200.
    const Case cases[] = {
        {"2.5 x 101.3 = 253.25", &dealer, 253},
        {"hero 137 uses the tanker row", &fixedTanker, 40},
        {"abilities 5 before 4", &slow, 0},
        {"a negative sum is 0 and later terms add from 0", &negative, 5},
        {"a plain monster uses the unit row", &monster, 90},
        {"a creature uses the creature row", &creature, 150},
        {"pet evolution 7 and levels 3, 2, 0", &pet, 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.record->getBattleScore(), c.expected);
    }

    // Half a point of each of two stats is cut away twice.
    InfoUnit halves;
    describe(halves, E_CHARACTER_TYPE::HERO, 105, 1, {15, 15, 0, 0});
    halves.setStatRate(0.1f);
    // A row for type 1 and class 1 exists from the cases above and has to go before another with
    // the same key is adopted.
    loader_kit::reset();
    adoptWeights(1, 1, {{1, 0.5f}, {2, 0.5f}});
    // Each stat is 15 x 0.1 = 1.5 and each term 0.75, cut to 0 on its own. A single cut at the end
    // would leave 1 from the sum of 1.5.
    EXPECT_EQ(halves.getBattleScore(), 0u);
    InfoUnit noRow;
    describe(noRow, E_CHARACTER_TYPE::HERO, 106, 2, {15, 15, 0, 0});
    // The reset also removed the row for class 2; a record without a row scores 0 instead of
    // failing.
    EXPECT_EQ(noRow.getBattleScore(), 0u);
}

TEST_F(CharacterFormulasTest, SkinNamesAndTheArtifactLevelCap) {
    InfoUnit hero;
    describe(hero, E_CHARACTER_TYPE::HERO, 101, 1, {1, 1, 1, 1});
    auto* costume = new InfoCostume();
    costume->setIdx(11);
    costume->setCharacterId(101);
    costume->setRidx("summer");
    manager.characters().costumeList.adopt(costume);
    auto* otherCostume = new InfoCostume();
    otherCostume->setIdx(12);
    otherCostume->setCharacterId(102);
    otherCostume->setRidx("winter");
    manager.characters().costumeList.adopt(otherCostume);
    InfoMonster monster;
    describe(monster, E_CHARACTER_TYPE::MONSTER, 9001, 1, {1, 1, 1, 1});
    // Monsters and heroes have different names for their plain skin, "default" and "basic".
    EXPECT_EQ(monster.getSkinName(false), "default");
    EXPECT_EQ(hero.getSkinName(false), "basic");
    hero.setCostumeIdx(11);
    EXPECT_EQ(hero.getSkinName(false), "summer");
    // With true the costume is passed over and the plain skin is named, though costume 11 is still
    // worn.
    EXPECT_EQ(hero.getSkinName(true), "basic");
    // Costume 12 exists but belongs to character 102, so hero 101 falls back to the plain skin.
    hero.setCostumeIdx(12);
    EXPECT_EQ(hero.getSkinName(false), "basic");

    ASSERT_TRUE(loader_kit::loadRow("character_data_maxlevel", false, "{\"level\": 0, \"max_level\": 60}"));
    loader_kit::drain();
    adoptArtifact(101, 10, 0, 0);  // unique value 1 is 5
    // No artifact row exists for level 9, so the table's cap of 60 stands. At level 10 the row's
    // unique value 1 adds 5, which makes 65.
    hero.setArtifactLevel(9);
    EXPECT_EQ(hero.getMaxLevel(), 60);
    hero.setArtifactLevel(10);
    EXPECT_EQ(hero.getMaxLevel(), 65);
}

}  // namespace
