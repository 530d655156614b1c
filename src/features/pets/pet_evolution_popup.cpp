#include "features/pets/pet_evolution_popup.h"

#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool petEvolutionPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(PetEvolutionPopup::kName, []() -> platform::Node* { return PetEvolutionPopup::create(); });
    return true;
}();

}  // namespace

PetEvolutionPopup* PetEvolutionPopup::create() { return initSharedPopup(new PetEvolutionPopup); }
