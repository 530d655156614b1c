#pragma once
#include <string>

#include "platform/net/socket_io_client.h"

// The chat connection's delegate and the handler of its events; every binding of the connection
// holds a share of it. One manager per connection: the scene makes a new one on every connect.
class NetworkManager : public platform::SocketIODelegate {
public:
    // Rooms as the HUD keeps them (its chat categories).
    enum Category { LanguageRoom = 0, GuildRoom = 1, GlobalRoom = 2 };

    // Set by the server's confirmation, cleared by the scene's disconnect and by a close or error.
    bool connected = false;

    // A close or failure asks the scene for one reconnect, whether or not the server had
    // confirmed the connection: a chat server down at login would otherwise leave chat dead.
    void onClose(platform::SocketIOClient& client) override;
    void onError(platform::SocketIOClient& client, const std::string& message) override;

    // "connectserver": on {"result":true} marks the link up and joins "Global-1", the language
    // room and, in a guild, the guild's room.
    void onConnectServer(platform::SocketIOClient& client, const std::string& payload);
    // "joinchatroom" {"channel": room, "rows": [messages, oldest first]}: the room's kept lines are
    // replaced by the rows.
    void onJoinChatRoom(platform::SocketIOClient& client, const std::string& payload);
    void onLeaveChatRoom(platform::SocketIOClient& client, const std::string& payload);
    // "chatmessage": one message object to the HUD's chat line.
    void onChatMessage(platform::SocketIOClient& client, const std::string& payload);

    // The category of a channel: "Global-1" global, the language room and "ALL" the language
    // category, the player's guild room the guild category, anything else global.
    static int categoryOf(const std::string& channel);
    // The language room, such as "en-1".
    static std::string languageRoom();

private:
    void lost();
};
