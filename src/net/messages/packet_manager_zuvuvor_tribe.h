#pragma once
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "common_generated.h"
#include "net/messages/packet_manager.h"

// The creature dungeon, tile-digging event and tribe tower messages. Each content's progress lives
// on the server; these handlers mirror it in the player state, need no main scene and call back
// on every path.
class PacketManager::ZuvuvorTribe {
public:
    using RestType = GameWeb::Document::Protocol::Definition::E_REST_TYPE;

    ZuvuvorTribe() = delete;

    // Entries, the five creature slots and the cleared stages.
    // `failed` runs in place of the callback when the read is given up or its reply refused.
    static void readZuvuvorDungeonInfo(ReplyCallback callback, const std::function<void()>& failed = {});
    // Marks the stage cleared whatever the result; the caller reads the result.
    static void clearZuvuvorDungeon(int dungeonIdx, int stageNum, ReplyCallback callback,
                                    const std::function<void()>& failed = {});
    // Stores the slot first, then sends all five.
    static void updateZuvuvorDungeonSlot(int slot, int zuvuvorId, ReplyCallback callback);

    // `failed` runs when no reply comes.
    static void readIndianaInfo(ReplyCallback callback, const std::function<void()>& failed = {});
    // `heroStates` maps hero ids to their remaining health in percent, 0 for a fallen hero.
    static void finishIndianaTile(int tileNum, int kind, const std::map<int, int>& heroStates,
                                  ReplyCallback callback, const std::function<void()>& failed = {});

    // `failed` runs in place of the callback when the read is given up or its reply refused.
    static void readTribeTower(ReplyCallback callback, const std::function<void()>& failed = {});
    // `deck` holds (hero id, health) pairs; each hero's tower slot is read from the player state.
    static void updateTribeTowerDeck(int tribe, const std::vector<std::pair<int, int>>& deck, ReplyCallback callback);
    static void clearTribeTower(int tribe, RestType rest, int restValue, int floor, bool flag, int adValue,
                                ReplyCallback callback, const std::function<void()>& failed = {});
    // The reply is the ranking table, verified and handed on unread.
    static void readTribeTowerRank(int tribe, ReplyCallback callback, const std::function<void()>& failed = {});
};
