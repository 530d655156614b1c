#include "features/missions/layer_mission.h"

#include "net/messages/packet_manager.h"
#include "scene/game_scene_ui.h"

LayerMission* LayerMission::create() {
    auto* layer = new LayerMission;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->setName(kName);
    layer->autorelease();
    return layer;
}

namespace {

// The HUD's mission tab, or null while the HUD has none.
LayerMission* hudMissionTab() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? dynamic_cast<LayerMission*>(hud->getChildByName(LayerMission::kName)) : nullptr;
}

const bool missionHooksRegistered = [] {
    MessageScreens& screens = PacketManager::screens();
    screens.missionTabVisible = [] {
        const LayerMission* tab = hudMissionTab();
        return tab != nullptr && tab->isVisible();
    };
    screens.drawAchieveList = [] {
        if (LayerMission* tab = hudMissionTab()) tab->drawAchieveList();
    };
    screens.setLayerMissionAlarms = [] {
        if (LayerMission* tab = hudMissionTab()) tab->setLayerMissionAlarms();
    };
    return true;
}();

}  // namespace
