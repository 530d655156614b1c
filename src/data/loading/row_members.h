#pragma once
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/json_row.h"

class MemberNames;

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
    // A row of a table pass: its columns are found where the pass found them in the row before,
    // while the rows keep the same names.
    inline RowMembers(const JsonRow& row, MemberNames& names);

    const JsonRow& json() const { return row_; }

    // The member's value, or null when the row is no object or lacks the member (RapidJSON would
    // assert on the lookup of a non-object).
    const JsonRow* find(std::string_view key) const {
        const int place = placeOf(key);
        return place < 0 ? nullptr : &row_.MemberBegin()[place].value;
    }

    // The member a column names: the column `name` itself (`number` kSingle) or member `number` of
    // the family whose pattern is `name`; `key` writes the member's name, and is asked only when
    // the pass has not found the member yet in rows of these names.
    static constexpr int kSingle = -1;
    template <class Key>
    const JsonRow* findMember(const char* name, int number, Key&& key) const;
    // The same lookup where the pass found the member in the row before: true, with `member` its
    // value (null when the row lacks it), when the rows of these names made this lookup at this
    // turn; false, with nothing taken, when it is for findMember to search.
    bool placedMember(const char* name, int number, const JsonRow*& member) const;

    // What the row's columns found so far of one lead family ("i_type%d"): how many of its members
    // from 1 on are present, and whether a gap ends them. The row keeps it for the lead last asked.
    struct LeadCount {
        int present = 0;
        bool ended = false;
    };
    LeadCount& leadCount(const char* lead) const {
        if (lead != lead_) {
            lead_ = lead;
            leadCount_ = {};
        }
        return leadCount_;
    }

private:
    // The member searched by name, and its place kept as the pass's lookup number `at`.
    const JsonRow* learnMember(std::size_t at, const char* name, int number, std::string_view key) const;

    int placeOf(std::string_view key) const {
        if (!row_.IsObject()) return -1;
        const auto members = row_.MemberBegin();
        const rapidjson::SizeType count = row_.MemberCount();
        const rapidjson::SizeType start = distinct_ && last_ < count ? last_ : 0;
        for (rapidjson::SizeType n = 0; n < count; ++n) {
            const rapidjson::SizeType i = start + n < count ? start + n : start + n - count;
            const JsonRow& name = members[i].name;
            if (name.GetStringLength() == key.size() &&
                std::memcmp(name.GetString(), key.data(), key.size()) == 0) {
                last_ = i;
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    const JsonRow& row_;
    bool distinct_ = false;
    mutable rapidjson::SizeType last_ = 0;
    // The pass's names and the shape they held when this row was taken; null for a lone row.
    MemberNames* names_ = nullptr;
    unsigned shape_ = 0;
    mutable std::size_t lookup_ = 0;  // how many column lookups this row has made
    mutable const char* lead_ = nullptr;
    mutable LeadCount leadCount_;
};

// The member names of the rows of one table pass. A table's rows mostly share their names, so a
// row's names are searched for repeats only when they differ from the row before's, and a member
// looked up by name for every row is found at the place it had in the row before.
class MemberNames {
public:
    // While it lives, the lookups of `row` take its names once instead of comparing them again
    // at each ask: the pass holds one for each row it hands its loader.
    class RowInUse {
    public:
        // `sameNamesAs`, when given, is a row known to hold the same names as `row` in the same
        // order (the row before, compared where the table was parsed): a row that follows it
        // takes its names without comparing them again.
        RowInUse(MemberNames& names, const JsonRow& row, const JsonRow* sameNamesAs = nullptr) : names_(names) {
            if (row.IsObject()) {
                if (sameNamesAs == nullptr || sameNamesAs != names_.taken_) names_.takeShape(row);
                names_.taken_ = &row;
                names_.current_ = &row;
            }
        }
        ~RowInUse() { names_.current_ = nullptr; }
        RowInUse(const RowInUse&) = delete;
        RowInUse& operator=(const RowInUse&) = delete;

    private:
        MemberNames& names_;
    };

    // Whether no two members of `row` share a name.
    bool distinct(const JsonRow& row) {
        if (!row.IsObject()) return false;
        takeShape(row);
        return distinct_;
    }

    // The member's value as RowMembers finds it (the first of that name), or null. `key` is a fixed
    // text: within a pass its pointer names one column, so rows of the same names find it where the
    // row before had it, with no compare of names.
    const JsonRow* find(const JsonRow& row, const char* key) {
        if (!row.IsObject()) return nullptr;
        takeShape(row);
        for (const auto& [name, place] : places_) {
            if (name == key) return place < 0 ? nullptr : &row.MemberBegin()[place].value;
        }
        const JsonRow* found = RowMembers(row).find(key);
        const int place = found == nullptr ? -1 : static_cast<int>(memberPlace(row, found));
        places_.emplace_back(key, place);
        return found;
    }

private:
    friend class RowMembers;

    // One column lookup of the rows of the current names, in the order the pass makes them: the
    // column's name pointer and member number, and the member's place (-1 absent). Loaders name
    // their columns with fixed texts, so within a pass a pointer and number name one member.
    struct Lookup {
        const char* name;
        int number;
        int place;
    };

    static std::string_view nameOf(const JsonRow& name) { return {name.GetString(), name.GetStringLength()}; }

    static rapidjson::SizeType memberPlace(const JsonRow& row, const JsonRow* value) {
        rapidjson::SizeType place = 0;
        for (auto member = row.MemberBegin(); &member->value != value; ++member) ++place;
        return place;
    }

    // Compares the row's names with the row before's; new names are searched for repeats and
    // forget the places found. The row a RowInUse holds is taken already: that check stays inline,
    // as every lookup of a row asks it.
    void takeShape(const JsonRow& row) {
        if (&row != current_) takeNewShape(row);
    }
    void takeNewShape(const JsonRow& row);

    std::vector<std::string> names_;
    bool distinct_ = false;
    std::vector<std::pair<const char*, int>> places_;  // by name: the member's place, -1 absent
    const JsonRow* current_ = nullptr;                  // the row a RowInUse holds
    const JsonRow* taken_ = nullptr;                    // the row whose names are names_
    std::vector<Lookup> lookups_;                       // of rows of the current names
    std::vector<std::string_view> sorted_;              // takeNewShape's, kept for its storage
    unsigned shape_ = 0;                                // counts the changes of names
};

inline RowMembers::RowMembers(const JsonRow& row, MemberNames& names)
    : row_(row), distinct_(names.distinct(row)), names_(row.IsObject() ? &names : nullptr), shape_(names.shape_) {}

// The place the pass found in the row before is taken inline; a column met for the first time in
// rows of these names, or at another turn of the row's lookups, is searched out of line
// (row_members.cpp). Forced inline: the compiler left it a call in the columns' reads, which cost
// a fifth of dispatch.
[[gnu::always_inline]] inline bool RowMembers::placedMember(const char* name, int number,
                                                            const JsonRow*& member) const {
    // Another row's names taken since this row's (a nested read) leave the places to a search.
    if (names_ == nullptr || names_->shape_ != shape_) return false;
    const std::size_t at = lookup_;
    const std::vector<MemberNames::Lookup>& lookups = names_->lookups_;
    if (at >= lookups.size() || lookups[at].name != name || lookups[at].number != number) return false;
    lookup_ = at + 1;
    const int place = lookups[at].place;
    member = place < 0 ? nullptr : &row_.MemberBegin()[place].value;
    return true;
}

template <class Key>
inline const JsonRow* RowMembers::findMember(const char* name, int number, Key&& key) const {
    const JsonRow* member = nullptr;
    if (placedMember(name, number, member)) return member;
    if (names_ == nullptr || names_->shape_ != shape_) return find(key());
    return learnMember(lookup_++, name, number, key());
}
