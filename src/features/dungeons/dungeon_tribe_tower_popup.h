#pragma once
#include <functional>

#include "scene/popup_base.h"

// The tribe tower window: the tribe selection (menu 0) and the chosen tower's floors (menu 1).
class DungeonTribeTowerPopup : public PopupBase {
public:
    static constexpr const char* kName = "DungeonTribeTowerPopup";
    static constexpr int kTribeMenu = 0;
    static constexpr int kFloorMenu = 1;

    using ShowCallback = std::function<void(DungeonTribeTowerPopup& popup)>;

    static DungeonTribeTowerPopup* create();
    void initUI() override {}
    // Runs the show callback once the popup shows.
    void showPopup() override;
    void setShowCallback(ShowCallback callback) { showCallback = std::move(callback); }

    void selectMenu(int menu);
    // Selects floor cell n (from 1) of the chosen tower and scrolls to it; `enter` also presses
    // the entry. A floor outside the tower's list changes nothing.
    void selectFloor(int floor, bool enter);

    int getMenu() const { return menu; }
    int getSelectedFloor() const { return selectedFloor; }
    int getEnterPresses() const { return enterPresses; }

    const char* getTypeName() const override { return "DungeonTribeTowerPopup"; }

protected:
    DungeonTribeTowerPopup() = default;

private:
    ShowCallback showCallback;
    int menu = kTribeMenu;
    int selectedFloor = 0;
    int enterPresses = 0;
};
