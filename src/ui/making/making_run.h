#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class InfoEquip;
class InfoMaking;
class RewardPopup;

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

// One inject request per reservation of the selection map (UserInfo::makingCheckMap), the last
// entry first and erased as it goes, each sent after the previous reply with the owned pieces
// `picks` allows, at most the reserved count. `answered` hears each reply's result (0 without
// one); a failure does not stop the chain. `done` runs once, when the map is empty.
using Picks = std::function<bool(const InfoMaking& recipe, const InfoEquip& piece)>;
void injectReservations(Picks picks, std::function<void(int result)> answered, std::function<void()> done);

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
