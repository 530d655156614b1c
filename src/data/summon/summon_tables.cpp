/*
 * Finds summon records by testing each list's records against the numbers asked for. The table
 * loader uses the summon and single-result lookups too, so their matching rule also decides which
 * record a refresh rewrites.
 */
#include "data/summon/summon_tables.h"

#include "data/summon/info_pickup_gacha.h"
#include "data/summon/info_summon.h"
#include "data/summon/info_summon_probability.h"

namespace {

// Serves both summon kinds, since the creature summon inherits getIndex. With records 1 and 2 in
// the list, index 9 gives record 1 with fallback and null without, so a caller using fallback
// should read getIndex to learn which one it got.
template <class Gacha>
Gacha* gachaOf(const RecordList<Gacha>& list, int index, bool fallback) {
    return list.find([index](const Gacha& record) { return record.getIndex() == index; },
                     fallback ? Fallback::First : Fallback::None);
}

}  // namespace

InfoSummon* SummonTables::GetSummonInfo(int idx) const {
    return summonList.find([idx](const InfoSummon& record) { return record.getIdx() == idx; });
}

InfoSummonProbability* SummonTables::GetSummonProbabilityInfo(int idx, int num) const {
    return summonProbabilityList.find(
        [idx, num](const InfoSummonProbability& record) { return record.getIdx() == idx && record.getNum() == num; });
}

// Gives the whole group a pick draws from, while the two-number form gives a single result.
std::vector<InfoSummonProbability*> SummonTables::GetSummonProbabilityInfo(int idx) const {
    return summonProbabilityList.findAll([idx](const InfoSummonProbability& record) { return record.getIdx() == idx; });
}

InfoPickupGacha* SummonTables::GetInfoPickupGacha(int index, bool fallback) const {
    return gachaOf(pickupGachaList, index, fallback);
}

InfoZuvuvorGacha* SummonTables::GetInfoZuvuvorGacha(int index, bool fallback) const {
    return gachaOf(zuvuvorGachaList, index, fallback);
}
