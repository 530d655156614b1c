#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/chat/chat_fixture.h"
#include "guild_generated.h"
#include "support/finished_buffer.h"
#include "support/held_transport.h"
#include "support/scene_start_reads.h"
#include "support/main_thread_pump.h"
#include "support/sound_probe.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/zub_label.h"

namespace {

using chat_test::ChatTest;
using Emitted = support::SocketServerDouble::Emitted;

TEST_F(ChatTest, TheHudsChatButtonOpensTheLanguageTabAndTheGuildTabNeedsAGuild) {
    openWindow();
    EXPECT_EQ(window->getCategory(), 0);
    EXPECT_EQ(window->getChannelTitle()->getString(), "common_2538");
    EXPECT_FALSE(window->getTab(1)->isEnabled());
    EXPECT_TRUE(window->getTab(2)->isEnabled());

    tapNode(window->getTab(2));
    EXPECT_EQ(window->getCategory(), 2);
    EXPECT_EQ(window->getChannelTitle()->getString(), "common_1462");

    // In a guild the guild tab opens and its title is the guild's name.
    guild().setIdx(7);
    guild().setName("Owls");
    window->drawTap();
    ASSERT_TRUE(window->getTab(1)->isEnabled());
    tapNode(window->getTab(1));
    EXPECT_EQ(window->getCategory(), 1);
    EXPECT_EQ(window->getChannelTitle()->getString(), "Owls");
    // Out of the guild the current guild tab falls back to the language tab.
    guild().setIdx(0);
    window->drawTap();
    EXPECT_EQ(window->getCategory(), 0);
    EXPECT_EQ(window->getChannelTitle()->getString(), "common_2538");
}

// A guild whose name has not come yet is read before the window opens, under the loading cover;
// a failed read lowers the cover and leaves the window closed, to be opened again.
TEST_F(ChatTest, AGuildNotYetNamedIsReadFirstAndAFailedReadLowersTheCover) {
    guild().setIdx(7);
    auto* chatButton = dynamic_cast<ZubNode::ZubSpriteButton*>(hud()->chatBar);
    ASSERT_NE(chatButton, nullptr);
    const auto tapChat = [&] {
        const platform::Rect box = chatButton->getBoundingBox();
        tap(chatButton->getParent()->convertToWorldSpace(platform::Vec2(box.getMinX() + box.size.width / 4, box.getMidY())));
    };
    const std::string path = "http://game.test/v2/guild/info/7";
    transport->script(path, support::ScriptedTransport::Reply{200, "not a reply", ""});
    tapChat();
    EXPECT_FALSE(window->isVisible());
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); }));
    ASSERT_TRUE(support::settleMainThread());
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(guild().getName().empty());

    transport->script(path, support::ScriptedTransport::Reply{
                                200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                    return GameWeb::Document::Protocol::Definition::Createproto_readGuildInfoReplyDirect(fbb, "Owls", "Boss");
                                }),
                                ""});
    tapChat();
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return window->isVisible(); }));
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(guild().getName(), "Owls");
    EXPECT_TRUE(window->getTab(1)->isEnabled());
}

// The guild read answered after its HUD gave way to a new one still fills the player's guild, and
// opens neither the old window nor the new HUD's.
TEST_F(ChatTest, AGuildReadAnsweredAfterTheHudWasBuiltAgainOpensNoWindow) {
    guild().setIdx(7);
    const std::string path = "http://game.test/v2/guild/info/7";
    transport->script(path, support::ScriptedTransport::Reply{
                                200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                    return GameWeb::Document::Protocol::Definition::Createproto_readGuildInfoReplyDirect(fbb, "Owls", "Boss");
                                }),
                                ""});
    auto held = std::make_shared<support::HeldTransport>(transport, path);
    platform::HttpClient::getInstance().setTransport(held);
    auto* chatButton = dynamic_cast<ZubNode::ZubSpriteButton*>(hud()->chatBar);
    ASSERT_NE(chatButton, nullptr);
    const platform::Rect box = chatButton->getBoundingBox();
    tap(chatButton->getParent()->convertToWorldSpace(platform::Vec2(box.getMinX() + box.size.width / 4, box.getMidY())));
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return held->isWaiting(); }));
    ASSERT_FALSE(window->isVisible());

    platform::Director::getInstance()->replaceScene(GameScene::createScene());
    platform::Director::getInstance()->step(0.0f);
    held->release();
    support::settleSceneStartReads();
    ASSERT_TRUE(support::settleMainThread());
    EXPECT_EQ(guild().getName(), "Owls");
    auto* fresh = dynamic_cast<ChattingPopup*>(hud()->getPrebuilt(ChattingPopup::kName));
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->isVisible());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(ChatTest, ASendGoesOutAsTheWireObjectAndTheDelayHoldsTheNextOne) {
    openWindow();
    typeAndSend("hi");
    ASSERT_EQ(sentMessages(), (std::vector<Emitted>{{"chatmessage",
                                                      R"({"channel":"en-1","message":"hi","useridx":42,"name":"Me",)"
                                                      R"("emblemidx":3,"guild_name":"","emblem1":0,"emblem2":0,"emblem3":0})"}}));
    EXPECT_EQ(window->getInputBox()->getText(), "");

    step(1.0f);
    typeAndSend("a\nb");
    EXPECT_EQ(support::shownToastText(), "wait 3.0");
    EXPECT_EQ(sentMessages().size(), 1u);
    EXPECT_EQ(window->getInputBox()->getText(), "a\nb");
    step(2.0f);
    typeAndSend("a\nb");
    ASSERT_EQ(sentMessages().size(), 2u);
    EXPECT_NE(sentMessages()[1].payload.find(R"("message":"a[ %s ]b")"), std::string::npos) << sentMessages()[1].payload;

    // An empty box sends nothing and starts no delay; reopening starts the delay over.
    window->hidePopup();
    openWindow();
    EXPECT_LE(window->getSendCooldown(), 0.0f);
    typeAndSend("");
    EXPECT_EQ(sentMessages().size(), 2u);

    // Chat switched off: the window goes, yet the send still runs and the box is emptied.
    GameManager::SetSettingValue(E_SETTING::CHATTING_ENABLE, 0.0f);
    typeAndSend("off");
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(sentMessages().size(), 3u);
    EXPECT_NE(sentMessages()[2].payload.find(R"("message":"off")"), std::string::npos) << sentMessages()[2].payload;
    EXPECT_EQ(window->getInputBox()->getText(), "");
}

TEST_F(ChatTest, AnOwnMessageComesBackAsTheRightHandBubbleAndTheStoreKeepsAHundredRows) {
    openWindow();
    typeAndSend("hello");
    // The counterpart sends the line back to the room.
    receive("en-1", "Me", "hello");
    ASSERT_EQ(window->getRows(0).size(), 1u);
    ChattingText* own = window->getRows(0).front();
    EXPECT_EQ(own->getKind(), ChattingText::OWN);
    EXPECT_FALSE(own->getPortrait()->isVisible());
    EXPECT_FLOAT_EQ(own->getBubble()->getScaleX(), -1.0f);

    receive("en-1", "Ann", "hi");
    ChattingText* other = window->getRows(0).front();
    EXPECT_EQ(other->getKind(), ChattingText::OTHER);
    EXPECT_TRUE(other->getPortrait()->isVisible());
    EXPECT_GE(other->getBubble()->getContentSize().width, 126.0f);
    EXPECT_GE(other->getBubble()->getContentSize().height, 100.0f);
    receive("en-1", "[NOTIFY]", "maintenance soon");
    ChattingText* notice = window->getRows(0).front();
    EXPECT_EQ(notice->getKind(), ChattingText::NOTICE);
    EXPECT_GE(notice->getBubble()->getContentSize().width, 600.0f);
    EXPECT_GE(notice->getBubble()->getContentSize().height, 72.0f);
    EXPECT_FLOAT_EQ(notice->getBubble()->getPositionX(), ChattingText::kWidth / 2);

    for (int i = 0; i < 101; ++i) receive("en-1", "Ann", "n" + std::to_string(i));
    EXPECT_EQ(hud()->chatMessages[0].size(), 100u);
    ASSERT_EQ(window->getRows(0).size(), 100u);
    EXPECT_EQ(window->getRows(0).front()->getMessage().message, "n100");
    EXPECT_EQ(window->getRows(0).back()->getMessage().message, "n1");
    // Newest at the bottom of the content, oldest at the top.
    EXPECT_LT(window->getRows(0).front()->getPositionY(), window->getRows(0).back()->getPositionY());
}

TEST_F(ChatTest, AScrolledUpListKeepsItsPlaceForOthersAndReturnsForTheOwnMessage) {
    openWindow();
    for (int i = 0; i < 30; ++i) receive("en-1", "Ann", "line " + std::to_string(i));
    platform::ScrollView* area = window->getMessageArea();
    const platform::Vec2 up(0.0f, area->getMinContainerOffset().y + 200.0f);
    area->setContentOffset(up);
    ASSERT_EQ(window->getSavedOffset(), up);
    receive("en-1", "Ann", "more");
    EXPECT_EQ(area->getContentOffset(), up);
    // A message of another tab only lays the shown one out again.
    receive("Global-1", "Bo", "elsewhere");
    EXPECT_EQ(area->getContentOffset(), up);
    EXPECT_EQ(window->getRows(0).front()->getMessage().message, "more");
    receive("en-1", "Me", "mine");
    EXPECT_EQ(area->getContentOffset(), platform::Vec2::ZERO);
    // Rows far above the view are hidden.
    EXPECT_TRUE(window->getRows(0).front()->isVisible());
    EXPECT_FALSE(window->getRows(0).back()->isVisible());

    // Pulled past the newest row as a message comes: only the lowest offset bounds the place kept.
    const platform::Vec2 pulled(0.0f, 40.0f);
    area->setContentOffset(pulled);
    ASSERT_EQ(window->getSavedOffset(), pulled);
    receive("en-1", "Ann", "while pulled");
    EXPECT_EQ(area->getContentOffset(), pulled);
    const platform::Vec2 beyond(0.0f, area->getMinContainerOffset().y - 500.0f);
    area->setContentOffset(beyond);
    receive("en-1", "Ann", "while far up");
    EXPECT_EQ(area->getContentOffset(), area->getMinContainerOffset());
}

TEST_F(ChatTest, ABroadcastShowsOnTheBarForSevenSecondsFromTheLastOne) {
    receive("Global-1", "[SYSTEM]", R"({"type":12,"arg1":"Mira","arg2":31,"arg3":5001,"arg4":1})");
    EXPECT_TRUE(hud()->chatMessages[2].empty());
    ASSERT_TRUE(window->getBroadcastBar()->isVisible());
    EXPECT_TRUE(window->getBroadcastInfo()->isVisible());
    EXPECT_EQ(window->getBroadcastInfo()->getTag(), 5001);
    step(3.0f);
    receive("Global-1", "[SYSTEM]", R"({"type":12,"arg1":"Mira","arg2":31,"arg3":0})");
    EXPECT_FALSE(window->getBroadcastInfo()->isVisible());
    step(6.9f);
    EXPECT_TRUE(window->getBroadcastBar()->isVisible());
    step(0.1f);
    EXPECT_FALSE(window->getBroadcastBar()->isVisible());
}

TEST_F(ChatTest, LeavingTheGuildLeavesItsRoomAndTakesItsRowsOff) {
    guild().setIdx(7);
    guild().setName("Owls");
    openWindow();
    tapNode(window->getTab(1));
    receive("Guild-7", "Ann", "guild talk");
    ASSERT_EQ(window->getRows(1).size(), 1u);
    // Every row of the guild tab shows the player's own guild.
    EXPECT_EQ(window->getRows(1).front()->getMessage().guildName, "Owls");
    hud()->leaveGuildChat(7);
    guild().setIdx(0);
    EXPECT_EQ(server().emitted().back(), (Emitted{"leavechatroom", "Guild-7"}));
    EXPECT_TRUE(hud()->chatMessages[1].empty());
    EXPECT_TRUE(window->getRows(1).empty());
}

TEST_F(ChatTest, ARowsPortraitAndInfoButtonPlayTheButtonSound) {
    guild().setIdx(7);
    guild().setName("Owls");
    openWindow();
    tapNode(window->getTab(1));
    receive("Guild-7", "[SYSTEM]", R"({"type":12,"arg1":"Mira","arg2":31,"arg3":5001,"arg4":1})");
    receive("Guild-7", "Ann", "guild talk");
    ASSERT_EQ(window->getRows(1).size(), 2u);
    ChattingText* notice = window->getRows(1).back();
    ChattingText* other = window->getRows(1).front();
    ASSERT_TRUE(notice->getInfoButton()->isVisible());
    EXPECT_TRUE(support::playsSound("sound/ui/ui_button.mp3", [&] { tapNode(notice->getInfoButton()); }));
    EXPECT_TRUE(support::playsSound("sound/ui/ui_button.mp3", [&] { tapNode(other->getPortrait()); }));
    EXPECT_NE(hud()->getPopup("ChattingBlockPopup"), nullptr);
}

TEST_F(ChatTest, ADisabledChatHidesTheWindowOnTheNextDrawing) {
    openWindow();
    GameManager::SetSettingValue(E_SETTING::CHATTING_ENABLE, 0.0f);
    receive("en-1", "Ann", "hi");
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
