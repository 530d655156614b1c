#pragma once
// The screen walker's hands: the ways the running main scene opens screens, taken from what the
// game registers, the buttons a player could press on an open screen, and a watch on the popups
// that tells which outlive their screens without holding any of them.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class PopupBase;

namespace platform {
class MenuItem;
class Node;
}  // namespace platform

namespace screen_walk {

// One way into a screen: a HUD slot, a screen factory, a bottom-menu tab, a town facility.
struct Opener {
    std::string name;
    // Opens the screen in the running main scene. Answers a tab's root; a popup may show only
    // when its read is answered, and is found then (newlyShown).
    std::function<platform::Node*()> open;
};

// Every opener of the HUD's registries and the town's facility road, in a fixed order. A slot
// whose screen needs a record or an argument opens through its set-up (screen_walk_setups.h).
std::vector<Opener> openers();
// The taps on the buttons under the minimap that open the passes; each taps nothing unless the HUD
// shows its button (ScreenWalkTest::enterPassWorld).
std::vector<Opener> passButtonOpeners();
// The leader walking up into the tribe tower's entrance, as the player walks it; it walks nowhere
// unless the team stands in the tower's entry field (ScreenWalkTest::enterTowerWorld).
Opener towerEntranceOpener();
// The taps on the pub's NPCs as the player makes them, one per kind whose tap opens a screen; each
// taps nothing unless the team stands in the pub (ScreenWalkTest::enterPubWorld).
std::vector<Opener> pubNpcOpeners();
// The main scene's own flows that open a screen: the arena's season ranking opened and the main
// quest finished; each opens what it opens only in the world of those flows (enterFlowsWorld).
std::vector<Opener> flowOpeners();

// The buttons of the screen a player could press now, in tree order: shown up to the screen,
// enabled, and not part of another popup standing on it.
std::vector<platform::MenuItem*> pressableButtons(platform::Node* screen);
// A press as the player makes it, followed by a yes to the confirmation it raises, if any.
void press(platform::MenuItem* button);
// The node of that name in the tree from `node` (itself first); null when none.
platform::Node* findNamed(platform::Node* node, const std::string& name);
// Taps the screen's pressable button of that name, as the player does; false when it offers none.
bool tapNamed(platform::Node* screen, const std::string& name);
// The shown popup of that name the HUD lists; null when none shows.
PopupBase* shownOnHud(const char* name);

// The popups standing in the running scene now, shown or not; those shown.
std::vector<PopupBase*> scenePopups();
std::set<const PopupBase*> shownPopups();
// The popup that came to show since `before`, front of the HUD's list first, then any other of
// the scene; null when none did.
PopupBase* newlyShown(const std::set<const PopupBase*>& before);

// Whether the node hangs in the running scene.
bool inScene(const platform::Node* node);

// Each popup watched by a mark it owns, which tells when the popup is gone.
class PopupWatch {
public:
    // Marks the popups of the running scene not yet marked.
    void watchScene();
    // The watched popup's life: true until it is gone; null for a popup not watched.
    std::shared_ptr<const bool> lifeOf(const PopupBase* popup) const;
    // The popups alive but out of the scene, and those the HUD lists that are out of it: each
    // held by something that nothing reaches any more.
    std::vector<std::string> leaked() const;
    // The classes of every popup watched so far.
    std::vector<std::string> classesSeen() const;

private:
    struct Watched {
        std::string className;
        std::shared_ptr<const bool> alive;
    };
    std::map<const PopupBase*, Watched> watched;
};

}  // namespace screen_walk
