// The buff-select event (ten waves, a buff picked between them) and the Halloween dungeon (every
// wave confirmed by the server under one stage clock).
#include <algorithm>
#include <cstdint>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_event_parts.h"
#include "battle/battle_event_screens.h"
#include "battle/battle_run_pages.h"
#include "battle/character.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_halloween_dungeon.h"
#include "data/game_manager.h"
#include "event_dungeons_generated.h"
#include "event_generated.h"
#include "net/messages/packet_manager_event_dungeons.h"
#include "net/messages/packet_manager_event_runs.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "scene/hud/buff_select_popup.h"
#include "state/user_info.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The wave whose last death sends the clear instead of opening the buff popup. The check uses >=,
// so a wave number past it also ends the run.
constexpr int kBuffSelectLastWave = 10;
// The one buff kind whose value is a share of the hero's own max HP. Every other kind passes its
// table value on unchanged.
constexpr int kMaxHpShieldEffect = 111;
// Duration given to each picked buff. It is far longer than ten waves take, so a buff picked after
// wave 1 is still in force in wave 10.
constexpr float kRunLongEffect = 1000000.0f;

// Turns a refused reply's code into text. Callers pass 0 for a reply that could not be read, and 0
// is not among the codes listed here, so that case relies on the fallback of failureText.
std::string waveFailure(int code) {
    return event_run::failureText({{8, "common_2180"}, {50, "common_2113"}, {13, "common_1154"}}, code);
}

// Shared closing step of the buff-select result pages: the overlay goes first, then the event
// screen opens.
void openBuffSelectEvent() {
    event_run::hideOverlay();
    BattleEventScreens::open(BattleEventScreens::kBuffSelect);
}

// Does the same for the Halloween pages and also tells the scene to leave the dungeon. The scene
// is looked up when the page closes, because it may be gone by then.
void leaveHalloween() {
    event_run::hideOverlay();
    BattleEventScreens::open(BattleEventScreens::kHalloween);
    if (GameScene* scene = GameScene::getInstance()) scene->dungeonHalloweenOut();
}

}  // namespace

// Lets the next group of enemies in after a death. With waveFilter set, only enemies tagged with
// the current wave are handed on, so a death in wave 3 cannot bring in a group of wave 4 that
// stands in the same team list.
void Battle::releaseNextSpawnGroup(const Character* dead, bool waveFilter) {
    // A start time of 0 stands for no next group yet, so a standing group of 0 s lets the one after it in.
    if (!waveFilter) {
        battle_runs::releaseNextWave(enemyTeam, dead, false, battle_runs::NextGroup::ZeroIsNone);
        return;
    }
    std::vector<Character*> wave;
    for (Character* enemy : enemyTeam) {
        if (enemy->getWaveGroup() == buffSelectWave) wave.push_back(enemy);
    }
    battle_runs::releaseNextWave(wave, dead, false, battle_runs::NextGroup::ZeroIsNone);
}

// --- Buff-select ---

void Battle::updatePlayBuffSelect(float dt) {
    // Counts up and has no limit here. onBuffSelected sets it back to 0, so it measures the
    // current wave alone and not the whole run.
    dungeonTime += dt;
    event_run::drawPanel(&GameSceneUI::drawDungeonBuffSelectTime);
}

void Battle::killEnemyBuffSelect(Character* dead) {
    // The battle counts as ended while the popup is open or a clear is under way, so a late death
    // can neither open a second popup nor send a second clear.
    if (battleState == kStateEnded) return;
    if (!isEnemyTeamAllDie()) releaseNextSpawnGroup(dead, true);
    else if (buffSelectWave >= kBuffSelectLastWave) {
        battleState = kStateEnded;
        setBattleSpeed();
        sendDungeonBuffSelectClear(true);
    } else {
        // Holds the battle between waves. onBuffSelected sets it running again once the popup
        // reports a choice.
        battleState = kStateEnded;
        offerBuffSelect();
    }
    event_run::drawPanel(&GameSceneUI::drawDungeonBuffSelectWaveInfo);
}

void Battle::offerBuffSelect() {
    auto* popup = new BuffSelectPopup;
    if (!popup->init()) {
        // The popup has not been given to the autorelease pool yet, so a failed init is undone
        // with a plain delete.
        delete popup;
        return;
    }
    popup->autorelease();
    popup->showPopup([](InfoContaminatedLabBuff* buff) {
        // The battle is looked up again when the choice arrives, not captured, because it may have
        // been left while the popup was open.
        if (Battle* battle = Battle::getInstance()) battle->onBuffSelected(buff);
    });
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->addPopup(popup, true);
}

// Takes the popup's choice and starts the next wave. A null buff is allowed: no effect is added,
// but the clock, the wave number and the start of battle are handled just the same.
void Battle::onBuffSelected(InfoContaminatedLabBuff* buff) {
    battleState = kStateRunning;
    if (buff != nullptr) {
        // `buffSelectBuffs` holds this reference until it is cleared; a list member, not a request hold.
        buff->retain();
        buffSelectBuffs.push_back(buff);
        const int kind = buff->getBuffIdx();
        if (kind != 0) {
            for (Character* hero : myTeam) {
                // A hero who is down at this moment gets nothing from this pick, as the effect is
                // added only here.
                if (!isLiving(hero)) continue;
                // For the max HP kind, a hero with 50000 max HP and a buff value of 0.2 gets
                // 10000. For other kinds the value 0.2 is passed as it is.
                const double value = kind == kMaxHpShieldEffect
                                         ? static_cast<double>(hero->getMaxHP()) * static_cast<double>(buff->getBuffVal())
                                         : static_cast<double>(buff->getBuffVal());
                hero->addEffectSkill(nullptr, static_cast<E_CHARACTER_EFFECT>(kind), kRunLongEffect, value, true);
            }
        }
    }
    // Must come before the reset below. It keeps the time of the wave just cleared, which is the
    // time reported if the next wave is lost.
    buffSelectPrevWaveTime = dungeonTime;
    dungeonTime = 0.0;
    // Both the last-wave check and the spawn filter read this number, so it has to change before
    // fighting resumes.
    setBuffSelectWave(buffSelectWave + 1);
    event_run::announceWave();
    startBattle();
    event_run::drawPanel(&GameSceneUI::drawDungeonBuffSelectWaveInfo);
}

void Battle::sendDungeonBuffSelectClear(bool success) {
    battleState = kStateEnded;
    setBattleSpeed();
    event_run::showLoading();
    // A wave counts only when it was won. Winning wave 10 reports 10, losing in wave 4 reports 3,
    // and the lower bound keeps the count from going below 0.
    const int waves = std::max(buffSelectWave - (success ? 0 : 1), 0);
    // The time belongs to the last wave counted. If wave 3 took 32.5 s and wave 4 is lost, 3 waves
    // and 32.5 s are sent, not the time spent in wave 4.
    const double seconds = success ? dungeonTime : buffSelectPrevWaveTime;
    // 32.5 s becomes 32500. Zero and negative times are caught first, because converting a
    // negative double to unsigned is undefined.
    const unsigned int ms = seconds <= 0.0 ? 0u : static_cast<unsigned int>(seconds * 1000.0);
    PacketManager::EventRuns::finishSelectBuffEvent(
        UserInfo::getInstance().getBuffSelectDay(), waves, ms, [success, waves, seconds](const char* body) {
            if (Battle* battle = Battle::getInstance()) battle->recvDungeonBuffSelectClear(body, success, waves, seconds);
        });
}

void Battle::recvDungeonBuffSelectClear(const char* body, bool success, int wavesCleared, double time) {
    event_run::hideLoading();
    if (GameEffect* effect = event_run::overlay()) effect->clearRewardList();
    const auto* reply = event_run::replyOf<proto::proto_finishSelectBuffEventReply>(body);
    const int result = reply != nullptr ? reply->result() : 0;
    // 127 is the accepted code. A missing reply gives 0 and is treated as a refusal, so below this
    // block the reply is known to be there.
    if (result != 127) {
        event_run::toastText(waveFailure(result));
        BattleEventScreens::open(BattleEventScreens::kBuffSelect);
        return;
    }
    // Losing in wave 1 leaves no cleared wave, so the failure page is shown without rewards. A
    // loss in a later wave still gets the clear page with the waves won before it.
    if (buffSelectWave - (success ? 0 : 1) < 1) {
        event_run::queuePage([](GameEffect& effect) { effect.showPopup(GameEffect::BUFF_SELECT_FAIL, openBuffSelectEvent); });
        return;
    }
    const std::vector<StructReward> rewards = event_run::rewardsOf(reply->rewards(), true);
    event_run::queuePage([&](GameEffect& effect) {
        effect.showBuffSelectPopup(GameEffect::BUFF_SELECT_CLEAR, rewards, wavesCleared, time, openBuffSelectEvent);
    });
    if (!rewards.empty()) event_run::toast("common_1989");
}

// --- Halloween ---

void Battle::updatePlayHalloween(float dt) {
    // Runs down, unlike the buff-select clock, and carries on from wave to wave.
    dungeonTime -= dt;
    if (dungeonTime <= 0.0) {
        // Stops at 0 so that the panel drawn below does not show a negative time.
        dungeonTime = 0.0;
        sendDungeonHalloweenClear(false);
    }
    event_run::drawPanel(&GameSceneUI::drawDungeonHalloweenTime);
}

void Battle::killEnemyHalloween(Character* dead) {
    if (battleState == kStateEnded) return;
    if (isEnemyTeamAllDie()) {
        // With a last wave of 5, clearing waves 1 to 4 asks the server for the next wave, and
        // clearing wave 5 asks for the final result.
        if (buffSelectWave < halloweenLastWave) sendDungeonHalloweenWaveClear();
        else sendDungeonHalloweenClear(true);
    } else {
        const InfoHalloweenDungeon* wave = GameManager::getInstance().eventBattles().GetInfoHalloweenDungeon(
            UserInfo::getSelectHalloweenDungeonStage(), buffSelectWave);
        // Later groups exist only for a wave whose record names a wave index. Without a record, or
        // with index 0, a death releases nobody.
        if (wave != nullptr && wave->getWaveIdx() != 0) releaseNextSpawnGroup(dead, true);
    }
    event_run::drawPanel(&GameSceneUI::drawDungeonHalloweenWaveInfo);
}

// Reports a wave that is not the last. The next wave is not built here:
// recvDungeonHalloweenWaveClear does that once the server has accepted this one.
void Battle::sendDungeonHalloweenWaveClear() {
    endContentRun();
    event_run::showLoading();
    PacketManager::EventDungeons::clearWaveHalloweenDungeon(UserInfo::getSelectHalloweenDungeonStage(), buffSelectWave,
                                                            [](const char* body) {
                                                                if (Battle* battle = Battle::getInstance())
                                                                    battle->recvDungeonHalloweenWaveClear(body);
                                                            });
}

void Battle::recvDungeonHalloweenWaveClear(const char* body) {
    event_run::hideLoading();
    const auto* reply = event_run::replyOf<proto::proto_clearWaveHalloweenDungeonEventReply>(body);
    const int result = reply != nullptr ? reply->result() : 0;
    if (result != 127) {
        event_run::toastText(waveFailure(result));
        return;
    }
    // One clock runs for the whole stage: it is not reset here.
    setBuffSelectWave(buffSelectWave + 1);
    event_run::announceWave();
    // Each Halloween wave gets a newly built enemy team, whereas buff-select goes on with the team
    // it has and filters it by wave.
    createEnemyTeam();
    event_run::drawPanel(&GameSceneUI::setMinimapUI);
    startBattle();
    event_run::drawPanel(&GameSceneUI::drawDungeonHalloweenWaveInfo, &GameSceneUI::drawDungeonHalloweenTime);
}

void Battle::sendDungeonHalloweenClear(bool success) {
    endContentRun();
    const int stage = UserInfo::getSelectHalloweenDungeonStage();
    const auto reply = [](const char* body) {
        if (Battle* battle = Battle::getInstance()) battle->recvDungeonHalloweenClear(body);
    };
    if (success) {
        event_run::showLoading();
        PacketManager::EventDungeons::clearWaveHalloweenDungeon(stage, buffSelectWave, reply);
        return;
    }
    // Works on a copy, since a death may change myTeam while the loop is running.
    const std::vector<Character*> standing = myTeam;
    for (Character* hero : standing) {
        if (isLiving(hero)) hero->die(nullptr);
    }
    // A loss in wave 1 has no cleared wave to report, so the failure page is shown with wave 0 and
    // 0 points and no request is sent.
    if (buffSelectWave <= 1) {
        event_run::queuePage([](GameEffect& effect) {
            effect.showHalloweenDungeonPopup(GameEffect::HALLOWEEN_FAIL, 0, 0, leaveHalloween);
        });
        return;
    }
    event_run::showLoading();
    // The same request serves a loss, naming the last wave that was won: running out of time in
    // wave 4 reports wave 3.
    PacketManager::EventDungeons::clearWaveHalloweenDungeon(stage, buffSelectWave - 1, reply);
}

void Battle::recvDungeonHalloweenClear(const char* body) {
    event_run::hideLoading();
    if (GameEffect* effect = event_run::overlay()) effect->clearRewardList();
    const auto* reply = event_run::replyOf<proto::proto_clearWaveHalloweenDungeonEventReply>(body);
    const int result = reply != nullptr ? reply->result() : 0;
    if (result != 127) {
        event_run::toastText(waveFailure(result));
        return;
    }
    // The callback carries no success flag, so the outcome is read from the field again. With all
    // enemies down in wave 5 the page shows 5; with some still standing in wave 4 it shows 3.
    const int wave = buffSelectWave - (isEnemyTeamAllDie() ? 0 : 1);
    const InfoHalloweenDungeon* record = GameManager::getInstance().eventBattles().GetInfoHalloweenDungeon(
        UserInfo::getSelectHalloweenDungeonStage(), wave);
    const int points = record != nullptr ? record->getPoint() : 0;
    event_run::queuePage([&](GameEffect& effect) {
        effect.showHalloweenDungeonPopup(wave >= 1 ? GameEffect::HALLOWEEN_CLEAR : GameEffect::HALLOWEEN_FAIL, wave,
                                         points, leaveHalloween);
    });
}
