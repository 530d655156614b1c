#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/ref_ptr.h"
#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"
#include "toolkit/zub_grid_view_data_source.h"
#include "toolkit/zub_grid_view_delegate.h"

class InfoEquip;
class TextButton;
class ZubGridView;

// The town's warehouse: equipment moved between the bag (tab 0) and the storage (tab 1) in
// batches of at most 20 pieces, each tab with its own filter, sort order and capacity counter
// whose plus button buys more room. Screens that change a capacity redraw it through drawCount.
class TownStoragePopup : public PopupBase, public ZubGridViewDataSource, public ZubGridViewDelegate {
public:
    static constexpr const char* kName = "TownStoragePopup";
    // E_Storage_Type of a move.
    static constexpr int kIntoStorage = 1;
    static constexpr int kOutOfStorage = 0;
    static constexpr std::size_t kBatchSize = 20;
    static constexpr int kItemCellTag = 100;

    // Null when it cannot be made.
    static TownStoragePopup* create();
    ~TownStoragePopup() override;

    void initUI() override;
    // Reads the storage first; the reply shows the window.
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;

    void onClick_Tab(ZubNode::ZubButtonItem* sender);
    void onClick_ListFilterPopup();
    void onClick_ListFilterClear();
    void onClick_ListSort();
    void onClick_Count();
    void onClick_Detail();
    void onClick_Select();
    void onClick_Update();

    void drawTab();
    void drawList();
    // "held / capacity" of the shown tab.
    void drawCount();
    void drawBottomButton();
    void sendUpdatePacket(bool convert);

    platform::Size cellSizeForTable(ZubGridView* grid) override;
    platform::TableViewCell* tableCellAtIndex(ZubGridView* grid, std::int64_t index) override;
    std::int64_t numberOfCellsInTableView(ZubGridView* grid) override;
    void tableCellTouched(ZubGridView* grid, platform::TableViewCell* cell) override;
    void tableCellHighlight(ZubGridView* grid, platform::TableViewCell* cell) override;
    void tableCellUnhighlight(ZubGridView* grid, platform::TableViewCell* cell) override;

    int getSelectedTab() const { return selectedTab; }
    const platform::RefVector<InfoEquip>& getListedEquips() const { return listedEquips; }
    const platform::RefVector<InfoEquip>& getPendingEquips() const { return pendingEquips; }
    int getSortFlag(int tab) const { return sortFlags[tab == 1 ? 1 : 0]; }
    ZubNode::ZubLabel* getCountLabel() const { return countLabel; }
    ZubNode::ZubSpriteButton* getPlusButton() const { return plusButton; }
    ZubNode::ZubSpriteButton* getTabButton(int tab) const { return tabButtons[tab == 1 ? 1 : 0]; }
    TextButton* getMoveButton() const { return moveButton; }
    TextButton* getDetailButton() const { return detailButton; }
    TextButton* getSelectAllButton() const { return selectAllButton; }
    ZubNode::ZubSpriteButton* getSortButton() const { return sortButton; }
    ZubNode::ZubSpriteButton* getClearFilterButton() const { return clearFilterButton; }
    ZubGridView* getGrid() const { return grid; }

    const char* getTypeName() const override { return "TownStoragePopup"; }

protected:
    TownStoragePopup() = default;

private:
    // This very popup, held for an answer that asks whether the HUD still lists it (`stillShown`).
    platform::RefPtr<TownStoragePopup> held();
    // One batch of the pending pieces, moved in `direction`; the answer sends the next.
    void sendBatch(bool convert, int direction);
    void recvStorageRead();
    // The storage read's reply: shown on the bag tab.
    void openAfterRead();
    void sortListed();
    void startMove(bool convert);

    ZubGridView* grid = nullptr;
    std::array<ZubNode::ZubSpriteButton*, 2> tabButtons{};
    std::array<ZubNode::ZubLabel*, 2> tabLabels{};
    std::array<int, 2> sortFlags{};
    ZubNode::ZubLabel* countLabel = nullptr;
    ZubNode::ZubSpriteButton* plusButton = nullptr;
    ZubNode::ZubSpriteButton* filterButton = nullptr;
    ZubNode::ZubSpriteButton* clearFilterButton = nullptr;
    ZubNode::ZubSpriteButton* sortButton = nullptr;
    TextButton* detailButton = nullptr;
    TextButton* selectAllButton = nullptr;
    platform::Sprite* selectAllCheck = nullptr;
    TextButton* moveButton = nullptr;
    int selectedTab = 0;
    platform::RefVector<InfoEquip> listedEquips;
    platform::RefVector<InfoEquip> pendingEquips;
};
