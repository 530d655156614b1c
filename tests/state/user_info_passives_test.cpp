/*
 * Checks the bonuses that come from guild and job passives, creature seals and the arena deck,
 * each set up through the user and often read again through the character tables. Those tables get
 * the player's values from the user, so both ways of reading must agree. The seal and deck tests
 * first put their own rows into the game tables, because the bonus is worked out from a row
 * together with the player's state.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "data/characters/character_rows.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_character.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_zuvuvor_groth.h"
#include "data/guild/info_guild.h"
#include "player_fixture.h"

namespace {

using UserInfoPassivesTest = PlayerFixture;

TEST_F(UserInfoPassivesTest, GuildsAreMadeOnceAndJobListsKeptApart) {
    InfoGuild* guild = user().getGuildInfo();
    EXPECT_EQ(user().getGuildInfo(), guild);
    EXPECT_NE(user().getAnotherGuildInfo(), guild);
    // In order: the list kind, job type, passive, level and whether it is the player's own side.
    // Kind and side together choose the list, so these two calls fill two of four lists.
    user().addJobPassive(0, 3, 7, 1, true);
    user().addJobPassive(1, 2, 8, 2, false);
    const CharacterTables::Player& tables = GameManager::getInstance().characters().GetPlayer();
    EXPECT_EQ(tables.guild(true), guild);
    ASSERT_EQ(tables.jobPassives(0, true).size(), 1u);
    EXPECT_EQ(tables.jobPassives(0, true)[0].getPassive(), 7);
    EXPECT_EQ(tables.jobPassives(0, true)[0].getJobType(), 3);
    EXPECT_TRUE(tables.jobPassives(1, true).empty());
    ASSERT_EQ(tables.jobPassives(1, false).size(), 1u);
    EXPECT_EQ(tables.jobPassives(1, false)[0].getLevel(), 2);
    // Two of the four kind and side pairs were filled; clearing them all keeps the entries from
    // reaching a later test.
    for (int kind : {0, 1}) {
        for (bool own : {true, false}) user().clearJobPassives(kind, own);
    }
}

TEST_F(UserInfoPassivesTest, SealBonusNeedsAnOpenSlotAndALevel) {
    auto* row = new InfoZuvuvorGroth();
    row->setIdx(31);
    row->setBuffIdx(1001);
    row->setDefaultValue(0.5f);
    row->setStatAddValue(0.25f);
    GameManager::getInstance().growth().zuvuvorGrothList.adopt(row);
    // Sets the evolution from which the tested seal slot counts as open, so below 5 it gives
    // nothing whatever its level.
    GameManager::SetSettingValue(E_SETTING::ZAZIDUDI_UNLOCK_2, 5.0f);
    giveZuvuvors({71});
    InfoMonster* creature = user().getZuvuvor(71);
    creature->setSealIdx(2, 31);
    const auto bonus = [] { return user().getZuvuvorSealPassiveVal(71, 31, 1); };
    struct Case {
        int evolution;
        int level;
        float expected;
    };
    // Level 1 gives the default value 0.5, and each further level adds 0.25, so level 3 gives 0.5
    // + 2 * 0.25 = 1.0. Level 0 gives nothing even when the slot is open, and evolution 4 gives
    // nothing even at level 3.
    const Case cases[] = {{5, 0, 0.0f}, {4, 3, 0.0f}, {5, 1, 0.5f}, {6, 3, 1.0f}};
    for (const Case& c : cases) {
        // Packs the case into one number for the failure message: evolution 6 at level 3 shows as
        // 63.
        SCOPED_TRACE(c.evolution * 10 + c.level);
        creature->setEvolution(c.evolution);
        user().setZuvuvorSealLevel(71, 1, c.level);
        EXPECT_FLOAT_EQ(bonus(), c.expected);
    }
    EXPECT_FLOAT_EQ(user().getZuvuvorSealPassiveVal(72, 31, 1), 0.0f);
    EXPECT_FLOAT_EQ(user().getZuvuvorSealPassiveVal(71, 31, 0), 0.0f);
    // The tables read it through their hook.
    EXPECT_FLOAT_EQ(GameManager::getInstance().characters().GetPlayer().zuvuvorSealPassiveVal(71, 31, 1),
                    1.0f);

    // Creature 72 never had a seal level set, so it has no record to hold a fail count and the
    // write is dropped. Creature 71 got its record in the loop above.
    user().setZuvuvorSealFail(72, 0, 4);
    EXPECT_EQ(user().getZuvuvorSealFail(72, 0), 0);
    user().setZuvuvorSealFail(71, 0, 4);
    EXPECT_EQ(user().getZuvuvorSealFail(71, 0), 4);
    user().clearZuvuvorSealLevel();
    EXPECT_EQ(user().getZuvuvorSealLevel(71, 1), 0);
    EXPECT_EQ(user().getZuvuvorSealFail(71, 0), 0);
}

TEST_F(UserInfoPassivesTest, DeckPassivesOfEachSideAreTheActiveOnesAtTheirLevel) {
    // The last number of each hero is its tribe: 101 and 102 are of tribe 2, 103 is of tribe 1.
    giveHeroes({{101, 1, 1, 2}, {102, 1, 1, 2}, {103, 1, 1, 1}});
    const std::string tribeTwo[5] = {"2", "0", "0", "0", "0"};
    ASSERT_TRUE(loader_kit::loadRow("deck_passive", false,
                                    loader_test::rowJson(character_rows::deckPassive(1, 1, 1, tribeTwo), {})));
    loader_kit::drain();
    CharacterTables& tables = GameManager::getInstance().characters();
    // Stands in for the arena's team choice. The other side fields only 103, which is not of tribe
    // 2, so the passive stays inactive there and that side's list is empty.
    tables.SetArenaTeams([](bool mine, std::vector<int>& indexes) {
        indexes = mine ? std::vector<int>{101, 102, 103} : std::vector<int>{103};
        return true;
    });
    user().initDeckPassiveVal(1, true);
    user().initDeckPassiveVal(1, false);
    // The bonuses were worked out by the two init calls, so they can still be read once the team
    // source is gone.
    tables.SetArenaTeams({});
    // Two heroes of tribe 2 against a minimum of one: level 1, so each value takes its add once.
    const std::vector<DeckPassiveVal> mine = user().getDeckPassiveVal(true);
    ASSERT_EQ(mine.size(), 3u);
    EXPECT_EQ(mine[0].passiveIdx, 101);
    EXPECT_FLOAT_EQ(mine[0].value, 1.5f + 0.1f);
    EXPECT_EQ(mine[2].passiveIdx, 103);
    EXPECT_FLOAT_EQ(mine[2].value, 3.5f + 0.3f);
    EXPECT_TRUE(user().getDeckPassiveVal(false).empty());
    // The tables read the same bonuses.
    const std::vector<std::pair<int, float>> read = tables.GetPlayer().deckPassiveVal(true);
    ASSERT_EQ(read.size(), mine.size());
    for (std::size_t n = 0; n < read.size(); ++n) {
        EXPECT_EQ(read[n], std::make_pair(mine[n].passiveIdx, mine[n].value));
    }
    // Without a team source a new init finds no heroes, and it replaces the three earlier bonuses
    // instead of keeping them.
    user().initDeckPassiveVal(1, true);
    EXPECT_TRUE(user().getDeckPassiveVal(true).empty());
}

}  // namespace
