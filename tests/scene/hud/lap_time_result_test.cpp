/*
 * Ends a lap run through the battle's finish callback and checks the stored best time, the request
 * sent, the daily quest count and the result alert. SetUp replaces the alert and loading hooks
 * with recording ones; a test then ends a run, pumps the main thread until a hook has fired and
 * reads what was recorded. A slower run is reported with fixed coordinates and a zero time, a
 * first or equal one with the field's own values. A new best is stored before the reply, while the
 * quest count and the alert wait for it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "platform/scene/label.h"
#include "scene/field_move_fixture.h"
#include "scene/game_scene_ui.h"
#include "support/language_texts.h"
#include "support/main_thread_pump.h"
#include "toolkit/language.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kLapPath = "v0/user/tile/updateUserTileLapTime";

// The end of a ten-lap run on the field the player stands on, answered by a scripted server.
class LapTimeResultTest : public scene_test::FieldMoveTest {
protected:
    struct Alert {
        int buttons;
        std::string title;
        std::string text;
        std::string subText;
        platform::Color3B colour;
    };

    // Both original hooks are saved before they are replaced. The loading hook counts and then
    // calls the saved one, while the alert hook just records, so no alert opens during a test.
    void SetUp() override {
        FieldMoveTest::SetUp();
        Language::TextTable texts = testing_support::currentTexts();
        texts["common_1707"] = "slower: %s";
        texts["common_1708"] = "best %s, %s gold";
        Language::SetTextTable(0, texts);
        answerEmpty(kLapPath);
        MessageScreens& screens = PacketManager::screens();
        savedAlert = screens.alertWithSubText;
        savedHide = screens.hideLoading;
        screens.hideLoading = [this] {
            ++loadingHidden;
            if (savedHide) savedHide();
        };
        screens.alertWithSubText = [this](int buttons, const std::string& title, const std::string& text,
                                          const std::string& subText, const platform::Color3B& colour) {
            alerts.push_back({buttons, title, text, subText, colour});
        };
        field = addField(33, 20, 1, 1);
        standAt(33, 20);
        ASSERT_EQ(scene->getCurrentWorldMap(), field);
        lapDaily = daily(18);
    }

    // The replaced hooks capture this fixture, so they must be put back before it is destroyed.
    // Clearing the daily list also ends the use of lapDaily.
    void TearDown() override {
        PacketManager::screens().alertWithSubText = savedAlert;
        PacketManager::screens().hideLoading = savedHide;
        GameManager::getInstance().quests().questDailyList.clear();
        FieldMoveTest::TearDown();
    }

    // The list adopts the quest, so the returned pointer is borrowed. A goal of 100 keeps a single
    // counted run far from completing it.
    static InfoQuestDaily* daily(int idx) {
        auto* quest = new InfoQuestDaily();
        quest->setIdx(idx);
        QuestDailyLevel level;
        level.title = "Daily " + std::to_string(idx);
        level.questCount = 100;
        quest->addLevel(level);
        GameManager::getInstance().quests().questDailyList.adopt(quest);
        return quest;
    }

    // Runs the lap-time run to its end with that total; the request is then on its way.
    void endRun(double runMs) {
        scene->getHud()->startLapTime();
        Battle* battle = Battle::getInstance();
        ASSERT_NE(battle, nullptr);
        // Taken as a copy, so the call stays valid even if finishing the run clears or replaces
        // the battle's own callback.
        const auto finish = battle->onLapTimeFinish;
        ASSERT_TRUE(finish);
        finish(runMs);
    }
    // The same, waiting for the server's answer.
    void finishRun(double runMs) {
        endRun(runMs);
        ASSERT_TRUE(support::pumpMainThreadUntil([this] { return !alerts.empty(); }));
    }

    struct LapRequest {
        unsigned int x;
        unsigned int y;
        unsigned int time;
    };
    // Picks the transfers to the lap-time path out of all captured ones and reads each body as a
    // flatbuffer. The root pointer refers into the local body copy, so the values are copied out
    // before the loop moves on.
    std::vector<LapRequest> lapRequests() const {
        std::vector<LapRequest> out;
        for (const platform::HttpTransfer& transfer : transport->transfers()) {
            if (transfer.url.find(kLapPath) == std::string::npos) continue;
            const std::string body(transfer.body.begin(), transfer.body.end());
            const auto* lap = flatbuffers::GetRoot<proto::proto_updateUserTileLapTime>(body.data());
            out.push_back({lap->x(), lap->y(), lap->lap_time_ms()});
        }
        return out;
    }

    InfoWorldMap* field = nullptr;
    InfoQuestDaily* lapDaily = nullptr;
    std::vector<Alert> alerts;
    decltype(MessageScreens::alertWithSubText) savedAlert;
    decltype(MessageScreens::hideLoading) savedHide;
    int loadingHidden = 0;
};

// 95400 against a best of 90000 is slower, so the request carries 10000, 10000 and time 0 in place
// of the field's 33, 20 and the run's own time.
TEST_F(LapTimeResultTest, ASlowerRunReportsNoBestAndKeepsTheOldOne) {
    field->setLapTime(90000);
    finishRun(95400.0);

    const std::vector<LapRequest> sent = lapRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].x, 10000u);
    EXPECT_EQ(sent[0].y, 10000u);
    EXPECT_EQ(sent[0].time, 0u);
    EXPECT_EQ(field->getLapTime(), 90000);

    EXPECT_EQ(lapDaily->getCount(), 1);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].buttons, 2);
    EXPECT_EQ(alerts[0].title, Language::Lang("common_994"));
    EXPECT_EQ(alerts[0].text, Language::Lang("common_1477"));
    const std::string runText = scene->getHud()->lapTimeLabel->getString();
    EXPECT_EQ(alerts[0].subText, "slower: " + runText);
    EXPECT_EQ(alerts[0].colour, platform::Color3B(255, 106, 73));
}

// A stored 0 stands for no run yet. The fraction is cut, not rounded: 95400.7 is kept and sent as
// 95400, where rounding would give 95401.
TEST_F(LapTimeResultTest, AFirstRunBecomesTheBestBeforeTheReply) {
    ASSERT_EQ(field->getLapTime(), 0);
    endRun(95400.7);
    // Kept at once, in whole milliseconds, while the request is on its way.
    EXPECT_EQ(field->getLapTime(), 95400);
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return !alerts.empty(); }));

    const std::vector<LapRequest> sent = lapRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].x, 33u);
    EXPECT_EQ(sent[0].y, 20u);
    EXPECT_EQ(sent[0].time, 95400u);

    EXPECT_EQ(lapDaily->getCount(), 1) << "counted once";
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].buttons, 1);
    EXPECT_EQ(alerts[0].text, Language::Lang("common_1509"));
    const std::string runText = scene->getHud()->lapTimeLabel->getString();
    EXPECT_EQ(alerts[0].subText, "best " + runText + ", " + GameManager::GetHuntGoldTileHour(field) + " gold");
    EXPECT_EQ(alerts[0].colour, platform::Color3B(255, 106, 73));
}

// A tie counts as a best: 95400 against 95400 is sent with its time and shown in the one-button
// alert.
TEST_F(LapTimeResultTest, AnEqualRunIsABestWithoutTheFirstRunsEventCount) {
    field->setLapTime(95400);
    finishRun(95400.0);
    const std::vector<LapRequest> sent = lapRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].x, 33u);
    EXPECT_EQ(sent[0].time, 95400u);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].buttons, 1);
    EXPECT_EQ(lapDaily->getCount(), 1);
}

TEST_F(LapTimeResultTest, AReplyTheServerRefusesShowsNoResultAndLiftsTheLoadingCover) {
    // The status is 200 but the body is no readable reply, so the failure lies in the answer and
    // not in the connection.
    transport->script(std::string(kBase) + kLapPath, {200, "not a reply", ""});
    // A slower run and a new best take their own requests; neither may leave the cover up.
    const struct {
        const char* run;
        int best;
    } cases[] = {{"slower than the best", 90000}, {"a first run", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.run);
        loadingHidden = 0;
        // Requests pile up over both cases, so each case is measured from the count before it.
        const std::size_t before = lapRequests().size();
        field->setLapTime(c.best);
        endRun(95400.0);
        // No alert is expected here, so the lifted cover is the sign that the answer was handled.
        ASSERT_TRUE(support::pumpMainThreadUntil([this] { return loadingHidden > 0; }));
        EXPECT_EQ(lapRequests().size(), before + 1);
        EXPECT_TRUE(alerts.empty());
        // Still 0 after either case: ending the run does not count the quest, a good reply does.
        EXPECT_EQ(lapDaily->getCount(), 0);
    }
}

}  // namespace
