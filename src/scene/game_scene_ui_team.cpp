#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/info_character.h"
#include "scene/game_scene_ui.h"

namespace {

constexpr const char* kTeamUIName = "team_ui";
constexpr float kTeamUIPortraitStep = 90.0f;

}  // namespace

void GameSceneUI::setTeamUI() {
    ++teamUIDraws;
    if (teamUI == nullptr) {
        teamUI = platform::Node::create();
        teamUI->setName(kTeamUIName);
        addChild(teamUI);
    }
    teamUI->removeAllChildren();
    const Battle* battle = Battle::getInstance();
    if (battle == nullptr) return;
    float x = 0.0f;
    for (Character* member : battle->getMyTeam()) {
        if (member == nullptr || member->getInfo() == nullptr) continue;
        platform::Node* portrait = platform::Node::create();
        portrait->setName("hero_" + std::to_string(member->getInfo()->getIdx()));
        portrait->setPosition(x, 0.0f);
        teamUI->addChild(portrait);
        x += kTeamUIPortraitStep;
    }
}
