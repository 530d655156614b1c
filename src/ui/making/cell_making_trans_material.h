#pragma once
#include "platform/scene/node.h"
#include "ui/making/making_cell_controls.h"

namespace platform {
class Ref;
class Scale9Sprite;
class ScrollView;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubHoldButton;
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode
class CellItem;
class InfoItem;
class InfoMaking;
class LayerMakingTransMaterial;

// One transfer-material recipe of its view: the item made, how many can be made now or a
// materials button, and in a selection a count box that reserves a count.
class CellMakingTransMaterial : public platform::Node {
public:
    static CellMakingTransMaterial* create(LayerMakingTransMaterial* view);

    void setInfo(InfoMaking* recipe, InfoItem* item);
    // Drags in the list never count as taps on the cell's buttons.
    void setScrollView(platform::ScrollView* scrollView);
    void drawInfo(bool alarm);
    void drawCanMakeCount();
    void drawMakingCountLb();
    void showMakingCntForCraft();
    void initMakeCnt();
    void updateCanMakeCount();
    // Crafts the pieces, the second material beside the other cells' reservations and gold allow.
    int getCanMakeCount() const;
    bool isCanMake() const;
    bool isHaveCore() const;
    int getPriceType() const;
    int getPrice() const;
    int getSubPieceOnlyCount() const;
    void equipmentPutTheMakingCheckMap(int count);
    // The other cells of the same second material see the new reservation.
    void updateCellList();

    void onClick_Make(platform::Ref* sender);
    void onClick_Materials(platform::Ref* sender);
    void onClick_MakeCntMinus(platform::Ref* sender);
    void onClick_MakeCntPlus(platform::Ref* sender);
    void onCloseNewEquipMakingPopup();

    InfoMaking* getRecipe() const { return recipe; }
    InfoItem* getItem() const { return item; }
    int getMakeCnt() const { return makeCnt; }
    int getCanMakeCnt() const { return canMakeCnt; }
    ZubNode::ZubSpriteButton* getMainButton() const { return mainButton; }
    ZubNode::ZubSpriteButton* getMaterialsButton() const { return materialsButton; }
    platform::Scale9Sprite* getCountBox() const { return countBox; }
    ZubNode::ZubLabel* getCountLabel() const { return countLabel; }
    ZubNode::ZubLabel* getCanMakeLabel() const { return canMakeLabel; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    platform::Sprite* getAlarm() const { return alarm; }

    const char* getTypeName() const override { return "CellMakingTransMaterial"; }

protected:
    CellMakingTransMaterial() = default;

private:
    void initUI();
    void countChanged();
    void countChosen(int count);

    making_cells::Face faceNodes;
    ZubNode::ZubLabel* nameLabel = nullptr;
    CellItem* icon = nullptr;
    ZubNode::ZubSpriteButton* mainButton = nullptr;
    platform::Sprite* alarm = nullptr;
    ZubNode::ZubLabel* canMakeLabel = nullptr;
    LayerMakingTransMaterial* view = nullptr;
    InfoMaking* recipe = nullptr;
    InfoItem* item = nullptr;
    ZubNode::ZubSpriteButton* materialsButton = nullptr;
    platform::Scale9Sprite* countBox = nullptr;
    ZubNode::ZubHoldButton* minusButton = nullptr;
    ZubNode::ZubHoldButton* plusButton = nullptr;
    ZubNode::ZubLabel* countLabel = nullptr;
    int makeCnt = 0;
    int canMakeCnt = 0;
};
