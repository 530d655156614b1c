#pragma once
#include <cstdint>

#include "scene/popup_base.h"

class InfoEquip;
class InfoUnit;

// The compact, read-only information of one equipment piece, made for a single showing.
class MiniEquipPopup : public PopupBase {
public:
    enum VIEW_TYPE : std::int32_t {
        VIEW_NORMAL = 0,
    };

    static MiniEquipPopup* create();

    void initUI() override {}
    // Keeps a reference to the piece while it shows it; the wearer may be null.
    virtual void showPopup(InfoEquip* equip, InfoUnit* wearer, VIEW_TYPE view);
    using PopupBase::showPopup;

    InfoEquip* getEquip() const { return equip; }
    InfoUnit* getWearer() const { return wearer; }
    VIEW_TYPE getViewType() const { return view; }

    const char* getTypeName() const override { return "MiniEquipPopup"; }

protected:
    MiniEquipPopup() = default;
    ~MiniEquipPopup() override;

private:
    InfoEquip* equip = nullptr;
    InfoUnit* wearer = nullptr;
    VIEW_TYPE view = VIEW_NORMAL;
};
