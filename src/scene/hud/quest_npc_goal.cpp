/*
 * Builds a goal line by going from quest to NPC, from NPC to town, and filling a translated
 * pattern with both names.
 */
#include "scene/hud/quest_npc_goal.h"

#include "data/game_manager.h"
#include "data/story/info_main_quest.h"
#include "data/world/info_npc.h"
#include "data/world/info_town.h"
#include "data/world/world_tables.h"
#include "platform/core/log.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kQuestNpcGoalType = 2;

}  // namespace

namespace quest_npc_goal {

std::string text(const InfoMainQuest& quest) {
    if (quest.getCompleteType() != kQuestNpcGoalType) return {};
    const WorldTables& world = GameManager::getInstance().world();
    const InfoNpc* npc = world.GetNpcInfo(quest.getCompleteIdx());
    // A missing NPC leaves the town null as well, so the single test below covers both failed
    // lookups, and `npc` can be used without a further check after it.
    const InfoTown* town = npc != nullptr ? world.GetTownInfo(npc->getTownIdx()) : nullptr;
    if (town == nullptr) {
        platform::Log::warning("quest box: no NPC or town for the goal of quest " + std::to_string(quest.getIdx()));
        return {};
    }
    return ZubUtils::format(Language::Lang("common_177").c_str(), town->getTownName(),
                            Language::Lang(npc->getNameKey().c_str()));
}

}  // namespace quest_npc_goal
