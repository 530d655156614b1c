#pragma once
#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "ui/rank/player_deck_view.h"

namespace ZubNode {
class ZubLabel;
}  // namespace ZubNode

// Another player's team for one content, as a ranking row opens it: who they are, where they
// stand, and the heroes, pet, supporters and creatures they fought with.
class PlayerDeckPopup : public PopupBase, public PlayerDeckView {
public:
    // Null when it cannot be initialised. The slot type names the content (E_SlotType).
    static PlayerDeckPopup* create(int slotType);

    void initUI() override;
    void setSlotType(int slot) override { slotType = slot; }
    void showPopup(const Entry& shown, platform::RefVector<InfoUnit> heroList, platform::RefVector<InfoPet> petList,
                   platform::RefVector<InfoEquip> heroPieceList, platform::RefVector<InfoUnit> supporterList,
                   platform::RefVector<InfoEquip> supporterPieceList,
                   platform::RefVector<InfoMonster> zuvuvorList) override;
    using PopupBase::showPopup;
    void onClick_Close();

    int getSlotType() const { return slotType; }
    const Entry& getEntry() const { return entry; }
    const platform::RefVector<InfoUnit>& getHeroes() const { return heroes; }
    const platform::RefVector<InfoPet>& getPets() const { return pets; }
    const platform::RefVector<InfoUnit>& getSupporters() const { return supporters; }
    const platform::RefVector<InfoMonster>& getZuvuvors() const { return zuvuvors; }
    const char* getTypeName() const override { return "PlayerDeckPopup"; }

private:
    PlayerDeckPopup() = default;
    void drawEntry();

    int slotType = 0;
    Entry entry;
    platform::RefVector<InfoUnit> heroes;
    platform::RefVector<InfoPet> pets;
    platform::RefVector<InfoEquip> heroPieces;
    platform::RefVector<InfoUnit> supporters;
    platform::RefVector<InfoEquip> supporterPieces;
    platform::RefVector<InfoMonster> zuvuvors;
    ZubNode::ZubLabel* nameLabel = nullptr;
    ZubNode::ZubLabel* standingLabel = nullptr;
};
