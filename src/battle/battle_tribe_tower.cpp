// The tribe tower: a floor of one tribe's tower fought by heroes of that tribe, whose health is
// carried from floor to floor, against one of three stage kinds, on a clock, with the floor's
// gimmick.
#include <array>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_run_pages.h"
#include "battle/character.h"
#include "battle/game_effect.h"
#include "battle/gimmicks/tribe_aggro_gimmick.h"
#include "battle/gimmicks/tribe_counter_gimmick.h"
#include "battle/gimmicks/tribe_plate_gimmick.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_tribe_tower.h"
#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/pub/info_pub_dungeon_monster.h"
#include "data/pub/pub_tables.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/package_tables.h"
#include "data/world/info_world_map_pattern.h"
#include "data/world/world_tables.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_offer.h"
#include "net/messages/packet_manager_zuvuvor_tribe.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/contents_timer.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"
#include "zuvuvor_tribe_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Stage types of a floor record. A type outside these three builds no enemies.
constexpr int kTribePatternStage = 1;
constexpr int kTribeWaveStage = 2;
constexpr int kTribeBossStage = 5;
// Boss stages read the boss of column s + 5 for a pattern slot s of 1 to 5.
constexpr int kTribeBossColumnShift = 5;
// Gimmick types of a floor record; they choose the gimmick node when the floor is built and the
// portrait checked when it is won.
constexpr int kTribePlateGimmick = 1;
constexpr int kTribeCounterGimmick = 2;
constexpr int kTribeAggroGimmick = 3;
// Given to each enemy of a wave floor; pattern and boss enemies do not get it.
constexpr std::int64_t kTribeWaveAggro = 99999;
// Upper limit on the heroes whose health is saved after a won floor.
constexpr int kTribeSavedHeroes = 5;
constexpr int kTribeClearOffer = 18;
constexpr std::int32_t kTribeCleared = 127;
constexpr int kTribeAdsChoice = 2;
// Checked after each accepted clear, whatever the tribe or gimmick. The portraits tied to a
// gimmick are checked earlier, in sendDungeonTribeTowerClear.
constexpr std::array<int, 4> kTribeClearPortraits{1056, 1057, 1058, 1059};

void drawTribePanel() {
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawTribeTowerInfo();
}

// The enemy of slot pair n (1 to 10): a monster (or a boss, with a monster of `fallback` when no
// boss has the index) in column m<n>, else a hero in column c<n>; null for neither or an
// unknown record.
InfoCharacter* tribeEnemyRecord(const InfoTribeTowerEnemy& enemies, int n, bool boss, int fallback) {
    const CharacterTables& characters = GameManager::getInstance().characters();
    // Slot numbers start at 1 while the getters count from 0, so slot 8 is read at index 7.
    const int monster = enemies.getMonster(n - 1);
    if (monster >= 1) {
        if (!boss) return characters.GetMonsterInfo(monster);
        if (InfoMonster* found = characters.GetBossInfo(monster)) return found;
        // For boss column 3 the caller passes n = 8 and fallback = 3: when m8 names no known boss,
        // the monster of m3 stands in.
        return characters.GetMonsterInfo(enemies.getMonster(fallback - 1));
    }
    // The second column of a slot pair holds a hero used as an enemy.
    const int hero = enemies.getMonsterCount(n - 1);
    return hero >= 1 ? characters.GetCharacterInfo(hero) : nullptr;
}

// Must pass before a column is used as a slot, since the slot readers do no range check of their
// own here. A bad column costs one row: it is logged and the caller goes on with the next.
bool tribeColumnInRange(int column, int last, int floor) {
    if (column >= 1 && column <= last) return true;
    platform::Log::info(ZubUtils::format("tribe tower floor %d names enemy column %d, outside 1..%d", floor, column, last));
    return false;
}

// The first five hero indices of the tribe, in hero list order.
std::vector<int> tribeHeroIndices(int tribe) {
    std::vector<int> heroes = UserInfo::getInstance().getCharacterIdx(tribe);
    if (heroes.size() > static_cast<std::size_t>(kTribeSavedHeroes)) heroes.resize(kTribeSavedHeroes);
    return heroes;
}

// Leaves the tower for its popup on that floor's cell.
void openTribeTowerAt(int floor) { MessageScreens::call(Battle::contentScreens().openTribeTower, floor); }

}  // namespace

// Builds the team from the deck of the current slot type, then readies it once all heroes are in.
void Battle::createMyTeam_TribeTower() {
    UserInfo& user = UserInfo::getInstance();
    for (InfoUnit* record : user.getEquipUnitList(getSlotType())) {
        const int idx = record->getIdx();
        // A hero already on the team is passed over, so a repeated call does not create it twice.
        if (!hasMyTeamRecord(idx)) {
            // A hero whose tower health is used up leaves the tower deck instead.
            if (user.isDieInTribeTower(idx)) user.setTribeTowerSlot(idx, 0);
            else createMyHero(record);
        }
        // Reached for each record, whether or not it became a hero; a continue added above would
        // skip the release.
        static_cast<platform::Ref*>(record)->release();
    }
    readyMyTeam();
}

// Replaces the floor's gimmick first, then spawns the enemies by stage type. With the floor or
// enemy record missing it returns before touching the old gimmick.
void Battle::createEnemyTeam_TribeTower() {
    InfoTribeTower* floor = UserInfo::getInstance().GetCurrentTribeTower();
    const GameManager& data = GameManager::getInstance();
    const InfoTribeTowerEnemy* enemies = floor != nullptr ? data.dungeons().GetInfoTribeTowerEnemy(floor->getEnemyIdx()) : nullptr;
    if (floor == nullptr || enemies == nullptr) {
        platform::Log::info(floor == nullptr ? "tribe tower: no floor record" : "tribe tower: no enemy record of the floor");
        return;
    }
    platform::Node* field = getBattleField();
    // The previous gimmick is a node of its own, so it has to leave its parent or it would remain
    // there beside the new one.
    if (tribeGimmick) {
        tribeGimmick->clearGimmick();
        tribeGimmick->removeFromParent();
    }
    const platform::Size size = field != nullptr ? field->getContentSize() : visibleSize;
    BattleGimmick* gimmick = nullptr;
    switch (floor->getGimmickType()) {
        case kTribeAggroGimmick: gimmick = TribeAggroGimmick::create(size); break;
        case kTribeCounterGimmick: gimmick = TribeCounterGimmick::create(size); break;
        case kTribePlateGimmick: gimmick = TribePlateGimmick::create(size); break;
        default: break;
    }
    // Null for a floor without a known gimmick; the later steps test the member before using it.
    tribeGimmick = gimmick;
    if (gimmick != nullptr) {
        gimmick->setTribeTower(floor);
        if (field != nullptr) field->addChild(gimmick);
    }

    // The record holds a percentage to add: 25 gives 1.25, which turns 1000 HP into 1250, and 0
    // leaves HP as it is. The attack and defense boosts are passed on unconverted.
    const float boost = 1.0f + static_cast<float>(floor->getHPBoost()) * 0.01f;
    const auto attack = static_cast<float>(floor->getAttackBoost());
    const auto defense = static_cast<float>(floor->getDefenseBoost());
    // Shared by the stage kinds so that each enemy gets the same levels and boosts. It can return
    // null, so callers test the result before setting anything more.
    const auto spawn = [this, enemies, boost, attack, defense](InfoCharacter* record, int slot) -> Character* {
        Character* enemy = spawnEnemy(record, slot, enemies->getLevel(), enemies->getELevel(), enemies->getRLevel());
        if (enemy != nullptr) {
            enemy->setMaxHp(static_cast<std::int64_t>(boost * static_cast<float>(enemy->getMaxHP())));
            // Kept too: the enemy's HP is figured again from its record when it is readied.
            enemy->hpBoostRate = boost;
            enemy->attackBoost = attack;
            enemy->defenseBoost = defense;
        }
        return enemy;
    };
    const int floorIdx = floor->getFloorIdx();
    switch (floor->getStageType()) {
        case kTribePatternStage:
        case kTribeBossStage: {
            const bool boss = floor->getStageType() == kTribeBossStage;
            // A boss column is shifted by 5 before it is read, so its range must end 5 earlier or
            // the shifted slot would run past the last one.
            const int last = boss ? InfoTribeTowerEnemy::kMonsters - kTribeBossColumnShift : InfoTribeTowerEnemy::kMonsters;
            for (const InfoWorldMapPattern* row : data.world().GetWorldMapPattern(floor->getFIdx())) {
                const int column = row->getMonsterId();
                if (!tribeColumnInRange(column, last, floorIdx)) continue;
                // On a boss stage column 3 reads slot 8 and keeps 3 as the fallback; on a pattern
                // stage it reads slot 3 and the fallback goes unused.
                InfoCharacter* record = tribeEnemyRecord(*enemies, boss ? column + kTribeBossColumnShift : column, boss, column);
                Character* enemy = spawn(record, row->getPosition());
                if (enemy != nullptr && boss) enemy->setCharacterContentSize();
            }
            break;
        }
        case kTribeWaveStage:
            // The enemies of all waves are created at once, hidden and marked for a later start
            // with the time of their row. killEnemyTribeTower asks for the next wave as they die.
            for (const InfoPubDungeonMonster* row : data.pub().GetInfoPubDungeonMonster(floor->getWaveIdx())) {
                if (!tribeColumnInRange(row->getMon(), InfoTribeTowerEnemy::kMonsters, floorIdx)) continue;
                Character* enemy = spawn(tribeEnemyRecord(*enemies, row->getMon(), false, 0), row->getPos());
                if (enemy == nullptr) continue;
                enemy->setRespawnStart(true);
                enemy->setRespawnStartTime(static_cast<float>(row->getTime()));
                enemy->setWaveAggro(kTribeWaveAggro);
                enemy->setVisible(false);
            }
            break;
        default:
            platform::Log::info(ZubUtils::format("tribe tower floor %d: stage type %d builds no enemy", floorIdx,
                                                 floor->getStageType()));
            break;
    }
}

// The time-out ends the battle through sendDungeonTribeTowerClear, so the state check stops the
// following frames and the loss is reported once.
void Battle::updatePlayTribeTower(float dt) {
    if (battleState != kStateRunning) return;
    dungeonTime -= dt;
    if (dungeonTime <= 0.0) {
        // Set to zero before the panel is drawn, so that it does not get a negative time.
        dungeonTime = 0.0;
        sendDungeonTribeTowerClear(false);
    } else if (tribeGimmick) {
        tribeGimmick->updateGimmick(dt);
    }
    drawTribePanel();
}

void Battle::killEnemyTribeTower(Character* enemy) {
    // After a time-out or a wipe a later death would send a win after the failure page.
    if (battleState == kStateEnded) return;
    const InfoTribeTower* floor = UserInfo::getInstance().GetCurrentTribeTower();
    if (floor == nullptr) return;
    // On a wave floor with wave index 0 a death neither wins the floor nor releases a wave.
    if (floor->getStageType() == kTribeWaveStage && floor->getWaveIdx() == 0) return;
    // Tested before the waves: the next one is asked for only while the enemy team is not all
    // dead.
    if (isEnemyTeamAllDie()) {
        battleState = kStateEnded;
        setBattleSpeed();
        sendDungeonTribeTowerClear(true);
    } else if (floor->getStageType() == kTribeWaveStage) {
        battle_runs::releaseNextWave(enemyTeam, enemy, true, battle_runs::NextGroup::ZeroIsNone);
    }
    drawTribePanel();
}

// Stops the fight before anything else, for a win and a loss alike. A loss ends with its page. A
// win checks the gimmick's portrait, starts the offer update, saves the heroes' health and then
// sends the clear, either at once or after the ad step.
void Battle::sendDungeonTribeTowerClear(bool success) {
    battleState = kStateEnded;
    setBattleSpeed();
    pauseAllCharacters();
    // Only clears the gimmick; the member still holds it until clearGimmick() or the next floor
    // replaces it.
    if (tribeGimmick) tribeGimmick->clearGimmick();
    UserInfo& user = UserInfo::getInstance();
    if (!success) {
        // Nothing is sent and no health saved for a lost floor.
        battle_runs::showResultPage(GameEffect::TRIBE_TOWER_FAIL, [] {
            // Runs when the page is closed: the battle is left and the page hidden before the
            // popup opens, on the user's current floor since this one was not won.
            if (GameScene* scene = GameScene::getInstance()) scene->dungeonTribeTowerOut();
            battle_runs::hideResultPage();
            openTribeTowerAt(UserInfo::getInstance().getTribeTowerFloor());
        });
        return;
    }
    // Tribe and floor are copied into the callbacks below, so a late reply still refers to the
    // floor that was won even if the selection has changed.
    const int tribe = user.getSelectedTribeTower();
    const InfoTribeTower* floor = user.GetCurrentTribeTower();
    // Stays 0 without a floor record. The portrait and offer steps are then skipped, but the clear
    // is still sent with floor 0.
    const int floorIdx = floor != nullptr ? floor->getFloorIdx() : 0;
    if (floor != nullptr) {
        if (GameScene* scene = GameScene::getInstance()) {
            switch (floor->getGimmickType()) {
                case kTribeAggroGimmick: scene->checkPortraitCondition(1060, 0, 0); break;
                case kTribeCounterGimmick: scene->checkPortraitCondition(1061, 0, 0); break;
                case kTribePlateGimmick: scene->checkPortraitCondition(1062, 0, 0); break;
                default: break;
            }
        }
        // Runs beside the clear request, which does not wait for it. Once the offers are read, the
        // matching one is updated and onUpdateTribeClearPackage shows the result.
        PacketManager::Offer::readLimitPackage([this, tribe, floorIdx](const char*) {
            const std::vector<InfoNewTimingPackage*> offers = GameManager::getInstance().packages().GetInfoNewTimingPackage().records();
            // Walked from the back, so of several matching offers the last in the table is taken.
            for (auto offer = offers.rbegin(); offer != offers.rend(); ++offer) {
                const InfoNewTimingPackage& one = **offer;
                if (one.getAlreadyBt() || !GameScene::checkTimingPackageCondition_tribe_clear(one, tribe, floorIdx, true)) continue;
                PacketManager::Offer::updateTimingData(static_cast<E_Timing_Package>(kTribeClearOffer), one.getValue1(),
                                                       one.getValue2(), [this, tribe, floorIdx](const char* reply) {
                                                           onUpdateTribeClearPackage(reply, tribe, floorIdx);
                                                       });
                // One offer per cleared floor: without this return each match would send its own
                // update.
                return;
            }
        });
    }
    // Health is carried over only from the MAINTAIN_FLOOR setting upward. With a setting of 10,
    // winning floor 9 saves nothing and winning floor 10 does.
    if (user.getTribeTowerFloor() >= GameManager::GetSettingInt(E_SETTING::MAINTAIN_FLOOR)) {
        for (int hero : tribeHeroIndices(tribe)) {
            Character* member = getMyTeam(hero);
            // A hero of the tribe who did not fight keeps the health stored earlier.
            if (member == nullptr) continue;
            const std::int64_t maxHp = member->getMaxHP();
            // A maximum of zero or less counts as fallen, which also keeps the division below from
            // dividing by zero.
            const bool fallen = member->getState() == CharacterNode::STATE_DIE || maxHp <= 0;
            // Saved as a whole percentage, with the fraction cut off: 450 of 1200 HP is 37.5 and
            // is stored as 37.
            const int health = fallen ? 0
                                      : static_cast<int>(static_cast<double>(member->currentHP) /
                                                         static_cast<double>(maxHp) * 100.0);
            user.setTribeTowerDiedList(hero, health);
        }
    }
    const int adsKind = GameManager::getInstance().dungeons().GetTribeAdsType(tribe);
    battle_runs::showLoading();
    // Both ways of sending share this, differing only in the ads count. It holds copies, because
    // the ad step may call it after this method has returned.
    const auto sendClear = [this, tribe, floorIdx](int adsCount) {
        PacketManager::ZuvuvorTribe::clearTribeTower(tribe, static_cast<PacketManager::ZuvuvorTribe::RestType>(0), 0,
                                                     floorIdx, true, adsCount, [this](const char* reply) {
                                                         // Hidden before the reply is looked at, so a null or
                                                         // refused reply does not leave the loading screen
                                                         // up.
                                                         battle_runs::hideLoading();
                                                         recvDungeonTribeTowerClear(reply);
                                                     });
    };
    GameScene* scene = GameScene::getInstance();
    // The clear must wait for the ad step here, because the count it sends is read from the timer
    // afterwards. Without a scene the step cannot run and the clear goes out directly with 0.
    if (user.getTribeAdsEnter() && scene != nullptr) {
        scene->sendFinishAds(adsKind, kTribeAdsChoice, false, GameScene::FinishAdsDone([sendClear, adsKind] {
                                 UserInfo& now = UserInfo::getInstance();
                                 const ContentsTimer* timer = now.getTimer(adsKind);
                                 sendClear(timer != nullptr ? timer->getUseCount() : 0);
                                 // Reset once the clear is on its way, so that a later win does
                                 // not go through the ad step again unless the flag is set anew.
                                 now.setTribeAdsEnter(false);
                             }));
        return;
    }
    sendClear(0);
}

// Applies an accepted clear: entry counts, gems and rewards first, then the portraits, and the
// result page last. The page's closing callback leads on to the next floor.
void Battle::recvDungeonTribeTowerClear(const char* reply) {
    // The message layer verified the reply and showed its refusals' toasts.
    const auto* body = reply != nullptr ? flatbuffers::GetRoot<proto::proto_clearDungeonTribeTowerReply>(reply) : nullptr;
    // Any other result changes nothing and opens no page. The null test comes first because
    // result() reads from the reply's buffer.
    if (body == nullptr || body->result() != kTribeCleared) return;
    UserInfo& user = UserInfo::getInstance();
    const int tribe = user.getSelectedTribeTower();
    // The counts are kept per tribe and overwritten with the reply's figures.
    user.setTribeTowerFreeCount(tribe, body->free_left());
    user.setTribeTowerPaidCount(tribe, body->paid_used());
    user.setGoods(static_cast<int>(E_GOODS::GEM), body->gems());
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawTopInfo();
    // Converted once, then used both for granting the rewards and for listing them on the page.
    const std::vector<StructReward> rewards = battle_runs::rewardsOf(body->rewards());
    GameScene* scene = GameScene::getInstance();
    for (const StructReward& reward : rewards) {
        if (scene != nullptr) scene->addReward(reward, false);
    }
    if (scene != nullptr) {
        for (int portrait : kTribeClearPortraits) scene->checkPortraitCondition(portrait, 0, 0);
    }
    battle_runs::showResultPage(GameEffect::TRIBE_TOWER_CLEAR, rewards, [] {
        // The order matters: the page and other popups are closed and the battle is left before
        // the tower popup opens. It opens on the next floor, where the failure page returns to the
        // current one.
        battle_runs::hideResultPage();
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->allPopupClose(false);
        if (GameScene* now = GameScene::getInstance()) now->dungeonTribeTowerOut();
        openTribeTowerAt(UserInfo::getInstance().getTribeTowerNextFloor());
    });
}

// Reads the offers again after the update instead of using the reply. Unlike the search that sent
// the update, it passes false to the condition check and does not stop at the first match, so each
// offer that qualifies gets a popup.
void Battle::onUpdateTribeClearPackage(const char* /*reply*/, int tribe, int floor) {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    const std::vector<InfoNewTimingPackage*> offers = GameManager::getInstance().packages().GetInfoNewTimingPackage().records();
    for (auto offer = offers.rbegin(); offer != offers.rend(); ++offer) {
        const InfoNewTimingPackage& one = **offer;
        // Offers already marked by getAlreadyBt() are skipped, just as in the search before the
        // update.
        if (one.getAlreadyBt() || !GameScene::checkTimingPackageCondition_tribe_clear(one, tribe, floor, false)) continue;
        scene->createTimingPackagePopup(one.getPackageID(), false);
    }
}

// Clears the gimmick and then lets go of it, in that order since the pointer is empty after the
// reset. A second call finds nothing and returns.
void Battle::clearGimmick() {
    if (!tribeGimmick) return;
    tribeGimmick->clearGimmick();
    tribeGimmick.reset();
}
