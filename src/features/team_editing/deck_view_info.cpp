/*
 * Keeps one shared set of window hooks and opens the detail window for the record held by the
 * selection panel's preview cell. On the pet tab it passes a pet; on other tabs it passes a hero
 * with the units that can be browsed. A hook may be empty, so each branch tests it before the
 * call. The callbacks hold the view and call show() again with the current deck.
 */
#include <vector>

#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "features/team_editing/deck_view.h"
#include "features/team_editing/deck_view_rules.h"
#include "features/team_editing/deck_view_windows.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/game_scene_ui.h"

DeckViewWindows& DeckViewWindows::get() {
    static DeckViewWindows windows;
    return windows;
}

void DeckView::onClick_Info(ZubNode::ZubButtonItem*) {
    deck_view_rules::buttonSound();
    // Hidden before any test, so the panel closes even when no window opens.
    parts.selectPanel->setVisible(false);
    const DeckViewWindows& windows = DeckViewWindows::get();
    // The window may outlive the view's own use; its callbacks keep the view.
    platform::RefPtr<DeckView> self(this);
    if (currentTab == TAB_PET) {
        InfoPet* pet = parts.selectedCellPreview->getInfoPet();
        if (pet == nullptr || !windows.showPetWindow) return;
        windows.showPetWindow(pet, 0, [self] { self->show(self->getDeck(), false); });
        return;
    }
    // The cast gives null both for an empty preview and for a record that is not a unit.
    auto* hero = dynamic_cast<InfoUnit*>(parts.selectedCellPreview->getInfo());
    if (hero == nullptr || !windows.showHeroWindow) return;
    std::vector<InfoUnit*> browsed;
    // Keeps the order of listEntries and drops records that are not units.
    for (InfoCharacter* record : listEntries)
        if (auto* unit = dynamic_cast<InfoUnit*>(record)) browsed.push_back(unit);
    windows.showHeroWindow(
        hero, slotType, currentTab == TAB_SUPPORTER, browsed,
        [self](int heroId) { self->checkUseableSupporterState(heroId); },
        [self] {
            self->show(self->getDeck(), false);
            if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setTeamUI();
        });
}
