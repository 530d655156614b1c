/*
 * Puts a changed team into play by clearing the meters, rebuilding and starting the battle, and
 * then bringing the town, HUD and passives into line.
 */
#include "battle/battle.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/town/town.h"
#include "state/user_info.h"

namespace {

constexpr int kHeroWindowTownType = 2;
constexpr int kHeroWindowMeters = 5;

}  // namespace

void GameScene::setMyTeam() {
    UserInfo& user = UserInfo::getInstance();
    for (int meter = 0; meter < kHeroWindowMeters; ++meter) user.initMeterData(meter);
    Battle* fight = Battle::getInstance();
    if (fight != nullptr) {
        fight->changeMyTeam();
        fight->createMySupportTeam();
        fight->startBattle();
    }
    if (getCurrentFieldType() == kHeroWindowTownType && town != nullptr) town->changeCharacter();
    GameSceneUI* ui = GameSceneUI::getInstance();
    if (ui != nullptr) ui->setFieldUI();
    // The slot comes from the battle, so without one the passives are left as they were.
    if (fight != nullptr) user.initDeckPassiveVal(fight->getSlotType(), true);
    if (ui != nullptr) ui->setBattleScore(false);
}

