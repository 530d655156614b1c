/*
 * Checks the reads sent from the HUD's top menu area: attendance, purchase reward, daily events
 * and the chapter pass. A test scripts the transport's reply first, then makes the call that sends
 * the request, then steps frames until a popup is listed or a hook reports that the reply was
 * handled. The fixture wraps the MessageScreens hooks to count loading covers and record alerts,
 * and requestsTo tells whether a request went out at all. User 77 is part of most scripted paths,
 * and the hooks and user data are shared, so they are put back after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "attendance_generated.h"
#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_purchase_reward.h"
#include "data/json_row.h"
#include "data/passes/info_chapter_pass.h"
#include "data/passes/info_chapter_pass_mission.h"
#include "data/passes/pass_tables.h"
#include "features/gifts/attend_popup.h"
#include "features/shop/purchase_reward_event_popup.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_event.h"
#include "package_generated.h"
#include "pass_generated.h"
#include "scene/hud/top_event_button.h"
#include "scene/menu/menu_layer.h"
#include "scene/field_move_fixture.h"
#include "scene/main_scene_fixture.h"
#include "scene/popup_base.h"
#include "scene/game_scene_ui.h"
#include "support/frame_stepper.h"
#include "support/language_texts.h"
#include "support/main_thread_pump.h"
#include "platform/io/user_default.h"
#include "toolkit/language.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The top menu's reads against a scripted server: the attendance calendar and the purchase-reward
// event.
class TopMenuReadsTest : public scene_test::FieldMoveTest {
protected:
    // The texts are changed on a copy of the current table, giving common_1004 a form with a
    // visible number, so an alert can be compared as "code 5" whatever the shipped wording is.
    void SetUp() override {
        FieldMoveTest::SetUp();
        Language::TextTable texts = testing_support::currentTexts();
        texts["common_1004"] = "code %d";
        Language::SetTextTable(0, texts);
        MessageScreens& screens = PacketManager::screens();
        // The hooks in place are kept before any is replaced, both to be called from the wrappers
        // and to be restored in TearDown.
        savedAlert = screens.alert;
        savedHide = screens.hideLoading;
        savedShow = screens.showLoading;
        // Counts and then passes the call on, so the real loading cover still goes up and
        // PopupManager can be asked about it. The kept hook may be empty, and calling an empty
        // std::function would throw.
        screens.showLoading = [this] {
            ++loadingShown;
            if (savedShow) savedShow();
        };
        // Alerts are only recorded, as title and text joined by a bar, and are not passed on, so
        // none is put on the screen over the popups under test.
        screens.alert = [this](const std::string& title, const std::string& text) { alerts.push_back(title + "|" + text); };
        screens.hideLoading = [this] {
            ++loadingHidden;
            if (savedHide) savedHide();
        };
    }

    void TearDown() override {
        // The replacement hooks capture this fixture, so they are taken out before it is
        // destroyed; a later call through them would reach a dead object.
        MessageScreens& screens = PacketManager::screens();
        screens.alert = savedAlert;
        screens.hideLoading = savedHide;
        screens.showLoading = savedShow;
        // Reward tiers, purchase count and events decide together whether a purchase-reward read
        // is sent, so each is emptied for the next test.
        GameManager::getInstance().eventRewards().purchaseRewardList.clear();
        UserInfo::getInstance().setPurchaseCount(0);
        UserInfo::getInstance().clearEvents();
        // The chapter pass reply's values would give later cases a chapter pass button.
        UserInfo::getInstance().setChapterPassType(0);
        UserInfo::getInstance().setChapterPassIdx(0);
        UserInfo::getInstance().setChapterPassBuy(false);
        UserInfo::getInstance().chapterPassOrders.clear();
        GameManager::InitAllData();
        FieldMoveTest::TearDown();
    }

    // Finds the first popup of the wanted class in the HUD's list, or null when there is none. It
    // goes by class and not by name, and it also finds popups that are listed but hidden, so tests
    // check visibility separately.
    template <class Popup>
    Popup* listed() const {
        for (PopupBase* popup : scene->getHud()->popupList) {
            if (auto* found = dynamic_cast<Popup*>(popup)) return found;
        }
        return nullptr;
    }

    // Scripts a reply in which only the rest time varies. It must be called before the tap, since
    // the request goes out during the tap.
    void answerAttendance(int restTime) {
        transport->script(std::string(kBase) + "v3/user/resource/readAttendanceInfo/77",
                          {200, support::finishedBuffer([restTime](flatbuffers::FlatBufferBuilder& fbb) {
                               return proto::Createproto_readAttendanceInfoReply(fbb, 0, true, false, false, restTime);
                           }),
                           ""});
    }

    // The purchase-reward reply with that result, or without one, and the server's purchase count
    // when one is given.
    void answerPurchaseReward(const int* code, const int* purchaseCount = nullptr) {
        transport->script(std::string(kBase) + "v0/user/event/readPurchaseReward/77",
                          {200, support::finishedBuffer([code, purchaseCount](flatbuffers::FlatBufferBuilder& fbb) {
                               proto::proto_readPurchaseRewardReplyBuilder reply(fbb);
                               // A null code leaves the field out of the buffer altogether, which
                               // differs from writing a value: the reader then falls back to the
                               // schema's default, seen as 0 in the "code 0" case.
                               if (code != nullptr) reply.add_result(*code);
                               if (purchaseCount != nullptr) reply.add_purchase_count(*purchaseCount);
                               return reply.Finish();
                           }),
                           ""});
    }

    // Taps the top menu's attendance entry; the read is then on its way.
    void tapAttendance() {
        // The attendance entry opens at account level 0.
        JsonDocument lock;
        lock.Parse(R"({"idx": 30, "order": 1, "week_order": 1, "month_order": 1, "unlock_type": 3, "unlock_idx": 0,)"
                   R"( "unlock_toast": "common_1017", "tutorial_idx": 0, "quest_idx": 0, "tile_open": 0,)"
                   R"( "tile_x": 0, "tile_y": 0})");
        // The rule is loaded as a table row before the menu is opened, so the entry is already
        // unlocked when it is tapped.
        ASSERT_TRUE(GameManager::getInstance().LoadTableRow("content_lock", false, lock));
        GameSceneUI* ui = scene->getHud();
        ui->showTopMenu();
        // Gives the menu half a second of frames to open before its buttons are used.
        support::stepFor(0.5f);
        ASSERT_NE(ui->topOptionButtons[1], nullptr);
        // The entry is picked by its index, so the name is checked too: a reordered menu then
        // fails here and not later as a missing request.
        ASSERT_EQ(ui->topOptionButtons[1]->getName(), "ATTEND");
        ui->onClick_TopOptionMenu(ui->topOptionButtons[1]);
    }

    // The purchase-reward event on, with 5 bought and a tier to show.
    static void runPurchaseRewardEvent() {
        // Opens the gates for the read together: event 39 runs, and with 5 purchases against a
        // tier of 10 there is still a reward to reach. The reply decides the rest.
        auto* tier = new InfoPurchaseReward();
        tier->setValue(10);
        GameManager::getInstance().eventRewards().purchaseRewardList.adopt(tier);
        UserInfo::getInstance().setPurchaseCount(5);
        UserInfo::getInstance().addEvent(1, 39, true, 3600);
    }

    void openAttendance() {
        // A fatal assertion inside a helper leaves only that helper. The wrapper carries the
        // failure up, so that this method does not go on to wait for a read that was never sent.
        ASSERT_NO_FATAL_FAILURE(tapAttendance());
        ASSERT_TRUE(support::pumpMainThreadUntil([this] { return listed<AttendPopup>() != nullptr; }))
            << requestsTo("readAttendanceInfo") << " attendance reads";
    }

    // One reward tier reached at 10 purchases, the player at 5 of them.
    void addRewardTier() {
        // Leaves event 39 to the caller, unlike runPurchaseRewardEvent, so a test can switch the
        // event and the purchase count one at a time.
        auto* tier = new InfoPurchaseReward();
        tier->setValue(10);
        GameManager::getInstance().eventRewards().purchaseRewardList.adopt(tier);
        UserInfo::getInstance().setPurchaseCount(5);
    }

    std::vector<std::string> alerts;
    // Tests that read more than once set this back to 0 before each call; otherwise the wait for
    // "hidden more than 0 times" would end at once on the count of the read before.
    int loadingHidden = 0;
    int loadingShown = 0;
    // Taking the types from the members keeps these copies in step with the hooks' signatures.
    decltype(MessageScreens::alert) savedAlert;
    decltype(MessageScreens::hideLoading) savedHide;
    decltype(MessageScreens::showLoading) savedShow;
};

// Asked for from the menu, the calendar is one more shown popup: on top of the one open at depth
// 201, first in the list.
TEST_F(TopMenuReadsTest, AttendanceOpensTheCalendarOverTheOpenPopupWithTheResetCountdown) {
    GameSceneUI* ui = scene->getHud();
    // A plain popup stands in for whatever the player had open. It is added as shown, so the
    // calendar has something to be placed over.
    scene_test::SlotPopup* open = scene_test::SlotPopup::make("Open");
    ASSERT_NE(open, nullptr);
    ui->addPopup(open, true);
    ASSERT_EQ(open->getLocalZOrder(), PopupBase::kShownZOrder);
    answerAttendance(3600);
    openAttendance();
    auto* popup = listed<AttendPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->getRestTime(), 3600u);
    EXPECT_EQ(popup->getLocalZOrder(), 201);
    ASSERT_FALSE(ui->popupList.empty());
    EXPECT_EQ(ui->popupList.at(0), popup) << "the back key closes it first";
    EXPECT_TRUE(open->isVisible());
}

// Asks PopupManager about the cover instead of the counters, which works because the fixture's
// hooks pass their calls on. The cover must be up as soon as the tap returns, before any frame has
// run.
TEST_F(TopMenuReadsTest, ARefusedAttendanceReplyLiftsTheLoadingCoverAndOpensNothing) {
    transport->script(std::string(kBase) + "v3/user/resource/readAttendanceInfo/77", {200, "not a reply", ""});
    ASSERT_NO_FATAL_FAILURE(tapAttendance());
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); }));
    EXPECT_EQ(requestsTo("readAttendanceInfo"), 1u);
    EXPECT_EQ(listed<AttendPopup>(), nullptr);
}

// A rest time of 0 still opens the calendar; the popup then reports 0, where the test above gets
// 3600 from a positive time.
TEST_F(TopMenuReadsTest, AttendanceWithoutARestTimeLeavesItUnset) {
    answerAttendance(0);
    openAttendance();
    auto* popup = listed<AttendPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getRestTime(), 0u);
}

TEST_F(TopMenuReadsTest, PurchaseRewardAnswersByItsResult) {
    runPurchaseRewardEvent();

    const int ended = 13;
    const int other = 5;
    const int read = 127;
    // The result code picks the outcome: 127 opens the popup, 13 has an alert text of its own, and
    // others are shown by number in the general text. The code is held by pointer so that null can
    // stand for a reply without one. The opening case is last because its popup stays listed, and
    // a later case that expects none would find it.
    const struct {
        const int* code;
        std::string alert;
        bool opened;
    } cases[] = {
        {&ended, Language::Lang("common_994") + "|" + Language::Lang("common_1154"), false},
        {&other, Language::Lang("common_994") + "|code 5", false},
        {nullptr, Language::Lang("common_994") + "|code 0", false},
        {&read, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alert);
        alerts.clear();
        // Reset for each case, so the wait below is for this case's reply.
        loadingHidden = 0;
        answerPurchaseReward(c.code);
        scene->getHud()->showPurchaseRewardEventPopup(3);
        ASSERT_TRUE(support::pumpMainThreadUntil([this] { return loadingHidden > 0; }));
        EXPECT_EQ(alerts, c.alert.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.alert});
        auto* popup = listed<PurchaseRewardEventPopup>();
        EXPECT_EQ(popup != nullptr, c.opened);
        if (popup != nullptr) { EXPECT_EQ(popup->getShowType(), 3); }
    }
}

// A body that cannot be read is handled apart from a reply with a bad result code: the cover is
// lifted, but no alert is raised and the stored purchase count stays at 5.
TEST_F(TopMenuReadsTest, ARefusedPurchaseRewardReplyLiftsTheLoadingCoverAndOpensNothing) {
    runPurchaseRewardEvent();
    transport->script(std::string(kBase) + "v0/user/event/readPurchaseReward/77", {200, "not a reply", ""});

    scene->getHud()->showPurchaseRewardEventPopup(3);
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return loadingHidden > 0; }));
    EXPECT_EQ(requestsTo("readPurchaseReward"), 1u);
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(listed<PurchaseRewardEventPopup>(), nullptr);
    EXPECT_EQ(UserInfo::getInstance().getPurchaseCount(), 5);
}

TEST_F(TopMenuReadsTest, PurchaseRewardIsNotReadForShowTypeOneOrWithoutTheEvent) {
    // Event 39 runs for both calls. The second uses show type 3, which does send a read in other
    // tests, so the empty tier list is what holds it back.
    UserInfo::getInstance().addEvent(1, 39, true, 3600);
    scene->getHud()->showPurchaseRewardEventPopup(1);
    scene->getHud()->showPurchaseRewardEventPopup(3);  // no reward tier
    // A request that should not exist gives nothing to wait for, so a short fixed time lets a
    // wrongly sent one appear in the count.
    support::stepFor(0.1f);
    EXPECT_EQ(requestsTo("readPurchaseReward"), 0u);
}

}  // namespace

namespace {

// Each gate alone keeps the read from being sent: every case but the last opens all the others,
// so a gate that was skipped shows as a read.
TEST_F(TopMenuReadsTest, PurchaseRewardReadsOnlyPastEveryGate) {
    // The tier of 10 stays the same for all cases. The third case has exactly 10 purchases, which
    // shows that reaching the tier's value already counts as passed.
    addRewardTier();
    const int read = 127;
    const struct {
        const char* name;
        PurchaseRewardEventPopup::SHOW_TYPE showType;
        bool eventRunning;
        int purchaseCount;
        std::size_t reads;
    } cases[] = {
        {"the notice never contacts the server", PurchaseRewardEventPopup::SHOW_NOTICE, true, 5, 0},
        {"event 39 not running", PurchaseRewardEventPopup::SHOW_NORMAL, false, 5, 0},
        {"every tier already reached", PurchaseRewardEventPopup::SHOW_NORMAL, true, 10, 0},
        {"all gates open", PurchaseRewardEventPopup::SHOW_NORMAL, true, 5, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The events are emptied on every turn, since one added for an earlier case would keep the
        // event running in the case that needs it off.
        UserInfo::getInstance().clearEvents();
        if (c.eventRunning) UserInfo::getInstance().addEvent(1, 39, true, 3600);
        UserInfo::getInstance().setPurchaseCount(c.purchaseCount);
        loadingShown = 0;
        loadingHidden = 0;
        // The transport's count runs on over the whole test, so each case compares against its own
        // starting value.
        const std::size_t before = requestsTo("readPurchaseReward");
        if (c.reads > 0) answerPurchaseReward(&read);
        scene->getHud()->showPurchaseRewardEventPopup(c.showType);
        if (c.reads > 0) {
            ASSERT_TRUE(support::pumpMainThreadUntil([this] { return loadingHidden > 0; }));
        } else {
            support::stepFor(0.1f);
        }
        EXPECT_EQ(requestsTo("readPurchaseReward") - before, c.reads);
        // The loading cover is tied to the read: one show and one hide when a request goes out,
        // and neither when a gate stops the call.
        EXPECT_EQ(loadingShown, static_cast<int>(c.reads));
        EXPECT_EQ(loadingHidden, static_cast<int>(c.reads));
    }
}

// The popup opens on the popup list, shown, in the show type the call kept; a tier the server's
// new purchase count has passed opens nothing and alerts nothing.
TEST_F(TopMenuReadsTest, PurchaseRewardOpensTheKeptShowTypeWhileATierRemains) {
    // The tier is judged twice, before the read with the local count and after it with the
    // server's. At 5 the local check passes and the request goes out; the reply then stores 10,
    // which reaches the tier of 10, so no popup follows.
    addRewardTier();
    UserInfo::getInstance().addEvent(1, 39, true, 3600);
    const int read = 127;
    const int beyondTheTier = 10;
    answerPurchaseReward(&read, &beyondTheTier);
    scene->getHud()->showPurchaseRewardEventPopup(PurchaseRewardEventPopup::SHOW_NORMAL);
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return loadingHidden > 0; }));
    EXPECT_EQ(listed<PurchaseRewardEventPopup>(), nullptr);
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(UserInfo::getInstance().getPurchaseCount(), 10);

    // The first reply left 10 in the user data, and that would stop the next call before its read.
    // Back at 5 the read is sent, and the reply's 7 is still below 10, so the popup opens.
    UserInfo::getInstance().setPurchaseCount(5);
    const int belowTheTier = 7;
    loadingHidden = 0;
    answerPurchaseReward(&read, &belowTheTier);
    scene->getHud()->showPurchaseRewardEventPopup(PurchaseRewardEventPopup::SHOW_NORMAL);
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return loadingHidden > 0; }));
    auto* popup = listed<PurchaseRewardEventPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getShowType(), PurchaseRewardEventPopup::SHOW_NORMAL);
    EXPECT_TRUE(popup->isVisible());
    // The popup must be a child of the HUD as well as the first in its list: the one makes it
    // drawn, the other makes it found.
    EXPECT_EQ(popup->getParent(), scene->getHud());
    EXPECT_EQ(scene->getHud()->popupList.front(), popup);
    EXPECT_TRUE(alerts.empty());
}

// The daily-buff area reads the week's events and opens the day's popup with them last first; while
// one is listed it opens none and leaves that one as it was.
TEST_F(TopMenuReadsTest, TheDailyBuffTapOpensTheDaysPopupWithItsEventsLastFirstAndNeverASecond) {
    const std::string path = std::string(kBase) + "v0/user/event/readWeekEvent";
    // Day 3 with events 1, 2 and 5; the popup must be asked for with 5, 2, 1. The body is built
    // once and scripted again for each case.
    const std::string body = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        const auto events = fbb.CreateVector(std::vector<int>{1, 2, 5});
        return proto::Createproto_readDailyEventReply(fbb, 3, events);
    });
    // The read's own offer of the day's popup is declined for today, which leaves the tap's.
    platform::UserDefault::getInstance().setStringForKey("3_no_show", PacketManager::Event::todayText("no_show"));
    MessageScreens& screens = PacketManager::screens();
    const auto savedShowDaily = screens.showDailyEventPopup;
    std::vector<std::pair<int, std::vector<int>>> opened;
    // Records what would be opened and opens nothing, so the popup list holds only what the test
    // arranges.
    screens.showDailyEventPopup = [&opened](int day, const std::vector<int>& events) { opened.emplace_back(day, events); };
    // The reply's handler asks for the listed popup before it calls the tap back.
    const auto savedHasPopup = screens.hudHasPopup;
    bool handled = false;
    // Passes the question on to the kept hook, so the answer still depends on the real popup list;
    // the flag only marks that the reply has reached its handler.
    screens.hudHasPopup = [&handled, savedHasPopup](const std::string& name) {
        handled = true;
        return savedHasPopup ? savedHasPopup(name) : false;
    };
    GameSceneUI* hud = scene->getHud();
    ASSERT_FALSE(hud->popupList.empty());
    // A popup already in the HUD's list is borrowed and renamed to play the listed daily popup.
    // This works because the lookup goes by name and not by class.
    PopupBase* stand = hud->popupList.at(0);
    const std::string standName = stand->getName();

    struct Case {
        const char* what;
        bool oneListed;
        std::size_t opens;
    };
    // Each case resets the record and the flag, since both live outside the loop and would carry
    // over.
    for (const Case c : {Case{"none listed", false, 1}, Case{"one listed", true, 0}}) {
        SCOPED_TRACE(c.what);
        opened.clear();
        handled = false;
        stand->setName(c.oneListed ? "DailyEventPopup" : standName);
        // Hidden, so that a tap that showed it would be seen.
        const bool standShown = stand->isVisible();
        if (c.oneListed) stand->setVisible(false);
        transport->script(path, {200, body, ""});
        const std::size_t before = requestsTo("readWeekEvent");
        hud->onClick_DailyBuff();
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return handled; }));
        EXPECT_EQ(requestsTo("readWeekEvent"), before + 1);
        ASSERT_EQ(opened.size(), c.opens);
        // With nothing opened the record is empty, so this branch leaves before the element checks
        // below, which would read past its end. It also gives the borrowed popup its visibility
        // back.
        if (c.opens == 0) {
            EXPECT_FALSE(stand->isVisible()) << "the listed popup is left as it was";
            stand->setVisible(standShown);
            continue;
        }
        EXPECT_EQ(opened[0].first, 3);
        EXPECT_EQ(opened[0].second, (std::vector<int>{5, 2, 1}));
    }
    // The name and both hooks are put back by hand: the hooks capture locals of this test by
    // reference, and the fixture restores only its own three.
    stand->setName(standName);
    screens.showDailyEventPopup = savedShowDaily;
    screens.hudHasPopup = savedHasPopup;
    platform::UserDefault::getInstance().setStringForKey("3_no_show", "");
}

// The chapter-pass entry reads the pass, stores it and then shows the pass's mission layer alone.
TEST_F(TopMenuReadsTest, TheChapterPassReplyStoresThePassAndShowsOnlyItsMissionLayer) {
    // The pass the reply names with a mission, for its mission layer to draw.
    auto* pass = new InfoChapterPass();
    // Type 2 and idx 9 are the values the scripted reply will name, and the mission has the same
    // idx 9, so the layer finds both records once the reply is stored.
    pass->setType(2);
    pass->setIdx(9);
    GameManager::getInstance().passes().chapterPassList.adopt(pass);
    auto* mission = new InfoChapterPassMission();
    mission->setIdx(9);
    mission->setOrder(1);
    GameManager::getInstance().passes().chapterPassMissionList.adopt(mission);
    GameSceneUI* hud = scene->getHud();
    MenuLayer* passLayer = hud->getLayerPopup(static_cast<E_MENU>(7));
    ASSERT_NE(passLayer, nullptr);
    // Another layer screen, open before the tap.
    MenuLayer* other = MenuLayer::create();
    other->setMenuType(static_cast<E_MENU>(4));
    hud->addChild(other);
    // The layer goes into the HUD's list of layers as well as its tree, because it must be known
    // there to be closed when the pass layer takes over.
    hud->layerPopups.pushBack(other);
    other->showMenuLayer();
    support::stepFor(0.5f);
    // Both starting states are checked, so the later swap from one layer to the other is known to
    // come from the tap.
    ASSERT_TRUE(other->isShowing());
    ASSERT_FALSE(passLayer->isShowing());

    // The reply holds type 2, idx 9, the bought flag and orders 1 and 3; each is looked up in
    // UserInfo below.
    transport->script(std::string(kBase) + "v0/user/chapterPass/info/77",
                      {200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                           const auto orders = fbb.CreateVector(std::vector<int>{1, 3});
                           return proto::Createproto_readChapterPassReply(fbb, 2, 9, true, orders);
                       }),
                       ""});
    TopEventButton* button = TopEventButton::create();
    ASSERT_NE(button, nullptr);
    hud->addChild(button);
    // The button is given its type directly, so the test does not depend on the user data that
    // would make the HUD lay out a chapter pass button itself.
    button->setData(TopEventButton::TYPE_CHAPTER_PASS, 0, nullptr);
    button->onClick_Btn(button->getButton());
    EXPECT_GT(loadingShown, 0);
    EXPECT_FALSE(passLayer->isShowing()) << "the layer waits for the read";
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return loadingHidden > 0; }));
    // The cover falls when the reply is handled, while the layers may still be moving, so frames
    // are run before their state is read.
    support::stepFor(0.5f);
    const UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.getChapterPassType(), 2);
    EXPECT_EQ(user.getChapterPassIdx(), 9);
    EXPECT_TRUE(user.getChapterPassBuy());
    EXPECT_EQ(user.chapterPassOrders, (std::vector<int>{1, 3}));
    EXPECT_TRUE(passLayer->isShowing());
    EXPECT_TRUE(passLayer->isVisible());
    EXPECT_FALSE(other->isShowing());
    EXPECT_TRUE(alerts.empty());
    // The test's own nodes are removed again. The extra layer is taken out of both the HUD's list
    // and the tree, as it was put into both.
    button->removeFromParent();
    passLayer->hideMenuLayer();
    hud->layerPopups.eraseObject(other);
    other->removeFromParent();
}

}  // namespace

