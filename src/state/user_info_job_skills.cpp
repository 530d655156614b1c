/*
 * Keeps job passives in four lists, chosen by kind and by side, and answers their prices and
 * values. Lookups go by job and passive and give back a copy, so changes have to go through the
 * add and reset methods.
 */
#include <algorithm>

#include "state/user_info.h"

namespace {

// Kind is not compared, since getJobPassives has already picked the list by it.
auto sameJobPassive(int job, int passive) {
    return [job, passive](const StructJobSkill& entry) {
        return entry.getJobType() == job && entry.getPassive() == passive;
    };
}

StructJobSkill makeJobPassive(int kind, int job, int passive, int level) {
    StructJobSkill entry;
    entry.setJobType(kind, job);
    entry.setPassive(passive);
    entry.setLevel(level);
    return entry;
}

}  // namespace

std::vector<StructJobSkill>& UserInfo::getJobPassives(int kind, bool own) {
    // Kind 0 uses the first pair of lists; any other kind uses the second.
    if (kind == 0) return own ? jobSkills : enemyJobSkills;
    return own ? jobSkills2 : enemyJobSkills2;
}

const std::vector<StructJobSkill>& UserInfo::getJobPassives(int kind, bool own) const {
    // The other overload only picks a list and changes nothing, so casting const away alters no
    // state.
    return const_cast<UserInfo*>(this)->getJobPassives(kind, own);
}

void UserInfo::addJobPassive(int kind, int job, int passive, int level, bool own) {
    // Appends without looking for the same pair; later lookups find the first entry.
    getJobPassives(kind, own).push_back(makeJobPassive(kind, job, passive, level));
}

void UserInfo::addJobPassiveLevel(int kind, int job, int passive, int levels, bool own) {
    std::vector<StructJobSkill>& list = getJobPassives(kind, own);
    const auto found = std::find_if(list.begin(), list.end(), sameJobPassive(job, passive));
    if (found == list.end()) {
        // A pair not yet listed starts at the given levels; a listed one at 3 raised by 2 becomes
        // 5.
        list.push_back(makeJobPassive(kind, job, passive, levels));
    } else {
        found->setLevel(found->getLevel() + levels);
    }
}

StructJobSkill UserInfo::findJobPassive(int kind, int job, int passive, bool own) const {
    const std::vector<StructJobSkill>& list = getJobPassives(kind, own);
    const auto found = std::find_if(list.begin(), list.end(), sameJobPassive(job, passive));
    // An absent passive comes back at level 0, so its price and value can still be asked.
    return found == list.end() ? makeJobPassive(kind, job, passive, 0) : *found;
}

// Passive 0 is no passive: no table is asked.
int UserInfo::getJobPassivePrice1(int kind, int job, int passive, bool own) const {
    const StructJobSkill entry = findJobPassive(kind, job, passive, own);
    return entry.getPassive() == 0 ? 0 : entry.getPrice1();
}

int UserInfo::getJobPassivePrice2(int kind, int job, int passive, bool own) const {
    const StructJobSkill entry = findJobPassive(kind, job, passive, own);
    return entry.getPassive() == 0 ? 0 : entry.getPrice2();
}

double UserInfo::getJobPassiveValue(int kind, int job, int passive, bool own) const {
    const StructJobSkill entry = findJobPassive(kind, job, passive, own);
    return entry.getPassive() == 0 ? 0.0 : static_cast<double>(entry.getValue());
}

void UserInfo::resetJobPassiveLevel(int job) {
    // Entries stay listed at level 0; the other three lists are untouched.
    for (StructJobSkill& entry : jobSkills2) {
        if (entry.getJobType() == job) entry.setLevel(0);
    }
}
