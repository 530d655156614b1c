#pragma once
#include <vector>

#include "data/tables/record_list.h"
#include "data/tables/table_set.h"

class InfoPickupGacha;
class InfoSummon;
class InfoSummonProbability;
class InfoZuvuvorGacha;

// What summons and boxes can give, reached as GameManager::getInstance().summons().
class SummonTables {
public:
    explicit SummonTables(TableSet& set)
        : summonList(set), summonProbabilityList(set), pickupGachaList(set), zuvuvorGachaList(set) {}

    // Lookups hand out borrowed records, valid until their table is emptied; the first match wins.
    InfoSummon* GetSummonInfo(int idx) const;
    InfoSummonProbability* GetSummonProbabilityInfo(int idx, int num) const;
    // Every result of a group, in table order.
    std::vector<InfoSummonProbability*> GetSummonProbabilityInfo(int idx) const;
    // With fallback, an index no record holds gives the first record; null on an empty list.
    InfoPickupGacha* GetInfoPickupGacha(int index, bool fallback) const;
    InfoZuvuvorGacha* GetInfoZuvuvorGacha(int index, bool fallback) const;
    const RecordList<InfoPickupGacha>& GetInfoPickupGacha() const { return pickupGachaList; }
    const RecordList<InfoZuvuvorGacha>& GetInfoZuvuvorGacha() const { return zuvuvorGachaList; }

    // The containers, for the table descriptors.
    RecordList<InfoSummon> summonList;
    RecordList<InfoSummonProbability> summonProbabilityList;
    RecordList<InfoPickupGacha> pickupGachaList;
    RecordList<InfoZuvuvorGacha> zuvuvorGachaList;
};
