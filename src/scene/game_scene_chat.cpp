// The chat link: one socket.io connection to the chat server with a NetworkManager as its
// delegate, and the three requests of the client.
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <utility>

#include "net/game_url_setting.h"
#include "platform/core/log.h"
#include "platform/net/socket_io_client.h"
#include "scene/game_scene.h"
#include "scene/network_manager.h"

namespace {

// Opens one chat connection at a time and sends requests over it while it is up. ConnectChatServer
// drops the old link, creates a fresh NetworkManager and binds the server's events to it;
// ReConnectChatServer does the same after a delay. The manager's connected flag decides whether a
// request goes out, so joins, leaves and messages made without a live link are dropped, not
// queued.
constexpr float kReconnectDelay = 5.0f;
// Identifies the one pending retry, both for ReConnectChatServer and for isChatReconnectPending.
constexpr const char* kReconnectKey = "chat_reconnect";

// Being a function-local static, the factory is built on first use, so setting it does not depend
// on the start-up order of other globals.
GameScene::ChatTransportFactory& chatTransportFactory() {
    static GameScene::ChatTransportFactory factory;
    return factory;
}

// A binding holds its own share of the manager, so the manager outlives the scene's reference
// for as long as the connection may call it.
using Handler = void (NetworkManager::*)(platform::SocketIOClient&, const std::string&);
platform::SocketIOClient::EventHandler handlerOf(const std::shared_ptr<NetworkManager>& manager, Handler handler) {
    return [manager, handler](platform::SocketIOClient& client, const std::string& payload) {
        ((*manager).*handler)(client, payload);
    };
}

}  // namespace

// Takes effect at the next ConnectChatServer; a connection already open keeps its transport.
void GameScene::SetChatTransportFactory(ChatTransportFactory factory) { chatTransportFactory() = std::move(factory); }

void GameScene::ConnectChatServer(float) {
    // The old connection is closed rather than left open: every retry would leak one otherwise.
    DisconnectChatServer();
    // Each connection gets its own manager. A late event from the old connection reaches the old
    // manager and cannot change the state of the new one.
    chatManager = std::make_shared<NetworkManager>();
    const std::string url = GameUrlSetting::getInstance().GetChatUrl();
    // The old link is already closed here, so an empty address leaves chatClient null and the send
    // methods do nothing.
    if (url.empty()) {
        platform::Log::info("chat: no chat server address; chat stays off");
        return;
    }
    const ChatTransportFactory& factory = chatTransportFactory();
    chatClient = platform::SocketIOClient::connect(url, chatManager, factory ? factory() : nullptr);
    // Bindings belong to one client object, so they must be made again for each new connection.
    chatClient->on("connectserver", handlerOf(chatManager, &NetworkManager::onConnectServer));
    chatClient->on("joinchatroom", handlerOf(chatManager, &NetworkManager::onJoinChatRoom));
    chatClient->on("leavechatroom", handlerOf(chatManager, &NetworkManager::onLeaveChatRoom));
    chatClient->on("chatmessage", handlerOf(chatManager, &NetworkManager::onChatMessage));
}

// Repeated calls collapse into one attempt and do not extend the wait: calls at 0 and 3 seconds
// lead to a single connect at 5 seconds.
void GameScene::ReConnectChatServer() {
    if (isScheduled(kReconnectKey)) return;
    scheduleOnce([this](float delay) { ConnectChatServer(delay); }, kReconnectDelay, kReconnectKey);
}

void GameScene::DisconnectChatServer() {
    // Lowered before disconnect(), so any code that runs during the closing already sees chat as
    // offline.
    if (chatManager) chatManager->connected = false;
    if (chatClient) chatClient->disconnect();
    chatClient = nullptr;
    joinedChatRooms.clear();
}

// Holding a client is not enough: ConnectChatServer does not raise the flag itself, so requests
// stay blocked until it is set.
bool GameScene::isChatConnected() const { return chatClient && chatManager && chatManager->connected; }

bool GameScene::isChatReconnectPending() const { return isScheduled(kReconnectKey); }

void GameScene::SendJoinChatRoom(const std::string& room) {
    if (!isChatConnected()) return;
    platform::Log::info("chat: joinchatroom " + room);
    chatClient->emit("joinchatroom", room);
    // The room is noted on sending, without waiting for the server's answer, and the list is
    // emptied again on disconnect.
    joinedChatRooms.push_back(room);
}

void GameScene::SendLeaveChatRoom(const std::string& room) {
    if (!isChatConnected()) return;
    chatClient->emit("leavechatroom", room);
}

void GameScene::SendChatMessage(const std::string& channel, const std::string& message, int useridx,
                                const std::string& name, int emblemidx, const std::string& guild_name, int emblem1,
                                int emblem2, int emblem3) {
    if (!isChatConnected()) return;
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    const auto text = [&writer](const char* key, const std::string& value) {
        writer.Key(key);
        // Passing the length keeps text with embedded zero bytes whole, and the writer escapes
        // quotes and control characters in player text.
        writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    };
    const auto number = [&writer](const char* key, int value) {
        writer.Key(key);
        writer.Int(value);
    };
    writer.StartObject();
    text("channel", channel);
    text("message", message);
    number("useridx", useridx);
    text("name", name);
    number("emblemidx", emblemidx);
    text("guild_name", guild_name);
    number("emblem1", emblem1);
    number("emblem2", emblem2);
    number("emblem3", emblem3);
    writer.EndObject();
    chatClient->emit("chatmessage", std::string(buffer.GetString(), buffer.GetSize()));
}
