#include "battle/battle.h"

#include "battle/character.h"
#include "battle/hp_bar.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/sequence.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"

namespace {

GameSceneUI* hudOfScene() {
    GameScene* scene = GameScene::getInstance();
    return scene != nullptr ? scene->getHud() : nullptr;
}

void showBottomButtons(bool shown) {
    if (GameSceneUI* hud = hudOfScene()) hud->showBottomButtons(shown);
}

void hideEnemy(Character* enemy) {
    enemy->pauseCharacter();
    enemy->setState(CharacterNode::STATE_NONE);
    enemy->setVisible(false);
    if (enemy->hpBar != nullptr) enemy->hpBar->hide();
}

void moveTo(Character* actor, const platform::Vec2& at) {
    actor->setPosition(at);
    if (actor->hpBar != nullptr) actor->hpBar->reposition();
}

}  // namespace

void Battle::readyLapTime() {
    const std::vector<Character*> enemies = enemyTeam;
    for (Character* enemy : enemies) {
        enemy->setState(CharacterNode::STATE_RESPAWN);
        enemy->endedRespawn();
        enemy->setTarget(nullptr);
        hideEnemy(enemy);
    }
    for (Character* hero : myTeam) {
        if (!isLiving(hero)) continue;
        for (int skill = 1; skill <= 3; ++skill) hero->setSkillCoolTime(skill, hero->getSkillCooltime(skill));
        hero->hideSkillEffAll();
        hero->clearEffectSkill();
        hero->setTarget(nullptr);
        hero->pauseCharacter();
    }
    const bool supporting = isSupportingAvailable();
    if (supporting) {
        for (Character* supporter : mySupporters) {
            supporter->resetCharacter();
            supporter->pauseCharacter();
            supporter->setCompulsionVisible(false);
        }
    }
    GameScene* scene = GameScene::getInstance();
    platform::Node* field = getBattleField();
    Character* leader = scene != nullptr ? scene->getLeaderCharacter() : nullptr;
    if (field == nullptr || leader == nullptr) return;
    const platform::Size size = field->getContentSize();
    const platform::Vec2 start(size.width * 0.5f, size.height * 0.4f);
    leader->setPosition(start);
    for (Character* hero : myTeam) {
        moveTo(hero, start);
        for (Character* summon : hero->summons) moveTo(summon, start);
    }
    if (supporting)
        for (Character* summon : supporterSummons) moveTo(summon, start);
    for (Character* pet : myPets) pet->setPosition(start);
}

void Battle::startLapTime(std::function<void(double)> onFinish) {
    isLapTimeNow = true;
    showBottomButtons(false);
    lapTimes.clear();
    for (Character* enemy : enemyTeam) {
        enemy->resumeCharacter();
        enemy->startCharacter();
    }
    for (Character* hero : myTeam) {
        if (!isLiving(hero)) continue;
        hero->resumeCharacter();
        hero->startCharacter();
    }
    if (isSupportingAvailable())
        for (Character* supporter : mySupporters) supporter->resumeCharacter();
    onLapTimeFinish = std::move(onFinish);
    lapTime = 0.0;
}

void Battle::stopLapTime() {
    showBottomButtons(true);
    onLapTimeFinish = nullptr;
    onLapTimeLap = nullptr;
    isLapTimeNow = false;
}

void Battle::cancelLapTime() {
    for (Character* hero : myTeam) hero->setTarget(nullptr);
    for (Character* enemy : enemyTeam) hideEnemy(enemy);
    for (Character* supporter : mySupporters) {
        supporter->resetCharacter();
        supporter->setCompulsionVisible(false);
    }
    stopActionByTag(kLapTimeRestoreTag);
    auto* restore = platform::Sequence::create(
        platform::DelayTime::create(GameManager::GetSettingValue(E_SETTING::MONSTER_RESPAWN_TIME)),
        platform::CallFunc::create([this] {
            const std::vector<Character*> enemies = enemyTeam;
            for (Character* enemy : enemies) {
                enemy->setVisible(true);
                enemy->setState(CharacterNode::STATE_RESPAWN);
                enemy->endedRespawn();
                enemy->resumeCharacter();
                enemy->startCharacter();
                enemy->setTarget(nullptr);
            }
        }));
    restore->setTag(kLapTimeRestoreTag);
    runAction(restore);
}
