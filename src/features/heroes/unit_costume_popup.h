#pragma once
#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"
#include "ui/cell_costume_list.h"

class InfoUnit;

// The list of a hero's looks, its default look first and then its costumes in table order,
// owned or not: a touch marks one, the confirm button wears it. Made for one opening and removed
// by its close button, by a confirm that changes nothing, or once the wear is answered.
class UnitCostumePopup : public PopupBase {
public:
    static constexpr const char* kName = "UnitCostumePopup";
    static constexpr float kRowGap = 40.0f;

    // Autoreleased; null when it cannot be initialised. Its nodes are built at its first show.
    static UnitCostumePopup* create();

    void initUI() override;
    using PopupBase::showPopup;
    // Shows the popup, then fills it for the hero (borrowed).
    void showPopup(InfoUnit* shown);
    void drawUI();
    void addCell();
    void hidePopup() override;
    void removePopup() override;
    // Wears the marked look; nothing happens while none is marked.
    void onConfirm();

    void setHero(InfoUnit* shown) { hero = shown; }
    const platform::RefVector<CellCostumeList>& getRows() const { return rows; }
    platform::ScrollView* getScrollView() const { return scrollView; }
    const char* getTypeName() const override { return kName; }

protected:
    UnitCostumePopup() = default;

private:
    void choose(platform::Node* row);
    void recvCostumeEquip(const char* reply, int chosen);

    InfoUnit* hero = nullptr;
    platform::LayerColor* listContainer = nullptr;
    platform::RefVector<CellCostumeList> rows;
    platform::ScrollView* scrollView = nullptr;
};
