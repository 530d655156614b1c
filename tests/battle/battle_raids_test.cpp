// The guild raid and the GM raid runs: the damage report, the time-out rule and the replies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/e_character_effect.h"
#include "battle/effect_skill.h"
#include "battle/cell_pet_dungeon_point.h"
#include "battle/game_effect.h"
#include "content_clears_generated.h"
#include "content_clear_field.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "event_generated.h"
#include "guild_generated.h"
#include "net/messages/packet_manager.h"
#include "platform/core/random.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/zub_label.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The same path is used to register the fixed reply and to look up what was sent, so a mismatch
// with the path the battle posts to would leave the waits without a request.
constexpr const char* kGuildRaidPath = "/v0/user/dungeon/guildraid/finishGuildRaidTile";
constexpr const char* kGMRaidPath = "/v0/user/event/updateGMRaid";

// The player stands on content 1101 in guild 31 with tile 4 chosen, and the report test reads the
// values 31 and 4 back from the request body. The reply defaults to result 1, and a test that
// needs another result registers its own before sending.
class BattleGuildRaidTest : public ContentClearTest {
protected:
    void SetUp() override {
        ContentClearTest::SetUp();
        standAt(1101, 1101, 102);
        UserInfo::getInstance().getGuildInfo()->setIdx(31);
        battle->setGuildRaidTile(4);
        answer(kGuildRaidPath, [](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_guildRaidResultReply(fbb, 1);
        });
        // The battle starts as running so that a later kStateEnded can come only from the call
        // under test.
        battle->setBattleState(Battle::kStateRunning);
    }
    // The guild index lives in the UserInfo singleton and would carry over into the next test, so
    // it goes back to 0 before the base fixture tears down.
    void TearDown() override {
        UserInfo::getInstance().getGuildInfo()->setIdx(0);
        ContentClearTest::TearDown();
    }
    // One hero is placed per damage value, with ids counting up from 101 and 50 units between
    // neighbours. The damage is planted directly, so no fighting is needed to reach an exact sum.
    void heroesWith(const std::vector<double>& damages) {
        int n = 0;
        for (double damage : damages) {
            Character* fighter = place(Character::create(hero(101 + n), true, CharacterNode::PLACE_GUILD_RAID, false),
                                       true, {100.0f + 50.0f * static_cast<float>(n), 100.0f});
            fighter->setState(CharacterNode::STATE_IDLE);
            fighter->setTempSendDamage(damage);
            ++n;
        }
    }
    // Waits for one request to the tile path and returns its decoded body, or nullptr when none
    // arrives. Callers must assert on the pointer before reading fields.
    const proto::proto_finishGuildRaidTile* reported() {
        if (!awaitSent(kGuildRaidPath, 1)) return nullptr;
        return firstSent<proto::proto_finishGuildRaidTile>(kGuildRaidPath);
    }
};

// The running sum loses its fraction after each addition: 100.7 gives 100, then 300.6 gives 300,
// then 600.9 gives 600, where a single cut at the end would give 602. In the second case
// 4,000,000,000 plus 1,000,000,000 passes the 32-bit range and stays at 4,294,967,295, and the
// last 1.0 must not wrap it round to zero.
TEST_F(BattleGuildRaidTest, TheDamageTruncatesAfterEachHeroAndSaturatesAtTheTop) {
    const struct {
        const char* name;
        std::vector<double> damages;
        std::uint32_t sum;
    } cases[] = {{"fractions lost hero by hero", {100.7, 200.6, 300.9}, 600u},
                 {"past the 32-bit top", {4'000'000'000.0, 1'000'000'000.0, 1.0}, 4'294'967'295u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        battle->clearMyTeam();
        heroesWith(c.damages);
        EXPECT_EQ(battle->getGuildRaidDamageSum(), c.sum);
    }
}

// The damages 10, 20 and 40 are chosen so that the total tells who was counted: 30 is the team
// hero plus the Zuvuvor, and 70 includes the supporter as well.
TEST_F(BattleGuildRaidTest, ZuvuvorsAlwaysAndSupportersOnlyWhileTheyJoinTheRaidAddTheirDamage) {
    heroesWith({10.0, 20.0, 40.0});
    std::vector<Character*>& team = battle->myTeamList();
    battle->myZuvuvorTeamList().push_back(team[1]);
    battle->mySupportTeamList().push_back(team[2]);
    // The second and third heroes are now in the other two lists, so shrinking the team to one
    // leaves each fighter in exactly one list and nobody is summed twice.
    team.resize(1);
    for (const float joins : {0.0f, 1.0f}) {
        SCOPED_TRACE(joins);
        setting(E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_COMPANY_RAID, joins);
        EXPECT_EQ(battle->getGuildRaidDamageSum(), joins != 0.0f ? 70u : 30u);
    }
    // Back in the team, whose clearing lets go of them.
    for (std::vector<Character*>* moved : {&battle->myZuvuvorTeamList(), &battle->mySupportTeamList()}) {
        team.insert(team.end(), moved->begin(), moved->end());
        moved->clear();
    }
}

TEST_F(BattleGuildRaidTest, TheLastBossDownSendsTheTileWithTheDamage) {
    heroesWith({100.7, 200.6, 300.9});
    Character* boss = place(Character::create(monster(501), false, CharacterNode::PLACE_GUILD_RAID, false), false,
                            {600, 300});
    // The boss is put in its dead state before the kill is reported, and it is the one enemy this
    // test places, so its fall leaves none standing.
    boss->setState(CharacterNode::STATE_DIE);
    battle->killEnemyGuildRaid(boss);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
    const auto* body = reported();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->guild_index(), 31u);
    EXPECT_EQ(body->tile(), 4u);
    EXPECT_EQ(body->damage(), 600u);
    GameEffect* overlay = GameSceneUI::getInstance()->getGameEffect();
    // The page depends on the server's reply, which comes after the request, so the test polls for
    // it instead of checking once.
    ASSERT_TRUE(awaitUntil([&] { return overlay->getEffectType() == GameEffect::GUILD_RAID_CLEAR; }));
    EXPECT_EQ(quests, (std::vector<std::string>{"pass 1017 +1"}));
    step(1.7f);
    EXPECT_EQ(overlay->getRaidDamageCell()->getPointLabel()->getString(), "600");
}

// With 0.5 seconds left, a frame of 30 seconds runs to -29.5. The raid ends with an alert and no
// request, and the way back to the guild raid popup opens once that alert is pressed.
TEST_F(BattleGuildRaidTest, AFrameOvershootingTheLimitBy29SecondsOrMoreIsNotReported) {
    battle->guildRaidTime = 0.5;
    battle->updatePlayGuildRaid(30.0f);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
    EXPECT_EQ(alertText(), "common_1373|common_711");
    // Pending work is settled first. Without that, an empty list could just mean that the request
    // had not gone out yet.
    support::settleMainThread(server);
    EXPECT_TRUE(sent(kGuildRaidPath).empty());
    pressAlert();
    EXPECT_NE(GameSceneUI::getInstance()->getPopup("TownGuildRaidPopup"), nullptr);
}

// Here 0.5 minus 29.5 is exactly -29, and the run is still reported, so the two tests bracket the
// limit between overshoots of 29 and 29.5 seconds. The remaining time is stored as 0, not as the
// negative rest. The server's result is the same 1 as for a kill, yet the page is the damage one,
// so the choice depends on how the run ended.
TEST_F(BattleGuildRaidTest, AFrameJustInsideTheOvershootSendsTheFailure) {
    heroesWith({10.0});
    battle->guildRaidTime = 0.5;
    battle->updatePlayGuildRaid(29.5f);
    EXPECT_EQ(battle->guildRaidTime, 0.0);
    const auto* body = reported();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->damage(), 10u);
    GameEffect* overlay = GameSceneUI::getInstance()->getGameEffect();
    ASSERT_TRUE(awaitUntil([&] { return overlay->getEffectType() == GameEffect::GUILD_RAID_DAMAGE; }));
}

// The time runs out by half a second, far inside the overshoot that would still be reported
// elsewhere, so the absent request is due to the test field flag alone.
TEST_F(BattleGuildRaidTest, OnTheDamageTestFieldTheTimeOutStopsTheRaidWithoutARequest) {
    heroesWith({10.0});
    scene()->setDamageTestField(true);
    battle->guildRaidTime = 0.5;
    battle->updatePlayGuildRaid(1.0f);
    scene()->setDamageTestField(false);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
    EXPECT_EQ(battle->guildRaidTime, 0.0);
    support::settleMainThread(server);
    EXPECT_TRUE(sent(kGuildRaidPath).empty());
}

TEST_F(BattleGuildRaidTest, ARefusedTileAlertsAndLeadsBackToTheRaidPopupWithoutAPage) {
    // Registers result 2 for the path in place of the fixture's 1. The run is sent as a clear, and
    // the refusal must still win: an alert, no page and no quest progress.
    answer(kGuildRaidPath, [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_guildRaidResultReply(fbb, 2);
    });
    heroesWith({10.0});
    battle->sendDungeonGuildRaidClear(true);
    ASSERT_TRUE(awaitUntil([] { return !alertText().empty(); }));
    EXPECT_EQ(alertText(), "common_994|common_1086");
    EXPECT_FALSE(GameSceneUI::getInstance()->getGameEffect()->isVisible());
    EXPECT_TRUE(quests.empty());
    pressAlert();
    EXPECT_NE(GameSceneUI::getInstance()->getPopup("TownGuildRaidPopup"), nullptr);
}

// The player's day 2 and stage 3 match the one raid record in the table, and two monsters, 601 and
// 602, stand ready as enemies. Tests change that record in place through the table before building
// bosses from it.
class BattleGMRaidTest : public ContentClearTest {
protected:
    void SetUp() override {
        ContentClearTest::SetUp();
        standAt(2222, 2222, 104);
        UserInfo& user = UserInfo::getInstance();
        user.setGMRaidDay(2);
        user.setGMRaidStage(3);
        auto* raid = new InfoGMRaid();
        raid->setDay(2);
        raid->setStage(3);
        raid->setHp(5'000'000);
        // The list takes over the record allocated above, so nothing here deletes it. TearDown
        // empties the list.
        GameManager::getInstance().dungeons().gmRaidList.adopt(raid);
        // The shield test expects this 8.0 back as the time of both effects.
        setting(static_cast<E_SETTING>(296), 8.0f);
        for (int n = 0; n < 2; ++n) {
            Character* enemy = place(Character::create(monster(601 + n), false, CharacterNode::PLACE_GM_RAID, false),
                                     false, {600.0f, 100.0f + 100.0f * static_cast<float>(n)});
            enemies.push_back(enemy);
        }
        battle->setBattleState(Battle::kStateRunning);
    }
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.setGMRaidDay(0);
        user.setGMRaidStage(0);
        GameManager::getInstance().dungeons().gmRaidList.clear();
        ContentClearTest::TearDown();
    }
    void answerGMRaid(int result) {
        // The result is captured by value because the lambda runs later, when the request arrives
        // and the parameter is long gone.
        answer(kGMRaidPath, [result](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_clearEventGMRaidReply(fbb, result);
        });
    }

    std::vector<Character*> enemies;
};

// Maximum and current health must both become the record's 5,000,000. Setting just the maximum
// would start the enemies already wounded.
TEST_F(BattleGMRaidTest, EveryEnemyTakesTheRecordsHpBehindATimedShield) {
    battle->setEnemyInfo_DungeonGMRaid();
    for (Character* enemy : enemies) {
        EXPECT_EQ(enemy->getMaxHP(), 5'000'000);
        EXPECT_EQ(enemy->currentHP, 5'000'000);
        for (int kind : {109, 108}) {
            SCOPED_TRACE(kind);
            EXPECT_TRUE(enemy->isEffectSkill(kind));
            const EffectSkill* effect = enemy->findEffectBuffSkill(nullptr, static_cast<E_CHARACTER_EFFECT>(kind));
            // A failed EXPECT_TRUE lets the test go on, so the pointer is checked before it is
            // read.
            if (effect != nullptr) {
                EXPECT_FLOAT_EQ(effect->getTime(), 8.0f);
            }
        }
    }
}

TEST_F(BattleGMRaidTest, TheTwoFinalClassBossesComeNamedAndTintedUnderTheSpeechBanner) {
    InfoGMRaid* raid = GameManager::getInstance().dungeons().gmRaidList.records().front();
    raid->setFinalClassIdx1(1101);
    raid->setFinalClassIdx1Name("gm_boss_a");
    raid->setFinalClassIdx2(1102);
    raid->setFinalClassIdx2Name("gm_boss_b");
    raid->setDefaultLv(30);
    raid->setEvolutionLv(2);
    raid->setReinforceLv(3);
    CharacterTables& characters = GameManager::getInstance().characters();
    // The fixture keeps the rows alive for the bosses once the table lets them go.
    for (int id : {1101, 1102}) {
        InfoUnit* row = hero(id);
        row->retain();
        characters.characterList.adopt(row);
    }
    // The fixture's two monsters stay in the list, so the new bosses are found at positions 2 and
    // 3, counted from this size. The size is asserted before those positions are read.
    const std::size_t before = battle->enemyTeamList().size();

    battle->createEnemyTeam_GMRaid();
    ASSERT_EQ(battle->enemyTeamList().size(), before + 2);
    const char* names[] = {"gm_boss_a", "gm_boss_b"};
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        Character* boss = battle->enemyTeamList()[before + k];
        InfoCharacter* info = boss->getInfo();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->getIdx(), 1101 + static_cast<int>(k));
        EXPECT_EQ(info->getNameKey(), names[k]);
        EXPECT_TRUE(info->getIsTowerEnemy());
        EXPECT_EQ(info->getLevel(), 30);
        EXPECT_EQ(boss->getGroup(), 1);
        EXPECT_EQ(boss->getEquip(), static_cast<int>(k) + 1);
        EXPECT_FLOAT_EQ(boss->getScale(), 4.0f);
    }
    platform::Node* banner = GameSceneUI::getInstance()->getChildByName("GM_TEXT_LAYER");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getLocalZOrder(), 10);
    EXPECT_EQ(banner->getNumberOfRunningActions(), 1u);

    // The report puts the table's names back and takes the banner down.
    answerGMRaid(74);
    battle->sendDungeonGMRaidClear(false);
    // Checked straight after the call and before waiting for the reply, which shows that sending
    // itself takes the banner down and restores the names.
    EXPECT_EQ(GameSceneUI::getInstance()->getChildByName("GM_TEXT_LAYER"), nullptr);
    for (std::size_t k = 0; k < 2; ++k) {
        InfoCharacter* info = battle->enemyTeamList()[before + k]->getInfo();
        EXPECT_EQ(info->getNameKey(), info->getOriginalNameKey());
    }
    ASSERT_TRUE(awaitSent(kGMRaidPath, 1));
    // Waiting for the page lets the reply finish inside this test, before the character table is
    // emptied below.
    ASSERT_TRUE(awaitUntil([] {
        return GameSceneUI::getInstance()->getGameEffect()->getEffectType() == GameEffect::GM_RAID_FAIL;
    }));
    characters.characterList.clear();
}

// With a hero left out, one hero of the table is drawn, at three times its size; only indices from
// 1000 on are compared with the one left out.
TEST_F(BattleGMRaidTest, ALeftOutHeroIsNeverDrawnFromIndex1000On) {
    InfoGMRaid* raid = GameManager::getInstance().dungeons().gmRaidList.records().front();
    CharacterTables& characters = GameManager::getInstance().characters();
    struct Case {
        std::vector<int> heroes;
        int except;
        int drawn;
    };
    // With 1000 left out, 1001 must come up whichever of the two is listed first. In the last case
    // hero 105 is both the sole row and the one left out, and it is still drawn because 105 lies
    // below 1000.
    const Case cases[] = {{{1000, 1001}, 1000, 1001}, {{1001, 1000}, 1000, 1001}, {{105}, 105, 105}};
    for (const Case& c : cases) {
        characters.characterList.clear();
        for (int id : c.heroes) {
            InfoUnit* row = hero(id);
            row->retain();
            characters.characterList.adopt(row);
        }
        raid->setExceptIdx(c.except);
        // Eight fixed seeds repeat the draw, so a hero wrongly kept in the pool has several
        // chances to show up and a failure can be reproduced from the seed in the trace.
        for (std::uint32_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(::testing::Message() << c.except << " seed " << seed);
            platform::Random::seedEngine(seed);
            const std::size_t before = battle->enemyTeamList().size();
            battle->createEnemyTeam_GMRaid();
            // Earlier draws are not removed, so the list grows by one per round and the newest
            // boss is the last entry.
            ASSERT_EQ(battle->enemyTeamList().size(), before + 1);
            Character* drawn = battle->enemyTeamList().back();
            EXPECT_EQ(drawn->getInfo()->getIdx(), c.drawn);
            EXPECT_TRUE(drawn->getInfo()->getIsTowerEnemy());
            EXPECT_FLOAT_EQ(drawn->getScale(), 3.0f);
        }
    }
    EXPECT_EQ(GameSceneUI::getInstance()->getChildByName("GM_TEXT_LAYER"), nullptr);
    characters.characterList.clear();
}

TEST_F(BattleGMRaidTest, TheRequestGoesOutWithTheOriginalNamesAndNoGMText) {
    // The names and the banner are planted by hand here, so the clean-up is tested without
    // building the bosses first.
    for (Character* enemy : enemies) enemy->getInfo()->setNameKey("gm_changed");
    auto* layer = platform::Node::create();
    layer->setName("GM_TEXT_LAYER");
    layer->addChild(platform::Node::create());
    GameSceneUI::getInstance()->addChild(layer);
    answerGMRaid(74);

    battle->sendDungeonGMRaidClear(false);
    EXPECT_EQ(GameSceneUI::getInstance()->getChildByName("GM_TEXT_LAYER"), nullptr);
    for (Character* enemy : enemies) EXPECT_EQ(enemy->getInfo()->getNameKey(), enemy->getInfo()->getOriginalNameKey());
    ASSERT_TRUE(awaitSent(kGMRaidPath, 1));
    const auto* body = firstSent<proto::proto_clearEventGMRaid>(kGMRaidPath);
    EXPECT_EQ(body->day(), 2u);
    EXPECT_EQ(body->stage(), 3u);
    EXPECT_FALSE(body->success());
}

TEST_F(BattleGMRaidTest, EachReplyEndsOnItsPageOrAlert) {
    GameEffect* overlay = GameSceneUI::getInstance()->getGameEffect();
    const auto reply = [](int result) {
        // The returned pointer refers to the builder's own buffer, so the builder has to outlive
        // the lambda call. Clearing it on the next call invalidates the previous reply, which is
        // why each reply is consumed before another is made.
        static flatbuffers::FlatBufferBuilder fbb;
        fbb.Clear();
        fbb.Finish(proto::Createproto_clearEventGMRaidReply(fbb, result));
        return reinterpret_cast<const char*>(fbb.GetBufferPointer());
    };
    // Replies are handed straight to the receiver with no request sent. Result 0 gives an alert
    // that leads to the raid popup, 74 the failure page, and 127 the clear page with the mail
    // alarm and a toast.
    battle->recvDungeonGMRaidClear(reply(0));
    EXPECT_EQ(alertText(), "common_994|common_764");
    pressAlert();
    EXPECT_NE(GameSceneUI::getInstance()->getPopup("GMRaidPopup"), nullptr);

    battle->recvDungeonGMRaidClear(reply(74));
    EXPECT_EQ(overlay->getEffectType(), GameEffect::GM_RAID_FAIL);
    overlay->hidePopup();

    PacketManager::screens().toast = [this](const std::string& text) { toasts.push_back(text); };
    // The alarm is seen to be off first, so finding it on afterwards can be credited to reply 127.
    EXPECT_FALSE(GameSceneUI::getInstance()->getMailAlarm());
    battle->recvDungeonGMRaidClear(reply(127));
    EXPECT_EQ(overlay->getEffectType(), GameEffect::GM_RAID_CLEAR);
    EXPECT_TRUE(GameSceneUI::getInstance()->getMailAlarm());
    EXPECT_EQ(toasts, std::vector<std::string>{"common_1070"});
}

}  // namespace
