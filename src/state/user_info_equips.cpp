/*
 * Keeps the player's equipment as reference-counted pieces in one list and finds, filters, adds,
 * removes and sorts them, and sums the experience they offer to a recipe. The filters run through
 * ownedPiecesWhere, which adds a reference to each piece it returns, while getEquip only lends its
 * pointer. addEquip combines a table record with the values of the owned piece and puts the result
 * at the front. sortEquipByPoint reorders that same list, so it changes the order the filters
 * return.
 */
#include <algorithm>

#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_exp.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "state/record_refs.h"
#include "state/user_info.h"

namespace {

// The storage argument of the equipment filters.
constexpr int kStoredOnly = 1;
constexpr int kOutsideOnly = 0;

// Relics always carry rare level 1.
constexpr int kRelicRareLevel = 1;

EquipmentTables& equipTables() { return GameManager::getInstance().equipment(); }

}  // namespace

// 1 lets only stored pieces through and 0 only those outside; any other value, such as -1, accepts
// both.
bool UserInfo::passesStorage(int storage, const InfoEquip& piece) {
    if (storage == kStoredOnly) return piece.getStorage();
    if (storage == kOutsideOnly) return !piece.getStorage();
    return true;
}

template <class Match>
std::vector<InfoEquip*> UserInfo::ownedPiecesWhere(Match match) const {
    std::vector<InfoEquip*> pieces;
    for (InfoEquip* piece : equips) {
        if (!match(*piece)) continue;
        // Each one handed back carries a reference its caller releases; not a request hold.
        piece->retain();
        pieces.push_back(piece);
    }
    return pieces;
}

InfoEquip* UserInfo::getEquip(std::uint32_t uniqueId) const {
    const auto found = std::find_if(equips.begin(), equips.end(), [uniqueId](const InfoEquip* piece) {
        return piece->getUniqueId() == uniqueId;
    });
    return found == equips.end() ? nullptr : *found;
}

std::vector<InfoEquip*> UserInfo::getEquipList(int equipIdx) const {
    return ownedPiecesWhere([equipIdx](const InfoEquip& piece) { return piece.getIndex() == equipIdx; });
}

std::vector<InfoEquip*> UserInfo::getEquipByGrade(int grade, int storage) const {
    return ownedPiecesWhere([grade, storage](const InfoEquip& piece) {
        return piece.getGrade() == grade && passesStorage(storage, piece);
    });
}

std::vector<InfoEquip*> UserInfo::getEquipByReinforce(int level, int storage) const {
    return ownedPiecesWhere([level, storage](const InfoEquip& piece) {
        return piece.getReinforceLevel() == level && passesStorage(storage, piece);
    });
}

std::vector<InfoEquip*> UserInfo::getEquipByEquipType(int type, int storage) const {
    return ownedPiecesWhere([type, storage](const InfoEquip& piece) {
        return piece.getMainType() == type && passesStorage(storage, piece);
    });
}

std::vector<InfoEquip*> UserInfo::getEquipByCoreType(int coreType, int storage) const {
    return ownedPiecesWhere([coreType, storage](const InfoEquip& piece) {
        return static_cast<int>(piece.getCoreType()) == coreType && passesStorage(storage, piece);
    });
}

std::vector<InfoEquip*> UserInfo::getEquipByClassType(int heroClass, int storage) const {
    return ownedPiecesWhere([heroClass, storage](const InfoEquip& piece) {
        // The classes follow from the piece's subtype, and there can be several, so one piece may
        // turn up for more than one class.
        const std::vector<int> classes = EquipmentTables::GetEquipClass(piece.getSubType());
        return std::find(classes.begin(), classes.end(), heroClass) != classes.end() &&
               passesStorage(storage, piece);
    });
}

void UserInfo::addEquip(const OwnedPiece& given) {
    const InfoEquip* record = equipTables().GetEquip(given.equipIdx);
    // An index without a table record, or a unique id already held, changes nothing. Giving the
    // same piece twice thus keeps the first one and its values.
    if (record == nullptr || isHaveEquip(given.uniqueId)) return;
    auto* piece = new InfoEquip(record);
    piece->setUniqueId(given.uniqueId);
    // For a relic the given rare level is ignored.
    piece->setRareLevel(record->isRelic() ? kRelicRareLevel : given.rareLevel);
    // Options are numbered from 1, so optionKinds[0] becomes option 1. The values are read at the
    // same index, which means optionValues must be at least as long as optionKinds.
    for (std::size_t n = 0; n < given.optionKinds.size(); ++n)
        piece->addOption(static_cast<int>(n) + 1, given.optionKinds[n], given.optionValues[n]);
    piece->setReinforceLevel(given.reinforceLevel);
    piece->setGrade(given.grade);
    piece->setStorage(given.storage);
    piece->setSocket(given.sockets);
    piece->setCanTransMaterial(record->getCanTransMaterial());
    // The list takes over the reference the new piece starts with; subEquip gives it back.
    equips.insert(equips.begin(), piece);
}

void UserInfo::subEquip(std::uint32_t uniqueId) {
    InfoEquip* piece = getEquip(uniqueId);
    if (piece == nullptr) return;
    // The search can't fail, since getEquip has just found the piece in this list. It leaves the
    // list before the release, which may destroy it, so no dangling pointer stays behind.
    equips.erase(std::find(equips.begin(), equips.end(), piece));
    piece->release();
}

void UserInfo::sortEquipByPoint(int heroClass) {
    using Order = bool (*)(const InfoEquip*, const InfoEquip*);
    // The position is the class number less 1: class 1 sorts by tanker points and class 5 by
    // healer points. A reordered table would sort for the wrong class.
    static constexpr Order kByClass[] = {InfoEquip::sortPointTanker, InfoEquip::sortPointDealer,
                                         InfoEquip::sortPointRanger, InfoEquip::sortPointCaster,
                                         InfoEquip::sortPointHealer};
    if (heroClass < 1 || heroClass > 5) return;
    // Pieces that rank equal keep their present order, so repeating the sort doesn't shuffle them.
    std::stable_sort(equips.begin(), equips.end(), kByClass[heroClass - 1]);
}

// Starts from the recipe's own experience and adds that of each usable piece: 50 from the recipe
// and pieces worth 20 and 30 give 100. An unknown result item gives 0, without the recipe's share.
int UserInfo::getAllEquipExp(const InfoMaking& recipe) const {
    const InfoEquip* result = equipTables().GetEquip(recipe.getResultIdx());
    if (result == nullptr) return 0;
    const int gradeLimit = GameManager::GetSettingInt(E_SETTING::EQUIP_LIMIT_LEVOL);
    const int coreMaterial = recipe.getMaterialIdx(1);
    int exp = recipe.getExp();
    for (const InfoEquip* piece : equips) {
        // Left out are pieces of the recipe's material 1, those graded above the limit, worn,
        // locked or stored, and those of another main type than the result. A grade equal to the
        // limit still counts.
        if (piece->getIndex() == coreMaterial || piece->getGrade() > gradeLimit || piece->getWearer() != 0 ||
            piece->getLock() || piece->getStorage() || piece->getMainType() != result->getMainType())
            continue;
        // A type and grade without a table row adds nothing.
        if (const InfoEquipExp* row = equipTables().GetInfoEquipExp(piece->getMainType(), piece->getGrade()))
            exp += row->getExp();
    }
    return exp;
}
