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
    // Not structured bindings: clang, which builds the fuzz targets, cannot capture those.
    for (const auto& change : changes) {
        auto it = std::find_if(columns.begin(), columns.end(), [&](const auto& c) { return c.first == change.first; });
        if (it == columns.end()) {
            columns.push_back(change);
        } else {
            it->second = change.second;
        }
    }
    std::string json = "{";
    for (const auto& [name, value] : columns) {
        json += (json.size() > 1 ? ", \"" : "\"") + name + "\": " + value;
    }
    return json + "}";
}

}  // namespace loader_test
