/*
 * Checks which battle power entries the client sends for a team and which total it tests. SetUp
 * gives the player twelve heroes, a pet and simple weights; `updateBattleScore` then sends one
 * entry per place, and the tests compare the stored entries with scores asked from the same client
 * objects. Heroes come first, the pet is place 11, and place 12 follows even when empty. A slot
 * type without a team sends nothing and calls back with null.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "creature_server_fixture.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_battle_score.h"
#include "net/messages/packet_manager_battle_score.h"

namespace {

using Power = CreatureStore::Power;

class BattleScoreMessagesTest : public CreatureServerFixture {
protected:
    void SetUp() override {
        CreatureServerFixture::SetUp();
        GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 2.0f);
        user().clearDeckInfos();
        user().setContentDeckIdx(0, 1);
        user().getDeckInfo10Arena()->setDeckIdx(UserInfo::kArenaDeckIdx);
        // Heroes weigh their first stat, pets their skill levels.
        for (const auto& [kind, perLevel] :
             std::vector<std::pair<int, float>>{{1, 0.0f}, {2, 10.0f}, {3, 0.0f}}) {
            auto* weights = new InfoBattleScore();
            weights->setType(kind);
            weights->setClassType(0);
            weights->setStatValue(1, 1.0f);
            weights->setSkilllevel_value(perLevel);
            GameManager::getInstance().characters().battleScoreList.adopt(weights);
        }
        std::vector<InfoUnit*> heroes;
        // The first stat runs from 1010 for hero 101 to 1120 for hero 112, so a score stored on
        // the wrong place can be told from the right one.
        for (int id = 101; id <= 112; ++id) {
            auto* hero = new InfoUnit();
            CharacterTableValues values;
            values.idx = id;
            values.stats = {id * 10, 0, 0, 0};
            hero->setTableData(values);
            hero->setLevel(1);
            heroes.push_back(hero);
        }
        user().setCharacters(std::move(heroes));
        givePets({3});
        user().getPet(3)->setEvolution(2);
    }
    void TearDown() override {
        // The arena team belongs to the shared player state, so its deck number and pet are taken
        // back before the next test.
        user().getDeckInfo10Arena()->setDeckIdx(-1);
        user().getDeckInfo10Arena()->setPet(0);
        CreatureServerFixture::TearDown();
    }

    // Cuts the score to a whole number, as the entries hold one. Asking the hero itself keeps the
    // scoring formula out of the tests.
    static int score(int heroId) { return static_cast<int>(user().getCharacter(heroId)->getBattleScore()); }
};

TEST_F(BattleScoreMessagesTest, TenHeroTeamSendsTwelveEntriesAndTestsTheTotalWithSupporters) {
    for (int slot = 0; slot < 10; ++slot) user().setUnitSlot(9, slot, 101 + slot);
    user().setSupportUnitSlot(9, 0, 111);
    user().setSupportUnitSlot(9, 1, 112);
    user().setPetSlot(9, 3);
    // Scores of zero would match empty places as well and let the comparisons below pass without
    // proving anything.
    ASSERT_GT(score(101), 0);
    ASSERT_GT(user().getPet(3)->getBattleScore(), 0u);

    answered([](const auto& done) { PacketManager::BattleScore::updateBattleScore(9, done); });

    std::vector<Power> expected;
    int total = 0;
    for (int position = 1; position <= 10; ++position) {
        // Positions count from 1 while slots count from 0: hero 101 in slot 0 is position 1, hero
        // 110 in slot 9 is position 10.
        expected.push_back({position, score(100 + position)});
        total += score(100 + position);
    }
    const int pet = static_cast<int>(user().getPet(3)->getBattleScore());
    expected.push_back({11, pet});
    expected.push_back({12, 0});
    // The supporters 111 and 112 count towards the total but get no entry of their own, so the
    // total is larger than the sum of what is stored.
    total += pet + score(111) + score(112);
    const std::vector<Power> stored = creatures->powers(kUser, UserInfo::kArenaDeckIdx);
    ASSERT_EQ(stored.size(), expected.size());
    for (std::size_t n = 0; n < expected.size(); ++n) {
        EXPECT_EQ(stored[n].position, expected[n].position);
        EXPECT_EQ(stored[n].power, expected[n].power) << "position " << expected[n].position;
    }
    EXPECT_EQ(portraits, std::vector<std::string>{"10039 " + std::to_string(total) + " 0"});
    const std::vector<std::string> lines = logLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("POST /v2/user/hero/updateUserHeroBattlePower ", 0), 0u) << lines[0];
}

TEST_F(BattleScoreMessagesTest, FiveHeroTeamsSendEmptyPlacesAsZero) {
    struct Case {
        int slotType;
        int deckIdx;
    };
    // The field team, and the monster park, which has no pet or creature place.
    for (const Case& c : {Case{0, 1}, Case{14, 0}}) {
        // A new team starts with the first hero in its first place.
        user().setUnitSlot(c.slotType, 0, 0);
        // Place 2 alone holds a hero, yet seven entries must be stored, with 0 for each empty
        // place.
        user().setUnitSlot(c.slotType, 1, 102);
        user().setPetSlot(c.slotType, 3);
        answered([&c](const auto& done) { PacketManager::BattleScore::updateBattleScore(c.slotType, done); });
        const std::vector<Power> stored = creatures->powers(kUser, c.deckIdx);
        std::vector<int> positions;
        for (const Power& power : stored) positions.push_back(power.position);
        EXPECT_EQ(positions, (std::vector<int>{1, 2, 3, 4, 5, 11, 12})) << c.slotType;
        ASSERT_EQ(stored.size(), 7u);
        EXPECT_EQ(stored[0].power, 0);
        EXPECT_EQ(stored[1].power, score(102));
        // The pet was set for both slot types, but the park must still send 0 on place 11.
        const int pet = c.slotType == 14 ? 0 : static_cast<int>(user().getPet(3)->getBattleScore());
        EXPECT_EQ(stored[5].power, pet) << c.slotType;
    }
}

TEST_F(BattleScoreMessagesTest, ContentWithoutTeamSendsNothing) {
    // Deck 5 lies beyond the two deck slots that SetUp allows, so slot type 2 has no team to send.
    user().setContentDeckIdx(2, 5);
    // Starts as a non-null pointer, so a callback with null can be told from no callback. It is
    // checked without pumping: the callback has to run before the call returns.
    const char* reply = "unset";
    PacketManager::BattleScore::updateBattleScore(2, [&reply](const char* body) { reply = body; });
    EXPECT_EQ(reply, nullptr);
    // The team form never sends nor calls back.
    bool called = false;
    PacketManager::BattleScore::updateBattleScore(user().getDeckInfo(0),
                                                  [&called](const char*) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_TRUE(logLines().empty());
}

}  // namespace
