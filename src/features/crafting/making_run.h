#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "toolkit/node_forwards.h"

class CellItem;
class InfoEquip;
class InfoMaking;
class RewardPopup;
class ZubGridView;

// The crafting run shared by the making popups and the material grid: queued recipes sent one
// request after the other, each from the previous one's answer, the made pieces gathered into
// the HUD's reward list.
namespace making_run {

// Adds the made piece to the reward list when the player owns it (a failed make answers -1);
// gives the piece's main type, 0 when nothing was added.
int addMadePiece(RewardPopup* rewards, std::int32_t uniqueId);
// Every made piece of `uniqueIds`, in order; gives the main type of the last one added, or 0.
int addMadePieces(RewardPopup* rewards, const std::vector<std::int32_t>& uniqueIds);
// The limited-offer trigger after crafting: 11 when the last made piece was of a relic kind.
void reportMadeKind(int mainType);
// A run whose screen has gone: the loading overlay leaves and a visible crafting tab redraws.
void abandonToCraftingTab();

// The making popups of one equipment recipe whose cores are picked in a grid share what follows.

// Parts are item 501, or 502 for a relic product.
int partsItemOf(const InfoEquip* product);
std::uint32_t partsHeld(const InfoEquip* product);
std::uint32_t goldHeld();
std::uint32_t injectedCores(const InfoMaking* recipe);
// min(gold / price, parts / exp, (injected + cores) / cores per make), a divisor of 0 giving 0.
std::uint32_t makeableCount(const InfoMaking* recipe, const InfoEquip* product, std::size_t cores);
// Bag capacity less the pieces outside storage; below 0 when the bag holds more than it should.
long long freeBagSlots();
// Whether spending these cores deserves the red warning: a rare core (core types 0 and 1; -1 is
// none) or a relic.
bool warnsBeforeSpending(const std::vector<const InfoEquip*>& cores);
// The count popup of up to `most` pieces; the chosen count is refused with an alert when the bag
// lacks the room, else `chosen` takes it (false: the popup is gone) and a confirmation follows
// whose yes runs `confirmed`.
void askMakeCount(const InfoEquip* product, std::uint32_t most, bool warning, std::function<bool(int count)> chosen,
                  std::function<void()> confirmed);
// `count` make requests of the recipe (at least one), each after the previous reply, toasting the
// makes left before each but the first. `answered` hears each made piece (-1 for a failure) and
// says false once its popup is gone; `done` follows the last answer with the overlay hidden.
void makeRepeatedly(InfoMaking& recipe, int count, std::function<bool(std::int32_t uniqueId)> answered,
                    std::function<void()> done);
// The made pieces in a new reward list, the limited-offer trigger of the product's kind and the
// result popup.
void showMadePieces(const std::vector<std::int32_t>& uniqueIds, int productMainType);
// The missing-materials list of the recipe, the crafting tab's reservations held back, counting
// `cores` pieces beside the injected ones; `close` hides the asking popup.
void showMissingMaterials(InfoMaking* recipe, InfoEquip* product, std::size_t cores, std::function<void()> close);
// The crafting tab's equipment view, when it is open, drawn again.
void redrawCraftingEquipmentView();
// The core cell of a grid row (item cell "itemCell", button at 0.75, 10 below the middle),
// reused from a dequeued row or made; null when no cell could be made.
CellItem* coreGridCell(ZubGridView* grid, platform::TableViewCell*& row, const platform::Size& rowSize,
                       std::function<void(CellItem*)> touched);
// The core cell a grid shows at `index`, null while out of view.
CellItem* shownCoreCell(ZubGridView* grid, std::size_t index);

// One inject request per reservation of the selection map (UserInfo::makingCheckMap), the last
// entry first and erased as it goes, each sent after the previous reply with the owned pieces
// `picks` allows, at most the reserved count. `answered` hears each reply's result (0 without
// one); a failure does not stop the chain. `done` runs once, when the map is empty.
using Picks = std::function<bool(const InfoMaking& recipe, const InfoEquip& piece)>;
void injectReservations(Picks picks, std::function<void(int result)> answered, std::function<void()> done);
// The closing alert's text of an inject chain: done, or the first failing result when a reply
// refused its pieces.
std::string injectEndText(const std::vector<int>& failures);

class Run : public std::enable_shared_from_this<Run> {
public:
    using Answer = std::function<void(std::int32_t uniqueId)>;
    // Sends one queued recipe and calls the answer once, with the made piece or -1.
    using Send = std::function<void(InfoMaking& recipe, Answer answer)>;
    // After each answer; false when the screen running the run is gone, which ends it at once.
    using Answered = std::function<bool(InfoMaking& recipe, std::int32_t uniqueId)>;

    // One make request of the recipe.
    static void makeOnce(InfoMaking& recipe, Answer answer);

    static std::shared_ptr<Run> create(std::deque<InfoMaking*> queue, Send send, Answered answered,
                                       std::function<void()> finished, std::function<void()> abandoned);
    // Toasts "common_1262" with the requests still to send before each one after the first.
    void setCountdown(bool on) { countdown = on; }
    std::size_t left() const { return queue.size(); }
    void start();

private:
    Run() = default;
    void next(bool first);

    std::deque<InfoMaking*> queue;
    Send send;
    Answered answered;
    std::function<void()> finished;
    std::function<void()> abandoned;
    bool countdown = false;
};

}  // namespace making_run
