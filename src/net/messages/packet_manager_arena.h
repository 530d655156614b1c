#pragma once
#include "net/messages/packet_manager.h"

// The arena messages: the classic and grand arena reads, last season's results, the formation
// board of each arena kind, and the new arena's season, rankings, opponents and matches. Arena
// kinds: 0 classic, 1 grand, 3 new; 2, the guild arena, has messages of its own.
class PacketManager::Arena {
public:
    Arena() = delete;

    static void readArena(ReplyCallback callback);
    static void readRankContent(ReplyCallback callback);
    static void readArenaGrand(ReplyCallback callback);
    // Entries outside positions 1 to 49 or with a negative deck slot are skipped with a log line.
    static void readArenaLocation(int arenaType, ReplyCallback callback);
    static void updateArenaLocation(int arenaType, ReplyCallback callback);
    static void readNewArenaInfo(ReplyCallback callback);
    static void readNewArenaRecord(ReplyCallback callback);
    static void readNewArenaPrevSeaonRanking(ReplyCallback callback);
    static void readNewArenaCurrentSeaonRanking(ReplyCallback callback);
    static void refreshNewArenaMatchingUsers(ReplyCallback callback);
    // Calls back on success only; a refusal hides the loading popup and shows its code.
    static void startArenaNew(int opponent, ReplyCallback callback);
    static void finishArenaNew(int result, int opponent, ReplyCallback callback);
};
