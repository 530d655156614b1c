#include "stand_in_list.h"

#include <filesystem>

namespace stand_in_list {

bool safePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    // Whole path parts are compared, so "a/../b" is refused while "a..b/c" passes.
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

}  // namespace stand_in_list
