#include <utility>

#include "battle/damage_meter_item.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_unit.h"

namespace {

// The damage meter's rows show their characters in read-only hero cells.
const bool damageMeterCellsInstalled = [] {
    DamageMeterItem::PortraitCells cells;
    cells.make = []() -> platform::Node* {
        CellUnit* cell = CellUnit::create(CellUnit::TYPE_ICON, static_cast<InfoCharacter*>(nullptr), nullptr, nullptr);
        if (cell != nullptr && cell->getButton() != nullptr) cell->getButton()->setEnabled(false);
        return cell;
    };
    cells.show = [](platform::Node* node, InfoCharacter* record) {
        if (auto* cell = dynamic_cast<CellUnit*>(node)) {
            cell->setInfo(record);
            cell->redraw(false);
        }
    };
    cells.showEmpty = [](platform::Node* node) {
        if (auto* cell = dynamic_cast<CellUnit*>(node)) cell->redraw(true);
    };
    DamageMeterItem::SetPortraitCells(std::move(cells));
    return true;
}();

}  // namespace
