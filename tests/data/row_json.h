#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace loader_test {

// Column name and its value as JSON text ("3.9", "null", "\"text\"").
using Columns = std::vector<std::pair<std::string, std::string>>;

// The JSON object of `columns` with `changes` applied: a change replaces the column's value, or
// adds the column at the end.
inline std::string rowJson(Columns columns, const Columns& changes) {
    for (const auto& [name, value] : changes) {
        auto it = std::find_if(columns.begin(), columns.end(), [&](const auto& c) { return c.first == name; });
        if (it == columns.end()) {
            columns.emplace_back(name, value);
        } else {
            it->second = value;
        }
    }
    std::string json = "{";
    for (const auto& [name, value] : columns) {
        json += (json.size() > 1 ? ", \"" : "\"") + name + "\": " + value;
    }
    return json + "}";
}

}  // namespace loader_test
