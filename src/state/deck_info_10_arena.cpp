/*
 * Builds a team with 15 unit entries and deck index -1.
 */
#include "state/deck_info_10_arena.h"

DeckInfo10Arena::DeckInfo10Arena() : DeckInfo(kUnitEntries) { setDeckIdx(-1); }
