/*
 * Follows the scene's chat link from the opening of the socket to the lines in the HUD, with a
 * scripted server in place of the network and one final run against a real counterpart. A
 * connection has its own client and manager. The server's connectserver event makes the manager
 * join the rooms; from then on sends go out and incoming messages are sorted into the HUD's rooms.
 * Losing a link after that event schedules one reconnect five seconds later, and a manager that
 * has been replaced is ignored. Session, namespace and confirmation must come in that order, which
 * the fixture's confirm walks through.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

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

// A document as the chat server sends it: one JSON string holding the document's text.
std::string quoted(const std::string& document) {
    // The writer is given the length, so the text is taken whole whatever bytes it holds. It
    // escapes inner quotes and backslashes: {"a":1} becomes "{\"a\":1}", outer quotes included.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.String(document.data(), static_cast<rapidjson::SizeType>(document.size()));
    return {buffer.GetString(), buffer.GetSize()};
}

// Gives a test a running scene with language 0 and guild 7. A connection attempt adds one double
// to servers, so the size of that list counts the attempts, and its last element is the far end of
// the current link.
class GameSceneChatTest : public support::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The chat bar's line is in this font.
        resources.write("fonts/NotoSansCJKkr-Medium.otf", "font");
        Language::SetLanguage(0);
        UserInfo::getInstance().getGuildInfo()->setIdx(7);
        GameUrlSetting::getInstance().SetChatUrl("http://127.0.0.1:7001/");
        // Has to be in place before the scene is built, because the build can already open a link.
        // The function captures this, so TearDown takes it out again before the fixture goes away.
        GameScene::SetChatTransportFactory([this] {
            servers.push_back(std::make_shared<SocketServerDouble>());
            return servers.back();
        });
        auto* director = platform::Director::getInstance();
        director->replaceScene(GameScene::createScene());
        // The new scene takes over during the director's step, so the scene and HUD instances are
        // read after it.
        director->step(0.0f);
        game = GameScene::getInstance();
        ASSERT_NE(game, nullptr);
        hud = GameSceneUI::getInstance();
        ASSERT_NE(hud, nullptr);
        // The first data may already have opened the link; every test starts from a fresh one.
        game->ConnectChatServer(0.0f);
        ASSERT_FALSE(servers.empty());
    }
    // The factory, the address, the guild and the block list are global and would carry over into
    // the next test.
    void TearDown() override {
        GameScene::SetChatTransportFactory({});
        GameUrlSetting::getInstance().Clear();
        UserInfo::getInstance().getGuildInfo()->setIdx(0);
        // Walks over a copy, because each removal changes the list itself.
        for (const CHATMSG& user : std::vector<CHATMSG>(UserInfo::getInstance().getBlockUser()))
            UserInfo::getInstance().removeBlockUser(user);
        PopupManager::getInstance()->deletePopupManager();
        PlatformTest::TearDown();
    }

    // The double of the newest connection. The answer changes with each connect, so a test that
    // needs an older link takes its reference beforehand or uses the index in servers.
    SocketServerDouble& server() { return *servers.back(); }

    // The opening, the namespace and the chat server's own confirmation.
    void confirm(const std::string& payload = quoted(R"({"result":true})")) {
        // Each step needs the one before it. A failing ASSERT in this helper returns from the
        // helper only, and the test body goes on.
        ASSERT_TRUE(server().openSession());
        ASSERT_TRUE(server().confirmNamespace());
        ASSERT_TRUE(server().serverEmit("connectserver", payload));
    }
    std::vector<Emitted> joins() const {
        // Looks at the newest link alone, so joins made on earlier links do not count.
        std::vector<Emitted> found;
        for (const Emitted& e : servers.back()->emitted()) {
            if (e.event == "joinchatroom") found.push_back(e);
        }
        return found;
    }
    // Builds the list that joins must equal, so one comparison covers the rooms, their order and
    // the absence of further joins.
    static std::vector<Emitted> roomJoins(std::initializer_list<const char*> rooms) {
        std::vector<Emitted> expected;
        for (const char* room : rooms) expected.push_back({"joinchatroom", room});
        return expected;
    }

    testing_support::ResourceDir resources;
    // The doubles are shared with the connections that use them and are kept until the test ends,
    // so a link can still be examined after it has been replaced.
    std::vector<std::shared_ptr<SocketServerDouble>> servers;
    GameScene* game = nullptr;
    GameSceneUI* hud = nullptr;
};

// The names follow from the fixture: language 0 gives en-1 and guild index 7 gives Guild-7. The
// rooms are compared as the server received them and as the scene remembers them.
TEST_F(GameSceneChatTest, TheConfirmationJoinsTheGlobalLanguageAndGuildRoomsInOrder) {
    EXPECT_FALSE(game->isChatConnected());
    confirm();
    EXPECT_TRUE(game->isChatConnected());
    EXPECT_EQ(joins(), roomJoins({"Global-1", "en-1", "Guild-7"}));
    EXPECT_EQ(game->getJoinedChatRooms(), (std::vector<std::string>{"Global-1", "en-1", "Guild-7"}));
}

TEST_F(GameSceneChatTest, TheSceneConnectsTheChatWhetherOrNotTheOfficeTutorialPlays) {
    UserInfo& user = UserInfo::getInstance();
    const std::vector<int> finished = user.completedTutorials;
    for (const bool done : {false, true}) {
        user.completedTutorials = done ? std::vector<int>{1} : std::vector<int>{};
        // A pass builds a new scene and must add exactly one double: none would mean no
        // connection, two a connection made twice.
        const std::size_t before = servers.size();
        platform::Director::getInstance()->replaceScene(GameScene::createScene());
        platform::Director::getInstance()->step(0.0f);
        EXPECT_EQ(servers.size(), before + 1) << "office tutorial done: " << done;
        ASSERT_NE(GameScene::getInstance(), nullptr);
        EXPECT_NE(GameScene::getInstance()->chatClient, nullptr);
    }
    user.completedTutorials = finished;
}

TEST_F(GameSceneChatTest, WithoutAGuildOnlyTheGlobalAndLanguageRoomsAreJoined) {
    // Index 0 stands for no guild, so no Guild-0 is joined, and language 4 gives the room fr-1.
    UserInfo::getInstance().getGuildInfo()->setIdx(0);
    Language::SetLanguage(4);
    confirm();
    EXPECT_EQ(joins(), roomJoins({"Global-1", "fr-1"}));
}

TEST_F(GameSceneChatTest, AConfirmationThatIsNotATrueResultJoinsNothingYetTheLinkIsUp) {
    // False with and without quotes, a number in place of true, a missing field, text that is no
    // JSON, a list, a document cut short and a bare number. Joining takes the JSON value true.
    const std::string payloads[] = {quoted(R"({"result":false})"), R"({"result":false})", R"({"result":1})", "{}",
                                    quoted("yes"), "[true]", quoted(R"({"result":tru)"), "5"};
    for (const std::string& payload : payloads) {
        // A fresh link for each payload, so neither joins nor the connected flag are left from the
        // one before.
        game->ConnectChatServer(0.0f);
        confirm(payload);
        EXPECT_TRUE(joins().empty()) << payload;
        EXPECT_TRUE(game->isChatConnected()) << payload;
    }
    // Messages can still be sent; the server decides, a bracketed name included.
    game->SendChatMessage("en-1", "x", 1, "Hero1", 0, "", 0, 0, 0);
    game->SendChatMessage("en-1", "x", 1, "[SYSTEM]", 0, "", 0, 0, 0);
    // The two messages are the only events on this last link, since no join was sent on it.
    EXPECT_EQ(server().emitted().size(), 2u);
}

TEST_F(GameSceneChatTest, TheQuotedConfirmationJoinsTheRoomsOfTheLanguageAndGuild) {
    const struct {
        int guild;
        std::vector<Emitted> rooms;
    } cases[] = {{0, roomJoins({"Global-1", "en-1"})}, {7, roomJoins({"Global-1", "en-1", "Guild-7"})}};
    // The loop ends with guild 7, which the check of the raw argument below relies on.
    for (const auto& c : cases) {
        UserInfo::getInstance().getGuildInfo()->setIdx(c.guild);
        game->ConnectChatServer(0.0f);
        confirm(quoted(R"({"result":true})"));
        EXPECT_EQ(joins(), c.rooms) << c.guild;
    }
    // The raw argument text, as a client that does not unquote strings hands it on, is read alike.
    game->ConnectChatServer(0.0f);
    ASSERT_TRUE(server().openSession());
    ASSERT_TRUE(server().confirmNamespace());
    // Calls the handler directly, past the connection that would have taken the quotes off.
    game->chatManager->onConnectServer(*game->chatClient, quoted(R"({"result":true})"));
    EXPECT_EQ(joins(), roomJoins({"Global-1", "en-1", "Guild-7"}));
    // An empty argument changes nothing.
    game->ConnectChatServer(0.0f);
    game->chatManager->onConnectServer(*game->chatClient, "");
    EXPECT_FALSE(game->chatManager->connected);
}

TEST_F(GameSceneChatTest, UnescapingGivesTheDocumentTextWithInnerQuotesKept) {
    // These are raw strings, so each backslash is a real character. The outer quotes go and one
    // layer of quote escaping is undone: \\\" becomes \", which the inner document still needs.
    // The pair \n stays two characters. Text too short to hold two quotes gives an empty result.
    const struct {
        const char* argument;
        const char* document;
    } cases[] = {
        {R"("{\"name\":\"Ann\"}")", R"({"name":"Ann"})"},
        {R"("{\"message\":\"say \\\"hi\\\"\"}")", R"({"message":"say \"hi\""})"},
        {R"("a\nb")", R"(a\nb)"},
        {R"("")", ""},
        {"x", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(NetworkManager::UnescapeJson(c.argument), c.document) << c.argument;
    // Inserted text is not searched again, otherwise turning a into aa would never end. An empty
    // pattern returns the input unchanged.
    EXPECT_EQ(NetworkManager::ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(NetworkManager::ReplaceAll("abcabc", "bc", ""), "aa");
    EXPECT_EQ(NetworkManager::ReplaceAll("abc", "", "x"), "abc");
}

// The socket client hands a string argument on as its text, the document itself; a raw argument
// may still be in its quotes. The handlers read both with the JSON reader. Unescaping by text
// replacement would cut the braces off the first, and in the second keeps quotes right but doubles
// every backslash of a player's text, and one that ends in a backslash no longer parses at all.
TEST_F(GameSceneChatTest, APlayersTextArrivesAsTypedWhereUnescapingByReplacementWouldCorruptIt) {
    confirm();
    // Serves as the sender's name in each case and as the message in the last one.
    const std::string wide(9000, 'x');
    const struct {
        std::string text;
        bool replacementCorrupts;
    } cases[] = {
        {"C:\\dir\\file", true}, {"ends with \\", true}, {"a \\\"quoted\\\" slash", true},
        {"say \"hi\"", false},      {wide, false},
    };
    // Gives the message as it would read after unescaping by replacement, or nullopt if the result
    // does not parse or holds no message string.
    const auto replacedMessage = [](const std::string& argument) -> std::optional<std::string> {
        rapidjson::Document replaced;
        replaced.Parse(NetworkManager::UnescapeJson(argument).c_str());
        if (replaced.HasParseError() || !replaced.IsObject() || !replaced.HasMember("message") ||
            !replaced["message"].IsString())
            return std::nullopt;
        return std::string(replaced["message"].GetString());
    };
    for (const auto& c : cases) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        writer.StartObject();
        writer.Key("channel");
        writer.String("Global-1");
        writer.Key("name");
        writer.String(wide.c_str());
        writer.Key("message");
        writer.String(c.text.data(), static_cast<rapidjson::SizeType>(c.text.size()));
        writer.EndObject();
        const std::string document(buffer.GetString(), buffer.GetSize());
        const std::string argument = quoted(document);
        // Through the connection, which unquotes it, and as the raw argument.
        ASSERT_TRUE(server().serverEmit("chatmessage", argument));
        game->chatManager->onChatMessage(*game->chatClient, argument);
        // Room 2 is the global one. Both deliveries of the same text must be there, and they are
        // compared one by one.
        ASSERT_GE(hud->chatMessages[2].size(), 2u) << c.text;
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(hud->chatMessages[2][i].message, c.text) << i;
            // Long texts are taken whole: the connection itself bounds a message.
            EXPECT_EQ(hud->chatMessages[2][i].name, wide) << i;
        }
        // Empties the room, so the next case's two lines are again all it holds.
        hud->clearChaMsg(2);

        EXPECT_EQ(replacedMessage(document), std::nullopt) << c.text;
        // An empty optional differs from any string, so a text that no longer parses counts as
        // corrupted just like one that changed.
        EXPECT_EQ(replacedMessage(argument) != c.text, c.replacementCorrupts) << c.text;
    }
}

TEST_F(GameSceneChatTest, SendsGoOutOnlyOnAConfirmedLinkAndTheMessageIsWrittenByTheJsonWriter) {
    // Calls made before the confirmation are dropped, not queued: the count of seven events
    // further down leaves no room for them. An opened session and a confirmed namespace are not
    // enough either.
    game->SendChatMessage("Global-1", "early", 1, "Hero1", 5, "G1", -1, 0, 2);
    game->SendJoinChatRoom("Guild-9");
    game->SendLeaveChatRoom("Guild-9");
    ASSERT_TRUE(server().openSession());
    ASSERT_TRUE(server().confirmNamespace());
    game->SendChatMessage("Global-1", "still early", 1, "Hero1", 5, "G1", -1, 0, 2);
    EXPECT_TRUE(server().emitted().empty());

    ASSERT_TRUE(server().serverEmit("connectserver", quoted(R"({"result":true})")));
    game->SendChatMessage("Global-1", "say \"hi\"", 123, "Hero1", 5, "G1", -1, 0, 2);
    // Takes the numbers to their limits. The smallest int is written as a subtraction because
    // 2147483648 is too large for an int, so negating it would not give an int.
    game->SendChatMessage("Guild-7", "back\\slash", -2147483647 - 1, "", 0, "", 2147483647, -1, -1);
    game->SendLeaveChatRoom("Guild-7");
    // A nickname in brackets goes out like any other: refusing reserved names is the server's part.
    game->SendChatMessage("Global-1", "hi", 9, "[Clan]Bo", 0, "", 0, 0, 0);
    const std::vector<Emitted> sent = server().emitted();
    // The confirmation accounts for three joins at indexes 0 to 2; three messages and one leave
    // follow, so the events sent by hand start at index 3.
    ASSERT_EQ(sent.size(), 7u);
    // Compared as text, which fixes the order of the keys and the form of the numbers too.
    EXPECT_EQ(sent[3], (Emitted{"chatmessage",
                                "{\"channel\":\"Global-1\",\"message\":\"say \\\"hi\\\"\",\"useridx\":123,\"name\":"
                                "\"Hero1\",\"emblemidx\":5,\"guild_name\":\"G1\",\"emblem1\":-1,\"emblem2\":0,"
                                "\"emblem3\":2}"}));
    EXPECT_EQ(sent[4], (Emitted{"chatmessage",
                                "{\"channel\":\"Guild-7\",\"message\":\"back\\\\slash\",\"useridx\":-2147483648,"
                                "\"name\":\"\",\"emblemidx\":0,\"guild_name\":\"\",\"emblem1\":2147483647,"
                                "\"emblem2\":-1,\"emblem3\":-1}"}));
    // A leave carries the bare room name and no JSON.
    EXPECT_EQ(sent[5], (Emitted{"leavechatroom", "Guild-7"}));
    EXPECT_EQ(sent[6], (Emitted{"chatmessage",
                                "{\"channel\":\"Global-1\",\"message\":\"hi\",\"useridx\":9,\"name\":\"[Clan]Bo\","
                                "\"emblemidx\":0,\"guild_name\":\"\",\"emblem1\":0,\"emblem2\":0,\"emblem3\":0}"}));
}

TEST_F(GameSceneChatTest, AnErrorWhileConnectedReconnectsOnceFiveSecondsLaterAndJoinsAgain) {
    confirm();
    const std::size_t before = servers.size();
    // Held weakly, so the test does not keep the old manager alive. If it is gone, lock gives
    // null, which still differs from the new manager.
    std::weak_ptr<NetworkManager> first = game->chatManager;
    ASSERT_TRUE(server().drop("the socket dropped (End of File, code 1006)"));
    EXPECT_FALSE(game->isChatConnected());
    EXPECT_TRUE(game->isChatReconnectPending());
    // A second report of the loss keeps the one reconnect.
    game->ReConnectChatServer();
    // 4.9 seconds falls just short of the delay, and another 0.2 goes just past it. The 11 seconds
    // further down would bring out a second reconnect caused by the repeated report.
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
    // The new link goes through the whole opening again, and its rooms are joined anew.
    confirm();
    EXPECT_EQ(joins(), roomJoins({"Global-1", "en-1", "Guild-7"}));
}

// The retry is reserved for links that the chat server has confirmed. These links end at various
// stages before that, and they stay down.
TEST_F(GameSceneChatTest, AFailureOrCloseBeforeTheConfirmationIsNotRetried) {
    // Each function brings the double to its stage and then breaks the link; with && a step that
    // fails on the way makes the result false and stops the test. In the Socket.IO wire format, 1
    // closes the session and 44 refuses the namespace.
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
        EXPECT_FALSE(game->isChatReconnectPending());
        // More than twice the reconnect delay, so a late attempt would show as well.
        support::stepFor(11.0f);
        EXPECT_EQ(servers.size(), before);
    }
}

// The answer false withholds the rooms but still makes the link a confirmed one, so its loss is
// retried like any other.
TEST_F(GameSceneChatTest, AFalseResultStillReconnectsOnceFiveSecondsAfterAClose) {
    confirm(quoted(R"({"result":false})"));
    ASSERT_TRUE(game->isChatConnected());
    const std::size_t before = servers.size();
    // Holding the manager makes it possible to call it after the scene has replaced it.
    std::shared_ptr<NetworkManager> manager = game->chatManager;
    // Three reports of the same loss, by close and by error, must add up to one reconnect.
    manager->onClose(*game->chatClient);
    manager->onClose(*game->chatClient);
    manager->onError(*game->chatClient, "again");
    support::stepFor(4.9f);
    EXPECT_EQ(servers.size(), before);
    support::stepFor(0.1f);
    EXPECT_EQ(servers.size(), before + 1);
    support::stepFor(10.0f);
    EXPECT_EQ(servers.size(), before + 1);
    // The replaced manager ignores what its old connection still says.
    manager->onClose(*game->chatClient);
    EXPECT_FALSE(game->isChatReconnectPending());
    // The flag is forced on so that a missing confirmation cannot be the reason for dropping the
    // message; being replaced has to be enough.
    manager->connected = true;
    manager->onChatMessage(*game->chatClient, quoted(R"({"channel":"en-1","name":"Ann","message":"late"})"));
    EXPECT_TRUE(hud->chatMessages[0].empty());
}

TEST_F(GameSceneChatTest, ConnectingAgainClosesThePreviousConnection) {
    confirm();
    // The reference stays good while servers grows, since the list moves its pointers and not the
    // doubles they point to.
    SocketServerDouble& old = server();
    std::shared_ptr<NetworkManager> oldManager = game->chatManager;
    game->ConnectChatServer(0.0f);
    // 41 is the Socket.IO packet that leaves the namespace, and it is the last thing the old link
    // sends.
    EXPECT_EQ(old.sent().back(), "41");
    EXPECT_TRUE(old.closedByClient());
    EXPECT_FALSE(oldManager->connected);
    EXPECT_TRUE(game->getJoinedChatRooms().empty());
    // The old server's late news reaches nobody and schedules nothing.
    EXPECT_FALSE(old.deliver("1"));
    EXPECT_FALSE(game->isChatReconnectPending());

    // Nor does anything the replaced manager is still handed once the new link is up: a late
    // confirmation joins no room twice, and a loss is not the current link's.
    confirm();
    ASSERT_EQ(joins().size(), 3u);
    // The old manager is handed the current client, so the refusal must rest on the manager itself
    // having been replaced.
    oldManager->onConnectServer(*game->chatClient, quoted(R"({"result":true})"));
    EXPECT_EQ(joins().size(), 3u);
    EXPECT_FALSE(oldManager->connected);
    // With the flag set by hand the old manager would take the loss for that of a confirmed link,
    // yet it must neither schedule a reconnect nor mark the new link as down.
    oldManager->connected = true;
    oldManager->onClose(*game->chatClient);
    oldManager->onError(*game->chatClient, "late");
    EXPECT_FALSE(game->isChatReconnectPending());
    EXPECT_TRUE(game->isChatConnected());
}

// An empty address turns the chat off. The client from SetUp is dropped as well, so code that
// reads chatClient has to expect null.
TEST_F(GameSceneChatTest, WithoutAChatAddressNoConnectionIsMade) {
    const std::size_t before = servers.size();
    GameUrlSetting::getInstance().SetChatUrl("");
    game->ConnectChatServer(0.0f);
    EXPECT_EQ(game->chatClient, nullptr);
    EXPECT_EQ(servers.size(), before);
    EXPECT_FALSE(game->isChatReconnectPending());
}

TEST_F(GameSceneChatTest, IncomingMessagesReachTheRoomOfTheirChannel) {
    // With language en and guild 7, category 0 is the language room, 1 the player's own guild and
    // 2 the global room. Another guild, another language and an empty channel fall to 2 as well,
    // while ALL counts as the language room.
    const struct {
        const char* channel;
        int category;
    } cases[] = {{"Global-1", 2}, {"en-1", 0}, {"ALL", 0}, {"Guild-7", 1}, {"Guild-8", 2}, {"fr-1", 2}, {"", 2}};
    for (const auto& c : cases) EXPECT_EQ(NetworkManager::categoryOf(c.channel), c.category) << c.channel;

    // Before the chat server's confirmation nothing is taken.
    ASSERT_TRUE(server().openSession());
    ASSERT_TRUE(server().confirmNamespace());
    // Dropped and not held back: the rooms are still empty after the confirmation that follows.
    ASSERT_TRUE(server().serverEmit("chatmessage", "\"{\\\"channel\\\":\\\"en-1\\\",\\\"name\\\":\\\"early\\\"}\""));
    ASSERT_TRUE(server().serverEmit("connectserver", quoted(R"({"result":true})")));
    for (auto& room : hud->chatMessages) EXPECT_TRUE(room.empty());

    ASSERT_TRUE(server().serverEmit(
        "chatmessage",
        "\"{\\\"channel\\\":\\\"Guild-7\\\",\\\"time\\\":\\\"12:00\\\",\\\"name\\\":\\\"Ann\\\",\\\"message\\\":"
        "\\\"hi \\\\\\\"all\\\\\\\"\\\",\\\"guild_name\\\":\\\"G\\\",\\\"emblemidx\\\":4,\\\"emblem1\\\":1,"
        "\\\"emblem2\\\":2,\\\"emblem3\\\":-1}\""));
    ASSERT_EQ(hud->chatMessages[1].size(), 1u);
    const CHATMSG& line = hud->chatMessages[1].front();
    EXPECT_EQ(line.time, "12:00");
    EXPECT_EQ(line.name, "Ann");
    EXPECT_EQ(line.message, "hi \"all\"");
    EXPECT_EQ(line.guildName, "G");
    EXPECT_EQ(line.emblemIdx, 4u);
    EXPECT_EQ(line.emblem1, 1u);
    // The field is unsigned, so the -1 that was sent wraps around to 4294967295, which is 2^32 -
    // 1.
    EXPECT_EQ(line.emblem3, 4294967295u);

    // A server notice carries no guild fields, whatever it sends; an object argument is taken too.
    // The guild room keeps its notices (other rooms broadcast theirs).
    ASSERT_TRUE(server().serverEmit(
        "chatmessage",
        "{\"channel\":\"Guild-7\",\"time\":5,\"name\":\"[SYSTEM]\",\"message\":\"up\",\"guild_name\":\"X\",\"emblem1\":9}"));
    // New lines go in at the front, so front is now the notice, and Ann's line stands behind it.
    ASSERT_EQ(hud->chatMessages[1].size(), 2u);
    EXPECT_EQ(hud->chatMessages[1].front().time, "");
    EXPECT_EQ(hud->chatMessages[1].front().rawMessage, "up");
    EXPECT_EQ(hud->chatMessages[1].front().guildName, "");
    EXPECT_EQ(hud->chatMessages[1].front().emblem1, 0u);
    ASSERT_TRUE(server().serverEmit("chatmessage", quoted(R"({"channel":"Global-1","name":"[SYSTEM]","message":"up"})")));
    EXPECT_TRUE(hud->chatMessages[2].empty());

    // Payloads that are no object change nothing; fields of the wrong kind stay empty, and a
    // message whose sender is empty is kept like any other, as nobody blocked the empty name.
    const std::size_t guildKept = hud->chatMessages[1].size();
    // Besides broken JSON and values that are no object, the list has a text with a byte that is
    // not valid UTF-8.
    for (const std::string& bad : {quoted("not json"), quoted("{oops"), std::string("{oops"), quoted("[1,2]"),
                                   std::string("7"), quoted(""), std::string("null"), quoted("\"\xff\"")}) {
        ASSERT_TRUE(server().serverEmit("chatmessage", bad)) << bad;
    }
    EXPECT_TRUE(hud->chatMessages[0].empty());
    EXPECT_EQ(hud->chatMessages[1].size(), guildKept);
    EXPECT_TRUE(hud->chatMessages[2].empty());
    // The numeric channel is read as empty and so falls to room 2. The list in place of a name
    // gives an empty name, and the quoted 4 gives 0.
    ASSERT_TRUE(server().serverEmit("chatmessage", quoted(R"({"channel":3,"name":[1],"emblemidx":"4"})")));
    ASSERT_EQ(hud->chatMessages[2].size(), 1u);
    EXPECT_EQ(hud->chatMessages[2].front().name, "");
    EXPECT_EQ(hud->chatMessages[2].front().emblemIdx, 0u);
    hud->clearChaMsg(2);
    ASSERT_TRUE(server().serverEmit("chatmessage", quoted(R"({"channel":"Global-1","name":"Bo","emblemidx":"4"})")));
    ASSERT_EQ(hud->chatMessages[2].size(), 1u);
    EXPECT_EQ(hud->chatMessages[2].front().name, "Bo");
    EXPECT_EQ(hud->chatMessages[2].front().emblemIdx, 0u);
    // Numbers beyond 32 bits are taken as 0 rather than cut.
    ASSERT_TRUE(server().serverEmit(
        "chatmessage", quoted(R"({"channel":"Global-1","name":"Cy","emblemidx":4294967297,"emblem1":-4294967295})")));
    ASSERT_EQ(hud->chatMessages[2].size(), 2u);
    // Cut to 32 bits both numbers would become 1, since 4294967297 is 2^32 + 1 and -4294967295 is
    // 1 - 2^32. A result of 0 therefore shows that they were refused.
    EXPECT_EQ(hud->chatMessages[2].front().emblemIdx, 0u);
    EXPECT_EQ(hud->chatMessages[2].front().emblem1, 0u);

    // A blocked sender is dropped.
    CHATMSG blocked;
    // The name alone is filled in, and that is enough for the block to match the sender. TearDown
    // removes the entry.
    blocked.name = "Troll";
    UserInfo::getInstance().addBlockUser(blocked);
    ASSERT_TRUE(server().serverEmit("chatmessage", quoted(R"({"channel":"en-1","name":"Troll","message":"x"})")));
    EXPECT_TRUE(hud->chatMessages[0].empty());
}

TEST_F(GameSceneChatTest, AJoinedRoomsHistoryReplacesTheFirstMessagesCategoryAndKeepsTheNewestHundred) {
    confirm();
    // Two old lines for the language room and one each for guild and global, so a cleared room can
    // be told from one that was kept.
    for (const char* channel : {"en-1", "en-1", "Guild-7", "Global-1"}) {
        ASSERT_TRUE(server().serverEmit("chatmessage", quoted(std::string("{\"channel\":\"") + channel + "\",\"name\":\"old\"}")));
    }
    // The first message is the guild's: only the guild's kept messages go; the others are added.
    ASSERT_TRUE(server().serverEmit(
        "joinchatroom",
        quoted(R"([{"channel":"Guild-7","name":"a","message":"1"},7,{"channel":"en-1","name":"b","message":"2"}])")));
    // The guild's old line is gone and the new one stands alone. The language room went from 2
    // lines to 3 with the new one in front, and the bare 7 between the rows was skipped.
    ASSERT_EQ(hud->chatMessages[1].size(), 1u);
    EXPECT_EQ(hud->chatMessages[1][0].name, "a");
    ASSERT_EQ(hud->chatMessages[0].size(), 3u);
    EXPECT_EQ(hud->chatMessages[0][0].name, "b");
    EXPECT_EQ(hud->chatMessages[2].size(), 1u);
    // An empty history, or one that is no list, clears nothing.
    ASSERT_TRUE(server().serverEmit("joinchatroom", quoted("[]")));
    ASSERT_TRUE(server().serverEmit("joinchatroom", quoted(R"({"channel":"en-1","rows":[]})")));
    EXPECT_EQ(hud->chatMessages[0].size(), 3u);

    std::string rows;
    // Rows n0 to n100, one more than the room keeps. A later row counts as newer, so n0 falls out,
    // and the room runs from n100 at the front to n1 at the back. The old global line goes too, as
    // the first row is a global one.
    for (int i = 0; i < 101; ++i) {
        rows += (i ? "," : "") + std::string("{\"channel\":\"Global-1\",\"name\":\"n") + std::to_string(i) + "\"}";
    }
    ASSERT_TRUE(server().serverEmit("joinchatroom", quoted("[" + rows + "]")));
    ASSERT_EQ(hud->chatMessages[2].size(), GameSceneUI::kChatLinesKept);
    EXPECT_EQ(hud->chatMessages[2].front().name, "n100");
    EXPECT_EQ(hud->chatMessages[2].back().name, "n1");
}

TEST_F(GameSceneChatTest, ALiveMessageReachesTheHudByTheCurrentLanguageAndGuild) {
    confirm();
    ASSERT_TRUE(server().serverEmit("chatmessage", quoted(R"({"name":"Ann","channel":"en-1","message":"say \"hi\""})")));
    // Broken, empty and numeric arguments reach nothing.
    for (const std::string& bad : {std::string("{oops"), std::string(), std::string("5")})
        game->chatManager->onChatMessage(*game->chatClient, bad);
    // The well-formed message is the single line kept; the three bad arguments, handed straight to
    // the handler, added nothing.
    ASSERT_EQ(hud->chatMessages[0].size(), 1u);
    EXPECT_EQ(hud->chatMessages[0][0].name, "Ann");
    EXPECT_EQ(hud->chatMessages[0][0].message, "say \"hi\"");
    // Leaving the guild makes its room's late messages global; the room of index 0 is still the
    // guild category.
    UserInfo::getInstance().getGuildInfo()->setIdx(0);
    // The channel is compared with the guild index as it stands now, 0 included. Guild-7 therefore
    // stops matching when the index changes, although the room was joined under 7.
    EXPECT_EQ(NetworkManager::categoryOf("Guild-0"), 1);
    ASSERT_TRUE(server().serverEmit("chatmessage", quoted(R"({"channel":"Guild-7","name":"Cy"})")));
    EXPECT_EQ(hud->chatMessages[1].size(), 0u);
    ASSERT_EQ(hud->chatMessages[2].size(), 1u);
    EXPECT_EQ(hud->chatMessages[2][0].name, "Cy");
}

TEST_F(GameSceneChatTest, TheLinkJoinsTalksAndReconnectsWithTheRealChatCounterpart) {
    // The counterpart may not be available where the tests run; the test is then skipped with the
    // reason instead of failing.
    if (const std::optional<std::string> why = support::ChatCounterpart::missing()) GTEST_SKIP() << *why;
    testing_support::TempDir folder;
    support::ChatCounterpart chat(folder.path() + "chat.log");
    ASSERT_TRUE(chat.start()) << "the chat counterpart did not start";
    // Takes the doubles out of the way, so the next connect uses the real transport. Factory and
    // address both have to be set before that connect.
    GameScene::SetChatTransportFactory({});
    GameUrlSetting::getInstance().SetChatUrl(chat.url());
    game->ConnectChatServer(0.0f);

    // Answers come over a real socket at their own pace, so the test works off the main thread's
    // tasks until the condition holds instead of stepping a fixed time.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return game->getJoinedChatRooms().size() == 3; }));
    EXPECT_TRUE(game->isChatConnected());
    EXPECT_EQ(game->getJoinedChatRooms(), (std::vector<std::string>{"Global-1", "en-1", "Guild-7"}));
    game->SendChatMessage("Global-1", "say \"hi\"", 123, "Hero1", 5, "G1", 1, 0, 2);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !hud->chatMessages[2].empty(); }));
    EXPECT_EQ(hud->chatMessages[2].front().name, "Hero1");
    EXPECT_EQ(hud->chatMessages[2].front().message, "say \"hi\"");
    EXPECT_EQ(hud->chatMessages[2].front().emblem3, 2u);
    // The line comes back from the server onto the chat bar.
    ASSERT_NE(hud->chatBar, nullptr);
    auto* bar = dynamic_cast<platform::Label*>(hud->chatBar->getChildByName("CHATLINE"));
    ASSERT_NE(bar, nullptr);
    // The bar joins the sender's name and the text with a colon between spaces.
    EXPECT_EQ(bar->getString(), "Hero1 : say \"hi\"");
    // The counterpart's own log confirms from the other side that the joins and the message
    // reached it.
    const std::string log = chat.log();
    for (const char* line : {"joinchatroom Global-1", "joinchatroom en-1", "joinchatroom Guild-7", "chatmessage Global-1"})
        EXPECT_NE(log.find(line), std::string::npos) << line << " in " << log;

    // The counterpart going away is a failure the link answers with its one reconnect.
    chat.stop();
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !game->isChatConnected(); }));
    EXPECT_TRUE(game->isChatReconnectPending());
    // The failed client stays in place until the delayed reconnect replaces it, so its state can
    // still be read here.
    EXPECT_EQ(game->chatClient->state(), platform::SocketIOClient::State::Failed);
}

}  // namespace
