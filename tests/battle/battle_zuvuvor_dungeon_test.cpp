// The creature dungeon's battle: the stage layouts, the creature team, the win reported and the
// loss counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle.h"
#include "battle/game_effect.h"
#include "content_play_field.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_dungeon_defense.h"
#include "data/dungeons/info_zuvuvor_park.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/package_tables.h"
#include "net/messages/packet_manager.h"
#include "package_generated.h"
#include "platform/core/log.h"
#include "platform/io/user_default.h"
#include "shop_generated.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/unanswered_replies.h"
#include "zuvuvor_tribe_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Plays one creature dungeon stage from team building to result: the stage row decides which
// enemies are built, the last kill sends a clear request, and a run-out clock leads to a failure
// page whose closing counts the loss. The fixture registers the row for chapter 3, floor 4 and
// keeps a pointer to it, so a test adjusts layout, boost or monsters before it has the battle
// build a team. Entries, gems, slots and fail counts live in the UserInfo singleton, with the fail
// count also stored in UserDefault. Some tests go through the scripted server, while others hand a
// finished reply straight to the receiving function.
constexpr int kStage = 24;  // chapter 3, floor 4

class BattleZuvuvorDungeonTest : public ContentPlayTest {
protected:
    // The reset comes before the stage number is set, because it also sets that number to 0.
    void SetUp() override {
        ContentPlayTest::SetUp();
        // Cases elsewhere in the process (the message sweep among them) leave these counters set.
        resetCreatureDungeonState();
        standAt(1120, 1120, 22);
        UserInfo::getInstance().setZuvuvorStage(kStage);
        // Chapter and floor must agree with `kStage`: (3 - 1) * 10 + 4 = 24. Level 7 is what the
        // stone layout later looks up in the pet level table.
        stage = new InfoDungeonZuvuvor();
        stage->setIdx(3);
        stage->setStageNum(4);
        stage->setLevel(7);
        // The list takes the row over and is cleared in TearDown; `stage` is a plain pointer,
        // valid until then.
        GameManager::getInstance().dungeons().zuvuvorDungeonList.adopt(stage);
        battle->setBattleState(Battle::kStateRunning);
    }
    void TearDown() override {
        resetCreatureDungeonState();
        GameManager& data = GameManager::getInstance();
        data.dungeons().zuvuvorDungeonList.clear();
        data.packages().newTimingPackageList.clear();
        ContentPlayTest::TearDown();
    }

    // Called from both SetUp and TearDown, so neither earlier cases nor this one leak counters. A
    // new player value touched by a test here belongs in this list.
    static void resetCreatureDungeonState() {
        UserInfo& user = UserInfo::getInstance();
        user.setZuvuvorStage(0);
        user.setZuvuvorClearStage(0);
        user.setZuvuvorPrevFailStage(0);
        user.setZuvuvorDungeonFreeUsed(0);
        user.setZuvuvorDungeonPaidUsed(0);
        user.setDungeonZuvuvorFailCount(kStage, 0);
        user.clearZuvuvorDungeonStageCleared();
        user.setGoods(1, 0);
        user.setGoods(2, 0);
        for (int slot = 0; slot < UserInfo::kZuvuvorDungeonSlots; ++slot) user.setZuvuvorDungeonSlot(slot, 0);
        user.setZuvuvors({});
        // The key spells out stage 24. If `kStage` changes, this key and the ones in the loss test
        // must change with it, or the stored count survives from one case to the next.
        platform::UserDefault::getInstance().deleteValueForKey("dungeon_zuvuvor_24_fail");
    }

    // Scripts an accepted clear of chapter 3, floor 4 that carries the gem balance and a reward of
    // 50 of goods kind 1. It must be called before the clear is sent.
    void answerClear(std::int32_t gems) {
        support::ScriptedReply reply;
        reply.body = support::finishedBuffer([gems](flatbuffers::FlatBufferBuilder& fbb) {
            const std::vector<std::int32_t> cleared{3, 4};
            // The rewards are written before the reply table is begun, since FlatBuffers does not
            // allow one object to be built inside another.
            const RewardOffsets rewards = goods(fbb, 1, 1, 50);
            return proto::Createproto_clearDungeonZuvuvorReplyDirect(fbb, 127, gems, 1, &cleared, &rewards);
        });
        server.route("POST", "/v0/user/dungeon/zuvuvor/clear", reply);
    }

    // Times the clock out and closes the failure page.
    void loseAndClose() {
        // Needed for a second loss in the same test, since the first one ended the battle.
        battle->setBattleState(Battle::kStateRunning);
        // A tick of 0.1 overshoots the 0.05 left, so the clock runs out in one update; it then has
        // to read exactly 0 and not -0.05.
        battle->dungeonTime = 0.05;
        battle->updatePlayZuvuvorDungeon(0.1f);
        // A failed ASSERT leaves this helper but not the calling test, which carries on with its
        // own checks.
        ASSERT_EQ(overlay()->getEffectType(), GameEffect::ZUVUVOR_FAIL);
        // Closing the page is the step that counts the loss, so a test that only ran out the clock
        // would find the counters unchanged.
        overlay()->onClick_Close();
    }

    InfoDungeonZuvuvor* stage = nullptr;
};

TEST_F(BattleZuvuvorDungeonTest, TheTrioLayoutTakesTheLastThreeColumns) {
    stage->setBattleType(4);
    // Columns 6, 7 and 8 get monsters 606, 607 and 608, so an enemy's id tells which column it
    // came from.
    for (int column = 6; column <= 8; ++column) stage->setMonsterOf(column, 600 + column);
    for (int id : {606, 607, 608}) tableHero(id, 1, 10000);
    battle->createEnemyTeam_ZuvuvorDungeon();
    const std::vector<Character*>& enemies = battle->enemyTeamList();
    ASSERT_EQ(enemies.size(), 3u);
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        EXPECT_EQ(enemies[i]->getInfo()->getIdx(), 606 + static_cast<int>(i));
        // The three stand at places 5, 10 and 15, in column order.
        EXPECT_EQ(enemies[i]->getEquip(), 5 * static_cast<int>(i + 1));
    }
}

// The boost must outlive the readying of the whole team, which figures every enemy's HP again
// from its record: each enemy keeps the stage's multiplier for that.
TEST_F(BattleZuvuvorDungeonTest, EveryEnemyKeepsTheStageHpBoostForItsReadying) {
    stage->setBattleType(4);
    for (int column = 6; column <= 8; ++column) stage->setMonsterOf(column, 600 + column);
    for (int id : {606, 607, 608}) tableHero(id, 1, 10000);
    // The boost is a percentage on top of the whole: 50 gives 1 + 0.5 = 1.5 and -20 gives 1 - 0.2
    // = 0.8.
    for (const auto& [boost, factor] : {std::pair{50, 1.5f}, std::pair{-20, 0.8f}}) {
        SCOPED_TRACE(boost);
        stage->setHpBoost(boost);
        battle->createEnemyTeam();
        // Still three on the second pass: building again replaces the former team and does not add
        // to it.
        ASSERT_EQ(battle->enemyTeamList().size(), 3u);
        for (Character* enemy : battle->enemyTeamList()) EXPECT_FLOAT_EQ(enemy->hpBoostRate, factor);
    }
}

// The boosted figure itself, on a record whose HP comes out at 10,000 unboosted: each enemy starts
// the run full at the boosted HP.
TEST_F(BattleZuvuvorDungeonTest, ATenThousandHpRecordStartsAtItsBoostedHp) {
    // A scale of 1 keeps the record's 10,000 HP as it is, so the boost alone accounts for the
    // expected figures.
    setting(E_SETTING::TANKER_HP_SCALE, 1.0f);
    stage->setBattleType(4);
    for (int column = 6; column <= 8; ++column) stage->setMonsterOf(column, 600 + column);
    for (int id : {606, 607, 608}) tableHero(id, 1, 10000);
    const struct {
        int boost;
        std::int64_t hp;
    } cases[] = {{0, 10000}, {50, 15000}, {-20, 8000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boost);
        stage->setHpBoost(c.boost);
        battle->createEnemyTeam();
        ASSERT_EQ(battle->enemyTeamList().size(), 3u);
        for (Character* enemy : battle->enemyTeamList()) {
            EXPECT_EQ(enemy->getMaxHP(), c.hp);
            // Checked along with the maximum because an enemy whose maximum alone was raised would
            // enter the fight already hurt, for example at 10,000 of 15,000.
            EXPECT_EQ(enemy->currentHP, c.hp);
        }
    }
}

TEST_F(BattleZuvuvorDungeonTest, TheStoneLayoutBuildsOneStoneFromThePetLevelRowWithTheStageBoost) {
    stage->setBattleType(3);
    auto* level = new InfoDungeonPet();
    // Must equal the stage row's level, 7, for the stone to find its HP of 2000. The boost then
    // gives 2000 * 1.5 = 3000 or 2000 * 0.8 = 1600.
    level->setLevel(7);
    level->setPiruObjectHp(2000);
    GameManager::getInstance().dungeons().petList.adopt(level);
    const struct {
        int boost;
        std::int64_t hp;
    } cases[] = {{50, 3000}, {0, 2000}, {-20, 1600}};
    // Runs parallel to `cases`: entry k is the multiplier for boost k, so both lists must be
    // changed together.
    const float factors[] = {1.5f, 1.0f, 0.8f};
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const auto& c = cases[k];
        SCOPED_TRACE(c.boost);
        stage->setHpBoost(c.boost);
        // The whole enemy set-up: its readying figures HP again from the record.
        battle->createEnemyTeam();
        ASSERT_EQ(battle->enemyTeamList().size(), 1u);
        Character* stone = battle->enemyTeamList().front();
        EXPECT_EQ(stone->getInfo()->getType(), E_CHARACTER_TYPE::STONE_STATUE);
        // The stone has a place number of its own, well apart from the 5, 10 and 15 of the trio.
        EXPECT_EQ(stone->getEquip(), 999);
        EXPECT_FLOAT_EQ(stone->hpBoostRate, factors[k]);
        EXPECT_EQ(stone->getMaxHP(), c.hp);
        EXPECT_EQ(stone->currentHP, c.hp);
        // Broken, it stands again at once with the same boosted HP.
        // Ended, so the break reports no win.
        battle->setBattleState(Battle::kStateEnded);
        stone->startCharacter();
        stone->die(nullptr);
        // The multiplier must be applied exactly once when the stone stands up again: with boost
        // 50, losing it would give 2000 and applying it twice 4500.
        EXPECT_EQ(stone->getMaxHP(), c.hp);
        EXPECT_EQ(stone->currentHP, c.hp);
    }
}

TEST_F(BattleZuvuvorDungeonTest, ColumnsOutsideTheStageBuildNothing) {
    stage->setBattleType(1);
    // Layout 1 takes its places from the pattern with this index, so it must match the
    // `addPattern` call below.
    stage->setFIdx(801);
    stage->setMonsterOf(2, 606);
    tableHero(606);
    // Places 1, 2 and 3 ask for columns 2, 9 and 0. Column 2 holds monster 606, while 9 and 0 lie
    // outside the stage's columns and must be skipped, which leaves one enemy at place 1.
    addPattern(801, {1, 2, 3}, {2, 9, 0});
    battle->createEnemyTeam_ZuvuvorDungeon();
    ASSERT_EQ(battle->enemyTeamList().size(), 1u);
    EXPECT_EQ(battle->enemyTeamList().front()->getEquip(), 1);
}

TEST_F(BattleZuvuvorDungeonTest, TheCreatureTeamTakesItsSlotsAndTheFirstSlotLeads) {
    UserInfo& user = UserInfo::getInstance();
    std::vector<InfoMonster*> creatures;
    // Five creatures with ids 41 to 45, in list order.
    for (int n = 0; n < 5; ++n) {
        auto* creature = new InfoMonster();
        creature->setType(E_CHARACTER_TYPE::MONSTER);
        creature->setIdx(41 + n);
        creature->setRid(1);
        creature->setAttackSpeed(1.0f);
        creatures.push_back(creature);
    }
    user.setZuvuvors(creatures);
    // Slot 0 holds the last creature, so list order and slot order differ.
    for (int slot = 0; slot < 5; ++slot) user.setZuvuvorDungeonSlot(slot, 45 - slot);
    battle->setSlotType(28);
    battle->createMyTeam_ZuvuvorDungeon();
    const std::vector<Character*>& team = battle->getMyTeam();
    ASSERT_EQ(team.size(), 5u);
    for (Character* creature : team) {
        SCOPED_TRACE(creature->getInfo()->getIdx());
        // Slot s holds creature 45 - s and place numbers start at 1, so creature 45 stands at
        // place 1 and creature 41 at place 5.
        EXPECT_EQ(creature->getEquip(), 46 - creature->getInfo()->getIdx());
        // Creature 45 is last in the player's list but sits in slot 0, so a leader chosen by list
        // order would be caught here.
        EXPECT_EQ(creature->getLeader(), creature->getInfo()->getIdx() == 45);
    }
}

TEST_F(BattleZuvuvorDungeonTest, TheLastKillReportsTheStageAndTheReplyPaysAPaidEntry) {
    setting(E_SETTING::ZUVUVOR_DUNGEON_RESPAWN_COUNT, 5.0f);
    UserInfo& user = UserInfo::getInstance();
    // All 5 free entries are used up, which makes this clear a paid one.
    user.setZuvuvorDungeonFreeUsed(5);
    user.setGoods(2, 1000);
    // Stage 12 is below 24, so the raise to the stage just won can be seen.
    user.setZuvuvorClearStage(12);
    answerClear(900);
    Character* first = place(Character::create(monster(2001), false, CharacterNode::PLACE_FIELD, false), false, {300, 300});
    Character* second = place(Character::create(monster(2002), false, CharacterNode::PLACE_FIELD, false), false, {320, 300});

    // The state is set before the battle is told, because the kill handler ends the run once no
    // enemy is left standing. The first death leaves `second` alive and the battle running.
    first->setState(CharacterNode::STATE_DIE);
    battle->killEnemyZuvuvorDungeon(first);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
    second->setState(CharacterNode::STATE_DIE);
    battle->killEnemyZuvuvorDungeon(second);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
    // A death after the end counts nothing more.
    battle->killEnemyZuvuvorDungeon(second);

    // The paid counter moves when the reply is handled, so waiting for it also makes the gem,
    // reward and loading checks below meaningful.
    ASSERT_TRUE(awaitThat([&] { return user.getZuvuvorDungeonPaidUsed() == 1; }));
    const std::vector<support::RecordedRequest> clears = sent("/v0/user/dungeon/zuvuvor/clear");
    ASSERT_EQ(clears.size(), 1u);
    const auto* body = flatbuffers::GetRoot<proto::proto_clearDungeonZuvuvor>(clears[0].body.data());
    // The request carries chapter and floor separately, worked out from stage 24: (24 - 1) / 10 +
    // 1 = 3 and (24 - 1) % 10 + 1 = 4.
    EXPECT_EQ(std::make_pair(body->chapter(), body->floor()), std::make_pair(3u, 4u));
    EXPECT_EQ(user.getZuvuvorDungeonFreeUsed(), 5);
    // The balance is the reply's 900.
    EXPECT_EQ(user.getGoods(2), 900u);
    EXPECT_EQ(user.getZuvuvorClearStage(), kStage);
    EXPECT_EQ(user.getGoods(1), 50u);
    EXPECT_EQ(overlay()->getEffectType(), GameEffect::ZUVUVOR_CLEAR);
    EXPECT_EQ(loadingShown, 1);
    EXPECT_EQ(loadingHidden, 1);
}

// Stage 24 is chapter 3 floor 4: only the chapter's mission (1029 + 2) asking for that floor counts.
TEST_F(BattleZuvuvorDungeonTest, AWonStageCountsTowardTheCreaturePassMissionOfItsChapterAndFloor) {
    // The first row fits both chapter and floor. The second asks for floor 5, and the last two
    // carry the mission types on either side of 1031, so a chapter that was off by one would be
    // counted.
    const struct {
        int type;
        int count;
        std::vector<std::string> counted;
    } cases[] = {{1031, 4, {"1031 +4"}}, {1031, 5, {}}, {1030, 4, {}}, {1032, 4, {}}};
    UserInfo& user = UserInfo::getInstance();
    // The player's pass index must equal the mission row's index, 7, for the mission to be looked
    // at.
    user.setZuvuvorPassIdx(7);
    user.setZuvuvorPassType(1);
    std::vector<std::string> counted;
    PacketManager::screens().addZuvuvorPassQuestCount = [&counted](int type, int amount) {
        counted.push_back(std::to_string(type) + " +" + std::to_string(amount));
    };
    // The two null pointers leave the cleared stage and reward lists out of the reply, so the
    // mission count has to come from the player's current stage.
    const std::string reply = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_clearDungeonZuvuvorReplyDirect(fbb, 127, 0, 1, nullptr, nullptr);
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.count));
        // Clears the previous row's mission, so one mission at a time is in the list.
        GameManager::getInstance().passes().passList.clear();
        auto* mission = new InfoPass();
        mission->setIdx(7);
        mission->setOrder(1);
        mission->setQuestType(c.type);
        mission->setQuestCount(c.count);
        GameManager::getInstance().passes().passList.adopt(mission);
        counted.clear();
        // Hands the bytes straight to the receiving function, with no request or waiting, so
        // `counted` can be read on the next line.
        battle->recvDungeonZuvuvorClear(reply.data());
        EXPECT_EQ(counted, c.counted);
    }
    GameManager::getInstance().passes().passList.clear();
    user.setZuvuvorPassIdx(0);
    user.setZuvuvorPassType(0);
}

// A won stage always tests 1054; 1047 needs five rarity-1 creatures on stage 1-1, 1046 a lone
// creature on 2-1, and 1055 and 1048 stages 5-5 and 5-10.
TEST_F(BattleZuvuvorDungeonTest, AWonStageTestsThePortraitsOfItsStageAndTeam) {
    // Conditions outside this list may be logged for the same win; they are filtered out so that
    // they do not disturb the comparison.
    const std::vector<int> watched{1046, 1047, 1048, 1054, 1055};
    std::vector<int> tested;
    // The tests of a condition are seen through the log: the sink reads the number out of each
    // "portrait condition" line. Changing that wording in the log would leave `tested` empty.
    platform::Log::setSink([&tested, &watched](const platform::LogLine& line) {
        int trigger = 0;
        if (std::sscanf(line.text.c_str(), "portrait condition %d", &trigger) == 1 &&
            std::find(watched.begin(), watched.end(), trigger) != watched.end())
            tested.push_back(trigger);
    });
    // Removes the sink however the test is left. It is declared after `tested` and `watched`, so
    // it is destroyed before them and no log line can reach the captured references once they are
    // gone.
    struct SinkReset {
        ~SinkReset() { platform::Log::setSink({}); }
    } sinkReset;
    // Each failing neighbour differs in one point: four rarity-1 creatures out of five miss 1047,
    // and two filled slots on stage 11 miss 1046. Stage 45 is chapter 5, floor 5, while stage 50
    // is floor 10 of chapter 5 and not the start of chapter 6.
    const struct {
        int stage;
        int filled;
        int rarityOne;
        std::vector<int> tested;
    } cases[] = {{1, 5, 5, {1054, 1047}}, {1, 5, 4, {1054}}, {11, 1, 1, {1054, 1046}},
                 {11, 2, 0, {1054}},      {45, 5, 0, {1054, 1055}}, {50, 5, 0, {1054, 1048}}};
    UserInfo& user = UserInfo::getInstance();
    std::vector<InfoMonster*> creatures;
    for (int n = 0; n < UserInfo::kZuvuvorDungeonSlots; ++n) {
        auto* creature = new InfoMonster();
        creature->setIdx(41 + n);
        creatures.push_back(creature);
    }
    user.setZuvuvors(creatures);
    const std::string reply = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_clearDungeonZuvuvorReplyDirect(fbb, 127, 0, 1, nullptr, nullptr);
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        user.setZuvuvorStage(c.stage);
        for (int slot = 0; slot < UserInfo::kZuvuvorDungeonSlots; ++slot) {
            // Slots from `filled` on get 0, which means empty. With 1 filled, slot 0 holds
            // creature 41 and the others hold nobody.
            user.setZuvuvorDungeonSlot(slot, slot < c.filled ? 41 + slot : 0);
            // The first `rarityOne` creatures get rarity 1 and the rest 2, so 4 of 5 leaves one
            // creature that spoils the condition.
            creatures[static_cast<std::size_t>(slot)]->setRarity(slot < c.rarityOne ? 1 : 2);
        }
        tested.clear();
        battle->recvDungeonZuvuvorClear(reply.data());
        // The vectors are compared in order, so 1054 has to be tested ahead of the stage's own
        // condition.
        EXPECT_EQ(tested, c.tested);
    }
}

TEST_F(BattleZuvuvorDungeonTest, AFreeEntryCostsNoGems) {
    setting(E_SETTING::ZUVUVOR_DUNGEON_RESPAWN_COUNT, 5.0f);
    UserInfo& user = UserInfo::getInstance();
    // Two of five free entries are used, so this clear takes the third.
    user.setZuvuvorDungeonFreeUsed(2);
    user.setGoods(2, 1000);
    answerClear(900);
    battle->sendDungeonZuvuvorClear(true);
    ASSERT_TRUE(awaitThat([&] { return user.getZuvuvorDungeonFreeUsed() == 3; }));
    EXPECT_EQ(user.getZuvuvorDungeonPaidUsed(), 0);
    // The reply says 900, yet the balance stays at 1000: for a free entry the reply's gem figure
    // is not taken over.
    EXPECT_EQ(user.getGoods(2), 1000u);
}

TEST_F(BattleZuvuvorDungeonTest, AClearNeverReadablyAnsweredCountsNothingAndGoesBackToTheDungeonsPopup) {
    // With no free entries the clear would count as a paid one, so a reply wrongly accepted would
    // show as a paid entry and a balance of 900.
    setting(E_SETTING::ZUVUVOR_DUNGEON_RESPAWN_COUNT, 0.0f);
    UserInfo& user = UserInfo::getInstance();
    // A well-formed reply from which the unanswered variants are derived.
    const std::string good = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_clearDungeonZuvuvorReplyDirect(fbb, 127, 900, 1, nullptr, nullptr);
    });
    // The dungeon's popup reads its stages as it opens.
    server.route("GET", "/v0/user/dungeon/zuvuvor/55", support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                                                return proto::Createproto_readDungeonZuvuvorReply(fbb);
                                                                            })});
    for (const support::UnansweredReply& c : support::unansweredReplies(good)) {
        SCOPED_TRACE(c.outcome);
        user.setGoods(2, 1000);
        user.setZuvuvorDungeonPaidUsed(0);
        server.route("POST", "/v0/user/dungeon/zuvuvor/clear", c.reply);
        battle->sendDungeonZuvuvorClear(true);
        // The popup's appearance marks the end of the failed clear, so the counters are read after
        // the handling and not before it.
        ASSERT_TRUE(awaitThat([] { return GameSceneUI::getInstance()->getPopup("DungeonZuvuvorPopup") != nullptr; }));
        EXPECT_EQ(user.getZuvuvorDungeonPaidUsed(), 0);
        EXPECT_EQ(user.getGoods(2), 1000u);
        // Were the popup left open, the next pass would find it at once and check the counters too
        // early.
        GameSceneUI::getInstance()->allPopupClose(false);
    }
}

TEST_F(BattleZuvuvorDungeonTest, ALossShowsAtOnceCountsOnCloseAndTheSecondUnlocksTheOffer) {
    auto* offer = new InfoNewTimingPackage();
    offer->setType(14);
    // The offer is tied to stage 24 and, through the second value, to 2 losses, so the first loss
    // must not trigger it.
    offer->setValue1(kStage);
    offer->setValue2(2);
    offer->setPackageID(7001);
    GameManager::getInstance().packages().newTimingPackageList.adopt(offer);
    server.route("POST", "/v1/updateTimingData", support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                                           return proto::Createproto_updateTimingDataReply(fbb, 127);
                                                                       })});
    server.route("GET", "/v0/limitpackagelist/55", support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                                          return proto::Createproto_readLimitPackageReply(fbb);
                                                                      })});

    // After this first loss the count is 1 both in UserInfo and in the stored key, and the
    // dungeon's popup is back on screen.
    loseAndClose();
    EXPECT_EQ(battle->dungeonTime, 0.0);
    EXPECT_EQ(UserInfo::getInstance().getDungeonZuvuvorFailCount(kStage), 1);
    EXPECT_EQ(platform::UserDefault::getInstance().getIntegerForKey("dungeon_zuvuvor_24_fail"), 1);
    EXPECT_EQ(UserInfo::getInstance().getZuvuvorPrevFailStage(), kStage);
    EXPECT_NE(GameSceneUI::getInstance()->getPopup("DungeonZuvuvorPopup"), nullptr);

    loseAndClose();
    EXPECT_EQ(platform::UserDefault::getInstance().getIntegerForKey("dungeon_zuvuvor_24_fail"), 2);
    ASSERT_TRUE(awaitSent("/v1/updateTimingData", 1));
    // Kept in a named local because `report` points into the first request's body. That first
    // report already carries a 2, so it belongs to the second loss.
    const std::vector<support::RecordedRequest> reports = sent("/v1/updateTimingData");
    const auto* report = flatbuffers::GetRoot<proto::proto_updateTimingData_v1>(reports[0].body.data());
    EXPECT_EQ(static_cast<int>(report->type()), 14);
    EXPECT_EQ(report->value1(), 24u);
    EXPECT_EQ(report->value2(), 2u);
    // A loss must not be reported as a clear, even after two of them.
    EXPECT_TRUE(sent("/v0/user/dungeon/zuvuvor/clear").empty());
}

TEST_F(BattleZuvuvorDungeonTest, TheNextWaveComesWhenTheCurrentOneIsWiped) {
    stage->setBattleType(2);
    stage->setWaveIdx(5);
    // The start times form the waves: two enemies at 0, two at 8 and one at 16.
    const std::vector<Character*> enemies = waitingEnemies({0.0f, 0.0f, 8.0f, 8.0f, 16.0f});
    enemies[0]->setState(CharacterNode::STATE_DIE);
    battle->killEnemyZuvuvorDungeon(enemies[0]);
    // One enemy of the first wave still stands, so the second wave keeps its start time of 8.
    EXPECT_EQ(enemies[2]->respawnTime, 8.0f);
    enemies[1]->setState(CharacterNode::STATE_DIE);
    battle->killEnemyZuvuvorDungeon(enemies[1]);
    // Wiping the first wave pulls the whole group at 8 forward to 0. The enemy at 16 must keep its
    // time, or two waves would arrive together.
    EXPECT_EQ(enemies[2]->respawnTime, 0.0f);
    EXPECT_EQ(enemies[3]->respawnTime, 0.0f);
    EXPECT_EQ(enemies[4]->respawnTime, 16.0f);
    // Enemies still waiting for their wave count as left to fight, so an empty field between waves
    // is no win.
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
}

// "No next group yet" is a start time of 0: a standing first group does not hold back the group
// after a wiped one.
TEST_F(BattleZuvuvorDungeonTest, AStandingFirstGroupLetsTheGroupAfterAWipedOneIn) {
    stage->setBattleType(2);
    stage->setWaveIdx(5);
    // Four waves of one enemy each, so a single death wipes a wave.
    const std::vector<Character*> enemies = waitingEnemies({0.0f, 8.0f, 16.0f, 24.0f});
    // Pausing everyone first makes it visible which enemy the kill lets in.
    for (Character* enemy : enemies) enemy->pauseCharacter();
    // The wave at 8 falls while the enemy at 0 still stands; the wave at 16 comes in and the one
    // at 24 stays paused with its time unchanged.
    enemies[1]->setState(CharacterNode::STATE_DIE);
    battle->killEnemyZuvuvorDungeon(enemies[1]);
    EXPECT_EQ(enemies[2]->respawnTime, 0.0f);
    EXPECT_FALSE(enemies[2]->paused);
    EXPECT_EQ(enemies[3]->respawnTime, 24.0f);
    EXPECT_TRUE(enemies[3]->paused);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
}

}  // namespace
