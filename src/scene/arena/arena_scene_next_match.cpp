// The auto arena's next match in the new arena: the chosen-opponent list's front entry matched,
// both sides rebuilt in the running scene and the intro started again.
#include <vector>

#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_arena.h"
#include "platform/core/log.h"
#include "platform/runtime/director.h"
#include "platform/scene/sprite.h"
#include "scene/arena/arena_look.h"
#include "scene/arena/arena_scene.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kNoNamedOpponent = 50;
constexpr int kNoOpponent = 51;
constexpr int kNextMatchSlotType = 27;
constexpr std::uint32_t kLastChosenSlot = 5;

}  // namespace

void ArenaScene::sendNewArenaMatchingUserInfo() {
    const std::vector<UserInfo::MatchingUser>& chosen = UserInfo::getInstance().matchingUserList;
    if (chosen.empty()) {
        // Nobody left to fight: the run ends with this match's result.
        platform::Log::info("arena next match: the chosen-opponent list is empty");
        if (autoArenaOverlay != nullptr) autoArenaOverlay->setVisible(false);
        if (resultLayer != nullptr) resultLayer->setVisible(true);
        if (resultPanel != nullptr) resultPanel->setVisible(true);
        return;
    }
    PacketManager::Arena::getArenaNewMatchingUserInfo(
        "", chosen.front().idx,
        [](PacketManager::Arena::NewArenaOpponent& opponent) {
            if (ArenaScene* scene = ArenaScene::getInstance()) scene->recvNewArenaMatchingUserInfo(opponent);
        },
        [] { MessageScreens::call(PacketManager::screens().hideLoading); });
}

void ArenaScene::recvNewArenaMatchingUserInfo(PacketManager::Arena::NewArenaOpponent& reply) {
    MessageScreens::call(PacketManager::screens().hideLoading);
    if (reply.result == kNoOpponent || reply.result == kNoNamedOpponent) {
        leaveOnAlert(Language::Lang(reply.result == kNoOpponent ? "common_635" : "common_1346"));
        return;
    }
    UserInfo& user = UserInfo::getInstance();
    std::vector<UserInfo::MatchingUser>& chosen = user.matchingUserList;
    if (chosen.empty()) return;
    const int slot = static_cast<int>(chosen.front().idx);
    chosen.erase(chosen.begin());
    if (slot >= 1 && static_cast<std::uint32_t>(slot) <= kLastChosenSlot && slot != opponentId)
        PacketManager::Arena::startArenaNew(slot, [](const char*) {});
    setMyData();
    setEnemyData(slot, reply.nickname, reply.grade, reply.value2, reply.value3, reply.value5, reply.value7,
                 reply.value6, reply.team, reply.equipment, reply.pets, reply.zuvuvors, reply.supporters);
    user.initDeckPassiveVal(kNextMatchSlotType, true);
    user.initDeckPassiveVal(kNextMatchSlotType, false);
    initSupportUI();
    platform::Director::getInstance()->setNextDeltaTimeZero(true);
    isRanked = true;
    startAnimation();
}
