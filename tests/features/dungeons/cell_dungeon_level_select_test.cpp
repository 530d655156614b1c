// The tower's level cells in the popup's level panel: the claim button of a finished level, the
// daily claim free, by ticket and for gems, and the grade stars.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/dungeons/info_dungeon_tower.h"
#include "data/quests/info_achievement.h"
#include "data/passes/info_pass.h"
#include "data/quests/info_quest_daily.h"
#include "data/passes/pass_tables.h"
#include "data/quests/quest_tables.h"
#include "features/dungeons/dungeon_tower_popup_fixture.h"
#include "platform/core/random.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "ui/popup_manager.h"
#include "ui/reward/reward_popup.h"

namespace {

using dungeon_tower_test::DungeonTowerPopupTest;
using dungeon_tower_test::kDailyPath;
using dungeon_tower_test::kTicketPath;
using dungeon_tower_test::TowerState;
namespace proto = GameWeb::Document::Protocol::Definition;

// The braces given to open() end with the floor, the free claims used and the paid claims used.
// Floor 11 is one past the ten floors of level 1 and makes it finished; floor 7 leaves it under
// way.
class CellDungeonLevelSelectTest : public DungeonTowerPopupTest {};

TEST_F(CellDungeonLevelSelectTest, TheFinishedLevelsClaimButtonFollowsTheCountsAndTickets) {
    // The rows walk through the order of the ways to claim: the free claim while unused, then a
    // held ticket, then gems, and with five paid claims used nothing, which disables the button. A
    // null name means the name is not checked.
    const struct {
        unsigned freeClear;
        unsigned tickets;
        unsigned paidClear;
        const char* title;
        const char* name;
        bool enabled;
        bool gemIcon;
    } cases[] = {
        {0, 0, 0, "common_888", "CLEAR", true, false},
        {1, 1, 0, "common_2158", "TICKET_CLEAR", true, false},
        {1, 0, 2, "X200", "GEM_CLEAR", true, true},
        {1, 0, 5, "common_2159", nullptr, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Tickets of the row before would otherwise still be held and turn the gem row into a
        // ticket row.
        GameManager::getInstance().equipment().itemList.clear();
        if (c.tickets != 0) holdTickets(c.tickets);
        DungeonTowerPopup* tower = open({3, 1, 11, c.freeClear, c.paidClear});
        ASSERT_NE(tower, nullptr);
        CellDungeonLeveLSelect* current = cell(tower, 1);
        TextButton* claim = current->getClearButton();
        EXPECT_TRUE(claim->isVisible());
        EXPECT_EQ(claim->label->getString(), c.title);
        if (c.name != nullptr) { EXPECT_EQ(claim->getName(), c.name); }
        EXPECT_EQ(claim->isEnabled(), c.enabled);
        EXPECT_EQ(claim->icon->isVisible(), c.gemIcon);
        // A finished level offers its claim and no longer takes a tap to focus it. Its label stops
        // at the last floor, 10, though the state says 11.
        EXPECT_FALSE(current->getTouchButton()->isEnabled());
        EXPECT_EQ(current->getFloorLabel()->getString(), "common_160 10");
        // No level can be focused while this one is finished.
        tapNode(cell(tower, 2)->getTouchButton());
        // The tap on level 2 is answered with a toast, and its cell keeps the box picture of a
        // level without focus.
        EXPECT_EQ(toastText(), "common_2850");
        EXPECT_EQ(cell(tower, 2)->getBoxImage(), "res/ui/infinity/infinity_box_1.png");
    }
}

TEST_F(CellDungeonLevelSelectTest, AFreeClaimPaysCountsAndRedrawsTheCellAsATicketClaim) {
    UserInfo& info = user();
    // The missions below carry the same pass index, 7, so that they belong to the user's current
    // pass.
    info.setPassIdx(7);
    info.setPassType(1);
    std::vector<InfoPass*> missions;
    // Both quest types are expected to count the same claim. The pointers are kept to read the
    // counts later and are valid until the pass list is cleared at the end.
    for (int type : {1004, 1005}) {
        auto* mission = new InfoPass();
        mission->setIdx(7);
        mission->setOrder(1);
        mission->setQuestType(type);
        mission->setQuestCount(5);
        GameManager::getInstance().passes().passList.adopt(mission);
        missions.push_back(mission);
    }
    // A daily quest and an achievement are put in the tables as well, with a goal of 5 like the
    // missions, so a single claim shows as 1 and finishes none of them.
    auto* daily = new InfoQuestDaily();
    daily->setIdx(1029);
    QuestDailyLevel dailyLevel;
    dailyLevel.questCount = 5;
    daily->addLevel(dailyLevel);
    GameManager::getInstance().quests().questDailyList.adopt(daily);
    auto* achievement = new InfoAchievement();
    achievement->setIdx(19);
    AchievementLevel achievementLevel;
    achievementLevel.questCount = 5;
    achievement->addLevel(achievementLevel);
    GameManager::getInstance().quests().achievementList.adopt(achievement);

    // The ticket the reward pays is an item of the tables, none held yet.
    holdTickets(0);
    DungeonTowerPopup* tower = open({3, 1, 11, 0, 0});
    ASSERT_NE(tower, nullptr);
    // First a refusal: result 10 brings a toast and leaves the button in place, so the same claim
    // can be tapped again.
    answerDaily(10, 0, 0, 0);
    tapNode(cell(tower, 1)->getClearButton());
    awaitRequests(kDailyPath, 1);
    awaitReply();
    EXPECT_EQ(toastText(), "common_2152");

    // The arguments are the result, the new amount of goods 2, and the free and paid claims used.
    // The values 4321 and 1 are read back from the user below.
    answerDaily(127, 4321, 1, 0);
    const int topDraws = GameSceneUI::getInstance()->getTopInfoDraws();
    tapNode(cell(tower, 1)->getClearButton());
    // The count runs on from the refused claim, so the second request makes it 2, and both of them
    // name level 1.
    awaitRequests(kDailyPath, 2);
    awaitReply();
    EXPECT_EQ(sentDailyLevels(), (std::vector<unsigned>{1, 1}));
    EXPECT_EQ(info.getGoods(2), 4321u);
    EXPECT_EQ(info.getDungeonTowerFreeClear(), 1);
    EXPECT_GT(GameSceneUI::getInstance()->getTopInfoDraws(), topDraws);
    RewardPopup* rewards = RewardPopup::shared();
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(rewards->isVisible());
    EXPECT_EQ(rewards->getTitle(), "common_2150 1");
    EXPECT_EQ(rewards->getText(), "common_2151");
    EXPECT_EQ(static_cast<int>(rewards->getPopupType()), 2);
    EXPECT_EQ(achievement->getCount(), 1);
    for (InfoPass* mission : missions) EXPECT_EQ(mission->getQuestCurrent(), 1) << mission->getQuestType();
    EXPECT_EQ(daily->getCount(), 1);
    EXPECT_EQ(info.getItemCount(DungeonTowerPopup::kTicketItem), 1u);
    // With the free claim used and the reward's ticket now held, the redrawn cell offers the
    // ticket claim, as in the second row of the test above.
    EXPECT_EQ(cell(tower, 1)->getClearButton()->getName(), "TICKET_CLEAR");
    EXPECT_TRUE(tower->getLevelPanel()->isVisible());
    rewards->hidePopup();
    // The pass and the quest tables are shared with later tests, so they are emptied again here.
    // The mission, quest and achievement pointers must not be used after this.
    info.setPassIdx(0);
    info.setPassType(0);
    GameManager::getInstance().passes().passList.clear();
    GameManager::getInstance().quests().questDailyList.clear();
    GameManager::getInstance().quests().achievementList.clear();
}

TEST_F(CellDungeonLevelSelectTest, ATicketClaimSpendsTheTicketThenClaims) {
    holdTickets(1);
    DungeonTowerPopup* tower = open({3, 1, 11, 1, 0});
    ASSERT_NE(tower, nullptr);
    ASSERT_EQ(cell(tower, 1)->getClearButton()->getName(), "TICKET_CLEAR");
    // Both replies are scripted before the tap, because the daily claim follows the ticket's reply
    // without a further tap.
    answerTicket(127);
    answerDaily(127, 0, 1, 0);
    tapNode(cell(tower, 1)->getClearButton());
    EXPECT_EQ(alertText(), "common_994|common_2161");
    tapAlertYes();
    awaitRequests(kDailyPath, 1);
    awaitReply();
    EXPECT_EQ(sentTickets(), (std::vector<unsigned>{DungeonTowerPopup::kTicketItem}));
    // The ticket taken, and the reply's reward paying another.
    EXPECT_EQ(user().getItemCount(DungeonTowerPopup::kTicketItem), 1u);
    EXPECT_EQ(sentDailyLevels(), (std::vector<unsigned>{1}));
    if (RewardPopup* rewards = RewardPopup::shared()) rewards->hidePopup();
}

// Gem and ticket claims ask first; a refused ticket keeps the ticket and claims nothing.
TEST_F(CellDungeonLevelSelectTest, PaidClaimsAskFirstAndARefusedTicketClaimsNothing) {
    // One ticket is left in both rows, for different reasons: the gem row starts with none and is
    // paid one by the reward, while the refused row keeps the one it had.
    const struct {
        const char* name;
        unsigned tickets;
        unsigned paidClear;
        std::int32_t ticketResult;
        const char* ask;
        std::vector<unsigned> ticketsSent;
        std::vector<unsigned> claims;
        unsigned ticketsLeft;
    } cases[] = {
        {"GEM_CLEAR", 0, 2, 127, "common_994|common_2162", {}, {1}, 1},
        {"TICKET_CLEAR", 1, 0, 3, "common_994|common_2161", {DungeonTowerPopup::kTicketItem}, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager::getInstance().equipment().itemList.clear();
        holdTickets(c.tickets);
        DungeonTowerPopup* tower = open({3, 1, 11, 1, c.paidClear});
        ASSERT_NE(tower, nullptr);
        ASSERT_EQ(cell(tower, 1)->getClearButton()->getName(), c.name);
        // The lists of sent tickets and claims are compared as a whole, so requests of the row
        // before must be gone.
        server.forgetRequests();
        answerTicket(c.ticketResult);
        // The reply reports the paid claims after this one, so 2 becomes 3 in the gem row. In the
        // refused row it is scripted as well, so that an unwanted claim would be answered and show
        // up in the sent levels.
        answerDaily(127, 0, 1, c.paidClear + 1);
        tapNode(cell(tower, 1)->getClearButton());
        EXPECT_EQ(alertText(), c.ask);
        EXPECT_TRUE(server.requests().empty()) << "nothing is sent before the answer";
        tapAlertYes();
        // Waits just for the requests the row expects; a request that should not exist cannot be
        // awaited, so settle() below gives it time to appear before the empty lists are compared.
        if (!c.claims.empty()) awaitRequests(kDailyPath, c.claims.size());
        if (!c.ticketsSent.empty()) awaitRequests(kTicketPath, c.ticketsSent.size());
        awaitReply();
        settle();
        EXPECT_EQ(sentTickets(), c.ticketsSent);
        EXPECT_EQ(sentDailyLevels(), c.claims);
        EXPECT_EQ(user().getItemCount(DungeonTowerPopup::kTicketItem), c.ticketsLeft);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        if (RewardPopup* rewards = RewardPopup::shared()) rewards->hidePopup();
        // An alert left open by the refusal would cover the next row, so it is answered here.
        if (PopupManager::getInstance()->isAlertPopup()) tapAlertYes();
    }
}

// A ticket spent after the tower closed still claims the day's reward and counts it.
TEST_F(CellDungeonLevelSelectTest, ATicketSpentAfterTheTowerClosedStillClaims) {
    holdTickets(1);
    DungeonTowerPopup* tower = open({3, 1, 11, 1, 0});
    ASSERT_NE(tower, nullptr);
    // The ticket's reply is held, so the tower can be closed while the request is still on its
    // way.
    server.route("POST", kTicketPath, support::heldReply(support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                     return proto::Createproto_useTicketReply(fbb, 127);
                 })));
    answerDaily(127, 0, 1, 0);
    tapNode(cell(tower, 1)->getClearButton());
    tapAlertYes();
    awaitRequests(kTicketPath, 1);
    // From here on the tower is hidden; the claim must come from the handling of the ticket's
    // reply and not from another tap in the cell.
    tower->hidePopup(false);
    server.release();
    awaitRequests(kDailyPath, 1);
    awaitReply();
    EXPECT_EQ(sentDailyLevels(), (std::vector<unsigned>{1}));
    // The ticket taken, and the reward's ticket paid.
    EXPECT_EQ(user().getItemCount(DungeonTowerPopup::kTicketItem), 1u);
    EXPECT_EQ(user().getDungeonTowerFreeClear(), 1);
    // The late replies neither bring the tower back nor leave the loading cover up.
    EXPECT_FALSE(tower->isVisible());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    if (RewardPopup* rewards = RewardPopup::shared()) rewards->hidePopup();
}

TEST_F(CellDungeonLevelSelectTest, LevelCellsShowFiveStarsAGradeAndAfterwardsTheNextGrade) {
    // The cases reach up to level 11, so these levels must be in the tables before the tower opens
    // and builds its cells.
    for (int level = 4; level <= 11; ++level) addLevel(level);
    DungeonTowerPopup* tower = open({3, 1, 7}, true);
    ASSERT_NE(tower, nullptr);
    // Stars fill in groups of five, (level - 1) % 5 + 1: level 5 gives 5, level 6 starts again
    // with 1, level 10 gives 5 and level 11 gives 1. The picture changes from the first to the
    // second grade after level 5.
    const struct {
        int level;
        int filled;
        const char* image;
    } cases[] = {{5, 5, "res/ui/infinity/infinity_grade_1.png"},
                 {6, 1, "res/ui/infinity/infinity_grade_2.png"},
                 {10, 5, "res/ui/infinity/infinity_grade_2.png"},
                 {11, 1, "res/ui/infinity/infinity_grade_2.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        CellDungeonLeveLSelect* row = cell(tower, c.level);
        EXPECT_EQ(row->getTitle()->getString(), "common_2160 " + std::to_string(c.level));
        // Stars from `filled` on show the empty picture, so level 6 has one of the second grade
        // followed by empty ones.
        for (int i = 0; i < CellDungeonLeveLSelect::kStars; ++i)
            EXPECT_EQ(row->getStar(i)->getFileName(), i < c.filled ? c.image : "res/ui/infinity/infinity_grade_bg.png") << i;
    }
    // The current level shows its floor and range.
    EXPECT_EQ(cell(tower, 1)->getFloorLabel()->getString(), "common_160 7");
    EXPECT_TRUE(cell(tower, 1)->getFloorLabel()->isVisible());
    // The range runs from the monsters of floor 1 to the boss of floor 10, whatever floor the
    // player is on.
    EXPECT_EQ(cell(tower, 1)->getRangeLabel()->getString(),
              std::to_string(dungeon_tower_test::monsterLevel(1, 1)) + "~" + std::to_string(dungeon_tower_test::bossLevel(1, 10)));
    // A tap on another open level focuses it and is kept for SELECT.
    tapNode(cell(tower, 2)->getTouchButton());
    // The focus moves as a whole: level 2 takes the focused box picture and level 1 falls back to
    // the plain one.
    EXPECT_EQ(tower->getSelectLevel(), 2);
    EXPECT_EQ(cell(tower, 2)->getBoxImage(), "res/ui/infinity/infinity_box_2.png");
    EXPECT_EQ(cell(tower, 1)->getBoxImage(), "res/ui/infinity/infinity_box_1.png");
}

TEST_F(CellDungeonLevelSelectTest, OnlyAStageOfTypeOneShowsTheFightpowerModeOnTheCurrentLevel) {
    // Types 0 and 3 stand beside 2 to show that the second mode is the fallback for values other
    // than 1, with its own icon scale.
    const struct {
        int type;
        const char* icon;
        float scale;
        const char* mode;
    } cases[] = {{1, "res/ui/common/common_icon_fightpower_1.png", 2.0f, "common_2156"},
                 {2, "res/ui/infinity/infinity_mode_icon1.png", 1.0f, "common_2157"},
                 {0, "res/ui/infinity/infinity_mode_icon1.png", 1.0f, "common_2157"},
                 {3, "res/ui/infinity/infinity_mode_icon1.png", 1.0f, "common_2157"}};
    // The stage of level 1, floor 7, is the one the opened state stands on, so changing its type
    // changes what the current cell shows.
    InfoDungeonTowerStage* stage = GameManager::getInstance().dungeons().GetDungeonTowerStage(1, 7, false);
    ASSERT_NE(stage, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Set before the tower is opened, since the cell of this round is drawn from the stage as
        // it is then.
        stage->setType(c.type);
        DungeonTowerPopup* tower = open({3, 1, 7}, true);
        ASSERT_NE(tower, nullptr);
        const CellDungeonLeveLSelect* current = cell(tower, 1);
        EXPECT_TRUE(current->getModeIcon()->isVisible());
        EXPECT_EQ(current->getModeIcon()->getFileName(), c.icon);
        EXPECT_FLOAT_EQ(current->getModeIcon()->getScale(), c.scale);
        EXPECT_EQ(current->getModeLabel()->getString(), c.mode);
        EXPECT_EQ(current->getFloorLabel()->getString(), "common_160 7");
    }
}

// Covers what lies behind the tower: the layers that shift with the scroll offset, and the clouds
// that drift and wrap.
class DungeonTowerBackdropTest : public DungeonTowerPopupTest {};

TEST_F(DungeonTowerBackdropTest, ScrollingShiftsTheLayersByTheirFractions) {
    DungeonTowerPopup* tower = open({3, 1, 7});
    ASSERT_NE(tower, nullptr);
    // An offset of -100 gives round fractions: 40 is 100 / 2.5, 90.909 is 100 / 1.1, 71.429 is 100
    // / 1.4 and -58.824 is -100 / 1.7. The lower band is the one that moves with the sign of the
    // offset.
    tower->getTowerView()->setContentOffset(platform::Vec2(0.0f, -100.0f));
    EXPECT_NEAR(tower->getFarLayer()->getPositionY(), 40.0f, 0.001f);
    EXPECT_NEAR(tower->getStarLayer()->getPositionY(), 90.909f, 0.001f);
    EXPECT_NEAR(tower->getBackCloudLayer()->getPositionY(), 90.909f, 0.001f);
    EXPECT_NEAR(tower->getFrontCloudLayer()->getPositionY(), 71.429f, 0.001f);
    EXPECT_NEAR(tower->getLowerBandLayer()->getPositionY(), -58.824f, 0.001f);
    // The upper band counts from the view's lowest offset: its cloud stays in sight at the top.
    const float lowest = tower->getTowerView()->getMinContainerOffset().y;
    // The offset used must lie above the view's lowest one, or the upper band would have no
    // distance to show. With a lowest offset of -440 it would stand at 340 / 1.7 = 200.
    ASSERT_LT(lowest, -100.0f);
    EXPECT_NEAR(tower->getUpperBandLayer()->getPositionY(), (-100.0f - lowest) / 1.7f, 0.001f);
    // The tower's own layer gets no extra shift.
    EXPECT_FLOAT_EQ(tower->getTowerLayer()->getPositionY(), 0.0f);
}

TEST_F(DungeonTowerBackdropTest, ACloudPastTheRightEdgeComesBackOnTheLeft) {
    DungeonTowerPopup* tower = open({3, 1, 7});
    ASSERT_NE(tower, nullptr);
    const platform::Size view = tower->getTowerView()->getContentSize();
    // The starting speeds lie in 1 to 6, a narrower range than the 1 to 12 drawn after a wrap.
    for (int i = 0; i < DungeonTowerPopup::kClouds; ++i) {
        EXPECT_GE(tower->getCloudSpeed(i), 1.0f) << i;
        EXPECT_LT(tower->getCloudSpeed(i), 6.0f) << i;
    }
    // Position and speed are drawn at random, so the clouds are taken in turn over twenty rounds
    // to try the bounds on many values.
    for (int round = 0; round < 20; ++round) {
        platform::Sprite* cloud = tower->getCloud(round % DungeonTowerPopup::kClouds);
        const float width = cloud->getContentSize().width;
        // This is the edge itself, one cloud's width past the view. A speed of 60 over 1/60 of a
        // second carries the cloud beyond it in a single step.
        cloud->setPositionX(view.width + width);
        tower->setCloudSpeed(round % DungeonTowerPopup::kClouds, 60.0f);
        step(1.0f / 60.0f);
        SCOPED_TRACE(round);
        // The cloud restarts at exactly one width left of the view; the distance it overshot is
        // not carried over.
        EXPECT_FLOAT_EQ(cloud->getPositionX(), -width);
        // The new height keeps 400 away from the bottom and the top of the view.
        EXPECT_GE(cloud->getPositionY(), 400.0f);
        EXPECT_LT(cloud->getPositionY(), view.height - 400.0f);
        EXPECT_GE(tower->getCloudSpeed(round % DungeonTowerPopup::kClouds), 1.0f);
        // A value below 12 also shows that the 60 set above was replaced by a new draw.
        EXPECT_LT(tower->getCloudSpeed(round % DungeonTowerPopup::kClouds), 12.0f);
    }
}

TEST_F(DungeonTowerBackdropTest, AWrapOnTheEnginesTopValueStaysBelowTheHighestSpeed) {
    DungeonTowerPopup* tower = open({3, 1, 7});
    ASSERT_NE(tower, nullptr);
    const platform::Size view = tower->getTowerView()->getContentSize();
    platform::Sprite* cloud = tower->getCloud(0);
    // Already past the edge, so an update of zero seconds is enough to wrap the cloud.
    cloud->setPositionX(view.width + cloud->getContentSize().width + 1.0f);
    // With this seed the next value is 2^32 - 81, which a float rounds up to 1.
    platform::Random::seedEngine(3);
    // Skips ahead so that the high value is the next one drawn; nothing that draws from the engine
    // may come between this line and the update. Floats just below 2^32 are 256 apart, so a value
    // 81 short of it rounds to 2^32, and the fraction becomes 1.
    platform::Random::engine().discard(1414715);
    tower->update(0.0f);
    EXPECT_FLOAT_EQ(cloud->getPositionX(), -cloud->getContentSize().width);
    EXPECT_GE(tower->getCloudSpeed(0), 1.0f);
    // A fraction of exactly 1 would give 1 + 11 = 12, the end that the range leaves out, so the
    // comparison has to be strict.
    EXPECT_LT(tower->getCloudSpeed(0), 12.0f);
}

}  // namespace
