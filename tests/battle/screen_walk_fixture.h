#pragma once
// The sweep's main scene with the walker's hands: each screen opened through its opener, each of
// its buttons pressed in turn on a fresh opening, and each request that sends swept. Beside the
// cover, every answer is checked for popups that outlive their screens and for a screen that no
// longer takes the tap that sent.
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "message_sweep_fixture.h"
#include "net/messages/frame/message_screens.h"
#include "screen_walker.h"
#include "ui/rewarded_video.h"

class ChattingPopup;

class PubDungeonBuffSelectPopup;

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
    // crafting view by its banner, the shop tab's summon list, and the hero window on its costume tab.
    static std::vector<Opener> craftedWorldOpeners();
    // The names of the openers of the windows opened inside the event screens (eventInnerOpener).
    static const std::vector<std::string>& eventInnerOpenerNames();
    // The names of the openers that choose the tribe tower and press a button of its floor menu
    // (towerFloorOpener).
    static const std::vector<std::string>& towerFloorOpenerNames();
    // The names of the openers of the wave run's windows (waveRunOpener): the offer between two
    // waves, fought out on the platform's clock, and the list of the buffs taken, by the wave
    // panel's buff button once the offer's buff is taken.
    static const std::vector<std::string>& waveRunOpenerNames();
    // The openers that press, as the player does, a control of a screen that shows it only in the
    // world of reached controls (enterControlsWorld); each opens nothing outside it.
    static std::vector<Opener> controlsWorldOpeners();
    // The openers that press, as the player does, a control no walk of its screen reaches: the team
    // window's passive button, the missions' town quest page's go button, and a monster of a dungeon
    // entry's floors, which lists one only in the world of reached rows (enterRowsWorld).
    static std::vector<Opener> rowsWorldOpeners();
    // The openers of the screens that show only at a content's end (enterResultsWorld): the lab run's
    // time list, from the result page of a run played through, and the carrot dungeon's sweep
    // confirmation. Each opens nothing outside that world.
    static std::vector<Opener> resultsWorldOpeners();
    // The openers of the pub dungeon run's windows (enterPubRunWorld): a run started from the pub
    // dungeon's entry and played until its first tile's clear offers the buffs, and the same with a
    // buff taken and the stage panel's buff button pressed; each plays nothing outside the pub.
    static std::vector<Opener> pubRunWorldOpeners();
    // The inventory tab opened by its bottom-menu button and turned to its tab `tab`, as the player
    // turns it; null when the HUD offers neither.
    static platform::Node* inventoryOnTab(int tab);
    // The portrait of the newest other player's line in the chat window and the window's block-list
    // button; each opens nothing outside the chat world (enterChatWorld).
    static std::vector<Opener> chatWorldOpeners();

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
    // the sample hero standing there as its leader, the tower tables' rows as the packaged table
    // files hold them, and the tower's read answering the player four floors up the tower open
    // every day, with the sample hero of its tribe: the floor menu's openers (towerFloorOpener) reach
    // its ranking and its angel floor. Left at the case's end, or before by leaveTowerWorld.
    void enterTowerWorld();
    void leaveTowerWorld();
    Opener towerFloorOpener(std::size_t which);
    // The sample world where the rank content's read says last season's results were not shown, the
    // main quest's finish is answered into the next quest and the store prompt is due on it, an
    // offer and a pay-back with its day rewards on sale for that finish, the community achievement
    // with a step left (flowOpeners). Left at the case's end, or before by leaveFlowsWorld.
    void enterFlowsWorld();
    void leaveFlowsWorld();
    // The town event world with the Santa shop open for the day, the boss raid's board read, and the
    // tile-digging board's first tile a monster's, dug open: the openers of eventInnerOpenerNames reach the windows opened
    // inside the event screens. The player holds hand-game coins and the shop's bells, and the hand game's plays, the
    // shop's attempts and the roulette's read and spin are answered so that a run ends in its summary and a spin wins
    // the one letter the roulette's read left the player without. Left at the case's end, or before by leaveEventInnerWorld.
    void enterEventInnerWorld();
    void leaveEventInnerWorld();
    // The event screen of that opener reached the way the player reaches it.
    Opener eventInnerOpener(std::size_t which);
    // The event list opened by its opener and its row of the event kind tapped once the list is
    // built; false when the list shows no such row.
    static bool tapEventRow(int kind);
    // The team walked onto the tile, entered before, as the world map's move walks it.
    void walkOnto(const InfoWorldMap& tile);
    // The town world with the team walked into the pub by the town's pub facility, the pub at its
    // first level with one NPC of each kind whose tap opens a screen (pubNpcOpeners).
    void enterPubWorld();
    // Takes the pub's rows and what its replies wrote of the player away again.
    void leavePubWorld();
    // The pub world with the pub dungeon's first stage, one floor of a fight and its end, as the
    // table files hold it, the server's dungeon read saying no run is under way, its entry handing
    // out that floor and its tile clear offering two buffs, and the sample hero in the field's own
    // body skeleton. Entered again after a renewal of the player state; left at the case's end, or
    // before by leavePubRunWorld.
    void enterPubRunWorld();
    void leavePubRunWorld();
    // Out of a pub dungeon run the team is in, by the run's exit, back into the pub.
    static void leavePubRun();
    // The sample world with a quest of each period for every to-do row, tied to the row's content
    // lock, and each read of a period answering the quests under way: the to-do list shows every
    // row, and each row's button leads to its content. Put back at the case's end.
    void enterTodoWorld();
    void leaveTodoWorld();
    // The sample world with the costume, item, equipment and recipe tables' rows, the shop table's
    // summons and the package table's costume packages as the packaged table files hold them, two
    // more summons sold beside the one they sell, and the main scene started anew on them, as the
    // intro starts it: the costume shop's cards, the crafting views' cells and the shop's summon
    // banners are built with its HUD. The sample hero takes its character row, as a refresh of the
    // table writes it, and its picture is among the resources; the items' read gives the materials
    // of the item view's recipes. Put back at the case's end.
    void enterCraftedWorld();
    // The sample world in the state the controls of controlsWorldOpeners need to show and take a
    // tap: the sample hero high enough to rate, the guild arena's ranking read listing guilds, and the
    // sample piece of a grade the conversion to pieces takes, worn by the first team, and a custom
    // package on sale with a slot to pick.
    // The read put back at the case's end, or before by leaveControlsWorld; the hero's level goes
    // with the player's state.
    void enterControlsWorld();
    void leaveControlsWorld();
    // The sample world with the dungeon table's first dungeon and the monster table's row of the
    // first monster of its floor: the dungeon's entry lists that monster. The rows put back at the
    // case's end, or before by leaveRowsWorld.
    void enterRowsWorld();
    void leaveRowsWorld();
    // The sample world with the lab's stage, monster and boss rows as the table files hold them, the
    // lab's read open, its entry and its finish answered as recorded, and the pet dungeons' read
    // giving the carrot dungeon a best record to sweep. Put back at the case's end, or before by
    // leaveResultsWorld, which also takes the team out of the lab.
    void enterResultsWorld();
    void leaveResultsWorld();
    // The sample world with the chat enabled as the setting table enables it, a chat link whose
    // server has confirmed it and sent two other players' lines to the language room, the first of
    // them blocked from his card: the window's rows and its block list have a row (chatWorldOpeners).
    // Left at the case's end, or before by leaveChatWorld.
    void enterChatWorld();
    void leaveChatWorld();
    // The town event world in a main scene started anew, with the buff-select event's waves, their
    // monsters, the buffs its offers draw from and its field as the packaged tables hold them, and
    // the sample hero's row as a refresh of the character table loads it, with the settings of its
    // class: the lobby's join starts a wave run (waveRunOpener), which the team fights by itself. Entered again before each opener of the summary's walk, it loads the
    // hero's row again. Left at the case's end, or before by leaveWaveWorld, which walks the team
    // back to town.
    void enterWaveWorld();
    void leaveWaveWorld();
    // That window reached as the player reaches it; it opens nothing outside the wave run's world.
    Opener waveRunOpener(std::size_t which);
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
    // Its node's name, kept: the press may free it.
    std::string buttonName;
    // The player's guild as the walk of the opener found it.
    int walkGuild = 0;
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
    bool inTowerWorld = false;
    std::vector<float> previousTowerSettings;
    // The team walked into the tower's entry field, the sample hero its leader.
    void enterTowerField();
    bool inFlowsWorld = false;
    bool addedCommunityRow = false;
    bool addedFlowOffers = false;
    float previousPromptFirst = 0.0f;
    float previousPromptInterval = 0.0f;
    decltype(MessageScreens::touchRewardToast) previousRewardToast;
    bool inEventInnerWorld = false;
    bool addedIndianaRows = false;
    // The inner world's event games: the hand game, the Santa shop's attempts and the roulette, with
    // the items, rows and settings they read, put back by leaveEventGamesOfInnerWorld.
    void enterEventGamesOfInnerWorld();
    void leaveEventGamesOfInnerWorld();
    bool addedInnerItems = false;
    bool addedRouletteRows = false;
    bool addedHandRows = false;
    std::vector<std::pair<int, float>> innerSettingsBefore;
    bool addedPub = false;
    bool inPubRunWorld = false;
    bool addedPubRunRows = false;
    // The auto battle's switch before the run's openers pressed it on.
    bool autoBattleBeforeRun = false;
    // A run started from the pub and played until the offer shows; null when it does not.
    static PubDungeonBuffSelectPopup* playToBuffOffer();
    // After a move's start: whether the team stands on a field of that type once the move's
    // requests are answered, with the screens it opened closed.
    bool settledInto(int fieldType);
    // Settles the requests out until the scene's first cloud has lifted, then closes the screens
    // and forgets what was sent.
    void settleUnderCloud();
    // The main scene started anew, as the intro starts it, where the team stands, when the case's
    // own counting battle took over from the scene's: the scene's battle, to which the actors of a
    // run played on the field report, is the current one again.
    void restartMainSceneForItsBattle();
    // The main scene started anew, as the intro starts it, its first data answered as the case's
    // start answers it; `alsoAtStart` sends what else the world's start reads before it settles.
    void startMainSceneAnew(const std::function<void()>& alsoAtStart = {});
    // The crafted world's rows, held until the scene whose cells point at them is gone.
    void leaveCraftedWorld();
    void releaseCraftedRecords();
    bool inCraftedWorld = false;
    std::vector<platform::Ref*> craftedRecords;
    bool inTodoWorld = false;
    bool inControlsWorld = false;
    bool addedCustomPackage = false;
    bool addedTodoQuests = false;
    bool inRowsWorld = false;
    bool addedRowsMonster = false;
    bool addedRowsDungeon = false;
    bool inResultsWorld = false;
    bool addedLabStages = false;
    bool addedLabMonsters = false;
    float previousLabStages = 0.0f;
    // The player's lab fields as the world found them: the boss, stage, gauge and plays, and practice.
    std::array<int, 4> previousLab{};
    bool previousLabPractice = false;
    // The run's offer, the run started by the lobby's join when none is under way; null when it
    // does not show.
    PopupBase* reachOffer();
    bool inWaveWorld = false;
    bool addedWaveRows = false;
    bool addedWaveBuffs = false;
    bool addedWaveMonsters = false;
    std::vector<float> previousWaveRunSettings;
    bool previousWaveAutoPlay = false;
    // The chat window opened by the chat bar and turned to its language tab; null when it does not show.
    static ChattingPopup* openChatOnLanguageTab();
    bool inChatWorld = false;
    std::string previousBlockList;
};

}  // namespace screen_walk
