/*
 * Draws reward rows of each kind on the game scene and checks which texts, marks and reward cells
 * appear. A test builds a record, hands it to the row through the field for its kind (arenaGrade,
 * rankReward, raidDailyReward, buffSelectReward or ancientBossRank) and then calls drawInfo(),
 * which reads that field. Arena grade rows also depend on the selected arena kind and the held
 * grades in the UserInfo singleton, which the fixture saves and restores. Reward counts differ
 * from slot to slot, so shownCounts() tells both which rewards are shown and in which cell.
 */
#include "ui/rank/cell_arena_grade.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/event_battles/event_rank_tier.h"
#include "data/event_battles/info_buff_select_reward.h"
#include "data/event_battles/info_event_ancient_boss_rank.h"
#include "data/rankings/info_rank_reward.h"
#include "data/rankings/ranking_records.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"
#include "support/language_texts.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "ui/cell_item.h"
#include "ui/cells/cell_fixture.h"

namespace {

// One reward type serves all records here, so the cells are told apart by their counts alone.
constexpr int kGold = 3;

// A new record starts with a reference of its own and the RefPtr adds another. The release() drops
// the first, leaving the RefPtr as sole owner, so callers keep it in a local variable until
// drawInfo() has run.
template <class T>
platform::RefPtr<T> made() {
    platform::RefPtr<T> record(new T);
    record->release();
    return record;
}

// Rows 600 wide of grand arena grades (kind 1, selected too); the player holds its grade 3.
class CellArenaGradeTest : public cell_test::CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        for (const char* image : {"res/ui/arena/arena_list_bg_1.png", "res/ui/arena/arena_icon_point_1.png",
                                  "res/ui/common/common_check_1.png", "res/icon/arena/tier_203.png",
                                  "res/icon/arena/tier_204.png"})
            resources.writePng(image, 40, 40);
        Language::TextTable texts = testing_support::currentTexts();
        texts["common_750"] = "REACHED";
        texts["common_1329"] = "TITLE";
        texts["rank_reward_1"] = "Top ten";
        texts["raid_quest_1"] = "Clear %d raids";
        Language::SetTextTable(0, texts);
        UserInfo& user = UserInfo::getInstance();
        // UserInfo outlives the test, so the old values are read before they are overwritten. The
        // selected kind and the index into grade must agree, both 1 here, for the held grade 3 to
        // count.
        savedSelect = user.getArenaSelectType();
        savedGrade = user.arenaStanding.grade[1];
        user.setArenaSelectType(1);
        user.arenaStanding.grade[1] = 3;
    }
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.setArenaSelectType(savedSelect);
        user.arenaStanding.grade[1] = savedGrade;
        CellTest::TearDown();
    }

    // The row is autoreleased and then added to the scene, which keeps it alive, so tests may use
    // the plain pointer without deleting it. Index 0 gives a row with a visible background.
    CellArenaGrade* row(CellArenaGrade::TYPE kind, int index = 0) {
        auto* made = new CellArenaGrade(index, platform::Size(600, 120), kind);
        made->autorelease();
        GameScene::getInstance()->addChild(made, 50);
        return made;
    }
    // The counts reveal which reward set was read: 10 and 20 come from the C rewards, 100 and 200
    // from the S rewards. The score follows the index too, so grade 3 shows 1003 points.
    static platform::RefPtr<InfoArena> grade(int idx) {
        platform::RefPtr<InfoArena> record = made<InfoArena>();
        record->setIdx(idx);
        record->setTableType(2);
        record->setIcon(idx);
        record->setScore(1000 + idx);
        record->setName("Grade " + std::to_string(idx));
        for (int n = 1; n <= 2; ++n) {
            record->setCRewardType(n, kGold);
            record->setCRewardCount(n, 10 * n);
            record->setSRewardType(n, kGold);
            record->setSRewardCount(n, 100 * n);
        }
        return record;
    }
    // Slots count from 0 while the record's rewards count from 1, and the count equals the
    // reward's number. Slots {0, 3} therefore fill rewards 1 and 4 with counts 1 and 4 and leave
    // the others unset.
    static platform::RefPtr<InfoRankReward> rankReward(const std::vector<int>& slots) {
        platform::RefPtr<InfoRankReward> record = made<InfoRankReward>();
        record->setName("rank_reward_1");
        for (const int slot : slots) {
            record->setRewardTypeOf(slot + 1, kGold);
            record->setRewardCountOf(slot + 1, slot + 1);
        }
        return record;
    }
    // The shown cells, with the count each shows.
    static std::vector<int> shownCounts(const CellArenaGrade* cells) {
        std::vector<int> counts;
        for (int i = 0; i < CellArenaGrade::kRewardCells; ++i) {
            const CellItem* cell = cells->getRewardCell(i);
            // A hidden cell is recorded as -1 and not skipped, so the list has one entry per cell
            // and a gap between rewards stays visible in the comparison.
            counts.push_back(cell->isVisible() ? cell->getReward().count : -1);
        }
        return counts;
    }

    int savedSelect = 0;
    int savedGrade = 0;
};

// The player holds grade 3. The record of grade 3 counts as reached and gets the check mark with
// no rewards, while the record of grade 4 lies ahead and shows its two C rewards with no mark.
TEST_F(CellArenaGradeTest, TheGradeHeldShowsTheCheckAndTheNextShowsItsRewards) {
    platform::RefPtr<InfoArena> held = grade(3);
    CellArenaGrade* reached = row(CellArenaGrade::TYPE_ARENA_GRADE);
    reached->arenaGrade = held.get();
    reached->drawInfo();
    EXPECT_TRUE(reached->getReachedMark()->isVisible());
    EXPECT_TRUE(reached->getReachedText()->isVisible());
    EXPECT_EQ(reached->getReachedText()->getString(), "REACHED");
    EXPECT_EQ(relative(reached->getReachedMark()->getFileName()), "res/ui/common/common_check_1.png");
    EXPECT_EQ(shownCounts(reached), std::vector<int>(8, -1));
    EXPECT_EQ(reached->getNameLabel()->getString(), "Grade 3");
    EXPECT_EQ(reached->getPointsLabel()->getString(), "1003");
    EXPECT_EQ(relative(reached->getIcon()->getFileName()), "res/icon/arena/tier_203.png");

    platform::RefPtr<InfoArena> next = grade(4);
    CellArenaGrade* ahead = row(CellArenaGrade::TYPE_ARENA_GRADE);
    ahead->arenaGrade = next.get();
    ahead->drawInfo();
    EXPECT_FALSE(ahead->getReachedMark()->isVisible() || ahead->getReachedText()->isVisible());
    EXPECT_EQ(shownCounts(ahead), (std::vector<int>{10, 20, -1, -1, -1, -1, -1, -1}));
    // Positions are relative to the row's centre, so on a width of 600 the right edge is at 300
    // and cell 0 is the rightmost one.
    EXPECT_FLOAT_EQ(ahead->getRewardCell(0)->getPositionX(), 236.4f);
    EXPECT_FLOAT_EQ(ahead->getRewardCell(0)->getScale(), 0.45f);
}

TEST_F(CellArenaGradeTest, TheGradeIsComparedWithTheGradeOfTheSelectedArenaKind) {
    // Grade 2 of a record of another kind: the grade held in the kind selected now decides.
    UserInfo& user = UserInfo::getInstance();
    // TearDown() restores only the grade of kind 1, so this test has to save and put back the
    // grade of kind 3 itself.
    const int savedNew = user.arenaStanding.grade[3];
    user.arenaStanding.grade[3] = 1;
    platform::RefPtr<InfoArena> record = grade(2);
    record->setTableType(4);
    const struct {
        int selected;
        bool reached;
    } cases[] = {{1, true}, {3, false}, {UserInfo::kArenaTypes, false}};
    // The record has grade 2. With kind 1 selected the held grade 3 covers it, so it is reached;
    // with kind 3 the held grade 1 does not. The selection kArenaTypes lies one past the last kind
    // and has to count as not reached.
    for (const auto& c : cases) {
        user.setArenaSelectType(static_cast<std::int16_t>(c.selected));
        CellArenaGrade* cell = row(CellArenaGrade::TYPE_ARENA_GRADE);
        cell->arenaGrade = record.get();
        cell->drawInfo();
        EXPECT_EQ(cell->getReachedMark()->isVisible(), c.reached) << c.selected;
        EXPECT_EQ(cell->getRewardCell(0)->isVisible(), !c.reached) << c.selected;
    }
    user.arenaStanding.grade[3] = savedNew;
}

// The same kind of record as for a grade row, but the counts 100 and 200 show that the S rewards
// are read. A season row has no title label at all, so getTitle() is null and must be checked
// before use.
TEST_F(CellArenaGradeTest, TheSeasonRowShowsTheSeasonRewards) {
    platform::RefPtr<InfoArena> record = grade(1);
    CellArenaGrade* season = row(CellArenaGrade::TYPE_ARENA_SEASON);
    season->arenaGrade = record.get();
    season->drawInfo();
    EXPECT_EQ(shownCounts(season), (std::vector<int>{100, 200, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(season->getTitle(), nullptr);
}

TEST_F(CellArenaGradeTest, ALabRowReadsItsRewardsLeftToRightEndingAtTheRightEdge) {
    platform::RefPtr<InfoRankReward> record = rankReward({0, 3});
    CellArenaGrade* lab = row(CellArenaGrade::TYPE_LAB_REWARD);
    lab->rankReward = record.get();
    lab->drawInfo();
    // Cell 0 is the rightmost, so the rewards are filled in from the last to the first: reward 4
    // goes to cell 0 and reward 1 to its left. Read from left to right the row then says 1, 4. The
    // empty slots between them take no cell.
    EXPECT_EQ(shownCounts(lab), (std::vector<int>{4, 1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(lab->getRewardCell(0)->getPosition(), platform::Vec2(244.1f, 0));
    // The step between cells is 244.1 - 167.6 = 76.5, which is 180 times the scale 0.425. Rows
    // drawn at scale 0.45 step by 81 in the same way.
    EXPECT_EQ(lab->getRewardCell(1)->getPosition(), platform::Vec2(167.6f, 0));
    EXPECT_FLOAT_EQ(lab->getRewardCell(0)->getScale(), 0.425f);
    EXPECT_FLOAT_EQ(lab->getRewardCell(1)->getScale(), 0.425f);
    EXPECT_FALSE(lab->getTitle()->isVisible());
    EXPECT_FALSE(lab->getIcon()->isVisible());
    EXPECT_EQ(lab->getNameLabel()->getString(), "Top ten");
    EXPECT_FLOAT_EQ(lab->getNameLabel()->getPositionX(), -287.0f);
}

// Four rewards fit on a line. The fifth and sixth start again at the right edge, x 236.4 and then
// 236.4 - 81 = 155.4, and the background grows from 120 to 300 to hold the second line.
TEST_F(CellArenaGradeTest, SixRankRewardsGrowTheRowAndTakeASecondLine) {
    platform::RefPtr<InfoRankReward> record = rankReward({0, 1, 2, 3, 4, 5});
    CellArenaGrade* ranks = row(CellArenaGrade::TYPE_RANK_REWARD);
    ranks->rankReward = record.get();
    ranks->drawInfo();
    EXPECT_EQ(ranks->getBackground()->getContentSize(), platform::Size(600, 300));
    EXPECT_EQ(shownCounts(ranks), (std::vector<int>{1, 2, 3, 4, 5, 6, -1, -1}));
    // Taken from the cell's own height, so the expectation holds if the cell size changes.
    const float secondLine = 5.0f - ranks->getRewardCell(0)->getContentSize().height / 2.0f;
    EXPECT_EQ(ranks->getRewardCell(4)->getPosition(), platform::Vec2(236.4f, secondLine));
    EXPECT_EQ(ranks->getRewardCell(5)->getPosition(), platform::Vec2(155.4f, secondLine));
    EXPECT_TRUE(ranks->getTitle()->isVisible());

    // Drawing the same row again with two rewards must bring the height back to 120, because a row
    // can be handed another record after a tall one.
    platform::RefPtr<InfoRankReward> short_ = rankReward({0, 1});
    ranks->rankReward = short_.get();
    ranks->drawInfo();
    EXPECT_EQ(ranks->getBackground()->getContentSize(), platform::Size(600, 120));
}

TEST_F(CellArenaGradeTest, OddRowsGoWithoutBackground) {
    // Only the parity of the index counts, and the negative index -2 is even as well, so it keeps
    // its background.
    for (const auto& [index, shown] : {std::pair{0, true}, std::pair{1, false}, std::pair{2, true},
                                       std::pair{3, false}, std::pair{-2, true}})
        EXPECT_EQ(row(CellArenaGrade::TYPE_ARENA_SEASON, index)->getBackground()->isVisible(), shown) << index;
}

TEST_F(CellArenaGradeTest, ARaidRowWithOnlyADailyRewardShowsItsQuestAndOneReward) {
    platform::RefPtr<InfoRaidDailyReward> daily = made<InfoRaidDailyReward>();
    daily->setTitleKey("raid_quest_1");
    daily->setQuestCount(3);
    // Called after the key and the count are set, because it combines them: "Clear %d raids" with
    // 3 becomes "Clear 3 raids".
    daily->settleTitle();
    daily->setRewardType(kGold);
    daily->setRewardCount(70);
    CellArenaGrade* raid = row(CellArenaGrade::TYPE_RAID_REWARD);
    raid->raidDailyReward = daily.get();
    raid->drawInfo();
    EXPECT_EQ(raid->getTitle()->getString(), "Clear 3 raids");
    EXPECT_EQ(shownCounts(raid), (std::vector<int>{70, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_FALSE(raid->getNameLabel()->isVisible());
    EXPECT_FALSE(raid->getIcon()->isVisible());

    // The daily record is still set on this row, so this also shows that a rank reward takes
    // precedence over it when both are present.
    platform::RefPtr<InfoRankReward> ranks = rankReward({0, 2, 5});
    raid->rankReward = ranks.get();
    raid->drawInfo();
    EXPECT_EQ(raid->getTitle()->getString(), "Top ten");
    // Unlike a lab row, a raid row keeps the gaps: rewards 1 and 3 stay in cells 0 and 2. Reward 6
    // is in the record too, but its cell stays hidden.
    EXPECT_EQ(shownCounts(raid), (std::vector<int>{1, -1, 3, -1, -1, -1, -1, -1}));
}

TEST_F(CellArenaGradeTest, ThePercentRowsTitleTheirRangeFromTheirOwnRecord) {
    platform::RefPtr<InfoBuffSelectReward> buffTier = made<InfoBuffSelectReward>();
    platform::RefPtr<InfoEventAncientBossRank> bossTier = made<InfoEventAncientBossRank>();
    // Both records are filled through their shared base, so the same setters apply to each. Reward
    // 2 gets a type and a count but no index, which is what keeps it hidden below.
    for (EventRankTier* tier : {static_cast<EventRankTier*>(buffTier.get()), static_cast<EventRankTier*>(bossTier.get())}) {
        tier->setRankMin(1);
        tier->setRankMax(10);
        tier->setRewardType(1, kGold);
        tier->setRewardIdx(1, 5);
        tier->setRewardCount(1, 9);
        tier->setRewardType(2, kGold);
        tier->setRewardCount(2, 8);
    }
    // The boss record gets a different upper rank and an extra fifth reward, so the title "1~30%"
    // and the 4 in cell 4 can only come from it and not from the buff record.
    bossTier->setRankMax(30);
    bossTier->setRewardIdx(5, 6);
    bossTier->setRewardType(5, kGold);
    bossTier->setRewardCount(5, 4);
    CellArenaGrade* buff = row(CellArenaGrade::TYPE_BUFF_SELECT_REWARD);
    buff->buffSelectReward = buffTier.get();
    buff->drawInfo();
    EXPECT_EQ(buff->getTitle()->getString(), "1~10%");
    EXPECT_EQ(shownCounts(buff), (std::vector<int>{9, -1, -1, -1, -1, -1, -1, -1})) << "a reward of index 0 stays hidden";

    CellArenaGrade* boss = row(CellArenaGrade::TYPE_ANCIENT_BOSS_REWARD);
    boss->ancientBossRank = bossTier.get();
    boss->drawInfo();
    EXPECT_EQ(boss->getTitle()->getString(), "1~30%");
    EXPECT_EQ(shownCounts(boss), (std::vector<int>{9, -1, -1, -1, 4, -1, -1, -1}));
}

// drawInfo() has to cope with a null record for each of these kinds. What remains is the
// background at its normal height and a visible but empty name label, with the reward cells
// hidden.
TEST_F(CellArenaGradeTest, ARowWithoutItsRecordDrawsOnlyTheCommonPart) {
    for (const CellArenaGrade::TYPE kind :
         {CellArenaGrade::TYPE_ARENA_GRADE, CellArenaGrade::TYPE_ARENA_SEASON, CellArenaGrade::TYPE_RANK_REWARD,
          CellArenaGrade::TYPE_LAB_REWARD, CellArenaGrade::TYPE_RAID_REWARD,
          CellArenaGrade::TYPE_BUFF_SELECT_REWARD, CellArenaGrade::TYPE_ANCIENT_BOSS_REWARD}) {
        CellArenaGrade* empty = row(kind);
        empty->drawInfo();
        EXPECT_TRUE(empty->getBackground()->isVisible()) << kind;
        EXPECT_EQ(empty->getBackground()->getContentSize(), platform::Size(600, 120));
        EXPECT_EQ(shownCounts(empty), std::vector<int>(8, -1)) << kind;
        EXPECT_TRUE(empty->getNameLabel()->isVisible()) << kind;
        EXPECT_EQ(empty->getNameLabel()->getString(), "") << kind;
    }
}

// The view is handed over without a drawInfo() call, so it must reach the cells whether or not
// they show a reward.
TEST_F(CellArenaGradeTest, EveryRewardCellTakesTheScrollView) {
    CellArenaGrade* cells = row(CellArenaGrade::TYPE_RANK_REWARD);
    platform::ScrollView* view = platform::ScrollView::create(platform::Size(600, 400), nullptr);
    cells->setScrollView(view);
    for (int i = 0; i < CellArenaGrade::kRewardCells; ++i)
        EXPECT_EQ(cells->getRewardCell(i)->getButton()->getScrollView(), view) << i;
}

}  // namespace
