#include <gtest/gtest.h>

#include "data/chat/guild_message_type.h"
#include "data/guild/info_guild.h"
#include "features/guild/town_guild_raid_popup.h"
#include "scene/hud/hud_fixture.h"
#include "state/user_info.h"

namespace {

using scene_test::HudTest;

class TownGuildRaidPopupTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        runGameScene();
        ui = hud();
        ASSERT_NE(ui, nullptr);
    }
    void TearDown() override {
        UserInfo::getInstance().getGuildInfo()->setAlarmRaid(false);
        HudTest::TearDown();
    }

    GameSceneUI* ui = nullptr;
};

TEST_F(TownGuildRaidPopupTest, TheOpenRaidMapIsTheHudsRaidPopupSoARaidNoticeMarksTheGuild) {
    InfoGuild* guild = UserInfo::getInstance().getGuildInfo();
    ASSERT_NE(guild, nullptr);
    ASSERT_EQ(ui->getGuildRaidPopup(), nullptr);
    ui->setGuildSystemAlarm(GUILD_MESSAGE_RAID);
    EXPECT_FALSE(guild->getAlarmRaid()) << "no raid map is open";

    ASSERT_TRUE(ui->openNewPopup(TownGuildRaidPopup::kName));
    auto* raid = dynamic_cast<TownGuildRaidPopup*>(ui->getPopup(TownGuildRaidPopup::kName));
    ASSERT_NE(raid, nullptr);
    EXPECT_EQ(ui->getGuildRaidPopup(), raid);
    ui->setGuildSystemAlarm(GUILD_MESSAGE_RAID);
    EXPECT_TRUE(guild->getAlarmRaid());

    // Closed, the map leaves the list, and the HUD lets go of it.
    raid->hidePopup(false);
    EXPECT_EQ(ui->getPopup(TownGuildRaidPopup::kName), nullptr);
    EXPECT_EQ(ui->getGuildRaidPopup(), nullptr);
}

}  // namespace
