#pragma once
#include "scene/popup_base.h"

// The costume package of one costume list: the package shop's costume rows open it with the
// package's sell-condition value. So far it keeps the list it was opened for.
class PremiumCostumePopup : public PopupBase {
public:
    // Null when it cannot be made.
    static PremiumCostumePopup* create(int costumeList);

    void initUI() override {}
    int getCostumeList() const { return costumeList; }

    const char* getTypeName() const override { return "PremiumCostumePopup"; }

protected:
    explicit PremiumCostumePopup(int list) : costumeList(list) {}

private:
    int costumeList = 0;
};
