#include "table_samples.h"

#include <cmath>

#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/guide/info_tutorial.h"
#include "data/records/info_equip.h"
#include "data/records/info_equip_grade.h"
#include "data/story/info_main_event.h"
#include "data/story/info_main_object.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_dungeon_equip.h"
#include "data/world/info_npc_shop_list.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/info_world_map_object.h"
#include "data/world/info_world_map_pattern.h"
#include "data/world/world_tables.h"
#include "quoted_text.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

struct Sample {
    const char* table;
    std::string (*text)();
};

template <class Record>
const Record* firstOf(const RecordList<Record>& list) {
    return list.find([](const Record&) { return true; });
}

std::string settingSample() {
    return ZubUtils::format("quest_initialize_gem = %g",
                            GameManager::GetSettingValue(E_SETTING::QUEST_INITIALIZE_GEM));
}

std::string languageSample() {
    return ZubUtils::format("common_1017 %s", quotedText(Language::Lang("common_1017")));
}

std::string equipSample() {
    const InfoEquip* equip = firstOf(GameManager::getInstance().equipment().GetEquip());
    if (equip == nullptr) return {};
    return ZubUtils::format("%d %s, grade %d, slot %d, main value %g", equip->getIndex(),
                            quotedText(Language::Lang(equip->getNameKey().c_str())), equip->getGrade(),
                            equip->getMainType(), equip->getMainValueBase());
}

std::string equipGradeSample() {
    const InfoEquipGrade* grade = firstOf(GameManager::getInstance().equipment().GetEquipGrade());
    if (grade == nullptr) return {};
    return ZubUtils::format("grade %d: reinforce %d gold, sells for %d", grade->getGrade(),
                            grade->getReinforceGold(), grade->getPrice());
}

std::string worldMapSample() {
    const std::vector<InfoWorldMap*> fields = GameManager::getInstance().world().GetWorldMapInfo().records();
    if (fields.empty()) return {};
    const InfoWorldMap* field = fields.front();
    return ZubUtils::format("(%d,%d) %s, kind %d, level %d", field->getX(), field->getY(),
                            quotedText(field->getFieldName()), field->getFieldType(), field->getLevel());
}

std::string dungeonSample() {
    const std::vector<InfoDungeon*> dungeons = GameManager::getInstance().world().GetDungeonInfo().records();
    if (dungeons.empty()) return {};
    const InfoDungeon* dungeon = dungeons.front();
    return ZubUtils::format("%d %s at (%d,%d), %d floors", dungeon->getIdx(),
                            quotedText(Language::Lang(dungeon->getNameKey().c_str())), dungeon->getX(),
                            dungeon->getY(), static_cast<int>(dungeon->getFloors().size()));
}

std::string townSample() {
    const std::vector<InfoTown*> towns = GameManager::getInstance().world().GetTownInfo().records();
    if (towns.empty()) return {};
    const InfoTown* town = towns.front();
    return ZubUtils::format("%d %s at (%d,%d), %d NPCs", town->getTownIdx(), quotedText(town->getTownName()),
                            town->getWorldX(), town->getWorldY(), static_cast<int>(town->getNpcs().size()));
}

std::string townShopSample() {
    const InfoNpcShopList* list = firstOf(GameManager::getInstance().world().GetNpcShopListInfo());
    if (list == nullptr) return {};
    return ZubUtils::format("town %d NPC %d, %d slots", list->getTownIdx(), list->getNpcNum(),
                            static_cast<int>(list->getItems().size()));
}

std::string worldMapPatternSample() {
    const InfoWorldMapPattern* row = firstOf(GameManager::getInstance().world().worldMapPatternList);
    if (row == nullptr) return {};
    return ZubUtils::format("pattern %d row %d: slot %d at cell %d", row->getIdx(), row->getNum(),
                            row->getMonsterId(), row->getPosition());
}

std::string worldMapObjectSample() {
    const InfoWorldMapObject* object = firstOf(GameManager::getInstance().world().worldMapObjectList);
    if (object == nullptr) return {};
    return ZubUtils::format("set %d object %d: %s at (%g,%g)", object->getIdx(), object->getNum(),
                            quotedText(object->getObj()), object->getX(), object->getY());
}

std::string dungeonEquipSample() {
    const InfoDungeonEquip* piece = firstOf(GameManager::getInstance().world().dungeonEquipList);
    if (piece == nullptr) return {};
    return ZubUtils::format("dungeon %d yields equipment %d", piece->getDungeonIdx(), piece->getEquipIdx());
}

std::string townTotalShopSample() {
    const InfoNpcShopList* list = GameManager::getInstance().world().GetNpcShopListInfo().find(
        [](const InfoNpcShopList& shop) { return shop.getShopType() != E_NpcShopType::NONE; });
    if (list == nullptr || list->getItems().empty()) return {};
    const InfoNpcShopList::ShopListItem& slot = list->getItems().front();
    return ZubUtils::format("kind %d, %d slots, paid in %d of %d", static_cast<int>(list->getShopType()),
                            static_cast<int>(list->getItems().size()), slot.price, slot.priceIdx);
}

std::string mainQuestSample() {
    const InfoMainQuest* quest = firstOf(GameManager::getInstance().story().GetMainQuest());
    if (quest == nullptr) return {};
    return ZubUtils::format("%d %s, chapter %d step %d, goal %d of %d", quest->getIdx(), quotedText(quest->getTitle()),
                            quest->getChapterIdx(), quest->getChapterNum(), quest->getQuestCount(),
                            quest->getQuestIdx());
}

std::string mainEventSample() {
    const InfoMainEvent* line = firstOf(GameManager::getInstance().story().GetMainEvent());
    if (line == nullptr) return {};
    return ZubUtils::format("quest %d scene %d line %d: %s", line->getIdx(), line->getType(), line->getNum(),
                            quotedText(line->getDesc()));
}

std::string mainObjectSample() {
    const InfoMainObject* object = firstOf(GameManager::getInstance().story().GetMainObject());
    if (object == nullptr) return {};
    return ZubUtils::format("%s on (%d,%d), object %d of the tile", quotedText(object->getName()), object->getX(),
                            object->getY(), object->getNum());
}

std::string contentLockSample() {
    const InfoContentLock* lock = firstOf(GameManager::getInstance().guide().GetInfoContentLock());
    if (lock == nullptr) return {};
    return ZubUtils::format("content %d unlocks by kind %d at %d", lock->getIdx(), lock->getUnlock_type(),
                            lock->getUnlock_idx());
}

std::string tutorialSample() {
    const InfoTutorial* step = firstOf(GameManager::getInstance().guide().GetTutorial());
    if (step == nullptr) return {};
    return ZubUtils::format("tutorial %d step %d: %s", step->getIdx(), step->getStep(), quotedText(step->getText()));
}

std::string checkStringSample() {
    const std::vector<std::string> words = GameManager::getInstance().guide().checkStringList.texts();
    if (words.empty()) return {};
    return ZubUtils::format("%s", quotedText(words.front()));
}

constexpr Sample kSamples[] = {
    {"language", languageSample},
    {"setting", settingSample},
    {"equipment", equipSample},
    {"equipment_grade", equipGradeSample},
    {"worldmap", worldMapSample},
    {"dungeon", dungeonSample},
    {"town", townSample},
    {"town_shop", townShopSample},
    {"worldmap_pattern", worldMapPatternSample},
    {"worldmap_object", worldMapObjectSample},
    {"dungeon_attribution_item", dungeonEquipSample},
    {"town_total_shop", townTotalShopSample},
    {"quest_main", mainQuestSample},
    {"main_event", mainEventSample},
    {"main_object", mainObjectSample},
    {"content_lock", contentLockSample},
    {"tutorial", tutorialSample},
    {"check_string", checkStringSample},
};

}  // namespace

std::string TableSamples::of(const std::string& table) {
    for (const Sample& sample : kSamples) {
        if (table == sample.table) return sample.text();
    }
    return {};
}
