/*
 * Answers questions about equipment pieces: which piece item belongs to a grade and slot, which
 * grades a drop can give, and whether a piece's recipe needs a transfer material. The piece
 * lookups pick one fixed row by slot or crafting kind and then index it by grade, while the drop
 * and recipe questions read the equipment tables. Throughout, 0 means that there is no such item
 * or grade.
 */
#include <array>
#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_drop.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"

namespace {

constexpr int kFirstPieceGrade = 3;
// The two bounds set the length of every row, 10 - 3 + 1 = 8. A row written with fewer numbers
// would be filled up with zeros, which read as no piece.
constexpr int kLastPieceGrade = 10;
using PieceRow = std::array<int, kLastPieceGrade - kFirstPieceGrade + 1>;

// Piece items by equipment grade 3..10, fixed by the game's design.
constexpr PieceRow kCommonPieces = {201, 202, 203, 204, 205, 206, 207, 256};
// Only grades 4 and 5 have an alternative piece; the zeros keep the other grades in their places.
constexpr PieceRow kAlternativePieces = {0, 261, 262, 0, 0, 0, 0, 0};
constexpr PieceRow kWeaponPieces = {208, 212, 216, 226, 227, 228, 229, 230};
constexpr PieceRow kArmourPieces = {209, 213, 217, 231, 232, 233, 234, 235};
constexpr PieceRow kRingPieces = {210, 214, 218, 236, 237, 238, 239, 240};
constexpr PieceRow kAccessoryPieces = {211, 215, 219, 241, 242, 243, 244, 245};
constexpr PieceRow kFirstRelicPieces = {220, 221, 222, 246, 247, 248, 249, 250};
constexpr PieceRow kSecondRelicPieces = {223, 224, 225, 251, 252, 253, 254, 255};

// The slot rows of slots 1..14 (weapons and armour of the five classes share one row each).
const PieceRow* slotPieceRow(int slot) {
    if (slot >= 1 && slot <= 5) return &kWeaponPieces;
    if (slot >= 6 && slot <= 10) return &kArmourPieces;
    switch (slot) {
        case 11:
            return &kRingPieces;
        case 12:
            return &kAccessoryPieces;
        case 13:
            return &kFirstRelicPieces;
        case 14:
            return &kSecondRelicPieces;
        default:
            return nullptr;
    }
}

int pieceOfGrade(const PieceRow* row, int grade) {
    if (row == nullptr || grade < kFirstPieceGrade || grade > kLastPieceGrade) return 0;
    // Grade 3 sits at place 0, so grade 6 in the weapon row is place 3, item 226. The range check
    // above keeps the index inside the row.
    return (*row)[static_cast<std::size_t>(grade - kFirstPieceGrade)];
}

// Crafting kinds 102 and 103 make the weapon and armour parts of every class.
constexpr int kWeaponPartsKind = 102;
constexpr int kArmourPartsKind = 103;
// The item recipes that turn a piece into its transfer material, and the material type of an item.
constexpr int kTransMaterialRecipes = 4;
constexpr int kItemMaterial = 100;

// A run of box item indices, both ends included, and the equipment grade its boxes give.
struct SelectBoxGrade {
    int first;
    int last;
    int grade;
};
constexpr SelectBoxGrade kSelectBoxGrades[] = {
    {33005, 33010, 7}, {33011, 33016, 8}, {33017, 33022, 9}, {33023, 33028, 10}};

const InfoEquipDrop* pieceDropRecord(int dropIdx) { return GameManager::getInstance().equipment().GetEquipDrop(dropIdx, true); }

}  // namespace

// Slot 0 stands for pieces tied to no slot, and only there does `alternative` matter; any other
// slot goes by its own row.
int GameManager::GetEquipPieceIdx(bool alternative, int grade, E_EQUIPMENTINDEX slot) {
    const int number = static_cast<int>(slot);
    if (number == 0) return pieceOfGrade(alternative ? &kAlternativePieces : &kCommonPieces, grade);
    return pieceOfGrade(slotPieceRow(number), grade);
}

int GameManager::GetEquipPieceIdx(int grade, E_MAKINGTYPE kind, bool common) {
    const int number = static_cast<int>(kind);
    if (common) {
        // Among the common pieces, kinds 13 and 14 read the alternative row, so grade 4 gives 261
        // for them and 202 for the others, while grade 6 gives them 0.
        const bool relic = number == 13 || number == 14;
        return pieceOfGrade(relic ? &kAlternativePieces : &kCommonPieces, grade);
    }
    if (number == kWeaponPartsKind) return pieceOfGrade(&kWeaponPieces, grade);
    if (number == kArmourPartsKind) return pieceOfGrade(&kArmourPieces, grade);
    // The remaining kinds share their numbers with the slots: kind 11 reads the ring row, and a
    // kind outside 1 to 14 gives 0.
    return pieceOfGrade(slotPieceRow(number), grade);
}

// Box 33012 lies in the second run and gives 8, whatever grade was passed; an index outside the
// runs gives the caller's grade back.
int GameManager::GetEquipSelectBoxEquipGrade(int boxItemIdx, int grade) {
    for (const SelectBoxGrade& box : kSelectBoxGrades) {
        if (boxItemIdx >= box.first && boxItemIdx <= box.last) return box.grade;
    }
    return grade;
}

int GameManager::GetEquipDropGradeMax(int dropIdx) {
    const InfoEquipDrop* drop = pieceDropRecord(dropIdx);
    if (drop == nullptr) return 0;
    // Searching from the top makes the first grade with a chance the highest. With chances on
    // grades 2 to 5 only, this gives 5 and the search from the bottom below gives 2. A record
    // without any chance gives 0, just as a missing record does.
    for (int grade = InfoEquipDrop::kGrades; grade >= 1; --grade) {
        if (drop->getGradeChance(grade) != 0.0f) return grade;
    }
    return 0;
}

int GameManager::GetEquipDropGradeMin(int dropIdx) {
    const InfoEquipDrop* drop = pieceDropRecord(dropIdx);
    if (drop == nullptr) return 0;
    for (int grade = 1; grade <= InfoEquipDrop::kGrades; ++grade) {
        if (drop->getGradeChance(grade) != 0.0f) return grade;
    }
    return 0;
}

bool GameManager::IsNeedTransMaterial(const InfoEquip* piece) {
    if (piece == nullptr) return false;
    const EquipmentTables& tables = getInstance().equipment();
    // The recipe that raises the piece to its next grade comes first; the one that makes the piece
    // itself serves only when there is no such upgrade.
    const InfoMaking* recipe = tables.GetMakingEquipUpgrade(piece->getIndex(), piece->getGrade() + 1);
    if (recipe == nullptr) recipe = tables.GetMakingEquip(piece->getIndex());
    if (recipe == nullptr) return false;
    int material = 0;
    for (const InfoMaking* made : tables.GetMakingItemFromMakingType(kTransMaterialRecipes)) {
        // The transfer recipe is matched by its first material against the piece's main type, and
        // its result is the material sought. The first match wins.
        if (made->getMaterialIdx(1) == piece->getMainType()) {
            material = made->getResultIdx();
            break;
        }
    }
    if (material == 0 || tables.GetItemInfo(material) == nullptr) return false;
    // Both parts must fit: the index alone could belong to a material of another type. If the
    // transfer material is item 900, the recipe's second material has to be of type 100 with index
    // 900.
    return recipe->getMaterialType(2) == kItemMaterial && recipe->getMaterialIdx(2) == material;
}
