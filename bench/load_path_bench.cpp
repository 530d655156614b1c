// The table load path over a generated data set of about 30 MB of rows: deciphering, parsing and
// dispatching each on its own, the whole load from the stored files (on the loading thread alone
// and with its pool), and beside them OpenSSL's Base64 decoder and AES-256-CBC and RapidJSON's
// in-place and standard parses alone over the same bytes. Every benchmark counts the same
// plaintext bytes. The measures run in interleaved rounds and the ratios are read off the medians,
// so that a busy machine moves both sides of a ratio alike.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <rapidjson/document.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "build_settings.h"
#include "data/game_manager.h"
#include "data/loading/column.h"
#include "data/loading/table_loader.h"
#include "data/loading/table_registry.h"
#include "data/pipeline/table_dispatch.h"
#include "data/pipeline/table_file.h"
#include "data/pipeline/table_prefetch.h"
#include "data/pipeline/table_preparation.h"
#include "platform/core/base64.h"
#include "platform/io/file_utils.h"
#include "platform/runtime/main_thread_queue.h"
#include "toolkit/language.h"
#include "toolkit/zub_aes256.h"

namespace {

constexpr std::size_t kDataSetBytes = 30u << 20;

struct Table {
    std::string name;
    std::string json;
    std::string enciphered;
};

// A fixed sequence, so every run measures the same data.
class Numbers {
public:
    std::uint32_t next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }

private:
    std::uint32_t state = 12345u;
};

// What a generated column holds.
// A row's table version is empty: the row is for every application version.
// A tile is a text of two small whole numbers joined by "_".
enum class Kind { Index, Int, Float, Text, Version, Tile, Bool, Slot };

struct Column {
    const char* name;
    Kind kind;
};

// The columns of one table's rows, and how many rows it gets (0: as many as its share of the
// data set takes).
struct RowShape {
    std::vector<Column> columns;
    int rows = 0;
};

std::vector<Column> columnsOf(Kind kind, std::initializer_list<const char*> names) {
    std::vector<Column> columns;
    for (const char* name : names) columns.push_back({name, kind});
    return columns;
}

std::vector<Column> join(std::initializer_list<std::vector<Column>> parts) {
    std::vector<Column> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Column names made at start-up, kept as long as the shapes.
const char* keptName(std::string name) {
    static std::deque<std::string> names;
    return names.emplace_back(std::move(name)).c_str();
}

// The members first to last of each pattern, the patterns of one number together.
std::vector<Column> numbered(Kind kind, std::initializer_list<const char*> patterns, int first, int last) {
    std::vector<Column> columns;
    char name[64];
    for (int n = first; n <= last; ++n) {
        for (const char* pattern : patterns) {
            std::snprintf(name, sizeof name, pattern, n);
            columns.push_back({keptName(name), kind});
        }
    }
    return columns;
}

// A field's or a floor's monsters, drops, equipment drop and levels.
std::vector<Column> fieldDropColumns() {
    return join({numbered(Kind::Int, {"m%d"}, 1, 5), numbered(Kind::Int, {"d_type%d", "d_idx%d", "d_cnt%d"}, 1, 10),
                 numbered(Kind::Float, {"d_prob%d"}, 1, 10), {{"ep", Kind::Float}},
                 columnsOf(Kind::Int, {"ed_idx", "level", "e_level", "r_level"})});
}

std::vector<Column> lapRewardColumns() {
    std::vector<Column> columns;
    for (int tier = 1; tier <= 3; ++tier) {
        for (int n = 1; n <= 2; ++n) {
            for (const char* kind : {"type", "idx", "count"}) {
                columns.push_back({keptName("lap_reward_" + std::string(kind) + std::to_string(tier) + "_" +
                                            std::to_string(n)),
                                   Kind::Int});
            }
        }
    }
    return columns;
}

// Two slots of a town shop row.
std::vector<Column> shopSlotColumns(bool withPriceType) {
    return join({numbered(Kind::Int, {"i_type%d", "i_idx%d", "i_count%d", "i_price%d"}, 1, 2),
                 withPriceType ? numbered(Kind::Int, {"i_pricetype%d"}, 1, 2) : std::vector<Column>{},
                 numbered(Kind::Float, {"i_per%d"}, 1, 2)});
}

// Rows that every built loader accepts. A table whose loader lands gets its shape here, with
// the columns its loader requires; the others take the shape most tables have: an index, a few
// numbers, texts and a reward triple.
const std::map<std::string, RowShape>& rowShapes() {
    static const std::map<std::string, RowShape> shapes = {
        {"equipment",
         {join({{{"idx", Kind::Index}},
                 columnsOf(Kind::Int, {"type_main", "type_sub", "resource_idx"}),
                 {{"name", Kind::Text}, {"grade", Kind::Int}},
                 columnsOf(Kind::Float, {"st_level", "value", "sv1", "sv2", "sv3", "sv4", "pt1", "pt2",
                                         "pv1", "pv2", "pv1_7", "pv1_8", "pv1_9", "pv1_10", "pv2_7",
                                         "pv2_8", "pv2_9", "pv2_10"}),
                 {{"material", Kind::Int}}})}},
        {"equipment_grade",
         {join({{{"grade", Kind::Index}},
                columnsOf(Kind::Float, {"r_order_count", "r_gold", "rare_scroll", "option_scroll", "price"}),
                columnsOf(Kind::Int, {"rare_scroll2", "d_core_item_count", "d_sub_item_count1",
                                      "d_sub_item_grade1", "d_sub_item_count2", "d_sub_item_grade2",
                                      "d_equip_material_box_count", "d_relic_material_box_count",
                                      "d_equip_ticket", "d_relic_ticket"})}),
          20}},
        {"worldmap",
         {join({{{"x", Kind::Index}, {"y", Kind::Int}, {"_name", Kind::Text}},
                columnsOf(Kind::Int, {"obj_num", "tile_num", "f_type", "f_idx", "d_gold", "d_exp",
                                      "laptime_best_reward"}),
                fieldDropColumns(), lapRewardColumns()})}},
        {"worldmap_pattern", {columnsOf(Kind::Int, {"idx", "position", "monster_id"})}},
        {"worldmap_object",
         {join({{{"idx", Kind::Int}, {"res", Kind::Text}, {"obj", Kind::Text}},
                columnsOf(Kind::Int, {"fix", "building"}), columnsOf(Kind::Float, {"x", "y"}),
                columnsOf(Kind::Int, {"z", "type"})})}},
        {"dungeon",
         {join({{{"idx", Kind::Int}, {"num", Kind::Index}, {"_name", Kind::Text}},
                columnsOf(Kind::Int, {"x", "y", "obj_num", "tile_num", "f_type", "f_idx"}), fieldDropColumns()})}},
        {"dungeon_attribution_item", {columnsOf(Kind::Int, {"dungeon_idx", "equipment_idx"})}},
        {"town",
         {join({columnsOf(Kind::Int, {"town_idx", "npc_type", "npc_num"}), {{"npc_name", Kind::Text}},
                columnsOf(Kind::Int, {"airship_target", "spine_id"}), {{"npc_pos", Kind::Tile}},
                {{"npc_order", Kind::Int}}})}},
        {"town_shop", {join({columnsOf(Kind::Int, {"town_idx", "npc_num"}), shopSlotColumns(true)})}},
        // One row per shop kind.
        {"town_total_shop", {join({{{"shop_type", Kind::Index}}, shopSlotColumns(false)}), 11}},
        {"quest_main",
         {join({{{"idx", Kind::Index}}, columnsOf(Kind::Int, {"chapter_idx", "chapter_num"}),
                columnsOf(Kind::Text, {"quest_title", "quest_desc", "quest_desc2"}),
                columnsOf(Kind::Int, {"quest_type", "quest_idx", "quest_count"}), {{"quest_per", Kind::Float}},
                columnsOf(Kind::Int, {"quest_x", "quest_y", "complete_type", "complete_idx", "complete_x",
                                      "complete_y"}),
                columnsOf(Kind::Float, {"mob_hp", "mob_atk"}),
                numbered(Kind::Int, {"reward%d_type", "reward%d_idx", "reward%d_count"}, 1, 3)})}},
        {"main_event",
         {join({{{"idx", Kind::Int}, {"type", Kind::Int}, {"num", Kind::Index}},
                columnsOf(Kind::Int, {"target_type", "target_idx", "target_lr", "obj_state1", "obj_state2",
                                      "obj_state3"}),
                {{"name", Kind::Text}, {"feel", Kind::Int}, {"desc", Kind::Text}, {"obj_illustraition", Kind::Int}}})}},
        {"main_object",
         {join({{{"xy", Kind::Tile}, {"type", Kind::Int}, {"talk", Kind::Int}, {"idx", Kind::Index}},
                {{"quest_idx", Kind::Int}, {"name", Kind::Text}, {"pos", Kind::Tile}},
                numbered(Kind::Int, {"quest_state%d"}, 1, 3)})}},
        {"content_lock",
         {join({{{"idx", Kind::Index}},
                columnsOf(Kind::Int, {"order", "week_order", "month_order", "unlock_type", "unlock_idx"}),
                {{"unlock_toast", Kind::Text}},
                columnsOf(Kind::Int, {"tutorial_idx", "quest_idx", "tile_open", "tile_x", "tile_y"})})}},
        {"tutorial",
         {join({{{"idx", Kind::Int}, {"type", Kind::Int}},
                columnsOf(Kind::Text, {"restart_key", "text_ko", "text_en"})})}},
        {"check_string", {{{"text", Kind::Text}}}},
        // As many rows as there are settings; their keys are unlisted, so all land in slot 0.
        {"setting", {{{"idx", Kind::Text}, {"value", Kind::Int}}, kSettingSlotCount - 1}},
    };
    return shapes;
}

const RowShape& genericShape() {
    static const RowShape shape{
        join({{{"idx", Kind::Index}, {"name", Kind::Text}, {"type", Kind::Int}, {"value", Kind::Float}},
              columnsOf(Kind::Int, {"reward_type1", "reward_idx1", "reward_count1", "reward_type2",
                                    "reward_idx2", "reward_count2", "reward_type3", "reward_idx3",
                                    "reward_count3"}),
              {{"desc", Kind::Text}, {"table_version", Kind::Version}}})};
    return shape;
}

// A table without a shape of its own: the columns its loader declares, each with a value of the
// kind its reader takes, and "idx" counting the rows.
Kind kindOf(const ColumnInfo& column) {
    if (column.name == "idx") return Kind::Index;
    // A pattern's monster picks one of the day's five.
    if (column.name == "mon") return Kind::Slot;
    const std::string_view type = column.wrongType;
    if (type == "Not Float" || type == "Not Double") return Kind::Float;
    if (type == "Not String") return Kind::Text;
    if (type == "Not Bool") return Kind::Bool;
    return Kind::Int;
}

const RowShape* declaredShape(const std::string& table) {
    static std::map<std::string, RowShape> shapes;
    if (const auto found = shapes.find(table); found != shapes.end()) return &found->second;
    const TableLoader* loader = GameManager::getInstance().tableRegistry().find(table);
    if (loader == nullptr) return nullptr;
    RowShape shape;
    for (const ColumnInfo& column : loader->columns()) {
        shape.columns.push_back({keptName(column.name), kindOf(column)});
    }
    return &shapes.emplace(table, std::move(shape)).first->second;
}

std::string rowJson(const RowShape& shape, int index, Numbers& numbers) {
    std::string row = "{";
    for (const Column& column : shape.columns) {
        if (row.size() > 1) row += ", ";
        row += "\"" + std::string(column.name) + "\": ";
        switch (column.kind) {
            case Kind::Index:
                row += std::to_string(index);
                break;
            case Kind::Int:
                // Small and above 0, inside the ranges the tables check (days, kinds, slots).
                row += std::to_string(1 + numbers.next() % 200);
                break;
            case Kind::Float:
                row += std::to_string(numbers.next() % 100000) + "." + std::to_string(numbers.next() % 100);
                break;
            case Kind::Text:
                row += "\"text_" + std::to_string(numbers.next() % 100000) + "\"";
                break;
            case Kind::Version:
                row += "\"\"";
                break;
            case Kind::Tile:
                row += "\"" + std::to_string(numbers.next() % 100) + "_" + std::to_string(numbers.next() % 100) + "\"";
                break;
            case Kind::Bool:
                row += numbers.next() % 2 == 0 ? "true" : "false";
                break;
            case Kind::Slot:
                row += std::to_string(1 + numbers.next() % 5);
                break;
        }
    }
    return row + "}";
}

std::vector<Table> makeDataSet() {
    Numbers numbers;
    std::vector<Table> tables;
    std::vector<std::string> names;
    for (const std::string& name : fullTableList()) {
        if (name != "language") names.push_back(name);
    }
    const std::size_t perTable = kDataSetBytes / names.size();
    for (const std::string& name : names) {
        const auto found = rowShapes().find(name);
        const RowShape* declared = found == rowShapes().end() ? declaredShape(name) : nullptr;
        const RowShape& shape =
            found != rowShapes().end() ? found->second : declared != nullptr ? *declared : genericShape();
        std::string json = "[";
        for (int index = 1; shape.rows > 0 ? index <= shape.rows : json.size() < perTable; ++index) {
            json += (index > 1 ? ",\n" : "\n") + rowJson(shape, index, numbers);
        }
        json += "]";
        tables.push_back({name, json, ZubAes256::Encrypt(json)});
    }
    return tables;
}

const std::vector<Table>& dataSet() {
    static const std::vector<Table> tables = makeDataSet();
    return tables;
}

std::int64_t plainBytes() {
    std::int64_t total = 0;
    for (const Table& table : dataSet()) total += static_cast<std::int64_t>(table.json.size());
    return total;
}

void countBytes(benchmark::State& state) { state.SetBytesProcessed(state.iterations() * plainBytes()); }

void BM_Decipher(benchmark::State& state) {
    for (auto _ : state) {
        for (const Table& table : dataSet()) benchmark::DoNotOptimize(ZubAes256::Decrypt(table.enciphered));
    }
    countBytes(state);
}

// Fresh copies of every table's text, made with the timing paused: an in-place parse writes into
// its text. The copies keep their buffers from round to round.
std::vector<std::string>& freshTexts(benchmark::State& state) {
    static std::vector<std::string> texts(dataSet().size());
    state.PauseTiming();
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i].assign(dataSet()[i].json);
    state.ResumeTiming();
    return texts;
}

// The load's own parse stage: each text parsed in place into the pool of the table prepared
// before it, with the row names compared, as a pass on one thread does.
void BM_Parse(benchmark::State& state) {
    auto table = std::make_unique<PreparedTable>();
    for (auto _ : state) {
        for (std::string& text : freshTexts(state)) {
            std::swap(table->text, text);
            table->parse();
            if (table->state != PreparedTable::State::Parsed)
                state.SkipWithError("a generated table does not parse");
            benchmark::DoNotOptimize(table->document.Size());
            std::swap(table->text, text);
        }
    }
    countBytes(state);
}

// A full load, as at a first start: every table emptied before the pass, outside the timing.
void startFullLoad(benchmark::State& state, GameManager& manager) {
    state.PauseTiming();
    // The texts are in before the other tables, as in a pass; an empty text table would be read
    // from its file again at every lookup.
    Language::SetTextTable(0, {{"common_1", "text"}});
    manager.SetFullLoad(true);
    GameManager::InitAllData();
    platform::MainThreadQueue::getInstance().drain();
    state.ResumeTiming();
}

// The rows of the tables as a pass prepares them, with what the preparation tells of their names.
void BM_Dispatch(benchmark::State& state) {
    std::vector<std::unique_ptr<PreparedTable>> documents;
    for (const Table& table : dataSet()) documents.push_back(PreparedTable::fromEnciphered(table.enciphered));
    GameManager& manager = GameManager::getInstance();
    for (auto _ : state) {
        startFullLoad(state, manager);
        for (std::size_t i = 0; i < documents.size(); ++i) {
            if (!manager.LoadTableRows(dataSet()[i].name, documents[i]->document, &documents[i]->sameNamesAsRowBefore)) {
                state.SkipWithError(("a row of " + dataSet()[i].name + " was rejected: " + manager.getLoadErrorMessage())
                                        .c_str());
            }
        }
        platform::MainThreadQueue::getInstance().drain();
    }
    countBytes(state);
}

// Stored table files of the data set, written once into a temporary writable folder.
class StoredFiles {
public:
    StoredFiles() {
        folder = (std::filesystem::temp_directory_path() / "zub_bench_XXXXXX").string();
        if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error("no temporary folder");
        platform::FileUtils::getInstance().setWritablePath(folder);
        std::filesystem::create_directories(TableFile::dataFolder());
        for (const Table& table : dataSet()) {
            platform::FileUtils::getInstance().writeStringToFile(table.enciphered,
                                                                 TableFile::storedPath(table.name));
            names.push_back(table.name);
        }
    }
    ~StoredFiles() { std::filesystem::remove_all(folder); }

    std::vector<std::string> names;

private:
    std::string folder;
};

const StoredFiles& storedFiles() {
    static const StoredFiles files;
    return files;
}

// Reads, deciphers, parses and dispatches every stored table file, as the loading thread does,
// with that many workers preparing the files ahead (1: all on the one thread).
void wholeLoad(benchmark::State& state, int workers) {
    const std::vector<std::string>& names = storedFiles().names;
    GameManager& manager = GameManager::getInstance();
    for (auto _ : state) {
        startFullLoad(state, manager);
        if (!manager.LoadStoredTables(names, workers)) state.SkipWithError("a table failed to load");
        platform::MainThreadQueue::getInstance().drain();
    }
    countBytes(state);
}

void BM_Whole(benchmark::State& state) { wholeLoad(state, 1); }

void BM_WholePool(benchmark::State& state) { wholeLoad(state, TablePrefetch::workersForThisMachine()); }

void BM_RawAes256Cbc(benchmark::State& state) {
    std::vector<std::string> ciphers;
    for (const Table& table : dataSet()) ciphers.push_back(platform::Base64::decode(table.enciphered));
    const auto* key = reinterpret_cast<const unsigned char*>(BuildSettings::kCipherKey.data());
    const unsigned char iv[16] = {};
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            &EVP_CIPHER_CTX_free);
    std::string plain;
    for (auto _ : state) {
        for (const std::string& cipher : ciphers) {
            plain.resize(cipher.size());
            int written = 0;
            EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key, iv);
            EVP_CIPHER_CTX_set_padding(context.get(), 0);
            EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &written,
                              reinterpret_cast<const unsigned char*>(cipher.data()),
                              static_cast<int>(cipher.size()));
            benchmark::DoNotOptimize(written);
        }
    }
    countBytes(state);
}

void BM_RawBase64Decode(benchmark::State& state) {
    std::string bytes;
    for (auto _ : state) {
        for (const Table& table : dataSet()) {
            bytes.resize(table.enciphered.size() / 4 * 3);
            benchmark::DoNotOptimize(EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                                     reinterpret_cast<const unsigned char*>(table.enciphered.data()),
                                                     static_cast<int>(table.enciphered.size())));
        }
    }
    countBytes(state);
}

void BM_RawRapidJsonParse(benchmark::State& state) {
    for (auto _ : state) {
        for (const Table& table : dataSet()) {
            rapidjson::Document document;
            document.Parse(table.json.data(), table.json.size());
            benchmark::DoNotOptimize(document.HasParseError());
        }
    }
    countBytes(state);
}

// RapidJSON's own in-place parse, on a fresh copy of each text.
void BM_RawRapidJsonParseInsitu(benchmark::State& state) {
    for (auto _ : state) {
        for (std::string& text : freshTexts(state)) {
            rapidjson::Document document;
            document.ParseInsitu(text.data());
            benchmark::DoNotOptimize(document.HasParseError());
        }
    }
    countBytes(state);
}

// What one round measures, in that order; every round runs them all, so that a busy machine
// slows the whole load and its limits alike.
struct Measure {
    const char* name;
    void (*run)(benchmark::State&);
    bool realTime;  // the pool's work runs on other threads, so its CPU time would miss it
};

constexpr Measure kMeasures[] = {
    {"BM_Whole", BM_Whole, false},
    {"BM_WholePool", BM_WholePool, true},
    {"BM_RawBase64Decode", BM_RawBase64Decode, false},
    {"BM_RawAes256Cbc", BM_RawAes256Cbc, false},
    {"BM_RawRapidJsonParse", BM_RawRapidJsonParse, false},
    {"BM_RawRapidJsonParseInsitu", BM_RawRapidJsonParseInsitu, false},
    {"BM_Decipher", BM_Decipher, false},
    {"BM_Parse", BM_Parse, false},
    {"BM_Dispatch", BM_Dispatch, false},
};

// The console output, plus each round's time per iteration of every measure and whether any failed.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    RecordingReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) failed = true;
            if (run.iterations <= 0 || run.run_type != Run::RT_Iteration) continue;
            const std::string name = run.run_name.function_name;
            const bool real = name == "BM_WholePool";
            const double time = real ? run.real_accumulated_time : run.cpu_accumulated_time;
            seconds[name].push_back(time / static_cast<double>(run.iterations));
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double median(const char* name) const {
        const auto found = seconds.find(name);
        if (found == seconds.end() || found->second.empty()) return 0.0;
        std::vector<double> times = found->second;
        std::sort(times.begin(), times.end());
        const std::size_t middle = times.size() / 2;
        return times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    }

    bool failed = false;
    std::map<std::string, std::vector<double>> seconds;
};

// The whole load against what its steps cannot beat on one thread: OpenSSL's Base64 decoder and
// AES-256-CBC and RapidJSON's in-place parse, over the same bytes; beside it the limit with
// RapidJSON's standard parse, which copies every text. Medians over the rounds, in CPU time (the
// pool's in real time).
void printLoadRatio(const RecordingReporter& reporter, int rounds) {
    const double base64 = reporter.median("BM_RawBase64Decode");
    const double aes = reporter.median("BM_RawAes256Cbc");
    const double insitu = reporter.median("BM_RawRapidJsonParseInsitu");
    const double copying = reporter.median("BM_RawRapidJsonParse");
    const double limits = base64 + aes + insitu;
    const double copyingLimits = base64 + aes + copying;
    const double whole = reporter.median("BM_Whole");
    const double pool = reporter.median("BM_WholePool");
    if (limits <= 0.0 || whole <= 0.0) return;
    std::printf("medians of %d rounds: limits %.1f ms (Base64 %.1f + AES %.1f + in-place parse %.1f)\n",
                rounds, limits * 1e3, base64 * 1e3, aes * 1e3, insitu * 1e3);
    std::printf("with the standard parse: limits %.1f ms (parse %.1f)\n", copyingLimits * 1e3, copying * 1e3);
    std::printf("whole load, one thread: %.1f ms, ratio %.2f (goal 1.3), against the standard parse %.2f\n",
                whole * 1e3, whole / limits, whole / copyingLimits);
    if (pool > 0.0) {
        std::printf(
            "whole load, %d workers: %.1f ms, ratio %.2f (goal 0.5), against the standard parse %.2f\n",
            TablePrefetch::workersForThisMachine(), pool * 1e3, pool / limits, pool / copyingLimits);
    }
    std::printf("stages: decipher %.1f ms, parse %.1f ms, dispatch %.1f ms\n", reporter.median("BM_Decipher") * 1e3,
                reporter.median("BM_Parse") * 1e3, reporter.median("BM_Dispatch") * 1e3);
}

// "--rounds=N" (5 by default) sets how many rounds run; the other arguments are the library's.
int takeRounds(int& argc, char** argv) {
    int rounds = 5;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind("--rounds=", 0) == 0) {
            rounds = std::max(1, std::atoi(argument.c_str() + 9));
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    return rounds;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = takeRounds(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::printf("data set: %zu tables, %.1f MB of rows\n", dataSet().size(),
                static_cast<double>(plainBytes()) / (1 << 20));
    for (int round = 1; round <= rounds; ++round) {
        for (const Measure& measure : kMeasures) {
            auto* registered = benchmark::RegisterBenchmark(measure.name, measure.run);
            registered->Unit(benchmark::kMillisecond);
            if (measure.realTime) registered->UseRealTime();
        }
    }
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printLoadRatio(reporter, rounds);
    // Records the refreshes replaced wait for the main thread to release them.
    platform::MainThreadQueue::getInstance().drain();
    benchmark::Shutdown();
    return reporter.failed ? 1 : 0;
}
