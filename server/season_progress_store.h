#pragma once
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "player_store.h"

// What the arena, pass and event reward routes keep of a player: the arena boards, the pass
// missions' progress, the chapter pass rewards taken, the coupons redeemed and the event quests
// whose reward was taken. Every value goes into SQL through a binding.
struct SeasonProgressStore {
    struct BoardPlace {
        std::int32_t position = 0;
        std::int32_t slot = 0;
    };
    struct MissionProgress {
        std::int32_t current = 0;
        bool rewarded = false;
        bool passRewarded = false;
    };

    // In position order.
    static std::vector<BoardPlace> board(PlayerStore& players, std::uint32_t user, std::int64_t kind);
    // Replaces the whole board of the kind.
    static bool saveBoard(PlayerStore& players, std::uint32_t user, std::int64_t kind,
                          const std::vector<BoardPlace>& places);

    // By mission order.
    static std::map<std::int32_t, MissionProgress> missions(PlayerStore& players, std::uint32_t user,
                                                            std::int64_t passKind, std::int64_t passIndex);
    static bool saveMission(PlayerStore& players, std::uint32_t user, std::int64_t passKind, std::int64_t passIndex,
                            std::int64_t order, const MissionProgress& progress);

    static std::vector<std::int32_t> chapterOrders(PlayerStore& players, std::uint32_t user, std::int64_t passKind);
    static bool addChapterOrder(PlayerStore& players, std::uint32_t user, std::int64_t passKind, std::int64_t order);

    // A player's standing in one arena kind; `stored` false when no match has been finished there.
    struct ArenaStanding {
        bool stored = false;
        std::int32_t score = 0;
        std::int32_t grade = 0;
        std::int32_t tickets = 0;
        std::int32_t record1 = 0;
        std::int32_t record2 = 0;
        std::int32_t record3 = 0;
    };
    static ArenaStanding arenaStanding(PlayerStore& players, std::uint32_t user, std::int64_t kind);
    static bool saveArenaStanding(PlayerStore& players, std::uint32_t user, std::int64_t kind,
                                  const ArenaStanding& standing);

    // False when the player redeemed that code before.
    static bool redeemCoupon(PlayerStore& players, std::uint32_t user, std::string_view code);

    static std::vector<std::int32_t> rewardedQuests(PlayerStore& players, std::uint32_t user, std::int64_t eventType);
    static bool markQuestRewarded(PlayerStore& players, std::uint32_t user, std::int64_t eventType,
                                  std::int64_t questIndex);
};
