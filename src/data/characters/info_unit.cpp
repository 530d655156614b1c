/*
 * Tells whether a unit can be summoned, levelled, evolved, reinforced or better equipped, and what
 * the growth steps cost. The growth checks read the row for the unit's current step, which prices
 * the next one, and compare it with the pieces, items and gold the player holds at that moment;
 * spending them is left to others. Most prices come from a hero table or a creature table, chosen
 * by getUsesCreatureTables. Storing pieces can also announce a unit that has just become
 * summonable, and the illustration methods list the pictures that exist for a unit.
 */
#include "data/characters/info_unit.h"

#include "data/characters/character_tables.h"
#include "data/characters/growth_percent.h"
#include "data/characters/info_character_artifact.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_monster.h"
#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_data_unit_evolution.h"
#include "data/growth/info_data_unit_level.h"
#include "data/growth/info_data_unit_reinforce.h"
#include "data/records/info_equip.h"
#include "platform/io/file_utils.h"
#include "toolkit/checked_number.h"

namespace {

// Evolution and reinforcement are contents the player has to open first; their checks end by
// asking IsContentOpen for these numbers.
constexpr int kEvolutionLock = 14;
constexpr int kReinforceLock = 15;
// The artifact levels from which the three unique values count. They also serve as the level the
// artifact row is looked up by, so a changed threshold needs a matching row.
constexpr int kArtifactThresholds[] = {10, 20, 30};
constexpr int kMainDeck = 0;
constexpr int kDeckUnitSlots = 5;

int levelUpItem() { return GameManager::GetSettingInt(E_SETTING::LEVELUP_POTION); }

const GrowthTables& unitGrowth() { return GameManager::getInstance().growth(); }

// Class 0 may wear everything. For another class the piece's sub type has to list it, so a sub
// type with an empty list fits none of them.
bool classMayWear(const InfoEquip& piece, int heroClass) {
    if (heroClass == 0) return true;
    for (const int allowed : EquipmentTables::GetEquipClass(piece.getSubType())) {
        if (allowed == heroClass) return true;
    }
    return false;
}

}  // namespace

InfoUnit::InfoUnit() { setRelease(1); }

// Builds the base with its default constructor, so state that is neither in the table values nor
// set below starts fresh in the copy.
InfoUnit::InfoUnit(const InfoUnit& other) : InfoCharacter() {
    setTableData(other.getTableData());
    setTribe(other.getTribe());
    setOrder(other.getOrder());
    setElite(other.getElite());
    setRelease(other.getRelease());
    for (int n = 0; n < 3; ++n) reinforceMaterialIndex[n] = other.reinforceMaterialIndex[n];
    setStory(other.getStory());
    setLegendUnlocked(other.getLegendUnlocked());
}

void InfoUnit::setPiece(int pieces, bool notify) {
    // Read before the new count is stored, because only the change from not summonable to
    // summonable is announced. With a price of 30 pieces and enough gold, going from 20 to 30
    // announces the unit, and going from 30 to 35 stays silent.
    const bool before = isSummon();
    InfoCharacter::setPiece(pieces, notify);
    if (!notify || before || !isSummon()) return;
    const CharacterTables::Player& player = GameManager::getInstance().characters().GetPlayer();
    if (isZuvuvor()) {
        // The player state supplies these hooks; one that is not set is skipped.
        if (player.pushNewSummonZuvuvor) player.pushNewSummonZuvuvor(getIdx());
    } else if (player.pushNewSummonCharacter) {
        player.pushNewSummonCharacter(getIdx());
    }
}

long long InfoUnit::levelItemsHeld() const { return unitGrowth().GetHeldItemCount(levelUpItem()); }

namespace {

const InfoDataUnitLevel* levelRow(const InfoUnit& unit, int level) {
    return unit.getUsesCreatureTables() != 0 ? unitGrowth().GetDataZuvuvorLevel(level, true)
                                             : unitGrowth().GetDataUnitLevel(level, true);
}

const InfoDataUnitEvolution* evolutionRow(const InfoUnit& unit, int step) {
    return unit.getUsesCreatureTables() != 0 ? unitGrowth().GetDataZuvuvorEvolution(step, true)
                                             : unitGrowth().GetDataUnitEvolution(step, true);
}

}  // namespace

// Evolution 0 is a unit not yet summoned, and evolution row 0 holds the price. A creature is
// measured by its own pieces here, not by the shared count that evolutionMaterials gives.
bool InfoUnit::isSummon() const {
    if (getEvolution() > 0) return false;
    const InfoDataUnitEvolution* row = evolutionRow(*this, 0);
    if (row == nullptr) return false;
    return getPiece() >= row->getPiece() && unitGrowth().GetHeldGold() >= row->getGold();
}

// Being able to raise the level does not make this true by itself.
bool InfoUnit::isUpgradeEnable() const {
    return isSummon() || isHigherEquipExist() || isUpgradeEvolutionEnable() || isUpgradeReinforceEnable();
}

// Looks for a free piece better than what the unit wears, but only for units in the main deck; for
// others the answer is false whatever the player owns.
bool InfoUnit::isHigherEquipExist() const {
    const CharacterTables& tables = GameManager::getInstance().characters();
    bool inDeck = false;
    for (int slot = 0; slot < kDeckUnitSlots && !inDeck; ++slot) {
        const InfoUnit* hero = tables.GetPlayerHero(tables.GetDeckUnit(kMainDeck, slot));
        // Compared by index and not by address, so a copy of a deck hero counts as being in the
        // deck.
        inDeck = hero != nullptr && hero->getIdx() == getIdx();
    }
    if (!inDeck) return false;
    const EquipmentTables::Player& owner = GameManager::getInstance().equipment().GetPlayer();
    const std::vector<InfoEquip*> pieces = owner.allPieces ? owner.allPieces() : std::vector<InfoEquip*>{};
    for (int slot = 1; slot <= kEquipmentSlots; ++slot) {
        const InfoEquip* worn = getEquipment(slot);
        for (const InfoEquip* piece : pieces) {
            // A piece someone wears or one put in storage is no candidate.
            if (piece == nullptr || piece->getWearer() != 0 || piece->getStorage()) continue;
            // The low byte of the main type is the equipment slot: 0x203 & 0xff is 3, so such a
            // piece is weighed against slot 3 only.
            if ((piece->getMainType() & 0xff) != slot || !classMayWear(*piece, getClassType())) continue;
            // For an empty slot a wearable piece is enough. Otherwise it needs strictly more
            // points than the worn one, both reckoned for this unit's class, so an equal piece
            // does not count.
            if (worn == nullptr || piece->getPoint(getClassType()) > worn->getPoint(getClassType()))
                return true;
        }
    }
    return false;
}

bool InfoUnit::isUpgradeEvolutionEnable() const {
    if (getLevel() < 1) return false;
    // At the highest step there is no next one to pay for, so the row is not even read.
    if (getEvolution() >= getMaxEvolutionLevel()) return false;
    const InfoDataUnitEvolution* row = evolutionRow(*this, getEvolution());
    if (row == nullptr) return false;
    if (unitGrowth().GetHeldGold() < row->getGold()) return false;
    // This call is virtual: a creature that uses the creature tables counts the pieces of all the
    // player's creatures of its rarity, not just its own.
    if (evolutionMaterials() < row->getPiece()) return false;
    return GameManager::getInstance().characters().IsContentOpen(kEvolutionLock);
}

bool InfoUnit::isUpgradeReinforceEnable() const {
    if (getLevel() < 1) return false;
    if (getReinforce() >= getMaxReinforceLevel()) return false;
    // Reinforcement has a single table, which heroes and creatures share.
    const InfoDataUnitReinforce* row = unitGrowth().GetDataUnitReinforce(getReinforce(), true);
    if (row == nullptr) return false;
    for (int i = 0; i < 3; ++i) {
        const InfoUnit* material = getUpgradeReinforceUnit(i);
        // Each of the three materials has to cover the row's pieces alone; they are not added up.
        // With a price of 5, holdings of 5, 5 and 4 fail.
        if (material == nullptr || material->getPiece() < row->getPiece()) return false;
    }
    if (unitGrowth().GetHeldGold() < row->getGold()) return false;
    return GameManager::getInstance().characters().IsContentOpen(kReinforceLock);
}

bool InfoUnit::isUpgradeLevelEnable() const {
    if (getLevel() < 1 || getLevel() >= getMaxLevel()) return false;
    // Always the hero table, also for creatures.
    const InfoDataUnitLevel* row = unitGrowth().GetDataUnitLevel(getLevel(), true);
    if (row == nullptr) return false;
    return levelItemsHeld() >= row->getCount() && unitGrowth().GetHeldGold() >= row->getGold();
}

// Weighs the totals for n raises against the stock; the highest level is not consulted here.
bool InfoUnit::isUpgradeLevelNTimesEnable(int n) const {
    if (getLevel() <= 0) return false;
    return levelItemsHeld() >= getUpgradeLevelNTimesNeedItem(n) &&
           unitGrowth().GetHeldGold() >= getUpgradeLevelNTimesNeedGold(n);
}

int InfoUnit::getUpgradeLevelNeedItem() const {
    const InfoDataUnitLevel* row = levelRow(*this, getLevel());
    return row != nullptr ? row->getCount() : 0;
}

int InfoUnit::getUpgradeLevelNeedGold() const {
    const InfoDataUnitLevel* row = levelRow(*this, getLevel());
    return row != nullptr ? row->getGold() : 0;
}

int InfoUnit::getUpgradeLevelNTimesNeedItem(int n) const {
    int sum = 0;
    for (int step = 0; step < n; ++step) {
        // A raise is priced by the level it starts from. At level 9 with n = 3, rows 9, 10 and 11
        // are added, so counts of 4, 5 and 6 give 15. A missing row adds nothing, and an n of 0
        // gives 0.
        const InfoDataUnitLevel* row = levelRow(*this, getLevel() + step);
        if (row != nullptr) sum += row->getCount();
    }
    return sum;
}

int InfoUnit::getUpgradeLevelNTimesNeedGold(int n) const {
    int sum = 0;
    for (int step = 0; step < n; ++step) {
        // Has to step through the same rows as the item total, or the two prices would cover
        // different raises.
        const InfoDataUnitLevel* row = levelRow(*this, getLevel() + step);
        if (row != nullptr) sum += row->getGold();
    }
    return sum;
}

// For a unit at evolution 0 this is the summoning price in pieces.
int InfoUnit::getUpgradeEvolutionNeedPiece() const {
    const InfoDataUnitEvolution* row = evolutionRow(*this, getEvolution());
    return row != nullptr ? row->getPiece() : 0;
}

int InfoUnit::getUpgradeEvolutionNeedGold() const {
    const InfoDataUnitEvolution* row = evolutionRow(*this, getEvolution());
    return row != nullptr ? row->getGold() : 0;
}

// The pieces asked of each material, not the total: a result of 5 means 15 pieces over the three.
int InfoUnit::getUpgradeReinforceNeedPiece() const {
    const InfoDataUnitReinforce* row = unitGrowth().GetDataUnitReinforce(getReinforce(), true);
    return row != nullptr ? row->getPiece() : 0;
}

int InfoUnit::getUpgradeReinforceNeedGold() const {
    const InfoDataUnitReinforce* row = unitGrowth().GetDataUnitReinforce(getReinforce(), true);
    return row != nullptr ? row->getGold() : 0;
}

InfoItem* InfoUnit::getUpgradeLevelItem() const {
    return GameManager::getInstance().equipment().GetItemInfo(levelUpItem());
}

// Material i counts from 0. When i is out of range or the player has no such hero, the first hero
// of the player's list stands in, so a result is not proof that the material itself was found;
// comparing its index is. An empty list gives null.
InfoUnit* InfoUnit::getUpgradeReinforceUnit(int i) const {
    const CharacterTables& tables = GameManager::getInstance().characters();
    InfoUnit* material = i >= 0 && i < 3 ? tables.GetPlayerHero(reinforceMaterialIndex[i]) : nullptr;
    if (material != nullptr) return material;
    const std::vector<InfoUnit*> heroes = tables.GetPlayerHeroes();
    return heroes.empty() ? nullptr : heroes.front();
}

float InfoUnit::getUpgradeLevelNeedItemPercent() const {
    return growth_percent::held(levelItemsHeld(), getUpgradeLevelNeedItem());
}

float InfoUnit::getUpgradeLevelNTimesNeedItemPercent(int n) const {
    return growth_percent::held(levelItemsHeld(), getUpgradeLevelNTimesNeedItem(n));
}

float InfoUnit::getUpgradeEvolutionNeedPiecePercent() const {
    return growth_percent::pieces(getPiece(), getUpgradeEvolutionNeedPiece());
}

float InfoUnit::getArtifactUniqueAddValue(int i) const {
    // At artifact level 25, i = 0 and i = 1 pass the thresholds 10 and 20, while i = 2 needs 30
    // and gives 0.
    if (i < 0 || i > 2 || artifactLevel < kArtifactThresholds[i]) return 0.0f;
    const InfoCharacterArtifact* row =
        GameManager::getInstance().characters().GetInfoCharacterArtifact(getIdx(), kArtifactThresholds[i]);
    // The row numbers its unique values from 1, hence i + 1.
    return row != nullptr ? static_cast<float>(row->getUniqueValue(i + 1)) : 0.0f;
}

// Gives the costume's getRidx, the same value illustrations() builds its paths from, and not the
// name shown to the player. It is empty when the costume index has no record.
std::string InfoUnit::getCurrentSkinName() const {
    const InfoCostume* costume = GameManager::getInstance().characters().GetCharacterCostume(getCostumeIdx());
    return costume != nullptr ? costume->getRidx() : std::string();
}

// Gathers path and name together, the plain picture first and then one per costume. Pictures
// without a file are left out as a pair, which keeps getIllustPath and getIllustName in step:
// entry n of one belongs to entry n of the other.
std::vector<InfoUnit::Illustration> InfoUnit::illustrations() const {
    std::vector<Illustration> found;
    const platform::FileUtils& files = platform::FileUtils::getInstance();
    const std::string plain = CharacterTables::GetCharacterIllustPath(getRid(), "");
    if (files.isFileExist(plain)) found.push_back({plain, getName()});
    for (const InfoCostume* costume :
         GameManager::getInstance().characters().GetCharacterCostumeExistByUID(getRid())) {
        const std::string path = CharacterTables::GetCharacterIllustPath(getRid(), costume->getRidx());
        if (files.isFileExist(path)) found.push_back({path, costume->getName()});
    }
    return found;
}

std::vector<std::string> InfoUnit::getIllustPath() const {
    std::vector<std::string> paths;
    // The list is a temporary that lives until the loop ends, so its strings can be moved out
    // instead of copied.
    for (Illustration& one : illustrations()) paths.push_back(std::move(one.path));
    return paths;
}

std::vector<std::string> InfoUnit::getIllustName() const {
    std::vector<std::string> names;
    // Builds the list anew, file checks included, so the names match an earlier getIllustPath
    // result only while the files and costumes stay the same.
    for (Illustration& one : illustrations()) names.push_back(std::move(one.name));
    return names;
}
