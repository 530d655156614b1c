#pragma once
#include <vector>

#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"
#include "ui/rank/player_deck_view.h"

class CellUnit;

// Another player's team for one content, as a ranking row opens it: who they are, where they
// stand, and the heroes, pet, supporters and creatures they fought with. Read-only: only hero and
// supporter cells answer a tap, with the hero's small window.
class PlayerDeckPopup : public PopupBase, public PlayerDeckView {
public:
    // Null when it cannot be initialised. The slot type names the content (E_SlotType) and picks
    // the layout; it may change until the popup is first shown.
    static PlayerDeckPopup* create(int slotType);

    void initUI() override;
    void setSlotType(int slot) override { slotType = slot; }
    void showPopup(const Entry& shown, platform::RefVector<InfoUnit> heroList, platform::RefVector<InfoPet> petList,
                   platform::RefVector<InfoEquip> heroPieceList, platform::RefVector<InfoUnit> supporterList,
                   platform::RefVector<InfoEquip> supporterPieceList,
                   platform::RefVector<InfoMonster> zuvuvorList) override;
    // The short form: only the name and the team; every number is 0.
    void showPopup(const std::string& name, platform::RefVector<InfoUnit> heroList,
                   platform::RefVector<InfoPet> petList, platform::RefVector<InfoEquip> heroPieceList,
                   platform::RefVector<InfoUnit> supporterList, platform::RefVector<InfoEquip> supporterPieceList,
                   platform::RefVector<InfoMonster> zuvuvorList);
    using PopupBase::showPopup;
    void onClick_Close();

    int getSlotType() const { return slotType; }
    const Entry& getEntry() const { return entry; }
    const platform::RefVector<InfoUnit>& getHeroes() const { return heroes; }
    const platform::RefVector<InfoPet>& getPets() const { return pets; }
    const platform::RefVector<InfoUnit>& getSupporters() const { return supporters; }
    const platform::RefVector<InfoMonster>& getZuvuvors() const { return zuvuvors; }
    const char* getTypeName() const override { return "PlayerDeckPopup"; }

    platform::Scale9Sprite* getBackground() const { return popupBackground; }
    const std::vector<CellUnit*>& getUnitCells() const { return unitCellRow; }
    const std::vector<CellUnit*>& getSupporterCells() const { return supporterCellRow; }
    CellUnit* getPetCell() const { return teamPetCell; }
    CellUnit* getZuvuvorCell() const { return teamZuvuvorCell; }
    ZubNode::ZubLabel* getNameLabel() const { return playerNameLabel; }
    // Null on the plain layout.
    ZubNode::ZubLabel* getGradeNameLabel() const { return arenaGradeNameLabel; }
    ZubNode::ZubLabel* getScoreLabel() const { return arenaScoreLabel; }
    ZubNode::ZubLabel* getRankLabel() const { return arenaRankLabel; }
    ZubNode::ZubLabel* getRecordLabel() const { return arenaRecordLabel; }
    platform::Sprite* getGradeIcon() const { return arenaGradeIcon; }

    // A hero or supporter cell's tap: the hero's small window when the cell holds someone.
    void onClick_Cell(CellUnit* cell);

protected:
    ~PlayerDeckPopup() override;

private:
    PlayerDeckPopup() = default;
    bool isArenaLayout() const;
    void buildArenaHeader();
    // One titled section; returns the y of its lowest cell row.
    float buildSection(const char* titleKey, float titleY, int cellCount, std::vector<CellUnit*>* row,
                       CellUnit** single, bool petCell);
    float separatorBelow(float lowestCellY);
    void drawRow(std::vector<CellUnit*>& row, const platform::RefVector<InfoUnit>& team);
    void drawSingles();
    void drawArenaNumbers();

    int slotType = 0;
    Entry entry;
    platform::RefVector<InfoUnit> heroes;
    platform::RefVector<InfoPet> pets;
    platform::RefVector<InfoEquip> heroPieces;
    platform::RefVector<InfoUnit> supporters;
    platform::RefVector<InfoEquip> supporterPieces;
    platform::RefVector<InfoMonster> zuvuvors;

    platform::Scale9Sprite* popupBackground = nullptr;
    std::vector<CellUnit*> unitCellRow;
    std::vector<CellUnit*> supporterCellRow;
    CellUnit* teamPetCell = nullptr;
    CellUnit* teamZuvuvorCell = nullptr;
    ZubNode::ZubLabel* playerNameLabel = nullptr;
    platform::Sprite* arenaGradeIcon = nullptr;
    ZubNode::ZubLabel* arenaGradeNameLabel = nullptr;
    ZubNode::ZubLabel* arenaScoreLabel = nullptr;
    ZubNode::ZubLabel* arenaRankLabel = nullptr;
    ZubNode::ZubLabel* arenaRecordLabel = nullptr;
};
