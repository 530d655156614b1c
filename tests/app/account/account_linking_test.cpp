/*
 * Drives the account-linking popup through its buttons, its steps and its sign-in results, and
 * reads back what the player would see. The popup opens on the HUD of the options fixture; drawUI
 * puts it on a step, authResult hands it a result code, and step() runs the frames that delayed
 * work needs. The tests of the account check answer from a loopback server and pump the main
 * thread until the loading cover is gone. User state and the web client are shared, so user ids
 * set here are emptied again and the client is closed after use.
 */
#include "app/account/account_linking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account_generated.h"
#include "data/e_setting.h"
#include "data/game_manager.h"

#include "app/account/select_linked_server_popup.h"
#include "app/options/options_fixture.h"
#include "net/global.h"
#include "net/web_client.h"
#include "platform/io/user_default.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

class AccountLinkingTest : public options_test::OptionsTest {
protected:
    // The popup goes through the HUD's own addPopup, so closing and hiding it later run as they do
    // in play.
    AccountLinking* open(ACCOUNT_TYPE type) {
        AccountLinking* popup = AccountLinking::create(type);
        hud()->addPopup(popup, true);
        return popup;
    }
    static std::string actionName(const AccountLinking& popup) { return popup.getActionButton()->getName(); }
    // The reward cells the reward toast of the system popups' scene shows.
    static std::vector<CellItem*> shownRewardCells() {
        std::vector<CellItem*> cells;
        platform::Node* running = PopupManager::getInstance()->getCurrentScene();
        if (running == nullptr) return cells;
        for (platform::Node* child : running->getChildren()) {
            // The scene has other children; the toast layer is told apart by its z order alone.
            if (child->getLocalZOrder() != PopupManager::kToastZOrder) continue;
            // Tags 150 and 151 are kRewardDimTag and kRewardPanelTag of the toast parts: the panel
            // is a child of the dim.
            platform::Node* dim = child->getChildByTag(150);
            // A hidden dim counts as no reward toast, even when its panel is still there.
            platform::Node* panel = dim != nullptr && dim->isVisible() ? dim->getChildByTag(151) : nullptr;
            if (panel == nullptr) continue;
            for (platform::Node* cell : panel->getChildren()) {
                // The panel also holds its texts, which the cast leaves out; a hidden cell is not
                // counted as shown.
                if (auto* item = dynamic_cast<CellItem*>(cell); item != nullptr && item->isVisible()) cells.push_back(item);
            }
        }
        return cells;
    }
    // The first child of the HUD of that kind, or null.
    template <class Kind>
    static Kind* childOfType() {
        // Only direct children are searched, so a popup nested deeper is not found.
        for (platform::Node* child : hud()->getChildren()) {
            if (auto* found = dynamic_cast<Kind*>(child)) return found;
        }
        return nullptr;
    }
};

TEST_F(AccountLinkingTest, EachStepDrawsItsTitleMessageAndAction) {
    struct Case {
        ACCOUNT_TYPE type;
        int step;
        const char* title;
        const char* message;
        const char* action;
        float height;
    };
    // Step 7 has no page of its own and is expected to look like step 0. A guest account has no
    // name to show, which leaves the brackets empty. Only the login step is taller, 680 against
    // 488.
    for (const Case& c : {Case{ACCOUNT_TYPE_GUEST, 0, "COMMON_364", "LINK WITH []", "LINK", 488.0f},
                          Case{ACCOUNT_TYPE_PELKIN, 0, "COMMON_364", "LINK WITH [PELKIN]", "LINK", 488.0f},
                          Case{ACCOUNT_TYPE_PELKIN, 7, "COMMON_364", "LINK WITH [PELKIN]", "LINK", 488.0f},
                          Case{ACCOUNT_TYPE_PELKIN, 1, "COMMON_606", "COMMON_2427", "LOGIN", 680.0f},
                          Case{ACCOUNT_TYPE_GUEST, 2, "COMMON_1017", "LINKED []", "CLOSE", 488.0f},
                          Case{ACCOUNT_TYPE_PELKIN, 2, "COMMON_1017", "LINKED [PELKIN]", "CLOSE", 488.0f},
                          Case{ACCOUNT_TYPE_PELKIN, 4, "COMMON_1017", "COMMON_2430", "CLOSE", 488.0f}}) {
        AccountLinking* popup = open(c.type);
        // A step drawn after the login request shrinks the panel back.
        popup->drawUI(AccountLinking::STEP_LOGIN);
        popup->drawUI(c.step);
        EXPECT_EQ(popup->getTitleLabel()->getString(), c.title) << c.step;
        EXPECT_EQ(popup->getMessageLabel()->getString(), c.message) << c.step;
        EXPECT_EQ(actionName(*popup), c.action) << c.step;
        EXPECT_FLOAT_EQ(popup->getPanel()->getContentSize().height, c.height) << c.step;
        EXPECT_TRUE(popup->getPanel()->isVisible());
        // Hidden before the next case opens its own, so the popups do not pile up on the HUD.
        popup->hidePopup();
    }
    // Drawing a page, even one that says the link is done, must not restart the game by itself.
    EXPECT_EQ(introScenes(), 0);
}

TEST_F(AccountLinkingTest, ClosingRestartsOnlyAfterASuccessfulLink) {
    AccountLinking* popup = open(ACCOUNT_TYPE_PELKIN);
    // Result 1 asks the player to log in, so nothing is linked yet and closing from here must not
    // restart.
    popup->authResult(1);
    EXPECT_EQ(actionName(*popup), "LOGIN");
    popup->onClick_btn(popup->getCloseItem());
    step(0.0f);
    EXPECT_EQ(introScenes(), 0);
    EXPECT_TRUE(UserInfo::getInstance().getPrevGuestId().empty());

    // The id has to be in place before the popup opens, because opening is what is expected to
    // keep it as the previous guest id.
    UserInfo::getInstance().setUserId("guest-9");
    // Cleared so that the true expected at the end can only come from this link.
    UserInfo::getInstance().setRestart(false);
    popup = open(ACCOUNT_TYPE_PELKIN);
    EXPECT_EQ(UserInfo::getInstance().getPrevGuestId(), "guest-9");
    // Result 0 is a finished link. It only marks the popup for a restart; the restart itself waits
    // until the popup is closed.
    popup->authResult(0);
    EXPECT_TRUE(popup->getRestartOnClose());
    EXPECT_EQ(actionName(*popup), "CLOSE");
    // The default of -1 shows up when the key was not written, so a missing value is not taken for
    // a stored one.
    EXPECT_EQ(platform::UserDefault::getInstance().getIntegerForKey("AUTO_LOGIN_TYPE", -1),
              ZubUtils::UserAccountType());
    popup->onClick_btn(popup->getActionButton());
    // A frame has to run before the new scene can be counted, even one of zero length.
    step(0.0f);
    EXPECT_EQ(introScenes(), 1);
    EXPECT_TRUE(UserInfo::getInstance().getRestart());
    UserInfo::getInstance().setUserId({});
}

TEST_F(AccountLinkingTest, ACancelledLinkToastsAndClosesWithoutRestart) {
    AccountLinking* popup = open(ACCOUNT_TYPE_PELKIN);
    popup->authResult(2);
    EXPECT_EQ(runningToast(), "COMMON_365");
    // Removed from its parent or merely hidden: either counts as closed.
    EXPECT_FALSE(popup->getParent() != nullptr && popup->isVisible());
    step(0.0f);
    EXPECT_EQ(introScenes(), 0);
}

TEST_F(AccountLinkingTest, LinkAndLoginWaitUnderTheLoadingPopupThenLetTheRefreshRunAgain) {
    for (const char* button : {"LINK", "LOGIN"}) {
        AccountLinking* popup = open(ACCOUNT_TYPE_PELKIN);
        // A fresh popup offers LINK; LOGIN exists only on the login step, so that page is drawn
        // first.
        if (std::string(button) == "LOGIN") popup->drawUI(AccountLinking::STEP_LOGIN);
        ASSERT_EQ(actionName(*popup), button);
        popup->onClick_btn(popup->getActionButton());
        EXPECT_TRUE(UserInfo::getInstance().getAccountLinking()) << button;
        EXPECT_TRUE(manager()->isLoadingPopup()) << button;
        // 20 frames of 1/60 s are a third of a second, and the flag must still hold then. Another
        // 20 bring it to two thirds, by when it must be cleared. The wait therefore has to end
        // between the two.
        for (int frame = 0; frame < 20; ++frame) step(1.0f / 60.0f);
        EXPECT_TRUE(UserInfo::getInstance().getAccountLinking()) << button;
        for (int frame = 0; frame < 20; ++frame) step(1.0f / 60.0f);
        EXPECT_FALSE(UserInfo::getInstance().getAccountLinking()) << button;
        EXPECT_FALSE(manager()->isLoadingPopup()) << button;
        popup->hidePopup();
    }
}

TEST_F(AccountLinkingTest, ARefusedAccountCheckLiftsTheLoadingCoverAndBringsThePanelBack) {
    support::LoopbackServer server;
    WebClient& web = *Global::Instance()->Web();
    web.SetBaseUrl(server.baseUrl());
    // The status is 200, so the failure lies in the body alone, which cannot be read as a server
    // list.
    server.route("POST", "/v0/user/account/isMembershipList", support::ScriptedReply{200, "not a reply"});
    AccountLinking* popup = open(ACCOUNT_TYPE_PELKIN);
    // Taken before the step is drawn, to show later that the failed check left the page as it was.
    const std::string title = popup->getTitleLabel()->getString();

    popup->drawUI(AccountLinking::STEP_MEMBERSHIP);
    EXPECT_TRUE(manager()->isLoadingPopup());
    EXPECT_FALSE(popup->getPanel()->isVisible());
    // The cover goes only once the answer has been handled on the main thread; the checks below
    // would otherwise see the popup still waiting.
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return !manager()->isLoadingPopup(); }));
    EXPECT_TRUE(popup->getPanel()->isVisible());
    EXPECT_EQ(popup->getTitleLabel()->getString(), title);
    EXPECT_EQ(hud()->getPopup("SelectLinkedServerPopup"), nullptr);
    popup->hidePopup();
    // The client still points at this test's server, so it is closed before the server goes out of
    // scope.
    Global::Close();
}

TEST_F(AccountLinkingTest, TheAccountCheckEndsTheLinkAloneOrOffersTheServersAboveThePopup) {
    support::LoopbackServer server;
    WebClient& web = *Global::Instance()->Web();
    web.SetBaseUrl(server.baseUrl());
    // This setting is the amount of the link reward: the 300 comes back as the count of the cell
    // checked below.
    GameManager::SetSettingValue(E_SETTING::ACCOUNT_SYNC_REWARD, 300.0f);
    UserInfo::getInstance().setUserId("acct-41");
    struct Case {
        const char* name;
        bool withServer;
    };
    // The servers first: the reward toast of the link alone stays up after its case.
    for (const Case& c : {Case{"one server", true}, Case{"no server", false}}) {
        SCOPED_TRACE(c.name);
        // The route is set anew in each pass, so one path answers first with one row and then with
        // an empty list.
        server.route("POST", "/v0/user/account/isMembershipList",
                     support::ScriptedReply{200, support::finishedBuffer([&c](flatbuffers::FlatBufferBuilder& fbb) {
                                                std::vector<flatbuffers::Offset<proto::proto_userServer>> rows;
                                                if (c.withServer)
                                                    rows.push_back(proto::Createproto_userServerDirect(fbb, 1, 2, 30, "Kay"));
                                                return proto::Createproto_userServerList(fbb, fbb.CreateVector(rows));
                                            })});
        AccountLinking* popup = open(ACCOUNT_TYPE_PELKIN);
        // A z order picked by the test, so that 41 below proves the choice is placed one above the
        // popup it came from and not at a fixed height.
        popup->setLocalZOrder(40);
        popup->drawUI(AccountLinking::STEP_MEMBERSHIP);
        ASSERT_TRUE(support::pumpMainThreadUntil([this] { return !manager()->isLoadingPopup(); }));
        auto* choice = dynamic_cast<SelectLinkedServerPopup*>(childOfType<SelectLinkedServerPopup>());
        if (c.withServer) {
            ASSERT_NE(choice, nullptr);
            EXPECT_EQ(choice->getLocalZOrder(), 41);
            EXPECT_TRUE(shownRewardCells().empty()) << "no reward before a server is chosen";
            EXPECT_FALSE(popup->getPanel()->isVisible());
            // The choice is a child of the HUD and not of the popup. Left there, it would be found
            // again in the next case, which expects none.
            choice->removeFromParent();
        } else {
            EXPECT_EQ(choice, nullptr);
            EXPECT_TRUE(popup->getPanel()->isVisible());
            const std::vector<CellItem*> cells = shownRewardCells();
            // Asserted, since the lines below index the first cell.
            ASSERT_EQ(cells.size(), 1u);
            EXPECT_EQ(cells[0]->getRewardType(), 1);
            EXPECT_EQ(cells[0]->getRewardIndex(), 2);
            EXPECT_EQ(cells[0]->getRewardCount(), 300);
            EXPECT_EQ(popup->getTitleLabel()->getString(), "COMMON_1017");
            EXPECT_EQ(popup->getMessageLabel()->getString(), "LINKED ALONE [PELKIN]");
            EXPECT_EQ(actionName(*popup), "CLOSE");
            ASSERT_NE(popup->getActionButton()->label, nullptr);
            EXPECT_EQ(popup->getActionButton()->label->getString(), "COMMON_1733");
        }
        popup->hidePopup();
    }
    UserInfo::getInstance().setUserId({});
    Global::Close();
}

}  // namespace
