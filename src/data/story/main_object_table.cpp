/*
 * Describes how rows of "main_object" become story objects on tiles. The "xy" text is used twice:
 * the column checks it and sets the tile on the record, and the row key packs the same text into
 * one number. Rows have no number of their own within a tile, so the loader's count, stored
 * through setNum, tells apart the objects that share a key. Changing the order of a tile's rows
 * therefore changes which object a number means.
 */
#include <cstdint>

#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/loading/translated_text.h"
#include "data/story/info_main_object.h"
#include "data/story/story_tables.h"
#include "data/world/field_columns.h"
#include "toolkit/checked_number.h"

namespace {

// "x_y" of a tile, which packs into the key x × 10000 + y as a world field's position does.
struct MainObjectTile {
    using Read = std::string;
    static std::string to(const std::string& text) { return text; }
    static constexpr std::string_view kInvalid = "Out of Range";
    // Both ends of each range are allowed. The bound on y also matters to the key: with y at
    // 10000, tile 1_10000 would pack to 20000, the same as tile 2_0.
    static bool valid(const std::string& text) {
        const platform::Vec2 tile = GameManager::ConvertStringPosition(text, '_');
        return tile.x >= static_cast<float>(field_columns::kLowestX) &&
               tile.x <= static_cast<float>(field_columns::kHighestX) && tile.y >= 0.0f &&
               tile.y <= static_cast<float>(field_columns::kHighestY);
    }
};

// Must give the same number as InfoMainObject::getTileKey, since one keys the incoming row and the
// other the stored record. "12_34" gives 12 × 10000 + 34 = 120034 in both.
std::int32_t mainObjectTileKey(const JsonRow& row) {
    std::string text;
    readColumnValue(row, "xy", text, false);
    const platform::Vec2 tile = GameManager::ConvertStringPosition(text, '_');
    const NumberSource source{"main_object", "xy"};
    // The product is taken in 64 bits because an x above 214748 times 10000 no longer fits in 32.
    const std::int64_t key = std::int64_t{clampedNumber<std::int32_t>(tile.x, source)} * 10000 +
                             clampedNumber<std::int32_t>(tile.y, source);
    // The second clamp is needed because two parts that each fit in 32 bits can still pack to a
    // key that does not.
    return clampedNumber<std::int32_t>(key, source);
}

// Objects are numbered per tile in file order; a refresh rewrites the object of the same tile and
// number.
RecordTable<InfoMainObject> mainObjectTable() {
    using Object = InfoMainObject;
    // rowKey and keyOf form a pair, one for the row and one for the record, as setNumber and
    // numberOf do for the number within the tile.
    return {
        .names = {"main_object"},
        .columns =
            {
                requiredColumn<&Object::setTileText, MainObjectTile>("xy"),
                requiredColumn<&Object::setType>("type"),
                nullableColumn<&Object::setTalk>("talk"),
                requiredColumn<&Object::setIdx>("idx"),
                requiredColumn<&Object::setQuestIdx>("quest_idx"),
                nullableColumn<&Object::setName, TranslatedText>("name"),
                requiredColumn<&Object::setPosText>("pos"),
                columnFamily<&Object::setQuestState>("quest_state%d", 1, InfoMainObject::kQuestStates,
                                                     ColumnRule::Nullable),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Object>& {
            return manager.story().mainObjectList;
        },
        .rowKey = mainObjectTileKey,
        .keyOf = &Object::getTileKey,
        .setNumber = &Object::setNum,
        .numberOf = &Object::getNum,
    };
}

}  // namespace

GAME_TABLE(main_object_table) { registerTable(registry, mainObjectTable()); }
