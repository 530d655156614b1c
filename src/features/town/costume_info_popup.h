#pragma once
#include "scene/popup_base.h"

class CellCostumeList;
class InfoCostume;

// The detail of one costume on sale: its costume row (figure, name, options) and a close button
// on the row's corner. The HUD's popup list removes it when it closes.
class CostumeInfoPopup : public PopupBase {
public:
    // Null when it cannot be made; a null costume makes one that closes at its show.
    static CostumeInfoPopup* create(InfoCostume* costume);

    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;

    InfoCostume* getCostume() const { return costume; }
    CellCostumeList* getRow() const { return row; }
    const char* getTypeName() const override { return "CostumeInfoPopup"; }

protected:
    explicit CostumeInfoPopup(InfoCostume* shown) : costume(shown) {}

private:
    InfoCostume* costume = nullptr;
    CellCostumeList* row = nullptr;
};
