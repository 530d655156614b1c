/*
 * Picks what the player's automatic conversion takes, according to saved switches: one per
 * conversion kind, plus a master switch. Three functions gather candidates, as ids of equipment to
 * break into pieces, as equipment for parts and as items for parts, and each returns an empty list
 * at once when none of its kinds is on. They go by the kind switches alone; the storage check asks
 * for the master switch as well.
 */
#include <initializer_list>
#include <string>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "toolkit/zub_utils.h"

namespace {

using ConversionKind = E_AUTO_CONVERSION_TYPE;

constexpr const char* kMasterSwitchKey = "AUTO_CONVERSION";
// Equipment types up to this one are weapons and armour, the higher ones accessories.
constexpr int kLastGearType = 4;
// The coreless rules split at this grade: grade 5 goes to the piece list, grades below it to the
// part list.
constexpr int kBreakGrade = 5;
constexpr int kMaterialGrade = 3;

// Each kind has its own saved key, made from its enum number, so kind 2 is kept under
// AUTO_CONVERSION_2. Renumbering the enum would attach players' saved choices to other kinds.
std::string kindSwitchKey(ConversionKind kind) {
    return ZubUtils::format("AUTO_CONVERSION_%d", static_cast<int>(kind));
}

bool kindOn(ConversionKind kind) { return GameManager::IsAutoConversionType(kind); }

bool anyKindOn(std::initializer_list<ConversionKind> kinds) {
    for (ConversionKind kind : kinds) {
        if (kindOn(kind)) return true;
    }
    return false;
}

// Pieces the switches may take: in the bag, worn by nobody, unlocked, and marked on arrival.
bool conversionCandidate(const InfoEquip& piece) {
    // All four conditions must hold, so locking or wearing a piece keeps it out even when it was
    // marked on arrival.
    return !piece.getStorage() && piece.getWearer() == 0 && !piece.getLock() && piece.getCheckConversion();
}

bool isGear(const InfoEquip& piece) { return piece.getMainType() <= kLastGearType; }
bool hasNoCore(const InfoEquip& piece) { return piece.getCoreType() == EQUIP_CORE::NONE; }

std::vector<InfoEquip*> conversionOwnedPieces() {
    // The source of the pieces is a callable that may be unset; the player then counts as owning
    // none, and the loops below find nothing.
    const auto& all = GameManager::getInstance().equipment().GetPlayer().allPieces;
    return all ? all() : std::vector<InfoEquip*>();
}

}  // namespace

// Setters and getters share one helper: the last argument is true to write the switch and false to
// read it.
void GameManager::SetAutoConversion(bool on) { ZubUtils::UserDefaultBool(kMasterSwitchKey, on, true); }

bool GameManager::IsAutoConversion() { return ZubUtils::UserDefaultBool(kMasterSwitchKey, false, false); }

void GameManager::SetAutoConversionType(E_AUTO_CONVERSION_TYPE type, bool on) {
    ZubUtils::UserDefaultBool(kindSwitchKey(type), on, true);
}

bool GameManager::IsAutoConversionType(E_AUTO_CONVERSION_TYPE type) {
    return ZubUtils::UserDefaultBool(kindSwitchKey(type), false, false);
}

std::vector<std::uint32_t> GameManager::GetAutoConversionPiece() {
    std::vector<std::uint32_t> ids;
    const bool gearOn = kindOn(ConversionKind::PIECE_GEAR);
    const bool accessoryOn = kindOn(ConversionKind::PIECE_ACCESSORY);
    if (!gearOn && !accessoryOn) return ids;
    for (const InfoEquip* piece : conversionOwnedPieces()) {
        if (!conversionCandidate(*piece)) continue;
        // The piece's own class decides which switch counts: type 4 looks at the gear switch, type
        // 5 at the accessory switch.
        if (!(isGear(*piece) ? gearOn : accessoryOn)) continue;
        if (!hasNoCore(*piece) || piece->getGrade() != kBreakGrade) continue;
        ids.push_back(piece->getUniqueId());
        // Tested after each addition, so the list stops at exactly the limit; which pieces make it
        // depends on the order of the owned list.
        if (ids.size() == kAutoConversionPieces) break;
    }
    return ids;
}

platform::RefVector<InfoEquip> GameManager::GetAutoConversionEquipPart() {
    platform::RefVector<InfoEquip> taken;
    if (!anyKindOn({ConversionKind::PART_GEAR, ConversionKind::PART_GEAR_MATERIAL,
                    ConversionKind::PART_ACCESSORY, ConversionKind::PART_ACCESSORY_MATERIAL}))
        return taken;
    for (InfoEquip* piece : conversionOwnedPieces()) {
        if (!conversionCandidate(*piece)) continue;
        const int grade = piece->getGrade();
        bool take = false;
        if (!isGear(*piece)) {
            // The material switch goes by these two indexes alone, whatever the core or grade,
            // while the plain switch wants a coreless accessory below grade 5.
            take = (kindOn(ConversionKind::PART_ACCESSORY) && hasNoCore(*piece) && grade < kBreakGrade) ||
                   (kindOn(ConversionKind::PART_ACCESSORY_MATERIAL) &&
                    (piece->getIndex() == 2100302 || piece->getIndex() == 2000302));
        } else {
            // Gear without a core is taken at grades up to 4, gear with a material core at grade 3
            // only. A piece has one core type, so at most one of the two rules fits it.
            take = (kindOn(ConversionKind::PART_GEAR) && hasNoCore(*piece) && grade < kBreakGrade) ||
                   (kindOn(ConversionKind::PART_GEAR_MATERIAL) &&
                    piece->getCoreType() == EQUIP_CORE::MATERIAL && grade == kMaterialGrade);
        }
        if (take) taken.pushBack(piece);
    }
    return taken;
}

platform::RefVector<InfoItem> GameManager::GetAutoConversionItemPart() {
    platform::RefVector<InfoItem> taken;
    const bool piecesOn = kindOn(ConversionKind::PART_ITEM_PIECE);
    const bool stonesOn = kindOn(ConversionKind::PART_ITEM_STONE);
    if (!piecesOn && !stonesOn) return taken;
    for (InfoItem* item : getInstance().equipment().GetItemInfo().records()) {
        const int pending = item->getConversionCount();
        if (pending <= 0) continue;
        const int idx = item->getIdx();
        if (!(piecesOn && InfoItem::isConversionPiece(idx)) &&
            !(stonesOn && InfoItem::isConversionStone(idx)))
            continue;
        // The result carries no amounts; the count to convert is left on the shared item record
        // itself, so this call changes the item table's records. Skipped items keep the selected
        // count they had.
        item->setSelectedCount(pending);
        taken.pushBack(item);
    }
    return taken;
}

// Counts how many of the given pieces match a conversion kind that is on. The result is 0 when the
// master switch or all six part kinds are off; the two piece kinds do not open this gate.
int GameManager::GetAutoConversionStorageCheck(const platform::RefVector<InfoEquip>& pieces) {
    if (!IsAutoConversion()) return 0;
    if (!anyKindOn({ConversionKind::PART_GEAR, ConversionKind::PART_GEAR_MATERIAL,
                    ConversionKind::PART_ACCESSORY, ConversionKind::PART_ACCESSORY_MATERIAL,
                    ConversionKind::PART_ITEM_PIECE, ConversionKind::PART_ITEM_STONE}))
        return 0;
    // matchesConversion asks by plain number, so this turns the number back into a kind and reads
    // its saved switch.
    const auto switchOn = [](int type) { return kindOn(static_cast<ConversionKind>(type)); };
    int count = 0;
    for (const InfoEquip* piece : pieces) {
        if (piece->matchesConversion(switchOn)) ++count;
    }
    return count;
}
