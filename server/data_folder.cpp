/*
 * Opens the folder of game data and serves its tables and pictures by name. DataFolder::open is
 * the way in: it checks the manifest and its table files, then loads the message schema and the
 * fixture routes, and yields a folder only if all of that succeeds. Afterwards the manifest
 * entries are answered from memory, while file contents are read from disk on each call, after the
 * requested name has passed the character rules at the end.
 */
#include "data_folder.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <system_error>
#include <utility>

namespace {

// Counted without the suffix, so a table's file name may have 105 characters. In a picture path it
// applies to each part.
constexpr std::size_t kLongestName = 100;
constexpr std::string_view kJsonSuffix = ".json";
constexpr std::string_view kPngSuffix = ".png";

// Empty for a missing path or a directory; an empty file gives an empty string instead. The error
// code overload keeps the file check from throwing.
std::optional<std::string> readWhole(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

// Turns one manifest row into an entry, or fills error and returns nothing. The version must be a
// whole number that fits an int32.
std::optional<TableEntry> readEntry(const rapidjson::Value& row, std::size_t position, std::string& error) {
    const std::string where = "manifest entry " + std::to_string(position);
    if (!row.IsObject()) {
        error = where + " is not an object";
        return std::nullopt;
    }
    const auto name = row.FindMember("name");
    const auto version = row.FindMember("version");
    const auto file = row.FindMember("file");
    if (name == row.MemberEnd() || !name->value.IsString() || version == row.MemberEnd() ||
        !version->value.IsInt() || file == row.MemberEnd() || !file->value.IsString()) {
        error = where + " needs a text \"name\", an int32 \"version\" and a text \"file\"";
        return std::nullopt;
    }
    // Copied with their stated length, so a zero character inside a JSON string is kept and then
    // refused by the name checks below.
    TableEntry entry{std::string(name->value.GetString(), name->value.GetStringLength()),
                     version->value.GetInt(),
                     std::string(file->value.GetString(), file->value.GetStringLength())};
    if (!DataFolder::isTableName(entry.name)) {
        error = where + ": \"" + entry.name + "\" is not a table name";
        return std::nullopt;
    }
    if (!DataFolder::isFileName(entry.file)) {
        error = where + ": \"" + entry.file + "\" is not a served file name";
        return std::nullopt;
    }
    return entry;
}

}  // namespace

// Takes parts that are already checked. tablesDir_ is built from root_, and members are set up in
// the order of their declaration, so root_ must stay declared before it.
DataFolder::DataFolder(std::filesystem::path root, std::vector<TableEntry> tables, MessageSchema schema,
                       std::vector<FixtureRoute> fixtures)
    : root_(std::move(root)),
      tablesDir_(root_ / "tables"),
      tables_(std::move(tables)),
      schema_(std::move(schema)),
      fixtures_(std::move(fixtures)) {}

// Stops at the first problem, with error saying which one, so a caller never gets a half-loaded
// folder.
std::optional<DataFolder> DataFolder::open(const std::filesystem::path& root, std::string& error) {
    const std::filesystem::path manifestPath = root / "manifest.json";
    const std::optional<std::string> text = readWhole(manifestPath);
    if (!text) {
        error = "cannot read " + manifestPath.string();
        return std::nullopt;
    }
    rapidjson::Document manifest;
    manifest.Parse(text->c_str(), text->size());
    if (manifest.HasParseError()) {
        error = manifestPath.string() + ": " + rapidjson::GetParseError_En(manifest.GetParseError()) +
                " at offset " + std::to_string(manifest.GetErrorOffset());
        return std::nullopt;
    }
    if (!manifest.IsObject() || !manifest.HasMember("tables") || !manifest["tables"].IsArray()) {
        error = manifestPath.string() + ": the root needs a \"tables\" array";
        return std::nullopt;
    }

    const std::filesystem::path tablesDir = root / "tables";
    std::vector<TableEntry> tables;
    std::set<std::string, std::less<>> names;
    for (const rapidjson::Value& row : manifest["tables"].GetArray()) {
        // tables.size() is the row's position counted from 0, since every earlier row was either
        // accepted or ended the call.
        std::optional<TableEntry> entry = readEntry(row, tables.size(), error);
        if (!entry) return std::nullopt;
        // Names must be unique because find returns the first match and would hide a second entry.
        // Two names may still share one file.
        if (!names.insert(entry->name).second) {
            error = "manifest names \"" + entry->name + "\" twice";
            return std::nullopt;
        }
        std::error_code ec;
        // Checked here so that a missing table stops the opening rather than a later read.
        if (!std::filesystem::is_regular_file(tablesDir / entry->file, ec)) {
            error = "table \"" + entry->name + "\": no file " + (tablesDir / entry->file).string();
            return std::nullopt;
        }
        tables.push_back(std::move(*entry));
    }
    std::optional<MessageSchema> schema = MessageSchema::load(root / "schema", error);
    if (!schema) return std::nullopt;
    // Read after the schema, which the fixture reader is given.
    std::optional<std::vector<FixtureRoute>> fixtures =
        FixtureRoutes::read(root / FixtureRoutes::kFileName, *schema, error);
    if (!fixtures) return std::nullopt;
    return DataFolder(root, std::move(tables), std::move(*schema), std::move(*fixtures));
}

// Strictly newer: for version 5 an entry of version 5 is left out and one of 6 is included. The
// manifest's order is kept.
std::vector<TableEntry> DataFolder::newerThan(std::int64_t version) const {
    std::vector<TableEntry> newer;
    for (const TableEntry& entry : tables_) {
        if (entry.version > version) newer.push_back(entry);
    }
    return newer;
}

// The pointer leads into this folder's own list and must not outlive it; an unknown name gives
// null.
const TableEntry* DataFolder::find(std::string_view name) const {
    for (const TableEntry& entry : tables_) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

// Only the form of the name is checked, not whether the manifest lists it. Nothing is returned
// both for a refused name and for a file that cannot be read.
std::optional<std::string> DataFolder::readFile(std::string_view fileName) const {
    if (!isFileName(fileName)) return std::nullopt;
    return readWhole(tablesDir_ / std::string(fileName));
}

std::optional<std::string> DataFolder::readPicture(std::string_view path) const {
    if (!isPicturePath(path)) return std::nullopt;
    return readWhole(root_ / "pictures" / std::string(path));
}

// Strips the suffix and holds every part between slashes to the table name rule. For "a/b.png" the
// parts are "a" and "b"; a leading or doubled slash gives an empty part and is refused.
bool DataFolder::isPicturePath(std::string_view path) {
    if (path.size() <= kPngSuffix.size() || !path.ends_with(kPngSuffix)) return false;
    std::string_view rest = path.substr(0, path.size() - kPngSuffix.size());
    while (true) {
        const std::size_t slash = rest.find('/');
        // With no slash left, substr takes the whole rest, so the last part is checked before the
        // loop ends.
        if (!isTableName(rest.substr(0, slash))) return false;
        if (slash == std::string_view::npos) return true;
        rest.remove_prefix(slash + 1);
    }
}

// Letters, digits and underscore only. Without dots and slashes, a name joined to a folder path
// cannot lead out of that folder.
bool DataFolder::isTableName(std::string_view name) {
    if (name.empty() || name.size() > kLongestName) return false;
    for (const char c : name) {
        const bool allowed =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!allowed) return false;
    }
    return true;
}

bool DataFolder::isFileName(std::string_view name) {
    // The size test refuses a bare ".json", and the part before the suffix may hold no further
    // dot.
    return name.size() > kJsonSuffix.size() && name.ends_with(kJsonSuffix) &&
           isTableName(name.substr(0, name.size() - kJsonSuffix.size()));
}
