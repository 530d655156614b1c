/*
 * Wires the shared cell face to the virtual click handlers, so a derived cell supplies only the
 * reactions; the callbacks hold a bare `this` and must not outlive the cell.
 */
#include "features/crafting/making_recipe_cell.h"

#include "toolkit/zub_button_item.h"

void MakingRecipeCell::buildFace(const std::string& name, int iconKind) {
    face = making_cells::addFace(this, name, iconKind,
                                 {[this](ZubNode::ZubButtonItem* sender) { onClick_Make(sender); },
                                  [this](ZubNode::ZubButtonItem* sender) { onClick_Materials(sender); },
                                  [this](ZubNode::ZubButtonItem* sender) { onClick_MakeCntMinus(sender); },
                                  [this](ZubNode::ZubButtonItem* sender) { onClick_MakeCntPlus(sender); }});
}
