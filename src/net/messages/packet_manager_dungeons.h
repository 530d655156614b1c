#pragma once
#include <functional>
#include <vector>

#include "net/messages/packet_manager.h"

// The dungeon messages: world-map dungeon entries, floor kills and paid entries, the egg and carrot
// dungeons, the tower, the relic defence, the event dungeon, the monster park and its ranking, the
// own egg and carrot ranks, the contaminated lab and the GM raid. Most handlers only store what the
// server counts; the calling screens read the same reply for the rest.
class PacketManager::Dungeons {
public:
    Dungeons() = delete;

    static void readDungeonList(ReplyCallback callback);
    // Like the list read, but an entry in state 1 keeps the dungeon's last floor open.
    static void readDungeon(unsigned int dungeonIdx, ReplyCallback callback);
    // The same; `failed` runs in place of the callback when the read ends without a handled reply.
    static void readDungeon(unsigned int dungeonIdx, ReplyCallback callback, const std::function<void()>& failed);
    // Needs the main scene; the two refusals and unknown results call no callback.
    static void joinDungeonPaid(unsigned int dungeonIdx, bool byAd, ReplyCallback callback);
    // The sweep of every floor at once; the screen reads the verified reply, whatever its result.
    static void clearAllDungeon(unsigned int dungeonIdx, bool byAd, ReplyCallback callback);
    // Tile 0 is no floor: nothing is sent and the callback never runs.
    static void killDungeonMonster(unsigned int tile, unsigned int kills, ReplyCallback callback);

    static void readDungeonPet(ReplyCallback callback);
    // The same; `failed` runs in place of the callback when the read ends without a handled reply.
    static void readDungeonPet(ReplyCallback callback, const std::function<void()>& failed);
    // The reply goes to the callback whatever its result, once the handler applied it.
    static void clearDungeonEgg(int egg, int stageValue, bool sweep, ReplyCallback callback);
    static void clearDungeonEgg(int egg, int stageValue, bool sweep, ReplyCallback callback,
                                const std::function<void()>& failed);
    static void clearDungeonCarrot(std::vector<unsigned int> carrots, bool sweep, ReplyCallback callback);
    static void clearDungeonCarrot(std::vector<unsigned int> carrots, bool sweep, ReplyCallback callback,
                                   const std::function<void()>& failed);

    static void readDungeonTower(ReplyCallback callback);
    // The same; `failed` runs in place of the callback when the read ends without a handled reply.
    static void readDungeonTower(ReplyCallback callback, const std::function<void()>& failed);
    // The screen reads the verified reply, whatever its result.
    static void readDungeonTowerSelectLevel(int level, ReplyCallback callback);
    static void readDungeonTowerSelectLevel(int level, ReplyCallback callback, const std::function<void()>& failed);
    // The finished level's daily clear reward; the screen reads the verified reply, whatever its
    // result, and applies it.
    static void readDungeonTowerDailyReward(int level, ReplyCallback callback, const std::function<void()>& failed);
    static void readDungeonDefense(ReplyCallback callback);
    // The same; `failed` runs in place of the callback when the read ends without a handled reply.
    static void readDungeonDefense(ReplyCallback callback, const std::function<void()>& failed);
    // The relic defence's sweep of a floor won on today's weekday; the screen reads the verified
    // reply, whatever its result, and `failed` runs when none came or it failed verification.
    static void clearDungeonDefenceNow(unsigned int weekday, unsigned int floor, ReplyCallback callback,
                                       const std::function<void()>& failed);
    static void readDungeonEvent(ReplyCallback callback);
    // Needs the main scene and the HUD; showRewards puts the rewards in the HUD's reward popup.
    static void clearDungeonEvent(bool showRewards, ReplyCallback callback);
    static void readDungeonMonPark(ReplyCallback callback);
    static void readDungeonMonPark(ReplyCallback callback, const std::function<void()>& failed);
    static void readDungeonMonParkRanking(ReplyCallback callback);
    static void readDungeonMonParkPrevRanking(ReplyCallback callback);
    static void readDungeonEggMyRank(ReplyCallback callback);
    static void readDungeonCrtMyRank(ReplyCallback callback);
    // The same four reads with `failed` run in place of the callback when a read is given up or
    // refused.
    static void readDungeonMonParkRanking(ReplyCallback callback, const std::function<void()>& failed);
    static void readDungeonMonParkPrevRanking(ReplyCallback callback, const std::function<void()>& failed);
    static void readDungeonEggMyRank(ReplyCallback callback, const std::function<void()>& failed);
    static void readDungeonCrtMyRank(ReplyCallback callback, const std::function<void()>& failed);
    static void readContaminatedLabInfo(ReplyCallback callback);
    // `failed` runs in place of the callback when the read was given up or its reply refused.
    static void readContaminatedLabInfo(ReplyCallback callback, const std::function<void()>& failed);
    // `failed` runs in place of the callback when the read is given up or its reply refused.
    static void readGmRaidInfo(ReplyCallback callback, const std::function<void()>& failed = {});

    // --- The lab entry (packet_manager_dungeons_lab.cpp): the boss is the lab boss number less
    // 30000; the reply goes to the callback unread.
    static void enterDungeonLab(unsigned int boss, ReplyCallback callback);
    // A lab boss's (1 to 5) TOP 50 of this season or, with `previous`, the last; the verified
    // reply goes to the callback, `failed` runs in its place otherwise.
    static void readLabRankList(bool previous, int boss, ReplyCallback callback, const std::function<void()>& failed);
    // --- end of the lab entry
};
