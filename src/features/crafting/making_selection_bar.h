#pragma once
#include "toolkit/node_forwards.h"

class TextButton;

// The selection buttons of a crafting view's bottom bar, alike in the equipment and the
// transfer-material views: the toggle that starts a selection, the go button (its tag 0 for a
// craft selection, 1 for an injection) and the cancel button. A selection starts and ends with an
// empty reservation map.
namespace making_selection {

struct Bar {
    ZubNode::ZubSpriteButton* toggle = nullptr;
    TextButton* goMake = nullptr;
    TextButton* cancel = nullptr;
};

// The go button takes the kind and its text; go and cancel show, the toggle hides.
void begin(const Bar& bar, int kind, const char* text);
// Go and cancel hide, the toggle shows again.
void end(const Bar& bar);
// A craft selection is running: the go button shows with tag 0.
bool isCraftMode(const TextButton* goMake);
// The craft selection's go: the material grid popup over the HUD, which crafts the reservations.
void openMaterialGrid();

}  // namespace making_selection
