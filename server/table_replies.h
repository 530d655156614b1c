#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data_folder.h"

// FlatBuffers bodies of the two game-data queries. Download addresses are absolute: the base
// address of this server ("http://127.0.0.1:<port>/") followed by the file's route.
struct TableReplies {
    // Route prefix of the table files.
    static constexpr std::string_view kFileRoute = "tables/";

    static std::string downloadUrl(std::string_view baseUrl, const TableEntry& entry);
    static std::string upperVersion(std::string_view baseUrl, const std::vector<TableEntry>& tables);
    // No entry when the folder publishes no "language" table.
    static std::string languageTable(std::string_view baseUrl, const TableEntry* language);
};
