#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fixture_routes.h"
#include "message_schema.h"

// One table the server publishes.
struct TableEntry {
    std::string name;
    std::int32_t version = 0;
    std::string file;  // below the folder's "tables/"
};

// The folder the server answers from: "manifest.json" lists the published tables, in the order
// the version query answers them; "tables/" holds the files as they are downloaded; "schema/" the
// message schema; "routes.json", when there, the fixture routes; "pictures/" the pictures it hands
// out by path; and the server keeps its players
// in "players.sqlite". The manifest and the routes are read once, so a running server's answers do
// not change under a client mid-download; the table files are read at each request.
class DataFolder {
public:
    // Empty when the manifest is missing or malformed, names a table twice, or names a file that
    // is not of the served form or not there, or when the schema or the routes are unusable; error
    // then says why.
    static std::optional<DataFolder> open(const std::filesystem::path& root, std::string& error);

    const std::vector<TableEntry>& tables() const { return tables_; }
    const MessageSchema& schema() const { return schema_; }
    const std::vector<FixtureRoute>& fixtures() const { return fixtures_; }
    std::filesystem::path playerFile() const { return root_ / "players.sqlite"; }
    // In manifest order.
    std::vector<TableEntry> newerThan(std::int64_t version) const;
    const TableEntry* find(std::string_view name) const;
    // Empty unless the name is of the served form and such a file exists.
    std::optional<std::string> readFile(std::string_view fileName) const;
    // A picture below "pictures/", named by a picture path; empty unless it is one and is there.
    std::optional<std::string> readPicture(std::string_view path) const;

    // Letters, digits and underscores: what a client may turn into a file name of its own.
    static bool isTableName(std::string_view name);
    // A table name followed by ".json"; nothing that could climb out of the folder.
    static bool isFileName(std::string_view name);
    // Segments of table-name characters joined by "/", the last ending ".png", such as
    // "offer/timing_1.png": nothing that could climb out of the folder.
    static bool isPicturePath(std::string_view path);

private:
    DataFolder(std::filesystem::path root, std::vector<TableEntry> tables, MessageSchema schema,
               std::vector<FixtureRoute> fixtures);

    std::filesystem::path root_;
    std::filesystem::path tablesDir_;
    std::vector<TableEntry> tables_;
    MessageSchema schema_;
    std::vector<FixtureRoute> fixtures_;
};
