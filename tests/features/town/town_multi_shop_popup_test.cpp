// The shopping street opened from the HUD counts each visit toward its daily quest.
#include "features/town/town_multi_shop_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daily_quest_generated.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "scene/field_move_fixture.h"

namespace {

using scene_test::FieldMoveTest;

class TownMultiShopPopupTest : public FieldMoveTest {
protected:
    void TearDown() override {
        GameManager::getInstance().quests().questDailyList.clear();
        FieldMoveTest::TearDown();
    }
};

TEST_F(TownMultiShopPopupTest, EachOpeningFromTheHudCountsAndReportsTheVisit) {
    transport->fallback({200, unreadReply(), ""});
    auto* quest = new InfoQuestDaily();
    quest->setIdx(1032);
    QuestDailyLevel step;
    step.setQuestCount(3);
    quest->addLevel(step);
    GameManager::getInstance().quests().questDailyList.adopt(quest);
    GameSceneUI* hud = GameSceneUI::getInstance();
    ASSERT_NE(hud, nullptr);
    auto* street = dynamic_cast<TownMultiShopPopup*>(hud->getPrebuilt("TownMultiShopPopup"));
    ASSERT_NE(street, nullptr);
    transport->forgetTransfers();

    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        hud->showTownMultiShopPopup();
        EXPECT_TRUE(street->isVisible());
        EXPECT_EQ(street->getInfoDraws(), visit);
        EXPECT_EQ(quest->getCount(), visit);
        support::pumpMainThreadUntil([&] { return reportedDailyQuests().size() == static_cast<std::size_t>(visit); });
        EXPECT_EQ(reportedDailyQuests(), std::vector<int>(static_cast<std::size_t>(visit), 1032));
        street->hidePopup();
    }
}

}  // namespace
