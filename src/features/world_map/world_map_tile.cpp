#include "features/world_map/world_map_tile.h"

#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_dungeon_equip.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/world_map/world_map_popup.h"
#include "platform/actions/actions.h"
#include "platform/scene/sprite.h"

namespace {

constexpr int kHiddenField = -1;
constexpr int kEmptyField = 0;
constexpr int kDungeonField = 3;
constexpr int kRelicDefenceField = 13;
constexpr const char* kPositionMark = "worldmap_position_1.png";

// A field with an equipment drop whose grade range holds the piece's grade.
bool dropsGrade(const InfoWorldMap& field, int grade) {
    if (field.getEquipDropProb() == 0.0f || field.getEquipDropIdx() == 0) return false;
    const int highest = GameManager::GetEquipDropGradeMax(field.getEquipDropIdx());
    if (highest == 0) return false;
    return grade >= GameManager::GetEquipDropGradeMin(field.getEquipDropIdx()) && grade <= highest;
}

bool dungeonYields(const InfoWorldMap& entrance, const InfoEquip& piece) {
    const WorldTables& world = GameManager::getInstance().world();
    for (const InfoDungeonEquip* listed : world.GetDungeonEquipInfo(entrance.getFieldIdx()))
        if (listed->getEquipIdx() == piece.getIndex()) return true;
    if (piece.isRelic()) return false;
    const InfoDungeon* dungeon = world.GetDungeonInfo(entrance.getFieldIdx());
    if (dungeon == nullptr) return false;
    // The floors drop in order; the first floor without a drop ends the dungeon's drops.
    for (const InfoWorldMap* floor : dungeon->getFloors()) {
        if (floor == nullptr || floor->getEquipDropProb() == 0.0f || floor->getEquipDropIdx() == 0) return false;
        if (dropsGrade(*floor, piece.getGrade())) return true;
    }
    return false;
}

}  // namespace

WorldMapTile* WorldMapTile::create(WorldMapPopup* popup, InfoWorldMap* record) {
    auto* tile = new WorldMapTile(popup, record);
    if (!tile->init() || !tile->initUI()) {
        delete tile;
        return nullptr;
    }
    tile->autorelease();
    return tile;
}

bool WorldMapTile::initUI() {
    setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    setContentSize(platform::Size(kSize, kSize));
    mark = platform::Sprite::create();
    if (mark == nullptr) return false;
    mark->setScale(1.2f);
    mark->setPosition(kSize / 2.0f, kSize / 2.0f);
    mark->setVisible(false);
    addChild(mark, 2);
    return true;
}

void WorldMapTile::redraw(bool) {
    if (popup == nullptr || record == nullptr || record->getTileNum() == 0) return;
    if (record->getFieldType() == kHiddenField) {
        setVisible(false);
        return;
    }
    setVisible(true);
    if (record->getFieldType() == kEmptyField) return;
    const platform::Vec2 rest(kSize / 2.0f, kSize * 0.75f);
    mark->setScale(1.0f);
    mark->setPosition(rest);
    mark->stopAllActions();
    mark->setVisible(false);
    if (checkEquip(popup->getFindEquip())) {
        mark->runAction(platform::RepeatForever::create(platform::Sequence::create(
            platform::MoveTo::create(0.7f, platform::Vec2(rest.x, rest.y + 15.0f)),
            platform::MoveTo::create(0.2f, rest), platform::DelayTime::create(0.2f))));
    }
}

bool WorldMapTile::checkEquip(const InfoEquip* piece) {
    mark->setVisible(false);
    if (piece == nullptr || record == nullptr) return false;
    bool drops = false;
    switch (record->getFieldType()) {
        case kRelicDefenceField: drops = piece->isRelic(); break;
        case kDungeonField: drops = dungeonYields(*record, *piece); break;
        default: drops = dropsGrade(*record, piece->getGrade()); break;
    }
    if (!drops) return false;
    mark->setSpriteFrame(kPositionMark);
    mark->setVisible(true);
    return true;
}
