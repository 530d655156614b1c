#pragma once
#include <rapidjson/document.h>

#include <string>

// What the stand-in lists (pictures and skeletons) share: their paths and their sizes.
namespace stand_in_list {

struct Size {
    int width = 0;
    int height = 0;
};

constexpr int kMaxSide = 4096;

// A path below the output folder: not empty, not absolute, no backslash, never climbing with "..".
bool safePath(const std::string& path);
// [width, height], two whole numbers from 1 to kMaxSide.
bool readSize(const rapidjson::Value& value, Size& size);

}  // namespace stand_in_list
