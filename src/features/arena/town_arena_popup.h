#pragma once
#include <string>
#include <vector>

#include "scene/popup_base.h"

// The town's arena window: the arena kinds, the player's standing and the entry.
// Built once by the HUD, hidden until it is shown.
class TownArenaPopup : public PopupBase {
public:
    static constexpr const char* kName = "TownArenaPopup";

    static TownArenaPopup* create();
    // The HUD's one instance, or null.
    static TownArenaPopup* shared();
    void initUI() override {}
    using PopupBase::showPopup;
    // Shown at a tab (301 the arena list) for an arena kind (1 the ordinary arena, 3 the company's).
    void showPopup(int tab, int arenaKind);
    int getShownTab() const { return shownTab; }
    int getShownArenaKind() const { return shownArenaKind; }

    // Opens the ten-hero team editor: 1 for repeated runs, 2 for a named opponent, 0 otherwise.
    void showTeamPopup(int autoMode);
    // The matching against the named opponent, a random one for an empty name. The arena scene is
    // not part of this library yet: the request is kept in order.
    void showMatchingPopup(const std::string& nickname);
    const std::vector<std::string>& getMatchingRequests() const { return matchingRequests; }

    const char* getTypeName() const override { return "TownArenaPopup"; }

protected:
    TownArenaPopup() = default;

private:
    std::vector<std::string> matchingRequests;
    int shownTab = 0;
    int shownArenaKind = 0;
};
