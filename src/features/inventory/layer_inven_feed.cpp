/*
 * Adds up what the current selection would yield in conversion and writes it to the feed panel. On
 * the item tab it maps picked items to a kind, grade and relic flag and sums experience times
 * chosen count. On the equipment tab it walks the selected cells and sums either experience or
 * material counts, depending on the conversion mode. The totals are rebuilt from zero on each
 * call, so it can run after any change of selection.
 */
#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_change_essence.h"
#include "data/equipment/info_equip_exp.h"
#include "data/equipment/info_item.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/inventory/layer_inven.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"

namespace {

constexpr int kTrMatRecipeType = 4;

// Items 226 to 255: grade 6 to 9 by the index's last digit, 10 for a multiple of 5.
int feedGradeByFive(int index) { return index % 5 == 0 ? 10 : index % 5 + 5; }

}  // namespace

// The ranges are inclusive and do not overlap. Index 203 gives kind 8, grade 5; 224 gives kind 7,
// grade 4, relic; 229 gives grade 9 and 230 grade 10. An index outside them gives kind 0, grade 0.
LayerInven::PieceFeed LayerInven::pieceFeedOf(int index) {
    if (index >= 201 && index <= 207) return {8, index - 198, false};
    if (index >= 208 && index <= 211) return {7, 3, false};
    if (index >= 212 && index <= 215) return {7, 4, false};
    if (index >= 216 && index <= 219) return {7, 5, false};
    if (index >= 220 && index <= 222) return {7, index - 217, true};
    if (index >= 223 && index <= 225) return {7, index - 220, true};
    if (index >= 226 && index <= 245) return {7, feedGradeByFive(index), false};
    if (index >= 246 && index <= 255) return {7, feedGradeByFive(index), true};
    if (index == 256) return {8, 10, false};
    if (index == 261) return {8, 4, true};
    if (index == 262) return {8, 5, true};
    if (index == 263) return {8, 3, true};
    return {0, 0, false};
}

void LayerInven::drawExpResult() {
    const EquipmentTables& tables = GameManager::getInstance().equipment();
    const std::vector<InfoMaking*> recipes = tables.GetMakingItemFromMakingType(kTrMatRecipeType);
    // The first recipe's result is slot 0. With no recipe the base is a placeholder, and the
    // material branch below skips its pieces.
    const int base = recipes.empty() ? 0 : recipes.front()->getResultIdx();
    partsExp = 0;
    relicPartsExp = 0;
    trMatCounts.fill(0);

    if (currentTab == TAB_ITEM) {
        for (InfoItem* item : pickedItems) {
            const PieceFeed feed = pieceFeedOf(item->getIdx());
            const InfoEquipExp* record = tables.GetInfoEquipExp(feed.kind, feed.grade);
            if (!record) continue;
            (feed.relic ? relicPartsExp : partsExp) += record->getExp() * item->getSelectedCount();
        }
    } else if (currentTab == TAB_EQUIP) {
        for (CellItem* cell : equipCells) {
            const InfoEquip* piece = cell->getInfoEquip();
            if (!piece || !cell->getSelect()) continue;
            // The exp and essence tables are looked up by the low byte of the main type, so 0x0107
            // is looked up as 7.
            const int mainKind = piece->getMainType() & 0xFF;
            if (conversionMode == MODE_TR_MAT) {
                const InfoEquipChangeEssence* record = tables.GetInfoEquipChangeEssence(mainKind, piece->getGrade());
                if (!record || recipes.empty()) continue;
                // A result outside the six slots has no place in the panel.
                const int slot = record->getResultItemIdx() - base;
                // With a base of 500, a result of 503 lands in slot 3, while 499 gives -1 and is
                // dropped before the cast to an unsigned index.
                if (slot < 0 || slot >= kTrMatSlots) continue;
                trMatCounts[static_cast<std::size_t>(slot)] += record->getResultItemCount();
            } else {
                const InfoEquipExp* record = tables.GetInfoEquipExp(mainKind, piece->getGrade());
                if (!record) continue;
                (piece->isRelic() ? relicPartsExp : partsExp) += record->getExp();
            }
        }
    }

    if (nodes.feedPartsLabels[0]) nodes.feedPartsLabels[0]->setString(ZubUtils::toString(partsExp));
    if (nodes.feedPartsLabels[1]) nodes.feedPartsLabels[1]->setString(ZubUtils::toString(relicPartsExp));
    for (std::size_t k = 0; k < trMatCounts.size(); ++k) {
        if (nodes.feedTrMatLabels[k]) nodes.feedTrMatLabels[k]->setString(ZubUtils::toString(trMatCounts[k]));
    }
}
