// Build step: turns the plain tables of assets/ into the packaged enciphered copies and into the
// local server's data folder.
//
//   encipher_tables --manifest FILE --tables DIR --build-data DIR --server-data DIR
//
// build-data receives "<name>.txt" per table and "build_data_version.txt", enciphered with the
// game's own string cipher and key. server-data receives "manifest.json" and "tables/" with every
// table as plain JSON (the client enciphers what it downloads) plus "language_<code>.json".
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "language_files.h"
#include "table_files.h"
#include "table_manifest.h"
#include "toolkit/zub_aes256.h"

namespace fs = std::filesystem;

namespace {

struct Options {
    fs::path manifest;
    fs::path tables;
    fs::path buildData;
    fs::path serverData;
};

std::optional<Options> parseOptions(int argc, char** argv) {
    std::map<std::string_view, fs::path> values;
    for (int i = 1; i + 1 < argc; i += 2) values[argv[i]] = argv[i + 1];
    const bool complete = argc == 9 && values.size() == 4 && values.count("--manifest") &&
                          values.count("--tables") && values.count("--build-data") &&
                          values.count("--server-data");
    if (!complete) return std::nullopt;
    return Options{values["--manifest"], values["--tables"], values["--build-data"], values["--server-data"]};
}

bool fail(const std::string& message) {
    std::cerr << "encipher_tables: " << message << '\n';
    return false;
}

// Every table file has a manifest entry and every entry a file, so a misspelt name cannot slip
// through as a table the client never finds.
bool sameTables(const TableManifest& manifest, const fs::path& folder) {
    std::set<std::string> listed;
    for (const TableManifest::Table& table : manifest.tables) listed.insert(table.name);
    std::set<std::string> present;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".json") present.insert(entry.path().stem().string());
    }
    if (ec) return fail("cannot list " + folder.string());
    for (const std::string& name : listed) {
        if (!present.count(name)) return fail("no file " + (folder / (name + ".json")).string());
    }
    for (const std::string& name : present) {
        if (!listed.count(name)) return fail(name + ".json is not in the manifest");
    }
    return true;
}

std::string serverManifest(const TableManifest& manifest) {
    std::string out = "{\n  \"tables\": [";
    bool first = true;
    for (const TableManifest::Table& table : manifest.tables) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        writer.StartObject();
        writer.Key("name");
        writer.String(table.name.c_str());
        writer.Key("version");
        writer.Int(table.version);
        writer.Key("file");
        writer.String((table.name + ".json").c_str());
        writer.EndObject();
        out += first ? "\n    " : ",\n    ";
        out += buffer.GetString();
        first = false;
    }
    out += "\n  ]\n}\n";
    return out;
}

bool writeEnciphered(const fs::path& path, const std::string& plain) {
    const std::string enciphered = ZubAes256::Encrypt(plain);
    if (enciphered.empty()) return fail("enciphering failed for " + path.string());
    if (!TableFiles::write(path, enciphered)) return fail("cannot write " + path.string());
    return true;
}

bool writePlain(const fs::path& path, const std::string& bytes) {
    if (!TableFiles::write(path, bytes)) return fail("cannot write " + path.string());
    return true;
}

bool writeLanguageFiles(const rapidjson::Document& language, const fs::path& folder) {
    for (const std::string_view code : LanguageFiles::kCodes) {
        const fs::path path = folder / ("language_" + std::string(code) + ".json");
        if (!writePlain(path, LanguageFiles::forLanguage(language, code))) return false;
    }
    return true;
}

// The first member name an object holds twice, in it or in an object or array below it.
std::optional<std::string> repeatedKey(const rapidjson::Value& value) {
    if (value.IsArray()) {
        for (const rapidjson::Value& item : value.GetArray()) {
            if (std::optional<std::string> key = repeatedKey(item)) return key;
        }
        return std::nullopt;
    }
    if (!value.IsObject()) return std::nullopt;
    std::set<std::string_view> seen;
    for (const auto& member : value.GetObject()) {
        const std::string_view name(member.name.GetString(), member.name.GetStringLength());
        if (!seen.insert(name).second) return std::string(name);
        if (std::optional<std::string> key = repeatedKey(member.value)) return key;
    }
    return std::nullopt;
}

bool pack(const Options& options) {
    std::string error;
    const std::optional<TableManifest> manifest = TableManifest::read(options.manifest, error);
    if (!manifest) return fail(error);
    if (!sameTables(*manifest, options.tables)) return false;

    const fs::path serverTables = options.serverData / "tables";
    for (const TableManifest::Table& table : manifest->tables) {
        const fs::path source = options.tables / (table.name + ".json");
        const std::optional<std::string> text = TableFiles::read(source);
        if (!text) return fail("cannot read " + source.string());
        // The client parses strictly and takes the rows from a root array.
        rapidjson::Document rows;
        rows.Parse(text->c_str(), text->size());
        if (rows.HasParseError()) {
            return fail(source.string() + ": " + rapidjson::GetParseError_En(rows.GetParseError()) +
                        " at offset " + std::to_string(rows.GetErrorOffset()));
        }
        if (!rows.IsArray()) return fail(source.string() + ": the root is not an array");
        // A reader finds the first of two same-named members, so a row with a key twice (what a
        // bad merge of two row lists leaves) would silently lose the row it was spliced into.
        for (rapidjson::SizeType i = 0; i < rows.Size(); ++i) {
            if (const std::optional<std::string> key = repeatedKey(rows[i])) {
                return fail(source.string() + ": row " + std::to_string(i) + " has the key \"" + *key + "\" twice");
            }
        }

        if (!writeEnciphered(options.buildData / (table.name + ".txt"), *text)) return false;
        if (!writePlain(serverTables / (table.name + ".json"), *text)) return false;
        if (table.name == "language" && !writeLanguageFiles(rows, serverTables)) return false;
    }
    if (!writeEnciphered(options.buildData / "build_data_version.txt",
                         std::to_string(manifest->buildDataVersion))) {
        return false;
    }
    return writePlain(options.serverData / "manifest.json", serverManifest(*manifest));
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        std::cerr
            << "usage: encipher_tables --manifest FILE --tables DIR --build-data DIR --server-data DIR\n";
        return 2;
    }
    return pack(*options) ? 0 : 1;
}
