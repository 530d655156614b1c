#include "battle_field.h"

#include "platform/core/autorelease_pool.h"
#include "platform/runtime/director.h"
#include "scene/game_scene.h"
#include "ui/popup_manager.h"

namespace {

constexpr const char* kFieldBodySkeleton = R"({
  "size": {"width": 40, "height": 80},
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "idle", "duration": 1.0},
    {"name": "run", "duration": 0.5},
    {"name": "attack", "duration": 1.0, "events": [{"name": "hit", "time": 0.5}]},
    {"name": "skill_3", "duration": 1.0, "events": [{"name": "hit", "time": 0.5}]},
    {"name": "death", "duration": 1.0}
  ]
})";

}  // namespace

CountingBattle* CountingBattle::make() {
    auto* battle = new CountingBattle;
    battle->init();
    return battle;
}

HookFighter* HookFighter::make(InfoCharacter* info, bool mine, PLACE place) {
    return static_cast<HookFighter*>(setUpCreated(new HookFighter, info, mine, place, false));
}

void BattleFieldTest::SetUp() {
    PlatformTest::SetUp();
    resources.write("res/character/unit/u1.json", kFieldBodySkeleton);
    resources.write("res/character/monster/m1.json", kFieldBodySkeleton);
    auto* director = platform::Director::getInstance();
    director->replaceScene(GameScene::createScene());
    director->step(0.0f);
    GameScene::getInstance()->getField()->setContentSize(platform::Size(1000.0f, 1000.0f));
    // Takes over from the scene's own battle as the instance the actors report to.
    battle = CountingBattle::make();
}

void BattleFieldTest::TearDown() {
    for (Character* actor : battle->myTeamList()) actor->removeCharacter();
    for (Character* actor : battle->enemyTeamList()) actor->removeCharacter();
    battle->release();
    for (InfoCharacter* record : records) static_cast<platform::Ref*>(record)->release();
    PopupManager::getInstance()->deletePopupManager();
    PlatformTest::TearDown();
}

template <typename Record>
Record* BattleFieldTest::record(E_CHARACTER_TYPE type, int idx) {
    auto* made = new Record;
    made->setType(type);
    made->setIdx(idx);
    made->setRid(1);
    made->setAttackRange(200.0f);
    made->setAttackSpeed(1.0f);
    records.push_back(made);
    return made;
}

InfoUnit* BattleFieldTest::hero(int idx) { return record<InfoUnit>(E_CHARACTER_TYPE::HERO, idx); }

InfoMonster* BattleFieldTest::monster(int idx) { return record<InfoMonster>(E_CHARACTER_TYPE::MONSTER, idx); }

Character* BattleFieldTest::place(Character* actor, bool mine, const platform::Vec2& at) {
    if (mine) battle->addMyTeam(actor);
    else battle->addEnemyTeam(actor);
    battle->bindTeams(actor, mine);
    GameScene::getInstance()->getField()->addChild(actor);
    actor->setPosition(at);
    actor->startCharacter();
    return actor;
}
