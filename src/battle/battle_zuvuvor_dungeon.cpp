// The creature dungeon: the player's creatures against a stage's enemies on a clock. A win is
// reported and shown with its rewards; a loss is shown at once, counted for the stage and may
// unlock a timed offer.
#include <algorithm>
#include <array>
#include <climits>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_run_pages.h"
#include "battle/character.h"
#include "battle/field_objects.h"
#include "battle/game_effect.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_dungeon_defense.h"
#include "data/dungeons/info_zuvuvor_park.h"
#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "data/pub/info_pub_dungeon_monster.h"
#include "data/pub/pub_tables.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/package_tables.h"
#include "data/world/info_world_map_pattern.h"
#include "data/world/world_tables.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_offer.h"
#include "net/messages/packet_manager_pass.h"
#include "net/messages/packet_manager_zuvuvor_tribe.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "zuvuvor_tribe_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The four values of a stage's battle type. They choose how createEnemyTeam_ZuvuvorDungeon fills
// the field, and the wave layout also changes what a death does in killEnemyZuvuvorDungeon.
constexpr int kZuvuvorPatternLayout = 1;
constexpr int kZuvuvorWaveLayout = 2;
constexpr int kZuvuvorStoneLayout = 3;
constexpr int kZuvuvorTrioLayout = 4;
// Slot given to the stone, well away from the trio's slots.
constexpr int kZuvuvorStoneSlot = 999;
constexpr std::array<int, 3> kZuvuvorTrioSlots{5, 10, 15};
// The trio's ids are columns m6 to m8.
constexpr int kZuvuvorTrioFirstColumn = 6;
// The same value goes to every enemy of the wave layout, so none of them stands out from the
// others by it.
constexpr std::int64_t kZuvuvorWaveAggro = 99999;
// Identifies this kind of offer when a loss asks the server to update a timed offer.
constexpr int kZuvuvorFailOffer = 14;
constexpr int kZuvuvorDailyQuest = 1010;
// Pass quests use one type per chapter, counting up from here: chapter 1 is 1029 and chapter 5 is
// 1033.
constexpr int kZuvuvorPassFirstQuest = 1029;
constexpr int kZuvuvorChapters = 5;

// Splits the player's single running stage number into chapter and floor and looks up the record.
// The result is null when the tables have no such stage, so callers must check it.
InfoDungeonZuvuvor* currentZuvuvorStage() {
    const int stage = UserInfo::getInstance().getZuvuvorStage();
    return GameManager::getInstance().dungeons().GetInfoDungeonZuvuvor(UserInfo::getZuvuvorChapter(stage),
                                                                         UserInfo::getZuvuvorFloor(stage));
}

// The stage's monster id of column "m<column>"; 0, with a log line, for a column outside m1..m8.
int zuvuvorColumn(const InfoDungeonZuvuvor& stage, int column) {
    // Columns are counted from 1 in the tables but from 0 in getMonster: column 3 reads index 2.
    // The check keeps a bad table row from reading outside the monster list.
    if (column < 1 || column > InfoDungeonZuvuvor::kMonsters) {
        platform::Log::info(ZubUtils::format("creature dungeon stage %d-%d names monster column %d",
                                             stage.getIdx(), stage.getStageNum(), column));
        // Callers take 0 as no monster and skip the row, so one bad row does not stop the rest of
        // the stage from being built.
        return 0;
    }
    return stage.getMonster(column - 1);
}

void drawZuvuvorPanel() {
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawZuvuvorDungeonInfo();
}

}  // namespace

void Battle::createMyTeam_ZuvuvorDungeon() {
    for (InfoUnit* record : UserInfo::getInstance().getEquipUnitList(getSlotType())) {
        // Makes a repeated call harmless: a creature already on the team is not created a second
        // time.
        if (!hasMyTeamRecord(record->getIdx())) {
            Character* creature = createMyHero(record);
            // The creature in slot 0 leads the team. A record already on the team is not marked
            // again.
            if (creature != nullptr && record->getSlot() == 0) creature->setLeader(true);
        }
        // The list hands out a reference with each record, and it is given back here. This stands
        // outside the check above so that skipped records are released too.
        static_cast<platform::Ref*>(record)->release();
    }
    readyMyTeam();
}

void Battle::createEnemyTeam_ZuvuvorDungeon() {
    InfoDungeonZuvuvor* stage = currentZuvuvorStage();
    if (stage == nullptr) {
        platform::Log::info(ZubUtils::format("creature dungeon: no stage %d in the tables", UserInfo::getInstance().getZuvuvorStage()));
        return;
    }
    const GameManager& data = GameManager::getInstance();
    // The boost is stored in percent: 25 gives a factor of 1.25, and 0 leaves the HP as it is.
    const float boost = 1.0f + static_cast<float>(stage->getHpBoost()) * 0.01f;
    // Shared by the pattern, wave and trio layouts, so all three get the stage's levels and HP
    // boost in the same way. It can return null, and callers that go on to use the enemy check for
    // that.
    const auto spawn = [this, stage, boost](InfoCharacter* record, int slot, int level) -> Character* {
        Character* enemy = spawnEnemy(record, slot, level, stage->getELevel(), stage->getRLevel());
        if (enemy == nullptr) return enemy;
        enemy->setMaxHp(static_cast<std::int64_t>(boost * static_cast<float>(enemy->getMaxHP())));
        // Kept too: the enemy's HP is figured again from its record when it is readied.
        enemy->hpBoostRate = boost;
        return enemy;
    };
    switch (stage->getBattleType()) {
        case kZuvuvorPatternLayout:
            for (const InfoWorldMapPattern* row : data.world().GetWorldMapPattern(stage->getFIdx())) {
                // Despite its name, the row's monster id is a column number. The real id comes
                // from the stage, which lets many stages share one pattern with different
                // monsters.
                const int id = zuvuvorColumn(*stage, row->getMonsterId());
                if (id > 0) spawn(data.characters().GetCharacterInfo(id), row->getPosition(), stage->getLevel());
            }
            break;
        case kZuvuvorWaveLayout:
            for (const InfoPubDungeonMonster* row : data.pub().GetInfoPubDungeonMonster(stage->getWaveIdx())) {
                const int id = zuvuvorColumn(*stage, row->getMon());
                // As with patterns, the row names a column of the stage and not a monster.
                Character* enemy = id > 0 ? spawn(data.characters().GetCharacterInfo(id), row->getPos(), stage->getLevel()) : nullptr;
                if (enemy == nullptr) continue;
                enemy->setRespawnStart(true);
                // An enemy with time 20 waits hidden, and its group number is also 20, so all rows
                // with the same time form one group that comes in together.
                enemy->setRespawnStartTime(static_cast<float>(row->getTime()));
                enemy->setWaveGroup(row->getTime());
                enemy->setWaveAggro(kZuvuvorWaveAggro);
                enemy->setVisible(false);
            }
            break;
        case kZuvuvorStoneLayout: {
            // The stone's level and HP come from the pet dungeon row for the stage's level, not
            // from the stage's monster columns.
            const InfoDungeonPet* pet = data.dungeons().GetDungeonPetInfo(stage->getLevel(), true);
            if (pet == nullptr) {
                platform::Log::info("creature dungeon: no pet dungeon level for the stone");
                break;
            }
            InfoMonster* stone = objectRecord(E_CHARACTER_TYPE::STONE_STATUE, 0, "stonebormic", 3, 3);
            stone->setElite(1);
            // Goes past the shared spawn helper, because the HP to boost is the pet row's and not
            // that of the spawned record.
            Character* enemy = spawnEnemy(stone, kZuvuvorStoneSlot, pet->getLevel(), 0, 0);
            // Gives back the reference that came with the new record. It stands before the null
            // check so that the record is released when the spawn fails as well.
            static_cast<platform::Ref*>(stone)->release();
            if (enemy == nullptr) break;
            // The row's HP and the boost both outlast the readying, which figures HP again.
            if (auto* statue = dynamic_cast<StoneBormic*>(enemy)) statue->tableHp = pet->getPiruObjectHp();
            // A row HP of 10000 with a boost of 1.25 gives 12500.
            enemy->setMaxHp(static_cast<std::int64_t>(boost * static_cast<float>(pet->getPiruObjectHp())));
            enemy->hpBoostRate = boost;
            break;
        }
        case kZuvuvorTrioLayout:
            // Index 0 reads monster index 5, which is column m6, and places it in slot 5. Index 2
            // reads column m8 and places it in slot 15.
            for (std::size_t i = 0; i < kZuvuvorTrioSlots.size(); ++i) {
                const int id = stage->getMonster(kZuvuvorTrioFirstColumn - 1 + static_cast<int>(i));
                if (Character* enemy = spawn(data.characters().GetCharacterInfo(id), kZuvuvorTrioSlots[i], stage->getLevel()))
                    enemy->setCharacterContentSize();
            }
            break;
        default:
            platform::Log::info(ZubUtils::format("creature dungeon stage %d-%d: battle type %d builds no enemy",
                                                 stage->getIdx(), stage->getStageNum(), stage->getBattleType()));
            break;
    }
}

void Battle::updatePlayZuvuvorDungeon(float dt) {
    // sendDungeonZuvuvorClear ends the battle, so this line stops the clock afterwards and a
    // time-out is reported only once.
    if (battleState != kStateRunning) return;
    dungeonTime -= dt;
    if (dungeonTime <= 0.0) {
        // Keeps the panel from showing a negative time on the last draw.
        dungeonTime = 0.0;
        sendDungeonZuvuvorClear(false);
    }
    drawZuvuvorPanel();
}

void Battle::killEnemyZuvuvorDungeon(Character* enemy) {
    // After a time-out or a wipe a later death would send a win after the failure page.
    if (battleState == kStateEnded) return;
    const InfoDungeonZuvuvor* stage = currentZuvuvorStage();
    // A stage missing from the tables counts as one without waves, so the run can still be won by
    // clearing the field.
    const bool waves = stage != nullptr && stage->getBattleType() == kZuvuvorWaveLayout;
    if (!waves) {
        if (isEnemyTeamAllDie()) {
            battleState = kStateEnded;
            setBattleSpeed();
            sendDungeonZuvuvorClear(true);
        }
    } else if (stage->getWaveIdx() != 0) {
        if (isEnemyTeamAllDie()) {
            battleState = kStateEnded;
            setBattleSpeed();
            sendDungeonZuvuvorClear(true);
        } else {
            // Enemies remain, so this death may let the next hidden group in. A start time of 0
            // stands for no next group.
            battle_runs::releaseNextWave(enemyTeam, enemy, true, battle_runs::NextGroup::ZeroIsNone);
        }
    }
    drawZuvuvorPanel();
}

// An empty team also counts as all dead, since all_of is true for an empty range. Callers should
// ask only after the team has been built.
bool Battle::isMyZuvuvorTeamAllDie() const {
    return std::all_of(myTeam.begin(), myTeam.end(),
                       [](const Character* actor) { return actor->getState() == CharacterNode::STATE_DIE; });
}

void Battle::sendDungeonZuvuvorClear(bool success) {
    // Set before anything else, so that deaths and clock ticks arriving from now on return at
    // their own checks and do not report a second result.
    battleState = kStateEnded;
    setBattleSpeed();
    pauseAllCharacters();
    const int stage = UserInfo::getInstance().getZuvuvorStage();
    if (success) {
        battle_runs::showLoading();
        // A clear the server never answered readably recorded nothing: the cover goes, the toast
        // tells, and the player is back at the dungeon's popup with nothing counted or spent.
        const auto unrecorded = [] {
            battle_runs::hideLoading();
            MessageScreens::call(PacketManager::screens().toast,
                                 ZubUtils::format(Language::Lang("common_1004").c_str(), 0));
            if (GameScene* scene = GameScene::getInstance()) scene->dungeonZuvuvorOut();
            MessageScreens::call(contentScreens().openZuvuvorDungeon);
        };
        PacketManager::ZuvuvorTribe::clearZuvuvorDungeon(UserInfo::getZuvuvorChapter(stage), UserInfo::getZuvuvorFloor(stage),
                                                         [this](const char* reply) {
                                                             battle_runs::hideLoading();
                                                             recvDungeonZuvuvorClear(reply);
                                                         },
                                                         unrecorded);
        return;
    }
    // A loss is shown at once; nothing is sent for it.
    battle_runs::showResultPage(GameEffect::ZUVUVOR_FAIL, [this, stage] {
        // Runs when the player closes the page, not at the moment of the loss. The stage was
        // captured at the loss, so the failure is counted for the stage that was fought even if
        // the selection has changed since.
        UserInfo::getInstance().setZuvuvorPrevFailStage(stage);
        if (GameScene* scene = GameScene::getInstance()) scene->dungeonZuvuvorOut();
        battle_runs::hideResultPage();
        MessageScreens::call(contentScreens().openZuvuvorDungeon);
        // Comes last so that a possible offer follows the dungeon's popup, which is opened just
        // before.
        checkDungeonZuvuvorFailTimingPackage(stage);
    });
}

// Books a recorded win in order: rewards, cleared stages, the run's cost, portrait and quest
// progress, and last the result page. The screens are opened only when that page is closed.
void Battle::recvDungeonZuvuvorClear(const char* reply) {
    // The message layer verified the reply before handing it on.
    const auto* body = reply != nullptr ? flatbuffers::GetRoot<proto::proto_clearDungeonZuvuvorReply>(reply) : nullptr;
    UserInfo& user = UserInfo::getInstance();
    GameScene* scene = GameScene::getInstance();
    const GameManager& data = GameManager::getInstance();
    // Read before the rewards are added. The difference between this and the balance in the reply
    // is the price of a paid run.
    const std::uint32_t gemsBefore = user.getGoods(static_cast<int>(E_GOODS::GEM));
    const std::int32_t gemsAfter = body != nullptr ? body->gems() : 0;
    const std::vector<StructReward> rewards = battle_runs::rewardsOf(body != nullptr ? body->rewards() : nullptr);
    for (const StructReward& reward : rewards) {
        if (scene != nullptr) scene->addReward(reward, false);
    }
    int best = 0;
    if (body != nullptr && body->cleared() != nullptr) {
        // Two entries a stage, chapter then floor; an odd last entry names no stage.
        const auto* cleared = body->cleared();
        // With five entries the pairs 0-1 and 2-3 are read and the last entry is left out. Adding
        // to i, not subtracting from size, matters because the size is unsigned and an empty list
        // would wrap around.
        for (flatbuffers::uoffset_t i = 0; i + 1 < cleared->size(); i += 2) {
            const int chapter = cleared->Get(i);
            const int floor = cleared->Get(i + 1);
            // A pair the tables do not know is skipped, so it neither marks a stage nor raises the
            // best one.
            if (data.dungeons().GetInfoDungeonZuvuvor(chapter, floor) == nullptr) continue;
            user.setZuvuvorDungeonStageCleared(chapter, floor);
            best = std::max(best, UserInfo::zuvuvorLinearStage(chapter, floor));
        }
    }
    // The best stage only ever rises. Replaying an early stage, or a reply with no cleared list,
    // leaves it as it was.
    if (user.getZuvuvorClearStage() < best) user.setZuvuvorClearStage(best);

    // Free runs are used up first. With a setting of 3, the first three wins count as free and the
    // fourth as paid.
    if (user.getZuvuvorDungeonFreeUsed() < GameManager::GetSettingInt(E_SETTING::ZUVUVOR_DUNGEON_RESPAWN_COUNT)) {
        user.setZuvuvorDungeonFreeUsed(oneMore(user.getZuvuvorDungeonFreeUsed()));
    } else {
        user.setZuvuvorDungeonPaidUsed(oneMore(user.getZuvuvorDungeonPaidUsed()));
        // Both sides are widened to a signed type, so a balance that went up gives a negative
        // number and not a huge unsigned one. 500 before and 450 after gives 50 spent.
        const std::int64_t spent = static_cast<std::int64_t>(gemsBefore) - gemsAfter;
        if (spent > 0) user.subGoods(static_cast<int>(E_GOODS::GEM), static_cast<std::uint32_t>(spent));
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawTopInfo();
    }

    const int stage = user.getZuvuvorStage();
    const int chapter = UserInfo::getZuvuvorChapter(stage);
    const int floor = UserInfo::getZuvuvorFloor(stage);
    if (scene != nullptr) {
        int filled = 0;
        int firstRarity = 0;
        // Counts the creatures taken along and how many of them have rarity 1. Two of the portrait
        // conditions below depend on these counts, and empty slots add to neither.
        for (int slot = 0; slot < UserInfo::kZuvuvorDungeonSlots; ++slot) {
            const InfoMonster* creature = user.getEquipZuvuvorDungeon(slot);
            if (creature == nullptr) continue;
            ++filled;
            if (creature->getRarity() == 1) ++firstRarity;
        }
        scene->checkPortraitCondition(1054, 0, 0);
        // Needs five creatures of rarity 1 on the first floor of chapter 1.
        if (chapter == 1 && floor == 1 && firstRarity == 5) scene->checkPortraitCondition(1047, 0, 0);
        // Needs a win on the first floor of chapter 2 with a single creature equipped.
        if (chapter == 2 && floor == 1 && filled == 1) scene->checkPortraitCondition(1046, 0, 0);
        if (chapter == 5 && floor == 5) scene->checkPortraitCondition(1055, 0, 0);
        if (chapter == 5 && floor == 10) scene->checkPortraitCondition(1048, 0, 0);
    }
    const InfoPass* mission = data.passes().GetCurrentInfoPass(user.getZuvuvorPassIdx());
    // Clearing chapter 3, floor 7 matches a quest of type 1031 with count 7. The chapter bounds
    // come first so that the sum cannot land on a type outside the five chapters.
    if (mission != nullptr && chapter >= 1 && chapter <= kZuvuvorChapters &&
        mission->getQuestType() == kZuvuvorPassFirstQuest + chapter - 1 && mission->getQuestCount() == floor)
        MessageScreens::call(PacketManager::screens().addZuvuvorPassQuestCount, mission->getQuestType(), mission->getQuestCount());
    if (scene != nullptr) scene->addUserDailyQuestCount(kZuvuvorDailyQuest, 1, {});

    // Noted now and captured by value, because the closing step runs later and should act on the
    // pass as it stood at the win.
    const bool passUnread = user.getZuvuvorPassType() == 0;
    battle_runs::showResultPage(GameEffect::ZUVUVOR_CLEAR, rewards, [passUnread] {
        battle_runs::hideResultPage();
        // The open popups are closed before the scene leaves the dungeon, so this does not also
        // close the dungeon's popup opened afterwards.
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->allPopupClose(false);
        if (GameScene* now = GameScene::getInstance()) now->dungeonZuvuvorOut();
        MessageScreens::call(contentScreens().openZuvuvorDungeon);
        if (!passUnread) return;
        PacketManager::Pass::readZuvuvorPassInfo([](const char*) {
            if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->checkEventButton();
            // An index below 1 means there is no pass to show, so after reading only the event
            // button is refreshed.
            if (UserInfo::getInstance().getZuvuvorPassIdx() >= 1) MessageScreens::call(contentScreens().openZuvuvorPass);
        });
    });
}

void Battle::checkDungeonZuvuvorFailTimingPackage(int stage) {
    UserInfo& user = UserInfo::getInstance();
    const int before = user.getDungeonZuvuvorFailCount(stage);
    // Stays at the largest int, since adding one more would overflow a signed number, which is
    // undefined.
    const int count = before == INT_MAX ? before : before + 1;
    user.setDungeonZuvuvorFailCount(stage, count);
    // Saves the same count to local data as well. Both stores are updated before the offers are
    // checked.
    UserInfo::saveZuvuvorDungeonFailLocalData(stage, count);
    const std::vector<InfoNewTimingPackage*> offers = GameManager::getInstance().packages().GetInfoNewTimingPackage().records();
    // Goes from the last record to the first and sends only the first offer that fits, so a later
    // record wins over an earlier one.
    for (auto offer = offers.rbegin(); offer != offers.rend(); ++offer) {
        const InfoNewTimingPackage& one = **offer;
        if (one.getAlreadyBt() || !GameScene::checkTimingPackageCondition_dungeon_zuvuvor_fail(one, stage, true)) continue;
        PacketManager::Offer::updateTimingData(static_cast<E_Timing_Package>(kZuvuvorFailOffer),
                                               one.getValue1(), one.getValue2(), [this, stage](const char* reply) {
                                                   onUpdateDungeonZuvuvorFailTimingPackage(reply, stage);
                                               });
        return;
    }
}

// Runs after the server has answered and goes over the offers again, as the conditions may now
// give another result. The reply itself is not read.
void Battle::onUpdateDungeonZuvuvorFailTimingPackage(const char* /*reply*/, int stage) {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    const std::vector<InfoNewTimingPackage*> offers = GameManager::getInstance().packages().GetInfoNewTimingPackage().records();
    for (auto offer = offers.rbegin(); offer != offers.rend(); ++offer) {
        const InfoNewTimingPackage& one = **offer;
        // The same check as before the request, but with its last argument false, where the sender
        // passes true.
        if (one.getAlreadyBt() || !GameScene::checkTimingPackageCondition_dungeon_zuvuvor_fail(one, stage, false)) continue;
        // There is no early return here: every offer that fits gets its popup, while the request
        // was sent for one only.
        scene->createTimingPackagePopup(one.getPackageID(), false);
    }
}
