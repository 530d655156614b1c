/*
 * Redraws the hero and pet screens to match an upgrade. Two handlers are given to UpgradeEffect
 * during static initialization, and each picks its work from the kind of the effect passed in.
 * Windows that are missing or hidden are left alone, while the evolution result popups depend on
 * the effect holding a hero or pet.
 */
#include "features/heroes/hero_popups.h"
#include "features/heroes/unit_popup.h"
#include "features/pets/pet_evolution_popup.h"
#include "features/pets/pet_popup.h"
#include "scene/hud_popup_of.h"
#include "scene/hero_effects/upgrade_effect.h"

namespace {

void redrawHeroScreensAfterUpgrade(const UpgradeEffect& effect) {
    UnitPopup* window = UnitPopup::getInstance();
    // The pointer is tested first, so the branches below can use window whenever this is true.
    const bool windowShown = window != nullptr && window->isVisible();
    switch (effect.getKind()) {
        case UpgradeEffect::UNIT_EVOLUTION:
            if (windowShown) {
                window->redrawTopInfo(false);
                window->redrawEvolutionTab();
            }
            // Only an evolution that played has a hero to show.
            if (UnitEvolutionPopup* result = hudPopupOf<UnitEvolutionPopup>(); result && effect.getHero())
                result->showPopup(effect.getHero());
            break;
        case UpgradeEffect::UNIT_REINFORCE:
            if (windowShown) {
                window->redrawTopInfo(false);
                window->redrawReinforceTab();
            }
            break;
        case UpgradeEffect::EQUIP_REINFORCE:
        case UpgradeEffect::EQUIP_RARE:
        case UpgradeEffect::EQUIP_UPGRADE:
            if (windowShown) {
                window->redrawTopInfo(false);
                window->redrawEquipmentTab();
            }
            break;
        case UpgradeEffect::ZAZIDUDI_EVOLUTION:
            // This kind redraws its tab alone; the hero kinds above redraw the top info as well.
            if (windowShown) window->redrawZazidudiTab();
            break;
        default:
            break;
    }
}

// Every kind but PET_EVOLUTION returns at once.
void redrawPetScreensAfterUpgrade(const UpgradeEffect& effect) {
    if (effect.getKind() != UpgradeEffect::PET_EVOLUTION) return;
    if (PetPopup* window = hudPopupOf<PetPopup>(); window && window->isVisible()) {
        window->redrawTopInfo(false);
        window->redrawEvolutionTab();
    }
    // Opens even when the pet window is hidden, because it is tested apart from the window above.
    if (PetEvolutionPopup* result = hudPopupOf<PetEvolutionPopup>(); result && effect.getPet())
        result->showPopup(effect.getPet());
}

// What the upgrade overlay redraws of the hero and pet screens when it closes.
const bool heroUpgradeRedrawsInstalled = [] {
    UpgradeEffect::SetHeroScreens(&redrawHeroScreensAfterUpgrade);
    UpgradeEffect::SetPetScreens(&redrawPetScreensAfterUpgrade);
    return true;
}();

}  // namespace
