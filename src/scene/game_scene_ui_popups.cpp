// The HUD's popup stack: the list's order says which popup is on top.
#include <algorithm>
#include <map>
#include <string>

#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "data/world/info_npc.h"
#include "data/world/info_town.h"
#include "scene/game_scene_ui.h"
#include "scene/hero_effects/summon_unit_effect.h"
#include "scene/hero_effects/upgrade_effect.h"
#include "scene/hud/die_popup.h"
#include "scene/hud_hook_lists.h"
#include "scene/menu/menu_layer.h"
#include "scene/popup_base.h"
#include "scene/town/town_facility_routing.h"

namespace {

// Keeps the HUD's popups and menu layers and decides which of them are shown, hidden or found by
// name. Popups live in popupList, where the first visible entry counts as the top one; menu layers
// follow currentMenu, and layer popups are chosen by their own type. Windows built ahead of time
// are fetched by slot name and handed to openers held in file-level hooks, which have to be set
// before the matching show call does more than log a warning. ListHooks reports these hooks
// together with the closers registered by popup name.
std::map<std::string, GameSceneUI::NamedPopupCloser>& namedPopupClosers() {
    // Created on first use, so a closer registered while other files' statics are still being
    // built finds a finished map.
    static std::map<std::string, GameSceneUI::NamedPopupCloser> closers;
    return closers;
}

bool closesByOwnClass(const std::string& name) {
    const std::vector<std::string>& names = GameSceneUI::OwnClosingPopupNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// Read in two places: hidePopup by name looks for a closer just for these names, and ListHooks
// reports one entry for each. A closer registered under a name outside this list is stored but not
// called by hidePopup.
const std::vector<std::string>& GameSceneUI::OwnClosingPopupNames() {
    static const std::vector<std::string> names = {"DungeonLabPopup",   "MonParkPopup",
                                                   "GMRaidPopup",       "EventDetailPopup",
                                                   "MinimapEventPopup", "RuinsExpeditionEventPopup",
                                                   "BuffSelectEventPopup"};
    return names;
}

void GameSceneUI::SetNamedPopupCloser(const std::string& name, NamedPopupCloser closer) {
    if (closer) {
        namedPopupClosers()[name] = closer;
    } else {
        // An empty closer removes the entry instead of storing it, so an entry in the map always
        // means there is something to call.
        namedPopupClosers().erase(name);
    }
}

// Takes a popup that has no parent yet or is already a child of this HUD; one that hangs under
// another node is refused with a warning. Adding the same popup twice is harmless: it is neither
// listed nor attached again, and show still opens it.
void GameSceneUI::addPopup(PopupBase* popup, bool show) {
    if (!popup) return;
    platform::Node* parent = popup->getParent();
    if (parent != nullptr && parent != this) {
        platform::Log::warning("HUD: a popup of another parent is not added: " + popup->getName());
        return;
    }
    if (!popupList.contains(popup)) popupList.pushBack(popup);
    if (parent == nullptr) addChild(popup);
    popup->setRemove(true);
    if (show) popup->showPopup();
}

bool GameSceneUI::isPopup() const {
    for (const PopupBase* popup : popupList) {
        if (popup->isVisible()) return true;
    }
    return false;
}

void GameSceneUI::hidePopup() {
    for (PopupBase* popup : popupList) {
        if (!popup->isVisible()) continue;
        popup->hidePopup();
        // Stops after one popup, which also keeps the loop from going on over a list that the hide
        // may have changed.
        return;
    }
}

void GameSceneUI::hidePopup(const std::string& name) {
    PopupBase* popup = getPopup(name);
    if (popup == nullptr) return;
    if (closesByOwnClass(name)) {
        const auto found = namedPopupClosers().find(name);
        // The registered closer takes the place of the popup's own hidePopup; the two are not both
        // run from here.
        if (found != namedPopupClosers().end()) return found->second(popup);
        platform::Log::info("HUD: " + name + " has no closer of its own; closed as any popup");
    }
    popup->hidePopup();
}

// Finds hidden popups as well as visible ones. With two entries of the same name the one nearer
// the front is returned, and with none the result is null.
PopupBase* GameSceneUI::getPopup(const std::string& name) const {
    for (PopupBase* popup : popupList) {
        if (popup->getName() == name) return popup;
    }
    return nullptr;
}

void GameSceneUI::allPopupClose(bool keepDiePopup) {
    for (MenuLayer* layer : menuLayers) {
        // Cleared before the hide, so the hide has no callback left to run that could open
        // something else while everything is closing.
        layer->setHideCallback(nullptr);
        layer->hideMenuLayer();
    }
    for (MenuLayer* layer : layerPopups) layer->hideMenuLayer();
    // Backwards: a hidden entry moves to the back or leaves, which moves only the entries after it.
    for (std::size_t index = popupList.size(); index-- > 0;) {
        // One hide may take out more than its own entry, so the index is checked against the
        // present size each time. With A, B, C in the list, hiding B at index 1 may give A, C, B;
        // index 0 is still A, and nothing is missed.
        if (index >= popupList.size()) continue;
        PopupBase* popup = popupList.at(index);
        if (!popup->isVisible()) continue;
        // Held while it hides: the list's reference may be its last, and a popup's own hide may
        // still read its members after the base has taken it out.
        const platform::RefPtr<PopupBase> held(popup);
        popup->setHideCallback(nullptr);
        popup->hidePopup();
    }
    if (!keepDiePopup && diePopup) diePopup->hidePopup();
    if (upgradeEffect) upgradeEffect->setVisible(false);
    if (summonUnitEffect) summonUnitEffect->setVisible(false);
    // Reset before the bottom bar is drawn, so the bar is drawn with no menu chosen.
    currentMenu = 0;
    drawBottomUI();
}

bool GameSceneUI::isMenuLayer() const {
    for (const MenuLayer* layer : menuLayers) {
        if (layer->isVisible()) return true;
    }
    return false;
}

// Works by choosing menu 0 and redrawing: drawMenuLayer then hides the menu layers whose type is
// not 0.
void GameSceneUI::hideMenuLayer() {
    currentMenu = 0;
    drawBottomUI();
    drawMenuLayer();
    hideAllLayerPopup();
}

// Shows the first layer whose type equals currentMenu and hides those of other types. When no
// layer matches, nothing is shown and all of them are hidden.
void GameSceneUI::drawMenuLayer() {
    hideAllLayerPopup();
    MenuLayer* shown = nullptr;
    for (MenuLayer* layer : menuLayers) {
        if (static_cast<int>(layer->getMenuType()) != currentMenu) continue;
        shown = layer;
        break;
    }
    // The show comes first: a tab opened from another one jumps in instead of sliding.
    if (shown) shown->showMenuLayer();
    for (MenuLayer* layer : menuLayers) {
        if (static_cast<int>(layer->getMenuType()) != currentMenu) layer->hideMenuLayer();
    }
}

// Shows the layers of the given type and hides the rest, so a type that no layer has closes them
// all.
void GameSceneUI::drawLayerPopup(E_MENU type) {
    for (MenuLayer* layer : layerPopups) {
        if (layer->getMenuType() == type) {
            layer->showMenuLayer();
        } else {
            layer->hideMenuLayer();
        }
    }
}

MenuLayer* GameSceneUI::getLayerPopup(E_MENU type) const {
    for (MenuLayer* layer : layerPopups) {
        if (layer->getMenuType() == type) return layer;
    }
    return nullptr;
}

bool GameSceneUI::isLayerPopup() const {
    for (const MenuLayer* layer : layerPopups) {
        if (layer->isShowing()) return true;
    }
    return false;
}

void GameSceneUI::hideLayerPopup() {
    // Touches just the first layer popup, and the check keeps at(0) from reading an empty list;
    // hideAllLayerPopup is the call that reaches the others.
    if (!layerPopups.empty()) layerPopups.at(0)->hideMenuLayer();
}

void GameSceneUI::hideAllLayerPopup() {
    for (MenuLayer* layer : layerPopups) layer->hideMenuLayer();
}

namespace {

// Each hook is null until its setter runs, and the show methods test for that before calling.
// Setting one to null again switches that window off.
GameSceneUI::NpcShopOpener npcShopOpener = nullptr;
GameSceneUI::EventCoinShopOpener eventCoinShopOpener = nullptr;
GameSceneUI::BingoRefresher bingoReader = nullptr;
GameSceneUI::BingoRefresher bingoDrawer = nullptr;
GameSceneUI::ArenaOpener arenaOpener = nullptr;
GameSceneUI::HeroOpener heroOpener = nullptr;
GameSceneUI::TownQuestOpener townQuestOpener = nullptr;

// The pre-built popup's own show; false when the HUD has none of that slot.
bool showPrebuiltPopup(const GameSceneUI& hud, const std::string& slot) {
    // The cast gives null both for an empty slot and for a node that is not a popup, so one check
    // covers both.
    auto* popup = dynamic_cast<PopupBase*>(hud.getPrebuilt(slot));
    if (popup == nullptr) {
        platform::Log::warning("HUD: no " + slot + " to show");
        return false;
    }
    popup->showPopup();
    return true;
}

}  // namespace

void GameSceneUI::SetShopOpeners(NpcShopOpener npcShop, EventCoinShopOpener eventCoinShop) {
    npcShopOpener = npcShop;
    eventCoinShopOpener = eventCoinShop;
}

void GameSceneUI::showTownShopPopup(E_NpcShopType type, int townIndex, int npcIndex) {
    auto* shop = dynamic_cast<PopupBase*>(getPrebuilt("TownShopPopup"));
    if (shop == nullptr || npcShopOpener == nullptr) {
        platform::Log::warning("HUD: no town shop to show");
        return;
    }
    // The opener gets the popup and is left to fill and show it; this method does not call
    // showPopup itself.
    npcShopOpener(shop, type, townIndex, npcIndex);
}

void GameSceneUI::showEventCoinShopPopup(E_NpcShopType type) {
    auto* shop = dynamic_cast<PopupBase*>(getPrebuilt("EventCoinShopPopup"));
    if (shop == nullptr || eventCoinShopOpener == nullptr) {
        platform::Log::warning("HUD: no event coin shop to show");
        return;
    }
    eventCoinShopOpener(shop, type);
}

void GameSceneUI::SetBingoRefreshers(BingoRefresher read, BingoRefresher draw) {
    bingoReader = read;
    bingoDrawer = draw;
}

void GameSceneUI::SetArenaOpener(ArenaOpener opener) { arenaOpener = opener; }
void GameSceneUI::SetHeroOpener(HeroOpener opener) { heroOpener = opener; }

// Looks in popupList, not among the pre-built slots, so it reaches the bingo popup only after
// addPopup has listed it. False tells the caller that no read was started.
bool GameSceneUI::readBingoAgain() const {
    PopupBase* bingo = getPopup("BingoEventPopup");
    if (bingo == nullptr || bingoReader == nullptr) return false;
    bingoReader(bingo);
    return true;
}

void GameSceneUI::drawBingoInfo() const {
    if (PopupBase* bingo = getPopup("BingoEventPopup"); bingo != nullptr && bingoDrawer != nullptr) bingoDrawer(bingo);
}

void GameSceneUI::showTownArenaPopup(int townIndex, int npcIndex) {
    auto* arena = dynamic_cast<PopupBase*>(getPrebuilt("TownArenaPopup"));
    if (arena == nullptr || arenaOpener == nullptr) {
        platform::Log::warning("HUD: no town arena to show");
        return;
    }
    // Stored after the checks, so a failed call leaves the former town in place, and before the
    // opener, which may already need it.
    townArenaTown = townIndex;
    arenaOpener(arena, townIndex, npcIndex);
}

void GameSceneUI::showUnitPopup(InfoUnit* hero) {
    auto* window = dynamic_cast<PopupBase*>(getPrebuilt("UnitPopup"));
    if (window == nullptr || heroOpener == nullptr || hero == nullptr) {
        platform::Log::warning("HUD: no hero window to show");
        return;
    }
    heroOpener(window, hero);
}

void GameSceneUI::showTownCostumePopup() { showPrebuiltPopup(*this, "TownCostumePopup"); }
void GameSceneUI::showTownGuildShopPopup() { showPrebuiltPopup(*this, "TownGuildShopPopup"); }
void GameSceneUI::showTownMultiShopPopup() { showPrebuiltPopup(*this, "TownMultiShopPopup"); }

void GameSceneUI::SetTownQuestOpener(TownQuestOpener opener) { townQuestOpener = opener; }

void GameSceneUI::showTownQuestPopup(InfoTown* town, int npcNum) {
    if (town == nullptr) {
        platform::Log::warning("HUD: no town for the quest board");
        return;
    }
    // Only the town's index goes on, so both overloads share one path and one set of checks.
    showTownQuestPopup(town->getTownIdx(), npcNum);
}

void GameSceneUI::showTownQuestPopup(int townIdx, int npcNum) {
    auto* board = dynamic_cast<PopupBase*>(getPrebuilt("TownQuestPopup"));
    if (board == nullptr || townQuestOpener == nullptr) {
        platform::Log::warning("HUD: no town quest board to show");
        return;
    }
    townQuestOpener(board, townIdx, npcNum);
}

void GameSceneUI::ListHooks(HookSlots& into) {
    // Generic because the hooks have different function types; the slot goes in by reference, so
    // addHookSlot gets the hook variable itself and not a copy.
    const auto add = [&into](const char* entry, auto& slot) { addHookSlot(into, "GameSceneUI", entry, slot); };
    add("npcShopOpener", npcShopOpener);
    add("eventCoinShopOpener", eventCoinShopOpener);
    add("bingoReader", bingoReader);
    add("bingoDrawer", bingoDrawer);
    add("arenaOpener", arenaOpener);
    add("heroOpener", heroOpener);
    add("townQuestOpener", townQuestOpener);
    for (const std::string& name : OwnClosingPopupNames()) {
        const std::string entry = "namedPopupCloser." + name;
        // Passes whether a closer is registered, for example under namedPopupCloser.MonParkPopup.
        // Counting leaves the map as it is, where indexing would add an empty closer for each
        // missing name.
        addHookSlot(into, "GameSceneUI", entry.c_str(), namedPopupClosers().count(name) != 0);
    }
    hud_hooks::listBuild(into);
    hud_hooks::listLegend(into);
    hud_hooks::listScreens(into);
    town_facility::ListHooks(into);
}

bool GameSceneUI::showLastQuestNpcPopup(InfoTown* town) {
    if (town == nullptr) return false;
    const std::vector<InfoNpc*>& npcs = town->getNpcs();
    // Walks from the back, so in a town with quest givers at places 1 and 4 the one at 4 is used.
    // Null entries are passed over.
    for (auto it = npcs.rbegin(); it != npcs.rend(); ++it) {
        if (*it != nullptr && (*it)->getNpcType() == static_cast<int>(E_NPCTYPE::QUEST)) {
            showTownQuestPopup(town, (*it)->getNpcNum());
            // True means that a quest giver was found; whether the board could open is decided,
            // and logged, inside showTownQuestPopup.
            return true;
        }
    }
    return false;
}
