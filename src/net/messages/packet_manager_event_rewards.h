#pragma once
#include <functional>
#include <string>

#include "net/messages/packet_manager.h"

// The messages of the events that hand out rewards or keep quests: the anniversary pick event,
// coupons, the minimap, the ruins expedition, the hero growth diary (event 45), the newcomer
// equipment quests (event 46), the tree decoration, the buff selection and the bingo (event 51).
class PacketManager::EventRewards {
public:
    EventRewards() = delete;

    static void readAnnivPullEvent(ReplyCallback callback);
    // Needs the main scene; the rewards are shown in reply order, each as it came.
    static void getAnniMilegeReward(ReplyCallback callback);
    static void sendAnnivPull(int summonType, ReplyCallback callback);
    // The same, with `failed` run when the transport gives the pull up.
    static void sendAnnivPull(int summonType, ReplyCallback callback, const std::function<void()>& failed);
    // The code travels as typed.
    static void sendEventCupon(const std::string& code, ReplyCallback callback);
    // With `failed`, it runs in place of the callback when the request is given up or its reply refused.
    static void readMiniMapEvent(ReplyCallback callback);
    static void readMiniMapEvent(ReplyCallback callback, const std::function<void()>& failed);
    static void updateMinimapMainReward(int mainReward, ReplyCallback callback);
    static void updateMinimapMainReward(int mainReward, ReplyCallback callback, const std::function<void()>& failed);
    static void readRuinsExpeditionEvent(ReplyCallback callback);
    static void readRuinsExpeditionEvent(ReplyCallback callback, const std::function<void()>& failed);
    // The growth diary's and the newcomer list's reads and collections: a refused reply calls back
    // with null; a request given up calls back with null too, or runs `dropped` in its place when
    // one is given.
    static void readEventUserHeroEvolution(ReplyCallback callback);
    static void readEventUserHeroEvolution(ReplyCallback callback, const std::function<void()>& dropped);
    static void rewardEventUserHeroEvolution(int questIdx, ReplyCallback callback);
    static void rewardEventUserHeroEvolution(int questIdx, ReplyCallback callback, const std::function<void()>& dropped);
    // Rebuilds the newcomer quest list from the reply on success.
    static void readEventInternEquipQuest(ReplyCallback callback);
    static void readEventInternEquipQuest(ReplyCallback callback, const std::function<void()>& dropped);
    static void rewardEventInternEquipQuest(int questIdx, ReplyCallback callback);
    static void rewardEventInternEquipQuest(int questIdx, ReplyCallback callback, const std::function<void()>& dropped);
    // Reads the tree decoration event's reward states.
    static void rewardEventTreeDecoration(ReplyCallback callback);
    // `failed` runs in place of the callback when the request is refused or given up.
    static void rewardEventTreeDecoration(ReplyCallback callback, const std::function<void()>& failed);
    // Decorates the object of the table row `idx`; the reply carries the cost item's new count.
    // `failed` runs in place of the callback when the request is given up; a refused reply calls
    // back with null.
    static void exchangeTreeDecorationEvent(int idx, ReplyCallback callback, const std::function<void()>& failed);
    // The buff-select ranking: the caller's standing and the top list.
    static void readSelectBuffRankingList(ReplyCallback callback, const std::function<void()>& failed);
    static void readEventBuffSelect(ReplyCallback callback);
    static void readEventBuffSelect(ReplyCallback callback, const std::function<void()>& failed);
    // Needs the main scene.
    static void getRankRewardEventBuffSelect(ReplyCallback callback);
    // The callback runs on every verified reply; one without a board changes nothing. `failed`
    // runs when no reply comes.
    static void readEventBingo(ReplyCallback callback);
    static void readEventBingo(ReplyCallback callback, const std::function<void()>& failed);
    // The bingo board's moves, each behind the loading cover. A reply's board is applied to the
    // player state before its result; its failures are toasted here. The callback gets the reply
    // only when it carries a board.
    static void rollBingo(ReplyCallback callback);
    static void selectBingo(int cellIdx, ReplyCallback callback);
    static void rewardBingo(int questIdx, ReplyCallback callback);
};
