#pragma once
#include <array>

#include "platform/core/ref_ptr.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class InfoEquip;
class TextButton;

// The operation menu of one piece: reinforce, reinforce-level transfer, rare upgrade, option
// re-roll, decomposition and grade transcendence, each row enabled by the piece's state. Made for
// one showing; the first press closes it.
class EquipTransformListPopup : public PopupBase {
public:
    static constexpr const char* kName = "EquipTransformListPopup";
    static constexpr int kRows = 6;

    // Holds the piece, which the player state may let go while the menu shows.
    static EquipTransformListPopup* create(InfoEquip* equip);

    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;
    // Re-reads the piece: every row's enable mark, row 2's description and the alarm marks. The
    // upgrade and transcendence popups call it when they hide.
    void drawButtons();
    // The menu in the HUD's popup list redraws its rows; nothing when none is open.
    static void redrawOpenMenu();
    void onClick_Row(int row);

    InfoEquip* getEquip() const { return equip.get(); }
    TextButton* getRowButton(int row) const { return rowButtons[static_cast<std::size_t>(row)]; }
    ZubNode::ZubLabel* getRowDescription(int row) const { return descriptions[static_cast<std::size_t>(row)]; }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }

    const char* getTypeName() const override { return "EquipTransformListPopup"; }

protected:
    EquipTransformListPopup() = default;

private:
    // Rows 1 and 4 consume or change the piece: false, with the alert shown, when it may not be.
    bool freeToChange(int row) const;

    platform::RefPtr<InfoEquip> equip;
    std::array<ZubNode::ZubLabel*, kRows> descriptions{};
    std::array<TextButton*, kRows> rowButtons{};
    platform::Scale9Sprite* panel = nullptr;
    platform::ScrollView* scrollView = nullptr;
    platform::LayerColor* container = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
};
