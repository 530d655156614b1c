// The tutorial's actions on the team tab's deck editor: the tab itself, its five slots, the owned
// heroes' cells and the selected hero's two buttons, the arena entry's editor, and the slot of the
// team's hero with the most to gain from a level-up; and the effects a waiting step sits out.
#include <cstddef>

#include "battle/battle.h"
#include "data/characters/info_unit.h"
#include "features/content_entry/content_deck_popup.h"
#include "features/equipment/equip_upgrade_popup.h"
#include "features/team_editing/deck_view.h"
#include "net/messages/packet_manager_timers.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_action_codes.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/layer_deck.h"
#include "ui/text_button.h"

namespace {

constexpr int kFirstHero = 101;
constexpr int kHeroesMenu = 1;
constexpr int kUnitTab = 0;
constexpr int kTeamSlots = 5;
constexpr int kNoSkipMarkKind = 3;
constexpr float kEditorSettles = 0.5f;
constexpr const char* kNoSkipKey = "%d_isNoneSkip";

LayerDeck* teamTab() {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? dynamic_cast<LayerDeck*>(hud->getMenuLayer(kHeroesMenu)) : nullptr;
}

DeckView* teamEditor() {
    const LayerDeck* tab = teamTab();
    return tab != nullptr ? tab->getDeckView() : nullptr;
}

// The deck slot cell 1 .. 5 of an editor, or null.
CellUnit* slotCell(const DeckView* editor, int slot) {
    if (editor == nullptr || slot < 1 || slot > static_cast<int>(editor->getUnitSlotCells().size())) return nullptr;
    return editor->getUnitSlotCells().at(static_cast<std::size_t>(slot - 1));
}

// A slot cell is pressed through its own cell's button.
void pointAtSlot(TutorialLayer& layer, int slot) {
    CellUnit* cell = slotCell(teamEditor(), slot);
    layer.pointAndPress(cell != nullptr ? cell->getButton() : nullptr);
}

// The owned-list cell of the hero scrolled into view, or null.
CellUnit* shownHeroCell(DeckView* editor, int hero) {
    CellUnit* cell = editor != nullptr && hero != 0 ? editor->getCellUnit(hero) : nullptr;
    if (cell != nullptr) editor->moveScrollView(cell, false);
    return cell;
}

void selectHero(TutorialLayer& layer, int hero, int stepsWithout) {
    DeckView* editor = teamEditor();
    CellUnit* cell = shownHeroCell(editor, hero);
    if (cell == nullptr) {
        layer.jumpSteps(stepsWithout);
        return;
    }
    layer.showArrow_Scene(cell, [editor, cell] { editor->setSelectCell(cell, false); });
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
    CellUnit* cell = shownHeroCell(editor, hero != nullptr ? hero->getIdx() : 0);
    if (cell == nullptr) {
        layer.jumpSteps(3);
        return;
    }
    layer.showArrow_Scene(cell, [editor, cell] { editor->onClick_CellInScrollView(cell); });
}

// Of the content's team, slot 1's hero, replaced by a later one that can level up and stands
// lower, or by any hero while none is chosen; 0 with an empty team.
int heroWithMostToGain() {
    GameScene* scene = GameScene::getInstance();
    const Battle* battle = scene != nullptr ? scene->getBattle() : nullptr;
    const int slotType = battle != nullptr ? battle->getSlotType() : 0;
    UserInfo& user = UserInfo::getInstance();
    int chosenSlot = 0;
    const InfoUnit* chosen = nullptr;
    for (int slot = 1; slot <= kTeamSlots; ++slot) {
        const InfoUnit* hero = user.getEquipUnit(slotType, slot - 1);
        if (hero == nullptr) continue;
        if (chosen == nullptr || (hero->isUpgradeLevelEnable() && hero->getLevel() < chosen->getLevel())) {
            chosen = hero;
            chosenSlot = slot;
        }
    }
    return chosenSlot;
}

const bool teamActionsInstalled = [] {
    using namespace tutorial_actions;
    TutorialLayer::SetActionHandler(kTeamMenu, [](TutorialLayer& layer) {
        layer.pointAtMenuButton(kHeroesMenu, [] {
            if (LayerDeck* tab = teamTab()) {
                tab->showMenuLayer();
                if (const DeckView* editor = tab->getDeckView()) TutorialLayer::press(editor->getTab(kUnitTab));
            }
        });
    });
    TutorialLayer::SetActionHandler(kTeamMenuSelectSlot1, [](TutorialLayer& layer) {
        // The editor lays its slots out as the tab opens.
        layer.afterDelay(kEditorSettles, [&layer] { pointAtSlot(layer, 1); });
    });
    TutorialLayer::SetActionHandler(kTeamMenuSelectSlot2, [](TutorialLayer& layer) { pointAtSlot(layer, 2); });
    TutorialLayer::SetActionHandler(kTeamMenuSelectSlot3, [](TutorialLayer& layer) {
        ZubUtils::UserDefaultBool(ZubUtils::format(kNoSkipKey, UserInfo::getInstance().getUserIdx()), true, true);
        PacketManager::Timers::sendUserSkipLog(kNoSkipMarkKind);
        pointAtSlot(layer, 3);
    });
    TutorialLayer::SetActionHandler(kTeamMenuSelectSlot4, [](TutorialLayer& layer) { pointAtSlot(layer, 4); });
    TutorialLayer::SetActionHandler(kTeamMenuSelectSlot5, [](TutorialLayer& layer) { pointAtSlot(layer, 5); });
    TutorialLayer::SetActionHandler(kTeamMenuSelect101, [](TutorialLayer& layer) {
        DeckView* editor = teamEditor();
        CellUnit* cell = shownHeroCell(editor, kFirstHero);
        if (cell == nullptr) {
            // Nothing could take the step's touch.
            layer.closeTutorial();
            return;
        }
        layer.showArrow_Scene(cell, [editor, cell] { editor->setSelectCell(cell, false); });
    });
    for (const int code : {kTeamMenuSelect, kTeamMenuSelect123}) {
        TutorialLayer::SetActionHandler(code, [](TutorialLayer& layer) {
            selectHero(layer, UserInfo::getInstance().getSummonAvailableUnit(), 2);
        });
    }
    TutorialLayer::SetActionHandler(kArenaTeamMenuSelect101, [](TutorialLayer& layer) {
        const GameSceneUI* hud = GameSceneUI::getInstance();
        ContentDeckManager* decks = hud != nullptr ? hud->getContentDeckManager() : nullptr;
        const auto* entry = decks != nullptr ? dynamic_cast<ContentDeckPopup*>(decks->getArena()) : nullptr;
        DeckView* editor = entry != nullptr ? entry->getDeckView() : nullptr;
        CellUnit* cell = shownHeroCell(editor, kFirstHero);
        if (cell == nullptr) {
            layer.jumpSteps(1);
            return;
        }
        layer.pointAndPress(cell->getButton());
    });
    TutorialLayer::SetActionHandler(kDefaultTeamMenuSelect114,
                                    [](TutorialLayer& layer) { pointAtOtherHero(layer, 0); });
    TutorialLayer::SetActionHandler(kDefaultTeamMenuSelect123,
                                    [](TutorialLayer& layer) { pointAtOtherHero(layer, 1); });
    for (const int code : {kTeamMenuSummon, kTeamMenuEquip}) {
        TutorialLayer::SetActionHandler(code, [](TutorialLayer& layer) {
            const DeckView* editor = teamEditor();
            layer.pointAndPress(editor != nullptr ? editor->getParts().equipButton : nullptr);
        });
    }
    TutorialLayer::SetActionHandler(kTeamMenuInfo, [](TutorialLayer& layer) {
        const DeckView* editor = teamEditor();
        layer.pointAndPress(editor != nullptr ? editor->getParts().infoButton : nullptr);
    });
    TutorialLayer::SetActionHandler(kTouchLevelUpUnit, [](TutorialLayer& layer) {
        const int slot = heroWithMostToGain();
        if (slot == 0) {
            // Nothing could take the step's touch.
            layer.closeTutorial();
            return;
        }
        layer.afterDelay(kEditorSettles, [&layer, slot] { pointAtSlot(layer, slot); });
    });
    // A waiting step sits out the equipment upgrade's effect and the team editor's moves.
    TutorialLayer::SetEffectPlaying([] {
        const EquipUpgradePopup* upgrade = EquipUpgradePopup::shared();
        if (upgrade != nullptr && upgrade->isUpgradeEffect()) return true;
        const DeckView* editor = teamEditor();
        return editor != nullptr && editor->getNumberOfRunningActions() > 0;
    });
    return true;
}();

}  // namespace
