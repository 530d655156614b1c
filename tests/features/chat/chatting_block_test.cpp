/*
 * Checks how the player blocks, unblocks and reports a chat sender, from the sender's card and
 * from the block list. A tap on a button raises a question in the shared alert, and only the yes
 * answer goes on to act. Blocking changes the list in UserInfo, is saved as JSON in UserDefault
 * and is announced on the chat window's broadcast bar; from then on the sender's new lines are
 * dropped. A report travels through the scripted HTTP transport instead, and its reply is handled
 * on the main thread, so those tests pump that thread before they look at the result.
 */
#include <gtest/gtest.h>
#include <flatbuffers/flatbuffers.h>

#include <memory>
#include <string>
#include <vector>

#include "chat_generated.h"
#include "common_generated.h"
#include "features/chat/chat_fixture.h"
#include "features/chat/chatting_block_popup.h"
#include "features/chat/chatting_management_cell.h"
#include "features/chat/chatting_management_popup.h"
#include "platform/io/user_default.h"
#include "platform/render/texture2d.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "support/finished_buffer.h"
#include "support/life_mark.h"
#include "support/main_thread_pump.h"
#include "support/sound_probe.h"
#include "toolkit/zub_label.h"
#include "ui/system_popup_parts.h"
#include "ui/text_button.h"

namespace {

using chat_test::ChatTest;
namespace proto = GameWeb::Document::Protocol::Definition;

// Every test starts with the window open on the language tab and one row in it, a line from Bob of
// the guild Owls.
class ChatBlockTest : public ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        openWindow();
        // Portrait 9 and emblems 4, 5 and 6 are all different, so a mix-up between fields would
        // show in the saved block list or in the drawn emblem.
        receive("en-1", "Bob", "buy gold", R"("emblemidx":9,"guild_name":"Owls","emblem1":4,"emblem2":5,"emblem3":6)");
        ASSERT_EQ(window->getRows(0).size(), 1u);
    }

    // Bob's card, opened by a touch of his row's portrait.
    ChattingBlockPopup* openCard() {
        // Rows run from newest to oldest, so back() is Bob's first line even when others have come
        // after it.
        ChattingText* row = window->getRows(0).back();
        tapNode(row->getPortrait());
        auto* card = dynamic_cast<ChattingBlockPopup*>(hud()->getPopup(ChattingBlockPopup::kName));
        // A popup can still be registered while hidden, so a card that is not showing counts as no
        // card.
        return card != nullptr && card->isVisible() ? card : nullptr;
    }
    static std::string blockButtonText(ChattingBlockPopup& card) { return card.getBlockButton()->label->getString(); }
};

TEST_F(ChatBlockTest, BlockingFromTheCardStoresTheSenderAndDropsHisLaterMessagesOnly) {
    ChattingBlockPopup* card = openCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getMessage().name, "Bob");
    EXPECT_EQ(blockButtonText(*card), "common_1437");
    tapNode(card->getBlockButton());
    EXPECT_EQ(support::shownAlertText(), "common_524/block Bob?");
    answerYes();

    // Compared as one string, so the order of the members counts too. The sender's name, portrait
    // and guild are saved, but not the line he wrote.
    EXPECT_EQ(platform::UserDefault::getInstance().getStringForKey("chatblocklist"),
              R"([{"userName":"Bob","userEmblem":9,"guildName":"Owls","guildEmblem1":4,"guildEmblem2":5,)"
              R"("guildEmblem3":6}])");
    EXPECT_EQ(blockButtonText(*card), "common_1438");
    EXPECT_TRUE(window->getBroadcastBar()->isVisible());
    EXPECT_EQ(window->getBroadcastLabel()->getString(), "Bob blocked");

    // Copied as text before the next message, because the label itself would change. The blocked
    // line must leave no trace in the HUD's bar, the store or the window's rows.
    const std::string barBefore = dynamic_cast<ZubNode::ZubLabel*>(hud()->chatBar->getChildByName("CHATLINE"))->getString();
    receive("en-1", "Bob", "again");
    EXPECT_EQ(hud()->chatMessages[0].size(), 1u);
    EXPECT_EQ(dynamic_cast<ZubNode::ZubLabel*>(hud()->chatBar->getChildByName("CHATLINE"))->getString(), barBefore);
    ASSERT_EQ(window->getRows(0).size(), 1u);
    // Blocking does not reach back: the line that came before it stays in the window.
    EXPECT_EQ(window->getRows(0).front()->getMessage().message, "buy gold");

    // Asking again unblocks; no leaves everything as it is.
    tapNode(card->getBlockButton());
    EXPECT_EQ(support::shownAlertText(), "common_1438/unblock Bob?");
    PopupManager::getInstance()->hideAlertPopup();
    EXPECT_TRUE(UserInfo::getInstance().isExistBlockUser("Bob"));

    // Yes unblocks from the card: the button turns back and Bob's next line is kept again.
    tapNode(card->getBlockButton());
    answerYes();
    EXPECT_EQ(blockButtonText(*card), "common_1437");
    EXPECT_EQ(window->getBroadcastLabel()->getString(), "Bob unblocked");
    EXPECT_EQ(platform::UserDefault::getInstance().getStringForKey("chatblocklist"), "[]");
    receive("en-1", "Bob", "back");
    // Two lines, "buy gold" and "back": the one sent while Bob was blocked is not recovered by
    // unblocking him.
    ASSERT_EQ(hud()->chatMessages[0].size(), 2u);
    EXPECT_EQ(hud()->chatMessages[0].front().message, "back");
}

TEST_F(ChatBlockTest, UnblockingFromTheListRemovesTheRowAtOnceAndShowsTheEmptyText) {
    CHATMSG cy;
    cy.name = "Cy";
    // Emblem numbers left over without a guild are not drawn.
    cy.emblem1 = 4;
    // guildName stays empty, and that decides the drawing, not these numbers.
    cy.emblem2 = 5;
    cy.emblem3 = 6;
    UserInfo::getInstance().addBlockUser(cy);
    // Copies Bob's stored message, which brings his guild and emblem numbers along for the second
    // cell.
    CHATMSG bob = hud()->chatMessages[0].front();
    UserInfo::getInstance().addBlockUser(bob);
    // The fixture does not write the number-0 pictures, so they have to be there before the list
    // opens and draws Cy's cell.
    for (const char* image : {"res/icon/guild/edge_00.png", "res/icon/guild/bg_00.png", "res/icon/guild/symbol_00.png"})
        resources.writePng(image, 100, 100);
    tapNode(findNamed(window, "BLOCK_LIST"));
    auto* list = dynamic_cast<ChattingManagementPopup*>(hud()->getPopup(ChattingManagementPopup::kName));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->getCells().size(), 2u);
    ChattingManagementCell* first = list->getCells()[0];
    ChattingManagementCell* second = list->getCells()[1];
    EXPECT_EQ(first->getMessage().name, "Cy");
    // Cells follow the order of blocking. Y grows upwards, so the larger value puts Cy, blocked
    // first, above Bob.
    EXPECT_GT(first->getPositionY(), second->getPositionY());
    // A sender without a guild shows the no-guild text and the number-0 layers.
    EXPECT_EQ(first->getGuildLabel()->getString(), "common_1508");
    EXPECT_EQ(second->getGuildLabel()->getString(), "Owls");
    // Layers 0, 1 and 2 are the edge, the background and the symbol, so each array has to keep
    // that order.
    const struct {
        ChattingManagementCell* cell;
        const char* layers[3];
    } emblems[] = {{first, {"res/icon/guild/edge_00.png", "res/icon/guild/bg_00.png", "res/icon/guild/symbol_00.png"}},
                   {second, {"res/icon/guild/edge_04.png", "res/icon/guild/bg_05.png", "res/icon/guild/symbol_06.png"}}};
    for (const auto& e : emblems) {
        for (int layer = 0; layer < 3; ++layer) {
            const platform::Sprite* shown = e.cell->getEmblemLayer(layer);
            ASSERT_TRUE(shown != nullptr && shown->getTexture() != nullptr) << e.cell->getMessage().name << layer;
            const std::string& path = shown->getTexture()->getPath();
            // Compares only the end of the path, since the test's resource folder comes before it.
            // The added slash makes sure a whole relative path matches.
            EXPECT_TRUE(path.ends_with(std::string("/") + e.layers[layer])) << e.cell->getMessage().name << ": " << path;
        }
    }
    EXPECT_FALSE(list->getEmptyText()->isVisible());

    tapNode(first->getButton());
    EXPECT_EQ(support::shownAlertText(), "common_1438/unblock Cy?");
    answerYes();
    EXPECT_EQ(window->getBroadcastLabel()->getString(), "Cy unblocked");
    // Cells are reused, not destroyed: Bob moves up into the first cell and the spare second one
    // is hidden. That is why both pointers can still be used after the unblock.
    EXPECT_FALSE(second->isVisible());
    ASSERT_TRUE(first->isVisible());
    EXPECT_EQ(first->getMessage().name, "Bob");
    EXPECT_FALSE(list->getEmptyText()->isVisible());

    // The same button as before now belongs to Bob, so this yes empties the list.
    tapNode(first->getButton());
    answerYes();
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(list->getEmptyText()->isVisible());
    EXPECT_EQ(platform::UserDefault::getInstance().getStringForKey("chatblocklist"), "[]");
}

// Rows are 132 high in an 810 high list: eight rows overflow it by 246.
TEST_F(ChatBlockTest, TheListKeepsItsScrollPlaceAcrossAnUnblockAndIsPulledBackWhenTheEndShrinks) {
    // Named by number so that the order left after two removals can be read off directly.
    for (int i = 0; i < 8; ++i) {
        CHATMSG user;
        user.name = "U" + std::to_string(i);
        UserInfo::getInstance().addBlockUser(user);
    }
    tapNode(findNamed(window, "BLOCK_LIST"));
    auto* list = dynamic_cast<ChattingManagementPopup*>(hud()->getPopup(ChattingManagementPopup::kName));
    ASSERT_TRUE(list != nullptr && list->isVisible());
    platform::ScrollView* view = list->getList();
    ASSERT_FLOAT_EQ(list->getRowHeight(), 132.0f);
    // The lowest offset is the view's height less the content's: 810 - 8 * 132 = -246.
    ASSERT_FLOAT_EQ(view->getMinContainerOffset().y, -246.0f);

    // A place inside the range stays where the player left it.
    view->setContentOffset(platform::Vec2(0.0f, -100.0f));
    // Cell 2 shows U2.
    tapNode(list->getCells()[2]->getButton());
    answerYes();
    // Seven rows are 924 high, and 810 - 924 = -114. The place at -100 is still above that limit,
    // so it is kept.
    EXPECT_FLOAT_EQ(view->getMinContainerOffset().y, -114.0f);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -100.0f);

    // At the far end the shorter list pulls the place back to its lowest offset: the rows fit and
    // the first one stands at the top.
    view->setContentOffset(platform::Vec2(0.0f, -114.0f));
    // Cell 0 still shows U0, as the first removal was further down.
    tapNode(list->getCells()[0]->getButton());
    answerYes();
    // Six rows are 792 high, less than the view, so the limit turns positive: 810 - 792 = 18. The
    // old place of -114 now lies below it and is raised to 18.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 18.0f);
    EXPECT_FLOAT_EQ(view->getMinContainerOffset().y, 18.0f);
    const std::vector<std::string> left{"U1", "U3", "U4", "U5", "U6", "U7"};
    // The two spare cells stay in the vector but hidden, so its size does not tell how many users
    // are blocked.
    ASSERT_EQ(list->getCells().size(), 8u);
    for (std::size_t i = 0; i < list->getCells().size(); ++i) {
        ChattingManagementCell* cell = list->getCells()[i];
        ASSERT_EQ(cell->isVisible(), i < left.size()) << i;
        if (i >= left.size()) continue;
        EXPECT_EQ(cell->getMessage().name, left[i]);
        // A cell is placed by its middle, counted down from the content height of 792: the first
        // at 726, the next at 594 and the sixth at 66.
        EXPECT_FLOAT_EQ(cell->getPositionY(), 792.0f - 66.0f - 132.0f * static_cast<float>(i)) << i;
    }
}

TEST_F(ChatBlockTest, TheReportGoesOutOnceAndShowsItsToastAfterTheReply) {
    // The server answers a report with an unread reply; one without any fields set is enough to
    // count as success.
    const std::string reply = support::finishedBuffer(
        [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_unreadReply(fbb); });
    transport->script("http://game.test/v0/user/reportChatMessage", support::ScriptedTransport::Reply{200, reply, ""});
    ChattingBlockPopup* card = openCard();
    ASSERT_NE(card, nullptr);
    tapNode(card->getReportButton());
    EXPECT_EQ(support::shownAlertText(), "common_944/report Bob?");
    // Checked before a frame runs, which may already carry the reply.
    PopupManager::getInstance()->alertPopupCB(PopupManager::getInstance()->getAlertButtonYes());
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_TRUE(card->getReportButton()->isEnabled());
    // The button goes dead only when the reply has been handled, so it serves as the signal to
    // wait for. The cover and the toast are checked after that.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !card->getReportButton()->isEnabled(); }));
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(support::shownToastText(), "common_943");

    std::vector<platform::HttpTransfer> sent;
    for (const platform::HttpTransfer& transfer : transport->transfers()) {
        // The transport records every request, so other traffic is filtered out before the reports
        // are counted.
        if (transfer.url.find("v0/user/reportChatMessage") != std::string::npos) sent.push_back(transfer);
    }
    ASSERT_EQ(sent.size(), 1u);
    const std::vector<char>& body = sent[0].body;
    // GetRoot does not check its input, so the verifier has to pass the body first. The nullptr
    // means that no file identifier is asked for.
    flatbuffers::Verifier verifier(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
    ASSERT_TRUE(verifier.VerifyBuffer<proto::proto_reportChatMessage>(nullptr));
    const auto* report = flatbuffers::GetRoot<proto::proto_reportChatMessage>(body.data());
    ASSERT_NE(report->header(), nullptr);
    EXPECT_EQ(report->name()->str(), "Bob");
    EXPECT_EQ(report->message()->str(), "buy gold");

    // A new card for Bob can report again.
    card->hidePopup();
    ChattingBlockPopup* next = openCard();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->getReportButton()->isEnabled());
}

// A report whose reply does not arrive as one lowers the cover and leaves the card able to report.
TEST_F(ChatBlockTest, AFailedReportLowersTheCoverAndKeepsTheReportButton) {
    // Status 200 with a body that is not a valid reply: the status alone must not count as
    // success.
    transport->script("http://game.test/v0/user/reportChatMessage", support::ScriptedTransport::Reply{200, "not a reply", ""});
    ChattingBlockPopup* card = openCard();
    ASSERT_NE(card, nullptr);
    tapNode(card->getReportButton());
    PopupManager::getInstance()->alertPopupCB(PopupManager::getInstance()->getAlertButtonYes());
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); }));
    // The cover may go down before the rest has run. Settling the thread first means a late toast
    // or a disabled button would still be caught below.
    ASSERT_TRUE(support::settleMainThread());
    EXPECT_TRUE(card->getReportButton()->isEnabled());
    EXPECT_NE(support::shownToastText(), "common_943");
}

// The chat window keeps the question's completion until its next question, but the completion does
// not hold the screen that asked: once the player has answered, closing that screen frees it.
TEST_F(ChatBlockTest, AScreenThatAskedToBlockIsLetGoOnceTheAnswerIsGivenAndItCloses) {
    CHATMSG cy;
    cy.name = "Cy";
    // Gives the block list a row to tap in the two list cases.
    UserInfo::getInstance().addBlockUser(cy);
    struct Case {
        const char* what;
        bool fromList;
        bool yes;
    };
    // Both screens are tried with both answers, since each pair ends the question along its own
    // path.
    for (const Case& c : {Case{"card, yes", false, true}, Case{"card, no", false, false}, Case{"list, yes", true, true},
                          Case{"list, no", true, false}}) {
        SCOPED_TRACE(c.what);
        PopupBase* screen = nullptr;
        if (c.fromList) {
            tapNode(findNamed(window, "BLOCK_LIST"));
            auto* list = dynamic_cast<ChattingManagementPopup*>(hud()->getPopup(ChattingManagementPopup::kName));
            ASSERT_TRUE(list != nullptr && !list->getCells().empty());
            tapNode(list->getCells()[0]->getButton());
            screen = list;
        } else {
            ChattingBlockPopup* card = openCard();
            ASSERT_NE(card, nullptr);
            tapNode(card->getBlockButton());
            screen = card;
        }
        // Marked while the screen is surely alive. The shared flag outlives the screen and turns
        // false when it is destroyed, so it can be read after the pointer has gone stale.
        const std::shared_ptr<const bool> alive = support::markLife(*screen);
        if (c.yes) {
            answerYes();
        } else {
            // Any button but yes answers no.
            PopupManager::getInstance()->alertPopupCB(nullptr);
            step(0.0f);
        }
        screen->hidePopup();
        // Gives the closed screen a frame in which to be freed; from here on the screen pointer
        // must not be used.
        step(0.0f);
        EXPECT_FALSE(*alive);
        // Back as the case found it: Cy blocked, Bob not.
        UserInfo::getInstance().addBlockUser(cy);
        // Both calls run whatever the answer was, so after "card, no" Cy is still blocked and Bob
        // was not blocked at all.
        UserInfo::getInstance().removeBlockUser(hud()->chatMessages[0].front());
    }
}

// Every button of the card and of the block list sounds before it acts, and the report's question
// carries its warning in the warning colour.
TEST_F(ChatBlockTest, TheCardAndListButtonsSoundAndTheReportQuestionWarnsInTheWarningColour) {
    constexpr const char* kButtonSound = "sound/ui/ui_button.mp3";
    CHATMSG cy;
    cy.name = "Cy";
    // Without a blocked user the list would have no cell whose button could be tapped.
    UserInfo::getInstance().addBlockUser(cy);
    PopupManager* popups = PopupManager::getInstance();
    ChattingBlockPopup* card = openCard();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(support::playsSound(kButtonSound, [&] { tapNode(card->getBlockButton()); }));
    EXPECT_EQ(support::shownAlertText(), "common_524/block Bob?");
    popups->hideAlertPopup();
    EXPECT_TRUE(support::playsSound(kButtonSound, [&] { tapNode(card->getReportButton()); }));
    EXPECT_EQ(support::shownAlertText(), "common_944/report Bob?");
    // The warning has no getter here, so it is found by its tag among the children of the title's
    // parent.
    const auto* warning = popups->getAlertTitleLable()->getParent()->getChildByTag<ZubNode::ZubLabel>(system_popup::kSubTextTag);
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->isVisible());
    EXPECT_EQ(warning->getString(), "common_1704");
    EXPECT_EQ(warning->getColor(), platform::Color3B(255, 106, 73));
    popups->hideAlertPopup();
    // A popup that is missing and one that is only hidden both count as not shown.
    const auto shown = [this](const char* name) {
        const platform::Node* screen = hud()->getPopup(name);
        return screen != nullptr && screen->isVisible();
    };
    // The card and the list each name their close button "CLOSE", so the search has to start at
    // the right screen.
    EXPECT_TRUE(support::playsSound(kButtonSound, [&] { tapNode(findNamed(card, "CLOSE")); }));
    EXPECT_FALSE(shown(ChattingBlockPopup::kName));

    tapNode(findNamed(window, "BLOCK_LIST"));
    auto* list = dynamic_cast<ChattingManagementPopup*>(hud()->getPopup(ChattingManagementPopup::kName));
    ASSERT_NE(list, nullptr);
    // Only Cy is listed: the question about Bob was closed without a yes, so he was not blocked.
    ASSERT_EQ(list->getCells().size(), 1u);
    EXPECT_TRUE(support::playsSound(kButtonSound, [&] { tapNode(list->getCells()[0]->getButton()); }));
    EXPECT_EQ(support::shownAlertText(), "common_1438/unblock Cy?");
    popups->hideAlertPopup();
    EXPECT_TRUE(support::playsSound(kButtonSound, [&] { tapNode(findNamed(list, "CLOSE")); }));
    EXPECT_FALSE(shown(ChattingManagementPopup::kName));
}

}  // namespace
