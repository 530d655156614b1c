#pragma once
#include <functional>
#include <string>

#include "toolkit/node_forwards.h"

class CellItem;

// The lower half of a crafting list cell, shared by the equipment and transfer-material cells:
// the materials button, the can-make label, and the count box with its minus and plus buttons.
namespace making_cells {

struct CountControls {
    ZubNode::ZubSpriteButton* materialsButton = nullptr;
    ZubNode::ZubLabel* materialsLabel = nullptr;
    ZubNode::ZubLabel* canMakeLabel = nullptr;
    platform::Scale9Sprite* countBox = nullptr;
    ZubNode::ZubHoldButton* minusButton = nullptr;
    ZubNode::ZubHoldButton* plusButton = nullptr;
    ZubNode::ZubLabel* countLabel = nullptr;
};

using Tap = std::function<void(ZubNode::ZubButtonItem*)>;

// Built on the cell's face button, laid out by its size.
CountControls addCountControls(ZubNode::ZubSpriteButton* face, const Tap& materials, const Tap& minus,
                               const Tap& plus);

// The whole face of a crafting list cell: the background button that opens the recipe, the
// product's icon, its name, the can-make alarm in the corner and the count controls. The cell
// takes the face's size.
struct Face {
    ZubNode::ZubSpriteButton* mainButton = nullptr;
    CellItem* icon = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    platform::Sprite* alarm = nullptr;
    CountControls controls;
};
struct FaceTaps {
    Tap open;
    Tap materials;
    Tap minus;
    Tap plus;
};
// The icon's cell kind differs: equipment recipes show a table record, transfer material a held item.
Face addFace(platform::Node* cell, const std::string& name, int iconKind, const FaceTaps& taps);

// Drags in the list never count as taps on the face's buttons; `materialsSwallows` tells whether
// a touch on the materials button stays with it.
void setScrollView(const Face& face, platform::ScrollView* scrollView, bool materialsSwallows);

}  // namespace making_cells
