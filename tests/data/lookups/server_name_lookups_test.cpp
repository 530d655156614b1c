/*
 * Checks the same server naming through static calls: fixed numbers first, then number 0, which
 * stands for the saved choice.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/game_manager.h"
#include "support/temp_dir.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

class ServerNameLookupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The prefix text carries its own colon and space; the lookup only joins the two texts, so
        // "Server: " and "North" give "Server: North".
        Language::SetTextTable(0, {{"common_2373", "Server: "},
                                   {"common_2374", "North"},
                                   {"common_2375", "South"},
                                   {"common_2712", "West"}});
    }
    void TearDown() override { Language::SetTextTable(0, {}); }

    testing_support::WritableDir dir;
};

// Numbers outside 1 to 3 have no name: 4 gives empty text and -1 with the prefix gives the prefix
// alone.
TEST_F(ServerNameLookupsTest, NamesTheThreeServers) {
    const struct {
        int server;
        bool prefix;
        std::string name;
    } cases[] = {
        {1, false, "North"},       {2, false, "South"}, {3, false, "West"},     {1, true, "Server: North"},
        {3, true, "Server: West"}, {4, false, ""},      {-1, true, "Server: "},
    };
    for (const auto& c : cases) EXPECT_EQ(GameManager::GetServerName(c.server, c.prefix), c.name) << c.server;
}

TEST_F(ServerNameLookupsTest, ServerZeroIsTheSavedChoice) {
    // Nothing is saved at this point, so 0 has no name. After the save of 2, the same calls must
    // follow the new value.
    EXPECT_EQ(GameManager::GetServerName(0, false), "");
    EXPECT_EQ(GameManager::GetServerName(0, true), "Server: ");
    ZubUtils::UserDefaultInt("SERVER", 2, true);
    EXPECT_EQ(GameManager::GetServerName(0, false), "South");
    EXPECT_EQ(GameManager::GetServerName(0, true), "Server: South");
}

}  // namespace
