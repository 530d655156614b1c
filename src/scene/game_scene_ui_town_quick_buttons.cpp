/*
 * Fills a fixed row of town shortcut buttons from the current town's NPC record. Showing first
 * clears the row, then sorts the NPCs by their order value and hands the eligible ones to the
 * buttons from the left of the list. The lock check works on the visible buttons, so it has an
 * effect only after the row has been shown.
 */
#include <algorithm>
#include <vector>

#include "data/game_manager.h"
#include "data/world/info_npc.h"
#include "data/world/info_town.h"
#include "data/world/world_tables.h"
#include "platform/core/log.h"
#include "platform/core/ref_vector.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/town_quick_button.h"
#include "scene/town/town.h"
#include "toolkit/zub_utils.h"

namespace {

// The facilities that get a shortcut: quest board, integrated shop, arena chooser, exchange,
// shopping street and job lab.
bool hasQuickButton(int npcType) { return npcType == 1 || npcType == 2 || npcType == 4 || npcType == 7 || npcType == 8 || npcType == 10; }

}  // namespace

void GameSceneUI::hideTownQuickButtons() {
    for (TownQuickButton* quick : townQuickButtons) {
        quick->setVisible(false);
        if (quick->getButton() != nullptr) quick->setNpc(nullptr);
    }
}

void GameSceneUI::showTownQuickButtons() {
    // Clearing first means that every early return below leaves an empty row, not the previous
    // town's shortcuts.
    hideTownQuickButtons();
    const GameScene* scene = GameScene::getInstance();
    const Town* town = scene != nullptr ? scene->getTown() : nullptr;
    if (town == nullptr) return;
    const InfoTown* record = GameManager::getInstance().world().GetTownInfo(town->getTownIdx());
    if (record == nullptr) {
        platform::Log::info(ZubUtils::format("HUD: town %d has no record; no quick buttons", town->getTownIdx()));
        return;
    }
    // Held while the row is filled; equal orders keep the table's order.
    platform::RefVector<InfoNpc> sorted;
    for (InfoNpc* npc : record->getNpcs()) sorted.pushBack(npc);
    std::vector<InfoNpc*> order(sorted.begin(), sorted.end());
    std::stable_sort(order.begin(), order.end(),
                     [](const InfoNpc* a, const InfoNpc* b) { return a->getOrder() < b->getOrder(); });
    std::size_t next = 0;
    for (InfoNpc* npc : order) {
        // NPCs beyond the number of buttons get no shortcut; those with the lowest order values
        // win.
        if (next >= townQuickButtons.size()) break;
        // Order 0 means no shortcut. Eligible NPCs with orders 2, 0 and 1 fill two buttons, 1
        // before 2, and a skipped NPC uses up no button.
        if (npc->getOrder() == 0 || !hasQuickButton(npc->getNpcType())) continue;
        TownQuickButton* quick = townQuickButtons.at(next++);
        quick->setNpc(npc);
        quick->setVisible(true);
    }
}

void GameSceneUI::checkTownQuickButtonLock() {
    for (TownQuickButton* quick : townQuickButtons) {
        if (quick->isVisible()) quick->checkLockState();
    }
}
