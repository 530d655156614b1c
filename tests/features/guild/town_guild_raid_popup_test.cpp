// The guild raid board, opened as the guild entry's raid cell opens it, against a scripted server:
// its two reads, the level browser and tile panel, the raid's states, the timer and the checks of
// its start and summon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/chat/guild_message_type.h"
#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/guild/info_guild.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/guild/guild_window_steps.h"
#include "features/guild/town_guild_raid_cell.h"
#include "features/guild/town_guild_raid_popup.h"
#include "features/guild/town_guild_select_popup.h"
#include "features/town/town_fixture.h"
#include "guild_generated.h"
#include "features/content_entry/content_deck_popup.h"
#include "scene/content_deck/content_deck_manager.h"
#include "team_list_generated.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/world_field_stand.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "ui/cell_unit.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// These ids also stand as digits inside the scripted paths, here and in the tests
// (".../guildraid/55/77", ".../reset/77", ".../slot/55/8"). A change of either number has to be
// carried into those strings, or the board's requests meet no scripted reply.
constexpr int kRaidUser = 55;
constexpr int kRaidGuild = 77;
const char* const kRaidReadPath = "/v0/user/dungeon/guildraid/55/77";
const char* const kRaidInfoPath = "/v2/guild/info/77";
const char* const kSummonPath = "/v0/user/dungeon/guildraid/summonsGuildRaid";
// The colours the label checks compare with: near-white for a timer with time enough, red for one
// running out, green for the "CLEAR" of a beaten boss.
const platform::Color3B kBoardRed(255, 106, 73);
const platform::Color3B kBoardNearWhite(247, 245, 235);
const platform::Color3B kBoardGreen(172, 244, 88);

// One boss row of a scripted raid reply. The tests fill it by position, so the order of the fields
// matters: {6, 700000, 75, "Rival", true} is tile 6 with 700000 health, fought by Rival for 75
// seconds. Fields left out keep their defaults, so {5, 0} is a boss without health that nobody
// fights.
struct Boss {
    int tile = 0;
    std::uint32_t hp = 0;
    int playTime = 0;
    std::string fighter;
    bool playing = false;
};

// Builds the raid read's answer. The tests use result 1 for no raid, 2 for a refusal and 3 for a
// running raid; a level of 0 goes with the first two.
std::string raidReply(int result, int level, int secondsLeft, const std::vector<Boss>& bosses) {
    return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
        std::vector<flatbuffers::Offset<proto::proto_guildRaidBoss>> list;
        // Each boss is written whole before the reply that holds it, since a FlatBuffers table
        // cannot be started while another is still being built. The reply then takes the vector of
        // their offsets.
        for (const Boss& boss : bosses)
            list.push_back(proto::Createproto_guildRaidBossDirect(fbb, boss.tile, boss.hp, boss.playTime, boss.fighter.c_str(),
                                                                 boss.playing));
        return proto::Createproto_readGuildRaidReplyDirect(fbb, static_cast<std::uint8_t>(result), level, 0, secondsLeft, &list);
    });
}

// The guild read's answer, in which only the raid points vary. The tests tell by these points
// which answer reached the guild record.
std::string guildInfoReply(int points) {
    return support::finishedBuffer([points](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readGuildInfoReplyDirect(fbb, "Zub", "Boss", 0, points, 1, 30);
    });
}

// Sets up a town scene with two raid levels, a guild of 150 points and a player who may summon. A
// test scripts the raid read with answerRaid(), calls open() and then looks at the board, the
// guild record and the requests the server has kept. The guild read is already scripted, so a test
// touches it just where it needs other points or a failure.
class TownGuildRaidPopupTest : public town_test::TownServerTest {
protected:
    void SetUp() override {
        TownServerTest::SetUp();
        PopupManager::getInstance()->hideLoadingPopup(true);
        // These three texts carry formats, so that the values put into them can be checked: "L1
        // 187114061 B20", "Rival 01:15" and "summon 24?". The keys in the loop below stand for
        // themselves, so a check names the key that was shown and needs no wording.
        Language::TextTable texts{{"common_868", "L%d %s B%d"}, {"common_202", "%s %s"}, {"common_1683", "summon %.0f?"}};
        for (const char* key : {"common_1224", "common_1429", "common_1574", "common_990", "common_993", "common_1583",
                                "common_597", "common_783", "common_1804", "common_1017", "common_629", "common_2019"})
            texts[key] = key;
        Language::SetTextTable(0, texts);
        // The names of the animations the cells may loop: for each tile a plain one and a changed
        // one for a weakened boss, and a death loop. The tests compare them by name, so a new look
        // has to be added here too.
        std::vector<std::string> looks = {"tile_death", "tile8_idle"};
        for (int tile = 1; tile <= TownGuildRaidPopup::kTiles; ++tile) {
            looks.push_back("tile" + std::to_string(tile) + "_UI");
            looks.push_back("tile" + std::to_string(tile) + "_change_UI");
        }
        writeSkeleton("res/character/boss/b20001", looks);
        runGameScene();
        // Level 1 costs 100 points and has level 20 bosses with 1000000 health; level 2 costs 200
        // and has level 40 bosses with 4000000. The guild's 150 points therefore cover the first
        // level but not the second.
        loadRow("guild_raid_start", R"({"idx": 1, "price": 100, "level": 20, "e_level": 1, "r_level": 2, "hp": 1000000,)"
                                    R"( "r_type1": 3, "r_idx1": 0, "r_cnt1": 100, "r_type2": 5, "r_idx2": 2001, "r_cnt2": 1})");
        loadRow("guild_raid_start", R"({"idx": 2, "price": 200, "level": 40, "e_level": 2, "r_level": 4, "hp": 4000000,)"
                                    R"( "r_type1": 3, "r_idx1": 0, "r_cnt1": 200, "r_type2": 5, "r_idx2": 2001, "r_cnt2": 2})");
        // Both levels get a row for every tile. There is no level 3, and the test of the start
        // button counts on that when it asks for a level the table lacks.
        for (int level = 1; level <= 2; ++level)
            for (int tile = 1; tile <= TownGuildRaidPopup::kTiles; ++tile)
                loadRow("guild_raid_boss", "{\"idx\": " + std::to_string(level) + ", \"tile\": " + std::to_string(tile) +
                                               ", \"limit_type\": 0, \"limit_index\": 0, \"limit_count\": 0}");
        // The four bosses share rid 20001, the number in the name of the skeleton written above,
        // so a single skeleton serves them all. Tile 3 of level 1 shows boss 20022, which the
        // running raid's test looks up by that id.
        for (int id : {20001, 20002, 20021, 20022})
            loadRow("boss", "{\"id\": " + std::to_string(id) +
                                ", \"rid\": 20001, \"name\": \"boss_name\", \"class\": 1, \"size\": 3, \"stat1\": 100000,"
                                " \"stat2\": 120, \"stat3\": 60, \"stat4\": 20, \"hit_count\": 2, \"attack_speed\": 0.8,"
                                " \"attack_range\": 90.0, \"attack_splash_area\": 80.0, \"attack_splash_ratio\": 0.6,"
                                " \"move_speed\": 70.0, \"manual_vision\": 400.0}");
        // This 24 is the number that the summon question shows as "summon 24?".
        setting("guild_raid_time", 24);
        UserInfo& user = UserInfo::getInstance();
        // The user id and the guild id make up the raid read's path. The nickname matters as well:
        // a boss whose fighter is "Hero1" counts as fought by this player.
        user.setUserIdx(kRaidUser);
        user.setNickname("Hero1");
        guild().setData(kRaidGuild, "Zub", "Boss", 0, 0, 0, 0, 150, 1, 30, 0, 0, 0);
        // Grade 0 may summon, and so may grade 1; the tests use grade 2 for a member who may not.
        guild().setGuildMyGrade(0);
        // Field type 2 is the town, where a raid may be started. The test of the refusals moves to
        // type 1 to stand outside it.
        standOnField(2);
        answerInfo(150);
        ui = hud();
    }
    // The guild record, the battle and the user are reached through singletons, so what a test
    // leaves in them could leak into the next one. They are put back before the base class tears
    // down, while the battle is still asked of the scene.
    void TearDown() override {
        guild().setAlarmRaid(false);
        guild().setRaidPhase(false);
        // Open, as a guild record starts.
        guild().setRaidState(1);
        guild().setRaidCoolTime(0);
        guild().setGuildMyGrade(0);
        guild().setData(0, "", "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        if (Battle* battle = GameScene::getInstance()->getBattle()) {
            battle->setGuildRaidIndex(0);
            battle->setGuildRaidTile(1);
        }
        UserInfo::getInstance().setUserIdx(0);
        UserInfo::getInstance().setNickname("");
        // The test tools' cases turn the statistics display on; a case that stops early must not leave it on.
        platform::Director::getInstance()->setDisplayStats(false);
        PopupManager::getInstance()->hideAlertPopup();
        TownServerTest::TearDown();
    }

    static InfoGuild& guild() { return *UserInfo::getInstance().getGuildInfo(); }
    static void standOnField(int type) { scene_test::standOnWorldField(type); }
    void answerInfo(int points) { server.route("GET", kRaidInfoPath, support::ScriptedReply{200, guildInfoReply(points)}); }
    // Scripts the raid read. Another call for the same path takes the place of the earlier answer,
    // which is how a test turns a board without a raid into one with a raid between two reads.
    void answerRaid(int result, int level, int secondsLeft, const std::vector<Boss>& bosses = {}) {
        server.route("GET", kRaidReadPath, support::ScriptedReply{200, raidReply(result, level, secondsLeft, bosses)});
    }
    // The board as the entry popup's raid cell opens it, once both reads are answered.
    TownGuildRaidPopup* open() {
        // Forgetting the earlier requests first lets requestLines() list just what this opening
        // sent. Two answers are awaited because the raid read goes out after the guild read is
        // answered. The result is null when the opening ended without a board, which the failure
        // tests expect.
        server.forgetRequests();
        ui->pushScreen(TownGuildSelectPopup::kRaidScreen);
        awaitReply();
        awaitReply();
        return dynamic_cast<TownGuildRaidPopup*>(ui->getPopup(TownGuildRaidPopup::kName));
    }
    // The running raid of level 1 with every boss at full health but the ones given.
    static std::vector<Boss> bossesWith(std::vector<Boss> changed) {
        // A given boss replaces the whole row of its tile, not single fields: {3, 400000} also
        // means that nobody fights there. If a tile is given twice the last one counts, and a tile
        // outside 1 to kTiles is dropped.
        std::vector<Boss> all;
        for (int tile = 1; tile <= TownGuildRaidPopup::kTiles; ++tile) {
            Boss boss{tile, 1000000};
            for (const Boss& one : changed)
                if (one.tile == tile) boss = one;
            all.push_back(boss);
        }
        return all;
    }
    // Method and path of each request in the order sent, so that one comparison checks what was
    // asked, how often and in which order.
    std::vector<std::string> requestLines() const {
        std::vector<std::string> seen;
        for (const support::RecordedRequest& request : server.requests()) seen.push_back(request.method + " " + request.path);
        return seen;
    }
    // One second on the board's timer.
    static void tick() {
        // The two steps add up to 1.2 seconds: the first stays short of a second and the second
        // passes it, so a timer that runs once a second fires once.
        platform::Director::getInstance()->step(0.6f);
        platform::Director::getInstance()->step(0.6f);
    }

    GameSceneUI* ui = nullptr;
};

TEST_F(TownGuildRaidPopupTest, TheOpenRaidMapIsTheHudsRaidPopupSoARaidNoticeMarksTheGuild) {
    answerRaid(1, 0, 0);
    ASSERT_EQ(ui->getGuildRaidPopup(), nullptr);
    // The same notice is sent before and after the opening. With no raid board open it leaves the
    // guild unmarked, so the mark seen later comes from the open board.
    ui->setGuildSystemAlarm(GUILD_MESSAGE_RAID);
    EXPECT_FALSE(guild().getAlarmRaid()) << "no raid map is open";
    TownGuildRaidPopup* raid = open();
    ASSERT_NE(raid, nullptr);
    EXPECT_EQ(ui->getGuildRaidPopup(), raid);
    ui->setGuildSystemAlarm(GUILD_MESSAGE_RAID);
    EXPECT_TRUE(guild().getAlarmRaid());
    // Closed, the map leaves the list, and the HUD lets go of it.
    raid->hidePopup(false);
    EXPECT_EQ(ui->getPopup(TownGuildRaidPopup::kName), nullptr);
    EXPECT_EQ(ui->getGuildRaidPopup(), nullptr);
}

TEST_F(TownGuildRaidPopupTest, WithoutARaidTheBoardBrowsesLevelsAndOnlyALeaderSummonsWhileNoTileIsOpen) {
    answerRaid(1, 0, 0);
    TownGuildRaidPopup* board = open();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->isVisible());
    // The guild read comes first and the raid read follows its answer, an order that the other
    // tests of the reads expect too.
    EXPECT_EQ(requestLines(), (std::vector<std::string>{"GET /v2/guild/info/77", "GET /v0/user/dungeon/guildraid/55/77"}));
    EXPECT_TRUE(board->getPointGauge()->isVisible());
    EXPECT_EQ(board->getPointLabel()->getString(), "150");
    EXPECT_TRUE(board->getSummonButton()->isVisible());
    EXPECT_TRUE(board->getSummonButton()->isEnabled());
    // The price is that of the chosen level's table row: 100 for level 1, which is chosen when no
    // raid runs.
    EXPECT_EQ(board->getSummonButton()->label2->getString(), "100");
    EXPECT_FALSE(board->getRefreshButton()->isEnabled());
    EXPECT_FALSE(board->getStartButton()->isVisible());
    EXPECT_EQ(board->getSelectIndex(), 1);
    // Tile 0 means that no tile is chosen. The level panel then shows in place of the tile panel,
    // and a summon is possible.
    EXPECT_EQ(board->getSelectTile(), 0);
    EXPECT_FALSE(board->getLevelButtons().at(0)->isEnabled()) << "the chosen level's button is marked";
    EXPECT_EQ(board->getLevelLabel()->getString(), "L1 187114061 B20");
    // Without a raid the cells show no health bar, yet each knows its boss's full health from the
    // table, as tile 3 shows with 1000000.
    for (TownGuildRaidCell* cell : board->getTiles()) EXPECT_FALSE(cell->getBarBackground()->isVisible());
    EXPECT_EQ(board->getTileCell(3)->getMaxHP(), 1000000);
    // The level list, like every scroll view, is a layer: its lower-left corner stands where it is
    // placed, whatever its anchor.
    const platform::Node* list = board->getLevelButtons().at(0)->getParent()->getParent();
    ASSERT_NE(dynamic_cast<const platform::ScrollView*>(list), nullptr);
    EXPECT_EQ(list->getParent(), board->getLevelPanel());
    EXPECT_EQ(list->getAnchorPoint(), platform::Vec2(0.0f, 0.5f));
    EXPECT_EQ(list->getBoundingBox().origin, platform::Vec2(26.0f, 254.0f));

    // Tile 3 (board centre + (152, 152)) opens its panel with the marker on it; a second tap closes it.
    TownGuildRaidCell* third = board->getTileCell(3);
    ASSERT_NE(third, nullptr);
    const platform::Size boardSize = board->getBoard()->getContentSize();
    EXPECT_EQ(third->getPosition(), platform::Vec2(boardSize.width / 2 + 152, boardSize.height / 2 + 152));
    guild_steps::tapNode(third->getButton());
    EXPECT_TRUE(board->getTilePanel()->isVisible());
    EXPECT_FALSE(board->getLevelPanel()->isVisible());
    EXPECT_TRUE(board->getSelectMarker()->isVisible());
    EXPECT_EQ(board->getSelectMarker()->getPosition(), third->getPosition());
    EXPECT_EQ(board->getSelectTile(), 3);
    EXPECT_FALSE(board->getSummonButton()->isEnabled()) << "no summon while a tile panel is open";
    EXPECT_EQ(board->getNoRecordLabel()->getString(), "common_990");
    EXPECT_EQ(board->getBossHpLabel()->getString(), "1000000/1000000");
    EXPECT_TRUE(board->getTileCloseButton()->isVisible());
    guild_steps::tapNode(third->getButton());
    EXPECT_FALSE(board->getTilePanel()->isVisible());
    EXPECT_TRUE(board->getLevelPanel()->isVisible());
    EXPECT_FALSE(board->getSelectMarker()->isVisible());
    EXPECT_EQ(board->getSelectTile(), 0);
    EXPECT_TRUE(board->getSummonButton()->isEnabled());

    // Another level: its price; a member below grade 1 cannot summon.
    guild_steps::tapNode(board->getLevelButtons().at(1));
    EXPECT_EQ(board->getSelectIndex(), 2);
    EXPECT_EQ(board->getSummonButton()->label2->getString(), "200");
    EXPECT_TRUE(board->getLevelButtons().at(0)->isEnabled());
    // The grade is changed in the guild record alone, so the board has to draw its buttons anew
    // before the summon button can follow it.
    guild().setGuildMyGrade(2);
    board->drawButton();
    EXPECT_FALSE(board->getSummonButton()->isEnabled());
}

TEST_F(TownGuildRaidPopupTest, ARunningRaidShowsEachBossesHealthFightAndClearOnTheSelectedTile) {
    Battle* battle = GameScene::getInstance()->getBattle();
    ASSERT_NE(battle, nullptr);
    // The board of a running raid opens on the tile the battle holds, so the tile has to be set
    // before open().
    battle->setGuildRaidTile(3);
    // Three tiles differ from full health: 3 is weakened, 5 is beaten and 6 is being fought. The
    // taps below go through them in turn, and the untouched tile 1 serves as the comparison.
    answerRaid(3, 1, 4000, bossesWith({{3, 400000}, {5, 0}, {6, 700000, 75, "Rival", true}}));
    // The table's level is read before the board opens and compared afterwards. The panel shows
    // the boss at the raid's level 20, and writing that into the shared table record would change
    // the boss for every other user of the table.
    const int tableLevel = GameManager::getInstance().characters().GetBossInfo(20022)->getLevel();
    TownGuildRaidPopup* board = open();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getSelectTile(), 3);
    EXPECT_FALSE(board->getPointGauge()->isVisible());
    EXPECT_FALSE(board->getSummonButton()->isVisible());
    EXPECT_TRUE(board->getRefreshButton()->isEnabled());
    TownGuildRaidCell* third = board->getTileCell(3);
    // 400000 of 1000000 health is 40 percent, which is below one half, so this cell loops the
    // changed animation while tile 1, at full health, keeps the plain one.
    EXPECT_FLOAT_EQ(third->getPerHP(), 40.0f);
    EXPECT_FLOAT_EQ(third->getBar()->getPercentage(), 40.0f);
    EXPECT_EQ(third->getLoopedAnimation(), "tile3_change_UI") << "below half its health the boss has changed";
    EXPECT_EQ(board->getTileCell(1)->getLoopedAnimation(), "tile1_UI");
    EXPECT_EQ(board->getBossHpLabel()->getString(), "400000/1000000");
    ASSERT_NE(board->getBossCell()->getInfo(), nullptr);
    EXPECT_EQ(board->getBossCell()->getInfo()->getIdx(), 20022);
    EXPECT_EQ(board->getBossCell()->getInfo()->getLevel(), 20);
    EXPECT_EQ(GameManager::getInstance().characters().GetBossInfo(20022)->getLevel(), tableLevel)
        << "the table's record keeps its own level";
    EXPECT_TRUE(board->getStartButton()->isEnabled());
    EXPECT_EQ(board->getStartButton()->label->getString(), "common_1224");

    // A cleared boss: "CLEAR" in green, the death loop, no start.
    guild_steps::tapNode(board->getTileCell(5)->getButton());
    EXPECT_EQ(board->getBossHpLabel()->getString(), "CLEAR");
    EXPECT_EQ(board->getBossHpLabel()->getColor(), kBoardGreen);
    EXPECT_EQ(board->getTileCell(5)->getLoopedAnimation(), "tile_death");
    EXPECT_FALSE(board->getStartButton()->isEnabled());
    EXPECT_EQ(board->getStartButton()->label->getString(), "common_1574");

    // A boss being fought: the fight box with the fighter and the fight time.
    guild_steps::tapNode(board->getTileCell(6)->getButton());
    EXPECT_TRUE(board->getTileCell(6)->getFightMarker()->isVisible());
    EXPECT_FALSE(board->getStartButton()->isEnabled());
    EXPECT_EQ(board->getStartButton()->label->getString(), "common_1429");
    EXPECT_TRUE(board->getFightBox()->isVisible());
    // The reply gives the fight time in seconds: 75 is one minute and 15 seconds, shown as 01:15.
    EXPECT_EQ(board->getFightLabel()->getString(), "Rival 01:15");
    // While a raid runs a second tap keeps the tile.
    guild_steps::tapNode(board->getTileCell(6)->getButton());
    EXPECT_EQ(board->getSelectTile(), 6);
    EXPECT_TRUE(board->getTilePanel()->isVisible());
}

TEST_F(TownGuildRaidPopupTest, TheTimerTurnsRedBelowFiveMinutesAndAPastTimeReadsTheBoardAgainEachSecond) {
    // 300 seconds is the limit itself and still shows near-white. The next value, 299, turns the
    // timer red, so the two checks together fix the limit at below 300 and not at 300 or below.
    answerRaid(3, 1, 300, bossesWith({}));
    TownGuildRaidPopup* board = open();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getTimerLabel()->getColor(), kBoardNearWhite);
    // The time is set in the guild record and not on the board, because the timer takes it from
    // there at its next second.
    guild().setRaidCoolTime(299);
    tick();
    EXPECT_EQ(board->getTimerLabel()->getColor(), kBoardRed);

    // A stored time below 0 reads both again at the next second, and again each second while a
    // reply still holds one; a reply before the tick reads nothing by itself.
    server.forgetRequests();
    // The two answers are given out in order: the first read gets -1 again and the second gets
    // 4000. This shows a past time causing one more read and a good time ending the reads.
    server.route("GET", kRaidReadPath,
                 std::vector<support::ScriptedReply>{{200, raidReply(3, 1, -1, bossesWith({}))},
                                                     {200, raidReply(3, 1, 4000, bossesWith({}))}});
    guild().setRaidCoolTime(-1);
    // Drawing the timer by hand with a time of -1 must send nothing. If drawing read the board, a
    // reply that still held a past time would start the next read at once, without the second's
    // pause.
    board->drawTimer();
    EXPECT_TRUE(server.requests().empty()) << "only the tick reads again";
    tick();
    awaitReply();
    awaitReply();
    EXPECT_EQ(requestLines(), (std::vector<std::string>{"GET /v2/guild/info/77", "GET /v0/user/dungeon/guildraid/55/77"}));
    EXPECT_EQ(guild().getRaidCoolTime(), -1);
    tick();
    awaitReply();
    awaitReply();
    EXPECT_EQ(server.requestsTo(kRaidReadPath).size(), 2u);
    EXPECT_EQ(guild().getRaidCoolTime(), 4000);
    // With 4000 seconds stored this tick has nothing to read. The wait after it gives an unwanted
    // request time to arrive, and the count must still be 2.
    tick();
    awaitReply();
    EXPECT_EQ(server.requestsTo(kRaidReadPath).size(), 2u);
}

TEST_F(TownGuildRaidPopupTest, AFightTimeBelowZeroInAReplyHidesTheFightBoxAndReadsTheBoardAgainAtTheNextSecond) {
    Battle* battle = GameScene::getInstance()->getBattle();
    ASSERT_NE(battle, nullptr);
    battle->setGuildRaidTile(6);
    // Tile 6 is being fought, but its fight time of -1 is no time to show. The fight box stays
    // hidden while the start button still says that the boss is being fought.
    answerRaid(3, 1, 4000, bossesWith({{6, 700000, -1, "Rival", true}}));
    TownGuildRaidPopup* board = open();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->getSelectTile(), 6);
    EXPECT_FALSE(board->getFightBox()->isVisible());
    EXPECT_EQ(board->getStartButton()->label->getString(), "common_1429");

    server.forgetRequests();
    // The better answer is scripted before the tick, since the tick sends the read that takes it.
    // Its 75 seconds bring the fight box back, and the following tick then reads nothing.
    answerRaid(3, 1, 4000, bossesWith({{6, 700000, 75, "Rival", true}}));
    tick();
    awaitReply();
    awaitReply();
    EXPECT_EQ(requestLines(), (std::vector<std::string>{"GET /v2/guild/info/77", "GET /v0/user/dungeon/guildraid/55/77"}));
    EXPECT_TRUE(board->getFightBox()->isVisible());
    EXPECT_EQ(board->getFightLabel()->getString(), "Rival 01:15");
    tick();
    awaitReply();
    EXPECT_EQ(server.requestsTo(kRaidReadPath).size(), 1u) << "a fight time of 0 or more reads nothing";
}

// The board's reads still fill the guild record when their board closed before the answer: the
// raid read follows a late guild read, and a late summon or test tool reads the guild and its raid.
TEST_F(TownGuildRaidPopupTest, ReadsAnsweredAfterTheBoardClosedStillFillTheGuildRecord) {
    // One reply serves both the summon and the reset tool. Either request is followed by a guild
    // read and a raid read, which is why these two cases expect three requests and the plain
    // opening two.
    const std::string summoned = support::finishedBuffer([](auto& fbb) { return proto::Createproto_guildRaidResultReply(fbb, 3); });
    server.route("POST", kSummonPath, support::ScriptedReply{200, summoned});
    server.route("GET", "/v0/user/dungeon/guildraid/reset/77", support::ScriptedReply{200, summoned});
    enum Way { OPENING, SUMMON, TOOL };
    const struct {
        const char* name;
        Way way;
        std::vector<std::string> sent;
    } cases[] = {{"opening", OPENING, {"GET /v2/guild/info/77", "GET /v0/user/dungeon/guildraid/55/77"}},
                 {"summon", SUMMON,
                  {"POST " + std::string(kSummonPath), "GET /v2/guild/info/77", "GET /v0/user/dungeon/guildraid/55/77"}},
                 {"test tool", TOOL,
                  {"GET /v0/user/dungeon/guildraid/reset/77", "GET /v2/guild/info/77", "GET /v0/user/dungeon/guildraid/55/77"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before this one left a running raid, 4000 seconds and 50 points in the guild
        // record. Without this reset the checks at the end could pass on old values, and 50 points
        // would not pay the summon's 100.
        guild().setRaidPhase(false);
        guild().setRaidCoolTime(0);
        guild().setPoint(150);
        answerInfo(150);
        answerRaid(1, 0, 0);
        // The test tools are put on the board when it opens, and just while the statistics display
        // is on, so the switch has to be set before open().
        platform::Director::getInstance()->setDisplayStats(c.way == TOOL);
        // The late answers are in place before the request that leads to them goes: the server
        // may answer before the next line runs.
        const auto answerLate = [this] {
            answerInfo(50);
            answerRaid(3, 1, 4000, bossesWith({}));
        };
        TownGuildRaidPopup* board = nullptr;
        if (c.way == SUMMON) {
            board = open();
            ASSERT_NE(board, nullptr);
            guild_steps::tapNode(board->getSummonButton());
            // The tap on the summon button brings up the question without sending anything. The
            // requests are forgotten here, so that the list starts with the POST that the yes
            // button sends.
            server.forgetRequests();
            answerLate();
            guild_steps::tapNode(PopupManager::getInstance()->getAlertButtonYes());
        } else if (c.way == TOOL) {
            board = open();
            ASSERT_NE(board, nullptr);
            ASSERT_NE(board->getResetButton(), nullptr);
            server.forgetRequests();
            answerLate();
            guild_steps::tapNode(board->getResetButton());
        } else {
            server.forgetRequests();
            answerLate();
            // The board is opened without open(), which would wait for both answers. Here it has
            // to be closed while its guild read is still unanswered.
            board = dynamic_cast<TownGuildRaidPopup*>(ui->pushScreen(TownGuildSelectPopup::kRaidScreen));
            ASSERT_NE(board, nullptr);
        }
        // The board closes before any of the answers is awaited, so whatever the answers fill in
        // below does not depend on an open board.
        board->hidePopup(false);
        // One wait for each request expected, because each request after the first goes out when
        // the one before it has been answered.
        for (std::size_t i = 0; i < c.sent.size(); ++i) awaitReply();
        EXPECT_EQ(requestLines(), c.sent);
        // 50 points stand just in the late answer, the earlier one having 150, so this shows that
        // the late guild read was stored. The raid phase and the 4000 seconds show the same for
        // the raid read.
        EXPECT_EQ(guild().getPoint(), 50);
        EXPECT_TRUE(guild().isRaidPhase());
        EXPECT_EQ(guild().getRaidCoolTime(), 4000);
        EXPECT_EQ(ui->getPopup(TownGuildRaidPopup::kName), nullptr);
        EXPECT_EQ(ui->getGuildRaidPopup(), nullptr);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    }
    platform::Director::getInstance()->setDisplayStats(false);
}

// Closing the board puts a team edited in its entry deck back on the field, unless the scene is
// already changing its characters; a hide as the raid is entered leaves the field team alone.
TEST_F(TownGuildRaidPopupTest, ClosingAfterTheTeamWasEditedRebuildsTheFieldTeamOnce) {
    answerRaid(1, 0, 0);
    GameScene* scene = GameScene::getInstance();
    // Each case says whether the team was edited, whether the scene is already changing its
    // characters, whether the close button or a plain hide ends the board, and whether the field
    // team is then rebuilt. Of the four, just the edited team closed by the button in a quiet
    // scene is rebuilt.
    const struct {
        const char* name;
        bool edited;
        bool changing;
        bool close;
        bool rebuilt;
    } cases[] = {{"edited, closed", true, false, true, true},
                 {"not edited", false, false, true, false},
                 {"characters changing", true, true, true, false},
                 {"hidden as the raid is entered", true, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TownGuildRaidPopup* board = open();
        ASSERT_NE(board, nullptr);
        // Closing takes the board off the popup list. This reference keeps it alive, so that its
        // edit mark can still be read afterwards.
        const platform::RefPtr<TownGuildRaidPopup> held(board);
        board->onChangeDeck(c.edited);
        scene->setChangeCharacter(c.changing);
        // A rebuilt field team starts its damage meters afresh.
        UserInfo::getInstance().setMeterSendDamage(0, 500.0);
        if (c.close) {
            guild_steps::tapNode(board->getCloseButton());
        } else {
            board->hidePopup(false);
        }
        EXPECT_EQ(ui->getPopup(TownGuildRaidPopup::kName), nullptr);
        EXPECT_EQ(UserInfo::getInstance().getMeterData(0).sendDamage == 0.0, c.rebuilt);
        // The edit mark is cleared by the rebuild alone. An edited team that was not rebuilt, as
        // in the last two cases, leaves the mark set.
        EXPECT_EQ(board->getDeckChanged(), c.edited && !c.rebuilt);
        scene->setChangeCharacter(false);
    }
    UserInfo::getInstance().initMeterData(0);
}

TEST_F(TownGuildRaidPopupTest, TheEntryDeckTellsOnlyAShownBoardOfATeamEdit) {
    answerRaid(3, 1, 4000, bossesWith({}));
    TownGuildRaidPopup* board = open();
    ASSERT_NE(board, nullptr);
    // The start button leads to the entry deck, which reads its team slot before it shows, so this
    // answer has to be in place before the tap.
    server.route("GET", "/v0/user/hero/contents/slot/55/8", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     return proto::Createproto_userContentSlot(fbb, 8, 0);
                 })});
    guild_steps::tapNode(board->getStartButton());
    awaitReply();
    ASSERT_NE(ui->getContentDeckManager(), nullptr);
    auto* entry = dynamic_cast<ContentDeckPopup*>(ui->getContentDeckManager()->getCompanyRaid());
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isVisible());
    entry->onChangeDeck(true);
    EXPECT_TRUE(board->getDeckChanged());

    // Hidden as the raid is entered, the board takes no later edit the entry deck reports.
    const platform::RefPtr<TownGuildRaidPopup> held(board);
    // The mark is cleared before the board hides. If it were left set from the edit above, the
    // last check could not tell whether the later edit had got through.
    board->onChangeDeck(false);
    board->hidePopup(false);
    entry->onChangeDeck(true);
    EXPECT_FALSE(board->getDeckChanged());
    entry->hidePopup();
}

TEST_F(TownGuildRaidPopupTest, StartIsRefusedOutsideTownWithoutATileNearTheEndAndWhileThePlayerFights) {
    // The player is fighting on tile 5 while tile 1 is chosen, so the refusal has to look at every
    // tile and not just the chosen one.
    answerRaid(3, 1, 4000, bossesWith({{5, 700000, 30, "Hero1", true}}));
    TownGuildRaidPopup* board = open();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->getSelectTile(), 1);
    struct Case {
        int field;
        int tile;
        int secondsLeft;
        std::string toast;
        std::string alert;
    };
    // The player's fight lasts through all four cases, so the first three also show the order of
    // the checks: field, tile and time left each refuse before the fight is looked at. The third
    // case has 299 seconds, just below the timer's limit of 300, and the last has nothing wrong
    // but the fight.
    for (const Case& c : {Case{1, 1, 4000, "", "common_1017|common_629"}, Case{2, 0, 4000, "common_1583", ""},
                          Case{2, 1, 299, "common_597", ""}, Case{2, 1, 4000, "common_783", ""}}) {
        SCOPED_TRACE(c.toast + c.alert);
        standOnField(c.field);
        board->setSelectTile(c.tile);
        guild().setRaidCoolTime(c.secondsLeft);
        server.forgetRequests();
        // The handler is called directly, so its own checks are tested whatever state the start
        // button is in.
        board->onClick_RaidStart(board->getStartButton());
        EXPECT_EQ(alertText(), c.alert);
        if (!c.alert.empty()) {
            EXPECT_EQ(PopupManager::getInstance()->getAlertButtonYesLable()->getString(), "common_2019");
        }
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_TRUE(server.requests().empty());
        PopupManager::getInstance()->hideAlertPopup();
    }

    // A raid level the table lacks reads as the table's last row, as every other lookup of the board.
    PopupManager::getInstance()->hideToastPopup();
    Battle* battle = GameScene::getInstance()->getBattle();
    ASSERT_NE(battle, nullptr);
    // The table has levels 1 and 2, so level 3 falls back to level 2. The player is therefore
    // entered as the fighter on level 2's last tile while tile 1 is chosen, and the start must
    // still be refused.
    battle->setGuildRaidIndex(3);
    InfoGuildRaidBoss* last = GameManager::getInstance().guild().GetGuildRaidBossInfo(2, TownGuildRaidPopup::kTiles, false);
    ASSERT_NE(last, nullptr);
    last->setPlaying(true);
    last->setPlayUser("Hero1");
    board->setSelectTile(1);
    server.forgetRequests();
    board->onClick_RaidStart(board->getStartButton());
    EXPECT_TRUE(PopupManager::getInstance()->isToastPopup());
    EXPECT_EQ(toastText(), "common_783");
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(TownGuildRaidPopupTest, SummonChecksThePointsThenAsksAndSendsTheLevelAndReadsTheBoardAgain) {
    answerRaid(1, 0, 0);
    TownGuildRaidPopup* board = open();
    ASSERT_NE(board, nullptr);
    // Level 1 costs 100, so 50 points bring a toast and no question. With 150 points the same tap
    // asks.
    guild().setPoint(50);
    guild_steps::tapNode(board->getSummonButton());
    EXPECT_EQ(toastText(), "common_1804");
    EXPECT_EQ(alertText(), "");

    guild().setPoint(150);
    server.route("POST", kSummonPath, support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                     return proto::Createproto_guildRaidResultReply(fbb, 3);
                 })});
    guild_steps::tapNode(board->getSummonButton());
    EXPECT_EQ(alertText(), "common_1017|summon 24?");
    server.forgetRequests();
    // The raid read is changed to a running raid before the yes is tapped, since the reads that
    // follow the summon come without another step of the test.
    answerRaid(3, 1, 4000, bossesWith({}));
    guild_steps::tapNode(PopupManager::getInstance()->getAlertButtonYes());
    awaitReply();
    awaitReply();
    awaitReply();
    // The requests are kept in a local copy because the body read below points into its bytes. The
    // copy has to live as long as that pointer is used.
    const std::vector<support::RecordedRequest> sent = server.requests();
    ASSERT_EQ(requestLines(), (std::vector<std::string>{"POST " + std::string(kSummonPath), "GET /v2/guild/info/77",
                                                        "GET /v0/user/dungeon/guildraid/55/77"}));
    const auto* body = flatbuffers::GetRoot<proto::proto_summonsGuildRaid>(sent.front().body.data());
    EXPECT_EQ(body->guild_index(), 77u);
    EXPECT_EQ(body->raid_level(), 1u);
    EXPECT_TRUE(board->getStartButton()->isVisible());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(TownGuildRaidPopupTest, ASummonConfirmedAfterTheGuildWasLeftSendsNothingAndLowersTheCover) {
    answerRaid(1, 0, 0);
    TownGuildRaidPopup* board = open();
    ASSERT_NE(board, nullptr);
    guild_steps::tapNode(board->getSummonButton());
    ASSERT_EQ(alertText(), "common_1017|summon 24?");
    // The guild is left between the question and the yes, so the confirmation finds guild id 0. It
    // must not send a summon, and the loading cover must not stay up for an answer that will never
    // come.
    guild().setIdx(0);
    server.forgetRequests();
    guild_steps::tapNode(PopupManager::getInstance()->getAlertButtonYes());
    // No request is expected, so there is no answer to wait for. Settling the main thread lets
    // work already queued run before the checks.
    ASSERT_TRUE(support::settleMainThread());
    EXPECT_TRUE(server.requests().empty());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(TownGuildRaidPopupTest, TheHelpTakesTouchesBeyondItsUnstretchedPictureAndItsPageGoesAtATouch) {
    // The picture is written before the board opens, so that the help button is built with a known
    // size of 40 by 40. The touch area of 60 by 60 follows from it, as 40 times 1.5.
    resources.writePng("res/ui/common/common_btn_info.png", 40, 40);
    answerRaid(1, 0, 0);
    TownGuildRaidPopup* board = open();
    ASSERT_NE(board, nullptr);
    ZubNode::ZubSpriteButton* help = board->getInfoButton();
    ASSERT_NE(help, nullptr);
    ASSERT_NE(help->scale9Sprite, nullptr);
    EXPECT_EQ(help->scale9Sprite->getContentSize(), platform::Size(40.0f, 40.0f)) << "the picture keeps its size";
    EXPECT_EQ(help->getContentSize(), platform::Size(60.0f, 60.0f));
    // Off the picture, on the touch area half as large again.
    const platform::Vec2 beside = help->convertToWorldSpace(platform::Vec2(30.0f + 26.0f, 30.0f));
    platform::EventDispatcher* touches = platform::Director::getInstance()->getEventDispatcher();
    touches->injectTouchBegan(0, beside);
    touches->injectTouchEnded(0, beside);
    platform::Node* page = guild_steps::named(board, "raidInfo");
    ASSERT_NE(page, nullptr);
    guild_steps::tapNode(page->getChildren().at(0));
    // The page goes at the next step of the director. A step of 0 seconds lets that happen without
    // moving the timers on.
    platform::Director::getInstance()->step(0.0f);
    EXPECT_EQ(guild_steps::named(board, "raidInfo"), nullptr);
}

TEST_F(TownGuildRaidPopupTest, ARefusedFirstReadLeavesNoBoardBehindAndOnlyAClosingAfterABattleReopensTheEntry) {
    answerRaid(2, 0, 0);
    EXPECT_EQ(open(), nullptr);
    EXPECT_EQ(ui->getGuildRaidPopup(), nullptr);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());

    Battle* battle = GameScene::getInstance()->getBattle();
    ASSERT_NE(battle, nullptr);
    answerRaid(1, 0, 0);
    // The two rounds differ just in the battle's state. Closing the board while a battle runs
    // opens nothing, and closing it after the battle has ended brings the entry popup back.
    for (int state : {Battle::kStateRunning, Battle::kStateEnded}) {
        SCOPED_TRACE(state);
        battle->setBattleState(state);
        TownGuildRaidPopup* board = open();
        ASSERT_NE(board, nullptr);
        guild_steps::tapNode(board->getCloseButton());
        EXPECT_EQ(ui->getPopup(TownGuildRaidPopup::kName), nullptr);
        EXPECT_EQ(ui->getGuildRaidPopup(), nullptr);
        // After a battle the entry popup opens again (and reads the guild anew).
        auto* entry = dynamic_cast<TownGuildSelectPopup*>(ui->getPopup(TownGuildSelectPopup::kName));
        EXPECT_EQ(entry != nullptr, state == Battle::kStateEnded);
        if (entry != nullptr) entry->removePopup();
        awaitReply();
    }
}

// A first opening that ends without a board (either read refused, unreadable or given up) leaves
// none on the HUD's list or as its raid board, and the next opening shows its own.
TEST_F(TownGuildRaidPopupTest, AFailedFirstOpeningLeavesNoBoardSoTheNextOpeningShowsItsOwn) {
    const support::ScriptedReply givenUp{500, "", "text/plain", false, false};
    // The length of 11 is given because the text holds zero bytes: 4 bytes and the 7 letters of
    // "garbage". Built without a length, the string would end at the first zero and hold one byte.
    const support::ScriptedReply unreadable{200, std::string("\x05\x00\x00\x00garbage", 11)};
    const support::ScriptedReply info{200, guildInfoReply(150)};
    const support::ScriptedReply refused{200, raidReply(2, 0, 0, {})};
    const struct {
        // Where the guild read fails, the raid read is scripted as refused. An answer left from
        // the round before would otherwise let a board open and hide what the case is after.
        const char* name;
        support::ScriptedReply info;
        support::ScriptedReply raid;
    } cases[] = {{"guild read given up", givenUp, refused},
                 {"guild read unreadable", unreadable, refused},
                 {"raid read refused", info, refused},
                 {"raid read given up", info, givenUp},
                 {"raid read unreadable", info, unreadable}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("GET", kRaidInfoPath, c.info);
        server.route("GET", kRaidReadPath, c.raid);
        EXPECT_EQ(open(), nullptr);
        EXPECT_EQ(ui->getGuildRaidPopup(), nullptr);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        PopupManager::getInstance()->hideAlertPopup();

        answerInfo(150);
        answerRaid(1, 0, 0);
        TownGuildRaidPopup* board = open();
        ASSERT_NE(board, nullptr);
        EXPECT_TRUE(board->isVisible());
        EXPECT_EQ(ui->getGuildRaidPopup(), board);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        // The HUD's raid board could be the right one while a board from the failed opening still
        // stood on the list. Counting by name would then give 2.
        int boards = 0;
        for (const PopupBase* popup : ui->popupList) boards += popup->getName() == TownGuildRaidPopup::kName ? 1 : 0;
        EXPECT_EQ(boards, 1);
        // The board is removed and the director stepped once, so that the next case again begins
        // as a first opening with no board on the list.
        board->removePopup();
        platform::Director::getInstance()->step(0.0f);
    }
}

TEST_F(TownGuildRaidPopupTest, TheTestToolsStandOnlyWithTheStatisticsShownForALeaderAndReadTheBoardAgain) {
    answerRaid(1, 0, 0);
    TownGuildRaidPopup* plain = open();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getResetButton(), nullptr) << "the statistics display is off";
    plain->hidePopup(false);

    platform::Director::getInstance()->setDisplayStats(true);
    guild().setGuildMyGrade(2);
    // The tools are decided as the board opens, so each change of the grade or of the statistics
    // display needs a board of its own, and the one before is hidden first.
    TownGuildRaidPopup* member = open();
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->getResetButton(), nullptr) << "grade 2 gets no test tools";
    member->hidePopup(false);

    guild().setGuildMyGrade(1);
    TownGuildRaidPopup* board = open();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->getResetButton(), nullptr);
    ASSERT_NE(board->getAllClearButton(), nullptr);
    const std::string done = support::finishedBuffer([](auto& fbb) { return proto::Createproto_guildRaidResultReply(fbb, 1); });
    server.route("GET", "/v0/user/dungeon/guildraid/reset/77", support::ScriptedReply{200, done});
    server.route("GET", "/v0/user/dungeon/guildraid/allClearGuildRaid/55/77", support::ScriptedReply{200, done});
    // Both tools run the same way: the tool's own request, then the guild read and the raid read,
    // which makes three answers to wait for.
    for (TextButton* tool : {board->getResetButton(), board->getAllClearButton()}) {
        server.forgetRequests();
        guild_steps::tapNode(tool);
        awaitReply();
        awaitReply();
        awaitReply();
        const std::vector<std::string> sent = requestLines();
        // This check stops the test when a request is missing, since the lines below take the
        // first and the third by index.
        ASSERT_EQ(sent.size(), 3u);
        EXPECT_EQ(sent[0], tool == board->getResetButton() ? "GET /v0/user/dungeon/guildraid/reset/77"
                                                           : "GET /v0/user/dungeon/guildraid/allClearGuildRaid/55/77");
        EXPECT_EQ(sent[2], "GET /v0/user/dungeon/guildraid/55/77") << "the board is read again";
    }
}

}  // namespace
