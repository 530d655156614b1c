#pragma once
#include "scene/popup_base.h"

// The material grid that crafts the reserved recipes of the player's selection. Its grid is not
// built yet: it keeps its kind and shows an empty window.
class ItemGridPopup : public PopupBase {
public:
    enum POPUP_TYPE : int { TYPE_EQUIPMENT_MAKING = 0 };

    static ItemGridPopup* create(POPUP_TYPE type);

    void initUI() override {}
    POPUP_TYPE getPopupType() const { return popupType; }

    const char* getTypeName() const override { return "ItemGridPopup"; }

protected:
    ItemGridPopup() = default;

private:
    POPUP_TYPE popupType = TYPE_EQUIPMENT_MAKING;
};
