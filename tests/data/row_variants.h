#pragma once
#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/loading/column.h"
#include "data/row_json.h"

// Rows made from a table's own columns, for the row sweep: one row every column reads, then that
// row with one column missing, null, of another kind or at an extreme of its kind, and with each
// numbered family one member short and one member long.
namespace row_variants {

struct RowCase {
    std::string what;
    std::string json;
    // The column changed; empty when the change touches no one column.
    std::string column;
};

// A value the column of that kind accepts.
inline std::string sample(std::string_view wrongType) {
    if (wrongType == "Not String") return "\"1\"";
    if (wrongType == "Not Float" || wrongType == "Not Double") return "1.5";
    if (wrongType == "Not Bool") return "true";
    return "1";
}

// Values at the edges of the kind (0, 1, -1, its lowest and highest) and just past them, and texts
// no table holds. A table file is JSON, which has no NaN nor infinity, and a number too large for a
// double fails the file's parse.
inline std::vector<std::string> extremes(std::string_view wrongType) {
    if (wrongType == "Not Int")
        return {"0",           "1",           "-1",
                "2147483647",  "-2147483648", "2147483648",
                "-2147483649", "1e3",         "9999999999999999999999"};
    if (wrongType == "Not Uint") return {"0", "1", "-1", "4294967295", "4294967296", "-0"};
    if (wrongType == "Not Long" || wrongType == "Not Int64")
        return {"0", "1", "-1", "9223372036854775807", "-9223372036854775808", "18446744073709551615"};
    if (wrongType == "Not Float" || wrongType == "Not Double")
        return {"0",
                "1",
                "-0.0",
                "-1",
                "3.4028234663852886e38",
                "-3.4028234663852886e38",
                "3.4e38",
                "3.5e38",
                "-3.5e38",
                "1e308",
                "-1e308",
                "1.7976931348623157e308",
                "-1.7976931348623157e308",
                "1e-320",
                "2147483648.5",
                "4294967296.5",
                "-2147483649.5"};
    if (wrongType == "Not Bool") return {"false", "0", "1"};
    return {"\"\"", "\"" + std::string(4096, 'x') + "\"", "\"a\\u0000b\"", "\"%s%n%d\"", "\"\\u00ff\\ud83d\\ude00\"",
            "\"-1\"", "\"2147483648\"", "\"1,2,,3\"", "\"[1,2]\""};
}

inline std::string kindMismatch(std::string_view wrongType) {
    if (wrongType == "Not String") return "7";
    if (wrongType == "Not Bool") return "\"true\"";
    if (wrongType == "Not Uint") return "-1";
    if (wrongType == "Not Int" || wrongType == "Not Long" || wrongType == "Not Int64") return "1.5";
    return "\"1.5\"";
}

// "reward_idx_3" is member 3 of "reward_idx_"; a name without trailing digits is no member.
inline bool familyMember(const std::string& name, std::string& base, int& number) {
    std::size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    if (digits == name.size() || digits == 0 || name.size() - digits > 4) return false;
    base = name.substr(0, digits);
    number = std::stoi(name.substr(digits));
    return true;
}

inline std::vector<RowCase> rowCases(const std::vector<ColumnInfo>& columns) {
    loader_test::Columns full;
    for (const ColumnInfo& column : columns) full.emplace_back(column.name, sample(column.wrongType));
    std::vector<RowCase> cases;
    cases.push_back({"every column", loader_test::rowJson(full, {}), ""});
    cases.push_back({"no column", "{}", ""});
    cases.push_back({"no object", "[1, \"a\"]", ""});
    for (const ColumnInfo& column : columns) {
        loader_test::Columns without = full;
        std::erase_if(without, [&](const auto& entry) { return entry.first == column.name; });
        cases.push_back({column.name + " missing", loader_test::rowJson(without, {}), column.name});
        cases.push_back({column.name + " null", loader_test::rowJson(full, {{column.name, "null"}}), column.name});
        cases.push_back({column.name + " of another kind",
                         loader_test::rowJson(full, {{column.name, kindMismatch(column.wrongType)}}), column.name});
        cases.push_back({column.name + " an object", loader_test::rowJson(full, {{column.name, "{\"a\": 1}"}}),
                         column.name});
        for (const std::string& value : extremes(column.wrongType)) {
            cases.push_back({column.name + " = " + value.substr(0, 40), loader_test::rowJson(full, {{column.name, value}}),
                             column.name});
        }
    }
    // Numbered families: the last member left out, and one member past the last.
    std::map<std::string, std::pair<int, std::string>> families;  // base -> (highest number, its name)
    std::map<std::string, int> members;
    for (const ColumnInfo& column : columns) {
        std::string base;
        int number = 0;
        if (!familyMember(column.name, base, number)) continue;
        ++members[base];
        auto& highest = families[base];
        if (number >= highest.first) highest = {number, column.name};
    }
    for (const auto& [base, highest] : families) {
        if (members[base] < 2) continue;
        const std::string& last = highest.second;
        loader_test::Columns shorter = full;
        std::erase_if(shorter, [&](const auto& entry) { return entry.first == last; });
        cases.push_back({base + " family short", loader_test::rowJson(shorter, {}), last});
        const std::string next = base + std::to_string(highest.first + 1);
        cases.push_back({base + " family long", loader_test::rowJson(full, {{next, "1"}}), ""});
    }
    return cases;
}

}  // namespace row_variants
