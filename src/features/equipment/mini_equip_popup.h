#pragma once
#include <cstdint>

#include "features/equipment/equip_panel.h"
#include "platform/core/ref_ptr.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class InfoEquip;
class InfoUnit;

// The compact, read-only information of one equipment piece or table record, made for a single
// showing: the detail popup's panel with the sockets for reading, a close and a location button.
class MiniEquipPopup : public PopupBase {
public:
    enum VIEW_TYPE : std::int32_t {
        // A table record or a piece not owned yet: value ranges and the added-option count.
        VIEW_PREVIEW = 0,
        // An owned piece: the wearer badge when a known hero wears it.
        VIEW_OWNED = 1,
    };

    static MiniEquipPopup* create();

    void initUI() override;
    void hidePopup() override;
    void removePopup() override;
    // Keeps a reference to the piece while it shows it; the hero changes nothing shown.
    void showPopup(InfoEquip* equip, InfoUnit* wearer, VIEW_TYPE viewType);
    using PopupBase::showPopup;
    void redrawUI();
    void redrawSocket();
    void onClick_Location(platform::Ref* sender);

    InfoEquip* getEquip() const { return equip.get(); }
    InfoUnit* getWearer() const { return wearer; }
    VIEW_TYPE getViewType() const { return viewType; }
    const EquipPanel& getPanel() const { return panel; }

    const char* getTypeName() const override { return "MiniEquipPopup"; }

protected:
    MiniEquipPopup() = default;

private:
    void drawValueRanges(InfoEquip& piece);

    platform::RefPtr<InfoEquip> equip;
    InfoUnit* wearer = nullptr;
    VIEW_TYPE viewType = VIEW_PREVIEW;
    EquipPanel panel;
    bool built = false;
};
