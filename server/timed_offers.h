#pragma once
#include <cstdint>

#include "data_folder.h"
#include "player_store.h"
#include "table_rows.h"

// The timers of a player's timed offers ("new_timing_package"), kept in the player store: an event
// of an offer's type opens every offer of that type for its row's minutes. The routes of the
// actions the offers are made for open them as the action succeeds; the game only reads the timers.
class TimedOffers {
public:
    // The offer-list kind of the player store: offer index to the seconds it stays open.
    static constexpr const char* kTimers = "timing_offer";
    // The types of an equipment piece made or taken a grade further: gear or relic.
    static constexpr std::int64_t kGearMade = 10;
    static constexpr std::int64_t kRelicMade = 11;
    // Mail received, a box opened, a trade, a purchase or a summon.
    static constexpr std::int64_t kGoodsGained = 13;
    static constexpr std::int64_t kAttendance = 4;
    // A hero evolved; its offers and those of goods gained open together.
    static constexpr std::int64_t kHeroEvolved = 12;

    TimedOffers(const DataFolder& data, PlayerStore& players)
        : offers_(TableRows::load(data, "new_timing_package")), players_(players) {}

    void open(std::uint32_t user, std::int64_t type) const;
    // The made type of a piece of the "equipment" table's main type: relic kinds from 5.
    static std::int64_t madeType(std::int64_t mainType) { return mainType >= kFirstRelicKind ? kRelicMade : kGearMade; }

private:
    static constexpr std::int64_t kFirstRelicKind = 5;
    TableRows offers_;
    PlayerStore& players_;
};
