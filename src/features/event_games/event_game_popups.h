#pragma once
// The boards of the event mini-games that their battles lead back to: the Halloween stages and the
// ruins expeditions (the mirror map and the minimap have their own headers, which come along).
#include "features/event_games/halloween_dungeon_popup.h"
#include "features/event_games/minimap_event_popup.h"
#include "features/event_games/mirror_map_popup.h"
#include "features/event_games/ruins_expedition_event_popup.h"
