// The table load path over a generated data set of about 30 MB of rows: deciphering, parsing and
// dispatching each on its own, the whole per-table load from the stored files, and beside them
// OpenSSL's AES-256-CBC and RapidJSON's parse alone over the same bytes. Every benchmark counts
// the same plaintext bytes, so the ratios can be read off one run.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <rapidjson/document.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "build_settings.h"
#include "data/game_manager.h"
#include "data/pipeline/table_dispatch.h"
#include "data/pipeline/table_file.h"
#include "platform/core/base64.h"
#include "platform/io/file_utils.h"
#include "platform/runtime/main_thread_queue.h"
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

std::string gradeRow(int grade, Numbers& numbers) {
    std::string row = "{\"grade\": " + std::to_string(grade);
    for (const char* column : {"r_order_count", "r_gold", "rare_scroll", "option_scroll", "price"}) {
        row += ", \"" + std::string(column) + "\": " + std::to_string(numbers.next() % 1000) + ".5";
    }
    for (const char* column : {"rare_scroll2", "d_core_item_count", "d_sub_item_count1", "d_sub_item_grade1",
                               "d_sub_item_count2", "d_sub_item_grade2", "d_equip_material_box_count",
                               "d_relic_material_box_count", "d_equip_ticket", "d_relic_ticket"}) {
        row += ", \"" + std::string(column) + "\": " + std::to_string(numbers.next() % 100);
    }
    return row + "}";
}

// Rows of the shape most tables have: an index, a few numbers, texts and a reward triple.
std::string genericRow(int index, Numbers& numbers) {
    std::string row = "{\"idx\": " + std::to_string(index);
    row += ", \"name\": \"text_" + std::to_string(numbers.next() % 100000) + "\"";
    row += ", \"type\": " + std::to_string(numbers.next() % 16);
    row += ", \"value\": " + std::to_string(numbers.next() % 100000) + "." +
           std::to_string(numbers.next() % 100);
    for (int n = 1; n <= 3; ++n) {
        row += ", \"reward_type" + std::to_string(n) + "\": " + std::to_string(numbers.next() % 8);
        row += ", \"reward_idx" + std::to_string(n) + "\": " + std::to_string(numbers.next() % 50000);
        row += ", \"reward_count" + std::to_string(n) + "\": " + std::to_string(numbers.next() % 1000);
    }
    row += ", \"desc\": \"desc_" + std::to_string(numbers.next()) + "\", \"table_version\": \"\"}";
    return row;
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
        std::string json = "[";
        if (name == "setting") {
            // As many rows as there are settings; their keys are unlisted, so all land in slot 0.
            for (int number = 1; number <= kSettingSlotCount - 1; ++number) {
                json += (number > 1 ? "," : "") + std::string("{\"idx\": \"bench_") + std::to_string(number) +
                        "\", \"value\": " + std::to_string(numbers.next() % 1000) + "}";
            }
        } else if (name == "equipment_grade") {
            for (int grade = 1; grade <= 20; ++grade)
                json += (grade > 1 ? "," : "") + gradeRow(grade, numbers);
        } else {
            for (int index = 1; json.size() < perTable; ++index) {
                json += (index > 1 ? ",\n" : "\n") + genericRow(index, numbers);
            }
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

void BM_Parse(benchmark::State& state) {
    for (auto _ : state) {
        for (const Table& table : dataSet()) {
            JsonDocument document;
            if (!TableFile::parse(table.json, document))
                state.SkipWithError("a generated table does not parse");
            benchmark::DoNotOptimize(document.Size());
        }
    }
    countBytes(state);
}

void BM_Dispatch(benchmark::State& state) {
    std::vector<std::unique_ptr<JsonDocument>> documents;
    for (const Table& table : dataSet()) {
        documents.push_back(std::make_unique<JsonDocument>());
        TableFile::parse(table.json, *documents.back());
    }
    GameManager& manager = GameManager::getInstance();
    for (auto _ : state) {
        for (std::size_t i = 0; i < documents.size(); ++i) {
            if (!manager.LoadTableRows(dataSet()[i].name, *documents[i]))
                state.SkipWithError("a row was rejected");
        }
    }
    countBytes(state);
}

// Reads, deciphers, parses and dispatches every stored table file, as the loading thread does.
void BM_Whole(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "zub_bench_XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    platform::FileUtils::getInstance().setWritablePath(folder);
    std::filesystem::create_directories(TableFile::dataFolder());
    for (const Table& table : dataSet()) {
        platform::FileUtils::getInstance().writeStringToFile(table.enciphered,
                                                             TableFile::storedPath(table.name));
    }
    GameManager& manager = GameManager::getInstance();
    for (auto _ : state) {
        for (const Table& table : dataSet()) {
            if (!manager.ParseJsonData(table.name)) state.SkipWithError("a table failed to load");
        }
    }
    countBytes(state);
    std::filesystem::remove_all(folder);
}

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

BENCHMARK(BM_Decipher)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dispatch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Whole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawAes256Cbc)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawRapidJsonParse)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::printf("data set: %zu tables, %.1f MB of rows\n", dataSet().size(),
                static_cast<double>(plainBytes()) / (1 << 20));
    benchmark::RunSpecifiedBenchmarks();
    // Records the refreshes replaced wait for the main thread to release them.
    platform::MainThreadQueue::getInstance().drain();
    benchmark::Shutdown();
    return 0;
}
