#pragma once
#include <functional>

class CellItem;
class InfoPass;

// What the pass rows share about one reward: the claim of a free or pass reward with its alerts,
// and the reward's information when there is nothing to claim.
namespace pass_claims {

struct Claim {
    int passKind = 0;
    int passIdx = 0;
    int season = 0;
    int order = 0;
    bool passTrack = false;
};

// Lowers the loading cover: what a pass request given up or refused leaves behind.
void lowerCover();
// The claim reply's result; 0 when absent.
int resultOf(const char* reply);
// Sends the claim under the loading cover. On result 127 the success alert shows, the HUD's mail
// alarm turns on, the reward of `mission()` is marked claimed and `claimed` runs; any other result
// alerts its code and changes nothing. A claim given up or refused only lowers the cover.
void claimOne(const Claim& claim, std::function<InfoPass*()> mission, std::function<void()> claimed);
// Equipment opens the compact equipment popup; any other reward the resource popup.
void showRewardInfo(const CellItem* cell, bool passNote);

}  // namespace pass_claims
