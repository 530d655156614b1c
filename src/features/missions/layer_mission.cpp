#include "features/missions/layer_mission.h"

#include <memory>

#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_guild.h"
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

void LayerMission::drawGuildQuestList(bool reread) {
    if (!reread) {
        ++guildQuestListDraws;
        return;
    }
    // The tab stays alive until the reply has come or the request is given up.
    retain();
    const std::shared_ptr<LayerMission> held(this, [](LayerMission* tab) { tab->release(); });
    PacketManager::Guild::readGuildQuest([held](const char*) { ++held->guildQuestListDraws; });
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
    screens.drawGuildQuestList = [](bool reread) {
        if (LayerMission* tab = hudMissionTab()) tab->drawGuildQuestList(reread);
    };
    return true;
}();

}  // namespace
