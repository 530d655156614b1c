#pragma once
// What the walker gives the screens that need more than a plain show: the record or argument
// their own openers pass, from the sample world the sweep's player state builds.
#include <functional>
#include <string>
#include <vector>

#include "data/json_row.h"

class GameSceneUI;
class PopupBase;

namespace screen_walk {

// The sample world's first town and its first NPC, where the town's screens open.
inline constexpr int kWalkTown = 301;
inline constexpr int kWalkNpc = 1;

// Shows a HUD slot's popup as its production opener does; unset where a plain show is how.
using SlotSetUp = std::function<void(GameSceneUI& hud, PopupBase& popup)>;
SlotSetUp slotSetUp(const std::string& slot);
// What a content's entry popup needs before its show (ContentDeckManager::Deck); unset for none.
SlotSetUp deckSetUp(int deck);

// The number and flag a screen made from them is opened with.
struct ScreenValue {
    int value = 0;
    bool flag = false;
};
ScreenValue screenValue(const std::string& name);

// The event list's read, and its reply in a world where every kind of event the list shows a
// row for runs, each for a day.
inline constexpr const char* kEventListPath = "/v4/user/event";
std::string everyEventList();
// The arena's standing read, and its reply from a server a day before its daily reset: the
// reply sets the reset's countdown, and a reset mid-walk reopens the arena and sends the HUD's
// daily reads into whatever press the walk makes then.
inline constexpr const char* kArenaStandingPath = "/v1/user/arenaRanking";
std::string arenaStandingADayFromReset();
// Gives an empty event table a row of each of those kinds, as the table files hold them; false
// when the table has rows already.
bool fillEventTable();
// Loads the rows of the packaged table file (assets/tables/<table>.json) that `keep` takes (all
// without it), as the game loads a table (with `update`, as a refresh of the table loads them, which
// writes the player's own copies of the rows); a row the table refuses fails the case there.
void loadPackagedTable(const std::string& table, const std::function<bool(const JsonRow&)>& keep = {},
                       bool update = false);

}  // namespace screen_walk
