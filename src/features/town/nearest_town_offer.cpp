/*
 * Asks a yes or no question and, on yes, sends the player walking to the nearest town.
 */
#include "features/town/nearest_town_offer.h"

#include "data/e_goods.h"
#include "data/world/info_town.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "toolkit/language.h"
#include "ui/popup_manager.h"

namespace {

constexpr int kNearestTownWalkDirection = 4;

}  // namespace

void nearest_town_offer::show(const std::string& textKey) {
    PopupManager* popups = PopupManager::getInstance();
    popups->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"), Language::Lang(textKey.c_str()),
        [] {
            // Scene and town are looked up when yes is tapped, not when the question opens, so the
            // walk starts from the state of that moment. Without a scene or a near town it just
            // logs.
            GameScene* scene = GameScene::getInstance();
            const InfoTown* town = scene != nullptr ? scene->getFindNearTown() : nullptr;
            if (town == nullptr) {
                platform::Log::info("no town to go to");
                return;
            }
            scene->fieldMove(town->getWorldX(), town->getWorldY(), kNearestTownWalkDirection, {});
        },
        [] {});
    popups->setAlertButtonYes(Language::Lang("common_2019"), E_GOODS::NONE, 0);
    popups->setAlertButtonNo(Language::Lang("common_488"));
}
