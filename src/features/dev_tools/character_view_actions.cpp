/*
 * Carries out the viewer's button presses: spawning an actor on either side, making it act, moving
 * or removing it, and opening windows about it. One handler serves the buttons of each side and
 * tells them apart by name and tag: a "SPINE" button carries an action number for onAction, the
 * others a number that picks the record to spawn. Most steps reach an actor through actorOf, where
 * true means my side. The layout flag sidesSwapped is flipped by onClick_Position and read by
 * onAction, which turns attack ranges round with it.
 */
#include <cmath>
#include <string>
#include <vector>

#include "battle/character.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/skills/info_skill.h"
#include "features/dev_tools/character_view_edit_popup.h"
#include "features/dev_tools/character_view_popup.h"
#include "features/heroes/unit_popup.h"
#include "features/team_editing/deck_view.h"
#include "platform/scene/layer_color.h"
#include "scene/game_scene_ui.h"
#include "scene/menu/e_menu.h"
#include "toolkit/zub_button_item.h"
#include "ui/layer_deck.h"

namespace {

// The hero list the deck tab's team editor shows now; empty without the tab.
std::vector<InfoUnit*> viewerDeckTabHeroes() {
    // The HUD, the deck layer and its view may each be missing, and the list then stays empty.
    // Entries that are not an InfoUnit are left out, and the rest keep their order.
    std::vector<InfoUnit*> heroes;
    GameSceneUI* hud = GameSceneUI::getInstance();
    auto* deck = hud != nullptr ? dynamic_cast<LayerDeck*>(hud->getMenuLayer(static_cast<int>(E_MENU::HEROES))) : nullptr;
    if (deck == nullptr || deck->getDeckView() == nullptr) return heroes;
    for (InfoCharacter* record : deck->getDeckView()->getListEntries())
        if (auto* hero = dynamic_cast<InfoUnit*>(record)) heroes.push_back(hero);
    return heroes;
}

// Null for a missing actor, a missing record or a record that is not an InfoUnit, so callers need
// a single check.
InfoUnit* viewerShownRecord(const Character* actor) { return actor != nullptr ? dynamic_cast<InfoUnit*>(actor->getInfo()) : nullptr; }

}  // namespace

void CharacterViewPopup::onClick_My(ZubNode::ZubButtonItem* sender) {
    if (sender == nullptr || myCharacter == nullptr) return;
    const int tag = sender->getTag();
    if (sender->getName() == "SPINE") {
        onAction(true, tag);
        return;
    }
    const CharacterTables& characters = GameManager::getInstance().characters();
    // From kLegendButton up, a tag is 100 more than the number of the legend record it asks for.
    // The offset lets legends and ordinary characters share one range of tags.
    createMy(tag >= CharacterViewPopup::kLegendButton ? characters.GetLegendCharacterInfo(tag - 100) : characters.GetCharacterInfo(tag),
             CharacterNode::PLACE_FIELD);
}

void CharacterViewPopup::onClick_Ey(ZubNode::ZubButtonItem* sender) {
    if (sender == nullptr) return;
    const int tag = sender->getTag();
    if (sender->getName() == "SPINE") {
        onAction(false, tag);
        return;
    }
    const CharacterTables& characters = GameManager::getInstance().characters();
    InfoCharacter* record = nullptr;
    // With enemyAsHero set the tag is a character number and the button's name is not looked at.
    // Otherwise the tag is a resource number, a different key from the id the settings popup uses
    // for GetBossInfo and GetMonsterInfo.
    if (enemyAsHero) record = characters.GetCharacterInfo(tag);
    else if (sender->getName() == "BOSS") record = characters.GetBossInfoResourceIdx(tag);
    else record = characters.GetMonsterInfoResourceIdx(tag);
    createEy(record, CharacterNode::PLACE_FIELD);
}

void CharacterViewPopup::onAction(bool mine, int action) {
    Character* self = actorOf(mine);
    Character* other = actorOf(!mine);
    if (self == nullptr) return;
    // The attack and the skills need an opponent, as they place the actor by it. The test relies
    // on ACTION_ATTACK to ACTION_SKILL3 being consecutive, and the skill branch relies on the test
    // when it uses both actors unchecked.
    const bool aimed = action >= ACTION_ATTACK && action <= ACTION_SKILL3;
    if (aimed && other == nullptr) return;
    // A dead actor is put back to idle before the new action starts.
    if (self->getState() == CharacterNode::STATE_DIE) self->idle(true);
    self->setTarget(other);
    switch (action) {
        case ACTION_IDLE: self->idle(mine); break;
        case ACTION_MOVE: self->move(0.0f); break;
        case ACTION_ATTACK: {
            if (self->getInfo() == nullptr) return;
            // A range is a signed distance for approach, and the swapped layout turns its sign. A
            // range of 150 becomes -150 there, which fails the test below and so causes no move.
            const float range = self->getInfo()->getAttackRange();
            const float signedRange = sidesSwapped ? -range : range;
            // In the swapped layout the actor attacks from where it stands.
            if (signedRange > 0.0f) approach(mine, signedRange);
            self->attack();
            break;
        }
        case ACTION_SKILL1:
        case ACTION_SKILL2:
        case ACTION_SKILL3: {
            // Skill slots count from 1, so the three skill actions must stay in a row:
            // ACTION_SKILL3 gives slot 3.
            const int slot = action - ACTION_SKILL1 + 1;
            const InfoSkill* skill = self->getInfo() != nullptr ? self->getInfo()->getInfoSkill(slot) : nullptr;
            if (skill == nullptr) return;
            float signedRange = sidesSwapped ? -skill->getAttackRange() : skill->getAttackRange();
            // A skill without an attack range falls back to its target range, and without that to
            // the gap between my actor and the enemy's default place. With my actor at 200 and
            // that place at 500 the gap is 300. In the unswapped layout, approach then leaves my
            // actor at 200 if the enemy is at its default place, or puts an acting enemy at 500.
            if (signedRange == 0.0f) {
                signedRange = skill->getTargetRange() != 0
                                  ? static_cast<float>(skill->getTargetRange())
                                  : std::fabs(myCharacter->getPositionX() - enemyCharacter->getDefaultPosition().x);
            }
            approach(mine, signedRange);
            self->update(0.0f);
            if (slot == 1) self->skill1();
            else if (slot == 2) self->skill2();
            else self->skill3();
            break;
        }
        case ACTION_DIE: self->die(nullptr); break;
        // Any opacity other than 0 goes to 0, and 0 goes to 255, so a half-faded actor disappears
        // first and comes back fully opaque.
        case ACTION_OPACITY: self->setOpacity(self->getOpacity() != 0 ? 0 : 255); break;
        default: break;
    }
}

// Stands the actor at the given distance from its opponent, on the same y. For a range of 150, my
// actor goes to 350 against an enemy at 500, and an enemy goes to 350 against my actor at 200. A
// negative range puts it on the opponent's other side.
void CharacterViewPopup::approach(bool mine, float signedRange) {
    Character* self = actorOf(mine);
    const Character* other = actorOf(!mine);
    if (self == nullptr || other == nullptr) return;
    const float x = mine ? other->getPositionX() - signedRange : other->getPositionX() + signedRange;
    self->setPosition(x, other->getPositionY());
}

void CharacterViewPopup::onClick_MyInfo(bool onTarget) {
    UnitPopup* window = UnitPopup::getInstance();
    InfoUnit* record = viewerShownRecord(myCharacter);
    if (window == nullptr || record == nullptr) return;
    window->showMiniPopup(record, false);
    if (onTarget) window->setTestFieldTarget(true);
}

// Opens only when the enemy's record is an InfoUnit. Unlike the window for my side, it also
// receives the deck tab's heroes, a list that may be empty.
void CharacterViewPopup::onClick_EnemyInfo(bool onTarget) {
    UnitPopup* window = UnitPopup::getInstance();
    InfoUnit* record = viewerShownRecord(enemyCharacter);
    if (window == nullptr || record == nullptr) return;
    window->showPopup(record, 0, false, viewerDeckTabHeroes());
    if (onTarget) window->setTestFieldTarget(true);
}

void CharacterViewPopup::removeActor(bool mine) {
    // A reference to the member itself, so the null set at the end clears the viewer's slot.
    // Without it, later presses would go on using an actor that has left the scene.
    Character*& actor = actorOf(mine);
    if (actor == nullptr) return;
    // It stays in the team list until a spawn replaces an actor of this side.
    actor->die(nullptr);
    actor->removeCharacter();
    actor->removeFromParent();
    actor = nullptr;
}

void CharacterViewPopup::onClick_Settings() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    CharacterViewEditPopup* popup = hud != nullptr ? CharacterViewEditPopup::create() : nullptr;
    if (popup != nullptr) hud->addPopup(popup, true);
}

void CharacterViewPopup::onClick_BgColor() {
    colorBackdrop->setVisible(true);
    // The first press on a backdrop of any other colour gives green; further presses alternate
    // between blue and green.
    const bool green = colorBackdrop->getColor() == platform::Color3B::GREEN;
    colorBackdrop->setColor(green ? platform::Color3B::BLUE : platform::Color3B::GREEN);
}

void CharacterViewPopup::onClick_Position() {
    sidesSwapped = !sidesSwapped;
    for (const bool mine : {true, false}) {
        Character* actor = actorOf(mine);
        if (actor == nullptr) continue;
        const platform::Vec2 at(standingX(mine), kStageHeight * 0.1f);
        actor->setPosition(at);
        // The default place has to move with the actor, since the range fallback in onAction
        // measures to the enemy's default place and would otherwise use the side it has left.
        actor->setDefaultPosition(at);
    }
}
