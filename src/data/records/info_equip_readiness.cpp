/*
 * Answers yes-or-no questions about a piece: whether it is at a maximum, whether the player can
 * pay for the next step, whether it is worn, and whether it falls under automatic conversion; it
 * also supplies the list sort orders. Costs and recipes come from the equipment tables, while
 * gold, pieces, decks and switches come through the callbacks in their Player. Nothing is cached,
 * so an answer holds just for the moment of the call. The checks read without spending;
 * setCheckConversion is the one method here that changes the piece.
 */
#include <rapidjson/document.h>

#include <algorithm>
#include <string>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_reinforce.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "data/records/info_equip_grade.h"
#include "data/records/team_equip_text.h"
#include "toolkit/checked_number.h"
#include "toolkit/zub_utils.h"

namespace {

// Main types up to 4 are gear that can be reinforced and raised in rarity; isRelic covers 5 and 6.
constexpr int kLastGearMainType = 4;
constexpr int kFirstReinforceGrade = 6;
// "mtype2" of an upgrade recipe: any weapon, any armour.
constexpr int kAnyWeapon = 102;
constexpr int kAnyArmour = 103;

const EquipmentTables& readinessTables() { return GameManager::getInstance().equipment(); }

// The Player callbacks may be unset, and calling an empty std::function throws, so the given
// fallback is returned instead.
template <class Result, class... Args>
Result askPlayer(const std::function<Result(Args...)>& ask, Result none, Args... args) {
    return ask ? ask(args...) : none;
}

// A missing row gives the lower cap, so isRareMax still has an answer without one.
int rareCap(const InfoEquipGrade* gradeRow) {
    return gradeRow != nullptr && gradeRow->getRareScroll2Count() != 0 ? 5 : 4;
}

// The setting's value is itself the index of the item to count.
unsigned int heldOfSetting(E_SETTING item) {
    return readinessTables().GetItemCount(GameManager::GetSettingInt(item));
}

}  // namespace

// Goes by main type, whereas the stat formulas pick relics by sub type 13 or 14.
bool InfoEquip::isRelic() const { return mainType == 5 || mainType == 6; }

bool InfoEquip::isReinforceMax() const { return reinforceLevel >= readinessTables().GetEquipReinforceMax(); }

bool InfoEquip::isReinforceEnabled() const {
    const EquipmentTables& tables = readinessTables();
    if (reinforceLevel >= tables.GetEquipReinforceMax() || grade < kFirstReinforceGrade ||
        mainType > kLastGearMainType) {
        return false;
    }
    // The row of the current level names the item to spend, so a piece at level 3 reads row 3, not
    // row 4.
    const InfoEquipReinforce* reinforceRow = tables.GetEquipReinforce(reinforceLevel, true);
    const InfoEquipGrade* gradeRow = tables.GetEquipGrade(grade, true);
    if (reinforceRow == nullptr || gradeRow == nullptr) return false;
    const unsigned int held = tables.GetItemCount(reinforceRow->getUseItem());
    const long long gold = askPlayer<long long>(tables.GetPlayer().gold, 0);
    // Negative gold counts as 0 before the unsigned comparison; otherwise -1 would turn into a
    // huge amount and pass.
    return held >= static_cast<unsigned int>(gradeRow->getReinforceItemCount()) &&
           static_cast<unsigned long long>(std::max(gold, 0LL)) >=
               static_cast<unsigned long long>(static_cast<unsigned int>(gradeRow->getReinforceGold()));
}

bool InfoEquip::isRareMax() const {
    return rareLevel >= rareCap(readinessTables().GetEquipGrade(grade, true));
}

// Levels 0 to 3 pay with the first scroll, level 4 with the second. With a second-scroll count of
// 2, a piece at level 4 has cap 5 and needs 2 held; with a count of 0 the cap is 4 and the cap
// test already answers false.
bool InfoEquip::isRareEnabled() const {
    const InfoEquipGrade* gradeRow = readinessTables().GetEquipGrade(grade, true);
    if (gradeRow == nullptr || rareLevel >= rareCap(gradeRow) || mainType > kLastGearMainType) return false;
    if (rareLevel >= 4 && gradeRow->getRareScroll2Count() != 0) {
        return heldOfSetting(E_SETTING::EQUIPMENT_RARE_SCROLL2) >=
               static_cast<unsigned int>(gradeRow->getRareScroll2Count());
    }
    return heldOfSetting(E_SETTING::EQUIPMENT_RARE_SCROLL) >=
           static_cast<unsigned int>(gradeRow->getRareScrollCount());
}

// The maximum is not a number: a piece is at its top grade when no upgrade recipe exists for its
// index at the next grade.
bool InfoEquip::isGradeMax() const {
    return readinessTables().GetMakingEquipUpgrade(index, grade + 1) == nullptr;
}

// Checks that the player owns both materials of the recipe to the next grade. The first is a given
// piece index at a given grade, the second a sub type or range of sub types at a given grade. The
// piece being upgraded is left out of both counts by its unique id, since it cannot be its own
// material.
bool InfoEquip::isTranscendence() const {
    const EquipmentTables& tables = readinessTables();
    const InfoMaking* recipe = tables.GetMakingEquipUpgrade(index, grade + 1);
    if (recipe == nullptr) return false;
    int first = 0;
    for (const InfoEquip* piece : tables.GetOwnedPieces(recipe->getMaterialIdx(1))) {
        if (piece->getGrade() == recipe->getMaterialGrade(1) && piece->getUniqueId() != uniqueId) ++first;
    }
    const int kind = recipe->getMaterialType(2);
    // Kind 102 accepts sub types 1 to 5 and kind 103 accepts 6 to 10; any other kind accepts just
    // itself, so 7 gives the range 7 to 7.
    const int lowest = kind == kAnyWeapon ? 1 : (kind == kAnyArmour ? 6 : kind);
    const int highest = kind == kAnyWeapon ? 5 : (kind == kAnyArmour ? 10 : kind);
    int second = 0;
    for (const InfoEquip* piece : askPlayer<std::vector<InfoEquip*>>(tables.GetPlayer().allPieces, {})) {
        if (piece->getGrade() == recipe->getMaterialGrade(2) && piece->getSubType() >= lowest &&
            piece->getSubType() <= highest && piece->getUniqueId() != uniqueId) {
            ++second;
        }
    }
    // The first material's count is taken off the second total, so a piece found by both searches
    // is not used twice. With needs of 1 and 2, the second total must reach 3.
    return first >= recipe->getMaterialCount(1) &&
           second - recipe->getMaterialCount(1) >= recipe->getMaterialCount(2);
}

bool InfoEquip::predicateTransMaterial(int kind) const {
    const EquipmentTables::Player& player = readinessTables().GetPlayer();
    // The piece must still be found among the player's pieces by its unique id, so an object left
    // over after its removal does not qualify.
    if (askPlayer<InfoEquip*>(player.piece, nullptr, static_cast<unsigned int>(uniqueId)) == nullptr)
        return false;
    // Just the low byte of each type is compared, so kind 260 (0x104) matches main type 4. The
    // deck test parses text and therefore stands after the cheap comparisons.
    return (mainType & 0xFF) == (kind & 0xFF) && grade == 5 && !isEquipedEquipment() && !storage && !lock &&
           canTransMaterial;
}

// Asks for the deck texts and parses them on each call, stopping at the first deck that holds the
// piece. Avoid calling it repeatedly over long lists.
bool InfoEquip::isEquipedEquipment() const {
    const std::vector<std::string> decks =
        askPlayer<std::vector<std::string>>(readinessTables().GetPlayer().deckEquipments, {});
    return std::any_of(decks.begin(), decks.end(),
                       [this](const std::string& deck) { return isUsingInDeck(deck); });
}

bool InfoEquip::isUsingInDeck(const std::string& json) const {
    const char* slot = team_equip_text::slotKey(mainType);
    rapidjson::Document deck;
    // An id of 0 must be refused here, because slotValue also returns 0 for an empty slot and the
    // piece would seem to be worn.
    if (slot == nullptr || uniqueId == 0 || !team_equip_text::parse(json, deck)) return false;
    for (const rapidjson::Value& entry : deck.GetArray()) {
        // An entry without a hero does not count, even if its slots hold ids.
        if (team_equip_text::slotValue(entry, "idx") == 0) continue;
        if (team_equip_text::slotValue(entry, slot) == uniqueId) return true;
    }
    return false;
}

// Switch type 0 is the master switch: with it off, the mark is cleared whatever the other switches
// say.
void InfoEquip::setCheckConversion(bool on) {
    const auto& isOn = readinessTables().GetPlayer().autoConversion;
    const auto switchOn = [&isOn](int type) { return isOn && isOn(type); };
    checkConversion = on && switchOn(0) && matchesConversion(switchOn);
}

// Each line pairs one switch with one group of pieces. Core-free gear of grade 5 needs switch 1
// and of grade 4 needs switch 101; at grade 6 it matches no line. The last line goes by index and
// ignores grade and core type.
bool InfoEquip::matchesConversion(const std::function<bool(int type)>& switchOn) const {
    const bool gear = mainType <= kLastGearMainType;
    return (switchOn(1) && gear && coreType == EQUIP_CORE::NONE && grade == 5) ||
           (switchOn(2) && !gear && coreType == EQUIP_CORE::NONE && grade == 5) ||
           (switchOn(101) && gear && coreType == EQUIP_CORE::NONE && grade < 5) ||
           (switchOn(102) && gear && coreType == EQUIP_CORE::MATERIAL && grade == 3) ||
           (switchOn(103) && !gear && coreType == EQUIP_CORE::NONE && grade < 5) ||
           (switchOn(104) && !gear && (index == 2000302 || index == 2100302));
}

namespace {

// Compares two pieces field after field; true when a sorts before b.
bool sortByLevels(const InfoEquip* a, const InfoEquip* b, bool higherFirst) {
    // New pieces come first in both directions, so this test stands before the direction is
    // applied.
    if (a->getNew() != b->getNew()) return a->getNew();
    const auto before = [higherFirst](int x, int y) { return higherFirst ? x > y : x < y; };
    if (a->getGrade() != b->getGrade()) return before(a->getGrade(), b->getGrade());
    if (a->getReinforceLevel() != b->getReinforceLevel())
        return before(a->getReinforceLevel(), b->getReinforceLevel());
    if (a->getIndex() != b->getIndex()) return before(a->getIndex(), b->getIndex());
    // Two pieces equal in every field give false both ways, as std::sort requires of a comparison.
    return before(a->getRareLevel(), b->getRareLevel());
}

}  // namespace

// Lower values come first here: grade 3 stands before grade 5.
bool InfoEquip::sortDown(const InfoEquip* a, const InfoEquip* b) { return sortByLevels(a, b, false); }
bool InfoEquip::sortUp(const InfoEquip* a, const InfoEquip* b) { return sortByLevels(a, b, true); }
// The point sorts put the higher score first and differ just in the hero class given to getPoint.
// The score is worked out anew for each comparison.
bool InfoEquip::sortPointTanker(const InfoEquip* a, const InfoEquip* b) {
    return a->getPoint(1) > b->getPoint(1);
}
bool InfoEquip::sortPointDealer(const InfoEquip* a, const InfoEquip* b) {
    return a->getPoint(2) > b->getPoint(2);
}
bool InfoEquip::sortPointRanger(const InfoEquip* a, const InfoEquip* b) {
    return a->getPoint(3) > b->getPoint(3);
}
bool InfoEquip::sortPointCaster(const InfoEquip* a, const InfoEquip* b) {
    return a->getPoint(4) > b->getPoint(4);
}
bool InfoEquip::sortPointHealer(const InfoEquip* a, const InfoEquip* b) {
    return a->getPoint(5) > b->getPoint(5);
}
