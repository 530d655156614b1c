#include "stand_in_list.h"

#include <rapidjson/error/en.h>

#include <filesystem>

namespace stand_in_list {

bool safePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    for (const std::filesystem::path& part : std::filesystem::path(path)) {
        if (part == "..") return false;
    }
    return true;
}

bool readSize(const rapidjson::Value& value, Size& size) {
    if (!value.IsArray() || value.Size() != 2 || !value[0].IsInt() || !value[1].IsInt()) return false;
    size = {value[0].GetInt(), value[1].GetInt()};
    const auto fits = [](int side) { return side >= 1 && side <= kMaxSide; };
    return fits(size.width) && fits(size.height);
}

bool parseObject(const std::string& json, rapidjson::Document& doc, std::string& error) {
    doc.Parse(json.c_str(), json.size());
    if (doc.HasParseError()) {
        error = std::string("not JSON: ") + rapidjson::GetParseError_En(doc.GetParseError());
        return false;
    }
    if (!doc.IsObject()) {
        error = "not a JSON object";
        return false;
    }
    return true;
}

}  // namespace stand_in_list
