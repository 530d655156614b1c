// The tower floor: its clock, the boss floor's stored damage and the clear request's replies.
#include <gtest/gtest.h>

#include "battle/game_effect.h"
#include "content_run_field.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_dungeon_tower.h"
#include "data/game_manager.h"
#include "dungeon_generated.h"
#include "reward_generated.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/main_thread_pump.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kTowerClear = "/v1/user/dungeonTower/clear";

// Fixture for the tower tests. SetUp puts the player on level 2, floor 4 of a two-floor tower with
// a running battle. A test then scripts the server's reply with answerClear, drives the battle,
// waits for the request or its reply, and reads the request back through lastClear.
class BattleTowerTest : public ContentRunTest {
protected:
    void SetUp() override {
        ContentRunTest::SetUp();
        // These texts surface in the toasts that the reply code table expects. The %d is filled
        // with the reply code, so code 0 reads "Error 0".
        Language::SetTextTable(0, {{"common_2179", "Tower closed"}, {"common_1004", "Error %d"},
                                   {"common_2140", "Read again"}, {"common_2141", "Level closed"},
                                   {"common_2142", "No entries"}, {"common_2143", "Season over"}});
        standAt(1000, 1000, 8);
        UserInfo& user = UserInfo::getInstance();
        user.setDungeonTowerLevel(2);
        user.setDungeonTowerFloor(4);
        user.setDungeonBossDamage(0);
        // Floor 4 is an ordinary floor and floor 5 the boss floor. Stage index 205 is also the
        // boss entry's idx, which ties the 1.5 health factor to floor 5.
        addStage(2, 4, 1, 204, 120);
        addStage(2, 5, 2, 205, 120);
        auto* boss = new InfoDungeonTowerBoss();
        boss->setIdx(205);
        boss->setCHpProb(1.5f);
        GameManager::getInstance().dungeons().towerBossList.adopt(boss);
        battle->setBattleState(Battle::kStateRunning);
    }
    // The tables and the user are singletons that outlive a test, so whatever SetUp or a clear
    // reply wrote here is put back before the next test runs.
    void TearDown() override {
        GameManager& data = GameManager::getInstance();
        data.dungeons().towerStageList.clear();
        data.dungeons().towerBossList.clear();
        UserInfo& user = UserInfo::getInstance();
        user.setDungeonTowerLevel(0);
        user.setDungeonTowerFloor(0);
        user.setDungeonBossDamage(0);
        user.setGoods(2, 0);
        ContentRunTest::TearDown();
    }
    static void addStage(int level, int floor, int type, int stageIdx, int limit) {
        auto* stage = new InfoDungeonTowerStage();
        stage->setLevel(level);
        stage->setFloor(floor);
        stage->setType(type);
        stage->setStageIdx(stageIdx);
        stage->setLimitTime(limit);
        GameManager::getInstance().dungeons().towerStageList.adopt(stage);
    }
    // The lambda captures by value because it may run after this function has returned. The
    // defaults suit tests where only the result code matters, and the reward list is always empty.
    void answerClear(std::int32_t result, std::uint32_t gems = 0, std::int32_t freeCount = 0, std::int32_t paidCount = 0) {
        answer(kTowerClear, [=](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards;
            return proto::Createproto_clearDungeonTower_v1ReplyDirect(fbb, result, gems, freeCount, paidCount, &rewards);
        });
    }
    // Gives the newest clear request, or null when none was sent. Await the send first. The result
    // points into lastBody, so the next call invalidates it.
    const proto::proto_clearDungeonTower_v1* lastClear() {
        const auto requests = sent(kTowerClear);
        if (requests.empty()) return nullptr;
        lastBody = requests.back().body;
        return flatbuffers::GetRoot<proto::proto_clearDungeonTower_v1>(lastBody.data());
    }
    static GameEffect* overlay() { return GameSceneUI::getInstance()->getGameEffect(); }

    // Keeps the request's bytes alive after lastClear returns, since a FlatBuffers root is a view
    // into its buffer and not a copy.
    std::string lastBody;
};

TEST_F(BattleTowerTest, TheClockRunningOutEndsTheFloorOnceWithAFailure) {
    answerClear(74);
    enemyAt(11, {300, 300}, 1000);
    // A 0.5 second step overshoots the 0.3 left, so plain subtraction would leave -0.2. This makes
    // the check for exactly 0 meaningful.
    battle->towerTime = 0.3;
    GameSceneUI* hud = GameSceneUI::getInstance();
    hud->setFieldUI();
    ASSERT_NE(hud->panelTimeLabel, nullptr);

    battle->updatePlayTower(0.5f);

    // The clock stops at exactly 0, and the HUD's clock reads it.
    EXPECT_EQ(battle->towerTime, 0.0);
    EXPECT_EQ(hud->panelTimeLabel->getString(), "00:00");
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
    ASSERT_TRUE(awaitSent(kTowerClear, 1));
    const auto* body = lastClear();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->tower_level(), 2u);
    EXPECT_EQ(body->floor(), 4u);
    EXPECT_EQ(body->boss_damage(), 0u);
    EXPECT_FALSE(body->success());

    // Ended, a kill reports nothing more.
    battle->Battle::killEnemyTower(nullptr);
    // The requests are counted only after the reply has arrived, which gives a wrongly sent second
    // one time to show up.
    ASSERT_TRUE(awaitReply());
    EXPECT_EQ(sent(kTowerClear).size(), 1u);
}

TEST_F(BattleTowerTest, OnTheDamageTestFieldTheClockEndsTheRunWithoutARequest) {
    scene()->setDamageTestField(true);
    battle->towerTime = 0.3;
    battle->updatePlayTower(0.5f);
    // The flag is switched off before the checks, so it is already reset whatever they find.
    scene()->setDamageTestField(false);

    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
    EXPECT_EQ(battle->towerTime, 0.0);
    EXPECT_EQ(loadingShows, 0);
    EXPECT_TRUE(sent(kTowerClear).empty());
}

TEST_F(BattleTowerTest, ABossFloorStartsFromTheStoredDamageAndReportsItsOwnOnAFailure) {
    UserInfo& user = UserInfo::getInstance();
    user.setDungeonTowerFloor(5);
    user.setDungeonBossDamage(400000);
    Character* boss = enemyAt(12, {300, 300}, 1000000);

    battle->Battle::setEnemyInfo_DungeonTower();
    // The table factor scales the base health, 1000000 * 1.5 = 1500000, and the stored 400000 then
    // comes off the current health only, leaving 1100000.
    EXPECT_EQ(boss->getMaxHP(), 1500000);
    EXPECT_EQ(boss->currentHP, 1100000);

    // The damage dealt over all attempts is stored and sent.
    answerClear(74);
    boss->currentHP = 1000000;
    battle->sendDungeonTowerClear(false);
    // The total is maximum minus current health, 1500000 - 1000000 = 500000. It already contains
    // the earlier 400000, so adding it to the stored value would count that part twice.
    EXPECT_EQ(user.getDungeonBossDamage(), 500000);
    ASSERT_TRUE(awaitSent(kTowerClear, 1));
    EXPECT_EQ(lastClear()->boss_damage(), 500000u);
    ASSERT_TRUE(awaitReply());

    // A success sends none.
    battle->setBattleState(Battle::kStateRunning);
    battle->sendDungeonTowerClear(true);
    ASSERT_TRUE(awaitSent(kTowerClear, 2));
    EXPECT_EQ(lastClear()->boss_damage(), 0u);
    EXPECT_TRUE(lastClear()->success());
}

TEST_F(BattleTowerTest, StoredDamageBeyondTheBossesHealthLeavesItKillableAndSaturatesTheField) {
    UserInfo& user = UserInfo::getInstance();
    user.setDungeonTowerFloor(5);
    user.setDungeonBossDamage(9'000'000'000LL);
    Character* boss = enemyAt(12, {300, 300}, 1000000);
    battle->Battle::setEnemyInfo_DungeonTower();
    // The stored damage far exceeds the 1500000 maximum. Health stops at 1 rather than going to
    // zero or below, so a final hit can still kill the boss.
    EXPECT_EQ(boss->currentHP, 1);

    answerClear(74);
    // The damage becomes 6000000000 - 1 = 5999999999, more than the request's unsigned 32-bit
    // field can hold. It must cap at 4294967295, as a plain cast would wrap to 1705032703.
    boss->setMaxHp(6'000'000'000LL);
    boss->currentHP = 1;
    battle->sendDungeonTowerClear(false);
    ASSERT_TRUE(awaitSent(kTowerClear, 1));
    EXPECT_EQ(lastClear()->boss_damage(), 4294967295u);
}

TEST_F(BattleTowerTest, TheLastKillSendsASuccessAndItsReplyRaisesTheFloorAndQueuesTheClearPage) {
    answerClear(127, 340, 2, 1);
    Character* enemy = enemyAt(11, {300, 300}, 1000);
    // The only enemy is already dying when its kill is reported, so no living enemy remains and
    // the floor counts as cleared.
    enemy->setState(CharacterNode::STATE_DIE);
    battle->Battle::killEnemyTower(enemy);
    ASSERT_TRUE(awaitSent(kTowerClear, 1));
    EXPECT_TRUE(lastClear()->success());
    ASSERT_TRUE(awaitReply());

    UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.getDungeonTowerFloor(), 5);
    EXPECT_EQ(user.getGoods(2), 340u);
    EXPECT_EQ(user.getDungeonTowerFreeCount(), 2);
    EXPECT_EQ(user.getDungeonTowerPaidCount(), 1);
    EXPECT_EQ(overlay()->getEffectType(), GameEffect::TOWER_CLEAR);

    // Closing the page hides the overlay and reads the tower again.
    overlay()->onClick_Close();
    // Comparing the whole list also proves that the success reply itself raised no toast and hid
    // no popup.
    EXPECT_EQ(shown, std::vector<std::string>{"tower show false"});
}

TEST_F(BattleTowerTest, TheRepliesCodesEachLeadTheirOwnWay) {
    // Each row gives the reply code, the success flag sent, the floor afterwards, the popup calls
    // in order and the overlay page, where -1 means unchanged. The 127 row sends a failure yet
    // still expects floor 5, so the floor follows the reply code and not the flag.
    const struct {
        std::int32_t code;
        bool success;
        int floor;
        std::vector<std::string> shown;
        int page;
    } cases[] = {
        {127, false, 5, {}, -1},
        {74, false, 4, {}, GameEffect::TOWER_FAIL},
        {2, false, 4, {"toast Tower closed", "tower hide true"}, -1},
        {10, false, 4, {"toast Read again", "tower show true"}, -1},
        {11, false, 4, {"toast Level closed", "tower hide true"}, -1},
        // Out of entries the popup closes but the player stays on the tower field.
        {15, false, 4, {"toast No entries", "tower hide false"}, -1},
        {51, false, 4, {"toast Season over", "tower hide true"}, -1},
        {0, false, 4, {"toast Error 0", "tower hide true"}, -1},
        {99, false, 4, {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Rows share one battle and one user, so the floor, the call list and the overlay are
        // reset first. Without this, the floor 5 left by the 127 row would leak into the next one.
        UserInfo::getInstance().setDungeonTowerFloor(4);
        shown.clear();
        overlay()->clearQueue();
        overlay()->hidePopup();
        // The effect type is compared with its value from before the send, because an earlier
        // row's page may still be recorded there after hiding.
        const int pageBefore = overlay()->getEffectType();
        answerClear(c.code);
        battle->setBattleState(Battle::kStateRunning);
        // The counter runs on across rows, so it is read before sending. A further hide marks this
        // row's reply as handled, even for code 99, which shows nothing to wait for.
        const int hidesBefore = loadingHides;
        battle->sendDungeonTowerClear(c.success);
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return loadingHides > hidesBefore; }));
        EXPECT_EQ(UserInfo::getInstance().getDungeonTowerFloor(), c.floor);
        EXPECT_EQ(shown, c.shown);
        // A failed run the server accepts shows no page.
        EXPECT_EQ(overlay()->getEffectType(), c.page >= 0 ? c.page : pageBefore);
        EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
    }
}

}  // namespace
