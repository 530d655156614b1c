#pragma once
#include <cstdint>
#include <string>

#include "scene/popup_base.h"

// The town's new arena window: the opponents offered this season, of which the player ticks
// those to fight in turn. Built once by the HUD, hidden until it is shown.
class TownNewArenaPopup : public PopupBase {
public:
    static constexpr const char* kName = "TownNewArenaPopup";

    static TownNewArenaPopup* create();
    // The HUD's one instance, or null.
    static TownNewArenaPopup* shared();
    void initUI() override {}

    // A ticked opponent joins the end of the player's matching list once; an unticked one
    // leaves it.
    void setMatchingUserData(bool chosen, const std::string& name, std::uint32_t idx, int userIdx);
    // Whether the matching can start: an opponent is ticked.
    bool canMatch() const;

    const char* getTypeName() const override { return kName; }

protected:
    TownNewArenaPopup() = default;
};
