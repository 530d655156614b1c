#pragma once
#include "scene/popup_base.h"

// The entry window of a world-map dungeon: its floors, entries left and the join button.
// Built once by the HUD, hidden until it is shown.
class DungeonJoinPopup : public PopupBase {
public:
    static constexpr const char* kName = "DungeonJoinPopup";

    static DungeonJoinPopup* create();
    void initUI() override {}
    using PopupBase::showPopup;
    // The popup of the dungeon whose door the team stands at; `dungeon` 0 takes the field's own,
    // `autoJoin` when the quest's auto-move brought the team there.
    virtual void showPopup(int dungeon, bool autoJoin);
    int getShownDungeon() const { return shownDungeon; }
    bool getAutoJoin() const { return autoJoin; }
    using PopupBase::hidePopup;
    // With false it only hides; leaving the content (true) belongs to the content's own screen.
    virtual void hidePopup(bool leave) {
        (void)leave;
        PopupBase::hidePopup();
    }

    const char* getTypeName() const override { return "DungeonJoinPopup"; }

protected:
    DungeonJoinPopup() = default;

private:
    int shownDungeon = 0;
    bool autoJoin = false;
};
