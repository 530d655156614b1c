#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/chat/chat_fixture.h"
#include "data/equipment/equipment_rows.h"
#include "data/equipment/equipment_tables.h"
#include "data/json_row.h"
#include "data/records/info_equip.h"
#include "features/equipment/mini_equip_popup.h"
#include "guild_generated.h"
#include "support/finished_buffer.h"
#include "support/held_transport.h"
#include "support/logged_lines.h"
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

// The link lost: the main scene drops the line, yet the window empties its box and holds the next
// line back for the delay as after any send.
TEST_F(ChatTest, ASendWhileTheLinkIsDownIsDroppedYetEmptiesTheBoxAndStartsTheDelay) {
    openWindow();
    ASSERT_TRUE(server().drop());
    ASSERT_FALSE(scene->isChatConnected());
    typeAndSend("lost");
    EXPECT_TRUE(sentMessages().empty());
    EXPECT_EQ(window->getInputBox()->getText(), "");
    EXPECT_FLOAT_EQ(window->getSendCooldown(), 3.0f);
    step(1.0f);
    typeAndSend("again");
    EXPECT_EQ(support::shownToastText(), "wait 3.0");
    EXPECT_EQ(window->getInputBox()->getText(), "again");
}

TEST_F(ChatTest, EachTabSendsToItsOwnRoom) {
    guild().setIdx(7);
    guild().setName("Owls");
    openWindow();
    const struct {
        int tab;
        const char* channel;
    } cases[] = {{2, "Global-1"}, {1, "Guild-7"}, {0, "en-1"}};
    // Each line sent counts once towards the titles earned by chatting.
    const support::LoggedLines logged;
    const char* const chatTitle = "portrait condition 10033 re-tested with 0, 0";
    int counted = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        tapNode(window->getTab(c.tab));
        ASSERT_EQ(window->getCategory(), c.tab);
        const std::size_t before = sentMessages().size();
        typeAndSend("to " + std::string(c.channel));
        ASSERT_EQ(sentMessages().size(), before + 1);
        EXPECT_NE(sentMessages().back().payload.find(R"("channel":")" + std::string(c.channel) + "\""), std::string::npos)
            << sentMessages().back().payload;
        // The guild's name and emblem go with every line, whatever the room.
        EXPECT_NE(sentMessages().back().payload.find(R"("guild_name":"Owls")"), std::string::npos);
        EXPECT_EQ(logged.count(chatTitle), ++counted);
        // Held back by the delay, a line counts nothing.
        typeAndSend("again");
        EXPECT_EQ(logged.count(chatTitle), counted);
        step(3.0f);
    }
}

// Each kind's bubble is its text plus the kind's margin, never below the kind's least size, and the
// row is as tall as the bubble reaches below its top, plus 16.
TEST_F(ChatTest, EachKindSizesItsBubbleFromItsTextAndTheRowFromTheBubble) {
    openWindow();
    const std::string longText(400, 'w');
    const struct {
        const char* name;
        std::string text;
        ChattingText::Kind kind;
        platform::Size least;
        platform::Size margin;
        float top;  // how far below the row's top the bubble starts
    } cases[] = {
        {"Ann", "hi", ChattingText::OTHER, {126, 100}, {64, 70}, 40},
        {"Ann", longText, ChattingText::OTHER, {126, 100}, {64, 70}, 40},
        {"Me", "hi", ChattingText::OWN, {126, 100}, {64, 70}, 0},
        {"Me", longText, ChattingText::OWN, {126, 100}, {64, 70}, 0},
        {"[NOTIFY]", "hi", ChattingText::NOTICE, {600, 72}, {0, 40}, 0},
        {"[NOTIFY]", longText, ChattingText::NOTICE, {600, 72}, {0, 40}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.text.size()));
        receive("en-1", c.name, c.text);
        ChattingText* row = window->getRows(0).front();
        ASSERT_EQ(row->getKind(), c.kind);
        const bool centred = c.kind == ChattingText::NOTICE;
        const platform::Size text = (centred ? row->getCentredLabel() : row->getMessageLabel())->getContentSize();
        const platform::Size bubble = row->getBubble()->getContentSize();
        EXPECT_FLOAT_EQ(bubble.width, std::max(c.least.width, text.width + c.margin.width));
        EXPECT_FLOAT_EQ(bubble.height, std::max(c.least.height, text.height + c.margin.height));
        EXPECT_FLOAT_EQ(row->getContentSize().height, c.top + bubble.height + 16);
    }
    // The long texts wrap, so that their bubbles grow past the least height.
    EXPECT_GT(window->getRows(0).front()->getBubble()->getContentSize().height, 72.0f);
}

// A line's text is set 570 wide whatever its length, so that a short line still has the wide bubble.
TEST_F(ChatTest, AShortLineKeepsTheFullWidthBubble) {
    openWindow();
    for (const char* name : {"Ann", "Me"}) {
        SCOPED_TRACE(name);
        receive("en-1", name, "hi");
        ChattingText* row = window->getRows(0).front();
        EXPECT_FLOAT_EQ(row->getMessageLabel()->getContentSize().width, 570.0f);
        EXPECT_FLOAT_EQ(row->getBubble()->getContentSize().width, 570.0f + 64.0f);
        EXPECT_FLOAT_EQ(row->getBubble()->getContentSize().height, 100.0f);
    }
}

TEST_F(ChatTest, AnotherPlayersGuildStandsBeforeHisName) {
    openWindow();
    receive("en-1", "Ann", "hi", R"("guild_name":"Owls","emblem1":4,"emblem2":5,"emblem3":6)");
    ChattingText* withGuild = window->getRows(0).front();
    EXPECT_TRUE(withGuild->getEmblem()->isVisible());
    EXPECT_FLOAT_EQ(withGuild->getEmblem()->getPositionX(), 76.0f);
    EXPECT_EQ(withGuild->getGuildLabel()->getString(), "Owls");
    EXPECT_FLOAT_EQ(withGuild->getGuildLabel()->getPositionX(), 110.0f);
    EXPECT_FLOAT_EQ(withGuild->getNameLabel()->getPositionX(),
                    110.0f + withGuild->getGuildLabel()->getContentSize().width + 6.0f);
    EXPECT_EQ(withGuild->getNameLabel()->getString(), "Ann");

    // Recycled for a sender without a guild, the row drops the emblem and the name moves left.
    for (int i = 0; i < 100; ++i) receive("en-1", "Bo", "n" + std::to_string(i));
    ASSERT_EQ(window->getRows(0).size(), 100u);
    ChattingText* without = window->getRows(0).front();
    EXPECT_EQ(without, withGuild);
    EXPECT_FALSE(without->getEmblem()->isVisible());
    EXPECT_EQ(without->getGuildLabel()->getString(), "");
    EXPECT_FLOAT_EQ(without->getGuildLabel()->getPositionX(), 76.0f);
    EXPECT_FLOAT_EQ(without->getNameLabel()->getPositionX(), 76.0f + without->getGuildLabel()->getContentSize().width + 6.0f);
}

// The window draws nothing while closed; opening draws the current tab from the store, and the tab
// is kept across a close.
TEST_F(ChatTest, MessagesKeptWhileClosedShowWhenTheWindowOpensOnTheTabLeftOpen) {
    for (const char* text : {"one", "two", "three"}) receive("en-1", "Ann", text);
    receive("Global-1", "Bo", "far");
    EXPECT_TRUE(window->getRows(0).empty());
    openWindow();
    ASSERT_EQ(window->getRows(0).size(), 3u);
    EXPECT_EQ(window->getRows(0).front()->getMessage().message, "three");
    EXPECT_EQ(window->getRows(0).back()->getMessage().message, "one");
    EXPECT_TRUE(window->getRows(2).empty());

    tapNode(window->getTab(2));
    ASSERT_EQ(window->getRows(2).size(), 1u);
    EXPECT_EQ(window->getRows(2).front()->getMessage().message, "far");
    window->hidePopup();
    receive("Global-1", "Bo", "later");
    EXPECT_EQ(window->getRows(2).front()->getMessage().message, "far");
    openWindow();
    EXPECT_EQ(window->getCategory(), 2);
    ASSERT_EQ(window->getRows(2).size(), 2u);
    EXPECT_EQ(window->getRows(2).front()->getMessage().message, "later");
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
    // A guild notice that names no equipment has no info button.
    receive("Guild-7", "[SYSTEM]", R"({"type":12,"arg1":"Mira","arg2":31,"arg3":0})");
    EXPECT_EQ(window->getRows(1).front()->getKind(), ChattingText::SYSTEM);
    EXPECT_FALSE(window->getRows(1).front()->getInfoButton()->isVisible());
}

// Both info buttons open the named equipment's card over the HUD, without a wearer; an index no
// equipment has opens nothing.
TEST_F(ChatTest, TheInfoButtonsOpenTheNamedEquipmentAndNothingForAnUnknownOne) {
    JsonDocument piece;
    piece.Parse(equipment_rows::piece(98701, 1, 1, 3).c_str());
    ASSERT_TRUE(GameManager::getInstance().LoadTableRow("equipment", false, piece));
    ASSERT_EQ(GameManager::getInstance().equipment().GetEquip(98702), nullptr);
    guild().setIdx(7);
    guild().setName("Owls");
    openWindow();
    tapNode(window->getTab(1));
    const auto shownCards = [&] {
        std::vector<MiniEquipPopup*> cards;
        for (PopupBase* popup : hud()->popupList) {
            if (auto* card = dynamic_cast<MiniEquipPopup*>(popup); card != nullptr && card->isVisible()) cards.push_back(card);
        }
        return cards;
    };
    const struct {
        const char* channel;  // the broadcast bar's for the global room, a row's for the guild room
        int index;
        bool opens;
    } cases[] = {{"Global-1", 98701, true}, {"Global-1", 98702, false}, {"Guild-7", 98701, true}, {"Guild-7", 98702, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.channel) + " " + std::to_string(c.index));
        receive(c.channel, "[SYSTEM]", R"({"type":12,"arg1":"Mira","arg2":31,"arg3":)" + std::to_string(c.index) + "}");
        const bool bar = std::string(c.channel) == "Global-1";
        platform::Node* info = bar ? window->getBroadcastInfo() : window->getRows(1).front()->getInfoButton();
        ASSERT_TRUE(info->isVisible());
        tapNode(info);
        const std::vector<MiniEquipPopup*> cards = shownCards();
        if (!c.opens) {
            EXPECT_TRUE(cards.empty());
            continue;
        }
        ASSERT_EQ(cards.size(), 1u);
        EXPECT_EQ(cards.front()->getEquip(), GameManager::getInstance().equipment().GetEquip(c.index));
        EXPECT_EQ(cards.front()->getWearer(), nullptr);
        EXPECT_EQ(cards.front()->getViewType(), MiniEquipPopup::VIEW_OWNED);
        cards.front()->hidePopup();
        step(0.0f);
    }
}

TEST_F(ChatTest, ADisabledChatHidesTheWindowOnTheNextDrawing) {
    openWindow();
    GameManager::SetSettingValue(E_SETTING::CHATTING_ENABLE, 0.0f);
    receive("en-1", "Ann", "hi");
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
