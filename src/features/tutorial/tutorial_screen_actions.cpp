// The tutorial's actions on the controls of the mailbox, the hero window and the team tab: each
// points at its screen's own control and presses it, or moves the step on when the screen is not
// in the state the step expects.
#include <vector>

#include "data/characters/info_unit.h"
#include "features/gifts/gift_popup.h"
#include "features/heroes/unit_popup.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_action_codes.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/user_info.h"
#include "ui/cell_unit.h"
#include "ui/deck/deck_view.h"
#include "ui/deck/layer_deck.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace {

constexpr int kFirstHero = 101;
constexpr int kHeroesTab = 1;

template <class Screen>
Screen* prebuilt(const char* name) {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? dynamic_cast<Screen*>(hud->getPrebuilt(name)) : nullptr;
}

DeckView* teamEditor() {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    const auto* tab = hud != nullptr ? dynamic_cast<LayerDeck*>(hud->getMenuLayer(kHeroesTab)) : nullptr;
    return tab != nullptr ? tab->getDeckView() : nullptr;
}

// The player's heroes of level 1 or more other than the first hero, in list order; the one at
// `place` (0 the first), or null.
InfoUnit* otherOwnedHero(std::size_t place) {
    std::size_t seen = 0;
    for (InfoUnit* hero : UserInfo::getInstance().getCharacter()) {
        if (hero == nullptr || hero->getIdx() == kFirstHero || hero->getLevel() < 1) continue;
        if (seen++ == place) return hero;
    }
    return nullptr;
}

void pointAtOtherHero(TutorialLayer& layer, std::size_t place) {
    const InfoUnit* hero = otherOwnedHero(place);
    DeckView* editor = teamEditor();
    CellUnit* cell = hero != nullptr && editor != nullptr ? editor->getCellUnit(hero->getIdx()) : nullptr;
    if (cell == nullptr) {
        layer.jumpSteps(3);
        return;
    }
    editor->moveScrollView(cell, false);
    layer.showArrow_Scene(cell, [editor, cell] { editor->onClick_CellInScrollView(cell); });
}

const bool installed = [] {
    using namespace tutorial_actions;
    TutorialLayer::SetActionHandler(kGiftPopupRecv, [](TutorialLayer& layer) {
        GiftPopup* mailbox = prebuilt<GiftPopup>(GiftPopup::kName);
        layer.showArrow_Scene(mailbox != nullptr ? mailbox->getAllButton() : nullptr, [&layer, mailbox] {
            if (mailbox != nullptr && UserInfo::getInstance().getExistGift() != 0) {
                mailbox->sendNewAllReceive();
            } else {
                // The touch adds its own step after this: the tutorial lands three steps on.
                layer.addSteps(2);
            }
        });
    });
    TutorialLayer::SetActionHandler(kGiftPopupClose, [](TutorialLayer& layer) {
        GiftPopup* mailbox = prebuilt<GiftPopup>(GiftPopup::kName);
        ZubNode::ZubSpriteButton* close = mailbox != nullptr ? mailbox->getCloseButton() : nullptr;
        layer.showArrow_Scene(close, [close] {
            if (close != nullptr) close->runClickListener();
        });
    });
    TutorialLayer::SetActionHandler(kUnitPopupEvolution, [](TutorialLayer& layer) {
        UnitPopup* window = prebuilt<UnitPopup>("UnitPopup");
        PriceButton* evolve = window != nullptr ? window->getEvolutionButton() : nullptr;
        layer.showArrow_Scene(evolve, [&layer, evolve] {
            if (evolve != nullptr && evolve->isEnabled()) {
                evolve->runClickListener();
            } else {
                layer.jumpSteps(2);
            }
        });
    });
    TutorialLayer::SetActionHandler(kDefaultTeamMenuSelect114,
                                    [](TutorialLayer& layer) { pointAtOtherHero(layer, 0); });
    TutorialLayer::SetActionHandler(kDefaultTeamMenuSelect123,
                                    [](TutorialLayer& layer) { pointAtOtherHero(layer, 1); });
    return true;
}();

}  // namespace
