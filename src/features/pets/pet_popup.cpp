#include "features/pets/pet_popup.h"

#include "data/characters/info_pet.h"

#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool petPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(PetPopup::kName, []() -> platform::Node* { return PetPopup::create(); });
    return true;
}();

}  // namespace

PetPopup* PetPopup::create() { return initSharedPopup(new PetPopup); }

void PetPopup::showPopup(InfoPet* pet, int type) {
    shownPetHold = pet;
    shownPet = pet;
    teamType = type;
    PopupBase::showPopup();
}
