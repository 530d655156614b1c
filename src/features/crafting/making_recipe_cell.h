#pragma once
#include <string>

#include "features/crafting/making_cell_controls.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

// What the equipment and transfer-material recipe cells share: the face built by
// `making_cells::addFace` and the reads of its parts.
class MakingRecipeCell : public platform::Node {
public:
    ZubNode::ZubSpriteButton* getMainButton() const { return face.mainButton; }
    CellItem* getIcon() const { return face.icon; }
    ZubNode::ZubSpriteButton* getMaterialsButton() const { return face.controls.materialsButton; }
    ZubNode::ZubLabel* getMaterialsLabel() const { return face.controls.materialsLabel; }
    platform::Scale9Sprite* getCountBox() const { return face.controls.countBox; }
    ZubNode::ZubHoldButton* getMinusButton() const { return face.controls.minusButton; }
    ZubNode::ZubHoldButton* getPlusButton() const { return face.controls.plusButton; }
    ZubNode::ZubLabel* getCountLabel() const { return face.controls.countLabel; }
    ZubNode::ZubLabel* getCanMakeLabel() const { return face.controls.canMakeLabel; }
    ZubNode::ZubLabel* getNameLabel() const { return face.nameLabel; }
    platform::Sprite* getAlarm() const { return face.alarm; }

    // The face's buttons: open the recipe, show what is missing, step the reserved count.
    virtual void onClick_Make(platform::Ref* sender) = 0;
    virtual void onClick_Materials(platform::Ref* sender) = 0;
    virtual void onClick_MakeCntMinus(platform::Ref* sender) = 0;
    virtual void onClick_MakeCntPlus(platform::Ref* sender) = 0;

protected:
    MakingRecipeCell() = default;
    // Builds the face on this cell with its buttons leading to the handlers above.
    void buildFace(const std::string& name, int iconKind);

    making_cells::Face face;
};
