// The ancient boss run: a chain of boss levels under one clock each, team changes in place of a
// wipe, and the best record compared in the reply.
#include <algorithm>
#include <cstdint>

#include "battle/battle.h"
#include "battle/battle_event_parts.h"
#include "battle/battle_event_screens.h"
#include "battle/character.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/game_manager.h"
#include "event_generated.h"
#include "net/messages/packet_manager_event_dungeons.h"
#include "platform/actions/action_instant.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr int kZuvuvorDungeonSlot = 28;
constexpr int kTribeTowerSlot = 30;
constexpr int kWalkRight = 0;

// Heroes are matched by unit index, and an actor without info matches nobody, so the list can be
// compared with the player's owned units.
bool contains(const std::vector<Character*>& list, int heroId) {
    return std::any_of(list.begin(), list.end(), [heroId](const Character* actor) {
        return actor->getInfo() != nullptr && actor->getInfo()->getIdx() == heroId;
    });
}

}  // namespace

// The first enemy is taken as the boss, and an empty enemy team counts as 0 HP left.
std::int64_t Battle::getAncientBossHp() const { return enemyTeam.empty() ? 0 : enemyTeam.front()->currentHP; }

// The clock is held at 0 for the panel: with 0.01 s left and a dt of 0.016 it would otherwise show
// -0.006. A time-out reports the run at once. Before that, a single hero in the die state is
// enough to enter killMy, which hands over to killMyAncientBoss.
void Battle::updatePlayAncientBoss(float dt) {
    ancientBossTime -= dt;
    if (ancientBossTime <= 0.0) {
        ancientBossTime = 0.0;
        sendDungeonAncientBossClear();
    } else {
        const bool fallen = std::any_of(myTeam.begin(), myTeam.end(), [](const Character* hero) {
            return hero->getState() == CharacterNode::STATE_DIE;
        });
        if (fallen) killMy(nullptr);
    }
    event_run::drawPanel(&GameSceneUI::drawDungeonAncientBossUpdateInfo);
}

// Offers a team change while changes remain and the player owns a unit of level 1 or more that is
// not in the team, not a supporter and not on the fallen list. With 3 changes allowed, a count of
// 2 still opens the screen and a count of 3 does not.
void Battle::killMyAncientBoss() {
    if (battleState == kStateEnded) return;
    UserInfo& user = UserInfo::getInstance();
    const auto allowed = static_cast<std::uint32_t>(GameManager::GetSettingValue(E_SETTING::BOSS_HUNT_REPLACEMENT));
    const std::vector<int>& fallen = user.getAncientBossDiedList();
    const bool candidate = std::any_of(user.getCharacter().begin(), user.getCharacter().end(), [&](const InfoUnit* unit) {
        if (unit == nullptr || unit->getLevel() < 1) return false;
        const int id = unit->getIdx();
        return !contains(myTeam, id) && !contains(mySupporters, id) &&
               std::find(fallen.begin(), fallen.end(), id) == fallen.end();
    });
    if (user.getAncientBossChangeCount() < allowed && candidate) {
        // The run is stopped before the screen opens, and its ended state makes later deaths
        // return at the top of this method.
        endContentRun();
        BattleEventScreens::open(BattleEventScreens::kAncientBossChange);
        return;
    }
    // With no change possible, the heroes still standing fight on until the last one falls or the
    // clock runs out.
    if (isMyTeamAllDie()) sendDungeonAncientBossClear();
}

// Swaps the team in the middle of a level. The leader's position is read before removeMyTeam,
// because the leader belongs to the team that goes; without a leader the stored field position
// serves. The enemies are not rebuilt here.
void Battle::changeMyTeamOnAncientBoss() {
    GameScene* scene = GameScene::getInstance();
    UserInfo& user = UserInfo::getInstance();
    Character* leader = scene != nullptr ? scene->getLeaderCharacter() : nullptr;
    const platform::Vec2 at = leader != nullptr ? leader->getPosition() : user.getLocalFieldPosition();
    user.setLocalFieldPosition(at);
    removeMyTeam();
    switch (getSlotType()) {
        case kZuvuvorDungeonSlot: createMyTeam_ZuvuvorDungeon(); break;
        case kTribeTowerSlot: createMyTeam_TribeTower(); break;
        default: createMyTeam_Default(); break;
    }
    createMySupportTeam();
    if (scene != nullptr) {
        // The old leader is dropped before the next lookup, so that the new team supplies one.
        scene->setLeaderCharacter(nullptr);
        if (Character* chosen = scene->getLeaderCharacter()) chosen->setPosition(at);
    }
    // Each member stands at the old spot plus the offset of its equip slot, which also replaces
    // the position just given to the leader.
    for (Character* member : myTeam) member->setPosition(at + GameScene::getUnitPosition(member->getEquip()));
    for (auto* list : {&supporterSummons, &myPets, &myZuvuvors}) {
        for (Character* actor : *list) actor->setPosition(at);
    }
    // The new team's skill buttons and status items replace the fallen team's.
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setFieldUI();
    startBattle();
}

void Battle::killEnemyAncientBoss(Character* /*dead*/) {
    // A kill after the run ended (a time-out, the last level) must not raise the level.
    if (battleState == kStateEnded) return;
    if (!isEnemyTeamAllDie()) return;
    event_run::drawPanel(&GameSceneUI::drawDungeonAncientBossUpdateInfo);
    // The ended state covers the whole walk to the next level, so another death during it cannot
    // raise the level a second time.
    battleState = kStateEnded;
    setBattleSpeed();
    for (auto* list : {&myTeam, &myPets, &myZuvuvors}) {
        for (Character* actor : *list) actor->pauseCharacter();
    }
    for (Character* supporter : mySupporters) {
        supporter->pauseCharacter();
        supporter->resetCharacter();
        supporter->setCompulsionVisible(false);
        supporter->goOutView();
    }
    for (Character* enemy : enemyTeam) enemy->pauseCharacter();
    UserInfo& user = UserInfo::getInstance();
    const auto top = static_cast<std::uint32_t>(GameManager::getInstance().eventBattles().GetInfoEventAnicentBossMaxLevel());
    // At the top level there is nothing further to build, so the run is reported instead. With a
    // top of 50, a kill at 49 goes on to 50 and a kill at 50 ends the run.
    if (user.getAncientBossLevel() >= top) {
        sendDungeonAncientBossClear();
        return;
    }
    user.setAncientBossLevel(oneMore(user.getAncientBossLevel()));
    // The next level is built from the battle's own action, never inside the dying boss's call:
    // rebuilding the enemies releases it.
    const auto nextLevel = [] {
        // The battle is looked up again here and inside the action, as both run later and nothing
        // is captured that could be gone by then.
        Battle* battle = Battle::getInstance();
        if (battle == nullptr) return;
        battle->runAction(platform::CallFunc::create([] {
            Battle* current = Battle::getInstance();
            if (current == nullptr) return;
            if (GameScene* field = GameScene::getInstance()) field->setField();
            current->createEnemyTeam();
            current->startBattle();
            event_run::drawPanel(&GameSceneUI::drawDungeonAncientBossInfo, &GameSceneUI::drawDungeonAncientBossUpdateInfo);
        }));
    };
    if (GameScene* scene = GameScene::getInstance()) scene->playMoveStartingAnimation(kWalkRight, nextLevel);
    else nextLevel();
}

// Reports the level reached and the boss's remaining HP. An overkill leaves HP below 0, and -1
// cast to unsigned would become the largest possible number, hence the floor of 0.
void Battle::sendDungeonAncientBossClear() {
    endContentRun();
    const std::int64_t hp = getAncientBossHp();
    event_run::showLoading();
    PacketManager::EventDungeons::finishAncientBossEvent(
        static_cast<int>(UserInfo::getInstance().getAncientBossLevel()),
        static_cast<unsigned long long>(std::max<std::int64_t>(hp, 0)), [](const char* body) {
            if (Battle* battle = Battle::getInstance()) battle->recvDungeonAncientBossClear(body);
        });
}

void Battle::recvDungeonAncientBossClear(const char* body) {
    event_run::hideLoading();
    if (GameEffect* effect = event_run::overlay()) {
        effect->clearRewardList();
        effect->clearQueue();
    }
    const auto* reply = event_run::replyOf<proto::proto_finishAncientBossEventReply>(body);
    const int result = reply != nullptr ? reply->result() : 0;
    // A missing reply counts as result 0 and takes this branch too, so the code below can read the
    // reply without another null check.
    if (result != 127) {
        event_run::toastText(event_run::failureText({{13, "common_1154"}, {51, "common_3080"}}, result, "common_1104", false));
        return;
    }
    const std::uint32_t level = UserInfo::getInstance().getAncientBossLevel();
    // Whole thousands only: 12999 HP left becomes 12, and anything under 1000 becomes 0.
    const std::int64_t thousands = getAncientBossHp() / 1000;
    bool newBest = false;
    // A higher level beats the record outright. On the same level the smaller remainder wins: 12
    // thousand left against a stored 15 is a new best, 15 against 15 is not.
    if (reply->best_level() < level) {
        newBest = true;
    } else if (reply->best_level() == level) {
        newBest = static_cast<std::uint64_t>(thousands) < reply->best_damage();
    }
    event_run::queuePage([&](GameEffect& effect) {
        // Level 1 means that no boss has been passed, so it is shown as a failure, while level 2
        // and up counts as a clear.
        effect.showAncientBossPopup(level > 1 ? GameEffect::ANCIENT_BOSS_CLEAR : GameEffect::ANCIENT_BOSS_FAIL,
                                    static_cast<int>(level), thousands, newBest, [] {
                                        event_run::hideOverlay();
                                        BattleEventScreens::open(BattleEventScreens::kAncientBoss);
                                        if (GameScene* scene = GameScene::getInstance()) scene->dungeonAncientBossOut();
                                    });
    });
}
