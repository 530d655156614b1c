/*
 * Logs one line on the pet window: the pet it shows, that pet's evolution and four skill levels,
 * and the player's gold and pet food. The pet comes from the window itself, while the two amounts
 * are read from the user state at the moment of the call.
 */
#include "pet_window_step.h"

#include "data/characters/info_pet.h"
#include "data/e_goods.h"
#include "features/pets/pet_popup.h"
#include "platform/core/log.h"
#include "scene_query.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"

namespace {

// The food the skill levels cost.
constexpr int kPetFood = 405;

}  // namespace

bool PetWindowStep::print() {
    const PetPopup* window = hudSharedPopup<PetPopup>();
    // The tests run from left to right, so the window is dereferenced only once it is known to
    // exist, and a shown window without a pet is refused before the reference below is taken.
    if (window == nullptr || !SceneQuery::shown(*window) || window->getShownPet() == nullptr) return false;
    const InfoPet& pet = *window->getShownPet();
    UserInfo& user = UserInfo::getInstance();
    platform::Log::info(ZubUtils::format("pet window: pet %d, evolution %d, skills %d/%d/%d/%d, gold %u, food %u",
                                         pet.getIdx(), pet.getEvolution(), pet.getPetSkillLevel(1),
                                         pet.getPetSkillLevel(2), pet.getPetSkillLevel(3), pet.getPetSkillLevel(4),
                                         user.getGoods(static_cast<int>(E_GOODS::GOLD)), user.getItemCount(kPetFood)));
    return true;
}
