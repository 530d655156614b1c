// The contaminated lab: stage monsters, the gauge and its boss, the stage clock and the finish.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "battle/effect_skill.h"
#include "battle/game_effect.h"
#include "content_run_field.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "dungeon_generated.h"
#include "platform/io/user_default.h"
#include "platform/scene/label.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/main_thread_pump.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The scripted server answers this path, and the tests read back the flatbuffer bodies posted to
// it.
constexpr const char* kLabFinish = "/v1/user/dungeon/lab/finishUserDungeonLab";
// Looked up only to prove that a practice run posts nothing here either.
constexpr const char* kLabPractice = "/v0/user/dungeon/lab/finish/testmode";

// Sets up a three-stage lab with boss 30002 and one very sturdy hero, then drives the battle by
// calling its lab methods directly. The lab's progress lives in singletons (user info, dungeon
// tables, stored defaults), so what SetUp puts there and what the runs save must be undone in
// TearDown, or the next test would start from it.
class BattleLabTest : public ContentRunTest {
protected:
    void SetUp() override {
        ContentRunTest::SetUp();
        Language::SetTextTable(0, {{"common_372", "Closed"}, {"common_682", "The lab is closed"},
                                   {"common_994", "Alert"}, {"common_1004", "Error %d"},
                                   {"common_1844", "lab_practice_%d"}, {"common_129", "Stage %d"},
                                   {"common_127", "Floor %d"}, {"common_1440", "Entry rewards"}});
        standAt(1109, 1109, 16);
        // A small kill is worth 10 points and a middle one 50. The tests treat 1000 points as a
        // full gauge and 500 as halfway.
        setting(E_SETTING::LAB_POINT_SM, 10.0f);
        setting(E_SETTING::LAB_POINT_MM, 50.0f);
        // The third stage is the last one: clearing it finishes the run instead of starting a
        // fourth. The table below still holds eight rows, because the spawn test sets stages 5 and
        // 8 directly.
        setting(E_SETTING::LAB_MAX_STAGE, 3.0f);
        for (int id : {11474, 11475, 11476, 11477, 11479}) tableMonster(id);
        tableMonster(30002, true);
        for (int stage = 1; stage <= 8; ++stage) {
            // The row is handed over to the list by adopt, and the fixture never deletes it
            // itself; TearDown empties the list.
            auto* row = new InfoContaminatedLab();
            row->setStage(stage);
            row->setLevel(20 + stage);
            GameManager::getInstance().dungeons().labStageList.adopt(row);
        }
        UserInfo& user = UserInfo::getInstance();
        user.setContaminatedLabBoss(30002);
        user.setContaminatedLabStage(1);
        user.setContaminatedLabPoint(0);
        user.setContaminatedLabPractice(false);
        hero = heroAt(101, {200, 200});
        // The hero outlasts the stages' monsters while the clock is stepped.
        hero->setMaxHp(1'000'000'000'000LL);
        // Two clocks run side by side: labTime covers the current stage and returns to zero with
        // the next one, while labTotalTime is kept for the whole run.
        battle->labTime = 0;
        battle->labTotalTime = 0;
        battle->setBattleState(Battle::kStateRunning);
    }
    void TearDown() override {
        GameManager::getInstance().dungeons().labStageList.clear();
        UserInfo& user = UserInfo::getInstance();
        user.setContaminatedLabPractice(false);
        user.setContaminatedLabPoint(0);
        user.setContaminatedLabStage(0);
        user.setContaminatedLabPlayCount(0);
        platform::UserDefault& store = platform::UserDefault::getInstance();
        // These values outlive a test in the device store. A leftover stage time would let a later
        // check pass without the battle having saved anything.
        for (const char* key : {"lab_1_stage", "lab_2_stage", "lab_3_stage", "lab_boss_30002_time", "lab_practice_30002"})
            store.deleteValueForKey(key);
        ContentRunTest::TearDown();
    }
    // Scripts the server's answer, so it has to be called before the run ends and sends its
    // request. In these tests result 127 opens the clear page, while 50 and 7 lead to alerts. The
    // best stage and its time in milliseconds fill the record row of that page.
    void answerFinish(std::int32_t result, std::int32_t bestStage = 0, std::uint32_t bestMs = 0) {
        answer(kLabFinish, [=](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_finishUserDungeonLabReply(fbb, result, bestStage, bestMs);
        });
    }
    // Lists the monster ids in team order, dead ones included as long as they stay in the team.
    // Slot 0 stands for the whole team; another number keeps just the enemies whose equip value
    // matches it.
    std::vector<int> enemyIds(int slot = 0) const {
        std::vector<int> ids;
        for (Character* enemy : battle->enemyTeamList())
            if (slot == 0 || enemy->getEquip() == slot) ids.push_back(enemy->getInfo()->getIdx());
        return ids;
    }
    // Plays the stage clock in 0.25 s frames, then kills the stage's boss.
    void clearStage(double seconds, bool awaitBanner = true) {
        // A quarter of a second is exact in binary, so the summed clock has no rounding error and
        // the tests may compare it with EXPECT_EQ. For example, 60.5 s becomes 242 frames and
        // 70.25 s becomes 281. Durations should stay multiples of 0.25, since the cast drops the
        // rest.
        for (int n = 0; n < static_cast<int>(seconds * 4); ++n) battle->Battle::updatePlayContaminatedLab(0.25f);
        battle->removeEnemyTeam();
        Character* boss = enemyAt(30002, {500, 500}, 1000);
        // The boss is placed by hand rather than earned through the gauge, so the flag and the
        // full gauge are set to match. The kill then counts as the boss's death and closes the
        // stage.
        battle->labBossAppeared = true;
        UserInfo::getInstance().setContaminatedLabPoint(1000);
        // The state has to be set first: the kill handler is told about a character that is
        // already dead.
        boss->setState(CharacterNode::STATE_DIE);
        battle->Battle::killEnemyContaminatedLab(boss);
        // The next stage starts as its banner ends.
        if (awaitBanner) step(3.2f);
    }
    // The default of -1 tells a missing key apart from a stored time of zero.
    static double stored(const char* key) { return ZubUtils::UserDefaultDouble(key, -1.0, false); }
    // Returns a view into lastBody, not a copy, so the pointer holds until the next call that
    // finds a request. It is null when nothing was sent to the path, which is why callers first
    // assert that a request arrived.
    const proto::proto_finishUserDungeonLab* lastFinish(const char* path = kLabFinish) {
        const auto requests = sent(path);
        if (requests.empty()) return nullptr;
        // The request list is a local that dies on return, so the bytes are copied into the
        // fixture before the flatbuffer root points into them.
        lastBody = requests.back().body;
        return flatbuffers::GetRoot<proto::proto_finishUserDungeonLab>(lastBody.data());
    }
    static GameEffect* overlay() { return GameSceneUI::getInstance()->getGameEffect(); }

    Character* hero = nullptr;
    std::string lastBody;
};

TEST_F(BattleLabTest, EachStageSpawnsTwelveOfItsMonsterByThreesOnTheCornerSlots) {
    // Stages 1 and 5 share a monster and stage 8 has another, so the id must follow from the stage
    // rather than stay fixed.
    const struct {
        int stage;
        int monster;
    } cases[] = {{1, 11475}, {5, 11475}, {8, 11474}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        // The previous case's twelve would otherwise be counted again, giving 24 in the second
        // round.
        battle->removeEnemyTeam();
        UserInfo::getInstance().setContaminatedLabStage(c.stage);
        battle->Battle::startRespawnLabMonster();
        EXPECT_EQ(enemyIds(), std::vector<int>(12, c.monster));
        for (int slot : {1, 3, 7, 9}) EXPECT_EQ(enemyIds(slot).size(), 3u) << slot;
        EXPECT_TRUE(battle->isLabRespawning);
        EXPECT_FALSE(battle->labBossAppeared);
    }
}

TEST_F(BattleLabTest, KillsFillTheGaugeAndTheMiddleMonstersComeOnceFromHalfway) {
    // The halfway check looks at the gauge as it was before the kill. From 499 a small kill leads
    // to 509, past the middle, and still brings nobody; from 500 it leads to 510 and brings two
    // middle monsters.
    const struct {
        int before;
        int killed;
        int after;
        std::size_t middles;
    } cases[] = {{0, 11479, 50, 0}, {0, 11475, 10, 0}, {499, 11475, 509, 0}, {500, 11475, 510, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        battle->removeEnemyTeam();
        // The battle remembers that the middle monsters have come, so the flag is lowered to let
        // each row start afresh.
        battle->labMiddleMonsterSpawned = false;
        UserInfo::getInstance().setContaminatedLabPoint(c.before);
        Character* dead = enemyAt(c.killed, {300, 300}, 100);
        dead->setState(CharacterNode::STATE_DIE);
        battle->Battle::killEnemyContaminatedLab(dead);
        EXPECT_EQ(UserInfo::getInstance().getContaminatedLabPoint(), c.after);
        const std::vector<int> ids = enemyIds();
        // The killed monster is still in the team list. When it is itself an 11479 it is
        // subtracted, leaving just the newly spawned ones.
        EXPECT_EQ(static_cast<std::size_t>(std::count(ids.begin(), ids.end(), 11479)) - (c.killed == 11479 ? 1 : 0),
                  c.middles);
    }
}

TEST_F(BattleLabTest, AFullGaugeWipesTheFieldAndBringsTheBossExactlyOnce) {
    battle->Battle::startRespawnLabMonster();
    // The spawned monsters are put into a normal living state first, so that finding them dead
    // later proves the wipe.
    for (Character* enemy : battle->enemyTeamList()) {
        enemy->startCharacter();
        enemy->setState(CharacterNode::STATE_IDLE);
    }
    // The gauge is full before this kill, so one ordinary death is enough to trigger the boss.
    UserInfo::getInstance().setContaminatedLabPoint(1000);
    Character* first = battle->enemyTeamList().front();
    first->setState(CharacterNode::STATE_DIE);
    battle->Battle::killEnemyContaminatedLab(first);

    std::vector<Character*> bosses;
    for (Character* enemy : battle->enemyTeamList()) {
        if (enemy->getInfo()->getIdx() == 30002) bosses.push_back(enemy);
        else EXPECT_EQ(enemy->getState(), CharacterNode::STATE_DIE);
    }
    ASSERT_EQ(bosses.size(), 1u);
    // During the appearance effect the boss is already in the team but hidden, and the battle
    // counts as ended. Both are turned back when the effect finishes. The empty queue shows that
    // no second effect waits behind it.
    EXPECT_FALSE(bosses[0]->isVisible());
    EXPECT_EQ(bosses[0]->getEquip(), 1);
    EXPECT_FALSE(battle->isLabRespawning);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
    EXPECT_EQ(overlay()->getEffectType(), GameEffect::BOSS_APPEAR);
    EXPECT_TRUE(overlay()->getQueue().empty());

    // The appearance ends: the boss fights and the battle runs.
    step(1.2f);
    EXPECT_TRUE(bosses[0]->isVisible());
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
}

// A boss the tables lack falls back to the first boss, and the client reports the id it lacked.
TEST_F(BattleLabTest, ABossWithoutARecordFallsBackAndIsReportedWithItsId) {
    // The fallback boss needs a record of its own. Id 30099 is left out of the tables on purpose.
    tableMonster(30001, true);
    UserInfo::getInstance().setContaminatedLabBoss(30099);
    battle->Battle::startRespawnLabMonster();
    UserInfo::getInstance().setContaminatedLabPoint(1000);
    Character* first = battle->enemyTeamList().front();
    first->setState(CharacterNode::STATE_DIE);
    battle->Battle::killEnemyContaminatedLab(first);
    // The boss is added last and takes slot 1, so it stands behind the three small monsters of
    // that slot.
    EXPECT_EQ(enemyIds(1).back(), 30001);

    // Picks the log requests by the start of their path, as rfind with position 0 matches nowhere
    // else. The report goes out asynchronously, hence the pumping below before the list is read.
    const auto reported = [this] {
        std::vector<std::string> paths;
        for (const support::RecordedRequest& request : server.requests())
            if (request.path.rfind("/v0/updateLogClientData/", 0) == 0) paths.push_back(request.path);
        return paths;
    };
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !reported().empty(); }));
    const std::vector<std::string> paths = reported();
    ASSERT_EQ(paths.size(), 1u);
    // The text, a space and the id, as one URL-encoded path part.
    EXPECT_EQ(paths[0], "/v0/updateLogClientData/Error%20Battle%3A%3AgenerateLabMonster%20Boss%20idx%20%3D%20%2030099");
}

// A new stage takes the heroes' effects away, then gives the stage's buff for 255 s: the most-HP
// kind is worth the hero's maximum HP times its value. Without a buff row the stage starts bare.
TEST_F(BattleLabTest, EachNewStageClearsTheHeroesEffectsAndGivesItsBuff) {
    // The hero has 1e12 maximum HP, so a value of 0.5 on kind 111 must arrive as 0.5e12. The
    // attack kind keeps its 0.2 unchanged. Kind 0 adds no row at all.
    const struct {
        const char* what;
        int kind;
        float value;
        float given;
    } cases[] = {{"most HP", 111, 0.5f, 0.5e12f}, {"attack", 101, 0.2f, 0.2f}, {"no buff row", 0, 0.0f, 0.0f}};
    RecordList<InfoContaminatedLabBuff>& buffs = GameManager::getInstance().dungeons().labBuffList;
    // Looks for a running effect of the given kind; an effect that is still listed but inactive
    // counts as gone.
    const auto activeOf = [this](int kind) -> const EffectSkill* {
        for (const EffectSkill* effect : hero->effects)
            if (static_cast<int>(effect->effect) == kind && effect->isActive()) return effect;
        return nullptr;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        buffs.clear();
        if (c.kind != 0) {
            auto* row = new InfoContaminatedLabBuff();
            row->setBuffIdx(c.kind);
            row->setBuffVal(c.value);
            row->setBuffProb(100.0f);
            buffs.adopt(row);
        }
        // Going back to stage 1 makes each case cross the same border into stage 2, where the buff
        // is given.
        UserInfo::getInstance().setContaminatedLabStage(1);
        battle->setBattleState(Battle::kStateRunning);
        clearStage(10.0);
        ASSERT_EQ(UserInfo::getInstance().getContaminatedLabStage(), 2);
        // Both kinds are checked in each case because the hero carries over: the HP buff from the
        // first case must be gone in the second, and the attack buff from the second must be gone
        // in the third.
        for (int kind : {111, 101}) {
            const EffectSkill* effect = activeOf(kind);
            if (kind != c.kind) {
                EXPECT_EQ(effect, nullptr) << kind << " is gone with the stage";
                continue;
            }
            ASSERT_NE(effect, nullptr);
            EXPECT_FLOAT_EQ(effect->value, c.given);
            // Given as the banner ended, a few frames before the check.
            EXPECT_NEAR(effect->time, 255.0f, 0.5f);
        }
    }
    // The fixture's TearDown does not empty this list, so the test does it.
    buffs.clear();
}

TEST_F(BattleLabTest, TheLastStagesBossSendsTheRunWithEveryStagesTime) {
    answerFinish(127, 3, 200000);
    clearStage(60.5);
    EXPECT_EQ(UserInfo::getInstance().getContaminatedLabStage(), 2);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
    // The stage clock is back at zero after the banner, so the next stage's stored time will not
    // include the 60.5 s already played.
    EXPECT_EQ(battle->labTime, 0.0);
    clearStage(70.25);
    clearStage(80.0);

    ASSERT_TRUE(awaitSent(kLabFinish, 1));
    const auto* body = lastFinish();
    // Boss 30002 is sent as number 2, not as its table id.
    EXPECT_EQ(body->boss_number(), 2u);
    EXPECT_EQ(body->stage(), 3u);
    // The sum of the stages: 60.5 + 70.25 + 80 = 210.75 s, sent in milliseconds. The banner time
    // between them is not counted.
    EXPECT_EQ(body->time_ms(), 210750u);
    EXPECT_EQ(stored("lab_1_stage"), 60.5);
    EXPECT_EQ(stored("lab_2_stage"), 70.25);
    EXPECT_EQ(stored("lab_3_stage"), 80.0);
    ASSERT_TRUE(awaitReply());
    EXPECT_EQ(overlay()->getEffectType(), GameEffect::LAB_CLEAR);
}

// The clear page: both records slide in from the right, this run's time counts up from zero to
// the run's time, a faster run on the best stage earns the badge, and the day's first runs show
// the entry rewards.
TEST_F(BattleLabTest, TheClearPageSlidesTheRecordsInCountsTheRunUpAndShowsTheEntryRewards) {
    // One run is already played and two are free, so this run still falls within those that earn
    // the entry rewards.
    setting(E_SETTING::LAB_FREE_COUNT, 2.0f);
    setting(E_SETTING::LAB_ENTER_REWARD1, 501.0f);
    setting(E_SETTING::LAB_ENTER_REWARD1_COUNT, 3.0f);
    setting(E_SETTING::LAB_ENTER_REWARD2, 502.0f);
    setting(E_SETTING::LAB_ENTER_REWARD2_COUNT, 4.0f);
    UserInfo::getInstance().setContaminatedLabPlayCount(1);
    // The best record is 250 s on stage 3. This run reaches the same stage in 210.75 s, which
    // earns the badge.
    answerFinish(127, 3, 250000);
    clearStage(60.5);
    clearStage(70.25);
    // Waiting for the banner would step 3.2 s and play the page's whole animation, so the starting
    // positions could no longer be seen.
    clearStage(80.0, false);
    ASSERT_TRUE(awaitReply());
    GameEffect* page = overlay();
    ASSERT_EQ(page->getEffectType(), GameEffect::LAB_CLEAR);
    const int reached = UserInfo::getInstance().getContaminatedLabStage();

    EXPECT_TRUE(page->getLabLayer()->isVisible());
    // Row 0 holds the best record from the reply and shows it at once; row 1 holds this run and
    // starts from zero.
    EXPECT_EQ(page->getLabTimeLabel(0)->getString(), ZubUtils::convertNumberToTime(250.0, ZubUtils::FORM_STOPWATCH));
    EXPECT_EQ(page->getLabStageLabel(0)->getString(), "Floor 3");
    EXPECT_EQ(page->getLabTimeLabel(1)->getString(), "00'00'00");
    EXPECT_EQ(page->getLabStageLabel(1)->getString(), "Floor " + std::to_string(reached));
    const float width = page->getLabLayer()->getContentSize().width;
    for (int row = 0; row < GameEffect::kLabRows; ++row)
        EXPECT_FLOAT_EQ(page->getLabRow(row)->getPositionX(), width + 240.0f);

    EXPECT_TRUE(page->getRewardTitleLabel()->isVisible());
    EXPECT_EQ(page->getRewardTitleLabel()->getString(), "Entry rewards");
    const std::pair<int, int> rewards[] = {{501, 3}, {502, 4}};
    for (int i = 0; i < 2; ++i) {
        auto* cell = dynamic_cast<CellItem*>(page->getRewardCell(i));
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->isVisible());
        EXPECT_EQ(cell->getRewardType(), 3);
        EXPECT_EQ(cell->getRewardIndex(), rewards[i].first);
        EXPECT_EQ(cell->getRewardCount(), rewards[i].second);
    }

    // Row 1 arrives after 0.8 + 0.75 s; the badge waits half a second into the count-up.
    step(1.6f);
    for (int row = 0; row < GameEffect::kLabRows; ++row)
        EXPECT_NEAR(page->getLabRow(row)->getPositionX(), width / 2.0f, 0.5f);
    EXPECT_FALSE(page->getBestRecordSkeleton()->isVisible());
    step(0.6f);
    // The best stage again (or a later one) in less than the best time.
    EXPECT_TRUE(page->getBestRecordSkeleton()->isVisible());
    step(0.2f);
    EXPECT_EQ(page->getLabTimeLabel(1)->getString(), ZubUtils::convertNumberToTime(210.75, ZubUtils::FORM_STOPWATCH));
}

TEST_F(BattleLabTest, AWipeInTheSecondStageReportsTheFirstAndAnyLaterEndSendsNothing) {
    answerFinish(127);
    clearStage(60.5);
    // The hero falls before the second stage's clock has moved, so the report covers the cleared
    // stage alone: stage 1 and its 60.5 s.
    hero->setState(CharacterNode::STATE_DIE);
    battle->Battle::killMy(hero);
    ASSERT_TRUE(awaitSent(kLabFinish, 1));
    const auto* body = lastFinish();
    EXPECT_EQ(body->stage(), 1u);
    EXPECT_EQ(body->time_ms(), 60500u);

    // Two more ways to end the run are tried: a tick far beyond the stage limit and a direct send.
    // Neither may add a second request.
    battle->Battle::updatePlayContaminatedLab(400.0f);
    battle->sendDungeonContaminatedLab(true);
    ASSERT_TRUE(awaitReply());
    EXPECT_EQ(sent(kLabFinish).size(), 1u);
}

TEST_F(BattleLabTest, TheStageClockEndsTheRunPastItsLimitExceptOnTheDamageTestField) {
    answerFinish(127);
    scene()->setDamageTestField(true);
    // One tick of 301 s overshoots the limit; the clock is held at 300 and the damage test field
    // keeps the battle running.
    battle->Battle::updatePlayContaminatedLab(301.0f);
    EXPECT_EQ(battle->labTime, 300.0);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
    scene()->setDamageTestField(false);

    // The clock already stands at its limit, so a single frame is enough to end the run once the
    // field flag is off.
    battle->Battle::updatePlayContaminatedLab(0.25f);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
    ASSERT_TRUE(awaitSent(kLabFinish, 1));
    // No stage was cleared, so the reported stage is 0 even though the run was in stage 1.
    EXPECT_EQ(lastFinish()->stage(), 0u);
}

TEST_F(BattleLabTest, APracticeRunIsOnlyKeptOnTheDeviceAsItsPageCloses) {
    UserInfo::getInstance().setContaminatedLabPractice(true);
    clearStage(60.5);
    clearStage(70.25);
    clearStage(80.0);
    EXPECT_EQ(overlay()->getEffectType(), GameEffect::LAB_CLEAR);
    // Practice earns no entry rewards.
    EXPECT_FALSE(overlay()->getRewardTitleLabel()->isVisible());
    EXPECT_FALSE(overlay()->getRewardCell(0)->isVisible());
    // Closing the page is what saves the practice record, so the stored values can be read only
    // after this call.
    overlay()->onClick_Close();

    // The total time goes under a key built from the boss id, while the reached stage goes under
    // the key made from the language text.
    EXPECT_EQ(stored("lab_boss_30002_time"), 210.75);
    EXPECT_EQ(ZubUtils::UserDefaultInt("lab_practice_30002", -1, false), 3);
    // Lets pending main-thread work finish, so that a request still on its way would show up in
    // the checks below.
    support::settleMainThread();
    EXPECT_TRUE(sent(kLabFinish).empty());
    EXPECT_TRUE(sent(kLabPractice).empty());
}

TEST_F(BattleLabTest, APracticeTextThatDoesNotNameTheBossFallsBackToTheBossKey) {
    // The key is built from a translatable text, which may be used as a format only if it takes
    // exactly one integer. Without a placeholder the bosses would share one key, and %s or a
    // second %d would not match the single id passed in. "lab_%d" is accepted and gives
    // "lab_30002".
    const struct {
        const char* text;
        std::string key;
    } cases[] = {{"lab_practice_%d", "lab_practice_30002"}, {"lab_practice", "lab_boss_30002_stage"},
                 {"lab_%s", "lab_boss_30002_stage"},     {"lab_%d_%d", "lab_boss_30002_stage"},
                 {"", "lab_boss_30002_stage"},           {"lab_%d", "lab_30002"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Language::SetTextTable(0, {{"common_1844", c.text}});
        EXPECT_EQ(Battle::labPracticeStageKey(30002), c.key);
    }
}

// An unreadable reply reads as result 0, so that its alert too leads out of the ended lab.
TEST_F(BattleLabTest, AClosedLabOtherCodesAndAnUnreadableReplyAlertAndLeave) {
    // Builds a reply that carries just a result code, leaving the record fields at their defaults.
    const auto finishReply = [](std::int32_t code) {
        return support::ScriptedReply{200, support::finishedBuffer([code](flatbuffers::FlatBufferBuilder& fbb) {
                                          return proto::Createproto_finishUserDungeonLabReply(fbb, code);
                                      })};
    };
    // The expected alerts join title and message with a bar, using the texts from SetUp: code 50
    // has its own pair, and other codes go into "Error %d".
    const struct {
        const char* what;
        support::ScriptedReply reply;
        const char* alert;
    } cases[] = {{"closed", finishReply(50), "alert Closed|The lab is closed"},
                 {"another code", finishReply(7), "alert Alert|Error 7"},
                 {"unreadable", {200, "not a reply"}, "alert Alert|Error 0"}};
    // The lab's exit opens its entry popup, which reads the player's lab.
    const std::string entryRead = "/v0/user/dungeon/lab/55";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        server.route("POST", kLabFinish, c.reply);
        // The case before has ended the run, and an ended run sends nothing more, so the battle is
        // set running again.
        battle->setBattleState(Battle::kStateRunning);
        // Both counters grow across the cases, so each case compares against the values it started
        // with.
        const int hides = loadingHides;
        const std::size_t reads = sent(entryRead).size();
        battle->sendDungeonContaminatedLab(true);
        // The loading screen going away marks the reply as handled; the alert is checked after
        // that.
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return loadingHides > hides; }));
        EXPECT_EQ(shown, std::vector<std::string>{c.alert});
        EXPECT_TRUE(awaitSent(entryRead, reads + 1)) << "the alert's close leaves the lab";
    }
}

}  // namespace
