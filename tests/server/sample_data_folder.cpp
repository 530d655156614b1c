/*
 * Builds a small data folder on disk for the server tests. The constructor writes each table to
 * its own JSON file, lists them all in a manifest and copies in the schema files. The other
 * writers add or replace single files afterwards, and a failed write throws so that a test does
 * not go on with a broken folder.
 */
#include "server/sample_data_folder.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace server_testing {
namespace {

void writeFile(const std::filesystem::path& path, const std::string& body) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << body;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

SampleDataFolder::SampleDataFolder()
    : SampleDataFolder({
          {"language", 9310, "[{\"idx\":\"common_1\",\"en\":\"One\",\"fr\":\"Un\"}]\n"},
          {"setting", 9300, "[{\"idx\":\"damage_limit\",\"value\":1000}]\n"},
          {"item", 9295, "[]\n"},
          {"tutorial", 9500, "[{\"idx\":1}]\n"},
      }) {}

// Names go into the JSON unescaped, so they must not hold quotes or backslashes. Each name also
// becomes the file name, with ".json" added.
SampleDataFolder::SampleDataFolder(std::vector<Table> tables) : tables_(std::move(tables)) {
    std::string manifest = "{\"tables\": [";
    for (std::size_t i = 0; i < tables_.size(); ++i) {
        const Table& table = tables_[i];
        manifest += i == 0 ? "\n" : ",\n";
        manifest += "{\"name\": \"" + table.name + "\", \"version\": " + std::to_string(table.version) +
                    ", \"file\": \"" + table.name + ".json\"}";
        writeFile(std::filesystem::path(path()) / "tables" / (table.name + ".json"), table.body);
    }
    manifest += "]}\n";
    writeManifest(manifest);
    const std::filesystem::path schema = std::filesystem::path(path()) / "schema";
    std::filesystem::create_directories(schema);
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(ZUB_SOURCE_DIR) / "schema")) {
        if (entry.path().extension() == ".fbs")
            std::filesystem::copy_file(entry.path(), schema / entry.path().filename());
    }
    // copy_file throws if the target exists, so the test schema must not share a file name with
    // one of the game's.
    std::filesystem::copy_file(ZUB_TEST_SCHEMA, schema / std::filesystem::path(ZUB_TEST_SCHEMA).filename());
}

// The name needs its extension, as in "setting.json". A table already written under that name is
// replaced, while its manifest entry stays as it was.
void SampleDataFolder::addFile(const std::string& name, const std::string& body) const {
    writeFile(std::filesystem::path(path()) / "tables" / name, body);
}

void SampleDataFolder::writeManifest(const std::string& text) const {
    writeFile(std::filesystem::path(path()) / "manifest.json", text);
}

void SampleDataFolder::writeRoutes(const std::string& text) const {
    writeFile(std::filesystem::path(path()) / "routes.json", text);
}

std::vector<std::string> logLinesOf(const std::string& log) {
    std::vector<std::string> lines;
    std::istringstream in(log);
    // A newline at the end adds no empty last line, and a last line without one is still kept.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace server_testing
