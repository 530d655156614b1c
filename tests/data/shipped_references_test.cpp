// The ids the shipped table rows name, checked against the rows of the tables they name: a hero,
// monster, item or text that is not there leaves a screen's cell empty or shows "NONETEXT", and a
// tutorial without rows starts nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/listed_lines.h"
#include "data/loading/table_registry.h"
#include "table_references.h"

namespace {

namespace fs = std::filesystem;
using namespace table_references;

// The trailing slash matters: paths are built below by plain string joining, such as kSource +
// "assets/tables".
const std::string kSource = ZUB_SOURCE_DIR "/";

// Read as binary so the bytes arrive unchanged. A path that cannot be opened gives an empty
// string, not an error, so a caller sees a file without matches.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const TableRegistry& registry() { return GameManager::getInstance().tableRegistry(); }

// "TABLE COLUMN" of a broken reference's line, empty for a line about the references themselves.
std::string placeOf(const std::string& line) {
    // The column group runs up to the first colon, so joined columns stay together:
    // "dungeon_tower_level row 1 column reward_type1,reward_idx1: ..." becomes
    // "dungeon_tower_level reward_type1,reward_idx1". An entry in the waiting list has to use that
    // same form.
    static const std::regex kPlace(R"(^(\S+) row \d+ column ([^:]+):)");
    std::smatch match;
    return std::regex_search(line, match, kPlace) ? match[1].str() + " " + match[2].str() : std::string();
}

// The references still waiting for their rows, as "TABLE COLUMN".
std::set<std::string> waitingReferences() { return listedLines(kSource + "tests/data/references_without_rows.txt"); }

TEST(ShippedReferencesTest, EveryIdAShippedRowNamesIsInTheTableItNames) {
    const Tables tables = readTables(kSource + "assets/tables", registry());
    // Without this floor, a wrong directory would leave nothing to check and the loop below would
    // pass.
    ASSERT_GT(tables.size(), 100u);
    const std::set<std::string> waiting = waitingReferences();
    // Waiting places that were really seen broken, needed for the reverse check after the loop.
    std::set<std::string> stillBroken;
    for (const std::string& line : brokenReferences(tables, registry(), shippedReferences(), shippedRewards())) {
        const std::string place = placeOf(line);
        // A line without a place is about a reference itself and cannot be excused by the waiting
        // list.
        if (!place.empty() && waiting.contains(place)) {
            stillBroken.insert(place);
            continue;
        }
        ADD_FAILURE() << line;
    }
    // A reference that got its rows leaves the list, so the list only ever shrinks.
    for (const std::string& place : waiting) {
        // These entries share the list but never come out of brokenReferences;
        // EveryTutorialAScreenStartsHasItsRows judges them instead.
        if (place.starts_with("started tutorial ")) continue;
        EXPECT_TRUE(stillBroken.contains(place)) << place << " names only rows there are: take it off references_without_rows.txt";
    }
}

// Breaking one shipped reference of each kind names its table, row and column.
TEST(ShippedReferencesTest, ABrokenReferenceIsNamedWithItsTableRowAndColumn) {
    struct Case {
        const char* kind;
        const char* table;
        rapidjson::SizeType row;  // from 0
        const char* column;
        int number;             // the id written, when no text
        const char* text;       // the text written, when set
        const char* named;      // the columns the line names
    };
    // Mostly an unknown id is written, but the quest_main reward1_type case changes the kind to 2
    // and leaves the index alone, so the same index is then looked up among heroes. Where two
    // columns form one reference, the line names both although one was changed.
    const Case cases[] = {
        {"hero", "dungeon_tower", 0, "c_idx3", 999, nullptr, "c_idx3"},
        {"hero", "dungeon_tower_boss", 1, "c_idx", 999, nullptr, "c_idx"},
        {"monster", "worldmap", 0, "m2", 999, nullptr, "m2"},
        {"boss", "worldmap", 10, "m1", 999, nullptr, "m1"},
        {"boss", "boss_skill_flow", 0, "idx", 999, nullptr, "idx"},
        {"item", "equipment_reinforce", 0, "r_item", 999, nullptr, "r_item"},
        {"reward kind 3 names item", "dungeon_tower_stage", 2, "reward_idx2", 999, nullptr, "reward_type2,reward_idx2"},
        {"reward kind 2 names hero", "quest_main", 0, "reward1_type", 2, nullptr, "reward1_type,reward1_idx"},
        {"reward kind 1 names currency", "dungeon_tower_level", 0, "reward_idx1", 99, nullptr, "reward_type1,reward_idx1"},
        {"reward kind 3 names item", "guild_quest", 0, "reward3_idx", 999, nullptr, "reward3_type,reward3_idx"},
        {"field", "quest_main", 1, "quest_x", 77, nullptr, "quest_x,quest_y"},
        {"town", "worldmap", 2, "f_idx", 999, nullptr, "f_idx"},
        {"npc", "town_shop", 0, "npc_num", 9, nullptr, "town_idx,npc_num"},
        {"tutorial", "content_lock", 0, "tutorial_idx", 999, nullptr, "tutorial_idx"},
        {"text", "character", 0, "name", 0, "character_name_none", "name"},
        {"text", "tutorial", 0, "text_ko", 0, "tutorial_text_none", "text_ko"},
    };
    Tables tables = readTables(kSource + "assets/tables", registry());
    // The baseline holds what is already broken in the shipped rows, so that each case below is
    // judged only by the lines it adds.
    const std::vector<std::string> shipped = brokenReferences(tables, registry(), shippedReferences(), shippedRewards());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.column);
        ASSERT_TRUE(tables.contains(c.table));
        JsonDocument& rows = tables.at(c.table);
        ASSERT_TRUE(rows.IsArray() && c.row < rows.Size());
        JsonRow& cell = rows[c.row][c.column];
        // A rapidjson value has no plain copy; the copy is made with the document's own allocator,
        // which also keeps its memory alive as long as the table.
        JsonRow kept(cell, rows.GetAllocator());
        if (c.text != nullptr) {
            cell.SetString(c.text, rows.GetAllocator());
        } else {
            cell.SetInt(c.number);
        }
        const std::vector<std::string> lines = brokenReferences(tables, registry(), shippedReferences(), shippedRewards());
        // Restored before the next case, so that one change at a time is in the tables. Assigning
        // a rapidjson value moves it, which leaves kept null afterwards.
        cell = kept;
        // Rows count from 0 in the case and from 1 in the message: worldmap row 10 is reported as
        // "row 11".
        const std::string place = std::string(c.table) + " row " + std::to_string(c.row + 1) + " column " + c.named + ": ";
        std::vector<std::string> added;
        for (const std::string& line : lines) {
            if (std::find(shipped.begin(), shipped.end(), line) == shipped.end()) added.push_back(line);
        }
        // One wrong id must give exactly one new line, neither lost nor reported twice.
        ASSERT_EQ(added.size(), 1u) << testing::PrintToString(added);
        EXPECT_TRUE(added.front().starts_with(place)) << added.front();
        EXPECT_NE(added.front().find(c.kind), std::string::npos) << added.front();
    }
}

// A check that reads a column no descriptor reads would pass whatever the rows say.
TEST(ShippedReferencesTest, AReferenceToAColumnNoDescriptorReadsIsNamed) {
    const Tables tables = readTables(kSource + "assets/tables", registry());
    const std::vector<std::string> lines = brokenReferences(
        tables, registry(),
        {{"hero", "dungeon_tower", {"c_hero%d"}, "character", {"id"}}, {"hero", "dungeon_tower", {"c_idx%d"}, "character", {"hero_id"}}},
        {{"dungeon_tower_stage", "reward_kind%d", "reward_idx%d"}});
    // The order is part of the expectation: references in the order given, then rewards. The
    // second reference reads a real column, so only its key column is named, and reward_idx%d
    // draws no line for the same reason.
    EXPECT_EQ(lines, (std::vector<std::string>{"dungeon_tower reads no column c_hero%d", "character reads no key column hero_id",
                                               "dungeon_tower_stage reads no column reward_kind%d"}));
}

// The tutorials the screens start by name: each constant handed to startTutorial, with its value
// where the sources define it.
std::map<int, std::string> tutorialsTheScreensStart() {
    // Only a bare constant starting with k is collected; a number or a longer expression as the
    // argument does not match.
    const std::regex call(R"(startTutorial\((k\w+)\))");
    std::map<std::string, std::string> names;  // constant, first file
    std::map<std::string, int> values;
    // At most nine digits are accepted, which keeps std::stoi below within the range of a 32-bit
    // int.
    const std::regex definition(R"((k\w+)\s*=\s*(\d{1,9})\s*;)");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSource + "src")) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        // The text needs a variable of its own, because the regex iterators and their matches
        // point into it.
        const std::string text = readFile(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it)
            names.emplace((*it)[1].str(), fs::relative(entry.path(), kSource).string());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), definition); it != std::sregex_iterator(); ++it)
            values.emplace((*it)[1].str(), std::stoi((*it)[2].str()));
    }
    // Names are resolved only after the whole walk, since a constant may be defined in a file
    // visited later than the one that uses it.
    std::map<int, std::string> tutorials;
    for (const auto& [name, file] : names) {
        const auto value = values.find(name);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value; the check below then skips the unresolved name.
        EXPECT_NE(value, values.end()) << file << " starts " << name << ", whose value the check cannot find";
        if (value != values.end()) tutorials.emplace(value->second, file);
    }
    return tutorials;
}

TEST(ShippedReferencesTest, EveryTutorialAScreenStartsHasItsRows) {
    const Tables tables = readTables(kSource + "assets/tables", registry());
    ASSERT_TRUE(tables.contains("tutorial"));
    std::set<int> withRows;
    // A tutorial may span several rows with the same idx; the set keeps it once.
    for (const JsonRow& row : tables.at("tutorial").GetArray()) withRows.insert(row["idx"].GetInt());
    const std::map<int, std::string> started = tutorialsTheScreensStart();
    // Two tutorials known to be started prove that the search of the sources still finds calls and
    // values; an empty map would let the loop below pass.
    ASSERT_TRUE(started.contains(21) && started.contains(22));
    const std::set<std::string> waiting = waitingReferences();
    for (const auto& [tutorial, file] : started) {
        const std::string place = "started tutorial " + std::to_string(tutorial);
        if (waiting.contains(place)) {
            // The reverse of the check below: a waiting tutorial that has rows must leave the
            // list.
            EXPECT_FALSE(withRows.contains(tutorial)) << place << " has its rows now: take it off references_without_rows.txt";
            continue;
        }
        EXPECT_TRUE(withRows.contains(tutorial)) << file << " starts tutorial " << tutorial << ", which has no rows";
    }
}

}  // namespace
