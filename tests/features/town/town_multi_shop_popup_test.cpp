// The shopping street opened from the HUD: each visit counts toward its daily quest, the cards
// show their locks as of the show and open their own shops.
#include "features/town/town_multi_shop_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daily_quest_generated.h"
#include "features/town/town_fixture.h"
#include "features/town/town_multi_shop_cell.h"
#include "features/town/town_shop_popup.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "platform/core/color.h"
#include "scene/field_move_fixture.h"
#include "state/user_info.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_sprite_button.h"

namespace {

using scene_test::FieldMoveTest;

// The quest list lives in the GameManager singleton and outlasts a case, so the teardown empties
// it before the base fixture takes the rest down; a quest left there would be counted by a later
// case's visits.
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
    // A goal of 3 stays above the two visits made below, so the quest is still running at both
    // counts.
    step.setQuestCount(3);
    quest->addLevel(step);
    // The case keeps reading quest through this raw pointer, so the list must not be cleared
    // before the last check.
    GameManager::getInstance().quests().questDailyList.adopt(quest);
    GameSceneUI* hud = GameSceneUI::getInstance();
    ASSERT_NE(hud, nullptr);
    auto* street = dynamic_cast<TownMultiShopPopup*>(hud->getPrebuilt("TownMultiShopPopup"));
    ASSERT_NE(street, nullptr);
    // Drops what was sent while the HUD was built, so the reports counted below come from the
    // visits.
    transport->forgetTransfers();

    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        hud->showTownMultiShopPopup();
        EXPECT_TRUE(street->isVisible());
        EXPECT_EQ(street->getInfoDraws(), visit);
        EXPECT_EQ(quest->getCount(), visit);
        // The report leaves asynchronously, so the queue is pumped until the list has grown to the
        // visit's number. Reports add up: the second visit expects 1032 twice.
        support::pumpMainThreadUntil([&] { return reportedDailyQuests().size() == static_cast<std::size_t>(visit); });
        EXPECT_EQ(reportedDailyQuests(), std::vector<int>(static_cast<std::size_t>(visit), 1032));
        street->hidePopup();
    }
}

// The street's cards on the main scene's HUD, the shops they open answered by a scripted server.
class TownMultiShopCardsTest : public town_test::TownServerTest {
protected:
    void SetUp() override {
        TownServerTest::SetUp();
        // Level 5 lies between the two lock levels used below, 1 and 10.
        UserInfo::getInstance().setAccountLevel(5);
        runGameScene();
    }
};

TEST_F(TownMultiShopCardsTest, TheStreetGreysTheOptionButtonRedrawsItsLocksOnShowAndOpensEachCardsShop) {
    // Locks 54 to 59 stand for cards 0 to 5. Lock 56 is card 2, closed at account level 5 because
    // it asks for 10.
    for (int lock = 54; lock <= 59; ++lock) lockAtLevel(lock, lock == 56 ? 10 : 1);
    auto* street = dynamic_cast<TownMultiShopPopup*>(hud()->getPrebuilt("TownMultiShopPopup"));
    ASSERT_NE(street, nullptr);
    ASSERT_NE(hud()->getOptionButton(), nullptr);
    hud()->showTownMultiShopPopup();
    EXPECT_EQ(hud()->getOptionButton()->getColor(), platform::Color3B::GRAY);
    const std::vector<TownMultiShopCell*>& cards = street->getCells();
    ASSERT_EQ(cards.size(), 6u);
    EXPECT_TRUE(cards[2]->getLockCover()->isVisible());
    street->hidePopup();
    EXPECT_EQ(hud()->getOptionButton()->getColor(), platform::Color3B::WHITE);

    // The quest shop opens at level 10; the next show takes its cover away.
    UserInfo::getInstance().setAccountLevel(10);
    hud()->showTownMultiShopPopup();
    EXPECT_FALSE(cards[2]->getLockCover()->isVisible());
    awaitReply();

    auto* npcShop = dynamic_cast<TownShopPopup*>(hud()->getPrebuilt("TownShopPopup"));
    ASSERT_NE(npcShop, nullptr);
    for (int card : {0, 1, 2, 3}) {
        SCOPED_TRACE(card);
        // The handler is called directly with the card's own button. Card 0 must give shop type 1
        // and card 3 type 4.
        cards[static_cast<std::size_t>(card)]->onClick_Shop(cards[static_cast<std::size_t>(card)]->getButton());
        EXPECT_EQ(static_cast<int>(npcShop->getShopType()), card + 1);
        EXPECT_EQ(npcShop->getTownIndex(), 0);
        EXPECT_EQ(npcShop->getNpcIndex(), 0);
        npcShop->hidePopup();
    }
    platform::Node* guildShop = hud()->getPrebuilt("TownGuildShopPopup");
    ASSERT_NE(guildShop, nullptr);
    // Card 5 must reach the guild shop and leave the costume popup hidden.
    cards[5]->onClick_Shop(cards[5]->getButton());
    EXPECT_TRUE(guildShop->isVisible());
    EXPECT_FALSE(hud()->getPrebuilt("TownCostumePopup")->isVisible());
    EXPECT_TRUE(street->isVisible()) << "the shops stack on the street";

    // Removing the street is a second way out besides hiding it, and must give the option button
    // its colour back too.
    street->removePopup();
    EXPECT_EQ(hud()->getOptionButton()->getColor(), platform::Color3B::WHITE);
}

}  // namespace
