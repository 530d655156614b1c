#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_tutorial.h"
#include "data/guild/info_guild.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "features/gifts/attend_popup.h"
#include "net/messages/loading/data_loading_manager.h"
#include "scene/office/office.h"
#include "scene/office/office_npc.h"
#include "scene/town/talk_box.h"
#include "platform/android/java_bridge.h"
#include "platform/core/autorelease_pool.h"
#include "platform/io/user_default.h"
#include "platform/runtime/application.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/scene.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/top_event_button.h"
#include "scene/popup_base.h"
#include "scene/tutorial/tutorial_layer.h"
#include "toolkit/zub_clipping_layer.h"
#include "counter_store.h"
#include "server/message_server_fixture.h"
#include "state/user_info.h"
#include "support/frame_stepper.h"
#include "support/resource_dir.h"
#include "ui/popup_manager.h"

namespace {

using platform::JavaBridge;
using platform::JavaValue;

const std::vector<std::string> kSixReads = {
    "GET v3/user/resource/readAttendanceInfo", "GET v0/user/event/readWeekEvent",
    "GET v0/user/equipment/incompleteOption",  "GET v0/user/dungeon/lab",
    "GET v0/limitpackagelist",                 "GET v0/npc/shop/readLimitPackagePayBack"};

// Puts a setting back as it was when the case ends.
struct SettingBack {
    explicit SettingBack(E_SETTING keyIn) : key(keyIn), value(GameManager::GetSettingValue(keyIn)) {}
    ~SettingBack() { GameManager::SetSettingValue(key, value); }
    E_SETTING key;
    float value;
};

// The main scene of a player past the office tutorial against the local server, the device's
// push token chosen by each test.
class FirstDataSequenceTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        platform::Director::getInstance()->reset();
        platform::Application::getInstance()->reset();
        JavaBridge::getInstance().reset();
        resources.write("fonts/NotoSansCJKkr-Medium.otf", "font");
        setPushToken("");
        UserInfo::getInstance().completedTutorials = {1};
        // Every login passes the intro, which starts the reads' sequencer anew.
        DataLoadingManager* loading = DataLoadingManager::getInstance();
        loading->clearComplete();
        loading->setOnProgressListener({});
        loading->setOnCompleteListener({});
    }
    void TearDown() override {
        platform::Director::getInstance()->reset();
        platform::AutoreleasePool::getInstance().clear();
        PopupManager::getInstance()->deletePopupManager();
        JavaBridge::getInstance().reset();
        UserInfo& user = UserInfo::getInstance();
        user.completedTutorials.clear();
        GameManager::getInstance().guide().tutorialList.clear();
        GameManager::getInstance().quests().questDailyList.clear();
        user.getGuildInfo()->setIdx(0);
        user.attendTaken = false;
        MessageServerFixture::TearDown();
    }

    // The server with player 123 in its store, as after a login.
    void start() {
        ASSERT_TRUE(openStore()->run([](sqlite3* db) {
            return sqlite3_exec(db, "INSERT OR IGNORE INTO players (user_index, account_id, server) VALUES (123, 'acc', 1)",
                                nullptr, nullptr, nullptr) == SQLITE_OK;
        }));
        MessageServerFixture::start();
    }

    static void setPushToken(const std::string& token) {
        JavaBridge::getInstance().defineStaticMethod(JavaBridge::kActivityClass, "GetFCMToken",
                                                     "()Ljava/lang/String;", JavaValue{token});
    }

    static GameScene* runMainScene() {
        platform::Director::getInstance()->runWithScene(GameScene::createScene());
        frame();
        return GameScene::getInstance();
    }
    static void frame() { platform::Director::getInstance()->step(0.0f); }
    // A new player's intro leaves no finished run of the player data reads; then, until the 48
    // reads behind the office tutorial are answered.
    static void newPlayer() {
        UserInfo::getInstance().completedTutorials.clear();
        DataLoadingManager::getInstance()->clearComplete();
    }
    // The office tutorial's first step, where a new account starts it.
    static void officeStartRow() {
        auto* row = new InfoTutorial();
        row->setIdx(1);
        row->setStep(1);
        row->setType(2);
        row->setRestartKey("key_1");
        GameManager::getInstance().guide().tutorialList.adopt(row);
    }
    bool playerDataRead() {
        return framesUntil([] { return DataLoadingManager::getInstance()->getIsComplete(); });
    }
    // The next case of a table: a new scene against a new server over the same store.
    void nextCase() {
        platform::Director::getInstance()->reset();
        platform::AutoreleasePool::getInstance().clear();
        server.reset();
        log.str("");
    }
    // Replies until the first reads are done: the held loading popup has gone.
    bool firstReadsDone() {
        return framesUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); });
    }

    // Runs a new scene until its cloud has lifted; the attendance popup the lift opened, null
    // when the frames settle without one.
    AttendPopup* attendPopupOfTheLift(bool opens) {
        start();
        runMainScene();
        EXPECT_TRUE(firstReadsDone());
        support::stepFor(1.35f);
        EXPECT_EQ(GameScene::getInstance()->getCloudLayer(), nullptr);
        const auto listed = [] { return GameSceneUI::getInstance()->getPopup(AttendPopup::kName); };
        if (opens) {
            EXPECT_TRUE(framesUntil([&listed] { return listed() != nullptr; }));
        } else {
            EXPECT_TRUE(framesSettle());
        }
        return dynamic_cast<AttendPopup*>(listed());
    }
    // "METHOD path" of every answered request, without the player's index and the query.
    std::vector<std::string> answered() {
        std::vector<std::string> requests;
        for (const std::string& line : stoppedLog()) {
            const std::size_t slash = line.find(" /");
            if (slash == std::string::npos) continue;
            const std::size_t methodStart = line.rfind(' ', slash - 1);
            const std::string method = line.substr(methodStart + 1, slash - methodStart - 1);
            std::string path = line.substr(slash + 2, line.find_first_of("? ", slash + 2) - slash - 2);
            const std::string player = "/" + std::to_string(kUser);
            if (path.size() > player.size() && path.compare(path.size() - player.size(), player.size(), player) == 0)
                path.resize(path.size() - player.size());
            requests.push_back(method + " " + path);
        }
        return requests;
    }
    // The requests after the resync, from the first of the six reads on, without the advert times
    // the resync reads beside them.
    static std::vector<std::string> readsAfterResync(const std::vector<std::string>& requests) {
        std::vector<std::string> reads;
        const auto resync = std::find(requests.begin(), requests.end(),
                                      "POST v0/user/resource/getSecondOfAllUpdateDate");
        if (resync == requests.end()) return reads;
        for (auto it = resync + 1; it != requests.end(); ++it) {
            if (*it != "GET v1/user/resource/beforeAdsAll") reads.push_back(*it);
        }
        return reads;
    }

    testing_support::ResourceDir resources;
};

TEST_F(FirstDataSequenceTest, SixReadsFollowTheResyncOneAfterAnotherUnderTheCloud) {
    // The quest hand's skeleton.
    resources.write("res/ui/effect/tutorial.json", R"({"animations": [{"name": "tutorial_arrow", "duration": 1}]})");
    // A new player: no story quest reached by an earlier case.
    UserInfo::getInstance().mainQuestIdx = 0;
    start();
    GameScene* scene = runMainScene();
    ASSERT_NE(scene, nullptr);
    // Held: the reads are on their way, the field zoomed out under the cloud.
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    ASSERT_NE(scene->getCloudLayer(), nullptr);
    EXPECT_FLOAT_EQ(scene->getFieldRoot()->getScale(), UserInfo::getInstance().getLocalFieldScale() - 0.2f);
    GameSceneUI* hud = GameSceneUI::getInstance();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->questHandHint, nullptr);
    hud->questHandHint->setVisible(false);
    // The new player's first quest is one of the early story quests the hand points out.
    const SettingBack pointOutBack(E_SETTING::TUTORIAL_POINT_OUT_QUESTIDX);
    GameManager::SetSettingValue(E_SETTING::TUTORIAL_POINT_OUT_QUESTIDX, 1000.0f);
    ASSERT_TRUE(firstReadsDone());
    EXPECT_TRUE(platform::UserDefault::getInstance().getBoolForKey("is_package_show", false));
    EXPECT_TRUE(hud->questHandHint->isVisible()) << "the quest hand shows once the data are in";
    // A web notice still up from before is closed as the cloud goes.
    PopupBase* notice = hud->getWebViewNoticePopup();
    ASSERT_NE(notice, nullptr);
    notice->setVisible(true);

    // The lift: 0.1 s, then the zoom back over 1.0 s; the cloud is gone at 1.3 s.
    const float fieldScale = UserInfo::getInstance().getLocalFieldScale();
    support::stepFor(1.1f);
    EXPECT_NE(scene->getCloudLayer(), nullptr);
    EXPECT_NEAR(scene->getFieldRoot()->getScale(), fieldScale, 0.01f);
    support::stepFor(0.25f);
    EXPECT_EQ(scene->getCloudLayer(), nullptr);
    EXPECT_FALSE(notice->isVisible());
    EXPECT_EQ(notice->getLocalZOrder(), 400);
    ASSERT_TRUE(framesUntil([] { return GameSceneUI::getInstance()->getPopup(AttendPopup::kName) != nullptr; }));
    // A newcomer's check-in opens the popup; its reply carries no remaining time.
    auto* attend = dynamic_cast<AttendPopup*>(GameSceneUI::getInstance()->getPopup(AttendPopup::kName));
    ASSERT_NE(attend, nullptr);
    EXPECT_EQ(attend->getRestTime(), 0u);
    EXPECT_EQ(attend->getLocalZOrder(), 310);
    EXPECT_TRUE(attend->isVisible());

    const std::vector<std::string> requests = answered();
    const auto resync = std::find(requests.begin(), requests.end(), "POST v0/user/resource/getSecondOfAllUpdateDate");
    ASSERT_NE(resync, requests.end());
    EXPECT_NE(std::find(requests.begin(), resync, "GET v4/user/event"), resync) << "the event list comes first";
    std::vector<std::string> reads = readsAfterResync(requests);
    // After the six: the attendance check of the lifted cloud, twice (the chooser reads again).
    ASSERT_GE(reads.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(reads.begin(), reads.begin() + 6), kSixReads);
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "POST v0/user/push"), 0) << "no token";
}

TEST_F(FirstDataSequenceTest, RunningEventsAndTheGuildAddTheirReadsInOrder) {
    struct Case {
        bool gmRaid;
        int guild;
        std::vector<std::string> extra;
    };
    const std::vector<Case> cases = {
        {true, 0, {"GET v0/user/event/readGMRaid"}},
        {false, 7, {"GET v2/guild/member/7"}},
        {true, 7, {"GET v0/user/event/readGMRaid", "GET v2/guild/member/7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guild);
        {
            std::unique_ptr<PlayerStore> store = openStore();
            CounterStore events(*store);
            if (c.gmRaid) events.set(kUser, "running_event", 35, 3600);
            else events.clear(kUser, "running_event");
        }
        start();
        UserInfo::getInstance().getGuildInfo()->setIdx(c.guild);
        runMainScene();
        ASSERT_TRUE(firstReadsDone());
        std::vector<std::string> reads = readsAfterResync(answered());
        ASSERT_GE(reads.size(), 6 + c.extra.size());
        std::vector<std::string> expected = kSixReads;
        expected.insert(expected.end(), c.extra.begin(), c.extra.end());
        EXPECT_EQ(std::vector<std::string>(reads.begin(), reads.begin() + static_cast<long>(expected.size())), expected);
        nextCase();
    }
}

// A login twenty seconds before the server's midnight: the resync's daily-reset countdown holds the
// day until a little past it, so nothing is reset at the start; once the stepped clock passes it the
// day turns: the daily quests' counts go to 0 and the week's events are read again ten seconds on.
TEST_F(FirstDataSequenceTest, ALoginJustBeforeMidnightTurnsTheDayOnceTheServersDayEnds) {
    // 2027-01-01 23:59:40 UTC.
    constexpr std::int64_t kBeforeMidnight = 1798847980;
    clock = [] { return kBeforeMidnight; };
    auto* quest = new InfoQuestDaily();
    quest->setIdx(101);
    quest->setCount(7);
    GameManager::getInstance().quests().questDailyList.adopt(quest);
    start();
    runMainScene();
    ASSERT_TRUE(firstReadsDone());
    UserInfo& user = UserInfo::getInstance();
    // The server's 20 seconds, and 1 to 10 more on the client.
    EXPECT_GE(user.getCoolTime(4), 21);
    EXPECT_LE(user.getCoolTime(4), 30);
    EXPECT_EQ(user.getCoolTime(8), 20);

    support::stepFor(15.0f, 0.5f);
    EXPECT_EQ(quest->getCount(), 7) << "the day has not turned yet";
    EXPECT_GE(user.getCoolTime(4), 1);
    support::stepFor(16.0f, 0.5f);
    EXPECT_EQ(quest->getCount(), 0);
    EXPECT_EQ(user.getCoolTime(4), UserInfo::kNoTimer);
    support::stepFor(11.0f, 0.5f);
    ASSERT_TRUE(framesSettle());
    const std::vector<std::string> requests = answered();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "GET v0/user/event/readWeekEvent"), 2)
        << "the first reads' and the new day's";
}

TEST_F(FirstDataSequenceTest, APushTokenIsSentOnlyWhenTheDeviceHasOne) {
    struct Case {
        const char* token;
        long sent;
    };
    for (const Case& c : {Case{"not_registered", 0}, Case{"", 0}, Case{"abc", 1}}) {
        SCOPED_TRACE(c.token);
        setPushToken(c.token);
        start();
        runMainScene();
        ASSERT_TRUE(firstReadsDone());
        EXPECT_TRUE(framesSettle());
        const std::vector<std::string> requests = answered();
        EXPECT_EQ(std::count(requests.begin(), requests.end(), "POST v0/user/push"), c.sent);
        nextCase();
    }
}

TEST_F(FirstDataSequenceTest, TheEndOfTheFirstReadsAsksForTheHuntRewardOnlyWhileHuntingIsOn) {
    const SettingBack huntBack(E_SETTING::OFFLINE_HUNT_ONOFF);
    // The world map's own hook, which the fixture records in its place.
    PacketManager::screens().sendOfflineHuntReward = installedScreens.sendOfflineHuntReward;
    for (const auto& [onOff, asked] : {std::pair{1.0f, 1L}, std::pair{0.0f, 0L}}) {
        SCOPED_TRACE(onOff);
        GameManager::SetSettingValue(E_SETTING::OFFLINE_HUNT_ONOFF, onOff);
        start();
        runMainScene();
        ASSERT_TRUE(firstReadsDone());
        EXPECT_TRUE(framesSettle());
        const std::vector<std::string> requests = answered();
        EXPECT_EQ(std::count(requests.begin(), requests.end(), "GET v0/user/tile/rewardUserOfflineHunt"), asked);
        nextCase();
    }
}

TEST_F(FirstDataSequenceTest, TheSecondAttendanceReadOpensThePopupWithItsRemainingTime) {
    struct Case {
        const char* body;
        bool opens;
        unsigned int restTime;
    };
    const std::vector<Case> cases = {
        {R"({"result": 127, "available": true, "rest_time": 3600})", true, 3600},
        {R"({"result": 127, "available": true})", true, 0},
        {R"({"result": 127, "available": false, "rest_time": 3600})", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        sample.writeRoutes(std::string(R"({"routes": [{"method": "GET", "path": "v3/user/resource/readAttendanceInfo",
            "parameters": 1, "reply": "proto_readAttendanceInfoReply", "body": )") + c.body + "}]}");
        AttendPopup* attend = attendPopupOfTheLift(c.opens);
        if (c.opens) {
            ASSERT_NE(attend, nullptr);
            EXPECT_EQ(attend->getRestTime(), c.restTime);
            EXPECT_EQ(attend->getLocalZOrder(), 310);
        } else {
            EXPECT_EQ(attend, nullptr);
        }
        const std::vector<std::string> requests = answered();
        EXPECT_EQ(std::count(requests.begin(), requests.end(), "GET v3/user/resource/readAttendanceInfo"),
                  3) << "the first read, the cloud's check and the chooser's second read";
        nextCase();
    }
}

// A newcomer or returning player checks in instead of reading the attendance again; the check-in's
// reply carries no remaining time, and an attendance already taken opens nothing.
TEST_F(FirstDataSequenceTest, ANewcomersOrReturningPlayersCheckInOpensTheAttendanceUnlessTaken) {
    struct Case {
        const char* event;
        const char* checkIn;
        bool available;
    };
    const std::vector<Case> cases = {
        {"newbee_open", "v0/user/event/countUpAttendanceFirst", true},
        {"newbee_open", "v0/user/event/countUpAttendanceFirst", false},
        {"returning_open", "v0/user/event/countUpAttendanceReturn", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + (c.available ? " available" : " taken"));
        sample.writeRoutes(std::string(R"({"routes": [{"method": "GET", "path": "v3/user/resource/readAttendanceInfo",
            "parameters": 1, "reply": "proto_readAttendanceInfoReply", "body": {"result": 127, "available": )") +
                           (c.available ? "true" : "false") + R"(, "rest_time": 3600, ")" + c.event +
                           R"(": true}}, {"method": "POST", "path": ")" + c.checkIn +
                           R"(", "reply": "proto_countUpEventAttendanceReply", "body": {"result": 127, "day": 2}}]})");
        AttendPopup* attend = attendPopupOfTheLift(c.available);
        if (c.available) {
            ASSERT_NE(attend, nullptr);
            EXPECT_EQ(attend->getRestTime(), 0u);
        } else {
            EXPECT_EQ(attend, nullptr);
        }
        const std::vector<std::string> requests = answered();
        EXPECT_EQ(std::count(requests.begin(), requests.end(), std::string("POST ") + c.checkIn), 1);
        EXPECT_EQ(std::count(requests.begin(), requests.end(), "GET v3/user/resource/readAttendanceInfo"), 2)
            << "the first read and the cloud's check, no second read";
        nextCase();
    }
}

TEST_F(FirstDataSequenceTest, TheOfficeTutorialHoldsTheReadsBackUntilItEnds) {
    newPlayer();
    officeStartRow();
    start();
    GameScene* scene = runMainScene();
    ASSERT_NE(scene, nullptr);
    TutorialLayer* tutorial = GameSceneUI::getInstance()->getTutorialLayer();
    ASSERT_TRUE(tutorial->isVisible() && tutorial->TutorialIndex == 1);
    // Behind the tutorial only the player's data is read, without the loading cover.
    ASSERT_TRUE(playerDataRead());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    // The office's skip ends it.
    tutorial->onClick_Skip(nullptr);
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    ASSERT_TRUE(firstReadsDone());
    const std::vector<std::string> requests = answered();
    const std::vector<std::string> reads = readsAfterResync(requests);
    ASSERT_GE(reads.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(reads.begin(), reads.begin() + 6), kSixReads);
    // The player's pieces were read once, before the resync.
    const auto resync = std::find(requests.begin(), requests.end(), "POST v0/user/resource/getSecondOfAllUpdateDate");
    EXPECT_EQ(std::count(requests.begin(), resync, "GET v0/user/equipment"), 1);
    EXPECT_EQ(std::count(resync, requests.end(), "GET v0/user/equipment"), 0);
}

TEST_F(FirstDataSequenceTest, WithoutItsStartRowTheOfficeTutorialReportsItsEndAndTheFirstReadsGoAtOnce) {
    newPlayer();
    start();
    runMainScene();
    EXPECT_FALSE(GameSceneUI::getInstance()->getTutorialLayer()->isVisible());
    // The new account's data are still read, and the first reads run beside them. Last season's
    // results wait for the rank read among the data, which a new player's first read of the season
    // answers not shown: they open once, never before that answer.
    DataLoadingManager* loading = DataLoadingManager::getInstance();
    bool openedEarly = false;
    const auto seasonPopups = [] {
        int shown = 0;
        for (const PopupBase* each : GameSceneUI::getInstance()->popupList)
            if (std::string(each->getTypeName()) == "ArenaSeasonPopup" && each->isVisible()) ++shown;
        return shown;
    };
    ASSERT_TRUE(framesUntil([&] {
        if (seasonPopups() > 0 && loading->getLoadIndex() < DataLoadingManager::kRankContentRead) openedEarly = true;
        return loading->getIsComplete() && !PopupManager::getInstance()->isLoadingPopup();
    }));
    EXPECT_FALSE(openedEarly);
    EXPECT_EQ(seasonPopups(), 1);
    EXPECT_FALSE(UserInfo::getInstance().getShowLastSeaonContent());
    const std::vector<std::string> requests = answered();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "POST v0/user/resource/tutorial"), 1);
    const std::vector<std::string> reads = readsAfterResync(requests);
    for (const std::string& read : kSixReads)
        EXPECT_NE(std::find(reads.begin(), reads.end(), read), reads.end()) << read;
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "GET v0/user/equipment"), 1);
}

// A new player's passes are read behind the office, once the main scene stands; the next tick of
// the creature pass's season countdown redraws the event buttons with both passes, whether the
// first reads ran beside the office's reads or waited for the office tutorial's end.
TEST_F(FirstDataSequenceTest, ANewPlayersPassButtonsStandOnceTheOfficeHasReadThePasses) {
    sample.addFile("chapter_pass_info.json", R"([{"pass_type": 1, "pass_idx": 1}])");
    UserInfo& user = UserInfo::getInstance();
    const auto noPasses = [&user] {
        user.setZuvuvorPassType(0);
        user.setZuvuvorPassSeasonLeftTime(0.0);
        user.setChapterPassType(0);
    };
    for (const bool officeTutorial : {false, true}) {
        SCOPED_TRACE(officeTutorial ? "office tutorial" : "no tutorial start row");
        noPasses();
        newPlayer();
        if (officeTutorial) officeStartRow();
        start();
        ASSERT_NE(runMainScene(), nullptr);
        ASSERT_TRUE(playerDataRead());
        if (officeTutorial) GameSceneUI::getInstance()->getTutorialLayer()->onClick_Skip(nullptr);
        ASSERT_TRUE(firstReadsDone());
        platform::Director::getInstance()->step(1.0f);
        for (const int type : {TopEventButton::TYPE_CHAPTER_PASS, TopEventButton::TYPE_ZUVUVOR_PASS}) {
            const TopEventButton* button = GameSceneUI::getInstance()->getTopEventButton(type);
            ASSERT_NE(button, nullptr) << type;
            EXPECT_TRUE(button->isVisible()) << type;
        }
        nextCase();
    }
    noPasses();
}

TEST_F(FirstDataSequenceTest, TheOfficeHoldsSixCharactersAndReadsThePlayerDataOnce) {
    newPlayer();
    officeStartRow();
    start();
    runMainScene();
    Office* office = Office::getInstance();
    ASSERT_NE(office, nullptr);
    DataLoadingManager* loading = DataLoadingManager::getInstance();
    // The scene's start of the office tutorial reads the player's data behind it, as entering the
    // office does.
    ASSERT_TRUE(playerDataRead());
    EXPECT_TRUE(loading->getIsComplete());
    EXPECT_FALSE(GameSceneUI::getInstance()->getTutorialLayer()->isSkipBtnVisible());
    // A join once it is read replaces the characters and reads nothing more.
    office->joinOffice();
    EXPECT_TRUE(framesSettle());
    ASSERT_EQ(office->getNpc().size(), 6u);
    for (int type = 0; type < 6; ++type) EXPECT_EQ(office->getNpc().at(type)->getType(), type);
    OfficeNpc* clerk = office->getNpc(4);
    ASSERT_NE(clerk, nullptr);
    EXPECT_EQ(clerk->getPosition(), platform::Vec2(880.5f, 378.5f));
    EXPECT_EQ(clerk->getParent(), GameScene::getInstance()->getFieldGround());

    // The talk box opens only once the tutorial enables it.
    clerk->showTalkBox();
    EXPECT_FALSE(clerk->getTalkBox()->isVisible());
    clerk->setTalkBoxEnabled(true);
    clerk->showTalkBox();
    EXPECT_TRUE(clerk->getTalkBox()->isVisible());
    EXPECT_TRUE(clerk->getTalkBox()->isButtonTouchable());
    EXPECT_TRUE(GameSceneUI::getInstance()->getTutorialLayer()->getDimmingLayer()->isVisible())
        << "the open box is spotlit";
    clerk->hideTalkBox();
    EXPECT_FALSE(clerk->getTalkBox()->isButtonTouchable());

    office->outOffice();
    EXPECT_TRUE(office->getNpc().empty());
    EXPECT_FALSE(office->isVisible());
    const platform::Size ground = GameScene::getInstance()->getFieldGround()->getContentSize();
    EXPECT_EQ(UserInfo::getInstance().getLocalFieldPosition(),
              platform::Vec2(ground.width * 0.5f, ground.height * 0.5f - 100.0f));
    const std::vector<std::string> requests = answered();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "GET v0/user/equipment"), 1) << "one load";
}

}  // namespace
