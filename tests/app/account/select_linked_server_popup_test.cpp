/*
 * Tests the popup that lets a player pick a server after signing in, and the linking of a guest's
 * progress to it. Each test opens the popup with a list of rows, clicks a cell, and looks at what
 * the opener's callback recorded in heard. With a previous guest id set, a click on the empty
 * current server sends a link request, answered by a loopback server; other clicks are settled at
 * once. The header server of the web client decides which row is the current one, so it is set
 * before the popup opens.
 */
#include "app/account/select_linked_server_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account_generated.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "net/global.h"
#include "net/web_client.h"
#include "platform/scene/scale9_sprite.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/frame_stepper.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "support/platform_test.h"
#include "support/resource_dir.h"
#include "support/temp_dir.h"
#include "support/unanswered_replies.h"
#include "toolkit/language.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

using Servers = PacketManager::Account::Servers;

// Gives each test a small set of pictures, a text table and a popup manager on the test scene, and
// collects what the popup reports.
class SelectLinkedServerPopupTest : public support::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The files must exist before a popup is created, as it loads its font and pictures then.
        resources.write("fonts/NotoSansCJKkr-Medium.otf", "font");
        resources.writePng("res/ui/event/event_list_bg_1.png", 600, 120);
        resources.writePng("res/ui/common/common_btn_1.png", 40, 40);
        resources.writePng("res/ui/common/popup/common_popup_x.png", 60, 60);
        // Each key gets a short word of its own, so a test can tell from a button or a label which
        // text was chosen.
        Language::SetTextTable(0, {{"str_account_server_select_none", "none"},
                                   {"str_account_server_connect", "connect"},
                                   {"str_account_server_link", "link"},
                                   {"str_account_server_create", "create"},
                                   {"str_account_server_select_now", "now"},
                                   {"common_2714", "server"}});
        PopupManager::getInstance()->initPopupManager(scene());
    }
    void TearDown() override {
        // The settings are shared between tests; without this reset, servers opened by one test
        // would show up in the next one's empty list.
        GameManager::SetSettingValue(E_SETTING::SERVER_OPEN_GLOBAL, 0.0f);
        GameManager::SetSettingValue(E_SETTING::SERVER_OPEN_DEDOVIZ, 0.0f);
        // The manager was set up on this fixture's scene, so it goes before the base takes the
        // scene down.
        PopupManager::getInstance()->deletePopupManager();
        Language::SetTextTable(0, {});
        Global::Close();
        PlatformTest::TearDown();
    }

    // A guest's progress waiting to be linked, the client talking to `server` on server 2.
    static void linkGuestOnServer2(const support::LoopbackServer& server) {
        WebClient& web = *Global::Instance()->Web();
        web.SetBaseUrl(server.baseUrl());
        // Makes server 2 the current one, so a row for server 2 is "here" and any other is
        // "elsewhere".
        web.SetHeaderServer(2);
        // The guest id is what turns a click on the empty current server into a link; without it
        // the same click makes a new account.
        UserInfo::getInstance().setPrevGuestId("guest-4");
    }

    // A popup shown in the scene, with what its opener heard.
    SelectLinkedServerPopup* open(const Servers& servers, bool closeButton = true) {
        SelectLinkedServerPopup* popup = SelectLinkedServerPopup::create();
        scene()->addChild(popup, 1000);
        popup->show(1, servers, closeButton, [this](bool chosen, bool newAccount) {
            // The header server is noted inside the callback. Read after the click, it could not
            // show whether the switch came before or after the opener was told.
            heard.push_back({chosen, newAccount, Global::Instance()->Web()->headerServer()});
        });
        return popup;
    }

    // The servers in the order of the cells, which is the order on screen.
    static std::vector<int> serversOf(const SelectLinkedServerPopup& popup) {
        std::vector<int> servers;
        for (std::size_t i = 0; i < popup.getCells().size(); ++i)
            servers.push_back(popup.getCells().at(i)->getData().server);
        return servers;
    }

    // An empty string stands for a missing button or label, so a comparison fails cleanly and
    // nothing null is read.
    static std::string buttonTitle(const SelectServerCell& cell) {
        const ZubNode::ZubButtonItem* button = cell.getSelectButton();
        return button && button->label ? button->label->getString() : std::string();
    }

    // One call of the opener's callback, with the header server as it stood at that moment.
    struct Heard {
        bool chosen;
        bool newAccount;
        std::uint32_t headerServer;
    };
    std::vector<Heard> heard;
    testing_support::WritableDir writable;
    testing_support::ResourceDir resources;
};

TEST_F(SelectLinkedServerPopupTest, AnEmptyListShowsTheServersTheSettingsOpen) {
    struct Case {
        float global, second;
        std::vector<int> servers;
    };
    // Server 1 is listed in every case. The second setting alone adds server 2, while the global
    // one adds both 2 and 3, so the second changes nothing once the global one is on.
    for (const Case& c : {Case{0, 0, {1}}, Case{0, 1, {1, 2}}, Case{1, 0, {1, 2, 3}}, Case{1, 1, {1, 2, 3}}}) {
        GameManager::SetSettingValue(E_SETTING::SERVER_OPEN_GLOBAL, c.global);
        GameManager::SetSettingValue(E_SETTING::SERVER_OPEN_DEDOVIZ, c.second);
        const std::vector<UserServerData> rows = SelectLinkedServerPopup::rowsOf({});
        std::vector<int> servers;
        for (const UserServerData& row : rows) {
            servers.push_back(row.server);
            EXPECT_EQ(row.isMember, 0);
            EXPECT_EQ(row.nickname, "none");
        }
        EXPECT_EQ(servers, c.servers) << c.global << " " << c.second;
    }
}

TEST_F(SelectLinkedServerPopupTest, RowsAreSortedByServerAndLaidOutOneUnderTheOther) {
    // Server 3 becomes the current one, so its row must carry the "now" text and the row of server
    // 1 must not.
    Global::Instance()->Web()->SetHeaderServer(3);
    // The rows are given with server 3 first, so the order 1, 3 below can only come from sorting.
    SelectLinkedServerPopup* popup = open({{1, 3, 40, "Far"}, {0, 1, 0, ""}});
    ASSERT_EQ(serversOf(*popup), (std::vector<int>{1, 3}));
    const SelectServerCell& first = *popup->getCells().at(0);
    const SelectServerCell& second = *popup->getCells().at(1);
    const float rowHeight = first.getContentSize().height;
    // The panel grows with its rows: two rows of 120 would make it 2 * 120 + 300 = 540 high.
    EXPECT_FLOAT_EQ(popup->getPanel()->getContentSize().height, 2.0f * rowHeight + 300.0f);
    // The y axis points up, so the first row has the larger y. The distance is one row height plus
    // a gap of 20.
    EXPECT_FLOAT_EQ(first.getPositionY() - second.getPositionY(), rowHeight + 20.0f);
    // Server 1 has no character: its nickname falls back, and as another server it offers a new
    // account. Server 3 is the current one with a character.
    EXPECT_EQ(first.getData().nickname, "none");
    EXPECT_EQ(buttonTitle(first), "create");
    EXPECT_EQ(buttonTitle(second), "connect");
    const auto* info = dynamic_cast<const ZubNode::ZubLabel*>(second.getInfoLabel());
    // The cast gives null for a label of another kind, which has to stop the test before the text
    // is read.
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->getString().find("now"), std::string::npos);
    EXPECT_EQ(dynamic_cast<const ZubNode::ZubLabel*>(first.getInfoLabel())->getString().find("now"),
              std::string::npos);
}

TEST_F(SelectLinkedServerPopupTest, AChoiceSwitchesTheHeaderServerBeforeTheOpenerHearsOfIt) {
    struct Case {
        Servers servers;
        // An index into the sorted cells, not into the list as given.
        int row;
        bool newAccount;
        std::uint32_t server;
    };
    const std::vector<Case> cases = {
        // Another server without a character: a new account there.
        {{{0, 1, 0, ""}, {1, 2, 30, "Mine"}}, 0, true, 1},
        // Another server with a character: carry on there.
        {{{0, 1, 0, ""}, {1, 3, 30, "Mine"}}, 1, false, 3},
        // The current server without a character and no guest to link: a new account here.
        {{{0, 2, 0, ""}}, 0, true, 2},
    };
    for (const Case& c : cases) {
        // The case before may have switched the server, so each one starts again from server 2.
        Global::Instance()->Web()->SetHeaderServer(2);
        heard.clear();
        SelectLinkedServerPopup* popup = open(c.servers);
        // The choice takes the popup out of the scene, which may hold the last reference. This one
        // keeps it alive for the parent check below and is given back at the end of the pass.
        popup->retain();
        SelectServerCell* cell = popup->getCells().at(static_cast<std::size_t>(c.row));
        cell->onClick_selectBtn(cell->getSelectButton());
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_TRUE(heard[0].chosen);
        EXPECT_EQ(heard[0].newAccount, c.newAccount);
        EXPECT_EQ(heard[0].headerServer, c.server);
        // The choice is also stored under "SERVER", beside the header of the running client.
        EXPECT_EQ(ZubUtils::UserDefaultInt("SERVER", 0, false), static_cast<int>(c.server));
        EXPECT_EQ(popup->getParent(), nullptr);
        popup->release();
    }
}

TEST_F(SelectLinkedServerPopupTest, ALinkGivenUpOrRefusedTakesTheCoverDownAndLetsTheCellGo) {
    support::LoopbackServer server;
    linkGuestOnServer2(server);
    // A well-formed reply with the success code 127, from which the failing replies are made. In
    // FlatBuffers, 4 is the vtable offset of a table's first field, and the value is written
    // because it differs from the default of 0.
    const std::string linked = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        flatbuffers::uoffset_t start = fbb.StartTable();
        fbb.AddElement<std::int8_t>(4, 127, 0);
        return flatbuffers::Offset<flatbuffers::Table>(fbb.EndTable(start));
    });
    const PopupManager& popups = *PopupManager::getInstance();
    // Each outcome goes through the whole click again, with a new popup and the same guest id
    // still waiting.
    for (const support::UnansweredReply& c : support::unansweredReplies(linked)) {
        SCOPED_TRACE(c.outcome);
        server.route("POST", "/v0/user/accountLinking", c.reply);
        heard.clear();
        SelectLinkedServerPopup* popup = open({{0, 2, 0, ""}});
        SelectServerCell* cell = popup->getCells().at(0);
        // Counted before the click. While the request is out the cell may be held by its
        // callbacks, and the same number afterwards shows that they let go.
        const unsigned held = cell->getReferenceCount();
        // The server counts over all cases, so the wait below looks for one more than this.
        const std::size_t before = server.requestCount();
        cell->onClick_selectBtn(cell->getSelectButton());
        EXPECT_TRUE(popups.isLoadingPopup());
        // Both conditions are needed: the server counts the request before the client has dealt
        // with the answer, and the cover comes down only after that.
        ASSERT_TRUE(support::pumpMainThreadUntil(
            [&] { return server.requestCount() == before + 1 && !popups.isLoadingPopup(); }));
        EXPECT_EQ(cell->getReferenceCount(), held);
        EXPECT_TRUE(heard.empty());
        // A failed link leaves the popup in the scene, so the test takes it out itself.
        popup->removeFromParent();
    }
    UserInfo::getInstance().setPrevGuestId({});
}

TEST_F(SelectLinkedServerPopupTest, ALinkRewardsAndCarriesOnOnlyOnItsSuccessCode) {
    support::LoopbackServer server;
    linkGuestOnServer2(server);
    const PopupManager& popups = *PopupManager::getInstance();
    // 127 is the one code that means linked; 5 and 0 are both refusals.
    for (const int code : {127, 5, 0}) {
        SCOPED_TRACE(code);
        support::ScriptedReply reply;
        reply.body = support::finishedBuffer([code](flatbuffers::FlatBufferBuilder& fbb) {
            return GameWeb::Document::Protocol::Definition::Createproto_accountLinkingReply(
                fbb, static_cast<std::int8_t>(code));
        });
        server.route("POST", "/v0/user/accountLinking", reply);
        // A successful link empties the guest id, so it is set again for each code; without it the
        // click would send no link request.
        UserInfo::getInstance().setPrevGuestId("guest-4");
        heard.clear();
        SelectLinkedServerPopup* popup = open({{0, 2, 0, ""}});
        // On success the popup leaves the scene, and it is still asked for its parent afterwards.
        popup->retain();
        SelectServerCell* cell = popup->getCells().at(0);
        const std::size_t before = server.requestCount();
        cell->onClick_selectBtn(cell->getSelectButton());
        ASSERT_TRUE(support::pumpMainThreadUntil(
            [&] { return server.requestCount() == before + 1 && !popups.isLoadingPopup(); }));
        // A toast comes up for all three codes, so its presence alone does not tell a success from
        // a refusal.
        EXPECT_TRUE(popups.isToastPopup());
        // Nothing is chosen before the reward toast is touched away, nor on a refusal.
        EXPECT_TRUE(heard.empty());
        // A refusal gets the same wait and the same tap, which shows that dismissing its toast
        // does not carry on by mistake.
        support::stepFor(2.0f);
        tap(platform::Vec2(5.0f, 5.0f));
        if (code == 127) {
            ASSERT_EQ(heard.size(), 1u);
            EXPECT_TRUE(heard[0].chosen);
            // Linking keeps the guest's progress on the current server, so it is a choice but not
            // a new account.
            EXPECT_FALSE(heard[0].newAccount);
            EXPECT_EQ(heard[0].headerServer, 2u);
            EXPECT_TRUE(UserInfo::getInstance().getPrevGuestId().empty());
            EXPECT_EQ(popup->getParent(), nullptr);
        } else {
            EXPECT_TRUE(heard.empty());
            // The guest id survives a refusal, and with the popup still up the player can try the
            // link again.
            EXPECT_EQ(UserInfo::getInstance().getPrevGuestId(), "guest-4");
            EXPECT_EQ(popup->getParent(), scene());
            popup->removeFromParent();
        }
        popup->release();
    }
    UserInfo::getInstance().setPrevGuestId({});
}

TEST_F(SelectLinkedServerPopupTest, ALinkReplyWhoseResultLiesOutsideItIsRefusedUnread) {
    support::LoopbackServer server;
    linkGuestOnServer2(server);
    // Root table at 12 whose vtable (at 4) puts the result 200 bytes into a 16-byte reply.
    const unsigned char bytes[] = {12, 0, 0, 0, 6, 0, 4, 0, 200, 0, 0, 0, 8, 0, 0, 0};
    support::ScriptedReply reply;
    // The length is given explicitly because the reply contains zero bytes, at which a plain C
    // string would end.
    reply.body.assign(reinterpret_cast<const char*>(bytes), sizeof bytes);
    server.route("POST", "/v0/user/accountLinking", reply);
    const PopupManager& popups = *PopupManager::getInstance();
    SelectLinkedServerPopup* popup = open({{0, 2, 0, ""}});
    SelectServerCell* cell = popup->getCells().at(0);
    cell->onClick_selectBtn(cell->getSelectButton());
    // The server is new in this test, so the link is its first request.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return server.requestCount() == 1 && !popups.isLoadingPopup(); }));
    // A refusal code would bring a toast. A reply that cannot be read brings none, and its result
    // is not shown as a code.
    EXPECT_FALSE(popups.isToastPopup());
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(UserInfo::getInstance().getPrevGuestId(), "guest-4");
    popup->removeFromParent();
    UserInfo::getInstance().setPrevGuestId({});
}

TEST_F(SelectLinkedServerPopupTest, ALinkStillOutWhenTheClientClosesLetsTheCellGo) {
    support::LoopbackServer server;
    linkGuestOnServer2(server);
    SelectLinkedServerPopup* popup = open({{0, 2, 0, ""}});
    SelectServerCell* cell = popup->getCells().at(0);
    // Taken before the click, as the count to return to once the request is gone.
    const unsigned held = cell->getReferenceCount();
    cell->onClick_selectBtn(cell->getSelectButton());
    // The client goes with the request before any answer is read: neither outcome is ever told.
    Global::Close();
    // Checked straight after the close with no pumping, so closing the client must itself release
    // what the request held.
    EXPECT_EQ(cell->getReferenceCount(), held);
    EXPECT_TRUE(heard.empty());
    popup->removeFromParent();
    UserInfo::getInstance().setPrevGuestId({});
}

TEST_F(SelectLinkedServerPopupTest, TheCloseButtonReportsNoChoiceAndOnlyVisiblePopupsTakeTouches) {
    Global::Instance()->Web()->SetHeaderServer(2);
    SelectLinkedServerPopup* popup = open({{1, 2, 5, "Me"}});
    EXPECT_TRUE(popup->onTouchBegan(nullptr, nullptr));
    // The popup's own visible flag is untouched here; only its parent is hidden. It therefore has
    // to look at its ancestors before taking a touch.
    scene()->setVisible(false);
    EXPECT_FALSE(popup->onTouchBegan(nullptr, nullptr));
    scene()->setVisible(true);
    // The handler is called without a sender, so it must not depend on one.
    popup->onClick_CloseBtn(nullptr);
    ASSERT_EQ(heard.size(), 1u);
    // Closing is still reported, once, with both flags false, so the opener is not left waiting.
    EXPECT_FALSE(heard[0].chosen);
    EXPECT_FALSE(heard[0].newAccount);
    EXPECT_EQ(Global::Instance()->Web()->headerServer(), 2u);
}

}  // namespace
