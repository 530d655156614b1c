// What the battle asks of the main scene: where the heroes stand, the tile's monsters, the opening
// camera move and the field drawing that joins the battle.
#include "battle/battle.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_dungeon_defense.h"
#include "data/world/info_dungeon.h"
#include "data/game_manager.h"
#include "data/world/info_world_map.h"
#include "data/world/info_world_map_pattern.h"
#include "data/world/world_tables.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/scale_actions.h"
#include "platform/actions/sequence.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kBattleFieldMonsterColumns = 5;

bool battleFieldBossTile(int fieldType) { return fieldType == 5 || fieldType == 6; }

// The player's field scale; 1 before the field has set one.
float fieldScaleOrOne() {
    const float scale = UserInfo::getInstance().getLocalFieldScale();
    return scale > 0.0f ? scale : 1.0f;
}

}  // namespace

platform::RefVector<InfoMonster> GameScene::getCurrentMonster(int dungeonIndex, int x, int y) const {
    platform::RefVector<InfoMonster> records;
    const GameManager& data = GameManager::getInstance();
    const InfoWorldMap* tile = getCurrentWorldMap();
    if (dungeonIndex != 0) {
        const InfoDungeon* dungeon = data.world().GetDungeonInfo(dungeonIndex);
        tile = dungeon != nullptr ? dungeon->getMapInfo(x, y) : nullptr;
    }
    if (tile == nullptr) return records;
    const bool boss = battleFieldBossTile(tile->getFieldType());
    for (const InfoWorldMapPattern* row : data.world().GetWorldMapPattern(tile->getFieldIdx())) {
        const int column = row->getMonsterId();
        // The tables are downloaded: a column outside the tile's five spawns nothing.
        if (column < 1 || column > kBattleFieldMonsterColumns) {
            platform::Log::info(ZubUtils::format("getCurrentMonster: pattern %d names monster column %d", row->getIdx(), column));
            continue;
        }
        const int id = tile->getMonster(column);
        if (id == 0) continue;
        InfoMonster* record = boss ? data.characters().GetBossInfo(id) : data.characters().GetMonsterInfo(id);
        if (record == nullptr) {
            platform::Log::info(ZubUtils::format("getCurrentMonster: no record %d for tile (%d, %d)", id, tile->getX(), tile->getY()));
            continue;
        }
        record->setLevel(tile->getLevel());
        record->setEvolution(tile->getEvolutionLevel());
        record->setReinforce(tile->getReinforceLevel());
        records.pushBack(record);
    }
    return records;
}

void GameScene::cameraScaleAnimation(float delay, float duration, float startScale, std::function<void()> done) {
    cameraScaleCallback = std::move(done);
    platform::Node* camera = getFieldRoot();
    if (camera == nullptr) {
        if (cameraScaleCallback) cameraScaleCallback();
        return;
    }
    // A zoom still running is dropped: its end would run the new callback a second time.
    camera->stopAllActions();
    camera->setScale(startScale);
    camera->runAction(platform::Sequence::create(platform::DelayTime::create(delay),
                                                 platform::ScaleTo::create(duration, fieldScaleOrOne()),
                                                 platform::CallFunc::create([this] {
                                                     if (cameraScaleCallback) cameraScaleCallback();
                                                 })));
}

