/*
 * Tells whether a pet can be summoned, evolved or have its skills raised, and at what price. The
 * prices come from the growth rows for the pet's current evolution and skill levels, and the
 * checks compare them with the pieces, gold and skill items the player holds at that moment.
 * Nothing here spends anything or changes a level. A row the tables lack counts as 0 in a price,
 * but makes a summon, an evolution or a single raise impossible.
 */
#include "data/characters/info_pet.h"

#include "data/characters/growth_percent.h"
#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_data_unit_evolution.h"
#include "data/growth/info_data_unit_level.h"
#include "data/growth/info_data_unit_max_level.h"
#include "toolkit/checked_number.h"

namespace {

// The evolution that unlocks skills 1..4.
constexpr int kPetSkillUnlock[] = {1, 1, 4, 7};
constexpr int kPetRaiseSteps = 10;

const GrowthTables& petGrowth() { return GameManager::getInstance().growth(); }

long long petItemsHeld() { return petGrowth().GetHeldItemCount(InfoPet::kSkillItem); }

const InfoDataUnitLevel* petLevelRow(int level) { return petGrowth().GetDataPetLevel(level, true); }

const InfoDataUnitEvolution* petEvolutionRow(int step) { return petGrowth().GetDataPetEvolution(step, true); }

}  // namespace

InfoPet::InfoPet() { setRelease(1); }

InfoPet::InfoPet(const InfoPet& other) : InfoCharacter() {
    CharacterTableValues values = other.getTableData();
    values.rid = other.getIdx();
    values.legend = false;
    setTableData(values);
    setTribe(other.getTribe());
    setOrder(other.getOrder());
    setElite(other.getElite());
    setRelease(other.getRelease());
}

void InfoPet::setPiece(int pieces, bool notify) { InfoCharacter::setPiece(pieces, notify); }

// Evolution 0 is a pet not yet summoned, and evolution row 0 holds the summoning price. If that
// row asks for 10 pieces and 500 gold, 10 pieces with 499 gold are not enough.
bool InfoPet::isSummon() const {
    if (getEvolution() > 0) return false;
    const InfoDataUnitEvolution* row = petEvolutionRow(0);
    return row != nullptr && getPiece() >= row->getPiece() && petGrowth().GetHeldGold() >= row->getGold();
}

bool InfoPet::isUpgradeEnable() const {
    return isSummon() || isUpgradeEvolutionEnable() || isUpgradeLevelEnableCheckAll();
}

bool InfoPet::isUpgradeEvolutionEnable() const {
    const int cap = GameManager::GetSettingInt(E_SETTING::PET_MAX_GRADE);
    // Evolution 0 is left to isSummon. The cap itself is excluded: with a cap of 10, a pet at 9
    // can still evolve and one at 10 cannot.
    if (getEvolution() < 1 || getEvolution() >= cap) return false;
    // The row of the current step prices the move to the next one.
    const InfoDataUnitEvolution* row = petEvolutionRow(getEvolution());
    return row != nullptr && getPiece() >= row->getPiece() && petGrowth().GetHeldGold() >= row->getGold();
}

// The part both single-raise checks share: price, owned pet and level cap. It does not look at
// whether the skill is unlocked; isUpgradeLevelEnableCheckAll adds a test of the evolution, and
// isUpgradeLevelEnable a test for level 0.
bool InfoPet::canRaise(int skill) const {
    const InfoDataUnitLevel* row = petLevelRow(getPetSkillLevel(skill));
    if (row == nullptr) return false;
    return getEvolution() >= 1 && petGrowth().GetHeldGold() >= row->getGold() &&
           petItemsHeld() >= row->getCount() && getPetSkillLevel(skill) < getMaxPetSkillLevel();
}

bool InfoPet::isUpgradeLevelEnableCheckAll() const {
    // Skill 1 is left out because its level is the evolution and is not raised with items. At
    // evolution 5, skills 2 and 3 pass the unlock test (1 and 4), while skill 4 needs 7.
    for (int skill = 2; skill <= 4; ++skill) {
        if (canRaise(skill) && getEvolution() >= getPetSkillCondition(skill)) return true;
    }
    return false;
}

bool InfoPet::isUpgradeLevelEnable(int skill) const {
    // A skill at level 0 is locked.
    return canRaise(skill) && getPetSkillLevel(skill) != 0;
}

// Weighs the summed price of n raises against the stock; the level cap is not part of this test.
bool InfoPet::isUpgradeLevelNTimesEnable(int skill, int n) const {
    return petItemsHeld() >= getUpgradeLevelNTimesNeedItem(skill, n) && getEvolution() >= 1 &&
           petGrowth().GetHeldGold() >= getUpgradeLevelNTimesNeedGold(skill, n);
}

int InfoPet::getMaxPetSkillLevel() const {
    const InfoDataUnitMaxLevel* cap = petGrowth().GetDataPetLevelMax(getEvolution(), true);
    // Without a row the cap is 0, so canRaise refuses every skill and isMaxPetSkillLevel holds for
    // each.
    return cap != nullptr ? cap->getMaxLevel() : 0;
}

int InfoPet::getAvailableLevelUpMax10(int skill) const {
    const int cap = getMaxPetSkillLevel();
    const int level = getPetSkillLevel(skill);
    // With a cap of 25, level 12 gives 10 and level 20 gives 5. Level 25 gives 10 and not 0, so
    // the result does not show that a raise is possible; isMaxPetSkillLevel answers that.
    if (level + kPetRaiseSteps <= cap) return kPetRaiseSteps;
    return cap - level != 0 ? cap - level : kPetRaiseSteps;
}

int InfoPet::getPetSkillCondition(int skill) {
    return skill >= 1 && skill <= 4 ? kPetSkillUnlock[skill - 1] : 0;
}

int InfoPet::getSkillCurrentLevelUpForPet() const {
    switch (getEvolution()) {
        case 1:
            return 2;
        case 5:
            return 3;
        case 10:
            return 4;
        default:
            return 0;
    }
}

InfoItem* InfoPet::getUpgradeLevelItem() const {
    return GameManager::getInstance().equipment().GetItemInfo(kSkillItem);
}

int InfoPet::getUpgradeLevelNeedItem(int skill) const {
    const InfoDataUnitLevel* row = petLevelRow(getPetSkillLevel(skill));
    return row != nullptr ? row->getCount() : 0;
}

int InfoPet::getUpgradeLevelNeedGold(int skill) const {
    const InfoDataUnitLevel* row = petLevelRow(getPetSkillLevel(skill));
    return row != nullptr ? row->getGold() : 0;
}

int InfoPet::getUpgradeLevelNTimesNeedItem(int skill, int n) const {
    int sum = 0;
    for (int step = 0; step < n; ++step) {
        // Each raise is priced by the level it starts from: a skill at level 3 raised twice adds
        // rows 3 and 4. Missing rows add nothing, and an n of 0 gives 0.
        const InfoDataUnitLevel* row = petLevelRow(getPetSkillLevel(skill) + step);
        if (row != nullptr) sum += row->getCount();
    }
    return sum;
}

int InfoPet::getUpgradeLevelNTimesNeedGold(int skill, int n) const {
    int sum = 0;
    for (int step = 0; step < n; ++step) {
        // Steps through the same rows as the item total, so both prices cover the same raises.
        const InfoDataUnitLevel* row = petLevelRow(getPetSkillLevel(skill) + step);
        if (row != nullptr) sum += row->getGold();
    }
    return sum;
}

// At evolution 0 this is the number of pieces the summoning takes.
int InfoPet::getUpgradeEvolutionNeedPiece() const {
    const InfoDataUnitEvolution* row = petEvolutionRow(getEvolution());
    return row != nullptr ? row->getPiece() : 0;
}

int InfoPet::getUpgradeEvolutionNeedGold() const {
    const InfoDataUnitEvolution* row = petEvolutionRow(getEvolution());
    return row != nullptr ? row->getGold() : 0;
}

float InfoPet::getUpgradeLevelNeedItemPercent(int skill) const {
    return growth_percent::held(petItemsHeld(), getUpgradeLevelNeedItem(skill));
}

float InfoPet::getUpgradeLevelNTimesNeedItemPercent(int skill, int n) const {
    return growth_percent::held(petItemsHeld(), getUpgradeLevelNTimesNeedItem(skill, n));
}

float InfoPet::getUpgradeEvolutionNeedPiecePercent() const {
    return growth_percent::pieces(getPiece(), getUpgradeEvolutionNeedPiece());
}
