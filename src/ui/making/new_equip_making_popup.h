#pragma once
#include "scene/popup_base.h"

class InfoEquip;
class InfoMaking;

// The making popup of one equipment recipe. Its pages are not built yet: it keeps the recipe and
// its product and shows an empty window.
class NewEquipMakingPopup : public PopupBase {
public:
    static NewEquipMakingPopup* create(InfoMaking* recipe, InfoEquip* product);

    void initUI() override {}
    InfoMaking* getRecipe() const { return recipe; }
    InfoEquip* getProduct() const { return product; }

    const char* getTypeName() const override { return "NewEquipMakingPopup"; }

protected:
    NewEquipMakingPopup() = default;

private:
    InfoMaking* recipe = nullptr;
    InfoEquip* product = nullptr;
};
