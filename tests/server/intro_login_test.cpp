/*
 * Plays the login from the intro scene's buttons to the game scene against a server on this
 * machine, then checks what the screen shows, what the device has stored and which requests the
 * server logged. The helpers stack: deviceOnServer2 starts the server and stores an earlier
 * choice, returningPlayer and openNameEntry build on it, and platformLogin starts with no server
 * chosen. Settings and the kit's account id have to be in place before runIntro and the tap.
 * Counting requests stops the server, so it comes after the last step that needs an answer.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account_generated.h"
#include "app/account/select_linked_server_popup.h"
#include "app/intro_scene.h"
#include "app/zub_pelkin.h"
#include "data/loader_kit.h"
#include "net/messages/loading/data_loading_manager.h"
#include "platform/android/java_bridge.h"
#include "platform/core/autorelease_pool.h"
#include "platform/runtime/application.h"
#include "platform/runtime/director.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/scene.h"
#include "platform/ui/edit_box.h"
#include "scene/game_scene.h"
#include "server/message_server_fixture.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "support/resource_dir.h"
#include "support/unanswered_replies.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

using platform::JavaBridge;
using platform::JavaValue;

// The intro scene against the local server: a device whose tables are in, a publisher kit that
// signs in at once, and the texts shown as their keys.
class IntroLoginTest : public MessageServerFixture {
protected:
    // The director, application, bridge and text table outlive a single test, so each test starts
    // by resetting or refilling them. The base fixture goes first because the rest is set on top
    // of it.
    void SetUp() override {
        MessageServerFixture::SetUp();
        platform::Director::getInstance()->reset();
        platform::Application::getInstance()->reset();
        JavaBridge::getInstance().reset();
        resources.write("fonts/NotoSansCJKkr-Medium.otf", "font");
        Language::TextTable texts;
        for (const char* key : {"common_363", "common_817", "common_477", "common_1619", "common_1059", "common_267",
                                "common_1139", "common_549", "common_367", "common_1733", "str_account_server_create",
                                "str_account_server_select_none", "common_53"}) {
            texts[key] = key;
        }
        // Replaces the plain key set in the loop with a pattern, so the toast also shows which
        // word was found: with "bad" loaded as a banned word, the name "xbadx" must give "banned
        // bad".
        texts["common_53"] = "banned %s";
        Language::SetTextTable(0, texts);
        // The stub answers inside the PelkinAuth call itself, with result 0 and whatever kitId
        // holds at that moment, so a test may set kitId at any time before the login. The lambda
        // keeps a pointer to the fixture and must not outlive it; TearDown resets the bridge.
        JavaBridge::getInstance().defineStaticMethod(JavaBridge::kActivityClass, "PelkinAuth", "(I)V",
                                                     [this](const std::vector<JavaValue>&) {
                                                         Java_com_zub_iab_ZubActivity_NativePelkinAuthCB(0, {kitId});
                                                         return JavaValue{};
                                                     });
        sceneUp = false;
        // As the launch sets it.
        PacketManager::screens().kitAccountId = [] { return ZubPelkin::GetUserID(); };
    }
    void TearDown() override {
        // Listeners go before the scenes, so that no callback stays registered while the nodes it
        // may reach are torn down. The pool is cleared after the director has been reset.
        DataLoadingManager::getInstance()->setOnProgressListener({});
        DataLoadingManager::getInstance()->setOnCompleteListener({});
        platform::Director::getInstance()->reset();
        platform::AutoreleasePool::getInstance().clear();
        PopupManager::getInstance()->deletePopupManager();
        JavaBridge::getInstance().reset();
        // These flags and ids are process-wide and would carry over into the next test: a leftover
        // selected server, for one, would make a device with no server chosen look like a
        // returning one.
        GameManager::getInstance().SetDataLoadingComplete(false);
        UserInfo::setSelectedServer(false);
        UserInfo::getInstance().setUserId({});
        UserInfo::getInstance().setNickname({});
        ZubPelkin::SetUserID({});
        MessageServerFixture::TearDown();
    }

    // The kit signs in as `id`, as a login earlier in this run left it.
    void kitSignedIn(const std::string& id) {
        // The id is stored before Auth because the bridge stub reads it during that call. Pumping
        // gives work queued for the main thread its turn until the kit reports itself signed in.
        kitId = id;
        ZubPelkin::Auth(-1, nullptr);
        ASSERT_TRUE(support::pumpMainThreadUntil([] { return ZubPelkin::IsSigned(); }));
    }

    // The tables count as loaded: a pass counts as running while the intro is built, so its own
    // start of one changes nothing, and has ended well after.
    IntroScene* runIntro() {
        GameManager::getInstance().SetDataLoadingProgress(true);
        platform::Director::getInstance()->runWithScene(IntroScene::createScene());
        frame();
        IntroScene* intro = IntroScene::getInstance();
        // The frame above may already have built the intro, and the check keeps it from being
        // built twice. The scene may also be missing, so callers assert the returned pointer
        // before they use it.
        if (intro && !intro->isIntroBuilt()) intro->initIntro();
        GameManager::getInstance().SetDataLoadingProgress(false);
        GameManager::getInstance().SetDataLoadingComplete(true);
        return intro;
    }

    // Steps the director once with a time step of 0, so the scene gets its turn without the step
    // itself adding any elapsed time.
    static void frame() { platform::Director::getInstance()->step(0.0f); }

    // Depth-first search that tests a node before its children, so the outermost and earliest
    // match wins. A null start gives null, which lets the helpers below run before any scene is
    // up.
    static platform::Node* findNode(platform::Node* from, const std::function<bool(platform::Node*)>& match) {
        if (from == nullptr) return nullptr;
        if (match(from)) return from;
        for (platform::Node* child : from->getChildren()) {
            if (platform::Node* found = findNode(child, match)) return found;
        }
        return nullptr;
    }
    static platform::Node* running() { return platform::Director::getInstance()->getRunningScene(); }
    // Visibility is part of the match, not a check on the result: a hidden label with the same
    // text does not end the search before a visible one is reached. The text must be equal as a
    // whole.
    static bool textShown(const std::string& text) {
        return findNode(running(), [&text](platform::Node* node) {
                   auto* label = dynamic_cast<platform::Label*>(node);
                   return label && label->getString() == text && label->isVisibleInTree();
               }) != nullptr;
    }
    // Takes the first edit box found, visible or not; entryOpen then asks whether that one can be
    // seen. The lambda's pointer converts to true when the node is an edit box.
    static platform::EditBox* entry() {
        return dynamic_cast<platform::EditBox*>(
            findNode(running(), [](platform::Node* node) { return dynamic_cast<platform::EditBox*>(node); }));
    }
    static bool entryOpen() {
        const platform::EditBox* box = entry();
        return box && box->isVisibleInTree();
    }

    // Types the name into the open entry and presses its yes button.
    void enterName(const std::string& name) {
        // Presses yes by handing the button to the popup's callback, with no touch event. The
        // button is reached through its label, since the texts equal their keys, and the label's
        // parent is the button. The callback has run when this returns, but a request it sent may
        // still be under way, so callers wait for the outcome themselves.
        platform::EditBox* box = entry();
        ASSERT_NE(box, nullptr);
        box->setText(name);
        auto* yes = findNode(running(), [](platform::Node* node) {
            auto* label = dynamic_cast<platform::Label*>(node);
            return label && label->getString() == "common_1733" && label->isVisibleInTree();
        });
        ASSERT_NE(yes, nullptr);
        PopupManager::getInstance()->editPopupCB(dynamic_cast<ZubNode::ZubButtonItem*>(yes->getParent()));
    }

    // Requests whose line starts with the method and path given, once the server has stopped.
    std::size_t requestsTo(const std::string& methodAndPath) {
        // The first call stops the server and keeps its log; later calls count in the kept lines.
        // Nothing after the first call can rely on the server answering.
        if (!stopped) {
            answeredLines = stoppedLog();
            stopped = true;
        }
        std::size_t count = 0;
        for (const std::string& line : answeredLines) {
            // Matches only at the start of the line, so the end of the argument matters: "POST
            // /v0/user/account " with its trailing space leaves out
            // "/v0/user/account/isMembershipList", which the same text without the space would
            // count.
            if (line.rfind(methodAndPath, 0) == 0) ++count;
        }
        return count;
    }
    // Where the first such request stands in the stopped server's log; the log's length when none.
    std::size_t firstLineOf(const std::string& methodAndPath) {
        // Called for its side effect alone: it makes sure the server has stopped and answeredLines
        // is filled before the search.
        requestsTo(methodAndPath);
        for (std::size_t i = 0; i < answeredLines.size(); ++i) {
            if (answeredLines[i].rfind(methodAndPath, 0) == 0) return i;
        }
        return answeredLines.size();
    }
    bool stopped = false;
    std::vector<std::string> answeredLines;

    // The local server started, and a device that logged in on server 2 before with the kit's login
    // kind stored.
    void deviceOnServer2() {
        start();
        WebClient& web = *Global::Instance()->Web();
        web.SetHeader(0, "1.0.0", "aos", 9295, 0);
        web.SetHeaderServer(2);
        // With true as the last argument the value is stored; with false the same function reads,
        // and the second argument is the fallback for a missing key. The tests below use both
        // forms.
        ZubUtils::UserDefaultInt("AUTO_LOGIN_TYPE", 1, true);
        UserInfo::setSelectedServer(true);
    }

    // Aria's kit account "u1", whose character is on server 3, signed in on that device.
    void returningPlayer() {
        {
            // The block closes the store before the server starts. The character is put on server
            // 3 while the device still says 2, so a test can see the login move the device over.
            std::unique_ptr<PlayerStore> store = openStore();
            ASSERT_TRUE(store->createAccount("u1", 3));
            ASSERT_TRUE(store->setNickname("u1", "Aria"));
        }
        ASSERT_NO_FATAL_FAILURE(deviceOnServer2());
        kitSignedIn("u1");
    }

    // A kit account the server does not know, signed in on server 2 and logged in at the tap, up to
    // the nickname entry.
    void openNameEntry(const std::string& id) {
        ASSERT_NO_FATAL_FAILURE(deviceOnServer2());
        kitSignedIn(id);
        IntroScene* intro = runIntro();
        ASSERT_NE(intro, nullptr);
        // The tap is made by calling the button's handler directly. The entry appears only after
        // the server has answered, hence the wait over frames.
        intro->onClick_Start(intro->getStartButton());
        ASSERT_TRUE(framesUntil([] { return entryOpen(); }));
    }

    // The kit's login button on a device with no server chosen, up to the server list.
    void platformLogin(const std::string& id, IntroScene*& intro, SelectLinkedServerPopup*& popup) {
        // Results come back through the reference parameters because gtest's ASSERT macros need a
        // function that returns void. Unlike kitSignedIn, this only sets kitId: the sign-in itself
        // is left to the button pressed below.
        start();
        Global::Instance()->Web()->SetHeader(0, "1.0.0", "aos", 9295, 0);
        kitId = id;
        intro = runIntro();
        ASSERT_NE(intro, nullptr);
        intro->authUiCallback(intro->getLoginPanel()->getChildren().at(0)->getChildByName("PELKIN"));
        // The popup pointer is written on each try and stays null until the list is in the running
        // scene, so after a success it points at the popup found.
        ASSERT_TRUE(framesUntil([&popup] {
            popup = dynamic_cast<SelectLinkedServerPopup*>(findNode(
                running(), [](platform::Node* node) { return dynamic_cast<SelectLinkedServerPopup*>(node); }));
            return popup != nullptr;
        }));
    }

    std::string kitId = "u1";
    testing_support::ResourceDir resources;
};

// The device says server 2 and the character lives on 3. The membership query must therefore carry
// server=2, and the player's reads after it server=3.
TEST_F(IntroLoginTest, AReturningPlayerLogsInAtTheTapReadsEverythingOnItsServerAndEntersPlayOnce) {
    ASSERT_NO_FATAL_FAILURE(returningPlayer());
    WebClient& web = *Global::Instance()->Web();
    // Defined without a handler: the test only needs the calls recorded, and reads them back with
    // callsTo.
    JavaBridge::getInstance().defineStaticMethod(JavaBridge::kActivityClass, "PelkinSetRole", "(Ljava/lang/String;I)V");

    IntroScene* intro = runIntro();
    ASSERT_NE(intro, nullptr);
    int progress = 0;
    intro->onClick_Start(intro->getStartButton());
    // No frame runs between the tap and these two checks, so the intro has to mark the login and
    // hide the panel within the handler itself.
    EXPECT_TRUE(intro->isLoggedIn());
    EXPECT_FALSE(intro->getLoginPanel()->isVisible());
    DataLoadingManager::getInstance();
    ASSERT_TRUE(framesUntil([] { return GameScene::getInstance() != nullptr; }));
    // The new server has to reach two places: the header sent with later requests and the setting
    // read at the next start.
    EXPECT_EQ(web.headerServer(), 3u);
    EXPECT_EQ(ZubUtils::UserDefaultInt("SERVER", 0, false), 3);
    EXPECT_EQ(UserInfo::getInstance().getNickname(), "Aria");
    EXPECT_TRUE(DataLoadingManager::getInstance()->getIsComplete());
    // The kit hears once that the player entered play.
    const std::vector<platform::JavaCall> roles = JavaBridge::getInstance().callsTo("PelkinSetRole");
    ASSERT_EQ(roles.size(), 1u);
    // Index 1 is the int of the (Ljava/lang/String;I)V signature; index 0 is the string.
    EXPECT_EQ(roles[0].arguments.at(1), JavaValue{2});
    (void)progress;

    const std::vector<std::string> lines = stoppedLog();
    std::vector<std::string> account;
    for (const std::string& line : lines) {
        // The slash after "account" matters: this collects the membership calls, while a plain
        // "POST /v0/user/account " that makes an account would not match.
        if (line.find("/account/") != std::string::npos) account.push_back(line);
    }
    ASSERT_EQ(account.size(), 1u);
    EXPECT_NE(account[0].find("POST /v1/user/account/isMembership "), std::string::npos) << account[0];
    EXPECT_NE(account[0].find("server=2"), std::string::npos) << account[0];
    EXPECT_NE(account[0].find("flatform=aos"), std::string::npos);
    std::size_t reads = 0;
    for (const std::string& line : lines) {
        // Only reads of player data count here. Other methods are skipped, and so are the
        // /gameData/ reads.
        if (line.find("GET /") == std::string::npos || line.find("/gameData/") != std::string::npos) continue;
        ++reads;
        EXPECT_NE(line.find("server=3"), std::string::npos) << line;
    }
    // Keeps the loop above from passing on an empty log, where no line would have been checked for
    // its server.
    EXPECT_GT(reads, 20u);
    EXPECT_EQ(countOf(lines, "GET /v6/user/resource/(hidden)"), 1u);

    // A return to the intro forgets the finished run, so a new player's office reads everything.
    platform::Director::getInstance()->replaceScene(IntroScene::createScene());
    frame();
    EXPECT_FALSE(DataLoadingManager::getInstance()->getIsComplete());
}

TEST_F(IntroLoginTest, TheKitsTermsOpenTheLoginAndARestartPressesTheStartAreaByItself) {
    ASSERT_NO_FATAL_FAILURE(returningPlayer());
    IntroScene* intro = runIntro();
    ASSERT_NE(intro, nullptr);

    // A first start waits for the player's tap.
    UserInfo::getInstance().setRestart(false);
    // The same call with the same argument is made twice in this test; only the restart flag
    // differs, and it decides between waiting for the tap and logging in at once.
    intro->OnAcceptAgreement(0);
    EXPECT_TRUE(intro->getStartButton()->isVisible());
    EXPECT_TRUE(intro->getLoginPanel()->isVisible());
    EXPECT_FALSE(intro->isLoggedIn());

    // Back at the intro to log in again: the same answer logs in with the stored kind at once.
    UserInfo::getInstance().setRestart(true);
    intro->OnAcceptAgreement(0);
    // TearDown leaves the restart flag alone, so it is put back here, before the ASSERT below
    // could end the test early.
    UserInfo::getInstance().setRestart(false);
    EXPECT_FALSE(intro->getStartButton()->isVisible());
    EXPECT_FALSE(intro->getLoginPanel()->isVisible());
    EXPECT_TRUE(intro->isLoggedIn());
    ASSERT_TRUE(framesUntil([] { return GameScene::getInstance() != nullptr; }));
    EXPECT_EQ(UserInfo::getInstance().getNickname(), "Aria");
}

TEST_F(IntroLoginTest, ADeveloperTestLoginOnAChosenServerStoresTheGuestKind) {
    ASSERT_NO_FATAL_FAILURE(deviceOnServer2());
    // Set before the intro is built, since the TEST button is looked up in the finished login
    // panel right after.
    platform::Director::getInstance()->setDisplayStats(true);
    IntroScene* intro = runIntro();
    ASSERT_NE(intro, nullptr);
    platform::Node* test = intro->getLoginPanel()->getChildren().at(0)->getChildByName("TEST");
    ASSERT_NE(test, nullptr);
    intro->authUiCallback(test);
    // Needs the entry to exist as soon as authUiCallback returns, as no frame runs in between. The
    // name typed here becomes the user id.
    ASSERT_NO_FATAL_FAILURE(enterName("tester"));
    EXPECT_TRUE(intro->isLoggedIn());
    EXPECT_EQ(intro->getLoginType(), 0);
    // The device had kind 1 stored by deviceOnServer2, so reading 0 proves the login wrote it. The
    // fallback of -1 keeps a missing key from passing as 0.
    EXPECT_EQ(ZubUtils::UserDefaultInt("AUTO_LOGIN_TYPE", -1, false), 0);
    EXPECT_EQ(UserInfo::getInstance().getUserId(), "tester");
    // The membership query goes out with the guest kind stored again.
    EXPECT_TRUE(framesSettle());
    EXPECT_EQ(ZubUtils::UserDefaultInt("AUTO_LOGIN_TYPE", -1, false), 0);
    EXPECT_EQ(requestsTo("POST /v1/user/account/isMembership "), 1u);
    // TearDown clears the kit's user id but not its test login, so the test switches that off
    // itself.
    ZubPelkin::SetTestLogin(false);
    ZubPelkin::SetTestID("");
}

TEST_F(IntroLoginTest, ANewAccountIsMadeThenTheNameIsCheckedHereBeforeTheServerTakesIt) {
    {
        // The rival holds "Taken" on server 2, the server the new account will be on, so the name
        // can only be refused by asking the server.
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store->createAccount("rival", 2));
        ASSERT_TRUE(store->setNickname("rival", "Taken"));
    }
    ASSERT_NO_FATAL_FAILURE(openNameEntry("fresh"));
    // The account already exists while the name is still being asked for; the nickname is stored
    // later, as a separate request.
    EXPECT_EQ(openStore()->find("fresh")->server, 2u);
    ASSERT_TRUE(loader_kit::loadRow("check_string", true, R"({"text": "bad"})"));
    support::settleMainThread();

    struct Case {
        const char* name;
        const char* toast;
        bool sent;
    };
    // The first four names fail on the device: punctuation, two letters outside ASCII, and a
    // banned word found in the middle of a name. "Taken" passes those checks and is refused by the
    // server.
    for (const Case& c : {Case{"Hero!", "common_1619", false}, Case{"Héro", "common_1059", false},
                          Case{"Hero\xd0\x96", "common_1059", false}, Case{"xbadx", "banned bad", false},
                          Case{"Taken", "common_267", true}}) {
        enterName(c.name);
        // A name checked on the device must show its toast after a single frame, while one that
        // was sent needs the answer to come back first.
        if (c.sent) {
            ASSERT_TRUE(framesUntil([&c] { return textShown(c.toast); })) << c.name;
        } else {
            frame();
            EXPECT_TRUE(textShown(c.toast)) << c.name;
        }
        // The loop depends on this as well, since enterName types the next name into the same
        // entry.
        EXPECT_TRUE(entryOpen()) << c.name;
        EXPECT_EQ(GameScene::getInstance(), nullptr);
    }
    // The entry hands the name on without its spaces.
    enterName("Hero 1");
    ASSERT_TRUE(framesUntil([] { return GameScene::getInstance() != nullptr; }));
    EXPECT_EQ(openStore()->find("fresh")->nickname, "Hero1");
    // Only the taken name and the last one reached the server.
    EXPECT_EQ(requestsTo("POST /v0/user/resource "), 2u);
    EXPECT_EQ(requestsTo("POST /v0/user/account "), 1u);
}

TEST_F(IntroLoginTest, APlatformLoginWithNoServerChosenPicksItsServerFromTheListedRows) {
    {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store->createAccount("wanderer", 3));
        ASSERT_TRUE(store->setNickname("wanderer", "Far"));
    }
    IntroScene* intro = nullptr;
    SelectLinkedServerPopup* popup = nullptr;
    ASSERT_NO_FATAL_FAILURE(platformLogin("wanderer", intro, popup));
    // One row, because the account has a character on one server only. An account with none gets
    // default rows instead, as the short-chain test shows.
    ASSERT_EQ(popup->getCells().size(), 1u);
    EXPECT_EQ(popup->getCells().at(0)->getData().server, 3);
    EXPECT_EQ(popup->getCells().at(0)->getData().nickname, "Far");
    // Receiving the list is not yet a login; the flag turns true only when a row is picked below.
    EXPECT_FALSE(intro->isLoggedIn());
    popup->getCells().at(0)->onClick_selectBtn(nullptr);
    EXPECT_EQ(ZubUtils::UserDefaultInt("SERVER", 0, false), 3);
    EXPECT_TRUE(intro->isLoggedIn());
    EXPECT_FALSE(intro->isNewbie());
    EXPECT_TRUE(UserInfo::isSelectedServer());
    ASSERT_TRUE(framesUntil([] { return GameScene::getInstance() != nullptr; }));
    EXPECT_EQ(requestsTo("POST /v0/user/account/isMembershipList"), 1u);
    // The equipment lock read belongs to the full player-data run. A player who already has a
    // character has gone through it by the time the game scene stands.
    EXPECT_EQ(requestsTo("GET /v0/user/equipment/lock/"), 1u);
}

TEST_F(IntroLoginTest, AnAccountCheckGivenUpOrRefusedLiftsTheCoverAndShowsTheLoginPanelAgain) {
    namespace proto = GameWeb::Document::Protocol::Definition;
    // The fixture's own server is not started here; the client is pointed at this one, whose
    // replies the test sets itself.
    support::LoopbackServer hostile;
    WebClient& web = *Global::Instance()->Web();
    web.SetBaseUrl(hostile.baseUrl());
    web.SetHeader(0, "1.0.0", "aos", 9295, 0);
    // A valid list with one row, from which the bad replies are derived. Had one of them been
    // taken as good, the server list would have opened.
    const std::string listed = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        const std::vector<flatbuffers::Offset<proto::proto_userServer>> rows{
            proto::Createproto_userServerDirect(fbb, 1, 3, 30, "Far")};
        return proto::Createproto_userServerList(fbb, fbb.CreateVector(rows));
    });
    kitId = "wanderer";
    IntroScene* intro = runIntro();
    ASSERT_NE(intro, nullptr);
    const PopupManager& popups = *PopupManager::getInstance();
    // The same intro serves each round, so the login button also has to work again after the
    // failure before it.
    for (const support::UnansweredReply& c : support::unansweredReplies(listed)) {
        SCOPED_TRACE(c.outcome);
        hostile.route("POST", "/v0/user/account/isMembershipList", c.reply);
        const std::size_t before = hostile.requestCount();
        intro->authUiCallback(intro->getLoginPanel()->getChildren().at(0)->getChildByName("PELKIN"));
        // Both conditions are needed: the count alone is met before the reply has been handled,
        // and a lowered cover alone could be seen before the request went out. A second request
        // sent while the cover is up would keep the count from matching.
        ASSERT_TRUE(support::pumpMainThreadUntil(
            [&] { return hostile.requestCount() == before + 1 && !popups.isLoadingPopup(); }));
        EXPECT_TRUE(intro->getLoginPanel()->isVisible());
        EXPECT_FALSE(intro->isLoggedIn());
        EXPECT_EQ(findNode(running(), [](platform::Node* node) { return dynamic_cast<SelectLinkedServerPopup*>(node); }),
                  nullptr);
    }
}

TEST_F(IntroLoginTest, ClosingTheServerListSignsOutAndTheNextTapAsksForALoginOnServerZero) {
    JavaBridge::getInstance().defineStaticMethod(JavaBridge::kActivityClass, "PelkinSignOut", "(Z)V");
    IntroScene* intro = nullptr;
    SelectLinkedServerPopup* popup = nullptr;
    ASSERT_NO_FATAL_FAILURE(platformLogin("wanderer", intro, popup));
    WebClient& web = *Global::Instance()->Web();
    // A server is put in the header so that the 0 read after closing can only come from the close.
    web.SetHeaderServer(2);
    popup->onClick_CloseBtn(nullptr);
    EXPECT_EQ(intro->getLoginType(), 0);
    EXPECT_EQ(ZubUtils::UserDefaultInt("AUTO_LOGIN_TYPE", -1, false), 0);
    EXPECT_EQ(web.headerServer(), 0u);
    EXPECT_EQ(ZubUtils::UserDefaultInt("SERVER", -1, false), 0);
    EXPECT_TRUE(intro->getLoginPanel()->isVisible());
    EXPECT_FALSE(intro->isLoggedIn());
    const std::vector<platform::JavaCall> signOuts = JavaBridge::getInstance().callsTo("PelkinSignOut");
    ASSERT_EQ(signOuts.size(), 1u);
    EXPECT_EQ(signOuts[0].arguments, std::vector<JavaValue>{true});

    // Server 0 skips the automatic login, whatever kind is stored and whether the kit is signed in.
    ZubUtils::UserDefaultInt("AUTO_LOGIN_TYPE", 1, true);
    // Hidden by hand, so that finding it visible afterwards is the work of the tap.
    intro->getLoginPanel()->setVisible(false);
    intro->onClick_Start(intro->getStartButton());
    EXPECT_TRUE(intro->getLoginPanel()->isVisible());
    EXPECT_FALSE(intro->isLoggedIn());
    // Gives a request the tap might have sent the time to arrive; without it the count of 0 below
    // could be taken too early.
    EXPECT_TRUE(framesSettle());
    // The one list request is the one platformLogin made; the tap adds none.
    EXPECT_EQ(requestsTo("POST /v0/user/account/isMembershipList"), 1u);
    EXPECT_EQ(requestsTo("POST /v1/user/account/isMembership "), 0u);
}

TEST_F(IntroLoginTest, ANameGivenUpOrRefusedLiftsTheCoverAndLeavesTheEntryOpen) {
    ASSERT_NO_FATAL_FAILURE(openNameEntry("fresh"));
    WebClient& web = *Global::Instance()->Web();

    // The names now reach a server that answers them badly.
    support::LoopbackServer hostile;
    // Switched only now, because the login that opens the entry needs the fixture's server to
    // answer properly.
    web.SetBaseUrl(hostile.baseUrl());
    const std::string accepted = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return GameWeb::Document::Protocol::Definition::Createproto_userMembership(fbb, 0, 2);
    });
    const PopupManager& popups = *PopupManager::getInstance();
    for (const support::UnansweredReply& c : support::unansweredReplies(accepted)) {
        SCOPED_TRACE(c.outcome);
        hostile.route("POST", "/v0/user/resource", c.reply);
        const std::size_t before = hostile.requestCount();
        enterName("Nomad");
        // Checked before anything is pumped: the cover has to go up within the press, so the
        // player cannot send the name twice while it is on its way.
        EXPECT_TRUE(popups.isLoadingPopup());
        ASSERT_TRUE(support::pumpMainThreadUntil(
            [&] { return hostile.requestCount() == before + 1 && !popups.isLoadingPopup(); }));
        EXPECT_TRUE(entryOpen());
        EXPECT_EQ(GameScene::getInstance(), nullptr);
    }
}

TEST_F(IntroLoginTest, ANewAccountOnAnotherServerRunsTheShortFirstLoginChain) {
    // The play choices of an earlier player on this device, which a new player starts without.
    UserInfo& user = UserInfo::getInstance();
    // Each choice starts at the opposite of what a new player gets: auto battle on where off is
    // expected, the grade point view off where on is expected.
    ZubUtils::UserDefaultBool("localAutoBattle", true, true);
    ZubUtils::UserDefaultBool("localGradePointView", false, true);
    user.setLocalAutoBattle(true);
    user.setMainQuestAutoEnabled(true);
    user.setNormalQuestAutoEnabled(true);
    IntroScene* intro = nullptr;
    SelectLinkedServerPopup* popup = nullptr;
    ASSERT_NO_FATAL_FAILURE(platformLogin("nomad", intro, popup));
    // No account anywhere: the default rows, each a new account.
    SelectServerCell* first = popup->getCells().at(0);
    EXPECT_EQ(first->getData().server, 1);
    first->onClick_selectBtn(nullptr);
    EXPECT_TRUE(intro->isNewbie());
    // The fallbacks are also the opposite of the expected values, so a key that was merely removed
    // would fail here just as an unchanged one would.
    EXPECT_FALSE(ZubUtils::UserDefaultBool("localAutoBattle", true, false));
    EXPECT_TRUE(ZubUtils::UserDefaultBool("localGradePointView", false, false));
    EXPECT_FALSE(user.getLocalAutoBattle());
    EXPECT_FALSE(user.getMainQuestAutoEnabled());
    EXPECT_FALSE(user.getNormalQuestAutoEnabled());
    ASSERT_TRUE(framesUntil([] { return entryOpen(); }));
    enterName("Nomad");
    ASSERT_TRUE(framesUntil([] { return GameScene::getInstance() != nullptr; }));
    EXPECT_EQ(openStore()->find("nomad")->server, 1u);
    for (const char* read : {"GET /v6/user/resource/(hidden)", "GET /v0/user/hero/slot/all/list/",
                             "GET /v0/user/mainQuest/", "GET /v1/user/resource/beforeAdsAll/"}) {
        EXPECT_EQ(requestsTo(read), 1u) << read;
    }
    // The full player-data run starts once the main scene stands and may already be under way here:
    // its lock read comes only after the short chain's last read, and the passes are read by that
    // run alone, after its lock read.
    const std::size_t shortChainEnd = firstLineOf("GET /v1/user/resource/beforeAdsAll/");
    const std::size_t lockRead = firstLineOf("GET /v0/user/equipment/lock/");
    // The lock read is either absent, when firstLineOf gives the log's length, or later than the
    // short chain. In a log of 12 lines with the chain ending at index 7, a lock read at 9 passes
    // and so does 12 for none, but 5 fails.
    EXPECT_TRUE(lockRead == answeredLines.size() || lockRead > shortChainEnd);
    for (const char* pass : {"GET /v0/user/zuvuvorPass/info/", "GET /v0/user/chapterPass/info/"}) {
        const std::size_t read = firstLineOf(pass);
        // If the lock read is absent, lockRead equals the log's length, so any pass read that is
        // present comes out smaller and fails.
        EXPECT_TRUE(read == answeredLines.size() || read > lockRead) << pass;
    }
}

}  // namespace
