#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"
#include "server_clock.h"

// The shop tab's gem products and adverts: a "shop" row of price type 1 is charged its own price
// in gems (the number of the language text its price column names) and pays its rewards; a watched advert of timer 11, 23, 25 or 26 counts a use of the
// player's timer (the gold advert 26 up to setting "ad_free_gold" a day) and pays the buff item or
// the gold advert row's reward; the package shop's advert packages (timers 33, 34 and 35) count up
// to settings "ad_free_daily", "ad_free_weekly" and "ad_free_monthly" and pay the two rewards of
// shop rows 5009, 5010 and 5011. The mail advert (timer 23) sends its reward as a post, a few
// times a day by the clock (MailAdvert).
struct ShopRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, ServerClock clock,
                    std::string& error);
};
