#pragma once
#include "toolkit/hook_slots.h"
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "data/tables/record_list.h"
#include "platform/core/ref_vector.h"
#include "data/tables/table_set.h"

class InfoCustomPackageDetail;
class InfoNewTimingPackage;
class InfoRubyPayBack;
class InfoRubyPayBackReward;
class InfoSelectPensionBonus;
class InfoSpecialPackage;
class InfoWeekPackage;

// The packages of the package shop, one list per package kind, and the tables of the timed,
// special, pay-back, monthly-card and custom offers; reached as GameManager::getInstance().packages().
class PackageTables {
public:
    // The package week the player state holds, set from the server's package list. Main thread.
    using PackageWeek = std::function<int()>;
    using Packages = RecordList<InfoWeekPackage>;

    // The package type of the special limited list.
    static constexpr int kSpecialLimitType = 301;

    explicit PackageTables(TableSet& set)
        : levelList(set), fixedList(set), limitList(set), otherList(set), costumeList(set),
          specialEvent1List(set), specialEvent2List(set), specialEvent3List(set), specialEvent4List(set),
          specialLimitList(set), rubyBackList(set), dailyList(set), customList(set), specialPackageList(set),
          newTimingPackageList(set), rubyPayBackList(set), rubyPayBackRewardList(set), pensionBonusList(set),
          customPackageDetailList(set) {}

    // Lookups hand out borrowed records, valid until their table is emptied; the first match wins.
    InfoWeekPackage* GetPackageOther(int packageIdx) const;
    InfoWeekPackage* GetPackageFixed(int packageIdx) const;
    InfoWeekPackage* GetPackageLevel(int packageIdx) const;
    InfoWeekPackage* GetPackageCostume(int packageIdx) const;
    InfoWeekPackage* GetPackageDaily(int packageIdx) const;
    InfoWeekPackage* GetPackageSpecialLimit(int packageIdx) const;
    InfoWeekPackage* GetPackageRubyBack(int packageIdx) const;
    InfoWeekPackage* GetPackageCustom(int packageIdx) const;
    InfoWeekPackage* GetPackageSpecialEvent_1(int packageIdx) const;
    InfoWeekPackage* GetPackageSpecialEvent_2(int packageIdx) const;
    InfoWeekPackage* GetPackageSpecialEvent_3(int packageIdx) const;
    InfoWeekPackage* GetPackageSpecialEvent_4(int packageIdx) const;
    InfoWeekPackage* GetPackageLimit(int weekIdx, int packageIdx) const;
    // In the current package week.
    InfoWeekPackage* GetPackageLimit(int packageIdx) const;
    std::vector<InfoWeekPackage*> GetPackageLimit() const;
    InfoWeekPackage* GetPackageSpecialLimit(int packageIdx, int packageType) const;
    std::vector<InfoWeekPackage*> GetPackageSpecialLimitList(int packageType) const;
    // The costume packages grouped under a sale condition value.
    std::vector<InfoWeekPackage*> GetPackageCostumeList(int value) const;
    const Packages& GetPackageLevel() const { return levelList; }
    const Packages& GetPackageFixed() const { return fixedList; }
    const Packages& GetPackageSpecialLimit() const { return specialLimitList; }
    const Packages& GetPackageRubyBack() const { return rubyBackList; }
    const Packages& GetPackageCostume() const { return costumeList; }
    const Packages& GetPackageSpecialEvent_1() const { return specialEvent1List; }
    const Packages& GetPackageSpecialEvent_2() const { return specialEvent2List; }
    const Packages& GetPackageSpecialEvent_3() const { return specialEvent3List; }
    const Packages& GetPackageSpecialEvent_4() const { return specialEvent4List; }
    // Copies of the lists, in their order.
    std::vector<InfoWeekPackage*> GetPackageOther() const;
    std::vector<InfoWeekPackage*> GetPackageDaily() const;
    std::vector<InfoWeekPackage*> GetPackageCustom() const;
    // A level package can still be bought.
    bool GetPackageLevelBuyAbleList() const;

    // The list that files a package of that type and index, or null for a type no list takes.
    Packages* PackageListOf(int packageType, int packageIdx);
    // The record of that list a refresh rewrites, or null.
    InfoWeekPackage* FiledPackage(int packageType, int weekIdx, int packageIdx);

    InfoSpecialPackage* GetInfoSpecialPackage(int packageType, int idx) const;
    const RecordList<InfoSpecialPackage>& GetInfoSpecialPackage() const { return specialPackageList; }
    platform::RefVector<InfoSpecialPackage> GetInfoSpecialPackage(int packageType) const;
    InfoNewTimingPackage* GetInfoNewTimingPackage(int packageID) const;
    InfoNewTimingPackage* GetInfoNewTimingIdx(int idx) const;
    const RecordList<InfoNewTimingPackage>& GetInfoNewTimingPackage() const { return newTimingPackageList; }
    std::vector<InfoNewTimingPackage*> GetInfoNewTimingPackageType(int type) const;
    InfoRubyPayBack* GetInfoRubyPayBack(int idx) const;
    const RecordList<InfoRubyPayBack>& GetInfoRubyPayBack() const { return rubyPayBackList; }
    InfoRubyPayBackReward* GetInfoRubyPayBackReward(int idx) const;
    InfoSelectPensionBonus* GetInfoSelectPensionBonus(int idx) const;
    const RecordList<InfoSelectPensionBonus>& GetInfoSelectPensionBonus() const { return pensionBonusList; }
    // The bonuses of days week * 7 + 1 to week * 7 + 7, in table order.
    std::vector<InfoSelectPensionBonus*> GetInfoSelectPensionBonusOfWeek(int week) const;
    InfoCustomPackageDetail* GetInfoCustomPackageDetail(int idx) const;

    // Set by the player state; unset, the current package week is 0.
    void SetPackageWeek(PackageWeek find) { packageWeek = std::move(find); }
    int GetPackageWeek() const { return packageWeek ? packageWeek() : 0; }
    void ListHooks(HookSlots& into) { addHookSlot(into, "PackageTables", "packageWeek", packageWeek); }

    // Empties the thirteen package lists, on the loading thread.
    void clearPackagesOnLoadingThread();

    // The containers, for the table descriptors.
    Packages levelList;
    Packages fixedList;
    Packages limitList;
    Packages otherList;
    Packages costumeList;
    Packages specialEvent1List;
    Packages specialEvent2List;
    Packages specialEvent3List;
    Packages specialEvent4List;
    Packages specialLimitList;
    Packages rubyBackList;
    Packages dailyList;
    Packages customList;
    RecordList<InfoSpecialPackage> specialPackageList;
    RecordList<InfoNewTimingPackage> newTimingPackageList;
    RecordList<InfoRubyPayBack> rubyPayBackList;
    RecordList<InfoRubyPayBackReward> rubyPayBackRewardList;
    RecordList<InfoSelectPensionBonus> pensionBonusList;
    RecordList<InfoCustomPackageDetail> customPackageDetailList;

private:
    PackageWeek packageWeek;
};
