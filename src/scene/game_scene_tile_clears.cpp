// What the field's kill handling asks of the main scene: the clear presentation, the field's
// exits and minimap, and the pending kill and reward counters.
#include <string>

#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "battle/game_effect.h"
#include "data/characters/info_unit.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"

void GameScene::removeClearObject(bool animate) {
    if (animate) ++clearObjectRemovals;
}

void GameScene::drawMiniMap() { MessageScreens::call(PacketManager::screens().drawMiniMap); }

void GameScene::drawPortal() {
    ++portalDraws;
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setMinimapDirection();
}

void GameScene::drawClearDungeon() { ++clearDungeonDraws; }

void GameScene::addInfoEventQuestCount(int kind, int value, int extra, int amount) {
    MessageScreens::call(PacketManager::screens().addEventQuestCount, kind, value, extra, amount);
}

void GameScene::battleAchievementsMonsterSetting(int fieldType, int monsterId, int count) {
    pendingKills.push_back({fieldType, monsterId, count});
}

void GameScene::battleAchievementsMonsterSettingSync(int fieldType, int monsterId) {
    battleAchievementsMonsterSetting(fieldType, monsterId, 1);
    battleAchievementsMonsterCheck(true);
}

void GameScene::battleAchievementsMonsterCheck(bool) {
    // The achievement kinds that count kills by monster are not in the tables yet: the pending
    // kills are taken off so they are not counted twice once they are.
    if (!pendingKills.empty())
        platform::Log::debug("battle achievements: " + std::to_string(pendingKills.size()) + " kills taken");
    pendingKills.clear();
}

void GameScene::battleAchievementsMonsterCheckAllSync() { battleAchievementsMonsterCheck(true); }

void GameScene::battleAchievementsRewardSetting(int type, int index, int count) {
    StructReward reward;
    reward.type = type;
    reward.index = index;
    reward.count = count;
    pendingRewards.push_back(reward);
}

void GameScene::battleAchievementsRewardCheck() { pendingRewards.clear(); }

void GameScene::addHeroPieceReward(const StructReward& reward) {
    InfoUnit* hero = UserInfo::getInstance().getCharacter(reward.index);
    if (hero == nullptr) {
        platform::Log::info("hero pieces of an unknown hero " + std::to_string(reward.index) + " skipped");
        return;
    }
    hero->addPiece(reward.count);
}

void GameScene::addAccountExpReward(const StructReward& reward) {
    UserInfo& user = UserInfo::getInstance();
    const int before = user.getAccountLevel();
    if (reward.newAccountLevel > 0) user.setAccountLevel(reward.newAccountLevel);
    user.setAccountExp(reward.newAccountExp);
    if (hud != nullptr) hud->drawTopInfo();
    if (reward.newAccountLevel > before && hud != nullptr && hud->getGameEffect() != nullptr)
        hud->getGameEffect()->showPopup(GameEffect::ACCOUNT_LEVELUP, nullptr);
}
