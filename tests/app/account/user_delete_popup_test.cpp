/*
 * Tests the account-deletion popup from its warning page to the server's answer. A test turns to
 * the confirmation page, types the word, ends the edit and clicks delete; the request goes to a
 * loopback server whose reply is chosen beforehand. The hooks in PacketManager::screens() stand in
 * for the sign-in kit: one supplies the account id, the other counts sign-outs in deleteOuts.
 * Replies are handled on the main thread, so tests that wait for one pump it before checking.
 */
#include "app/account/user_delete_popup.h"

#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account_generated.h"
#include "app/options/options_fixture.h"
#include "net/global.h"
#include "net/messages/packet_manager.h"
#include "platform/scene/label.h"
#include "platform/ui/edit_box.h"
#include "support/finished_buffer.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "support/unanswered_replies.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kDeletePath = "/v0/user/account/delete";

// The loopback server is a member, so it outlives TearDown, where the client that talks to it is
// closed.
class UserDeletePopupTest : public options_test::OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        MessageScreens& screens = PacketManager::screens();
        // A copy of the hooks as they were, to be put back in TearDown.
        installed = screens;
        screens.kitAccountId = [] { return std::string("kit-7"); };
        // This hook captures the fixture, so it must not stay installed after the test ends.
        screens.kitDeleteOut = [this] { ++deleteOuts; };
        WebClient& web = *Global::Instance()->Web();
        web.SetBaseUrl(server.baseUrl());
        web.SetHeader(55, "1.0.0", "aos", 9295, 4242);
        // The deletion request is expected to carry this server number.
        web.SetHeaderServer(2);
    }
    void TearDown() override {
        PacketManager::screens() = installed;
        Global::Close();
        OptionsTest::TearDown();
    }

    // Clicks through the warning page by its handler, so the popup arrives at the confirmation as
    // it would for a player.
    UserDeletePopup* openConfirmPage() {
        UserDeletePopup* popup = UserDeletePopup::create();
        hud()->addPopup(popup, true);
        popup->onClick_YesBtn(popup->getYesButton());
        return popup;
    }

    // A negative result leaves the field out of the reply, so -1 makes a valid reply with no
    // result in it.
    static std::string replyWith(int result) {
        return support::finishedBuffer([result](flatbuffers::FlatBufferBuilder& fbb) {
            proto::proto_accountDeleteReplyBuilder built(fbb);
            if (result >= 0) built.add_result(result);
            return built.Finish();
        });
    }
    void answerWith(int result) {
        support::ScriptedReply reply;
        reply.body = replyWith(result);
        server.route("POST", "/v0/user/account/delete", reply);
    }

    static std::string deleteLabel(const UserDeletePopup& popup) { return popup.getDeleteButton()->label->getString(); }

    support::LoopbackServer server;
    MessageScreens installed;
    int deleteOuts = 0;
};

TEST_F(UserDeletePopupTest, TheWarningPageComesFirstAndYesTurnsToTheConfirmation) {
    UserDeletePopup* popup = UserDeletePopup::create();
    hud()->addPopup(popup, true);
    EXPECT_EQ(popup->getName(), "UserDeletePopup");
    EXPECT_EQ(popup->getTitleLabel()->getString(), "COMMON_3258");
    EXPECT_TRUE(popup->getWarningPage()->isVisible());
    EXPECT_FALSE(popup->getConfirmPage()->isVisible());
    popup->onClick_YesBtn(popup->getYesButton());
    EXPECT_EQ(popup->getTitleLabel()->getString(), "COMMON_3259");
    EXPECT_FALSE(popup->getWarningPage()->isVisible());
    EXPECT_TRUE(popup->getConfirmPage()->isVisible());
    // Six is the length of "delete", so nothing longer can be typed.
    EXPECT_EQ(popup->getConfirmTextField()->getMaxLength(), 6);
}

TEST_F(UserDeletePopupTest, OnlyTheExactWordEnablesTheButtonOnceEditingEnds) {
    UserDeletePopup* popup = openConfirmPage();
    platform::EditBox* field = popup->getConfirmTextField();
    // The field takes six characters: " delete" arrives as " delet".
    for (const char* typed : {"Delete", "DELETE", " delete", "delet"}) {
        // Emptied first, so what is left of the word before cannot take up any of the six places.
        field->setText("");
        field->typeText(typed);
        field->pressReturn();
        EXPECT_FALSE(popup->getDeleteButton()->isEnabled()) << typed;
        EXPECT_EQ(popup->getDeleteButton()->label->getColor(), platform::Color3B(117, 117, 117)) << typed;
    }
    field->setText("");
    field->typeText("delete");
    // The whole word is there, but the button is only brought up to date when the edit ends.
    EXPECT_FALSE(popup->getDeleteButton()->isEnabled());
    field->pressReturn();
    EXPECT_TRUE(popup->getDeleteButton()->isEnabled());
    EXPECT_EQ(popup->getDeleteButton()->label->getColor(), platform::Color3B::RED);

    // Changed without ending the edit: still enabled, but the click sends nothing. (A box whose
    // edit has ended takes no deletion: the player taps it first.)
    field->openKeyboard();
    field->deleteBackward();
    EXPECT_EQ(field->getText(), "delet");
    EXPECT_TRUE(popup->getDeleteButton()->isEnabled());
    // The button's state is out of date here, so the click has to compare the text again by
    // itself.
    popup->onClick_DeleteBtn(popup->getDeleteButton());
    support::settleMainThread(server);  // a request sent would arrive by now
    // Only the deletion counts: the scene's other requests may reach this server too.
    EXPECT_TRUE(server.requestsTo(kDeletePath).empty());
}

TEST_F(UserDeletePopupTest, AnAcceptedDeletionSendsTheKitIdAndServerThenSignsOut) {
    answerWith(127);
    UserDeletePopup* popup = openConfirmPage();
    popup->getConfirmTextField()->typeText("delete");
    popup->getConfirmTextField()->pressReturn();
    popup->onClick_DeleteBtn(popup->getDeleteButton());
    // The sign-out hook runs only after the reply has been handled, so waiting for it covers the
    // request and its answer.
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return deleteOuts == 1; }));

    // Filtered by path, because other requests of the scene may have reached the same server.
    const std::vector<support::RecordedRequest> deletions = server.requestsTo(kDeletePath);
    ASSERT_EQ(deletions.size(), 1u);
    const support::RecordedRequest& request = deletions.front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/v0/user/account/delete");
    // GetRoot reads the bytes without checking them, so the body is verified before its fields are
    // used.
    flatbuffers::Verifier verifier(reinterpret_cast<const std::uint8_t*>(request.body.data()), request.body.size());
    ASSERT_TRUE(verifier.VerifyBuffer<proto::proto_accountDelete>(nullptr));
    const auto* body = flatbuffers::GetRoot<proto::proto_accountDelete>(request.body.data());
    // The id is the one the kit hook returned.
    EXPECT_EQ(body->account_id()->str(), "kit-7");
    EXPECT_EQ(body->server(), 2u);
    EXPECT_EQ(runningToast(), "");
}

TEST_F(UserDeletePopupTest, ARefusalToastsItsCodeAndAMissingResultReadsZero) {
    struct Case {
        int result;
        const char* toast;
    };
    // The -1 case sends a reply without a result; the missing field reads as 0, so it is refused
    // with "ERROR 0".
    for (const Case& c : {Case{5, "ERROR 5"}, Case{-1, "ERROR 0"}}) {
        answerWith(c.result);
        UserDeletePopup* popup = openConfirmPage();
        popup->getConfirmTextField()->typeText("delete");
        popup->getConfirmTextField()->pressReturn();
        const std::size_t before = server.requestCount();
        popup->onClick_DeleteBtn(popup->getDeleteButton());
        // The two cases expect different texts, so a toast left from the first cannot satisfy the
        // second.
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return runningToast() == c.toast; })) << c.result;
        EXPECT_EQ(server.requestCount(), before + 1);
        EXPECT_EQ(deleteOuts, 0);
        // The page stays open after a refusal, so the player can try again.
        EXPECT_TRUE(popup->getConfirmPage()->isVisible());
        popup->hidePopup();
    }
}

TEST_F(UserDeletePopupTest, ARefusedOrDroppedDeletionTakesTheCoverDownAndLetsThePopupGo) {
    const PopupManager& popups = *PopupManager::getInstance();
    // The failing replies are made from an accepted one, so a sign-out here would mean that a
    // broken answer was taken for a success.
    for (const support::UnansweredReply& c : support::unansweredReplies(replyWith(127))) {
        SCOPED_TRACE(c.outcome);
        server.route("POST", "/v0/user/account/delete", c.reply);
        UserDeletePopup* popup = openConfirmPage();
        popup->getConfirmTextField()->typeText("delete");
        popup->getConfirmTextField()->pressReturn();
        // Noted before the click; the request may hold the popup while it is out and must have
        // given it back by the end.
        const unsigned held = popup->getReferenceCount();
        const std::size_t before = server.requestCount();
        popup->onClick_DeleteBtn(popup->getDeleteButton());
        EXPECT_TRUE(popups.isLoadingPopup());
        // The request count alone rises before the answer is handled; the cover coming down marks
        // the end of that.
        ASSERT_TRUE(support::pumpMainThreadUntil(
            [&] { return server.requestCount() == before + 1 && !popups.isLoadingPopup(); }));
        EXPECT_EQ(popup->getReferenceCount(), held);
        EXPECT_EQ(deleteOuts, 0);
        EXPECT_TRUE(popup->getConfirmPage()->isVisible());
        popup->hidePopup();
    }
}

TEST_F(UserDeletePopupTest, ADeletionStillOutWhenTheClientClosesLetsThePopupGo) {
    // An accepting reply is ready, so a sign-out counted below would mean it was still acted on
    // after the close.
    answerWith(127);
    UserDeletePopup* popup = openConfirmPage();
    popup->getConfirmTextField()->typeText("delete");
    popup->getConfirmTextField()->pressReturn();
    const unsigned held = popup->getReferenceCount();
    popup->onClick_DeleteBtn(popup->getDeleteButton());
    // The client goes with the request before any answer is read: neither outcome is ever told.
    Global::Close();
    // No pumping comes between: closing the client has to drop the request's hold on the popup by
    // itself.
    EXPECT_EQ(popup->getReferenceCount(), held);
    EXPECT_EQ(deleteOuts, 0);
    popup->hidePopup();
}

}  // namespace
