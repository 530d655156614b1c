#include "features/shop/layer_shop.h"
#include "scene/hud/die_popup_view.h"

namespace {

// The defeat popup's shop shortcuts select a tab of the open shop and draw it.
const bool diePopupShopTabInstalled = [] {
    DiePopupView::SetShopTabOpener([](int tab) {
        LayerShop* shop = LayerShop::fromHud();
        if (shop == nullptr) return;
        shop->setCurrentTab(tab);
        shop->drawTapInfo();
    });
    return true;
}();

}  // namespace
