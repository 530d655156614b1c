#pragma once
#include <functional>
#include <vector>

#include "features/equipment/filter_data.h"
#include "platform/core/ref_ptr.h"
#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"
#include "toolkit/zub_grid_view_data_source.h"
#include "toolkit/zub_grid_view_delegate.h"

class CellItem;
class InfoEquip;
class TextButton;
class ZubGridView;

// A grid of the owned pieces that meet the caller's conditions, for ticking pieces (optionally an
// exact number) or, in info mode, for opening any of them in a detail popup. Made per use, added
// to the HUD with addPopup(list, true), removed when it hides.
class EquipListPopup : public PopupBase, public ZubGridViewDelegate, public ZubGridViewDataSource {
public:
    static constexpr const char* kName = "EquipListPopup";
    static constexpr const char* kItemCellName = "itemCell";
    // The menu holding the close item ("CLOSE").
    static constexpr const char* kCloseMenuName = "CLOSE_MENU";
    // The node name of the detail popups opened in info mode.
    static constexpr const char* kDetailName = "EquipListDetailPopup";
    static constexpr int kColumns = 5;
    static constexpr float kCellHeight = 160.0f;
    using ResultCallback = std::function<void(const platform::RefVector<InfoEquip>& picked)>;

    static EquipListPopup* create(ResultCallback callback);

    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;

    // With no condition every owned piece; otherwise the pieces meeting every condition, neither
    // excluded nor stored. Either way higher equipment index first, then higher rare level.
    void loadData(const std::vector<FilterData>& conditions, const platform::RefVector<InfoEquip>& excluded);
    // Ticks the shown cell of the piece with that unique id, as a touch would.
    void setDefaultCheck(InfoEquip* piece);
    void onClickCell(CellItem* cell);
    void onClickInfoEquip(ZubNode::ZubButtonItem* sender);

    platform::Size cellSizeForTable(ZubGridView* grid) override;
    std::int64_t numberOfCellsInTableView(ZubGridView* grid) override;
    platform::TableViewCell* tableCellAtIndex(ZubGridView* grid, std::int64_t index) override;
    void tableCellTouched(ZubGridView*, platform::TableViewCell*) override {}
    void tableCellHighlight(ZubGridView*, platform::TableViewCell*) override {}
    void tableCellUnhighlight(ZubGridView*, platform::TableViewCell*) override {}

    // How many pieces must be ticked; 0 for any number. Set after the first show.
    int requiredCount = 0;

    const platform::RefVector<InfoEquip>& getListed() const { return listed; }
    const platform::RefVector<InfoEquip>& getTicked() const { return ticked; }
    bool isInfoMode() const { return infoMode; }
    platform::Scale9Sprite* getPanel() const { return panel; }
    ZubGridView* getGridView() const { return gridView; }
    TextButton* getConfirmButton() const { return confirmButton; }
    TextButton* getInfoButton() const { return infoButton; }
    TextButton* getBackButton() const { return backButton; }
    // The "nothing to list" notice, once shown.
    ZubNode::ZubLabel* getEmptyNotice() const { return emptyNotice; }
    // The item cell the grid shows for that listed index, or none.
    CellItem* shownCell(std::size_t index) const;

    const char* getTypeName() const override { return "EquipListPopup"; }

protected:
    EquipListPopup() = default;
    ~EquipListPopup() override;

private:
    void buildButtons(platform::Node* bar);
    void confirm();
    void refreshConfirm();

    ResultCallback resultCallback;
    float gridWidth = 0.0f;
    platform::Scale9Sprite* panel = nullptr;
    ZubGridView* gridView = nullptr;
    // Keeps the grid until this popup is gone, so that it can be told to stop asking it.
    platform::RefPtr<ZubGridView> heldGrid;
    TextButton* confirmButton = nullptr;
    TextButton* backButton = nullptr;
    TextButton* infoButton = nullptr;
    ZubNode::ZubLabel* emptyNotice = nullptr;
    platform::RefVector<InfoEquip> ticked;
    platform::RefVector<InfoEquip> listed;
    bool infoMode = false;
};
