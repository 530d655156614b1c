#include <algorithm>
#include <random>
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/world/info_npc.h"
#include "data/world/info_town.h"
#include "data/world/world_tables.h"
#include "scene/game_scene.h"
#include "scene/town/town.h"
#include "scene/town/town_character.h"
#include "scene/town/town_npc.h"
#include "state/user_info.h"
#include "platform/core/random.h"

namespace {

// The streets hold this many heroes, counting those of the field's team.
constexpr std::size_t kTownWanderersAtMost = 10;

}  // namespace

void Town::joinTown(int index) {
    townIdx = index;
    createTownNpc();
    createTownCharacter();
    drawQuestBoardAlarms();
    setVisible(true);
}

void Town::drawQuestNpcAlarm() {
    ++questNpcAlarmDraws;
    drawQuestBoardAlarms();
}

void Town::drawQuestBoardAlarms() {
    for (TownNPC* npc : townNpcs) {
        if (npc->getNpcType() == E_NPCTYPE::QUEST) npc->drawAlarm();
    }
}

void Town::outTown() {
    setVisible(false);
    removeTownNpc();
    removeTownCharacter();
}

void Town::createTownNpc() {
    removeTownNpc();
    const InfoTown* town = GameManager::getInstance().world().GetTownInfo(townIdx);
    if (town == nullptr) return;
    GameScene* scene = GameScene::getInstance();
    platform::Node* ground = scene != nullptr ? scene->getField() : nullptr;
    for (InfoNpc* info : town->getNpcs()) {
        TownNPC* npc = TownNPC::create(info);
        if (npc == nullptr) continue;
        townNpcs.pushBack(npc);
        if (ground != nullptr) ground->addChild(npc, static_cast<int>(2000.0f - npc->getPositionY()));
    }
}

void Town::removeTownNpc() {
    for (TownNPC* npc : townNpcs) npc->removeFromParent();
    townNpcs.clear();
}

TownNPC* Town::getTownNpc(E_NPCTYPE type, int npcNum) const {
    for (TownNPC* npc : townNpcs) {
        if (npc->getNpcType() == type && npc->getNpcNum() == npcNum) return npc;
    }
    return nullptr;
}

void Town::createTownCharacter() {
    removeTownCharacter();
    GameScene* scene = GameScene::getInstance();
    platform::Node* ground = scene != nullptr ? scene->getField() : nullptr;
    if (ground == nullptr) return;
    const Battle* battle = Battle::getInstance();
    const std::vector<Character*> noTeam;
    const std::vector<Character*>& team = battle != nullptr ? battle->getMyTeam() : noTeam;
    std::vector<InfoUnit*> candidates;
    for (InfoUnit* hero : UserInfo::getInstance().getCharacter()) {
        const bool fights = std::any_of(team.begin(), team.end(), [hero](const Character* member) {
            return member->getInfo() != nullptr && member->getInfo()->getIdx() == hero->getIdx();
        });
        if (!fights) candidates.push_back(hero);
    }
    const int attempts = static_cast<int>(kTownWanderersAtMost) - static_cast<int>(team.size());
    for (int attempt = 0; attempt < attempts && !candidates.empty(); ++attempt) {
        std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
        const std::size_t chosen = pick(platform::Random::engine());
        InfoUnit* hero = candidates[chosen];
        // A hero not yet raised costs the attempt and stays a candidate.
        if (hero->getLevel() < 1) continue;
        TownCharacter* wanderer = TownCharacter::create(hero);
        if (wanderer != nullptr) {
            wanderer->scheduleUpdate();
            wanderer->setEquip(0);
            ground->addChild(wanderer);
            townCharacters.pushBack(wanderer);
            wanderer->placeAtRandom(ground->getContentSize());
        }
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
}

void Town::removeTownCharacter() {
    for (TownCharacter* wanderer : townCharacters) {
        wanderer->removeCharacter();
        wanderer->removeFromParent();
    }
    townCharacters.clear();
}

bool Town::isTownCharacterTalk() const {
    return std::any_of(townCharacters.begin(), townCharacters.end(),
                       [](const TownCharacter* wanderer) { return wanderer->isTalking(); });
}
