/*
 * Sets a selection view up in a fixed order: the owner first, because the panel placement uses it,
 * then the derived class's controls and cells through virtual calls on a fully constructed object.
 */
#include "features/crafting/making_selection_view.h"

#include "features/crafting/layer_making.h"
#include "features/crafting/making_view_panel.h"
#include "ui/text_button.h"

bool MakingSelectionView::isVisibleBtnGoMake() const { return goMakeButton != nullptr && goMakeButton->isVisible(); }

bool MakingSelectionView::isCraftMode() const { return making_selection::isCraftMode(goMakeButton); }

bool MakingSelectionView::initView(LayerMaking* frame, const char* name) {
    owner = frame;
    setName(name);
    making_nodes::fillWithViewPanel(*this, owner);
    initUI();
    initEquipScrollView();
    return true;
}
