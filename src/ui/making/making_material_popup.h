#pragma once
#include "scene/popup_base.h"

// The popup that makes an item from a chosen material and count. Its material grid is not built
// yet: it shows an empty window for the item.
class MakingMaterialPopup : public PopupBase {
public:
    static MakingMaterialPopup* create();

    void initUI() override {}
    // No material chosen yet, a count of 1.
    void showPopup(int itemIdx);
    using PopupBase::showPopup;
    int getItemIdx() const { return itemIdx; }

    const char* getTypeName() const override { return "MakingMaterialPopup"; }

protected:
    MakingMaterialPopup() = default;

private:
    int itemIdx = 0;
};
