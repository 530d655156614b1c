/*
 * Fires portrait triggers at a running GameScene and checks which InfoPortrait records open, what
 * toast appears and which grants reach a loopback HTTP server. A test usually puts portrait
 * records into GameManager's list, arranges the player, battle, arena or town, fires a trigger and
 * reads the record's open flag at once. The matching POST arrives later, so tests pump the main
 * thread until enough requests are in before comparing the list of granted indexes. UserInfo,
 * GameManager, Battle and Global are reached as shared instances, so state set by one test has to
 * be undone before the next.
 */
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "account_generated.h"
#include "arena_generated.h"
#include "battle/battle.h"
#include "battle/character.h"
#include "common_generated.h"
#include "equipment_generated.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_portrait.h"
#include "data/characters/info_unit.h"
#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "data/records/info_equip.h"
#include "platform/core/ref_vector.h"
#include "data/rankings/ranking_tables.h"
#include "data/world/info_npc_shop.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "net/global.h"
#include "net/messages/packet_manager_arena.h"
#include "net/messages/packet_manager_storage.h"
#include "net/web_client.h"
#include "platform/core/autorelease_pool.h"
#include "platform/runtime/director.h"
#include "scene/arena/arena_scene.h"
#include "scene/game_scene.h"
#include "scene/hud/hud_fixture.h"
#include "scene/town/town.h"
#include "scene/town/town_character.h"
#include "state/deck_info.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "toolkit/language.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using scene_test::HudTest;

// The scripted route, grantsSent and awaitGrants all key on this one path, so they have to keep
// using the same constant.
constexpr const char* kGrantPath = "/v0/user/emblem/updateUserEmblem";

// Joins the scene to a scripted server and supplies builders for the records the rules read. A
// trigger number is also the index of the portrait it grants, which is why addPortrait and
// checkPortraitCondition take the same value.
class GameScenePortraitsTest : public HudTest {
protected:
    // The order matters: the user index, the server's address and the request header are set, and
    // the grant route scripted, before the scene starts. The index 55 returns as a path segment in
    // the storage and ranking routes that later tests script.
    void SetUp() override {
        HudTest::SetUp();
        // The toast is built from two entries: the format under common_1034 and the portrait's own
        // name under the key that addPortrait gives it. Portrait 62 therefore reads "Title earned:
        // Chatterbox".
        Language::SetTextTable(0, {{"common_1034", "Title earned: %s"}, {"title_62", "Chatterbox"}});
        UserInfo::getInstance().setUserIdx(55);
        WebClient& web = *Global::Instance()->Web();
        web.SetBaseUrl(server.baseUrl());
        web.SetHeader(55, "1.0.0", "aos", 9295, 4242);
        server.route("POST", kGrantPath,
                     support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                return proto::Createproto_unreadReply(fbb);
                                            })});
        scene = runGameScene();
        ASSERT_NE(scene, nullptr);
    }

    // Members of the fixture are destroyed only after this returns, so the battle teams are
    // emptied while fighters and pieces still hold the records behind them. The user's values are
    // reset one by one because UserInfo outlives the test.
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.setUserIdx(0);
        user.clearDeckInfos();
        user.setCharacters({});
        user.arenaStanding.grade = {};
        user.attendDay = 0;
        user.setZuvuvors({});
        user.clearZuvuvorSealLevel();
        // Shops 1 and 4 are the two that the town shop test fills.
        for (int shop : {1, 4}) user.getTownShop(shop)->clearShopData();
        if (Battle* battle = scene->getBattle()) {
            battle->clearMyTeam();
            battle->removeEnemyTeam();
        }
        Global::Close();
        Language::SetTextTable(0, {});
        HudTest::TearDown();
    }

    // The list takes over the reference made by new, so nothing is released here and the returned
    // pointer is good only while the list keeps the record. Records start closed unless `owned` is
    // set, which lets a test supply portraits that count as already earned.
    static InfoPortrait* addPortrait(int idx, bool owned = false) {
        auto* portrait = new InfoPortrait();
        portrait->setIdx(idx);
        portrait->setQuestTitle("title_" + std::to_string(idx));
        portrait->setIsOpen(owned);
        GameManager::getInstance().characters().portraitList.adopt(portrait);
        return portrait;
    }

    // The portraits the loopback server was asked to grant, in order.
    std::vector<int> grantsSent() const {
        // Repeats are kept, so a portrait granted twice shows up twice; the tests on waits that
        // end after the portrait is owned depend on that.
        std::vector<int> granted;
        for (const support::RecordedRequest& request : server.requestsTo(kGrantPath)) {
            // GetRoot reads the request's bytes in place, so the table is used only while the
            // recorded request is at hand.
            const auto* body = flatbuffers::GetRoot<proto::proto_updateUserEmblem>(request.body.data());
            granted.push_back(static_cast<int>(body->emblem_index()));
        }
        return granted;
    }

    // Waits for at least `count` requests to arrive, not for their replies to be handled. Callers
    // compare grantsSent afterwards to pin the exact indexes, and pump separately for anything
    // that a reply sets off.
    bool awaitGrants(std::size_t count) {
        return support::pumpMainThreadUntil([&] { return server.requestsTo(kGrantPath).size() >= count; });
    }

    // The player's heroes, standing in team 0 in that order.
    static std::vector<InfoUnit*> team(std::initializer_list<int> ids) {
        // Builds fresh units, gives them to the user as the whole hero list and then writes their
        // indexes into the deck. The list order is the place order: team({118, 117, 119}) puts
        // hero 118 at place 0.
        UserInfo& user = UserInfo::getInstance();
        std::vector<InfoUnit*> heroes;
        for (int id : ids) {
            auto* hero = new InfoUnit();
            hero->setIdx(id);
            heroes.push_back(hero);
        }
        user.setCharacters(heroes);
        // One deck is enough, as only team 0 is used. The setting is in place before the old decks
        // are cleared and deck 0 is asked for again.
        GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 1.0f);
        user.clearDeckInfos();
        DeckInfo* deck = user.getDeckInfo(0);
        // An ASSERT cannot be used in a function that returns a value, so a missing deck is only
        // recorded here and the loop below tests the pointer itself.
        EXPECT_NE(deck, nullptr);
        for (std::size_t place = 0; deck != nullptr && place < heroes.size(); ++place)
            deck->setUnit(static_cast<int>(place), heroes[place]->getIdx());
        return heroes;
    }

    // The player stands on a world field at (40, 30) whose obj_num gives that area, with a town
    // there when `town` is set.
    void standOnField(int objNum, bool town) {
        // Each call adopts a new field under the same position key, so a test can change the area
        // under the player's feet without moving the player.
        auto* field = new InfoWorldMap();
        field->setX(40);
        field->setY(30);
        field->setObjNum(objNum);
        GameManager::getInstance().world().worldMap.adopt(WorldTables::positionKey(40, 30), field);
        if (town) {
            auto* record = new InfoTown();
            record->setTownIdx(601);
            record->setWorldPosition(40, 30);
            GameManager::getInstance().world().townMap.adopt(601, record);
        }
        UserInfo::getInstance().fieldX = 40;
        UserInfo::getInstance().fieldY = 30;
        // The scene keeps its own current field, so this comes last, after the map record and the
        // player's position are both in place. Without it the rules would go on seeing the field
        // from before.
        scene->setCurrentWorldMapData();
    }

    // A fighter's record: its hero index, class, tribe, worn costume and whether it wears a piece
    // in slot 6.
    struct Fighter {
        // The defaults describe a plain hero 101 with no costume and no piece, so a case names
        // only the fields it is about. Designated initialisers must follow the order of
        // declaration, so moving a field can stop the cases from compiling.
        int idx = 101;
        int classType = 1;
        int tribe = 1;
        int costume = 0;
        bool equipped = false;
    };

    // The unit, and the piece if there is one, is created with one reference, retained by the
    // fixture's vector and then released, which leaves the vector holding it. The Character is
    // returned without being retained here; callers put it in a team.
    Character* fighterOf(const Fighter& made) {
        auto* unit = new InfoUnit();
        unit->setIdx(made.idx);
        unit->setClassType(made.classType);
        unit->setTribe(made.tribe);
        unit->setCostumeIdx(made.costume);
        if (made.equipped) {
            auto* piece = new InfoEquip();
            pieces.pushBack(piece);
            piece->release();
            unit->setEquipment(6, piece);
        }
        fighters.pushBack(unit);
        static_cast<platform::Ref*>(unit)->release();
        return Character::create(unit, true, CharacterNode::PLACE_FIELD, false);
    }

    // The fight under way: the party, and the first enemy when `enemy` is not 0.
    void fight(const std::vector<Fighter>& party, int enemy) {
        // Both teams are replaced on every call, so table cases can run back to back without
        // inheriting fighters. The records pile up in `fighters` until the fixture goes, which
        // keeps earlier ones valid.
        Battle* battle = scene->getBattle();
        ASSERT_NE(battle, nullptr);
        battle->clearMyTeam();
        battle->removeEnemyTeam();
        for (const Fighter& made : party) battle->addMyTeam(fighterOf(made));
        // With 0 the enemy team stays empty, which the cases use for rules that look at the party
        // alone.
        if (enemy != 0) {
            auto* monster = new InfoMonster();
            monster->setIdx(enemy);
            fighters.pushBack(monster);
            static_cast<platform::Ref*>(monster)->release();
            battle->addEnemyTeam(Character::create(monster, false, CharacterNode::PLACE_FIELD, false));
        }
    }

    // Whether one call of the trigger grants it, from not owned.
    bool grantedBy(int trigger, int value = 0) {
        // An existing record is reused and only closed again, so repeated calls do not add
        // duplicates to the list. Progress counters are not reset, so for a counting trigger each
        // call adds to what came before. The result is read straight from the flag, without
        // waiting for the server.
        InfoPortrait* record = GameManager::getInstance().characters().GetPortrait(trigger);
        if (record == nullptr) record = addPortrait(trigger);
        record->setIsOpen(false);
        scene->checkPortraitCondition(trigger, value, 0);
        return record->getIsOpen();
    }

    support::LoopbackServer server;
    // Not owned by the fixture. TearDown goes through this pointer, so a test that destroys the
    // scene has to start another and store it here.
    GameScene* scene = nullptr;
    // The fighters' records, held while the battle lists them.
    platform::RefVector<InfoCharacter> fighters;
    // Worn by the heroes of a test; released after the heroes are.
    platform::RefVector<InfoEquip> pieces;
};

TEST_F(GameScenePortraitsTest, TheThirtiethCallOfACountingTriggerGrantsItsTitle) {
    InfoPortrait* chat = addPortrait(62);
    GameSceneUI* ui = hud();
    // Taken just before the calls, so the later `draws + 1` measures only the redraw that the
    // grant causes.
    const int draws = ui->getTopInfoDraws();
    // The bound is 30: 29 calls leave a count of 29 with no toast, and the next one opens the
    // portrait, shows the toast and sends the request.
    for (int call = 0; call < 29; ++call) scene->checkPortraitCondition(62, 0, 0);
    EXPECT_FALSE(chat->getIsOpen());
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(scene->getPortraitProgress()[62], 29u);

    scene->checkPortraitCondition(62, 0, 0);
    EXPECT_TRUE(chat->getIsOpen());
    EXPECT_TRUE(chat->getIsNew());
    EXPECT_EQ(toasts, (std::vector<std::string>{"Title earned: Chatterbox"}));
    EXPECT_EQ(ui->getTopInfoDraws(), draws + 1);
    ASSERT_TRUE(awaitGrants(1));
    EXPECT_EQ(grantsSent(), (std::vector<int>{62}));
    // The reply re-runs trigger 61, which counts the call.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return scene->getPortraitProgress().count(61) == 1; }));

    // Owned, it counts no more.
    scene->checkPortraitCondition(62, 0, 0);
    // The thirtieth call was counted and the one after the grant was not, so the count stands at
    // 30 rather than 31.
    EXPECT_EQ(scene->getPortraitProgress()[62], 30u);
}

TEST_F(GameScenePortraitsTest, GuildPointsRewardedUpToFiftyThousandEarnTheirPortrait) {
    InfoPortrait* title = addPortrait(1036);
    InfoGuild* guild = UserInfo::getInstance().getGuildInfo();
    guild->setPoint(0);
    constexpr int kGuildReward = 16;
    constexpr int kGuildPoints = 2;
    // The rule looks at the guild's total, not at the size of one reward: 49999 falls one short,
    // and a further reward of 1 makes 50000 and earns the portrait.
    scene->addReward(kGuildReward, kGuildPoints, 49999);
    EXPECT_EQ(guild->getPoint(), 49999);
    EXPECT_FALSE(title->getIsOpen());
    scene->addReward(kGuildReward, kGuildPoints, 1);
    EXPECT_TRUE(title->getIsOpen());
    ASSERT_TRUE(awaitGrants(1));
    EXPECT_EQ(grantsSent(), (std::vector<int>{1036}));
    // The guild record belongs to the shared user, and TearDown does not reset its points.
    guild->setPoint(0);
}

TEST_F(GameScenePortraitsTest, ThePlayersPurseAndTheGuildsPointsReachTheScenesPortraits) {
    InfoPortrait* rich = addPortrait(1005);
    InfoPortrait* noGems = addPortrait(1038);
    InfoPortrait* guildPoints = addPortrait(InfoGuild::kPointPortraitCondition);
    UserInfo& user = UserInfo::getInstance();
    // Gems are set to 5 before the gold changes, so that portrait 1038 is still closed when the
    // gold portrait has opened. Only the later drop to 0 gems opens it. No trigger is fired by
    // hand here; setGoods itself leads to the check.
    user.setGoods(static_cast<int>(E_GOODS::GEM), 5);
    user.setGoods(static_cast<int>(E_GOODS::GOLD), 1000000000u);
    EXPECT_TRUE(rich->getIsOpen());
    EXPECT_FALSE(noGems->getIsOpen());
    user.setGoods(static_cast<int>(E_GOODS::GEM), 0);
    EXPECT_TRUE(noGems->getIsOpen());

    // A guild made on the spot, not the user's own, shows that setPoint on any such record reaches
    // the scene. It is released before the flag is read, as the portrait record does not depend on
    // it.
    auto* guild = new InfoGuild();
    guild->setPoint(49999);
    EXPECT_FALSE(guildPoints->getIsOpen());
    guild->setPoint(50000);
    guild->release();
    EXPECT_TRUE(guildPoints->getIsOpen());
    ASSERT_TRUE(awaitGrants(3));
    EXPECT_EQ(grantsSent(), (std::vector<int>{1005, 1038, InfoGuild::kPointPortraitCondition}));
}

TEST_F(GameScenePortraitsTest, NoPortraitIsTestedOnceTheMainSceneIsGone) {
    InfoPortrait* rich = addPortrait(1005);
    // Both steps are needed before getInstance gives null: the director lets go of the running
    // scene, and clearing the pool drops references still waiting there. The portrait record
    // survives because GameManager holds it.
    platform::Director::getInstance()->reset();
    platform::AutoreleasePool::getInstance().clear();
    ASSERT_EQ(GameScene::getInstance(), nullptr);
    UserInfo::getInstance().setGoods(static_cast<int>(E_GOODS::GOLD), 1000000000u);
    EXPECT_FALSE(rich->getIsOpen());
    // The hook must still be listed by name but no longer be installed. That tells a properly
    // removed check apart from one that merely happened not to fire for this amount of gold.
    HookSlots slots;
    UserInfo::getInstance().listHooks(slots);
    const auto check = std::find_if(slots.begin(), slots.end(),
                                    [](const HookSlot& slot) { return slot.name == "UserInfo.portraitCheck"; });
    ASSERT_NE(check, slots.end());
    EXPECT_FALSE(check->installed);
    // TearDown asks the scene for its battle, so a live one has to be back in place.
    scene = runGameScene();
}

TEST_F(GameScenePortraitsTest, CountersAddResetAndKeepTheirOwnRules) {
    addPortrait(1003);
    addPortrait(1014);
    addPortrait(96);
    // Values add up to 1000 + 1000 = 2000 without earning the title, and the 0 sets the sum back
    // to 0. The single 2500 that follows is then enough by itself.
    for (int v : {1000, 1000, 0}) scene->checkPortraitCondition(1003, v, 0);
    EXPECT_EQ(scene->getPortraitProgress()[1003], 0u);
    scene->checkPortraitCondition(1003, 2500, 0);

    // The streak of arena 0 counts only from grade 21.
    UserInfo& user = UserInfo::getInstance();
    // At grade 20 the call leaves the counter at 0. At grade 21 three calls of 5 give 15 in the
    // counter for arena 0, while the one for arena 1 is untouched.
    user.arenaStanding.grade[0] = 20;
    scene->checkPortraitCondition(1014, 5, 0);
    EXPECT_EQ(scene->getPortraitCounters()[0], 0);
    user.arenaStanding.grade[0] = 21;
    for (int call = 0; call < 3; ++call) scene->checkPortraitCondition(1014, 5, 0);
    EXPECT_EQ(scene->getPortraitCounters()[0], 15);
    EXPECT_EQ(scene->getPortraitCounters()[1], 0);
    ASSERT_TRUE(awaitGrants(1));
    scene->checkPortraitCondition(1014, 5, 0);

    // 96 needs the last values of 92 to 95 all at 1; they are stored with no record of their own.
    for (int trigger : {92, 93, 94}) scene->checkPortraitCondition(trigger, 1, 0);
    // Nothing has been stored for 95 yet, so this try falls short. The next line supplies the
    // missing 1 and the second try succeeds, which is why 96 appears once in the list of grants.
    scene->checkPortraitCondition(96, 0, 0);
    scene->checkPortraitCondition(95, 1, 0);
    scene->checkPortraitCondition(96, 0, 0);

    ASSERT_TRUE(awaitGrants(3));
    EXPECT_EQ(grantsSent(), (std::vector<int>{1003, 1014, 96}));
}

// Each rule on the caller's value: the values that miss leave the title unearned, the bound
// earns it.
TEST_F(GameScenePortraitsTest, EachValueRuleEarnsItsTitleFromItsBound) {
    // The misses show the shape of each rule. A miss just below the hit is a lower bound (52: 4
    // fails, 5 earns), a miss just above it an upper bound (101: 11 fails, 10 earns), and misses
    // on both sides an exact value (1010: only 704 of 703 to 705). For 1031 a value of 0 fails
    // although it is below 9630.
    const struct {
        int trigger;
        std::vector<int> misses;
        int hit;
    } cases[] = {
        {52, {4}, 5},           {1013, {4}, 5},         {54, {14}, 15},        {92, {0, 2}, 1},
        {112, {2}, 1},          {101, {11}, 10},        {1004, {6}, 5},        {1006, {549}, 550},
        {1010, {703, 705}, 704}, {1011, {13, 15}, 14},  {1020, {999}, 1000},   {1022, {3999}, 4000},
        {1027, {9}, 10},        {1031, {0, 9631}, 9630}, {1036, {49999}, 50000}, {10001, {1}, 0},
        {10003, {474, 476}, 475}, {10039, {699999}, 700000},
    };
    for (const auto& c : cases) {
        // Puts the trigger number into each failure message, since all cases share the same lines.
        SCOPED_TRACE(c.trigger);
        InfoPortrait* portrait = addPortrait(c.trigger);
        // All misses run on the same closed record before the hit, so one wrong grant among them
        // is caught by the check that follows.
        for (int miss : c.misses) scene->checkPortraitCondition(c.trigger, miss, 0);
        EXPECT_FALSE(portrait->getIsOpen());
        scene->checkPortraitCondition(c.trigger, c.hit, 0);
        EXPECT_TRUE(portrait->getIsOpen());
    }

    // A lap timed on the world field at (30, 21) earns nothing, however fast.
    auto* field = new InfoWorldMap();
    field->setX(30);
    field->setY(21);
    field->setFieldType(1);
    GameManager::getInstance().world().worldMap.adopt(WorldTables::positionKey(30, 21), field);
    UserInfo::getInstance().fieldX = 30;
    UserInfo::getInstance().fieldY = 21;
    scene->setCurrentWorldMapData();
    ASSERT_EQ(scene->getCurrentFieldMap(), field);
    // The record for 1031 was opened in the table above and would count as owned. Clearing the
    // list lets a fresh closed one take its place; pointers from earlier addPortrait calls must
    // not be used after this.
    GameManager::getInstance().characters().portraitList.clear();
    InfoPortrait* lap = addPortrait(1031);
    // 5000 is well within the 9630 that earned this portrait above, so only the player's position
    // can hold it back.
    scene->checkPortraitCondition(1031, 5000, 0);
    EXPECT_FALSE(lap->getIsOpen());
}

TEST_F(GameScenePortraitsTest, TheHundredthPortraitEarnsPortraitSixtyOnceThroughTheReplies) {
    // Indexes 10101 to 10199 stay clear of 61 and 62, the two portraits that are to be earned
    // here.
    for (int idx = 1; idx <= 99; ++idx) addPortrait(10100 + idx, true);
    addPortrait(61);
    addPortrait(62);
    for (int call = 0; call < 30; ++call) scene->checkPortraitCondition(62, 0, 0);
    ASSERT_TRUE(awaitGrants(1));
    // 99 owned before, 100 with 62: its reply re-runs 61, whose grant re-runs 61 once more.
    ASSERT_TRUE(awaitGrants(2));
    EXPECT_EQ(grantsSent(), (std::vector<int>{62, 61}));
    // Lets outstanding requests and replies run their course, so that a second grant of 61 would
    // have been recorded before the size is checked.
    support::settleMainThread(server);
    EXPECT_EQ(grantsSent().size(), 2u);
}

TEST_F(GameScenePortraitsTest, TheLoginPassGrantsWhatTheSavedStateEarnsAndSkipsCallerTriggers) {
    InfoPortrait* fifty = addPortrait(55);
    InfoPortrait* hundred = addPortrait(56);
    InfoPortrait* chat = addPortrait(62);
    // Level 55 is enough for portrait 55 and not for 56, so one pass over the list shows both
    // outcomes.
    UserInfo::getInstance().setAccountLevel(55);
    scene->checkPortraitConditionAll();
    EXPECT_TRUE(fifty->getIsOpen());
    EXPECT_FALSE(hundred->getIsOpen());
    EXPECT_FALSE(chat->getIsOpen());
    // Asking for the entry's presence is stricter than reading a count of 0: the login pass must
    // not touch a trigger that counts its callers' calls, or every login would move it forward.
    EXPECT_EQ(scene->getPortraitProgress().count(62), 0u);
    ASSERT_TRUE(awaitGrants(1));
    EXPECT_EQ(grantsSent(), (std::vector<int>{55}));
}

TEST_F(GameScenePortraitsTest, TheStorageReadTestsEveryPortraitAndTheEarnedTitleIsShown) {
    // Replaces the whole table from SetUp, so the toast format has to be given again next to the
    // title this test needs.
    Language::SetTextTable(0, {{"common_1034", "Title earned: %s"}, {"title_55", "Veteran"}});
    InfoPortrait* fifty = addPortrait(55);
    UserInfo::getInstance().setAccountLevel(55);
    server.route("GET", "/v0/user/equipment/storage/55",
                 support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                            return proto::Createproto_readEquipmentStorageReply(fbb, 0);
                                        })});

    bool read = false;
    // No trigger is fired by the test; handling the storage reply is what runs the pass over the
    // portraits. The level therefore has to be set before this request goes out.
    PacketManager::Storage::readEquipmentStorage([&read](const char*) { read = true; });
    ASSERT_TRUE(support::pumpMainThreadUntil([&read] { return read; }));
    EXPECT_TRUE(fifty->getIsOpen());
    EXPECT_EQ(toasts, (std::vector<std::string>{"Title earned: Veteran"}));
    ASSERT_TRUE(awaitGrants(1));
    EXPECT_EQ(grantsSent(), (std::vector<int>{55}));
    UserInfo::getInstance().setAccountLevel(0);
}

TEST_F(GameScenePortraitsTest, TheEightHourGrantWaitsOnTheHudAndSendsEvenWhenGrantedMeanwhile) {
    InfoPortrait* login = addPortrait(1009);
    // The value is the wait in seconds: 8 × 3600 = 28800. Time passes only through the director's
    // steps, so 28799 leaves the portrait closed and another 1.5 carries the wait past its end.
    scene->checkPortraitCondition(1009, 28800, 0);
    auto* director = platform::Director::getInstance();
    director->step(28799.0f);
    EXPECT_FALSE(login->getIsOpen());
    director->step(1.5f);
    EXPECT_TRUE(login->getIsOpen());
    ASSERT_TRUE(awaitGrants(1));

    // Granted some other way meanwhile, the second wait still sends when it ends.
    scene->getPortraitProgress().clear();
    // The portrait is closed and its progress cleared so that a second wait can start. It is then
    // opened by hand before the 100 seconds are over, and the grant must go out regardless.
    login->setIsOpen(false);
    scene->checkPortraitCondition(1009, 100, 0);
    login->setIsOpen(true);
    director->step(101.0f);
    ASSERT_TRUE(awaitGrants(2));
    EXPECT_EQ(grantsSent(), (std::vector<int>{1009, 1009}));
}

TEST_F(GameScenePortraitsTest, EachMapDrawInAnAreaSixTownStartsATwelveHourGrantAndADrawElsewhereEndsOne) {
    InfoPortrait* town = addPortrait(1040);
    // Hero 101 has to stand in the team for the draws to start or stop a wait; the block with hero
    // 102 shows the other side.
    team({101});
    standOnField(600, true);
    // The waits run as actions on the HUD, tagged with the trigger number, so counting actions
    // with tag 1040 counts the pending waits.
    GameSceneUI* ui = hud();
    // Two draws, two waits (this case asserted one, restarted on every draw, before).
    scene->checkPortraitCondition(1040, 0, 0);
    scene->checkPortraitCondition(1040, 0, 0);
    EXPECT_EQ(ui->getNumberOfRunningActionsByTag(1040), 2u);

    // Area 5 (obj_num 50000) is no town of area 6: one pending wait stops per draw.
    standOnField(50000, true);
    scene->checkPortraitCondition(1040, 0, 0);
    // Two waits were pending; each draw outside area 6 takes away one, giving 1 and then 0, rather
    // than clearing them together.
    EXPECT_EQ(ui->getNumberOfRunningActionsByTag(1040), 1u);
    scene->checkPortraitCondition(1040, 0, 0);
    EXPECT_EQ(ui->getNumberOfRunningActionsByTag(1040), 0u);

    // Without hero 101 in the team nothing changes.
    standOnField(600, true);
    // Starts one wait while hero 101 is still in the team. After the swap to hero 102 the draw in
    // area 5 leaves it running, so the count stays at 1.
    scene->checkPortraitCondition(1040, 0, 0);
    team({102});
    standOnField(50000, true);
    scene->checkPortraitCondition(1040, 0, 0);
    EXPECT_EQ(ui->getNumberOfRunningActionsByTag(1040), 1u);
    // Removes the leftover wait so that the grant below can come only from the one started next.
    ui->stopAllActionsByTag(1040);
    team({101});

    standOnField(60000, true);
    scene->checkPortraitCondition(1040, 0, 0);
    auto* director = platform::Director::getInstance();
    // Twelve hours are 43200 seconds; one more makes sure the wait has ended.
    director->step(43201.0f);
    EXPECT_TRUE(town->getIsOpen());
    ASSERT_TRUE(awaitGrants(1));
    EXPECT_EQ(grantsSent(), (std::vector<int>{1040}));

    // Owned by the time the wait ends, the grant is sent all the same.
    town->setIsOpen(false);
    scene->checkPortraitCondition(1040, 0, 0);
    EXPECT_EQ(ui->getNumberOfRunningActionsByTag(1040), 1u);
    // Opened by hand while the wait is pending, so the second request for 1040 can come only from
    // the end of that wait.
    town->setIsOpen(true);
    director->step(43201.0f);
    ASSERT_TRUE(awaitGrants(2));
    EXPECT_EQ(grantsSent(), (std::vector<int>{1040, 1040}));
}

TEST_F(GameScenePortraitsTest, TheWholeTeamInTheSameSixthPieceEarnsItsTitle) {
    addPortrait(10037);
    const std::vector<InfoUnit*> heroes = team({101, 102, 103, 104, 105});
    for (InfoUnit* unit : heroes) {
        auto* piece = new InfoEquip();
        // Four heroes wear 2100612 and hero 105 wears 2100611, so a single odd piece is what stops
        // the title.
        piece->setIndex(unit->getIdx() == 105 ? 2100611 : 2100612);
        pieces.pushBack(piece);
        piece->release();
        unit->setEquipment(6, piece);
    }
    scene->checkPortraitCondition(10037, 0, 0);
    EXPECT_TRUE(toasts.empty()) << "one hero wears another piece";
    // The piece comes off before its index changes and goes on again afterwards, so the hero takes
    // it up with the new index. Pieces were stored in hero order, which makes entry 4 the one of
    // hero 105.
    heroes.back()->setEquipment(6, nullptr);
    pieces.at(4)->setIndex(2100612);
    heroes.back()->setEquipment(6, pieces.at(4));
    scene->checkPortraitCondition(10037, 0, 0);
    ASSERT_TRUE(awaitGrants(1));
    EXPECT_EQ(grantsSent(), (std::vector<int>{10037}));
}

TEST_F(GameScenePortraitsTest, TheFirstHeroInACostumeDecidesWhetherItIsOwned) {
    addPortrait(1012);
    UserInfo& user = UserInfo::getInstance();
    auto* bare = new InfoUnit();
    bare->setIdx(101);
    auto* dressed = new InfoUnit();
    dressed->setIdx(102);
    dressed->setCostumeIdx(7);
    auto* other = new InfoUnit();
    other->setIdx(103);
    other->setCostumeIdx(8);
    // The list order is the point: hero 101 wears nothing and is passed over, and hero 102 is the
    // first with a costume. Costume 8 is owned from the start, so a rule that accepted any owned
    // costume would grant too early.
    user.setCharacters({bare, dressed, other});
    auto* seven = new InfoCostume();
    seven->setIdx(7);
    auto* eight = new InfoCostume();
    eight->setIdx(8);
    eight->setIsExist(true);
    GameManager::getInstance().characters().costumeList.adopt(seven);
    GameManager::getInstance().characters().costumeList.adopt(eight);
    scene->checkPortraitCondition(1012, 0, 0);
    EXPECT_TRUE(toasts.empty()) << "hero 102's costume 7 is not owned; hero 103's does not count";
    // Owning costume 7 is the only change between the two calls, so the grant comes from hero 102.
    seven->setIsExist(true);
    scene->checkPortraitCondition(1012, 0, 0);
    ASSERT_TRUE(awaitGrants(1));
    EXPECT_EQ(grantsSent(), (std::vector<int>{1012}));
}

TEST_F(GameScenePortraitsTest, ARuleWithoutItsRecordGrantsNothing) {
    // These portraits exist and are closed, so a grant would be possible; what is absent is the
    // data their rules look up. Each must simply come out false.
    addPortrait(31);
    addPortrait(1026);
    addPortrait(10017);
    InfoPortrait* costume = addPortrait(140);
    scene->checkPortraitCondition(31, 0, 0);
    scene->checkPortraitCondition(1026, 0, 0);
    UserInfo::getInstance().arenaStanding.grade[0] = 25;
    scene->checkPortraitCondition(10017, 0, 0);
    scene->checkPortraitCondition(140, 0, 0);
    EXPECT_FALSE(costume->getIsOpen());
    EXPECT_TRUE(toasts.empty());
    // Portraits map to costume indexes, and -1 stands for no costume. Besides 125 and 150 at the
    // edges, 140 and 146 inside the range also give -1, so the mapping is not one unbroken run. It
    // is also why trigger 140 above has no costume to check.
    const struct {
        int portrait;
        int costume;
    } costumes[] = {{126, 63}, {139, 84}, {147, 86}, {149, 88}, {140, -1}, {146, -1}, {125, -1}, {150, -1}};
    for (const auto& c : costumes) EXPECT_EQ(GameScene::getCostumeIdxByPortraitIdx(c.portrait), c.costume) << c.portrait;
}

// The level portraits add up every hero the player owns, not only team 0.
TEST_F(GameScenePortraitsTest, TheHeroesLevelSumEarnsEachLevelPortraitFromItsBound) {
    const std::vector<InfoUnit*> heroes = team({101, 102, 103});
    // Each bound is tried one below, exactly on it and one above: 5000 for portrait 49, 9000 for
    // 1002 and 15000 for 1034.
    const struct {
        int sum;
        bool t49, t1002, t1034;
    } cases[] = {{4999, false, false, false}, {5000, true, false, false},  {5001, true, false, false},
                 {8999, true, false, false},  {9000, true, true, false},   {9001, true, true, false},
                 {14999, true, true, false},  {15000, true, true, true},   {15001, true, true, true}};
    // Takes the third hero out of the deck while leaving that hero owned. The 1000 levels still
    // have to count, or every sum below would come out 1000 short.
    UserInfo::getInstance().getDeckInfo(0)->setUnit(2, 0);
    for (const auto& c : cases) {
        // The first hero takes what the other two leave: for a sum of 4999 that is 2999 + 1000 +
        // 1000.
        heroes[0]->setLevel(c.sum - 2000);
        heroes[1]->setLevel(1000);
        heroes[2]->setLevel(1000);
        EXPECT_EQ(grantedBy(49), c.t49) << c.sum;
        EXPECT_EQ(grantedBy(1002), c.t1002) << c.sum;
        EXPECT_EQ(grantedBy(1034), c.t1034) << c.sum;
    }
}

TEST_F(GameScenePortraitsTest, TheFightUnderWayDecidesThePartyPortraits) {
    // Class 5 is what the rules treat as a ranger; the arena test uses the same value.
    const Fighter ranger{.idx = 102, .classType = 5};
    const Fighter dressed{.costume = 3};
    const Fighter bare{};
    const Fighter armed{.equipped = true};
    const struct {
        const char* name;
        int trigger;
        std::vector<Fighter> party;
        int enemy;
        bool granted;
    } cases[] = {
        {"no ranger against monster 743", 48, {bare, {.idx = 103, .classType = 2}}, 743, true},
        {"a ranger against monster 743", 48, {bare, ranger}, 743, false},
        {"no ranger against another monster", 48, {bare}, 744, false},
        {"four listed heroes against 743", 10010, {{.idx = 104}, {.idx = 115}, {.idx = 118}, {.idx = 130}}, 743, true},
        {"an unlisted hero against 743", 10010, {{.idx = 104}, {.idx = 101}}, 743, false},
        {"five listed heroes against 743", 10010,
         {{.idx = 104}, {.idx = 115}, {.idx = 118}, {.idx = 130}, {.idx = 104}}, 743, false},
        {"monster 100 first", 10016, {bare}, 100, true},
        {"no enemy", 10016, {bare}, 0, false},
        {"five in costume", 1015, {dressed, dressed, dressed, dressed, dressed}, 0, true},
        {"four in costume", 1015, {dressed, dressed, dressed, dressed}, 0, false},
        {"one of five bare", 1015, {dressed, dressed, dressed, dressed, bare}, 0, false},
        {"a party of one", 1016, {bare}, 0, true},
        {"a party of two", 1016, {bare, bare}, 0, false},
        {"a bare party", 1018, {bare, bare}, 0, true},
        {"one hero wears a piece", 1018, {bare, armed}, 0, false},
        {"an empty party", 1018, {}, 0, false},
        {"alone in costume 1", 1019, {{.costume = 1}}, 0, true},
        {"alone in costume 2", 1019, {{.costume = 2}}, 0, false},
        {"two in costume 1", 1019, {{.costume = 1}, {.costume = 1}}, 0, false},
        {"four of a tribe and one", 10025,
         {{.tribe = 2}, {.tribe = 2}, {.tribe = 2}, {.tribe = 2}, {.tribe = 5}}, 0, true},
        {"three and two", 10025, {{.tribe = 2}, {.tribe = 2}, {.tribe = 2}, {.tribe = 5}, {.tribe = 5}}, 0, false},
        {"five of a tribe", 10025, {bare, bare, bare, bare, bare}, 0, false},
        {"four of a tribe alone", 10025, {{.tribe = 2}, {.tribe = 2}, {.tribe = 2}, {.tribe = 2}}, 0, false},
    };
    for (const auto& c : cases) {
        // Resets both teams for each case, while grantedBy closes the portrait again, so the order
        // of the cases does not matter.
        fight(c.party, c.enemy);
        EXPECT_EQ(grantedBy(c.trigger), c.granted) << c.trigger << ": " << c.name;
    }

    // In the creature park the tribe mix earns nothing.
    fight({{.tribe = 2}, {.tribe = 2}, {.tribe = 2}, {.tribe = 2}, {.tribe = 5}}, 0);
    UserInfo& user = UserInfo::getInstance();
    const int savedX = user.fieldX;
    const int savedY = user.fieldY;
    // The party is the four and one mix that earned the portrait above, so only these coordinates
    // can refuse it. They are read from the user directly, as the scene's current field is not
    // refreshed here. Both are put back afterwards.
    user.fieldX = 1111;
    user.fieldY = 1111;
    EXPECT_FALSE(grantedBy(10025));
    user.fieldX = savedX;
    user.fieldY = savedY;
}

TEST_F(GameScenePortraitsTest, TheArenaTeamDecidesTheArenaPortraits) {
    // No arena scene: nothing holds and nothing is counted.
    EXPECT_FALSE(grantedBy(10009));
    EXPECT_FALSE(grantedBy(10026));
    EXPECT_FALSE(grantedBy(1041));
    EXPECT_EQ(scene->getPortraitProgress()[1041], 0u);

    ArenaScene* arena = ArenaScene::create();
    ASSERT_NE(arena, nullptr);
    // Keeps the scene alive for the test whatever the autorelease pool does; each retain is paired
    // with a release further down.
    arena->retain();
    // An empty team passes the list rule.
    EXPECT_TRUE(grantedBy(10009));

    // Hero 134 is the one that breaks the list rule, as the message below says, while 105 is among
    // the listed heroes used later.
    Character* listed = fighterOf({.idx = 134, .classType = 5});
    Character* fallen = fighterOf({.idx = 105, .classType = 5});
    arena->addMyCharacter(listed);
    arena->addMyCharacter(fallen);
    EXPECT_FALSE(grantedBy(10009)) << "hero 134 is not listed";
    EXPECT_FALSE(grantedBy(10026)) << "two heroes stand";
    // Rule 10026 wants exactly one hero standing: two standing fail, one passes, none fails.
    // Marking a fighter dead is enough, as the fighter stays in the team.
    fallen->setState(CharacterNode::STATE_DIE);
    EXPECT_TRUE(grantedBy(10026));
    listed->setState(CharacterNode::STATE_DIE);
    EXPECT_FALSE(grantedBy(10026)) << "nobody stands";

    ArenaScene* rangers = arena;
    // The first arena scene has to be gone before the next is created, so that its two fighters do
    // not count in the new team. Dropping the test's reference and clearing the pool does that,
    // and the null check confirms it.
    rangers->release();
    platform::AutoreleasePool::getInstance().clear();
    ASSERT_EQ(ArenaScene::getInstance(), nullptr);
    rangers = ArenaScene::create();
    ASSERT_NE(rangers, nullptr);
    rangers->retain();
    // 1041's record was made by the first call above.
    InfoPortrait* listedRangers = GameManager::getInstance().characters().GetPortrait(1041);
    ASSERT_NE(listedRangers, nullptr);
    InfoPortrait* fiveRangers = addPortrait(10023);
    // Four listed heroes of class 5, with 117 as the fifth in class 4. The one wrong class stops
    // both rules, and neither counter moves.
    for (int idx : {105, 108, 112, 113}) rangers->addMyCharacter(fighterOf({.idx = idx, .classType = 5}));
    Character* fifth = fighterOf({.idx = 117, .classType = 4});
    rangers->addMyCharacter(fifth);
    scene->checkPortraitCondition(1041, 0, 0);
    scene->checkPortraitCondition(10023, 0, 0);
    EXPECT_EQ(scene->getPortraitProgress()[1041], 0u) << "hero 117 is no ranger";
    EXPECT_EQ(scene->getPortraitProgress()[10023], 0u);
    // Correcting the class on the fighter's record completes the team without rebuilding it, so
    // every later call counts.
    fifth->getInfo()->setClassType(5);
    // 1041 opens on the 20th counted call (19 + 1) and 10023 on the 100th (99 + 1), with the same
    // five heroes serving both.
    for (int call = 0; call < 19; ++call) scene->checkPortraitCondition(1041, 0, 0);
    EXPECT_FALSE(listedRangers->getIsOpen());
    scene->checkPortraitCondition(1041, 0, 0);
    EXPECT_TRUE(listedRangers->getIsOpen());
    for (int call = 0; call < 99; ++call) scene->checkPortraitCondition(10023, 0, 0);
    EXPECT_FALSE(fiveRangers->getIsOpen());
    scene->checkPortraitCondition(10023, 0, 0);
    EXPECT_TRUE(fiveRangers->getIsOpen());

    rangers->release();
    platform::AutoreleasePool::getInstance().clear();
    // The teams are held by GameManager's character tables and would outlast the arena scene.
    GameManager::getInstance().characters().SetArenaTeams({});
}

TEST_F(GameScenePortraitsTest, TheTownWalkerCountsOnlyCallsNamingAWanderingHero118) {
    InfoPortrait* walker = addPortrait(10008);
    Town* town = Town::getInstance();
    // Set only when this test had to create the town itself. The release at the end depends on it,
    // so a town that was already there is left to its owner.
    Town* made = nullptr;
    if (town == nullptr) {
        made = Town::create();
        ASSERT_NE(made, nullptr);
        made->retain();
        town = made;
    }
    ASSERT_NE(scene->getField(), nullptr);
    // Hero 118 leads the team and walks with it; 117 and 119 wander the streets.
    for (InfoUnit* hero : team({118, 117, 119})) hero->setLevel(5);
    // Putting 118 in the battle party makes that hero the one walking with the player, which
    // leaves two of the three team heroes to wander.
    fight({{.idx = 118}}, 0);
    town->changeCharacter();
    ASSERT_EQ(town->getWalkingHeroes(), (std::vector<int>{118, 117, 119}));
    ASSERT_EQ(town->getTownCharacters().size(), 2u);
    // Building the streets and the party may have moved the counter or the flag, so both start
    // afresh here.
    scene->getPortraitProgress().clear();
    walker->setIsOpen(false);
    // With two wanderers the places are 0 and 1; 2 and -1 lie outside the list and must be ignored
    // rather than read.
    for (int v : {0, 1, 2, -1}) scene->checkPortraitCondition(10008, v, 0);
    EXPECT_EQ(scene->getPortraitProgress()[10008], 0u) << "a hero of the team does not wander";

    // Out of the team, 118 wanders too; only calls naming its place in the street list count.
    scene->getBattle()->clearMyTeam();
    // The streets are filled again now that the party is empty, which gives three wanderers
    // including 118.
    town->createTownCharacter();
    const platform::RefVector<TownCharacter> wanderers = town->getTownCharacters();
    ASSERT_EQ(wanderers.size(), 3u);
    // The place of 118 is searched for rather than assumed, so the test does not depend on the
    // order in which wanderers are created.
    int place = -1;
    for (std::size_t i = 0; i < wanderers.size(); ++i) {
        if (wanderers.at(i)->getUnit()->getIdx() == 118) place = static_cast<int>(i);
    }
    ASSERT_GE(place, 0);
    // The two remainders name the other two places: if 118 stands at 1, they are 2 and 0. With 3
    // just past the end and -1 before the start, no call here may count.
    for (int v : {(place + 1) % 3, (place + 2) % 3, 3, -1}) scene->checkPortraitCondition(10008, v, 0);
    EXPECT_EQ(scene->getPortraitProgress()[10008], 0u);
    // 99 calls naming the right place are one short; the 100th opens the portrait.
    for (int call = 0; call < 99; ++call) scene->checkPortraitCondition(10008, place, 0);
    EXPECT_FALSE(walker->getIsOpen());
    scene->checkPortraitCondition(10008, place, 0);
    EXPECT_TRUE(walker->getIsOpen());
    town->removeTownCharacter();
    if (made != nullptr) made->release();
}

TEST_F(GameScenePortraitsTest, TheTownShopsSealsAndAttendanceEarnTheirPortraits) {
    UserInfo& user = UserInfo::getInstance();
    InfoNpcShop* shopA = user.getTownShop(1);
    InfoNpcShop* shopB = user.getTownShop(4);
    // Empty shops are judged in opposite ways: 53 looks for a sold-out line and finds none, while
    // 47 finds no line left on sale and passes.
    EXPECT_FALSE(grantedBy(53)) << "nothing listed is nothing sold out";
    EXPECT_TRUE(grantedBy(47)) << "an empty shop B counts as sold out";
    for (int key = 1; key <= 6; ++key) shopA->setShopData(key, 5, 900, 1, 1, 0, 10);
    shopA->setShopData(7, 5, 901, 1, 1, 0, 10);
    shopB->setShopData(1, 4, 10, 0, 1, 0, 10);
    shopB->setShopData(2, 4, 11, 2, 1, 0, 10);
    // All on sale, six lines of item 900: none holds. Then line 7 turns into a sold-out seventh
    // line of item 900 and shop B's last line sells out: all three hold.
    constexpr int kShopPortraits[] = {53, 51, 47};
    for (int trigger : kShopPortraits) EXPECT_FALSE(grantedBy(trigger)) << trigger;
    shopA->setShopData(7, 5, 900, 0, 1, 0, 10);
    shopB->setItemCount(2, 0);
    for (int trigger : kShopPortraits) EXPECT_TRUE(grantedBy(trigger)) << trigger;

    // Seal levels count only in the slots the creature's table row opens.
    auto* row = new InfoMonster();
    row->setIdx(301);
    row->setSealIdx(1, 11);
    row->setSealIdx(3, 13);
    GameManager::getInstance().characters().zuvuvorList.adopt(row);
    auto* own = new InfoMonster();
    own->setIdx(301);
    own->setLevel(1);
    user.setZuvuvors({own});
    // Slot 1 stands at 40, above the 30 that slot 2 needs, and still earns nothing because the
    // table row does not open it. Raising slot 2 from 29 to 30 is what grants.
    user.setZuvuvorSealLevel(301, 1, 40);
    user.setZuvuvorSealLevel(301, 2, 29);
    EXPECT_FALSE(grantedBy(1053)) << "slot 1 is closed; slot 2 is below 30";
    user.setZuvuvorSealLevel(301, 2, 30);
    EXPECT_TRUE(grantedBy(1053));
    // Level 0 stands for a creature the player does not own, so its seal levels no longer matter.
    own->setLevel(0);
    EXPECT_FALSE(grantedBy(1053)) << "an unowned creature";

    // The rarest creatures earn theirs once one of those owned has grown to evolution 10.
    auto* rare = new InfoMonster();
    rare->setIdx(302);
    rare->setRarity(5);
    rare->setEvolution(12);
    auto* common = new InfoMonster();
    common->setIdx(303);
    common->setRarity(4);
    common->setEvolution(15);
    common->setLevel(1);
    // The two creatures each miss one condition: the one of rarity 5 has evolution 12 but no
    // level, and the owned one has evolution 15 but rarity 4. The rule must find everything in a
    // single creature.
    user.setZuvuvors({rare, common});
    EXPECT_FALSE(grantedBy(1044)) << "the rare one is not owned, the owned one is not rare";
    rare->setLevel(1);
    EXPECT_TRUE(grantedBy(1044));
    // Evolution 9 is one below the bound, and the common creature's 15 must not stand in for it.
    rare->setEvolution(9);
    EXPECT_FALSE(grantedBy(1044));

    // The portrait is earned on every twentieth day: 20 and 40 pass, 19 and 21 fail, and day 0
    // fails although it divides evenly.
    const struct {
        int day;
        bool granted;
    } days[] = {{0, false}, {19, false}, {20, true}, {21, false}, {40, true}};
    for (const auto& c : days) {
        user.attendDay = c.day;
        EXPECT_EQ(grantedBy(60), c.granted) << c.day;
    }
}


TEST_F(GameScenePortraitsTest, FirstPlaceLastSeasonInTheArenaOrTheNewArenaEarnsTheSeasonTitle) {
    // Ranks of last season: the classic arena's from the ranked-content summary, the new arena's
    // from its previous-season ranking.
    const auto summary = [](int arenaRank, int newArenaRank) {
        // Only the two ranks vary between replies; the remaining fields are fixed filler for the
        // reply table.
        return support::ScriptedReply{200, support::finishedBuffer([=](flatbuffers::FlatBufferBuilder& fbb) {
                                          return proto::Createproto_readRankContentReply(
                                              fbb, true, arenaRank, 7, 4, 5, 0, 0, 0, 0, 0, 0, newArenaRank, 6);
                                      })};
    };
    const auto previousSeason = [](int rank) {
        return support::ScriptedReply{200, support::finishedBuffer([=](flatbuffers::FlatBufferBuilder& fbb) {
                                          return proto::Createproto_readNewArenaRankingReply(fbb, rank, 6, 1900);
                                      })};
    };
    // Returns whether the reply was handled before the pump gave up, so callers can assert on it
    // before firing the trigger.
    const auto readSummary = [] {
        bool read = false;
        PacketManager::Arena::readRankContent([&read](const char*) { read = true; });
        return support::pumpMainThreadUntil([&read] { return read; });
    };
    const auto readPreviousSeason = [] {
        bool read = false;
        PacketManager::Arena::readNewArenaPrevSeaonRanking([&read](const char*) { read = true; });
        return support::pumpMainThreadUntil([&read] { return read; });
    };
    const char* summaryPath = "/v0/user/resource/readRankContent/55";
    const char* previousPath = "/v0/user/arena/new/ranking/list/55/1";
    InfoPortrait* champion = addPortrait(1021);
    // The three summaries are used in order, one per read: second in both arenas, first in the
    // classic arena, and then third and fourth, which takes first place away again.
    server.route("GET", summaryPath, {summary(2, 2), summary(1, 2), summary(3, 4)});
    server.route("GET", previousPath, previousSeason(1));

    // Second everywhere (the grand arena's first place does not count).
    ASSERT_TRUE(readSummary());
    // Set after the reply has been handled, so that nothing in it can replace the value.
    UserInfo::getInstance().arenaPrevStanding.rank[1] = 1;
    scene->checkPortraitCondition(1021, 0, 0);
    EXPECT_FALSE(champion->getIsOpen());

    ASSERT_TRUE(readSummary());
    scene->checkPortraitCondition(1021, 0, 0);
    EXPECT_TRUE(champion->getIsOpen());

    // Closed again so that the new arena can be tested on its own. The third summary leaves no
    // first place behind, so only the ranking read after it can earn the title.
    champion->setIsOpen(false);
    ASSERT_TRUE(readSummary());
    // Read after the summary, whose new arena rank of 4 would otherwise be the last one stored.
    ASSERT_TRUE(readPreviousSeason());
    scene->checkPortraitCondition(1021, 0, 0);
    EXPECT_TRUE(champion->getIsOpen());
    ASSERT_TRUE(awaitGrants(2));
    EXPECT_EQ(grantsSent(), (std::vector<int>{1021, 1021}));
    // TearDown resets the current standing but not last season's, so this is cleared here.
    UserInfo::getInstance().arenaPrevStanding = {};
}

}  // namespace
