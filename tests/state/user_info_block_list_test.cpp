#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/io/user_default.h"
#include "state/user_info.h"
#include "support/temp_dir.h"

namespace {

using platform::UserDefault;

CHATMSG blocked(const std::string& name, int emblem = 0, const std::string& guild = {}, int e1 = 0,
                int e2 = 0, int e3 = 0) {
    return CHATMSG{name, emblem, guild, e1, e2, e3, {}, {}, {}};
}

std::vector<std::string> blockedNames(const std::vector<CHATMSG>& users) {
    std::vector<std::string> names;
    for (const CHATMSG& user : users) names.push_back(user.userName);
    return names;
}

class BlockListTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override {
        reset();
        platform::Log::setSink({});
    }

    static void reset() {
        UserInfo& info = user();
        for (const CHATMSG& entry : std::vector<CHATMSG>(info.getBlockUser())) info.removeBlockUser(entry);
        info.setNickname("");
    }

    static UserInfo& user() { return UserInfo::getInstance(); }
    static UserDefault& store() { return UserDefault::getInstance(); }

    testing_support::WritableDir writable;
};

TEST_F(BlockListTest, SavedListIsCompactJsonWithEmblemsUnsigned) {
    user().saveBlockList();
    EXPECT_EQ(store().getStringForKey("chatblocklist"), "[]");

    user().addBlockUser(blocked("A", 3, "G", 1, 2, 0));
    user().addBlockUser(blocked("B \"q\"", -1, "", -2, 0, 7));
    user().saveBlockList();
    EXPECT_EQ(store().getStringForKey("chatblocklist"),
              R"([{"userName":"A","userEmblem":3,"guildName":"G","guildEmblem1":1,"guildEmblem2":2,)"
              R"("guildEmblem3":0},{"userName":"B \"q\"","userEmblem":4294967295,"guildName":"",)"
              R"("guildEmblem1":4294967294,"guildEmblem2":0,"guildEmblem3":7}])");

    // What one run saves, the next reads back unchanged.
    UserDefault::destroyInstance();
    user().loadBlockList();
    ASSERT_EQ(blockedNames(user().getBlockUser()), (std::vector<std::string>{"A", "B \"q\""}));
    const CHATMSG second = user().getBlockUser("B \"q\"");
    EXPECT_EQ(second.userEmblem, -1);
    EXPECT_EQ(second.guildEmblem1, -2);
    EXPECT_EQ(second.guildEmblem3, 7);
    EXPECT_EQ(user().getBlockUser("A").guildName, "G");
}

TEST_F(BlockListTest, StoredTextLoadsAsTheWriterWouldHaveMeantIt) {
    const struct {
        const char* what;
        const char* stored;
        std::vector<std::string> names;
        bool logged;
    } cases[] = {
        {"absent", nullptr, {}, false},
        {"empty array", "[]", {}, false},
        {"not JSON", "{userName: A", {}, true},
        {"not an array", R"({"userName":"A"})", {}, true},
        {"duplicate names keep the first",
         R"([{"userName":"A","userEmblem":1},{"userName":"A","userEmblem":2},
            {"userName":"B"}])",
         {"A", "B"},
         false},
        {"elements that are no objects are skipped", R"([3,"x",{"userName":"C"},null])", {"C"}, false},
    };
    for (const auto& c : cases) {
        if (c.stored == nullptr) {
            store().deleteValueForKey("chatblocklist");
        } else {
            store().setStringForKey("chatblocklist", c.stored);
        }
        user().addBlockUser(blocked("left over"));
        bool logged = false;
        platform::Log::setSink([&logged](const platform::LogLine&) { logged = true; });
        user().loadBlockList();
        platform::Log::setSink({});
        EXPECT_EQ(blockedNames(user().getBlockUser()), c.names) << c.what;
        EXPECT_EQ(logged, c.logged) << c.what;
    }
    store().setStringForKey("chatblocklist",
                            R"([{"userName":"A","userEmblem":1},{"userName":"A","userEmblem":2}])");
    user().loadBlockList();
    EXPECT_EQ(user().getBlockUser("A").userEmblem, 1);
}

TEST_F(BlockListTest, MissingOrMistypedMembersReadAsEmptyAndZero) {
    store().setStringForKey(
        "chatblocklist", R"([{"userName":"A","userEmblem":4294967295,"guildEmblem1":5,"guildEmblem3":"9"},)"
                         R"({"userName":null,"guildName":12,"userEmblem":-3}])");
    user().loadBlockList();
    ASSERT_EQ(user().getBlockUser().size(), 2u);
    const CHATMSG first = user().getBlockUser()[0];
    EXPECT_EQ(first.userEmblem, -1);
    EXPECT_EQ(first.guildName, "");
    EXPECT_EQ(first.guildEmblem1, 5);
    EXPECT_EQ(first.guildEmblem2, 0);
    EXPECT_EQ(first.guildEmblem3, 0);
    const CHATMSG second = user().getBlockUser()[1];
    EXPECT_EQ(second.userName, "");
    EXPECT_EQ(second.guildName, "");
    EXPECT_EQ(second.userEmblem, -3);
}

TEST_F(BlockListTest, NamesMatchExactlyAndTheOwnNicknameIsNeverBlocked) {
    user().setNickname("Me");
    user().addBlockUser(blocked("Me"));
    user().addBlockUser(blocked("Bob", 4));
    user().addBlockUser(blocked("Bob", 9));
    user().addBlockUser(blocked("Cy"));
    EXPECT_EQ(blockedNames(user().getBlockUser()), (std::vector<std::string>{"Me", "Bob", "Cy"}));
    EXPECT_FALSE(user().isExistBlockUser("Me"));
    EXPECT_TRUE(user().isExistBlockUser("Bob"));
    EXPECT_FALSE(user().isExistBlockUser("bob"));
    EXPECT_FALSE(user().isExistBlockUser("Bob "));
    EXPECT_FALSE(user().isExistBlockUser(""));
    EXPECT_EQ(user().getBlockUser("Bob").userEmblem, 4);
    const CHATMSG none = user().getBlockUser("Nobody");
    EXPECT_EQ(none.userName, "");
    EXPECT_EQ(none.userEmblem, 0);

    user().removeBlockUser(blocked("Nobody"));
    user().removeBlockUser(blocked("Me"));
    EXPECT_EQ(blockedNames(user().getBlockUser()), (std::vector<std::string>{"Bob", "Cy"}));
    // Changes stay in memory until the caller saves.
    EXPECT_FALSE(store().hasKey("chatblocklist"));

    user().setNickname("Other");
    user().addBlockUser(blocked(""));
    EXPECT_TRUE(user().isExistBlockUser(""));
}

}  // namespace
