/*
 * Tests the HUD's row of five town buttons against the NPC rows of town 101. Each case adds rows
 * with npcRow, has showTownQuickButtons bind them to the buttons, then reads the row or taps a
 * button. Lock rows and the account level are set before that call, because a cover already shown
 * does not follow a later level change by itself. A tap ends in a toast while the content is
 * locked, in a popup once it is open, and in nothing when no NPC is bound.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/world/info_npc.h"
#include "data/world/info_town.h"
#include "data/world/world_tables.h"
#include "features/town/town_facility_popups.h"
#include "features/town/town_quest_popup.h"
#include "platform/scene/layer_color.h"
#include "scene/hud/hud_fixture.h"
#include "scene/hud/town_quick_button.h"
#include "scene/popup_base.h"
#include "scene/town/town.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_manager.h"

namespace {

using scene_test::HudTest;

class TownQuickButtonsTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        addFrame("battle_btn_bg_0.png", 50, 40);
        runGameScene();
        ui = hud();
        // The cases index entries 0 to 4. A fatal failure here makes gtest skip the test body, so
        // no case runs on a shorter row.
        ASSERT_EQ(ui->townQuickButtons.size(), 5u);
        // The rows that npcRow adds belong to town 101, so the scene has to be in that town before
        // the row is shown.
        GameScene::getInstance()->getTown()->joinTown(101);
    }

    // An NPC of town 101, in table order.
    static void npcRow(int type, int number, int order) {
        WorldTables& world = GameManager::getInstance().world();
        InfoTown* town = world.GetTownInfo(101);
        // The first row of a case may find no town 101 and creates it; later rows join the same
        // one.
        if (town == nullptr) {
            town = new InfoTown();
            town->setTownIdx(101);
            world.townMap.adopt(101, town);
        }
        // The town table makes quest givers of its type-1 rows.
        InfoNpc* npc = type == static_cast<int>(E_NPCTYPE::QUEST) ? new InfoNpcQuest() : new InfoNpc();
        npc->setTownIdx(101);
        npc->setNpcType(type);
        npc->setNpcNum(number);
        // The order decides the button: the lowest positive order takes entry 0, and a row of
        // order 0 gets none.
        npc->setOrder(order);
        town->addNpc(npc);
    }

    // The facility types of the shown buttons, entry 0 (rightmost) first.
    std::vector<int> shownTypes() const {
        std::vector<int> types;
        for (TownQuickButton* quick : ui->townQuickButtons) {
            // A visible button without an NPC counts as -1, so it fails a comparison instead of
            // going unnoticed.
            if (quick->isVisible()) types.push_back(quick->getNpc() != nullptr ? quick->getNpc()->getNpcType() : -1);
        }
        return types;
    }

    // Uses at(), so an index past the row throws instead of reading outside the vector.
    TownQuickButton* entry(std::size_t at) const { return ui->townQuickButtons.at(at); }

    GameSceneUI* ui = nullptr;
};

TEST_F(TownQuickButtonsTest, TheRowTakesTheFacilitiesByOrderFromTheRight) {
    npcRow(1, 3, 3);
    npcRow(7, 2, 1);
    npcRow(6, 1, 2);
    npcRow(10, 1, 0);
    ui->showTownQuickButtons();
    // Type 7 has order 1 and type 1 has order 3, so they fill entries 0 and 1. Type 6 gets no
    // button in spite of its order 2, and type 10 drops out with order 0, though the next case
    // shows it with order 1.
    EXPECT_EQ(shownTypes(), (std::vector<int>{7, 1}));
    const float fw = ui->fieldLayer->getContentSize().width;
    const float w = entry(0)->getContentSize().width;
    EXPECT_FLOAT_EQ(w, 80.0f);
    EXPECT_FLOAT_EQ(entry(0)->getPositionX(), fw - 38.0f);
    // Entries run leftwards by one width plus a gap of 6: with w = 80 the second button sits at fw
    // - 38 - 86 = fw - 124.
    EXPECT_FLOAT_EQ(entry(1)->getPositionX(), fw - 38.0f - (w + 6.0f));
    // shownTypes skips hidden buttons, so the spare entries 2 to 4 are checked here for holding no
    // NPC.
    for (std::size_t i = 2; i < 5; ++i) EXPECT_EQ(entry(i)->getNpc(), nullptr) << i;

    // Hiding the row also unbinds its NPCs, beyond making the buttons invisible.
    ui->hideTownQuickButtons();
    EXPECT_TRUE(shownTypes().empty());
    EXPECT_EQ(entry(0)->getNpc(), nullptr);
}

TEST_F(TownQuickButtonsTest, SixFacilitiesLeaveTheOneOfHighestOrderOut) {
    const int types[] = {1, 2, 4, 7, 8, 10};
    // Orders fall as the index rises: type 1 gets 6, type 2 gets 5, and so on to type 10 with 1.
    // Sorted upwards that is 10, 8, 7, 4, 2, 1, and the sixth, type 1, finds no button left.
    for (int i = 0; i < 6; ++i) npcRow(types[i], 1, 6 - i);
    ui->showTownQuickButtons();
    EXPECT_EQ(shownTypes(), (std::vector<int>{10, 8, 7, 4, 2}));
}

TEST_F(TownQuickButtonsTest, AClosedExchangeToastsItsLockUntilItOpens) {
    npcRow(7, 2, 1);
    npcRow(10, 1, 2);
    // Content 18 opens at level 10, so an account at level 5 leaves the type-7 button covered
    // while the type-10 button has no lock entry at all.
    lockAtLevel(18, 10);
    UserInfo::getInstance().setAccountLevel(5);
    ui->showTownQuickButtons();
    TownQuickButton* exchange = entry(0);
    TownQuickButton* lab = entry(1);
    EXPECT_TRUE(exchange->getLockCover()->isVisible());
    EXPECT_FALSE(lab->getLockCover()->isVisible());
    EXPECT_EQ(lab->getContentLockInfo(), nullptr);
    ASSERT_NE(exchange->getContentLockInfo(), nullptr);
    EXPECT_EQ(exchange->getContentLockInfo()->getIdx(), 18);

    // The locked tap must produce exactly one toast, the message of its own lock entry, and must
    // not create the trade popup.
    exchange->onClick_Button(exchange->getButton());
    EXPECT_EQ(toasts, (std::vector<std::string>{GameManager::GetContentLockMsg(exchange->getContentLockInfo())}));
    EXPECT_EQ(ui->getPopup(TownPieceTradePopup::kName), nullptr);

    UserInfo::getInstance().setAccountLevel(10);
    EXPECT_TRUE(exchange->getLockCover()->isVisible()) << "the cover waits for the lock check";
    // The cover is state kept from the last check; the new level uncovers the button once this
    // call compares again. Level 10 against a lock of 10 already counts as open.
    ui->checkTownQuickButtonLock();
    EXPECT_FALSE(exchange->getLockCover()->isVisible());
    exchange->onClick_Button(exchange->getButton());
    // The cast gives null both for a missing popup and for one of another class, so the assertion
    // below covers both.
    auto* trade = dynamic_cast<TownPieceTradePopup*>(ui->getPopup(TownPieceTradePopup::kName));
    ASSERT_NE(trade, nullptr);
    // It shows once the day's trade counters are read.
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(trade->getTownIdx(), 101);
    // The 2 is the NPC number given to npcRow, not the facility type 7 or the order 1.
    EXPECT_EQ(trade->getNpcNum(), 2);
    EXPECT_EQ(trade->getTab(), 0);

    lab->onClick_Button(lab->getButton());
    EXPECT_NE(ui->getPopup(TownClassLab::kName), nullptr);
}

TEST_F(TownQuickButtonsTest, TheQuestBoardsButtonOpensTheBoardOfItsTownAndNpc) {
    npcRow(1, 3, 1);
    // The account level equals the lock level, which is enough to open, so a lock on content 4
    // does not stop the tap.
    lockAtLevel(4, 1);
    UserInfo::getInstance().setAccountLevel(1);
    ui->showTownQuickButtons();
    TownQuickButton* board = entry(0);
    ASSERT_NE(board->getNpc(), nullptr);
    // This popup already exists, hidden, before the tap, so the case looks for a change of
    // visibility where the exchange case looks for a new popup.
    auto* quests = dynamic_cast<TownQuestPopup*>(ui->getPrebuilt("TownQuestPopup"));
    ASSERT_NE(quests, nullptr);
    ASSERT_FALSE(quests->isVisible());

    board->onClick_Button(board->getButton());
    EXPECT_TRUE(quests->isVisible());
    EXPECT_EQ(quests->getTownIdx(), 101);
    EXPECT_EQ(quests->getNpcNum(), 3);
    EXPECT_EQ(quests->getQuestRecord(), GameManager::getInstance().world().GetNpcInfo(E_NPCTYPE::QUEST, 101, 3))
        << "the board reads that NPC's quests as it opens";
}

TEST_F(TownQuickButtonsTest, AnUnboundButtonKeepsItsLookAndIgnoresTaps) {
    npcRow(8, 1, 1);
    lockAtLevel(54, 10);
    ui->showTownQuickButtons();
    TownQuickButton* street = entry(0);
    // Proves the lock entry was bound first, so the null seen after setNpc comes from the
    // unbinding.
    ASSERT_NE(street->getContentLockInfo(), nullptr);
    EXPECT_EQ(street->getContentLockInfo()->getIdx(), 54);
    EXPECT_TRUE(street->getLockCover()->isVisible());
    // Dropping the NPC clears the lock entry but leaves the cover as it was drawn. The tap that
    // follows has no lock message to toast.
    street->setNpc(nullptr);
    EXPECT_TRUE(street->getLockCover()->isVisible());
    EXPECT_EQ(street->getContentLockInfo(), nullptr);
    street->onClick_Button(street->getButton());
    EXPECT_TRUE(toasts.empty());
}

}  // namespace
