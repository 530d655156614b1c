#include "features/town/town_shop_popup.h"

#include "features/event/event_coin_shop_popup.h"
#include "scene/game_scene_ui.h"

namespace {

// The HUD's shortcuts hand the shops they open their arguments through these.
const bool shopOpeners = [] {
    GameSceneUI::SetShopOpeners(
        [](PopupBase* shop, E_NpcShopType type, int townIndex, int npcIndex) {
            if (auto* npcShop = dynamic_cast<TownShopPopup*>(shop)) npcShop->showPopup(type, townIndex, npcIndex, true);
        },
        [](PopupBase* shop, E_NpcShopType type) {
            if (auto* coinShop = dynamic_cast<EventCoinShopPopup*>(shop)) coinShop->showPopup(type);
        });
    return true;
}();

// The HUD builds one, hidden, when the main scene starts.
const bool townShopPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory("TownShopPopup", []() -> platform::Node* { return TownShopPopup::create(); });
    return true;
}();

}  // namespace

TownShopPopup* TownShopPopup::create() {
    auto* popup = new TownShopPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

void TownShopPopup::showPopup(E_NpcShopType type, int town, int npc, bool toTop) {
    shopType = type;
    townIndex = town;
    npcIndex = npc;
    PopupBase::showPopup();
    drawInfo(!toTop);
}
