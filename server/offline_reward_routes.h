#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"
#include "server_clock.h"

// The reward for the time away: the minutes since the player's last reported log-out (or the last
// claim, whichever is later), capped by the "offline_reward_limit_time" setting, paid at the
// "account" row's rates per minute of the player's level into the resource record. The overtime
// advert grants "overtime_ads_reward" seconds' worth at once, up to "overtime_ads_daily_limit" a
// day and no sooner than "overtime_ads_cooltime" after the last. Offline hunting pays the kills of
// the absence on the chosen field once per absence. data and players must outlive routes.
struct OfflineRewardRoutes {
    static constexpr int kSucceeded = 127;
    // The day's adverts are used up or the cool-down still runs.
    static constexpr int kAdvertRefused = 129;

    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, const ServerClock& clock,
                    std::string& error);
};
