#pragma once
#include <array>

#include "platform/ui/edit_box_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class InfoCharacter;
class TextButton;

// The character viewer's settings: per side an id, level, evolution, reinforce and four debuff
// switches, whether the enemy id names a boss, and one place for both. OK respawns my side, then
// the enemy side, in the HUD's viewer. Made anew by each press of the viewer's settings button.
class CharacterViewEditPopup : public PopupBase, public platform::EditBoxDelegate {
public:
    static constexpr const char* kName = "CharacterViewEditPopup";
    static constexpr int kSides = 2;
    static constexpr int kDebuffs = 4;
    static constexpr int kPlaces = 3;
    // The switches' effect kinds, in their order on the screen.
    static constexpr std::array<int, kDebuffs> kDebuffKinds{206, 208, 207, 205};
    // The places of the three place switches.
    static constexpr std::array<int, kPlaces> kPlaceKinds{0, 15, 1};

    static CharacterViewEditPopup* create();

    void initUI() override;
    // Loads the boxes and switches from the viewer's actors.
    void showPopup() override;
    void hidePopup() override { PopupBase::hidePopup(); }
    void removePopup() override { PopupBase::removePopup(); }
    void editBoxReturn(platform::EditBox* editBox) override;

    void onClick_Debuff(ZubNode::ZubButtonItem* sender);
    void onClick_Boss(ZubNode::ZubButtonItem* sender);
    void onClick_Place(ZubNode::ZubButtonItem* sender);
    void drawText();
    void onClick_OK(ZubNode::ZubButtonItem* sender);

    // Side 0 is my side, side 1 the enemy side.
    std::array<platform::EditBox*, kSides> idBox{};
    std::array<platform::EditBox*, kSides> levelBox{};
    std::array<platform::EditBox*, kSides> evolutionBox{};
    std::array<platform::EditBox*, kSides> reinforceBox{};
    std::array<std::array<TextButton*, kDebuffs>, kSides> debuffToggles{};
    std::array<platform::Label*, kSides> summaryLabels{};
    TextButton* bossToggle = nullptr;
    std::array<TextButton*, kPlaces> placeToggles{};
    TextButton* okButton = nullptr;

    const char* getTypeName() const override { return kName; }

protected:
    CharacterViewEditPopup() = default;

private:
    void buildColumn(platform::Node* panel, int side, float x);
    // The record the side's id names, as OK spawns it.
    InfoCharacter* spawnedRecord(int side) const;
    // False, with the side's toast shown, when a check fails.
    bool applySide(int side);
    int chosenPlace() const;
};
