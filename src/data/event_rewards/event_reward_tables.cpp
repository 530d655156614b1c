/*
 * Searches the event reward lists that the table descriptors fill. The lookups scan a list with a
 * predicate and hand out pointers to its records, so what they find follows row order and the
 * present content of the list. Two methods differ: one works out the open newcomer day from
 * received quests, the other passes a loaded ad-draw slot on to the installed callback.
 */
#include "data/event_rewards/event_reward_tables.h"

#include <algorithm>
#include <cstdint>

#include "data/event_rewards/info_event_ads_draw_reward.h"
#include "data/event_rewards/info_event_drop_item.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/event_rewards/info_purchase_reward.h"

InfoPurchaseReward* EventRewardTables::GetInfoPurchaseReward(int amount) const {
    // The comparison is strict, so a tier already reached is passed over: with tiers 100 and 300
    // in that order, 100 finds the 300 tier and 300 finds none. Rows must rise by amount for this
    // to be the nearest tier.
    return purchaseRewardList.find([amount](const InfoPurchaseReward& record) { return record.getValue() > amount; });
}

InfoEventQuest* EventRewardTables::GetInfoEventQuest(int eventIdx, int idx) const {
    // The event quest descriptor uses this pair to find the record a refreshed row belongs to.
    return eventQuestList.find(
        [eventIdx, idx](const InfoEventQuest& record) { return record.getEventIdx() == eventIdx && record.getIdx() == idx; });
}

std::vector<InfoEventQuest*> EventRewardTables::GetInfoEventQuest(E_Event_Type event) const {
    const int eventIdx = static_cast<std::uint16_t>(event);
    return eventQuestList.findAll(
        [eventIdx](const InfoEventQuest& record) { return record.getEventIdx() == eventIdx; });
}

std::vector<InfoEventQuest*> EventRewardTables::GetInfoEventQuestCategory(E_Event_Type event, int category) const {
    const int eventIdx = static_cast<std::uint16_t>(event);
    return eventQuestList.findAll([eventIdx, category](const InfoEventQuest& record) {
        return record.getEventIdx() == eventIdx && record.getCategory() == category;
    });
}

int EventRewardTables::GetInternOpenDay() const {
    constexpr int kInternDayQuest = 6;
    int openDay = 1;
    // Taking the maximum makes row order irrelevant and lets gaps pass: received day quests naming
    // 2 and 4 give day 5.
    for (const InfoEventQuest* quest : internQuestList.records()) {
        if (quest->getIsReward() && quest->getQuestType() == kInternDayQuest)
            openDay = std::max(openDay, quest->getQuestIdx1() + 1);
    }
    return openDay;
}

InfoEventDropItem* EventRewardTables::GetInfoEventDropItem(int idx, int fieldType, int fieldIdx) const {
    return eventDropItemList.find([idx, fieldType, fieldIdx](const InfoEventDropItem& record) {
        return record.getIdx() == idx && record.getFieldType() == fieldType && record.getFieldIdx() == fieldIdx;
    });
}

InfoEventADSDrawReward* EventRewardTables::GetInfoEventADSDrawReward(int idx) const {
    return adsDrawRewardList.find([idx](const InfoEventADSDrawReward& record) { return record.getIdx() == idx; });
}

void EventRewardTables::MarkAdsDrawSlot(int idx) const {
    // The callback is tested because calling an empty std::function throws; idx 3 becomes slot 2,
    // while 0 and 4 are dropped.
    if (idx >= 1 && idx <= InfoEventADSDrawReward::kSlots && adsDrawSlot) adsDrawSlot(static_cast<std::size_t>(idx - 1));
}

InfoPurchaseReward* EventRewardTables::GetInfoPurchaseRewardSameCount(int step) const {
    // Equality here, unlike the strict comparison in GetInfoPurchaseReward: step 100 finds the 100
    // tier itself.
    return purchaseRewardList.find(
        [step](const InfoPurchaseReward& record) { return record.getValue() == step; });
}
