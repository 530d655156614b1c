#pragma once
#include <vector>

#include "data/world/info_npc_shop_list.h"
#include "toolkit/node_forwards.h"
#include "ui/cells/cell_town_shop.h"

// The grid the town's shops and the event coin shop share: three cells to a row, 364 between
// rows, each cell kept and refilled by position; cells past the shop's lines stay hidden.
namespace town_shop_grid {

// Fills the cells from the lines, making the missing ones (named "shopCell_N", retained, each
// buying through `buy`), sizes the view's content to the rows and places the cells around
// `middle`. `toTop` scrolls the list back to its top.
void draw(std::vector<CellTownShop*>& cells, E_NpcShopType type, const std::vector<InfoNpcShop::ShopData>& lines,
          platform::ScrollView& view, float middle, bool toTop, const CellTownShop::BuyCallback& buy);

}  // namespace town_shop_grid
