#pragma once
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "data/json_row.h"

// The member lookups of one row. A lookup answers as RapidJSON's member search does: the first
// member whose name has the key's bytes. When the row's names are known to be distinct, any match
// is the first, so a lookup starts at the member the last one found: loaders read their columns in
// the order the rows hold them, and a wide row costs a compare or two per column, not a scan.
class RowMembers {
public:
    // A row whose names are not known to be distinct: every lookup scans from the first member.
    RowMembers(const JsonRow& row)
        : row_(row) {}  // NOLINT(google-explicit-constructor): a plain row reads as one
    RowMembers(const JsonRow& row, bool distinctNames) : row_(row), distinct_(distinctNames) {}

    const JsonRow& json() const { return row_; }

    // The member's value, or null when the row is no object or lacks the member (RapidJSON would
    // assert on the lookup of a non-object).
    const JsonRow* find(std::string_view key) const {
        if (!row_.IsObject()) return nullptr;
        const auto members = row_.MemberBegin();
        const rapidjson::SizeType count = row_.MemberCount();
        const rapidjson::SizeType start = distinct_ && last_ < count ? last_ : 0;
        for (rapidjson::SizeType n = 0; n < count; ++n) {
            const rapidjson::SizeType i = start + n < count ? start + n : start + n - count;
            const JsonRow& name = members[i].name;
            if (name.GetStringLength() == key.size() &&
                std::memcmp(name.GetString(), key.data(), key.size()) == 0) {
                last_ = i;
                return &members[i].value;
            }
        }
        return nullptr;
    }

private:
    const JsonRow& row_;
    bool distinct_ = false;
    mutable rapidjson::SizeType last_ = 0;
};

// The member names of the rows of one table pass. A table's rows mostly share their names, so a
// row's names are searched for repeats only when they differ from the row before's.
class MemberNames {
public:
    // Whether no two members of `row` share a name.
    bool distinct(const JsonRow& row) {
        if (!row.IsObject()) return false;
        const auto members = row.MemberBegin();
        const rapidjson::SizeType count = row.MemberCount();
        bool same = names_.size() == count;
        for (rapidjson::SizeType i = 0; same && i < count; ++i) same = names_[i] == nameOf(members[i].name);
        if (same) return distinct_;
        std::vector<std::string_view> sorted;
        for (rapidjson::SizeType i = 0; i < count; ++i) sorted.push_back(nameOf(members[i].name));
        names_.assign(sorted.begin(), sorted.end());
        std::sort(sorted.begin(), sorted.end());
        distinct_ = std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
        return distinct_;
    }

private:
    static std::string_view nameOf(const JsonRow& name) { return {name.GetString(), name.GetStringLength()}; }

    std::vector<std::string> names_;
    bool distinct_ = false;
};
