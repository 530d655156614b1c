#include "data/game_manager.h"
#include "data/world/info_npc.h"
#include "data/world/info_town.h"
#include "data/world/world_tables.h"
#include "scene/game_scene.h"
#include "scene/town/town.h"
#include "scene/town/town_npc.h"

void Town::joinTown(int index) {
    townIdx = index;
    setVisible(true);
    createTownNpc();
}

void Town::outTown() {
    removeTownNpc();
    setVisible(false);
}

void Town::createTownNpc() {
    removeTownNpc();
    const InfoTown* town = GameManager::getInstance().world().GetTownInfo(townIdx);
    if (town == nullptr) return;
    GameScene* scene = GameScene::getInstance();
    platform::Node* ground = scene != nullptr ? scene->getField() : nullptr;
    for (InfoNpc* info : town->getNpcs()) {
        TownNPC* npc = TownNPC::create(info);
        if (npc == nullptr) continue;
        townNpcs.pushBack(npc);
        if (ground != nullptr) ground->addChild(npc, static_cast<int>(2000.0f - npc->getPositionY()));
    }
}

void Town::removeTownNpc() {
    for (TownNPC* npc : townNpcs) npc->removeFromParent();
    townNpcs.clear();
}

TownNPC* Town::getTownNpc(E_NPCTYPE type, int npcNum) const {
    for (TownNPC* npc : townNpcs) {
        if (npc->getNpcType() == type && npc->getNpcNum() == npcNum) return npc;
    }
    return nullptr;
}
