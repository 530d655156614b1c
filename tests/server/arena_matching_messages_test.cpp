/*
 * Asks for a new-arena opponent by nickname or by entry number and checks the team that the client
 * builds from the reply. SetUp stores a second player with a nickname, two team members and one
 * saved hero; `match` turns the opponent handed to the callback into plain values. Either way of
 * asking must find the same team, while a nickname that names no opponent is answered with result
 * 50.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creature_server_fixture.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "net/messages/packet_manager_arena.h"
#include "server/table_hero_records.h"

namespace {

using Arena = PacketManager::Arena;

// The id in the store. The tests never ask for it: they send entry 2 or the nickname.
constexpr std::uint32_t kMatchedPlayer = 77;

// The new arena's matching against the local server: its second stored player is every
// opponent, found by nickname or offered as a chosen entry.
class ArenaMatchingMessagesTest : public CreatureServerFixture {
protected:
    // The base runs first because the stores used below come from it, and the player is added
    // before a nickname is set for it.
    void SetUp() override {
        CreatureServerFixture::SetUp();
        addPlayer(kMatchedPlayer, "other-player");
        ASSERT_TRUE(store->setNickname("other-player", "Bo"));
        server_testing::adoptTableHeroes({101, 105});
        for (const auto& [position, hero] : {std::pair{1, 101}, std::pair{2, 105}})
            ASSERT_TRUE(store->setTeamMember(kMatchedPlayer, {"slot", 27, "hero", position}, hero));
        // Hero 105 gets a saved record with level 33, while 101 stands on the team without one, so
        // the match has to cope with both.
        CollectionStore::Hero stored;
        stored.id = 105;
        stored.level = 33;
        ASSERT_TRUE(owned->saveHero(kMatchedPlayer, stored));
    }

    struct Seen {
        bool called = false;
        bool failed = false;
        int result = -1;
        std::string nickname;
        std::vector<std::pair<int, int>> heroes;  // (id, cell)
        int level105 = 0;
    };
    // Either callback ends the wait, so a failed request is seen at once and does not run into the
    // timeout. The heroes are read inside the callback and kept as numbers.
    Seen match(const std::string& nickname, std::uint32_t idx) {
        Seen seen;
        Arena::getArenaNewMatchingUserInfo(
            nickname, idx,
            [&seen](Arena::NewArenaOpponent& opponent) {
                seen.called = true;
                seen.result = opponent.result;
                seen.nickname = opponent.nickname;
                for (const InfoUnit* hero : opponent.team) {
                    seen.heroes.emplace_back(hero->getIdx(), hero->getSlot());
                    if (hero->getIdx() == 105) seen.level105 = hero->getLevel();
                }
            },
            [&seen] { seen.failed = true; });
        EXPECT_TRUE(support::pumpMainThreadUntil([&seen] { return seen.called || seen.failed; }));
        return seen;
    }
};

TEST_F(ArenaMatchingMessagesTest, TheSecondPlayerIsMatchedByEntryOrByNickname) {
    for (const auto& [nickname, idx] : {std::pair{std::string(), 2u}, std::pair{std::string("Bo"), 0u}}) {
        SCOPED_TRACE(nickname);
        const Seen seen = match(nickname, idx);
        ASSERT_TRUE(seen.called);
        EXPECT_EQ(seen.result, 0);
        EXPECT_EQ(seen.nickname, "Bo");
        // Last first, each on the position of its slot; the stored level is kept.
        EXPECT_EQ(seen.heroes, (std::vector<std::pair<int, int>>{{105, 2}, {101, 1}}));
        EXPECT_EQ(seen.level105, 33);
        EXPECT_EQ(user().getArenaEnemyLocationInSlot(3, 2).location, 2);
    }
}

TEST_F(ArenaMatchingMessagesTest, AnUnknownNicknameIsRefused) {
    const Seen unknown = match("Nobody", 0);
    // A refusal is still an answer: it comes through the first callback with its result and an
    // empty team, not through the failure callback.
    ASSERT_TRUE(unknown.called);
    EXPECT_EQ(unknown.result, 50);
    EXPECT_TRUE(unknown.heroes.empty());
    // The player's own nickname names no opponent either.
    ASSERT_TRUE(store->setNickname("server-player", "Me"));
    EXPECT_EQ(match("Me", 0).result, 50);
}

}  // namespace
