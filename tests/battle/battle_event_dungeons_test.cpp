// The event dungeons' runs against a loopback server: what each sends when it ends, and the page
// or message each reply leads to.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/battle_event_screens.h"
#include "battle/effect_skill.h"
#include "battle/field_noti.h"
#include "battle/game_effect.h"
#include "battle_join_field.h"
#include "served_player.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_event_ancient_boss.h"
#include "data/event_battles/info_halloween_dungeon.h"
#include "data/event_battles/info_indiana_main.h"
#include "data/event_battles/info_indiana_random.h"
#include "data/event_battles/info_mirror_map.h"
#include "data/event_battles/info_ruins_expedition.h"
#include "data/events/info_event_tile_map.h"
#include "data/game_manager.h"
#include "event_dungeons_generated.h"
#include "event_generated.h"
#include "features/content_entry/ancient_boss_content_popups.h"
#include "features/event_games/event_game_popups.h"
#include "features/event_games/indiana_bormic_popup.h"
#include "features/team_editing/ancient_boss_deck_view.h"
#include "net/global.h"
#include "net/messages/event_contents_fixture.h"
#include "net/messages/packet_manager.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/scene/label.h"
#include "reward_generated.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/buff_select_popup.h"
#include "scene/hud/character_button_item.h"
#include "scene/hud/minimap_item.h"
#include "scene/popup_base.h"
#include "state/deck_info.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/text_button.h"
#include "zuvuvor_tribe_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Each code goes to standAt twice, followed by a field type such as 112 or 107. A test that closes
// a result page has to call standAt again before its next case, because closing leads out of the
// dungeon and back to the event's popup.
constexpr int kAncientBoss = 1117;
constexpr int kBuffSelect = 1114;
constexpr int kHalloween = 1118;
constexpr int kMinimap = 1112;
constexpr int kRuins = 1113;
constexpr int kMirror = 1119;
constexpr int kIndiana = 1121;

using Rewards = std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>>;

// Builds the reward entries of a reply: for a count of 2 the indices are 401 and 402, each with
// the same last value 2, and for 0 the list is empty. It writes into the builder, so it has to run
// before the reply's own table is begun; FlatBuffers does not allow one table to be built inside
// another.
Rewards goods(flatbuffers::FlatBufferBuilder& fbb, int count) {
    Rewards list;
    for (int i = 0; i < count; ++i) {
        const auto item = proto::Createproto_goodsResource(fbb, 3, 401 + i, 2);
        list.push_back(proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource, item.Union()));
    }
    return list;
}

// Looks through the buffs first, then the debuffs, and returns the first effect of the wanted
// kind. A null result means the actor carries none, which the shield test uses to show that a
// fallen hero was passed over. The pointer still belongs to the actor, so it is good only while
// that effect stays on it.
const EffectSkill* effectOf(Character* actor, E_CHARACTER_EFFECT kind) {
    for (const auto& list : {actor->findEffectBuffSkill(), actor->findEffectDebuffSkill()}) {
        for (const EffectSkill* effect : list) {
            if (effect->effect == kind) return effect;
        }
    }
    return nullptr;
}

// The common ground of the dungeon fixtures below. It signs a player in against the loopback
// server and swaps the message screens for recorders, so a test can drive a battle by hand, read
// the request that went out and then check the toast, alert or overlay page the reply caused.
// Derived fixtures call this SetUp first and add their tables, standing place and fighters on top.
class EventDungeonBattleTest : public BattleJoinTest {
protected:
    void SetUp() override {
        BattleJoinTest::SetUp();
        // The death lists the event dungeons fill start empty, whatever a reply before filled.
        UserInfo::getInstance().clearAncientBossDiedList();
        UserInfo::getInstance().clearIndianaDiedList();
        // Error texts with a %d get the result code filled in, so code 50 under common_2077 reads
        // "Limit 50". Fixtures and tests that check other texts pass a table of their own
        // afterwards.
        Language::SetTextTable(0, {{"common_1004", "Error %d"},
                                   {"common_2077", "Limit %d"},
                                   {"common_1017", "Notice"},
                                   {"common_3166", "No key"},
                                   {"common_3167", "Keys are sold in the shop"},
                                   {"common_3168", "Closed"}});
        // The recorders set below capture this fixture, so they must not outlive it. TearDown
        // assigns installed back to PacketManager::screens() for that reason.
        MessageScreens& screens = signInAgainst(server, installed);
        screens.toast = [this](const std::string& text) { toasts.push_back(text); };
        // The two callbacks keep a balance rather than a flag: 1 means one cover is up, 0 means
        // each cover raised so far has been taken down. Tests also read 0 as proof that no request
        // was started behind a cover.
        screens.showLoading = [this] { ++loading; };
        screens.hideLoading = [this] { --loading; };
        screens.setMailAlarm = [this](bool on) { mailMarks.push_back(on); };
        // Nothing is shown; the three texts are joined as "title|text|red", so an alert without
        // red text ends in a bar, as in "Notice|Closed|". The ok callback is kept instead of run,
        // which lets a test check the state before the player confirms and then confirm by calling
        // alertOk.
        screens.redAlertThen = [this](const std::string& title, const std::string& text, const std::string& red,
                                   std::function<void()> ok) {
            alerts.push_back(title + "|" + text + "|" + red);
            alertOk = std::move(ok);
        };
        overlay = GameSceneUI::getInstance()->getGameEffect();
        ASSERT_NE(overlay, nullptr);
    }

    // Undoes what the tests leave in the singletons, since UserInfo, the tables and the HUD live
    // on from one test to the next. The base's TearDown comes last, as its SetUp came first.
    void TearDown() override {
        // The enemies go before the tables whose records they were made from.
        battle->removeEnemyTeam();
        // The overlay belongs to the HUD and is shared by all these tests. A page left showing, or
        // one waiting in the queue, would be met by the next test's checks of the effect type and
        // visibility.
        if (overlay->isVisible()) overlay->hidePopup();
        overlay->clearQueue();
        PacketManager::screens() = installed;
        UserInfo& user = UserInfo::getInstance();
        user.setUserIdx(0);
        user.setAncientBossLevel(0);
        user.setAncientBossChangeCount(0);
        user.clearAncientBossDiedList();
        user.clearIndianaDiedList();
        user.setMirrorMapContinuousBattle(false);
        user.setMirrorMapContinuousBattleOn(false);
        user.removeAllMirrorMapBattleXYAfterIdx(0);
        user.setMirrorMapKeyCount(0);
        // The player state lets go of the tile map here, ahead of the release further down, so
        // that it is not left pointing at a record the test has given up.
        user.setCurrentEventTileMap(nullptr);
        user.clearEvents();
        EventBattleTables& events = GameManager::getInstance().eventBattles();
        // The rows were made with new and handed over through adopt, so emptying the tables is all
        // the cleanup they need; no test deletes a row itself.
        events.ancientBossList.clear();
        events.halloweenDungeonList.clear();
        events.ruinsExpeditionList.clear();
        events.mirrorMapList.clear();
        events.indianaMainList.clear();
        events.indianaRandomList.clear();
        // Just the minimap test that sets a current tile map fills this; for the others it is
        // still null.
        if (tileMap != nullptr) tileMap->release();
        Global::Close();
        Language::SetTextTable(0, {});
        BattleJoinTest::TearDown();
    }

    // Puts a standing hero on the player's side. The record comes from the base fixture, and the
    // call is qualified because this method hides the base's one of the same name; without the
    // qualifier it would call itself.
    Character* hero(int idx, std::int64_t hp = 1000) {
        Character* actor =
            place(Character::create(BattleFieldTest::hero(idx), true, battle->getPlace(), false), true, {100, 100});
        actor->setMaxHp(hp);
        actor->setState(CharacterNode::STATE_IDLE);
        return actor;
    }
    // Puts a standing enemy on the other side, from a monster record made on the spot. Wave 0
    // means no wave is set, so the tests that count or call in enemies by wave have to pass one.
    // The HP is the full health; tests that need a wounded enemy write currentHP afterwards.
    Character* enemy(int id, std::int64_t hp = 1000, int wave = 0) {
        Character* actor = place(Character::create(tableMonster(id), false, battle->getPlace(), false), false, {300, 300});
        actor->setMaxHp(hp);
        actor->setState(CharacterNode::STATE_IDLE);
        if (wave != 0) actor->setWaveGroup(wave);
        return actor;
    }
    // Sets the state and nothing else. Health stays as it was and no kill handler is called from
    // here, so a test writes currentHP itself where the number matters and then calls the handler
    // it is about, in the order fall first, kill second.
    static void fall(Character* actor) { actor->setState(CharacterNode::STATE_DIE); }

    // One enemy of a wave, waiting for its spawn group's start time (seconds) or already down.
    struct Spawned {
        // Enemies of one wave that stand next to each other in the list with the same start time
        // form one spawn group. Order therefore matters: 10, 20, 10 is three groups, not two.
        int wave;
        float start;
        bool down;
    };
    // Creates the enemies in the order of the rows, so that the result can be compared index by
    // index with the expected times. The start time and the running respawn time begin equal; a
    // group that is called in shows up as its running time dropping to 0, while the start time
    // keeps naming the group.
    std::vector<Character*> lineUp(const std::vector<Spawned>& rows) {
        std::vector<Character*> made;
        for (const Spawned& row : rows) {
            Character* actor = enemy(2401, 1000, row.wave);
            actor->setRespawnStartTime(row.start);
            actor->setRespawnTime(row.start);
            if (row.down) fall(actor);
            made.push_back(actor);
        }
        return made;
    }
    static std::vector<float> respawnTimes(const std::vector<Character*>& enemies) {
        std::vector<float> times;
        for (const Character* actor : enemies) times.push_back(actor->getRespawnTime());
        return times;
    }

    // Returns copies of the requests to exactly this path. Comparing sizes of two calls shows
    // whether a new one arrived, which is how a test proves that a late kill reported nothing
    // more.
    std::vector<support::RecordedRequest> sent(const std::string& path) const {
        std::vector<support::RecordedRequest> found;
        for (const support::RecordedRequest& request : server.requests())
            if (request.path == path) found.push_back(request);
        return found;
    }
    // The body of the first request to the path, once it arrived.
    template <class Request>
    const Request* awaitBody(const std::string& path) {
        // The request travels through the loopback server, so the main thread has to be pumped
        // until it turns up. A null return means it did not come in time, and callers assert on
        // that before they read the body.
        if (!support::pumpMainThreadUntil([&] { return !sent(path).empty(); })) return nullptr;
        // GetRoot returns a pointer into the bytes it is given, so they are kept in the fixture.
        // The next call overwrites them, which makes the pointer from an earlier call invalid. It
        // is the first request to the path that is read, not the newest; a test that sends several
        // must take the last one from sent itself.
        lastBody = sent(path).front().body;
        return flatbuffers::GetRoot<Request>(lastBody.data());
    }
    // The HTTP status is 200 even for refusals: what went wrong is the result code inside the
    // body. It has to be set before the battle sends its report, or the request finds no scripted
    // reply.
    void answer(const std::string& path, std::string body) { server.route("POST", path, support::ScriptedReply{200, std::move(body)}); }
    // Waits until the covers are down again, which marks that the reply was handled. It returns at
    // once when no cover was raised yet, so tests call it after the request is known to have been
    // sent.
    bool awaitLoadingDone() {
        return support::pumpMainThreadUntil([&] { return loading == 0; });
    }

    support::LoopbackServer server;
    MessageScreens installed;
    GameEffect* overlay = nullptr;
    std::vector<std::string> toasts;
    std::vector<bool> mailMarks;
    std::vector<std::string> alerts;
    std::function<void()> alertOk;
    std::string lastBody;
    int loading = 0;
    // The test that creates the tile map keeps its reference here, so that TearDown can release it
    // even when an assertion ends the test early.
    InfoEventTileMap* tileMap = nullptr;
};

// --- Ancient boss ---

class AncientBossTest : public EventDungeonBattleTest {
protected:
    // Each level's numbers follow from the level, so the tests can compute what to expect. Level 3
    // has boss 3203, a limit of 60 + 30 = 90 seconds and is shown as "Lv.13". There are five rows,
    // which makes level 5 the top. The hero 101 leads and is the whole team until a test adds
    // another.
    void SetUp() override {
        EventDungeonBattleTest::SetUp();
        Language::SetTextTable(0, {{"common_1154", "Not found"}, {"common_3080", "Closed today"}, {"common_1104", "Failed"}});
        for (int level = 1; level <= 5; ++level) {
            auto* row = new InfoEventAncientBoss();
            row->setDLevel(level);
            row->setM1(3200 + level);
            row->setTimeLimit(60 + 10 * level);
            row->setBLevel(10 + level);
            GameManager::getInstance().eventBattles().ancientBossList.adopt(row);
            tableMonster(3200 + level, true);
        }
        standAt(kAncientBoss, kAncientBoss, 112);
        leader = hero(101);
        leader->setEquip(1);
        scene()->setLeaderCharacter(leader);
    }
    // The level has to be set first, because createEnemyTeam takes the boss from it. Calling this
    // again replaces the fight: the old boss goes and the new one is the single enemy, which is
    // what lets tests loop over levels.
    void startLevel(int level) {
        UserInfo::getInstance().setAncientBossLevel(static_cast<std::uint32_t>(level));
        battle->createEnemyTeam();
        battle->startBattle();
    }
    // The player owns one hero, 102, that is neither fighting nor fallen; the player state owns it.
    static void ownSpareHero() {
        // The idx differs from the fighting leader 101, so this hero is a candidate for a team
        // change. The callers empty the list with setCharacters({}) at their end, since TearDown
        // does not.
        auto* spare = new InfoUnit();
        spare->setType(E_CHARACTER_TYPE::HERO);
        spare->setIdx(102);
        spare->setLevel(1);
        UserInfo::getInstance().setCharacters({spare});
    }
    // The best record goes in as the reply carries it: the level first, then the boss health left
    // at that level, in thousands like the report.
    std::string replyBody(int result, std::uint32_t bestLevel, std::uint64_t bestHp) {
        return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_finishAncientBossEventReply(fbb, result, bestLevel, bestHp);
        });
    }

    Character* leader = nullptr;
};

TEST_F(AncientBossTest, EveryLevelsBossStartsGuardedForTwoSeconds) {
    // Levels 1 and 4 stand for the lower and upper bosses. Their limits are 70 and 100 seconds,
    // and the clock has to show the full limit right after the start.
    for (int level : {1, 4}) {
        startLevel(level);
        ASSERT_EQ(battle->enemyTeamList().size(), 1u);
        Character* boss = battle->enemyTeamList().front();
        EXPECT_TRUE(boss->isEffectSkill(EFFECT_INVINCIBLE)) << level;
        EXPECT_DOUBLE_EQ(battle->ancientBossTime, 60 + 10 * level);
        // A little more than the two seconds of the guard, so that it has run out whatever the
        // frame length.
        step(2.2f);
        EXPECT_FALSE(boss->isEffectSkill(EFFECT_INVINCIBLE)) << level;
    }
}

TEST_F(AncientBossTest, KillingABossBelowTheTopWalksOnToTheNextLevel) {
    startLevel(2);
    Character* boss = battle->enemyTeamList().front();
    fall(boss);
    battle->killEnemyAncientBoss(boss);
    // The level rises at the kill itself, before the walk. The next boss is built from it once the
    // walk is over.
    EXPECT_EQ(UserInfo::getInstance().getAncientBossLevel(), 3u);

    // Long enough for the walk and the start of the next fight. Part of these five seconds already
    // runs off level 3's 90, hence the tolerance of 5 in the clock check below.
    step(5.0f);
    ASSERT_EQ(battle->enemyTeamList().size(), 1u);
    EXPECT_EQ(battle->enemyTeamList().front()->getInfo()->getIdx(), 3203);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
    EXPECT_NEAR(battle->ancientBossTime, 90.0, 5.0);
    // A boss killed on the way is not reported; one report goes out when the run ends.
    EXPECT_TRUE(sent("/v0/user/event/finishAncientBossEvent").empty());
}

// With no row above level 5 there is nothing to walk to, so the kill has to end the battle at
// once. The same pointer still in the enemy list afterwards shows that no new boss was built over
// the dead one.
TEST_F(AncientBossTest, TheTopLevelsKillReportsAtOnceWithoutAWalk) {
    answer("/v0/user/event/finishAncientBossEvent", replyBody(127, 5, 0));
    startLevel(5);
    Character* boss = battle->enemyTeamList().front();
    boss->currentHP = 0;
    fall(boss);
    battle->killEnemyAncientBoss(boss);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
    const auto* body = awaitBody<proto::proto_finishAncientBossEvent>("/v0/user/event/finishAncientBossEvent");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->level(), 5u);
    // No next level was built.
    EXPECT_EQ(UserInfo::getInstance().getAncientBossLevel(), 5u);
    ASSERT_EQ(battle->enemyTeamList().size(), 1u);
    EXPECT_EQ(battle->enemyTeamList().front(), boss);
}

TEST_F(AncientBossTest, ATimeOutReportsTheLevelAndTheBossHpInThousands) {
    answer("/v0/user/event/finishAncientBossEvent", replyBody(127, 3, 123457));
    startLevel(3);
    battle->enemyTeamList().front()->currentHP = 123'456'789;
    // One second more than is left, so the clock would go to -1 if it were not held at 0.
    battle->updatePlayAncientBoss(static_cast<float>(battle->ancientBossTime) + 1.0f);
    EXPECT_DOUBLE_EQ(battle->ancientBossTime, 0.0);
    const auto* body = awaitBody<proto::proto_finishAncientBossEvent>("/v0/user/event/finishAncientBossEvent");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->level(), 3u);
    // 123,456,789 divided by 1000, with the rest dropped, gives 123456.
    EXPECT_EQ(body->damage(), 123456u);
    ASSERT_TRUE(awaitLoadingDone());
    // Running out of time is still a clear at level 3, as the levels below it were beaten. The
    // comparison test further down shows that level 1 leads to the failure page instead.
    EXPECT_EQ(overlay->getEffectType(), GameEffect::ANCIENT_BOSS_CLEAR);
}

// The state is already ended when the blow lands, and that is what the kill handler has to
// respect. Otherwise level 2 would become 3 and a new fight would begin after the server was told
// of level 2.
TEST_F(AncientBossTest, AKillAfterTheTimeOutNeitherRaisesTheLevelNorRestartsTheRun) {
    answer("/v0/user/event/finishAncientBossEvent", replyBody(127, 3, 0));
    startLevel(2);
    Character* boss = battle->enemyTeamList().front();
    battle->updatePlayAncientBoss(static_cast<float>(battle->ancientBossTime) + 1.0f);
    ASSERT_NE(awaitBody<proto::proto_finishAncientBossEvent>("/v0/user/event/finishAncientBossEvent"), nullptr);

    // A blow already on its way lands after the report.
    fall(boss);
    battle->killEnemyAncientBoss(boss);
    step(5.0f);
    EXPECT_EQ(UserInfo::getInstance().getAncientBossLevel(), 2u);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
    ASSERT_EQ(battle->enemyTeamList().size(), 1u);
    EXPECT_EQ(battle->enemyTeamList().front(), boss);
    EXPECT_EQ(sent("/v0/user/event/finishAncientBossEvent").size(), 1u);
}

TEST_F(AncientBossTest, ThePanelFollowsTheClockAndTheBossAndNamesEachNewLevel) {
    startLevel(2);
    GameSceneUI* hud = GameSceneUI::getInstance();
    hud->setDungeonUI();
    ASSERT_NE(hud->panelTimeLabel, nullptr);
    ASSERT_NE(hud->panelValueLabel, nullptr);
    ASSERT_NE(hud->panelInfoLabel, nullptr);
    EXPECT_EQ(hud->panelInfoLabel->getString(), "Lv.12");
    Character* boss = battle->enemyTeamList().front();
    boss->setMaxHp(1000);
    boss->currentHP = 250;
    battle->updatePlayAncientBoss(0.5f);
    // Level 2 has 80 seconds; half a second later 79.5 are left, drawn as 1 minute, 19 seconds and
    // 50 hundredths. The bar below follows from 250 of 1000, that is 25 percent.
    EXPECT_EQ(hud->panelTimeLabel->getString(), "01'19'50.00");
    EXPECT_EQ(hud->panelValueLabel->getString(), "250/1000");
    ASSERT_NE(hud->panelBar, nullptr);
    EXPECT_FLOAT_EQ(hud->panelBar->getPercentage(), 25.0f);

    // The kill shows the boss at 0 before the walk to the next level.
    boss->currentHP = 0;
    fall(boss);
    battle->killEnemyAncientBoss(boss);
    // The health text has to be drawn by the kill itself: the fight is over by then and a frame
    // update would come too late to show the 0.
    EXPECT_EQ(hud->panelValueLabel->getString(), "0/1000");
    step(5.0f);
    ASSERT_EQ(battle->getBattleState(), Battle::kStateRunning);
    EXPECT_EQ(hud->panelInfoLabel->getString(), "Lv.13");
    // Read again after the walk, because the earlier pointer named the boss of level 2. The
    // expected text is put together from the new boss, so the check does not depend on how its
    // health is worked out.
    Character* next = battle->enemyTeamList().front();
    EXPECT_EQ(hud->panelValueLabel->getString(),
              std::to_string(next->currentHP) + "/" + std::to_string(next->getMaxHP()));
    // The clock of level 3 (90 s) is drawn as it runs.
    EXPECT_EQ(hud->panelTimeLabel->getString(), ZubUtils::convertNumberToTime(battle->ancientBossTime, ZubUtils::FORM_STOPWATCH));
    EXPECT_LE(battle->ancientBossTime, 90.0);
    EXPECT_GT(battle->ancientBossTime, 85.0);
}

TEST_F(AncientBossTest, TheReplyComparesTheBestRecordAndPicksThePage) {
    struct Case {
        int level;
        std::uint32_t bestLevel;
        std::uint64_t bestHp;
        int page;
        bool newBest;
    };
    // The run ends at level 3 with 123456 thousand left. Against a best of level 3 and 123457 it
    // is a new record, since less health left is better; a tie at 123456 is not. A best of level 2
    // is beaten whatever its health, and level 4 is not. At level 1 nothing was cleared, which
    // gives the failure page.
    const Case cases[] = {
        {3, 3, 123457, GameEffect::ANCIENT_BOSS_CLEAR, true},
        {3, 3, 123456, GameEffect::ANCIENT_BOSS_CLEAR, false},
        {3, 2, 999999, GameEffect::ANCIENT_BOSS_CLEAR, true},
        {3, 4, 0, GameEffect::ANCIENT_BOSS_CLEAR, false},
        {1, 0, 0, GameEffect::ANCIENT_BOSS_FAIL, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bestLevel * 1000000 + c.bestHp);
        startLevel(c.level);
        battle->enemyTeamList().front()->currentHP = 123'456'789;
        // The handler is called directly, without the server. The temporary body lives until the
        // end of this statement, so its data is valid during the call but must not be kept by the
        // handler.
        battle->recvDungeonAncientBossClear(replyBody(127, c.bestLevel, c.bestHp).data());
        EXPECT_EQ(overlay->getEffectType(), c.page);
        // The page opened at once, so nothing is left waiting behind it. A page that had been
        // queued would show up one case later.
        EXPECT_EQ(overlay->getQueue().size(), 0u);
        if (c.page == GameEffect::ANCIENT_BOSS_CLEAR) {
            EXPECT_EQ(overlay->getResultFlag(), c.newBest);
            EXPECT_EQ(overlay->getTitleLabel()->getString(), "Lv.3");
            EXPECT_EQ(overlay->getSubTitleLabel()->getString(), "HP:123456");
        }
        overlay->onClick_Close();
        ASSERT_NE(GameSceneUI::getInstance()->getPopup("AncientBossEventPopup"), nullptr);
        // Closing the page led to the event popup, so the player is put back in the dungeon before
        // the next level is started.
        standAt(kAncientBoss, kAncientBoss, 112);
    }
}

TEST_F(AncientBossTest, FailureCodesToastAndLeaveTheOverlayClosed) {
    startLevel(2);
    const struct {
        int result;
        const char* toast;
    } cases[] = {{13, "Not found"}, {51, "Closed today"}, {3, "Failed"}};
    // A refusal has no page: the toast is the one sign of it, and the overlay has to stay closed
    // so that it is not taken for a result.
    for (const auto& c : cases) {
        battle->recvDungeonAncientBossClear(replyBody(c.result, 0, 0).data());
        ASSERT_FALSE(toasts.empty());
        EXPECT_EQ(toasts.back(), c.toast);
        EXPECT_FALSE(overlay->isVisible());
    }
    battle->recvDungeonAncientBossClear(nullptr);
    EXPECT_EQ(toasts.back(), "Failed");
}

TEST_F(AncientBossTest, AFallenHeroOpensTheTeamChangeWhileCandidatesAndChangesRemain) {
    int changes = 0;
    static int* counter = nullptr;
    // The opener is a lambda without captures, so it reaches the local count through a static
    // pointer. The pointer is set anew on each run, because it outlives the variable it points to.
    counter = &changes;
    const BattleEventScreens::Opener before =
        BattleEventScreens::Set(BattleEventScreens::kAncientBossChange, [](int) { ++*counter; });
    // The setting allows one change in a run. Together with the spare hero this meets both
    // conditions: a change left and someone to take.
    setting(E_SETTING::BOSS_HUNT_REPLACEMENT, 1.0f);
    ownSpareHero();
    UserInfo& user = UserInfo::getInstance();
    startLevel(1);
    Character* second = hero(103);

    fall(leader);
    // The frame update is what notes the fallen hero in myDeaths; the kill handler afterwards
    // decides between a team change, going on and ending. Hero 103 still stands here, and the
    // change is offered all the same.
    battle->updatePlayAncientBoss(0.1f);
    EXPECT_EQ(battle->myDeaths.size(), 1u);
    battle->killMyAncientBoss();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);

    // Out of changes: the run goes on while a hero stands, and ends once none does.
    user.setAncientBossChangeCount(1);
    // The stub opener only counts, so nobody resumes the fight; the test does it by hand. With one
    // change used of one allowed, the next call finds no change to offer and looks at who stands:
    // 103 does, so the state stays running.
    battle->setBattleState(Battle::kStateRunning);
    battle->killMyAncientBoss();
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
    fall(second);
    battle->killMyAncientBoss();
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
    EXPECT_NE(awaitBody<proto::proto_finishAncientBossEvent>("/v0/user/event/finishAncientBossEvent"), nullptr);
    // Still one: the end of the run went to the report, not to another team change.
    EXPECT_EQ(changes, 1);

    user.setCharacters({});
    // The opener is shared by the whole program, so the former one goes back in; the stub would
    // otherwise swallow the team change in later tests.
    BattleEventScreens::Set(BattleEventScreens::kAncientBossChange, before);
}

TEST_F(AncientBossTest, AFallenTeamWithACandidateOpensTheHudsTeamChangeAndTheTakenTeamFightsOn) {
    setting(E_SETTING::BOSS_HUNT_REPLACEMENT, 1.0f);
    ownSpareHero();
    UserInfo& user = UserInfo::getInstance();
    // The editor keeps a list cell for each hero of the table.
    CharacterTables& characters = GameManager::getInstance().characters();
    // The test fills this table and empties it at the end, so it has to be sure that it is not
    // wiping rows somebody else put there.
    ASSERT_TRUE(characters.characterList.empty());
    auto* row = new InfoUnit();
    row->setIdx(102);
    characters.characterList.adopt(row);
    // The run entered with 101 alone, and 101 fell.
    setting(E_SETTING::DECK_SLOT_MAXIMUM, 5.0f);
    user.clearDeckInfos();
    user.initDeckInfosIdx();
    // Content slot 25 is mapped to deck 3, the deck set up below. The assertion on getSlotType
    // after the start ties the battle to the same slot, so the editor and the fight work on one
    // team.
    user.setContentDeckIdx(25, 3);
    DeckInfo* team = user.getDeckInfoByIdx(3);
    ASSERT_NE(team, nullptr);
    team->setUnit(0, 101);
    // The list of the dead is what bars 101 from being chosen again. With 101 out and 102 owned,
    // exactly one hero can take the place.
    user.addAncientBossDied(101);
    answer("/v0/user/event/changeHeroAncientBossEvent", support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
               return proto::Createproto_changeHeroAncientBossEventReply(fbb, 127, 1);
           }));
    startLevel(1);
    ASSERT_EQ(battle->getSlotType(), 25);

    fall(leader);
    battle->killMyAncientBoss();
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
    ContentDeckManager* decks = GameSceneUI::getInstance()->getContentDeckManager();
    auto* popup = dynamic_cast<AncientBossChangingContentPopup*>(
        decks->findDeck(ContentDeckManager::DECK_ANCIENT_BOSS_CHANGE));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    AncientBossDeckView* view = popup->getAncientBossDeckView();
    ASSERT_NE(view, nullptr);
    // Opening the editor has already taken the fallen hero out of the deck, so slot 0 is free for
    // the spare.
    EXPECT_EQ(team->getUnit(0), 0);

    // The spare takes the fallen hero's slot.
    CellUnit* pick = nullptr;
    for (CellUnit* cell : view->getListCells())
        if (cell->isVisible() && cell->getInfo() != nullptr && cell->getInfo()->getIdx() == 102) pick = cell;
    ASSERT_NE(pick, nullptr);
    // The clicks follow the player's order: choose the hero in the list, press equip, then touch
    // the slot that receives it. The null sender stands for a button whose identity the handler
    // does not need. After the last click the deck holds 102 and the free button is enabled.
    view->onClick_CellInScrollView(pick);
    view->onClick_Equip(nullptr);
    view->onClick_NormalDeck(view->getUnitSlotCells().at(0));
    EXPECT_EQ(team->getUnit(0), 102);
    ASSERT_TRUE(popup->getFreeButton()->isEnabled());
    popup->onClick_FreeButton(nullptr);

    const auto* body = awaitBody<proto::proto_changeHeroAncientBossEvent>("/v0/user/event/changeHeroAncientBossEvent");
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->team(), nullptr);
    EXPECT_EQ(body->team()->unit1(), 102);
    // The popup hides when the reply has been taken, so this wait also covers the checks below it.
    // The change count of 1 comes from the reply's second value.
    EXPECT_TRUE(support::pumpMainThreadUntil([&] { return !popup->isVisible(); }));
    EXPECT_EQ(user.getAncientBossChangeCount(), 1u);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
    const auto& fighting = battle->myTeamList();
    EXPECT_TRUE(std::any_of(fighting.begin(), fighting.end(), [](const Character* actor) {
        return actor->getInfo() != nullptr && actor->getInfo()->getIdx() == 102;
    }));
    // The HUD was laid out again for the new team: its skill buttons follow the new leader, not
    // the removed one.
    Character* newLeader = scene()->getLeaderCharacter();
    ASSERT_NE(newLeader, nullptr);
    EXPECT_EQ(newLeader->getInfo()->getIdx(), 102);
    // The list can hold empty places, hence the null check. A button still tied to the removed
    // leader would point to a fighter that is gone.
    for (const CharacterButtonItem* button : GameSceneUI::getInstance()->skillButtons)
        if (button != nullptr) { EXPECT_EQ(button->getCharacter(), newLeader); }

    // The team that was taken leaves before the player's heroes and the hero table are emptied,
    // the same order TearDown keeps for the enemies and their tables.
    battle->removeMyTeam();
    user.setCharacters({});
    characters.characterList.clear();
    GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 0.0f);
    user.clearDeckInfos();
    user.initDeckInfosIdx();
}

// --- Buff-select ---

class BuffSelectTest : public EventDungeonBattleTest {
protected:
    // The finish reply is scripted for each test here, and its result of 127 is the one that leads
    // to a result page. The tests are then left to set a wave, the fighters and the clock, as the
    // battle is already running.
    void SetUp() override {
        EventDungeonBattleTest::SetUp();
        standAt(kBuffSelect, kBuffSelect, 107);
        UserInfo::getInstance().setBuffSelectDay(12);
        answer("/v0/user/event/finishSelectBuffEvent", support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                   return proto::Createproto_finishSelectBuffEventReply(fbb, 127);
               }));
        battle->setBattleState(Battle::kStateRunning);
    }

    // The lab's buff table: one tier-less row of each kind 1..kinds, owned by the table.
    std::vector<InfoContaminatedLabBuff*> labPool(int kinds) {
        // The rows carry nothing but their kind. They go to the lab's table, which TearDown leaves
        // alone, so each test that calls this clears labBuffList itself.
        std::vector<InfoContaminatedLabBuff*> pool;
        for (int kind = 1; kind <= kinds; ++kind) {
            auto* buff = new InfoContaminatedLabBuff();
            buff->setBuffIdx(kind);
            GameManager::getInstance().dungeons().labBuffList.adopt(buff);
            pool.push_back(buff);
        }
        return pool;
    }

    // The last enemy of a wave before the tenth falls: the HUD's offer for the next wave.
    BuffSelectPopup* clearWave(int wave) {
        // A single enemy makes up the wave, so its fall clears it. The result is null when no
        // offer was opened, and callers assert on it first.
        battle->setBuffSelectWave(wave);
        Character* last = enemy(2101, 1000, wave);
        fall(last);
        battle->killEnemyBuffSelect(last);
        return dynamic_cast<BuffSelectPopup*>(GameSceneUI::getInstance()->getPopup(BuffSelectPopup::kName));
    }
};

TEST_F(BuffSelectTest, AWipeReportsTheWavesBeforeAndTheTimeOfTheLastCleared) {
    Character* only = hero(101);
    battle->setBuffSelectWave(5);
    battle->buffSelectPrevWaveTime = 42.25;
    battle->dungeonTime = 17.0;
    fall(only);
    // The qualified name runs Battle's own version of the handler, passing over any override in
    // the type that battle has in these tests.
    battle->Battle::killMy(only);
    const auto* body = awaitBody<proto::proto_finishSelectBuffEvent>("/v0/user/event/finishSelectBuffEvent");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->day(), 12u);
    // The team fell in wave 5, so waves 1 to 4 count. The time is that of the last wave cleared,
    // 42.25 seconds or 42250 ms; the 17 seconds already spent in the unfinished wave are left out.
    EXPECT_EQ(body->waves_cleared(), 4u);
    EXPECT_EQ(body->time_ms(), 42250u);
    ASSERT_TRUE(awaitLoadingDone());
    EXPECT_EQ(overlay->getEffectType(), GameEffect::BUFF_SELECT_CLEAR);
}

TEST_F(BuffSelectTest, AWipeInTheFirstWaveReportsNothingClearedAndShowsTheFailure) {
    Character* only = hero(101);
    battle->setBuffSelectWave(1);
    fall(only);
    battle->Battle::killMy(only);
    const auto* body = awaitBody<proto::proto_finishSelectBuffEvent>("/v0/user/event/finishSelectBuffEvent");
    ASSERT_NE(body, nullptr);
    // One wave less than wave 1 is 0, and no wave has left a time behind. The report still goes
    // out; it is the count of 0 that turns the reply's page into the failure.
    EXPECT_EQ(body->waves_cleared(), 0u);
    EXPECT_EQ(body->time_ms(), 0u);
    ASSERT_TRUE(awaitLoadingDone());
    EXPECT_EQ(overlay->getEffectType(), GameEffect::BUFF_SELECT_FAIL);
}

TEST_F(BuffSelectTest, TheTenthWavesClearReportsItsOwnTimeWithoutABuffChoice) {
    hero(101);
    battle->setBuffSelectWave(10);
    Character* last = enemy(2101, 1000, 10);
    // The clock of this content counts up, so 30.5 seconds on a fresh wave give 30500 ms. Unlike a
    // wipe, which sends the former wave's time, the last clear sends its own.
    battle->updatePlayBuffSelect(30.5f);
    fall(last);
    battle->killEnemyBuffSelect(last);
    const auto* body = awaitBody<proto::proto_finishSelectBuffEvent>("/v0/user/event/finishSelectBuffEvent");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->waves_cleared(), 10u);
    EXPECT_EQ(body->time_ms(), 30500u);
    // After wave 10 there is no next wave for a buff to serve, so no offer may cover the result.
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(BuffSelectPopup::kName), nullptr);
}

TEST_F(BuffSelectTest, AnEarlierWavesClearOffersThreeBuffsNotPickedYet) {
    // Four rows less the one already held leaves exactly three. An offer that let the picked buff
    // back in would show it in one of the three places.
    const std::vector<InfoContaminatedLabBuff*> pool = labPool(4);
    // The battle's list holds a reference of its own next to the table's, so the row is retained
    // before it goes in.
    pool[2]->retain();
    battle->buffSelectBuffs.push_back(pool[2]);
    BuffSelectPopup* popup = clearWave(3);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    ASSERT_EQ(popup->getOffers().size(), 3u);
    for (const InfoContaminatedLabBuff* offer : popup->getOffers()) EXPECT_NE(offer, pool[2]);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);

    // No card was touched before, yet the button takes one of the offers: the battle's buffs go
    // from one to two and wave 3 becomes 4.
    popup->onClick_Btn(popup->getSelectButton());
    // The chosen popup leaves the HUD.
    const PopupBase* left = GameSceneUI::getInstance()->getPopup(BuffSelectPopup::kName);
    EXPECT_TRUE(left == nullptr || !left->isVisible());
    EXPECT_EQ(battle->buffSelectWave, 4);
    EXPECT_EQ(battle->buffSelectBuffs.size(), 2u);
    GameManager::getInstance().dungeons().labBuffList.clear();
}

TEST_F(BuffSelectTest, LeavingWithTheOfferOpenTakesTheChosenBuffBeforeGoingOut) {
    labPool(3);
    BuffSelectPopup* popup = clearWave(3);
    ASSERT_NE(popup, nullptr);
    // Index 1 is the second offer. It is chosen but not confirmed, which is the state the way out
    // has to deal with.
    popup->onClick_Btn(popup->getBuffButton(1));
    InfoContaminatedLabBuff* picked = popup->getChosen();
    ASSERT_NE(picked, nullptr);

    scene()->dungeonBuffSelectOut();
    // Exactly the highlighted buff is taken, with no second one added. The wave moves on too, so
    // leaving here ends in the same state as pressing the button.
    EXPECT_EQ(battle->buffSelectBuffs, (std::vector<InfoContaminatedLabBuff*>{picked}));
    EXPECT_EQ(battle->buffSelectWave, 4);
    const PopupBase* left = GameSceneUI::getInstance()->getPopup(BuffSelectPopup::kName);
    EXPECT_TRUE(left == nullptr || !left->isVisible());
    GameManager::getInstance().dungeons().labBuffList.clear();
}

TEST_F(BuffSelectTest, AShieldBuffGivesEachStandingHeroItsShareOfMaxHp) {
    Character* standing = hero(101, 8000);
    Character* fallen = hero(102, 8000);
    fall(fallen);
    battle->setBuffSelectWave(2);
    battle->dungeonTime = 55.0;
    battle->setBattleState(Battle::kStateEnded);
    auto* buff = new InfoContaminatedLabBuff();
    buff->setBuffIdx(111);
    // A share of 0.2 on 8000 maximum health makes a shield of 1600. The hero who fell before the
    // choice gets none.
    buff->setBuffVal(0.2f);
    battle->onBuffSelected(buff);
    // The test gives up its own reference once the battle has dealt with the buff.
    buff->release();

    const EffectSkill* shield = effectOf(standing, EFFECT_SHIELD_MAX_HP);
    ASSERT_NE(shield, nullptr);
    EXPECT_NEAR(shield->value, 1600.0f, 0.01f);
    EXPECT_FLOAT_EQ(shield->time, 1000000.0f);
    EXPECT_EQ(effectOf(fallen, EFFECT_SHIELD_MAX_HP), nullptr);
    // The clock of the cleared wave moves over to buffSelectPrevWaveTime and starts again at 0.
    // That is the value a wipe in the next wave reports.
    EXPECT_DOUBLE_EQ(battle->dungeonTime, 0.0);
    EXPECT_DOUBLE_EQ(battle->buffSelectPrevWaveTime, 55.0);
    EXPECT_EQ(battle->buffSelectWave, 3);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
}

TEST_F(BuffSelectTest, AWipedSpawnGroupCallsInTheNextAdjacentGroupOfTheWave) {
    hero(101);
    battle->setBuffSelectWave(2);
    // In the second case the last of the 0-second group falls, so the two neighbours at 10 come
    // in. The 20 after them stays, and so does the 10 behind it, which is a separate run; the wave
    // 1 enemy at 5 is not touched. In the third, the fallen 10 calls in the 20 although an enemy
    // with time 0 still stands, and the 30 waits.
    const struct {
        const char* name;
        std::vector<Spawned> enemies;
        std::size_t killed;
        std::vector<float> times;
    } cases[] = {
        {"a member of the group still stands", {{2, 0, true}, {2, 0, false}, {2, 10, false}}, 0, {0, 0, 10}},
        {"the next group comes in, not a later run of its time nor another wave",
         {{1, 5, false}, {2, 0, true}, {2, 0, true}, {2, 10, false}, {2, 10, false}, {2, 20, false}, {2, 10, false}},
         2,
         {5, 0, 0, 0, 0, 20, 10}},
        {"a standing group of 0 s holds no place", {{2, 0, false}, {2, 10, true}, {2, 20, false}, {2, 30, false}}, 1,
         {0, 10, 0, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Enemies left from the case before would count as standing members of the wave and change
        // which group is next.
        battle->removeEnemyTeam();
        const std::vector<Character*> enemies = lineUp(c.enemies);
        battle->killEnemyBuffSelect(enemies[c.killed]);
        EXPECT_EQ(respawnTimes(enemies), c.times);
        // Enemies of the wave are still to come, so the kill must not be taken for the wave's end.
        EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
    }
}

TEST_F(BuffSelectTest, ARefusedResultToastsItsTextAndReopensTheEventPopup) {
    // Static because the opener below captures nothing. It is set back to 0 by hand, since a
    // static keeps its count when the test is run again in one process.
    static int opened = 0;
    opened = 0;
    const BattleEventScreens::Opener before = BattleEventScreens::Set(BattleEventScreens::kBuffSelect, [](int) { ++opened; });
    Language::SetTextTable(0, {{"common_2180", "Not running"},
                               {"common_2113", "Already done"},
                               {"common_1154", "Not found"},
                               {"common_1004", "Error %d"}});
    const struct {
        int result;
        const char* toast;
    } cases[] = {{8, "Not running"}, {50, "Already done"}, {13, "Not found"}, {99, "Error 99"}, {0, "Error 0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        toasts.clear();
        const std::string body = support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_finishSelectBuffEventReply(fbb, c.result);
        });
        battle->recvDungeonBuffSelectClear(body.data(), true, 3, 12.0);
        EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
        EXPECT_FALSE(overlay->isVisible());
    }
    // One opening for each of the five cases: the player is led back to the event popup after a
    // refusal as well.
    EXPECT_EQ(opened, 5);
    BattleEventScreens::Set(BattleEventScreens::kBuffSelect, before);
}

TEST_F(BuffSelectTest, ThePickedBuffsWaveIsAnnouncedAndDrawn) {
    hero(101);
    battle->setBuffSelectWave(3);
    GameSceneUI* hud = GameSceneUI::getInstance();
    hud->setDungeonUI();
    ASSERT_NE(hud->panelInfoLabel, nullptr);
    EXPECT_EQ(hud->panelInfoLabel->getString(), "3/10");
    battle->setBattleState(Battle::kStateEnded);
    // Choosing no buff is allowed and still starts the next wave, so the panel and the
    // announcement both move from 3 to 4.
    battle->onBuffSelected(nullptr);
    EXPECT_EQ(hud->panelInfoLabel->getString(), "4/10");
    EXPECT_EQ(hud->getFieldNoti()->getTitleLabel()->getString(), "WAVE 4/10");
}

// --- Halloween ---

class HalloweenTest : public EventDungeonBattleTest {
protected:
    void SetUp() override {
        EventDungeonBattleTest::SetUp();
        UserInfo::setSelectHalloweenDungeonStage(4);
        // The popup the battle reopens closes at once while the event is not running.
        UserInfo::getInstance().addEvent(57, 57, false, 3600);
        // Stage 4 gets four waves worth 25 points each step, so the pages can be told apart by
        // their number: wave 2 shows 50 and wave 4 shows 100.
        for (int wave = 1; wave <= 4; ++wave) {
            auto* row = new InfoHalloweenDungeon();
            row->setIdx(4);
            row->setWave(wave);
            row->setPoint(wave * 25);
            GameManager::getInstance().eventBattles().halloweenDungeonList.adopt(row);
        }
        standAt(kHalloween, kHalloween, 113);
        hero(101);
        // The tests place their enemies by hand and do not build the team, so the number of waves
        // is set here. The clock of 100 seconds counts down over the whole run, not for each wave.
        battle->halloweenLastWave = 4;
        battle->dungeonTime = 100.0;
        battle->setBattleState(Battle::kStateRunning);
    }
    static std::string waveReply(int result) {
        return support::finishedBuffer([result](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_clearWaveHalloweenDungeonEventReply(fbb, result);
        });
    }
};

TEST_F(HalloweenTest, AWipedSpawnGroupCallsTheNextOneInOnlyInAWaveWithASpawnPattern) {
    battle->setBuffSelectWave(2);
    InfoHalloweenDungeon* wave = GameManager::getInstance().eventBattles().GetInfoHalloweenDungeon(4, 2);
    ASSERT_NE(wave, nullptr);
    // The wave's index decides whether groups call each other in. At 0 the two enemies at 10 keep
    // their time after the 0-second group has fallen; at 9 they drop to 0. The enemy of wave 3 and
    // the later 20 stay as they are in both.
    for (const int pattern : {0, 9}) {
        SCOPED_TRACE(pattern);
        wave->setWaveIdx(pattern);
        battle->removeEnemyTeam();
        const std::vector<Character*> enemies =
            lineUp({{3, 5, false}, {2, 0, true}, {2, 10, false}, {2, 10, false}, {2, 20, false}});
        battle->killEnemyHalloween(enemies[1]);
        EXPECT_EQ(respawnTimes(enemies), (pattern != 0 ? std::vector<float>{5, 0, 0, 0, 20}
                                                       : std::vector<float>{5, 0, 10, 10, 20}));
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HalloweenTest, ATimeOutInTheFirstWaveShowsTheFailureWithoutARequest) {
    battle->setBuffSelectWave(1);
    // 150 seconds against a clock of 100. Nothing was cleared in wave 1, so there is nothing to
    // report, and the failure page opens without the loading cover. The last check shows that the
    // time-out also brings down the hero who was still standing.
    battle->updatePlayHalloween(150.0f);
    EXPECT_EQ(overlay->getEffectType(), GameEffect::HALLOWEEN_FAIL);
    EXPECT_EQ(loading, 0);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_FALSE(Battle::isLiving(battle->getMyTeam().front()));
}

TEST_F(HalloweenTest, ATimeOutLaterReportsTheLastClearedWave) {
    answer("/v0/user/event/clearWaveHalloweenDungeonEvent", waveReply(127));
    battle->setBuffSelectWave(3);
    enemy(2301, 1000, 3)->setDieReward(true);
    battle->updatePlayHalloween(150.0f);
    const auto* body = awaitBody<proto::proto_clearWaveHalloweenDungeonEvent>("/v0/user/event/clearWaveHalloweenDungeonEvent");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->stage(), 4u);
    // The time ran out in wave 3, which leaves wave 2 as the last one cleared.
    EXPECT_EQ(body->wave(), 2u);
    ASSERT_TRUE(awaitLoadingDone());
    // Enemies still stand: the page shows the wave before, with its points.
    EXPECT_EQ(overlay->getEffectType(), GameEffect::HALLOWEEN_CLEAR);
    EXPECT_EQ(overlay->getSubTitleLabel()->getString(), "50");
}

TEST_F(HalloweenTest, AClearedWaveIsConfirmedBeforeTheNextOneUnderTheSameClock) {
    answer("/v0/user/event/clearWaveHalloweenDungeonEvent", waveReply(127));
    battle->setBuffSelectWave(2);
    Character* last = enemy(2301, 1000, 2);
    // Takes the clock from 100 to 90 before the wave falls. The confirmation must leave it there,
    // which the check near 90 at the end proves; the small tolerance covers frames that pass while
    // the reply is awaited.
    battle->updatePlayHalloween(10.0f);
    fall(last);
    battle->killEnemyHalloween(last);
    // The battle rests until the server has confirmed the wave. Without that stop, the next wave
    // could begin for a clear that is then refused.
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
    const auto* body = awaitBody<proto::proto_clearWaveHalloweenDungeonEvent>("/v0/user/event/clearWaveHalloweenDungeonEvent");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->wave(), 2u);
    ASSERT_TRUE(awaitLoadingDone());
    EXPECT_EQ(battle->buffSelectWave, 3);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
    EXPECT_NEAR(battle->dungeonTime, 90.0, 0.5);
    EXPECT_FALSE(overlay->isVisible());
}

TEST_F(HalloweenTest, TheConfirmedWaveIsAnnouncedPointedOnTheMinimapAndDrawn) {
    battle->setBuffSelectWave(2);
    GameSceneUI* hud = GameSceneUI::getInstance();
    hud->setDungeonUI();
    ASSERT_NE(hud->panelInfoLabel, nullptr);
    ASSERT_NE(hud->panelTimeLabel, nullptr);
    EXPECT_EQ(hud->panelInfoLabel->getString(), "2/4");
    // The minimap's points need their frame, which this field lacks: one is given here.
    platform::SpriteFrameCache::getInstance().addSpriteFrame(
        platform::SpriteFrame::create("res/ui/battle_icon.png", platform::Rect(0, 0, 16, 16)), "battle_map_point.png");
    MinimapItem* first = MinimapItem::create("battle_map_point.png", platform::Size(130, 130));
    ASSERT_NE(first, nullptr);
    hud->addChild(first);
    // The point is put into the HUD's list and hidden, so that finding it visible and tied to the
    // first hero can come from nothing but the confirmed wave.
    hud->miniMapItems.pushBack(first);
    first->setVisible(false);
    battle->dungeonTime = 42.0;

    battle->recvDungeonHalloweenWaveClear(waveReply(127).data());
    EXPECT_EQ(battle->buffSelectWave, 3);
    EXPECT_EQ(hud->panelInfoLabel->getString(), "3/4");
    // The clock was set to 42 after the panel was drawn, so the reply has to redraw the time
    // together with the wave.
    EXPECT_EQ(hud->panelTimeLabel->getString(), "00'42'00.00");
    EXPECT_EQ(hud->getFieldNoti()->getTitleLabel()->getString(), "WAVE 3/4");
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->trackedCharacter, battle->getMyTeam().front());

    // A refused confirmation leaves the battle stopped and the panel as it was.
    battle->setBattleState(Battle::kStateEnded);
    battle->recvDungeonHalloweenWaveClear(waveReply(8).data());
    EXPECT_EQ(battle->buffSelectWave, 3);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
    EXPECT_EQ(hud->panelInfoLabel->getString(), "3/4");
    platform::SpriteFrameCache::getInstance().removeSpriteFrameByName("battle_map_point.png");
}

// The close button leaves the dungeon; the base's hide, which closing every popup as a run starts
// uses, does not.
TEST_F(HalloweenTest, ThePopupsCloseLeavesTheDungeonAndItsPlainHideStaysInIt) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    HalloweenDungeonPopup* popup = HalloweenDungeonPopup::create();
    hud->addPopup(popup, false);
    popup->hidePopup();
    EXPECT_TRUE(GameScene::getInstance()->isDungeonHalloween());
    // A second popup is made because the first is already hidden; the two calls differ just in the
    // flag, and the flag is what leaves the dungeon.
    popup = HalloweenDungeonPopup::create();
    hud->addPopup(popup, false);
    popup->hidePopup(true);
    EXPECT_FALSE(GameScene::getInstance()->isDungeonHalloween());
}

TEST_F(HalloweenTest, TheLastWavesClearShowsTheClearPageWithItsPoints) {
    answer("/v0/user/event/clearWaveHalloweenDungeonEvent", waveReply(127));
    battle->setBuffSelectWave(4);
    Character* last = enemy(2301, 1000, 4);
    fall(last);
    battle->killEnemyHalloween(last);
    const auto* body = awaitBody<proto::proto_clearWaveHalloweenDungeonEvent>("/v0/user/event/clearWaveHalloweenDungeonEvent");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->wave(), 4u);
    // Nothing follows wave 4, so the same reply that moved an earlier wave on now opens the page,
    // with 4 times 25 points.
    ASSERT_TRUE(awaitLoadingDone());
    EXPECT_EQ(overlay->getEffectType(), GameEffect::HALLOWEEN_CLEAR);
    EXPECT_EQ(overlay->getSubTitleLabel()->getString(), "100");
    overlay->onClick_Close();
    EXPECT_NE(GameSceneUI::getInstance()->getPopup(HalloweenDungeonPopup::kName), nullptr);
}

// --- Minimap and ruins ---

class MinimapRuinsTest : public EventDungeonBattleTest {
protected:
    void SetUp() override {
        EventDungeonBattleTest::SetUp();
        Language::SetTextTable(0, {{"common_2181", "Rewards sent"},
                                   {"common_2182", "Reward sent"},
                                   {"common_1070", "Claimed"},
                                   {"common_2077", "Limit %d"}});
    }
    static std::string minimapReply(int result, int rewards) {
        return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
            // The vector is finished before the reply table is created, as FlatBuffers demands.
            const auto list = fbb.CreateVector(goods(fbb, rewards));
            return proto::Createproto_finishMiniMapEventReply(fbb, result, list);
        });
    }
    static std::string ruinsReply(int result, std::uint32_t gems) {
        return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_finishEventRuinsExpeditionReply(fbb, result, gems);
        });
    }
    // Adds one expedition and selects it in one step, since the battle looks it up by the player's
    // selected idx. The table owns the returned row; a test may still change it, but not after
    // ruinsExpeditionList was cleared.
    InfoRuinsExpedition* ruins(int idx, int fieldType, float hpScale, std::uint32_t stored) {
        auto* row = new InfoRuinsExpedition();
        row->setIdx(idx);
        row->setFieldType(fieldType);
        row->setHp(hpScale);
        row->setRemainBossHp(stored);
        GameManager::getInstance().eventBattles().ruinsExpeditionList.adopt(row);
        UserInfo::getInstance().setSelectRuinsExpeditionIdx(idx);
        return row;
    }
};

TEST_F(MinimapRuinsTest, AMinimapClearReportsTheTileAndStage) {
    // The tile's idx 7 and the stage 2 set below come back in the request as tile and stage. Both
    // live in the player state, not in the battle, so they have to be set before the last enemy
    // falls.
    tileMap = new InfoEventTileMap();
    tileMap->setIdx(7);
    UserInfo::getInstance().setCurrentEventTileMap(tileMap);
    UserInfo::getInstance().setCurrentEventTileMapStage(2);
    standAt(kMinimap, kMinimap, 105);
    hero(101);
    answer("/v0/user/event/finishMiniMapEvent", minimapReply(127, 1));
    battle->setBattleState(Battle::kStateRunning);
    Character* last = enemy(2201);
    last->setDieReward(true);
    fall(last);
    battle->killEnemyMinimap(last);
    const auto* body = awaitBody<proto::proto_finishMiniMapEvent>("/v0/user/event/finishMiniMapEvent");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->tile(), 7u);
    EXPECT_EQ(body->stage(), 2u);
    EXPECT_EQ(body->success(), 1u);
    ASSERT_NE(body->list(), nullptr);
    // The list travels as text, so an empty one is the two brackets and not a missing field.
    EXPECT_EQ(body->list()->str(), "[]");
}

TEST_F(MinimapRuinsTest, TheMinimapReplyToastsByRewardCountOrShowsTheFailurePage) {
    standAt(kMinimap, kMinimap, 105);
    const struct {
        int result;
        int rewards;
        const char* toast;
        int page;
    } cases[] = {{127, 1, "Reward sent", GameEffect::MINIMAP_CLEAR},
                 {127, 0, "Reward sent", GameEffect::MINIMAP_CLEAR},
                 {127, 2, "Rewards sent", GameEffect::MINIMAP_CLEAR},
                 {74, 0, nullptr, GameEffect::MINIMAP_FAIL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rewards);
        toasts.clear();
        battle->recvDungeonMinimapClear(minimapReply(c.result, c.rewards).data());
        EXPECT_EQ(toasts, c.toast != nullptr ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        EXPECT_EQ(overlay->getEffectType(), c.page);
        overlay->onClick_Close();
        EXPECT_NE(GameSceneUI::getInstance()->getPopup(MinimapEventPopup::kName), nullptr);
    }
    toasts.clear();
    // Code 50 is neither a win nor a loss; its toast carries the number through the %d of
    // common_2077.
    battle->recvDungeonMinimapClear(minimapReply(50, 0).data());
    EXPECT_EQ(toasts, std::vector<std::string>{"Limit 50"});
}

TEST_F(MinimapRuinsTest, TheRuinsBossStartsScaledOrAtItsStoredHp) {
    standAt(kRuins, kRuins, 106);
    for (std::uint32_t stored : {0u, 1500u}) {
        SCOPED_TRACE(stored);
        GameManager::getInstance().eventBattles().ruinsExpeditionList.clear();
        ruins(3, 5, 2.0f, stored);
        battle->removeEnemyTeam();
        Character* boss = enemy(2202, 1000);
        battle->setEnemyInfo_DungeonRuinsExpedition();
        // A scale of 2.0 makes 2000 of 1000. A stored value of 1500 is the boss's current health
        // and leaves the maximum at 2000, so damage from an earlier attempt counts; a stored 0
        // means no earlier attempt and a full start.
        EXPECT_EQ(boss->getMaxHP(), 2000);
        EXPECT_EQ(boss->currentHP, stored != 0 ? 1500 : 2000);
    }
    // Off a boss field nothing changes.
    GameManager::getInstance().eventBattles().ruinsExpeditionList.clear();
    // Field type 1 has no boss, so even the scale of 2.0 is ignored and the enemy keeps its 1000.
    ruins(3, 1, 2.0f, 0);
    battle->removeEnemyTeam();
    Character* plain = enemy(2202, 1000);
    battle->setEnemyInfo_DungeonRuinsExpedition();
    EXPECT_EQ(plain->getMaxHP(), 1000);
}

TEST_F(MinimapRuinsTest, ARuinsFailureReportsTheBossHpLeft) {
    answer("/v0/user/event/finishEventRuinsExpedition", ruinsReply(74, 0));
    standAt(kRuins, kRuins, 106);
    struct Case {
        int fieldType;
        std::int64_t hp;
        std::uint32_t sent;
    };
    // Without a boss field the report is a plain 1. On one it is the health of the second enemy,
    // 700, and not the 1000 of the other or their sum. The field has 32 bits, so 5,000,000,000 is
    // held at 4,294,967,295; a plain cast would wrap round to 705,032,704.
    for (const Case& c : {Case{1, 700, 1}, Case{6, 700, 700}, Case{5, 5'000'000'000, 4'294'967'295u}}) {
        SCOPED_TRACE(c.fieldType);
        GameManager::getInstance().eventBattles().ruinsExpeditionList.clear();
        ruins(3, c.fieldType, 1.0f, 0);
        battle->removeEnemyTeam();
        enemy(2202, 1000);
        enemy(2203, 6'000'000'000)->currentHP = c.hp;
        // Requests pile up over the cases, so the count is noted first and the newest one is read
        // afterwards. awaitBody would hand back the first case's request each time.
        const std::size_t before = sent("/v0/user/event/finishEventRuinsExpedition").size();
        battle->setBattleState(Battle::kStateRunning);
        battle->sendDungeonRuinsExpeditionClear(false);
        ASSERT_TRUE(support::pumpMainThreadUntil(
            [&] { return sent("/v0/user/event/finishEventRuinsExpedition").size() > before; }));
        // A copy of its own, which keeps the bytes alive while request points into them.
        const std::string body = sent("/v0/user/event/finishEventRuinsExpedition").back().body;
        const auto* request = flatbuffers::GetRoot<proto::proto_finishEventRuinsExpedition>(body.data());
        EXPECT_EQ(request->expedition(), 3u);
        EXPECT_EQ(request->boss_health_left(), c.sent);
        ASSERT_TRUE(awaitLoadingDone());
        overlay->onClick_Close();
    }
}

// Hidden by name, as the deck's start does, the popup leaves the player in the ruins; its own
// close leaves them.
TEST_F(MinimapRuinsTest, TheRuinsPopupLeavesTheDungeonOnlyOnItsOwnClose) {
    standAt(kRuins, kRuins, 106);
    GameSceneUI* hud = GameSceneUI::getInstance();
    hud->addPopup(RuinsExpeditionEventPopup::create(0), false);
    hud->hidePopup(RuinsExpeditionEventPopup::kName);
    EXPECT_TRUE(GameScene::getInstance()->isDungeonRuinsExpedition());
    // The first popup was hidden by name and the player stayed in the ruins, so the second starts
    // from the same place and shows that the flag makes the difference.
    RuinsExpeditionEventPopup* popup = RuinsExpeditionEventPopup::create(0);
    hud->addPopup(popup, false);
    popup->hidePopup(true);
    EXPECT_FALSE(GameScene::getInstance()->isDungeonRuinsExpedition());
}

TEST_F(MinimapRuinsTest, ARuinsBossThatSurvivedKeepsTheGemsAndReopensItsExpedition) {
    standAt(kRuins, kRuins, 106);
    ruins(3, 5, 1.0f, 0);
    battle->recvDungeonRuinsExpeditionClear(ruinsReply(104, 777).data());
    // The reply's number replaces the player's gems even though the fight was lost.
    EXPECT_EQ(UserInfo::getInstance().getGoods(2), 777u);
    EXPECT_EQ(overlay->getEffectType(), GameEffect::RUINS_FAIL);
    overlay->onClick_Close();
    auto* popup = dynamic_cast<RuinsExpeditionEventPopup*>(
        GameSceneUI::getInstance()->getPopup(RuinsExpeditionEventPopup::kName));
    ASSERT_NE(popup, nullptr);
    // The popup opens on expedition 3 itself, so the player can go on against the wounded boss. A
    // clear or a refusal opens the list instead, which reads as 0.
    EXPECT_EQ(popup->getExpedition(), 3);
    UserInfo::getInstance().setGoods(2, 0);
}

TEST_F(MinimapRuinsTest, ARuinsClearShowsTheExpeditionsRewardDoubledInTheEventAndAddsOnlyTheGems) {
    standAt(kRuins, kRuins, 106);
    InfoRuinsExpedition* row = ruins(3, 5, 1.0f, 0);
    // Gems: were the reward added, the balance would exceed the reply's.
    row->setRewardType(1);
    row->setRewardIdx(2);
    row->setRewardValue(5);
    UserInfo& user = UserInfo::getInstance();
    // The page shows the expedition's own reward, 5, or 10 while the doubling event runs. The gems
    // are 900 both times, so the reward on the page is for show and the balance comes from the
    // reply alone; the mail mark tells the player where to look.
    for (const bool doubled : {false, true}) {
        SCOPED_TRACE(doubled);
        user.setRuinsExpeditionEventDouble(doubled);
        toasts.clear();
        mailMarks.clear();
        battle->recvDungeonRuinsExpeditionClear(ruinsReply(127, 900).data());
        EXPECT_EQ(user.getGoods(2), 900u);
        EXPECT_EQ(overlay->getEffectType(), GameEffect::RUINS_CLEAR);
        ASSERT_EQ(overlay->getRewardList().size(), 1u);
        EXPECT_EQ(overlay->getRewardList().front().type, 1);
        EXPECT_EQ(overlay->getRewardList().front().index, 2);
        EXPECT_EQ(overlay->getRewardList().front().count, doubled ? 10 : 5);
        EXPECT_EQ(toasts, std::vector<std::string>{"Claimed"});
        EXPECT_EQ(mailMarks, std::vector<bool>{true});
        overlay->onClick_Close();
        auto* popup = dynamic_cast<RuinsExpeditionEventPopup*>(
            GameSceneUI::getInstance()->getPopup(RuinsExpeditionEventPopup::kName));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getExpedition(), 0);
        standAt(kRuins, kRuins, 106);
    }
    // TearDown resets neither the doubling nor the gems, so both are put back here.
    user.setRuinsExpeditionEventDouble(false);
    user.setGoods(2, 0);
}

TEST_F(MinimapRuinsTest, ARuinsRefusalToastsItsTextAndReopensTheExpeditionList) {
    standAt(kRuins, kRuins, 106);
    ruins(3, 5, 1.0f, 0);
    Language::SetTextTable(0, {{"common_764", "Gems short"},
                               {"common_1154", "Not found"},
                               {"common_1144", "Ended"},
                               {"common_2078", "Not open"},
                               {"common_1004", "Error %d"}});
    const struct {
        int result;
        const char* toast;
    } cases[] = {{2, "Gems short"}, {13, "Not found"}, {45, "Ended"}, {50, "Not open"}, {3, "Error 3"}, {0, "Error 0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        toasts.clear();
        battle->recvDungeonRuinsExpeditionClear(ruinsReply(c.result, 0).data());
        EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
        EXPECT_FALSE(overlay->isVisible());
        auto* popup = dynamic_cast<RuinsExpeditionEventPopup*>(
            GameSceneUI::getInstance()->getPopup(RuinsExpeditionEventPopup::kName));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getExpedition(), 0);
        standAt(kRuins, kRuins, 106);
    }
}

// --- Indiana ---

class IndianaTest : public EventDungeonBattleTest {
protected:
    // Stage 2, group 1 and tile 8 are set both in the player state and in the tile's row, because
    // the battle finds the row by these three. The row's field idx 702 in turn names the pattern
    // added at the end. If one of them differs, no enemy team can be built from them.
    void SetUp() override {
        EventDungeonBattleTest::SetUp();
        standAt(kIndiana, kIndiana, 115);
        UserInfo& user = UserInfo::getInstance();
        user.setIndianaStageIdx(2);
        user.setIndianaGroupIdx(1);
        user.setIndianaTileNum(8);
        auto* stage = new InfoIndianaMain();
        stage->setStageIdx(2);
        stage->setHPBoost(20);
        stage->setLevel(1);
        stage->setMonster(1, 2501);
        GameManager::getInstance().eventBattles().indianaMainList.adopt(stage);
        auto* tile = new InfoIndianaRandom();
        tile->setStageIdx(2);
        tile->setGroup(1);
        tile->setTileNum(8);
        tile->setTileType(2);
        tile->setFIdx(702);
        GameManager::getInstance().eventBattles().indianaRandomList.adopt(tile);
        InfoMonster* monster = tableMonster(2501);
        // The stats are changed in a copy of the table data and then stored again as a whole. They
        // give the monster a health that the boost can be measured on.
        CharacterTableValues values = monster->getTableData();
        values.stats = {1000, 10, 10, 10};
        monster->setTableData(values);
        addPattern(702, {3}, {1});
    }
    static std::string boardReply(int rewards) {
        return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
            const auto list = fbb.CreateVector(goods(fbb, rewards));
            // The table builder is opened after the rewards are finished, for the reason given at
            // goods. It leaves the reply's other fields at their defaults.
            proto::proto_indianaEventReplyBuilder reply(fbb);
            reply.add_value(127);
            reply.add_rewards(list);
            return reply.Finish();
        });
    }
};

TEST_F(IndianaTest, TheStageBoostRaisesTheMonstersHp) {
    battle->createEnemyTeam();
    ASSERT_EQ(battle->enemyTeamList().size(), 1u);
    Character* boosted = battle->enemyTeamList().front();
    EXPECT_EQ(boosted->getGroup(), 3);
    // A second monster from the same record, made outside the battle, gives the health without the
    // boost. The expected value is then worked out in the same float steps, 20 percent as a factor
    // of 1.2 and the fraction cut off, so that both sides round alike.
    Character* plain = Character::create(GameManager::getInstance().characters().GetMonsterInfo(2501), false,
                                         CharacterNode::PLACE_INDIANA, false);
    ASSERT_NE(plain, nullptr);
    plain->setSaveData();
    ASSERT_GT(plain->getMaxHP(), 0);
    EXPECT_EQ(boosted->getMaxHP(), static_cast<std::int64_t>(1.2f * static_cast<float>(plain->getMaxHP())));
}

TEST_F(IndianaTest, ABossTileFieldsTheCurrentBossAndTheOtherSetSlotsAsMonsters) {
    InfoIndianaRandom* tile = GameManager::getInstance().eventBattles().GetInfoIndianaRandom(2, 1, 8);
    ASSERT_NE(tile, nullptr);
    tile->setTileType(3);
    InfoIndianaMain* stage = GameManager::getInstance().eventBattles().GetInfoIndianaMain(2);
    ASSERT_NE(stage, nullptr);
    // Slots 6 to 10: the first boss, a monster, an empty slot, a boss also in the monster table,
    // and an id in neither table.
    const int slots[] = {2601, 2602, 0, 2603, 2604};
    for (int n = 0; n < 5; ++n) stage->setMonster(InfoIndianaMain::kFirstBossSlot + n, slots[n]);
    InfoMonster* firstBoss = tableMonster(2601, true);
    InfoMonster* monster = tableMonster(2602);
    tableMonster(2603, true);
    // The same id is put in the monster table as well. The two records are different objects, so
    // the comparison of pointers below shows from which table slot 9 was filled.
    InfoMonster* bossAsMonster = tableMonster(2603);

    battle->createEnemyTeam();
    const std::vector<Character*>& enemies = battle->enemyTeamList();
    ASSERT_EQ(enemies.size(), 3u);
    const struct {
        InfoMonster* record;
        int slot;
    } expected[] = {{firstBoss, 5}, {monster, 10}, {bossAsMonster, 20}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(enemies[i]->getInfo(), expected[i].record);
        EXPECT_EQ(enemies[i]->getEquip(), expected[i].slot);
        EXPECT_EQ(enemies[i]->getGroup(), expected[i].slot);
        EXPECT_FLOAT_EQ(enemies[i]->hpBoostRate, 1.2f);
    }
}

TEST_F(IndianaTest, ClosingABossTilesPageMarksTheNextStageUnlessTheStageIsTheLast) {
    GameManager::getInstance().eventBattles().GetInfoIndianaRandom(2, 1, 8)->setTileType(3);
    // Stage 2 is the last stage first; then a stage 3 follows it.
    for (const bool later : {false, true}) {
        SCOPED_TRACE(later);
        if (later) {
            auto* next = new InfoIndianaMain();
            next->setStageIdx(3);
            GameManager::getInstance().eventBattles().indianaMainList.adopt(next);
        }
        // The close in the first round led to the board, so the battle's place is set again.
        standAt(kIndiana, kIndiana, 115);
        battle->recvDungeonIndianaClear(boardReply(0).data());
        overlay->onClick_Close();
        auto* board = dynamic_cast<IndianaBormicPopup*>(GameSceneUI::getInstance()->getPopup("IndianaBormicPopup"));
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->getNextStageAlert(), later);
    }
}

TEST_F(IndianaTest, AWinStoresTheHeroesHealthAndReportsIt) {
    answer("/v1/user/event/finishIndianaEventTile", boardReply(2));
    Character* hurt = hero(101, 10000);
    // 3790 of 10000 is 37.9 percent, stored as 37 with the fraction dropped. The fallen hero is
    // stored as 0 and stays in the map, which keeps it from counting as fresh.
    hurt->currentHP = 3790;
    Character* dead = hero(102, 10000);
    fall(dead);
    battle->setBattleState(Battle::kStateRunning);
    Character* last = enemy(2501);
    fall(last);
    battle->killEnemyIndiana(last);
    EXPECT_EQ(UserInfo::getInstance().getIndianaDiedList(), (std::map<int, int>{{101, 37}, {102, 0}}));
    const auto* body = awaitBody<proto::proto_finishIndianaEventTile>("/v1/user/event/finishIndianaEventTile");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->tile(), 8u);
    EXPECT_EQ(body->finish_type(), 1u);
    ASSERT_NE(body->hero_states(), nullptr);
    std::map<int, int> states;
    // Gathered into a map, so that the check does not depend on the order in which the heroes are
    // sent.
    for (const auto* state : *body->hero_states()) states[state->hero_index()] = state->health_percent();
    EXPECT_EQ(states, (std::map<int, int>{{101, 37}, {102, 0}}));
    ASSERT_TRUE(awaitLoadingDone());
    EXPECT_EQ(overlay->getEffectType(), GameEffect::INDIANA_CLEAR);
}

TEST_F(IndianaTest, AWinReportsTheWholeHeroMapWithTheBenchedHeroesAsTheyWere) {
    UserInfo& user = UserInfo::getInstance();
    // One hero rested at 55 from an earlier battle, one fresh; the battle fields a third.
    user.setIndianaDiedList(103, 55);
    user.setIndianaDiedList(104, 100);
    user.setIndianaDiedList(101, 90);
    answer("/v1/user/event/finishIndianaEventTile", boardReply(0));
    Character* hurt = hero(101, 10000);
    hurt->currentHP = 2500;
    battle->setBattleState(Battle::kStateRunning);
    Character* last = enemy(2501);
    fall(last);
    battle->killEnemyIndiana(last);
    const auto* body = awaitBody<proto::proto_finishIndianaEventTile>("/v1/user/event/finishIndianaEventTile");
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->hero_states(), nullptr);
    std::map<int, int> states;
    for (const auto* state : *body->hero_states()) states[state->hero_index()] = state->health_percent();
    EXPECT_EQ(states, (std::map<int, int>{{101, 25}, {103, 55}, {104, 100}}));
    EXPECT_EQ(user.getIndianaDiedList(), states);
    ASSERT_TRUE(awaitLoadingDone());
}

TEST_F(IndianaTest, ATimeOutShowsTheFailureAndALateKillSendsNothing) {
    hero(101);
    Character* last = enemy(2501);
    battle->setBattleState(Battle::kStateRunning);
    battle->dungeonTime = 5.0;
    GameSceneUI* hud = GameSceneUI::getInstance();
    hud->setDungeonUI();
    ASSERT_NE(hud->panelCountLabel, nullptr);
    // Six seconds against five ends the run. It is a loss, so no request goes out and the heroes'
    // stored health is left alone, as the empty map at the end shows.
    battle->updatePlayIndianaDungeon(6.0f);
    EXPECT_EQ(overlay->getEffectType(), GameEffect::INDIANA_FAIL);
    // Blanked on purpose: the "0" checked below can then come from the late kill alone.
    hud->panelCountLabel->setString("");
    fall(last);
    battle->killEnemyIndiana(last);
    // The panel still counts the late kill.
    EXPECT_EQ(hud->panelCountLabel->getString(), "0");
    EXPECT_EQ(loading, 0);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(UserInfo::getInstance().getIndianaDiedList().empty());
}

TEST_F(IndianaTest, AnyReplyShowsTheClearPageWithItsRewards) {
    battle->recvDungeonIndianaClear(boardReply(2).data());
    EXPECT_EQ(overlay->getEffectType(), GameEffect::INDIANA_CLEAR);
    int shown = 0;
    // Cells beyond the number of rewards have to be hidden, so counting the visible ones checks
    // both the two that are filled and the rest.
    for (int i = 0; i < GameEffect::kRewardCells; ++i) shown += overlay->getRewardCell(i)->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 2);
    overlay->onClick_Close();
    EXPECT_NE(GameSceneUI::getInstance()->getPopup("IndianaBormicPopup"), nullptr);
}

// --- Mirror map ---

class MirrorMapTest : public EventDungeonBattleTest {
protected:
    void SetUp() override {
        EventDungeonBattleTest::SetUp();
        // The board the runs lead back to reads only while the mirror map is open to the player.
        event_contents::addLegendMirrorLock(0);
        standAt(kMirror, kMirror, 114);
        // The three tiles cover the ways on. The run stands on a, b is already open and can be
        // entered freely, and c lies beside a cleared tile, so it can be opened with a key. The
        // one key set below is enough for c.
        a = tile(1, 1);
        b = tile(2, 1);
        c = tile(3, 1);
        b->setOpened(MIRROR_LEVEL_1, true);
        c->setBesideCleared(MIRROR_LEVEL_1, true);
        UserInfo& user = UserInfo::getInstance();
        user.setMirrorMapBattleLevel(MIRROR_LEVEL_1);
        // Pushed in the order they are to be fought, with the current tile at the head. A clear
        // takes the head off, so the next tile is always the first one left.
        for (const InfoMirrorMap* queued : {a, b, c}) user.pushMirrorMapBattleXY(queued->getX(), queued->getY());
        user.setMirrorMapContinuousBattle(true);
        user.setMirrorMapContinuousBattleOn(true);
        user.setMirrorMapKeyCount(1);
        scene()->setMirrorMap(MIRROR_LEVEL_1, a);
        fighter = hero(101);
    }
    static InfoMirrorMap* tile(int x, int y) {
        auto* record = new InfoMirrorMap();
        record->setX(x);
        record->setY(y);
        GameManager::getInstance().eventBattles().mirrorMapList.adopt(record);
        return record;
    }
    // With rewards the mail mark is set, and without them it is not; the tests use the count to
    // tell the two apart.
    static std::string clearReply(int result, int rewards) {
        return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
            const auto list = fbb.CreateVector(goods(fbb, rewards));
            return proto::Createproto_finishMirrorEventTileReply(fbb, result, 1, 0, list);
        });
    }

    // The opened tiles are what the client acts on. With an empty list the result may be 127 and
    // still no tile has been opened.
    static std::string openReply(int result, std::vector<proto::proto_mirrorTile> opened) {
        return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_updateMirrorEventTileInfoReply(fbb, result, 0, 1, fbb.CreateVectorOfStructs(opened));
        });
    }
    // The boards the runs led back to so far.
    static int boards() {
        // Earlier boards can still be in the list, so tests compare the number before and after
        // instead of asking whether there is one.
        int count = 0;
        for (const PopupBase* popup : GameSceneUI::getInstance()->popupList)
            if (popup->getName() == MirrorMapPopup::kName) ++count;
        return count;
    }

    InfoMirrorMap* a = nullptr;
    InfoMirrorMap* b = nullptr;
    InfoMirrorMap* c = nullptr;
    Character* fighter = nullptr;
};

// The last kill reports the tile fought behind the loading cover; the reply, through the message
// layer, shows the self-closing page while tiles are left.
TEST_F(MirrorMapTest, TheLastKillReportsTheTileAndItsReplyShowsThePage) {
    answer("/v1/user/event/finishMirrorEventTile", clearReply(127, 0));
    battle->setBattleState(Battle::kStateRunning);
    Character* last = enemy(2101);
    fall(last);
    battle->killEnemyMirrorMap(last);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
    // The cover is up as soon as the kill is handled, before the request has reached the server.
    EXPECT_EQ(loading, 1);
    const auto* body = awaitBody<proto::proto_finishMirrorEventTile_v1>("/v1/user/event/finishMirrorEventTile");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->level(), 1u);
    EXPECT_EQ(body->x(), 1u);
    EXPECT_EQ(body->y(), 1u);
    ASSERT_TRUE(awaitLoadingDone());
    EXPECT_EQ(overlay->getEffectType(), GameEffect::MIRROR_MAP_CLEAR_AUTO);
    EXPECT_TRUE(mailMarks.empty());
    // Tile a left the queue with its clear, and two of three remain. That is why the page is the
    // one that closes by itself.
    EXPECT_EQ(UserInfo::getInstance().getMirrorMapBattleXYTotalCount(), 2);
    // A kill after the end reports nothing more.
    battle->killEnemyMirrorMap(last);
    // The state is already ended, so the same enemy reported twice still makes a single request.
    EXPECT_EQ(sent("/v1/user/event/finishMirrorEventTile").size(), 1u);
}

TEST_F(MirrorMapTest, ATimeOutKillsTheStandingHeroesAndShowsTheFailurePage) {
    battle->setBattleState(Battle::kStateRunning);
    battle->dungeonTime = 0.5;
    battle->updatePlayMirrorMap(1.0f);
    // Half a second less one would be -0.5; the clock is held at 0.
    EXPECT_EQ(battle->dungeonTime, 0.0);
    EXPECT_EQ(fighter->getState(), CharacterNode::STATE_DIE);
    EXPECT_EQ(overlay->getEffectType(), GameEffect::MIRROR_MAP_FAIL);
    EXPECT_EQ(loading, 0);
    step(1.1f);
    const int before = boards();
    overlay->onClick_Close();
    // The failure leads to one new board, though tiles are still queued, and the clear request was
    // not sent for the lost tile.
    EXPECT_EQ(boards(), before + 1);
    EXPECT_TRUE(sent("/v1/user/event/finishMirrorEventTile").empty());
}

// Where the walk to the next tile stops: a tile neither open nor openable, a key-opening that
// left the tile closed, or one the server refused (its toast is the message layer's).
TEST_F(MirrorMapTest, TheWalkStopsAtATileItCannotEnter) {
    Language::SetTextTable(0, {{"common_1017", "Notice"}, {"common_3168", "Closed"}, {"common_1233", "Not opened"}});
    InfoMirrorMap* shut = tile(4, 1);
    const struct Case {
        const char* what;
        InfoMirrorMap* next;
        int openResult;
        std::string alert;
    } cases[] = {
        {"neither open nor openable", shut, 0, "Notice|Closed|"},
        {"opened nowhere by the reply", c, 127, "Notice|Not opened|"},
        {"refused", c, 106, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        UserInfo& user = UserInfo::getInstance();
        user.removeAllMirrorMapBattleXYAfterIdx(0);
        user.pushMirrorMapBattleXY(k.next->getX(), k.next->getY());
        user.setMirrorMapKeyCount(1);
        // An earlier case may have taken this mark from c, and its key may be spent, so both are
        // set again. The requests are forgotten too, which lets the count below start from 0.
        c->setBesideCleared(MIRROR_LEVEL_1, true);
        server.forgetRequests();
        alerts.clear();
        alertOk = nullptr;
        const int before = boards();
        if (k.openResult != 0) answer("/v1/user/event/updateMirrorEventTileInfo", openReply(k.openResult, {}));
        const int joins = scene()->getMoveAnimationStarts();

        battle->onEndMirrorMapBattleContinuous();
        if (k.openResult != 0) {
            ASSERT_TRUE(awaitLoadingDone());
            EXPECT_EQ(sent("/v1/user/event/updateMirrorEventTileInfo").size(), 1u);
        } else {
            EXPECT_TRUE(server.requests().empty());
        }
        // The tile not fought is not remembered: the board reopens on the one just cleared.
        EXPECT_EQ(scene()->getCurrentMirrorMap(), a);
        EXPECT_EQ(UserInfo::getLastEnterMirrorMap(MIRROR_LEVEL_1), platform::Vec2(1, 1));
        // After a refusal no alert comes from the walk and the board opens at once. In the other
        // cases the board waits until the player has confirmed the alert, which is why the count
        // is checked before and after alertOk.
        if (k.alert.empty()) {
            EXPECT_TRUE(alerts.empty());
            EXPECT_EQ(boards(), before + 1);
            continue;
        }
        EXPECT_EQ(alerts, std::vector<std::string>{k.alert});
        EXPECT_EQ(scene()->getMoveAnimationStarts(), joins) << "no tile joined";
        // The server agreed and did not name the tile, so the mark that it can be opened is taken
        // away; otherwise the board would offer the same tile again.
        if (k.openResult == 127) { EXPECT_FALSE(c->getBesideCleared(MIRROR_LEVEL_1)); }
        EXPECT_EQ(boards(), before);
        ASSERT_TRUE(alertOk);
        alertOk();
        EXPECT_EQ(boards(), before + 1);
    }
}

TEST_F(MirrorMapTest, AContinuousRunWalksItsQueueOpeningTilesWithKeys) {
    const int joinsBefore = scene()->getMoveAnimationStarts();
    // One reward sets the mail mark. The two later clears carry none, so the list of marks stays
    // at one entry.
    battle->recvDungeonMirrorMapClear(clearReply(127, 1).data());
    EXPECT_EQ(overlay->getEffectType(), GameEffect::MIRROR_MAP_CLEAR_AUTO);
    EXPECT_EQ(mailMarks, std::vector<bool>{true});
    EXPECT_EQ(UserInfo::getInstance().getMirrorMapBattleXYTotalCount(), 2);
    // Long enough for the page to close by itself; nobody presses its button. The walk to the next
    // tile starts from that close.
    step(3.1f);
    // B is open: joined with no request.
    EXPECT_EQ(scene()->getCurrentMirrorMap(), b);
    EXPECT_GT(scene()->getMoveAnimationStarts(), joinsBefore);
    EXPECT_TRUE(server.requests().empty());

    server.route("POST", "/v1/user/event/updateMirrorEventTileInfo",
                 support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                            // The reply names tile 3, 1, which is c. This is what
                                            // turns c from openable into open, as its two flags
                                            // show after the join.
                                            const std::vector<proto::proto_mirrorTile> opened = {{3, 1}};
                                            return proto::Createproto_updateMirrorEventTileInfoReply(
                                                fbb, 127, 0, 1, fbb.CreateVectorOfStructs(opened));
                                        })});
    const int joinsAtB = scene()->getMoveAnimationStarts();
    battle->recvDungeonMirrorMapClear(clearReply(127, 0).data());
    EXPECT_EQ(mailMarks.size(), 1u);
    step(3.1f);
    const auto* body = awaitBody<proto::proto_updateMirrorEventTileInfo_v1>("/v1/user/event/updateMirrorEventTileInfo");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->level(), 1u);
    EXPECT_EQ(body->x(), 3u);
    EXPECT_EQ(body->y(), 1u);
    // The join comes after the reply and not with the frame step, so it is awaited. The count was
    // taken at b, because the join of b has already raised it once.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return scene()->getMoveAnimationStarts() > joinsAtB; }));
    EXPECT_EQ(scene()->getCurrentMirrorMap(), c);
    EXPECT_TRUE(c->getOpened(MIRROR_LEVEL_1));
    EXPECT_FALSE(c->getBesideCleared(MIRROR_LEVEL_1));
    EXPECT_GT(scene()->getMoveAnimationStarts(), joinsAtB);

    // C's clear empties the queue: the plain clear page, which leads back to the board.
    battle->recvDungeonMirrorMapClear(clearReply(127, 0).data());
    EXPECT_EQ(overlay->getEffectType(), GameEffect::MIRROR_MAP_CLEAR);
    overlay->onClick_Close();
    EXPECT_NE(GameSceneUI::getInstance()->getPopup(MirrorMapPopup::kName), nullptr);
    EXPECT_FALSE(UserInfo::getInstance().getMirrorMapContinuousBattle());
}

TEST_F(MirrorMapTest, WithoutKeysTheRunStopsAtTheTileToOpen) {
    UserInfo& user = UserInfo::getInstance();
    user.setMirrorMapKeyCount(0);
    // Empties the queue from its head, so the tile pushed next is the one the walk looks at. Tile
    // 3, 1 can be opened but not without a key, and the check for the key comes before the server
    // is asked.
    user.removeAllMirrorMapBattleXYAfterIdx(0);
    user.pushMirrorMapBattleXY(3, 1);
    battle->onEndMirrorMapBattleContinuous();
    EXPECT_EQ(alerts, std::vector<std::string>{"Notice|No key|Keys are sold in the shop"});
    EXPECT_TRUE(server.requests().empty());
    // The last tile remembered is still a, the one the player stood on, so the board does not open
    // on a tile that was not entered.
    EXPECT_EQ(UserInfo::getLastEnterMirrorMap(MIRROR_LEVEL_1), platform::Vec2(1, 1));
    ASSERT_TRUE(alertOk);
    alertOk();
    EXPECT_NE(GameSceneUI::getInstance()->getPopup(MirrorMapPopup::kName), nullptr);
}

TEST_F(MirrorMapTest, TheOptionOffOrAFailedTileEndsTheRun) {
    // Tiles are still queued, but with the option off the clear gets the plain page and nothing
    // walks on by itself.
    UserInfo::getInstance().setMirrorMapContinuousBattleOn(false);
    battle->recvDungeonMirrorMapClear(clearReply(127, 0).data());
    EXPECT_EQ(overlay->getEffectType(), GameEffect::MIRROR_MAP_CLEAR);
    overlay->onClick_Close();

    // A time-out sends nothing and keeps the queue; the board's show ends the run.
    const int queued = UserInfo::getInstance().getMirrorMapBattleXYTotalCount();
    battle->setBattleState(Battle::kStateRunning);
    battle->dungeonTime = 1.0;
    battle->updatePlayMirrorMap(2.0f);
    EXPECT_EQ(overlay->getEffectType(), GameEffect::MIRROR_MAP_FAIL);
    // The board the first page led back to reads its state; no clear goes out.
    EXPECT_TRUE(sent("/v1/user/event/finishMirrorEventTile").empty());
    EXPECT_EQ(UserInfo::getInstance().getMirrorMapBattleXYTotalCount(), queued);
}

TEST_F(MirrorMapTest, AFailedClearReplyAlertsAndLeadsBackToTheBoard) {
    Language::SetTextTable(0, {{"common_1017", "Notice"}, {"common_2061", "Taken"}, {"common_1004", "Error %d"}});
    // Code 106 has a text of its own, while 9 uses the common one with its number. Both go through
    // the alert and not a toast, and no page opens for a clear the server did not accept.
    battle->recvDungeonMirrorMapClear(clearReply(106, 0).data());
    battle->recvDungeonMirrorMapClear(clearReply(9, 0).data());
    EXPECT_EQ(alerts, (std::vector<std::string>{"Notice|Taken|", "Notice|Error 9|"}));
    EXPECT_FALSE(overlay->isVisible());
}

// --- The run's panel ---

class EventPanelTest : public EventDungeonBattleTest {
protected:
    void SetUp() override {
        EventDungeonBattleTest::SetUp();
        Language::SetTextTable(0, {{"common_2829", "Wave %d"}});
        hud = GameSceneUI::getInstance();
    }
    GameSceneUI* hud = nullptr;
};

// Every content's clock is drawn by its own frame update, not only when the panel is built.
TEST_F(EventPanelTest, EachClockIsRedrawnByItsFrameUpdate) {
    using Label = ZubNode::ZubLabel* GameSceneUI::*;
    const auto none = [](Battle&) {};
    // Pointers to members let one loop cover all the contents: arrange sets the state before the
    // panel is drawn, meanwhile changes it behind the panel's back, update is the frame method
    // under test and label the text it has to refresh.
    const struct Case {
        const char* what;
        int code;
        int fieldType;
        std::function<void(Battle&)> arrange;
        // What changed after the panel was drawn.
        std::function<void(Battle&)> meanwhile;
        void (Battle::*update)(float);
        Label label;
        const char* text;
    } cases[] = {
        {"minimap", kMinimap, 105, [](Battle& b) { b.minimapTime = 20.0; }, none, &Battle::updatePlayMiniMap,
         &GameSceneUI::panelTimeLabel, "00'19'50.00"},
        {"ruins", kRuins, 106, [](Battle& b) { b.ruinsExpeditionTime = 20.0; }, none, &Battle::updatePlayRuinsExpedition,
         &GameSceneUI::panelTimeLabel, "19:50"},
        {"buff-select clock", kBuffSelect, 107,
         [](Battle& b) {
             // This clock counts up, so 10 seconds become 10.50, while the others count down, for
             // example from 100 to 99.50, drawn as 01'39'50.00. The ruins draw the same 19.50
             // without the minutes' place, as 19:50.
             b.setBuffSelectWave(3);
             b.dungeonTime = 10.0;
         },
         none, &Battle::updatePlayBuffSelect, &GameSceneUI::panelTimeLabel, "00'10'50.00"},
        {"buff-select caption", kBuffSelect, 107, [](Battle& b) { b.setBuffSelectWave(3); },
         [](Battle& b) { b.setBuffSelectWave(4); }, &Battle::updatePlayBuffSelect, &GameSceneUI::panelCaptionLabel,
         "Wave 4"},
        {"Halloween", kHalloween, 113,
         [](Battle& b) {
             b.setBuffSelectWave(2);
             b.halloweenLastWave = 4;
             b.dungeonTime = 100.0;
         },
         none, &Battle::updatePlayHalloween, &GameSceneUI::panelTimeLabel, "01'39'50.00"},
        {"mirror map", kMirror, 114, [](Battle& b) { b.dungeonTime = 100.0; }, none, &Battle::updatePlayMirrorMap,
         &GameSceneUI::panelTimeLabel, "01'39'50.00"},
        {"Indiana", kIndiana, 115, [](Battle& b) { b.dungeonTime = 100.0; }, none, &Battle::updatePlayIndianaDungeon,
         &GameSceneUI::panelTimeLabel, "01'39'50.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        standAt(c.code, c.code, c.fieldType);
        battle->setBattleState(Battle::kStateRunning);
        c.arrange(*battle);
        hud->setDungeonUI();
        c.meanwhile(*battle);
        ZubNode::ZubLabel* label = hud->*c.label;
        ASSERT_NE(label, nullptr);
        // The text must not be there yet. If the drawing of the panel had already produced it, the
        // check after the update would prove nothing.
        EXPECT_NE(label->getString(), c.text);
        (battle->*c.update)(0.5f);
        EXPECT_EQ(label->getString(), c.text);
    }
}

// The frames of the platform clock reach the same draws.
TEST_F(EventPanelTest, TheIndianaClockFallsOnThePanelAsFramesPass) {
    UserInfo& user = UserInfo::getInstance();
    user.setIndianaStageIdx(0);
    standAt(kIndiana, kIndiana, 115);
    hero(101);
    battle->setBattleState(Battle::kStateRunning);
    // The update is hooked to the battle's own frames here instead of being called by hand, so the
    // way from the platform clock to the label is part of the test.
    battle->playUpdate = [this](float dt) { battle->updatePlayIndianaDungeon(dt); };
    battle->dungeonTime = 100.0;
    hud->setDungeonUI();
    ASSERT_NE(hud->panelTimeLabel, nullptr);
    step(2.0f);
    // The frames add up to slightly more than two seconds, which leaves just under 98 and so reads
    // 01'37'. The hundredths are cut off, as they depend on the frame length.
    EXPECT_EQ(hud->panelTimeLabel->getString().substr(0, 6), "01'37'");
}

// A kill redraws the enemies left (and the wave) of the contents that count them.
TEST_F(EventPanelTest, AKillRedrawsTheEnemiesLeft) {
    // The first two contents also show the wave, here 2 of 10 and 2 of 4. The other two have none,
    // which the null marks.
    const struct Case {
        const char* what;
        int code;
        int fieldType;
        void (Battle::*kill)(Character*);
        const char* info;
    } cases[] = {
        {"buff-select", kBuffSelect, 107, &Battle::killEnemyBuffSelect, "2/10"},
        {"Halloween", kHalloween, 113, &Battle::killEnemyHalloween, "2/4"},
        {"mirror map", kMirror, 114, &Battle::killEnemyMirrorMap, nullptr},
        {"Indiana", kIndiana, 115, &Battle::killEnemyIndiana, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        standAt(c.code, c.code, c.fieldType);
        // Enemies of the former case would be counted too. Each case starts with three of its own
        // in wave 2, and one falls, so 2 are left.
        battle->removeEnemyTeam();
        battle->setBuffSelectWave(2);
        battle->halloweenLastWave = 4;
        battle->setBattleState(Battle::kStateRunning);
        Character* first = enemy(2101, 1000, 2);
        enemy(2101, 1000, 2);
        enemy(2101, 1000, 2);
        hud->setDungeonUI();
        ASSERT_NE(hud->panelCountLabel, nullptr);
        // Blanked after the panel was built, so that the number can come from the kill handler
        // alone.
        hud->panelCountLabel->setString("");
        fall(first);
        (battle->*c.kill)(first);
        EXPECT_EQ(hud->panelCountLabel->getString(), "2");
        if (c.info != nullptr) { EXPECT_EQ(hud->panelInfoLabel->getString(), c.info); }
    }
}

}  // namespace
