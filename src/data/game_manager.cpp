/*
 * Builds the one data manager and ties its parts together: every table family shares a single
 * table set, and the registry receives the loaders once the families exist. It also joins the
 * loading thread, cuts position texts into points and gathers the hook slots of the manager and
 * its families.
 */
#include "data/game_manager.h"

#include <vector>

#include "data/dungeons/dungeon_tables.h"
#include "data/characters/character_tables.h"
#include "data/equipment/equipment_tables.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_rewards/event_reward_tables.h"
#include "data/events/event_tables.h"
#include "data/growth/growth_tables.h"
#include "data/guide/guide_tables.h"
#include "data/guild/guild_tables.h"
#include "data/loading/table_registry.h"
#include "data/passes/pass_tables.h"
#include "data/pipeline/release_data_export.h"
#include "data/pub/pub_tables.h"
#include "data/quests/quest_tables.h"
#include "data/rankings/ranking_tables.h"
#include "data/shop/package_tables.h"
#include "data/shop/shop_tables.h"
#include "data/skills/skill_tables.h"
#include "data/story/story_tables.h"
#include "data/summon/summon_tables.h"
#include "data/world/world_tables.h"
#include "platform/runtime/main_thread_queue.h"
#include "toolkit/zub_utils.h"

namespace {

// Joins the loading thread when the process exits, before the main-thread queue it posts to goes.
struct LoadingThreadJoin {
    GameManager& manager;
    ~LoadingThreadJoin() { manager.WaitForLoadingThread(); }
};

}  // namespace

GameManager& GameManager::getInstance() {
    // Built first, so it is destroyed after the join below.
    platform::MainThreadQueue::getInstance();
    // Leaked on purpose: records that screens still hold outlive every static.
    static GameManager* const instance = new GameManager();
    // Local statics are destroyed in reverse order of construction, so this join runs while the
    // queue still exists. Their initialization is also thread-safe: if two threads ask first at
    // once, one builds and the other waits.
    static const LoadingThreadJoin join{*instance};
    return *instance;
}

// Members are built in the order the header declares them, whatever the order here, so the table
// set has to stay declared above the holders that take it. The boss check is set in the body and
// looks up characterTables only when called, because that holder is built after eventBattleTables.
GameManager::GameManager()
    : equipmentTables(std::make_unique<EquipmentTables>(tables)),
      growthTables(std::make_unique<GrowthTables>(tables)),
      skillTables(std::make_unique<SkillTables>(tables)),
      shopTables(std::make_unique<ShopTables>(tables)),
      packageTables(std::make_unique<PackageTables>(tables)),
      summonTables(std::make_unique<SummonTables>(tables)),
      eventRewardTables(std::make_unique<EventRewardTables>(tables)),
      eventTables(std::make_unique<EventTables>(tables)),
      eventBattleTables(std::make_unique<EventBattleTables>(tables)),
      questTables(std::make_unique<QuestTables>(tables)),
      guildTables(std::make_unique<GuildTables>(tables)),
      passTables(std::make_unique<PassTables>(tables)),
      rankingTables(std::make_unique<RankingTables>(tables)),
      worldTables(std::make_unique<WorldTables>(tables)),
      storyTables(std::make_unique<StoryTables>(tables)),
      guideTables(std::make_unique<GuideTables>(tables)),
      pubTables(std::make_unique<PubTables>(tables)),
      dungeonTables(std::make_unique<DungeonTables>(tables)),
      characterTables(std::make_unique<CharacterTables>(tables)),
      registry(std::make_unique<TableRegistry>()),
      releaseData(std::make_unique<ReleaseDataExport>()) {
    registerGameTables(*registry);
    // The Indiana stages name their bosses by the boss table's indexes.
    eventBattleTables->SetBossKnown([this](int idx) { return characterTables->GetBossInfo(idx) != nullptr; });
}

// Defined here, where the holder types are complete: the header only forward-declares them, and
// unique_ptr needs the full type to delete its object.
GameManager::~GameManager() = default;

void GameManager::WaitForLoadingThread() {
    // A thread that never started or was already joined is not joinable, so repeated calls do
    // nothing. The id check keeps the loading thread from joining itself, which could never
    // finish.
    if (loadingThread.joinable() && loadingThread.get_id() != std::this_thread::get_id()) {
        loadingThread.join();
    }
}

// The text's first two parts, as ZubUtils::split cuts them, read in place: tables convert a tile
// of every row. A part the text lacks reads as an empty one, 0.
platform::Vec2 GameManager::ConvertStringPosition(const std::string& text, char separator) {
    // With '_' as separator, "12_7_9" is cut at 2: the head is "12", the rest "7_9" is cut again
    // at 1, and the point is (12, 7).
    const std::string_view all(text);
    const std::size_t cut = all.find(separator);
    const std::string_view rest = cut == std::string_view::npos ? std::string_view() : all.substr(cut + 1);
    // When no separator is found, find gives npos and substr takes everything up to the end: "12"
    // alone gives (12, 0), and a second part without a third is read whole.
    return {static_cast<float>(ZubUtils::toInt(all.substr(0, cut))),
            static_cast<float>(ZubUtils::toInt(rest.substr(0, rest.find(separator))))};
}

// Adds the manager's own three slots, then lets nine of the families append theirs to the same
// collection. A family not called here contributes no slots.
void GameManager::ListHooks(HookSlots& into) {
    addHookSlot(into, "GameManager", "presentationPopups.toast", presentationPopups.toast);
    addHookSlot(into, "GameManager", "presentationPopups.notice", presentationPopups.notice);
    // Guards the two lines above: a third popup function would change the struct's size and stop
    // the build until it is listed and the count raised.
    static_assert(sizeof(PresentationPopups) == 2 * sizeof(std::function<void()>), "a popup is missing above");
    addHookSlot(into, "GameManager", "releaseDataOverlay", releaseData->overlay);
    characterTables->ListHooks(into);
    equipmentTables->ListHooks(into);
    growthTables->ListHooks(into);
    questTables->ListHooks(into);
    dungeonTables->ListHooks(into);
    shopTables->ListHooks(into);
    packageTables->ListHooks(into);
    eventRewardTables->ListHooks(into);
    guildTables->ListHooks(into);
}
