// The tribe tower's battle: the floor's enemies by stage kind, the waves, and the run's end with
// the saved health, the clear request, its reply and the way back to the tower.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/battle.h"
#include "battle/game_effect.h"
#include "battle/gimmicks/tribe_plate_gimmick.h"
#include "content_play_field.h"
#include "test_boss_body.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_tribe_tower.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/pub/pub_tables.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/package_tables.h"
#include "dungeon_generated.h"
#include "package_generated.h"
#include "features/dungeons/dungeon_tribe_tower_popup.h"
#include "platform/core/log.h"
#include "scene/game_scene_ui.h"
#include "shop_generated.h"
#include "team_list_generated.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "timers_generated.h"
#include "zuvuvor_tribe_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr int kTribe = 2;
constexpr int kFloor = 12;
// The last segment, 30, is the slot type the tests also use elsewhere: the scripted deck reply
// carries it and setSlotType(30) gives it to the battle before the team is built.
constexpr const char* kDeckReadPath = "/v0/user/hero/contents/slot/55/30";

// Each case starts from one floor record and one enemy row, both already in the game tables. Cases
// shape the battle by changing these two through the pointers kept below, so a change must come
// before the call that reads it, such as createEnemyTeam_TribeTower or Character::create. The
// tables adopt both records and TearDown clears them there, so no case deletes them.
class BattleTribeTowerTest : public ContentPlayTest {
protected:
    void SetUp() override {
        ContentPlayTest::SetUp();
        standAt(1122, 1122, 117);
        resources.write("res/character/boss/b1.json", kTestBossBody);
        UserInfo& user = UserInfo::getInstance();
        // The clears count their rewards onto no gold and no gems, whatever a case before left.
        user.setGoods(1, 0);
        user.setGoods(2, 0);
        // Tribe, day and floor are written twice, here as the user's choice and below on the floor
        // record. The two sets must agree, since the floor record is meant to be the one the user
        // has selected.
        user.setSelectedTribeTower(kTribe);
        user.setTribeTowerDay(1);
        user.setTribeTowerFloor(kFloor);
        floor = new InfoTribeTower();
        floor->setEnterTribe(kTribe);
        floor->setEnterDay(1);
        floor->setFloorIdx(kFloor);
        // 301 ties the floor to the enemy row adopted below, and 701 is the id that the cases pass
        // to addPattern. A pattern added under another id would not belong to this floor.
        floor->setEnemyIdx(301);
        floor->setFIdx(701);
        floor->setTime(100);
        GameManager& data = GameManager::getInstance();
        data.dungeons().tribeTowerList.adopt(floor);
        enemies = new InfoTribeTowerEnemy();
        enemies->setIdx(301);
        enemies->setLevel(5);
        data.dungeons().tribeTowerEnemyList.adopt(enemies);
        // A won floor also reads the timed offers, so the read gets an empty list as its answer by
        // default. The offer test puts its own sequence of replies on the same path.
        server.route("GET", "/v0/limitpackagelist/55", support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                                              return proto::Createproto_readLimitPackageReply(fbb);
                                                                          })});
        answerTowerRead(0);
        // A kill or a time-out counts as a result while the battle is running. Cases that play
        // more than one run set this state again, because the first result leaves it at
        // kStateEnded.
        battle->setBattleState(Battle::kStateRunning);
    }
    // UserInfo and GameManager are singletons, so whatever a case leaves in them would be found by
    // the next one. The user's tower state, the gimmick and the tables are emptied while the
    // battle still exists, and the base class takes down its own part last.
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.clearTribeTowerMaxFloor();
        user.clearTribeTowerSlot();
        user.clearTribeTowerDiedList();
        user.clearTribeTowerEnterCount();
        user.setTribeAdsEnter(false);
        user.setSelectedTribeTower(0);
        user.setTribeTowerFloor(0);
        user.setCharacters({});
        user.setGoods(1, 0);
        user.setGoods(2, 0);
        battle->clearGimmick();
        GameManager& data = GameManager::getInstance();
        data.dungeons().tribeTowerList.clear();
        data.dungeons().tribeTowerEnemyList.clear();
        data.dungeons().tribeList.clear();
        data.pub().pubDungeonMonsterList.clear();
        data.packages().newTimingPackageList.clear();
        // The next-floor test writes this setting straight into GameManager with the value 20, so
        // it is put back to 0 here for the cases that follow.
        GameManager::SetSettingValue(E_SETTING::TRIBE_TOWER, 0);
        ContentPlayTest::TearDown();
    }

    // Stats are numbered from 1, so the loop runs up to and including kStats. Every base stat
    // becomes 1000, whatever tableMonster put there.
    InfoMonster* strongMonster(int id, bool boss = false) {
        InfoMonster* record = tableMonster(id, boss);
        for (int stat = 1; stat <= InfoCharacter::kStats; ++stat) record->setBaseStat(stat, 1000);
        return record;
    }

    // Two heroes of the tower's tribe on the tower deck and in the team: 201 at a third of its
    // health, 202 fallen.
    std::vector<Character*> tribeTeam() {
        // The same two records serve three places: the user's hero list, the tower deck in slots 1
        // and 2, and the characters on the field. The clear request joins them again, giving a
        // slot, a hero index and a health figure for each hero.
        std::vector<InfoUnit*> heroes;
        for (int id : {201, 202}) {
            auto* hero = new InfoUnit();
            hero->setType(E_CHARACTER_TYPE::HERO);
            hero->setIdx(id);
            hero->setRid(1);
            hero->setTribe(kTribe);
            hero->setAttackSpeed(1.0f);
            heroes.push_back(hero);
        }
        UserInfo& user = UserInfo::getInstance();
        user.setCharacters(heroes);
        user.setTribeTowerSlot(201, 1);
        user.setTribeTowerSlot(202, 2);
        std::vector<Character*> team;
        for (InfoUnit* hero : heroes) {
            Character* member = place(Character::create(hero, true, CharacterNode::PLACE_FIELD, false), true, {200, 200});
            member->setMaxHp(10000);
            team.push_back(member);
        }
        // Health is saved as a whole percentage: 3333 of 10000 is 33.33 percent, which the clear
        // tests expect as 33. The second hero is put in STATE_DIE directly and is expected to be
        // saved as 0.
        team[0]->setCurrentHP(3333);
        team[1]->setState(CharacterNode::STATE_DIE);
        return team;
    }

    // The tower read the popup sends before it shows: the tribe's highest floor cleared.
    void answerTowerRead(int cleared) {
        // The reply holds a single entry, for kTribe. SetUp answers with 0 floors cleared, and a
        // case that goes back to the tower calls this again first, so that the popup's read finds
        // the progress the case needs.
        server.route("GET", "/v0/user/DungeonTribeTower/55", support::ScriptedReply{200, support::finishedBuffer([cleared](flatbuffers::FlatBufferBuilder& fbb) {
                                                                                     const std::vector<flatbuffers::Offset<proto::proto_tribeTowerInfo>> towers{
                                                                                         proto::Createproto_tribeTowerInfo(fbb, kTribe, cleared)};
                                                                                     return proto::Createproto_readDungeonTribeTowerReplyDirect(fbb, &towers);
                                                                                 })});
    }

    // The cases use 127 for an accepted clear and 1003 for a refused one. The other figures differ
    // from each other so that each can be traced: 777 ends up as goods 2, 3 as the tribe's free
    // count, 4 as its paid count and 70 as goods 1.
    void answerClear(std::int32_t result) {
        support::ScriptedReply reply;
        reply.body = support::finishedBuffer([result](flatbuffers::FlatBufferBuilder& fbb) {
            // The rewards are built before the reply is begun, because a FlatBufferBuilder does
            // not allow one table to be built inside another.
            const RewardOffsets rewards = goods(fbb, 1, 1, 70);
            return proto::Createproto_clearDungeonTribeTowerReplyDirect(fbb, result, 777, 3, 4, &rewards);
        });
        server.route("POST", "/v1/user/DungeonTribeTower/clear", reply);
    }

    InfoTribeTower* floor = nullptr;
    InfoTribeTowerEnemy* enemies = nullptr;
};

// On type 1 both sides follow the scale: 40 × 4.5 = 180 and 80 × 4.5 = 360. On type 5 the scale is
// 6.75 and the width is 40 × 6.75 = 270, but the height is expected to be 270 as well and not 80 ×
// 6.75 = 540.
TEST_F(BattleTribeTowerTest, TheTowersEnemiesTakeItsSizes) {
    struct Case {
        const char* name;
        int stageType;
        bool hero;
        float scale;
        platform::Size size;
    };
    // The hero's record has no size class: 40 wide and 80 high before the scale.
    const Case cases[] = {
        {"an enemy hero on a stage of type 5", 5, true, 6.75f, {270.0f, 270.0f}},
        {"an enemy hero on another stage", 1, true, 4.5f, {180.0f, 360.0f}},
        {"an elite enemy monster, whose elite size the tower replaces", 1, false, 4.5f, {180.0f, 360.0f}},
    };
    InfoUnit* hero = tableHero(105);
    InfoMonster* monster = tableMonster(7);
    monster->setSize(0);
    // The monster is marked elite and has size 0, yet it must come out exactly like the hero on a
    // type 1 stage. A scale or size left over from the elite mark would show in this case.
    monster->setElite(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        floor->setStageType(c.stageType);
        // The two branches have different pointer types, so one is cast to the shared base and the
        // other then converts to it.
        InfoCharacter* record = c.hero ? static_cast<InfoCharacter*>(hero) : monster;
        // The place is PLACE_TRIBE_TOWER here, while the kill tests use PLACE_FIELD. The stage
        // type has to be set before this call, since scale and size are checked on the character
        // just as it was created.
        Character* enemy = place(Character::create(record, false, CharacterNode::PLACE_TRIBE_TOWER, false), false,
                                 {300, 300});
        EXPECT_FLOAT_EQ(enemy->getSpineScale(), c.scale);
        EXPECT_FLOAT_EQ(enemy->getContentSize().width, c.size.width);
        EXPECT_FLOAT_EQ(enemy->getContentSize().height, c.size.height);
    }
}

TEST_F(BattleTribeTowerTest, APatternStageTakesAHeroWhereTheRowHasNoMonster) {
    floor->setStageType(1);
    // A hero used as an enemy: the second column of the pair, with no monster in the first.
    enemies->setMonsterCountOf(1, 105);
    tableHero(105);
    // The first list holds the positions and the second the enemy column for each. Position 3
    // takes column 1, which names hero 105. Position 4 takes column 2, where both halves of the
    // pair are still unset, so nothing is built and one enemy remains.
    addPattern(701, {3, 4}, {1, 2});
    battle->createEnemyTeam_TribeTower();
    ASSERT_EQ(battle->enemyTeamList().size(), 1u);
    EXPECT_EQ(battle->enemyTeamList().front()->getInfo()->getIdx(), 105);
    EXPECT_EQ(battle->enemyTeamList().front()->getEquip(), 3);
}

// The health boost is held as a factor, 1 + 50 / 100 = 1.5, while attack and defence keep their
// percentage figures as they are, sign included. Both pattern rows name column 1, so there are two
// enemies and a boost given to the first one alone would fail.
TEST_F(BattleTribeTowerTest, EveryEnemyKeepsTheFloorsBoosts) {
    floor->setStageType(1);
    floor->setHPBoost(50);
    floor->setAttackBoost(30);
    floor->setDefenseBoost(-20);
    enemies->setMonsterCountOf(1, 105);
    tableHero(105);
    addPattern(701, {3, 4}, {1, 1});
    battle->createEnemyTeam_TribeTower();
    ASSERT_EQ(battle->enemyTeamList().size(), 2u);
    for (const Character* enemy : battle->enemyTeamList()) {
        EXPECT_FLOAT_EQ(enemy->hpBoostRate, 1.5f);
        EXPECT_FLOAT_EQ(enemy->attackBoost, 30.0f);
        EXPECT_FLOAT_EQ(enemy->defenseBoost, -20.0f);
    }
}

// The boosted figure after the whole team is readied, against the same floor unboosted.
TEST_F(BattleTribeTowerTest, TheFloorsHpBoostScalesEachEnemysStartingHp) {
    setting(E_SETTING::TANKER_HP_SCALE, 1.0f);
    floor->setStageType(1);
    enemies->setMonsterCountOf(1, 105);
    tableHero(105);
    addPattern(701, {3, 4}, {1, 1});
    // This goes through createEnemyTeam, which also readies the team, and not through
    // createEnemyTeam_TribeTower as the other cases do. It is called once per boost and the size
    // checks expect two enemies each time, so a new team must replace the old one and not add to
    // it. Each enemy must also start at full health.
    const auto startingHp = [this](int boost) {
        floor->setHPBoost(boost);
        battle->createEnemyTeam();
        std::vector<std::int64_t> hp;
        for (Character* enemy : battle->enemyTeamList()) {
            EXPECT_EQ(enemy->currentHP, enemy->getMaxHP());
            hp.push_back(enemy->getMaxHP());
        }
        return hp;
    };
    const std::vector<std::int64_t> plain = startingHp(0);
    ASSERT_EQ(plain.size(), 2u);
    // The expected value is cut to a whole number, so very small health could hide a boost: 1 ×
    // 1.5 is cut back to 1. Above 100 the change shows, as with 101, which gives 151 at +50 and 80
    // at -20.
    ASSERT_GT(plain.front(), 100);
    for (const auto& [boost, factor] : {std::pair{50, 1.5}, std::pair{-20, 0.8}}) {
        SCOPED_TRACE(boost);
        const std::vector<std::int64_t> boosted = startingHp(boost);
        ASSERT_EQ(boosted.size(), plain.size());
        for (std::size_t i = 0; i < plain.size(); ++i)
            EXPECT_EQ(boosted[i], static_cast<std::int64_t>(static_cast<double>(plain[i]) * factor));
    }
}

TEST_F(BattleTribeTowerTest, ABossStageReadsTheColumnsFiveFurtherOn) {
    floor->setStageType(5);
    // Position 4 names column 2, which on this stage is read as column 2 + 5 = 7. Position 5 names
    // column 7 itself, which would lead to 12, and is expected to give no enemy.
    addPattern(701, {4, 5}, {2, 7});
    strongMonster(3007, true);
    strongMonster(2002);
    tableHero(105);
    // The cases follow the order of choice for column 2. Boss 3007 in column 7 is taken first.
    // 3999 has no boss row, so the monster in column 2 itself, 2002, stands in as an ordinary
    // monster. With 0 in column 7 the hero named beside it, 105, is taken.
    const struct {
        int m7;
        int c7;
        int idx;
        E_CHARACTER_TYPE type;
    } cases[] = {
        {3007, 0, 3007, E_CHARACTER_TYPE::BOSS},
        {3999, 0, 2002, E_CHARACTER_TYPE::MONSTER},
        {0, 105, 105, E_CHARACTER_TYPE::HERO},
    };
    // This stays set in all cases, so the hero case also shows that hero 105 from column 7 goes
    // before the monster waiting in column 2.
    enemies->setMonsterOf(2, 2002);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idx);
        // The builder is called directly once per case, so the enemy of the case before is removed
        // first. Otherwise the count of one below could not tell a new enemy from an old one.
        battle->removeEnemyTeam();
        enemies->setMonsterOf(7, c.m7);
        enemies->setMonsterCountOf(7, c.c7);
        battle->createEnemyTeam_TribeTower();
        // The row naming column 7 lies outside a boss stage's five and builds nothing.
        ASSERT_EQ(battle->enemyTeamList().size(), 1u);
        const Character* enemy = battle->enemyTeamList().front();
        EXPECT_EQ(enemy->getInfo()->getIdx(), c.idx);
        EXPECT_EQ(enemy->getInfo()->getType(), c.type);
        EXPECT_EQ(enemy->getEquip(), 4);
    }
}

TEST_F(BattleTribeTowerTest, TheGimmickOfTheFloorIsHeldUntilTheDungeonIsLeft) {
    floor->setStageType(1);
    floor->setGimmickType(1);
    // No pattern or monster is set up, so this run concerns the gimmick alone. Gimmick type 1
    // gives the plate, which is attached to the battle field and held by the battle until
    // clearGimmick lets it go.
    battle->createEnemyTeam_TribeTower();
    ASSERT_TRUE(battle->tribeGimmick);
    auto* plate = dynamic_cast<TribePlateGimmick*>(battle->tribeGimmick.get());
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->getParent(), battle->getBattleField());
    battle->clearGimmick();
    EXPECT_FALSE(battle->tribeGimmick);
}

TEST_F(BattleTribeTowerTest, WipingASpawnGroupReleasesTheNextOneAtOnce) {
    floor->setStageType(2);
    floor->setWaveIdx(901);
    enemies->setMonsterOf(1, 2001);
    strongMonster(2001);
    int pos = 1;
    // The rows give wave 901 the start times 10, 10, 20, 20 and 30 at positions 1 to 5, all from
    // column 1. Enemies with the same start time form one group, so the groups are wave[0] and
    // wave[1], then wave[2] and wave[3], then wave[4].
    for (int time : {10, 10, 20, 20, 30}) addWaveRow(901, time, pos++, 1);
    // A row naming column 11 builds nothing.
    addWaveRow(901, 40, 6, 11);
    battle->createEnemyTeam_TribeTower();
    const std::vector<Character*> wave = battle->enemyTeamList();
    ASSERT_EQ(wave.size(), 5u);
    for (Character* enemy : wave) {
        EXPECT_TRUE(enemy->getRespawnStart());
        EXPECT_FALSE(enemy->isVisible());
        // Each enemy is put into its waiting state by hand: the full start time still to run, and
        // paused. Being released then shows as two changes, a respawn time of 0 and no pause.
        enemy->setRespawnTime(enemy->getRespawnStartTime());
        enemy->pauseCharacter();
    }

    wave[0]->setState(CharacterNode::STATE_DIE);
    battle->killEnemyTribeTower(wave[0]);
    EXPECT_EQ(wave[2]->respawnTime, 20.0f) << "the other 10-s enemy still stands";
    // With this kill the whole 10-s group is dead, so the 20-s group comes in at once. The 30-s
    // enemy keeps its time and its pause, because one wiped group releases one group, and the
    // battle goes on while enemies remain.
    wave[1]->setState(CharacterNode::STATE_DIE);
    battle->killEnemyTribeTower(wave[1]);
    for (std::size_t i : {2u, 3u}) {
        EXPECT_EQ(wave[i]->respawnTime, 0.0f) << i;
        EXPECT_FALSE(wave[i]->paused) << i;
    }
    EXPECT_EQ(wave[4]->respawnTime, 30.0f);
    EXPECT_TRUE(wave[4]->paused);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
}

// The walk for the next group holds "none yet" as a start time of 0: a standing group of 0 s is
// passed over as if none were found, so the group after the wiped one still comes in at once.
TEST_F(BattleTribeTowerTest, AStandingGroupOfNoStartTimeLetsTheGroupAfterAWipedOneIn) {
    floor->setStageType(2);
    floor->setWaveIdx(901);
    enemies->setMonsterOf(1, 2001);
    strongMonster(2001);
    int pos = 1;
    // The groups are 0, 10, 20 and 30 s with one enemy each, and the 10-s one is killed while the
    // 0-s one stands. The walk meets 0 first and still counts as having found nothing, then
    // settles on 20, so 30 is left waiting.
    for (int time : {0, 10, 20, 30}) addWaveRow(901, time, pos++, 1);
    battle->createEnemyTeam_TribeTower();
    const std::vector<Character*> wave = battle->enemyTeamList();
    ASSERT_EQ(wave.size(), 4u);
    for (Character* enemy : wave) {
        enemy->setRespawnTime(enemy->getRespawnStartTime());
        enemy->pauseCharacter();
    }
    wave[1]->setState(CharacterNode::STATE_DIE);
    battle->killEnemyTribeTower(wave[1]);
    EXPECT_EQ(wave[2]->respawnTime, 0.0f);
    EXPECT_FALSE(wave[2]->paused);
    EXPECT_EQ(wave[3]->respawnTime, 30.0f);
    EXPECT_TRUE(wave[3]->paused);
}

TEST_F(BattleTribeTowerTest, AWaveStageWithoutWavesNeverEndsByKills) {
    floor->setStageType(2);
    // The stage type calls for waves but no wave is named. The same kill of the last enemy on a
    // type 1 stage ends the battle and sends the clear, as the next test shows, so the stage type
    // makes the difference here.
    floor->setWaveIdx(0);
    Character* only = place(Character::create(monster(2001), false, CharacterNode::PLACE_FIELD, false), false, {300, 300});
    only->setState(CharacterNode::STATE_DIE);
    battle->killEnemyTribeTower(only);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
    EXPECT_TRUE(sent("/v1/user/DungeonTribeTower/clear").empty());
}

TEST_F(BattleTribeTowerTest, AClearSavesHealthSendsTheDeckAndTheReplyLeadsToTheNextFloor) {
    // Health is kept from floor 10 on and this run is on floor 12, so the shares of both heroes
    // must be saved.
    setting(E_SETTING::MAINTAIN_FLOOR, 10.0f);
    floor->setStageType(1);
    const std::vector<Character*> team = tribeTeam();
    answerClear(127);
    Character* enemy = place(Character::create(monster(2001), false, CharacterNode::PLACE_FIELD, false), false, {300, 300});
    enemy->setState(CharacterNode::STATE_DIE);
    battle->killEnemyTribeTower(enemy);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
    UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.getTribeTowerDiedList(201), 33);
    EXPECT_EQ(user.getTribeTowerDiedList(202), 0);

    // The battle ends and the health is saved within the kill itself, but this page waits for the
    // server's reply. The counts and goods checked further down are set by that same reply, so
    // they are read after this wait.
    ASSERT_TRUE(awaitThat([&] { return overlay()->getEffectType() == GameEffect::TRIBE_TOWER_CLEAR; }));
    const std::vector<support::RecordedRequest> clears = sent("/v1/user/DungeonTribeTower/clear");
    ASSERT_EQ(clears.size(), 1u);
    const auto* body = flatbuffers::GetRoot<proto::proto_clearDungeonTribeTower_v1>(clears[0].body.data());
    EXPECT_EQ(body->tribe(), kTribe);
    // The run was not entered through an advert and used nothing else, so both rest fields and the
    // advert value must go out as 0.
    EXPECT_EQ(static_cast<int>(body->rest_type()), 0);
    EXPECT_EQ(body->rest_value(), 0u);
    EXPECT_EQ(body->floor(), static_cast<std::uint32_t>(kFloor));
    EXPECT_TRUE(body->success());
    EXPECT_EQ(body->ad_value(), 0u);
    ASSERT_NE(body->deck(), nullptr);
    std::vector<std::tuple<int, int, int>> deck;
    // Slot, hero and health are compared together, so a health figure sent with the wrong hero
    // fails even if all the numbers are there. The fallen hero is still sent, with health 0.
    for (const auto* entry : *body->deck()) deck.emplace_back(entry->slot(), entry->hero_index(), entry->health());
    EXPECT_EQ(deck, (std::vector<std::tuple<int, int, int>>{{1, 201, 33}, {2, 202, 0}}));

    EXPECT_EQ(user.getGoods(2), 777u);
    EXPECT_EQ(user.getTribeTowerFreeCount(kTribe), 3);
    EXPECT_EQ(user.getTribeTowerPaidCount(kTribe), 4);
    EXPECT_EQ(user.getGoods(1), 70u);

    // Closing the page opens the tower popup, which sends its read at once, so the new answer has
    // to be in place before the click.
    answerTowerRead(kFloor);
    overlay()->onClick_Close();
    auto* tower = dynamic_cast<DungeonTribeTowerPopup*>(GameSceneUI::getInstance()->getPopup(DungeonTribeTowerPopup::kName));
    ASSERT_NE(tower, nullptr);
    // It shows on its read's reply, on the floors.
    ASSERT_TRUE(awaitThat([tower] { return tower->isVisible(); }));
    EXPECT_EQ(tower->getMenu(), DungeonTribeTowerPopup::kFloorMenu);

    // The next floor's team leaves the fallen hero out and off the deck.
    for (Character* member : team) member->removeCharacter();
    // The old team is taken out first so that the count below covers just the new one. It is built
    // again from deck slot type 30 and the saved health: 201 returns with its 33, while 202, saved
    // as 0, is skipped and loses its slot.
    battle->clearMyTeam();
    battle->setSlotType(30);
    battle->createMyTeam_TribeTower();
    ASSERT_EQ(battle->getMyTeam().size(), 1u);
    EXPECT_EQ(battle->getMyTeam().front()->getInfo()->getIdx(), 201);
    EXPECT_EQ(user.getTribeTowerSlot(202), 0);
}

// Health is saved from the floor of setting 481 on: at that floor the hero's share is kept, one
// floor below it the health saved before stays.
TEST_F(BattleTribeTowerTest, AClearSavesHealthOnlyFromTheKeptHealthFloorOn) {
    floor->setStageType(1);
    tribeTeam();
    answerClear(127);
    UserInfo& user = UserInfo::getInstance();
    // The run is on floor 12. Kept from 12, the new share of 33 is saved; kept from 13, the floor
    // is one too low and the 100 stored before must still be there.
    const struct {
        float keptFrom;
        int saved;
    } cases[] = {{static_cast<float>(kFloor), 33}, {static_cast<float>(kFloor + 1), 100}};
    std::size_t clears = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keptFrom);
        setting(E_SETTING::MAINTAIN_FLOOR, c.keptFrom);
        // The stored health goes back to 100 before each run. Without this the second run would
        // start from the 33 of the first, and a value left alone would look the same as one saved
        // again.
        user.setTribeTowerDiedList(201, 100);
        battle->setBattleState(Battle::kStateRunning);
        Character* enemy = place(Character::create(monster(2001), false, CharacterNode::PLACE_FIELD, false), false, {300, 300});
        enemy->setState(CharacterNode::STATE_DIE);
        battle->killEnemyTribeTower(enemy);
        EXPECT_EQ(user.getTribeTowerDiedList(201), c.saved);
        // The server's record grows over both runs, so the count waited for rises with each one.
        ASSERT_TRUE(awaitSent("/v1/user/DungeonTribeTower/clear", ++clears));
    }
    // Both replies must have been handled before the case ends, or a late one would reach a battle
    // that is being taken down.
    ASSERT_TRUE(awaitThat([&] { return loadingHidden == 2; }));
}

// A won floor tests the portrait of its gimmick's kind before it sends, and its reply the
// tower's four; a floor without a gimmick tests none of its own.
TEST_F(BattleTribeTowerTest, AClearTestsItsGimmicksPortraitAndTheReplyTheTowersFour) {
    // The tower's portraits only: the rewards given test portraits of their own.
    std::vector<int> checked;
    platform::Log::setSink([&checked](const platform::LogLine& line) {
        int trigger = 0;
        if (std::sscanf(line.text.c_str(), "portrait condition %d", &trigger) == 1 && trigger >= 1056 && trigger <= 1062)
            checked.push_back(trigger);
    });
    // A failed ASSERT leaves the test at once, so the sink is reset by a destructor and not by a
    // last line. It is declared after the vector and so destroyed before it, which keeps the sink
    // from writing to a vector that is gone.
    struct SinkReset {
        ~SinkReset() { platform::Log::setSink({}); }
    } sinkReset;
    answerClear(127);
    // Gimmick and trigger add up to 1063 in each pair: 3 gives 1060, 2 gives 1061 and 1 gives
    // 1062. Gimmick 0 does not follow that sum and must give no trigger.
    const struct {
        int gimmick;
        std::vector<int> sending;
    } cases[] = {{3, {1060}}, {2, {1061}}, {1, {1062}}, {0, {}}};
    int replies = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gimmick);
        floor->setGimmickType(c.gimmick);
        checked.clear();
        battle->sendDungeonTribeTowerClear(true);
        // Checked before the wait, so these triggers belong to the sending. The reply's four must
        // come after them in the same list, which is why the full list is compared in order
        // further down.
        EXPECT_EQ(checked, c.sending);
        ++replies;
        ASSERT_TRUE(awaitThat([&] { return loadingHidden == replies; }));
        std::vector<int> all = c.sending;
        all.insert(all.end(), {1056, 1057, 1058, 1059});
        EXPECT_EQ(checked, all);
    }
}

// A won floor reads the timed offers: the last unbought offer of this tribe and floor with no timer
// running is reported, and only that one; once the report's read has started their timers, every
// unbought offer of the floor whose timer runs is offered, from the last to the first.
TEST_F(BattleTribeTowerTest, AClearReportsTheFloorsOfferOnceAndThenOffersEachRunningOne) {
    std::vector<std::string> offered;
    platform::Log::setSink([&offered](const platform::LogLine& line) {
        // No package of these offers is on sale: the popup asked for names its package and goes.
        if (line.text.rfind("createTimingPackagePopup", 0) == 0) offered.push_back(line.text);
    });
    struct SinkReset {
        ~SinkReset() { platform::Log::setSink({}); }
    } sinkReset;
    PackageTables& packages = GameManager::getInstance().packages();
    // The offers get the numbers 1 to 4 and the packages 501 to 504. Offers 1 and 2 are for this
    // floor and unbought, 3 is already bought and 4 belongs to the next floor.
    const struct {
        int floor;
        bool bought;
    } offers[] = {{kFloor, false}, {kFloor, false}, {kFloor, true}, {kFloor + 1, false}};
    int idx = 0;
    for (const auto& o : offers) {
        auto* offer = new InfoNewTimingPackage();
        offer->setIdx(++idx);
        offer->setType(18);
        offer->setValue1(kTribe);
        offer->setValue2(o.floor);
        offer->setPackageID(500 + idx);
        offer->setAlreadyBt(o.bought);
        packages.newTimingPackageList.adopt(offer);
    }
    const auto limits = [](std::vector<proto::proto_limitPackageInfo> open) {
        return support::ScriptedReply{200, support::finishedBuffer([open](flatbuffers::FlatBufferBuilder& fbb) {
                                          return proto::Createproto_readLimitPackageReplyDirect(fbb, &open);
                                      })};
    };
    // The first read shows no timer running, so an offer is reported. The read after the report
    // shows all four running, bought offer 3 and next-floor offer 4 included, so a timer alone
    // cannot be what keeps those two from being offered.
    server.route("GET", "/v0/limitpackagelist/55",
                 std::vector<support::ScriptedReply>{limits({}), limits({{1, 60}, {2, 60}, {3, 60}, {4, 60}})});
    server.route("POST", "/v1/updateTimingData", support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                                            return proto::Createproto_updateTimingDataReply(fbb, 127);
                                                                        })});
    answerClear(127);
    battle->sendDungeonTribeTowerClear(true);
    ASSERT_TRUE(awaitThat([&] { return offered.size() >= 2; }));
    const std::vector<support::RecordedRequest> reports = sent("/v1/updateTimingData");
    // Offers 1 and 2 both qualify for a report, yet one request goes out. Its type, tribe and
    // floor are the same for both offers.
    ASSERT_EQ(reports.size(), 1u);
    const auto* report = flatbuffers::GetRoot<proto::proto_updateTimingData_v1>(reports[0].body.data());
    EXPECT_EQ(static_cast<int>(report->type()), 18);
    EXPECT_EQ(report->value1(), static_cast<std::uint32_t>(kTribe));
    EXPECT_EQ(report->value2(), static_cast<std::uint32_t>(kFloor));
    // The wait above ends at two or more, so the exact number is checked here. The order runs
    // backwards: offer 2 with package 502, then offer 1 with package 501.
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_NE(offered[0].find("502"), std::string::npos) << offered[0];
    EXPECT_NE(offered[1].find("501"), std::string::npos) << offered[1];
}

TEST_F(BattleTribeTowerTest, ARefusedClearShowsNoPage) {
    answerClear(1003);
    battle->sendDungeonTribeTowerClear(true);
    // The loading popup going away marks the reply as handled. Without this wait the checks below
    // would also pass simply because no reply had come yet.
    ASSERT_TRUE(awaitThat([&] { return loadingHidden == 1; }));
    EXPECT_NE(overlay()->getEffectType(), GameEffect::TRIBE_TOWER_CLEAR);
    EXPECT_EQ(UserInfo::getInstance().getGoods(2), 0u);
}

TEST_F(BattleTribeTowerTest, AnAdvertEntryReportsTheAdvertFirstAndSendsItsUseCount) {
    auto* tribe = new InfoTribe();
    tribe->setTribe(kTribe);
    tribe->setTribeAdsType(31);
    GameManager::getInstance().dungeons().tribeList.adopt(tribe);
    UserInfo& user = UserInfo::getInstance();
    // The tribe's advert type 31 picks this timer, and its last figure, 3, is the use count that
    // must come back as the clear's ad_value.
    user.setTimer(31, 0, 0, 3);
    user.setTribeAdsEnter(true);
    server.route("POST", "/v3/user/resource/finishAds", support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                                                  return proto::Createproto_finishAdsReply(fbb, 127);
                                                                              })});
    answerClear(127);
    battle->sendDungeonTribeTowerClear(true);
    // The report waits two seconds of play behind the loading popup.
    step(2.1f);
    ASSERT_TRUE(awaitSent("/v1/user/DungeonTribeTower/clear", 1));
    const std::vector<support::RecordedRequest> all = server.requests();
    // The offer reads are left out, since this case is about the order of the two posts: the
    // advert's report first, then the clear.
    std::vector<std::string> order;
    for (const support::RecordedRequest& request : all)
        if (request.path.rfind("/v0/limitpackagelist", 0) != 0) order.push_back(request.path);
    EXPECT_EQ(order, (std::vector<std::string>{"/v3/user/resource/finishAds", "/v1/user/DungeonTribeTower/clear"}));
    const std::vector<support::RecordedRequest> clears = sent("/v1/user/DungeonTribeTower/clear");
    const auto* body = flatbuffers::GetRoot<proto::proto_clearDungeonTribeTower_v1>(clears[0].body.data());
    EXPECT_EQ(body->ad_value(), 3u);
    // The advert mark is used up by the clear, so the next floor is not reported as an advert
    // entry again.
    EXPECT_FALSE(user.getTribeAdsEnter());
}

// The page's next-floor button leaves the tower and opens its popup on the floor list with the
// next floor entered after a clear and the same floor after a loss; the page's callback is not run.
TEST_F(BattleTribeTowerTest, TheNextFloorButtonEntersTheNextFloorAfterAClearAndTheSameAfterALoss) {
    GameManager& data = GameManager::getInstance();
    // The popup needs a record for the floors around the one entered. Floor 12 is skipped because
    // SetUp has already adopted it, and a second record for it would be a duplicate.
    for (int n = 1; n <= 20; ++n) {
        if (n == kFloor) continue;
        auto* other = new InfoTribeTower();
        other->setEnterTribe(kTribe);
        other->setEnterDay(1);
        other->setFloorIdx(n);
        data.dungeons().tribeTowerList.adopt(other);
    }
    GameManager::SetSettingValue(E_SETTING::TRIBE_TOWER, 20);
    // Answered: a refused read is sent again at once, and its repeats would run into the next run.
    server.route("GET", kDeckReadPath, support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                                  return proto::Createproto_userContentSlot(fbb, 30, 1);
                                                              })});
    GameSceneUI* hud = GameSceneUI::getInstance();
    const auto tower = [hud] { return dynamic_cast<DungeonTribeTowerPopup*>(hud->getPopup(DungeonTribeTowerPopup::kName)); };
    // The runs build on each other. The clear on floor 12 moves the user to 13, and the loss is
    // then played on 13 and must stay there. In both runs the tower read therefore reports floor
    // 12 as cleared.
    for (const bool cleared : {true, false}) {
        SCOPED_TRACE(cleared);
        battle->setBattleState(Battle::kStateRunning);
        if (cleared) {
            floor->setStageType(1);
            tribeTeam();
            answerClear(127);
            Character* enemy = place(Character::create(monster(2001), false, CharacterNode::PLACE_FIELD, false), false, {300, 300});
            enemy->setState(CharacterNode::STATE_DIE);
            battle->killEnemyTribeTower(enemy);
            ASSERT_TRUE(awaitThat([&] { return overlay()->getEffectType() == GameEffect::TRIBE_TOWER_CLEAR; }));
        } else {
            // Less time is left than the step takes, so a single update runs the clock out. This
            // page comes without any server reply, so it is checked directly and not waited for.
            battle->dungeonTime = 0.05;
            battle->updatePlayTribeTower(0.1f);
            ASSERT_EQ(overlay()->getEffectType(), GameEffect::TRIBE_TOWER_FAIL);
        }
        const int floorNow = UserInfo::getInstance().getTribeTowerFloor();
        const int entered = cleared ? floorNow + 1 : floorNow;
        // The read after the run has the floor before the one to enter cleared.
        answerTowerRead(entered - 1);
        // The count is taken before the click, so that the deck read caused by this button can be
        // told from those of the run before. Exactly one more is expected.
        const std::size_t deckReads = sent(kDeckReadPath).size();
        overlay()->onClick_GoingGenomeNextFloor();
        EXPECT_FALSE(overlay()->isVisible());
        DungeonTribeTowerPopup* popup = tower();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(awaitThat([popup] { return popup->isVisible(); }));
        EXPECT_EQ(popup->getMenu(), DungeonTribeTowerPopup::kFloorMenu);
        EXPECT_EQ(UserInfo::getInstance().getTribeTowerFloor(), entered);
        // Entered by this button: the tower's deck popup reads its team.
        ASSERT_TRUE(awaitThat([&] { return sent(kDeckReadPath).size() > deckReads; }));
        // Its reply handled before the next run starts.
        support::settleMainThread(server);
        EXPECT_EQ(sent(kDeckReadPath).size(), deckReads + 1);
        // The popups of this run are closed so that the next run finds a tower popup opened by its
        // own click.
        hud->allPopupClose(false);
    }
}

TEST_F(BattleTribeTowerTest, TheClockRunningOutShowsTheFailurePageAndSendsNothing) {
    battle->dungeonTime = 0.05;
    battle->updatePlayTribeTower(0.1f);
    // 0.05 less 0.1 would be below zero; the clock must stop at exactly 0.
    EXPECT_EQ(battle->dungeonTime, 0.0);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
    EXPECT_EQ(overlay()->getEffectType(), GameEffect::TRIBE_TOWER_FAIL);
    // A kill after the time-out sends no win.
    Character* enemy = place(Character::create(monster(2001), false, CharacterNode::PLACE_FIELD, false), false, {300, 300});
    // With the last enemy dead this would be a win in a running battle. The state is already
    // kStateEnded, so the kill must not turn the loss into a clear, and the request list is still
    // empty at the end.
    enemy->setState(CharacterNode::STATE_DIE);
    battle->killEnemyTribeTower(enemy);
    overlay()->onClick_Close();
    EXPECT_NE(GameSceneUI::getInstance()->getPopup(DungeonTribeTowerPopup::kName), nullptr);
    EXPECT_TRUE(sent("/v1/user/DungeonTribeTower/clear").empty());
}

}  // namespace
