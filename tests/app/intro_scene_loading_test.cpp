/*
 * Follows the intro from login to the account check: it waits for the table pass, shows an alert
 * if the pass failed or a refresh read tables, then asks the server about the account and acts on
 * the answer. The tests stand in for the table pass by setting GameManager's progress and complete
 * flags, and each frame lets the intro look at them. The fixture starts with a pass marked as
 * running, so a test ends the pass itself and marks it as running again afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "account_generated.h"
#include "app/intro_scene.h"
#include "common_generated.h"
#include "intro_fixture.h"
#include "net/global.h"
#include "net/web_client.h"
#include "platform/io/user_default.h"
#include "platform/ui/edit_box.h"
#include "platform/input/event_dispatcher.h"
#include "platform/scene/label.h"
#include "support/language_texts.h"
#include "toolkit/language.h"
#include "toolkit/zub_aes256.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "support/finished_buffer.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"

namespace {

using intro_test::IntroTest;

// Whether an edit box is showing anywhere under the node: the nickname entry.
bool entryShown(const platform::Node* node) {
    // The cast gives null for other kinds of node, and the search then goes on through the
    // children. A box counts only if it is visible in the tree, so one under a hidden parent does
    // not count.
    if (const auto* box = dynamic_cast<const platform::EditBox*>(node); box != nullptr && box->isVisibleInTree())
        return true;
    for (const platform::Node* child : node->getChildren()) {
        if (entryShown(child)) return true;
    }
    return false;
}

void pressBack() {
    auto* input = platform::Director::getInstance()->getEventDispatcher();
    input->injectKeyPressed(platform::EventKeyboard::KeyCode::Back);
    input->injectKeyReleased(platform::EventKeyboard::KeyCode::Back);
}

// The login alone does not move the intro on: it waits while the pass is running. A pass that has
// ended without being complete counts as failed, and the next frame stops the waiting and shows
// the alert.
TEST_F(IntroTest, ALoginWaitsForTheTablesAndAFailedPassShowsItsAlertOnce) {
    IntroScene* intro = runIntro();
    ASSERT_NE(intro, nullptr);
    intro->logined();
    EXPECT_TRUE(intro->isLoggedIn());
    EXPECT_TRUE(intro->getLoadingBar()->isVisible());
    // Still loading: the frame only waits.
    frame();
    EXPECT_TRUE(intro->isWaitingForTables());
    GameManager::getInstance().SetDataLoadingProgress(false);
    GameManager::getInstance().SetDataLoadingComplete(false);
    frame();
    EXPECT_FALSE(intro->isWaitingForTables());
    const ZubNode::ZubButtonItem* yes = PopupManager::getInstance()->getAlertButtonYes();
    ASSERT_NE(yes, nullptr);
    EXPECT_TRUE(yes->isVisibleInTree());
    // The back key does not close it.
    EXPECT_FALSE(PopupManager::getInstance()->getAlertAutoClose());
    pressBack();
    frame();
    EXPECT_TRUE(yes->isVisibleInTree());
    // The key opened the exit question instead, while the alert stays up.
    EXPECT_TRUE(PopupManager::getInstance()->isClosePopup());
    GameManager::getInstance().SetDataLoadingProgress(true);
}

TEST_F(IntroTest, TablesARefreshReadAreToldUnderTheirTitleBeforeTheAccountIsChecked) {
    Language::TextTable texts = testing_support::currentTexts();
    texts["common_468"] = "Updated data";
    texts["common_367"] = "Checking your account";
    Language::SetTextTable(0, texts);
    GameManager& tables = GameManager::getInstance();
    // With full load off, the table read next counts as part of a refresh and its name is noted
    // for the alert. Full load is switched on again before the intro runs.
    tables.SetFullLoad(false);
    // LoadTableText takes encrypted text. Even an empty list is reported as a table that was read.
    ASSERT_TRUE(tables.LoadTableText("event_notice_rows", ZubAes256::Encrypt("[]")));
    tables.SetFullLoad(true);
    IntroScene* intro = runIntro();
    ASSERT_NE(intro, nullptr);
    intro->logined();
    tables.SetDataLoadingProgress(false);
    tables.SetDataLoadingComplete(true);
    frame();
    PopupManager& popups = *PopupManager::getInstance();
    ASSERT_TRUE(popups.getAlertButtonYes()->isVisibleInTree());
    EXPECT_EQ(popups.getAlertTitleLable()->getString(), "Updated data");
    EXPECT_EQ(popups.getAlertContentLable()->getString(), "[event_notice_rows]\n");
    // The account check must not start until the player has answered the alert.
    EXPECT_NE(intro->getLoadingStepLabel()->getString(), "Checking your account");

    tapOn(popups.getAlertButtonYes());
    frame();
    EXPECT_FALSE(popups.getAlertButtonYes()->isVisibleInTree());
    EXPECT_EQ(intro->getLoadingStepLabel()->getString(), "Checking your account");
    // GameManager is shared, so the noted table name is cleared and the flags go back to a running
    // pass for later tests.
    tables.clearLoadNotice();
    tables.SetDataLoadingComplete(false);
    tables.SetDataLoadingProgress(true);
}

TEST_F(IntroTest, TheBackKeyOpensTheExitQuestionAndClosesItAgain) {
    ASSERT_NE(runIntro(), nullptr);
    PopupManager& popups = *PopupManager::getInstance();
    // Three presses open, close and open the question again; the third shows that closing it does
    // not use it up.
    for (const bool shown : {true, false, true}) {
        pressBack();
        frame();
        EXPECT_EQ(popups.isClosePopup(), shown);
    }
}

// The percentage is steps done over the total, so 12 of 48 gives 25. A total of 0 keeps the bar at
// 0 while the counter still goes up. The second case reads 3/0 and not 15/0, because
// showLoadingBar starts the count again.
TEST_F(IntroTest, TheLoadingBarCountsItsStepsAndStaysEmptyWithoutATotal) {
    IntroScene* intro = runIntro();
    ASSERT_NE(intro, nullptr);
    struct Case {
        int total, done;
        const char* counter;
        float percent;
    };
    for (const Case& c : {Case{48, 12, "12/48", 25.0f}, Case{0, 3, "3/0", 0.0f}, Case{4, 4, "4/4", 100.0f}}) {
        intro->showLoadingBar("STEP", c.total);
        for (int i = 0; i < c.done; ++i) intro->drawLoadingProgress();
        EXPECT_EQ(intro->getLoadingCountLabel()->getString(), c.counter);
        EXPECT_FLOAT_EQ(intro->getLoadingProgress()->getPercentage(), c.percent) << c.counter;
        EXPECT_EQ(intro->getLoadingStepLabel()->getString(), "STEP");
    }
}

// The letter in the reply decides what follows: g reads the player data, f asks for a name, e
// makes the account and asks for a name, and x does none of these. The server number in the reply
// is taken in all four cases, even for x.
TEST_F(IntroTest, TheAccountCheckTakesItsServerThenLoadsNamesOrMakesTheAccountByItsLetter) {
    namespace proto = GameWeb::Document::Protocol::Definition;
    Language::TextTable texts = testing_support::currentTexts();
    texts["common_367"] = "Checking your account";
    texts["common_549"] = "Reading your data";
    Language::SetTextTable(0, texts);
    struct Case {
        char letter;
        std::uint32_t server;
        const char* step;  // the loading bar's text once the reply is handled
        bool accountMade;
        bool nameAsked;
        bool dataRead;  // the first read of the player data went out
    };
    for (const Case& c : {Case{'g', 7, "Reading your data", false, false, true},
                          Case{'f', 3, "Checking your account", false, true, false},
                          Case{'e', 2, "Checking your account", true, true, false},
                          Case{'x', 5, "Checking your account", false, false, false}}) {
        SCOPED_TRACE(std::string(1, c.letter));
        // A new server for each case, so the requests examined below belong to that case alone.
        support::LoopbackServer server;
        server.route("POST", "/v1/user/account/isMembership",
                     support::ScriptedReply{200, support::finishedBuffer([&c](flatbuffers::FlatBufferBuilder& fbb) {
                                                return proto::Createproto_userMembership(
                                                    fbb, static_cast<std::int8_t>(c.letter), c.server);
                                            })});
        server.route("POST", "/v0/user/account", support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                                            return proto::Createproto_unreadReply(fbb);
                                                                        })});
        WebClient& web = *Global::Instance()->Web();
        web.SetBaseUrl(server.baseUrl());
        web.SetHeader(0, "1.0.0", "aos", 9295, 0);
        // None of the cases replies with server 1, so a matching number below must have come from
        // the reply.
        web.SetHeaderServer(1);
        IntroScene* intro = runIntro();
        ASSERT_NE(intro, nullptr);
        intro->logined();
        GameManager& tables = GameManager::getInstance();
        tables.SetDataLoadingProgress(false);
        tables.SetDataLoadingComplete(true);
        // The pass has now ended complete, so this frame ends the waiting and sends the account
        // check.
        frame();
        // One reply can lead to another request, such as making the account, so the main thread
        // runs until no request is left unanswered. The frame after it lets the scene show the
        // result.
        ASSERT_TRUE(support::settleMainThread([&] { return server.requestsUnanswered(); }));
        frame();
        EXPECT_EQ(web.headerServer(), c.server);
        // The launch reads this same key, so the server chosen here is used again next time.
        EXPECT_EQ(platform::UserDefault::getInstance().getIntegerForKey("SERVER", 0), static_cast<int>(c.server));
        EXPECT_EQ(intro->getLoadingStepLabel()->getString(), c.step);
        bool accountMade = false;
        bool dataRead = false;
        for (const support::RecordedRequest& request : server.requests()) {
            accountMade = accountMade || (request.method == "POST" && request.path == "/v0/user/account");
            // Only the start of the path is compared, so anything that follows it does not matter.
            dataRead = dataRead || request.path.starts_with("/v6/user/resource");
        }
        EXPECT_EQ(accountMade, c.accountMade);
        EXPECT_EQ(entryShown(platform::Director::getInstance()->getRunningScene()), c.nameAsked);
        EXPECT_EQ(dataRead, c.dataRead);
        // Back to a running pass, so that the next case's login has to wait again.
        tables.SetDataLoadingComplete(false);
        tables.SetDataLoadingProgress(true);
    }
}

}  // namespace
