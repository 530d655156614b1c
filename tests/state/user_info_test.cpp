/*
 * Checks the player singleton: the state it is built with, the plain properties, the flags saved
 * through UserDefault, and the guild object it shares with the guild tables. Because the object
 * lives as long as the process, the fresh state is examined in a child process, which reports back
 * only through its exit code. The other tests use this process's own instance, and what they store
 * in it stays there.
 */
#include "state/user_info.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "data/game_manager.h"
#include "data/guild/guild_tables.h"
#include "data/guild/info_guild.h"
#include "platform/io/user_default.h"
#include "state/contents_timer.h"
#include "support/temp_dir.h"

namespace {

using platform::UserDefault;

// Runs in a new process, where the first getInstance builds the object; exits 1 on a failed check.
void expectFreshPlayer() {
    testing_support::WritableDir writable;
    // A stale slot is saved before the player is first built, so the 1 read back later can only
    // come from building the player.
    UserDefault::getInstance().setIntegerForKey("localLeaderEquipSlotIdx", 4);
    UserDefault::getInstance().flush();
    UserInfo& user = UserInfo::getInstance();

    // A failed ASSERT returns from this function before the exit call, which the death test also
    // counts as a failure; it keeps the loop below from indexing past the end.
    ASSERT_EQ(user.getContentsTimers().size(), 49u);
    for (int type = 0; type < 49; ++type) {
        EXPECT_EQ(user.getContentsTimers()[static_cast<std::size_t>(type)]->getType(), type);
        EXPECT_EQ(user.getCoolTime(type), 0) << type;
    }
    // Valid types run from 0 to 48. One past the end yields no timer, and an unknown type reads a
    // cool time of -2, distinct from the 0 of an idle timer, and is not available.
    EXPECT_EQ(user.getTimer(49), nullptr);
    EXPECT_EQ(user.getCoolTime(60), -2);
    EXPECT_FALSE(user.isAvailableCoolTime(60, 100));

    EXPECT_EQ(user.fieldX, 30);
    EXPECT_EQ(user.fieldY, 20);
    EXPECT_EQ(user.fieldDungeonIdx, 0);
    EXPECT_EQ(user.mainQuestIdx, 1);
    EXPECT_EQ(user.getContaminatedLabStage(), 1);
    // Written at once: a store read back from its file holds it too.
    UserDefault::destroyInstance();
    EXPECT_EQ(UserDefault::getInstance().getIntegerForKey("localLeaderEquipSlotIdx"), 1);

    // Daily to-do types 0 and 1 keep their first entry at -1; every other entry starts at 0.
    for (int type = 0; type < UserInfo::kTodoTypes; ++type) {
        for (int entry = 0; entry < UserInfo::kTodoEntries; ++entry) {
            const int expected = entry == 0 && type < 2 ? -1 : 0;
            EXPECT_EQ(user.todoState[type][entry], expected) << type << "/" << entry;
        }
    }
    EXPECT_EQ(user.indianaTiles.size(), 25u);
    EXPECT_EQ(user.adsDrawRewardCounts, std::vector<int>(3, 0));
    EXPECT_EQ(user.adsDrawRewardReceived, std::vector<bool>(3, false));
    EXPECT_TRUE(user.getDeckInfos().empty());
    // Expectations that fail in the child do not reach the parent by themselves, so they are
    // turned into the exit code.
    std::exit(testing::Test::HasFailure() ? 1 : 0);
}

// The player state lives for the whole process: only a new one shows it fresh.
TEST(UserInfoDeathTest, FreshPlayerStartsOnTheFirstTileWithEveryTimerAndRestartsTheLeaderSlot) {
    // The threadsafe style starts the test program anew for the child instead of only forking, so
    // a player already built by an earlier test is not inherited.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(expectFreshPlayer(), testing::ExitedWithCode(0), "");
}

TEST(UserInfoTest, PlainPropertiesStartAsTheGameExpectsAndStoreWhatTheyAreGiven) {
    UserInfo& user = UserInfo::getInstance();
    // These defaults are read before anything is written, and hold only if no earlier test in the
    // process changed them.
    EXPECT_EQ(user.getContaminatedLabBoss(), 30001);
    EXPECT_TRUE(user.getBingoShuffle());
    EXPECT_TRUE(user.getRestart());
    EXPECT_EQ(user.getContaminatedLabBuff(), nullptr);

    // The largest unsigned 64-bit value, and below it a negative one beyond the 32-bit range,
    // would come back changed if a property narrowed or changed the sign of its type.
    user.setAncientBossBestHP(18446744073709551615ull);
    user.setDungeonBossDamage(-5000000000ll);
    user.setArenaSelectType(static_cast<std::int16_t>(3));
    user.setCvCEquipments(R"([{"idx":1}])");
    EXPECT_EQ(user.getAncientBossBestHP(), 18446744073709551615ull);
    EXPECT_EQ(user.getDungeonBossDamage(), -5000000000ll);
    EXPECT_EQ(user.getArenaSelectType(), 3);
    EXPECT_EQ(user.getCvCEquipments(), R"([{"idx":1}])");
}

TEST(UserInfoTest, SavedFlagsAreFlushedAndReadFalseWhenNeverWritten) {
    testing_support::WritableDir writable;
    EXPECT_FALSE(UserInfo::getSaveBoolValue("tutorial_pub_seen"));
    UserInfo::setSaveBoolValue("tutorial_pub_seen", true);
    // Dropping the store forces the next read to load the file, so the flag must have been flushed
    // by the setter itself.
    UserDefault::destroyInstance();
    EXPECT_TRUE(UserInfo::getSaveBoolValue("tutorial_pub_seen"));
}

TEST(UserInfoTest, TheGuildTablesSeeThePlayersGuildRaidPhase) {
    InfoGuild* guild = UserInfo::getInstance().getGuildInfo();
    ASSERT_NE(guild, nullptr);
    const GuildTables& tables = GameManager::getInstance().guild();
    // The flag is set on the player's guild and read through the tables, in both directions, so a
    // constant or a stale copy would fail. It ends at false for later tests.
    guild->setRaidPhase(true);
    EXPECT_TRUE(tables.IsRaidPhase());
    guild->setRaidPhase(false);
    EXPECT_FALSE(tables.IsRaidPhase());
}

}  // namespace
