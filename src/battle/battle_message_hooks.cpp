// What the message handlers reach of the battle: its own team's saved stats, the running
// content's slot type and the redraws after the world-field team's supporters changed, registered
// once at start.
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "net/messages/packet_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/town/town.h"

namespace {

// Every fighter of the own team takes its battle values from its record again.
void refreshOwnTeam() {
    Battle* battle = Battle::getInstance();
    if (battle == nullptr) return;
    // A fighter's refresh never changes the team, but a copy keeps the walk safe all the same.
    const std::vector<Character*> team = battle->getMyTeam();
    for (Character* fighter : team) fighter->setSaveData();
}

// The own team and its supporters, who wear the same hero records.
void refreshOwnFighters() {
    refreshOwnTeam();
    Battle* battle = Battle::getInstance();
    if (battle == nullptr) return;
    const std::vector<Character*> supporters = battle->mySupportTeamList();
    for (Character* supporter : supporters) supporter->setSaveData();
}

constexpr int kSupportersTownField = 2;

// The battle's supporters rebuilt, the town's walking heroes and the HUD's field controls redrawn;
// the slot type of the running content, whose team bonuses the caller rebuilds.
int redrawFieldSupporters() {
    Battle* battle = Battle::getInstance();
    if (battle != nullptr) {
        battle->createMySupportTeam();
        battle->initSupporters();
    }
    const GameScene* scene = GameScene::getInstance();
    if (scene != nullptr && scene->getCurrentFieldType() == kSupportersTownField) {
        if (Town* town = Town::getInstance()) town->changeCharacter();
    }
    if (GameSceneUI* ui = GameSceneUI::getInstance()) ui->setFieldUI();
    return battle != nullptr ? battle->getSlotType() : 0;
}

const bool battleMessageHooksRegistered = [] {
    PacketManager::getInstance()->setFieldSupportersChanged(redrawFieldSupporters);
    MessageScreens& screens = PacketManager::screens();
    screens.refreshBattleTeam = refreshOwnTeam;
    screens.refreshFighterStats = refreshOwnFighters;
    screens.runningSlotType = [] {
        const Battle* battle = Battle::getInstance();
        return battle != nullptr ? battle->getSlotType() : -1;
    };
    return true;
}();

}  // namespace
