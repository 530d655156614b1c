// The auto arena's next match: the next opponent fetched from inside the scene, both sides rebuilt
// in the running scene and the intro started again.
#include <cstdint>
#include <optional>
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

// The alert text of a refused matching, or null when the reply carries an opponent.
const char* refusalOf(int result, bool newArena) {
    if (result == kNoOpponent) return "common_635";
    if (result == kNoNamedOpponent) return "common_1346";
    if (!newArena && result == kNoTicketOpponent) return "common_1623";
    return nullptr;
}

// The front chosen opponent is used up by its match: it leaves the list, and the server is told
// of the match unless it is the opponent just fought. Empty when nobody was chosen.
std::optional<int> takeChosenOpponent(int current) {
    std::vector<UserInfo::MatchingUser>& chosen = UserInfo::getInstance().newArenaMatchingList;
    if (chosen.empty()) return std::nullopt;
    const std::uint32_t slot = chosen.front().idx;
    chosen.erase(chosen.begin());
    if (slot >= 1 && slot <= kLastChosenSlot && static_cast<int>(slot) != current)
        PacketManager::Arena::startArenaNew(static_cast<int>(slot), [](const char*) {});
    return static_cast<int>(slot);
}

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
        [current = opponentId](PacketManager::Arena::NewArenaOpponent& opponent) {
            if (ArenaScene* scene = ArenaScene::getInstance()) {
                scene->recvNewArenaMatchingUserInfo(opponent);
                return;
            }
            // The scene left first: the opponent is still used up, on the list and on the server.
            if (refusalOf(opponent.result, true) == nullptr) takeChosenOpponent(current);
        },
        hideCover, PacketManager::Arena::MatchingRules::NextMatch);
}

bool ArenaScene::acceptMatching(const PacketManager::Arena::NewArenaOpponent& reply, bool newArena) {
    hideCover();
    const char* refusal = refusalOf(reply.result, newArena);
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
    const std::optional<int> slot = takeChosenOpponent(opponentId);
    if (!slot) return;
    startNextMatch(reply, *slot, kNextMatchSlotType, true);
}
