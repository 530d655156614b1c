// The new arena hub: the standing and opponents of the info reply, the season countdown, the tabs
// with the season ranking and the grade ladders, the ticks that fill the matching list, the two
// match buttons, the free and paid refreshes with their popup and results, and the opponent's team.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/arena/rank_popup.h"
#include "features/arena/town_arena_fixture.h"
#include "features/arena/town_new_arena_enemy_cell.h"
#include "features/arena/town_new_arena_popup.h"
#include "features/arena/town_new_arena_refresh_popup.h"
#include "features/content_entry/new_arena_content_popup.h"
#include "features/content_entry/player_deck_popup.h"
#include "platform/core/log.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/content_deck/content_deck_manager.h"
#include "support/language_texts.h"
#include "team_generated.h"
#include "team_list_generated.h"
#include "timers_generated.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/game_button.h"
#include "ui/rank/cell_arena_grade.h"
#include "ui/rank/cell_rank_list.h"

namespace arena_hub_test {
namespace {

// These paths are the keys under which answer() registers a reply and requestsTo() counts
// requests, so a test that expects an exact count must use the same string in both places.
constexpr const char* kInfo = "v0/user/arena/new/77";
constexpr const char* kRanking = "v0/user/arena/new/ranking/list/77/0";
constexpr const char* kRefresh = "v0/user/arena/new/updateMatchingUserArenaNew/77";

// One offered opponent as the replies carry it.
struct Offered {
    std::uint32_t user = 0;
    std::string name;
    // Counts from 1, unlike the row number in the hub: the opponent with idx 1 is shown in row 0.
    int idx = 0;
    bool fought = false;
    // Raw number of a proto::arenaFinishType, cast when the reply is built. It matters to the
    // result mark when fought is true.
    std::uint8_t finish = 0;
    int grade = 0;
};

// Users, names and idx rise together: offered(3) gives users 500 to 502 named O1 to O3 with idx 1
// to 3, not fought and of grade 0. A count of 0 gives an empty list. Another firstUser makes a
// later reply distinguishable from an earlier one, as names and idx repeat.
std::vector<Offered> offered(int count, std::uint32_t firstUser = 500) {
    std::vector<Offered> list;
    for (int i = 0; i < count; ++i)
        list.push_back({firstUser + static_cast<std::uint32_t>(i), "O" + std::to_string(i + 1), i + 1});
    return list;
}

// The returned offsets are valid only in the builder passed in, and they have to exist before the
// enclosing reply table is started, because FlatBuffers tables cannot be nested while they are
// being built.
auto opponentsOf(flatbuffers::FlatBufferBuilder& fbb, const std::vector<Offered>& list) {
    std::vector<flatbuffers::Offset<proto::proto_newArenaOpponent>> entries;
    for (const Offered& o : list) {
        // Score and rank are derived from idx so that a test can tell which opponent it got: idx 2
        // gives score 1102 and rank 22. The record goes in as 4, 5, 6, three different numbers, so
        // a swapped field shows.
        const auto info = proto::Createproto_userArenaRankingInfo_v4Direct(fbb, o.user, o.name.c_str(), 1100 + o.idx, 20 + o.idx,
                                                                           101, 4, 5, 6, "", 0, 0, 0,
                                                                           static_cast<std::uint8_t>(o.grade));
        entries.push_back(proto::Createproto_newArenaOpponent(fbb, info, o.idx, o.fought,
                                                              static_cast<proto::arenaFinishType>(o.finish)));
    }
    return entries;
}

// The standing of the first case of the hub's info reply.
struct Standing {
    // Must be one of the twelve records SetUp makes, 0 to 11, for the hub to show that grade's own
    // name and icon. A test picks 40 to get the fallback.
    std::uint8_t grade = 2;
    int points = 1350;
    // Refreshes already made. With the settings of SetUp, 0 shows the free button, 1 to 5 the paid
    // one, and 6 the disabled free button again.
    int refreshes = 0;
    std::uint32_t rank = 17;
    // 432030 seconds are 120 hours, 0 minutes and 30 seconds, more than a day, so the label has to
    // show hours above 24.
    int seconds = 432030;
    std::vector<Offered> opponents = offered(3);
};

// Each test registers its replies, opens the hub, taps nodes and then settles the reads. Between a
// tap and settleReads() a request is still unanswered, which is where the tests about late answers
// close the hub.
class TownNewArenaPopupTest : public TownArenaTest {
protected:
    void SetUp() override {
        // The base fixture goes first, since the lines below already use its resources and
        // helpers.
        TownArenaTest::SetUp();
        for (const char* picture : {"res/ui/common/common_win.png", "res/ui/common/common_draw.png",
                                    "res/ui/common/common_lose.png", "res/icon/arena/tier_101.png",
                                    "res/icon/arena/tier_103.png"})
            resources.writePng(picture, 60, 60);
        // Twelve records of arena kind 3, numbered 0 to 11. The ladder tests rely on this count
        // and on 11 being the top grade.
        grades(3, 12);
        UserInfo::getInstance().setNickname("Me");
        UserInfo::getInstance().setArenaSelectType(3);
        // These three settings fix the paid refresh: with n refreshes made, the price is 50 + 10 *
        // (n - 1), so 50 at 1, 70 at 3 and 80 at 4, and 5 is the daily count.
        keepSetting(E_SETTING::ARENA_CHANGE_RUBY_START, 50.0f);
        keepSetting(E_SETTING::ARENA_CHANGE_RUBY_INCREASE, 10.0f);
        keepSetting(E_SETTING::ARENA_DAILY_CHANGE_COUNT, 5.0f);
        // Starts from the current texts, so that names such as arena_grade_2 stay available. The
        // listed keys then map to themselves, which lets a test compare against the key instead of
        // a translation.
        Language::TextTable table = testing_support::currentTexts();
        for (const char* key : {"common_3223", "common_3224", "common_673", "common_672", "common_726", "common_3232",
                                "common_3225", "common_3226", "common_3233", "common_3235", "common_3236", "common_611",
                                "common_1017", "common_1516"})
            table[key] = key;
        // Texts that take arguments need a real format, or the numbers would be lost: rank 17
        // becomes "#17" and an unknown result 99 becomes "error 99".
        table["common_151"] = "#%d";
        table["common_148"] = "%dW %dL %dD";
        table["common_1004"] = "error %d";
        table["common_3234"] = "%s of %s";
        Language::SetTextTable(0, table);
        // A default reply, so that a test without a standing of its own can call open() directly.
        // A later answerStanding() takes its place.
        answerStanding({});
    }
    void TearDown() override {
        // UserInfo is a singleton and outlives the test, so ticks, gems, nickname and reference
        // grade are put back here, or the next test would start with them.
        UserInfo& user = UserInfo::getInstance();
        user.newArenaMatchingList.clear();
        user.setNewArenaReferenceGrade(0);
        user.setNickname("");
        user.setGoods(2, 0);
        PopupManager::getInstance()->hideToastPopup();
        // A test that ended early may leave its hub listed. shared() gives null once no hub is
        // listed, so the pointer is checked first. This runs before the base fixture is torn down.
        if (TownNewArenaPopup* listed = TownNewArenaPopup::shared()) listed->hidePopup();
        TownArenaTest::TearDown();
    }

    // Registers the reply without sending anything. The hub sees it with its next info read, so a
    // test that changes a Standing calls this again and then reload(). The figures 3, 1, 0 are the
    // record shown as "3W 1L 0D".
    void answerStanding(const Standing& standing) {
        answer(kInfo, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
            const auto entries = opponentsOf(fbb, standing.opponents);
            return proto::Createproto_readNewArenaReplyDirect(fbb, standing.grade, standing.points, standing.refreshes,
                                                              standing.rank, 3, 1, 0, 2, standing.seconds, &entries);
        }));
    }
    // Result 127 is the one the hub applies; the others used here are refusals. The opponents
    // start at user 700, so refreshed rows differ from the default ones at 500 even though their
    // names are the same.
    void answerRefresh(std::int32_t result, std::uint32_t gems = 0, int count = 0, int opponents = 0) {
        answer(kRefresh, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
            const auto entries = opponentsOf(fbb, offered(opponents, 700));
            return proto::Createproto_updateMatchingUserArenaNewReplyDirect(fbb, result, gems, count, &entries);
        }));
    }
    // The hub as its openers make it: listed on the HUD and shown, then the info reply applied.
    TownNewArenaPopup* open() {
        TownNewArenaPopup* hub = TownNewArenaPopup::create();
        // ASSERT_NE needs a function that returns void, so the failure is recorded with EXPECT_NE
        // and null is returned. Callers therefore assert on the result before using it.
        EXPECT_NE(hub, nullptr);
        if (hub == nullptr) return nullptr;
        hud->addPopup(hub, true);
        settleReads();
        return hub;
    }
    // Settles the read at once. A test that needs the read still pending calls reloadEnemyData()
    // itself.
    void reload(TownNewArenaPopup* hub) {
        hub->reloadEnemyData();
        settleReads();
    }
    // The step of zero seconds follows the tap without moving the countdown. It does not settle
    // the reads: tests that need the reply call settleReads() afterwards.
    void tapNode(platform::Node* node) { tapButton(node); stepSeconds(0.0f); }
    // i counts from 0 and is not checked against the number of cells. Rows without an opponent
    // exist too, hidden, so a test may ask for row 4 after a reply of three.
    TownNewArenaEnemyCell* row(TownNewArenaPopup* hub, int i) const { return hub->enemyCells[static_cast<std::size_t>(i)]; }
    // Keeps the order of the list, which is the order of the ticks and not that of the rows.
    static std::vector<std::string> listedNames() {
        std::vector<std::string> names;
        for (const UserInfo::MatchingUser& entry : UserInfo::getInstance().newArenaMatchingList) names.push_back(entry.name);
        return names;
    }
    // A button without a second label gives an empty string, so a missing price fails the
    // comparison instead of crashing the test.
    static std::string priceOf(const GameButton* button) { return button->label2 != nullptr ? button->label2->getString() : ""; }
    // Null when the popup is not on the HUD, so it doubles as the check for open or closed. It
    // looks the popup up on each call, so a test does not hold on to a pointer after the popup has
    // closed.
    TownNewArenaRefreshPopup* refreshPopup() const {
        return dynamic_cast<TownNewArenaRefreshPopup*>(hud->getPopup(TownNewArenaRefreshPopup::kName));
    }
    // Finds the toast by its z order in the scene and its text by the tags 100 and 101. An empty
    // string means that no toast is showing, which tests also use as an expected value.
    static std::string toast() {
        for (platform::Node* child : GameScene::getInstance()->getChildren()) {
            if (child->getLocalZOrder() != PopupManager::kToastZOrder) continue;
            platform::Node* background = child->getChildByTag(100);
            auto* text = background != nullptr ? background->getChildByTag<ZubNode::ZubLabel>(101) : nullptr;
            // The nodes being there is not enough: the background must be visible and the manager
            // must report a toast, otherwise the search goes on to the next child.
            if (text != nullptr && background->isVisible() && PopupManager::getInstance()->isToastPopup())
                return text->getString();
        }
        return {};
    }
    // Cuts off whatever stands before "res/", as the sprite may hold a full path that depends on
    // where the test resources lie. A path without "res/" is returned whole.
    static std::string picture(const platform::Sprite* sprite) {
        const std::string& path = sprite->getFileName();
        const std::size_t res = path.find("res/");
        return res == std::string::npos ? path : path.substr(res);
    }
};

TEST_F(TownNewArenaPopupTest, TheInfoReplyShowsTheStandingTheRestTimeAndTheOpponentsInReplyOrder) {
    // Five opponents come first so that rows 3 and 4 have been visible once. Only then does the
    // reply of three show that the hub hides rows it filled earlier.
    Standing five;
    five.opponents = offered(5, 900);
    answerStanding(five);
    TownNewArenaPopup* hub = open();
    ASSERT_NE(hub, nullptr);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(row(hub, i)->isVisible()) << i;

    answerStanding({});
    reload(hub);
    EXPECT_EQ(hub->valueLabels[TownNewArenaPopup::kGradeValue]->getString(), "arena_grade_2");
    ZubNode::ZubLabel* points = hub->valueLabels[TownNewArenaPopup::kPointValue];
    EXPECT_EQ(points->getString(), "1350");
    // The label's content size is unscaled, so the width is multiplied by the scale to find where
    // the drawn number ends. The icon starts 10 to the right of that, and so moves with the length
    // of the number.
    const float pointsEnd = points->getPositionX() + points->getContentSize().width * points->getScaleX();
    EXPECT_FLOAT_EQ(hub->pointIcon->getBoundingBox().getMinX(), pointsEnd + 10.0f);
    EXPECT_EQ(hub->valueLabels[TownNewArenaPopup::kRankValue]->getString(), "#17");
    EXPECT_EQ(hub->valueLabels[TownNewArenaPopup::kRecordValue]->getString(), "3W 1L 0D");
    EXPECT_EQ(hub->restTimeLabel->getString(), "common_673 120:00:30");
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(row(hub, i)->isVisible()) << i;
        EXPECT_EQ(row(hub, i)->getUserName(), "O" + std::to_string(i + 1));
        EXPECT_EQ(row(hub, i)->getIdx(), static_cast<std::uint32_t>(i + 1));
    }
    EXPECT_FALSE(row(hub, 3)->isVisible()) << "filled by the earlier reply, hidden now";
    EXPECT_FALSE(row(hub, 4)->isVisible());
    EXPECT_TRUE(hub->freeRefreshButton->isVisible());
    EXPECT_TRUE(hub->freeRefreshButton->isEnabled());
    EXPECT_EQ(hub->freeRefreshButton->label->getString(), "common_672");
    EXPECT_FALSE(hub->rubyRefreshButton->isVisible());
    EXPECT_EQ(UserInfo::getInstance().getNewArenaReferenceGrade(), 2);
    // The standing is stored per arena kind, and 3 is the new arena's index.
    EXPECT_EQ(UserInfo::getInstance().arenaStanding.point[3], 1350);
    EXPECT_EQ(hub->getCurrentTab(), TownNewArenaPopup::TAB_ENEMY);
}

TEST_F(TownNewArenaPopupTest, AMissingGradeRecordShowsTheFirstGradesIconAndGradeZerosName) {
    Standing unknown;
    // Neither 40 for the player nor 41 for the opponent has a record among 0 to 11. The two
    // fallbacks differ: the name falls back to grade 0, the icon to grade 1.
    unknown.grade = 40;
    unknown.opponents = {{600, "Far", 1, false, 0, 41}};
    answerStanding(unknown);
    TownNewArenaPopup* hub = open();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->valueLabels[TownNewArenaPopup::kGradeValue]->getString(), "arena_grade_0");
    EXPECT_EQ(picture(hub->gradeIcon), GameManager::GetArenaGradeIconPath(1, false, false));
    EXPECT_EQ(picture(row(hub, 0)->gradeIcon), GameManager::GetArenaGradeIconPath(1, false, false));
}

TEST_F(TownNewArenaPopupTest, TheCountdownStopsAtZeroAndASecondReplyKeepsOneCountdown) {
    Standing last;
    last.seconds = 1;
    answerStanding(last);
    TownNewArenaPopup* hub = open();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->isCounting());
    // Slightly more than a second, so that the one-second tick has surely come due despite float
    // rounding, yet too short for a second tick.
    stepSeconds(1.05f);
    EXPECT_EQ(hub->restTimeLabel->getString(), "common_673 00:00:00");
    EXPECT_FALSE(hub->isCounting());
    // Two more seconds after the end show that the rest time stays at 0 and does not turn
    // negative.
    stepSeconds(2.0f);
    EXPECT_EQ(hub->getRestSeconds(), 0);

    Standing longer;
    longer.seconds = 100;
    answerStanding(longer);
    reload(hub);
    stepSeconds(1.05f);
    EXPECT_EQ(hub->getRestSeconds(), 99);
    // The second reply arrives while the countdown from 100 is still running. Were another
    // countdown started beside it, one second would take two off and leave 48 instead of 49.
    longer.seconds = 50;
    answerStanding(longer);
    reload(hub);
    stepSeconds(1.05f);
    EXPECT_EQ(hub->getRestSeconds(), 49) << "one countdown, counting the new seconds";
    EXPECT_EQ(hub->restTimeLabel->getString(), "common_673 00:00:49");
}

TEST_F(TownNewArenaPopupTest, TheRankingTabReadsOnceAndPlacesItsRowsFromTheTop) {
    answer(kRanking, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        std::vector<flatbuffers::Offset<proto::proto_userArenaRankingInfo_v4>> entries;
        for (int i = 0; i < 3; ++i)
            entries.push_back(proto::Createproto_userArenaRankingInfo_v4Direct(
                fbb, 300 + i, ("R" + std::to_string(i + 1)).c_str(), 2000 - i, i + 1, 101, 1, 2, 3, "", 0, 0, 0, 4));
        return proto::Createproto_readNewArenaRankingReplyDirect(fbb, 9, 2, 1350, &entries);
    }));
    TownNewArenaPopup* hub = open();
    ASSERT_NE(hub, nullptr);
    // Three rows of 134 need 402, less than the 600 set here, so the container has to take the
    // height of the view. It is set before the tab is tapped because the rows are placed when the
    // reply arrives.
    hub->rankScroll->setViewSize(platform::Size(hub->rankScroll->getViewSize().width, 600.0f));
    tapNode(hub->tabButtons[1]);
    settleReads();
    // Leaves the ranking and comes back once it is loaded. The second visit must use the rows
    // already there, which the single request below confirms.
    tapNode(hub->tabButtons[0]);
    tapNode(hub->tabButtons[1]);
    settleReads();
    EXPECT_EQ(requestsTo(kRanking), 1u);
    EXPECT_EQ(hub->getCurrentTab(), TownNewArenaPopup::TAB_RANKING);
    EXPECT_TRUE(hub->views[1]->isVisible());
    EXPECT_FALSE(hub->views[0]->isVisible());
    EXPECT_FLOAT_EQ(hub->rankScroll->getContainerSize().height, 600.0f);
    ASSERT_EQ(hub->getRankCells().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const CellRankList* rankRow = hub->getRankCells()[static_cast<std::size_t>(i)];
        EXPECT_EQ(rankRow->getNickname(), "R" + std::to_string(i + 1));
        // Rows hang from the top of the container by their middle: half a row, 67, below the top
        // and then 134 apart, which gives 533, 399 and 265.
        EXPECT_FLOAT_EQ(rankRow->getPositionY(), 600.0f - 67.0f - 134.0f * static_cast<float>(i));
        EXPECT_TRUE(rankRow->getRecordButton()->isVisible());
    }
    // The player's own rank, the 9 in the reply, is stored for arena kind 3 as well.
    EXPECT_EQ(UserInfo::getInstance().arenaStanding.rank[3], 9);
}

TEST_F(TownNewArenaPopupTest, ARankingAnsweredAfterItsHubClosedIsNotTakenByTheNextHub) {
    answer(kRanking, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        std::vector<flatbuffers::Offset<proto::proto_userArenaRankingInfo_v4>> entries{
            proto::Createproto_userArenaRankingInfo_v4Direct(fbb, 300, "R1", 2000, 1, 101, 1, 2, 3, "", 0, 0, 0, 4)};
        return proto::Createproto_readNewArenaRankingReplyDirect(fbb, 9, 2, 1350, &entries);
    }));
    TownNewArenaPopup* first = open();
    ASSERT_NE(first, nullptr);
    tapNode(first->tabButtons[1]);
    // Closed with the ranking request still unanswered. The next hub is listed before
    // settleReads(), so the answer arrives while a hub other than the asking one is there.
    first->hidePopup();
    TownNewArenaPopup* next = TownNewArenaPopup::create();
    ASSERT_NE(next, nullptr);
    hud->addPopup(next, true);
    settleReads();
    EXPECT_FALSE(next->isRankingLoaded());
    EXPECT_TRUE(next->getRankCells().empty());
    tapNode(next->tabButtons[1]);
    settleReads();
    // One request from the first hub and one from the second, which had to ask for itself since it
    // did not take over the late answer.
    EXPECT_EQ(requestsTo(kRanking), 2u) << "the next hub reads its own ranking";
    ASSERT_EQ(next->getRankCells().size(), 1u);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(TownNewArenaPopupTest, TheGradeViewsShowTheNewArenasLadderFromTheTopGrade) {
    // The hub opened from a shortcut while another kind was chosen last still shows kind 3's ladder.
    UserInfo::getInstance().setArenaSelectType(0);
    // Kind 0 gets only two records, so a hub that followed the selected kind would list 2 rows
    // instead of 12.
    grades(0, 2);
    TownNewArenaPopup* hub = open();
    ASSERT_NE(hub, nullptr);
    for (int tab : {2, 3}) {
        SCOPED_TRACE(tab);
        tapNode(hub->tabButtons[static_cast<std::size_t>(tab)]);
        platform::ScrollView* view = tab == 2 ? hub->gradeScroll : hub->seasonGradeScroll;
        const auto& rows = tab == 2 ? hub->getGradeCells() : hub->getSeasonGradeCells();
        // The container is 1500 high for these twelve rows, but not lower than the view that shows
        // it.
        EXPECT_FLOAT_EQ(view->getContainerSize().height, std::max(1500.0f, view->getViewSize().height));
        ASSERT_EQ(rows.size(), 12u);
        ASSERT_NE(rows[0]->arenaGrade, nullptr);
        // The ladder runs downwards, so row r shows grade 11 - r and the first row is the top
        // grade.
        EXPECT_EQ(rows[0]->arenaGrade->getIdx(), 11);
        EXPECT_EQ(rows[0]->kind, tab == 2 ? CellArenaGrade::TYPE_ARENA_GRADE : CellArenaGrade::TYPE_ARENA_SEASON);
        EXPECT_FLOAT_EQ(rows[0]->getPositionY(), view->getContainerSize().height - 60.0f);
    }
    // Grade 2 of the new arena reached, with the new arena selected as its openers select it: the
    // reached mark from grade 2 down.
    UserInfo::getInstance().setArenaSelectType(3);
    // Redraws after the change of the selected kind, as the marks were drawn while kind 0 was
    // selected. The cells are fetched again afterwards.
    hub->drawGradeView();
    const auto& ladder = hub->getGradeCells();
    // Row 9 is grade 11 - 9 = 2, the grade reached, and row 8 is grade 3, the first one above it.
    // The pair checks both sides of the border.
    EXPECT_TRUE(ladder[9]->getReachedMark()->isVisible());
    EXPECT_FALSE(ladder[8]->getReachedMark()->isVisible());
}

TEST_F(TownNewArenaPopupTest, TheGradeTabsCarryTheAlarmOnlyInTheFirstHubTheDeviceShows) {
    // The flag is kept on the device and not in the hub, so it is reset before the first hub
    // opens. Otherwise an earlier test that opened one would have used up the alarm.
    ZubUtils::UserDefaultBool("IS_FIRST_SHOW_ARENA_POPUP", false, true);
    TownNewArenaPopup* hub = open();
    ASSERT_NE(hub, nullptr);
    platform::Node* gradeAlarm = hub->tabButtons[2]->getChildByName("alarm");
    ASSERT_NE(gradeAlarm, nullptr);
    ASSERT_NE(hub->tabButtons[3]->getChildByName("alarm"), nullptr);
    EXPECT_EQ(hub->tabButtons[1]->getChildByName("alarm"), nullptr);
    EXPECT_TRUE(gradeAlarm->isVisible());
    tapNode(hub->tabButtons[2]);
    // Visiting a tab hides the alarm of that tab alone; the other grade tab keeps its own until it
    // is visited.
    EXPECT_FALSE(gradeAlarm->isVisible());
    EXPECT_TRUE(hub->tabButtons[3]->getChildByName("alarm")->isVisible());
    hub->hidePopup();

    hub = open();
    ASSERT_NE(hub, nullptr);
    // In the second hub the alarm is not created at all, so the child is missing and not just
    // hidden.
    EXPECT_EQ(hub->tabButtons[2]->getChildByName("alarm"), nullptr);
    // Resets the flag again, since opening the hubs above changed it.
    ZubUtils::UserDefaultBool("IS_FIRST_SHOW_ARENA_POPUP", false, true);
}

TEST_F(TownNewArenaPopupTest, TheTitleFollowsTheContentStatusSetting) {
    const struct {
        float status;
        const char* title;
    } cases[] = {{0.0f, "5 vs 5"}, {1.0f, "common_3223"}, {2.0f, "common_3223"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // Set before the hub opens. Each pass closes its hub at the end, so that the next one
        // opens under the next status.
        GameManager::SetSettingValue(E_SETTING::ARENA_CONTENT_STATUS, c.status);
        TownNewArenaPopup* hub = open();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(hub->titleLabel->getString(), c.title);
        hub->hidePopup();
    }
}

TEST_F(TownNewArenaPopupTest, TicksFillTheMatchingListInOrderOnceEachAndMarkAllSelected) {
    Standing five;
    five.opponents = offered(5);
    answerStanding(five);
    TownNewArenaPopup* hub = open();
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(hub->matchButton->isEnabled());
    // Row 2 is ticked before row 0 so that the list, O3 then O1, shows the order of the ticks and
    // not of the rows.
    tapNode(row(hub, 2)->checkBox);
    tapNode(row(hub, 0)->checkBox);
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"O3", "O1"}));
    EXPECT_TRUE(row(hub, 2)->isSelect());
    EXPECT_TRUE(hub->matchButton->isEnabled());
    // The current tab pressed again redraws nothing: the ticks and the match button stay.
    tapNode(hub->tabButtons[0]);
    EXPECT_TRUE(hub->matchButton->isEnabled());
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"O3", "O1"}));

    // Two callbacks that both tick row 1 add it once.
    row(hub, 1)->getSelectCallback()(true, "O2", 2, 501);
    // The arguments are the new state, then the name, idx and user of the opponent: O2 has idx 2
    // and user 501.
    row(hub, 1)->getSelectCallback()(true, "O2", 2, 501);
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"O3", "O1", "O2"}));
    tapNode(row(hub, 3)->checkBox);
    EXPECT_FALSE(hub->allSelectCheck->isVisible());
    tapNode(row(hub, 4)->checkBox);
    EXPECT_TRUE(hub->allSelectCheck->isVisible()) << "with the fifth tick";
    // Taking a tick away removes that entry from the middle of the list and keeps the others in
    // order. It also clears the mark for all selected, as one row is now free.
    tapNode(row(hub, 1)->checkBox);
    EXPECT_FALSE(hub->allSelectCheck->isVisible());
    EXPECT_FALSE(row(hub, 1)->isSelect());
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"O3", "O1", "O4", "O5"}));
}

TEST_F(TownNewArenaPopupTest, FoughtRowsShowTheirResultAndAllSelectTicksOnlyTheRest) {
    Standing mixed;
    mixed.opponents = offered(5);
    // One finish number for each of the three pictures: 0 shows the win, 2 the draw and 5 the
    // loss.
    const std::pair<std::uint8_t, const char*> results[] = {
        {0, "res/ui/common/common_win.png"}, {2, "res/ui/common/common_draw.png"}, {5, "res/ui/common/common_lose.png"}};
    for (int i = 0; i < 3; ++i) {
        mixed.opponents[static_cast<std::size_t>(i)].fought = true;
        mixed.opponents[static_cast<std::size_t>(i)].finish = results[i].first;
    }
    answerStanding(mixed);
    TownNewArenaPopup* hub = open();
    ASSERT_NE(hub, nullptr);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(row(hub, i)->isSelectable());
        EXPECT_TRUE(row(hub, i)->resultMark->isVisible());
        EXPECT_EQ(picture(row(hub, i)->resultMark), results[i].second);
    }
    // Rows 0 to 2 are fought and cannot be ticked, so two entries are a full selection here, and
    // the mark for all selected appears with them.
    tapNode(hub->allSelectBox);
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"O4", "O5"}));
    EXPECT_TRUE(hub->allSelectCheck->isVisible());
    EXPECT_TRUE(hub->matchButton->isEnabled());
    // With everything selectable already ticked, the same box clears the list, the row ticks and
    // the match button.
    tapNode(hub->allSelectBox);
    EXPECT_TRUE(listedNames().empty());
    EXPECT_FALSE(hub->allSelectCheck->isVisible());
    EXPECT_FALSE(row(hub, 3)->isSelect());
    EXPECT_FALSE(hub->matchButton->isEnabled());

    // Rows the reply left empty take no tick either.
    answerStanding({});
    // The new reply offers three unfought opponents, so rows 0 to 2 can be ticked again although
    // they were fought before. Rows 3 and 4 are hidden and do not count towards the full
    // selection.
    reload(hub);
    tapNode(hub->allSelectBox);
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"O1", "O2", "O3"}));
    EXPECT_TRUE(hub->allSelectCheck->isVisible());
}

TEST_F(TownNewArenaPopupTest, TheMatchButtonsOpenTheEntryPopupWithTheAutoFightOfTheSelection) {
    Standing five;
    five.opponents = offered(5);
    answerStanding(five);
    TownNewArenaPopup* hub = open();
    ASSERT_NE(hub, nullptr);
    answer("v0/user/hero/contents/slot/77/27", support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_userContentSlot(fbb, 27, 1);
    }));
    UserInfo& user = UserInfo::getInstance();
    // Searches the deck manager on each call and gives null when no entry popup is there, so each
    // use sees the popup of the latest tap.
    const auto entryPopup = [this]() {
        return dynamic_cast<NewArenaContentPopup*>(hud->getContentDeckManager()->findDeck(ContentDeckManager::DECK_NEW_ARENA));
    };
    tapNode(row(hub, 1)->checkBox);
    // Turned on beforehand so that the check below shows a change: with a single opponent chosen
    // the match button switches the auto fight off.
    user.setArenaAutoEnable(true);
    tapNode(hub->matchButton);
    ASSERT_NE(entryPopup(), nullptr);
    EXPECT_EQ(entryPopup()->getMatchingType(), NewArenaContentPopup::MATCHING_CHOSEN);
    EXPECT_FALSE(user.getArenaAutoEnable());
    settleReads();
    entryPopup()->hidePopup();

    // The tick on row 1 is still there after the entry popup closed, so these two make three
    // opponents, the expected auto maximum.
    tapNode(row(hub, 0)->checkBox);
    tapNode(row(hub, 3)->checkBox);
    // A leftover progress of 2, which the new run must set back to 0.
    user.setArenaAutoCur(2);
    tapNode(hub->matchButton);
    EXPECT_TRUE(user.getArenaAutoEnable());
    EXPECT_EQ(user.getArenaAutoMax(), 3);
    EXPECT_EQ(user.getArenaAutoCur(), 0);
    settleReads();
    entryPopup()->hidePopup();

    // The friend match has to switch the auto fight off even though three opponents are still
    // selected.
    user.setArenaAutoEnable(true);
    tapNode(hub->friendMatchButton);
    EXPECT_EQ(entryPopup()->getMatchingType(), NewArenaContentPopup::MATCHING_NAMED);
    EXPECT_FALSE(user.getArenaAutoEnable());
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"O2", "O1", "O4"})) << "the friend match leaves the list";
    settleReads();
    entryPopup()->hidePopup();
}

TEST_F(TownNewArenaPopupTest, ThePaidRefreshChecksTheGemsBeforeItAsksAndShowsTheRisingPrice) {
    Standing paid;
    paid.refreshes = 3;
    answerStanding(paid);
    TownNewArenaPopup* hub = open();
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(hub->freeRefreshButton->isVisible());
    ASSERT_TRUE(hub->rubyRefreshButton->isVisible());
    EXPECT_EQ(priceOf(hub->rubyRefreshButton), "x70");

    UserInfo& user = UserInfo::getInstance();
    // One gem less than the price of 50 + 10 * (3 - 1) = 70.
    user.setGoods(2, 69);
    tapNode(hub->rubyRefreshButton);
    ASSERT_NE(refreshPopup(), nullptr);
    EXPECT_EQ(refreshPopup()->countLabel->getString(), "2 of 5");
    EXPECT_TRUE(refreshPopup()->countLabel->isVisible());
    EXPECT_EQ(refreshPopup()->messageLabel->getString(), "common_3226");
    tapNode(refreshPopup()->okButton);
    EXPECT_EQ(alertText(), "common_1017|common_611");
    // The refusal closes the refresh popup too, and it happens before sending, so no request is
    // counted below.
    EXPECT_EQ(refreshPopup(), nullptr);
    settleReads();
    EXPECT_EQ(requestsTo(kRefresh), 0u);
    PopupManager::getInstance()->hideAlertPopup();

    tapNode(hub->rubyRefreshButton);
    tapNode(refreshPopup()->cancelButton);
    EXPECT_EQ(refreshPopup(), nullptr);
    settleReads();
    EXPECT_EQ(requestsTo(kRefresh), 0u) << "cancel sends nothing";

    // Exactly the price: 70 gems are enough, which together with 69 above checks both sides of the
    // comparison.
    user.setGoods(2, 70);
    answerRefresh(127, 0, 4, 5);
    // Taken before the taps, so that the redraw of the HUD's top info shows as a higher count once
    // the gems have changed.
    const int topDraws = hud->getTopInfoDraws();
    tapNode(hub->rubyRefreshButton);
    tapNode(refreshPopup()->okButton);
    settleReads();
    EXPECT_EQ(requestsTo(kRefresh), 1u);
    EXPECT_EQ(user.getGoods(2), 0u);
    EXPECT_GT(hud->getTopInfoDraws(), topDraws);
    EXPECT_EQ(hub->getRefreshCount(), 4);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(row(hub, i)->getUserIdx(), 700u + static_cast<std::uint32_t>(i)) << i;
    // The reply set the refresh count to 4, so the next one costs 50 + 10 * 3 = 80.
    EXPECT_EQ(priceOf(hub->rubyRefreshButton), "x80");

    // One past the last count that still allows a paid refresh. The free button comes back in
    // place of the paid one, but only to say, disabled, that nothing is left today.
    paid.refreshes = 6;
    answerStanding(paid);
    reload(hub);
    EXPECT_TRUE(hub->freeRefreshButton->isVisible());
    EXPECT_FALSE(hub->freeRefreshButton->isEnabled());
    EXPECT_EQ(hub->freeRefreshButton->label->getString(), "common_3235");
    EXPECT_FALSE(hub->rubyRefreshButton->isVisible());
}

TEST_F(TownNewArenaPopupTest, APricePastTheIntsEndStaysThereAndStillAsksForTheGems) {
    // The third paid refresh at these settings would cost 6e9 gems.
    keepSetting(E_SETTING::ARENA_CHANGE_RUBY_START, 2e9f);
    keepSetting(E_SETTING::ARENA_CHANGE_RUBY_INCREASE, 2e9f);
    Standing paid;
    paid.refreshes = 3;
    answerStanding(paid);
    std::vector<std::string> lines;
    // The sink keeps a reference to the local list, so it has to be removed before the test ends.
    // It is installed before the hub opens, since the price is already shown then.
    platform::Log::setSink([&lines](const platform::LogLine& line) { lines.emplace_back(line.text); });
    TownNewArenaPopup* hub = open();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(priceOf(hub->rubyRefreshButton), "x2147483647");

    // One gem less than the capped price 2147483647. A price that had wrapped round to a small or
    // negative number would let this refresh through.
    UserInfo::getInstance().setGoods(2, 2147483646u);
    tapNode(hub->rubyRefreshButton);
    ASSERT_NE(refreshPopup(), nullptr);
    tapNode(refreshPopup()->okButton);
    platform::Log::setSink({});
    EXPECT_EQ(alertText(), "common_1017|common_611");
    settleReads();
    EXPECT_EQ(requestsTo(kRefresh), 0u);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("settings: arena refresh price") != std::string::npos;
    }));
    PopupManager::getInstance()->hideAlertPopup();
}

TEST_F(TownNewArenaPopupTest, ThePaidRefreshPopupRefusesPastTheDailyCountAndStaysOpen) {
    // Far more than any price at these settings, so a refusal below can come only from the daily
    // count.
    UserInfo::getInstance().setGoods(2, 1000);
    const struct {
        unsigned count;
        bool refreshes;
    } cases[] = {{5, true}, {6, false}, {9, false}};
    // 5 is the last count that passes with a daily count of 5; 6 is the first that is refused, and
    // 9 lies well beyond it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        TownNewArenaRefreshPopup* popup = TownNewArenaRefreshPopup::create();
        ASSERT_NE(popup, nullptr);
        hud->addPopup(popup, true);
        popup->showPopup(TownNewArenaRefreshPopup::TYPE_PAID, c.count);
        int asked = 0;
        // This callback is what a confirmed refresh runs, so counting its calls tells whether the
        // popup agreed. The popup is used here without a hub.
        popup->setHideCallback([&asked] { ++asked; });
        tapNode(popup->okButton);
        EXPECT_EQ(asked, c.refreshes ? 1 : 0);
        EXPECT_EQ(refreshPopup() != nullptr, !c.refreshes);
        EXPECT_EQ(toast(), c.refreshes ? "" : "common_3235");
        // A refused popup is still open and has to be closed, or the next pass would find it on
        // the HUD.
        if (refreshPopup() != nullptr) tapNode(refreshPopup()->cancelButton);
        PopupManager::getInstance()->hideToastPopup();
    }
}

TEST_F(TownNewArenaPopupTest, TheFreeRefreshAsksOnceConfirmedAndTheFirstPaidPriceFollows) {
    TownNewArenaPopup* hub = open();
    ASSERT_NE(hub, nullptr);
    // The reply carries 999 gems on purpose: the player's 30 must stay, because the refresh was
    // free.
    answerRefresh(127, 999, 1, 4);
    UserInfo::getInstance().setGoods(2, 30);
    tapNode(hub->freeRefreshButton);
    ASSERT_NE(refreshPopup(), nullptr);
    EXPECT_FALSE(refreshPopup()->countLabel->isVisible());
    EXPECT_EQ(refreshPopup()->messageLabel->getString(), "common_3233");
    tapNode(refreshPopup()->okButton);
    settleReads();
    EXPECT_EQ(requestsTo(kRefresh), 1u);
    EXPECT_EQ(UserInfo::getInstance().getGoods(2), 30u) << "a free refresh writes no gems";
    EXPECT_TRUE(hub->rubyRefreshButton->isVisible());
    // The count is now 1, which makes the price the starting one: 50 + 10 * 0.
    EXPECT_EQ(priceOf(hub->rubyRefreshButton), "x50");
    EXPECT_FALSE(row(hub, 4)->isVisible());
}

TEST_F(TownNewArenaPopupTest, ARefusedRefreshToastsItsResultAndKeepsTheOpponents) {
    const struct {
        std::int32_t result;
        // Results 2 and 10 have texts of their own; 99 has none and falls back to the text that
        // shows the number.
        const char* toast;
    } cases[] = {{2, "common_611"}, {10, "common_3235"}, {99, "error 99"}};
    TownNewArenaPopup* hub = open();
    ASSERT_NE(hub, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        // The refused replies still carry a count of 4 and five opponents. An unchanged count and
        // unchanged rows therefore show that the hub ignored them, and a count of 0 keeps the free
        // button for the next pass.
        answerRefresh(c.result, 5, 4, 5);
        tapNode(hub->freeRefreshButton);
        tapNode(refreshPopup()->okButton);
        settleReads();
        EXPECT_EQ(toast(), c.toast);
        EXPECT_EQ(hub->getRefreshCount(), 0);
        EXPECT_EQ(row(hub, 0)->getUserName(), "O1");
        EXPECT_FALSE(row(hub, 3)->isVisible());
        PopupManager::getInstance()->hideToastPopup();
    }
}

TEST_F(TownNewArenaPopupTest, APaidRefreshAnsweredAfterTheHubClosedStillWritesTheGems) {
    // Closed alone, or closed and a new hub listed before the answer: that one asked for no refresh.
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened);
        Standing paid;
        paid.refreshes = 1;
        answerStanding(paid);
        TownNewArenaPopup* hub = open();
        ASSERT_NE(hub, nullptr);
        UserInfo::getInstance().setGoods(2, 100);
        answerRefresh(127, 50, 2, 5);
        // Requests add up over both passes, so the check compares with the number before the taps.
        const std::size_t refreshes = requestsTo(kRefresh);
        tapNode(hub->rubyRefreshButton);
        tapNode(refreshPopup()->okButton);
        // Closed right after confirming and before settleReads(), so the answer finds the asking
        // hub gone.
        hub->hidePopup();
        TownNewArenaPopup* again = reopened ? TownNewArenaPopup::create() : nullptr;
        if (again != nullptr) hud->addPopup(again, true);
        // Taken after the new hub is listed, so that a redraw caused by listing it is not mistaken
        // for the one the gems cause.
        const int topDraws = hud->getTopInfoDraws();
        settleReads();
        EXPECT_EQ(requestsTo(kRefresh), refreshes + 1);
        EXPECT_EQ(UserInfo::getInstance().getGoods(2), 50u);
        EXPECT_GT(hud->getTopInfoDraws(), topDraws);
        // In the first pass again is null, so this checks that the answer brings no hub back; in
        // the second, that the new hub stays listed.
        EXPECT_EQ(TownNewArenaPopup::shared(), again);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        if (again != nullptr) again->hidePopup();
    }
}

TEST_F(TownNewArenaPopupTest, TheInfoButtonShowsTheOpponentsTeamOrSaysItCannot) {
    Standing two;
    // An opponent with user 0 has no team to ask for and gets the alert at once, without a read.
    // User 812 leads to the request.
    two.opponents = {{0, "Ghost", 1}, {812, "Rin", 2, false, 0, 3}};
    answerStanding(two);
    answer("v4/user/hero/list/812/27", support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_anotherUserTeam(fbb);
    }));
    TownNewArenaPopup* hub = open();
    ASSERT_NE(hub, nullptr);
    tapNode(row(hub, 0)->infoButton);
    EXPECT_EQ(alertText(), "common_1017|common_3236");
    PopupManager::getInstance()->hideAlertPopup();

    tapNode(row(hub, 1)->infoButton);
    settleReads();
    EXPECT_EQ(requestsTo("v4/user/hero/list/812/27"), 1u);
    auto* deck = dynamic_cast<PlayerDeckPopup*>(hud->getPopup("PlayerDeckPopup"));
    ASSERT_NE(deck, nullptr);
    EXPECT_TRUE(deck->isVisible());
    EXPECT_EQ(deck->getSlotType(), 27);
    EXPECT_EQ(deck->getEntry().name, "Rin");
    // The reply carries grade 3 and the deck entry shows 4, one higher.
    EXPECT_EQ(deck->getEntry().grade, 4);
    EXPECT_EQ(deck->getEntry().rank, 22);
    EXPECT_EQ(deck->getEntry().score, 1102u);
    // The reply holds the record as 4, 5, 6, and it lands in record1, record3 and record2 in that
    // order, so the last two are crossed on purpose in these checks.
    EXPECT_EQ(deck->getEntry().record1, 4);
    EXPECT_EQ(deck->getEntry().record3, 5);
    EXPECT_EQ(deck->getEntry().record2, 6);
    deck->hidePopup();
}

TEST_F(TownNewArenaPopupTest, AnOpponentsTeamAnsweredAfterTheHubClosedOpensNothing) {
    Standing one;
    one.opponents = {{812, "Rin", 2, false, 0, 3}};
    answerStanding(one);
    answer("v4/user/hero/list/812/27", support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_anotherUserTeam(fbb);
    }));
    TownNewArenaPopup* hub = open();
    ASSERT_NE(hub, nullptr);
    tapNode(row(hub, 0)->infoButton);
    // The team was asked for but not yet answered. The request still counts, yet its answer must
    // open no deck and must leave no loading popup behind.
    hub->hidePopup();
    settleReads();
    EXPECT_EQ(requestsTo("v4/user/hero/list/812/27"), 1u);
    EXPECT_EQ(hud->getPopup("PlayerDeckPopup"), nullptr);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(TownNewArenaPopupTest, TheSeasonRankingButtonOpensTheNewArenasRanking) {
    answer("v0/user/resource/readRankContent/77", support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
               return proto::Createproto_readRankContentReply(fbb, true, 3, 2);
           }));
    answer("v0/user/season", support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
               return proto::Createproto_readUserSeasonReply(fbb, 1);
           }));
    // The ranking is answered for both path endings, 1 and 0, with a reply that has no entries.
    for (const char* season : {"1", "0"})
        answer(std::string("v0/user/arena/new/ranking/list/77/") + season,
               support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                   return proto::Createproto_readNewArenaRankingReply(fbb, 4, 1, 300);
               }));
    TownNewArenaPopup* hub = open();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->seasonRankButton->isVisible());
    tapNode(hub->seasonRankButton);
    settleReads();
    auto* ranking = dynamic_cast<RankPopup*>(hud->getPopup(RankPopup::kName));
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(ranking->getKind(), 10);
    EXPECT_TRUE(ranking->isVisible());
    EXPECT_TRUE(hub->isVisible()) << "the hub stays under the ranking";
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    ranking->hidePopup();
    // TearDown does not touch this flag, and UserInfo keeps it across tests, so it is cleared
    // here.
    UserInfo::getInstance().setShowLastSeaonContent(false);
}

TEST_F(TownNewArenaPopupTest, TheCloseButtonRemovesTheHubAndALateStandingTouchesNothing) {
    TownNewArenaPopup* hub = open();
    ASSERT_NE(hub, nullptr);
    tapNode(hub->background->getChildByName("close"));
    EXPECT_EQ(TownNewArenaPopup::shared(), nullptr);

    hub = open();
    ASSERT_NE(hub, nullptr);
    const std::size_t reads = requestsTo(kInfo);
    // Called directly and not through reload(), which would settle the read before the hub can be
    // closed.
    hub->reloadEnemyData();
    hub->hidePopup();
    settleReads();
    EXPECT_EQ(requestsTo(kInfo), reads + 1);
    EXPECT_EQ(TownNewArenaPopup::shared(), nullptr);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

}  // namespace
}  // namespace arena_hub_test
