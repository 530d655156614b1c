#pragma once
#include <functional>
#include <vector>

#include "features/passes/pass_claims.h"
#include "platform/core/ref.h"
#include "platform/core/ref_ptr.h"
#include "platform/core/ref_vector.h"

class InfoPass;

// The receive-all claim of the pass popups: what counts as claimable, the chain that claims it
// one request after another, and the check after it that may offer the pass.
namespace pass_claims {

// One pass as the chain sees it, read anew at each step.
struct Track {
    std::function<platform::RefVector<InfoPass>()> missions;
    std::function<bool()> held;
    // The claim of a mission's reward; `alone` for a pass reward claimed without the free one.
    std::function<Claim(int order, bool passTrack, bool alone)> claimOf;
};

bool isComplete(const InfoPass& mission);
// A complete mission with its free reward open (not on order 0), or its pass reward open while
// the pass is held.
bool hasClaimable(const Track& track);
// Every free reward from the second mission on is claimed; a pass with none there has them all.
bool freeClaimedFromSecond(const platform::RefVector<InfoPass>& missions);
// The same, but a pass of one mission needs that one claimed and an empty pass never has them all.
bool allFreeClaimed(const platform::RefVector<InfoPass>& missions);
using FreeRule = bool (*)(const platform::RefVector<InfoPass>& missions);

// A pass re-read: sends the read and calls back with its reply, or runs `failed` when the read was
// given up or its reply refused.
using Reread = std::function<void(std::function<void(const char*)>, const std::function<void()>& failed)>;

// After a claim: a player without the pass has the pass re-read under the loading cover, and
// `offer` runs when `allFree` holds of the missions read. Nothing for a player holding the pass.
void checkFreeRewards(const Track& track, const Reread& reread, platform::RefPtr<platform::Ref> keep,
                      std::function<void()> offer, FreeRule allFree = allFreeClaimed);

// The claim chain of one popup. The popup owns it; every reply holds the popup through `keep`.
class ClaimChain {
public:
    ClaimChain(Track track, std::function<void()> redrawRows, std::function<void()> finished);

    int getCursor() const { return cursor; }
    // The receive-all button: from the first mission, under the loading cover.
    void start(platform::RefPtr<platform::Ref> keep);
    // One step from the cursor: claims the next claimable reward, or at the end hides the cover,
    // shows "common_994" / "common_2033" and runs `finished`. Only a reply of 127 marks a reward
    // claimed; a refused claim stays open and the chain goes on. A claim given up without a reply
    // ends the chain: the cover comes down and the rows are redrawn.
    void run(platform::RefPtr<platform::Ref> keep);

private:
    void send(int order, bool passTrack, bool thenPass, bool alone, platform::RefPtr<platform::Ref> keep);
    void after(const char* reply, bool passTrack, bool thenPass, platform::RefPtr<platform::Ref> keep);

    Track track;
    std::function<void()> redrawRows;
    std::function<void()> finished;
    int cursor = 0;
};

}  // namespace pass_claims
