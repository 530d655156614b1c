#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "scene/popup_base.h"
#include "toolkit/zub_grid_view_data_source.h"
#include "toolkit/zub_grid_view_delegate.h"

namespace platform {
class Scale9Sprite;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
}  // namespace ZubNode

// The guild emblem maker: one tab per emblem layer (edge, background, symbol), a grid of that
// layer's pictures, a preview of the emblem, and a confirming button that hands the three chosen
// numbers to the caller. In change mode the button shows the guild-point price and asks first; the
// maker itself sends and charges nothing.
class LogoMakingPopup : public PopupBase, public ZubGridViewDelegate, public ZubGridViewDataSource {
public:
    enum E_GUILD_LOGO : int { LOGO_EDGE = 0, LOGO_BG = 1, LOGO_SYMBOL = 2 };
    static constexpr int kLayers = 3;
    static constexpr int kCellsPerRow = 4;

    using ResultCallback = std::function<void(int edge, int background, int symbol)>;

    static LogoMakingPopup* create(ResultCallback callback, bool changeMode);

    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;
    void drawUI();

    platform::TableViewCell* tableCellAtIndex(ZubGridView* grid, std::int64_t index) override;
    platform::Size cellSizeForTable(ZubGridView* grid) override;
    std::int64_t numberOfCellsInTableView(ZubGridView* grid) override;
    void tableCellTouched(ZubGridView* grid, platform::TableViewCell* cell) override;
    void tableCellHighlight(ZubGridView*, platform::TableViewCell*) override {}
    void tableCellUnhighlight(ZubGridView*, platform::TableViewCell*) override {}

    void onClick_Tab(ZubNode::ZubButtonItem* sender);
    void onClick_Confirm(ZubNode::ZubButtonItem* sender);

    int getLayer() const { return layer; }
    int getSelected(int logoLayer) const { return selected.at(static_cast<std::size_t>(logoLayer)); }
    ZubGridView* getGrid() const { return grid; }
    ZubNode::ZubButtonItem* getTab(int logoLayer) const { return tabs.at(static_cast<std::size_t>(logoLayer)); }
    ZubNode::ZubButtonItem* getConfirmButton() const { return confirmButton; }
    platform::Sprite* getSymbolPreview() const { return previewSymbol; }

    const char* getTypeName() const override { return "LogoMakingPopup"; }

protected:
    LogoMakingPopup() = default;

private:
    void markCheck(platform::Sprite* icon) const;
    void confirm();

    ResultCallback callback;
    std::array<int, kLayers> counts{16, 44, 72};
    bool changeMode = false;
    float cellSide = 0.0f;
    ZubGridView* grid = nullptr;
    platform::Scale9Sprite* background = nullptr;
    platform::Scale9Sprite* previewFrame = nullptr;
    int layer = LOGO_EDGE;
    std::array<ZubNode::ZubButtonItem*, kLayers> tabs{};
    platform::Sprite* previewEdge = nullptr;
    platform::Sprite* previewBg = nullptr;
    platform::Sprite* previewSymbol = nullptr;
    std::array<int, kLayers> selected{1, 1, 0};
    ZubNode::ZubButtonItem* confirmButton = nullptr;
};
