#pragma once
#include <array>
#include <string>

#include "platform/ui/edit_box_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class TextButton;

// The damage test field's set-up: a target level, a time limit and permanent status effects on
// the egg or carrot pet dungeon's target, or a battle field by its world-map coordinates. It
// stores the choices in the main scene and opens the matching content deck, which starts the run.
class DamageTestFieldPopup : public PopupBase, public platform::EditBoxDelegate {
public:
    static constexpr const char* kName = "DamageTestFieldPopup";
    static constexpr float kWidth = 704.0f;
    static constexpr float kHeight = 1150.0f;
    // Pressing one tints it (63, 52, 41) when it turns off, white when on.
    static constexpr int kStatusCount = 4;

    static DamageTestFieldPopup* create();
    // Opens a fresh popup on the HUD, shown, as the pet-dungeon entrance's talk box does. False
    // without the HUD.
    static bool openOnHud();

    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;
    void editBoxReturn(platform::EditBox* editBox) override;
    void onChangeDeck(bool changed);
    void drawText();

    // The page buttons, the status toggles (0 stun, 1 frozen, 2 fetter, 3 bleeding), the target
    // choice, the coordinate presets (0..3) and the start.
    void showSettingsPage(bool settings);
    void onClick_Status(int status);
    void chooseEgg(bool egg);
    void onClick_Preset(int preset);
    void onClick_Start();

    bool getIsDeckChanged() const { return isDeckChanged; }

    const char* getTypeName() const override { return kName; }

    TextButton* settingsTabButton = nullptr;
    TextButton* fieldTabButton = nullptr;
    platform::Node* settingsPage = nullptr;
    platform::Node* fieldPage = nullptr;
    platform::EditBox* levelEditBox = nullptr;
    platform::EditBox* timeEditBox = nullptr;
    // The four status toggles, in the order stun, frozen, fetter, bleeding.
    TextButton* stunButton = nullptr;
    TextButton* frozenButton = nullptr;
    TextButton* fetterButton = nullptr;
    TextButton* bleedingButton = nullptr;
    TextButton* eggButton = nullptr;
    TextButton* carrotButton = nullptr;
    platform::Label* summaryLabel = nullptr;
    platform::EditBox* xEditBox = nullptr;
    platform::EditBox* yEditBox = nullptr;

protected:
    DamageTestFieldPopup() = default;

private:
    // The toggle of a status number (0 stun, 1 frozen, 2 fetter, 3 bleeding).
    TextButton*& statusButton(int status);
    // Opens a deck for the test with this popup's deck-change notice.
    void openDeck(PopupBase* deck);

    bool isDeckChanged = false;
};
