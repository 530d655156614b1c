#pragma once
#include <string>

#include "player_store.h"
#include "route_table.h"

// Players' comments on heroes, from the player store: a hero's comments newest last with their
// average rating and the reader's own, a like (once per player and comment; 26 the second time)
// and the reader's own comment, written again over the old one. The rating of a comment is also
// the star grade of the writer's hero, which the star read averages.
struct HeroCommentRoutes {
    // players must outlive the routes.
    static bool add(RouteTable& routes, PlayerStore& players, std::string& error);
};
