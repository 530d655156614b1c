/*
 * Points the HUD's hero buttons and status items at the right characters for the current field
 * type. Types 9, 20 and 108 stop all three groups of widgets and leave. Type 22 stops the hero
 * widgets and gives the team to the monster status items, while other fields bind the skill
 * buttons to the leader and the team to the hero status items. One shared loop then fills the
 * chosen row and flips the visibility of both.
 */
#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/info_character.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/character_button_item.h"
#include "scene/hud/character_status_item.h"

namespace {

constexpr int kOfficeField = 9;
constexpr int kMonParkField = 20;
constexpr int kZuvuvorField = 22;
constexpr int kPubField = 108;

void setShown(platform::Node* node, bool shown) {
    if (node != nullptr) node->setVisible(shown);
}

}  // namespace

void GameSceneUI::setTeamUI() {
    ++teamUIDraws;
    const GameScene* current = GameScene::getInstance();
    // Without a scene the type is 0, which takes the ordinary hero branch, with a null leader
    // handed to the buttons.
    const int type = current != nullptr ? current->getCurrentFieldType() : 0;
    if (type == kOfficeField || type == kMonParkField || type == kPubField) {
        for (CharacterButtonItem* button : skillButtons)
            if (button != nullptr) button->stopUpdate();
        for (CharacterStatusItem* item : statusItems)
            if (item != nullptr) item->stopUpdate();
        for (MonsterStatusItem* item : monsterStatusItems)
            if (item != nullptr) item->stopUpdate();
        return;
    }
    const bool creatures = type == kZuvuvorField;
    if (creatures) {
        for (CharacterButtonItem* button : skillButtons)
            if (button != nullptr) button->stopUpdate();
        for (CharacterStatusItem* item : statusItems)
            if (item != nullptr) item->stopUpdate();
    } else {
        const GameScene* scene = GameScene::getInstance();
        Character* leader = scene != nullptr ? scene->getLeaderCharacter() : nullptr;
        for (CharacterButtonItem* button : skillButtons)
            if (button != nullptr) button->setCharacter(leader);
        for (MonsterStatusItem* item : monsterStatusItems)
            if (item != nullptr) item->stopUpdate();
    }
    const Battle* battle = Battle::getInstance();
    // Team slots count from 1 and the item arrays from 0, so slot 1 fills item 0. With no battle
    // each slot gets a null member.
    for (int slot = 1; slot <= kStatusItems; ++slot) {
        Character* member = battle != nullptr ? battle->getMyTeam_Equip(slot) : nullptr;
        CharacterStatusItem* hero = statusItems[static_cast<std::size_t>(slot - 1)];
        MonsterStatusItem* creature = monsterStatusItems[static_cast<std::size_t>(slot - 1)];
        if (creatures) {
            if (creature != nullptr) creature->setCharacter(member);
        } else if (hero != nullptr) {
            hero->setCharacter(member);
        }
        setShown(hero, !creatures);
        setShown(creature, creatures);
    }
}

