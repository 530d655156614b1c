/*
 * Answers lookups over the pub state: hero exchange counts per class, guests, guest quests and
 * dungeon floors. The counts sit in arrays indexed by class number, and each access passes the
 * same range check first. The record lookups share one linear search that returns the first match,
 * or null. The last-tile test combines the floor list, the current floor number and the tile that
 * a settable source reports as shown.
 */
#include <cstddef>
#include <cstdint>

#include "data/pub/info_pub_dungeon_floor.h"
#include "data/pub/info_pub_dungeon_tile.h"
#include "state/pub/info_pub_my_guest.h"
#include "state/pub/info_pub_my_guest_quest.h"
#include "state/user_info.h"

namespace {

// The slot of a hero class in the exchange counts; none for a number outside 1..5.
bool pubExchangeClassInside(E_CHARACTER_CLASS heroClass) {
    // The class number is used as the array index as it is, without subtracting 1, so the arrays
    // need an element for the number of HEALER too.
    const int n = static_cast<int>(heroClass);
    return n >= static_cast<int>(E_CHARACTER_CLASS::TANKER) &&
           n <= static_cast<int>(E_CHARACTER_CLASS::HEALER);
}

template <class Record, class Match>
Record* firstPubRecord(const platform::RefVector<Record>& records, Match match) {
    // List order decides between records that match alike: the earliest one is returned. The
    // pointer is handed out without an added reference.
    for (Record* record : records)
        if (match(*record)) return record;
    return nullptr;
}

}  // namespace

int UserInfo::getPubADSHeroExchangeCount(E_CHARACTER_CLASS heroClass) const {
    return pubExchangeClassInside(heroClass) ? pubAdsHeroExchangeCounts[static_cast<std::size_t>(heroClass)]
                                             : 0;
}

// A class outside the range is dropped silently, and its getter reads 0.
void UserInfo::setPubADSHeroExchangeCount(E_CHARACTER_CLASS heroClass, int count) {
    if (pubExchangeClassInside(heroClass))
        pubAdsHeroExchangeCounts[static_cast<std::size_t>(heroClass)] = count;
}

int UserInfo::getPubHeroExchangeCount(E_CHARACTER_CLASS heroClass) const {
    return pubExchangeClassInside(heroClass) ? pubHeroExchangeCounts[static_cast<std::size_t>(heroClass)] : 0;
}

void UserInfo::setPubHeroExchangeCount(E_CHARACTER_CLASS heroClass, int count) {
    if (pubExchangeClassInside(heroClass)) pubHeroExchangeCounts[static_cast<std::size_t>(heroClass)] = count;
}

InfoPubMyGuest* UserInfo::getPubGuest(int npcType, int npcIdx) const {
    return firstPubRecord(pubGuests, [npcType, npcIdx](const InfoPubMyGuest& guest) {
        return guest.getNpcType() == npcType && guest.getNpcIdx() == npcIdx;
    });
}

InfoPubMyGuestQuest* UserInfo::getPubGuestQuest(int type, int typeIdx) const {
    return firstPubRecord(pubGuestQuests, [type, typeIdx](const InfoPubMyGuestQuest& quest) {
        return quest.getType() == type && quest.getTypeIdx() == typeIdx;
    });
}

InfoPubDungeonFloor* UserInfo::getPubDungeonFloor(int floorNum) const {
    return firstPubRecord(pubDungeonFloors, [floorNum](const InfoPubDungeonFloor& floor) {
        return floor.getFloorNum() == floorNum;
    });
}

bool UserInfo::isLastTileOfPubDungeon() const {
    // The source is a callable that may not be set, and back() further down needs at least one
    // floor.
    if (pubDungeonFloors.empty() || !pubDungeonTileShown) return false;
    const InfoPubDungeonFloorTile* shown = pubDungeonTileShown();
    if (shown == nullptr || shown->getTileData() == nullptr) return false;
    const InfoPubDungeonFloor* last = pubDungeonFloors.back();
    // The shown tile counts only while the player is on the final floor of the list. The cast
    // matches the unsigned type of the current floor number.
    if (static_cast<std::uint32_t>(last->getFloorNum()) != getPubDungeonFloorNum() ||
        last->getTiles().empty())
        return false;
    // A floor's tiles come from one tile group, where the tile number tells them apart.
    const InfoPubDungeonTile* lastTile = last->getTiles().back()->getTileData();
    // Compares tile numbers rather than pointers, so two records of the same tile count as equal.
    return lastTile != nullptr && lastTile->getNum() == shown->getTileData()->getNum();
}
