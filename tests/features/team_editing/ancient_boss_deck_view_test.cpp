// The ancient boss's team editor after the team fell: fallen heroes leave their slots, only those
// slots take other heroes within the run's budget, and nothing is sent.
#include <gtest/gtest.h>

#include <algorithm>

#include <utility>
#include <vector>

#include "features/team_editing/ancient_boss_deck_view.h"
#include "features/team_editing/deck_view_fixture.h"
#include "toolkit/p_layer_color.h"
#include "toolkit/zub_utils.h"

namespace deck_test {
namespace {

constexpr int kA = kBossA, kB = kBossB, kC = kBossC, kD = kBossD, kE = kBossE, kF = kBossF, kG = kBossG;
constexpr const char* kScorePath = "/v2/user/hero/updateUserHeroBattlePower";

// The fixture's fallen run with two changes made. F and G are owned and out of the team.
class AncientBossDeckTest : public DeckViewTest {
protected:
    void SetUp() override {
        DeckViewTest::SetUp();
        Language::TextTable table = texts();
        for (const char* key : {"common_2337", "common_3076", "common_398"}) table[key] = key;
        Language::SetTextTable(0, table);
        fallenAncientBossRun(2);

        boss = AncientBossDeckView::create(platform::Size(704.0f, 1076.0f));
        ASSERT_NE(boss, nullptr);
        GameScene::getInstance()->addChild(boss, 11);
        boss->changeCountCallback = [this](int refilled, bool all) { counts.emplace_back(refilled, all); };
        boss->deckChangeMode = true;
        boss->show(kAncientBoss, true);
    }
    void TearDown() override {
        endAncientBossRun();
        boss = nullptr;
        DeckViewTest::TearDown();
    }

    DeckInfo* team() const { return user().getDeckInfoByIdx(kBossDeck); }
    std::vector<int> units() const { return unitsOf(*team()); }
    CellUnit* slotCell(int slot) const { return boss->getUnitSlotCells().at(static_cast<std::size_t>(slot)); }
    CellUnit* listCell(int id) const { return listCellIn(*boss, id); }
    std::vector<bool> locks() const {
        std::vector<bool> shown;
        for (platform::Sprite* lock : boss->getSlotLocks()) shown.push_back(lock->isVisible());
        return shown;
    }
    bool panelShown() const { return boss->getParts().selectPanel->isVisible(); }
    void place(int id, int slot) { placeIn(*boss, id, slot); }

    AncientBossDeckView* boss = nullptr;
    std::vector<std::pair<int, bool>> counts;
};

TEST_F(AncientBossDeckTest, TheFallenLeaveTheirSlotsAndTheLivingAreLocked) {
    EXPECT_EQ(units(), (std::vector<int>{kA, 0, kC, 0, kE}));
    EXPECT_EQ(boss->getDeadSlots(), (std::map<int, int>{{1, 0}, {3, 0}}));
    EXPECT_EQ(locks(), (std::vector<bool>{true, false, true, false, true}));
    EXPECT_TRUE(boss->isDieSlot(1));
    EXPECT_FALSE(boss->isDieSlot(0));
    // A fallen hero in the list is barred and cannot be picked.
    ASSERT_NE(listCell(kB), nullptr);
    EXPECT_TRUE(listCell(kB)->isBan());
    EXPECT_FALSE(listCell(kF)->isBan());
    boss->setSelectCell(listCell(kB), false);
    EXPECT_FALSE(panelShown());
    // A living hero's slot takes no pick either.
    boss->setSelectCell(slotCell(0), false);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(boss->getParts().tabGuideTitleLabel->getString(), "common_398");
    // The run's team is the one it entered with: no deck browsing, even in change mode.
    EXPECT_FALSE(boss->getParts().deckListButton->isVisible());
    EXPECT_FALSE(boss->getParts().prevDeckButton->isVisible());
    EXPECT_FALSE(boss->getParts().nextDeckButton->isVisible());
    EXPECT_FALSE(boss->isAllChange());
}

TEST_F(AncientBossDeckTest, FallenSlotsTakeHeroesWithinTheBudgetWithoutAnyRequest) {
    settle();
    const std::size_t scoresBefore = requestsTo(kScorePath);
    place(kF, 1);
    EXPECT_EQ(units(), (std::vector<int>{kA, kF, kC, 0, kE}));
    ASSERT_EQ(counts.size(), 1u);
    // Two made and one refilled use the budget up: nothing more is possible.
    EXPECT_EQ(counts.back(), std::make_pair(1, true));
    EXPECT_FALSE(boss->getParts().changeBlind->isVisible());

    place(kG, 3);
    EXPECT_EQ(toastText(), "common_2337");
    EXPECT_EQ(units(), (std::vector<int>{kA, kF, kC, 0, kE}));
    EXPECT_EQ(counts.size(), 1u);
    boss->onClick_ChangeBlindClose(nullptr);

    // Replacing the hero of a slot already refilled costs nothing more.
    place(kG, 1);
    EXPECT_EQ(units(), (std::vector<int>{kA, kG, kC, 0, kE}));
    EXPECT_EQ(boss->getDeadSlots().at(1), kG);
    EXPECT_EQ(counts.back(), std::make_pair(1, true));
    EXPECT_TRUE(listCell(kF) != nullptr && !listCell(kF)->isBan());

    EXPECT_EQ(ZubUtils::toInt(boss->getParts().lastBattleScoreLabel->getString()),
              user().getBattleScoreByDeckIdx(kBossDeck));
    settle();
    EXPECT_EQ(requestsTo(kScorePath), scoresBefore);
    for (const support::RecordedRequest& request : server.requests())
        EXPECT_NE(request.path, "/v1/user/hero/updateUserHeroSlot");
}

TEST_F(AncientBossDeckTest, EmptyingARefilledSlotGivesTheChangeBack) {
    user().setAncientBossChangeCount(0);
    place(kF, 1);
    EXPECT_EQ(counts.back(), std::make_pair(1, false));
    place(kG, 3);
    EXPECT_EQ(counts.back(), std::make_pair(2, true));
    EXPECT_EQ(units(), (std::vector<int>{kA, kF, kC, kG, kE}));

    // The panel offers no removal of a living hero, but a refilled slot can be emptied again.
    boss->setSelectCell(slotCell(1), false);
    ASSERT_TRUE(panelShown());
    EXPECT_EQ(boss->getParts().equipButton->label->getString(), "common_1703");
    EXPECT_FALSE(boss->getParts().equipButton->isEnabled());
    boss->unEquipNormalDeck(1);
    EXPECT_EQ(units(), (std::vector<int>{kA, 0, kC, kG, kE}));
    EXPECT_EQ(boss->getDeadSlots().at(1), 0);
    EXPECT_EQ(counts.back(), std::make_pair(1, false));
    EXPECT_EQ(boss->getRefilledCount(), 1);
}

TEST_F(AncientBossDeckTest, ARefusedPickLeavesTheHeroPickedBeforeSelected) {
    ASSERT_NE(listCell(kF), nullptr);
    boss->onClick_CellInScrollView(listCell(kF));
    ASSERT_TRUE(panelShown());
    // The living hero's slot takes no pick: the panel stays on hero F, ready to place it.
    boss->onClick_NormalDeck(slotCell(0));
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(boss->getParts().selectedCellPreview->getInfo()->getIdx(), kF);
}

TEST_F(AncientBossDeckTest, WithNobodyFallenEverySlotIsLockedAndAllIsChanged) {
    user().clearAncientBossDiedList();
    team()->setUnit(1, kB);
    team()->setUnit(3, kD);
    boss->show(kAncientBoss, true);
    EXPECT_TRUE(boss->getDeadSlots().empty());
    EXPECT_EQ(locks(), (std::vector<bool>(5, true)));
    EXPECT_TRUE(boss->isAllChange());
    // With the budget spent, fallen slots may stay empty.
    user().addAncientBossDied(kB);
    user().setAncientBossChangeCount(3);
    boss->show(kAncientBoss, true);
    EXPECT_EQ(boss->getDeadSlots().size(), 1u);
    EXPECT_TRUE(boss->isAllChange());
}

TEST_F(AncientBossDeckTest, WithNoLivingHeroLeftToPlaceAllIsChangedThoughChangesRemain) {
    user().setAncientBossChangeCount(0);
    team()->setUnit(1, kB);
    team()->setUnit(3, kD);
    const std::vector<int> placed = units();
    for (const InfoUnit* hero : user().getCharacter())
        if (std::find(placed.begin(), placed.end(), hero->getIdx()) == placed.end())
            user().addAncientBossDied(hero->getIdx());
    boss->show(kAncientBoss, true);
    EXPECT_EQ(boss->getDeadSlots().size(), 2u);
    EXPECT_EQ(boss->getRefilledCount(), 0);
    EXPECT_TRUE(boss->isAllChange());
}

TEST_F(AncientBossDeckTest, SupportersAreLockedAndTakeNoPick) {
    boss->onClick_Tab(boss->getTab(DeckView::TAB_SUPPORTER));
    for (platform::Sprite* lock : boss->getSupporterSlotLocks()) EXPECT_TRUE(lock->isVisible());
    // A fallen hero out of the team is barred in the supporter list too; a living one is not.
    ASSERT_NE(listCell(kB), nullptr);
    EXPECT_TRUE(listCell(kB)->isBan());
    CellUnit* cell = listCell(kF);
    EXPECT_FALSE(cell != nullptr && cell->isBan());
    ASSERT_NE(cell, nullptr);
    boss->setSelectCell(cell, false);
    EXPECT_FALSE(panelShown());
}

}  // namespace
}  // namespace deck_test
