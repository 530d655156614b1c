/*
 * Answers taps on the equipment and the artifact slot at the top of the hero window. A worn piece
 * opens in a small popup or in the full one, depending on the window's mini mode, and the artifact
 * slot acts on the state its button carries as a name.
 */
#include <string>

#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guide/info_content_lock.h"
#include "features/equipment/equip_popup.h"
#include "features/equipment/mini_equip_popup.h"
#include "features/gifts/artifact_popup.h"
#include "features/heroes/hero_window_parts.h"
#include "features/heroes/unit_popup.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud_popup_of.h"
#include "state/presentation/content_locks.h"
#include "toolkit/language.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"

namespace {

// The artifact content: its lock opens the artifact popup and its tutorial.
constexpr int kArtifactContent = 67;

}  // namespace

void UnitPopup::onClick_UnitEquip(CellItem* cell) {
    // An empty slot has no piece and ends here, without a sound.
    InfoEquip* piece = cell != nullptr ? cell->getInfoEquip() : nullptr;
    if (piece == nullptr) return;
    hero_window::playButtonSound();
    if (getMiniPopup()) {
        // The mini popup is a new object per tap, filled before the hud takes it; the full one is
        // shared and shows itself.
        MiniEquipPopup* popup = MiniEquipPopup::create();
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (popup == nullptr || hud == nullptr) return;
        popup->showPopup(piece, currentHero, MiniEquipPopup::VIEW_OWNED);
        hud->addPopup(popup, true);
        return;
    }
    if (EquipPopup* popup = EquipPopup::shared())
        popup->showPopup(piece, currentHero, EquipPopup::VIEW_FULL, currentTeamType);
}

void UnitPopup::onClick_UnitArtifact(ZubNode::ZubButtonItem* sender) {
    hero_window::playButtonSound();
    if (sender == nullptr || currentHero == nullptr) return;
    // The button's name must be one of these three words; with any other name the tap only makes
    // its sound.
    const std::string& state = sender->getName();
    if (state == "NOT_EXIST") {
        hero_window::toast(Language::Lang("common_3086"));
    } else if (state == "UNLOCK_OPEN") {
        const int openAt = GameManager::GetSettingInt(E_SETTING::CHARACTER_UNIQUE_SLOT_OPEN);
        hero_window::toast(ZubUtils::format(Language::Lang("common_3023").c_str(), openAt));
    } else if (state == "OPEN") {
        // Comes before the lock test, so the tutorial check also runs while the content is still
        // locked.
        checkArtifactTutorial();
        if (!ContentLocks::CheckContentLockIdx(kArtifactContent)) return;
        if (ArtifactPopup* popup = hudPopupOf<ArtifactPopup>())
            popup->showPopup(currentHero->getIdx(), currentHero->getArtifactLevel(), getMiniPopup());
    }
}

void UnitPopup::checkArtifactTutorial() {
    // Only the artifact's lock is announced and answered with true; other locks get false and stay
    // unannounced.
    GameScene::walkOpenTutorialLocks([](const InfoContentLock& lock) {
        if (lock.getIdx() != kArtifactContent) return false;
        GameScene::announceContentUnlock(lock);
        return true;
    });
}
