/*
 * Exercises the chat block list held by the UserInfo singleton: adding, removing and finding
 * entries by exact name, and the round trip through the JSON text stored under "chatblocklist" in
 * UserDefault. Entries go in through addBlockUser, reach the store only when saveBlockList runs,
 * and come back through loadBlockList, which replaces whatever the list held. Because the
 * singleton outlives a test, the fixture empties the list and the nickname both before and after
 * each one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/io/user_default.h"
#include "state/user_info.h"
#include "support/temp_dir.h"

namespace {

using platform::UserDefault;

// The defaults match what loading gives for a stored object that has only a name: an empty guild
// and zero emblems.
CHATMSG blocked(const std::string& name, std::uint32_t emblem = 0, const std::string& guild = {},
                std::uint32_t e1 = 0, std::uint32_t e2 = 0, std::uint32_t e3 = 0) {
    CHATMSG user;
    user.name = name;
    user.emblemIdx = emblem;
    user.guildName = guild;
    user.emblem1 = e1;
    user.emblem2 = e2;
    user.emblem3 = e3;
    return user;
}

// Keeps list order and repeats, so one vector comparison checks content, order and count together.
std::vector<std::string> blockedNames(const std::vector<CHATMSG>& users) {
    std::vector<std::string> names;
    for (const CHATMSG& user : users) names.push_back(user.name);
    return names;
}

class BlockListTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override {
        reset();
        // A load test installs a sink that captures a local variable by reference. Clearing it
        // here keeps a sink left by a test that ended early from writing to a variable that no
        // longer exists.
        platform::Log::setSink({});
    }

    static void reset() {
        UserInfo& info = user();
        // The loop walks a copy because removeBlockUser changes the list itself; walking the live
        // list while erasing from it would invalidate the iteration.
        for (const CHATMSG& entry : std::vector<CHATMSG>(info.getBlockUser())) info.removeBlockUser(entry);
        // The nickname takes part in isExistBlockUser, so a leftover one would make that name read
        // as not blocked in the next test.
        info.setNickname("");
    }

    static UserInfo& user() { return UserInfo::getInstance(); }
    static UserDefault& store() { return UserDefault::getInstance(); }

    // As a fixture member it is built before SetUp and destroyed after TearDown, so both resets
    // run while the directory is in place.
    testing_support::WritableDir writable;
};

TEST_F(BlockListTest, SavedListIsACompactJsonArray) {
    // An empty list is saved as "[]", not as empty text or a missing key.
    user().saveBlockList();
    EXPECT_EQ(store().getStringForKey("chatblocklist"), "[]");

    user().addBlockUser(blocked("A", 3, "G", 1, 2, 0));
    // The quotes in the name must come out escaped, and 4294967295 (2^32 - 1) must be written as
    // an unsigned number, not as -1.
    user().addBlockUser(blocked("B \"q\"", 4294967295u, "", 4294967294u, 0, 7));
    user().saveBlockList();
    EXPECT_EQ(store().getStringForKey("chatblocklist"),
              R"([{"userName":"A","userEmblem":3,"guildName":"G","guildEmblem1":1,"guildEmblem2":2,)"
              R"("guildEmblem3":0},{"userName":"B \"q\"","userEmblem":4294967295,"guildName":"",)"
              R"("guildEmblem1":4294967294,"guildEmblem2":0,"guildEmblem3":7}])");

    // What one run saves, the next reads back unchanged.
    UserDefault::destroyInstance();
    // The store instance has just been destroyed, so this load reads through a newly created one.
    user().loadBlockList();
    ASSERT_EQ(blockedNames(user().getBlockUser()), (std::vector<std::string>{"A", "B \"q\""}));
    const CHATMSG second = user().getBlockUser("B \"q\"");
    EXPECT_EQ(second.emblemIdx, 4294967295u);
    EXPECT_EQ(second.emblem1, 4294967294u);
    EXPECT_EQ(second.emblem3, 7);
    EXPECT_EQ(user().getBlockUser("A").guildName, "G");
}

TEST_F(BlockListTest, StoredTextLoadsAsTheWriterWouldHaveMeantIt) {
    // A null text means the key is deleted before loading. Text that is not a JSON array gives an
    // empty list and a log line, while odd elements inside a proper array are passed over
    // silently. In the last case 3, "x" and null are skipped, "C" is kept, the null name becomes
    // "", and the object with only a guild also has the name "" and is dropped as a duplicate.
    const struct {
        const char* what;
        const char* stored;
        std::vector<std::string> names;
        bool logged;
    } cases[] = {
        {"absent", nullptr, {}, false},
        {"empty array", "[]", {}, false},
        {"not JSON", "[{userName: A", {}, true},
        {"an object, not a list", R"({"userName":"A"})", {}, true},
        {"a list inside an object", R"({"array":[{"userName":"A"}]})", {}, true},
        {"a list", R"([{"userName":"A"}])", {"A"}, false},
        {"bytes that are not UTF-8", "[{\"userName\":\"\xff\"}]", {}, true},
        {"duplicate names keep the first",
         R"([{"userName":"A","userEmblem":1},{"userName":"A","userEmblem":2},
            {"userName":"B"}])",
         {"A", "B"},
         false},
        {"elements that are no objects are skipped; a missing or null name is the empty name",
         R"([3,"x",{"userName":"C"},null,{"userName":null},{"guildName":"G"}])", {"C", ""}, false},
    };
    for (const auto& c : cases) {
        if (c.stored == nullptr) {
            store().deleteValueForKey("chatblocklist");
        } else {
            store().setStringForKey("chatblocklist", c.stored);
        }
        // This entry must vanish in every case, which shows that loading replaces the list even
        // when the stored text is absent or unreadable.
        user().addBlockUser(blocked("left over"));
        bool logged = false;
        // The sink is in place only around the load, so log lines from storing the text or adding
        // the entry do not count.
        platform::Log::setSink([&logged](const platform::LogLine&) { logged = true; });
        user().loadBlockList();
        platform::Log::setSink({});
        EXPECT_EQ(blockedNames(user().getBlockUser()), c.names) << c.what;
        EXPECT_EQ(logged, c.logged) << c.what;
    }
    // The names alone cannot tell which of two equal entries survived; emblem 1 rather than 2
    // shows that it is the first.
    store().setStringForKey("chatblocklist", R"([{"userName":"A","userEmblem":1},{"userName":"A","userEmblem":2}])");
    user().loadBlockList();
    EXPECT_EQ(user().getBlockUser("A").emblemIdx, 1);
}

TEST_F(BlockListTest, MissingOrMistypedMembersReadAsEmptyAndZero) {
    // A member of the wrong type reads as if it were missing: the string "9" and the fraction 2.5
    // give 0, and the number 12 as a guild name gives "". Whole numbers out of range wrap instead:
    // 4294967297 is 2^32 + 1 and reads as 1, and -3 reads as 4294967293.
    store().setStringForKey(
        "chatblocklist", R"([{"userName":"A","userEmblem":4294967295,"guildEmblem1":5,"guildEmblem3":"9"},)"
                         R"({"userName":"B","guildName":12,"userEmblem":-3,"guildEmblem2":4294967297},)"
                         R"({"userName":"C","userEmblem":-1,"guildEmblem1":2.5}])");
    user().loadBlockList();
    ASSERT_EQ(user().getBlockUser().size(), 3u);
    const CHATMSG first = user().getBlockUser()[0];
    EXPECT_EQ(first.emblemIdx, 4294967295u);
    EXPECT_EQ(first.guildName, "");
    EXPECT_EQ(first.emblem1, 5u);
    EXPECT_EQ(first.emblem2, 0u);
    EXPECT_EQ(first.emblem3, 0u);
    const CHATMSG second = user().getBlockUser()[1];
    EXPECT_EQ(second.name, "B");
    EXPECT_EQ(second.guildName, "");
    // Whole numbers read back by their low 32 bits.
    EXPECT_EQ(second.emblemIdx, static_cast<std::uint32_t>(-3));
    EXPECT_EQ(second.emblem2, 1u);
    const CHATMSG third = user().getBlockUser()[2];
    EXPECT_EQ(third.emblemIdx, 4294967295u);
    EXPECT_EQ(third.emblem1, 0u);

    // A negative emblem saved and read again keeps its value.
    user().saveBlockList();
    // The entry loaded from -1 is held as 4294967295 and written in that form, so the second load
    // yields the same 32 bits.
    EXPECT_NE(store().getStringForKey("chatblocklist").find(R"("userName":"C","userEmblem":4294967295)"),
              std::string::npos);
    user().loadBlockList();
    EXPECT_EQ(user().getBlockUser("C").emblemIdx, static_cast<std::uint32_t>(-1));
}

TEST_F(BlockListTest, NamesMatchExactlyAndTheOwnNicknameIsNeverBlocked) {
    user().setNickname("Me");
    // Adding one's own name is not refused. The entry stays in the list and can be removed, and
    // only isExistBlockUser leaves it out.
    user().addBlockUser(blocked("Me"));
    user().addBlockUser(blocked("Bob", 4));
    user().addBlockUser(blocked("Bob", 9));
    user().addBlockUser(blocked("Cy"));
    EXPECT_EQ(blockedNames(user().getBlockUser()), (std::vector<std::string>{"Me", "Bob", "Cy"}));
    EXPECT_FALSE(user().isExistBlockUser("Me"));
    EXPECT_TRUE(user().isExistBlockUser("Bob"));
    EXPECT_FALSE(user().isExistBlockUser("bob"));
    EXPECT_FALSE(user().isExistBlockUser("Bob "));
    // The empty name is blocked only when an entry carries it.
    EXPECT_FALSE(user().isExistBlockUser(""));
    // The second "Bob", with emblem 9, was ignored; the first entry is not updated.
    EXPECT_EQ(user().getBlockUser("Bob").emblemIdx, 4u);
    // An unknown name gives a blank entry rather than an error, so isExistBlockUser is the call
    // that tells whether a name is there.
    const CHATMSG none = user().getBlockUser("Nobody");
    EXPECT_EQ(none.name, "");
    EXPECT_EQ(none.emblemIdx, 0u);

    // Removing a name that is not listed leaves the list as it is.
    user().removeBlockUser(blocked("Nobody"));
    user().removeBlockUser(blocked("Me"));
    EXPECT_EQ(blockedNames(user().getBlockUser()), (std::vector<std::string>{"Bob", "Cy"}));
    user().addBlockUser(blocked(""));
    EXPECT_TRUE(user().isExistBlockUser(""));
    user().removeBlockUser(blocked(""));
    // Changes stay in memory until the caller saves.
    EXPECT_FALSE(store().hasKey("chatblocklist"));
}

}  // namespace
