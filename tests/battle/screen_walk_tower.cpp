#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/info_unit.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_tribe_tower.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "features/dungeons/cell_tribe_tower_menu.h"
#include "features/dungeons/dungeon_tribe_tower_angel_popup.h"
#include "features/dungeons/dungeon_tribe_tower_popup.h"
#include "features/dungeons/dungeon_tribe_tower_rank_popup.h"
#include "message_sweep_drivers.h"
#include "data/world/info_world_map.h"
#include "net/global.h"
#include "net/web_client.h"
#include "platform/scene/node.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/menu_item.h"
#include "scene/game_scene.h"
#include "scene/popup_base.h"
#include "screen_walk_fixture.h"
#include "screen_walk_setups.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "toolkit/zub_sprite_button.h"
#include "zuvuvor_tribe_generated.h"

namespace screen_walk {

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The tribe tower's entry field, away from the sample world's tiles and the other worlds' own.
constexpr int kTowerX = 18;
constexpr int kTowerY = 12;
constexpr int kTowerField = 116;
constexpr int kTowerEnteredTile = 1;

// The tower tables as the packaged files hold them, and the settings the tower reads: its floors
// and the angel's rests.
constexpr const char* kTowerTables[] = {"seedtribe_stage", "seedtribe_enemy", "seedtribe_reward", "seedtribe_info"};
constexpr E_SETTING kTowerSettings[] = {E_SETTING::TRIBE_TOWER, E_SETTING::GOLDENEGG_HEAL,
                                        E_SETTING::GOLDENEGG_RANGE_HEAL, E_SETTING::GOLDENEGG_REVIVE_HP};
constexpr const char* kTowerSettingKeys[] = {"tribe_tower", "goldenegg_heal", "goldenegg_range_heal",
                                             "goldenegg_revive_hp"};
// The packaged table's tower open every day, its angel on floor 5; the server's read has the
// player four floors up it, so the angel's floor is the next one. The towers of tribes 1 to 11.
constexpr int kTowerTribe = 1;
constexpr int kTowerCleared = 4;
constexpr int kTribes = 11;
constexpr int kFreeEntries = 1;
constexpr int kFullHealth = 100;
constexpr int kFirstSlot = 1;

constexpr int kMostTowerSettles = 10;

// The tower read's path, which names the player.
std::string towerReadPath() {
    return "/v0/user/DungeonTribeTower/" + std::to_string(Global::Instance()->Web()->userIndexValue());
}

// The read as the server answers it: each tribe's tower with its free entry, the chosen tribe's
// four floors up with the sample hero in its first place at full health.
std::string towerRead() {
    return support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        std::vector<flatbuffers::Offset<proto::proto_tribeTowerInfo>> towers;
        for (int tribe = 1; tribe <= kTribes; ++tribe) {
            std::vector<flatbuffers::Offset<proto::proto_tribeTowerSlotInfo>> slots;
            if (tribe == kTowerTribe)
                slots.push_back(proto::Createproto_tribeTowerSlotInfo(fbb, kFirstSlot, message_sweep::kSweepHero,
                                                                      kFullHealth));
            towers.push_back(proto::Createproto_tribeTowerInfoDirect(fbb, static_cast<std::uint16_t>(tribe),
                                                                     tribe == kTowerTribe ? kTowerCleared : 0,
                                                                     kFreeEntries, 0, &slots));
        }
        return proto::Createproto_readDungeonTribeTowerReplyDirect(fbb, &towers);
    });
}

// The tower's floor menu reached as the player reaches it: the leader walked into the entrance,
// the tower of the day tapped in the list once the read shows it, Select, then the floor menu's
// button of that name; the popup of that name it showed, with its button `chooses` tapped, null
// when none. Without a button, the tower on its floor menu.
platform::Node* throughFloorMenu(const std::function<void()>& settle, const char* button, const char* shows,
                                 const char* chooses) {
    towerEntranceOpener().open();
    DungeonTribeTowerPopup* tower = nullptr;
    for (int settled = 0; settled < kMostTowerSettles && tower == nullptr; ++settled) {
        settle();
        tower = dynamic_cast<DungeonTribeTowerPopup*>(shownOnHud(DungeonTribeTowerPopup::kName));
    }
    if (tower == nullptr) return nullptr;
    CellTribeTowerMenu* chosen = nullptr;
    for (CellTribeTowerMenu* cell : tower->getTowerCells())
        if (cell->getRecord() != nullptr && cell->getRecord()->getEnterTribe() == kTowerTribe) chosen = cell;
    // A tower closed today shows its lock over the cell, which takes no tap.
    auto* box = chosen != nullptr ? dynamic_cast<platform::MenuItem*>(chosen->getBoxButton()) : nullptr;
    if (box == nullptr || !box->isVisibleInTree() || chosen->getLockOverlay()->isVisible()) return nullptr;
    press(box);
    if (!tapNamed(tower, "SELECT")) return nullptr;
    if (button == nullptr) return tower->getMenu() == DungeonTribeTowerPopup::kFloorMenu ? tower : nullptr;
    if (!tapNamed(tower, button)) return nullptr;
    PopupBase* shown = shownOnHud(shows);
    if (shown != nullptr && chooses != nullptr && !tapNamed(shown, chooses)) return nullptr;
    return shown;
}

struct FloorMenuButton {
    const char* opener;
    const char* button;
    const char* shows;
    const char* chooses;
};
// The tower itself on its floor menu, then each way on from there; the last chooses the angel's
// whole-team rest, so that its confirmation sends the floor's clear.
constexpr FloorMenuButton kFloorMenuButtons[] = {
    {"tribe tower floor menu", nullptr, nullptr, nullptr},
    {"tribe tower ranking button", "RANK", DungeonTribeTowerRankPopup::kName, nullptr},
    {"tribe tower angel floor entry", "ENTER", DungeonTribeTowerAngelPopup::kName, nullptr},
    {"tribe tower angel floor rest chosen", "ENTER", DungeonTribeTowerAngelPopup::kName, "REST_3"},
};

}  // namespace

const std::vector<std::string>& ScreenWalkTest::towerFloorOpenerNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const FloorMenuButton& each : kFloorMenuButtons) all.emplace_back(each.opener);
        return all;
    }();
    return names;
}

Opener ScreenWalkTest::towerFloorOpener(std::size_t which) {
    const FloorMenuButton& each = kFloorMenuButtons[which];
    return {each.opener, [this, &each]() -> platform::Node* {
                return throughFloorMenu([this] { settle(); }, each.button, each.shows, each.chooses);
            }};
}

Opener towerEntranceOpener() {
    return {"tribe tower entrance", []() -> platform::Node* {
                GameScene* scene = GameScene::getInstance();
                Character* leader = scene != nullptr ? scene->getLeaderCharacter() : nullptr;
                const platform::Node* entrance = scene != nullptr ? scene->getEntranceTouchA() : nullptr;
                // Only in the tower's entry field is there an entrance to walk into.
                if (leader == nullptr || entrance == nullptr || scene->getCurrentFieldType() != kTowerField)
                    return nullptr;
                // The leader walks up into the entrance; the next frame's check opens the tower.
                const platform::Rect box = entrance->getBoundingBox();
                leader->setState(Character::STATE_FOLLOW);
                leader->setMoveDirection(E_DIRECTION_UP);
                leader->setPosition(box.getMidX(), box.getMidY());
                return nullptr;
            }};
}

void ScreenWalkTest::enterTowerWorld() {
    // Entered again before each opener of the summary's walk, which renews the player's heroes.
    if (!inTowerWorld) {
        DungeonTables& tables = GameManager::getInstance().dungeons();
        ASSERT_TRUE(tables.tribeTowerList.empty() && tables.tribeTowerEnemyList.empty() &&
                    tables.tribeTowerRewardList.empty() && tables.tribeList.empty())
            << "the tower world's tables hold rows already";
        inTowerWorld = true;
        for (const char* table : kTowerTables) {
            loadPackagedTable(table);
            if (HasFatalFailure()) return;
        }
        previousTowerSettings.clear();
        for (E_SETTING setting : kTowerSettings) previousTowerSettings.push_back(GameManager::GetSettingValue(setting));
        loadPackagedTable("setting", [](const JsonRow& row) {
            if (!row.HasMember("idx") || !row["idx"].IsString()) return false;
            const std::string key = row["idx"].GetString();
            for (const char* kept : kTowerSettingKeys)
                if (key == kept) return true;
            return false;
        });
        if (HasFatalFailure()) return;
        transport->script(towerReadPath(), towerRead());
        enterTowerField();
        if (HasFatalFailure()) return;
    }
    // The tower takes only a tribe the player has heroes of: the sample hero is of the tower's
    // tribe, as the character table gives every hero one.
    InfoUnit* hero = UserInfo::getInstance().getCharacter(message_sweep::kSweepHero);
    ASSERT_NE(hero, nullptr) << "the sample world has no hero";
    hero->setTribe(kTowerTribe);
}

void ScreenWalkTest::enterTowerField() {
    InfoWorldMap* tile = addTile(kTowerX, kTowerY, kTowerField);
    tile->setState(kTowerEnteredTile);
    walkOnto(*tile);
    if (HasFatalFailure()) return;
    ASSERT_NE(GameScene::getInstance()->getEntranceTouchA(), nullptr) << "the tower's field has no entrance";
    // The sample team's hero stands in the field as its leader; the field spawns none without its
    // body's skeleton.
    GameScene* scene = GameScene::getInstance();
    if (scene->getLeaderCharacter() == nullptr && Battle::getInstance()->getMyTeam().empty()) {
        addedTowerLeader = true;
        auto* hero = new InfoUnit();
        hero->setIdx(message_sweep::kSweepHero);
        Character* leader = Character::create(hero, true, CharacterNode::PLACE_FIELD, false);
        // The actor holds its record from here on.
        static_cast<platform::Ref*>(hero)->release();
        ASSERT_NE(leader, nullptr);
        Battle::getInstance()->addMyTeam(leader);
        scene->getField()->addChild(leader);
        scene->setLeaderCharacter(nullptr);
    }
    ASSERT_NE(scene->getLeaderCharacter(), nullptr) << "the tower's field has no leader";
    closeScreens();
    transport->takePaths();
    transport->takeReached();
}

void ScreenWalkTest::leaveTowerWorld() {
    if (inTowerWorld) {
        inTowerWorld = false;
        transport->script(towerReadPath(), {});
        DungeonTables& tables = GameManager::getInstance().dungeons();
        tables.tribeTowerList.clear();
        tables.tribeTowerEnemyList.clear();
        tables.tribeTowerRewardList.clear();
        tables.tribeList.clear();
        for (std::size_t index = 0; index < previousTowerSettings.size(); ++index)
            GameManager::SetSettingValue(kTowerSettings[index], previousTowerSettings[index]);
        previousTowerSettings.clear();
        UserInfo& user = UserInfo::getInstance();
        user.setSelectedTribeTower(0);
        user.setTribeTowerDay(0);
        user.setTribeTowerFloor(0);
        user.clearTribeTowerMaxFloor();
        user.clearTribeTowerEnterCount();
        user.clearTribeTowerSlot();
        user.clearTribeTowerDiedList();
    }
    if (!addedTowerLeader) return;
    addedTowerLeader = false;
    if (Battle* battle = Battle::getInstance()) battle->removeMyTeam();
    if (GameScene* scene = GameScene::getInstance()) scene->setLeaderCharacter(nullptr);
}

}  // namespace screen_walk
