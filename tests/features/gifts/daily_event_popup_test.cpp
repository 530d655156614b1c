// The daily event popup: the do-not-show-today value kept per day on the device, the week's rows
// with today's marked, the all-buff day and the detail view, opened as the week's read and the
// HUD open it, against the loopback server.
#include <gtest/gtest.h>

#include <optional>

#include "data/game_manager.h"
#include "features/gifts/attendance_fixture.h"
#include "features/gifts/daily_event_popup.h"
#include "net/messages/packet_manager_event.h"
#include "platform/io/user_default.h"
#include "platform/scene/sprite.h"
#include "scene/tutorial/tutorial_layer.h"
#include "support/language_texts.h"
#include "support/pinned_local_time.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

namespace gifts_test {
namespace {

constexpr const char* kWeekPath = "/v0/user/event/readWeekEvent";
// 5 July 2024, 12:00 and 23:59:59 UTC.
constexpr std::int64_t kJulyFifthNoon = 1720180800;
// Twelve hours less one second after noon: 1720180800 + 43199 = 1720223999. One second more is 6
// July, which the midnight step of the closing test relies on.
constexpr std::int64_t kJulyFifthLast = 1720223999;
constexpr std::int64_t kDay = 86400;

// Every test runs on a pinned clock, with its own event records and with the stored values of days
// 3 and 4 emptied. A popup is reached in one of two ways: through the week's read, which may
// decline to open it, or through open(), which puts it on the HUD directly.
class DailyEventPopupTest : public AttendanceTest {
protected:
    // Records exist for 1 to 7, 9 and 15 only, so any other number in a list, such as 99, stands
    // for a row without a record. All share type 3 and ridx 401, the pair the detail test passes
    // to GetRewardName.
    void SetUp() override {
        AttendanceTest::SetUp();
        localTime.emplace(kJulyFifthNoon);
        for (int idx : {1, 2, 3, 4, 5, 6, 7, 9, 15})
            loadRow("game_event", ZubUtils::format(R"({"idx": %d, "type": 3, "ridx": 401, "desc": "event_%d"})", idx, idx));
        // The values live in the device's store rather than in the fixture, so one left by an
        // earlier test could hide or tick the popup here. They are set to the empty text, which is
        // why tests expect "" and not the "?" fallback.
        for (const char* key : {"3_no_show", "4_no_show"}) platform::UserDefault::getInstance().setStringForKey(key, "");
    }
    void TearDown() override {
        for (const char* key : {"3_no_show", "4_no_show"}) platform::UserDefault::getInstance().setStringForKey(key, "");
        // The pin is released before the base fixture comes down, the reverse of the order in
        // SetUp.
        localTime.reset();
        AttendanceTest::TearDown();
    }
    // Moves the pinned clock in the middle of a test, to cross into another date while the popup
    // or its stored value stays.
    static void setToday(std::int64_t seconds) { support::PinnedLocalTime::set(seconds); }
    // The week's read as the server sends it: its list comes last day first.
    void answerWeek(int day, std::vector<int> served) {
        server.route("GET", kWeekPath, support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                             return proto::Createproto_readDailyEventReplyDirect(fbb, day, &served);
                                                         })});
    }
    // Runs a whole read and returns the popup it opened, or null when the stored value kept it
    // shut. The served list is seven times the same number, so its order cannot matter to the
    // tests that use this.
    DailyEventPopup* readWeek(int day) {
        answerWeek(day, {9, 9, 9, 9, 9, 9, 9});
        PacketManager::Event::readDailyEvent({});
        // The awaited count covers all week reads of the test, not just this one. A test that
        // causes a read by other means must also raise weekReads, or a later wait would be met by
        // an earlier request.
        awaitRequests(kWeekPath, ++weekReads);
        return listed();
    }
    // Null when the HUD holds no popup of that name, which is how the tests see that one was not
    // opened or has gone.
    static DailyEventPopup* listed() {
        return dynamic_cast<DailyEventPopup*>(GameSceneUI::getInstance()->getPopup(DailyEventPopup::kName));
    }
    // As the openers do: made for the day and list, on the HUD and shown.
    static DailyEventPopup* open(int day, std::vector<int> list) {
        // The stored value does not stop this path, it only sets the tick: the closing test
        // reopens a day hidden for the same date this way.
        DailyEventPopup* popup = DailyEventPopup::create(day, std::move(list));
        GameSceneUI::getInstance()->addPopup(popup, true);
        return popup;
    }
    // The "?" fallback tells a key that was never written from one that holds the empty text.
    static std::string stored(const char* key) { return platform::UserDefault::getInstance().getStringForKey(key, "?"); }
    // Goes through the real button, because the tests check that the tap on it writes the stored
    // value.
    void closeWith(DailyEventPopup* popup) { tapNode(popup->getFrame()->getChildByName("close")); }

    // Optional so that the pin can begin after the base SetUp and end before the base TearDown,
    // instead of lasting as long as the fixture object.
    std::optional<support::PinnedLocalTime> localTime;
    std::size_t weekReads = 0;
};

// The key carries the day of the popup and the value carries the date, month and day without
// leading zeros. Both must match: day 3 stays shut with "3_no_show" set to 5 July, but opens when
// only day 4 has that value or when the date has moved on.
TEST_F(DailyEventPopupTest, TheStoredDateHidesTheDaysOwnPopupForThatDateOnly) {
    platform::UserDefault::getInstance().setStringForKey("3_no_show", "2024_7_5_no_show");
    EXPECT_EQ(readWeek(3), nullptr);
    // Another day's value changes nothing for it.
    platform::UserDefault::getInstance().setStringForKey("3_no_show", "");
    platform::UserDefault::getInstance().setStringForKey("4_no_show", "2024_7_5_no_show");
    DailyEventPopup* popup = readWeek(3);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_FALSE(popup->getHideToday());
    // Without this the last check could find this popup instead of one opened by the next read.
    popup->removePopup();
    // The next day the value no longer holds.
    platform::UserDefault::getInstance().setStringForKey("3_no_show", "2024_7_5_no_show");
    // Noon plus 86400 seconds is noon on 6 July, so the stored 5 July no longer matches although
    // the key is the same.
    setToday(kJulyFifthNoon + kDay);
    ASSERT_NE(readWeek(3), nullptr);
}

// The server lists the week last day first; the popup's rows run from the first day.
TEST_F(DailyEventPopupTest, TheWeeksReadOpensThePopupWithItsListFirstDayFirst) {
    // Reversed, this gives 1, 15, 3, 4, 5, 6, 7. The 15 sits next to one end, so a list left in
    // the served order would fail the comparison.
    answerWeek(2, {7, 6, 5, 4, 3, 15, 1});
    PacketManager::Event::readDailyEvent({});
    awaitRequests(kWeekPath, ++weekReads);
    DailyEventPopup* popup = listed();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getSchedule(), (std::vector<int>{1, 15, 3, 4, 5, 6, 7}));
    EXPECT_EQ(popup->getDay(), 2);
    // Rows count from zero: row 1 holds 15, the all-buff event, while today is row 2 with event 3.
    // An all-buff row elsewhere in the week therefore does not make today an all-buff day.
    EXPECT_NE(popup->getRow(1)->getChildByName("buff_0"), nullptr);
    EXPECT_NE(popup->getRow(2)->getChildByName("highlight"), nullptr);
    EXPECT_FALSE(popup->isTodayAllBuffEvent());
}

// Hidden for today, the day's popup opens only from the HUD's button, and opens ticked.
TEST_F(DailyEventPopupTest, AHiddenDayStillOpensFromTheHudButtonTicked) {
    platform::UserDefault::getInstance().setStringForKey("3_no_show", "2024_7_5_no_show");
    ASSERT_EQ(readWeek(3), nullptr);
    // The button sends a week read of its own, answered by the route readWeek set up. The value
    // that has just kept the popup shut is still stored, so only the way of opening differs.
    GameSceneUI::getInstance()->onClick_DailyBuff();
    awaitRequests(kWeekPath, ++weekReads);
    DailyEventPopup* popup = listed();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->getHideToday());
    EXPECT_TRUE(popup->getCheckBox()->icon->isVisible());
}

// Three rounds on one key: ticked and closed, unticked and closed, then ticked before midnight and
// closed after. The tick is held in the popup until the close, and the date is taken at that
// moment.
TEST_F(DailyEventPopupTest, ClosingStoresTheCheckAsTheDateItClosesOn) {
    DailyEventPopup* popup = open(3, {1, 2, 3, 4, 5, 6, 7});
    EXPECT_FALSE(popup->getCheckBox()->icon->isVisible());
    tapNode(popup->getCheckRow());
    EXPECT_TRUE(popup->getCheckBox()->icon->isVisible());
    EXPECT_EQ(stored("3_no_show"), "") << "nothing is stored before the close";
    closeWith(popup);
    EXPECT_EQ(stored("3_no_show"), "2024_7_5_no_show");
    EXPECT_EQ(listed(), nullptr);

    // Reopened the same day it starts ticked; unticked and closed it stores the empty text.
    popup = open(3, {1, 2, 3, 4, 5, 6, 7});
    EXPECT_TRUE(popup->getHideToday());
    tapNode(popup->getCheckRow());
    closeWith(popup);
    EXPECT_EQ(stored("3_no_show"), "");

    // Opened before midnight and closed after it, the new date is kept.
    setToday(kJulyFifthLast);
    popup = open(3, {1, 2, 3, 4, 5, 6, 7});
    // The round before left the empty text, so the popup starts unticked and this single tap ticks
    // it.
    tapNode(popup->getCheckRow());
    // 1720223999 + 1 is 00:00:00 on 6 July, hence 2024_7_6 in the stored value below.
    setToday(kJulyFifthLast + 1);
    closeWith(popup);
    EXPECT_EQ(stored("3_no_show"), "2024_7_6_no_show");
}

// The popup must be gone from the HUD after being added, and its going must not count as a close
// that stores the tick.
TEST_F(DailyEventPopupTest, WhileATutorialRunsThePopupGoesUnseen) {
    TutorialLayer* tutorial = GameSceneUI::getInstance()->getTutorialLayer();
    ASSERT_NE(tutorial, nullptr);
    tutorial->setVisible(true);
    // Not a date and not empty, so either kind of write on closing would show as a change.
    platform::UserDefault::getInstance().setStringForKey("3_no_show", "kept");
    DailyEventPopup* popup = DailyEventPopup::create(3, {1, 2, 3, 4, 5, 6, 7});
    GameSceneUI::getInstance()->addPopup(popup, true);
    tutorial->setVisible(false);
    EXPECT_EQ(listed(), nullptr);
    EXPECT_EQ(stored("3_no_show"), "kept");
}

// Event 15 is today's row here, at index 2, so the row's seven icons, the today marks and the
// second illustration are all checked on one popup. Event 9 beside it is an ordinary row with a
// single icon.
TEST_F(DailyEventPopupTest, AnAllBuffRowShowsTheSevenBuffsAndOnlyTodayIsMarked) {
    DailyEventPopup* popup = open(2, {1, 9, 15, 4, 5, 6, 7});
    platform::Node* allBuffs = popup->getRow(2);
    ASSERT_NE(allBuffs, nullptr);
    EXPECT_EQ(allBuffs->getChildByName("icon"), nullptr);
    for (int j = 0; j < 7; ++j) {
        platform::Node* icon = allBuffs->getChildByName("buff_" + std::to_string(j));
        ASSERT_NE(icon, nullptr) << j;
        // The icons stand 48 apart from 130: the first at 130, the last at 130 + 48 * 6 = 418.
        EXPECT_FLOAT_EQ(icon->getPositionX(), 130.0f + 48.0f * static_cast<float>(j));
    }
    ASSERT_NE(popup->getRow(1)->getChildByName("icon"), nullptr);
    EXPECT_EQ(popup->getRow(1)->getChildByName("buff_0"), nullptr);
    for (int row = 0; row < 7; ++row) {
        SCOPED_TRACE(row);
        platform::Node* node = popup->getRow(row);
        const bool today = row == 2;
        // Compares presence with today in both directions, so a missing mark on row 2 fails as
        // well as an extra one elsewhere.
        EXPECT_EQ(node->getChildByName("highlight") != nullptr, today);
        EXPECT_EQ(node->getChildByName("marker") != nullptr, today);
        const platform::Color3B expected = today ? platform::Color3B(172, 244, 88) : platform::Color3B(247, 245, 235);
        EXPECT_EQ(node->getChildByName("weekday")->getColor(), expected);
    }
    auto* art = dynamic_cast<platform::Sprite*>(popup->getFrame()->getChildByName("paper")->getChildByName("art"));
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->getFileName(), "res/ui/daily_buff/daliy_buff_art_2.png");
    auto* paper = popup->getFrame()->getChildByName("paper");
    EXPECT_EQ(dynamic_cast<ZubNode::ZubLabel*>(paper->getChildByName("headlineTitle"))->getString(), "daliy_buff_art_2");
    // Only the title follows the illustration; the line below it keeps the art_1 key even on an
    // all-buff day.
    EXPECT_EQ(dynamic_cast<ZubNode::ZubLabel*>(paper->getChildByName("headline"))->getString(), "daliy_buff_art_1_bottom");
    popup->removePopup();

    // An ordinary day shows the first illustration; a row without a record stays empty.
    popup = open(0, {1, 99, 15});
    // Fetched again because the earlier paper belonged to the popup just removed.
    paper = popup->getFrame()->getChildByName("paper");
    EXPECT_EQ(dynamic_cast<platform::Sprite*>(paper->getChildByName("art"))->getFileName(),
              "res/ui/daily_buff/daliy_buff_art_1.png");
    EXPECT_EQ(dynamic_cast<ZubNode::ZubLabel*>(paper->getChildByName("headlineTitle"))->getString(), "daliy_buff_art_1");
    // Number 99 has no record, so index 1 has no row, and index 3 lies past the three entries. Row
    // 2 still answers to its own index: the gap does not move later rows up.
    EXPECT_EQ(popup->getRow(1), nullptr);
    EXPECT_EQ(popup->getRow(3), nullptr);
    ASSERT_NE(popup->getRow(2), nullptr);
}

TEST_F(DailyEventPopupTest, TheDetailViewListsTheBuffsAndAnyTapClosesIt) {
    DailyEventPopup* popup = open(0, {1, 2, 3, 4, 5, 6, 7});
    // The info button sits inside the first child of the bottom bar, which has to be reached by
    // position before the lookup by name.
    platform::Node* info = popup->getFrame()->getChildByName("bottom_bg")->getChildren().front()->getChildByName("info");
    ASSERT_NE(info, nullptr);
    tapNode(info);
    platform::Node* detail = popup->getDetailView();
    ASSERT_NE(detail, nullptr);
    platform::Node* panel = detail->getChildByName("panel");
    for (int j = 0; j < 7; ++j) EXPECT_NE(panel->getChildByName("line_" + std::to_string(j)), nullptr) << j;
    // A tap on the panel itself closes it too.
    tapNode(panel);
    EXPECT_EQ(popup->getDetailView(), nullptr);
    // The tap closes the detail view alone and leaves the popup beneath it open.
    EXPECT_TRUE(popup->isVisible());
}

// Each buff's line is its reward name over its own description, the name picked out; a text too wide
// for the panel shrinks on its two lines rather than wrap into the line below.
TEST_F(DailyEventPopupTest, ADetailLineIsTheBuffsNameOverItsTextAndALongTextShrinks) {
    // In the order of the panel's lines: line j must show the text of keys[j], and index 2 is the
    // one given the wide text.
    const char* const keys[] = {"common_1189", "common_1190", "common_1192", "common_492",
                                "common_1000", "common_1191", "common_543"};
    const std::string wide(120, 'W');
    // Puts the texts back when the test leaves its scope, also when an ASSERT returns early;
    // otherwise later tests would read the altered table.
    struct TextsBack {
        Language::TextTable saved = testing_support::currentTexts();
        ~TextsBack() { Language::SetTextTable(0, saved); }
    } textsBack;
    Language::TextTable table = textsBack.saved;
    // Each key becomes its own text, so a line that shows the wrong buff is recognised by its
    // string.
    for (const char* key : keys) table[key] = key;
    table["common_1192"] = wide;
    Language::SetTextTable(0, table);
    DailyEventPopup* popup = open(0, {1, 2, 3, 4, 5, 6, 7});
    popup->onClick_EventDetail();
    platform::Node* panel = popup->getDetailView()->getChildByName("panel");
    const std::string name = GameManager::GetRewardName(3, 401);
    for (int j = 0; j < 7; ++j) {
        SCOPED_TRACE(j);
        auto* line = dynamic_cast<ZubNode::ZubLabel*>(panel->getChildByName("line_" + std::to_string(j)));
        ASSERT_NE(line, nullptr);
        const std::string text = j == 2 ? wide : keys[j];
        EXPECT_EQ(line->getString(), name + "\n" + text);
        // One line for the name and one for the text. A wide text that wrapped would make it three
        // or more.
        EXPECT_EQ(line->getStringNumLines(), 2u);
        EXPECT_LE(line->getContentSize().width, 510.5f);
        if (j == 2) {
            // Only the wide line may drop below 24; the others must keep the full size, so the
            // shrinking is per line and not for the whole panel.
            EXPECT_LT(line->getTTFConfig().fontSize, 24.0f);
        } else {
            EXPECT_FLOAT_EQ(line->getTTFConfig().fontSize, 24.0f);
        }
    }
}

// A day that is no row of the list marks none and is an ordinary day.
TEST_F(DailyEventPopupTest, ADayOutsideTheListMarksNoRow) {
    // Indexes run from 0 to 6, so day 7 is just past the end. All seven rows are the all-buff
    // event, so taking any row for today would turn isTodayAllBuffEvent true.
    DailyEventPopup* popup = open(7, {15, 15, 15, 15, 15, 15, 15});
    for (int row = 0; row < 7; ++row) {
        SCOPED_TRACE(row);
        ASSERT_NE(popup->getRow(row), nullptr);
        EXPECT_EQ(popup->getRow(row)->getChildByName("highlight"), nullptr);
        EXPECT_EQ(popup->getRow(row)->getChildByName("marker"), nullptr);
    }
    EXPECT_FALSE(popup->isTodayAllBuffEvent());
    EXPECT_EQ(dynamic_cast<platform::Sprite*>(popup->getFrame()->getChildByName("paper")->getChildByName("art"))->getFileName(),
              "res/ui/daily_buff/daliy_buff_art_1.png");
}

// The taps follow the order a player could make them, with the close last because it takes the
// popup off the HUD. Each is followed by a check of its effect, so a button that sounds but does
// nothing fails too.
TEST_F(DailyEventPopupTest, EachButtonPlaysTheButtonSoundBeforeItActs) {
    DailyEventPopup* popup = open(0, {1, 2, 3, 4, 5, 6, 7});
    platform::Node* info = popup->getFrame()->getChildByName("bottom_bg")->getChildren().front()->getChildByName("info");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(tapSounds([&] { tapNode(info); }));
    ASSERT_NE(popup->getDetailView(), nullptr);
    EXPECT_TRUE(tapSounds([&] { tapNode(popup->getDetailView()->getChildByName("panel")); }));
    EXPECT_EQ(popup->getDetailView(), nullptr);
    EXPECT_TRUE(tapSounds([&] { tapNode(popup->getCheckRow()); }));
    EXPECT_TRUE(popup->getHideToday());
    EXPECT_TRUE(tapSounds([&] { closeWith(popup); }));
    EXPECT_EQ(listed(), nullptr);
}

}  // namespace
}  // namespace gifts_test
