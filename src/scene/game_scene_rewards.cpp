// The main scene's rewards and quest counters: what the message handlers give the player.
#include <array>

#include "data/game_manager.h"
#include "data/quests/info_achievement.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "data/rewards/struct_reward.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kGoodsReward = 1;
constexpr std::array<TODO_QUEST_DAILY_TYPE, 3> kDailyTypes = {
    TODO_QUEST_DAILY_TYPE::DAILY, TODO_QUEST_DAILY_TYPE::WEEKLY, TODO_QUEST_DAILY_TYPE::MONTHLY};

void sceneCountDone(const GameScene::CountDone& done) {
    if (done) done();
}

// A piece of equipment joins the player state unless it is owned already.
void addEquipmentReward(const StructReward& reward) {
    UserInfo& user = UserInfo::getInstance();
    // A content that stored the piece itself already owns it under that unique id.
    if (reward.uniqueId == 0 || user.isHaveEquip(reward.uniqueId)) return;
    UserInfo::OwnedPiece piece;
    piece.equipIdx = reward.index;
    piece.uniqueId = reward.uniqueId;
    piece.rareLevel = reward.rareLevel;
    piece.grade = reward.grade;
    piece.reinforceLevel = reward.reinforceLevel;
    for (std::size_t slot = 0; slot < piece.optionKinds.size() && slot < reward.optionKind.size(); ++slot) {
        piece.optionKinds[slot] = reward.optionKind[slot];
        piece.optionValues[slot] = reward.optionValue[slot];
    }
    user.addEquip(piece);
}

}  // namespace

void GameScene::addReward(const StructReward& reward, bool isNew) {
    UserInfo& user = UserInfo::getInstance();
    switch (reward.type) {
        case reward_kind::kNone:
            return;
        case kGoodsReward:
            user.addGoods(reward.index, static_cast<std::uint32_t>(reward.count));
            return;
        case reward_kind::kItem:
            user.addItem(reward.index, static_cast<std::uint32_t>(reward.count));
            return;
        case reward_kind::kHeroPiece:
            addHeroPieceReward(reward);
            return;
        case reward_kind::kAccountExp:
            addAccountExpReward(reward);
            return;
        case reward_kind::kEquipment:
            addEquipmentReward(reward);
            return;
        default:
            // Heroes, pieces, equipment and the other kinds reach the player state with the
            // contents that own them.
            platform::Log::info(ZubUtils::format("reward of kind %d (index %d, count %d%s) left to its content",
                                                 reward.type, reward.index, reward.count, isNew ? ", new" : ""));
    }
}

void GameScene::addReward(int type, int index, int count) {
    StructReward reward;
    reward.type = type;
    reward.index = index;
    reward.count = count;
    addReward(reward, false);
}

void GameScene::setReward(int type, int index, unsigned int amount) {
    if (type == kGoodsReward) {
        UserInfo::getInstance().setGoods(index, amount);
    } else {
        platform::Log::info(ZubUtils::format("absolute reward of kind %d left to its content", type));
    }
    if (GameSceneUI* ui = GameSceneUI::getInstance()) ui->drawTopInfo();
}

void GameScene::addUserDailyQuestCount(int type, int amount, const CountDone& done) {
    // The condition type is also the index of the quest that counts it, in each period.
    const QuestTables& quests = GameManager::getInstance().quests();
    for (TODO_QUEST_DAILY_TYPE dailyType : kDailyTypes) {
        if (InfoQuestDaily* quest = quests.GetQuestDaily(type, dailyType)) quest->setCount(quest->getCount() + amount);
    }
    sceneCountDone(done);
}

void GameScene::addUserAchievementCount(int type, int amount, const CountDone& done) {
    if (InfoAchievement* achievement = GameManager::getInstance().quests().GetAchievement(type))
        achievement->setCount(achievement->getCount() + amount);
    sceneCountDone(done);
}

void GameScene::addUserPassQuestCount(int type, int amount, const CountDone& done) {
    platform::Log::info(ZubUtils::format("pass missions of type %d: +%d", type, amount));
    sceneCountDone(done);
}

void GameScene::addUserGuildQuestCount(int type, int amount, const CountDone& done) {
    platform::Log::info(ZubUtils::format("guild quests of type %d: +%d", type, amount));
    sceneCountDone(done);
}

void GameScene::checkPortraitCondition(int trigger, int value, int extra) {
    platform::Log::info(ZubUtils::format("portrait condition %d re-tested with %d, %d", trigger, value, extra));
}
