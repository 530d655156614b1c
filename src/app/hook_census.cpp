/*
 * Gathers the hook slots of many classes into one list and works on that list. unset() filters it
 * down to the names that nobody has filled or excused, while Kept takes a snapshot of the filled
 * ones and restores it when it goes out of scope. The list is built anew for each call, so it
 * shows the slots as they are at that moment.
 */
#include "app/hook_census.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/damage_meter.h"
#include "battle/damage_meter_item.h"
#include "battle/game_effect.h"
#include "data/game_manager.h"
#include "data/player_state.h"
#include "features/crafting/cell_need_material.h"
#include "features/equipment/equip_screen_links.h"
#include "features/inventory/layer_inven.h"
#include "features/team_editing/unit_deck_popup.h"
#include "net/global.h"
#include "net/messages/packet_manager.h"
#include "net/web_client.h"
#include "scene/field/game_noti.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hero_effects/upgrade_effect.h"
#include "scene/hud/die_popup_view.h"
#include "scene/hud/extra_work_layer.h"
#include "scene/hud/hud_buttons.h"
#include "scene/park_card_hooks.h"
#include "scene/pub/pub_npc.h"
#include "scene/town/talk_box.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/user_info.h"
#include "ui/feature_screens.h"
#include "ui/layer_deck.h"
#include "ui/popups/resource_popup.h"

namespace hook_census {

// Each owner appends its own slots. A class left out here goes unnoticed: unset() cannot report
// its empty slots and Kept does not preserve its filled ones.
HookSlots declared() {
    HookSlots slots;
    Global::Instance()->Web()->listHooks(slots);
    PacketManager::getInstance()->listHooks(slots);
    GameManager::getInstance().ListHooks(slots);
    PlayerState::ListHooks(slots);
    UserInfo::getInstance().listHooks(slots);
    GameScene::ListHooks(slots);
    GameSceneUI::ListHooks(slots);
    GameNoti::ListHooks(slots);
    UpgradeEffect::ListHooks(slots);
    ExtraWorkLayer::ListHooks(slots);
    hud_buttons::listHooks(slots);
    PubNPC::ListHooks(slots);
    TalkBox::ListHooks(slots);
    park_cards::listHooks(slots);
    Battle::ListHooks(slots);
    DamageMeter::ListHooks(slots);
    DamageMeterItem::ListHooks(slots);
    GameEffect::ListHooks(slots);
    EquipScreenLinks::get().listHooks(slots);
    DiePopupView::ListHooks(slots);
    UnitDeckPopup::ListHooks(slots);
    LayerInven::ListHooks(slots);
    CellNeedMaterial::ListHooks(slots);
    ResourcePopup::ListHooks(slots);
    LayerDeck::ListHooks(slots);
    feature_screens::listHooks(slots);
    TutorialLayer::ListHooks(slots);
    return slots;
}

// While the list is empty, unset() reports every slot that is not installed.
const std::vector<WaitingHook>& waiting() {
    // Each closes its popup by its own class's hidePopup(false), built with that class's screen.
    static const std::vector<WaitingHook> hooks = {};
    return hooks;
}

std::vector<std::string> unset() {
    std::vector<std::string> names;
    const std::vector<WaitingHook>& later = waiting();
    for (const HookSlot& slot : declared()) {
        if (slot.installed) continue;
        // The whole name must match, letter for letter; an entry with a misspelt name excuses
        // nothing.
        const bool waits = std::any_of(later.begin(), later.end(),
                                       [&slot](const WaitingHook& hook) { return slot.name == hook.hook; });
        if (!waits) names.push_back(slot.name);
    }
    return names;
}

Kept::Kept(std::vector<std::string> prefixes) {
    for (HookSlot& slot : declared()) {
        // A slot that is empty now gets no record, so the destructor has nothing to put back for
        // it.
        if (!slot.installed || !slot.keep) continue;
        // A prefix is plain text, not a class name: "Game" would also take a name beginning with
        // "GameScene". An empty string among the prefixes matches every name.
        const bool named = prefixes.empty() || std::any_of(prefixes.begin(), prefixes.end(), [&slot](const std::string& prefix) {
                               return slot.name.compare(0, prefix.size(), prefix) == 0;
                           });
        // keep() is called now, while the slot still has its filling, and returns the action that
        // later restores it.
        if (named) slots.push_back({std::move(slot.unchanged), slot.keep()});
    }
}

Kept::~Kept() {
    for (const Slot& slot : slots) {
        // A slot that still holds its old filling is not written again.
        if (!slot.unchanged()) slot.putBack();
    }
}

}  // namespace hook_census
