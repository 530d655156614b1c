/*
 * Checks that a reset leaves no record behind in the shop, package, summon and event reward lists.
 * The test resets, files one blank record per list, compares the sizes with ones, then resets
 * again and compares them with zeros. The lists belong to the shared GameManager, so the first
 * reset clears what earlier tests left. A new list has to be added both to saleTableSizes and to
 * the filling steps.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_ads_draw_reward.h"
#include "data/event_rewards/info_event_drop_item.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/event_rewards/info_purchase_reward.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/shop/info_bill_code.h"
#include "data/shop/info_custom_package_detail.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/info_purchase.h"
#include "data/shop/info_ruby_pay_back.h"
#include "data/shop/info_ruby_pay_back_reward.h"
#include "data/shop/info_select_pension_bonus.h"
#include "data/shop/info_shop.h"
#include "data/shop/info_special_package.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "data/shop/shop_tables.h"
#include "data/summon/info_pickup_gacha.h"
#include "data/summon/info_summon.h"
#include "data/summon/info_summon_probability.h"
#include "data/summon/summon_tables.h"
#include "data/tables/record_list.h"

namespace {

// The sizes of every container of the sale, summon and event reward families.
std::vector<std::size_t> saleTableSizes() {
    // The order of the sizes carries no meaning here, because the test compares them with a vector
    // of equal values. A list that is counted here but not filled in the test shows up as 0 where
    // 1 is expected.
    GameManager& m = GameManager::getInstance();
    const ShopTables& shop = m.shop();
    const PackageTables& p = m.packages();
    const SummonTables& summons = m.summons();
    const EventRewardTables& events = m.eventRewards();
    return {shop.purchaseList.size(),        shop.billCodeList.size(),          shop.shopList.size(),
            p.levelList.size(),              p.fixedList.size(),                p.limitList.size(),
            p.otherList.size(),              p.costumeList.size(),              p.specialEvent1List.size(),
            p.specialEvent2List.size(),      p.specialEvent3List.size(),        p.specialEvent4List.size(),
            p.specialLimitList.size(),       p.rubyBackList.size(),             p.dailyList.size(),
            p.customList.size(),             p.specialPackageList.size(),       p.newTimingPackageList.size(),
            p.rubyPayBackList.size(),        p.rubyPayBackRewardList.size(),    p.pensionBonusList.size(),
            p.customPackageDetailList.size(), summons.summonList.size(),        summons.summonProbabilityList.size(),
            summons.pickupGachaList.size(),  summons.zuvuvorGachaList.size(),   events.eventQuestList.size(),
            events.internQuestList.size(),   events.eventDropItemList.size(),   events.purchaseRewardList.size(),
            events.adsDrawRewardList.size()};
}

// The record type is deduced from the list, so one helper serves lists of different records. The
// new record is handed over through adopt and not deleted here.
template <class Record>
void fileOne(RecordList<Record>& list) {
    list.adopt(new Record());
}

// Every container the families add is emptied by the reset before a full load.
TEST(SaleTablesResetTest, ResetEmptiesEveryContainer) {
    // Without this reset, a list that another test had filled would hold more than one record at
    // the first comparison.
    loader_kit::reset();
    GameManager& m = GameManager::getInstance();
    ShopTables& shop = m.shop();
    PackageTables& p = m.packages();
    SummonTables& summons = m.summons();
    EventRewardTables& events = m.eventRewards();
    fileOne(shop.purchaseList);
    fileOne(shop.billCodeList);
    fileOne(shop.shopList);
    // These thirteen lists share one type and can be filled in a loop; the others hold different
    // record types and need a call each. Pointers are used because an initializer list cannot hold
    // references.
    for (PackageTables::Packages* list :
         {&p.levelList, &p.fixedList, &p.limitList, &p.otherList, &p.costumeList, &p.specialEvent1List,
          &p.specialEvent2List, &p.specialEvent3List, &p.specialEvent4List, &p.specialLimitList, &p.rubyBackList,
          &p.dailyList, &p.customList})
        fileOne(*list);
    fileOne(p.specialPackageList);
    fileOne(p.newTimingPackageList);
    fileOne(p.rubyPayBackList);
    fileOne(p.rubyPayBackRewardList);
    fileOne(p.pensionBonusList);
    fileOne(p.customPackageDetailList);
    fileOne(summons.summonList);
    fileOne(summons.summonProbabilityList);
    fileOne(summons.pickupGachaList);
    fileOne(summons.zuvuvorGachaList);
    fileOne(events.eventQuestList);
    fileOne(events.internQuestList);
    fileOne(events.eventDropItemList);
    fileOne(events.purchaseRewardList);
    fileOne(events.adsDrawRewardList);
    // The expected length comes from saleTableSizes itself, so a longer list of containers needs
    // no change here. This step proves that the lists were really filled; otherwise the zeros
    // after the reset would show nothing.
    EXPECT_EQ(saleTableSizes(), std::vector<std::size_t>(saleTableSizes().size(), 1));

    loader_kit::reset();
    // A container the reset forgets keeps its one record, and its position in the printed vector
    // tells which one it is.
    EXPECT_EQ(saleTableSizes(), std::vector<std::size_t>(saleTableSizes().size(), 0));
}

}  // namespace
