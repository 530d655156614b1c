#pragma once
#include <vector>

#include "scene/popup_base.h"

// The tile-digging event's board popup of the HUD. The board itself comes with the event screens;
// for now it keeps what the board replies asked of it, so the goblin line and counter can be
// drawn from that once the board exists.
class IndianaBormicPopup : public PopupBase {
public:
    static constexpr const char* kName = "IndianaBormicPopup";

    static IndianaBormicPopup* create();
    // The board popup the HUD holds, by its name; null outside the main scene or when none is open.
    static IndianaBormicPopup* getOpen();

    void initUI() override {}
    // A goblin's speech bubble, for a positive buff index only.
    virtual void drawGoblin(int buffIdx);
    // The counter on the goblin tile, from the player's goblin count.
    virtual void updateGoblinCount();

    // The buff indexes a goblin spoke for, in order.
    const std::vector<int>& getGoblinLines() const { return goblinLines; }
    // The goblin count the counter last showed; -1 before the first update.
    int getShownGoblinCount() const { return shownGoblinCount; }
    // The board shows the next-stage alert when it opens.
    void setNextStageAlert() { nextStageAlert = true; }
    bool getNextStageAlert() const { return nextStageAlert; }

    const char* getTypeName() const override { return kName; }

protected:
    IndianaBormicPopup() = default;

private:
    std::vector<int> goblinLines;
    int shownGoblinCount = -1;
    bool nextStageAlert = false;
};
