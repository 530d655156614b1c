#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace server_testing {

// The lines of a stopped server's request log.
std::vector<std::string> logLinesOf(const std::string& log);

// A data folder of a few tables, laid out as the build lays out the real one, with the game's
// schema and the frame tests' messages in "schema/".
class SampleDataFolder {
public:
    struct Table {
        std::string name;
        std::int32_t version;
        std::string body;
    };

    // "language" 9310, "setting" 9300, "item" 9295 and "tutorial" 9500, in that order.
    SampleDataFolder();
    explicit SampleDataFolder(std::vector<Table> tables);

    const std::string& path() const { return dir_.path(); }
    const std::vector<Table>& tables() const { return tables_; }

    // Writes a file below "tables/" that the manifest does not list.
    void addFile(const std::string& name, const std::string& body) const;
    // Replaces "manifest.json".
    void writeManifest(const std::string& text) const;
    // Writes "routes.json", the fixture routes.
    void writeRoutes(const std::string& text) const;

private:
    testing_support::TempDir dir_;
    std::vector<Table> tables_;
};

}  // namespace server_testing
