#pragma once
#include <array>
#include <functional>

#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellItem;
class TextButton;

// Picks how many to make, and of which material, with a slider and minus and plus buttons. The
// result callback hears (material item, material spent, count) once, on a confirmed count of at
// least 1; closing calls nothing. The opener adds it to the HUD shown and then calls showPopup.
class MakingMaterialSelectPopup : public PopupBase {
public:
    enum TYPE_MAIN_SHOW_ITEM : int {
        // The made item, paid with its first recipe's material.
        TYPE_MAIN_ITEM = 0,
        // Up to three of the item's recipes, one material each to choose from.
        TYPE_MAIN_MATERIAL = 1,
    };

    using ResultCallback = std::function<void(int materialIdx, int materialSpent, int count)>;

    static constexpr int kMaxCount = 100;

    MakingMaterialSelectPopup() = default;

    void showPopup(TYPE_MAIN_SHOW_ITEM mode, unsigned subject, ResultCallback callback);

    void initUI() override;
    void hidePopup() override;
    void removePopup() override;
    virtual void drawInfo();
    virtual void createMaterialCells();
    virtual void drawSliderCount();

    void onClick_Btn(ZubNode::ZubButtonItem* sender);
    void onClick_Item(CellItem* cell);
    void drawExtraCount();
    void setSliderCountMax(int max);
    void setSliderCount(int count);
    void setExtraTextChangeRate(int rate);

    int getSliderCount() const;
    int getSliderCountMax() const;
    CellItem* getMaterialCell(int i) const { return materialCells.at(static_cast<std::size_t>(i)); }
    ZubNode::ZubLabel* getAmountLabel() const { return amountLabel; }
    ZubNode::ZubLabel* getMaterialNameLabel() const { return materialNameLabel; }
    ZubNode::ZubLabel* getSliderCountLabel() const { return sliderCountLabel; }
    TextButton* getSelectButton() const { return selectButton; }
    int getSelectedMaterial() const { return selectedMaterial; }
    int getCostPerStep() const { return costPerStep; }
    bool hasResultCallback() const { return static_cast<bool>(resultCallback); }

    const char* getTypeName() const override { return "MakingMaterialSelectPopup"; }

protected:
    // Three cells of that display kind, with their name and count labels.
    void buildMaterialCells(int kind, const std::function<void(CellItem*)>& tap);
    // The fields every show starts from; the count multiplier keeps its value.
    void resetSelection();
    // The name label and icon of the selected material.
    void showMaterial(int itemIdx);
    // The count starts at 0 under a new maximum, and the texts follow.
    void restartSlider(int max);
    // A cell shows a reward (kind, index, amount) centred, touch off, its siblings hidden.
    void showSingleCell(int kind, int index, int amount, bool amountShown);
    static void setCellText(CellItem* cell, const char* name, const std::string& text);

    TYPE_MAIN_SHOW_ITEM mode = TYPE_MAIN_ITEM;
    ZubNode::ZubLabel* titleLabel = nullptr;
    unsigned subject = 0;
    int selectedMaterial = 0;
    int textChangeRate = 0;
    int ownedCount = 0;
    int costPerStep = 0;
    int countMultiplier = 1;
    std::array<CellItem*, 3> materialCells{};
    platform::Slider* slider = nullptr;
    ZubNode::ZubLabel* sliderCountLabel = nullptr;
    ZubNode::ZubLabel* materialNameLabel = nullptr;
    ZubNode::ZubLabel* amountLabel = nullptr;
    platform::Sprite* materialIcon = nullptr;
    TextButton* selectButton = nullptr;
    ResultCallback resultCallback;
    platform::Node* panel = nullptr;

private:
    void drawMainItem();
    void drawMaterialChoices();
    void selectMaterialCell(CellItem* chosen);
};
