#pragma once
#include <string>

#include "platform/net/socket_io_client.h"

// The chat connection's delegate and the handler of its events; every binding of the connection
// holds a share of it. One manager per connection: the scene makes a new one on every connect, and
// a replaced manager ignores whatever its old connection still reports.
class NetworkManager : public platform::SocketIODelegate {
public:
    // Rooms as the HUD keeps them (ChattingPopup::E_CHATTING_CATEGORY).
    enum Category { LanguageRoom = 0, GuildRoom = 1, GlobalRoom = 2 };

    // Set by any "connectserver", cleared by the scene's disconnect and by a close or error.
    bool connected = false;

    // A close or failure of a connected link clears the flag and asks the scene for one reconnect;
    // while the flag is clear they do nothing.
    void onClose(platform::SocketIOClient& client) override;
    void onError(platform::SocketIOClient& client, const std::string& message) override;

    // "connectserver" {"result":true}: joins "Global-1", the language room and, in a guild, the
    // guild's room. Any other answer still marks the link up, with no room joined.
    void onConnectServer(platform::SocketIOClient& client, const std::string& payload);
    // "joinchatroom" [messages, oldest first]: the category of the first message is emptied, then
    // every message goes to the HUD.
    void onJoinChatRoom(platform::SocketIOClient& client, const std::string& payload);
    void onLeaveChatRoom(platform::SocketIOClient& client, const std::string& payload);
    // "chatmessage": one message object to the HUD.
    void onChatMessage(platform::SocketIOClient& client, const std::string& payload);

    // The category of a channel: "Global-1" global, the language room and "ALL" the language
    // category, the player's current guild room the guild category, anything else global. The
    // language and guild rooms are taken anew each time.
    static int categoryOf(const std::string& channel);
    // The language room, such as "en-1".
    static std::string languageRoom();
    // "Guild-" and the guild index.
    static std::string guildRoom(int guildIndex);

    // A copy of `text` with every `from` replaced by `to`; replaced text is not searched again.
    static std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);
    // The document text inside a quoted, escaped argument: escaped quotes unescaped, then the
    // outer quotes dropped. Empty for an empty text.
    static std::string UnescapeJson(const std::string& text);

private:
    bool current() const;
    void lost();
};
