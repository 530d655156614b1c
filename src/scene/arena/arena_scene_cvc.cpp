// The arena scene's guild-arena match: the opponent guild's data, both sides' three teams and the
// cells the first teams stand on before the fight starts.
#include <utility>

#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "scene/arena/arena_scene.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kCvCFirstTeam = 1;

// A copy of the map holding its own reference on each hero.
PacketManager::GuildArena::TeamsMap retainedCopy(const PacketManager::GuildArena::TeamsMap& teams) {
    for (const auto& [team, slots] : teams)
        for (const auto& [slot, hero] : slots)
            if (hero != nullptr) static_cast<platform::Ref*>(hero)->retain();
    return teams;
}

std::vector<std::pair<int, int>> readyCells(bool own, const PacketManager::GuildArena::TeamsMap& teams) {
    std::vector<std::pair<int, int>> cells;
    const auto team = teams.find(kCvCFirstTeam);
    if (team == teams.end()) return cells;
    UserInfo& user = UserInfo::getInstance();
    for (const auto& [slot, hero] : team->second) {
        if (hero == nullptr) continue;
        const StructArenaLocation entry = user.getCompanyArenaLocationInSlot(own, kCvCFirstTeam, slot);
        cells.emplace_back(slot, entry.location);
    }
    return cells;
}

}  // namespace

platform::Scene* ArenaScene::createScene() {
    platform::Scene* scene = platform::Scene::create();
    if (ArenaScene* layer = create()) scene->addChild(layer);
    return scene;
}

ArenaScene::CvCMatch::~CvCMatch() {
    PacketManager::GuildArena::releaseTeams(mine);
    PacketManager::GuildArena::releaseTeams(enemy);
}

void ArenaScene::setOtherDataForCvC(int opponentIdx, const std::string& opponentName, int value6, int value7,
                                    const std::vector<int>& values) {
    cvcMatch.opponentIdx = opponentIdx;
    cvcMatch.opponentName = opponentName;
    cvcMatch.value6 = value6;
    cvcMatch.value7 = value7;
    cvcMatch.values = values;
}

void ArenaScene::setMyDataForCvC(const PacketManager::GuildArena::TeamsMap& teams) {
    PacketManager::GuildArena::releaseTeams(cvcMatch.mine);
    cvcMatch.mine = retainedCopy(teams);
}

void ArenaScene::setEnemyDataForCvC(const PacketManager::GuildArena::TeamsMap& teams) {
    PacketManager::GuildArena::releaseTeams(cvcMatch.enemy);
    cvcMatch.enemy = retainedCopy(teams);
}

void ArenaScene::setReadyPosition() {
    cvcMatch.myCells = readyCells(true, cvcMatch.mine);
    cvcMatch.enemyCells = readyCells(false, cvcMatch.enemy);
}

void ArenaScene::startRankArena() { startFight(true); }

void ArenaScene::startTrainingArena() { startFight(false); }

void ArenaScene::startFight(bool ranked) {
    cvcMatch.started = true;
    fightStarted = true;
    rankedFight = ranked;
    const int against = opponent.idx != 0 ? opponent.idx : cvcMatch.opponentIdx;
    platform::Log::info(ZubUtils::format("arena: %s fight against %d starts", ranked ? "ranked" : "training", against));
}
