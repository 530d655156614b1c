#include "data/loading/row_members.h"

#include <string_view>
#include <vector>

const JsonRow* RowMembers::learnMember(std::size_t at, const char* name, int number,
                                       std::string_view key) const {
    std::vector<MemberNames::Lookup>& lookups = names_->lookups_;
    const int place = placeOf(key);
    if (at < lookups.size()) {
        lookups[at] = {name, number, place};
    } else if (at == lookups.size()) {
        lookups.push_back({name, number, place});
    }
    return place < 0 ? nullptr : &row_.MemberBegin()[place].value;
}
