#pragma once
#include <string>

#include "platform/scene/node.h"
#include "ui/making/making_cell_controls.h"

namespace platform {
class Ref;
class Scale9Sprite;
class ScrollView;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubHoldButton;
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode
class CellItem;
class InfoEquip;
class InfoMaking;
class LayerMakingEquipment;

// One recipe of the equipment crafting view: its product, how many more can be made or a button
// to what is missing, and in a selection a check box and a count box that reserve a count.
class CellMakingEquip : public platform::Node {
public:
    static CellMakingEquip* create(LayerMakingEquipment* view);
    using platform::Node::init;

    void setInfo(InfoMaking* recipe, InfoEquip* product);
    // Drags in the list never count as taps on the cell's buttons.
    void setScrollView(platform::ScrollView* scrollView);

    void drawInfo(bool alarm);
    void drawCanMakeCount();
    void drawMakingCountLb();
    void showMakingCntForCraft();
    void showCheckBox();
    void hideCheckBox();
    void initMakeCnt() { makeCnt = 0; }

    bool isCanMake() const;
    bool isHaveCore() const;
    int getPriceType() const;
    int getPrice() const;
    // Further crafts the holdings allow beside every reservation.
    int getCanMakeCount() const;
    // Main-material pieces that may be injected: not held in any saved team.
    int getCoreEquipCount() const;
    int getSubPieceOnlyCount() const;
    void equipmentPutTheMakingCheckMap(int count);

    void onClick_Make(platform::Ref* sender);
    void onClick_Materials(platform::Ref* sender);
    void onClick_MakeCntMinus(platform::Ref* sender);
    void onClick_MakeCntPlus(platform::Ref* sender);
    void onCloseNewEquipMakingPopup();

    InfoMaking* getRecipe() const { return recipe; }
    InfoEquip* getProduct() const { return product; }
    int getMakeCnt() const { return makeCnt; }
    ZubNode::ZubSpriteButton* getMaterialsButton() const { return materialsButton; }
    ZubNode::ZubLabel* getMaterialsLabel() const { return materialsLabel; }
    platform::Scale9Sprite* getCountBox() const { return countBox; }
    ZubNode::ZubLabel* getCountLabel() const { return countLabel; }
    ZubNode::ZubLabel* getCanMakeLabel() const { return canMakeLabel; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    platform::Sprite* getClassIcon() const { return classIcon; }
    platform::Sprite* getAlarm() const { return alarm; }
    platform::Sprite* getCheckBox() const { return checkBox; }
    platform::Sprite* getCheckMark() const { return checkMark; }
    ZubNode::ZubSpriteButton* getMainButton() const { return mainButton; }

    const char* getTypeName() const override { return "CellMakingEquip"; }

protected:
    CellMakingEquip() = default;

private:
    void initUI();
    void openCountPopup(const char* title, const char* text, int maximum, bool preset);
    void countChosen(int count);
    void eraseReservation();

    LayerMakingEquipment* view = nullptr;
    making_cells::Face faceNodes;
    InfoMaking* recipe = nullptr;
    InfoEquip* product = nullptr;
    ZubNode::ZubSpriteButton* materialsButton = nullptr;
    ZubNode::ZubLabel* materialsLabel = nullptr;
    platform::Scale9Sprite* countBox = nullptr;
    ZubNode::ZubHoldButton* minusButton = nullptr;
    ZubNode::ZubHoldButton* plusButton = nullptr;
    ZubNode::ZubLabel* countLabel = nullptr;
    int makeCnt = 0;
    ZubNode::ZubLabel* nameLabel = nullptr;
    CellItem* icon = nullptr;
    platform::Sprite* classIcon = nullptr;
    ZubNode::ZubSpriteButton* mainButton = nullptr;
    platform::Sprite* alarm = nullptr;
    platform::Sprite* checkMark = nullptr;
    platform::Sprite* checkBox = nullptr;
    ZubNode::ZubLabel* canMakeLabel = nullptr;
};
