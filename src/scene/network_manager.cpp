#include "scene/network_manager.h"

#include <rapidjson/document.h>

#include <cstdint>

#include "data/guild/info_guild.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"

namespace {

constexpr const char* kGlobalRoom = "Global-1";
constexpr const char* kGuildRoomPrefix = "Guild-";
constexpr const char* kAllRoom = "ALL";
constexpr const char* kSystemName = "[SYSTEM]";

std::string textOf(const rapidjson::Value& object, const char* name) {
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsString()) return {};
    return {member->value.GetString(), member->value.GetStringLength()};
}

std::uint32_t numberOf(const rapidjson::Value& object, const char* name) {
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd()) return 0;
    if (member->value.IsUint()) return member->value.GetUint();
    // Emblem layers may travel as signed numbers (-1 for none) and are kept as their 32-bit pattern.
    if (member->value.IsInt()) return static_cast<std::uint32_t>(member->value.GetInt());
    if (member->value.IsNumber()) platform::Log::warning(std::string("chat: \"") + name + "\" is out of range; taken as 0");
    return 0;
}

int guildIndex() {
    const InfoGuild* guild = UserInfo::getInstance().getGuildInfo();
    return guild != nullptr ? guild->getIdx() : 0;
}

// One message object to the HUD; false, with a log line, when it is none.
bool passMessage(GameSceneUI& hud, const rapidjson::Value& row, int category) {
    if (!row.IsObject()) {
        platform::Log::error("chat: a message that is not an object was skipped");
        return false;
    }
    const std::string name = textOf(row, "name");
    // The server's own messages carry no sender values, whatever they hold.
    const bool system = name == kSystemName;
    hud.recvChat(textOf(row, "time"), name, system ? 0 : numberOf(row, "emblemidx"), textOf(row, "message"),
                 system ? std::string() : textOf(row, "guild_name"), system ? 0 : numberOf(row, "emblem1"),
                 system ? 0 : numberOf(row, "emblem2"), system ? 0 : numberOf(row, "emblem3"), category, true);
    return true;
}

// The document an event's argument holds. The server sends every document as one JSON string; the
// socket client hands a string argument on as its text, which is the document itself, and a raw
// argument still in quotes is read as the JSON string it is. Either way the JSON reader undoes the
// escapes: the text replacement of UnescapeJson would cut the braces off an unquoted document and
// doubles every backslash of a player's text. False, with a log line, for anything else (an empty
// argument, a number, text that does not parse or is not UTF-8).
bool decode(const std::string& payload, rapidjson::Document& document, const char* event) {
    const auto fail = [event](const char* why) {
        platform::Log::error(std::string("chat: \"") + event + "\" argument " + why + "; ignored");
        return false;
    };
    if (payload.empty()) return fail("is empty");
    document.Parse<rapidjson::kParseValidateEncodingFlag>(payload.data(), payload.size());
    if (document.HasParseError()) return fail("is no JSON");
    if (document.IsString()) {
        const std::string inner(document.GetString(), document.GetStringLength());
        document.Parse<rapidjson::kParseValidateEncodingFlag>(inner.data(), inner.size());
        if (document.HasParseError()) return fail("holds no JSON");
    }
    if (!document.IsObject() && !document.IsArray()) return fail("is no JSON object or array");
    return true;
}

}  // namespace

std::string NetworkManager::languageRoom() { return Language::ShortLanguage() + "-1"; }

std::string NetworkManager::guildRoom(int guild) { return kGuildRoomPrefix + std::to_string(guild); }

// The order of the tests differs from the history rule only for a language room named "Global-1",
// which no language has.
int NetworkManager::categoryOf(const std::string& channel) {
    if (channel == kGlobalRoom) return GlobalRoom;
    if (channel == languageRoom()) return LanguageRoom;
    if (channel == guildRoom(guildIndex())) return GuildRoom;
    if (channel == kAllRoom) return LanguageRoom;
    return GlobalRoom;
}

std::string NetworkManager::ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string NetworkManager::UnescapeJson(const std::string& text) {
    std::string document = ReplaceAll(ReplaceAll(text, "\\\"", "\""), "\\\\\"", "\\\"");
    if (document.size() < 2) return {};
    return document.substr(1, document.size() - 2);
}

bool NetworkManager::current() const {
    const GameScene* scene = GameScene::getInstance();
    return scene != nullptr && scene->chatManager.get() == this;
}

// Only a connection the server confirmed is retried, once; one that never got its "connectserver"
// stays down.
void NetworkManager::lost() {
    if (!connected || !current()) return;
    connected = false;
    GameScene::getInstance()->ReConnectChatServer();
}

void NetworkManager::onClose(platform::SocketIOClient&) { lost(); }

void NetworkManager::onError(platform::SocketIOClient&, const std::string&) { lost(); }

void NetworkManager::onConnectServer(platform::SocketIOClient&, const std::string& payload) {
    if (!current() || payload.empty()) return;
    // Up whatever the answer says: the server decides what to do with later messages.
    connected = true;
    rapidjson::Document document;
    if (!decode(payload, document, "connectserver") || !document.IsObject()) return;
    const auto result = document.FindMember("result");
    if (result == document.MemberEnd() || !result->value.IsTrue()) {
        platform::Log::warning("chat: the server did not accept the connection; no room joined");
        return;
    }
    GameScene* scene = GameScene::getInstance();
    scene->SendJoinChatRoom(kGlobalRoom);
    scene->SendJoinChatRoom(languageRoom());
    const int guild = guildIndex();
    if (guild >= 1) scene->SendJoinChatRoom(guildRoom(guild));
}

void NetworkManager::onJoinChatRoom(platform::SocketIOClient&, const std::string& payload) {
    if (!connected || !current() || GameSceneUI::getInstance() == nullptr) return;
    rapidjson::Document document;
    if (!decode(payload, document, "joinchatroom")) return;
    if (!document.IsArray()) {
        platform::Log::error("chat: \"joinchatroom\" argument is no list; ignored");
        return;
    }
    bool first = true;
    for (const rapidjson::Value& row : document.GetArray()) {
        // The HUD may be gone after a message's handling (a scene change from a toast's action).
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (hud == nullptr) return;
        const int category = row.IsObject() ? categoryOf(textOf(row, "channel")) : GlobalRoom;
        // The history replaces what the first message's category kept.
        if (first && row.IsObject()) {
            hud->clearChaMsg(category);
            first = false;
        }
        passMessage(*hud, row, category);
    }
}

void NetworkManager::onLeaveChatRoom(platform::SocketIOClient&, const std::string&) {}

void NetworkManager::onChatMessage(platform::SocketIOClient&, const std::string& payload) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (!connected || !current() || hud == nullptr) return;
    rapidjson::Document document;
    if (!decode(payload, document, "chatmessage")) return;
    if (!document.IsObject()) {
        platform::Log::error("chat: \"chatmessage\" argument is no object; ignored");
        return;
    }
    passMessage(*hud, document, categoryOf(textOf(document, "channel")));
}
