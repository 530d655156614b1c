// The exception hook of the launched game against the local server, whose data folder's routes
// answer chosen paths with a status 500 and an error record, or with nothing at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_application.h"
#include "app/intro_scene.h"
#include "booted_device.h"
#include "build_settings.h"
#include "data/game_manager.h"
#include "data_folder.h"
#include "game_server.h"
#include "host_boot.h"
#include "net/global.h"
#include "net/messages/packet_manager.h"
#include "net/zub_native.h"
#include "platform/android/java_bridge.h"
#include "platform/io/file_utils.h"
#include "platform/io/user_default.h"
#include "platform/net/http_client.h"
#include "platform/runtime/application.h"
#include "platform/runtime/director.h"
#include "platform/runtime/main_thread_queue.h"
#include "platform/scene/scene.h"
#include "player_store.h"
#include "server/noon_clock.h"
#include "state/user_info.h"
#include "support/main_thread_pump.h"
#include "support/temp_dir.h"
#include "toolkit/language.h"
#include "toolkit/p_layer_color.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

namespace fs = std::filesystem;

const std::string kRoutingAssets = ZUB_SOURCE_DIR "/assets/";
const std::string kRoutingPackaged = ZUB_BINARY_DIR "/resources/";
const std::string kRoutingServerData = ZUB_BINARY_DIR "/server_data/";
// The error popup's layer among the system popups a scene gets, in the order they are built.
constexpr std::size_t kErrorLayer = 4;
constexpr int kPanelTag = 100;
// This is the same number as kPanelTag, but the two never meet: the panel is looked up under the
// error layer and this one under the toast's node.
constexpr int kToastBackgroundTag = 100;
constexpr int kToastTextTag = 101;
constexpr int kPopupTitleTag = 1001;
constexpr int kPopupBodyTag = 1002;
constexpr int kPopupMenuTag = 1003;

std::string lang(const char* key) { return Language::Lang(key); }

// Holds one booted game and one local server per test. A test calls boot() with its routes,
// usually leaves the intro, sends a read that fails, then looks at the popups of the scene the
// popup manager now holds. The game's state lives in singletons that outlast the fixture, so
// TearDown() has to put back what a test changed there.
class ServerErrorRoutingTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(fonts.path() + "/fonts");
        std::ofstream(fonts.path() + "/fonts/NotoSansCJKkr-Medium.otf") << "font";
    }

    void TearDown() override {
        // The game goes first, while the server it talks to still runs. The server is null when
        // boot() stopped early. The loading thread is waited for before the singletons are reset,
        // so a load still running cannot write into them afterwards.
        host.reset();
        if (server) server->stop();
        GameManager::getInstance().WaitForLoadingThread();
        PacketManager::getInstance()->initData();
        UserInfo::getInstance().setRestart(false);
        UserInfo::getInstance().setUserIdx(0);
        PopupManager::getInstance()->deletePopupManager();
        device.restore();
    }

    // Serves a copy of the build's data folder with these fixture routes and one player, launches
    // the game against it and loads the tables, leaving the intro running.
    void boot(const std::string& routes) {
        fs::copy(kRoutingServerData, served.path(), fs::copy_options::recursive);
        std::ofstream(served.path() + "/routes.json") << routes;
        std::string error;
        {
            // The inner block closes the player store before DataFolder::open and the server turn
            // to the same folder.
            std::unique_ptr<PlayerStore> store = PlayerStore::open(fs::path(served.path()) / "players.sqlite", error);
            ASSERT_TRUE(store) << error;
            const std::optional<PlayerAccount> account = store->createAccount("routing-player", 1);
            ASSERT_TRUE(account);
            user = account->userIndex;
        }
        std::optional<DataFolder> folder = DataFolder::open(served.path(), error);
        ASSERT_TRUE(folder) << error;
        server = std::make_unique<GameServer>(std::move(*folder), serverLog, server_testing::noonClock());
        ASSERT_TRUE(server->start(0)) << server->error();

        HostOptions options;
        // The address is read after start() has succeeded, since the options must name the server
        // that is really running.
        options.serverUrl = server->baseUrl();
        options.resourceDirs = {kRoutingPackaged, kRoutingAssets, fonts.path()};
        options.writableDir = writable.path();
        host = std::make_unique<HostBoot>(options, progress);
        ASSERT_TRUE(host->launch());
        ASSERT_TRUE(host->loadTables().ok) << progress.str();
        web().SetHeader(user, "1.0.0", "aos", 0, 77);
        // The game's own hook, counted.
        web().SetException([this](const GameWeb::data_onException& record) {
            // The game's hook runs before the count goes up, so a test that sees the count rise
            // knows the hook has already returned.
            GameApplication::SetException(record);
            ++reported;
        });
        frame();
        ASSERT_NE(IntroScene::getInstance(), nullptr);
    }

    static WebClient& web() { return *Global::Instance()->Web(); }
    // A restarted title loads the tables again; the test goes on once that pass has ended.
    static void waitForPass() {
        // The pump keeps the main thread's queue moving until the loading flag drops; the thread
        // itself is waited for after that, so the test goes on with no load running.
        ASSERT_TRUE(support::pumpMainThreadUntil(
            [] { return !GameManager::getInstance().IsDataLoadingProgress(); }));
        GameManager::getInstance().WaitForLoadingThread();
    }
    // The seconds are handed to the director as elapsed time, which lets a test cover twelve
    // minutes without waiting for them.
    static void frame(float seconds = 0.0f) { platform::Director::getInstance()->step(seconds); }

    // Play outside the intro: a plain scene with its own system popups.
    platform::Scene* leaveIntro() {
        platform::Scene* play = platform::Scene::create();
        platform::Director::getInstance()->replaceScene(play);
        // The step lets the director carry out the replacement before the popups are built on the
        // new scene and the intro is checked to be gone.
        frame();
        PopupManager::getInstance()->initPopupManager(play);
        // This is EXPECT because gtest's ASSERT macros need a function that returns void, and this
        // one returns the scene.
        EXPECT_EQ(IntroScene::getInstance(), nullptr);
        return play;
    }

    // Sends a read of the path and waits until the hook has heard of it.
    void sendAndWait(const std::string& path) {
        // The count is taken before the request leaves, so a quick reply cannot be missed.
        // Comparing counts instead of using a flag lets a test call this many times.
        const int before = reported;
        web().SendDirectRead(path, [](const char*, std::size_t) { return true; });
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return reported > before; })) << path;
        // One more step lets a scene change requested by the hook take place before the test looks
        // at the screen.
        frame();
    }

    // Asked afresh on each call, because an error can replace the scene, and the popups to look at
    // are then those of the new one.
    static platform::Node* popupScene() { return PopupManager::getInstance()->getCurrentScene(); }

    // The first child at the toast's z order decides the result. No such child, a hidden toast and
    // a missing label all give an empty string, so a test can compare with "" to say that no toast
    // is up.
    static std::string toastText() {
        for (platform::Node* child : popupScene()->getChildren()) {
            if (child->getLocalZOrder() != PopupManager::kToastZOrder) continue;
            platform::Node* background = child->getChildByTag(kToastBackgroundTag);
            if (!background || !child->isVisible() || !background->isVisible()) return "";
            auto* label = background->getChildByTag<ZubNode::ZubLabel>(kToastTextTag);
            return label ? label->getString() : "";
        }
        return "";
    }

    // Finds the layer by position: the PLayerColor children at the popup z order are collected in
    // child order and the one at index 4 is taken. With four or fewer the result is null. A system
    // popup added or moved ahead of the error popup means changing kErrorLayer.
    static PLayerColor* errorLayer() {
        std::vector<PLayerColor*> layers;
        // The intro's own notices are layers too, below the system popups.
        for (platform::Node* child : popupScene()->getChildren()) {
            auto* layer = dynamic_cast<PLayerColor*>(child);
            if (layer && child->getLocalZOrder() == PopupManager::kPopupZOrder) layers.push_back(layer);
        }
        return layers.size() > kErrorLayer ? layers[kErrorLayer] : nullptr;
    }
    // Needs the error layer to exist; errorShown() is the check to make before reading texts or
    // buttons through this.
    static platform::Node* errorPanel() { return errorLayer()->getChildByTag(kPanelTag); }
    static bool errorShown() { return errorLayer() && errorLayer()->isVisible(); }
    static std::string errorText(int tag) { return errorPanel()->getChildByTag<ZubNode::ZubLabel>(tag)->getString(); }
    static ZubNode::ZubButtonItem* errorButton(std::size_t index) {
        const platform::Node* menu = errorPanel()->getChildByTag(kPopupMenuTag);
        return static_cast<ZubNode::ZubButtonItem*>(menu->getChildren().at(index));
    }
    // A hidden button reads as an empty string, which is how the tests state that a popup has one
    // button. The menu must still hold a child at that index.
    static std::string buttonText(std::size_t index) {
        ZubNode::ZubButtonItem* button = errorButton(index);
        return button->isVisible() && button->label ? button->label->getString() : "";
    }
    // Calls the popup's callback directly with the button as sender, so no touch is played and the
    // button's position does not matter.
    static void press(std::size_t index) { PopupManager::getInstance()->errorPopupCB(errorButton(index)); }

    std::vector<std::string> requestLines() {
        // Stopping the server first means the log is no longer being written while it is read. A
        // test can therefore send nothing to the server after this call.
        server->stop();
        std::vector<std::string> lines;
        std::istringstream in(serverLog.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    host_test::BootedDevice device;
    testing_support::TempDir writable;
    testing_support::TempDir served;
    testing_support::TempDir fonts;
    // Both streams are declared before the server and the host that are given them, so they are
    // destroyed after them.
    std::ostringstream serverLog;
    std::ostringstream progress;
    std::unique_ptr<GameServer> server;
    std::unique_ptr<HostBoot> host;
    std::uint32_t user = 0;
    int reported = 0;
};

// A fixture route per error code, each answering its path with status 500 and that code.
std::string failingRoutes(const std::vector<int>& codes) {
    // The codes {3, 4} give the paths v0/fail/3 and v0/fail/4 with a comma between the two
    // records; an empty list gives a valid document with no routes.
    std::string routes = R"({"routes": [)";
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (i > 0) routes += ",";
        routes += ZubUtils::format(
            R"({"method": "GET", "path": "v0/fail/%d", "status": 500, "reply": "proto_onException", "body": {"code": %d}})",
            codes[i], codes[i]);
    }
    return routes + "]}";
}

TEST_F(ServerErrorRoutingTest, OutsideTheIntroCodesOf500ToastInPlaceOrReturnToANewIntroBehindTheirPopup) {
    struct Case {
        int code;
        // A null pointer selects the popup checks below. An empty string still means a toast, the
        // general one that names the status.
        const char* toast;    // empty: no toast, a popup over a new intro
        const char* message;  // the popup's message
        const char* yes;
        const char* no;  // empty: one button
    };
    const Case cases[] = {
        {0, "common_856", "", "", ""},
        {2, "common_1108", "", "", ""},
        {200, "common_1830", "", "", ""},
        {1, "", "", "", ""},
        {9, "", "", "", ""},
        {201, "", "", "", ""},
        {3, nullptr, "common_1495", "common_928", ""},
        {4, nullptr, "common_351", "common_1733", ""},
        {5, nullptr, "common_855", "common_380", "common_1309"},
        {6, nullptr, "common_368", "common_682", ""},
        {8, nullptr, "common_480", "common_1733", ""},
    };
    std::vector<int> codes;
    for (const Case& c : cases) codes.push_back(c.code);
    // The routes are fixed once the server has started, so those for all the cases are written
    // first and the game is booted once.
    boot(failingRoutes(codes));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        platform::Scene* play = leaveIntro();
        sendAndWait(ZubUtils::format("v0/fail/%d", c.code));
        if (c.toast != nullptr) {
            EXPECT_EQ(platform::Director::getInstance()->getRunningScene(), play);
            // Code 0 must show the common_856 text as it stands, while code 9 has an empty key and
            // must show common_1004 with 500 filled in.
            const std::string expected =
                *c.toast != '\0' ? lang(c.toast) : ZubUtils::format(lang("common_1004").c_str(), 500);
            EXPECT_EQ(toastText(), expected);
            EXPECT_FALSE(errorShown());
            continue;
        }
        ASSERT_NE(IntroScene::getInstance(), nullptr);
        // Coming back to the intro because of an error is not yet a restart of the title; the flag
        // is set later, by the popup's button or its timer.
        EXPECT_FALSE(UserInfo::getInstance().getRestart());
        ASSERT_TRUE(errorShown());
        EXPECT_EQ(errorText(kPopupTitleTag), lang(c.code == 5 ? "common_1345" : "common_1017"));
        EXPECT_EQ(errorText(kPopupBodyTag), lang(c.message));
        EXPECT_EQ(buttonText(0), lang(c.yes));
        EXPECT_EQ(buttonText(1), *c.no != '\0' ? lang(c.no) : "");
        // Hidden without a press, so no title restart runs into the next case.
        PopupManager::getInstance()->hideErrorPopup();
    }
}

TEST_F(ServerErrorRoutingTest, MessageOnlyPopupRestartsTheTitleAndTheStoreButtonLeavesItsPopupUp) {
    boot(failingRoutes({3, 4}));
    leaveIntro();
    sendAndWait("v0/fail/4");
    ASSERT_TRUE(errorShown());
    press(0);
    // The popup closes itself; the new intro goes back to its title with the restart flag set.
    EXPECT_FALSE(errorShown());
    EXPECT_TRUE(UserInfo::getInstance().getRestart());
    EXPECT_TRUE(IntroScene::getInstance()->isIntroBuilt());
    // The restart began a new table load, which has to end before the scene is replaced again.
    waitForPass();

    leaveIntro();
    sendAndWait("v0/fail/3");
    ASSERT_TRUE(errorShown());
    press(0);
    EXPECT_TRUE(errorShown());
    // A count of one covers both halves of the test: the button for code 3 opened a page, and the
    // earlier one for code 4 opened none.
    EXPECT_EQ(platform::Application::getInstance()->getOpenedUrls().size(), 1u);
}

TEST_F(ServerErrorRoutingTest, MaintenanceRestartsTheTitleWithinTwelveMinutesUnlessItsNoButtonCameFirst) {
    boot(failingRoutes({5}));
    leaveIntro();
    sendAndWait("v0/fail/5");
    ASSERT_TRUE(errorShown());
    // Ten minutes never restart it; twelve always have.
    frame(599.0f);
    EXPECT_TRUE(errorShown());
    // Steps of one second run from 599 to at most 720 seconds, the full twelve minutes, and stop
    // as soon as the popup has closed.
    for (int second = 0; second < 121 && errorShown(); ++second) frame(1.0f);
    EXPECT_FALSE(errorShown());
    EXPECT_TRUE(UserInfo::getInstance().getRestart());
    waitForPass();

    // The first half left the flag set. Without this reset the check after the second press would
    // pass whatever that press did.
    UserInfo::getInstance().setRestart(false);
    leaveIntro();
    sendAndWait("v0/fail/5");
    ASSERT_TRUE(errorShown());
    // The first button opens a page and leaves the popup up; the second one closes it and restarts
    // the title.
    press(0);
    EXPECT_EQ(platform::Application::getInstance()->getOpenedUrls().size(), 1u);
    EXPECT_TRUE(errorShown());
    press(1);
    EXPECT_FALSE(errorShown());
    EXPECT_TRUE(UserInfo::getInstance().getRestart());
    waitForPass();
    UserInfo::getInstance().setRestart(false);
    // One step of 800 seconds goes past the 720 second limit. The flag was cleared just before, so
    // a timer that had outlived the press would set it again here.
    frame(800.0f);
    EXPECT_FALSE(UserInfo::getInstance().getRestart());
}

// A popup already up is not replaced: a later error keeps its texts, its button, its closing on a
// press, and brings no maintenance timer of its own.
TEST_F(ServerErrorRoutingTest, AnErrorWhileThePopupIsUpLeavesThatPopupAsItWas) {
    boot(failingRoutes({4, 5, 6}));
    leaveIntro();
    sendAndWait("v0/fail/4");
    ASSERT_TRUE(errorShown());
    const std::string button = buttonText(0);
    // There is no leaveIntro() between the errors, so they arrive in the intro that already shows
    // the popup for code 4. The hook still counts them, which is what ends each wait.
    for (const char* later : {"v0/fail/6", "v0/fail/5"}) {
        SCOPED_TRACE(later);
        sendAndWait(later);
        ASSERT_TRUE(errorShown());
        EXPECT_EQ(errorText(kPopupTitleTag), lang("common_1017"));
        EXPECT_EQ(errorText(kPopupBodyTag), lang("common_351"));
        EXPECT_EQ(buttonText(0), button);
        EXPECT_EQ(buttonText(1), "");
    }
    // Past the longest maintenance wait the popup is still up and nothing restarted.
    frame(599.0f);
    // Together with the step above this makes 729 seconds, past the 720 at which a timer started
    // by code 5 would have run out.
    for (int second = 0; second < 130; ++second) frame(1.0f);
    EXPECT_TRUE(errorShown());
    EXPECT_FALSE(UserInfo::getInstance().getRestart());
    // Its own button still closes it and restarts the title.
    press(0);
    EXPECT_FALSE(errorShown());
    EXPECT_TRUE(UserInfo::getInstance().getRestart());
    waitForPass();
}

// The buttons that leave the game: the community page of the player's language, the store of the
// device's platform and the support mail that names the player and the game's version.
TEST_F(ServerErrorRoutingTest, TheButtonsOpenTheLanguagesCommunityPageTheStoreAndTheSupportMail) {
    boot(failingRoutes({3, 5, 6}));
    // A reference to the application's own list, so it grows as buttons are pressed and back() is
    // the page opened last.
    const std::vector<std::string>& opened = platform::Application::getInstance()->getOpenedUrls();
    struct Case {
        int language;
        std::string_view page;
    };
    for (const Case& c : {Case{10, BuildSettings::kCommunityPageKo}, Case{11, BuildSettings::kSocialPageJa},
                          Case{0, BuildSettings::kSocialPage}, Case{4, BuildSettings::kSocialPage}}) {
        SCOPED_TRACE(c.language);
        leaveIntro();
        sendAndWait("v0/fail/5");
        ASSERT_TRUE(errorShown());
        const int shown = Language::GetLanguage();
        // The language is changed just around the press, which shows that the page is chosen when
        // the button is pressed and not when the popup is built.
        Language::SetLanguage(c.language);
        press(0);
        Language::SetLanguage(shown);
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened.back(), c.page);
        // The page button leaves its popup up, and a popup that is up is not replaced, so it is
        // hidden before the next case.
        PopupManager::getInstance()->hideErrorPopup();
    }

    // The store page expected below is the Android one, so the test first makes sure which
    // platform the device reports.
    ASSERT_EQ(ZubNative::GetDeivcePlatform(), "aos");
    leaveIntro();
    sendAndWait("v0/fail/3");
    press(0);
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), BuildSettings::kStorePageAndroid);
    PopupManager::getInstance()->hideErrorPopup();

    platform::JavaBridge& bridge = platform::JavaBridge::getInstance();
    constexpr const char* kMailSignature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    // Defines the Java method the mail button calls, so that the bridge has a call to record. The
    // signature stands for three strings and no result, matching the three arguments compared
    // below.
    bridge.defineStaticMethod(platform::JavaBridge::kActivityClass, "SendEmail", kMailSignature);
    UserInfo::getInstance().setNickname("Rook");
    leaveIntro();
    sendAndWait("v0/fail/6");
    press(0);
    EXPECT_TRUE(errorShown());
    const std::vector<platform::JavaCall> mails = bridge.callsTo("SendEmail");
    ASSERT_EQ(mails.size(), 1u);
    // The body is two fixed texts, then the line with the nickname, then the line with the game's
    // version; order counts because the whole string is compared.
    const std::string body = lang("common_14") + lang("common_10") +
                             ZubUtils::format(lang("common_12").c_str(), "Rook") +
                             ZubUtils::format(lang("common_15").c_str(), ZubNative::GetGameVersion().c_str());
    EXPECT_EQ(mails[0].arguments,
              (std::vector<platform::JavaValue>{std::string(BuildSettings::kSupportEmail), lang("common_63"), body}));
    // The bridge and the user record are singletons, and TearDown() resets neither this method nor
    // the nickname by name, so both are undone here.
    bridge.removeStaticMethod(platform::JavaBridge::kActivityClass, "SendEmail", kMailSignature);
    UserInfo::getInstance().setNickname("");
}

TEST_F(ServerErrorRoutingTest, NotFoundInsideTheIntroShowsItsPopupWithoutReplacingTheScene) {
    boot(R"({"routes": []})");
    // The pointers are kept so that the checks below can tell the same intro from a new one built
    // in its place.
    IntroScene* intro = IntroScene::getInstance();
    platform::Scene* running = platform::Director::getInstance()->getRunningScene();
    sendAndWait("v0/nothing/here");
    frame();
    EXPECT_EQ(IntroScene::getInstance(), intro);
    EXPECT_EQ(platform::Director::getInstance()->getRunningScene(), running);
    ASSERT_TRUE(errorShown());
    EXPECT_EQ(errorText(kPopupBodyTag), lang("common_273"));

    // Outside the intro the same reply leaves play for a new intro first.
    PopupManager::getInstance()->hideErrorPopup();
    leaveIntro();
    sendAndWait("v0/nothing/here");
    ASSERT_NE(IntroScene::getInstance(), nullptr);
    EXPECT_TRUE(errorShown());
}

TEST_F(ServerErrorRoutingTest, InsideTheIntroAToastCodeShowsAnErrorPopupThatRestartsTheTitle) {
    boot(failingRoutes({0}));
    sendAndWait("v0/fail/0");
    ASSERT_TRUE(errorShown());
    // This is the text that code 0 shows as a toast outside the intro; here it is the popup's body
    // and no toast appears.
    EXPECT_EQ(errorText(kPopupBodyTag), lang("common_856"));
    EXPECT_EQ(toastText(), "");
    press(0);
    EXPECT_TRUE(UserInfo::getInstance().getRestart());
    EXPECT_TRUE(IntroScene::getInstance()->isIntroBuilt());
    waitForPass();
}

TEST_F(ServerErrorRoutingTest, TheFourthRequestWithoutAReplySinceTheSceneStartedReturnsToTheIntro) {
    boot(R"({"routes": []})");
    // With a limit of 3, failures one to three toast and stay in play, and the fourth goes back to
    // the intro.
    GameManager::SetSettingValue(E_SETTING::TRY_COUNT, 3.0f);
    platform::Scene* play = leaveIntro();
    // Starts the count of unanswered requests afresh, so the first failure in the loop is number
    // 1.
    PacketManager::getInstance()->initData();
    const std::string live = web().GetBaseUrl();
    // A loopback port nothing listens on refuses at once.
    web().SetBaseUrl("http://127.0.0.1:1/");
    for (int failure = 1; failure <= 3; ++failure) {
        sendAndWait("v0/user/gone");
        EXPECT_EQ(platform::Director::getInstance()->getRunningScene(), play) << failure;
        EXPECT_EQ(PacketManager::getInstance()->getNoAnswerCount(), failure);
        // No reply means no HTTP status, and the text is filled with -1 in its place.
        EXPECT_EQ(toastText(), ZubUtils::format(lang("common_1568").c_str(), -1));
    }
    // One resend waits on the scene; the later failures found it busy.
    EXPECT_EQ(play->getNumberOfRunningActions(), 1u);
    sendAndWait("v0/user/gone");
    EXPECT_NE(IntroScene::getInstance(), nullptr);
    EXPECT_EQ(PacketManager::getInstance()->getNoAnswerCount(), 0);
    EXPECT_FALSE(UserInfo::getInstance().getRestart());
    // The web client is shared through Global, so the local server's address is put back once the
    // refusals are done.
    web().SetBaseUrl(live);
}

TEST_F(ServerErrorRoutingTest, OtherStatusesToastTheirTextAndResendWhatWasParkedTwoSecondsLater) {
    // The transport tries six times before it parks the request.
    boot(R"({"routes": [{"method": "GET", "path": "v0/status/503", "status": 503, "reply": "proto_onException",
                        "body": {}, "times": 6},
                       {"method": "GET", "path": "v0/status/503", "status": 200, "reply": "proto_onException",
                        "body": {}}]})");
    platform::Scene* play = leaveIntro();
    bool answered = false;
    // Sent directly and not through sendAndWait(), because the test needs the data callback to
    // learn that the resend was answered.
    web().SendDirectRead("v0/status/503", [&answered](const char*, std::size_t) {
        answered = true;
        return true;
    });
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return reported > 0; }));
    frame();
    EXPECT_EQ(toastText(), lang("common_1199"));
    EXPECT_TRUE(web().IsPendingRequest());
    EXPECT_EQ(play->getNumberOfRunningActions(), 1u);
    frame(1.9f);
    EXPECT_TRUE(web().IsPendingRequest());
    // The two steps add up to 2.1 seconds. The request was still parked at 1.9, so the resend
    // falls between the two.
    frame(0.2f);
    EXPECT_FALSE(web().IsPendingRequest());
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return answered; }));
}

TEST_F(ServerErrorRoutingTest, TablesChangedOutsideTheIntroReloadInPlaceThenResendAndReadTheOffers) {
    boot(R"({"routes": [{"method": "GET", "path": "v1/user/resource/beforeAdsAll", "status": 500,
                        "reply": "proto_onException", "body": {"code": 7}, "times": 1}]})");
    leaveIntro();
    // The offers request carries the player's index at the end of its path, so the user record
    // must hold the account that boot() made.
    UserInfo::getInstance().setUserIdx(static_cast<int>(user));
    bool answered = false;
    web().SendDirectRead("v1/user/resource/beforeAdsAll", [&answered](const char*, std::size_t) {
        answered = true;
        return true;
    });
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return reported > 0; }));
    // Parked until the reload is done; the reload is not a full one.
    EXPECT_TRUE(web().IsPendingRequest());
    EXPECT_FALSE(GameManager::getInstance().IsFullLoad());
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return answered; }));
    EXPECT_EQ(IntroScene::getInstance(), nullptr);
    // The read of the offers may still be under way when the resend is answered. It has to finish
    // first, because requestLines() stops the server.
    ASSERT_TRUE(support::pumpMainThreadUntil(
        [] { return platform::HttpClient::getInstance().getRequestsInFlight() == 0; }));

    const std::vector<std::string> lines = requestLines();
    // Gives the index of the first log line that starts with the request and holds the status, or
    // -1. The added space ends the path, so user 5 does not match a line for user 51. Asking for
    // status 200 skips the first read, which got the 500.
    const auto at = [&lines](const std::string& start, const std::string& status) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].rfind(start + " ", 0) == 0 && lines[i].find("-> " + status) != std::string::npos)
                return static_cast<int>(i);
        }
        return -1;
    };
    const std::string userPart = "/" + std::to_string(user);
    const int resent = at("GET /v1/user/resource/beforeAdsAll" + userPart, "200");
    const int offers = at("GET /v0/limitpackagelist" + userPart, "200");
    // Both go out in the same step, the resend first; the server may log either first.
    EXPECT_GE(resent, 0) << serverLog.str();
    EXPECT_GE(offers, 0) << serverLog.str();
}

}  // namespace
