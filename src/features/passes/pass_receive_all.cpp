/*
 * Claims a pass's open rewards one request at a time and decides whether the pass offer should
 * follow a claim. ClaimChain::start raises the loading cover and enters run, run sends the next
 * claim through send, and the reply goes to after, which either sends the same mission's pass
 * claim or moves the cursor on and enters run again. The cursor is the chain's progress, while the
 * missions and the held state come from the Track callbacks at each step. run expects the cover to
 * be up, since it takes it down at the end.
 */
#include "features/passes/pass_receive_all.h"

#include <utility>

#include "data/passes/info_pass.h"
#include "net/messages/packet_manager_pass.h"
#include "toolkit/language.h"
#include "ui/popup_manager.h"
#include "platform/core/ref_vector.h"

namespace pass_claims {
namespace {

constexpr int kClaimDone = 127;

}  // namespace

bool isComplete(const InfoPass& mission) { return mission.getQuestCurrent() >= mission.getQuestCount(); }

bool hasClaimable(const Track& track) {
    const bool held = track.held();
    for (const InfoPass* mission : track.missions()) {
        if (!isComplete(*mission)) continue;
        if ((mission->getOrder() != 0 && !mission->getIsRewarded()) || (held && !mission->getIsPassRewarded())) return true;
    }
    return false;
}

// The first mission is passed over whatever its state: claimed flags of no, yes, yes give true,
// while yes, no, yes give false.
bool freeClaimedFromSecond(const platform::RefVector<InfoPass>& missions) {
    for (std::size_t i = 1; i < missions.size(); ++i) {
        if (!missions.at(i)->getIsRewarded()) return false;
    }
    return true;
}

bool allFreeClaimed(const platform::RefVector<InfoPass>& missions) {
    if (missions.empty()) return false;
    if (missions.size() == 1) return missions.at(0)->getIsRewarded();
    return freeClaimedFromSecond(missions);
}

void checkFreeRewards(const Track& track, const Reread& reread, platform::RefPtr<platform::Ref> keep,
                      std::function<void()> offer, FreeRule allFree) {
    if (track.held()) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The missions function is copied into the callback because the track is a reference that may
    // be gone when the reply comes. Calling it there judges the list as it stands after the read.
    reread(
        [missions = track.missions, keep = std::move(keep), offer = std::move(offer), allFree](const char*) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            if (offer && allFree(missions())) offer();
        },
        lowerCover);
}

ClaimChain::ClaimChain(Track track, std::function<void()> redrawRows, std::function<void()> finished)
    : track(std::move(track)), redrawRows(std::move(redrawRows)), finished(std::move(finished)) {}

void ClaimChain::start(platform::RefPtr<platform::Ref> keep) {
    cursor = 0;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    run(std::move(keep));
}

void ClaimChain::run(platform::RefPtr<platform::Ref> keep) {
    const platform::RefVector<InfoPass> shown = track.missions();
    const bool held = track.held();
    // Missions that need no claim are passed over here rather than by calling back in.
    while (true) {
        if (redrawRows) redrawRows();
        if (cursor >= static_cast<int>(shown.size())) {
            PopupManager* popups = PopupManager::getInstance();
            popups->hideLoadingPopup(false);
            popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"), Language::Lang("common_2033"), {}, {});
            if (finished) finished();
            return;
        }
        const InfoPass& mission = *shown.at(static_cast<std::size_t>(cursor));
        const bool done = isComplete(mission);
        // The free reward goes first and sets thenPass, so with the pass held a mission with both
        // rewards open takes two requests before the cursor moves.
        if (mission.getOrder() != 0 && done && !mission.getIsRewarded()) {
            send(mission.getOrder(), false, true, false, std::move(keep));
            return;
        }
        // Getting here with a complete mission means its free reward is already claimed, so the
        // pass claim is sent as one made alone.
        if (mission.getOrder() != 0 && done && held && !mission.getIsPassRewarded()) {
            send(mission.getOrder(), true, false, true, std::move(keep));
            return;
        }
        ++cursor;
    }
}

void ClaimChain::send(int order, bool passTrack, bool thenPass, bool alone,
                      platform::RefPtr<platform::Ref> keep) {
    const Claim claim = track.claimOf(order, passTrack, alone);
    // Both callbacks use this, so both hold keep: the chain lives inside the popup and would go
    // with it.
    PacketManager::Pass::getPassReward(
        claim.passKind, claim.passIdx, claim.season, claim.order, claim.passTrack,
        [this, passTrack, thenPass, keep](const char* reply) { after(reply, passTrack, thenPass, keep); },
        [this, keep] {
            // The finished callback is not run here, and the cursor stays on this mission until
            // start sets it back to 0.
            lowerCover();
            if (redrawRows) redrawRows();
        });
}

void ClaimChain::after(const char* reply, bool passTrack, bool thenPass,
                       platform::RefPtr<platform::Ref> keep) {
    const platform::RefVector<InfoPass> shown = track.missions();
    // The list is fetched again after the reply and may have become shorter than the cursor; run
    // then closes the chain.
    if (cursor >= static_cast<int>(shown.size())) {
        run(std::move(keep));
        return;
    }
    InfoPass& mission = *shown.at(static_cast<std::size_t>(cursor));
    // Only a claim the server made is marked; a refused one stays open and the chain goes on.
    if (resultOf(reply) == kClaimDone) {
        if (passTrack) {
            mission.setIsPassRewarded(true);
        } else {
            mission.setIsRewarded(true);
        }
    }
    // The follow-up is sent with thenPass false, so a refused pass reward is not requested twice.
    if (thenPass && track.held() && isComplete(mission) && !mission.getIsPassRewarded()) {
        send(mission.getOrder(), true, false, false, std::move(keep));
        return;
    }
    // The cursor moves on after a refusal too; otherwise run would find the same reward open and
    // send its claim again without end.
    ++cursor;
    run(std::move(keep));
}

}  // namespace pass_claims
