/*
 * Lays out a shop's lines as cells in a scroll view. One pass refills the cells already there and
 * creates those still lacking, then the content height is set from the line count, and a last pass
 * places the cells from the top down. The caller keeps the cell vector between draws; draw only
 * adds to it, so later draws reuse earlier cells.
 */
#include "features/town/town_shop_grid.h"

#include <cmath>
#include <string>

#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"

namespace town_shop_grid {

namespace {

constexpr int kGridColumns = 3;
constexpr float kGridRowPitch = 364.0f;

}  // namespace

void draw(std::vector<CellTownShop*>& cells, E_NpcShopType type, const std::vector<InfoNpcShop::ShopData>& lines,
          platform::ScrollView& view, float middle, bool toTop, const CellTownShop::BuyCallback& buy) {
    for (CellTownShop* cell : cells) cell->setVisible(false);
    const bool gradePoint = UserInfo::getInstance().getGradePoint();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i < cells.size()) {
            cells[i]->setInfo(type, lines[i], gradePoint);
            continue;
        }
        // `cells` holds this first reference until it is cleared; a list member, not a request hold.
        auto* cell = new CellTownShop;
        cell->setName("shopCell_" + std::to_string(i + 1));
        cell->setInfo(type, lines[i], gradePoint);
        // Set once, at creation: a reused cell keeps the callback and view of the draw that made
        // it.
        cell->setBuyCallback(buy);
        cell->setScrollView(&view);
        view.getContainer()->addChild(cell);
        cells.push_back(cell);
    }
    const int count = static_cast<int>(lines.size());
    // Rounds up to whole rows: 7 lines give (7 - 1) / 3 + 1 = 3, and an empty shop still gets one.
    const int rows = count > 0 ? (count - 1) / kGridColumns + 1 : 1;
    const platform::Size tile = cells.empty() ? platform::Size() : cells.front()->getTile()->getContentSize();
    const float rowHeight = cells.empty() ? 0.0f : std::trunc(tile.height + 22.0f);
    const platform::Size container(view.getViewSize().width, static_cast<float>(rows) * rowHeight);
    view.setContainerSize(container);
    if (toTop) view.setContentOffset(view.getMinContainerOffset());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int column = static_cast<int>(i) % kGridColumns;
        const int row = static_cast<int>(i) / kGridColumns;
        // Columns 0, 1, 2 become offsets -1, 0, 1, so the second cell of a row sits on `middle`.
        cells[i]->setPosition(middle + (tile.width + 10.0f) * static_cast<float>(column - 1),
                              container.height - (0.5f * rowHeight + static_cast<float>(row) * kGridRowPitch));
    }
}

}  // namespace town_shop_grid
