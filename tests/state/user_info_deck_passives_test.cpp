#include <gtest/gtest.h>

#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_deck_passive.h"
#include "state/player_fixture.h"
#include "support/ref_rows.h"

namespace {

// Team bonuses counted from the deck-bonus table over the player's own heroes: each bonus here asks
// for listed heroes, so a team's level is the listed heroes it holds less the bonus's minimum.
class DeckPassivesTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        giveHeroes({{101}, {105}, {106}, {107}});
        GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 3.0f);
        user().clearDeckInfos();
    }
    void TearDown() override {
        PlayerFixture::TearDown();
        // With the bonus table emptied these forget the bonuses built here.
        user().initDeckPassiveVal(0, true);
        user().initDeckPassiveVal(0, false);
    }

    static InfoDeckPassive* addBonus(std::vector<int> heroes, int min, std::vector<DeckPassiveVal> bonuses,
                                     float add) {
        auto* bonus = new InfoDeckPassive();
        bonus->setType(InfoDeckPassive::HERO);
        bonus->setMin(min);
        for (std::size_t n = 0; n < heroes.size(); ++n)
            bonus->setCondition(static_cast<int>(n) + 1, heroes[n]);
        for (const DeckPassiveVal& entry : bonuses) bonus->addPassive(entry.passiveIdx, entry.value, add);
        GameManager::getInstance().characters().deckPassiveList.adopt(bonus);
        return bonus;
    }
};

TEST_F(DeckPassivesTest, ActiveBonusesGiveTheirValuesGrownByLevelForTheSideAsked) {
    addBonus({105, 106, 107}, 1, {{7, 10.0f}, {9, 1.0f}}, 0.5f);  // level 2 with all three
    addBonus({106}, 2, {{8, 100.0f}}, 1.0f);                      // never active
    addBonus({101}, 1, {{7, 3.0f}}, 4.0f);                        // level 0 with the first hero
    user().setUnitSlot(0, 1, 105);
    user().setUnitSlot(0, 2, 106);
    user().setUnitSlot(0, 3, 107);
    user().setContentDeckIdx(3, 2);
    user().setUnitSlot(3, 0, 0);

    user().initDeckPassiveVal(0, true);
    EXPECT_EQ(user().getDeckPassiveVal(true),
              (std::vector<DeckPassiveVal>{{7, 11.0f}, {9, 2.0f}, {7, 3.0f}}));
    // Outside an arena battle the other side counts the player's team of that content; it leaves the
    // player's side as it was.
    user().initDeckPassiveVal(3, false);
    EXPECT_TRUE(user().getDeckPassiveVal(false).empty());
    EXPECT_EQ(user().getDeckPassiveVal(true).size(), 3u);
}

TEST_F(DeckPassivesTest, ActiveBonusesAreListedFirstEachPartInTableOrder) {
    InfoDeckPassive* needs106 = addBonus({106}, 1, {{1, 1.0f}}, 0.0f);
    InfoDeckPassive* needs105 = addBonus({105}, 1, {{2, 1.0f}}, 0.0f);
    InfoDeckPassive* needsTwo = addBonus({105}, 2, {{3, 1.0f}}, 0.0f);
    InfoDeckPassive* needsNone = addBonus({999}, 0, {{4, 1.0f}}, 0.0f);
    const CharacterTables& tables = GameManager::getInstance().characters();

    user().setUnitSlot(0, 0, 105);
    EXPECT_EQ(rowsOf(tables.GetDeckPassiveInfoOrderBy(0)),
              (std::vector<InfoDeckPassive*>{needs105, needsNone, needs106, needsTwo}));
    const std::vector<InfoUnit*> heroes{user().getCharacter(106)};
    EXPECT_EQ(rowsOf(tables.GetDeckPassiveInfoOrderBy(heroes)),
              (std::vector<InfoDeckPassive*>{needs106, needsNone, needs105, needsTwo}));
    // A bonus asking for no hero is active even for an empty team.
    EXPECT_EQ(rowsOf(tables.GetDeckPassiveInfoOrderBy(std::vector<InfoUnit*>{})),
              (std::vector<InfoDeckPassive*>{needsNone, needs106, needs105, needsTwo}));
}

}  // namespace
