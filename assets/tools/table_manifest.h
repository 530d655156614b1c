#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// assets/table_manifest.json: the version of the packaged copies and, per table in load order,
// the version the local server publishes it with. A table above the packaged version is one the
// server offers as newer, so a fresh installation downloads it.
struct TableManifest {
    struct Table {
        std::string name;
        std::int32_t version = 0;
    };

    std::int32_t buildDataVersion = 0;
    std::vector<Table> tables;

    // Empty, with the reason in error, when the file is unreadable or malformed, a name is not
    // letters, digits and underscores, or a name comes twice.
    static std::optional<TableManifest> read(const std::filesystem::path& path, std::string& error);
};
