// The point-reward popups of the mirror map and the Halloween dungeon against the local game
// server: the mirror map's exchange-shop button, the take-all chain, a single claim's reward toast,
// a chain the server refuses halfway, and the failure texts of both variants.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "features/event_games/event_point_rewards.h"
#include "features/event_games/event_reward_popups.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/label.h"
#include "platform/ui/scroll_view.h"
#include "server/mirror_map_screen_fixture.h"
#include "support/node_texts.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/reward/cell_reward_list.h"
#include "ui/reward/reward_popup.h"
#include "ui/text_button.h"

namespace {

using mirror_map_test::MirrorMapScreenTest;

// Drives the point-reward popups the way a player does: seed the store, open the list, tap, then
// let the reply arrive with settle(). Where a test seeds boards or marks, or edits the reward
// rows, it does so before start(). The server's state comes from those seeds and the client's from
// UserInfo, and several tests set the two apart on purpose.
class PointRewardScreenTest : public MirrorMapScreenTest {
protected:
    // Goes through the exchange-shop button instead of creating the popup, so the button's own
    // wiring is tested too. Gives nullptr when there is no map or when no popup of that name and
    // type is open afterwards, so callers assert on the result before using it.
    MirrorMapRewardPopup* openMirrorRewards(MirrorMapPopup* map) {
        if (map == nullptr) return nullptr;
        tapNode(map->getExchangeShopButton());
        return dynamic_cast<MirrorMapRewardPopup*>(hud->getPopup(MirrorMapRewardPopup::kName));
    }
    // The red dot of a tab is its button's second icon; this expects that button to exist for the
    // level passed in.
    static bool tabDot(const MirrorMapRewardPopup& popup, int level) { return popup.getTabButton(level)->icon2->isVisible(); }

    // Counts visible rows rather than taking the size of the list, since getRows() can also hold
    // rows that are hidden at the moment.
    static std::size_t shownRows(const RewardPopup& popup) {
        std::size_t shown = 0;
        for (const CellRewardList* row : popup.getRows()) shown += row->isVisible() ? 1 : 0;
        return shown;
    }
    // Whether the reward toast showing now reads that text.
    static bool rewardToastShows(const std::string& text) {
        // Toasts hang directly under the scene and are told apart by their z order. A toast with
        // another text does not end the search, so the result is false only after every child has
        // been looked at.
        for (platform::Node* child : GameScene::getInstance()->getChildren()) {
            if (child->getLocalZOrder() != PopupManager::kToastZOrder) continue;
            if (platform::Node* toast = child->getChildByTag(150); toast != nullptr && support::showsText(toast, text)) return true;
        }
        return false;
    }
    // The item cells of the reward toast showing now, in their order.
    static std::vector<int> toastIndices() {
        // Packs each cell into one number, index * 10 + type, so that a whole toast compares as
        // one vector: item 1201 of type 4 gives 12014. A type above 9 carries into the index
        // digits, as index 2 with type 18 gives 38, so a new expected value has to be calculated,
        // not read off digit by digit.
        std::vector<int> indices;
        for (platform::Node* child : GameScene::getInstance()->getChildren()) {
            if (child->getLocalZOrder() != PopupManager::kToastZOrder) continue;
            platform::Node* panel = child->getChildByTag(150) != nullptr ? child->getChildByTag(150)->getChildByTag(151) : nullptr;
            if (panel == nullptr) continue;
            for (platform::Node* cell : panel->getChildren()) {
                auto* item = dynamic_cast<CellItem*>(cell);
                // Cells that are hidden or hold type 0 carry no reward and are left out, so a
                // toast with spare cells still gives just what the player sees.
                if (item != nullptr && item->isVisible() && item->getReward().type != 0) indices.push_back(item->getReward().index * 10 + item->getReward().type);
            }
        }
        return indices;
    }
};

// Two points reach rows 1 and 2, but the seeded mark says the server already gave out row 1. That
// leaves row 2 as the one claimable row, which is why the index is 2 and the take-all sends a
// single request.
TEST_F(PointRewardScreenTest, TakeAllClaimsTheReachedRowsAndClearsTheTabsRedDot) {
    seedBoard(0, {{20, 20}, {21, 20}}, {{20, 20}, {21, 20}}, 2);
    seed([](EventStore& events) { events.addMark(kUser, "mirror_reward0", {1, 0, 0}); });
    start();
    MirrorMapPopup* map = openMirrorMap();
    MirrorMapRewardPopup* rewards = openMirrorRewards(map);
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->getCurrentTab(), 0);
    EXPECT_EQ(rewards->getTotalLabel()->getString(), "2");
    EXPECT_EQ(rewards->getCanGetRewardIdx(), 2);
    EXPECT_TRUE(rewards->getAllTakeButton()->isEnabled());
    EXPECT_TRUE(tabDot(*rewards, 0));
    EXPECT_FALSE(tabDot(*rewards, 1));
    // Row 2's cell is brought to the top, as far as the list lets it.
    platform::ScrollView* list = rewards->getList();
    // With three rows, the top of row 2 lies two spacings above the bottom of the container, so
    // this offset would put it at the top edge of the view. The clamp below covers a list too
    // short to scroll that far.
    const float wanted = list->getViewSize().height - 2.0f * EventPointRewardPopup::kCellSpacing;
    EXPECT_FLOAT_EQ(list->getContentOffset().y,
                    std::clamp(wanted, list->getMinContainerOffset().y, list->getMaxContainerOffset().y));

    // The count is taken just before the tap and subtracted later, so requests answered earlier in
    // the test do not matter.
    const std::size_t claims = answeredCount("v1/user/event/rewardMirrorEvent");
    tapNode(rewards->getAllTakeButton());
    settle();
    EXPECT_EQ(answeredCount("v1/user/event/rewardMirrorEvent") - claims, 1u);
    // Row 1 comes from the seeded mark and row 2 from this claim; the player's list has to hold
    // both.
    EXPECT_EQ(UserInfo::getInstance().getMirrorMapRewards(0), (std::vector<int>{1, 2}));
    RewardPopup* shared = RewardPopup::shared();
    ASSERT_NE(shared, nullptr);
    EXPECT_TRUE(shared->isVisible());
    EXPECT_EQ(shared->getTitle(), "common_2054");
    EXPECT_EQ(shownRows(*shared), 3u);
    EXPECT_FALSE(tabDot(*rewards, 0));
    EXPECT_FALSE(rewards->getAllTakeButton()->isEnabled());
    // Cells are counted from zero while rows count from one, so at(1) is row 2, the row just
    // claimed.
    EXPECT_EQ(rewards->getCells().at(1)->getTakeButton()->label->getString(), "common_1815");

    // Closing lights the board's exchange-shop alarm by every level's rows.
    map->getExchangeShopAlarm()->setVisible(true);
    rewards->onClick_Close(nullptr);
    EXPECT_EQ(hud->getPopup(MirrorMapRewardPopup::kName), nullptr);
    EXPECT_EQ(map->getExchangeShopAlarm()->isVisible(), UserInfo::getInstance().canGetMirrorMapReward());
    // The alarm was switched on by hand before closing, so finding it off shows that the close set
    // it anew. Both reached rows of level 0 are claimed by now and no other level was given
    // points, so nothing is left to signal.
    EXPECT_FALSE(map->getExchangeShopAlarm()->isVisible());
}

// Gives two levels claimable rows at once, so that a chain which ran on into another level, or
// cleared the dots of all tabs, would be noticed.
TEST_F(PointRewardScreenTest, ATakeAllOnAnotherLevelClaimsThatLevelsRowsAndLeavesTheOthersDots) {
    // One tile cleared on the easy level, two on the hard one.
    seedBoard(0, {{20, 20}}, {{20, 20}}, 2);
    seedBoard(2, {{20, 20}, {21, 20}}, {{20, 20}, {21, 20}}, 2);
    start();
    MirrorMapRewardPopup* rewards = openMirrorRewards(openMirrorMap());
    ASSERT_NE(rewards, nullptr);
    UserInfo& user = UserInfo::getInstance();
    ASSERT_EQ(user.getMirrorMapTotalPoint(2), 2);
    // Only the two seeded levels may show a dot. The same four tabs are checked again after the
    // claim, where level 2 alone has changed.
    for (const auto& [level, lit] : {std::pair{0, true}, std::pair{1, false}, std::pair{2, true}, std::pair{3, false}})
        EXPECT_EQ(tabDot(*rewards, level), lit) << level;
    rewards->onClick_Tab(rewards->getTabButton(2));
    // Pressing the shown level again keeps it.
    rewards->onClick_Tab(rewards->getTabButton(2));
    ASSERT_EQ(rewards->getCurrentTab(), 2);
    EXPECT_EQ(rewards->getTotalLabel()->getString(), "2");
    const std::size_t claims = answeredCount("v1/user/event/rewardMirrorEvent");
    tapNode(rewards->getAllTakeButton());
    settle();
    // The chain sends one request for each row: two points on level 2 reach rows 1 and 2, so two
    // answers are expected.
    EXPECT_EQ(answeredCount("v1/user/event/rewardMirrorEvent") - claims, 2u);
    EXPECT_EQ(user.getMirrorMapRewards(2), (std::vector<int>{1, 2}));
    // Level 0 still has its own row 1 to claim. An entry here would mean that the chain had
    // claimed for a level other than the one shown.
    EXPECT_TRUE(user.getMirrorMapRewards(0).empty());
    EXPECT_EQ(toastText(), "");
    for (const auto& [level, lit] : {std::pair{0, true}, std::pair{1, false}, std::pair{2, false}, std::pair{3, false}})
        EXPECT_EQ(tabDot(*rewards, level), lit) << level;
    EXPECT_FALSE(rewards->getAllTakeButton()->isEnabled());
}

// One point reaches row 1 and not row 2, so the first two cells cover both sides: a claim that
// goes through and one that is turned down on the client.
TEST_F(PointRewardScreenTest, ACellsClaimListsItsRewardsInTheReverseOfTheReply) {
    seedBoard(0, {{20, 20}}, {{20, 20}}, 2);
    start();
    MirrorMapRewardPopup* rewards = openMirrorRewards(openMirrorMap());
    ASSERT_NE(rewards, nullptr);
    EventPointRewardCell* first = rewards->getCells().at(0);
    EXPECT_TRUE(first->getTakeButton()->isEnabled());
    EXPECT_FALSE(rewards->getCells().at(1)->getTakeButton()->isEnabled());
    tapNode(first->getTakeButton());
    settle();
    // Gold, then items 1201 and 1202 in the row: the toast shows 1202, 1201, gold.
    EXPECT_EQ(toastIndices(), (std::vector<int>{12024, 12014, 2}));
    // The new entry in the player's list, the disabled button and the stamp are three results of
    // the same reply, so they are checked together after settle().
    EXPECT_EQ(UserInfo::getInstance().getMirrorMapRewards(0), std::vector<int>{1});
    EXPECT_FALSE(first->getTakeButton()->isEnabled());
    EXPECT_TRUE(first->getStamps().at(0)->isVisible());
    // Row 2 is not reached: its tap sends nothing.
    const std::size_t claims = answeredCount("v1/user/event/rewardMirrorEvent");
    // Calling the handler passes by the disabled button, so the handler itself has to turn the
    // claim down. It answers with a text and leaves the request count as it was.
    rewards->getCells().at(1)->onClick_TakeBtn(nullptr);
    settle();
    EXPECT_EQ(toastText(), "common_691");
    EXPECT_EQ(answeredCount("v1/user/event/rewardMirrorEvent"), claims);
}

// Runs the same kind of claim through both variants and compares the player's gold before and
// after. Both rows are first made to pay the same goods, so a difference in the balance comes from
// the variant and not from the reward.
TEST_F(PointRewardScreenTest, AHalloweenClaimAddsItsGoldWhereAMirrorClaimOnlyShowsIt) {
    // Both first rows pay gold (goods 1) first.
    const auto payGold = [](std::string& row, const char* typeColumn, const char* idxColumn) {
        // Edits the row as text: it finds the quoted column name and replaces what follows up to
        // the next comma. The column therefore has to be in the row and must not be its last one.
        // The count column stays as it is.
        for (const auto& [column, value] : {std::pair{typeColumn, "1"}, std::pair{idxColumn, "1"}}) {
            const std::string key = std::string("\"") + column + "\": ";
            const std::size_t at = row.find(key) + key.size();
            row.replace(at, row.find(',', at) - at, value);
        }
    };
    payGold(mirrorRewards.front(), "reward_type1", "reward_idx1");
    payGold(halloweenRewards.front(), "reward1_type", "reward1_idx");
    seedBoard(0, {{20, 20}}, {{20, 20}}, 2);
    seed([](EventStore& events) { events.addMark(kUser, "halloween_stage", {1, 10, 1000}); });
    start();
    UserInfo& user = UserInfo::getInstance();
    struct Case {
        bool halloween;
        // What the claim adds to the player's gold on the client. The mirror variant shows the
        // reward in its toast but leaves the balance alone, hence 0.
        std::uint32_t added;
        const char* title;
    };
    for (const Case& c : {Case{false, 0, "common_755"}, Case{true, 1000, "common_1989"}}) {
        EventPointRewardPopup* rewards = nullptr;
        if (c.halloween) {
            // The popup works out what is claimable from the client's own total, while the mark
            // seeded above gives the server its 1000 points. Both are needed: without this the row
            // would not be open to a tap, and without the mark the server would have no points to
            // go by.
            user.setHalloweenDungeonTotalPoint(1000);
            rewards = HalloweenDungeonRewardPopup::create();
            ASSERT_NE(rewards, nullptr);
            hud->addPopup(rewards, true);
        } else {
            rewards = openMirrorRewards(openMirrorMap());
        }
        ASSERT_NE(rewards, nullptr);
        // Read after the popup is open and just before the tap, so that nothing but the claim lies
        // between the two readings.
        const std::uint32_t before = user.getGoods(1);
        tapNode(rewards->getCells().at(0)->getTakeButton());
        settle();
        EXPECT_EQ(user.getGoods(1) - before, c.added) << rewards->getName();
        EXPECT_TRUE(rewardToastShows(c.title)) << rewards->getName();
        EXPECT_FALSE(rewards->getCells().at(0)->getTakeButton()->isEnabled()) << rewards->getName();
        // Closes this variant's list before the next case opens its own.
        rewards->onClick_Close(nullptr);
    }
}

// The two cases run in one session, and a claimed row cannot be claimed again, so each uses a row
// of its own: row 1 without the pass, row 2 with it. Both rows are given the same reward, so the
// pass is the one thing that changes what the toast lists.
TEST_F(PointRewardScreenTest, AHalloweenClaimListsPassPointsOnlyWhileTheirPassRuns) {
    // Rows 1 and 2 pay 5 points of the event pass (index 2) first, then item 1201.
    for (const std::size_t paying : {0u, 1u}) {
        std::string& row = halloweenRewards.at(paying);
        for (const auto& [column, value] : {std::pair{"reward1_type", "18"}, std::pair{"reward1_idx", "2"}, std::pair{"reward1_count", "5"}}) {
            const std::string key = std::string("\"") + column + "\": ";
            const std::size_t at = row.find(key) + key.size();
            row.replace(at, row.find(',', at) - at, value);
        }
    }
    seed([](EventStore& events) { events.addMark(kUser, "halloween_stage", {1, 10, 1000}); });
    start();
    UserInfo& user = UserInfo::getInstance();
    user.setHalloweenDungeonTotalPoint(1000);
    struct Case {
        bool passRuns;
        std::size_t row;
        std::vector<int> shown;  // the toast's cells, index * 10 + type
    };
    // The toast lists rewards in reverse, so item 1201 (12014) comes before the pass points,
    // although the row pays the points first. The points read 38, from index 2 * 10 + type 18.
    for (const Case& c : {Case{false, 0, {12014}}, Case{true, 1, {12014, 38}}}) {
        SCOPED_TRACE(c.passRuns);
        // Clears the events first, so the case without a pass starts with none running and the
        // other has just the one added here.
        user.clearEvents();
        if (c.passRuns) user.addEvent(56, 56, true, 3600);
        auto* rewards = HalloweenDungeonRewardPopup::create();
        ASSERT_NE(rewards, nullptr);
        hud->addPopup(rewards, true);
        tapNode(rewards->getCells().at(c.row)->getTakeButton());
        settle();
        EXPECT_EQ(toastIndices(), c.shown);
        rewards->onClick_Close(nullptr);
    }
}

// Opens the list once with no event and once with 3600 seconds left, both times with 0 points. The
// countdown must follow the time alone, while the claimable index, the button and the list
// position stay the same in both rounds.
TEST_F(PointRewardScreenTest, TheCountdownRunsOnlyWhileTheEventHasTimeAndNothingIsClaimableWithoutPoints) {
    start();
    UserInfo& user = UserInfo::getInstance();
    user.setHalloweenDungeonTotalPoint(0);
    for (const int seconds : {0, 3600}) {
        SCOPED_TRACE(seconds);
        user.clearEvents();
        if (seconds > 0) user.addEvent(11, 57, true, seconds);
        auto* rewards = HalloweenDungeonRewardPopup::create();
        ASSERT_NE(rewards, nullptr);
        hud->addPopup(rewards, true);
        // Holds a reference of its own, so the popup outlives its close and can still be asked
        // afterwards whether its countdown has stopped.
        const platform::RefPtr<HalloweenDungeonRewardPopup> held(rewards);
        EXPECT_EQ(rewards->isCountingDown(), seconds > 0);
        EXPECT_EQ(rewards->getCanGetRewardIdx(), 0);
        EXPECT_FALSE(rewards->getAllTakeButton()->isEnabled());
        // With nothing to claim there is no row to bring up, so the list rests at its lowest
        // offset.
        EXPECT_EQ(rewards->getList()->getContentOffset().y, rewards->getList()->getMinContainerOffset().y);
        // A take-all with nothing claimable sends nothing.
        const std::size_t claims = answeredCount("v0/user/event/rewardHalloweenDungeonEvent");
        // Called directly, since the button is disabled. The handler has to find the empty case
        // itself, sending no request and leaving no claim queued.
        rewards->onClick_AllTake(nullptr);
        settle();
        EXPECT_EQ(answeredCount("v0/user/event/rewardHalloweenDungeonEvent"), claims);
        EXPECT_TRUE(rewards->getPendingClaims().empty());
        rewards->onClick_Close(nullptr);
        EXPECT_FALSE(held->isCountingDown());
    }
}

// The frame is an extra child added to a slot, and the same cells are drawn again for each tab.
// The test therefore follows one cell through several redraws, where a frame could be left behind
// or added twice.
TEST_F(PointRewardScreenTest, ACostumeSlotCarriesOneGoldFrameThroughEveryRedraw) {
    // Row 2 of the easy level pays a costume in its third slot.
    std::string& row = mirrorRewards.at(1);
    // Changes the third slot's type to 7 by replacing the text between the column name and the
    // next comma; index and count of the slot stay as they were.
    const std::string key = R"("reward_type3": )";
    const std::size_t at = row.find(key) + key.size();
    row.replace(at, row.find(',', at) - at, "7");
    seedBoard(0, {{20, 20}}, {{20, 20}}, 2);
    start();
    MirrorMapRewardPopup* rewards = openMirrorRewards(openMirrorMap());
    ASSERT_NE(rewards, nullptr);
    // Counts the frames instead of asking whether there is one, because a second frame lying
    // exactly over the first would otherwise go unnoticed.
    const auto frames = [](const EventPointRewardCell& cell, std::size_t slot) {
        std::size_t count = 0;
        for (const platform::Node* child : cell.getItems().at(slot)->getChildren()) count += child->getName() == "goldFrame" ? 1 : 0;
        return count;
    };
    // This reference is kept across the tab changes below, which works because a cell is redrawn
    // for the new level and not replaced.
    const EventPointRewardCell& second = *rewards->getCells().at(1);
    EXPECT_EQ(frames(second, 2), 1u);
    EXPECT_EQ(frames(second, 1), 0u);
    EXPECT_EQ(frames(*rewards->getCells().at(0), 2), 0u);
    // Another level and back, and a redraw in place: still one frame, and none on the other level.
    rewards->onClick_Tab(rewards->getTabButton(1));
    // The costume was put into the easy level's row alone, so the same slot must lose its frame as
    // soon as the other level is drawn.
    EXPECT_EQ(frames(second, 2), 0u);
    rewards->onClick_Tab(rewards->getTabButton(0));
    rewards->redrawCells();
    EXPECT_EQ(frames(second, 2), 1u);
}

// A place the level's rows leave out shows its number and nothing more: a new cell keeps its first
// look, and a cell last drawn for another level keeps that level's figures.
TEST_F(PointRewardScreenTest, APlaceWithoutARowShowsOnlyItsNumber) {
    // The easy level's rows are 1, 2 and 4: its third place has none.
    mirrorRewards.at(2) = mirror_map_test::mirrorRewardRow(0, 4);
    seedBoard(0, {{20, 20}}, {{20, 20}}, 2);
    start();
    MirrorMapRewardPopup* rewards = openMirrorRewards(openMirrorMap());
    ASSERT_NE(rewards, nullptr);
    // There are three easy rows but their numbers run up to 4. Cells stand for places in the list,
    // so there has to be a third one even though no row has that number.
    ASSERT_GE(rewards->getCells().size(), 3u);
    const EventPointRewardCell& third = *rewards->getCells().at(2);
    EXPECT_TRUE(third.isVisible());
    EXPECT_EQ(third.getNumberLabel()->getString(), "No.3");
    // These are the figures of a cell that no row has been drawn into yet: the placeholder text
    // and a reward count of 0.
    EXPECT_EQ(third.getPointLabel()->getString(), "0000");
    EXPECT_EQ(third.getItems().at(0)->getReward().count, 0);

    // The other level does have a row 3, so this fills the same cell with a threshold of 3 and a
    // first reward of 300. Those two values are what must still be there after going back.
    rewards->onClick_Tab(rewards->getTabButton(1));
    ASSERT_EQ(third.getPointLabel()->getString(), "3");
    rewards->onClick_Tab(rewards->getTabButton(0));
    // Level and number follow the tab even without a row, while point label and rewards keep what
    // the other level drew. A cell's level therefore does not prove that its figures belong to
    // that level.
    EXPECT_EQ(third.getLevel(), 0);
    EXPECT_EQ(third.getNumberLabel()->getString(), "No.3");
    EXPECT_EQ(third.getPointLabel()->getString(), "3");
    EXPECT_EQ(third.getItems().at(0)->getReward().count, 300);
}

// Covers both directions of a changing row count: twelve rows need more cells than the popup is
// built with, and going to three rows has to put the surplus away.
TEST_F(PointRewardScreenTest, AShorterLevelShowsOnlyItsRowsAndEveryOpeningStartsOnTheEasyLevel) {
    // The easy level has twelve rows, the normal one keeps its three.
    for (int idx = 4; idx <= 12; ++idx) mirrorRewards.push_back(mirror_map_test::mirrorRewardRow(0, idx));
    seedBoard(0, {{20, 20}}, {{20, 20}}, 2);
    start();
    MirrorMapPopup* map = openMirrorMap();
    MirrorMapRewardPopup* rewards = openMirrorRewards(map);
    ASSERT_NE(rewards, nullptr);
    const auto shownCells = [](const MirrorMapRewardPopup& popup) {
        std::size_t shown = 0;
        for (const EventPointRewardCell* cell : popup.getCells()) shown += cell->isVisible() ? 1 : 0;
        return shown;
    };
    EXPECT_EQ(rewards->getCells().size(), 12u) << "ten made at the build, two more for the longer list";
    EXPECT_EQ(shownCells(*rewards), 12u);
    rewards->onClick_Tab(rewards->getTabButton(1));
    EXPECT_EQ(rewards->getCurrentTab(), 1);
    EXPECT_EQ(shownCells(*rewards), 3u);
    // The scroll height has to shrink with the rows; three spacings mean that the player cannot
    // scroll into the space of the nine hidden cells.
    EXPECT_FLOAT_EQ(rewards->getList()->getContainerSize().height, 3.0f * EventPointRewardPopup::kCellSpacing);
    EXPECT_EQ(rewards->getCells().at(2)->getLevel(), 1);
    EXPECT_EQ(rewards->getCells().at(2)->getIdx(), 3);
    rewards->onClick_Close(nullptr);

    // The map stays open beneath, so its button opens the list a second time. The pointer is taken
    // anew, and the new list must not remember that the normal level was shown last.
    rewards = openMirrorRewards(map);
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->getCurrentTab(), 0);
    EXPECT_EQ(shownCells(*rewards), 12u);
}

// The client takes rows 1, 2 and 3 to be open, so the chain starts at 1. Row 1 is paid, row 2 is
// refused because the server has it marked as received, and row 3 is never sent.
TEST_F(PointRewardScreenTest, AHalloweenChainRefusedHalfwayShowsWhatItGotAndStops) {
    // The server counts 1000 points and has row 2 received already; the list thinks none is.
    seed([](EventStore& events) {
        events.addMark(kUser, "halloween_stage", {1, 10, 1000});
        events.addMark(kUser, "halloween_reward", {2, 0, 0});
    });
    start();
    UserInfo::getInstance().setHalloweenDungeonTotalPoint(1000);
    HalloweenDungeonRewardPopup* rewards = HalloweenDungeonRewardPopup::create();
    ASSERT_NE(rewards, nullptr);
    hud->addPopup(rewards, true);
    EXPECT_EQ(rewards->getCells().size(), 3u);
    EXPECT_EQ(rewards->getCanGetRewardIdx(), 1);
    const std::size_t claims = answeredCount("v0/user/event/rewardHalloweenDungeonEvent");
    tapNode(rewards->getAllTakeButton());
    settle();
    // Two answers: the claim of row 1 that went through and the refused claim of row 2.
    EXPECT_EQ(answeredCount("v0/user/event/rewardHalloweenDungeonEvent") - claims, 2u);
    EXPECT_EQ(toastText(), "common_1135");
    RewardPopup* shared = RewardPopup::shared();
    ASSERT_NE(shared, nullptr);
    EXPECT_TRUE(shared->isVisible());
    // The popup still lists what was paid before the refusal, here the two rewards of row 1, next
    // to the error text.
    EXPECT_EQ(shownRows(*shared), 2u);
    // The first reply's list: its own row and the one the server held.
    EXPECT_EQ(UserInfo::getInstance().getHalloweenDungeonRewards(), (std::vector<int>{1, 2}));
    // The claims after the refused one stay unsent.
    EXPECT_EQ(rewards->getPendingClaims(), (std::deque<int>{2, 3}));
    // The first reply taught the client that row 2 is received as well, so the next open row is 3,
    // although 2 still stands at the head of the queue.
    EXPECT_EQ(rewards->getCanGetRewardIdx(), 3);
    EXPECT_EQ(stoppedLogCount("POST /v0/user/event/rewardHalloweenDungeonEvent"), 2u);
}

// Opens both variants at once and checks them with the same loop, so a look that one of them set
// for both would show up as a mismatch in the other.
TEST_F(PointRewardScreenTest, EachVariantDrawsItsBannerTextsAndFiguresInTheirOwnLook) {
    seedBoard(0, {{20, 20}}, {{20, 20}}, 2);
    start();
    MirrorMapRewardPopup* mirror = openMirrorRewards(openMirrorMap());
    ASSERT_NE(mirror, nullptr);
    HalloweenDungeonRewardPopup* halloween = HalloweenDungeonRewardPopup::create();
    ASSERT_NE(halloween, nullptr);
    hud->addPopup(halloween, true);
    struct Text {
        const char* name;
        platform::Color3B colour;
        platform::Color4B outline;
        int outlineSize;
        bool shadow;
    };
    struct Case {
        EventPointRewardPopup* popup;
        Text top;
        Text bottom;
    };
    const platform::Color4B black = platform::Color4B::BLACK;
    for (const Case& c : {Case{mirror, {"BANNER_TOP", platform::Color3B::WHITE, black, 2, false},
                               {"BANNER_BOTTOM", platform::Color3B::WHITE, black, 3, true}},
                          Case{halloween, {"BANNER_TOP", platform::Color3B::WHITE, platform::Color4B(199, 122, 21, 255), 1, false},
                               {"BANNER_BOTTOM", platform::Color3B(255, 61, 102), platform::Color4B(54, 1, 1, 255), 1, false}}}) {
        const std::string variant = c.popup->getName();
        platform::Node* panel = c.popup->getChildByName("PANEL");
        ASSERT_NE(panel, nullptr) << variant;
        for (const Text& text : {c.top, c.bottom}) {
            // The cast gives null for a missing child as well as for one that is not a label, so
            // the assertion below catches both.
            const auto* label = dynamic_cast<const platform::Label*>(panel->getChildByName(text.name));
            ASSERT_NE(label, nullptr) << variant << " " << text.name;
            EXPECT_EQ(label->getColor(), text.colour) << variant << " " << text.name;
            EXPECT_EQ(label->getOutlineSize(), text.outlineSize) << variant << " " << text.name;
            EXPECT_EQ(label->getOutlineColor(), text.outline) << variant << " " << text.name;
            EXPECT_EQ(label->isShadowEnabled(), text.shadow) << variant << " " << text.name;
        }
        // The time, the point total and each row's threshold carry a black outline of 1.
        ASSERT_FALSE(c.popup->getCells().empty()) << variant;
        // The casts give the braced list one common element type, which the loop needs whatever
        // types the getters return.
        for (const platform::Label* figure :
             {static_cast<const platform::Label*>(c.popup->getTimeLabel()), static_cast<const platform::Label*>(c.popup->getTotalLabel()),
              static_cast<const platform::Label*>(c.popup->getCells().at(0)->getPointLabel())}) {
            EXPECT_EQ(figure->getOutlineSize(), 1) << variant << " " << figure->getName();
            EXPECT_EQ(figure->getOutlineColor(), black) << variant << " " << figure->getName();
        }
    }
}

// Asks the two event descriptions directly, so neither a server nor a popup is needed. Codes 14
// and 102 are each known to one variant alone; the other falls back to "Error" and the number, as
// both do for 0. Code 106 reads the same in both.
TEST_F(PointRewardScreenTest, EachVariantShowsItsOwnFailureTexts) {
    struct Case {
        int result;
        const char* mirror;
        const char* halloween;
    };
    const PointRewardEvent& mirror = mirrorMapPointRewards();
    const PointRewardEvent& halloween = halloweenDungeonPointRewards();
    for (const Case& c : {Case{13, "common_1154", "common_1161"}, Case{14, "Error 14", "common_691"},
                          Case{102, "common_691", "Error 102"}, Case{0, "Error 0", "Error 0"},
                          Case{106, "common_1135", "common_1135"}}) {
        EXPECT_EQ(mirror.errorText(c.result), c.mirror) << c.result;
        EXPECT_EQ(halloween.errorText(c.result), c.halloween) << c.result;
    }
}

// A claim answered after its list closed, or after another list of the event took its place: the
// server's answer still reaches the player's rows and a chain still claims every reached row, but
// nothing is shown over the screen beneath.
struct LateClaim {
    const char* name;
    bool chain;
    bool takenBefore;  // the server holds row 1 already, the list thinks it does not
    bool reopened;
    // The rows the client's list holds at the end. It stays empty after a refusal even where the
    // server has row 1, because the refused claim adds nothing to it.
    std::vector<int> received;
    std::size_t claims;
};
// GoogleTest finds this by argument lookup, so it has to stay in the namespace of LateClaim.
// Failures then print the case's name instead of its raw bytes.
void PrintTo(const LateClaim& c, std::ostream* out) { *out << c.name; }

class PointRewardLateClaimTest : public PointRewardScreenTest, public testing::WithParamInterface<LateClaim> {};

TEST_P(PointRewardLateClaimTest, KeepsWhatTheServerGaveAndShowsNothing) {
    const LateClaim& c = GetParam();
    seed([&c](EventStore& events) {
        events.addMark(kUser, "halloween_stage", {1, 10, 1000});
        if (c.takenBefore) events.addMark(kUser, "halloween_reward", {1, 0, 0});
    });
    start();
    UserInfo& user = UserInfo::getInstance();
    user.setHalloweenDungeonTotalPoint(1000);
    HalloweenDungeonRewardPopup* rewards = HalloweenDungeonRewardPopup::create();
    ASSERT_NE(rewards, nullptr);
    hud->addPopup(rewards, true);
    // Makes sure the client takes row 1 to be open even where the server has given it out;
    // otherwise the refused cases would never send their claim.
    ASSERT_EQ(rewards->getCanGetRewardIdx(), 1);
    const std::size_t claims = answeredCount("v0/user/event/rewardHalloweenDungeonEvent");
    // The tap sends the claim, and the popup is hidden before anything waits for the answer, so
    // the reply finds its list gone. Moving settle() up between the two would turn this into an
    // ordinary claim. The casts give both branches of the conditional one type.
    tapNode(c.chain ? static_cast<const platform::Node*>(rewards->getAllTakeButton())
                    : static_cast<const platform::Node*>(rewards->getCells().at(0)->getTakeButton()));
    rewards->hidePopup();
    ASSERT_EQ(hud->getPopup(HalloweenDungeonRewardPopup::kName), nullptr);
    // The second list belongs to the same event and has the same name, so a reply that looked its
    // popup up by name would find this one and show its toast there.
    HalloweenDungeonRewardPopup* again = nullptr;
    if (c.reopened) {
        again = HalloweenDungeonRewardPopup::create();
        ASSERT_NE(again, nullptr);
        hud->addPopup(again, true);
    }
    settle();
    EXPECT_EQ(answeredCount("v0/user/event/rewardHalloweenDungeonEvent") - claims, c.claims);
    EXPECT_EQ(user.getHalloweenDungeonRewards(), c.received);
    EXPECT_EQ(toastText(), "");
    EXPECT_TRUE(toastIndices().empty());
    const RewardPopup* shared = RewardPopup::shared();
    EXPECT_TRUE(shared == nullptr || !shared->isVisible());
    // The loading cover has to go even though the popup that sent the request is no longer there;
    // left up, it would stay over the screen beneath.
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    if (again != nullptr) EXPECT_TRUE(again->isVisible());
}

// 1000 points reach all three rows, so an undisturbed chain sends three claims, while a refusal at
// row 1 ends it after one. The lambda turns the case names into test names, so they must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointRewardLateClaimTest,
    testing::Values(LateClaim{"RowTaken", false, false, false, {1}, 1}, LateClaim{"RowRefused", false, true, false, {}, 1},
                    LateClaim{"RowTakenUnderANewList", false, false, true, {1}, 1},
                    LateClaim{"ChainTakesEveryReachedRow", true, false, false, {1, 2, 3}, 3},
                    LateClaim{"ChainRefusedAtTheFirst", true, true, false, {}, 1}),
    [](const testing::TestParamInfo<LateClaim>& info) { return std::string(info.param.name); });

}  // namespace
