/*
 * Finds the deck behind each content's slot type and reads or changes the heroes, supporters, pet
 * and zuvuvor placed in it. getDeckInfo resolves the type: both grand arena halves share one
 * ten-hero deck, and other types go through contentDeckIdx to an entry of deckInfos. Monster park,
 * zuvuvor dungeon and tribe tower have slot tables of their own, so several methods branch on them
 * first. Decks store only ids, which are looked up among the held records on each read. Single
 * records are lent, while the public getters that return vectors add a reference to each element.
 */
#include <algorithm>
#include <string>

#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "platform/core/log.h"
#include "state/deck_info.h"
#include "state/deck_info_10_arena.h"
#include "state/record_refs.h"
#include "state/user_info.h"

namespace {

// Contents with rules of their own.
constexpr int kGrandArenaFirstHalf = 9;
constexpr int kGrandArenaSecondHalf = 10;
constexpr int kMonsterPark = 14;
constexpr int kZuvuvorDungeon = 28;
constexpr int kTribeTower = 30;

bool deckSlotTypeInside(int slotType) { return slotType >= 0 && slotType < UserInfo::kSlotTypes; }
bool usesArenaDeck(int slotType) {
    return slotType == kGrandArenaFirstHalf || slotType == kGrandArenaSecondHalf;
}
bool keepsNoPetOrZuvuvor(int slotType) { return slotType == kMonsterPark || slotType == kTribeTower; }

// The park's positions are 1..5; any other reads and writes the first.
std::size_t parkIndex(int position) {
    // Position 3 maps to index 2, while 0 and 6 both map to index 0.
    return position >= 1 && position <= UserInfo::kMonParkSlots ? static_cast<std::size_t>(position - 1) : 0;
}

}  // namespace

DeckInfo10Arena* UserInfo::getDeckInfo10Arena() {
    // Built on first use, so callers never get null. The object stays with UserInfo and the
    // pointer is only lent.
    if (deckInfo10Arena == nullptr) deckInfo10Arena = new DeckInfo10Arena();
    return deckInfo10Arena;
}

DeckInfo* UserInfo::getDeckInfoByIdx(int deckIdx) {
    // The two arena indexes are reserved numbers, not places in deckInfos, so they are tested
    // before the range check. Both lead to the same deck.
    if (deckIdx == kArenaDeckIdx || deckIdx == kArenaDeckIdx2) return getDeckInfo10Arena();
    if (deckIdx >= 0 && static_cast<std::size_t>(deckIdx) < deckInfos.size())
        return deckInfos[static_cast<std::size_t>(deckIdx)];
    return nullptr;
}

DeckInfo* UserInfo::getDeckInfo(int slotType) {
    if (usesArenaDeck(slotType)) return getDeckInfo10Arena();
    // A slot type outside the table reads as index 0 and so ends at the first deck. Null comes
    // back only when the index fits no deck, for example before clearDeckInfos has filled the
    // list.
    return getDeckInfoByIdx(getContentDeckIdx(slotType));
}

std::vector<DeckInfo*> UserInfo::getDeckInfos() const {
    // Each one handed back carries a reference its caller releases; not a request hold.
    for (DeckInfo* deck : deckInfos) deck->retain();
    return deckInfos;
}

void UserInfo::setContentDeckIdx(int slotType, int deckIdx) {
    if (!deckSlotTypeInside(slotType)) {
        platform::Log::warning("player state: a deck index for slot type " + std::to_string(slotType) +
                               " ignored");
        return;
    }
    contentDeckIdx[static_cast<std::size_t>(slotType)] = deckIdx;
}

int UserInfo::getContentDeckIdx(int slotType) const {
    return deckSlotTypeInside(slotType) ? contentDeckIdx[static_cast<std::size_t>(slotType)] : 0;
}

// Points every slot type back at deck 0; the decks themselves keep their contents.
void UserInfo::initDeckInfosIdx() { contentDeckIdx.fill(0); }

void UserInfo::clearDeckInfos() {
    // getDeckInfoByIdx takes the place in the vector as the deck index, so the old decks have to
    // leave before the new ones go in as 0, 1, 2 and so on. Deck pointers lent out earlier may be
    // dangling after this call unless their holder retained them.
    releaseRecords(deckInfos);
    const int decks = GameManager::GetSettingInt(E_SETTING::DECK_SLOT_MAXIMUM);
    for (int idx = 0; idx < decks; ++idx) {
        auto* deck = new DeckInfo();
        deck->setDeckIdx(idx);
        deckInfos.push_back(deck);
    }
}

void UserInfo::setUnitSlot(int slotType, int slot, int heroId) {
    // Without a deck the write is dropped silently. Slot types that share a deck index share the
    // deck, so a hero set for one of them shows up in the others.
    if (DeckInfo* deck = getDeckInfo(slotType)) deck->setUnit(slot, heroId);
}

int UserInfo::getUnitSlot(int slotType, int slot) {
    const DeckInfo* deck = getDeckInfo(slotType);
    return deck == nullptr ? 0 : deck->getUnit(slot);
}

void UserInfo::setSupportUnitSlot(int slotType, int slot, int heroId) {
    if (DeckInfo* deck = getDeckInfo(slotType)) deck->setSupporter(slot, heroId);
}

int UserInfo::getSupportUnitSlot(int slotType, int slot) {
    const DeckInfo* deck = getDeckInfo(slotType);
    return deck == nullptr ? 0 : deck->getSupporter(slot);
}

void UserInfo::setPetSlot(int slotType, int id) {
    if (DeckInfo* deck = getDeckInfo(slotType)) deck->setPet(id);
}

int UserInfo::getPetSlot(int slotType) {
    // Park and tower read as 0 here, whatever the deck behind their content index holds.
    if (keepsNoPetOrZuvuvor(slotType)) return 0;
    const DeckInfo* deck = getDeckInfo(slotType);
    return deck == nullptr ? 0 : deck->getPet();
}

void UserInfo::setZuvuvorSlot(int slotType, int id) {
    if (DeckInfo* deck = getDeckInfo(slotType)) deck->setZuvuvor(id);
}

int UserInfo::getZuvuvorSlot(int slotType) {
    if (keepsNoPetOrZuvuvor(slotType)) return 0;
    const DeckInfo* deck = getDeckInfo(slotType);
    return deck == nullptr ? 0 : deck->getZuvuvor();
}

void UserInfo::setMonParkSlot(int position, int id) { monParkSlots[parkIndex(position)] = id; }

int UserInfo::getMonParkSlot(int position) const { return monParkSlots[parkIndex(position)]; }

void UserInfo::setZuvuvorDungeonSlot(int slot, int id) {
    // These slots count from 0, unlike the park positions, and a slot outside the range is ignored
    // instead of being led to the first.
    if (slot >= 0 && slot < kZuvuvorDungeonSlots) zuvuvorDungeonSlots[static_cast<std::size_t>(slot)] = id;
}

int UserInfo::getZuvuvorDungeonSlot(int slot) const {
    return slot >= 0 && slot < kZuvuvorDungeonSlots ? zuvuvorDungeonSlots[static_cast<std::size_t>(slot)] : 0;
}

// The table is keyed by hero id and holds the slot counted from 1, which leaves 0 free to mean
// that the hero isn't placed.
int UserInfo::getTribeTowerSlot(int heroId) const {
    const auto found = tribeTowerSlots.find(heroId);
    return found == tribeTowerSlots.end() ? 0 : found->second;
}

void UserInfo::convertSlotNumber(int& slot) {
    // A number outside the range becomes 1, not the nearest end: with ten slots, 11 turns into 1
    // and not into 10.
    if (slot < 1 || slot > DeckInfo10Arena::kArenaUnitSlots) slot = 1;
}

// Takes heroes in the order of the characters list until a normal team is full, so a reordered
// list can change who is picked. No references are added, and callers must not release the result.
std::vector<InfoUnit*> UserInfo::firstHeroesOfTribe(int tribe) const {
    std::vector<InfoUnit*> heroes;
    for (InfoUnit* hero : characters) {
        if (heroes.size() == static_cast<std::size_t>(DeckInfo::kUnitSlots)) break;
        if (hero->getTribe() == tribe) heroes.push_back(hero);
    }
    return heroes;
}

bool UserInfo::isUnitSlotEmpty(int slotType) {
    if (slotType == kTribeTower) {
        // With no tower selected the team counts as empty, whatever placements are stored.
        if (getSelectedTribeTower() <= 0) return true;
        const std::vector<InfoUnit*> heroes = tribeTowerHeroes();
        // Only heroes from tribeTowerHeroes() are asked, so a placement stored for another hero
        // doesn't make the team count as filled.
        return std::none_of(heroes.begin(), heroes.end(),
                            [this](const InfoUnit* hero) { return getTribeTowerSlot(hero->getIdx()) > 0; });
    }
    if (slotType == kMonsterPark) {
        // A position counts as filled only when its zuvuvor is also held; an id without a record
        // is treated as empty.
        return std::none_of(monParkSlots.begin(), monParkSlots.end(),
                            [this](int id) { return (id != 0 && getZuvuvor(id) != nullptr); });
    }
    const DeckInfo* deck = getDeckInfo(slotType);
    if (deck == nullptr) return true;
    const int slots = usesArenaDeck(slotType) ? DeckInfo10Arena::kArenaUnitSlots : DeckInfo::kUnitSlots;
    for (int slot = 0; slot < slots; ++slot) {
        // For decks the id alone decides, without asking whether the hero is still held.
        // getEquipUnitList can therefore be empty although this method returns false.
        if (deck->getUnit(slot) > 0) return false;
    }
    return true;
}

bool UserInfo::isPetSlotEmpty(int slotType) { return getPetSlot(slotType) < 1; }

bool UserInfo::isMonsterParkEmpty() const {
    // Looks at the ids alone, so it can differ from isUnitSlotEmpty: if the only placed id is 7
    // and no record 7 is held, this gives false and isUnitSlotEmpty gives true for the park.
    return std::all_of(monParkSlots.begin(), monParkSlots.end(), [](int id) { return id < 1; });
}

// The meaning of the result depends on the content. The tower counts from 1 and gives 0 for a hero
// not placed, the park gives a position from 1 or -1, and other types give what the deck's own
// search returns, or -1 without a deck. Callers can't test all of them with one comparison.
int UserInfo::findUnitSlot(int slotType, int id) {
    if (slotType == kTribeTower) return getTribeTowerSlot(id);
    if (slotType == kMonsterPark) {
        for (int position = 1; position <= kMonParkSlots; ++position) {
            const int held = getMonParkSlot(position);
            if (held == id && (held != 0 && getZuvuvor(held) != nullptr)) return position;
        }
        return -1;
    }
    const DeckInfo* deck = getDeckInfo(slotType);
    return deck == nullptr ? -1 : deck->findUnitSlot(id);
}

int UserInfo::findSupportUnitSlot(int slotType, int heroId) {
    if (keepsNoPetOrZuvuvor(slotType)) return -1;
    const DeckInfo* deck = getDeckInfo(slotType);
    return deck == nullptr ? -1 : deck->findSupporterSlot(heroId);
}

int UserInfo::findPetSlot(int slotType, int petId) {
    if (slotType == kMonsterPark) return -1;
    const DeckInfo* deck = getDeckInfo(slotType);
    // A deck has a single pet, so 0 stands for found and -1 for not found. A petId of 0 matches a
    // deck whose pet id is 0.
    return deck != nullptr && deck->getPet() == petId ? 0 : -1;
}

int UserInfo::findZuvuvorSlot(int slotType, int id) {
    if (slotType == kMonsterPark) {
        for (int position = 1; position <= kMonParkSlots; ++position) {
            // Compares ids without asking for a held record, unlike findUnitSlot. Searching for 0
            // thus finds the first position that holds no id.
            if (getMonParkSlot(position) == id) return position;
        }
        return -1;
    }
    const DeckInfo* deck = getDeckInfo(slotType);
    return deck != nullptr && deck->getZuvuvor() == id ? 0 : -1;
}

InfoUnit* UserInfo::getEquipUnit(int slotType, int slot) { return getCharacter(getUnitSlot(slotType, slot)); }

InfoUnit* UserInfo::getEquipSupportUnit(int slotType, int slot) {
    const DeckInfo* deck = getDeckInfo(slotType);
    if (deck == nullptr) return nullptr;
    InfoUnit* hero = getCharacter(deck->getSupporter(slot));
    // The skill is written onto the shared hero record, not a copy. Asking for the same hero
    // through another deck overwrites it, so it should be read before the next such call.
    if (hero != nullptr) hero->setSupportSkill(deck->getSupporterSkill(hero->getIdx()));
    return hero;
}

InfoPet* UserInfo::getEquipPet(int slotType) {
    if (keepsNoPetOrZuvuvor(slotType)) return nullptr;
    const DeckInfo* deck = getDeckInfo(slotType);
    return deck == nullptr ? nullptr : getPet(deck->getPet());
}

InfoMonster* UserInfo::getEquipZuvuvor(int slotType) {
    if (keepsNoPetOrZuvuvor(slotType)) return nullptr;
    const DeckInfo* deck = getDeckInfo(slotType);
    return deck == nullptr ? nullptr : getZuvuvor(deck->getZuvuvor());
}

InfoPet* UserInfo::getEquipPetByDeckIdx(int deckIdx) {
    const DeckInfo* deck = getDeckInfoByIdx(deckIdx);
    // An id of 0 means no pet is placed, so the lookup is left out.
    return deck == nullptr || deck->getPet() == 0 ? nullptr : getPet(deck->getPet());
}

InfoMonster* UserInfo::getEquipZuvuvorByDeckIdx(int deckIdx) {
    const DeckInfo* deck = getDeckInfoByIdx(deckIdx);
    return deck == nullptr || deck->getZuvuvor() == 0 ? nullptr : getZuvuvor(deck->getZuvuvor());
}

InfoMonster* UserInfo::getEquipMonPark(int position) const { return getZuvuvor(getMonParkSlot(position)); }

InfoMonster* UserInfo::getEquipZuvuvorDungeon(int slot) const {
    return getZuvuvor(getZuvuvorDungeonSlot(slot));
}

// Empty slots and heroes no longer held are skipped, so a place in the result is not the slot:
// heroes in slots 0 and 2 come back as two elements whose getSlot-side value is 0 and 2. That
// value is set on the shared record and lasts until another call sets it anew.
std::vector<InfoUnit*> UserInfo::unitsOf(DeckInfo* deck, int slots) {
    std::vector<InfoUnit*> members;
    if (deck == nullptr) return members;
    for (int slot = 0; slot < slots; ++slot) {
        InfoUnit* hero = getCharacter(deck->getUnit(slot));
        if (hero == nullptr) continue;
        hero->setSlot(slot);
        // Each one handed back carries a reference its caller releases; not a request hold.
        hero->retain();
        members.push_back(hero);
    }
    return members;
}

std::vector<InfoUnit*> UserInfo::supportersOf(DeckInfo* deck) {
    std::vector<InfoUnit*> members;
    if (deck == nullptr) return members;
    for (int slot = 0; slot < DeckInfo::kSupporterSlots; ++slot) {
        InfoUnit* hero = getCharacter(deck->getSupporter(slot));
        if (hero == nullptr) continue;
        hero->setSlot(slot);
        // The skill belongs to the pairing of deck and hero, so it is fetched from this deck each
        // time and replaces whatever an earlier deck left on the record.
        hero->setSupportSkill(deck->getSupporterSkill(hero->getIdx()));
        // Each one handed back carries a reference its caller releases; not a request hold.
        hero->retain();
        members.push_back(hero);
    }
    return members;
}

std::vector<InfoUnit*> UserInfo::getEquipUnitList(int slotType) {
    // This type returns the whole arena team, up to kArenaUnitSlots heroes, and not only a normal
    // team's worth.
    if (slotType == kGrandArenaFirstHalf)
        return unitsOf(getDeckInfo10Arena(), DeckInfo10Arena::kArenaUnitSlots);
    // The park holds zuvuvors, which are read one by one through getEquipMonPark.
    if (slotType == kMonsterPark) return {};
    std::vector<InfoUnit*> members;
    if (slotType == kZuvuvorDungeon) {
        for (int slot = 0; slot < kZuvuvorDungeonSlots; ++slot) {
            InfoMonster* zuvuvor = getEquipZuvuvorDungeon(slot);
            if (zuvuvor == nullptr) continue;
            zuvuvor->setSlot(slot);
            // Each one handed back carries a reference its caller releases; not a request hold.
            zuvuvor->retain();
            // InfoMonster converts to InfoUnit here, so for this content the returned list holds
            // zuvuvors and not heroes.
            members.push_back(zuvuvor);
        }
        return members;
    }
    if (slotType == kTribeTower) {
        for (InfoUnit* hero : tribeTowerHeroes()) {
            const int towerSlot = getTribeTowerSlot(hero->getIdx());
            if (towerSlot <= 0) continue;
            // The tower's slots count from 1 and the record's from 0, so tower slot 3 is set as 2.
            // The result follows the order of tribeTowerHeroes(), not the slots.
            hero->setSlot(towerSlot - 1);
            // Each one handed back carries a reference its caller releases; not a request hold.
            hero->retain();
            members.push_back(hero);
        }
        return members;
    }
    return unitsOf(getDeckInfo(slotType), DeckInfo::kUnitSlots);
}

std::vector<InfoUnit*> UserInfo::getEquipUnitListByDeckIdx(int deckIdx) {
    return unitsOf(getDeckInfoByIdx(deckIdx), DeckInfo::kUnitSlots);
}

std::vector<InfoUnit*> UserInfo::getEquipSupportUnitList(int slotType) {
    if (slotType == kGrandArenaFirstHalf) {
        // The first half of the ten-hero team supports itself.
        DeckInfo10Arena* deck = getDeckInfo10Arena();
        // Only the first kUnitSlots heroes are taken. unitsOf has already added the caller's
        // references, so the loop below just sets the skills and must not retain again.
        std::vector<InfoUnit*> members = unitsOf(deck, DeckInfo::kUnitSlots);
        for (InfoUnit* hero : members) hero->setSupportSkill(deck->getSupporterSkill(hero->getIdx()));
        return members;
    }
    if (keepsNoPetOrZuvuvor(slotType)) return {};
    return supportersOf(getDeckInfo(slotType));
}

std::vector<InfoUnit*> UserInfo::getEquipSupportUnitListByDeckIdx(int deckIdx) {
    return supportersOf(getDeckInfoByIdx(deckIdx));
}

std::vector<InfoUnit*> UserInfo::getSupportingPossibleCharactersWithoutDeck(int slotType) {
    std::vector<InfoUnit*> placed = getEquipUnitList(slotType);
    std::vector<InfoUnit*> candidates;
    for (InfoUnit* hero : characters) {
        // Comparing pointers is enough, because the placed list and characters refer to the same
        // records.
        if (std::find(placed.begin(), placed.end(), hero) != placed.end()) continue;
        // Each one handed back carries a reference its caller releases; not a request hold.
        hero->retain();
        candidates.push_back(hero);
    }
    // getEquipUnitList added a reference to each placed hero; without this release those records
    // would never be freed. Its other effect stays: the placed heroes keep the slot it set on
    // them.
    releaseRecords(placed);
    return candidates;
}
