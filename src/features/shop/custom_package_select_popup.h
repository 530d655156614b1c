/*
 * Declares the popup in which a player picks rewards for a package's choice slots. A caller hands
 * a package to selectCell or drawInfo, and the popup keeps that pointer and the selected position
 * as the state its press handlers work on. The node pointers are null until initUI has run, so
 * drawInfo does nothing before that.
 */
#pragma once
#include <array>

#include "data/rewards/struct_reward.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellItem;
class InfoWeekPackage;
class TextButton;

// Picks the reward of each choice slot of one custom package and fixes the picks with the server.
class CustomPackageSelectPopup : public PopupBase {
public:
    static constexpr const char* kName = "CustomPackageSelectPopup";
    // Sizes the slot grid, the option grid and the previous array alike, so one loop bound serves
    // all three.
    static constexpr int kSlots = 10;

    static CustomPackageSelectPopup* create();

    void initUI() override;
    void selectCell(int position, InfoWeekPackage* package);
    void drawInfo(InfoWeekPackage* package);
    void drawBottomInfo();
    void onClick_Select(int position);
    void onClick_SelectReward(int position);
    void onClick_FixedPackage(ZubNode::ZubButtonItem* sender);
    void onClick_Close(ZubNode::ZubButtonItem* sender);
    void resetToPrevious();

    int getSelected() const { return selected; }
    // Changes the number alone; the marker and options follow at the next drawInfo. Use selectCell
    // to do both.
    void setSelected(int position) { selected = position; }
    InfoWeekPackage* getPackage() const { return package; }
    platform::Scale9Sprite* getFixBar() const { return fixBar; }
    platform::Sprite* getCheckMark() const { return checkMark; }
    platform::Sprite* getSelectMarker() const { return selectMarker; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    ZubNode::ZubLabel* getDefaultLabel() const { return defaultLabel; }
    const std::array<CellItem*, kSlots>& getSlotCells() const { return slotCells; }
    const std::array<CellItem*, kSlots>& getOptionCells() const { return optionCells; }

    const char* getTypeName() const override { return "CustomPackageSelectPopup"; }

protected:
    CustomPackageSelectPopup() = default;

private:
    StructReward tableReward(int position) const;
    StructReward storedReward(int position) const;
    void storeReward(int position, const StructReward& reward) const;
    void layoutDetail(float top);

    // Position from 0 to 9, or -1 when no slot is selected.
    int selected = -1;
    // Plain pointer that this class never deletes; the package must outlive its use here.
    InfoWeekPackage* package = nullptr;
    // Each slot's pick before its latest option press.
    std::array<StructReward, kSlots> previous{};
    platform::Scale9Sprite* panel = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    std::array<CellItem*, kSlots> slotCells{};
    platform::Scale9Sprite* firstDivider = nullptr;
    platform::Sprite* eventLine = nullptr;
    platform::Scale9Sprite* detailPanel = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    ZubNode::ZubLabel* descLabel = nullptr;
    ZubNode::ZubLabel* defaultLabel = nullptr;
    std::array<CellItem*, kSlots> optionCells{};
    platform::Scale9Sprite* fixBar = nullptr;
    TextButton* fixButton = nullptr;
    platform::Sprite* selectMarker = nullptr;
    platform::Sprite* checkMark = nullptr;
};

using RotationPackageSelectPopup = CustomPackageSelectPopup;
