/*
 * Drives the team editor's rename dialog by taps and typed text, and checks what reaches the
 * server, the deck record and the screen. The fixture loads the texts and one forbidden word,
 * opens the editor and scripts an accepting reply; typeName then fills in and confirms the dialog,
 * and renames reads back the requests the server recorded. A test that wants another answer routes
 * the same path again before typing. Recorded requests pile up during a test, so the loops compare
 * against a count taken beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/team_editing/deck_view_fixture.h"
#include "platform/ui/edit_box.h"
#include "support/unanswered_replies.h"
#include "toolkit/p_layer_color.h"

namespace deck_test {
namespace {

constexpr const char* kRenamePath = "/v0/user/hero/slot/updateHeroSlotName";

class DeckRenameTest : public DeckViewTest {
protected:
    void SetUp() override {
        DeckViewTest::SetUp();
        Language::TextTable table = texts();
        // Most texts stand for their own key, so a toast can be compared with the key it was built
        // from.
        for (const char* key : {"common_2674", "common_2675", "common_2676", "common_2677", "common_2678",
                                "common_2679", "common_726", "common_1507"})
            table[key] = key;
        // These texts keep a placeholder, so the toast also shows the value filled in: result 7
        // reads "common_1004 7".
        table["common_2673"] = "common_2673 %d";
        table["common_1004"] = "common_1004 %d";
        table["common_53"] = "common_53 %s";
        Language::SetTextTable(0, table);
        // The forbidden word: "isbad" contains it, is refused before sending, and the toast names
        // "bad" rather than the whole name.
        loadRow("check_string", R"({"text": "bad"})");
        view->deckChangeMode = true;
        view->show(kDungeon, true);
        settle();
        answerRename(127);
    }

    static std::string renameReply(int result) {
        return support::finishedBuffer(
            [result](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_teamChangeResult(fbb, result); });
    }
    void answerRename(int result) { server.route("POST", kRenamePath, support::ScriptedReply{200, renameReply(result)}); }

    // Null when no visible child of the scene has this z order, which the tests read as a closed
    // dialog.
    static platform::Node* editPanel() {
        for (platform::Node* child : GameScene::getInstance()->getChildren())
            if (child->getLocalZOrder() == 999998 && child->isVisible()) return child->getChildByTag(100);
        return nullptr;
    }
    static platform::EditBox* editBox() {
        platform::Node* panel = editPanel();
        if (panel == nullptr) return nullptr;
        for (platform::Node* child : panel->getChildren())
            if (auto* box = dynamic_cast<platform::EditBox*>(child)) return box;
        return nullptr;
    }
    // Opens the dialog, types the text and confirms it.
    void typeName(const std::string& text) {
        // A refusal leaves the dialog open, and the next name is typed into that same dialog; the
        // rename button is tapped only when none is open.
        if (editPanel() == nullptr) tapNode(view->getParts().renameButton);
        platform::EditBox* box = editBox();
        // In a helper a failed ASSERT returns from the helper only, so the calling test still runs
        // its own checks.
        ASSERT_NE(box, nullptr);
        box->setText(text);
        auto* yes = static_cast<ZubNode::ZubButtonItem*>(editPanel()->getChildByTag(1003)->getChildren().at(0));
        tapNode(yes);
    }
    // The (deck, name) pairs sent.
    std::vector<std::pair<int, std::string>> renames() const {
        std::vector<std::pair<int, std::string>> sent;
        for (const support::RecordedRequest& request : server.requests()) {
            if (request.path != kRenamePath) continue;
            const auto* body = flatbuffers::GetRoot<proto::proto_updateHeroSlotName>(request.body.data());
            // A FlatBuffers string absent from the request reads as null and is listed here as an
            // empty name.
            sent.emplace_back(static_cast<int>(body->deck_index()), body->name() ? body->name()->str() : "");
        }
        return sent;
    }
};

TEST_F(DeckRenameTest, AcceptedNameIsSentWithoutSpacesStoredAndShown) {
    typeName("Ab c");
    awaitReply();
    settle();
    EXPECT_EQ(renames(), (std::vector<std::pair<int, std::string>>{{1, "Abc"}}));
    EXPECT_EQ(user().getDeckInfoByIdx(1)->getDeckName(), "Abc");
    EXPECT_EQ(view->getParts().deckNameLabel->getString(), "Abc");
    EXPECT_EQ(editPanel(), nullptr);
}

TEST_F(DeckRenameTest, ARefusedOrDroppedRenameLowersTheCoverAndTheNextNameIsTaken) {
    for (const support::UnansweredReply& c : support::unansweredReplies(renameReply(127))) {
        const std::size_t sent = renames().size();
        server.route("POST", kRenamePath, c.reply);
        typeName("Lost");
        // Waits on the number of requests, since a dropped one brings no reply to wait for.
        awaitRequests(kRenamePath, sent + 1);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup()) << c.outcome;
        EXPECT_EQ(user().getDeckInfoByIdx(1)->getDeckName(), "") << c.outcome;
    }
    answerRename(127);
    typeName("Kept");
    awaitReply();
    settle();
    EXPECT_EQ(user().getDeckInfoByIdx(1)->getDeckName(), "Kept");
}

TEST_F(DeckRenameTest, RefusedNamesToastAndKeepTheDialogWithItsText) {
    const struct {
        const char* text;
        int reply;  // 0: refused before sending
        const char* toast;
    } cases[] = {
        {"A!", 0, "common_2676"},      {"\xc3\xa9" "1", 0, "common_2677"}, {"\xf0\x9f\x98\x80", 0, "common_2677"},
        {"isbad", 0, "common_53 bad"}, {"Zed", 107, "common_2678"},         {"Zed", 109, "common_2679"},
        {"Zed", 7, "common_1004 7"},
    };
    for (const auto& c : cases) {
        const std::size_t sent = renames().size();
        // With 0 the route is left alone, because the name must be stopped before any request is
        // made.
        if (c.reply != 0) answerRename(c.reply);
        typeName(c.text);
        if (c.reply != 0) {
            awaitReply();
            settle();
        }
        // "A!" must leave the count unchanged, while "Zed" with 107 must raise it by exactly one.
        EXPECT_EQ(renames().size(), sent + (c.reply != 0 ? 1u : 0u)) << c.text;
        EXPECT_EQ(toastText(), c.toast) << c.text;
        ASSERT_NE(editBox(), nullptr) << c.text;
        EXPECT_EQ(editBox()->getText(), c.text) << c.text;
        EXPECT_EQ(user().getDeckInfoByIdx(1)->getDeckName(), "") << c.text;
    }
}

TEST_F(DeckRenameTest, LettersOfEveryAllowedScriptPass) {
    const char* names[] = {"\xea\xb0\x80\xeb\x82\x98", "\xe3\x81\x82\xe3\x82\xa2", "\xe4\xb8\x80\xe4\xba\x8c", "aZ09"};
    for (const char* name : names) {
        // The previous name was accepted and closed the dialog, so this opens it again.
        typeName(name);
        awaitReply();
        settle();
        EXPECT_EQ(user().getDeckInfoByIdx(1)->getDeckName(), name);
    }
    EXPECT_EQ(renames().size(), 4u);
}

}  // namespace
}  // namespace deck_test
