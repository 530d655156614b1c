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
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "event_generated.h"
#include "guild_generated.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/zub_label.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kGuildRaidPath = "/v0/user/dungeon/guildraid/finishGuildRaidTile";
constexpr const char* kGMRaidPath = "/v0/user/event/updateGMRaid";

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
        battle->setBattleState(Battle::kStateRunning);
    }
    void TearDown() override {
        UserInfo::getInstance().getGuildInfo()->setIdx(0);
        ContentClearTest::TearDown();
    }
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
    const proto::proto_finishGuildRaidTile* reported() {
        if (!awaitSent(kGuildRaidPath, 1)) return nullptr;
        return firstSent<proto::proto_finishGuildRaidTile>(kGuildRaidPath);
    }
};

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

TEST_F(BattleGuildRaidTest, TheLastBossDownSendsTheTileWithTheDamage) {
    heroesWith({100.7, 200.6, 300.9});
    Character* boss = place(Character::create(monster(501), false, CharacterNode::PLACE_GUILD_RAID, false), false,
                            {600, 300});
    boss->setState(CharacterNode::STATE_DIE);
    battle->killEnemyGuildRaid(boss);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
    const auto* body = reported();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->guild_index(), 31u);
    EXPECT_EQ(body->tile(), 4u);
    EXPECT_EQ(body->damage(), 600u);
    GameEffect* overlay = GameSceneUI::getInstance()->getGameEffect();
    ASSERT_TRUE(awaitUntil([&] { return overlay->getEffectType() == GameEffect::GUILD_RAID_CLEAR; }));
    EXPECT_EQ(quests, (std::vector<std::string>{"pass 1017 +1"}));
    step(1.7f);
    EXPECT_EQ(overlay->getRaidDamageCell()->getPointLabel()->getString(), "600");
}

TEST_F(BattleGuildRaidTest, AFrameOvershootingTheLimitBy29SecondsOrMoreIsNotReported) {
    battle->guildRaidTime = 0.5;
    battle->updatePlayGuildRaid(30.0f);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
    EXPECT_EQ(alertText(), "common_1373|common_711");
    EXPECT_FALSE(awaitSent(kGuildRaidPath, 1));
    pressAlert();
    EXPECT_NE(GameSceneUI::getInstance()->getPopup("TownGuildRaidPopup"), nullptr);
}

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
        GameManager::getInstance().dungeons().gmRaidList.adopt(raid);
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
        answer(kGMRaidPath, [result](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_clearEventGMRaidReply(fbb, result);
        });
    }

    std::vector<Character*> enemies;
};

TEST_F(BattleGMRaidTest, EveryEnemyTakesTheRecordsHpBehindATimedShield) {
    battle->setEnemyInfo_DungeonGMRaid();
    for (Character* enemy : enemies) {
        EXPECT_EQ(enemy->getMaxHP(), 5'000'000);
        EXPECT_EQ(enemy->currentHP, 5'000'000);
        for (int kind : {109, 108}) {
            SCOPED_TRACE(kind);
            EXPECT_TRUE(enemy->isEffectSkill(kind));
            const EffectSkill* effect = enemy->findEffectBuffSkill(nullptr, static_cast<E_CHARACTER_EFFECT>(kind));
            if (effect != nullptr) {
                EXPECT_FLOAT_EQ(effect->getTime(), 8.0f);
            }
        }
    }
}

TEST_F(BattleGMRaidTest, TheRequestGoesOutWithTheOriginalNamesAndNoGMText) {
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
        static flatbuffers::FlatBufferBuilder fbb;
        fbb.Clear();
        fbb.Finish(proto::Createproto_clearEventGMRaidReply(fbb, result));
        return reinterpret_cast<const char*>(fbb.GetBufferPointer());
    };
    battle->recvDungeonGMRaidClear(reply(0));
    EXPECT_EQ(alertText(), "common_994|common_764");
    pressAlert();
    EXPECT_NE(GameSceneUI::getInstance()->getPopup("GmRaidPopup"), nullptr);

    battle->recvDungeonGMRaidClear(reply(74));
    EXPECT_EQ(overlay->getEffectType(), GameEffect::GM_RAID_FAIL);
    overlay->hidePopup();

    EXPECT_FALSE(GameSceneUI::getInstance()->getMailAlarm());
    battle->recvDungeonGMRaidClear(reply(127));
    EXPECT_EQ(overlay->getEffectType(), GameEffect::GM_RAID_CLEAR);
    EXPECT_TRUE(GameSceneUI::getInstance()->getMailAlarm());
}

}  // namespace
