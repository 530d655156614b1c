#pragma once
#include <memory>
#include <vector>

#include "platform/core/ref_ptr.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"
#include "toolkit/zub_grid_view_data_source.h"
#include "toolkit/zub_grid_view_delegate.h"

class CellPortrait;
class InfoPortrait;
class TextButton;
class ZubGridView;

// The portrait collection: the worn portrait with its title, the unlocked count, a grid of every
// portrait, and for the tapped one its title, its description and a button that wears it or takes
// it off on the server. Made on each tap of the top bar's level badge and removed when closed.
class PortraitPopup : public PopupBase, public ZubGridViewDataSource, public ZubGridViewDelegate {
public:
    static constexpr float kPanelWidth = 700.0f;
    static constexpr float kPanelHeight = 1090.0f;
    static constexpr int kColumns = 5;

    static PortraitPopup* create();
    ~PortraitPopup() override;

    bool init() override;
    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;
    void drawTopUI();
    void drawBottomUI();
    void onclickPortraitEquip();

    platform::TableViewCell* tableCellAtIndex(ZubGridView* grid, std::int64_t index) override;
    platform::Size cellSizeForTable(ZubGridView* grid) override;
    std::int64_t numberOfCellsInTableView(ZubGridView* grid) override;
    void tableCellTouched(ZubGridView* grid, platform::TableViewCell* cell) override;
    void tableCellHighlight(ZubGridView*, platform::TableViewCell*) override {}
    void tableCellUnhighlight(ZubGridView*, platform::TableViewCell*) override {}

    ZubGridView* getGrid() const { return grid.get(); }
    TextButton* getEquipButton() const { return equipButton; }
    ZubNode::ZubLabel* getWornTitle() const { return wornTitle; }
    ZubNode::ZubLabel* getCountText() const { return countText; }
    ZubNode::ZubLabel* getSelectedTitle() const { return selectedTitle; }
    ZubNode::ZubLabel* getSelectedDesc() const { return selectedDesc; }
    CellPortrait* getWornCell() const { return wornCell; }
    const InfoPortrait* getSelected() const { return selected; }
    // The portrait cell of a built grid cell, or null.
    CellPortrait* portraitCellAt(std::int64_t index) const;

    const char* getTypeName() const override { return "PortraitPopup"; }

protected:
    PortraitPopup() = default;

private:
    void releasePortraits();
    // The button's look for the worn portrait (take off) or any other (wear).
    void showEquipLook(bool worn);
    void markEquipped();

    // Held: hiding the popup empties it, and the destructor still unhooks the grid from it.
    platform::RefPtr<ZubGridView> grid;
    platform::Scale9Sprite* panel = nullptr;
    TextButton* equipButton = nullptr;
    ZubNode::ZubLabel* wornTitle = nullptr;
    ZubNode::ZubLabel* countText = nullptr;
    CellPortrait* wornCell = nullptr;
    ZubNode::ZubLabel* selectedTitle = nullptr;
    ZubNode::ZubLabel* selectedDesc = nullptr;
    InfoPortrait* selected = nullptr;
    float columnWidth = kPanelWidth / kColumns - 10.0f;
    std::vector<InfoPortrait*> portraits;
    // Held while the popup is in the scene; a reply that comes later finds it gone.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};
