#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "account_generated.h"
#include "common_generated.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_portrait.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "platform/core/ref_vector.h"
#include "data/rankings/ranking_tables.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "net/global.h"
#include "net/web_client.h"
#include "platform/runtime/director.h"
#include "scene/game_scene.h"
#include "scene/hud/hud_fixture.h"
#include "state/deck_info.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "toolkit/language.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using scene_test::HudTest;

constexpr const char* kGrantPath = "/v0/user/emblem/updateUserEmblem";

class GameScenePortraitsTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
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

    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.setUserIdx(0);
        user.clearDeckInfos();
        user.setCharacters({});
        user.arenaStanding.grade = {};
        Global::Close();
        Language::SetTextTable(0, {});
        HudTest::TearDown();
    }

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
        std::vector<int> granted;
        for (const support::RecordedRequest& request : server.requestsTo(kGrantPath)) {
            const auto* body = flatbuffers::GetRoot<proto::proto_updateUserEmblem>(request.body.data());
            granted.push_back(static_cast<int>(body->emblem_index()));
        }
        return granted;
    }

    bool awaitGrants(std::size_t count) {
        return support::pumpMainThreadUntil([&] { return server.requestsTo(kGrantPath).size() >= count; }, 50);
    }

    // The player's heroes, standing in team 0 in that order.
    static std::vector<InfoUnit*> team(std::initializer_list<int> ids) {
        UserInfo& user = UserInfo::getInstance();
        std::vector<InfoUnit*> heroes;
        for (int id : ids) {
            auto* hero = new InfoUnit();
            hero->setIdx(id);
            heroes.push_back(hero);
        }
        user.setCharacters(heroes);
        GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 1.0f);
        user.clearDeckInfos();
        DeckInfo* deck = user.getDeckInfo(0);
        EXPECT_NE(deck, nullptr);
        for (std::size_t place = 0; deck != nullptr && place < heroes.size(); ++place)
            deck->setUnit(static_cast<int>(place), heroes[place]->getIdx());
        return heroes;
    }

    // The player stands on a world field at (40, 30) whose obj_num gives that area, with a town
    // there when `town` is set.
    void standOnField(int objNum, bool town) {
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
        scene->setCurrentWorldMapData();
    }

    support::LoopbackServer server;
    GameScene* scene = nullptr;
    // Worn by the heroes of a test; released after the heroes are.
    platform::RefVector<InfoEquip> pieces;
};

TEST_F(GameScenePortraitsTest, TheThirtiethCallOfACountingTriggerGrantsItsTitle) {
    InfoPortrait* chat = addPortrait(62);
    GameSceneUI* ui = hud();
    const int draws = ui->getTopInfoDraws();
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
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return scene->getPortraitProgress().count(61) == 1; }, 50));

    // Owned, it counts no more.
    scene->checkPortraitCondition(62, 0, 0);
    EXPECT_EQ(scene->getPortraitProgress()[62], 30u);
}

TEST_F(GameScenePortraitsTest, CountersAddResetAndKeepTheirOwnRules) {
    addPortrait(1003);
    addPortrait(1014);
    addPortrait(96);
    for (int v : {1000, 1000, 0}) scene->checkPortraitCondition(1003, v, 0);
    EXPECT_EQ(scene->getPortraitProgress()[1003], 0u);
    scene->checkPortraitCondition(1003, 2500, 0);

    // The streak of arena 0 counts only from grade 21.
    UserInfo& user = UserInfo::getInstance();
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
    scene->checkPortraitCondition(96, 0, 0);
    scene->checkPortraitCondition(95, 1, 0);
    scene->checkPortraitCondition(96, 0, 0);

    ASSERT_TRUE(awaitGrants(3));
    EXPECT_EQ(grantsSent(), (std::vector<int>{1003, 1014, 96}));
}

TEST_F(GameScenePortraitsTest, TheHundredthPortraitEarnsPortraitSixtyOnceThroughTheReplies) {
    for (int idx = 1; idx <= 99; ++idx) addPortrait(10100 + idx, true);
    addPortrait(61);
    addPortrait(62);
    for (int call = 0; call < 30; ++call) scene->checkPortraitCondition(62, 0, 0);
    ASSERT_TRUE(awaitGrants(1));
    // 99 owned before, 100 with 62: its reply re-runs 61, whose grant re-runs 61 once more.
    ASSERT_TRUE(awaitGrants(2));
    EXPECT_EQ(grantsSent(), (std::vector<int>{62, 61}));
    support::pumpMainThreadUntil([] { return false; }, 10);
    EXPECT_EQ(grantsSent().size(), 2u);
}

TEST_F(GameScenePortraitsTest, TheLoginPassGrantsWhatTheSavedStateEarnsAndSkipsCallerTriggers) {
    InfoPortrait* fifty = addPortrait(55);
    InfoPortrait* hundred = addPortrait(56);
    InfoPortrait* chat = addPortrait(62);
    UserInfo::getInstance().setAccountLevel(55);
    scene->checkPortraitConditionAll();
    EXPECT_TRUE(fifty->getIsOpen());
    EXPECT_FALSE(hundred->getIsOpen());
    EXPECT_FALSE(chat->getIsOpen());
    EXPECT_EQ(scene->getPortraitProgress().count(62), 0u);
    ASSERT_TRUE(awaitGrants(1));
    EXPECT_EQ(grantsSent(), (std::vector<int>{55}));
}

TEST_F(GameScenePortraitsTest, TheEightHourGrantWaitsOnTheHudAndSkipsAnOwnedPortrait) {
    InfoPortrait* login = addPortrait(1009);
    scene->checkPortraitCondition(1009, 28800, 0);
    auto* director = platform::Director::getInstance();
    director->step(28799.0f);
    EXPECT_FALSE(login->getIsOpen());
    director->step(1.5f);
    EXPECT_TRUE(login->getIsOpen());
    ASSERT_TRUE(awaitGrants(1));

    // Granted meanwhile, the second wait ends without a request.
    scene->getPortraitProgress().clear();
    login->setIsOpen(false);
    scene->checkPortraitCondition(1009, 100, 0);
    login->setIsOpen(true);
    director->step(101.0f);
    support::pumpMainThreadUntil([] { return false; }, 10);
    EXPECT_EQ(grantsSent(), (std::vector<int>{1009}));
}

TEST_F(GameScenePortraitsTest, MapDrawsInAnAreaSixTownKeepOnePendingTwelveHourGrant) {
    InfoPortrait* town = addPortrait(1040);
    team({101});
    standOnField(600, true);
    GameSceneUI* ui = hud();
    scene->checkPortraitCondition(1040, 0, 0);
    scene->checkPortraitCondition(1040, 0, 0);
    EXPECT_EQ(ui->getNumberOfRunningActionsByTag(1040), 1u);

    // Area 5 (obj_num 50000) is no town of area 6: the pending grant stops.
    standOnField(50000, true);
    scene->checkPortraitCondition(1040, 0, 0);
    EXPECT_EQ(ui->getNumberOfRunningActionsByTag(1040), 0u);

    standOnField(60000, true);
    scene->checkPortraitCondition(1040, 0, 0);
    auto* director = platform::Director::getInstance();
    director->step(43201.0f);
    EXPECT_TRUE(town->getIsOpen());
    ASSERT_TRUE(awaitGrants(1));
    EXPECT_EQ(grantsSent(), (std::vector<int>{1040}));
}

TEST_F(GameScenePortraitsTest, TheWholeTeamInTheSameSixthPieceEarnsItsTitle) {
    addPortrait(10037);
    const std::vector<InfoUnit*> heroes = team({101, 102, 103, 104, 105});
    for (InfoUnit* unit : heroes) {
        auto* piece = new InfoEquip();
        piece->setIndex(unit->getIdx() == 105 ? 2100611 : 2100612);
        pieces.pushBack(piece);
        piece->release();
        unit->setEquipment(6, piece);
    }
    scene->checkPortraitCondition(10037, 0, 0);
    EXPECT_TRUE(toasts.empty()) << "one hero wears another piece";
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
    seven->setIsExist(true);
    scene->checkPortraitCondition(1012, 0, 0);
    ASSERT_TRUE(awaitGrants(1));
    EXPECT_EQ(grantsSent(), (std::vector<int>{1012}));
}

TEST_F(GameScenePortraitsTest, ARuleWithoutItsRecordGrantsNothing) {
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
    const struct {
        int portrait;
        int costume;
    } costumes[] = {{126, 63}, {139, 84}, {147, 86}, {149, 88}, {140, -1}, {146, -1}, {125, -1}, {150, -1}};
    for (const auto& c : costumes) EXPECT_EQ(GameScene::getCostumeIdxByPortraitIdx(c.portrait), c.costume) << c.portrait;
}

}  // namespace
