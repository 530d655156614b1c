#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/character_tables.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/json_row.h"
#include "data/pub/info_pub_object.h"
#include "data/pub/pub_tables.h"
#include "data/world/world_tables.h"
#include "message_sweep_drivers.h"
#include "features/pub/dungeon_pub_popup.h"
#include "net/global.h"
#include "net/web_client.h"
#include "platform/ui/menu_item.h"
#include "pub_generated.h"
#include "reply_transport.h"
#include "reward_generated.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/pub_dungeon_buff_select_popup.h"
#include "scene/popup_base.h"
#include "screen_walk_fixture.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "toolkit/zub_sprite_button.h"

namespace screen_walk {

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kPubDungeonReadPath = "/v0/user/pub/dungeon";
constexpr const char* kPubEnterPath = "/v0/user/pub/enterUserPubDungeon";
constexpr const char* kPubTileClearPath = "/v0/user/pub/clearUserPubDungeonTile";
constexpr std::int32_t kRunAnswered = 127;
// The pub, where the run's exit walks the team back.
constexpr int kRunPubField = 108;
// The first stage: one floor of two tiles of group 1, a fight on the first and the floor's end on
// the second; the fight's pattern puts one monster of the floor's first column on the tile.
constexpr int kRunStage = 1;
constexpr int kRunFloor = 1;
constexpr int kRunTileType = 1;
constexpr int kRunTileGroup = 1;
constexpr int kRunFightPattern = 2401;
constexpr int kRunFloorMonster = 2011;
constexpr int kRunFightField = 1;
constexpr int kRunFloorEnd = 6;
// Buffs of the kinds the chooser offers: the most HP and the attack.
constexpr int kRunMaxHpBuff = 111;
constexpr int kRunAttackBuff = 101;
// The stage panel's buff button, among the HUD's nodes.
constexpr int kStageBuffButtonTag = 7001;
// The run's free entries a day, and its clock in minutes, as the settings table holds them.
constexpr float kRunFreeEntries = 3.0f;
constexpr float kRunMinutes = 300.0f;
// The field's body skeleton, which the floor's monster has, and the sample hero's.
constexpr const char* kRunMonsterBody = "res/character/monster/m1.json";
constexpr const char* kRunHeroBody = "res/character/unit/u101.json";
// The first class's HP scale, as the settings table holds it.
constexpr float kTankerHpScale = 1.5f;

std::string runPlayersRead(const std::string& path) {
    return path + "/" + std::to_string(Global::Instance()->Web()->userIndexValue());
}

std::string runTileRow(int num, int x, int fieldType) {
    return "{\"type\": " + std::to_string(kRunTileType) + ", \"idx\": " + std::to_string(kRunTileGroup) +
           ", \"x\": " + std::to_string(x) + ", \"y\": 1, \"num\": " + std::to_string(num) +
           ", \"wave_idx\": 0, \"f_type\": " + std::to_string(fieldType) + ", \"f_idx\": " +
           std::to_string(kRunFightPattern) +
           ", \"buff_type\": 0, \"reward_idx1\": 0, \"reward_idx2\": 0, \"reward_idx3\": 0, \"reward_idx4\": 0, "
           "\"reward_idx5\": 0}";
}

// A row as the table files write it.
struct RunTableRow {
    const char* table;
    std::string row;
};

// With `update`, as a refresh of the table loads it, which writes the player's own copy.
void loadRunRow(const RunTableRow& row, bool update) {
    JsonDocument document;
    document.Parse(row.row.c_str());
    ASSERT_TRUE(GameManager::getInstance().LoadTableRow(row.table, update, document)) << "a row of " << row.table
                                                                                      << " refused";
}

// The sample hero's row, as the packaged hero table writes it.
RunTableRow heroRow() {
    static_assert(message_sweep::kSweepHero == 101, "the row is the sample hero's");
    return {"character",
            "{\"id\": 101, \"rid\": 101, \"name\": \"character_name_101\", \"class\": 1, \"size\": 1, \"stat1\": 520, \"stat2\": 48, "
                "\"stat3\": 30, \"stat4\": 12, \"hit_count\": 1, \"attack_speed\": 1.2, \"attack_range\": 60.0, "
                "\"attack_splash_area\": 0, \"attack_splash_ratio\": 0, \"move_speed\": 110.0, \"manual_vision\": "
                "300.0, \"tribe\": 1, \"order\": 10, \"m1\": 102, \"m2\": 103, \"m3\": 104, \"story\": "
                "\"character_story_101\", \"is_release\": 1}"};
}

// The stage's floor, which the player state's renewal takes away with the player's floors.
RunTableRow runFloorRow() {
    return {"piru_pub_dungeon", "{\"idx\": " + std::to_string(kRunStage) + ", \"num\": " + std::to_string(kRunFloor) +
                                    ", \"obj_num\": 2, \"tile_num\": 2, \"level\": 1, \"e_level\": 1, "
                                    "\"r_level\": 1, \"hp_boost\": 0, \"m1\": " + std::to_string(kRunFloorMonster) +
                                    ", \"m2\": 0, \"m3\": 0, \"m4\": 0, \"m5\": 0, \"m6\": 0, \"m7\": 0, \"m8\": 0, "
                                    "\"m9\": 0, \"m10\": 0}"};
}

// The fight's pattern, one monster of the floor's first column.
RunTableRow patternRow() {
    return {"worldmap_pattern",
            "{\"idx\": " + std::to_string(kRunFightPattern) + ", \"position\": 1, \"monster_id\": 1}"};
}

// The floor's monster, weak and in the field's own body skeleton.
RunTableRow monsterRow() {
    const std::string monster = std::to_string(kRunFloorMonster);
    return {"monster", "{\"id\": " + monster + ", \"rid\": 1, \"name\": \"monster_name_" + monster +
                           "\", \"class\": 3, \"size\": 1, \"stat1\": 1, \"stat2\": 1, \"stat3\": 1, \"stat4\": 1, "
                           "\"hit_count\": 1, \"attack_speed\": 1.0, \"attack_range\": 60.0, \"attack_splash_area\": 0, "
                           "\"attack_splash_ratio\": 0, \"move_speed\": 90.0, \"manual_vision\": 250.0, \"elite\": 0}"};
}

// A server where no run is under way and none was entered today, whose entry hands out the first
// stage's floor and whose tile clear offers two buffs.
void scriptRunServer(message_sweep::ReplyTransport& transport) {
    transport.script(runPlayersRead(kPubDungeonReadPath), support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                         return proto::Createproto_readPubDungeonReply(fbb, 0, 0, 0);
                     }));
    transport.script(kPubEnterPath, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                         const std::vector<proto::proto_pubDungeonTileInfo> tiles = {{kRunTileType, kRunTileGroup, 1},
                                                                                     {kRunTileType, kRunTileGroup, 2}};
                         const std::vector<flatbuffers::Offset<proto::proto_pubDungeonFloorInfo>> floors = {
                             proto::Createproto_pubDungeonFloorInfoDirect(fbb, kRunFloor, &tiles)};
                         return proto::Createproto_enterUserPubDungeonReplyDirect(fbb, kRunStage, 1, 0, &floors, kRunAnswered);
                     }));
    transport.script(kPubTileClearPath, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                         const std::vector<proto::proto_pubDungeonBuffInfo> buffs = {{kRunMaxHpBuff, 0.1f},
                                                                                     {kRunAttackBuff, 0.2f}};
                         const auto goods = proto::Createproto_goodsResource(fbb, 1, 1, 60);
                         const std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards = {
                             proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource,
                                                                  goods.Union())};
                         return proto::Createproto_clearUserPubDungeonTileReplyDirect(fbb, &buffs, &rewards, kRunAnswered);
                     }));
}

PubDungeonBuffSelectPopup* shownBuffOffer() {
    return dynamic_cast<PubDungeonBuffSelectPopup*>(shownOnHud(PubDungeonBuffSelectPopup::kName));
}

// The HUD's shown button of that tag; null when none shows.
platform::MenuItem* shownTaggedButton(platform::Node* node, int tag) {
    if (node == nullptr) return nullptr;
    if (auto* item = dynamic_cast<platform::MenuItem*>(node); item != nullptr && node->getTag() == tag)
        return item->isVisibleInTree() ? item : nullptr;
    for (platform::Node* child : node->getChildren())
        if (platform::MenuItem* found = shownTaggedButton(child, tag)) return found;
    return nullptr;
}

}  // namespace

PubDungeonBuffSelectPopup* ScreenWalkTest::playToBuffOffer() {
    GameScene* scene = GameScene::getInstance();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (scene == nullptr || hud == nullptr) return nullptr;
    leavePubRun();
    if (scene->getCurrentFieldType() != kRunPubField) return nullptr;
    // The dungeon's NPC, its entry's start and the team popup's free entry, as the player taps them.
    for (const Opener& npc : pubNpcOpeners())
        if (npc.name == "pub NPC " + std::to_string(InfoPubObject::PUB_DUNGEON)) npc.open();
    settle();
    if (!tapNamed(shownOnHud(DungeonPubPopup::kName), "start")) return nullptr;
    settle();
    ContentDeckManager* decks = hud->getContentDeckManager();
    auto* entry = decks != nullptr ? dynamic_cast<PopupBase*>(decks->getPubDungeon()) : nullptr;
    if (entry == nullptr || !entry->isVisible() || !tapNamed(entry, "freeButton")) return nullptr;
    settle();
    // The team fights on its own once the player's auto button is on.
    if (!UserInfo::getInstance().getLocalAutoBattle())
        if (ZubNode::ZubButtonItem* autoPlay = hud->fieldButtons[GameSceneUI::BTN_AUTO]) press(autoPlay);
    // The team walks onto the floor's first tile and fights there until the tile's clear offers
    // the buffs.
    constexpr int kMostSettles = 120;
    for (int settled = 0; settled < kMostSettles && shownBuffOffer() == nullptr; ++settled) settle();
    return shownBuffOffer();
}

void ScreenWalkTest::leavePubRun() {
    GameScene* scene = GameScene::getInstance();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (scene == nullptr || hud == nullptr || !scene->isDungeonPub()) return;
    // The run's exit button, and the yes to its question.
    closeScreens();
    if (ZubNode::ZubButtonItem* exit = hud->fieldButtons[GameSceneUI::BTN_LEAVE]) press(exit);
    constexpr int kMostSettles = 20;
    for (int settled = 0; settled < kMostSettles && scene->getCurrentFieldType() != kRunPubField; ++settled)
        settle();
    settle();
    closeScreens();
}

std::vector<Opener> ScreenWalkTest::pubRunWorldOpeners() {
    return {
        {"pub dungeon run, a tile cleared", []() -> platform::Node* { return playToBuffOffer(); }},
        {"pub dungeon run, a buff taken, the stage panel's buff button",
         []() -> platform::Node* {
             PubDungeonBuffSelectPopup* offer = playToBuffOffer();
             if (offer == nullptr) return nullptr;
             press(offer->getSelectButton());
             settle();
             platform::MenuItem* buffs = shownTaggedButton(GameSceneUI::getInstance(), kStageBuffButtonTag);
             if (buffs != nullptr) press(buffs);
             return nullptr;
         }},
    };
}

void ScreenWalkTest::enterPubRunWorld() {
    if (!inPubRunWorld) {
        inPubRunWorld = true;
        // The run's actors report to the current battle.
        restartMainSceneForItsBattle();
        if (HasFatalFailure()) return;
        if (!addedPub) enterPubWorld();
        if (HasFatalFailure()) return;
        GameManager& data = GameManager::getInstance();
        addedPubRunRows = data.pub().pubDungeonTileGroupList.empty() && data.characters().characterList.empty();
        ASSERT_TRUE(addedPubRunRows) << "the pub dungeon's tiles or the hero table hold rows already";
        loadRunRow({"piru_pub_dungeon_info", runTileRow(1, 1, kRunFightField)}, false);
        loadRunRow({"piru_pub_dungeon_info", runTileRow(2, 2, kRunFloorEnd)}, false);
        // The pattern and the monster go with the case's other field rows at its end.
        if (data.world().CountWorldMapPattern(kRunFightPattern) == 0) loadRunRow(patternRow(), false);
        if (data.characters().GetMonsterInfo(kRunFloorMonster) == nullptr) loadRunRow(monsterRow(), false);
        if (HasFatalFailure()) return;
        // The sample hero fights in the body the field's monsters have.
        std::ifstream body(resources.path() + "/" + kRunMonsterBody);
        resources.write(kRunHeroBody, std::string(std::istreambuf_iterator<char>(body), {}));
        autoBattleBeforeRun = UserInfo::getInstance().getLocalAutoBattle();
        setting(E_SETTING::PUB_DUNGEON_RESPAWN_COUNT, kRunFreeEntries);
        setting(E_SETTING::PUB_DUNGEON_TIME_LIMIT, kRunMinutes);
        setting(E_SETTING::TANKER_HP_SCALE, kTankerHpScale);
        scriptRunServer(*transport);
    }
    // What a renewal of the player state takes away: the stage's floor, and the sample hero's row,
    // which a refresh of the hero table writes into the player's hero.
    if (GameManager::getInstance().pub().pubDungeonList.empty()) loadRunRow(runFloorRow(), false);
    loadRunRow(heroRow(), true);
    if (HasFatalFailure()) return;
    pressedClasses.clear();
    secondsWalked.clear();
}

void ScreenWalkTest::leavePubRunWorld() {
    if (!inPubRunWorld) return;
    inPubRunWorld = false;
    leavePubRun();
    for (const char* path : {kPubEnterPath, kPubTileClearPath}) transport->script(path, {});
    transport->script(runPlayersRead(kPubDungeonReadPath), {});
    UserInfo::getInstance().setLocalAutoBattle(autoBattleBeforeRun);
    // Back to the fixture's defaults now, not at the case's end: later worlds run without them.
    for (E_SETTING key : {E_SETTING::PUB_DUNGEON_RESPAWN_COUNT, E_SETTING::PUB_DUNGEON_TIME_LIMIT, E_SETTING::TANKER_HP_SCALE})
        GameManager::SetSettingValue(key, 0.0f);
    GameManager& data = GameManager::getInstance();
    data.pub().pubDungeonList.clear();
    if (addedPubRunRows) {
        addedPubRunRows = false;
        data.pub().pubDungeonTileGroupList.clear();
        data.characters().characterList.clear();
    }
    if (Battle* battle = Battle::getInstance()) battle->clearPubDungeonBuffs();
}

}  // namespace screen_walk
