// The world-map dungeon's entry popup: how the next entry is paid, the entries themselves and the
// advert entry.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "features/content_entry/content_entry_fixture.h"
#include "features/content_entry/dungeon_content_popup.h"
#include "net/zub_analytics_manager.h"
#include "platform/kits/attribution_kit.h"
#include "state/contents_timer.h"
#include "support/advert_routes.h"
#include "support/daily_quest_rows.h"
#include "support/unanswered_replies.h"
#include "timers_generated.h"
#include "ui/game_button.h"
#include "ui/rewarded_video.h"

namespace content_entry_test {
namespace {

// Drives the dungeon's entry popup against a scripted server, a stepped clock and a video player
// that only stores its callbacks, then checks what was shown, sent, counted and joined. The usual
// path is to set the user's counts, timers and replies, open the popup, tap, pump until the
// expected requests have gone out, and then read the results. Opening reads the counts and timers,
// so a case changes them before it opens the popup again. User, scene and popup manager are shared
// state that outlives a case, which is why the teardown and several cases put values back by hand.
constexpr const char* kPaidEntryPath = "/v1/user/dungeon/resetUserDungeon";

class DungeonContentPopupTest : public ContentEntryTest {
protected:
    // The base runs first because it creates the dungeon and the deck this setup builds on. The
    // default state is a cleared dungeon with its free entries used up, so an opening offers the
    // paid entry and the advert unless a case changes the counts.
    void SetUp() override {
        ContentEntryTest::SetUp();
        for (const auto& [setting, value] : std::vector<std::pair<int, float>>{{8, 100}, {9, 50}, {10, 3}, {489, 2}})
            GameManager::SetSettingValue(static_cast<E_SETTING>(setting), value);
        // The count is of entries used, not left: with a limit of 3, a count of 2 shows "1 3" on
        // the free button and a count of 3 offers no free entry.
        user().setDungeonFreeCount(3);
        user().setDungeonPaidCount(2);
        // The team of five with a pet, so no warning stands before a start.
        DeckInfo* deck = user().getDeckInfoByIdx(1);
        // The ids are indexed by slot, so kUnitSlots must not exceed the five listed here.
        for (int slot = 0; slot < DeckInfo::kUnitSlots; ++slot) deck->setUnit(slot, std::vector<int>{1, 2, 4, 5, 6}[slot]);
        deck->setPet(7);
        GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_NORMAL_DUNGEON, 0);
        // The default reply accepts the entry and leaves 55 gems. A case that needs another
        // outcome routes the same path again.
        server.route("POST", kPaidEntryPath, support::ScriptedReply{200, paidReply(0, 55)});
        // No video plays: the callback is kept, and a case ends the video by calling it with a
        // result code, or abandons it by clearing the list. setPlayer hands back the player it
        // replaces, which the teardown restores.
        previousPlayer = rewarded_video::setPlayer([](rewarded_video::ResultCallback callback) {
            videoCallbacks().push_back(std::move(callback));
        });
        // Cases compare the whole list of event names, so events left by an earlier case must be
        // gone.
        platform::AttributionKit::getInstance().reset();
    }
    // Puts back what the base teardown does not: the player, the stored callbacks, advert timers
    // 30 and 11, the advert pass and the daily quests. The base runs last.
    void TearDown() override {
        rewarded_video::setPlayer(previousPlayer);
        videoCallbacks().clear();
        user().setTimer(30, 0, 0, 0);
        user().setTimer(11, 0, 0, 0);
        // The pass is set only if the case turned it on; zero days turn it off again.
        if (pass != nullptr) pass->setDay(0);
        GameManager::getInstance().quests().questDailyList.clear();
        ContentEntryTest::TearDown();
    }

    // Reached without the fixture object, so the player lambda needs no capture. The list is
    // static and outlives the case, hence the clearing in the teardown; clearing also lets go of
    // whatever the callbacks hold.
    static std::vector<rewarded_video::ResultCallback>& videoCallbacks() {
        static std::vector<rewarded_video::ResultCallback> callbacks;
        return callbacks;
    }
    // Result 0 is the accepted entry; the cases use 2 and 21 as refusals. The gems become the
    // user's stock of goods 2 when the entry is accepted.
    static std::string paidReply(int result, int gems) {
        return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_resetUserDungeonReply(fbb, static_cast<std::uint8_t>(result), gems);
        });
    }
    // The first timer answers the read before the advert, the second the report after it, with one
    // more use. With useCount 1, an accepted advert leaves timer 30 at 2 uses.
    void answerAdsTime(int useCount, int coolTime, int totalTime) {
        support::answerAdvertRoutes(server, proto::proto_contentsTimerInfo(30, useCount, coolTime, totalTime),
                                    proto::proto_contentsTimerInfo(30, useCount + 1, coolTime, totalTime));
    }
    // Keeps the shop entry so that the teardown, or a later step of the case, can end the pass.
    void turnAdvertPassOn() { pass = support::turnAdvertPassOn(); }
    // The (dungeon, by advert) of every paid entry sent.
    std::vector<std::pair<unsigned int, bool>> paidEntries() const {
        std::vector<std::pair<unsigned int, bool>> sent;
        for (const support::RecordedRequest& request : server.requests()) {
            // The body is decoded as a paid entry's table, so requests to other paths have to be
            // skipped before it is read.
            if (request.path != kPaidEntryPath) continue;
            const auto* body = flatbuffers::GetRoot<proto::proto_resetUserDungeon>(request.body.data());
            sent.emplace_back(body->dungeon_index(), body->by_ad());
        }
        return sent;
    }
    // Keeps the paid entry and the two advert requests in the order sent. Team reads and the rest
    // are left out, so a case can compare the exact sequence.
    std::vector<std::string> requestPaths() const {
        std::vector<std::string> paths;
        for (const support::RecordedRequest& request : server.requests())
            if (request.path == kPaidEntryPath || request.path == support::kAdsTimePath || request.path == support::kFinishAdsPath)
                paths.push_back(request.path);
        return paths;
    }
    // The first call creates the popup and adds it to the HUD; later calls show that same popup
    // again, so it is listed once and re-reads the user's state. A case that expects the popup to
    // stay hidden cannot use this, because open() expects it to become visible.
    DungeonContentPopup* openDungeon() {
        if (popup == nullptr) {
            popup = DungeonContentPopup::create();
            return open(popup);
        }
        popup->showPopup(ContentDeckPopup::DeckChanged{});
        awaitReply();
        return popup;
    }
    // Needs an earlier openDungeon, since the popup is null until then.
    std::string adsText() const { return popup->getAdsEntryButton()->label->getString(); }

    rewarded_video::Player previousPlayer = nullptr;
    DungeonContentPopup* popup = nullptr;
    InfoShop* pass = nullptr;
};

// An entered or uncleared dungeon offers the free button with all three entries used. A cleared
// one counts: 2 of 3 used shows "1 3", and 3 of 3 turns to price and advert. The endless dungeon
// counts against its own limit, so 3 of 5 used shows "2 5", and at 5 of 5 it offers neither price
// nor advert.
TEST_F(DungeonContentPopupTest, OpeningChoosesHowTheNextEntryIsPaid) {
    struct Case {
        const char* name;
        int dungeonIdx;
        bool entered;
        bool cleared;
        int freeUsed;
        bool freeShown;
        std::string freeLabel;
        bool priceShown;
        bool adsShown;
        bool infoShown;
    };
    // The endless limit differs from the ordinary 3, so the label's second number tells which
    // limit was used.
    GameManager::SetSettingValue(static_cast<E_SETTING>(435), 5.0f);
    const std::vector<Case> cases = {
        {"cleared, free entries used up", 5, false, true, 3, false, "", true, true, false},
        {"cleared, one free entry left", 5, false, true, 2, true, "common_676 1 3", false, false, false},
        {"entered", 5, true, true, 3, true, "common_674", false, false, false},
        {"not entered, not cleared", 5, false, false, 3, true, "common_674", false, false, true},
        {"endless dungeon with entries left", 10001, false, true, 3, true, "common_676 2 5", false, false, false},
        {"endless dungeon used up", 10001, false, true, 5, false, "", false, false, false},
        {"dungeon 720 before main quest 98", 720, false, true, 3, true, "common_1217", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dungeon->setIdx(c.dungeonIdx);
        dungeon->setPlaying(c.entered);
        dungeon->setCleared(c.cleared);
        // 97 is the last quest before the one that opens dungeon 720; the other rows stand well
        // past it.
        user().mainQuestIdx = c.dungeonIdx == 720 ? 97 : 200;
        user().setDungeonFreeCount(c.freeUsed);
        openDungeon();
        EXPECT_EQ(popup->getFreeButton()->isVisible(), c.freeShown);
        if (c.freeShown) {
            EXPECT_EQ(freeText(*popup), c.freeLabel);
        }
        EXPECT_EQ(popup->getPriceButton()->isVisible(), c.priceShown);
        if (c.priceShown) {
            EXPECT_EQ(priceText(*popup), "200");
        }
        EXPECT_EQ(popup->getAdsEntryButton()->isVisible(), c.adsShown);
        EXPECT_EQ(popup->getEntryInfoLabel()->isVisible(), c.infoShown);
        EXPECT_EQ(popup->getDeckView()->getSlotType(), 2);
        popup->hidePopup();
    }
}

// The last timer value is the use count: 2 turns the advert button off, 1 gives it back. The
// remaining 125 seconds read as 2 minutes and 5 seconds.
TEST_F(DungeonContentPopupTest, AdvertButtonCountsDownOnceTheAdvertEntriesAreUsedUp) {
    user().setTimer(30, 30, 125, 2);
    openDungeon();
    ASSERT_TRUE(popup->getAdsEntryButton()->isVisible());
    EXPECT_FALSE(popup->getAdsEntryButton()->isEnabled());
    // The clock of time format 1: hours, minutes and seconds.
    EXPECT_EQ(adsText(), "00:02:05");
    // The countdown follows the timer once a second.
    user().getTimer(30)->setTotalTime(64);
    // Half a second is too short for a refresh, so the old text stays. The next 0.6 bring the
    // total to 1.1 seconds: one tick has passed, and 64 has become 63, shown as 00:01:03.
    step(0.5f);
    EXPECT_EQ(adsText(), "00:02:05");
    step(0.6f);
    // The main scene counts the timer down in the same second.
    EXPECT_EQ(adsText(), "00:01:03");
    // With entries left again, the next opening gives the button back.
    user().setTimer(30, 0, 0, 1);
    popup->hidePopup();
    openDungeon();
    EXPECT_TRUE(popup->getAdsEntryButton()->isEnabled());
    EXPECT_EQ(adsText(), "common_1216");
    // Used up with no time to show: the button is off, keeps its text, and a tap sends nothing.
    user().setTimer(30, 0, 0, 2);
    popup->hidePopup();
    openDungeon();
    EXPECT_FALSE(popup->getAdsEntryButton()->isEnabled());
    EXPECT_EQ(adsText(), "common_1216");
    // Calling the check directly goes around the disabled button, so the empty request list shows
    // that the method itself sends nothing once the entries are used up.
    popup->sendAdsTimeCheck();
    settle();
    EXPECT_TRUE(requestPaths().empty());
}

// The price is 200, so 199 gems end in a toast after the confirmation and 200 are just enough. The
// stock afterwards is the reply's 55, not 200 minus 200: the server's number replaces the local
// one.
TEST_F(DungeonContentPopupTest, PaidAndFreeStartsSpendWhatTheOpeningOffered) {
    // Opened before the entry popup, as the screen beneath it; a successful start has to close
    // both.
    OpenerPopup* joinPopup = shownOpener("DungeonJoinPopup");
    user().setGoods(2, 199);
    openDungeon();
    tapPrice(*popup);
    ASSERT_EQ(alertText(), "common_1017|common_1092");
    tapAlertYes();
    EXPECT_EQ(toastText(), "common_611");
    settle();
    EXPECT_TRUE(paidEntries().empty());

    user().setGoods(2, 200);
    tapPrice(*popup);
    tapAlertYes();
    awaitRequests(kPaidEntryPath, 1);
    awaitReply();
    EXPECT_EQ(paidEntries(), (std::vector<std::pair<unsigned int, bool>>{{5, false}}));
    EXPECT_EQ(joins(), std::vector<std::string>{"dungeonJoin"});
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(joinPopup->isVisible());
    EXPECT_FALSE(GameSceneUI::getInstance()->isPopup());
    // The reply's handler counted the paid entry and stored the gems.
    EXPECT_EQ(user().getDungeonPaidCount(), 3);
    EXPECT_EQ(user().getGoods(2), 55u);
}

// Adds two refusals the server does answer to the replies that never reach the handler. After each
// one the paid count must still be the 2 from the setup, and the popup must accept the next tap.
TEST_F(DungeonContentPopupTest, ARefusedOrDroppedPaidEntryLowersTheCoverAndLeavesThePopupUsable) {
    std::vector<support::UnansweredReply> cases = support::unansweredReplies(paidReply(0, 55));
    cases.push_back({"refused with 2", {200, paidReply(2, 0)}});
    cases.push_back({"refused with 21", {200, paidReply(21, 0)}});
    user().setGoods(2, 200);
    openDungeon();
    for (const auto& c : cases) {
        server.route("POST", kPaidEntryPath, c.reply);
        // Requests add up over the case, so each round waits for one more than were sent before
        // its tap.
        const std::size_t sent = paidEntries().size();
        tapPrice(*popup);
        tapAlertYes();
        awaitRequests(kPaidEntryPath, sent + 1);
        settle();
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup()) << c.outcome;
        EXPECT_TRUE(joins().empty()) << c.outcome;
        EXPECT_TRUE(popup->isVisible()) << c.outcome;
        EXPECT_EQ(user().getDungeonPaidCount(), 2) << c.outcome;
    }
    // Usable: the next tap enters.
    server.route("POST", kPaidEntryPath, support::ScriptedReply{200, paidReply(0, 55)});
    tapPrice(*popup);
    tapAlertYes();
    // A running total: the refused tries above count in it, so the number has to follow the number
    // of cases.
    awaitRequests(kPaidEntryPath, 5);
    awaitReply();
    EXPECT_EQ(joins(), std::vector<std::string>{"dungeonJoin"});
}

// Compares the popup's reference count before and after each abandoned request or video. A
// callback that is dropped without running must release its hold, or the popup would stay alive
// after the HUD lets it go.
TEST_F(DungeonContentPopupTest, AnEntryOrAVideoThatNeverEndsDoesNotKeepThePopup) {
    user().setGoods(2, 200);
    user().setTimer(30, 0, 0, 1);
    answerAdsTime(1, 0, 0);
    openDungeon();
    // The frame's end lets the creation's autorelease go.
    step(0.0f);
    const unsigned held = popup->getReferenceCount();
    // A paid entry refused or dropped: its callback goes unrun, and the popup with it.
    expectUnansweredLeaveNoHold(*popup, "POST", kPaidEntryPath, paidReply(0, 55), [this] {
        tapPrice(*popup);
        tapAlertYes();
    });
    // An advert entry whose video never ends: the kit drops the result callback.
    popup->onClick_Ads(popup->getAdsEntryButton());
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return !videoCallbacks().empty(); }));
    // Destroys the callback without calling it, which is how a video that never ends looks to the
    // popup.
    videoCallbacks().clear();
    EXPECT_EQ(popup->getReferenceCount(), held);
    // The cover's ten seconds run out.
    step(10.5f);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    // The power buff's video the same way.
    ASSERT_TRUE(popup->getBuffButton()->isVisible());
    tapNode(popup->getBuffButton());
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return !videoCallbacks().empty(); }));
    videoCallbacks().clear();
    EXPECT_EQ(popup->getReferenceCount(), held);
    EXPECT_TRUE(joins().empty());
    // No time is stepped after the buff's video, so a cover still up would outlast the case; it is
    // lowered by hand.
    PopupManager::getInstance()->hideLoadingPopup(false);
}

TEST_F(DungeonContentPopupTest, ARefusedOrDroppedTeamReadLowersTheCoverAndTheNextOpeningShowsThePopup) {
    const std::string path = "/v0/user/hero/contents/slot/" + std::to_string(kUser) + "/" + std::to_string(kDungeon);
    const std::string deck = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_userContentSlot(fbb, static_cast<std::uint8_t>(kDungeon), 1);
    });
    // Created and added by hand because openDungeon expects the popup to become visible, while
    // here it has to stay hidden until a team read succeeds.
    DungeonContentPopup* entry = DungeonContentPopup::create();
    GameSceneUI::getInstance()->addMenuPopup(entry);
    std::size_t sent = 0;
    for (const support::UnansweredReply& c : support::unansweredReplies(deck)) {
        server.route("GET", path, c.reply);
        entry->showPopup(ContentDeckPopup::DeckChanged{});
        awaitRequests(path, ++sent);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup()) << c.outcome;
        EXPECT_FALSE(entry->isVisible()) << c.outcome;
    }
    // Replaces the last failing route, so the same popup object can finish its opening.
    answerDeckIdx(kDungeon, 1);
    entry->showPopup(ContentDeckPopup::DeckChanged{});
    awaitRequests(path, ++sent);
    awaitReply();
    EXPECT_TRUE(entry->isVisible());
}

// An ordinary start takes the count from 2 to 3. The endless dungeon would go from 4 to 5 but ends
// at 3, the ordinary limit. A start into an entered dungeon leaves the count and the floors alone;
// a fresh one sets each floor back to state 1 with no kills.
TEST_F(DungeonContentPopupTest, AFreeStartCountsOneEntryCappedAtTheOrdinaryDungeonsLimit) {
    struct Case {
        const char* name;
        int dungeonIdx;
        bool entered;
        int freeUsed;
        int freeAfter;
        bool floorsReset;
    };
    GameManager::SetSettingValue(static_cast<E_SETTING>(435), 5.0f);
    const std::vector<Case> cases = {
        {"ordinary dungeon", 5, false, 2, 3, true},
        // Whatever the dungeon, the count is capped at the ordinary dungeons' limit.
        {"endless dungeon beyond the ordinary limit", 10001, false, 4, 3, true},
        {"entered dungeon keeps its counts", 5, true, 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dungeon->setIdx(c.dungeonIdx);
        dungeon->setPlaying(c.entered);
        // An earlier round may have reset the floors, so each round restores state 2 and four
        // kills to make a reset visible.
        for (InfoWorldMap* floor : dungeon->getFloors()) {
            floor->setState(2);
            floor->setKillCur(4);
        }
        user().setDungeonFreeCount(c.freeUsed);
        openDungeon();
        // Joins add up over the rounds, so only the growth by one is checked.
        const std::size_t before = joins().size();
        tapFree(*popup);
        EXPECT_EQ(joins().size(), before + 1);
        EXPECT_EQ(user().getDungeonFreeCount(), c.freeAfter);
        for (InfoWorldMap* floor : dungeon->getFloors()) {
            EXPECT_EQ(floor->getState(), c.floorsReset ? 1 : 2);
            EXPECT_EQ(floor->getKillCur(), c.floorsReset ? 0 : 4);
        }
    }
    settle();
    EXPECT_TRUE(paidEntries().empty());
}

TEST_F(DungeonContentPopupTest, WithTheShippedLimitsTheEndlessDungeonsFreeEntriesRunOut) {
    // The shipped rows give both kinds three free entries, so the capped counter reaches the
    // endless dungeons' limit too.
    GameManager::SetSettingValue(static_cast<E_SETTING>(435), 3.0f);
    dungeon->setIdx(10001);
    user().setDungeonFreeCount(2);
    openDungeon();
    ASSERT_EQ(freeText(*popup), "common_676 1 3");
    tapFree(*popup);
    EXPECT_EQ(user().getDungeonFreeCount(), 3);
    // An entered dungeon offers its free button whatever the count. Clearing the mark makes the
    // next opening weigh the count again: 3 of 3 used, so no free button, and an endless dungeon
    // shows no price either.
    dungeon->setPlaying(false);
    openDungeon();
    EXPECT_FALSE(popup->getFreeButton()->isVisible());
    EXPECT_FALSE(popup->getPriceButton()->isVisible());
}

// With the pass, one tap runs the whole chain: time read, advert report, paid entry marked as by
// advert. Timer 30 starts at one use of two, so one advert entry is left, and the report's reply
// raises it to 2.
TEST_F(DungeonContentPopupTest, AdvertPassEntersWithoutAVideoOrAWait) {
    turnAdvertPassOn();
    // No day ends during the case, so no daily reset clears the quest's count.
    user().setTimer(4, UserInfo::kNoTimer, UserInfo::kNoTimer, UserInfo::kNoTimer);
    const InfoQuestDaily* advertQuest = support::addFarDailyQuest(1036);
    user().setTimer(30, 0, 0, 1);
    answerAdsTime(1, 0, 0);
    openDungeon();
    EXPECT_EQ(popup->getAdsEntryButton()->getButtonType(), GameButton::TYPE_ADS_FREE);
    popup->onClick_Ads(popup->getAdsEntryButton());
    // Each request of the chain follows from the reply before it, so frames are pumped until the
    // last one is out. The clock is not stepped past any wait, as the watched video would need.
    ASSERT_TRUE(support::pumpFramesUntil([this] { return requestsTo(kPaidEntryPath) >= 1; }));
    awaitRequests(kPaidEntryPath, 1);
    awaitReply();
    EXPECT_EQ(requestPaths(), (std::vector<std::string>{support::kAdsTimePath, support::kFinishAdsPath, kPaidEntryPath}));
    EXPECT_EQ(paidEntries(), (std::vector<std::pair<unsigned int, bool>>{{5, true}}));
    EXPECT_TRUE(videoCallbacks().empty());
    EXPECT_EQ(platform::AttributionKit::getInstance().eventNames(), std::vector<std::string>{"m_ad_dungeon_join"});
    EXPECT_EQ(joins(), std::vector<std::string>{"dungeonJoin"});
    EXPECT_EQ(user().getTimer(30)->getUseCount(), 2);
    // The advert entry counts towards the daily advert quest.
    EXPECT_EQ(advertQuest->getCount(), 1);
}

// The pass skips the video, so the report itself is what decides. A refused report must stop the
// chain before the paid entry, and for the buff it must leave the view count and the button as
// they were.
TEST_F(DungeonContentPopupTest, AnAdvertReportTheServerRefusesGivesNeitherEntryNorBuff) {
    turnAdvertPassOn();
    user().setTimer(30, 0, 0, 1);
    user().setTimer(11, 0, 0, 0);
    answerAdsTime(1, 0, 0);
    const std::string refused = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        // Only the result is written; the other fields stay absent, so the reply carries no timer.
        proto::proto_finishAdsReplyBuilder reply(fbb);
        reply.add_result(10);
        return reply.Finish();
    });
    // Has to follow answerAdsTime, which routes this same path to an accepting reply.
    server.route("POST", support::kFinishAdsPath, support::ScriptedReply{200, refused});
    openDungeon();
    popup->onClick_Ads(popup->getAdsEntryButton());
    ASSERT_TRUE(support::pumpFramesUntil([this] { return requestsTo(support::kFinishAdsPath) >= 1; }));
    awaitRequests(support::kFinishAdsPath, 1);
    awaitReply();
    settle();
    EXPECT_TRUE(paidEntries().empty());
    EXPECT_TRUE(joins().empty());

    const std::uint32_t views = user().getADSDrawCount();
    tapNode(popup->getBuffButton());
    // The refused dungeon advert already sent one report, so the buff's report is the second.
    ASSERT_TRUE(support::pumpFramesUntil([this] { return requestsTo(support::kFinishAdsPath) >= 2; }));
    awaitRequests(support::kFinishAdsPath, 2);
    awaitReply();
    settle();
    EXPECT_EQ(user().getADSDrawCount(), views);
    EXPECT_TRUE(popup->getBuffButton()->isVisible());
}

TEST_F(DungeonContentPopupTest, OnlyAWatchedVideoIsReportedAndEntersAfterTheWait) {
    struct Case {
        int result;
        std::string toast;
        bool reported;
    };
    // The watched result, 0, has to come last: it enters the dungeon, and portraitChecks counts
    // from captureLog on, so the results before it must leave that count at zero.
    const std::vector<Case> cases = {{2, "common_393", false}, {7, "common_942", false}, {1, "common_942", false},
                                     {3, "common_942", false}, {0, "", true}};
    user().setTimer(30, 0, 0, 1);
    answerAdsTime(1, 0, 0);
    openDungeon();
    captureLog();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        videoCallbacks().clear();
        popup->onClick_Ads(popup->getAdsEntryButton());
        ASSERT_TRUE(support::pumpMainThreadUntil([] { return !videoCallbacks().empty(); }));
        videoCallbacks().front()(c.result);
        // Only a watched video counts towards the portraits of watched adverts.
        EXPECT_EQ(portraitChecks(1033), c.reported ? 1 : 0);
        if (!c.reported) {
            EXPECT_EQ(toastText(), c.toast);
            // The toast of a failed dungeon advert blocks touches while it shows; the power buff's
            // toast does not.
            EXPECT_TRUE(PopupManager::getInstance()->isToastHoldingTouches());
            settle();
            EXPECT_EQ(requestsTo(support::kFinishAdsPath), 0u);
            continue;
        }
        // The report waits 2 s on the stepped clock.
        settle();
        EXPECT_EQ(requestsTo(support::kFinishAdsPath), 0u);
        // Just past the two seconds, so the report goes out and the paid entry follows it.
        step(2.1f);
        awaitRequests(kPaidEntryPath, 1);
        awaitReply();
        EXPECT_EQ(paidEntries(), (std::vector<std::pair<unsigned int, bool>>{{5, true}}));
        EXPECT_EQ(joins(), std::vector<std::string>{"dungeonJoin"});
    }
}

TEST_F(DungeonContentPopupTest, ARefusedOrDroppedAdvertTimeReadLowersTheCoverAndTheNextTapReadsAgain) {
    user().setTimer(30, 0, 0, 1);
    openDungeon();
    // A well-formed time reply, from which the failing variants are made.
    const std::string read = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        const proto::proto_contentsTimerInfo timer(30, 1, 40, 0);
        return proto::Createproto_beforeAdsReply(fbb, &timer);
    });
    std::size_t sent = 0;
    for (const support::UnansweredReply& c : support::unansweredReplies(read)) {
        server.route("POST", support::kAdsTimePath, c.reply);
        popup->onClick_Ads(popup->getAdsEntryButton());
        awaitRequests(support::kAdsTimePath, ++sent);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup()) << c.outcome;
        EXPECT_TRUE(videoCallbacks().empty()) << c.outcome;
    }
    // From here the read succeeds with 40 seconds still to wait, so the alert proves that the tap
    // asked the server again.
    answerAdsTime(1, 40, 0);
    popup->onClick_Ads(popup->getAdsEntryButton());
    awaitRequests(support::kAdsTimePath, ++sent);
    awaitReply();
    EXPECT_EQ(alertText(), "common_1017|common_396");
}

// One use of two leaves an advert entry, so the 40 seconds alone hold back the video and the
// report.
TEST_F(DungeonContentPopupTest, AdvertCoolTimeStillRunningOnlyExplains) {
    user().setTimer(30, 0, 0, 1);
    answerAdsTime(1, 40, 0);
    openDungeon();
    popup->onClick_Ads(popup->getAdsEntryButton());
    awaitRequests(support::kAdsTimePath, 1);
    awaitReply();
    EXPECT_EQ(alertText(), "common_1017|common_396");
    EXPECT_TRUE(videoCallbacks().empty());
    EXPECT_EQ(requestsTo(support::kFinishAdsPath), 0u);
}

}  // namespace
}  // namespace content_entry_test

namespace content_entry_test {
namespace {

TEST_F(DungeonContentPopupTest, TheStartsThatEnterNoDungeon) {
    // The damage test field's team is being set: the start opens the field in place of the dungeon.
    GameScene* scene = GameScene::getInstance();
    // Two of three used, so the free button is offered and an unwanted count would show as 3.
    user().setDungeonFreeCount(2);
    scene->setDamageTestFieldDeckPopup(true);
    openDungeon();
    tapFree(*popup);
    EXPECT_TRUE(scene->getDamageTestField());
    EXPECT_TRUE(joins().empty());
    EXPECT_EQ(user().getDungeonFreeCount(), 2);
    EXPECT_FALSE(GameSceneUI::getInstance()->isPopup());
    // The popup opens once more below. With these flags still set, that start would lead to the
    // test field, and the scene would carry them into later cases.
    scene->setDamageTestFieldDeckPopup(false);
    scene->setDamageTestField(false);

    // Dungeon 720 before main quest 98: only a toast.
    dungeon->setIdx(720);
    user().mainQuestIdx = 97;
    openDungeon();
    ASSERT_EQ(freeText(*popup), "common_1217");
    tapFree(*popup);
    EXPECT_EQ(toastText(), "common_1716");
    EXPECT_TRUE(joins().empty());
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(user().getDungeonFreeCount(), 2);
}

// The same incomplete team is used throughout, so the missing warning comes from dungeon 110
// alone. The free start joins at once, and the paid start asks only for the spending.
TEST_F(DungeonContentPopupTest, DungeonOneHundredTenStartsWithoutTheTeamWarnings) {
    // A team with an empty slot: an ordinary dungeon warns first.
    user().getDeckInfoByIdx(1)->setUnit(4, 0);
    user().setDungeonFreeCount(2);
    openDungeon();
    tapFree(*popup);
    EXPECT_EQ(alertText(), "common_1017|common_800");
    EXPECT_TRUE(joins().empty());
    // Closes the warning unanswered, so the first start is not carried out before the dungeon
    // changes.
    PopupManager::getInstance()->hideAlertPopup();

    dungeon->setIdx(110);
    openDungeon();
    tapFree(*popup);
    EXPECT_EQ(joins(), std::vector<std::string>{"dungeonJoin"});

    // The paid start goes straight to the last question.
    dungeon->setPlaying(false);
    user().setDungeonFreeCount(3);
    user().setGoods(2, 500);
    openDungeon();
    ASSERT_TRUE(popup->getPriceButton()->isVisible());
    tapPrice(*popup);
    EXPECT_EQ(alertText(), "common_1017|common_1092");
    tapAlertYes();
    awaitRequests(kPaidEntryPath, 1);
    awaitReply();
    EXPECT_EQ(paidEntries(), (std::vector<std::pair<unsigned int, bool>>{{110, false}}));
}

// Both ways of finishing the advert must end alike: one event, one view, one count on each quest,
// and a hidden button. They share a user, so the counts are compared with their values before each
// round.
TEST_F(DungeonContentPopupTest, ThePowerBuffAdvertCountsTheViewAndHidesWhileItsCoolTimeRuns) {
    struct Case {
        const char* name;
        bool pass;
    };
    // No day ends during the case, so no daily reset clears the quests' counts.
    user().setTimer(4, UserInfo::kNoTimer, UserInfo::kNoTimer, UserInfo::kNoTimer);
    const InfoQuestDaily* viewQuest = support::addFarDailyQuest(10);
    const InfoQuestDaily* advertQuest = support::addFarDailyQuest(1036);
    for (const Case& c : {Case{"advert pass", true}, Case{"watched video", false}}) {
        SCOPED_TRACE(c.name);
        const std::int64_t viewsCounted = viewQuest->getCount();
        const std::int64_t advertsCounted = advertQuest->getCount();
        const std::size_t reports = requestsTo(support::kFinishAdsPath);
        platform::AttributionKit::getInstance().reset();
        videoCallbacks().clear();
        // The round before left timer 11 with 600 seconds, which hides the button; zero brings it
        // back.
        user().setTimer(11, 0, 0, 0);
        if (c.pass) turnAdvertPassOn();
        else if (pass != nullptr) pass->setDay(0);
        // The read finds no wait, so the advert may run. The report's reply starts 600 seconds of
        // it, and that is what hides the button.
        support::answerAdvertRoutes(server, proto::proto_contentsTimerInfo(11, 0, 0, 0),
                                    proto::proto_contentsTimerInfo(11, 1, 600, 600));
        openDungeon();
        ASSERT_TRUE(popup->getBuffButton()->isVisible());
        const std::uint32_t views = user().getADSDrawCount();
        tapNode(popup->getBuffButton());
        // Without the pass, the video has to be ended by hand and the wait of two seconds stepped
        // through before the report goes out.
        if (!c.pass) {
            ASSERT_TRUE(support::pumpMainThreadUntil([] { return !videoCallbacks().empty(); }));
            videoCallbacks().front()(0);
            settle();
            step(2.1f);
        }
        ASSERT_TRUE(support::pumpFramesUntil([&] { return requestsTo(support::kFinishAdsPath) >= reports + 1; }));
        awaitRequests(support::kFinishAdsPath, reports + 1);
        awaitReply();
        settle();
        // The stored callback stays in the list after it is called, so an empty list means that no
        // video was asked for.
        EXPECT_EQ(videoCallbacks().empty(), c.pass);
        // Only the event's name is reported, not its "skip" value.
        EXPECT_EQ(platform::AttributionKit::getInstance().eventNames(), std::vector<std::string>{"m_ad_power_dungeon"});
        EXPECT_FALSE(popup->getBuffButton()->isVisible());
        EXPECT_EQ(user().getADSDrawCount(), views + 1);
        // Both daily quests of watched adverts count the buff's advert once.
        EXPECT_EQ(viewQuest->getCount(), viewsCounted + 1);
        EXPECT_EQ(advertQuest->getCount(), advertsCounted + 1);
        EXPECT_TRUE(joins().empty());
        popup->hidePopup();
    }
}

// A video that fails leaves no trace but its toast: no report, no view counted, and the button
// still offered for another try.
TEST_F(DungeonContentPopupTest, APowerBuffVideoThatFailsOnlyToastsAndLeavesTouchesFree) {
    struct Case {
        int result;
        const char* toast;
    };
    for (const Case& c : {Case{2, "common_393"}, Case{1, "common_942"}, Case{3, "common_942"}}) {
        SCOPED_TRACE(c.result);
        videoCallbacks().clear();
        user().setTimer(11, 0, 0, 0);
        openDungeon();
        const std::uint32_t views = user().getADSDrawCount();
        tapNode(popup->getBuffButton());
        ASSERT_TRUE(support::pumpMainThreadUntil([] { return !videoCallbacks().empty(); }));
        videoCallbacks().front()(c.result);
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_FALSE(PopupManager::getInstance()->isToastHoldingTouches());
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        settle();
        // Steps past the delay of a watched video's report, so a report that was only postponed
        // would be caught.
        step(2.1f);
        EXPECT_EQ(requestsTo(support::kFinishAdsPath), 0u);
        EXPECT_EQ(user().getADSDrawCount(), views);
        EXPECT_TRUE(popup->getBuffButton()->isVisible());
        popup->hidePopup();
    }
}

TEST_F(DungeonContentPopupTest, EveryButtonOfThePopupSoundsItsTap) {
    user().setTimer(11, 0, 0, 0);
    user().setTimer(30, 0, 0, 0);
    answerAdsTime(0, 0, 0);
    // Goes by name because the popup, and with it the buttons, exists only after the opening
    // inside the loop.
    for (const char* button : {"buffButton", "adsEntryButton", "closeButton"}) {
        SCOPED_TRACE(button);
        videoCallbacks().clear();
        openDungeon();
        platform::Node* tapped = popup->getBuffButton();
        if (std::string(button) == "adsEntryButton") tapped = popup->getAdsEntryButton();
        if (std::string(button) == "closeButton") tapped = popup->getCloseButton();
        ASSERT_TRUE(tapped->isVisible());
        // Cleared after the opening and just before the tap, so a sound requested earlier cannot
        // pass for this tap's.
        platform::AudioEngine::getInstance().reset();
        SoundManager::SoundUnload();
        EXPECT_FALSE(soundRequested("sound/ui/ui_button.mp3"));
        tapNode(tapped);
        EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3"));
        settle();
        // A video that never plays leaves nothing behind for the next tap.
        if (!videoCallbacks().empty()) videoCallbacks().front()(2);
        step(2.1f);
        popup->hidePopup();
    }
}

}  // namespace
}  // namespace content_entry_test
