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
constexpr const char* kSystemName = "[SYSTEM]";

std::string textOf(const rapidjson::Value& object, const char* name) {
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd()) return {};
    if (member->value.IsString()) return std::string(member->value.GetString(), member->value.GetStringLength());
    // Times may come as numbers; they are kept as their digits.
    if (member->value.IsInt64()) return std::to_string(member->value.GetInt64());
    return {};
}

std::uint32_t numberOf(const rapidjson::Value& object, const char* name) {
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsInt64()) return 0;
    // Emblem layers travel as signed numbers (-1 for none) and are kept as their 32-bit pattern.
    return static_cast<std::uint32_t>(member->value.GetInt64());
}

int guildIndex() {
    const InfoGuild* guild = UserInfo::getInstance().getGuildInfo();
    return guild != nullptr ? guild->getIdx() : 0;
}

// One message object to the HUD; false, with a log line, when it is not an object.
bool passMessage(GameSceneUI& hud, const rapidjson::Value& row, int category, bool showOnBar) {
    if (!row.IsObject()) {
        platform::Log::error("chat: a message that is not an object was skipped");
        return false;
    }
    const std::string name = textOf(row, "name");
    const bool system = name == kSystemName;
    hud.recvChat(textOf(row, "time"), name, system ? 0 : numberOf(row, "emblemidx"), textOf(row, "message"),
                 system ? std::string() : textOf(row, "guild_name"), system ? 0 : numberOf(row, "emblem1"),
                 system ? 0 : numberOf(row, "emblem2"), system ? 0 : numberOf(row, "emblem3"),
                 category, showOnBar);
    return true;
}

bool parseObject(const std::string& payload, rapidjson::Document& document, const char* event) {
    document.Parse(payload.data(), payload.size());
    if (document.HasParseError() || !document.IsObject()) {
        platform::Log::error(std::string("chat: \"") + event + "\" payload is no JSON object; ignored");
        return false;
    }
    return true;
}

}  // namespace

std::string NetworkManager::languageRoom() { return Language::ShortLanguage() + "-1"; }

int NetworkManager::categoryOf(const std::string& channel) {
    if (channel == kGlobalRoom) return GlobalRoom;
    if (channel == languageRoom() || channel == "ALL") return LanguageRoom;
    const int guild = guildIndex();
    if (guild != 0 && channel == kGuildRoomPrefix + std::to_string(guild)) return GuildRoom;
    return GlobalRoom;
}

void NetworkManager::lost() {
    connected = false;
    if (GameScene* scene = GameScene::getInstance()) scene->ReConnectChatServer();
}

void NetworkManager::onClose(platform::SocketIOClient&) { lost(); }

void NetworkManager::onError(platform::SocketIOClient&, const std::string&) { lost(); }

void NetworkManager::onConnectServer(platform::SocketIOClient&, const std::string& payload) {
    rapidjson::Document document;
    if (!parseObject(payload, document, "connectserver")) return;
    const auto result = document.FindMember("result");
    if (result == document.MemberEnd() || !result->value.IsBool() || !result->value.GetBool()) {
        platform::Log::warning("chat: the server did not confirm the connection");
        return;
    }
    // Set first: the joins below are sends, which need the link up.
    connected = true;
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    scene->SendJoinChatRoom(kGlobalRoom);
    scene->SendJoinChatRoom(languageRoom());
    const int guild = guildIndex();
    if (guild != 0) scene->SendJoinChatRoom(kGuildRoomPrefix + std::to_string(guild));
}

void NetworkManager::onJoinChatRoom(platform::SocketIOClient&, const std::string& payload) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (!connected || hud == nullptr) return;
    rapidjson::Document document;
    if (!parseObject(payload, document, "joinchatroom")) return;
    const int category = categoryOf(textOf(document, "channel"));
    hud->clearChaMsg(category);
    const auto rows = document.FindMember("rows");
    if (rows == document.MemberEnd()) return;
    if (!rows->value.IsArray()) {
        platform::Log::error("chat: \"joinchatroom\" rows are no array; ignored");
        return;
    }
    for (const rapidjson::Value& row : rows->value.GetArray()) {
        // The rows are the joined room's, whatever channel they name.
        passMessage(*hud, row, category, false);
        // The HUD may be gone after a row's handling (a scene change from a toast's action).
        hud = GameSceneUI::getInstance();
        if (hud == nullptr) return;
    }
}

void NetworkManager::onLeaveChatRoom(platform::SocketIOClient&, const std::string&) {}

void NetworkManager::onChatMessage(platform::SocketIOClient&, const std::string& payload) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (!connected || hud == nullptr) return;
    rapidjson::Document document;
    if (!parseObject(payload, document, "chatmessage")) return;
    passMessage(*hud, document, categoryOf(textOf(document, "channel")), true);
}
