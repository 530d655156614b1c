// The auto arena's next match: the next opponent fetched from inside the scene, both sides rebuilt
// in the running scene and the intro started again.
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

constexpr int kNoTicketOpponent = 4;
constexpr int kNoNamedOpponent = 50;
constexpr int kNoOpponent = 51;
constexpr int kRankedSlotType = 1;
constexpr int kGrandSlotType = 9;
constexpr int kNextMatchSlotType = 27;
constexpr std::uint32_t kLastChosenSlot = 5;

void hideCover() { MessageScreens::call(PacketManager::screens().hideLoading); }

}  // namespace

void ArenaScene::sendMatchingUserInfo() {
    const int kind = UserInfo::getInstance().getArenaSelectType();
    PacketManager::Arena::getMatchingUser(
        kind, "",
        [kind](PacketManager::Arena::NewArenaOpponent& opponent) {
            ArenaScene* scene = ArenaScene::getInstance();
            if (scene == nullptr) return;
            if (kind == arena_look::kRankedArena)
                scene->recvMatchingUserInfo(opponent);
            else
                scene->recvGrandMatchingUserInfo(opponent);
        },
        hideCover, PacketManager::Arena::MatchingRules::NextMatch);
}

void ArenaScene::sendNewArenaMatchingUserInfo() {
    const std::vector<UserInfo::MatchingUser>& chosen = UserInfo::getInstance().newArenaMatchingList;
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
        hideCover);
}

bool ArenaScene::acceptMatching(const PacketManager::Arena::NewArenaOpponent& reply, bool newArena) {
    hideCover();
    const char* refusal = reply.result == kNoOpponent                ? "common_635"
                          : reply.result == kNoNamedOpponent         ? "common_1346"
                          : !newArena && reply.result == kNoTicketOpponent ? "common_1623"
                                                                     : nullptr;
    if (refusal != nullptr) {
        leaveOnAlert(Language::Lang(refusal));
        return false;
    }
    if (!reply.hasInfo) {
        // Nothing to fight: the code is shown and the arena left, as for a refusal.
        leaveOnAlert(ZubUtils::format(Language::Lang("common_1004").c_str(), reply.result));
        return false;
    }
    return true;
}

void ArenaScene::startNextMatch(PacketManager::Arena::NewArenaOpponent& reply, int enemyId, int slotType,
                                bool bonusesFirst) {
    UserInfo& user = UserInfo::getInstance();
    setMyData();
    setEnemyData(enemyId, reply.nickname, reply.grade, reply.value2, reply.value3, reply.value5, reply.value7,
                 reply.value6, reply.team, reply.equipment, reply.pets, reply.zuvuvors, reply.supporters);
    if (!bonusesFirst) initSupportUI();
    user.initDeckPassiveVal(slotType, true);
    user.initDeckPassiveVal(slotType, false);
    if (bonusesFirst) initSupportUI();
    platform::Director::getInstance()->setNextDeltaTimeZero(true);
    isRanked = true;
    startAnimation();
}

void ArenaScene::recvMatchingUserInfo(PacketManager::Arena::NewArenaOpponent& reply) {
    if (!acceptMatching(reply, false)) return;
    startNextMatch(reply, reply.userIdx, kRankedSlotType, false);
}

void ArenaScene::recvGrandMatchingUserInfo(PacketManager::Arena::NewArenaOpponent& reply) {
    if (!acceptMatching(reply, false)) return;
    startNextMatch(reply, reply.userIdx, kGrandSlotType, false);
}

void ArenaScene::recvNewArenaMatchingUserInfo(PacketManager::Arena::NewArenaOpponent& reply) {
    if (!acceptMatching(reply, true)) return;
    std::vector<UserInfo::MatchingUser>& chosen = UserInfo::getInstance().newArenaMatchingList;
    if (chosen.empty()) return;
    const int slot = static_cast<int>(chosen.front().idx);
    chosen.erase(chosen.begin());
    if (slot >= 1 && static_cast<std::uint32_t>(slot) <= kLastChosenSlot && slot != opponentId)
        PacketManager::Arena::startArenaNew(slot, [](const char*) {});
    startNextMatch(reply, slot, kNextMatchSlotType, true);
}
