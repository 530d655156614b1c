// The defense dungeon: three waves against the three towers; the third wave's clear or a lost
// tower ends the run.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "battle/field_noti.h"
#include "battle/game_effect.h"
#include "content_clears_generated.h"
#include "data/e_goods.h"
#include "data/e_reward_type.h"
#include "data/game_manager.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_content_clears.h"
#include "net/messages/packet_manager_item.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr int kResultSucceeded = 127;
constexpr int kLastWave = 3;
constexpr int kDefenseQuest = 1003;
constexpr int kDefenseGuildQuest = 7;
constexpr int kDefensePortrait = 1013;
constexpr const char* kEntryPopup = "DungeonDefensePopup";

// Hides the overlay and shows the entry popup the HUD keeps.
void backToDefenseEntry() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    if (GameEffect* overlay = hud->getGameEffect()) overlay->hidePopup();
    // The cast gives null both for a missing node and for one that is no popup, and then nothing
    // is shown.
    if (auto* popup = dynamic_cast<PopupBase*>(hud->getPrebuilt(kEntryPopup))) popup->showPopup();
}

GameEffect* resultOverlay() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? hud->getGameEffect() : nullptr;
}

// Shared by a lost run and by a clear that the server did not accept. Queued pages are dropped
// first so that none follows the defeat.
void showDefenseLost() {
    GameEffect* overlay = resultOverlay();
    if (overlay == nullptr) return;
    overlay->clearQueue();
    overlay->showPopup(GameEffect::DEFENSE_FAIL, [] { backToDefenseEntry(); });
}

}  // namespace

// Gives every enemy an aggro entry for the first three members of anotherTeam, starting from the
// enemy's own wave aggro. With only two members there, the loop stops after two.
void Battle::setEnemyInfo_DungeonDefense() {
    for (Character* enemy : enemyTeam) {
        for (std::size_t tower = 0; tower < 3 && tower < anotherTeam.size(); ++tower)
            enemy->createAggroDataInfo(anotherTeam[tower], static_cast<double>(enemy->getWaveAggro()));
    }
}

// Moves to the next wave once the last enemy is dead. Clearing wave 2 sets the wave to 3 and
// starts the battle again; clearing wave 3 reports success.
void Battle::killEnemyDefense(Character* /*dead*/) {
    // Once the run has ended, a late kill must neither report it again nor start another wave.
    if (battleState == kStateEnded) return;
    if (isEnemyTeamAllDie()) {
        if (defenseWave >= kLastWave) {
            sendDungeonDefenseClear(true);
        } else {
            defenseWave += 1;
            GameSceneUI* hud = GameSceneUI::getInstance();
            if (FieldNoti* banner = hud != nullptr ? hud->getFieldNoti() : nullptr) {
                banner->hide();
                banner->showJoin({});
            }
            startBattle();
        }
    }
    // Drawn after the wave has been raised, so the HUD shows the new number.
    if (GameSceneUI* hud = GameSceneUI::getInstance()) {
        hud->drawDungeonDefMons();
        hud->drawDungeonDefWave();
    }
}

// A win is shown only when the server has confirmed it, so it waits behind the loading screen. A
// loss is shown at once and sent with an empty callback, as nothing depends on its reply.
void Battle::sendDungeonDefenseClear(bool success) {
    endContentRun();
    const auto week = static_cast<unsigned int>(defenseWeek);
    const auto index = static_cast<unsigned int>(defenseIndex);
    if (success) {
        MessageScreens::call(PacketManager::screens().showLoading);
        PacketManager::ContentClears::clearDungeonDefense(week, index, true, [](const char* body) {
            if (Battle* battle = Battle::getInstance()) battle->recvDungeonDefenseClear(body);
        });
        return;
    }
    showDefenseLost();
    // The extra text goes onto the popup that showDefenseLost has just opened, so it has to come
    // second.
    if (GameEffect* overlay = resultOverlay()) overlay->showAddtionalInfo(Language::Lang("common_945"), "");
    PacketManager::ContentClears::clearDungeonDefense(week, index, false, {});
    // A lost run counts towards the pass quest too. For a win the same count is added when the
    // reply arrives.
    MessageScreens::call(PacketManager::screens().addUserPassQuestCount, kDefenseQuest, 1);
}

void Battle::recvDungeonDefenseClear(const char* body) {
    MessageScreens::call(PacketManager::screens().hideLoading);
    // GetRoot reads from the buffer straight away, so a null body has to be caught before it.
    const auto* reply = body != nullptr ? flatbuffers::GetRoot<proto::proto_clearDungeonDefenceReply>(body) : nullptr;
    // Leaves before rewards, quest counts and the gem price, so a refused clear changes none of
    // them.
    if (reply == nullptr || reply->result() != kResultSucceeded) {
        showDefenseLost();
        return;
    }
    GameScene* scene = GameScene::getInstance();
    std::string info = Language::Lang("common_945");
    std::vector<StructReward> rewards;
    if (const auto* list = reply->rewards()) {
        for (const proto::proto_totalResourceInfo* entry : *list) {
            const StructReward reward = GameManager::GetRewardData(entry);
            // An entry of type 0 is no reward: it only adds a line to the text and stays out of
            // the popup's list.
            if (reward.type == 0) {
                info += Language::Lang("common_20");
                continue;
            }
            if (scene != nullptr) {
                // The portrait asks for a piece of a high grade, as the sweep reports it.
                const int grade = reward.type == static_cast<int>(E_REWARDTYPE::EQUIPMENT) ? reward.grade : 0;
                MessageScreens::call(PacketManager::screens().checkPortraitCondition, kDefensePortrait, grade, 0);
                // Without a scene the reward is not added to it, but it still appears in the
                // popup's list below.
                scene->addReward(reward, false);
            }
            rewards.push_back(reward);
        }
    }
    const MessageScreens& screens = PacketManager::screens();
    MessageScreens::call(screens.addUserGuildQuestCount, kDefenseGuildQuest, 1);
    MessageScreens::call(screens.addUserPassQuestCount, kDefenseQuest, 1);
    MessageScreens::call(screens.addUserDailyQuestCount, kDefenseQuest, 1);
    UserInfo& user = UserInfo::getInstance();
    const int freeClears = GameManager::GetSettingInt(static_cast<E_SETTING>(147));
    // The free clears are used up when the count reaches the allowance: with 2 free, a count of 1
    // costs nothing and a count of 2 pays. The price grows with each paid run, so a base of 100
    // and a step of 50 after two paid runs make 200.
    if (user.relicDefence.freeUsed >= freeClears) {
        // The reply carries no gem total: the price is taken here. The settings table may hold any
        // number, and a price below 0 must take nothing rather than wrap round to every gem.
        const double price = GameManager::GetSettingValue(static_cast<E_SETTING>(148)) +
                             GameManager::GetSettingValue(static_cast<E_SETTING>(149)) * user.relicDefence.paidMade;
        user.subGoods(static_cast<int>(E_GOODS::GEM),
                      clampedNumber<std::uint32_t>(price, {"settings", "def_dungeon_respawn_gem"}));
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawTopInfo();
    }
    GameEffect* overlay = resultOverlay();
    if (overlay == nullptr) return;
    overlay->clearQueue();
    // Closing the popup starts the automatic conversion before the entry popup comes back.
    overlay->showPopup(GameEffect::DEFENSE_CLEAR, rewards, [] {
        PacketManager::Item::autoConversion({}, false);
        backToDefenseEntry();
    });
    // Set after showPopup, and with the text that the loop over the rewards may have extended.
    overlay->showAddtionalInfo(info, Language::Lang("common_20"));
}
