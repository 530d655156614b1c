#pragma once
#include "toolkit/hook_slots.h"
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "data/quests/quest_daily_type.h"
#include "data/tables/record_list.h"
#include "data/tables/table_set.h"

class InfoEventADSDrawReward;
class InfoEventDropItem;
class InfoEventQuest;
class InfoPurchaseReward;

// The quest and reward tables of events, reached as GameManager::getInstance().eventRewards().
class EventRewardTables {
public:
    // Marks an ad-draw slot (0 to 2) of the player state as offered. Main thread.
    using AdsDrawSlot = std::function<void(std::size_t slot)>;

    explicit EventRewardTables(TableSet& set)
        : eventQuestList(set), internQuestList(set), eventDropItemList(set), purchaseRewardList(set),
          adsDrawRewardList(set) {}

    // Lookups hand out borrowed records, valid until their table is emptied; the first match wins.
    // The first purchase-reward tier above the amount, or null.
    InfoPurchaseReward* GetInfoPurchaseReward(int amount) const;
    const RecordList<InfoPurchaseReward>& GetInfoPurchaseReward() const { return purchaseRewardList; }
    // The first tier whose purchase step is that number, or null.
    InfoPurchaseReward* GetInfoPurchaseRewardSameCount(int step) const;
    const RecordList<InfoEventQuest>& GetInfoEventQuest() const { return eventQuestList; }
    // The first quest of that event and index, or null.
    InfoEventQuest* GetInfoEventQuest(int eventIdx, int idx) const;
    // The quests of an event, and of one category of it, in row order; the event type is compared
    // as the unsigned 16-bit number it is.
    std::vector<InfoEventQuest*> GetInfoEventQuest(E_Event_Type event) const;
    std::vector<InfoEventQuest*> GetInfoEventQuestCategory(E_Event_Type event, int category) const;
    // The newcomer quests: no table fills them; the newcomer quest read rebuilds them from the server.
    const RecordList<InfoEventQuest>& GetInfoInternQuest() const { return internQuestList; }
    // The last newcomer day open: day 1, and the day after each received day quest (kind 6) names.
    int GetInternOpenDay() const;
    const RecordList<InfoEventDropItem>& GetInfoEventDropItem() const { return eventDropItemList; }
    InfoEventDropItem* GetInfoEventDropItem(int idx, int fieldType, int fieldIdx) const;
    const RecordList<InfoEventADSDrawReward>& GetInfoEventADSDrawReward() const { return adsDrawRewardList; }
    InfoEventADSDrawReward* GetInfoEventADSDrawReward(int idx) const;

    // Set by the player state; unset, a loaded slot marks nothing. Answers the one it replaces.
    AdsDrawSlot SetAdsDrawSlot(AdsDrawSlot mark) { return std::exchange(adsDrawSlot, std::move(mark)); }
    void ListHooks(HookSlots& into) { addHookSlot(into, "EventRewardTables", "adsDrawSlot", adsDrawSlot); }
    // Slot numbers 1 to 3 mark the player state's slot flag number - 1; others mark nothing.
    void MarkAdsDrawSlot(int idx) const;

    // The containers, for the table descriptors.
    RecordList<InfoEventQuest> eventQuestList;
    RecordList<InfoEventQuest> internQuestList;
    RecordList<InfoEventDropItem> eventDropItemList;
    RecordList<InfoPurchaseReward> purchaseRewardList;
    RecordList<InfoEventADSDrawReward> adsDrawRewardList;

private:
    AdsDrawSlot adsDrawSlot;
};
