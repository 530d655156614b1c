// The Halloween dungeon popup opened on the HUD: the read's times, total and reward mark, the
// chosen stage kept on the device, the reward popup's round trip and the closing.
#include "features/event_games/halloween_dungeon_popup.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_halloween_dungeon.h"
#include "data/event_battles/info_halloween_dungeon_reward.h"
#include "data/events/info_event_data.h"
#include "data/game_manager.h"
#include "event_dungeons_generated.h"
#include "features/event_games/event_games_fixture.h"
#include "features/content_entry/content_deck_popup.h"
#include "features/event/event_popup_list.h"
#include "features/event_games/event_reward_popups.h"
#include "platform/core/ref_ptr.h"
#include "platform/io/file_utils.h"
#include "platform/io/user_default.h"
#include "platform/scene/sprite.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "support/life_mark.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The path ends in 123, the player that the base SetUp signs in. script() and sentTo() put the
// server address in front of it, so a different player index there would leave the scripted
// replies unmatched.
constexpr const char* kHalloweenRead = "v0/user/event/readHalloweenDungeonEvent/123";
// The stage choice lives on the device under this key and outlasts a test, so both SetUp and
// TearDown delete it.
constexpr const char* kStageKey = "selectHalloweenDungeonStage";

// The answer most tests feed the popup: a total of 250, 3725 seconds left in the dungeon and no
// claimed reward. With reward rows at 100, 200 and 300, that total reaches the first two and
// leaves the third open.
support::ScriptedTransport::Reply readReply() {
    return {200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                // Stage 2, best wave 5, best score 1200. The other stages have no entry, which is
                // how the tests see a stage without a record drawn as 0.
                const std::vector<proto::proto_halloweenStageScore> scores = {{2, 5, 1200}};
                const std::vector<std::int32_t> rewards;
                return proto::Createproto_readHalloweenDungeonEventReplyDirect(fbb, 127, &scores, 250, 3725, &rewards);
            }),
            ""};
}

// Fills the dungeon and reward tables and starts event 57 before each test, then empties the same
// shared singletons afterwards. The tests differ mainly in what they change between that setup and
// the popup's read.
class HalloweenDungeonPopupTest : public event_games_test::EventGamesTest {
protected:
    void SetUp() override {
        EventGamesTest::SetUp();
        // Bare formats make the labels predictable: the numbers the popup puts in can be compared
        // as plain strings.
        setText("common_3139", "%d:%d");
        setText("common_3140", "level %d");
        setText("common_458", "left %s");
        platform::UserDefault::getInstance().deleteValueForKey(kStageKey);
        EventBattleTables& tables = GameManager::getInstance().eventBattles();
        // Level and points encode their stage and wave, so a label tells which row it came from:
        // stage 1 gives level 11 at wave 1 and 301 points at wave 3. Wave 2 is left out, so a wave
        // count of 3 cannot come from counting the two rows.
        for (int stage = 1; stage <= 4; ++stage) {
            for (int wave : {1, 3}) {
                auto* row = new InfoHalloweenDungeon();
                row->setIdx(stage);
                row->setWave(wave);
                row->setLevel(stage * 10 + wave);
                row->setPoint(wave * 100 + stage);
                tables.halloweenDungeonList.adopt(row);
            }
        }
        // Rows 1, 2 and 3 stand at 100, 200 and 300 points. The claimed lists in the tests hold
        // these row indexes, not the points.
        for (int point : {100, 200, 300}) {
            auto* row = new InfoHalloweenDungeonReward();
            row->setIdx(point / 100);
            row->setPoint(point);
            tables.halloweenDungeonRewardList.adopt(row);
        }
        // The last argument is the time left. The popup needs a running event to send its read;
        // tests that want it over clear the events or add this one again with 0.
        UserInfo::getInstance().addEvent(57, 57, false, 90000);
    }
    // The tables and the user state are singletons that the next test would otherwise inherit,
    // such as a claimed reward that turns its mark off. The base comes last, since it also resets
    // the player index.
    void TearDown() override {
        EventBattleTables& tables = GameManager::getInstance().eventBattles();
        tables.halloweenDungeonList.clear();
        tables.halloweenDungeonRewardList.clear();
        UserInfo& user = UserInfo::getInstance();
        user.clearEvents();
        user.initHalloweenDungeonScore();
        user.getHalloweenDungeonRewards().clear();
        user.setHalloweenDungeonTotalPoint(0);
        user.setHalloweenDungeonRemainTime(0);
        platform::UserDefault::getInstance().deleteValueForKey(kStageKey);
        EventGamesTest::TearDown();
    }

    // Opens the popup on the HUD and waits for its read. The result is looked up again after
    // settling instead of kept from create(), because the popup may have removed itself by then;
    // null means it did. Pass reads = 2 when the test makes the popup come back and read again.
    HalloweenDungeonPopup* open(int reads = 1) {
        openScene();
        script(kHalloweenRead, std::vector<support::ScriptedTransport::Reply>(static_cast<std::size_t>(reads), readReply()));
        hud()->addPopup(HalloweenDungeonPopup::create(), true);
        settle();
        return shown();
    }
    // Null both when no popup is registered under the name and when it is of another type, so it
    // serves as the check for "closed" as well as the accessor.
    static HalloweenDungeonPopup* shown() {
        return dynamic_cast<HalloweenDungeonPopup*>(hud()->getPopup(HalloweenDungeonPopup::kName));
    }
};

TEST_F(HalloweenDungeonPopupTest, TheReadDrawsTheTimesTheTotalTheMarkAndStageOne) {
    HalloweenDungeonPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(sentTo("v0/user/event/readHalloweenDungeonEvent/123").size(), 1u);
    // 3725 seconds are 1 hour and 125 seconds, and the 125 seconds hold 2 whole minutes, hence
    // "1:2".
    EXPECT_EQ(popup->getDungeonTimeLabel()->getString(), "1:2");
    // rfind with position 0 tests the prefix alone; the time after it is left unchecked.
    EXPECT_EQ(popup->getEventTimeLabel()->getString().rfind("left ", 0), 0u);
    EXPECT_EQ(popup->getTotalLabel()->getString(), "250");
    EXPECT_TRUE(popup->getRewardButton()->isAlarm());
    EXPECT_TRUE(popup->isRefreshing());
    EXPECT_TRUE(popup->getHighlight()->isVisible());
    EXPECT_EQ(popup->getHighlight()->getPosition(), popup->getStageButton(1)->getPosition());
    // The level comes from the first wave's row (1 * 10 + 1), while the wave count and the points
    // below come from the last one (3, and 3 * 100 + 1).
    EXPECT_EQ(popup->getLevelLabel()->getString(), "level 11");
    EXPECT_EQ(popup->getWaveCountLabel()->getString(), "3");
    EXPECT_EQ(popup->getPointLabel()->getString(), "301");
    EXPECT_EQ(popup->getBestWaveLabel()->getString(), "0");
    EXPECT_EQ(popup->getBestScoreLabel()->getString(), "0");
    // The key was deleted in SetUp and the fallback here is 0, so a 1 shows that merely opening
    // the popup stores the stage.
    EXPECT_EQ(platform::UserDefault::getInstance().getIntegerForKey(kStageKey, 0), 1);

    // Stage 2 is the one with a record in the reply, so the best wave and score move from 0 to 5
    // and 1200 along with the highlight and the level.
    tapNode(popup->getStageButton(2));
    EXPECT_EQ(platform::UserDefault::getInstance().getIntegerForKey(kStageKey, 0), 2);
    EXPECT_EQ(popup->getHighlight()->getPosition(), popup->getStageButton(2)->getPosition());
    EXPECT_EQ(popup->getBestWaveLabel()->getString(), "5");
    EXPECT_EQ(popup->getBestScoreLabel()->getString(), "1200");
    EXPECT_EQ(popup->getLevelLabel()->getString(), "level 21");
}

TEST_F(HalloweenDungeonPopupTest, ABannerAtItsTableAddressReplacesThePlaceholder) {
    // The shipped table names the banner this way.
    InfoEventData* row = serveBanner(57, "http://banners.example.test/event/event_57_1.png");
    row->setUrl1("http://banners.example.test/event/event_57_1.png");
    HalloweenDungeonPopup* popup = open();
    // open() waits for the web requests to be answered; the banner's download gets its own
    // settling before the picture is compared.
    support::settleMainThread();
    ASSERT_NE(popup, nullptr);
    const std::string saved = platform::FileUtils::getInstance().getWritablePath() + "event_57.png";
    EXPECT_EQ(popup->getBanner()->getFileName(), saved);
    // The saved picture and its key are both removed, since the next banner test uses the same
    // file name and must see a fresh download.
    platform::UserDefault::getInstance().deleteValueForKey("event_57");
    platform::FileUtils::getInstance().removeFile(saved);
}

TEST_F(HalloweenDungeonPopupTest, TheRewardPopupsBannerIsDownloadedFromItsTableAddressToo) {
    InfoEventData* row = serveBanner(57, "http://banners.example.test/event/event_57_1.png");
    row->setUrl1("http://banners.example.test/event/event_57_1.png");
    HalloweenDungeonPopup* popup = open(2);
    ASSERT_NE(popup, nullptr);
    tapNode(popup->getRewardButton());
    settle();
    support::settleMainThread();
    // The popup is found under its Halloween name but cast to EventPointRewardPopup, whose
    // getBanner() is what the check needs.
    auto* rewards = dynamic_cast<EventPointRewardPopup*>(hud()->getPopup(HalloweenDungeonRewardPopup::kName));
    ASSERT_NE(rewards, nullptr);
    const std::string saved = platform::FileUtils::getInstance().getWritablePath() + "event_57.png";
    EXPECT_EQ(rewards->getBanner()->getFileName(), saved);
    platform::UserDefault::getInstance().deleteValueForKey("event_57");
    platform::FileUtils::getInstance().removeFile(saved);
}

TEST_F(HalloweenDungeonPopupTest, AStoredStageOutsideTheFourOpensOnStageOneAndIsStoredBack) {
    // 9 lies outside stages 1 to 4. The popup has to fall back to stage 1 and also overwrite the
    // stored 9, or the bad value would still be there at the next opening.
    platform::UserDefault::getInstance().setIntegerForKey(kStageKey, 9);
    HalloweenDungeonPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getHighlight()->getPosition(), popup->getStageButton(1)->getPosition());
    EXPECT_EQ(platform::UserDefault::getInstance().getIntegerForKey(kStageKey, 0), 1);
}

// Both marks are static and work from the user state and the reward table, so no popup is opened
// here.
TEST_F(HalloweenDungeonPopupTest, TheRewardMarksWalkTheRowsAsTheirRulesSay) {
    UserInfo& user = UserInfo::getInstance();
    struct Case {
        int total;
        std::vector<int> claimed;
        bool popupMark;
        bool listMark;
    };
    // Traced for a total of 250: with row 1 claimed, row 2 at 200 is reached and still open, so
    // both marks show. With rows 1 and 2 claimed, row 3 needs 300 and nothing is left to collect.
    const Case cases[] = {
        {250, {}, true, true},        // nothing claimed, 100 reached
        {50, {}, false, false},       // below the first row
        {250, {1}, true, true},       // 200 open
        {250, {1, 2}, false, false},  // the walk stops at 300
        {400, {1, 2, 3}, false, false},
    };
    for (const Case& c : cases) {
        user.setHalloweenDungeonTotalPoint(c.total);
        // The getter hands out a reference, so this assignment replaces the user's own claimed
        // list.
        user.getHalloweenDungeonRewards() = c.claimed;
        EXPECT_EQ(HalloweenDungeonPopup::rewardMarkShown(), c.popupMark) << c.total << " " << c.claimed.size();
        EXPECT_EQ(HalloweenDungeonPopup::listMarkShown(), c.listMark) << c.total << " " << c.claimed.size();
    }
}

// The popup's walk stops at the first row above the total in table order; the event list's mark
// looks at every row, and at nothing while the total is 0.
TEST_F(HalloweenDungeonPopupTest, TheRewardMarksFollowTheTablesOrderAndTheListIgnoresATotalOfNothing) {
    UserInfo& user = UserInfo::getInstance();
    struct Case {
        std::vector<std::pair<int, int>> rows;  // idx, point, in table order
        int total;
        std::vector<int> claimed;
        bool popupMark;
        bool listMark;
    };
    // In the second case the popup's walk passes the claimed 100, meets 300 and stops before the
    // open 200, while the list still finds it. In the third, a row at 0 points counts as reached
    // by a total of 0 for the popup but not for the list.
    const Case cases[] = {
        {{{1, 100}, {2, 300}, {3, 200}}, 250, {}, true, true},
        {{{1, 100}, {2, 300}, {3, 200}}, 250, {1}, false, true},  // 200 is open behind 300
        {{{1, 0}, {2, 100}}, 0, {}, true, false},
    };
    EventBattleTables& tables = GameManager::getInstance().eventBattles();
    for (const Case& c : cases) {
        // Drops the rows from SetUp or the previous case, so the order of adoption below is the
        // whole table order under test.
        tables.halloweenDungeonRewardList.clear();
        for (const auto& [idx, point] : c.rows) {
            auto* row = new InfoHalloweenDungeonReward();
            row->setIdx(idx);
            row->setPoint(point);
            tables.halloweenDungeonRewardList.adopt(row);
        }
        user.setHalloweenDungeonTotalPoint(c.total);
        user.getHalloweenDungeonRewards() = c.claimed;
        EXPECT_EQ(HalloweenDungeonPopup::rewardMarkShown(), c.popupMark) << c.total << " " << c.claimed.size();
        EXPECT_EQ(HalloweenDungeonPopup::listMarkShown(), c.listMark) << c.total << " " << c.claimed.size();
    }
}

TEST_F(HalloweenDungeonPopupTest, WithTheEventOverNothingIsSentAndThePopupGoesAtOnce) {
    UserInfo::getInstance().clearEvents();
    EXPECT_EQ(open(), nullptr);
    // sentTo() matches by prefix, so leaving out the player index catches a read sent for any
    // player.
    EXPECT_TRUE(sentTo("v0/user/event/readHalloweenDungeonEvent").empty());
}

TEST_F(HalloweenDungeonPopupTest, TheRewardPopupReplacesItAndClosingItReadsAFreshOne) {
    HalloweenDungeonPopup* popup = open(2);
    ASSERT_NE(popup, nullptr);
    // From here on the first popup is gone, so the test asks shown() again instead of using the
    // old pointer.
    tapNode(popup->getRewardButton());
    settle();
    PopupBase* rewards = hud()->getPopup(HalloweenDungeonRewardPopup::kName);
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(rewards->isVisible());
    EXPECT_EQ(shown(), nullptr);
    // Closing the reward popup brings the dungeon popup back as a new one with a read of its own.
    // That is the second scripted reply and the second request counted below.
    rewards->hidePopup();
    settle();
    ASSERT_NE(shown(), nullptr);
    EXPECT_TRUE(shown()->isVisible());
    EXPECT_EQ(sentTo("v0/user/event/readHalloweenDungeonEvent/123").size(), 2u);
}

// checkLeaving() calls open() once for each of its three cases, and each call scripts a new reply.
// 1118 is the field code it places the player on, and isDungeonHalloween must answer true there
// and false at 0.
TEST_F(HalloweenDungeonPopupTest, OnlyItsCloseLeavesTheDungeonAndOutsideItAnEditedTeamIsPutBack) {
    // The reward button hands over to the reward popup without leaving.
    checkLeaving<HalloweenDungeonPopup>(
        1118, &GameScene::isDungeonHalloween, [this] { return open(); },
        [](HalloweenDungeonPopup* board) { tapNode(board->getRewardButton()); });
}

// A read whose reply fails its check never reaches the board: the cover comes down and the
// popup stays usable.
TEST_F(HalloweenDungeonPopupTest, AReadThatFailsItsCheckLowersTheCover) {
    openScene();
    const std::string good = readReply().body;
    // Half of a valid body under status 200: the request itself succeeds, so it is the check of
    // the contents that has to turn the reply down.
    script(kHalloweenRead, {{200, good.substr(0, good.size() / 2), ""}});
    hud()->addPopup(HalloweenDungeonPopup::create(), true);
    settle();
    stepSeconds(0.5f);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    ASSERT_NE(shown(), nullptr);
    tapNode(shown()->getCloseButton());
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(HalloweenDungeonPopupTest, ClosingStopsTheRefreshAndRemovesThePopup) {
    HalloweenDungeonPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    tapNode(popup->getCloseButton());
    EXPECT_EQ(shown(), nullptr);
}

// The start button opens the shared deck, which keeps its callback after it closes: the callback
// reaches the board while it is open, and keeps nothing of it once both have closed.
TEST_F(HalloweenDungeonPopupTest, TheDeckItsStartOpensReachesItWhileOpenAndHoldsNothingOnceBothClose) {
    HalloweenDungeonPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    // The mark outlives the board and turns false when the board is destroyed. The test takes no
    // reference to the board itself, which would keep it alive and spoil the check.
    const std::shared_ptr<const bool> alive = support::markLife(*popup);
    tapNode(popup->getStartButton());
    settle();
    // Held by reference so that the deck can still be called after it has been hidden and the
    // board is gone.
    const platform::RefPtr<ContentDeckPopup> deck(
        dynamic_cast<ContentDeckPopup*>(hud()->getContentDeckManager()->getHalloweenDungeon()));
    ASSERT_NE(deck, nullptr);
    ASSERT_TRUE(deck->isVisible());
    // The edit is made on the deck but read from the board, which shows that the callback connects
    // the two.
    deck->onChangeDeck(true);
    EXPECT_TRUE(popup->getDeckChanged());
    deck->hidePopup();
    tapNode(popup->getCloseButton());
    // Plays one more frame after both have closed, before the board's life is checked.
    settle();
    EXPECT_EQ(shown(), nullptr);
    EXPECT_FALSE(*alive) << "the deck's callback keeps the closed board";
    // A later team switch in the deck touches no freed board.
    deck->onChangeDeck(false);
}

// The event ran out while the read was on its way: the board is drawn but nothing ticks.
TEST_F(HalloweenDungeonPopupTest, AReadFindingTheEventOverStartsNoRefresh) {
    openScene();
    script(kHalloweenRead, {readReply()});
    hud()->addPopup(HalloweenDungeonPopup::create(), true);
    // The order matters: the popup has to open while the event still runs, and the time must drop
    // to 0 before settle() delivers the reply.
    UserInfo::getInstance().addEvent(57, 57, false, 0);
    settle();
    HalloweenDungeonPopup* popup = shown();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getTotalLabel()->getString(), "250");
    EXPECT_FALSE(popup->isRefreshing());
}

// Closing leaves the event list's row marked exactly when some reached reward is not claimed yet.
TEST_F(HalloweenDungeonPopupTest, ClosingMarksTheEventListRowByTheRewardsLeft) {
    struct Case {
        std::vector<int> claimed;
        bool marked;
    };
    // The read sets the total to 250, so rows 1 and 2 are reached. The mark goes out once both are
    // claimed, although row 3 at 300 is still unclaimed.
    const Case cases[] = {{{}, true}, {{1}, true}, {{1, 2}, false}};
    openScene();
    // The list is opened once, beneath the popup, and its row is reused in each round.
    EventPopupList* row = openEventListRow(HalloweenDungeonPopup::kEventType);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getAlarmIcon(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claimed.size());
        script(kHalloweenRead, {readReply()});
        hud()->addPopup(HalloweenDungeonPopup::create(), true);
        settle();
        HalloweenDungeonPopup* popup = shown();
        ASSERT_NE(popup, nullptr);
        // Set after the read has settled, because the reply carries an empty claimed list of its
        // own.
        UserInfo::getInstance().getHalloweenDungeonRewards() = c.claimed;
        // The icon starts in the opposite state, so the check passes only if the closing really
        // set it.
        row->getAlarmIcon()->setVisible(!c.marked);
        tapNode(popup->getCloseButton());
        EXPECT_EQ(shown(), nullptr);
        EXPECT_EQ(row->getAlarmIcon()->isVisible(), c.marked);
    }
}

// Only the popup's own closing sets the row's mark; the HUD's hides leave it as the list drew it.
TEST_F(HalloweenDungeonPopupTest, TheHudsOwnHidesLeaveTheEventListRowAlone) {
    const struct {
        const char* name;
        // The first way hides whatever lies on top, so the popup has to be opened after the event
        // list; the second picks it out by name.
        std::function<void()> hide;
    } ways[] = {
        {"the topmost", [] { hud()->hidePopup(); }},
        {"by name", [] { hud()->hidePopup(HalloweenDungeonPopup::kName); }},
    };
    openScene();
    EventPopupList* row = openEventListRow(HalloweenDungeonPopup::kEventType);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getAlarmIcon(), nullptr);
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        script(kHalloweenRead, {readReply()});
        hud()->addPopup(HalloweenDungeonPopup::create(), true);
        settle();
        ASSERT_NE(shown(), nullptr);
        // 100 points reached and nothing claimed: the popup's own closing would mark the row.
        row->getAlarmIcon()->setVisible(false);
        way.hide();
        EXPECT_EQ(shown(), nullptr);
        EXPECT_FALSE(row->getAlarmIcon()->isVisible());
    }
}

TEST_F(HalloweenDungeonPopupTest, TheHelpPageGoesAtATapAnywhere) {
    HalloweenDungeonPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    tapNode(popup->getInfoButton());
    platform::Node* page = popup->getChildByName("HELP_PAGE");
    ASSERT_NE(page, nullptr);
    // The high order keeps the page above the popup's lower-ordered children.
    EXPECT_EQ(page->getLocalZOrder(), 999);
    tapNode(page->getChildByName("HELP_COVER"));
    // Looked up by name again, since the tap removed the page and the earlier pointer may no
    // longer be valid.
    EXPECT_EQ(popup->getChildByName("HELP_PAGE"), nullptr);
}

}  // namespace
