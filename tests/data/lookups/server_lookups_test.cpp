/*
 * Checks server names, which are built from the text table and, for number 0, from the saved
 * server choice.
 */
#include <gtest/gtest.h>

#include "data/game_manager.h"
#include "data/language.h"
#include "support/temp_dir.h"
#include "toolkit/zub_utils.h"

namespace {

class ServerLookupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Language::SetTextTable(0, {{"common_2373", "Server "},
                                   {"common_2374", "Asia"},
                                   {"common_2375", "Europe"},
                                   {"common_2712", "Global"}});
    }
    // The text table is shared by the whole process, so it is emptied to keep these names out of
    // other tests.
    void TearDown() override { Language::SetTextTable(0, {}); }

    testing_support::WritableDir writable;
};

// Numbers without a name give empty text, but the prefix is still added: 4 gives "Server " alone.
TEST_F(ServerLookupsTest, NameByNumberWithAndWithoutPrefix) {
    const struct {
        int server;
        bool prefix;
        const char* name;
    } cases[] = {
        {1, false, "Asia"}, {2, false, "Europe"}, {3, false, "Global"}, {3, true, "Server Global"},
        {4, false, ""},     {4, true, "Server "}, {-1, false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameManager::getInstance().GetServerName(c.server, c.prefix), c.name)
            << c.server << (c.prefix ? " with prefix" : "");
    }
}

TEST_F(ServerLookupsTest, ZeroNamesTheSavedServer) {
    // This must run before the save below, as it expects that no server has been chosen yet.
    EXPECT_EQ(GameManager::getInstance().GetServerName(0, true), "Server ");
    ZubUtils::UserDefaultInt("SERVER", 2, true);
    EXPECT_EQ(GameManager::getInstance().GetServerName(0, false), "Europe");
}

}  // namespace
