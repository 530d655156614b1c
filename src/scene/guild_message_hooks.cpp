// What the guild messages reach in the main scene and its battle, registered once at start.
#include <string>

#include "battle/battle.h"
#include "net/messages/packet_manager.h"
#include "scene/game_scene.h"

namespace {

// The lambda runs while the program's static objects are being set up; the bool merely gives that
// call a place. Each hook looks up the scene or battle when it is called, so registering needs
// neither to exist, and without one a hook does nothing or returns null.
const bool guildMessageHooksRegistered = [] {
    MessageScreens& screens = PacketManager::screens();
    screens.joinChatRoom = [](const std::string& room) {
        if (GameScene* scene = GameScene::getInstance()) scene->SendJoinChatRoom(room);
    };
    screens.leaveChatRoom = [](const std::string& room) {
        if (GameScene* scene = GameScene::getInstance()) scene->SendLeaveChatRoom(room);
    };
    screens.setGuildRaidIndex = [](int index) {
        if (Battle* battle = Battle::getInstance()) battle->setGuildRaidIndex(index);
    };
    screens.setGuildRaidTile = [](int tile) {
        if (Battle* battle = Battle::getInstance()) battle->setGuildRaidTile(tile);
    };
    screens.currentGuildRaidBoss = []() -> InfoGuildRaidBoss* {
        GameScene* scene = GameScene::getInstance();
        return scene != nullptr ? scene->getCurrentGuildRaidBoss() : nullptr;
    };
    return true;
}();

}  // namespace
