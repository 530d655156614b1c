/*
 * Builds the walk's list of named openers and gives the helpers that tap buttons, find popups and
 * keep watch on their lives. An opener returns its screen when it has one at hand, as the damage
 * meter and the tabs do, and otherwise null, so the popup it raised has to be looked up
 * afterwards. For that, the set from shownPopups is taken before the opening and handed to
 * newlyShown after it. PopupWatch gathers popups while they are in the running scene and later
 * reports those that outlive their place in it.
 */
#include "screen_walker.h"

#include <set>
#include <utility>

#include "battle/damage_meter.h"
#include "features/content_entry/content_deck_popup.h"
#include "platform/runtime/director.h"
#include "platform/scene/scene.h"
#include "platform/ui/menu_item.h"
#include "popup_census.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene_ui.h"
#include "scene/hud_hook_lists.h"
#include "scene/menu/e_menu.h"
#include "scene/menu/menu_layer.h"
#include "scene/popup_base.h"
#include "scene/town/town_facility_routing.h"
#include "screen_walk_setups.h"
#include "support/life_mark.h"
#include "toolkit/zub_button_item.h"
#include "ui/popup_manager.h"

namespace screen_walk {

namespace {

// The NPC types the road knows, 1 to 13, and a margin for one added after them.
constexpr int kFacilityTypes = 16;

// A popup's opening, found once it shows.
std::function<platform::Node*()> opening(std::function<void(GameSceneUI&)> open) {
    // Null comes back whether or not the popup opened, so it is no sign of failure. The HUD is
    // looked up when the opener runs, not when the list is built.
    return [open = std::move(open)]() -> platform::Node* {
        if (GameSceneUI* hud = GameSceneUI::getInstance()) open(*hud);
        return nullptr;
    };
}

// Depth first, and a hidden node cuts off its whole subtree. A popup nested in the screen is cut
// off too, as its buttons belong to it; the comparison with the screen keeps a screen that is
// itself a popup from yielding nothing. A disabled item is left out, but its children are still
// visited.
void collectButtons(platform::Node* node, platform::Node* screen, std::vector<platform::MenuItem*>& into) {
    if (!node->isVisible()) return;
    if (node != screen && dynamic_cast<PopupBase*>(node) != nullptr) return;
    if (auto* item = dynamic_cast<platform::MenuItem*>(node); item != nullptr && item->isEnabled())
        into.push_back(item);
    for (platform::Node* child : node->getChildren()) collectButtons(child, screen, into);
}

// Takes hidden popups as well and goes on below each one found, so a popup nested in another is
// listed after its parent. Callers test visibility themselves.
void collectPopups(platform::Node* node, std::vector<PopupBase*>& into) {
    if (auto* popup = dynamic_cast<PopupBase*>(node)) into.push_back(popup);
    for (platform::Node* child : node->getChildren()) collectPopups(child, into);
}

}  // namespace

std::vector<Opener> openers() {
    std::vector<Opener> all;
    // The field's damage button shows the meter and closes it when open: the walk starts from it shown.
    // First of all: every field draw hides the meter with the field's HUD mode, and the button then
    // toggles a meter nobody sees.
    all.push_back({"damage meter button", []() -> platform::Node* {
                       GameSceneUI* hud = GameSceneUI::getInstance();
                       DamageMeter* meter = hud != nullptr ? hud->getDamageMeter() : nullptr;
                       ZubNode::ZubButtonItem* button = hud != nullptr ? hud->getBottomButton(GameSceneUI::BTN_DAMAGE) : nullptr;
                       if (meter == nullptr || button == nullptr || !button->isVisibleInTree()) return nullptr;
                       // The button toggles, so it is pressed only while the meter is closed;
                       // pressing it on an open meter would hide what the walk is to start from.
                       if (!meter->isOpen()) press(button);
                       return meter->isVisibleInTree() && meter->isOpen() ? meter : nullptr;
                   }});
    for (const GameSceneUI::PrebuiltSlot& slot : GameSceneUI::prebuiltSlots()) {
        const std::string name = slot.name;
        const SlotSetUp setUp = slotSetUp(name);
        all.push_back({"slot " + name, opening([name, setUp](GameSceneUI& hud) {
                           auto* popup = dynamic_cast<PopupBase*>(hud.getPrebuilt(name));
                           if (popup == nullptr) return;
                           // A slot's set-up stands in for showPopup and has to show the popup
                           // itself. The content decks further down differ: their set-up runs
                           // first and the popup is shown after it.
                           if (setUp) {
                               setUp(hud, *popup);
                           } else {
                               popup->showPopup();
                           }
                       })});
    }
    for (const std::string& name : hud_hooks::screenNames())
        all.push_back({"screen " + name, opening([name](GameSceneUI& hud) { hud.pushScreen(name); })});
    for (const std::string& name : hud_hooks::valueScreenNames()) {
        // Read once while the list is built and copied into the opener, so each run of it pushes
        // the same value and flag.
        const ScreenValue value = screenValue(name);
        all.push_back({"value screen " + name, opening([name, value](GameSceneUI& hud) {
                           hud.pushScreen(name, value.value, value.flag);
                       })});
    }
    // The field's daily event button reads the week and opens its popup, as the day's turn does.
    all.push_back({"daily event button", opening([](GameSceneUI& hud) { hud.onClick_DailyBuff(); })});
    all.push_back({"legend quest list", opening([](GameSceneUI& hud) {
                       if (PopupBase* popup = GameSceneUI::makeLegendQuestPopup()) hud.addPopup(popup, true);
                   })});
    // Both ends are included, which counts on the menu values between HEROES and SHOP having no
    // gaps.
    for (int menu = static_cast<int>(E_MENU::HEROES); menu <= static_cast<int>(E_MENU::SHOP); ++menu) {
        all.push_back({"tab " + std::to_string(menu), [menu]() -> platform::Node* {
                           GameSceneUI* hud = GameSceneUI::getInstance();
                           if (hud == nullptr || hud->getBottomMenuButton(menu) == nullptr) return nullptr;
                           hud->onClick_BottomMenu(hud->getBottomMenuButton(menu));
                           return hud->getMenuLayer(menu);
                       }});
    }
    for (int deck = 0; deck < ContentDeckManager::DECK_COUNT; ++deck) {
        const SlotSetUp setUp = deckSetUp(deck);
        all.push_back({"content entry " + std::to_string(deck), opening([deck, setUp](GameSceneUI& hud) {
                           ContentDeckManager* decks = hud.getContentDeckManager();
                           PopupBase* popup =
                               decks != nullptr ? decks->getDeck(static_cast<ContentDeckManager::Deck>(deck))
                                                : nullptr;
                           if (popup == nullptr) return;
                           if (setUp) setUp(hud, *popup);
                           // An entry of this type is shown through the overload that takes a
                           // DeckChanged; any other popup takes the plain call.
                           if (auto* entry = dynamic_cast<ContentDeckPopup*>(popup)) {
                               entry->showPopup(ContentDeckPopup::DeckChanged{});
                           } else {
                               popup->showPopup();
                           }
                       })});
    }
    for (int type = 1; type <= kFacilityTypes; ++type) {
        all.push_back({"town facility " + std::to_string(type),
                       opening([type](GameSceneUI&) { town_facility::open(type, kWalkTown, kWalkNpc); })});
    }
    return all;
}

// Empty for a null or hidden screen. The pointers are plain ones into the node tree, so they hold
// only until a press or a frame removes a node.
std::vector<platform::MenuItem*> pressableButtons(platform::Node* screen) {
    std::vector<platform::MenuItem*> buttons;
    if (screen != nullptr) collectButtons(screen, screen, buttons);
    return buttons;
}

// Parent before children, first match wins, and hidden nodes count, unlike in tapNamed. A null
// start gives null.
platform::Node* findNamed(platform::Node* node, const std::string& name) {
    if (node == nullptr || node->getName() == name) return node;
    for (platform::Node* child : node->getChildren())
        if (platform::Node* found = findNamed(child, name)) return found;
    return nullptr;
}

// True says that a button of that name was pressed, not that anything came of it. It returns
// straight after the press, since the press may change the tree the list was gathered from.
bool tapNamed(platform::Node* screen, const std::string& name) {
    if (screen == nullptr) return false;
    for (platform::MenuItem* button : pressableButtons(screen)) {
        if (button->getName() != name) continue;
        press(button);
        return true;
    }
    return false;
}

// A popup that is listed but hidden gives null, the same as one not listed at all.
PopupBase* shownOnHud(const char* name) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    PopupBase* popup = hud != nullptr ? hud->getPopup(name) : nullptr;
    return popup != nullptr && popup->isVisible() ? popup : nullptr;
}

void press(platform::MenuItem* button) {
    if (auto* item = dynamic_cast<ZubNode::ZubButtonItem*>(button)) {
        item->runClickListener();
    } else {
        button->activate();
    }
    // A confirmation's own yes may ask once more.
    PopupManager* system = PopupManager::getInstance();
    // Two rounds at most: a first alert is answered, then the one its yes may raise, and a third
    // would stay open. An alert already up before the press is answered as well.
    for (int asked = 0; asked < 2 && system->isAlertPopup(); ++asked) {
        ZubNode::ZubButtonItem* yes = system->getAlertButtonYes();
        if (yes == nullptr || !yes->isVisibleInTree()) break;
        yes->runClickListener();
    }
}

// The HUD's list is asked first and then the whole scene, for popups the HUD doesn't list. The
// inScene test is needed only for the list, which can hold popups outside the scene.
PopupBase* newlyShown(const std::set<const PopupBase*>& before) {
    if (GameSceneUI* hud = GameSceneUI::getInstance()) {
        for (PopupBase* popup : hud->popupList)
            if (popup->isVisible() && inScene(popup) && !before.contains(popup)) return popup;
    }
    for (PopupBase* popup : scenePopups())
        if (popup->isVisible() && !before.contains(popup)) return popup;
    return nullptr;
}

std::set<const PopupBase*> shownPopups() {
    std::set<const PopupBase*> shown;
    for (PopupBase* popup : scenePopups())
        if (popup->isVisible()) shown.insert(popup);
    return shown;
}

std::vector<PopupBase*> scenePopups() {
    std::vector<PopupBase*> popups;
    if (platform::Scene* scene = platform::Director::getInstance()->getRunningScene())
        collectPopups(scene, popups);
    return popups;
}

// With no running scene the answer is false, because the climb ends before a null node could equal
// the null scene.
bool inScene(const platform::Node* node) {
    const platform::Scene* scene = platform::Director::getInstance()->getRunningScene();
    for (; node != nullptr; node = node->getParent())
        if (node == scene) return true;
    return false;
}

void PopupWatch::watchScene() {
    for (PopupBase* popup : scenePopups()) {
        const auto found = watched.find(popup);
        // A new popup may take the place of one that is gone.
        if (found != watched.end() && *found->second.alive) continue;
        // A popup that already carries a user object is not taken into the watch, so lifeOf gives
        // null for it.
        if (popup->getUserObject() != nullptr) continue;
        // The class name is kept beside the life flag because a destroyed popup can no longer be
        // asked for it.
        watched[popup] = {classOf(*popup), support::markLife(*popup)};
    }
}

// The pointer serves only as a key and is not followed, so a popup already gone may be asked
// about. The flag handed out is shared and can still be read after the popup dies.
std::shared_ptr<const bool> PopupWatch::lifeOf(const PopupBase* popup) const {
    const auto found = watched.find(popup);
    return found != watched.end() && *found->second.alive ? found->second.alive : nullptr;
}

std::vector<std::string> PopupWatch::leaked() const {
    std::vector<std::string> leaks;
    // The life flag has to be tested first: inScene follows the pointer, which is dangling once
    // the popup is gone.
    for (const auto& [popup, watch] : watched)
        if (*watch.alive && !inScene(popup)) leaks.push_back(watch.className + " lives out of the scene");
    if (GameSceneUI* hud = GameSceneUI::getInstance()) {
        for (const PopupBase* popup : hud->popupList)
            if (!inScene(popup))
                leaks.push_back(classOf(*popup) + " is listed by the HUD out of the scene");
    }
    return leaks;
}

// Popups that have died still count here, and the set sorts the names and drops repeats: three
// watched popups of one class give one name.
std::vector<std::string> PopupWatch::classesSeen() const {
    std::set<std::string> classes;
    for (const auto& [popup, watch] : watched) classes.insert(watch.className);
    return {classes.begin(), classes.end()};
}

}  // namespace screen_walk
