#pragma once
#include <array>

#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellCostumeList;
class InfoPet;

// The three looks a pet wears as it evolves, side by side in a horizontal list, each with the
// evolution level it is worn from. Made anew for every opening; its two buttons remove it.
class PetPreviewPopup : public PopupBase {
public:
    static constexpr const char* kName = "PetPreviewPopup";
    static constexpr int kLooks = 3;

    static PetPreviewPopup* create();
    void initUI() override;
    using PopupBase::showPopup;
    // The pet is borrowed: the player state keeps it.
    void showPopup(InfoPet* shown);

    CellCostumeList* getLook(int grade) const;
    platform::ScrollView* getScrollView() const { return scrollView; }

    const char* getTypeName() const override { return "PetPreviewPopup"; }

protected:
    PetPreviewPopup() = default;

private:
    InfoPet* pet = nullptr;
    platform::LayerColor* listContainer = nullptr;
    platform::ScrollView* scrollView = nullptr;
    std::array<CellCostumeList*, kLooks> looks{};
};
