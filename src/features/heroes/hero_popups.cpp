#include "features/heroes/hero_popups.h"

#include <vector>

#include "data/characters/info_unit.h"
#include "features/heroes/unit_popup.h"
#include "features/team_editing/deck_view.h"
#include "features/team_editing/unit_deck_popup.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_layer.h"
#include "ui/cells/grade_star.h"
#include "ui/layer_deck.h"

namespace {

constexpr int kHeroPopupsHeroTab = 1;

template <class Popup>
platform::Node* makeHeroWindowPrebuilt() {
    return Popup::create();
}

// The HUD builds the hero window, its picker and its result popup, hidden, in their slots.
const bool heroWindowInstalled = [] {
    GameSceneUI::SetPrebuiltFactory("UnitPopup", &makeHeroWindowPrebuilt<UnitPopup>);
    GameSceneUI::SetPrebuiltFactory("UnitSelectPopup", &makeHeroWindowPrebuilt<UnitSelectPopup>);
    GameSceneUI::SetPrebuiltFactory("UnitEvolutionPopup", &makeHeroWindowPrebuilt<UnitEvolutionPopup>);
    // A hero shown from elsewhere pages through the heroes tab's list, as a tap in that tab would.
    GameSceneUI::SetHeroOpener([](PopupBase* popup, InfoUnit* hero) {
        auto* window = dynamic_cast<UnitPopup*>(popup);
        if (window == nullptr) return;
        std::vector<InfoUnit*> list;
        const GameSceneUI* hud = GameSceneUI::getInstance();
        const auto* tab = hud != nullptr ? dynamic_cast<LayerDeck*>(hud->getMenuLayer(kHeroPopupsHeroTab)) : nullptr;
        if (const DeckView* view = tab != nullptr ? tab->getDeckView() : nullptr) {
            for (InfoCharacter* entry : view->getListEntries())
                if (auto* unit = dynamic_cast<InfoUnit*>(entry)) list.push_back(unit);
        }
        window->showPopup(hero, 0, false, list);
    });
    // The artifact tutorial shows the hero of the open hero window.
    TutorialLayer::SetShownHero([]() -> InfoUnit* {
        const GameSceneUI* hud = GameSceneUI::getInstance();
        const auto* window = hud != nullptr ? dynamic_cast<UnitPopup*>(hud->getPrebuilt("UnitPopup")) : nullptr;
        return window != nullptr ? window->getCurrentHero() : nullptr;
    });
    // Under it, the hero's evolution as a row of hero stars.
    TutorialLayer::SetHeroStars([](int evolution) -> platform::Node* {
        GradeStar* stars = GradeStar::create();
        if (stars == nullptr) return nullptr;
        stars->setStarType(GradeStar::GRADESTAR_HERO);
        stars->setGrade(evolution, EQUIP_CORE::NONE);
        return stars;
    });
    // A rented costume ran out and came off: the open hero and team screens show it.
    GameScene::SetCostumeTakeOffRedraw([] {
        const GameSceneUI* hud = GameSceneUI::getInstance();
        if (hud == nullptr) return 0;
        auto* window = dynamic_cast<UnitPopup*>(hud->getPrebuilt("UnitPopup"));
        if (window != nullptr && window->isVisible()) {
            window->redrawTopInfo(false);
            window->redrawCostumeTab();
        }
        auto* team = dynamic_cast<UnitDeckPopup*>(hud->getPrebuilt(UnitDeckPopup::kName));
        if (team != nullptr && team->isVisible()) team->redrawUI(true);
        return window != nullptr ? window->getCurrentTeamType() : 0;
    });
    return true;
}();

}  // namespace

