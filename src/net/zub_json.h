#pragma once
#include <string>

// Lookups of one member of a JSON object text. Text that is not an object, a missing member
// or a member of another type gives 0 or empty text and a warning in the log.
class ZubJson {
public:
    ZubJson() = delete;

    static int GetDataInt(const std::string& json, const std::string& key);
    static std::string GetDataString(const std::string& json, const std::string& key);
};
