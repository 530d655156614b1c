#pragma once

#include "features/crafting/making_selection_bar.h"
#include "platform/scene/node.h"

class LayerMaking;
class TextButton;

// What the equipment and transfer-material views of the crafting tab share: their place over the
// tab's panel, the go and cancel buttons of a selection, and whether one runs.
class MakingSelectionView : public platform::Node {
public:
    bool isVisibleBtnGoMake() const;
    // A craft selection runs: its go button opens the material grid.
    bool isCraftMode() const;
    bool isSelecting() const { return selecting; }
    TextButton* getGoMakeButton() const { return goMakeButton; }
    TextButton* getCancelButton() const { return cancelButton; }

protected:
    MakingSelectionView() = default;
    // Names the view, lays it over the tab's panel, then builds its parts and its recipe cells.
    bool initView(LayerMaking* frame, const char* name);
    virtual void initUI() = 0;
    virtual void initEquipScrollView() = 0;
    making_selection::Bar selectionBar(ZubNode::ZubSpriteButton* toggle) const {
        return {toggle, goMakeButton, cancelButton};
    }

    LayerMaking* owner = nullptr;
    TextButton* goMakeButton = nullptr;
    TextButton* cancelButton = nullptr;
    bool selecting = false;
};
