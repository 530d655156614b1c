/*
 * Answers lookups over the shop's package tables by scanning their lists for the first match or
 * for all matches, and decides which list a package type belongs to. The shop_package loader files
 * rows through PackageListOf and looks for a row's existing record through FiledPackage, so both
 * must agree on the list for a given type and index. Limited packages are the exception to lookup
 * by index alone: they also need a week, taken from the caller or from the packageWeek hook.
 */
#include "data/shop/package_tables.h"

#include "data/shop/info_custom_package_detail.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/info_ruby_pay_back.h"
#include "data/shop/info_ruby_pay_back_reward.h"
#include "data/shop/info_select_pension_bonus.h"
#include "data/shop/info_special_package.h"
#include "data/shop/info_week_package.h"

namespace {

// Scans from the front and gives null when nothing matches. The list is const but the record is
// not, so a caller can change a package through a const PackageTables.
InfoWeekPackage* firstPackage(const PackageTables::Packages& list, int packageIdx) {
    return list.find([packageIdx](const InfoWeekPackage& record) { return record.getPackageIdx() == packageIdx; });
}

// The daily packages of type 8 that belong to the fourth special event instead.
bool isSpecialEvent4Package(int packageIdx) { return packageIdx == 861030 || packageIdx == 861032; }

// Works for a record type that has getIdx. Tables known by another key, or by two, have their own
// predicates below.
template <class Record>
Record* firstOfIdx(const RecordList<Record>& list, int idx) {
    return list.find([idx](const Record& record) { return record.getIdx() == idx; });
}

}  // namespace

InfoWeekPackage* PackageTables::GetPackageOther(int packageIdx) const { return firstPackage(otherList, packageIdx); }
InfoWeekPackage* PackageTables::GetPackageFixed(int packageIdx) const { return firstPackage(fixedList, packageIdx); }
InfoWeekPackage* PackageTables::GetPackageLevel(int packageIdx) const { return firstPackage(levelList, packageIdx); }
InfoWeekPackage* PackageTables::GetPackageCostume(int packageIdx) const {
    return firstPackage(costumeList, packageIdx);
}
InfoWeekPackage* PackageTables::GetPackageDaily(int packageIdx) const { return firstPackage(dailyList, packageIdx); }
InfoWeekPackage* PackageTables::GetPackageSpecialLimit(int packageIdx) const {
    return firstPackage(specialLimitList, packageIdx);
}
InfoWeekPackage* PackageTables::GetPackageRubyBack(int packageIdx) const {
    return firstPackage(rubyBackList, packageIdx);
}
InfoWeekPackage* PackageTables::GetPackageCustom(int packageIdx) const { return firstPackage(customList, packageIdx); }
InfoWeekPackage* PackageTables::GetPackageSpecialEvent_1(int packageIdx) const {
    return firstPackage(specialEvent1List, packageIdx);
}
InfoWeekPackage* PackageTables::GetPackageSpecialEvent_2(int packageIdx) const {
    return firstPackage(specialEvent2List, packageIdx);
}
InfoWeekPackage* PackageTables::GetPackageSpecialEvent_3(int packageIdx) const {
    return firstPackage(specialEvent3List, packageIdx);
}
InfoWeekPackage* PackageTables::GetPackageSpecialEvent_4(int packageIdx) const {
    return firstPackage(specialEvent4List, packageIdx);
}

// The vector belongs to the caller, but its pointers lead to the table's own records: reordering
// it leaves the table as it was, while changing a record changes it for everyone.
std::vector<InfoWeekPackage*> PackageTables::GetPackageOther() const { return otherList.records(); }
std::vector<InfoWeekPackage*> PackageTables::GetPackageDaily() const { return dailyList.records(); }
std::vector<InfoWeekPackage*> PackageTables::GetPackageCustom() const { return customList.records(); }

// The same package index can be filed under several weeks, so both values must match. With index
// 12 in weeks 3 and 4, asking for (4, 12) passes over the week 3 record.
InfoWeekPackage* PackageTables::GetPackageLimit(int weekIdx, int packageIdx) const {
    return limitList.find([weekIdx, packageIdx](const InfoWeekPackage& record) {
        return record.getWeekIdx() == weekIdx && record.getPackageIdx() == packageIdx;
    });
}

// Before the week hook is set the week is 0, so this finds only records filed under week 0.
InfoWeekPackage* PackageTables::GetPackageLimit(int packageIdx) const {
    return GetPackageLimit(GetPackageWeek(), packageIdx);
}

std::vector<InfoWeekPackage*> PackageTables::GetPackageLimit() const {
    // The week is read once before the scan, so one result never mixes two weeks and the hook is
    // not called again for each record.
    const int week = GetPackageWeek();
    return limitList.findAll([week](const InfoWeekPackage& record) { return record.getWeekIdx() == week; });
}

// The type is compared as well as the index, although PackageListOf sends only kSpecialLimitType
// rows to this list. For rows filed that way, another type gives null.
InfoWeekPackage* PackageTables::GetPackageSpecialLimit(int packageIdx, int packageType) const {
    return specialLimitList.find([packageIdx, packageType](const InfoWeekPackage& record) {
        return record.getPackageType() == packageType && record.getPackageIdx() == packageIdx;
    });
}

std::vector<InfoWeekPackage*> PackageTables::GetPackageSpecialLimitList(int packageType) const {
    return specialLimitList.findAll(
        [packageType](const InfoWeekPackage& record) { return record.getPackageType() == packageType; });
}

// The sale condition level is matched exactly, as a group key and not as a minimum: asking for 10
// leaves out packages whose value is 5.
std::vector<InfoWeekPackage*> PackageTables::GetPackageCostumeList(int value) const {
    return costumeList.findAll([value](const InfoWeekPackage& record) { return record.getSellConditionLv() == value; });
}

// Gives a yes or no, not a list, and stops at the first level package with purchases left. A count
// of 2 against a sell count of 3 qualifies, 3 against 3 does not, and an empty list gives false.
bool PackageTables::GetPackageLevelBuyAbleList() const {
    return levelList.find([](const InfoWeekPackage& record) { return record.getCount() < record.getSellCount(); }) !=
           nullptr;
}

// The index matters only for type 8; the other types map to one list each. The pointer leads to a
// member of this object, so it stays usable after the list is emptied, unlike the records in it.
PackageTables::Packages* PackageTables::PackageListOf(int packageType, int packageIdx) {
    switch (packageType) {
        case 0:
            return &otherList;
        case 1:
            return &fixedList;
        case 2:
            return &limitList;
        // This list can hold one index several times, once per week, so searching it by index
        // alone is not enough to identify a record.
        case 3:
            return &levelList;
        case 4:
            return &specialEvent1List;
        case 5:
            return &costumeList;
        case 6:
            return &specialEvent2List;
        case 7:
            return &specialEvent3List;
        case 8:
            // Type 8 is shared by two lists: 861030 and 861032 go to the fourth special event,
            // while a neighbour such as 861031 goes to the daily list.
            return isSpecialEvent4Package(packageIdx) ? &specialEvent4List : &dailyList;
        case 10:
            return &customList;
        case kSpecialLimitType:
            return &specialLimitList;
        case 302:
            return &rubyBackList;
        default:
            // Types without a case, such as 9, end here. Callers must test for null before using
            // the list.
            return nullptr;
    }
}

InfoWeekPackage* PackageTables::FiledPackage(int packageType, int weekIdx, int packageIdx) {
    // Type 2 has to be handled before the general path. Searching limitList by index alone could
    // return the record of another week, and a refresh would then overwrite that week's package.
    if (packageType == 2) return GetPackageLimit(weekIdx, packageIdx);
    Packages* list = PackageListOf(packageType, packageIdx);
    // Null has two meanings here: no list takes the type, or the list has no such package yet. A
    // caller that must tell them apart has to ask PackageListOf.
    return list != nullptr ? firstPackage(*list, packageIdx) : nullptr;
}

void PackageTables::clearPackagesOnLoadingThread() {
    // A new package list must be added here as well as to PackageListOf, or its old records would
    // outlive the emptying of the others. The special, timing, pay-back, bonus and custom detail
    // tables are not touched, as they are loaded separately.
    for (Packages* list : {&levelList, &fixedList, &limitList, &otherList, &costumeList, &specialEvent1List,
                           &specialEvent2List, &specialEvent3List, &specialEvent4List, &specialLimitList,
                           &rubyBackList, &dailyList, &customList}) {
        list->clearOnLoadingThread();
    }
}

// One index can occur under several package types, so the index alone does not identify a record.
InfoSpecialPackage* PackageTables::GetInfoSpecialPackage(int packageType, int idx) const {
    return specialPackageList.find([packageType, idx](const InfoSpecialPackage& record) {
        return record.getPackageType() == packageType && record.getIdx() == idx;
    });
}

// Matches the package ID, while GetInfoNewTimingIdx matches the row index. Both are plain ints, so
// the compiler will not notice when one is passed for the other.
InfoNewTimingPackage* PackageTables::GetInfoNewTimingPackage(int packageID) const {
    return newTimingPackageList.find(
        [packageID](const InfoNewTimingPackage& record) { return record.getPackageID() == packageID; });
}

InfoNewTimingPackage* PackageTables::GetInfoNewTimingIdx(int idx) const { return firstOfIdx(newTimingPackageList, idx); }

std::vector<InfoNewTimingPackage*> PackageTables::GetInfoNewTimingPackageType(int type) const {
    return newTimingPackageList.findAll([type](const InfoNewTimingPackage& record) { return record.getType() == type; });
}

InfoRubyPayBack* PackageTables::GetInfoRubyPayBack(int idx) const { return firstOfIdx(rubyPayBackList, idx); }

InfoRubyPayBackReward* PackageTables::GetInfoRubyPayBackReward(int idx) const {
    return firstOfIdx(rubyPayBackRewardList, idx);
}

InfoSelectPensionBonus* PackageTables::GetInfoSelectPensionBonus(int idx) const {
    return firstOfIdx(pensionBonusList, idx);
}

std::vector<InfoSelectPensionBonus*> PackageTables::GetInfoSelectPensionBonusOfWeek(int week) const {
    // Weeks count from 0 and days from 1: week 0 starts at day 1 and week 2 at day 15. Widening to
    // long long before multiplying keeps a large week from overflowing int.
    const long long first = static_cast<long long>(week) * 7 + 1;
    return pensionBonusList.findAll([first](const InfoSelectPensionBonus& record) {
        // Both ends are included, which makes seven days: for week 2, 15 to 21.
        return record.getIdx() >= first && record.getIdx() <= first + 6;
    });
}

InfoCustomPackageDetail* PackageTables::GetInfoCustomPackageDetail(int idx) const {
    return firstOfIdx(customPackageDetailList, idx);
}

// A type alone can match several records, so this overload collects them all; the one that also
// takes an index picks a single record.
platform::RefVector<InfoSpecialPackage> PackageTables::GetInfoSpecialPackage(int packageType) const {
    return specialPackageList.findAllRetained(
        [packageType](const InfoSpecialPackage& record) { return record.getPackageType() == packageType; });
}
