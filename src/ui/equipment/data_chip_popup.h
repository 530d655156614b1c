#pragma once
#include "scene/popup_base.h"

class InfoEquipDataChip;

// The information of one data chip; the HUD keeps one. So far it holds what it was asked to show.
class DataChipPopup : public PopupBase {
public:
    static constexpr const char* kName = "DataChipPopup";

    static DataChipPopup* create();
    // The HUD's instance, or null outside the main scene.
    static DataChipPopup* shared();

    void initUI() override {}
    // The chip is borrowed from the table.
    virtual void showPopup(InfoEquipDataChip* chip, bool flag);
    using PopupBase::showPopup;

    InfoEquipDataChip* getChip() const { return chip; }
    bool getFlag() const { return flag; }

    const char* getTypeName() const override { return "DataChipPopup"; }

protected:
    DataChipPopup() = default;

private:
    InfoEquipDataChip* chip = nullptr;
    bool flag = false;
};
