#include "data/pipeline/table_file.h"

#include <cstdio>
#include <string_view>

#include "data/pipeline/row_names_handler.h"
#include "platform/io/file_utils.h"
#include "toolkit/zub_aes256.h"
#include "toolkit/zub_utils.h"

namespace {

platform::FileUtils& files() { return platform::FileUtils::getInstance(); }

// True when the file is there: read, or left empty when it cannot be read. The read comes first,
// as the file mostly is there; only a failed one asks whether it is at all.
bool readIfThere(const std::string& path, platform::FileBytes& text) {
    return files().readContents(path, text) || files().isFileExist(path);
}

}  // namespace

std::string TableFile::dataFolder() { return ZubUtils::format("%sdata", files().getWritablePath()); }

std::string TableFile::storedPath(const std::string& name) {
    return ZubUtils::format("%sdata/%s.txt", files().getWritablePath(), name);
}

std::string TableFile::releaseFolder() {
    const std::string& root = files().getResourceRoot();
    return root.empty() ? std::string() : root + "build_data/";
}

bool TableFile::isTableName(std::string_view name) {
    if (name.empty()) return false;
    for (const char c : name) {
        const bool allowed =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!allowed) return false;
    }
    return true;
}

bool TableFile::read(const std::string& name, platform::FileBytes& text) {
    const std::string writable = files().getWritablePath();
    if (readIfThere(writable + ZubUtils::format("data/%s.txt", name), text)) return true;
    // The name enciphered, only when the plain one is not stored.
    if (readIfThere(writable + ZubUtils::format("data/%s.txt", ZubAes256::Encrypt(name)), text)) return true;
    return readIfThere(ZubUtils::format("build_data/%s.txt", name), text);
}

std::string TableFile::cutToRows(std::string_view body) {
    body = body.substr(0, body.find('\0'));
    const std::size_t last = body.rfind(']');
    if (last != std::string_view::npos) body = body.substr(0, last + 1);
    const std::size_t first = body.find('[');
    if (first != std::string_view::npos) body = body.substr(first);
    return std::string(body);
}

bool TableFile::store(const std::string& name, const std::string& rows) {
    const std::string path = storedPath(name);
    const std::string side = path + ".part";
    if (!ZubUtils::WriteTextFile(side, ZubAes256::Encrypt(rows))) {
        std::remove(side.c_str());
        return false;
    }
    if (std::rename(side.c_str(), path.c_str()) != 0) {
        std::remove(side.c_str());
        return false;
    }
    return true;
}

std::string TableFile::languageUrl(std::string url, const std::string& code) {
    constexpr std::string_view kJson = ".json";
    if (url.find("language") == std::string::npos) return url;
    const std::size_t json = url.find(kJson);
    if (json == std::string::npos) return url;
    url.erase(json, kJson.size());
    return url + ZubUtils::format("_%s.json", code);
}

bool TableFile::parse(const std::string& text, JsonDocument& document) {
    document.Parse(text.data(), text.size());
    return !document.HasParseError() && document.IsArray();
}

// A zero byte ends the text here as it ends the counted text above: either parser reads it as
// the end of the input.
bool TableFile::parseInPlace(std::string& text, JsonDocument& document,
                             std::vector<bool>* sameNamesAsRowBefore) {
    std::vector<bool> unasked;
    std::vector<bool>& same = sameNamesAsRowBefore != nullptr ? *sameNamesAsRowBefore : unasked;
    same.clear();
    RowNamesHandler handler(document, same);
    rapidjson::InsituStringStream stream(text.data());
    bool parsed = false;
    // The document keeps what the handler builds only when the whole text parsed, as its own
    // in-place parse does.
    auto parse = [&](JsonDocument&) {
        rapidjson::GenericReader<rapidjson::UTF8<>, rapidjson::UTF8<>> reader;
        parsed = !reader.Parse<rapidjson::kParseInsituFlag>(stream, handler).IsError();
        return parsed;
    };
    document.Populate(parse);
    if (parsed && document.IsArray()) return true;
    same.clear();
    return false;
}
