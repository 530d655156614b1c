/*
 * Holds the slower side of member lookup: searching by name and recording the place, and dropping
 * recorded places once a row's names change.
 */
#include "data/loading/row_members.h"

#include <algorithm>
#include <string_view>
#include <vector>

const JsonRow* RowMembers::learnMember(std::size_t at, const char* name, int number,
                                       std::string_view key) const {
    std::vector<MemberNames::Lookup>& lookups = names_->lookups_;
    const int place = placeOf(key);
    if (at < lookups.size()) {
        // This turn asked for another column before, so its entry is replaced.
        lookups[at] = {name, number, place};
    } else if (at == lookups.size()) {
        lookups.push_back({name, number, place});
    }
    return place < 0 ? nullptr : &row_.MemberBegin()[place].value;
}

void MemberNames::takeNewShape(const JsonRow& row) {
    taken_ = &row;
    const auto members = row.MemberBegin();
    const rapidjson::SizeType count = row.MemberCount();
    bool same = names_.size() == count;
    // Order counts, since places are indexes: a, b followed by b, a is a new shape.
    for (rapidjson::SizeType i = 0; same && i < count; ++i) same = names_[i] == nameOf(members[i].name);
    if (same) return;
    sorted_.clear();
    for (rapidjson::SizeType i = 0; i < count; ++i) sorted_.push_back(nameOf(members[i].name));
    names_.assign(sorted_.begin(), sorted_.end());
    std::sort(sorted_.begin(), sorted_.end());
    distinct_ = std::adjacent_find(sorted_.begin(), sorted_.end()) == sorted_.end();
    places_.clear();
    lookups_.clear();
    // Rows taken under the earlier names see the mismatch and search by name instead.
    ++shape_;
}
