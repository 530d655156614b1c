#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/guild/info_guild.h"
#include "net/game_url_setting.h"
#include "platform/net/socket_io_client.h"
#include "platform/runtime/director.h"
#include "platform/scene/label.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/network_manager.h"
#include "state/user_info.h"
#include "support/chat_counterpart.h"
#include "support/frame_stepper.h"
#include "support/main_thread_pump.h"
#include "support/platform_test.h"
#include "support/socket_server_double.h"
#include "support/resource_dir.h"
#include "support/temp_dir.h"
#include "toolkit/language.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_manager.h"

namespace {

using support::SocketServerDouble;
using Emitted = SocketServerDouble::Emitted;

class GameSceneChatTest : public support::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The chat bar's line is in this font.
        resources.write("fonts/NotoSansCJKkr-Medium.otf", "font");
        Language::SetLanguage(0);
        UserInfo::getInstance().getGuildInfo()->setIdx(7);
        GameUrlSetting::getInstance().SetChatUrl("http://127.0.0.1:7001/");
        GameScene::SetChatTransportFactory([this] {
            servers.push_back(std::make_shared<SocketServerDouble>());
            return servers.back();
        });
        auto* director = platform::Director::getInstance();
        director->replaceScene(GameScene::createScene());
        director->step(0.0f);
        game = GameScene::getInstance();
        ASSERT_NE(game, nullptr);
        hud = GameSceneUI::getInstance();
        ASSERT_NE(hud, nullptr);
        // The first data may already have opened the link; every test starts from a fresh one.
        game->ConnectChatServer(0.0f);
        ASSERT_FALSE(servers.empty());
    }
    void TearDown() override {
        GameScene::SetChatTransportFactory({});
        GameUrlSetting::getInstance().Clear();
        UserInfo::getInstance().getGuildInfo()->setIdx(0);
        for (const CHATMSG& user : std::vector<CHATMSG>(UserInfo::getInstance().getBlockUser()))
            UserInfo::getInstance().removeBlockUser(user);
        PopupManager::getInstance()->deletePopupManager();
        PlatformTest::TearDown();
    }

    SocketServerDouble& server() { return *servers.back(); }

    // The opening, the namespace and the chat server's own confirmation.
    void confirm(const char* payload = "{\"result\":true}") {
        ASSERT_TRUE(server().openSession());
        ASSERT_TRUE(server().confirmNamespace());
        ASSERT_TRUE(server().serverEmit("connectserver", payload));
    }
    std::vector<Emitted> joins() const {
        std::vector<Emitted> found;
        for (const Emitted& e : servers.back()->emitted()) {
            if (e.event == "joinchatroom") found.push_back(e);
        }
        return found;
    }
    static std::vector<Emitted> roomJoins(std::initializer_list<const char*> rooms) {
        std::vector<Emitted> expected;
        for (const char* room : rooms) expected.push_back({"joinchatroom", room});
        return expected;
    }

    testing_support::ResourceDir resources;
    std::vector<std::shared_ptr<SocketServerDouble>> servers;
    GameScene* game = nullptr;
    GameSceneUI* hud = nullptr;
};

TEST_F(GameSceneChatTest, TheConfirmationJoinsTheGlobalLanguageAndGuildRoomsInOrder) {
    EXPECT_FALSE(game->isChatConnected());
    confirm();
    EXPECT_TRUE(game->isChatConnected());
    EXPECT_EQ(joins(), roomJoins({"Global-1", "en-1", "Guild-7"}));
    EXPECT_EQ(game->getJoinedChatRooms(), (std::vector<std::string>{"Global-1", "en-1", "Guild-7"}));
}

TEST_F(GameSceneChatTest, WithoutAGuildOnlyTheGlobalAndLanguageRoomsAreJoined) {
    UserInfo::getInstance().getGuildInfo()->setIdx(0);
    Language::SetLanguage(4);
    confirm();
    EXPECT_EQ(joins(), roomJoins({"Global-1", "fr-1"}));
}

TEST_F(GameSceneChatTest, AConfirmationThatIsNotATrueResultJoinsNothing) {
    const char* payloads[] = {"{\"result\":false}", "{\"result\":1}", "{}", "\"yes\"", "[true]", "{\"result\":tru"};
    for (const char* payload : payloads) {
        game->ConnectChatServer(0.0f);
        confirm(payload);
        EXPECT_TRUE(joins().empty()) << payload;
        EXPECT_FALSE(game->isChatConnected()) << payload;
    }
}

TEST_F(GameSceneChatTest, SendsGoOutOnlyOnAConfirmedLinkAndTheMessageIsWrittenByTheJsonWriter) {
    game->SendChatMessage("Global-1", "early", 1, "Hero1", 5, "G1", -1, 0, 2);
    game->SendJoinChatRoom("Guild-9");
    game->SendLeaveChatRoom("Guild-9");
    ASSERT_TRUE(server().openSession());
    ASSERT_TRUE(server().confirmNamespace());
    game->SendChatMessage("Global-1", "still early", 1, "Hero1", 5, "G1", -1, 0, 2);
    EXPECT_TRUE(server().emitted().empty());

    ASSERT_TRUE(server().serverEmit("connectserver", "{\"result\":true}"));
    game->SendChatMessage("Global-1", "say \"hi\"", 123, "Hero1", 5, "G1", -1, 0, 2);
    game->SendChatMessage("Guild-7", "back\\slash", -2147483647 - 1, "", 0, "", 2147483647, -1, -1);
    game->SendLeaveChatRoom("Guild-7");
    const std::vector<Emitted> sent = server().emitted();
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_EQ(sent[3], (Emitted{"chatmessage",
                                "{\"channel\":\"Global-1\",\"message\":\"say \\\"hi\\\"\",\"useridx\":123,\"name\":"
                                "\"Hero1\",\"emblemidx\":5,\"guild_name\":\"G1\",\"emblem1\":-1,\"emblem2\":0,"
                                "\"emblem3\":2}"}));
    EXPECT_EQ(sent[4], (Emitted{"chatmessage",
                                "{\"channel\":\"Guild-7\",\"message\":\"back\\\\slash\",\"useridx\":-2147483648,"
                                "\"name\":\"\",\"emblemidx\":0,\"guild_name\":\"\",\"emblem1\":2147483647,"
                                "\"emblem2\":-1,\"emblem3\":-1}"}));
    EXPECT_EQ(sent[5], (Emitted{"leavechatroom", "Guild-7"}));
}

TEST_F(GameSceneChatTest, AnErrorWhileConnectedReconnectsOnceFiveSecondsLaterAndJoinsAgain) {
    confirm();
    const std::size_t before = servers.size();
    std::weak_ptr<NetworkManager> first = game->chatManager;
    ASSERT_TRUE(server().drop("the socket dropped (End of File, code 1006)"));
    EXPECT_FALSE(game->isChatConnected());
    EXPECT_TRUE(game->isChatReconnectPending());
    // A second report of the loss keeps the one reconnect.
    game->ReConnectChatServer();
    support::stepFor(4.9f);
    EXPECT_EQ(servers.size(), before);
    support::stepFor(0.2f);
    ASSERT_EQ(servers.size(), before + 1);
    EXPECT_FALSE(game->isChatReconnectPending());
    EXPECT_NE(game->chatManager, first.lock());
    // The old connection asks nothing more.
    EXPECT_FALSE(servers[before - 1]->listening());
    support::stepFor(11.0f);
    EXPECT_EQ(servers.size(), before + 1);
    confirm();
    EXPECT_EQ(joins(), roomJoins({"Global-1", "en-1", "Guild-7"}));
}

TEST_F(GameSceneChatTest, AFailureOrCloseBeforeTheConfirmationAlsoReconnectsOnce) {
    const struct {
        const char* name;
        bool (*end)(SocketServerDouble& server);
    } cases[] = {
        {"refused", [](SocketServerDouble& s) { return s.drop("the socket did not open (Connection refused)"); }},
        {"no opening", [](SocketServerDouble& s) { return s.accept() && s.deliver("not a packet"); }},
        {"socket closed", [](SocketServerDouble& s) { return s.accept() && s.closeFromServer(); }},
        {"session closed", [](SocketServerDouble& s) { return s.openSession() && s.deliver("1"); }},
        {"namespace refused", [](SocketServerDouble& s) { return s.openSession() && s.deliver("44{\"message\":\"full\"}"); }},
        {"dropped while opening", [](SocketServerDouble& s) { return s.openSession() && s.drop(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game->ConnectChatServer(0.0f);
        const std::size_t before = servers.size();
        ASSERT_TRUE(c.end(server()));
        EXPECT_TRUE(game->isChatReconnectPending());
        support::stepFor(5.05f);
        EXPECT_EQ(servers.size(), before + 1);
        support::stepFor(6.0f);
        EXPECT_EQ(servers.size(), before + 1);
    }
}

TEST_F(GameSceneChatTest, ConnectingAgainClosesThePreviousConnection) {
    confirm();
    SocketServerDouble& old = server();
    std::shared_ptr<NetworkManager> oldManager = game->chatManager;
    game->ConnectChatServer(0.0f);
    EXPECT_EQ(old.sent().back(), "41");
    EXPECT_TRUE(old.closedByClient());
    EXPECT_FALSE(oldManager->connected);
    EXPECT_TRUE(game->getJoinedChatRooms().empty());
    // The old server's late news reaches nobody and schedules nothing.
    EXPECT_FALSE(old.deliver("1"));
    EXPECT_FALSE(game->isChatReconnectPending());
}

TEST_F(GameSceneChatTest, WithoutAChatAddressNoConnectionIsMade) {
    const std::size_t before = servers.size();
    GameUrlSetting::getInstance().SetChatUrl("");
    game->ConnectChatServer(0.0f);
    EXPECT_EQ(game->chatClient, nullptr);
    EXPECT_EQ(servers.size(), before);
    EXPECT_FALSE(game->isChatReconnectPending());
}

TEST_F(GameSceneChatTest, IncomingMessagesReachTheRoomOfTheirChannel) {
    const struct {
        const char* channel;
        int category;
    } cases[] = {{"Global-1", 2}, {"en-1", 0}, {"ALL", 0}, {"Guild-7", 1}, {"Guild-8", 2}, {"fr-1", 2}, {"", 2}};
    for (const auto& c : cases) EXPECT_EQ(NetworkManager::categoryOf(c.channel), c.category) << c.channel;

    // Before the chat server's confirmation nothing is taken.
    ASSERT_TRUE(server().openSession());
    ASSERT_TRUE(server().confirmNamespace());
    ASSERT_TRUE(server().serverEmit("chatmessage", "\"{\\\"channel\\\":\\\"en-1\\\",\\\"name\\\":\\\"early\\\"}\""));
    ASSERT_TRUE(server().serverEmit("connectserver", "{\"result\":true}"));
    for (auto& room : hud->chatMessages) EXPECT_TRUE(room.empty());

    ASSERT_TRUE(server().serverEmit(
        "chatmessage",
        "\"{\\\"channel\\\":\\\"Guild-7\\\",\\\"time\\\":\\\"12:00\\\",\\\"name\\\":\\\"Ann\\\",\\\"message\\\":"
        "\\\"hi \\\\\\\"all\\\\\\\"\\\",\\\"guild_name\\\":\\\"G\\\",\\\"emblemidx\\\":4,\\\"emblem1\\\":1,"
        "\\\"emblem2\\\":2,\\\"emblem3\\\":-1}\""));
    ASSERT_EQ(hud->chatMessages[1].size(), 1u);
    const CHATMSG& line = hud->chatMessages[1].front();
    EXPECT_EQ(line.time, "12:00");
    EXPECT_EQ(line.userName, "Ann");
    EXPECT_EQ(line.message, "hi \"all\"");
    EXPECT_EQ(line.guildName, "G");
    EXPECT_EQ(line.userEmblem, 4);
    EXPECT_EQ(line.guildEmblem1, 1);
    EXPECT_EQ(line.guildEmblem3, -1);

    // A server notice carries no guild fields, whatever it sends; an object argument is taken too.
    // The guild room keeps its notices (other rooms broadcast theirs).
    ASSERT_TRUE(server().serverEmit(
        "chatmessage",
        "{\"channel\":\"Guild-7\",\"time\":5,\"name\":\"[SYSTEM]\",\"message\":\"up\",\"guild_name\":\"X\",\"emblem1\":9}"));
    ASSERT_EQ(hud->chatMessages[1].size(), 2u);
    EXPECT_EQ(hud->chatMessages[1].front().time, "5");
    EXPECT_EQ(hud->chatMessages[1].front().rawMessage, "up");
    EXPECT_EQ(hud->chatMessages[1].front().guildName, "");
    EXPECT_EQ(hud->chatMessages[1].front().guildEmblem1, 0);
    ASSERT_TRUE(server().serverEmit("chatmessage", "{\"channel\":\"Global-1\",\"name\":\"[SYSTEM]\",\"message\":\"up\"}"));
    EXPECT_TRUE(hud->chatMessages[2].empty());

    // Payloads that are no object, and fields of the wrong kind, change nothing or stay empty.
    for (const char* bad : {"\"not json\"", "\"[1,2]\"", "7", "\"\"", "null"}) {
        ASSERT_TRUE(server().serverEmit("chatmessage", bad)) << bad;
    }
    ASSERT_TRUE(server().serverEmit("chatmessage", "{\"channel\":3,\"name\":[1],\"emblemidx\":\"4\"}"));
    ASSERT_EQ(hud->chatMessages[2].size(), 1u);
    EXPECT_EQ(hud->chatMessages[2].front().userName, "");
    EXPECT_EQ(hud->chatMessages[2].front().userEmblem, 0);

    // A blocked sender is dropped.
    CHATMSG blocked;
    blocked.userName = "Troll";
    UserInfo::getInstance().addBlockUser(blocked);
    ASSERT_TRUE(server().serverEmit("chatmessage", "{\"channel\":\"en-1\",\"name\":\"Troll\",\"message\":\"x\"}"));
    EXPECT_TRUE(hud->chatMessages[0].empty());
}

TEST_F(GameSceneChatTest, AJoinedRoomsRowsReplaceItsKeptLinesAndTheListKeepsTheNewestHundred) {
    confirm();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(server().serverEmit("chatmessage", "{\"channel\":\"en-1\",\"name\":\"old\"}"));
    }
    ASSERT_TRUE(server().serverEmit("chatmessage", "{\"channel\":\"Global-1\",\"name\":\"global\"}"));
    ASSERT_TRUE(server().serverEmit(
        "joinchatroom",
        "{\"channel\":\"en-1\",\"rows\":[{\"name\":\"a\",\"message\":\"1\"},7,{\"name\":\"b\",\"message\":\"2\"}]}"));
    ASSERT_EQ(hud->chatMessages[0].size(), 2u);
    EXPECT_EQ(hud->chatMessages[0][0].userName, "b");
    EXPECT_EQ(hud->chatMessages[0][1].userName, "a");
    EXPECT_EQ(hud->chatMessages[2].size(), 1u);
    // Rows that are no list leave the room emptied.
    ASSERT_TRUE(server().serverEmit("joinchatroom", "{\"channel\":\"en-1\",\"rows\":{}}"));
    EXPECT_TRUE(hud->chatMessages[0].empty());

    std::string rows;
    for (int i = 0; i < 101; ++i) {
        rows += (i ? "," : "") + std::string("{\"name\":\"n") + std::to_string(i) + "\"}";
    }
    ASSERT_TRUE(server().serverEmit("joinchatroom", "{\"channel\":\"Global-1\",\"rows\":[" + rows + "]}"));
    ASSERT_EQ(hud->chatMessages[2].size(), GameSceneUI::kChatLinesKept);
    EXPECT_EQ(hud->chatMessages[2].front().userName, "n100");
    EXPECT_EQ(hud->chatMessages[2].back().userName, "n1");
}

TEST_F(GameSceneChatTest, TheLinkJoinsTalksAndReconnectsWithTheRealChatCounterpart) {
    if (const std::optional<std::string> why = support::ChatCounterpart::missing()) GTEST_SKIP() << *why;
    testing_support::TempDir folder;
    support::ChatCounterpart chat(folder.path() + "chat.log");
    ASSERT_TRUE(chat.start()) << "the chat counterpart did not start";
    GameScene::SetChatTransportFactory({});
    GameUrlSetting::getInstance().SetChatUrl(chat.url());
    game->ConnectChatServer(0.0f);

    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return game->getJoinedChatRooms().size() == 3; }));
    EXPECT_TRUE(game->isChatConnected());
    EXPECT_EQ(game->getJoinedChatRooms(), (std::vector<std::string>{"Global-1", "en-1", "Guild-7"}));
    game->SendChatMessage("Global-1", "say \"hi\"", 123, "Hero1", 5, "G1", 1, 0, 2);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !hud->chatMessages[2].empty(); }));
    EXPECT_EQ(hud->chatMessages[2].front().userName, "Hero1");
    EXPECT_EQ(hud->chatMessages[2].front().message, "say \"hi\"");
    EXPECT_EQ(hud->chatMessages[2].front().guildEmblem3, 2);
    // The line comes back from the server onto the chat bar.
    ASSERT_NE(hud->chatBar, nullptr);
    auto* bar = dynamic_cast<platform::Label*>(hud->chatBar->getChildByName("CHATLINE"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getString(), "Hero1 : say \"hi\"");
    const std::string log = chat.log();
    for (const char* line : {"joinchatroom Global-1", "joinchatroom en-1", "joinchatroom Guild-7", "chatmessage Global-1"})
        EXPECT_NE(log.find(line), std::string::npos) << line << " in " << log;

    // The counterpart going away is a failure the link answers with its one reconnect.
    chat.stop();
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !game->isChatConnected(); }));
    EXPECT_TRUE(game->isChatReconnectPending());
    EXPECT_EQ(game->chatClient->state(), platform::SocketIOClient::State::Failed);
}

}  // namespace
