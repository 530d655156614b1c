#pragma once
#include <cstdint>
#include <string>

#include "scene/popup_base.h"

// The town's new arena window: the opponents offered this season, of which the player ticks
// those to fight in turn. The town makes it when the arena is first opened and pushes it onto the
// HUD's popup list, which finds it by name from then on; the HUD builds none itself.
class TownNewArenaPopup : public PopupBase {
public:
    static constexpr const char* kName = "TownNewArenaPopup";

    static TownNewArenaPopup* create();
    // The instance on the HUD's popup list, or null.
    static TownNewArenaPopup* shared();
    void initUI() override {}
    // Shown, then the standing and opponents are read.
    void showPopup() override;

    // A ticked opponent joins the end of the player's matching list once; an unticked one
    // leaves it.
    void setMatchingUserData(bool chosen, const std::string& name, std::uint32_t idx, int userIdx);
    // Whether the matching can start: an opponent is ticked.
    bool canMatch() const;

    // Reads the player's standing and opponents again behind the loading popup.
    void reloadEnemyData();
    // The standing's reply: dropped once this hub has left the HUD's list.
    void recvArenaData(const char* reply);
    int getEnemyReads() const { return enemyReads; }

    const char* getTypeName() const override { return kName; }

protected:
    TownNewArenaPopup() = default;

private:
    int enemyReads = 0;
};
