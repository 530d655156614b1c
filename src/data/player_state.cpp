/*
 * Routes table code to the registered player state by calling the source on each get(), and falls
 * back to one shared fresh player while no source is set.
 */
#include "data/player_state.h"

namespace {

// A plain pointer, set during static initialisation by the layer that holds the state.
PlayerState::Source playerSource = nullptr;

class FreshPlayer final : public PlayerState {
public:
    bool isEvent(int) const override { return false; }
    bool getIsReLoadData() const override { return false; }
    // Both writes do nothing, so a reload request made before registration is lost and still reads
    // false.
    void setIsReLoadData(bool) override {}
    void clearAdsDrawRewardTaken() override {}
    int getUserIdx() const override { return 0; }
    int getZuvuvorSealLevel(int, int) const override { return 0; }
    bool getIndianaTileUnlocked(int) const override { return false; }
    bool getIndianaTileCleared(int) const override { return false; }
    int getAccountLevel() const override { return 0; }
    int getAccountExp() const override { return 0; }
};

}  // namespace

PlayerState& PlayerState::get() {
    // Asked again each time, so registering or clearing a source affects the next call.
    if (playerSource) return playerSource();
    static FreshPlayer fresh;
    return fresh;
}

void PlayerState::SetSource(Source source) { playerSource = source; }

void PlayerState::ListHooks(HookSlots& into) { addHookSlot(into, "PlayerState", "source", playerSource); }
