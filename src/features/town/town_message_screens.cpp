// What the town quest and town shop replies redraw of the town's windows and the mission tab.
#include "features/missions/layer_mission.h"
#include "features/town/town_costume_popup.h"
#include "features/town/town_multi_shop_popup.h"
#include "features/town/town_quest_popup.h"
#include "features/town/town_shop_popup.h"
#include "net/messages/packet_manager.h"
#include "scene/hud_popup_of.h"

namespace {

// Runs during static initialisation; the bool exists only to trigger the registration. The
// handlers hold no window pointers: each looks its window up when called and does nothing if it
// isn't found.
const bool townMessageScreensRegistered = [] {
    MessageScreens& screens = PacketManager::screens();
    screens.drawTownQuestList = [](bool keepScroll) {
        if (auto* board = hudPopupOf<TownQuestPopup>()) board->drawListInfo(keepScroll);
    };
    screens.redrawTownQuestList = [](int town, int npc) {
        if (auto* board = hudPopupOf<TownQuestPopup>()) board->isRedrawQuestList(town, npc);
    };
    screens.drawTownShop = [](bool keepScroll) {
        if (auto* shop = hudPopupOf<TownShopPopup>()) shop->drawInfo(keepScroll);
    };
    screens.drawMultiShop = [] {
        if (auto* street = hudPopupOf<TownMultiShopPopup>()) street->drawInfo();
    };
    screens.drawCostumeShop = [] {
        if (auto* shop = hudPopupOf<TownCostumePopup>()) shop->drawInfo();
    };
    screens.drawMissionQuestList = [](bool keepScroll) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (hud == nullptr) return;
        // The mission tab is looked up by name among the HUD's children, not through hudPopupOf.
        // dynamic_cast turns a missing child and a child of another type into the same null, so
        // both are ignored.
        if (auto* tab = dynamic_cast<LayerMission*>(hud->getChildByName(LayerMission::kName)))
            tab->drawQuestList(keepScroll);
    };
    screens.drawMissionQuestRow = [](InfoQuestNormal* quest) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (hud == nullptr) return;
        if (auto* tab = dynamic_cast<LayerMission*>(hud->getChildByName(LayerMission::kName))) tab->drawQuestNormal(quest);
    };
    return true;
}();

}  // namespace
