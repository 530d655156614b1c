// The tutorial's actions on the content screens the town and the field open: the evolution result,
// the equipment popup, the arena chooser, the dungeon entry and its team popup, the town quest
// board, the mission tab, the event list and its level-reward page, the crafting tab bar and the
// pub's equipment exchange. A step whose screen is missing moves on or closes, as
// its row says; it never waits on a control that is not there.
#include <algorithm>
#include <string>

#include "features/arena/town_arena_select_popup.h"
#include "features/content_entry/content_deck_popup.h"
#include "features/crafting/layer_making.h"
#include "features/crafting/layer_making_tab.h"
#include "features/crafting/making_tab.h"
#include "features/dungeons/dungeon_join_popup.h"
#include "features/equipment/equip_popup.h"
#include "features/equipment/equip_upgrade_popup.h"
#include "features/event/event_detail_popup.h"
#include "features/event/event_popup.h"
#include "features/event/event_popup_list.h"
#include "features/heroes/unit_evolution_popup.h"
#include "features/missions/layer_mission.h"
#include "features/pub/town_pub_equipment_popup.h"
#include "features/team_editing/deck_view.h"
#include "features/town/cell_quest.h"
#include "features/town/town_quest_popup.h"
#include "features/tutorial/tutorial_screen_lookup.h"
#include "platform/core/log.h"
#include "platform/ui/scroll_view.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"
#include "scene/tutorial/tutorial_action_codes.h"
#include "scene/tutorial/tutorial_layer.h"
#include "toolkit/zub_menu_item_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_unit.h"
#include "ui/game_button.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace {

// Registers a handler for each of this group's tutorial action codes while static objects are
// initialized. A handler finds its screen when its step runs, takes the control from it and gives
// that to the layer, which points at it and presses it. Where a plain press is not enough, the
// handler passes its own touch callback to showArrow_Scene or pointAtMenuButton. Some steps first
// wait for a layout, scroll a list or skip ahead when their target is missing. The handlers keep
// no state between steps.
constexpr int kDungeonHero = 133;
// Counted from 1, so slot 4 is index 3 in the editor's list of cells.
constexpr int kDungeonSlot = 4;
// Both quest board steps look the popup up by this text, so it must equal the name the HUD knows
// the board by.
constexpr const char* kQuestBoard = "TownQuestPopup";
constexpr int kMissionsMenu = 4;
constexpr int kEquipmentCraftMenu = 1;
// Shared by the crafting tab step and the quest shortcut step, so a change here shifts both.
constexpr float kTabBarSettles = 0.5f;
constexpr int kMissionQuestView = 1;

using tutorial_screens::closeWithout;
using tutorial_screens::hudPopup;

// The event list, built on demand or kept by the HUD.
EventPopup* eventList() {
    // A popup on display wins over the prebuilt one. If the name belongs to a popup of another
    // class, the cast gives null and the search goes on to the prebuilt list.
    const GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return nullptr;
    if (auto* shown = dynamic_cast<EventPopup*>(hud->getPopup(EventPopup::kName))) return shown;
    return dynamic_cast<EventPopup*>(hud->getPrebuilt(EventPopup::kName));
}

// Each link may be missing: the HUD, its deck manager or the dungeon popup. Any gap gives null, as
// does a dungeon popup of another class, and dungeonEditor passes that null on.
ContentDeckPopup* dungeonTeam() {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    ContentDeckManager* decks = hud != nullptr ? hud->getContentDeckManager() : nullptr;
    return decks != nullptr ? dynamic_cast<ContentDeckPopup*>(decks->getDungeon()) : nullptr;
}

DeckView* dungeonEditor() {
    const ContentDeckPopup* team = dungeonTeam();
    return team != nullptr ? team->getDeckView() : nullptr;
}

// The constant exists so that its initializer runs and installs the handlers. They capture
// nothing, so each step sees the screens as they are when it starts.
const bool contentActionsInstalled = [] {
    using namespace tutorial_actions;
    TutorialLayer::SetActionHandler(kUnitPopupEvolutionInfoClose, [](TutorialLayer& layer) {
        const auto* result = hudPopup<UnitEvolutionPopup>(UnitEvolutionPopup::kName);
        layer.pointAndPress(result != nullptr ? result->getOkButton() : nullptr);
    });
    TutorialLayer::SetActionHandler(kUnitPopupEquipmentPopupEquip, [](TutorialLayer& layer) {
        const EquipPopup* equipment = EquipPopup::shared();
        layer.pointAndPress(equipment != nullptr ? equipment->getEquipButton() : nullptr);
    });
    TutorialLayer::SetActionHandler(kArenaPopupClick, [](TutorialLayer& layer) {
        const auto* chooser = hudPopup<TownArenaSelectPopup>(TownArenaSelectPopup::kName);
        // Without the chooser the step is closed at once and no arrow is shown. A chooser without
        // a first cell still goes on, with a null target.
        if (chooser == nullptr) {
            closeWithout(layer, "arena chooser");
            return;
        }
        const TownArenaSelectCell* cell = chooser->getFirstCell();
        // The touch uses the cell found when the step began and does not look it up again, so the
        // chooser has to keep that cell while the arrow shows.
        layer.showArrow_Scene(cell != nullptr ? cell->button : nullptr, [cell] {
            if (cell != nullptr) TutorialLayer::press(cell->button);
        });
    });
    TutorialLayer::SetActionHandler(kDungeonPopupStart, [](TutorialLayer& layer) {
        const auto* entry = hudPopup<DungeonJoinPopup>(DungeonJoinPopup::kName);
        layer.pointAndPress(entry != nullptr ? entry->getJoinButton() : nullptr);
    });
    TutorialLayer::SetActionHandler(kDungeonPopupSelect133, [](TutorialLayer& layer) {
        DeckView* editor = dungeonEditor();
        CellUnit* cell = editor != nullptr ? editor->getCellUnit(kDungeonHero) : nullptr;
        // A missing editor and a missing hero cell both end here, and three steps are skipped.
        // Past this check the editor is known to exist, because the cell came from it.
        if (cell == nullptr) {
            layer.jumpSteps(3);
            return;
        }
        // Scrolling comes before pointing, so that the arrow is aimed at the place where the cell
        // ends up.
        editor->moveScrollView(cell, false);
        layer.pointAndPress(cell->getButton());
    });
    // Summoning and equipping go through the same button of the deck editor, so both codes get the
    // same handler, which does not need to know the code.
    for (const int code : {kDungeonPopupSummon, kDungeonPopupEquip}) {
        TutorialLayer::SetActionHandler(code, [](TutorialLayer& layer) {
            const DeckView* editor = dungeonEditor();
            layer.pointAndPress(editor != nullptr ? editor->getParts().equipButton : nullptr);
        });
    }
    TutorialLayer::SetActionHandler(kDungeonPopupSelectSlot4, [](TutorialLayer& layer) {
        const DeckView* editor = dungeonEditor();
        // The size is checked before at(3), which would throw on a shorter list. With three cells
        // held is false, and the layer is given null instead.
        const bool held = editor != nullptr && static_cast<int>(editor->getUnitSlotCells().size()) >= kDungeonSlot;
        const CellUnit* cell = held ? editor->getUnitSlotCells().at(kDungeonSlot - 1) : nullptr;
        layer.pointAndPress(cell != nullptr ? cell->getButton() : nullptr);
    });
    TutorialLayer::SetActionHandler(kDungeonGo, [](TutorialLayer& layer) {
        const ContentDeckPopup* team = dungeonTeam();
        layer.pointAndPress(team != nullptr ? team->getFreeButton() : nullptr);
    });
    TutorialLayer::SetActionHandler(kQuestPopupAccept, [](TutorialLayer& layer) {
        const auto* board = hudPopup<TownQuestPopup>(kQuestBoard);
        // Offers the first visible quest in slot order: if slot 0 is hidden and slot 1 shows, slot
        // 1 gets the pointer. The board test sits in the loop condition, so a missing board falls
        // through to the same one-step jump as a board with no visible quest.
        for (int slot = 0; board != nullptr && slot < TownQuestPopup::kCells; ++slot) {
            const CellQuest* cell = board->getCell(slot);
            if (cell == nullptr || !cell->isVisible()) continue;
            layer.pointAndPress(cell->getAcceptButton());
            return;
        }
        layer.jumpSteps(1);
    });
    TutorialLayer::SetActionHandler(kQuestPopupClose, [](TutorialLayer& layer) {
        const auto* board = hudPopup<TownQuestPopup>(kQuestBoard);
        layer.pointAndPress(board != nullptr ? board->getCloseButton() : nullptr);
    });
    TutorialLayer::SetActionHandler(kQuestMenu, [](TutorialLayer& layer) {
        // The mission layer is fetched inside the callback, so it is the one the HUD has at that
        // moment; if there is none, nothing is opened.
        layer.pointAtMenuButton(kMissionsMenu, [] {
            if (LayerMission* missions = LayerMission::fromHud()) missions->showMissionLayer(kMissionQuestView);
        });
    });
    TutorialLayer::SetActionHandler(kEventPopupClose, [](TutorialLayer& layer) {
        EventPopup* events = eventList();
        // Looked up again: the list may have gone before the touch.
        layer.showArrow_Scene(events != nullptr ? events->getCloseButton() : nullptr, [] {
            // The handler is called directly with no sender, so onClick_Close must not depend on
            // one.
            if (EventPopup* shown = eventList()) shown->onClick_Close(nullptr);
        });
    });
    TutorialLayer::SetActionHandler(kLvRewardPopupStart, [](TutorialLayer& layer) {
        // The larger of the two offsets is used so that lists of either length work. With a
        // minimum of -400 and a maximum of 0 the list goes to 0, its bottom; a short list with a
        // minimum of 300 stays at 300. This happens before the row is pointed at, so the arrow
        // meets it in its final place.
        EventPopup* events = eventList();
        // The list opens on its first rows; the end is its bottom, where a short list's top stays.
        if (platform::ScrollView* list = events != nullptr ? events->getScrollView() : nullptr)
            list->setContentOffset(platform::Vec2(0.0f, std::max(list->getMinContainerOffset().y,
                                                                 list->getMaxContainerOffset().y)),
                                   false);
        // The row is held by the step's pointer while the step shows.
        EventPopupList* row = events != nullptr ? events->getLvRewardButton() : nullptr;
        layer.showArrow_Scene(row, [row] {
            if (row != nullptr) row->onClick_Bg(nullptr);
        });
    });
    TutorialLayer::SetActionHandler(kLvRewardPopupClose, [](TutorialLayer& layer) {
        const auto* detail = hudPopup<EventDetailPopup>(EventDetailPopup::kName);
        layer.pointAndPress(detail != nullptr ? detail->getCloseButton() : nullptr);
    });
    TutorialLayer::SetActionHandler(kCraftMenuSelectTab2, [](TutorialLayer& layer) {
        // The crafting tab lays its tab bar out as it opens.
        layer.afterDelay(kTabBarSettles, [&layer] {
            // Looked up after the delay, because a tab fetched earlier could be missing or not yet
            // in place. The callback holds the layer by reference, so it may run only while the
            // layer exists.
            const LayerMaking* crafting = LayerMaking::fromHud();
            const LayerMakingTab* bar = crafting != nullptr ? crafting->getTabBar() : nullptr;
            MakingTab* tab = bar != nullptr ? bar->getTab(kEquipmentCraftMenu) : nullptr;
            // The touch calls the tab's own startCallback instead of pressing a button, and works
            // on the tab found after the delay.
            layer.showArrow_Scene(tab, [tab] {
                if (tab != nullptr) tab->startCallback();
            });
        });
    });
    TutorialLayer::SetActionHandler(kMainquestMenuDetailPopup, [](TutorialLayer& layer) {
        const LayerMission* missions = LayerMission::fromHud();
        layer.pointAndPress(missions != nullptr ? missions->getMainQuestNodes().mapButton : nullptr);
    });
    TutorialLayer::SetActionHandler(kShortcutSelect, [](TutorialLayer& layer) {
        // The mission tab lays its quest view out as it opens.
        layer.afterDelay(kTabBarSettles, [&layer] {
            // The nodes are read after the wait, unlike in the map button step above, which reads
            // them at once.
            const LayerMission* missions = LayerMission::fromHud();
            layer.pointAndPress(missions != nullptr ? missions->getMainQuestNodes().actionButton : nullptr);
        });
    });
    TutorialLayer::SetActionHandler(kUnitPopupEquipmentPopupReinforcePopupYes, [](TutorialLayer& layer) {
        // The upgrade popup comes from its shared accessor and not from a HUD lookup by name; the
        // close step below does the same.
        const EquipUpgradePopup* upgrade = EquipUpgradePopup::shared();
        layer.pointAndPress(upgrade != nullptr ? upgrade->getReinforceButton() : nullptr);
    });
    TutorialLayer::SetActionHandler(kUnitPopupEquipmentPopupReinforcePopupClose, [](TutorialLayer& layer) {
        const EquipUpgradePopup* upgrade = EquipUpgradePopup::shared();
        layer.pointAndPress(upgrade != nullptr ? upgrade->getCloseButton() : nullptr);
    });
    TutorialLayer::SetActionHandler(kTouchPubEquipment, [](TutorialLayer& layer) {
        const auto* exchange = hudPopup<TownPubEquipmentPopup>(TownPubEquipmentPopup::kName);
        // A missing exchange closes the step here, so the change button is read from an existing
        // popup.
        if (exchange == nullptr) {
            closeWithout(layer, "pub equipment exchange");
            return;
        }
        layer.pointAndPress(exchange->getChangeButton());
    });
    return true;
}();

}  // namespace
