#pragma once
#include <cstdint>

#include "platform/core/ref_ptr.h"
#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"
#include "toolkit/zub_grid_view_data_source.h"
#include "toolkit/zub_grid_view_delegate.h"

class InfoUnit;
class ZubGridView;

// The player's heroes by their chance in the pick-up summon, highest first: a gauge of the chance
// against the highest one and the chance in percent. It reads what the pick-up read left on the
// hero records and sends nothing itself.
class PickupGachaRankPopup : public PopupBase, public ZubGridViewDataSource, public ZubGridViewDelegate {
public:
    static constexpr const char* kName = "PickupGachaRankPopup";

    static PickupGachaRankPopup* create();

    void initUI() override;
    // Lists the heroes again, then shows.
    void showPopup() override;
    void onClick_Close(ZubNode::ZubButtonItem* sender);

    platform::TableViewCell* tableCellAtIndex(ZubGridView* grid, std::int64_t index) override;
    platform::Size cellSizeForTable(ZubGridView* grid) override;
    std::int64_t numberOfCellsInTableView(ZubGridView* grid) override;
    void tableCellTouched(ZubGridView* /*grid*/, platform::TableViewCell* /*cell*/) override {}

    const platform::RefVector<InfoUnit>& getList() const { return list; }
    ZubGridView* getGrid() const { return grid.get(); }

    const char* getTypeName() const override { return "PickupGachaRankPopup"; }

    bool init() override;
    ~PickupGachaRankPopup() override;

protected:
    PickupGachaRankPopup() = default;

private:
    platform::RefVector<InfoUnit> list;
    // Held, so that the destructor can clear the grid's pointers back to the popup.
    platform::RefPtr<ZubGridView> grid;
};
