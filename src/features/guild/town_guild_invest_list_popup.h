#pragma once
#include "scene/popup_base.h"

class InfoGuild;

// The guild's investment list: what the members gave towards the guild's growth. Opened over the
// guild window for the player's own guild; its rows come with the guild's investment screens.
class TownGuildInvestListPopup : public PopupBase {
public:
    static constexpr const char* kName = "TownGuildInvestListPopup";

    static TownGuildInvestListPopup* create();
    void initUI() override {}
    // Shows the list of that guild; nothing without one.
    void showGuildInvestListPopup(InfoGuild* guild);
    InfoGuild* getGuild() const { return guild; }

    const char* getTypeName() const override { return kName; }

protected:
    TownGuildInvestListPopup() = default;

private:
    // The player state's record, not owned.
    InfoGuild* guild = nullptr;
};
