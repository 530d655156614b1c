#pragma once
#include <charconv>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/game_manager.h"
#include "data/json_row.h"
#include "data/loading/column_kind.h"
#include "data/loading/column_read.h"
#include "data/loading/row_members.h"
#include "toolkit/checked_number.h"

// One column of a table, bound straight to the record field or named setter that receives it.
// The same column list checks a row on the loading thread and writes it into a record, there or
// later on the main thread, so a table names each column once.
enum class ColumnRule {
    Required,   // must hold a value of its type; a null fails the row
    Nullable,   // must be present; a null reads as the type's zero
    Optional,   // may be absent, null or of another kind: the record keeps its default, no message
    IfPresent,  // may be absent, and the record keeps its default; when present, read as required
};

// How a numbered family ("m%d", "reward%d_cnt") ends.
enum class FamilyEnd {
    Fixed,         // every member from first to last is read with the family's rule
    UntilMissing,  // members are read while present, up to the last
    UntilFailed,   // members are read until one fails; the failure ends the family, not the row,
                   // and its message stays in the load-error detail
    WhileLead,     // members are read, with the family's rule, while the lead family's members up
                   // to the same number are present ("i_idx%d" as far as "i_type%d" goes, also
                   // when the families are read member by member)
};

// The last member of a led family that goes as far as its lead does, however far that is.
inline constexpr int kNoLastMember = std::numeric_limits<int>::max();
// How many members the description of such a family lists (the tools that build rows from a
// table's columns need a finite list).
inline constexpr int kDescribedOpenMembers = 20;

// Tables write some counts as floats that the records keep as ints.
struct TruncatedFloat {
    using Read = float;
    static int to(float value) { return truncatedInt(value); }
};

// An int that must lie in [Low, High], as a value a record uses as an index or packs into a key;
// any other rejects the row ("is Out of Range").
template <int Low, int High>
struct IntInRange {
    using Read = int;
    static int to(int value) { return value; }
    static constexpr std::string_view kInvalid = "Out of Range";
    static bool valid(int value) { return value >= Low && value <= High; }
};

template <class Value>
struct SameType {
    using Read = Value;
    static Value to(Value value) { return value; }
};

template <class Record>
struct Column;

namespace column_detail {

template <auto Target>
struct Bind;

// Each binding is handed a maker of the value rather than the value, so a text is built once,
// straight into the setter's parameter, not built and then moved along.

// A field of the record.
template <class Owner, class Type, Type Owner::*Target>
requires(!std::is_function_v<Type>) struct Bind<Target> {
    using Record = Owner;
    using Value = Type;
    template <class Make>
    static void set(Record& record, Make&& make) {
        record.*Target = make();
    }
};

// A setter of one value.
template <class Owner, class Arg, void (Owner::*Target)(Arg)>
struct Bind<Target> {
    using Record = Owner;
    using Value = std::remove_cvref_t<Arg>;
    template <class Make>
    static void set(Record& record, Make&& make) {
        (record.*Target)(make());
    }
};

// A setter of one member of a numbered family, given the member's number.
template <class Owner, class Arg, void (Owner::*Target)(int, Arg)>
struct Bind<Target> {
    using Record = Owner;
    using Value = std::remove_cvref_t<Arg>;
    template <class Make>
    static void set(Record& record, int number, Make&& make) {
        (record.*Target)(number, make());
    }
};

template <class Record>
bool readInterleavedOpen(const Column<Record>& column, const RowMembers& row, Record* record, bool report);

}  // namespace column_detail

template <class Record>
struct Column {
    // Reads the column of `row`. With `report` a failure writes the row readers' message;
    // a null `record` only checks. False when the row is to be rejected.
    using Read = bool (*)(const Column& column, const RowMembers& row, Record* record, bool report);

    Column(const char* name, ColumnRule rule, int first, int last, FamilyEnd end, std::string_view wrongType,
           Read read)
        : name(name), rule(rule), first(first), last(last), end(end), wrongType(wrongType), read(read) {}

    // A column bound to a field or setter of a base class of the record.
    template <class Base>
    requires(std::is_base_of_v<Base, Record> && !std::is_same_v<Base, Record>)
        Column(const Column<Base>& base)  // NOLINT(google-explicit-constructor): lists mix both kinds
        : Column(base.name, base.rule, base.first, base.last, base.end, base.wrongType, readAsBase<Base>) {
        lead = base.lead;
        onlyIf = base.onlyIf;
        baseRead = reinterpret_cast<void (*)()>(base.read);
        if (base.families != nullptr) {
            auto own = std::make_shared<std::vector<Column>>(base.families->begin(), base.families->end());
            families = std::move(own);
            read = column_detail::readInterleavedOpen<Record>;
        }
    }

    const char* name;  // the column, or the family's name pattern
    ColumnRule rule = ColumnRule::Required;
    // Families only: the numbers of the first and last member, and how the family ends.
    int first = 0;
    int last = 0;
    FamilyEnd end = FamilyEnd::Fixed;
    // WhileLead only: the lead family's name pattern.
    const char* lead = nullptr;
    // The row readers' name for a value of another kind ("Not Int").
    std::string_view wrongType;
    Read read = nullptr;
    // When set, the column belongs only to the rows this holds for (a hero's columns in a table that
    // also lists summoned units); other rows neither need nor write it.
    bool (*onlyIf)(const JsonRow& row) = nullptr;
    // Families read member by member with no last member: each member of every family before the
    // next number, while the lead's members are present (`interleaved`).
    std::shared_ptr<const std::vector<Column>> families;

private:
    template <class Base>
    static bool readAsBase(const Column& column, const RowMembers& row, Record* record, bool report) {
        Column<Base> base(column.name, column.rule, column.first, column.last, column.end, column.wrongType,
                          reinterpret_cast<typename Column<Base>::Read>(column.baseRead));
        base.lead = column.lead;
        base.onlyIf = column.onlyIf;
        return base.read(base, row, record, report);
    }

    // The base class's reader, for readAsBase.
    void (*baseRead)() = nullptr;
};

namespace column_detail {

// The name `pattern` gives a family's member, as snprintf writes it into `key`. The patterns hold
// one "%d", which is written by hand: a load names every member of every row.
inline std::string_view memberName(char (&key)[64], const char* pattern, int number) {
    const char* mark = std::strchr(pattern, '%');
    if (mark != nullptr && mark[1] == 'd' && std::strchr(mark + 2, '%') == nullptr) {
        const std::size_t prefix = static_cast<std::size_t>(mark - pattern);
        const std::size_t suffix = std::strlen(mark + 2);
        char digits[16];
        const char* digitsEnd = std::to_chars(digits, digits + sizeof digits, number).ptr;
        const auto count = static_cast<std::size_t>(digitsEnd - digits);
        if (prefix + count + suffix < sizeof key) {
            std::memcpy(key, pattern, prefix);
            std::memcpy(key + prefix, digits, count);
            std::memcpy(key + prefix + count, mark + 2, suffix + 1);
            return {key, prefix + count + suffix};
        }
    }
    const int written = std::snprintf(key, sizeof key, pattern, number);
    return {key, written < 0 ? 0 : std::strlen(key)};
}

// A family member's name, written the first time it is asked for: a row whose member sits where
// it sat in the row before is read without it.
class MemberKey {
public:
    MemberKey(const char* pattern, int number) : pattern_(pattern), number_(number) {}
    std::string_view operator()() {
        if (!written_) {
            name_ = memberName(buffer_, pattern_, number_);
            written_ = true;
        }
        return name_;
    }
    // NUL-terminated, as the row readers' messages take it.
    const char* c_str() {
        (*this)();
        return buffer_;
    }

private:
    const char* pattern_;
    int number_;
    char buffer_[64];
    std::string_view name_;
    bool written_ = false;
};

// A single column's name, as the row readers' messages take it.
struct ColumnKey {
    const char* name;
    std::string_view operator()() const { return name; }
    const char* c_str() const { return name; }
};

// The member a column takes by the rule, given the member's value (null when the row lacks it):
// false when the row is to be rejected, else `taken` is the member to convert (a null one reads as
// the type's zero), or null when the record keeps its value. `key` names the member in the message.
template <class Read, class Key>
[[gnu::noinline]] bool takeValueByRule(const JsonRow* found, Key& key, ColumnRule rule, bool report,
                                     const JsonRow*& taken) {
    taken = nullptr;
    if (rule == ColumnRule::Optional) {
        if (found != nullptr && ColumnKind<Read>::accepts(*found)) taken = found;
        return true;
    }
    if (rule == ColumnRule::IfPresent && found == nullptr) {
        return true;
    }
    const bool required = rule == ColumnRule::Required || rule == ColumnRule::IfPresent;
    const ColumnRead read = checkMemberValue<Read>(found, required);
    if (read != ColumnRead::Read) {
        if (report) GameManager::RejectRead(key(), read, ColumnKind<Read>::kWrongType);
        return false;
    }
    taken = found;
    return true;
}

// A value of the column's kind is taken the same under every rule, so it is taken inline; the rules
// decide only for a member that is absent, null or of another kind, out of line, as the few calls
// that need them would otherwise make every column's read a call.
template <class Read, class Key>
inline bool takeValue(const JsonRow* found, Key& key, ColumnRule rule, bool report, const JsonRow*& taken) {
    if (found != nullptr && ColumnKind<Read>::accepts(*found)) [[likely]] {
        taken = found;
        return true;
    }
    return takeValueByRule<Read>(found, key, rule, report, taken);
}

// A converter may bound the values it takes (`valid`, with `kInvalid` the row readers' word for the
// failure): a value outside fails the row, as it would index outside the record's lists.
template <class As>
constexpr bool kBounded = requires(const typename As::Read& value) { As::valid(value); };

template <class As, class Read, class Key>
bool withinBounds(Key& key, const Read& value, bool report) {
    if constexpr (kBounded<As>) {
        if (!As::valid(value)) {
            if (report) GameManager::RejectColumn(key.c_str(), As::kInvalid);
            return false;
        }
    }
    return true;
}

// What the record gets of a taken member: the value read, through the converter when there is one.
template <class As>
decltype(auto) recordValue(typename As::Read value) {
    if constexpr (std::is_same_v<As, SameType<typename As::Read>>) {
        return value;
    } else {
        return As::to(std::move(value));
    }
}

// Checks a taken member against the converter's bounds and, given a record, writes it there through
// `put`, which hands the binding its maker. False when the row is to be rejected.
template <class As, class Key, class Record, class Put>
bool putValue(const JsonRow& taken, Key& key, Record* record, bool report, Put&& put) {
    using Read = typename As::Read;
    if constexpr (kBounded<As>) {
        const Read value = memberValue<Read>(taken);
        if (!withinBounds<As>(key, value, report)) return false;
        if (record != nullptr) put(*record, [&value] { return recordValue<As>(value); });
    } else if (record != nullptr) {
        if constexpr (std::is_same_v<As, SameType<Read>>) {
            put(*record, [&taken] { return memberValue<Read>(taken); });
        } else {
            put(*record, [&taken] { return As::to(memberValue<Read>(taken)); });
        }
    }
    return true;
}

// A single column's read past its common case: a column of some rows only, a member not found
// where the row before had it, a value the rules decide or the converter bounds, or a check
// without a record. `placed` tells that `found` is the member already looked up.
template <auto Target, class As>
[[gnu::noinline]] bool readSingleByRule(const Column<typename Bind<Target>::Record>& column,
                                        const RowMembers& row, typename Bind<Target>::Record* record,
                                        bool report, bool placed, const JsonRow* found) {
    ColumnKey key{column.name};
    if (!placed) {
        if (column.onlyIf != nullptr && !column.onlyIf(row.json())) return true;
        found = row.findMember(column.name, RowMembers::kSingle, key);
    }
    const JsonRow* taken = nullptr;
    if (!takeValue<typename As::Read>(found, key, column.rule, report, taken)) return false;
    if (taken == nullptr) return true;
    return putValue<As>(*taken, key, record, report,
                        [](auto& into, auto&& make) { Bind<Target>::set(into, make); });
}

// Most values of a load are a member where the row before had it, of the column's kind, going
// into a new record: that read is a body of its own, with no call but the setter's, so it needs
// none of the frame the rules' reads take.
template <auto Target, class As>
bool readSingle(const Column<typename Bind<Target>::Record>& column, const RowMembers& row,
                typename Bind<Target>::Record* record, bool report) {
    const JsonRow* found = nullptr;
    const bool placed = column.onlyIf == nullptr && row.placedMember(column.name, RowMembers::kSingle, found);
    if constexpr (!kBounded<As>) {
        if (placed && record != nullptr && found != nullptr && ColumnKind<typename As::Read>::accepts(*found))
            [[likely]] {
            Bind<Target>::set(*record, [found] { return recordValue<As>(memberValue<typename As::Read>(*found)); });
            return true;
        }
    }
    return readSingleByRule<Target, As>(column, row, record, report, placed, found);
}

// Whether the lead family's members 1 to `number` are all in the row. The row keeps what its
// columns found of the lead, so a family's rising numbers, and the columns of a row read slot by
// slot, look each lead member up once between them, and none past the lead's first gap.
inline bool leadsPresent(const RowMembers& row, const char* lead, int number) {
    RowMembers::LeadCount& count = row.leadCount(lead);
    while (count.present < number && !count.ended) {
        const int next = count.present + 1;
        if (row.findMember(lead, next, MemberKey(lead, next)) == nullptr) {
            count.ended = true;
        } else {
            count.present = next;
        }
    }
    return count.present >= number;
}

// The families of an open interleaved run, number by number while the lead goes on; a member is a
// copy of its family narrowed to the number, so it reads as an interleaved column does.
template <class Record>
bool readInterleavedOpen(const Column<Record>& column, const RowMembers& row, Record* record, bool report) {
    if (column.onlyIf != nullptr && !column.onlyIf(row.json())) return true;
    for (int number = column.first; leadsPresent(row, column.lead, number); ++number) {
        for (Column<Record> member : *column.families) {
            member.first = number;
            member.last = number;
            if (!member.read(member, row, record, report)) return false;
        }
        if (number == kNoLastMember) break;
    }
    return true;
}

// A family's read from member `from` on, past its common case (as readSingleByRule): `placed`
// tells that `found` is member `from`, already looked up.
template <auto Target, class As>
[[gnu::noinline]] bool readFamilyByRule(const Column<typename Bind<Target>::Record>& column,
                                        const RowMembers& row, typename Bind<Target>::Record* record,
                                        bool report, int from, bool placed, const JsonRow* found) {
    if (column.onlyIf != nullptr && !column.onlyIf(row.json())) return true;
    for (int number = from; number <= column.last; ++number) {
        if (column.end == FamilyEnd::WhileLead && !leadsPresent(row, column.lead, number)) return true;
        MemberKey key(column.name, number);
        if (!placed) found = row.findMember(column.name, number, key);
        placed = false;
        if (column.end == FamilyEnd::UntilMissing && found == nullptr) {
            return true;
        }
        const JsonRow* taken = nullptr;
        if (!takeValue<typename As::Read>(found, key, column.rule, report, taken) ||
            (taken != nullptr &&
             !putValue<As>(*taken, key, record, report,
                           [number](auto& into, auto&& make) { Bind<Target>::set(into, number, make); }))) {
            return column.end == FamilyEnd::UntilFailed;
        }
    }
    return true;
}

// The members where the row before had them, of the column's kind, go straight into the record,
// as a single column's do; the first that is not hands the rest of the family to the rules. A led
// family goes as far as the row has counted its lead: past a gap it ends here, and past what is
// counted so far the rules' read counts on.
template <auto Target, class As>
bool readFamily(const Column<typename Bind<Target>::Record>& column, const RowMembers& row,
                typename Bind<Target>::Record* record, bool report) {
    int number = column.first;
    const JsonRow* found = nullptr;
    bool placed = false;
    if constexpr (!kBounded<As>) {
        if (column.onlyIf == nullptr && record != nullptr) {
            const RowMembers::LeadCount* lead =
                column.end == FamilyEnd::WhileLead ? &row.leadCount(column.lead) : nullptr;
            for (; number <= column.last; ++number) {
                if (lead != nullptr && lead->present < number) {
                    if (lead->ended) return true;
                    break;
                }
                placed = row.placedMember(column.name, number, found);
                if (!placed || found == nullptr || !ColumnKind<typename As::Read>::accepts(*found)) break;
                Bind<Target>::set(*record, number,
                                  [found] { return recordValue<As>(memberValue<typename As::Read>(*found)); });
                // Taken: a stop at the lead's count below hands the rules no member.
                placed = false;
            }
            if (number > column.last) return true;
        }
    }
    return readFamilyByRule<Target, As>(column, row, record, report, number, placed, found);
}

// A column the row must hold with a value of its kind, whose value the record does not keep.
template <class Record, class Read>
[[gnu::noinline]] bool readCheckedByRule(const Column<Record>& column, const RowMembers& row, bool report,
                                         bool placed, const JsonRow* found) {
    ColumnKey key{column.name};
    if (!placed) {
        if (column.onlyIf != nullptr && !column.onlyIf(row.json())) return true;
        found = row.findMember(column.name, RowMembers::kSingle, key);
    }
    const JsonRow* taken = nullptr;
    return takeValue<Read>(found, key, column.rule, report, taken);
}

template <class Record, class Read>
bool readChecked(const Column<Record>& column, const RowMembers& row, Record*, bool report) {
    const JsonRow* found = nullptr;
    const bool placed = column.onlyIf == nullptr && row.placedMember(column.name, RowMembers::kSingle, found);
    if (placed && found != nullptr && ColumnKind<Read>::accepts(*found)) [[likely]] return true;
    return readCheckedByRule<Record, Read>(column, row, report, placed, found);
}

template <auto Target>
using RecordOf = typename Bind<Target>::Record;

template <auto Target>
using ValueOf = typename Bind<Target>::Value;

template <auto Target, class As>
constexpr Column<RecordOf<Target>> single(const char* name, ColumnRule rule) {
    return {name,
            rule,
            0,
            0,
            FamilyEnd::Fixed,
            ColumnKind<typename As::Read>::kWrongType,
            readSingle<Target, As>};
}

}  // namespace column_detail

// A column bound to a field or setter; `As` names the JSON type when the record keeps another.
template <auto Target, class As = SameType<column_detail::ValueOf<Target>>>
constexpr Column<column_detail::RecordOf<Target>> requiredColumn(const char* name) {
    return column_detail::single<Target, As>(name, ColumnRule::Required);
}

template <auto Target, class As = SameType<column_detail::ValueOf<Target>>>
constexpr Column<column_detail::RecordOf<Target>> nullableColumn(const char* name) {
    return column_detail::single<Target, As>(name, ColumnRule::Nullable);
}

template <auto Target, class As = SameType<column_detail::ValueOf<Target>>>
constexpr Column<column_detail::RecordOf<Target>> optionalColumn(const char* name) {
    return column_detail::single<Target, As>(name, ColumnRule::Optional);
}

template <auto Target, class As = SameType<column_detail::ValueOf<Target>>>
constexpr Column<column_detail::RecordOf<Target>> ifPresentColumn(const char* name) {
    return column_detail::single<Target, As>(name, ColumnRule::IfPresent);
}

// A column a row must hold (or may, by its rule) that writes nothing: "hidden_grade", a skip
// switch, or a value that only picks the record's container or key.
template <class Record, class Read = int>
constexpr Column<Record> checkedColumn(const char* name, ColumnRule rule = ColumnRule::Required) {
    return {name,
            rule,
            0,
            0,
            FamilyEnd::Fixed,
            ColumnKind<Read>::kWrongType,
            column_detail::readChecked<Record, Read>};
}

// The members `pattern` formats with first to last ("sv%d", 1, 4), bound to a setter that takes
// the member's number and its value.
template <auto Target, class As = SameType<column_detail::ValueOf<Target>>>
constexpr Column<column_detail::RecordOf<Target>> columnFamily(const char* pattern, int first, int last,
                                                               ColumnRule rule = ColumnRule::Required,
                                                               FamilyEnd end = FamilyEnd::Fixed) {
    return {pattern,
            rule,
            first,
            last,
            end,
            ColumnKind<typename As::Read>::kWrongType,
            column_detail::readFamily<Target, As>};
}

// Families a table reads member by member, each member of every family before the next number
// ("item_type1", "item_idx1", "item_count1", "item_type2", ...): one column per member, in that
// order. The families share their numbers.
// Families led by one lead and with no last member (columnFamilyLedBy with kNoLastMember) make
// one column that reads them so, as far as the row's lead goes.
template <class Record>
std::vector<Column<Record>> interleaved(std::initializer_list<Column<Record>> families) {
    std::vector<Column<Record>> members;
    if (families.size() == 0) return members;
    const Column<Record>& first = *families.begin();
    if (first.last == kNoLastMember) {
        Column<Record> run = first;
        run.read = column_detail::readInterleavedOpen<Record>;
        run.families = std::make_shared<const std::vector<Column<Record>>>(families);
        members.push_back(std::move(run));
        return members;
    }
    for (int number = first.first; number <= first.last; ++number) {
        for (const Column<Record>& family : families) {
            Column<Record> member = family;
            member.first = number;
            member.last = number;
            members.push_back(member);
        }
    }
    return members;
}

// The columns of a table in reading order, from single columns and runs of them.
template <class Record>
std::vector<Column<Record>> columnsInOrder(std::initializer_list<std::vector<Column<Record>>> runs) {
    std::vector<Column<Record>> all;
    for (const std::vector<Column<Record>>& run : runs) all.insert(all.end(), run.begin(), run.end());
    return all;
}

// The columns, each read only from the rows `applies` holds for.
template <class Record>
std::vector<Column<Record>> onlyWhen(bool (*applies)(const JsonRow& row),
                                     std::vector<Column<Record>> columns) {
    for (Column<Record>& column : columns) column.onlyIf = applies;
    return columns;
}

// The members of `pattern` read while the lead family's members up to the same number are present;
// the lead, led by itself, ends at its own first gap.
template <auto Target, class As = SameType<column_detail::ValueOf<Target>>>
Column<column_detail::RecordOf<Target>> columnFamilyLedBy(const char* pattern, const char* lead, int first,
                                                          int last, ColumnRule rule = ColumnRule::Required) {
    Column<column_detail::RecordOf<Target>> column =
        columnFamily<Target, As>(pattern, first, last, rule, FamilyEnd::WhileLead);
    column.lead = lead;
    return column;
}

// One column as a row sees it, a family's members each on their own.
struct ColumnInfo {
    std::string name;
    ColumnRule rule = ColumnRule::Required;
    std::string_view wrongType;
    // False for the members of a family that ends early, and for columns read only when present,
    // which a row may lack.
    bool mustBePresent = true;
};

template <class Record>
void describeColumns(const std::vector<Column<Record>>& columns, std::vector<ColumnInfo>& out) {
    for (const Column<Record>& column : columns) {
        const bool always = column.rule != ColumnRule::IfPresent && column.onlyIf == nullptr;
        if (column.first == 0 && column.last == 0) {
            out.push_back({column.name, column.rule, column.wrongType, always});
            continue;
        }
        const int last = column.last == kNoLastMember ? column.first + kDescribedOpenMembers - 1 : column.last;
        if (column.families != nullptr) {
            std::vector<Column<Record>> members;
            for (int number = column.first; number <= last; ++number) {
                for (Column<Record> member : *column.families) {
                    member.first = number;
                    member.last = number;
                    member.onlyIf = column.onlyIf;
                    members.push_back(member);
                }
            }
            describeColumns(members, out);
            continue;
        }
        char key[64];
        for (int number = column.first; number <= last; ++number) {
            out.push_back({std::string(column_detail::memberName(key, column.name, number)), column.rule,
                           column.wrongType, column.end == FamilyEnd::Fixed && always});
        }
    }
}
