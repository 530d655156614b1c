// The defense dungeon: wave clears, the lost tower and the clear reply's price.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/field_noti.h"
#include "battle/game_effect.h"
#include "content_clears_generated.h"
#include "content_clear_field.h"
#include "dungeon_generated.h"
#include "net/messages/packet_manager.h"
#include "platform/scene/label.h"
#include "reward_generated.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/zub_label.h"
#include "ui/cell_item.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kClearPath = "/v0/user/dungeonDefence/clear";

// Each test starts in wave 1 of 3 with one enemy per wave on the field, so a single kill clears a
// wave.
class BattleDefenseTest : public ContentClearTest {
protected:
    void SetUp() override {
        ContentClearTest::SetUp();
        standAt(1003, 1003, 14);
        battle->setDefenseWeek(2);
        battle->setDefenseIndex(5);
        battle->setDefenseWave(1);
        for (int wave = 1; wave <= 3; ++wave) {
            Character* enemy = place(Character::create(monster(200 + wave), false, CharacterNode::PLACE_DEFENSE, false),
                                     false, {600.0f, 100.0f * static_cast<float>(wave)});
            // The group ties the enemy to its wave; vector index 0 holds wave 1.
            enemy->setWaveGroup(wave);
            waves.push_back(enemy);
        }
        battle->setBattleState(Battle::kStateRunning);
    }
    // The used free clears and the gems belong to the shared UserInfo, so they are reset for later
    // tests.
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.relicDefence = {};
        user.setGoods(2, 0);
        ContentClearTest::TearDown();
    }

    // Waves count from 1. The enemy is set dying before the battle is told, so the wave no longer
    // has a living one when the battle looks.
    void clearWave(int wave) {
        Character* enemy = waves[static_cast<std::size_t>(wave - 1)];
        enemy->setState(CharacterNode::STATE_DIE);
        battle->killEnemyDefense(enemy);
    }
    // The result is captured by value because the reply is built later, when the request arrives.
    void answerClear(int result) {
        answer(kClearPath, [result](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_clearDungeonDefenceReply(fbb, result);
        });
    }
    static GameEffect* overlay() { return GameSceneUI::getInstance()->getGameEffect(); }
    // Gives an empty string while no title label exists, so a missing banner fails the comparison
    // instead of crashing.
    static std::string banner() {
        const ZubNode::ZubLabel* title = GameSceneUI::getInstance()->getFieldNoti()->getTitleLabel();
        return title != nullptr ? title->getString() : std::string();
    }

    std::vector<Character*> waves;
};

// The banner names the wave that starts, not the one just cleared: clearing wave 1 shows 2/3.
TEST_F(BattleDefenseTest, OnlyTheThirdWaveClearSendsTheClear) {
    answerClear(127);
    clearWave(1);
    EXPECT_EQ(banner(), "WAVE 2/3");
    EXPECT_EQ(battle->defenseWave, 2);
    clearWave(2);
    EXPECT_EQ(banner(), "WAVE 3/3");
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
    clearWave(3);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
    ASSERT_TRUE(awaitSent(kClearPath, 1));
    // Counted after the third clear has gone out, so an earlier request would make it 2 or more.
    EXPECT_EQ(sent(kClearPath).size(), 1u) << "waves 1 and 2 sent nothing";
    // The weekday and level are the 2 and 5 given in SetUp.
    const auto* body = firstSent<proto::proto_clearDungeonDefence>(kClearPath);
    EXPECT_EQ(body->weekday(), 2u);
    EXPECT_EQ(body->level_index(), 5u);
    EXPECT_EQ(body->success(), 1u);
}

TEST_F(BattleDefenseTest, AFallenBuildingShowsTheLostPageAtOnceAndReportsTheLoss) {
    answerClear(127);
    // The page and the quest entry are checked before any waiting, so they cannot depend on the
    // server's reply.
    battle->sendDungeonDefenseClear(false);
    EXPECT_EQ(overlay()->getEffectType(), GameEffect::DEFENSE_FAIL);
    EXPECT_TRUE(overlay()->getAdditionalInfoLabel()->isVisible());
    EXPECT_EQ(overlay()->getAdditionalInfoLabel()->getString(), "common_945");
    EXPECT_EQ(quests, (std::vector<std::string>{"pass 1003 +1"}));
    ASSERT_TRUE(awaitSent(kClearPath, 1));
    EXPECT_EQ(firstSent<proto::proto_clearDungeonDefence>(kClearPath)->success(), 0u);
}

// A price out of the gems' range (the settings may hold any number) takes nothing below 0 and
// everything held above it.
TEST_F(BattleDefenseTest, AWonRunPaysTheGemPriceOnceTheFreeClearsAreUsed) {
    setting(E_SETTING::DEF_DUNGEON_RESPAWN_COUNT, 3.0f);
    // With three free clears, the run after two used ones costs nothing. After three, the price is
    // the base plus the step for each of the 2 paid clears: 100 + 2 * 50 = 200, leaving 800 of
    // 1000. A price of -500 takes nothing, and 1.0e12 takes all 1000 instead of wrapping around.
    const struct {
        int freeUsed;
        float base;
        float step;
        unsigned int gemsLeft;
    } cases[] = {{2, 100.0f, 50.0f, 1000}, {3, 100.0f, 50.0f, 800}, {3, -500.0f, 0.0f, 1000}, {3, 1.0e12f, 0.0f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.freeUsed) + " " + std::to_string(c.base));
        setting(static_cast<E_SETTING>(148), c.base);
        setting(static_cast<E_SETTING>(149), c.step);
        UserInfo& user = UserInfo::getInstance();
        // The free clears used come first, then the paid ones.
        user.relicDefence = {c.freeUsed, 2};
        user.setGoods(2, 1000);
        quests.clear();
        battle->recvDungeonDefenseClear([] {
            // Static because the returned pointer looks into the builder's buffer, which must
            // outlive the lambda. Since it is reused by each case, it has to be cleared first.
            static flatbuffers::FlatBufferBuilder fbb;
            fbb.Clear();
            fbb.Finish(proto::Createproto_clearDungeonDefenceReply(fbb, 127));
            return reinterpret_cast<const char*>(fbb.GetBufferPointer());
        }());
        EXPECT_EQ(user.getGoods(2), c.gemsLeft);
        EXPECT_EQ(overlay()->getEffectType(), GameEffect::DEFENSE_CLEAR);
        EXPECT_EQ(quests, (std::vector<std::string>{"guild 7 +1", "pass 1003 +1", "daily 1003 +1"}));
    }
}

TEST_F(BattleDefenseTest, AWonRunTestsTheRewardPortraitWithTheGradeAndShowsEachReward) {
    std::vector<std::string> checks;
    PacketManager::screens().checkPortraitCondition = [&checks](int trigger, int value, int extra) {
        checks.push_back(std::to_string(trigger) + " " + std::to_string(value) + " " + std::to_string(extra));
    };
    static flatbuffers::FlatBufferBuilder fbb;
    fbb.Clear();
    // The piece has index 1101, unique id 7001 and grade 5; the checks below look for each of
    // these in a different place.
    const auto piece = proto::Createproto_equipmentResource(fbb, 1101, 7001, 5, 2);
    const auto item = proto::Createproto_goodsResource(fbb, 3, 401, 2);
    // FlatBuffers needs nested tables finished before their parent, so the piece and the goods are
    // built ahead of the wrappers.
    const std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards = {
        proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_equipmentResource, piece.Union()),
        proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource, item.Union())};
    fbb.Finish(proto::Createproto_clearDungeonDefenceReplyDirect(fbb, 127, &rewards));
    battle->recvDungeonDefenseClear(reinterpret_cast<const char*>(fbb.GetBufferPointer()));
    // Takes the piece with this unique id out of the shared user state again.
    UserInfo::getInstance().subEquip(7001);
    // The piece's grade, not its table index; a reward that is no equipment tests with 0.
    EXPECT_EQ(checks, (std::vector<std::string>{"1013 5 0", "1013 0 0"}));

    // The won page shows each reward by its type, index and count alone.
    const StructReward& shown = dynamic_cast<CellItem*>(overlay()->getRewardCell(0))->getReward();
    EXPECT_EQ(shown.type, 5);
    EXPECT_EQ(shown.index, 1101);
    EXPECT_EQ(shown.count, 1);
    EXPECT_EQ(shown.grade, 0);
    EXPECT_EQ(shown.uniqueId, 0u);
    EXPECT_EQ(dynamic_cast<CellItem*>(overlay()->getRewardCell(1))->getRewardIndex(), 401);
}

// All three waves are won, so the lost page can only come from the reply's result, 5 instead of
// the 127 used for success.
TEST_F(BattleDefenseTest, AFailedReplyShowsTheLostPageWithoutAnAlert) {
    answerClear(5);
    clearWave(1);
    clearWave(2);
    clearWave(3);
    // The page depends on the reply here, so the test has to wait for it, unlike the loss reported
    // by a fallen building.
    ASSERT_TRUE(awaitUntil([] { return overlay()->getEffectType() == GameEffect::DEFENSE_FAIL; }));
    EXPECT_EQ(alertText(), "");
}

}  // namespace
