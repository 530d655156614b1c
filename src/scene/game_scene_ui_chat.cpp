// The receiving end of the chat on the HUD: the kept lines of each room.
#include <string>

#include "scene/game_scene_ui.h"
#include "state/user_info.h"

namespace {

std::size_t roomOf(int category) { return category == 0 || category == 1 ? static_cast<std::size_t>(category) : 2; }

}  // namespace

void GameSceneUI::recvChat(const std::string& time, const std::string& name, std::uint32_t emblemidx,
                           const std::string& message, const std::string& guild_name, std::uint32_t emblem1,
                           std::uint32_t emblem2, std::uint32_t emblem3, int category, bool) {
    if (UserInfo::getInstance().isExistBlockUser(name)) return;
    CHATMSG line;
    line.userName = name;
    line.userEmblem = static_cast<std::int32_t>(emblemidx);
    line.guildName = guild_name;
    line.guildEmblem1 = static_cast<std::int32_t>(emblem1);
    line.guildEmblem2 = static_cast<std::int32_t>(emblem2);
    line.guildEmblem3 = static_cast<std::int32_t>(emblem3);
    line.time = time;
    line.message = message;
    line.rawMessage = message;
    pushChatData(category, line);
}

void GameSceneUI::pushChatData(int category, const CHATMSG& message) {
    std::vector<CHATMSG>& room = chatMessages[roomOf(category)];
    room.insert(room.begin(), message);
    for (std::vector<CHATMSG>& kept : chatMessages) {
        if (kept.size() > kChatLinesKept) kept.resize(kChatLinesKept);
    }
}

void GameSceneUI::clearChaMsg(int category) { chatMessages[roomOf(category)].clear(); }
