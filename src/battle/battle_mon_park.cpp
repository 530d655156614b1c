// The creature park: three lanes, four enemy waves from the right, the player's creatures bought
// from a refilling cost pool; the clock's end or a cleared field reports the run.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "battle/game_effect.h"
#include "content_clears_generated.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_zuvuvor_park.h"
#include "data/e_goods.h"
#include "data/game_manager.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "net/messages/frame/result_texts.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_content_clears.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr int kResultSucceeded = 127;
constexpr int kLanes = 3;
constexpr int kRarities = 5;
// Totems get groups of their own, apart from the creatures of both sides, which use group 1.
constexpr int kMyTotemGroup = 10;
constexpr int kEnemyTotemGroup = 11;
constexpr float kMyTotemX = 50.0f;
constexpr float kEnemyTotemX = 1300.0f;
constexpr float kMyEntryX = 100.0f;
constexpr float kEnemyEntryX = 1250.0f;
constexpr int kTotemResource = 900001;
constexpr int kParkQuest = 1009;
constexpr int kParkStageQuest = 1035;
constexpr const char* kEntryPopup = "DungeonMonParkPopup";

float setting(int number) { return GameManager::GetSettingValue(static_cast<E_SETTING>(number)); }

// Lane heights: the lowest lane sits 20 higher than the rule gives.
float creatureY(int lane) { return static_cast<float>(240 * lane + 20 + (lane == 0 ? 20 : 0)); }
// Gives 60, 280 and 520 for lanes 0, 1 and 2. That is 20 above creatureY, which gives 40, 260 and
// 500, so the two formulas have to change together.
float totemY(int lane) { return static_cast<float>(240 * lane + 40 + (lane == 0 ? 20 : 0)); }

int spawnSteps(int wave) {
    // For waves 1 to 4 these counts must match the columns that generateMonParkWave fills: two in
    // wave 1, four in the others. A smaller count here would leave filled columns unspawned.
    constexpr std::array<int, 4> kSteps = {2, 4, 4, 4};
    return wave >= 1 && wave <= 4 ? kSteps[static_cast<std::size_t>(wave - 1)] : 1;
}

// Null when the player's stage has no table record; the callers each carry their own fallback for
// that.
const InfoZuvuvorPark* parkRecord() {
    return GameManager::getInstance().dungeons().GetInfoZuvuvorPark(UserInfo::getInstance().getMonParkStage());
}

void parkAlert(const std::string& text, bool opensEntry) {
    MessageScreens::call(PacketManager::screens().alertThen, Language::Lang("common_994"), text, [opensEntry] {
        if (!opensEntry) return;
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->openNewPopup(kEntryPopup);
    });
}

// Totems stand in the same team lists as the creatures, so the BUILDING type is what tells them
// apart. An actor without a record counts as no totem.
bool isTotem(const Character* actor) {
    const InfoCharacter* info = actor != nullptr ? actor->getInfo() : nullptr;
    return info != nullptr && info->getType() == E_CHARACTER_TYPE::BUILDING;
}

int livingTotems(const std::vector<Character*>& side) {
    int living = 0;
    for (const Character* actor : side) {
        if (isTotem(actor) && Battle::isLiving(actor)) ++living;
    }
    return living;
}

// Unsigned on purpose: the masks and remainders taken from it become array indexes and must not be
// negative.
std::uint32_t rawDraw() { return static_cast<std::uint32_t>(platform::Random::engine()()); }

std::string parkFailureText(int result) {
    switch (result) {
        case 2: return Language::Lang("common_764");
        case 8: return Language::Lang("common_2180");
        case 13:
        case 50: return ZubUtils::format(Language::Lang("common_2077").c_str(), result);
        case 20: return Language::Lang("common_2078");
        default: return ResultTexts::codeText(result);
    }
}

}  // namespace

int Battle::countLivingMyTotems() const { return livingTotems(myTeam); }

int Battle::countLivingEnemyTotems() const { return livingTotems(enemyTeam); }

// Builds one totem per lane for each side, with hit points from the stage record. A totem that
// cannot be made is skipped, so a lane may end up without one.
void Battle::generateMonParkNexus() {
    const InfoZuvuvorPark* park = parkRecord();
    if (park == nullptr) return;
    platform::Node* field = getBattleField();
    for (int side = 0; side < 2; ++side) {
        const bool mine = side == 0;
        for (int lane = 0; lane < kLanes; ++lane) {
            auto* record = new InfoMonster();
            CharacterTableValues values;
            values.type = E_CHARACTER_TYPE::BUILDING;
            values.idx = mine ? 1 : 2;
            values.rid = kTotemResource;
            values.name = "str_name_nexus";
            values.classType = 1;
            values.size = 2;
            record->setTableData(values);
            Character* totem = Character::create(record, mine, CharacterNode::PLACE_MONPARK, false);
            // A made totem holds its record from here on.
            static_cast<platform::Ref*>(record)->release();
            if (totem == nullptr) continue;
            totem->setMaxHp(mine ? park->getTotemHp1() : park->getTotemHp2());
            totem->setGroup(mine ? kMyTotemGroup : kEnemyTotemGroup);
            totem->setEquip(0);
            bindTeams(totem, mine);
            totem->setDirection(mine ? CharacterNode::DIRECTION_RIGHT : CharacterNode::DIRECTION_LEFT);
            totem->setPosition(mine ? kMyTotemX : kEnemyTotemX, totemY(lane));
            if (field != nullptr) field->addChild(totem);
            if (mine) {
                addMyTeam(totem);
            } else {
                addEnemyTeam(totem);
            }
            // Taken after setPosition, so the default position is the lane spot and not the place
            // the totem was created at.
            totem->setDefaultPosition(totem->getPosition());
        }
    }
}

// Plans a wave without spawning anything: creatures are drawn by rarity and put into random cells
// of the lane and column grid. checkMonParkWave later releases that grid one column at a time.
void Battle::generateMonParkWave() {
    const InfoZuvuvorPark* park = parkRecord();
    if (park == nullptr) {
        parkAlert(Language::Lang("common_2178"), false);
        return;
    }
    // Leftovers from an earlier wave would take up cells that the placed count knows nothing
    // about, and the search for a free cell below could then run forever.
    for (auto& lane : monParkSlots) lane.fill(nullptr);
    // Serves both as a bit mask and as the highest column: 1 gives columns 0 and 1, so 3 * 2 = 6
    // cells; 3 gives columns 0 to 3, so 3 * 4 = 12 cells.
    const std::uint32_t columnMask = monParkWave >= 2 && monParkWave <= 4 ? 3u : 1u;
    const int freeSlots = kLanes * static_cast<int>(columnMask + 1);
    int placed = 0;
    const CharacterTables& characters = GameManager::getInstance().characters();
    for (int rarity = 1; rarity <= kRarities; ++rarity) {
        // Wave and rarity count from 1 here, while the record's table counts from 0.
        const int wanted = park->getWaveCount(monParkWave - 1, rarity - 1);
        const std::vector<InfoMonster*> kinds = characters.GetZuvuvorInfoByRarity(rarity);
        for (int n = 0; n < wanted; ++n) {
            // This test has to come before the draw: with each cell taken, the loop below would
            // never find a free one.
            if (placed >= freeSlots) {
                platform::Log::info(ZubUtils::format("park wave %d: %d creatures of rarity %d find no free slot",
                                                     monParkWave, wanted - n, rarity));
                break;
            }
            InfoMonster* picked = nullptr;
            if (!kinds.empty())
                picked = kinds[static_cast<std::size_t>(rawDraw() % static_cast<std::uint32_t>(kinds.size()))];
            std::uint32_t column = 0;
            std::uint32_t lane = 0;
            do {
                // Masking works for the columns because there are two or four of them; three lanes
                // need the remainder instead.
                column = rawDraw() & columnMask;
                lane = rawDraw() % kLanes;
            } while (monParkSlots[lane][column] != nullptr);
            monParkSlots[lane][column] = picked;
            // An empty rarity list takes a step but no slot.
            if (picked != nullptr) ++placed;
        }
    }
}

// One call is one spawn step: step n releases column n - 1 in all lanes. The call that handles a
// wave's last step also moves on to the next wave, so wave 1 spawns at steps 1 and 2 and the
// second of these calls already plans wave 2.
void Battle::checkMonParkWave() {
    const int steps = spawnSteps(monParkWave);
    const int step = monParkSpawnStep;
    if (step >= 1 && step <= 4) {
        for (int lane = 0; lane < kLanes; ++lane) {
            // A reference into the grid, so emptying the slot before the spawn makes sure the same
            // creature is not released twice.
            InfoMonster*& slot = monParkSlots[static_cast<std::size_t>(lane)][static_cast<std::size_t>(step - 1)];
            if (slot == nullptr) continue;
            InfoMonster* record = slot;
            slot = nullptr;
            addEnemyZuvuvor(lane, record);
        }
    }
    monParkSpawnStep += 1;
    // Compares the step just handled, not the counter raised above it; using the counter would cut
    // off the last column.
    if (step < steps) return;
    const int oldWave = monParkWave;
    monParkWave += 1;
    monParkWaveCount += 1;
    monParkSpawnStep = 1;
    if (oldWave >= monParkWaveLimit) {
        monParkWave = 1;
        const InfoZuvuvorPark* park = parkRecord();
        const int page = park != nullptr ? park->getPage() : 0;
        // The cycle stops at the stage's page count: with 3 pages, cycle 2 becomes 3 and then
        // stays at 3. Without a stage record the limit is 0.
        monParkCycle = std::min(monParkCycle + 1, page);
    }
    // The wave count is not reset when the wave number wraps to 1. With a limit of 4, a count of 5
    // plans nothing more, and later steps find empty slots while the steps and cycles keep
    // counting.
    if (monParkWaveCount <= monParkWaveLimit) generateMonParkWave();
}

void Battle::addEnemyZuvuvor(int lane, InfoMonster* record) {
    if (record == nullptr || lane < 0 || lane >= kLanes) return;
    const InfoZuvuvorPark* park = parkRecord();
    // The table record is shared by all spawns of its kind, so level and stats are changed on a
    // copy. The copy's first reference belongs to this method: it is released if no actor can be
    // made, and otherwise passes to monParkEnemyInfos, so whoever empties that list has to release
    // its entries.
    auto* copy = new InfoMonster(*record);
    copy->setIsZuvuvor(true);
    // Without a stage record the creature still spawns, with its own stats, level, evolution and
    // reinforcement.
    const float multiplier = park != nullptr ? park->getStat(copy->getRarity() - 1) : 1.0f;
    if (park != nullptr) {
        copy->setLevel(park->getLevel());
        copy->setEvolution(park->getEvolutionLevel());
        copy->setReinforce(park->getReinforceLevel());
    }
    copy->setPassiveType(0, 0);
    copy->setPassiveType(1, 0);
    copy->loadSkillInfo();
    // Stats are numbered from 1, hence the inclusive end. The product is cut down, not rounded: 25
    // at a multiplier of 1.5 becomes 37. Scaling comes before Character::create, so the actor
    // starts from the scaled record.
    for (int stat = 1; stat <= InfoCharacter::kStats; ++stat)
        copy->setBaseStat(stat, static_cast<int>(static_cast<float>(copy->getBaseStat(stat)) * multiplier));
    Character* enemy = Character::create(copy, false, getPlace(), false);
    if (enemy == nullptr) {
        static_cast<platform::Ref*>(copy)->release();
        return;
    }
    enemy->setGroup(1);
    bindTeams(enemy, false);
    enemy->createSummonCharacter();
    enemy->setPosition(kEnemyEntryX, creatureY(lane));
    enemy->resumeCharacter();
    enemy->resetCharacter();
    enemy->updateHPBoost();
    enemy->readyCharacter();
    enemy->startCharacter();
    enemy->drawHp();
    enemy->setTarget(nullptr);
    addEnemyTeam(enemy);
    if (platform::Node* field = getBattleField()) field->addChild(enemy);
    // The list keeps the copy's reference.
    monParkEnemyInfos.push_back(copy);
}

// Puts one of the player's creatures into a lane and charges its cost. The pool is not compared
// with the cost here, so the caller must do that first or the pool can drop below zero.
void Battle::addMyZuvuvor(int lane, int zuvuvorId) {
    if (lane < 0 || lane >= kLanes) return;
    InfoMonster* record = UserInfo::getInstance().getZuvuvor(zuvuvorId);
    if (record == nullptr) {
        platform::Log::info(ZubUtils::format("park: the player has no creature %d", zuvuvorId));
        return;
    }
    // Uses the player's own record directly, without the copy and the stage scaling that enemies
    // get, so nothing here may write to it.
    Character* actor = Character::create(record, true, getPlace(), false);
    if (actor == nullptr) return;
    actor->setGroup(1);
    bindTeams(actor, true);
    actor->createSummonCharacter();
    actor->setPosition(kMyEntryX, creatureY(lane));
    actor->resumeCharacter();
    actor->resetCharacter();
    actor->readyCharacter();
    actor->startCharacter();
    actor->drawHp();
    actor->setTarget(nullptr);
    addMyTeam(actor);
    if (platform::Node* field = getBattleField()) field->addChild(actor);
    // Charged last, so a bad lane, an unknown creature or a failed creation costs the player
    // nothing.
    monParkCost -= record->getParkCost();
}

void Battle::updatePlayMonPark(float dt) {
    monParkWaveTimer += dt;
    // The wait between two spawn steps, not between two waves: a wave with four steps takes four
    // such waits.
    const float delay = setting(272);
    if (monParkWaveTimer >= delay) {
        // Subtracting keeps the overshoot, so spawns do not drift: a timer of 3.1 with a delay of
        // 3 goes on from 0.1. At most one step runs per call, and a long frame is caught up over
        // the next ones.
        monParkWaveTimer -= delay;
        checkMonParkWave();
    }
    monParkTime -= dt;
    // Running out of time is not a loss here; it sends the same report as a cleared field, and the
    // totem counts in it carry the outcome.
    if (monParkTime <= 0) {
        monParkTime = 0;
        endRunAtClock([this] { sendDungeonMonParkClear(); });
    }
    const double most = setting(274);
    // The pool gains one point per second up to the cap: 9.9 plus 0.2 under a cap of 10 gives 10.
    // The outer test leaves a pool that is already above the cap untouched instead of cutting it
    // down.
    if (monParkCost < most) monParkCost = std::min(monParkCost + dt, most);
    if (GameSceneUI* hud = GameSceneUI::getInstance()) {
        hud->drawDungeonMonParkTime();
        hud->drawDungeonMonParkCost();
    }
}

void Battle::killEnemyMonPark(Character* dead) {
    if (battleState == kStateEnded) return;
    // Totem deaths skip the kill count and the item display but still reach the check at the end,
    // since they too can be what clears the field.
    if (dead != nullptr && !isTotem(dead)) {
        const InfoCharacter* info = dead->getInfo();
        const auto* creature = dynamic_cast<const InfoMonster*>(info);
        // A record that is no InfoMonster reads as rarity 0, which is logged and kept out of the
        // array.
        const int rarity = creature != nullptr ? creature->getRarity() : 0;
        if (rarity >= 1 && rarity <= kRarities) {
            monParkKills[static_cast<std::size_t>(rarity - 1)] += 1;
        } else {
            platform::Log::info(ZubUtils::format("park: a creature of rarity %d is not counted", rarity));
        }
        const InfoZuvuvorPark* park = parkRecord();
        int items = 0;
        // Summed anew from all kills instead of added up, so the figure cannot drift from the
        // counts that are reported. Two kills at a drop of 3 and one at a drop of 5 give 11.
        for (int r = 1; r <= kRarities; ++r)
            items += monParkKills[static_cast<std::size_t>(r - 1)] * (park != nullptr ? park->getDrop(r - 1) : 0);
        monParkItem = items;
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawDungeonMonParkItem();
    }
    if (isEnemyTeamAllDie()) sendDungeonMonParkClear();
}

// Shared end of the run for the clock and the cleared field. The report holds the stage, the cycle
// reached, the kills by rarity and the totems still living on both sides.
void Battle::sendDungeonMonParkClear() {
    endContentRun();
    if (GameScene* scene = GameScene::getInstance()) scene->removeObjs();
    MessageScreens::call(PacketManager::screens().showLoading);
    PacketManager::ContentClears::clearDungeonMonster(
        static_cast<unsigned int>(UserInfo::getInstance().getMonParkStage()), static_cast<unsigned int>(monParkCycle),
        monParkKills, static_cast<unsigned int>(countLivingMyTotems()),
        static_cast<unsigned int>(countLivingEnemyTotems()), [](const char* body) {
            if (Battle* battle = Battle::getInstance()) battle->recvDungeonMonParkClear(body);
        });
}

void Battle::recvDungeonMonParkClear(const char* body) {
    MessageScreens::call(PacketManager::screens().hideLoading);
    const auto* reply = body != nullptr ? flatbuffers::GetRoot<proto::proto_clearDungeonMonsterReply>(body) : nullptr;
    const int result = reply != nullptr ? reply->result() : 0;
    // A missing reply reads as 0 and ends here too, so the reply is not null below. The alert's
    // button leads back to the entry popup.
    if (result != kResultSucceeded) {
        parkAlert(parkFailureText(result), true);
        return;
    }
    GameScene* scene = GameScene::getInstance();
    std::array<int, 3> sums{};
    if (const auto* list = reply->rewards()) {
        for (const proto::proto_totalResourceInfo* entry : *list) {
            const StructReward reward = GameManager::GetRewardData(entry);
            // Rewards 257 to 259 are summed for the clear page, so index 258 adds to the second
            // sum. Other rewards are left out of the sums but still go to the scene.
            if (reward.index >= 257 && reward.index <= 259)
                sums[static_cast<std::size_t>(reward.index - 257)] += reward.count;
            if (scene != nullptr) scene->addReward(reward, false);
        }
    }
    // Counted again when the reply arrives, so the teams must keep their totems until then.
    const int myTotems = countLivingMyTotems();
    const int enemyTotems = countLivingEnemyTotems();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (GameEffect* overlay = hud != nullptr ? hud->getGameEffect() : nullptr) {
        overlay->clearQueue();
        // The page takes the enemy totems destroyed, not those left: with one of three standing it
        // shows 2.
        overlay->showMonPark(GameEffect::MONPARK_CLEAR, sums[0], sums[1], sums[2], myTotems, kLanes - enemyTotems, [] {
            GameSceneUI* ui = GameSceneUI::getInstance();
            if (ui == nullptr) return;
            if (GameEffect* shown = ui->getGameEffect()) shown->hidePopup();
            ui->openNewPopup(kEntryPopup);
        });
    }
    UserInfo& user = UserInfo::getInstance();
    // The server's totals replace the local ones, so handling a reply does not depend on what was
    // counted before. This and the quest steps below run even when there is no HUD to show the
    // page.
    user.monParkDungeon.freeUsed = reply->entries_used();
    user.monParkDungeon.paidMade = reply->paid_entries();
    user.setGoods(static_cast<int>(E_GOODS::GEM), reply->gems());
    if (hud != nullptr) hud->drawTopInfo();
    const MessageScreens& screens = PacketManager::screens();
    MessageScreens::call(screens.addZuvuvorPassQuestCount, kParkQuest, 1);
    MessageScreens::call(screens.addUserPassQuestCount, kParkQuest, 1);
    MessageScreens::call(screens.addUserDailyQuestCount, kParkQuest, 1);
    const InfoPass* pass = GameManager::getInstance().passes().GetCurrentInfoPass(user.getZuvuvorPassIdx());
    if (pass != nullptr && pass->getQuestType() == kParkStageQuest) {
        // The credit is the whole quest count at once, given when it equals the stage played: a
        // count of 30 on stage 30 sends 30, and a different stage sends 0.
        const int count = pass->getQuestCount() == user.getMonParkStage() ? pass->getQuestCount() : 0;
        MessageScreens::call(screens.addZuvuvorPassQuestCount, kParkStageQuest, count);
    }
}
