#include "battle_field_step.h"

#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/info_character.h"
#include "data/e_goods.h"
#include "data/e_reward_type.h"
#include "data/game_manager.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "platform/core/log.h"
#include "platform/runtime/director.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

// The world battle field west of the first town, where the first main quest is fought.
constexpr int kBattleFieldX = 3;
constexpr int kBattleFieldY = 7;
constexpr int kFacingLeft = 1;

// The items the field the player stands on can drop, with how many of each the player holds.
void printFieldDropItems(const UserInfo& user) {
    const GameScene* scene = GameScene::getInstance();
    const InfoWorldMap* field = scene != nullptr ? scene->getCurrentWorldMap() : nullptr;
    if (field == nullptr) return;
    std::string held;
    for (int n = 1; n <= InfoWorldMap::kDrops; ++n) {
        if (field->getDropType(n) != static_cast<int>(E_REWARDTYPE::ITEM) || field->getDropIdx(n) == 0) continue;
        held += ZubUtils::format("%s item %d x %u", held.empty() ? "" : ",", field->getDropIdx(n),
                                 user.getItemCount(field->getDropIdx(n)));
    }
    if (!held.empty()) platform::Log::info("battle: the field's item drops held:" + held);
}

void printSide(const char* side, const std::vector<Character*>& members) {
    for (Character* member : members) {
        const InfoCharacter* record = member->getInfo();
        const Character* target = member->getTarget();
        const std::string aim = target != nullptr ? ZubUtils::format(", aiming at slot %d", target->getEquip()) : "";
        // The same counts the fighter keys read.
        std::string used;
        for (int skill = 1; skill <= 3; ++skill) {
            if (member->getSkillUses(skill) > 0) used += (used.empty() ? "" : ",") + std::to_string(skill);
        }
        platform::Log::info(ZubUtils::format("battle: %s %d slot %d state %d at (%.1f, %.1f) HP %lld/%lld%s; %s, skills %s",
                                             side, record != nullptr ? record->getIdx() : 0, member->getEquip(),
                                             member->getState(), member->getPositionX(), member->getPositionY(),
                                             static_cast<long long>(member->currentHP),
                                             static_cast<long long>(member->getMaxHP()), aim.c_str(),
                                             member->hasActed() ? "acted" : "still", used.empty() ? "none" : used.c_str()));
    }
}

}  // namespace

bool BattleFieldStep::show() {
    GameScene* scene = GameScene::getInstance();
    Battle* battle = Battle::getInstance();
    const InfoWorldMap* field = GameManager::getInstance().world().GetWorldMapInfo(kBattleFieldX, kBattleFieldY);
    if (scene == nullptr || battle == nullptr || field == nullptr) return false;
    // The world map's own fields lie outside every dungeon, the start map's included.
    UserInfo& user = UserInfo::getInstance();
    GameScene::writeDungeonIndex(0);
    GameScene::writePosition(kBattleFieldX, kBattleFieldY);
    user.setLocalMoveDirection(kFacingLeft);
    // A content run before set the battle's slot type to its own deck's: the world field's team
    // comes from the field's.
    battle->clearSlotType();
    // The first drawing builds the team, as the first data sequence's drawing does.
    scene->setChangeCharacter(true);
    scene->drawMap();
    printSides();
    return true;
}

void BattleFieldStep::printSides() {
    Battle* battle = Battle::getInstance();
    if (battle == nullptr) return;
    printSide("hero", battle->getMyTeam());
    printSide("enemy", battle->enemyTeamList());
    printSide("pet", battle->myPetTeamList());
    const UserInfo& user = UserInfo::getInstance();
    platform::Log::info(ZubUtils::format("battle: main quest %d; state %d, %d enemies up, time scale %.1f",
                                         user.mainQuestIdx, battle->getBattleState(),
                                         battle->getEnemyTeamAvailableCount(),
                                         platform::Director::getInstance()->getScheduler()->getTimeScale()));
    // What the kills pay into, so a run shows it before and after a round.
    platform::Log::info(ZubUtils::format("battle: the player holds %u gold and %u gems, account level %d with %d experience",
                                         user.getGoods(static_cast<int>(E_GOODS::GOLD)),
                                         user.getGoods(static_cast<int>(E_GOODS::GEM)), user.getAccountLevel(),
                                         user.getAccountExp()));
    printFieldDropItems(user);
}

namespace {

bool standing(const Character* member) {
    return member->getState() != CharacterNode::STATE_DIE && member->getState() != CharacterNode::STATE_RESPAWN;
}

// Each standing member of `side` dies by the first standing one of `other`, through the death every
// blow ends in. The side is a copy: a death may change the battle's lists (the last enemy's clears
// the field).
bool fell(std::vector<Character*> side, const std::vector<Character*>& other) {
    Character* killer = nullptr;
    for (Character* member : other) {
        if (standing(member)) {
            killer = member;
            break;
        }
    }
    bool felled = false;
    for (Character* member : side) {
        if (!standing(member)) continue;
        member->setCurrentHP(0);
        member->die(killer);
        felled = true;
    }
    return felled;
}

}  // namespace

bool BattleFieldStep::wipeTeam() {
    Battle* battle = Battle::getInstance();
    if (battle == nullptr) return false;
    return fell(battle->getMyTeam(), battle->enemyTeamList());
}

bool BattleFieldStep::wipeEnemies() {
    Battle* battle = Battle::getInstance();
    if (battle == nullptr) return false;
    std::vector<Character*> shown;
    // Waves still waiting for their time stay out of it.
    for (Character* enemy : battle->enemyTeamList())
        if (enemy->isVisible()) shown.push_back(enemy);
    return fell(shown, battle->getMyTeam());
}
