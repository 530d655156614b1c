#pragma once
#include <cstdint>
#include <functional>

#include "net/messages/packet_manager.h"

// The town quest messages: the player's taken quests (read, take, progress, finish, give up, the
// count finished today) and the quest givers' offers (read, refresh).
class PacketManager::TownQuests {
public:
    // 0 a quest whose goal is reached, 1 the mission tab's instant clear paid in gems.
    using userQuestFinishType = GameWeb::Document::Protocol::Definition::userQuestFinishType;
    // 0 free after the wait, 1 paid in gems, 2 after a rewarded advert.
    using npcQuestUpdateType = GameWeb::Document::Protocol::Definition::npcQuestUpdateType;
    // The finish reply's result code, 0 on success.
    using finishUserQuestResultType = std::int32_t;
    using FinishCallback = std::function<void(finishUserQuestResultType)>;
    // The finish result of a quest no longer in the player's list, or of a reply never had or unreadable.
    static constexpr finishUserQuestResultType kNotFinished = -1;

    TownQuests() = delete;

    // Replaces the player's quest list with the taken quests the tables know.
    static void readUserQuest(ReplyCallback callback);
    // A quest the tables lack calls `failed` instead of the callback, as a lost or unreadable reply does.
    static void recvUserQuest(unsigned int town, unsigned int npc, unsigned int quest, ReplyCallback callback,
                              const std::function<void()>& failed = {});
    // A quest not in the player's list calls no callback.
    static void deleteUserQuest(unsigned int town, unsigned int npc, unsigned int quest, ReplyCallback callback);
    // Never calls back; a reached goal is finished by the main scene or announced.
    static void updateUserQuest(unsigned int town, unsigned int npc, unsigned int quest, unsigned int count,
                                ReplyCallback callback);
    // `fromMission` changes nothing on the wire. The callback always runs once: 0 when finished, the
    // server's code when refused, `kNotFinished` for a quest not in the list or a reply lost or unreadable.
    static void finishUserQuest(userQuestFinishType type, bool fromMission, unsigned int town, unsigned int npc,
                                unsigned int quest, FinishCallback callback);
    // `failed` runs instead of the callback when the request was given up or its reply refused.
    static void readUserQuestClearCount(ReplyCallback callback, const std::function<void()>& failed = {});
    // The gem price of one raise of today's clear limit.
    using PriceCallback = std::function<void(std::uint32_t price)>;
    static void readQuestResetPrice(PriceCallback callback);
    // Pays for a raise. Today's clear count and the gems the reply carries are applied whatever
    // the result; a field it leaves out keeps the player's value. The callback gets the result.
    using ResetCallback = std::function<void(std::int32_t result)>;
    static void resetQuestCount(ResetCallback callback);
    // `failed` runs instead of the callback when the request was given up or its reply unreadable.
    static void readNpcQuest(unsigned int town, unsigned int npc, ReplyCallback callback,
                             const std::function<void()>& failed = {});
    static void refreshNpcQuest(npcQuestUpdateType type, unsigned int town, unsigned int npc, ReplyCallback callback,
                                const std::function<void()>& failed = {});
};
