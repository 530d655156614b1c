#pragma once
// The sweep's main scene with the walker's hands: each screen opened through its opener, each of
// its buttons pressed in turn on a fresh opening, and each request that sends swept. Beside the
// cover, every answer is checked for popups that outlive their screens and for a screen that no
// longer takes the tap that sent.
#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "message_sweep_fixture.h"
#include "net/messages/frame/message_screens.h"
#include "screen_walker.h"
#include "ui/rewarded_video.h"

namespace platform {
class MenuItem;
class Node;
class Ref;
}  // namespace platform

namespace screen_walk {

// Whether this build runs under the thread checks.
#if defined(__SANITIZE_THREAD__)
inline constexpr bool kThreadChecked = true;
#else
inline constexpr bool kThreadChecked = false;
#endif

// What walking one opener found.
struct Walked {
    // The class of the screen it opened (a popup or a tab); empty when nothing opened.
    std::string screenClass;
    std::size_t presses = 0;
    // The popup classes seen while it was walked: its screen and what its presses opened.
    std::set<std::string> classesSeen;
    // Whether its opening or a press sent a request the messages declare.
    bool sent = false;
    // The screens its presses opened, each walked in turn as a screen of its own, and the states
    // of its own screen that a press showed (a tab's controls).
    std::vector<Walked> seconds;
    bool state = false;
};

// The views the to-do list's rows fill, every row listed.
inline constexpr int kTodoListPages = 10;

class ScreenWalkTest : public message_sweep::SweepTest {
public:
    // The openers of the screens that open only from a row of a list the sample world leaves
    // empty; each opens nothing outside the world of full lists (enterListsWorld).
    static std::vector<Opener> listsWorldOpeners();
    // The openers of the lists built with the HUD (enterCraftedWorld): the costume shop, each
    // crafting view by its banner, and the shop tab's summon list.
    static std::vector<Opener> craftedWorldOpeners();
    // The names of the openers of the windows opened inside the event screens (eventInnerOpener).
    static const std::vector<std::string>& eventInnerOpenerNames();
    // The openers that press, as the player does, a control of a screen that shows it only in the
    // world of reached controls (enterControlsWorld); each opens nothing outside it.
    static std::vector<Opener> controlsWorldOpeners();
    // The inventory tab opened by its bottom-menu button and turned to its tab `tab`, as the player
    // turns it; null when the HUD offers neither.
    static platform::Node* inventoryOnTab(int tab);

protected:
    void SetUp() override;
    void TearDown() override;

    // Presses each button of the opener's screen once, with generated replies; with `sweepEach`,
    // sweeps each request an opening or a press sends and checks every answer. Without, it only
    // finds what opens and what sends, and a screen of a class walked before is not pressed again.
    // A screen a press opens is walked the same way, once per class; what its own presses open is
    // only seen. Without `sweepEach`, a press that leaves the screen showing controls it did not
    // offer before (a tab's) is followed by a walk of that state's buttons.
    Walked walk(const Opener& opener, bool sweepEach);
    // The sample world with the lists its screens' rows come from filled, read as the game reads
    // them: the pieces' read gives a piece high enough for the piece menu's transfer and
    // decomposition, the items' read a box the resource window recommends, the pets' read a
    // hatched pet, and the guild's read no guild. Put back at the case's end, or by leaveListsWorld.
    void enterListsWorld();
    void leaveListsWorld();
    // The world where every event the event list shows runs, read as the game reads it: its event
    // list's read answers so from now on, and is sent once. Left at the case's end.
    void enterEventWorld();
    // The same world with the team walked into the first town, as the offer of the nearest town
    // walks it: the events whose screens open only in town open there.
    void enterTownEventWorld();
    // The event world with the event pass, the premium pass, a season pass of the jumping kind and
    // the creature pass running, each at its second level, the player back from a break and the team
    // walked onto a hunting field with lap-time rewards: the buttons under the minimap show the passes
    // (passButtonOpeners). Left at the case's end, or before by leavePassWorld.
    void enterPassWorld();
    void leavePassWorld();
    // The sample world with the team walked into the tribe tower's entry field (towerEntranceOpener),
    // the sample hero standing there as its leader. Left at the case's end, or before by
    // leaveTowerWorld.
    void enterTowerWorld();
    void leaveTowerWorld();
    // The sample world where the rank content's read says last season's results were not shown, the
    // main quest's finish is answered into the next quest and the store prompt is due on it, the
    // community achievement with a step left (flowOpeners). Left at the case's end, or before by
    // leaveFlowsWorld.
    void enterFlowsWorld();
    void leaveFlowsWorld();
    // The town event world with the Santa shop open for the day, the boss raid's board read, and the
    // tile-digging board's first tile a monster's, dug open: the openers of eventInnerOpenerNames reach the windows opened
    // inside the event screens. Left at the case's end, or before by leaveEventInnerWorld.
    void enterEventInnerWorld();
    void leaveEventInnerWorld();
    // The event screen of that opener reached the way the player reaches it.
    Opener eventInnerOpener(std::size_t which);
    // The team walked onto the tile, entered before, as the world map's move walks it.
    void walkOnto(const InfoWorldMap& tile);
    // The town world with the team walked into the pub by the town's pub facility, the pub at its
    // first level with one NPC of each kind whose tap opens a screen (pubNpcOpeners).
    void enterPubWorld();
    // The sample world with a quest of each period for every to-do row, tied to the row's content
    // lock, and each read of a period answering the quests under way: the to-do list shows every
    // row, and each row's button leads to its content. Put back at the case's end.
    void enterTodoWorld();
    // The sample world with the costume, item, equipment and recipe tables' rows and the shop
    // table's summons as the packaged table files hold them, two more summons sold beside the one
    // they sell, and the main scene started anew on them, as the intro starts it: the costume shop's
    // cards, the crafting views' cells and the shop's summon banners are built with its HUD. Put
    // back at the case's end.
    void enterCraftedWorld();
    // The sample world in the state the controls of controlsWorldOpeners need to show and take a
    // tap: the sample hero high enough to rate, the guild arena's ranking read listing guilds, and the
    // sample piece of a grade the conversion to pieces takes, worn by the first team, and a custom
    // package on sale with a slot to pick.
    // The read put back at the case's end, or before by leaveControlsWorld; the hero's level goes
    // with the player's state.
    void enterControlsWorld();
    void leaveControlsWorld();
    // The to-do list opened by `list` and scrolled down by `page` views: the walker presses the rows
    // a player sees, and the list shows only a view of them at a time.
    Opener todoListPage(const Opener& list, int page);
    // The to-do list opened by `list` with every listed row shown at once, as the census walks it.
    Opener todoListWhole(const Opener& list);

    void answered(const message_sweep::MessageDriver& driver, const std::string& how,
                  message_sweep::ReplyTransport::Mode mode) override;
    void closed(const message_sweep::MessageDriver& driver, const std::string& how) override;
    const char* knownFault(const message_sweep::MessageDriver& driver) const override;

private:
    Walked walk(const Opener& opener, bool sweepEach, bool second);
    // The screen of class `secondClass` that the press of the opener's button at `index` opens,
    // with every request of the way there answered; null when it does not open.
    platform::Node* openSecond(const Opener& opener, std::size_t index, const std::string& secondClass);
    // Opens the screen afresh and presses its button at `index` (none for -1).
    void openAndPress(const Opener& opener, int index);
    // The buttons of the screen freshly opened; the screen once its button at `index` is pressed,
    // null when the press closed it or opened another over it.
    std::vector<platform::MenuItem*> freshButtons(const Opener& opener);
    platform::Node* pressedState(const Opener& opener, std::size_t index);
    // The screen the opening showed, once its reads are answered.
    void findScreen();
    void leaveTodoWorld();
    // Whether the screen of the last press stands: a tab stays with the HUD.
    bool screenStands() const;
    // The sweep of a driver whose read opens a popup of that class (none for empty), each failed
    // answer followed by the opening again.
    void sweepOpening(const message_sweep::MessageDriver& driver, const std::string& popupClass, Answers answers);
    // After a read that opens a popup ended in failure and the screens were closed: the same
    // opening again, answered, shows the popup, with the cover down and the HUD listing it once.
    void openedAgain(const message_sweep::MessageDriver& driver, const std::string& how);

    PopupWatch watch;
    // The screen and button of the last press, for the next tap.
    platform::Node* screen = nullptr;
    // The screen's life when it is a popup; a tab lives with the HUD.
    std::shared_ptr<const bool> screenLife;
    platform::MenuItem* button = nullptr;
    std::string screenClass;
    std::string openerName;
    std::set<const PopupBase*> shownBefore;
    // Those shown before the last press, and the class of the screen it opened.
    std::set<const PopupBase*> shownBeforePress;
    std::string pressOpened;
    std::set<std::string> secondsWalked;
    // The popup the driver swept now opens on its read, with those of its class the HUD listed
    // before the sweep (a slot's own popup); empty for a driver that opens none.
    std::string opensOnRead;
    std::set<const PopupBase*> listedBeforeRead;
    // Whether the answers are checked beyond the cover; the classes of the openers' screens pressed
    // so far without.
    bool checking = true;
    std::set<std::string> pressedClasses;
    bool inListsWorld = false;
    bool addedItemRows = false;
    bool addedPets = false;
    rewarded_video::Player previousPlayer = nullptr;
    // Whether the walk is of a screen's state after a press of its own (a tab's controls).
    bool walkingState = false;
    // The buttons the screen offered before the last press, and whether the press left it standing
    // with others.
    std::vector<platform::MenuItem*> buttonsBeforePress;
    bool pressShowedOther = false;
    bool inEventWorld = false;
    bool filledEventTable = false;
    bool addedTown = false;
    bool inTownEventWorld = false;
    bool inPassWorld = false;
    bool addedPassRows = false;
    bool addedTowerLeader = false;
    bool inFlowsWorld = false;
    bool addedCommunityRow = false;
    bool addedFlowOffers = false;
    float previousPromptFirst = 0.0f;
    float previousPromptInterval = 0.0f;
    decltype(MessageScreens::touchRewardToast) previousRewardToast;
    bool inEventInnerWorld = false;
    bool addedIndianaRows = false;
    bool addedPub = false;
    // Takes the pub's rows and what its replies wrote of the player away again.
    void leavePubWorld();
    // After a move's start: whether the team stands on a field of that type once the move's
    // requests are answered, with the screens it opened closed.
    bool settledInto(int fieldType);
    // Settles the requests out until the scene's first cloud has lifted, then closes the screens
    // and forgets what was sent.
    void settleUnderCloud();
    // The crafted world's rows, held until the scene whose cells point at them is gone.
    void leaveCraftedWorld();
    void releaseCraftedRecords();
    bool inCraftedWorld = false;
    std::vector<platform::Ref*> craftedRecords;
    bool inTodoWorld = false;
    bool inControlsWorld = false;
    bool addedCustomPackage = false;
    bool addedTodoQuests = false;
};

}  // namespace screen_walk
