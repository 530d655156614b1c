// The marks of a world-map tile: where a quest leads, and where what the map was opened to find is.
#include <initializer_list>

#include "data/characters/character_tables.h"
#include "data/characters/info_character.h"
#include "data/characters/info_monster.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/quests/info_quest_normal.h"
#include "data/records/info_equip.h"
#include "data/story/info_main_quest.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_dungeon_equip.h"
#include "data/world/info_npc.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/world_map/world_map_tile.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"

namespace {

// Compared with getFieldType(). A type 2 tile is matched by town index, a type 3 tile through the
// floors of its dungeon, and type 13 takes relics only.
constexpr int kTileMarksTownField = 2;
constexpr int kTileMarksDungeonField = 3;
constexpr int kTileMarksRelicDefenceField = 13;
// Reward types as the drop slots hold them. A type means something only together with the index in
// the same slot, so both are compared as a pair.
constexpr int kTileMarksItemReward = 3;
constexpr int kTileMarksGoodsReward = 1;
constexpr int kTileMarksHeroReward = 2;
// checkItem() also finds item 401 where a slot gives goods 4, since the same thing can be listed
// under either reward type.
constexpr int kTileMarksTicketItem = 401;
constexpr int kTileMarksTicketGoods = 4;
constexpr const char* kTileMarksPositionMark = "worldmap_position_1.png";

const WorldTables& world() { return GameManager::getInstance().world(); }

// The town an NPC code stands in; 0 when the NPC is unknown.
int townOfNpc(int npcCode) {
    const InfoNpc* npc = world().GetNpcInfo(npcCode);
    return npc != nullptr ? npc->getTownIdx() : 0;
}

// A field with an equipment drop whose grade range holds the grade.
bool dropsGrade(const InfoWorldMap& field, int grade) {
    // Either value at zero means no equipment drop, so the grade tables are not asked.
    if (field.getEquipDropProb() == 0.0f || field.getEquipDropIdx() == 0) return false;
    const int highest = GameManager::GetEquipDropGradeMax(field.getEquipDropIdx());
    // A highest grade of 0 counts as no range at all. Otherwise both ends belong to it: a range of
    // 3 to 5 takes grades 3, 4 and 5 and refuses 6.
    if (highest == 0) return false;
    return grade >= GameManager::GetEquipDropGradeMin(field.getEquipDropIdx()) && grade <= highest;
}

// Looks first for the piece itself in the dungeon's own list, then for a floor whose grade range
// would cover it.
bool dungeonYields(const InfoWorldMap& entrance, const InfoEquip& piece) {
    for (const InfoDungeonEquip* listed : world().GetDungeonEquipInfo(entrance.getFieldIdx()))
        if (listed->getEquipIdx() == piece.getIndex()) return true;
    // A relic counts only when it is listed by name of its index; its grade must not match it to
    // ordinary floor drops.
    if (piece.isRelic()) return false;
    const InfoDungeon* dungeon = world().GetDungeonInfo(entrance.getFieldIdx());
    if (dungeon == nullptr) return false;
    // The floors drop in order; the first floor without a drop ends the dungeon's drops.
    for (const InfoWorldMap* floor : dungeon->getFloors()) {
        // This test stands before the grade test and also stops at a null floor. With floors that
        // drop, drop, do not drop and drop, the fourth is never looked at.
        if (floor == nullptr || floor->getEquipDropProb() == 0.0f || floor->getEquipDropIdx() == 0) return false;
        if (dropsGrade(*floor, piece.getGrade())) return true;
    }
    return false;
}

// Slots are numbered from 1 to kDrops inclusive, and type and index must match in one slot, not in
// two different ones.
bool slotsHold(const InfoWorldMap& field, int type, int index) {
    for (int n = 1; n <= InfoWorldMap::kDrops; ++n)
        if (field.getDropType(n) == type && field.getDropIdx(n) == index) return true;
    return false;
}

bool hasMonster(const InfoWorldMap& field, int monster) {
    for (int slot = 1; slot <= InfoWorldMap::kTableMonsterSlots; ++slot)
        if (field.getMonster(slot) == monster) return true;
    return false;
}

}  // namespace

// Returns true in every case so that callers can write "matches && showMark(...)": on a failed
// match the && skips the call and the mark stays hidden. A null frame keeps the picture set
// earlier.
bool WorldMapTile::showMark(const char* frame) {
    if (frame != nullptr) mark->setSpriteFrame(frame);
    mark->setVisible(true);
    return true;
}

// For a dungeon tile the floors' slots decide and the entrance's own slots are not read. Every
// other tile answers from its own slots. The record must not be null, which the callers check
// first.
bool WorldMapTile::dropsReward(int type, int index) const {
    if (record->getFieldType() != kTileMarksDungeonField) return slotsHold(*record, type, index);
    const InfoDungeon* dungeon = world().GetDungeonInfo(record->getFieldIdx());
    if (dungeon == nullptr) return false;
    // A null floor is only skipped here, while in dungeonYields() it ends the search.
    for (const InfoWorldMap* floor : dungeon->getFloors())
        if (floor != nullptr && slotsHold(*floor, type, index)) return true;
    return false;
}

// Answers for one tile whether the quest points at it. Once the quest count is full the place to
// complete it decides; before that, the quest type does. The record must not be null.
bool WorldMapTile::matchesMainQuest(const InfoMainQuest& quest) const {
    const int x = record->getX();
    const int y = record->getY();
    const auto at = [x, y](int qx, int qy) { return qx == x && qy == y; };
    // townOfNpc() gives 0 for an unknown NPC, so town 0 is refused before it can equal a field
    // index of 0.
    const auto townField = [this](int town) {
        return town != 0 && record->getFieldType() == kTileMarksTownField && record->getFieldIdx() == town;
    };
    if (UserInfo::getInstance().isMaxMainQuestCount()) {
        // An X of 0 means that no position is given, so the NPC's town is looked up and its world
        // coordinates are compared instead.
        if (quest.getCompleteX() != 0) return at(quest.getCompleteX(), quest.getCompleteY());
        const InfoTown* town = world().GetTownInfo(townOfNpc(quest.getCompleteIdx()));
        return town != nullptr && at(town->getWorldX(), town->getWorldY());
    }
    switch (quest.getQuestType()) {
        // Completion type 1 goes by position alone; type 2 falls back to the NPC's town when X is
        // 0.
        case 0:
            if (quest.getCompleteType() == 1) return at(quest.getCompleteX(), quest.getCompleteY());
            if (quest.getCompleteType() == 2) {
                if (quest.getCompleteX() != 0) return at(quest.getCompleteX(), quest.getCompleteY());
                return townField(townOfNpc(quest.getCompleteIdx()));
            }
            return false;
        case 1:
        case 4:
        case 5:
        case 7: return at(quest.getQuestX(), quest.getQuestY());
        case 2:
            // Without a positive X the quest index is read as an NPC code, and the tile of that
            // NPC's town matches.
            if (quest.getQuestX() > 0) return at(quest.getQuestX(), quest.getQuestY());
            return townField(townOfNpc(quest.getQuestIdx()));
        case 3:
            // The monster must be in the tile's slots in either case. A quest X of 0 then marks
            // each tile that has it; another X narrows this to one position.
            if (!hasMonster(*record, quest.getQuestIdx())) return false;
            return quest.getQuestX() == 0 || at(quest.getQuestX(), quest.getQuestY());
        case 6: {
            if (record->getFieldType() != kTileMarksDungeonField) return false;
            const InfoDungeon* dungeon = world().GetDungeonInfo(record->getFieldIdx());
            if (dungeon == nullptr) return false;
            for (const InfoWorldMap* floor : dungeon->getFloors()) {
                if (floor == nullptr) continue;
                const int type = floor->getFieldType();
                // Only floors of type 5 or 6 count, and only their first monster slot is compared
                // with the quest index.
                if ((type == 5 || type == 6) && floor->getMonster(1) == quest.getQuestIdx()) return true;
            }
            return false;
        }
        default: return false;
    }
}

bool WorldMapTile::checkMainMission(const InfoMainQuest* quest) {
    if (mark == nullptr) return false;
    // Hidden before any other test, so a mark left from an earlier check cannot survive an early
    // return.
    mark->setVisible(false);
    if (quest == nullptr || record == nullptr) return false;
    const UserInfo& user = UserInfo::getInstance();
    // Both conditions are needed: a full count that stands at 0 keeps the first picture.
    const bool secondMark = user.isMaxMainQuestCount() && user.mainQuestCount >= 1;
    mark->setSpriteFrame(secondMark ? "worldmap_main_quest_2.png" : "worldmap_main_quest_1.png");
    // The picture is already set, hence the null frame.
    return matchesMainQuest(*quest) && showMark(nullptr);
}

// The quest index changes meaning with the type: a monster for 1, a field index for 2, an item for
// 4. Type 6 uses the quest's town index instead.
bool WorldMapTile::matchesNormalQuest(const InfoQuestNormal& quest) const {
    switch (quest.getQuestType()) {
        case 1: return hasMonster(*record, quest.getQuestIdx());
        case 2: return record->getFieldType() == 6 && record->getFieldIdx() == quest.getQuestIdx();
        case 4: return slotsHold(*record, kTileMarksItemReward, quest.getQuestIdx());
        case 6: return record->getFieldType() == kTileMarksTownField && record->getFieldIdx() == quest.getTownIdx();
        default: return false;
    }
}

bool WorldMapTile::checkMission(const InfoQuestNormal* quest) {
    if (mark == nullptr) return false;
    mark->setVisible(false);
    if (quest == nullptr || record == nullptr) return false;
    mark->setSpriteFrame("worldmap_normal_quest_1.png");
    return matchesNormalQuest(*quest) && showMark(nullptr);
}

bool WorldMapTile::checkEquip(const InfoEquip* piece) {
    if (mark == nullptr) return false;
    mark->setVisible(false);
    if (piece == nullptr || record == nullptr) return false;
    bool drops = false;
    // The field type picks the test: type 13 takes any relic whatever its grade, a dungeon asks
    // its list and floors, and the rest go by grade range.
    switch (record->getFieldType()) {
        case kTileMarksRelicDefenceField: drops = piece->isRelic(); break;
        case kTileMarksDungeonField: drops = dungeonYields(*record, *piece); break;
        default: drops = dropsGrade(*record, piece->getGrade()); break;
    }
    return drops && showMark(kTileMarksPositionMark);
}

bool WorldMapTile::checkItem(const InfoItem* item) {
    if (mark == nullptr) return false;
    mark->setVisible(false);
    if (item == nullptr || record == nullptr) return false;
    // For item 401 a slot holding (3, 401) or (1, 4) is enough; for another item only (3, its
    // index) counts.
    const bool drops = dropsReward(kTileMarksItemReward, item->getIdx()) ||
                       (item->getIdx() == kTileMarksTicketItem && dropsReward(kTileMarksGoodsReward, kTileMarksTicketGoods));
    return drops && showMark(kTileMarksPositionMark);
}

bool WorldMapTile::checkCharacter(const InfoCharacter* hero) {
    if (mark == nullptr) return false;
    mark->setVisible(false);
    if (hero == nullptr || record == nullptr) return false;
    return dropsReward(kTileMarksHeroReward, hero->getIdx()) && showMark(kTileMarksPositionMark);
}

bool WorldMapTile::checkMonsterType(int size) {
    if (mark == nullptr) return false;
    mark->setVisible(false);
    if (size == 0 || record == nullptr) return false;
    // Fog hides the answer only while it can be seen: a fog node that is invisible or faded to
    // opacity 0 does not stop the search.
    if (fog != nullptr && fog->isVisible() && fog->getOpacity() != 0) return false;
    for (int slot = 1; slot <= InfoWorldMap::kTableMonsterSlots; ++slot) {
        const InfoCharacter* monster = GameManager::getInstance().characters().GetMonsterInfo(record->getMonster(slot));
        // One monster of the wanted size is enough. Slots whose monster is not in the tables are
        // passed over.
        if (monster != nullptr && monster->getSize() == size) return showMark(kTileMarksPositionMark);
    }
    return false;
}
