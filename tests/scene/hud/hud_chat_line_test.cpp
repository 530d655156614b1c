/*
 * Feeds chat lines to the HUD as if the server had sent them and checks where each one ends up: in
 * a toast, among the kept messages of its room, on the chat bar, in the chat window's broadcast or
 * in a banner. The sender's name decides first, as a blocked name is dropped and the system names
 * carry answers or notices; the room's category and the onBar flag decide the rest. Time matters
 * for notices, which hold the bar, the broadcast and the banner for different spans, so those
 * tests step the clock by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/records/info_equip.h"
#include "features/chat/chatting_popup.h"
#include "features/chat/chatting_text.h"
#include "features/guild/town_guild_raid_popup.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "platform/runtime/director.h"
#include "platform/scene/sprite.h"
#include "scene/hud/hud_fixture.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"

namespace {

using scene_test::HudTest;

// Lines under this name are not ordinary chat: their text is either an answer such as [FILTERING]
// or a JSON notice whose type picks the text to show.
constexpr const char* kSystem = "[SYSTEM]";
const platform::Color3B kNotice(252, 130, 245);
const platform::Color3B kLine(247, 245, 235);
const platform::Color3B kGuild(73, 186, 251);
const platform::Color3B kOwn(172, 244, 88);

// The HUD's chat line with its texts in place, the chat bar's two icons and the player "Me" in guild 7.
class HudChatLineTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Font and icon frames have to be there before runGameScene builds the chat bar that uses
        // them.
        resources.write("fonts/NotoSansCJKkr-Medium.otf", "font");
        addFrame("battle_btn_chatting_1.png", 20, 20);
        addFrame("battle_btn_chatting_2.png", 22, 22);
        UserInfo::getInstance().setNickname("Me");
        UserInfo::getInstance().getGuildInfo()->setIdx(7);
        runGameScene();
        // After the scene, which loads the shipped texts.
        Language::SetTextTable(0, {{"common_244", "Mind your words"},
                                   {"common_1075", "Your line was refused"},
                                   {"common_1074", "Refused: %s"},
                                   {"common_1325", "Your line was filtered"},
                                   {"common_846", "A new member asks to join"},
                                   {"common_593", "The raid opened"},
                                   {"common_2538", "Language room"},
                                   {"common_2809", "%s won %s"},
                                   {"item_31", "Gem"},
                                   {"str_broadcasting2", "Notice for %s"},
                                   {"str_broadcasting10", "%s made +%d %s"},
                                   {"equip_1005", "Blade"}});
        ui = hud();
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(ui->chatBar, nullptr);
        // The three nodes are looked up once by name and cast; the asserts below stop a test here
        // when the bar or the prebuilt window is not made as expected.
        line = dynamic_cast<ZubNode::ZubLabel*>(ui->chatBar->getChildByName("CHATLINE"));
        icon = dynamic_cast<platform::Sprite*>(ui->chatBar->getChildByName("CHATICON"));
        window = dynamic_cast<ChattingPopup*>(ui->getPrebuilt("ChattingPopup"));
        ASSERT_NE(line, nullptr);
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(window, nullptr);
    }

    // Nickname, guild, quest and block list live in the shared UserInfo, so what the tests changed
    // is put back by hand.
    void TearDown() override {
        InfoGuild* guild = UserInfo::getInstance().getGuildInfo();
        guild->setIdx(0);
        guild->setAlarmInfo(false);
        guild->setAlarmRaid(false);
        UserInfo::getInstance().setNickname("");
        UserInfo::getInstance().mainQuestIdx = 1;
        // The loop runs over a copy of the block list, because removeBlockUser shrinks the real
        // one and would upset an iteration over it.
        for (const CHATMSG& user : std::vector<CHATMSG>(UserInfo::getInstance().getBlockUser()))
            UserInfo::getInstance().removeBlockUser(user);
        HudTest::TearDown();
        Language::SetTextTable(0, {});
    }

    // Only the name, the message, the category and onBar vary between tests; the other arguments
    // are fixed. The emblem numbers are 1, 2 and 3, which is why a kept line is later expected to
    // have emblem3 equal to 3.
    void say(const std::string& name, const std::string& message, int category, bool onBar = true) {
        ui->recvChat("12:00", name, 3, message, "G", 1, 2, 3, category, onBar);
    }
    static void step(float seconds) { platform::Director::getInstance()->step(seconds); }
    // Adds up all three rooms, so a test can show that a line was kept nowhere without knowing
    // which room it might have gone to.
    std::size_t keptLines() const {
        return ui->chatMessages[0].size() + ui->chatMessages[1].size() + ui->chatMessages[2].size();
    }

    GameSceneUI* ui = nullptr;
    ZubNode::ZubLabel* line = nullptr;
    platform::Sprite* icon = nullptr;
    ChattingPopup* window = nullptr;
};

TEST_F(HudChatLineTest, TheServersAnswersAreToastsThatKeepAndShowNothing) {
    // One ordinary line goes first, so the bar has a text and the store has one message. The
    // answers below must leave both exactly as they are.
    say("Ann", "before", 0);
    const std::string bar = line->getString();
    ASSERT_EQ(bar, "Ann : before");
    const struct {
        const char* name;
        const char* message;
        const char* toast;
    } cases[] = {
        {"[BLOCK]", "Mind your words", "Your line was refused"},
        {"[BLOCK]", "too fast", "Refused: too fast"},
        // A refused line is the player's own text: it fills the format as text only.
        {"[BLOCK]", "%s%n%d", "Refused: %s%n%d"},
        {kSystem, "[FILTERING]", "Your line was filtered"},
    };
    // A refusal whose message equals the text of common_244 gets the fixed toast of common_1075;
    // another refusal is put into the format of common_1074, so "too fast" becomes "Refused: too
    // fast".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        toasts.clear();
        for (int category : {0, 1, 2}) say(c.name, c.message, category);
        // Each answer is sent once per room and toasted each time, which gives three equal toasts
        // whatever the category.
        EXPECT_EQ(toasts, std::vector<std::string>(3, c.toast));
        EXPECT_EQ(keptLines(), 1u);
        EXPECT_EQ(line->getString(), bar);
    }

    // A blocked sender is not heard at all, answers included.
    toasts.clear();
    // The second name is the one the server's refusals come under. Once it is blocked even they
    // stay silent, so the block list is asked before the line is treated as an answer.
    for (const char* name : {"Troll", "[BLOCK]"}) {
        CHATMSG blocked;
        blocked.name = name;
        UserInfo::getInstance().addBlockUser(blocked);
        say(name, "spam", 0);
        say(name, "spam", 1);
    }
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(keptLines(), 1u);
    EXPECT_EQ(line->getString(), bar);
}

TEST_F(HudChatLineTest, ALinesColourFollowsItsRoomAndTheOwnNameWinsOverTheGuildColour) {
    // Me in room 1 is the case that matters: both the guild colour and the own colour would fit,
    // and the own one is expected. Rooms 0 and 2 share the plain colour for other players.
    const struct {
        const char* name;
        int category;
        platform::Color3B colour;
    } cases[] = {
        {"Ann", 0, kLine}, {"Ann", 1, kGuild}, {"Me", 1, kOwn}, {"Me", 0, kOwn}, {"Ann", 2, kLine},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " in " << c.category);
        say(c.name, "hello", c.category);
        EXPECT_EQ(line->getString(), std::string(c.name) + " : hello");
        EXPECT_EQ(line->getColor(), c.colour);
        EXPECT_EQ(icon->getSpriteFrameName(), "battle_btn_chatting_2.png");
        // Asserted first because front() on an empty room is undefined. New messages are put in
        // front, so front() is the line just sent.
        ASSERT_FALSE(ui->chatMessages[c.category].empty());
        const CHATMSG& kept = ui->chatMessages[c.category].front();
        EXPECT_EQ(kept.name, c.name);
        EXPECT_EQ(kept.message, "hello");
        EXPECT_EQ(kept.rawMessage, "hello");
        EXPECT_EQ(kept.emblem3, 3u);
    }
    // Rows of a joined room are kept but leave the bar alone.
    say("Old", "row", 0, false);
    EXPECT_EQ(ui->chatMessages[0].front().name, "Old");
    EXPECT_EQ(line->getString(), "Ann : hello");
}

TEST_F(HudChatLineTest, TheBarShowsOneLineWithoutMarkupAndCutsALineTooWideForIt) {
    // The bar is 460 wide with its line at x 50: 394 are left, 37 letters of the 21-point font.
    const std::string fits = "Ann : " + std::string(31, 'a');
    // A line that is too wide keeps its first 25 units before the dots: 6 of the prefix and 19 of
    // the message.
    const std::string u25 = "Ann : " + std::string(19, 'a');
    std::string wide;
    std::string wideHead;
    for (int i = 0; i < 20; ++i) wide += "\xEA\xB0\x80";  // a wide letter of three bytes
    for (int i = 0; i < 19; ++i) wideHead += "\xEA\xB0\x80";
    std::string pairs;
    std::string pairsHead;
    // Each of these letters takes two units. After the 6 units of the prefix nine of them reach
    // 24; a tenth would need units 25 and 26, so nine are left.
    for (int i = 0; i < 40; ++i) pairs += "\xF0\x9F\x98\x80";  // two UTF-16 units each
    for (int i = 0; i < 9; ++i) pairsHead += "\xF0\x9F\x98\x80";
    const struct {
        std::string message;
        std::string shown;
    } cases[] = {
        {"two\nlines\n", "Ann : twolines"},
        {"[ff0000]red[-] and [255000000]more", "Ann : red and more"},
        {std::string(31, 'a'), fits},
        {std::string(40, 'a'), u25 + "..."},
        {wide, "Ann : " + wideHead + "..."},
        // The 25th unit would be the first half of a pair: the pair goes whole.
        {pairs, "Ann : " + pairsHead + "..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        say("Ann", c.message, 0);
        EXPECT_EQ(line->getString(), c.shown);
        // Markup, line breaks and width only shape what the bar shows; the message in the store
        // must still hold them for the chat window.
        EXPECT_EQ(ui->chatMessages[0].front().message, c.message) << "the kept line is as received";
    }

    // On a narrower bar a line under 26 bytes keeps all of its text and is still marked as cut.
    ui->chatBar->setTextureSize(platform::Size(200.0f, 44.0f));
    // "Ann : hello world!" has 18 letters, fewer than the 25 kept by a cut, so nothing is dropped,
    // yet the dots are added because the text is wider than the bar.
    say("Ann", "hello world!", 0);
    EXPECT_EQ(line->getString(), "Ann : hello world!...");
}

TEST_F(HudChatLineTest, ANoticeIsBroadcastNotKeptAndHoldsTheBarForThreeSeconds) {
    // The piece's index 1005 is what arg2 of the second notice refers to, and its name key leads
    // to the text "Blade" set up in the fixture.
    auto* blade = new InfoEquip();
    blade->setIndex(1005);
    blade->setNameKey("equip_1005");
    GameManager::getInstance().equipment().equipList.adopt(blade);
    say(kSystem, R"({"type":2,"arg1":"Mira"})", 2);
    // The notice came in room 2, yet none of the rooms has kept it: it lives only on the bar and
    // in the window's broadcast.
    EXPECT_EQ(keptLines(), 0u);
    EXPECT_EQ(line->getString(), "Notice for Mira");
    EXPECT_EQ(line->getColor(), kNotice);
    EXPECT_EQ(icon->getSpriteFrameName(), "battle_btn_chatting_1.png");
    EXPECT_FLOAT_EQ(ui->chatCooldown, 3.0f);
    ASSERT_TRUE(window->getBroadcastBar()->isVisible());
    EXPECT_EQ(window->getBroadcastLabel()->getString(), "Notice for Mira");
    EXPECT_FALSE(window->getBroadcastInfo()->isVisible());

    // A chat line a second later is kept, but the notice stays on the bar.
    step(1.0f);
    say("Ann", "hi", 0);
    EXPECT_EQ(ui->chatMessages[0].size(), 1u);
    EXPECT_EQ(line->getString(), "Notice for Mira");
    EXPECT_EQ(icon->getSpriteFrameName(), "battle_btn_chatting_1.png");
    // Another notice always takes the bar; a notice about a piece offers the piece on the window.
    say(kSystem, R"({"type":10,"arg1":"Mira","arg2":1005,"arg3":7})", 0);
    EXPECT_EQ(line->getString(), "Mira made +7 Blade");
    EXPECT_TRUE(window->getBroadcastInfo()->isVisible());
    EXPECT_EQ(window->getBroadcastInfo()->getTag(), 1005);
    // Two of the new three seconds are over, so Bob's first line is still held off the bar. Had
    // the time run on from the first notice, the bar would be free by now.
    step(2.0f);
    say("Bob", "yo", 0);
    EXPECT_EQ(line->getString(), "Mira made +7 Blade");
    // The third second ends the hold. The bar does not go back to lines it missed: it changes with
    // the next line that arrives.
    step(1.0f);
    say("Bob", "yo again", 0);
    EXPECT_EQ(line->getString(), "Bob : yo again");
    EXPECT_EQ(line->getColor(), kLine);
    EXPECT_EQ(icon->getSpriteFrameName(), "battle_btn_chatting_2.png");

    // The window's broadcast ends 7 s after the latest notice.
    EXPECT_TRUE(window->getBroadcastBar()->isVisible());
    // Three seconds have passed since the second notice, so this step reaches 6.9 s and the next
    // one 7.1 s, just either side of the end.
    step(3.9f);
    EXPECT_TRUE(window->getBroadcastBar()->isVisible());
    step(0.2f);
    EXPECT_FALSE(window->getBroadcastBar()->isVisible());
}

TEST_F(HudChatLineTest, AGuildNoticeIsKeptAsItsTextAndMarksTheOpenGuildWindows) {
    InfoGuild* guild = UserInfo::getInstance().getGuildInfo();
    platform::Node* guildWindow = ui->getPrebuilt("TownGuildPopup");
    ASSERT_NE(guildWindow, nullptr);

    // With the guild window closed nothing is marked.
    guildWindow->setVisible(false);
    say(kSystem, R"({"type":1})", 1);
    EXPECT_FALSE(guild->getAlarmInfo());
    ASSERT_EQ(ui->chatMessages[1].size(), 1u);
    EXPECT_EQ(ui->chatMessages[1].front().message, "A new member asks to join");
    // The kept message holds the readable text, while rawMessage keeps the JSON as it came.
    EXPECT_EQ(ui->chatMessages[1].front().rawMessage, R"({"type":1})");
    EXPECT_EQ(line->getString(), "A new member asks to join");
    EXPECT_EQ(line->getColor(), kNotice);
    EXPECT_FALSE(window->getBroadcastBar()->isVisible()) << "guild notices are no broadcasts";

    guildWindow->setVisible(true);
    say(kSystem, R"({"type":1})", 1, false);
    EXPECT_FALSE(guild->getAlarmInfo()) << "a joined room's rows mark nothing";
    // The guild window is open here, but this type belongs to the raid window, so neither flag may
    // change.
    say(kSystem, R"({"type":3})", 1);
    EXPECT_FALSE(guild->getAlarmInfo());
    EXPECT_FALSE(guild->getAlarmRaid()) << "no raid window is open";
    say(kSystem, R"({"type":2})", 1);
    EXPECT_TRUE(guild->getAlarmInfo());

    // A raid board shown on the HUD's list, without the reads its own showing makes.
    TownGuildRaidPopup* raid = TownGuildRaidPopup::create();
    ASSERT_NE(raid, nullptr);
    ui->addPopup(raid, false);
    raid->setVisible(true);
    // The HUD is told which raid window to look at; being on the popup list is not all this test
    // relies on. The pointer is cleared again at the end so that the HUD does not keep it.
    ui->setGuildRaidPopup(raid);
    say(kSystem, R"({"type":3})", 1);
    EXPECT_TRUE(guild->getAlarmRaid());
    ui->setGuildRaidPopup(nullptr);
}

TEST_F(HudChatLineTest, ARouletteNoticeShowsItsBannerLaterOnceTheMainQuestHasComeFarEnough) {
    // Checked before the function is replaced below, as afterwards only the test's own one could
    // be seen.
    ASSERT_TRUE(PacketManager::screens().chatNotice) << "the popups show the chat's banner";
    auto* item = new InfoItem();
    item->setIdx(31);
    item->setNameKey("item_31");
    GameManager::getInstance().equipment().itemList.adopt(item);
    setting("event_roulette_broadcast_mainquest", 5);
    std::vector<std::string> banners;
    auto saved = PacketManager::screens().chatNotice;
    // The replacement writes into a local vector by reference, so the saved function must be put
    // back before this test returns.
    PacketManager::screens().chatNotice = [&banners](const std::string& text) { banners.push_back(text); };
    const char* roulette = R"({"type":17,"arg1":"Mira","arg4":31})";

    // Quest 4 is one short of the setting's 5. The bar still shows the notice, and 12 s are more
    // than the banner's delay, so an empty list means that none was planned.
    UserInfo::getInstance().mainQuestIdx = 4;
    say(kSystem, roulette, 2);
    EXPECT_EQ(line->getString(), "Mira won Gem");
    step(12.0f);
    EXPECT_TRUE(banners.empty());

    // Quest 5 equals the setting, which is already enough.
    UserInfo::getInstance().mainQuestIdx = 5;
    say(kSystem, roulette, 2);
    // A later notice of another type takes the bar, but must neither replace the waiting banner
    // nor bring one of its own.
    say(kSystem, R"({"type":2,"arg1":"Mira"})", 2);
    // No banner after 11.4 s and one after 11.6 s pins the delay between these two.
    step(11.4f);
    EXPECT_TRUE(banners.empty());
    step(0.2f);
    EXPECT_EQ(banners, std::vector<std::string>{"Mira won Gem"});
    PacketManager::screens().chatNotice = saved;
}

TEST_F(HudChatLineTest, TheOpenChatWindowRedrawsItsRoomAndItsTitle) {
    say("Ann", "unseen", 0);
    EXPECT_TRUE(window->getRows(0).empty()) << "a closed window is not redrawn";

    // An open window adds the newest message as one new row in front.
    const float enabled = GameManager::GetSettingValue(E_SETTING::CHATTING_ENABLE);
    GameManager::SetSettingValue(E_SETTING::CHATTING_ENABLE, 1.0f);
    window->setVisible(true);
    say("Ann", "first", 0);
    // Room 0 now holds two messages, "unseen" and "first", but only the one that came while the
    // window was open has a row.
    ASSERT_EQ(window->getRows(0).size(), 1u);
    EXPECT_EQ(window->getRows(0).front()->getMessage().message, "first");
    say("Me", "mine", 0);
    ASSERT_EQ(window->getRows(0).size(), 2u);
    EXPECT_EQ(window->getRows(0).front()->getMessage().message, "mine");
    say("Bob", "guild", 1);
    EXPECT_EQ(window->getRows(0).front()->getMessage().message, "mine") << "another room's line leaves the rows shown";
    // Room 1 did keep Bob's line, but no rows are made for a room that is not the one shown.
    EXPECT_TRUE(window->getRows(1).empty());
    GameManager::SetSettingValue(E_SETTING::CHATTING_ENABLE, enabled);

    int hides = 0;
    auto saved = PacketManager::screens().hideLoading;
    // Counts the calls instead of hiding anything; the counter is a local, so the saved function
    // goes back at the end.
    PacketManager::screens().hideLoading = [&hides] { ++hides; };
    ui->recvChangeChannel(0);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(window->getChannelTitle()->getString(), "Language room");
    window->setVisible(false);
    // The title is emptied first, so a redraw of the closed window would show up as text. The
    // loading screen is still hidden, as the answer has arrived either way.
    window->getChannelTitle()->setString("");
    ui->recvChangeChannel(0);
    EXPECT_EQ(hides, 2);
    EXPECT_EQ(window->getChannelTitle()->getString(), "");
    PacketManager::screens().hideLoading = saved;
}

}  // namespace
