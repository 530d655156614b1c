// The screens of the layers above that the HUD opens by name (plain, or made from a number and a
// flag), and the world-map popup's openers.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "scene/game_scene_ui.h"
#include "scene/hud_hook_lists.h"
#include "scene/popup_base.h"

namespace {

template <class Factory>
using FactoryMap = std::map<std::string, Factory>;

// The map lives inside the function so that it is built on first use. Registration therefore works
// even during static initialisation of other source files.
FactoryMap<GameSceneUI::ScreenFactory>& screenFactories() {
    static FactoryMap<GameSceneUI::ScreenFactory> factories;
    return factories;
}

FactoryMap<GameSceneUI::ValueScreenFactory>& valueScreenFactories() {
    static FactoryMap<GameSceneUI::ValueScreenFactory> factories;
    return factories;
}

// A null factory unregisters the name. Answers the factory the name had before.
template <class Factory>
Factory replaceFactory(FactoryMap<Factory>& factories, const std::string& name, Factory factory) {
    const auto found = factories.find(name);
    // Copied before the map changes, because the assignment overwrites the entry and the erase
    // invalidates the iterator. Registering A, then B, then null under one name answers null, A
    // and B in turn.
    const Factory before = found != factories.end() ? found->second : nullptr;
    if (factory) {
        factories[name] = factory;
    } else if (found != factories.end()) {
        factories.erase(found);
    }
    return before;
}

template <class Factory>
std::vector<std::string> namesOf(const FactoryMap<Factory>& factories) {
    // The map is ordered by key, so the names come out sorted and without duplicates.
    std::vector<std::string> names;
    for (const auto& [name, factory] : factories) names.push_back(name);
    return names;
}

// These three hooks stay null until their setters run, so each use below tests its hook first.
GameSceneUI::MapOpener mapOpener = nullptr;
GameSceneUI::MapTileFinder mapTileFinder = nullptr;
GameSceneUI::MapRedrawer mapRedrawer = nullptr;

}  // namespace

GameSceneUI::ScreenFactory GameSceneUI::SetScreenFactory(const std::string& name, ScreenFactory factory) {
    return replaceFactory(screenFactories(), name, factory);
}

// Makes the screen but attaches it to nothing; placing it is up to the caller. An unregistered
// name is logged as information, a factory that yields null as a warning, and both answer null.
platform::Node* GameSceneUI::makeScreen(const std::string& name) const {
    const auto& factories = screenFactories();
    const auto found = factories.find(name);
    if (found == factories.end()) {
        platform::Log::info("HUD: no " + name + " is built; nothing opens");
        return nullptr;
    }
    // Callable without a test, since replaceFactory erases an entry instead of storing a null
    // factory.
    platform::Node* screen = found->second();
    if (screen == nullptr) platform::Log::warning("HUD: " + name + " could not be made");
    return screen;
}

// Only a PopupBase can be pushed. Any other node is refused with a warning, and null tells the
// caller that nothing was opened.
PopupBase* GameSceneUI::pushScreen(const std::string& name) {
    platform::Node* screen = makeScreen(name);
    if (screen == nullptr) return nullptr;
    auto* popup = dynamic_cast<PopupBase*>(screen);
    if (popup == nullptr) {
        platform::Log::warning("HUD: " + name + " is no popup; it is not pushed");
        return nullptr;
    }
    addPopup(popup, true);
    return popup;
}

GameSceneUI::ValueScreenFactory GameSceneUI::SetValueScreenFactory(const std::string& name,
                                                                   ValueScreenFactory factory) {
    return replaceFactory(valueScreenFactories(), name, factory);
}

// Looks only in the value factories, a separate map from the one the plain overload uses. A name
// registered in one is not found through the other, though the same name may stand in both.
PopupBase* GameSceneUI::pushScreen(const std::string& name, int value, bool flag) {
    const auto& factories = valueScreenFactories();
    const auto found = factories.find(name);
    if (found == factories.end()) {
        platform::Log::info("HUD: no " + name + " is built; nothing opens");
        return nullptr;
    }
    PopupBase* popup = found->second(value, flag);
    if (popup == nullptr) {
        platform::Log::warning("HUD: " + name + " could not be made");
        return nullptr;
    }
    addPopup(popup, true);
    return popup;
}

void GameSceneUI::SetMapOpener(MapOpener opener) { mapOpener = opener; }

void GameSceneUI::SetMapTileFinder(MapTileFinder finder) { mapTileFinder = finder; }

// Null can mean that the popup is not prebuilt, that no finder is set, or that the finder itself
// answered null.
const MapTileLook* GameSceneUI::findMapTile(bool dungeonGrid, int x, int y) const {
    auto* popup = dynamic_cast<PopupBase*>(getPrebuilt("WorldMapPopup"));
    if (popup == nullptr || mapTileFinder == nullptr) return nullptr;
    return mapTileFinder(popup, dungeonGrid, x, y);
}

void GameSceneUI::SetMapRedrawer(MapRedrawer redrawer) { mapRedrawer = redrawer; }

// Does nothing, and logs nothing, when the popup or the hook is missing, unlike openMap.
void GameSceneUI::redrawMap(MapKind kind) {
    auto* popup = dynamic_cast<PopupBase*>(getPrebuilt("WorldMapPopup"));
    if (popup != nullptr && mapRedrawer != nullptr) mapRedrawer(popup, kind);
}

// The hook variables are private to this source file, so they have to be listed from here. The
// factory maps are reported by name through the two functions below.
void hud_hooks::listScreens(HookSlots& into) {
    addHookSlot(into, "GameSceneUI", "mapOpener", mapOpener);
    addHookSlot(into, "GameSceneUI", "mapTileFinder", mapTileFinder);
    addHookSlot(into, "GameSceneUI", "mapRedrawer", mapRedrawer);
}

std::vector<std::string> hud_hooks::screenNames() { return namesOf(screenFactories()); }

std::vector<std::string> hud_hooks::valueScreenNames() { return namesOf(valueScreenFactories()); }

void GameSceneUI::openMap(MapKind kind, int mode) { openMap(kind, mode, MapFocus{}); }

// Uses the prebuilt popup and never creates one, so both the popup and the opener must be in place
// beforehand; otherwise the call ends with a log line.
void GameSceneUI::openMap(MapKind kind, int mode, const MapFocus& focus) {
    auto* popup = dynamic_cast<PopupBase*>(getPrebuilt("WorldMapPopup"));
    if (popup == nullptr || mapOpener == nullptr) {
        platform::Log::info("HUD: no world map to open");
        return;
    }
    mapOpener(popup, kind, mode, focus);
}
