/*
 * Keeps arena placements for the player, the opponent and both sides of the company arena, as
 * lists of cell and slot pairs. The methods that read or place first pick a list, by arena kind or
 * by side and deck, then pass it to the shared helpers above them. Slot 0 marks an empty cell,
 * while a cell with no entry in the list is not found by the search for empty ones. The lists live
 * in UserInfo, so an answer depends on the set, move and clear calls made before it.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "state/user_info.h"

namespace {

using ArenaCells = std::vector<StructArenaLocation>;

// A placement grid has 7 x 7 cells.
constexpr int kArenaCells = 49;
// Location 1 here is a fallback, not a match: looking up a missing cell 12 also gives {1, 0}, so
// the returned location does not prove that the cell has an entry.
constexpr StructArenaLocation kNoCell{1, 0};
constexpr StructArenaLocation kNotPlaced{-1, 0};

// The arena kinds with a formation of their own; the rest share the last.
constexpr std::uint16_t kFirstArenaKind = 0;
constexpr std::uint16_t kNewArenaKind = 3;

// Keeps one entry per location by overwriting the slot of an existing one. It does not remove the
// slot from another cell, so a move must empty the old cell first.
void placeOnCell(ArenaCells& cells, int location, int slot) {
    const auto cell = std::find_if(cells.begin(), cells.end(), [location](const StructArenaLocation& entry) {
        return entry.location == location;
    });
    if (cell != cells.end()) {
        cell->slot = slot;
    } else {
        cells.push_back({location, slot});
    }
}

StructArenaLocation cellAt(const ArenaCells& cells, int location) {
    const auto cell = std::find_if(cells.begin(), cells.end(), [location](const StructArenaLocation& entry) {
        return entry.location == location;
    });
    return cell != cells.end() ? *cell : kNoCell;
}

// Returns the first match in list order. Asking for slot 0 therefore gives the first empty cell,
// if the list has one.
StructArenaLocation cellOfSlot(const ArenaCells& cells, int slot) {
    const auto cell = std::find_if(cells.begin(), cells.end(),
                                   [slot](const StructArenaLocation& entry) { return entry.slot == slot; });
    return cell != cells.end() ? *cell : kNotPlaced;
}

// Puts the slot on the first empty cell; `none` when every cell is taken.
StructArenaLocation placeOnEmptyCell(ArenaCells& cells, int slot, StructArenaLocation none) {
    // First means list order, which is the order the cells were added, not the lowest location.
    const auto cell = std::find_if(cells.begin(), cells.end(),
                                   [](const StructArenaLocation& entry) { return entry.slot == 0; });
    if (cell == cells.end()) return none;
    cell->slot = slot;
    return *cell;
}

// Which of the three formations of a side an arena kind uses, by the kind's low 16 bits.
std::size_t arenaFormationIndex(int arenaType) {
    // The cast drops the high bits: 65539 (0x10003) becomes 3 and picks formation 1.
    const auto kind = static_cast<std::uint16_t>(arenaType);
    return kind == kFirstArenaKind ? 0 : kind == kNewArenaKind ? 1 : 2;
}

}  // namespace

// setDefaultCompanyArenaLocations indexes decks right after clearing, so this relies on the
// container creating a missing deck on access.
UserInfo::ArenaFormation& UserInfo::companyFormation(bool own, int deck) {
    return (own ? companyArenaLocations : companyArenaEnemyLocations)[deck];
}

void UserInfo::setArenaLocation(int arenaType, int location, int slot) {
    placeOnCell(arenaLocations[arenaFormationIndex(arenaType)], location, slot);
}

StructArenaLocation UserInfo::getArenaLocationInIndex(int arenaType, int location) const {
    return cellAt(arenaLocations[arenaFormationIndex(arenaType)], location);
}

StructArenaLocation UserInfo::getArenaLocationInSlot(int arenaType, int slot) const {
    return cellOfSlot(arenaLocations[arenaFormationIndex(arenaType)], slot);
}

StructArenaLocation UserInfo::getArenaEmptyLocationInSlot(int arenaType, int slot) {
    ArenaCells& cells = arenaLocations[arenaFormationIndex(arenaType)];
    // The grid is laid out only when the list has no entries; a partly filled one is searched as
    // it stands. On a new grid slot 5 gets {1, 5}, and slot 6 after it gets {2, 6}.
    if (cells.empty()) {
        for (int location = 1; location <= kArenaCells; ++location) cells.push_back({location, 0});
    }
    return placeOnEmptyCell(cells, slot, kNotPlaced);
}

void UserInfo::setArenaEnemyLocation(int arenaType, int location, int slot) {
    placeOnCell(arenaEnemyLocations[arenaFormationIndex(arenaType)], location, slot);
}

StructArenaLocation UserInfo::getArenaEnemyLocationInIndex(int arenaType, int location) const {
    return cellAt(arenaEnemyLocations[arenaFormationIndex(arenaType)], location);
}

StructArenaLocation UserInfo::getArenaEnemyLocationInSlot(int arenaType, int slot) const {
    return cellOfSlot(arenaEnemyLocations[arenaFormationIndex(arenaType)], slot);
}

StructArenaLocation UserInfo::getArenaEnemyEmptyLocationInSlot(int arenaType, int slot) {
    // The opponent's formation comes whole from the match; it is never laid out here.
    return placeOnEmptyCell(arenaEnemyLocations[arenaFormationIndex(arenaType)], slot, kNoCell);
}

int UserInfo::arenaDeckSlotType(int arenaType) {
    constexpr int kFirstArenaSlotType = 1;
    constexpr int kNewArenaSlotType = 27;
    constexpr int kOtherArenaSlotType = 9;
    return arenaType == kFirstArenaKind ? kFirstArenaSlotType
           : arenaType == kNewArenaKind ? kNewArenaSlotType
                                        : kOtherArenaSlotType;
}

void UserInfo::moveArenaEnemySlot(int arenaType, int slot, int location) {
    ArenaCells& cells = arenaEnemyLocations[arenaFormationIndex(arenaType)];
    // The old cell must be emptied before placing, or this loop would wipe the new position too.
    // Moving slot 4 from cell 10 to 12 leaves {10, 0} and {12, 4}, and whatever stood on 12 loses
    // its place.
    for (StructArenaLocation& cell : cells)
        if (cell.slot == slot) cell.slot = 0;
    placeOnCell(cells, location, slot);
}

void UserInfo::clearArenaEnemyLocations(int arenaType) { arenaEnemyLocations[arenaFormationIndex(arenaType)].clear(); }

// After this, the next getArenaEmptyLocationInSlot call for the same formation lays out all 49
// empty cells again.
void UserInfo::clearArenaLocations(int arenaType) { arenaLocations[arenaFormationIndex(arenaType)].clear(); }

void UserInfo::setCompanyArenaLocation(bool own, int deck, int location, int slot) {
    placeOnCell(companyFormation(own, deck), location, slot);
}

StructArenaLocation UserInfo::getCompanyArenaLocationInIndex(bool own, int deck, int location) {
    return cellAt(companyFormation(own, deck), location);
}

StructArenaLocation UserInfo::getCompanyArenaLocationInSlot(bool own, int deck, int slot) {
    return cellOfSlot(companyFormation(own, deck), slot);
}

StructArenaLocation UserInfo::getCompanyArenaEmptyLocationInSlot(bool own, int deck, int slot) {
    return placeOnEmptyCell(companyFormation(own, deck), slot, kNoCell);
}

void UserInfo::setDefaultCompanyArenaLocations() {
    constexpr int kGuildArenaDecks = 3;
    constexpr int kGuildArenaSlots = 10;
    // A login lays the whole formation anew: cells an earlier account used must not stay beside it.
    companyArenaLocations.clear();
    companyArenaEnemyLocations.clear();
    for (const bool own : {true, false}) {
        for (int deck = 1; deck <= kGuildArenaDecks; ++deck) {
            for (int slot = 1; slot <= kGuildArenaSlots; ++slot)
                setCompanyArenaLocation(own, deck, slot, slot);
        }
    }
}

// The reference is to the live list, so later placements show through it, and an added cell can
// invalidate iterators held by the caller.
const std::vector<StructArenaLocation>& UserInfo::getArenaLocations(int arenaType) const {
    return arenaLocations[arenaFormationIndex(arenaType)];
}
