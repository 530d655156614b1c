// The guild raid and the GM raid: timed boss runs that report the damage dealt or the boss's fall.
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "battle/battle.h"
#include "battle/character.h"
#include "battle/e_character_effect.h"
#include "battle/game_effect.h"
#include "content_clears_generated.h"
#include "data/characters/info_character.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "guild_generated.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/frame/result_texts.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_content_clears.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr int kRaidResultSucceeded = 127;
constexpr int kGMRaidFailed = 74;
constexpr double kGuildRaidOvershoot = -29.0;
constexpr int kGuildRaidPassQuest = 1017;
constexpr int kInvulnerable = 109;
constexpr int kShield = 108;
constexpr const char* kGuildRaidPopup = "TownGuildRaidPopup";
constexpr const char* kGMRaidPopup = "GmRaidPopup";
constexpr const char* kGMTextLayer = "GM_TEXT_LAYER";

void openPopup(const char* name) {
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->openNewPopup(name);
}

void alertThenOpen(const std::string& text, const char* popup) {
    MessageScreens::call(PacketManager::screens().alertThen, Language::Lang("common_994"), text,
                         [popup] { openPopup(popup); });
}

GameEffect* emptiedOverlay() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    GameEffect* overlay = hud != nullptr ? hud->getGameEffect() : nullptr;
    if (overlay != nullptr) overlay->clearQueue();
    return overlay;
}

// Hides the overlay and opens a new popup of the raid.
std::function<void()> closeToPopup(const char* popup) {
    return [popup] {
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (hud == nullptr) return;
        if (GameEffect* overlay = hud->getGameEffect()) overlay->hidePopup();
        hud->openNewPopup(popup);
    };
}

std::string gmRaidFailureText(int result) {
    switch (result) {
        case 0: return Language::Lang("common_764");
        case 13: return Language::Lang("common_1154");
        case 50: return ZubUtils::format(Language::Lang("common_2077").c_str(), result);
        case 51: return Language::Lang("common_2078");
        default: return ResultTexts::codeText(result);
    }
}

}  // namespace

// --- Guild raid ---

void Battle::updatePlayGuildRaid(float dt) {
    guildRaidTime -= dt;
    if (guildRaidTime <= 0) {
        endContentRun();
        if (guildRaidTime < kGuildRaidOvershoot) {
            // A frame that overshot the limit this far is not reported.
            MessageScreens::call(PacketManager::screens().alertThen, Language::Lang("common_1373"),
                                 Language::Lang("common_711"), [] { openPopup(kGuildRaidPopup); });
            return;
        }
        guildRaidTime = 0;
        const GameScene* scene = GameScene::getInstance();
        if (scene == nullptr || !scene->getDamageTestField()) sendDungeonGuildRaidClear(false);
    }
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawDungeonGuildRaidTime();
}

void Battle::killEnemyGuildRaid(Character* /*dead*/) {
    if (battleState != kStateEnded && isEnemyTeamAllDie()) sendDungeonGuildRaidClear(true);
}

std::uint32_t Battle::getGuildRaidDamageSum() const {
    constexpr double kMost = static_cast<double>(std::numeric_limits<std::uint32_t>::max());
    std::uint32_t total = 0;
    const auto add = [&total](const std::vector<Character*>& list) {
        for (const Character* actor : list) {
            if (actor == nullptr) continue;
            const double sum = actor->getTempSendDamage() + static_cast<double>(total);
            // Converting a double past the range is undefined: the sum saturates instead.
            total = sum >= kMost ? std::numeric_limits<std::uint32_t>::max()
                                 : (sum <= 0 ? 0u : static_cast<std::uint32_t>(sum));
        }
    };
    add(myTeam);
    add(myZuvuvors);
    if (isSupportingAvailable()) add(mySupporters);
    return total;
}

void Battle::sendDungeonGuildRaidClear(bool success) {
    endContentRun();
    MessageScreens::call(PacketManager::screens().showLoading);
    InfoGuild* guild = UserInfo::getInstance().getGuildInfo();
    const auto guildIndex = static_cast<unsigned int>(guild != nullptr ? guild->getIdx() : 0);
    PacketManager::ContentClears::finishGuildRaidTile(guildIndex, static_cast<unsigned int>(guildRaidTile),
                                                      getGuildRaidDamageSum(), [success](const char* body) {
                                                          if (Battle* battle = Battle::getInstance())
                                                              battle->recvDungeonGuildRaidClear(body, success);
                                                      });
}

void Battle::recvDungeonGuildRaidClear(const char* body, bool success) {
    MessageScreens::call(PacketManager::screens().hideLoading);
    const auto* reply = body != nullptr ? flatbuffers::GetRoot<proto::proto_guildRaidResultReply>(body) : nullptr;
    const int result = reply != nullptr ? reply->result() : 0;
    if (!GameManager::IsGuildRaidResult(result)) {
        alertThenOpen(Language::Lang("common_1086"), kGuildRaidPopup);
        return;
    }
    const std::uint32_t damage = getGuildRaidDamageSum();
    if (GameEffect* overlay = emptiedOverlay()) {
        overlay->showGuildRaid(success ? GameEffect::GUILD_RAID_CLEAR : GameEffect::GUILD_RAID_DAMAGE, damage,
                               closeToPopup(kGuildRaidPopup));
    }
    MessageScreens::call(PacketManager::screens().addUserPassQuestCount, kGuildRaidPassQuest, 1);
}

// --- GM raid ---

void Battle::setEnemyInfo_DungeonGMRaid() {
    const UserInfo& user = UserInfo::getInstance();
    const InfoGMRaid* raid = GameManager::getInstance().dungeons().GetInfoGMRaid(user.getGMRaidDay(), user.getGMRaidStage());
    if (raid == nullptr) {
        platform::Log::info(ZubUtils::format("GM raid: no record of day %d stage %d; the enemies keep their HP",
                                             user.getGMRaidDay(), user.getGMRaidStage()));
        return;
    }
    const auto shieldTime = GameManager::GetSettingValue(static_cast<E_SETTING>(296));
    for (Character* enemy : enemyTeam) {
        enemy->setMaxHp(raid->getHp());
        enemy->addEffectSkill(nullptr, static_cast<E_CHARACTER_EFFECT>(kInvulnerable), shieldTime, 0, true);
        enemy->addEffectSkill(nullptr, static_cast<E_CHARACTER_EFFECT>(kShield), shieldTime, 0, true);
    }
}

void Battle::updatePlayGMRaid(float dt) {
    gmRaidTime -= dt;
    if (gmRaidTime <= 0) {
        gmRaidTime = 0;
        endRunAtClock([this] { sendDungeonGMRaidClear(false); });
    }
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawDungeonGMRaidTime();
}

void Battle::killEnemyGMRaid(Character* /*dead*/) {
    if (battleState != kStateEnded && isEnemyTeamAllDie()) sendDungeonGMRaidClear(true);
}

void Battle::sendDungeonGMRaidClear(bool success) {
    endContentRun();
    for (Character* enemy : enemyTeam) {
        if (InfoCharacter* info = enemy != nullptr ? enemy->getInfo() : nullptr) info->setNameKey(info->getOriginalNameKey());
    }
    if (GameSceneUI* hud = GameSceneUI::getInstance()) {
        if (platform::Node* layer = hud->getChildByName(kGMTextLayer)) {
            layer->stopAllActions();
            layer->removeAllChildren();
            layer->removeFromParentAndCleanup(true);
        }
    }
    MessageScreens::call(PacketManager::screens().showLoading);
    const UserInfo& user = UserInfo::getInstance();
    PacketManager::ContentClears::updateGMRaid(static_cast<unsigned int>(user.getGMRaidDay()),
                                               static_cast<unsigned int>(user.getGMRaidStage()), success,
                                               [](const char* body) {
                                                   if (Battle* battle = Battle::getInstance())
                                                       battle->recvDungeonGMRaidClear(body);
                                               });
}

void Battle::recvDungeonGMRaidClear(const char* body) {
    MessageScreens::call(PacketManager::screens().hideLoading);
    const auto* reply = body != nullptr ? flatbuffers::GetRoot<proto::proto_clearEventGMRaidReply>(body) : nullptr;
    const int result = reply != nullptr ? reply->result() : 0;
    if (result == kRaidResultSucceeded) {
        MessageScreens::call(PacketManager::screens().toast, Language::Lang("common_1070"));
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setMailAlarm(true);
        if (GameEffect* overlay = emptiedOverlay())
            overlay->showGMRaid(GameEffect::GM_RAID_CLEAR, closeToPopup(kGMRaidPopup));
        return;
    }
    if (result == kGMRaidFailed) {
        if (GameEffect* overlay = emptiedOverlay())
            overlay->showGMRaid(GameEffect::GM_RAID_FAIL, closeToPopup(kGMRaidPopup));
        return;
    }
    alertThenOpen(gmRaidFailureText(result), kGMRaidPopup);
}
