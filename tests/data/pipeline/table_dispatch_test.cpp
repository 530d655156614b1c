#include "data/pipeline/table_dispatch.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(TableDispatchTest, FullListHoldsTheGamesTablesInLoadingOrder) {
    const std::vector<std::string>& names = fullTableList();
    ASSERT_EQ(names.size(), 166u);
    EXPECT_EQ(names[0], "language");
    EXPECT_EQ(names[1], "tutorial");
    EXPECT_EQ(names[42], "setting");
    EXPECT_EQ(names[133], "piru_pub_guest_reward");
    EXPECT_EQ(names[165], "equip_change_essence");
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    for (const std::string& name : names) {
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_"),
                  std::string::npos)
            << name;
        ASSERT_NE(findTableDispatch(name), nullptr) << name;
        EXPECT_TRUE(findTableDispatch(name)->inFullList) << name;
    }
}

TEST(TableDispatchTest, RefreshOnlyTablesAndExactNames) {
    for (const char* name : {"special_event", "character_data_skill"}) {
        ASSERT_NE(findTableDispatch(name), nullptr) << name;
        EXPECT_FALSE(findTableDispatch(name)->inFullList) << name;
    }
    for (const char* name : {"Setting", "setting ", "settin", "", "event_gm_raid"}) {
        EXPECT_EQ(findTableDispatch(name), nullptr) << name;
    }
    EXPECT_NE(findTableDispatch("event_GM_raid"), nullptr);
}

TEST(TableDispatchTest, UpdateArgumentOfTheLoadersThatBuildEveryRowAnew) {
    EXPECT_EQ(findTableDispatch("setting")->update, UpdateArgument::AlwaysFalse);
    EXPECT_EQ(findTableDispatch("quest_daily")->update, UpdateArgument::AlwaysFalse);
    EXPECT_EQ(findTableDispatch("equip_change_essence")->update, UpdateArgument::AlwaysFalse);
    EXPECT_EQ(findTableDispatch("equipment_grade")->update, UpdateArgument::Given);
    int alwaysFalse = 0;
    for (const std::string& name : fullTableList()) {
        alwaysFalse += findTableDispatch(name)->update == UpdateArgument::AlwaysFalse ? 1 : 0;
    }
    EXPECT_EQ(alwaysFalse, 26);
}

}  // namespace
