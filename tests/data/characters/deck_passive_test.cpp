/*
 * The tests feed single deck passive rows to the loader as JSON, fetch the record by its idx from
 * the character tables, and check both the stored columns and the level it gives a team. That
 * level is the number of distinct team heroes matching a condition, less the row's minimum, so it
 * may be negative. A team is passed as a list or found through a slot number, and its heroes are
 * looked up in the player double, which must be filled before a level is asked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/characters/character_rows.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_deck_passive.h"
#include "data/characters/player_double.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"

namespace {

using loader_test::rowJson;
namespace rows = character_rows;

// One real condition, 2, and four empty ones. Heroes added with 2 as the second argument of
// addHero match it under TRIBE.
const std::string kTribeTwo[5] = {"2", "0", "0", "0", "0"};

TEST(DeckPassiveLoader, LoaderKit) {
    const std::string heroes[5] = {"101", "102", "103", "0", "0"};
    loader_kit::checkTable<InfoDeckPassive>(
        {"deck_passive", rows::deckPassive(4, 3, 2, heroes),
         [](GameManager& m) { return m.characters().GetDeckPassiveInfo(4); },
         [](const InfoDeckPassive& r) {
             EXPECT_EQ(r.getType(), 3);
             EXPECT_EQ(r.getMin(), 2);
             EXPECT_EQ(r.getMax(), 5);
             EXPECT_EQ(r.getNameKey(), "dp_name");
             EXPECT_EQ(r.getDescKey(), "dp_desc");
             EXPECT_EQ(r.getConditionKey(), "dp_cond");
             // The zeros of unused condition columns are stored too, so the list has five entries
             // whatever the row fills.
             EXPECT_EQ(r.getConditions(), (std::vector<int>{101, 102, 103, 0, 0}));
             EXPECT_EQ(r.getPassiveMaxSize(), 3);
             // Bonus getters count from 0: index 2 is the third kind, 103, and index 1 reads the
             // second value, 2.5.
             EXPECT_EQ(r.getActivePassiveIdx(2), 103);
             EXPECT_FLOAT_EQ(r.getActivePassiveValue(1), 2.5f);
             EXPECT_FLOAT_EQ(r.getActivePassiveAdd(0), 0.1f);
         }});
}

class DeckPassiveTest : public loader_kit::TableTest {
protected:
    DeckPassiveTest() : TableTest("deck_passive") {}

    // Loads a row under a fresh idx, so records fetched earlier in the same test are neither
    // replaced nor refreshed. The table keeps the record; callers only borrow the pointer.
    InfoDeckPassive* passive(int type, int min, const std::string (&conditions)[5], int k1 = 101,
                             int k2 = 102, int k3 = 103) {
        // EXPECT_TRUE is needed here because the ASSERT macros return without a value, which a
        // function returning a pointer can't do.
        EXPECT_TRUE(
            load(false, rowJson(rows::deckPassive(++lastIdx, type, min, conditions, k1, k2, k3), {})));
        return manager.characters().GetDeckPassiveInfo(lastIdx);
    }

    PlayerDouble player;
    int lastIdx = 0;
};

TEST_F(DeckPassiveTest, LevelIsMatchingHeroesLessTheMinimum) {
    player.addHero(1, 2);
    player.addHero(2, 2);
    player.addHero(3, 2);
    player.addHero(4, 1);
    const InfoDeckPassive* tribe = passive(InfoDeckPassive::TRIBE, 2, kTribeTwo);
    struct Case {
        std::vector<int> team;
        int level;
    };
    // With a minimum of 2, heroes 1, 2 and 3 give 3 - 2 = 1, the pair 1 and 4 gives 1 - 2 = -1,
    // and an empty team gives 0 - 2 = -2.
    const Case cases[] = {
        {{1, 2, 3}, 1},    {{1, 4}, -1}, {{}, -2}, {{1, 1, 1, 2}, 0},  // each hero counts once
        {{0, 9, 1, 2}, 0},  // empty slots and heroes the player lacks count nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.team));
        EXPECT_EQ(tribe->getActiveLevel(c.team), c.level);
    }
}

TEST_F(DeckPassiveTest, EachConditionKindReadsThePlayersHero) {
    player.addHero(1, 0, 4)->setCostumeIdx(7);
    player.addHero(2, 0, 4);
    player.addHero(3, 0, 1)->setCostumeIdx(8);
    const std::string classFour[5] = {"4", "0", "0", "0", "0"};
    const std::string heroes[5] = {"2", "3", "0", "0", "0"};
    const std::string costumes[5] = {"7", "0", "0", "0", "0"};
    const std::vector<int> team = {1, 2, 3};
    // Heroes 1 and 2 are of class 4, so two matches less the minimum of 1 give 1. The HERO row
    // below reaches 1 in the same way through heroes 2 and 3.
    EXPECT_EQ(passive(InfoDeckPassive::CLASS, 1, classFour)->getActiveLevel(team), 1);
    EXPECT_EQ(passive(InfoDeckPassive::HERO, 1, heroes)->getActiveLevel(team), 1);
    // Hero 2 wears no costume although 0 is among the conditions.
    EXPECT_EQ(passive(InfoDeckPassive::COSTUME, 1, costumes)->getActiveLevel(team), 0);
    // Type 9 matches nobody, not even hero 1 who wears costume 7. The minimum of 0 makes that
    // visible as 0 instead of a negative level.
    EXPECT_EQ(passive(9, 0, costumes)->getActiveLevel(team), 0);
}

TEST_F(DeckPassiveTest, TheTeamComesFromTheArenaWhileOneRunsElseFromTheContent) {
    player.addHero(1, 2);
    player.addHero(2, 2);
    player.addHero(3, 2);
    player.teams[9] = {1, 2, 3};
    player.teams[4] = {1};
    const InfoDeckPassive* tribe = passive(InfoDeckPassive::TRIBE, 2, kTribeTwo);
    // Slot 4 holds one matching hero, so 1 - 2 = -1, while the three heroes stored under 9 give 3
    // - 2 = 1 on the next line.
    EXPECT_EQ(tribe->getActiveLevel(4, true), -1);
    EXPECT_EQ(tribe->getActiveLevel(10, true), 1) << "slot type 10 reads the team of 9";

    CharacterTables& characters = manager.characters();
    // Once this callback returns true its list replaces the stored team. The second argument of
    // getActiveLevel picks the side: true gives heroes 1 and 2 and level 0, false gives hero 3
    // alone and level -1.
    characters.SetArenaTeams([](bool mine, std::vector<int>& indexes) {
        indexes = mine ? std::vector<int>{1, 2} : std::vector<int>{3};
        return true;
    });
    EXPECT_EQ(tribe->getActiveLevel(4, true), 0);
    EXPECT_EQ(tribe->getActiveLevel(4, false), -1);
    characters.SetArenaTeams({});
}

TEST_F(DeckPassiveTest, BonusNIsEntryNOfTheRowAndTheSizeCountsTheNonZeroKinds) {
    // Readers take getPassiveMaxSize entries from the first, so a gap hides the bonus after it.
    const InfoDeckPassive* gap = passive(InfoDeckPassive::TRIBE, 0, kTribeTwo, 0, 7, 0);
    // Kinds 0, 7, 0 hold one non-zero entry, so the size is 1 although the 7 sits at index 1.
    // Entry 0 still carries its value and add.
    ASSERT_EQ(gap->getPassiveMaxSize(), 1);
    EXPECT_EQ(gap->getActivePassiveIdx(0), 0);
    EXPECT_FLOAT_EQ(gap->getActivePassiveValue(0), 1.5f);
    EXPECT_FLOAT_EQ(gap->getActivePassiveAdd(0), 0.1f);
    EXPECT_EQ(gap->getActivePassiveIdx(1), 7);
    EXPECT_FLOAT_EQ(gap->getActivePassiveValue(1), 2.5f);
    EXPECT_FLOAT_EQ(gap->getActivePassiveAdd(1), 0.2f);
    EXPECT_EQ(gap->getActivePassiveIdx(2), 0);
    // Past the three entries the kind is -1, which tells a bad index from an empty entry, whose
    // kind is 0. Values and adds give 0 for a bad index.
    EXPECT_EQ(gap->getActivePassiveIdx(3), -1);

    const InfoDeckPassive* full = passive(InfoDeckPassive::TRIBE, 0, kTribeTwo);
    EXPECT_EQ(full->getActivePassiveIdx(3), -1);
    EXPECT_EQ(full->getActivePassiveIdx(-1), -1);
    EXPECT_FLOAT_EQ(full->getActivePassiveValue(-1), 0.0f);
    EXPECT_FLOAT_EQ(full->getActivePassiveAdd(3), 0.0f);
}

TEST_F(DeckPassiveTest, ARowMissingABonusFilesNothingAndARefreshRebuildsTheLists) {
    loader_test::Columns row = rows::deckPassive(5, 1, 2, kTribeTwo);
    // Dropping one bonus column must reject the whole row: the load fails and no half-filled
    // record can be found under idx 5.
    std::erase_if(row, [](const auto& column) { return column.first == "passive_2"; });
    EXPECT_FALSE(load(false, rowJson(row, {})));
    EXPECT_EQ(manager.characters().GetDeckPassiveInfo(5), nullptr);

    ASSERT_TRUE(load(false, rowJson(rows::deckPassive(5, 1, 2, kTribeTwo), {})));
    InfoDeckPassive* record = manager.characters().GetDeckPassiveInfo(5);
    ASSERT_TRUE(load(true, rowJson(rows::deckPassive(5, 1, 2, kTribeTwo, 0, 0, 9), {{"condition_1", "3"}})));
    // A refresh writes into the existing record, so pointers taken before it stay good. The lists
    // must be emptied first: appending would leave ten conditions with the old 2 in front instead
    // of five starting with 3.
    EXPECT_EQ(manager.characters().GetDeckPassiveInfo(5), record);
    EXPECT_EQ(record->getConditions().size(), 5u);
    EXPECT_EQ(record->getConditions().front(), 3);
    EXPECT_EQ(record->getPassiveMaxSize(), 1);
    EXPECT_EQ(record->getActivePassiveIdx(0), 0);
    EXPECT_EQ(record->getActivePassiveIdx(2), 9);
}

}  // namespace
