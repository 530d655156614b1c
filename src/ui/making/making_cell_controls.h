#pragma once
#include <functional>

namespace platform {
class Scale9Sprite;
}
namespace ZubNode {
class ZubButtonItem;
class ZubHoldButton;
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode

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

}  // namespace making_cells
