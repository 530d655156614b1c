/*
 * Turns the manifest's JSON into a TableManifest in one pass, stopping at the first problem with a
 * message that names the file.
 */
#include "table_manifest.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <set>

#include "data/pipeline/table_file.h"
#include "table_files.h"

std::optional<TableManifest> TableManifest::read(const std::filesystem::path& path, std::string& error) {
    const std::optional<std::string> text = TableFiles::read(path);
    if (!text) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    rapidjson::Document document;
    document.Parse(text->c_str(), text->size());
    if (document.HasParseError()) {
        error = path.string() + ": " + rapidjson::GetParseError_En(document.GetParseError()) + " at offset " +
                std::to_string(document.GetErrorOffset());
        return std::nullopt;
    }
    // RapidJSON asserts on a missing member or a wrong type, so each HasMember and Is check stands
    // before the access it guards.
    if (!document.IsObject() || !document.HasMember("build_data_version") ||
        !document["build_data_version"].IsInt() || !document.HasMember("tables") ||
        !document["tables"].IsArray()) {
        error = path.string() + ": needs an int32 \"build_data_version\" and a \"tables\" array";
        return std::nullopt;
    }

    TableManifest manifest;
    manifest.buildDataVersion = document["build_data_version"].GetInt();
    // Only finds repeats; the vector keeps the order of the file, which a set would lose.
    std::set<std::string> names;
    for (const rapidjson::Value& row : document["tables"].GetArray()) {
        if (!row.IsObject() || !row.HasMember("name") || !row["name"].IsString() ||
            !row.HasMember("version") || !row["version"].IsInt()) {
            // The number of tables accepted so far is the zero-based index of the failing row:
            // after two good rows it says "table 2".
            error = path.string() + ": table " + std::to_string(manifest.tables.size()) +
                    " needs a text \"name\" and an int32 \"version\"";
            return std::nullopt;
        }
        Table table{row["name"].GetString(), row["version"].GetInt()};
        if (!TableFile::isTableName(table.name)) {
            error = path.string() + ": \"" + table.name + "\" is not a table name";
            return std::nullopt;
        }
        if (!names.insert(table.name).second) {
            error = path.string() + ": \"" + table.name + "\" is listed twice";
            return std::nullopt;
        }
        // The move comes last, because the checks above and their messages still read the name.
        manifest.tables.push_back(std::move(table));
    }
    return manifest;
}
