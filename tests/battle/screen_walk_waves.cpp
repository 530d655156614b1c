#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/character_tables.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/e_setting.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/game_manager.h"
#include "data/json_row.h"
#include "data/world/world_tables.h"
#include "event_reward_generated.h"
#include "message_sweep_drivers.h"
#include "platform/ui/menu_item.h"
#include "reply_transport.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"
#include "screen_walk_fixture.h"
#include "screen_walk_setups.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "toolkit/zub_button_item.h"

namespace screen_walk {

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr int kWaveRunEvent = 49;
// The run's special position and its field's type; the town the team leaves from and comes back to.
constexpr int kWaveRunPosition = 1114;
constexpr int kWaveRunFieldType = 107;
constexpr int kWaveRunTownFieldType = 2;
// The packaged tables the run is fought from: its waves and their spawns.
constexpr const char* kWaveRunTables[] = {"event_select_buff", "event_select_buff_pattern"};
// The monsters of the first packaged wave (its columns 1 and 2), their rows as the monster table's
// file writes them with the stats at their lowest: the sample hero, at its first level, fells each
// with a hit and takes no harm from them.
constexpr int kWaveMonsters[] = {2101, 2111};
// The settings the sample hero's class reads its health and its guard by, as the setting table
// holds them.
constexpr E_SETTING kWaveRunSettings[] = {E_SETTING::TANKER_HP_SCALE, E_SETTING::TANKER_DAMAGE_DECREMENT_CONST};
constexpr const char* kWaveRunSettingKeys[] = {"tanker_hp_scale", "tanker_damage_decrement_const"};
// The bodies the run's actors are drawn with: the field's test body, under the names of the sample
// hero's resource index and the monsters'.
constexpr const char* kTestBody = "res/character/monster/m1.json";
constexpr const char* kWaveHeroBody = "res/character/unit/u101.json";
constexpr const char* kWaveMonsterBody = "res/character/monster/m1001.json";
constexpr const char* kWaveLobbyReadPath = "/v0/user/event/readSelectBuffEvent";
constexpr const char* kWaveLobbyName = "BuffSelectEventPopup";
constexpr const char* kWaveOfferName = "BuffSelectPopup";
constexpr const char* kWaveTakenName = "BuffSelectListPopup";
// The wave panel's buff button.
constexpr int kWaveBuffButtonTag = 7001;
// A wave of the run is fought out in seconds of game time; the walk gives it a bound.
constexpr int kMostWaveSettles = 60;

// The event's read: no wave cleared yet, an hour of the event left.
std::string waveLobbyRead() {
    return support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readSelectBuffEventReply(fbb, 0, 1, 0, 0, 3600);
    });
}

std::string weakMonsterRow(int id) {
    const std::string number = std::to_string(id);
    return "{\"id\": " + number + ", \"rid\": 1001, \"name\": \"monster_name_" + number +
           "\", \"class\": 3, \"size\": 1, \"stat1\": 0, \"stat2\": 0, \"stat3\": 0, \"stat4\": 1, "
           "\"hit_count\": 1, \"attack_speed\": 1.0, \"attack_range\": 60.0, \"attack_splash_area\": 0, "
           "\"attack_splash_ratio\": 0, \"move_speed\": 90.0, \"manual_vision\": 250.0, \"elite\": 0}";
}

int waveRowInt(const JsonRow& row, const char* column) {
    return row.HasMember(column) && row[column].IsInt() ? row[column].GetInt() : 0;
}

// Whether the run fights a wave now: an enemy of the current wave stands or waits to spawn. Past
// the packaged table's spawns a wave has none, and the run stops there.
bool waveUnderWay() {
    GameScene* scene = GameScene::getInstance();
    Battle* battle = Battle::getInstance();
    if (scene == nullptr || battle == nullptr || !scene->isDungeonBuffSelect() ||
        battle->getBattleState() != Battle::kStateRunning)
        return false;
    const std::vector<Character*>& enemies = battle->enemyTeamList();
    return std::any_of(enemies.begin(), enemies.end(), [battle](const Character* enemy) {
        return enemy->getWaveGroup() == battle->buffSelectWave && enemy->getState() != CharacterNode::STATE_DIE;
    });
}

}  // namespace

const std::vector<std::string>& ScreenWalkTest::waveRunOpenerNames() {
    static const std::vector<std::string> names = {"wave run offer", "wave run taken buffs"};
    return names;
}

Opener ScreenWalkTest::waveRunOpener(std::size_t which) {
    if (which == 0) return {waveRunOpenerNames()[0], [this]() -> platform::Node* { return reachOffer(); }};
    return {waveRunOpenerNames()[1], [this]() -> platform::Node* {
                if (!tapNamed(reachOffer(), "SELECT")) return nullptr;
                // The wave panel's buff button lists what the run has taken so far.
                GameSceneUI* hud = GameSceneUI::getInstance();
                platform::Node* panel = hud != nullptr ? hud->dungeonPanel : nullptr;
                auto* buffs = panel != nullptr
                                  ? dynamic_cast<platform::MenuItem*>(panel->getChildByTag(kWaveBuffButtonTag))
                                  : nullptr;
                if (buffs == nullptr) return nullptr;
                press(buffs);
                return shownOnHud(kWaveTakenName);
            }};
}

PopupBase* ScreenWalkTest::reachOffer() {
    if (!inWaveWorld) return nullptr;
    GameScene* scene = GameScene::getInstance();
    // What the way there sends is the opening's, swept with it.
    const auto walkedInto = [scene](int fieldType) {
        for (int settled = 0; settled < kMostWaveSettles && scene->getCurrentFieldType() != fieldType; ++settled)
            settle();
        return scene->getCurrentFieldType() == fieldType;
    };
    if (!waveUnderWay()) {
        // A run at its end or left: back in town by the field's exit, confirmed, the lobby's join
        // starts the next one.
        if (scene->isDungeonBuffSelect()) {
            if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->exitCurrentContent();
            if (!walkedInto(kWaveRunTownFieldType)) return nullptr;
        }
        if (!tapEventRow(kWaveRunEvent)) return nullptr;
        settle();
        if (!tapNamed(shownOnHud(kWaveLobbyName), "JOIN")) return nullptr;
        settle();
        GameSceneUI* lobbyHud = GameSceneUI::getInstance();
        ContentDeckManager* decks = lobbyHud != nullptr ? lobbyHud->getContentDeckManager() : nullptr;
        PopupBase* entry = decks != nullptr ? decks->getBuffSelect() : nullptr;
        if (entry == nullptr || !entry->isVisible() || !tapNamed(entry, "freeButton")) return nullptr;
        if (!walkedInto(kWaveRunFieldType)) return nullptr;
    }
    // The player lets the team fight by itself, by the field's auto button.
    GameSceneUI* hud = GameSceneUI::getInstance();
    ZubNode::ZubButtonItem* autoPlay = hud != nullptr ? hud->getBottomButton(GameSceneUI::BTN_AUTO) : nullptr;
    if (autoPlay != nullptr && !UserInfo::getInstance().getLocalAutoBattle()) press(autoPlay);
    // The wave fought out on the platform's clock, up to the offer between it and the next.
    for (int settled = 0; settled < kMostWaveSettles && shownOnHud(kWaveOfferName) == nullptr && waveUnderWay();
         ++settled)
        settle();
    return shownOnHud(kWaveOfferName);
}

void ScreenWalkTest::enterWaveWorld() {
    GameManager& data = GameManager::getInstance();
    // The sample hero's row, as a refresh of the character table loads it: the player's hero takes
    // its stats, which the player's state renews without.
    loadPackagedTable(
        "character", [](const JsonRow& row) { return waveRowInt(row, "id") == message_sweep::kSweepHero; }, true);
    // Entered again before each opener of the summary's walk, the scene and the rows kept.
    if (inWaveWorld || HasFatalFailure()) return;
    inWaveWorld = true;
    previousWaveAutoPlay = UserInfo::getInstance().getLocalAutoBattle();
    // The run's actors report to the current battle, which the case's own counting battle took
    // over from the scene's: the main scene starts anew, as the intro starts it, and its battle is
    // the current one again.
    startMainSceneAnew();
    if (HasFatalFailure()) return;
    inTownEventWorld = false;
    enterTownEventWorld();
    if (HasFatalFailure()) return;
    EventBattleTables& events = data.eventBattles();
    addedWaveRows = events.buffSelectList.empty() && events.buffSelectPatternList.empty();
    if (addedWaveRows) {
        for (const char* table : kWaveRunTables) loadPackagedTable(table);
    }
    addedWaveBuffs = data.dungeons().labBuffList.empty();
    if (addedWaveBuffs) loadPackagedTable("dungeon_lab_buff");
    addedWaveMonsters = data.characters().GetMonsterInfo(kWaveMonsters[0]) == nullptr;
    if (addedWaveMonsters) {
        for (int id : kWaveMonsters) {
            JsonDocument row;
            row.Parse(weakMonsterRow(id).c_str());
            ASSERT_TRUE(data.LoadTableRow("monster", false, row)) << "the monster table refused row " << id;
        }
    }
    previousWaveRunSettings.clear();
    for (E_SETTING setting : kWaveRunSettings) previousWaveRunSettings.push_back(GameManager::GetSettingValue(setting));
    loadPackagedTable("setting", [](const JsonRow& row) {
        if (!row.HasMember("idx") || !row["idx"].IsString()) return false;
        const std::string key = row["idx"].GetString();
        return std::find(std::begin(kWaveRunSettingKeys), std::end(kWaveRunSettingKeys), key) !=
               std::end(kWaveRunSettingKeys);
    });
    if (data.world().GetWorldMapInfo(kWaveRunPosition, kWaveRunPosition) == nullptr) {
        loadPackagedTable("worldmap", [](const JsonRow& row) {
            return waveRowInt(row, "x") == kWaveRunPosition && waveRowInt(row, "y") == kWaveRunPosition;
        });
    }
    std::ifstream body(resources.path() + "/" + kTestBody);
    const std::string skeleton((std::istreambuf_iterator<char>(body)), std::istreambuf_iterator<char>());
    resources.write(kWaveHeroBody, skeleton);
    resources.write(kWaveMonsterBody, skeleton);
    transport->script(kWaveLobbyReadPath, waveLobbyRead());
}

void ScreenWalkTest::leaveWaveWorld() {
    if (!inWaveWorld) return;
    inWaveWorld = false;
    GameScene* scene = GameScene::getInstance();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (scene != nullptr && hud != nullptr && scene->isDungeonBuffSelect()) {
        hud->exitCurrentContent();
        settledInto(kWaveRunTownFieldType);
    }
    transport->script(kWaveLobbyReadPath, {});
    GameManager& data = GameManager::getInstance();
    if (addedWaveRows) {
        data.eventBattles().buffSelectList.clear();
        data.eventBattles().buffSelectPatternList.clear();
        addedWaveRows = false;
    }
    if (addedWaveBuffs) {
        data.dungeons().labBuffList.clear();
        addedWaveBuffs = false;
    }
    if (addedWaveMonsters) {
        data.characters().monsterList.clear();
        addedWaveMonsters = false;
    }
    data.characters().characterList.clear();
    for (std::size_t index = 0; index < previousWaveRunSettings.size(); ++index)
        GameManager::SetSettingValue(kWaveRunSettings[index], previousWaveRunSettings[index]);
    previousWaveRunSettings.clear();
    UserInfo::getInstance().setLocalAutoBattle(previousWaveAutoPlay);
}

}  // namespace screen_walk
