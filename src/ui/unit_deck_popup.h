#pragma once
#include <utility>
#include <vector>

#include "scene/popup_base.h"

class InfoUnit;

// The team-editing popup. While it shows a guild-arena team, the heroes' passive bonuses on the
// screens count that team's members as allies.
class UnitDeckPopup : public PopupBase {
public:
    static UnitDeckPopup* create();

    void initUI() override {}

    // The popup shows a guild-arena team.
    bool getIsCvC() const { return isCvC; }
    void setIsCvC(bool shown) { isCvC = shown; }
    // The heroes of the guild-arena team shown, borrowed from the player's list.
    const std::vector<InfoUnit*>& getCurrentCvCTeam() const { return cvcTeam; }
    void setCurrentCvCTeam(std::vector<InfoUnit*> heroes) { cvcTeam = std::move(heroes); }
    // The hero of that index is in the guild-arena team shown.
    bool findCvCSlot(int heroIdx) const;

    // Offers the character tables the guild-arena view of the HUD's team-editing popup; run once as
    // the program starts.
    static void RegisterGuildArenaView();

    const char* getTypeName() const override { return "UnitDeckPopup"; }

protected:
    UnitDeckPopup() = default;
    ~UnitDeckPopup() override;

private:
    bool isCvC = false;
    std::vector<InfoUnit*> cvcTeam;
};
