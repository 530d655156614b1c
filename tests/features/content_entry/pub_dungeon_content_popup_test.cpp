// The pub dungeon's entry popup: its buttons by the entries made, the entry and its reply, the
// advert entry and the floor records built from the reply.
#include "features/content_entry/pub_dungeon_content_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/battle.h"
#include "daily_quest_generated.h"
#include "data/pub/info_pub_dungeon.h"
#include "data/pub/info_pub_dungeon_floor.h"
#include "data/pub/info_pub_dungeon_tile.h"
#include "data/pub/pub_tables.h"
#include "data/shop/info_shop.h"
#include "features/content_entry/content_entry_fixture.h"
#include "features/pub/dungeon_pub_popup.h"
#include "platform/kits/attribution_kit.h"
#include "pub_generated.h"
#include "support/advert_routes.h"
#include "support/frame_stepper.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/rewarded_video.h"

namespace content_entry_test {
namespace {

constexpr const char* kPubEnterPath = "/v0/user/pub/enterUserPubDungeon";
constexpr const char* kDailyQuestPath = "/v0/user/dailyQuest/updateUserDailyQuest";
constexpr int kStage = 3;
constexpr int kGroup = 4;

using Tiles = std::vector<std::tuple<int, int, int>>;
using Floors = std::vector<std::pair<int, Tiles>>;

std::string enterReply(int result, int stage, int entries, std::uint32_t gems, const Floors& floors) {
    return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
        std::vector<flatbuffers::Offset<proto::proto_pubDungeonFloorInfo>> made;
        for (const auto& [floor, tiles] : floors) {
            std::vector<proto::proto_pubDungeonTileInfo> structs;
            for (const auto& [type, group, num] : tiles) structs.emplace_back(type, group, num);
            made.push_back(proto::Createproto_pubDungeonFloorInfoDirect(fbb, floor, &structs));
        }
        return proto::Createproto_enterUserPubDungeonReplyDirect(fbb, stage, entries, gems, &made, result);
    });
}

std::string tileRow(int num, int x, int y, int fIdx, int reward1, int reward2) {
    return "{\"type\": 1, \"idx\": " + std::to_string(kGroup) + ", \"x\": " + std::to_string(x) +
           ", \"y\": " + std::to_string(y) + ", \"num\": " + std::to_string(num) +
           R"(, "wave_idx": 0, "f_type": 2, "f_idx": )" + std::to_string(fIdx) +
           R"(, "buff_type": 0, "reward_idx1": )" + std::to_string(reward1) + R"(, "reward_idx2": 0, "reward_idx3": )" +
           std::to_string(reward2) + R"(, "reward_idx4": 99, "reward_idx5": 0})";
}

// Two free entries a day, then five paid ones from 50 gems rising by 10; the pub team of five
// with a pet on the content deck; stage 3 of three floors whose tiles (1, 4, 1) and (1, 4, 2)
// the table knows.
class PubDungeonContentPopupTest : public ContentEntryTest {
protected:
    void SetUp() override {
        ContentEntryTest::SetUp();
        Language::TextTable table = texts();
        for (const char* key : {"common_533", "common_611", "common_1092", "common_1222", "common_2163", "common_942",
                                "common_393", "common_1660", "common_800", "common_2294", "common_1091", "common_677",
                                "common_994", "common_1017", "common_2293"})
            table[key] = key;
        table["common_3181"] = "common_3181 %d %d %d";
        table["common_1004"] = "common_1004 %d";
        Language::SetTextTable(0, table);
        for (const auto& [setting, value] : std::vector<std::pair<E_SETTING, float>>{
                 {E_SETTING::PUB_DUNGEON_RESPAWN_COUNT, 2}, {E_SETTING::PUB_DUNGEON_RESPAWN_GEM, 50},
                 {E_SETTING::PUB_DUNGEON_RESPAWN_GEM_INCRESE, 10}, {E_SETTING::PUB_DUNGEON_RESPAWN_GEM_COUNT, 5},
                 {E_SETTING::CHARACTER_SUPPORTING_OPERATION_PIRUPUB_DUNGEON, 0}})
            GameManager::SetSettingValue(setting, value);
        answerDeckIdx(24, kContentDeck);
        contentTeam(5, 7);
        for (int floor = 1; floor <= 3; ++floor)
            loadRow("piru_pub_dungeon",
                    "{\"idx\": 3, \"num\": " + std::to_string(floor) +
                        R"(, "obj_num": 205, "tile_num": 6, "level": 31, "e_level": 2, "r_level": 3, "hp_boost": 0,)"
                        R"( "m1": 2011, "m2": 2012, "m3": 0, "m4": 0, "m5": 0, "m6": 0, "m7": 0, "m8": 0, "m9": 0, "m10": 2020})");
        loadRow("piru_pub_dungeon_info", tileRow(2, 5, 6, 31, 1, 2));
        loadRow("piru_pub_dungeon_info", tileRow(1, 3, 4, 32, 0, 0));
        // One pass of three rows: a pass of its own replaces the pattern table.
        JsonDocument patterns;
        patterns.Parse(R"([{"idx": 31, "position": 1, "monster_id": 1}, {"idx": 31, "position": 2, "monster_id": 2},)"
                       R"( {"idx": 31, "position": 3, "monster_id": 3}])");
        ASSERT_TRUE(GameManager::getInstance().LoadTableRows("worldmap_pattern", patterns));
        loadRow("piru_pub_dungeon_reward",
                R"({"reward_idx": 1, "d_type1": 3, "d_idx1": 1002, "d_cnt1": 5, "d_prob1": 0.5, "d_type2": 0,)"
                R"( "d_idx2": 9, "d_cnt2": 9, "d_prob2": 0.1, "d_type3": 1, "d_idx3": 1, "d_cnt3": 100, "d_prob3": 1,)"
                R"( "d_type4": 0, "d_idx4": 0, "d_cnt4": 0, "d_prob4": 0, "d_type5": 0, "d_idx5": 0, "d_cnt5": 0, "d_prob5": 0})");
        loadRow("piru_pub_dungeon_reward",
                R"({"reward_idx": 2, "d_type1": 2, "d_idx1": 1, "d_cnt1": 7, "d_prob1": 0.25, "d_type2": 0,)"
                R"( "d_idx2": 0, "d_cnt2": 0, "d_prob2": 0, "d_type3": 0, "d_idx3": 0, "d_cnt3": 0, "d_prob3": 0,)"
                R"( "d_type4": 0, "d_idx4": 0, "d_cnt4": 0, "d_prob4": 0, "d_type5": 0, "d_idx5": 0, "d_cnt5": 0, "d_prob5": 0})");
        user().setSelectPubDungeonStage(kStage);
        answerEnter(enterReply(127, kStage, 5, 930, {}));
        server.route("POST", kDailyQuestPath,
                     support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                return proto::Createproto_updateUserDailyQuestReply(fbb, 1);
                                            })});
        previousPlayer = rewarded_video::setPlayer([](rewarded_video::ResultCallback callback) { callback(1); });
        platform::AttributionKit::getInstance().reset();
    }
    void TearDown() override {
        rewarded_video::setPlayer(previousPlayer);
        if (pass != nullptr) pass->setDay(0);
        // An entry walks the team onto the pub dungeon's first floor: the next case starts outside it.
        user().setPubDungeonFloorNum(0);
        user().getPubDungeonFloor().clear();
        user().setPubDungeonEnterCount(0);
        user().setPubDungeonStage(0);
        user().setSelectPubDungeonStage(0);
        user().setPubDungeonBuff3Mode(false);
        ContentEntryTest::TearDown();
    }

    void answerEnter(const std::string& reply) { server.route("POST", kPubEnterPath, support::ScriptedReply{200, reply}); }

    PubDungeonContentPopup* openPub(int entriesMade) {
        user().setPubDungeonEnterCount(static_cast<std::uint32_t>(entriesMade));
        if (popup == nullptr) {
            popup = PubDungeonContentPopup::create();
            return open(popup);
        }
        popup->hidePopup();
        popup->showPopup(ContentDeckPopup::DeckChanged{});
        EXPECT_TRUE(support::pumpMainThreadUntil([this] { return popup->isVisible(); }));
        awaitReply();
        return popup;
    }

    // Taps yes on every alert up to the last, whose text is answered.
    std::vector<std::string> passAlerts() {
        std::vector<std::string> seen;
        while (PopupManager::getInstance()->isAlertPopup() && seen.size() < 5) {
            seen.push_back(alertText());
            tapAlertYes();
        }
        return seen;
    }

    std::string adsText() const { return popup->getAdsButton()->label->getString(); }
    float panelWidth() const { return popup->getBottomPanel()->getContentSize().width; }

    rewarded_video::Player previousPlayer = nullptr;
    PubDungeonContentPopup* popup = nullptr;
    InfoShop* pass = nullptr;
};

TEST_F(PubDungeonContentPopupTest, TheButtonsFollowTheEntriesMade) {
    user().setGoods(2, 60);
    struct Case {
        int made;
        bool free;
        bool ads;
        bool price;
        std::string freeLabel;
        std::string adsLabel;
        std::string priceLabel;
        bool enabled;
    };
    const std::vector<Case> cases{
        {0, true, true, false, "common_3181 2 2 1", "common_3181 2 2 3", "", true},
        {1, true, true, false, "common_3181 1 2 1", "common_3181 1 2 3", "", true},
        {2, false, false, true, "", "", "50", true},
        // 70 gems against 60 held: shown but not enabled.
        {4, false, false, true, "", "", "70", false},
        {7, true, true, false, "common_2163", "common_2163", "", false},
    };
    for (const Case& c : cases) {
        openPub(c.made);
        SCOPED_TRACE(c.made);
        EXPECT_EQ(popup->getTitleLabel()->getString(), "common_533");
        EXPECT_EQ(popup->getDeckView()->getSlotType(), 24);
        EXPECT_EQ(popup->getFreeButton()->isVisible(), c.free);
        EXPECT_EQ(popup->getAdsButton()->isVisible(), c.ads);
        EXPECT_EQ(popup->getPriceButton()->isVisible(), c.price);
        if (c.free) {
            EXPECT_EQ(freeText(*popup), c.freeLabel);
            EXPECT_EQ(popup->getFreeButton()->isEnabled(), c.enabled);
            EXPECT_FLOAT_EQ(popup->getFreeButton()->getPositionX(), panelWidth() * 0.3f);
        }
        if (c.ads) {
            EXPECT_EQ(adsText(), c.adsLabel);
            EXPECT_EQ(popup->getAdsButton()->isEnabled(), c.enabled);
            EXPECT_FLOAT_EQ(popup->getAdsButton()->getPositionX(), panelWidth() * 0.7f);
        }
        if (c.price) {
            EXPECT_EQ(priceText(*popup), c.priceLabel);
            EXPECT_EQ(popup->getPriceButton()->isEnabled(), c.enabled);
        }
    }

    // The advert pass takes the free button's place: only the advert button shows, centred.
    pass = support::turnAdvertPassOn();
    for (int made : {0, 7}) {
        openPub(made);
        EXPECT_FALSE(popup->getFreeButton()->isVisible()) << made;
        EXPECT_TRUE(popup->getAdsButton()->isVisible()) << made;
        EXPECT_FLOAT_EQ(popup->getAdsButton()->getPositionX(), panelWidth() * 0.5f) << made;
    }
    EXPECT_EQ(adsText(), "common_2163");
}

TEST_F(PubDungeonContentPopupTest, APaidEntryAsksThenEntersTheSortedFloorsOfTheReply) {
    user().setGoods(2, 1000);
    DungeonPubPopup* board = DungeonPubPopup::create();
    GameSceneUI::getInstance()->addMenuPopup(board);
    board->showPopup();
    answerEnter(enterReply(127, kStage, 5, 930,
                           {{3, {{1, kGroup, 2}, {1, kGroup, 1}}}, {1, {{1, kGroup, 1}}}, {2, {{1, kGroup, 2}}}}));
    openPub(4);
    tapPrice(*popup);
    const std::vector<std::string> alerts = passAlerts();
    ASSERT_FALSE(alerts.empty());
    EXPECT_EQ(alerts.back(), "common_1017|common_1092");
    awaitRequests(kPubEnterPath, 1);
    awaitReply();

    const auto sent = server.requestsTo(kPubEnterPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_enterUserPubDungeon>(sent[0].body.data())->stage(), 3u);
    std::vector<int> floors;
    for (const InfoPubDungeonFloor* floor : user().getPubDungeonFloor()) floors.push_back(floor->getFloorNum());
    EXPECT_EQ(floors, (std::vector<int>{1, 2, 3}));
    std::vector<int> lastTiles;
    for (const InfoPubDungeonFloorTile* tile : user().getPubDungeonFloor().at(2)->getTiles())
        lastTiles.push_back(tile->getTileData()->getNum());
    EXPECT_EQ(lastTiles, (std::vector<int>{1, 2}));
    EXPECT_EQ(user().getGoods(2), 930u);
    EXPECT_EQ(user().getPubDungeonEnterCount(), 5u);
    EXPECT_EQ(user().getPubDungeonStage(), 3u);
    EXPECT_EQ(joins(), std::vector<std::string>{"dungeonPubJoin"});
    EXPECT_EQ(platform::AttributionKit::getInstance().eventNames(), std::vector<std::string>{"m_pub_dg_enter"});
    EXPECT_FALSE(board->isVisible());
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(PubDungeonContentPopupTest, RefusedEntriesToastAndLeaveThePopupOpen) {
    user().setGoods(2, 1000);
    openPub(4);
    // A code of its own shows nothing (so it comes before any toast); the toasts are for the codes
    // the entry knows.
    const std::vector<std::pair<int, std::string>> cases{
        {33, ""}, {2, "common_611"}, {10, "common_1222"}, {0, "common_1004 0"}};
    for (const auto& [result, toast] : cases) {
        answerEnter(enterReply(result, kStage, 9, 1, {{1, {{1, kGroup, 1}}}}));
        const std::size_t before = requestsTo(kPubEnterPath);
        popup->startBattle();
        awaitRequests(kPubEnterPath, before + 1);
        awaitReply();
        EXPECT_EQ(toastText(), toast) << result;
        EXPECT_TRUE(popup->isVisible()) << result;
    }
    EXPECT_TRUE(user().getPubDungeonFloor().empty());
    EXPECT_EQ(user().getGoods(2), 1000u);
    EXPECT_EQ(user().getPubDungeonEnterCount(), 4u);

    // Too few gems for the price shown: nothing is sent.
    const std::size_t sent = requestsTo(kPubEnterPath);
    user().setGoods(2, 69);
    popup->startBattle();
    EXPECT_EQ(toastText(), "common_611");
    settle();
    EXPECT_EQ(requestsTo(kPubEnterPath), sent);
    EXPECT_TRUE(joins().empty());
}

TEST_F(PubDungeonContentPopupTest, AnEntryOrAVideoThatNeverEndsDoesNotKeepThePopup) {
    user().setGoods(2, 1000);
    openPub(4);
    const unsigned held = popup->getReferenceCount();
    expectUnansweredLeaveNoHold(*popup, "POST", kPubEnterPath,
                                enterReply(127, kStage, 5, 930, {{1, {{1, kGroup, 1}}}}),
                                [this] { popup->startBattle(); });
    // The kit never answers the advert entry's video and drops its callback.
    rewarded_video::setPlayer([](rewarded_video::ResultCallback) {});
    openPub(0);
    popup->onClick_ADS(popup->getAdsButton());
    passAlerts();
    settle();
    EXPECT_EQ(popup->getReferenceCount(), held);
    PopupManager::getInstance()->hideLoadingPopup(false);
    EXPECT_TRUE(joins().empty());
}

TEST_F(PubDungeonContentPopupTest, TheAdvertPassEntersWithThreeBuffsAndAFailedVideoDoesNot) {
    // A failed video: its toast, no request, and one buff as before.
    openPub(0);
    popup->onClick_ADS(popup->getAdsButton());
    passAlerts();
    settle();
    EXPECT_EQ(toastText(), "common_942");
    EXPECT_EQ(requestsTo(kPubEnterPath), 0u);
    EXPECT_EQ(requestsTo(kDailyQuestPath), 0u);
    EXPECT_FALSE(user().getPubDungeonBuff3Mode());

    pass = support::turnAdvertPassOn();
    answerEnter(enterReply(127, kStage, 1, 0, {{1, {{1, kGroup, 1}}}}));
    openPub(0);
    platform::AttributionKit::getInstance().reset();
    popup->onClick_ADS(popup->getAdsButton());
    passAlerts();
    awaitRequests(kPubEnterPath, 1);
    awaitReply();
    EXPECT_EQ(requestsTo(kDailyQuestPath), 1u);
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_updateUserDailyQuest>(server.requestsTo(kDailyQuestPath)[0].body.data())
                  ->quest_type(),
              1036u);
    EXPECT_TRUE(user().getPubDungeonBuff3Mode());
    EXPECT_EQ(platform::AttributionKit::getInstance().eventNames(),
              (std::vector<std::string>{"m_ad_dg_enter_buff", "m_pub_dg_enter"}));

    // The next opening starts with one buff again.
    openPub(1);
    EXPECT_FALSE(user().getPubDungeonBuff3Mode());
}

// The advert entry checks the pub team as the free one does before it asks for a video: a team
// without a hero is refused, an empty slot is warned about and yes goes on to the video.
TEST_F(PubDungeonContentPopupTest, TheAdvertEntryChecksTheTeamBeforeTheVideo) {
    const struct {
        const char* name;
        int heroes;
        std::string alert;
        bool video;
    } cases[] = {
        {"no hero", 0, "common_994|common_2293", false},
        {"one slot empty", 4, "common_1017|common_800", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        contentTeam(c.heroes, 7);
        openPub(0);
        platform::AttributionKit::getInstance().reset();
        popup->onClick_ADS(popup->getAdsButton());
        EXPECT_EQ(alertText(), c.alert);
        tapAlertYes();
        settle();
        // The video stand-in fails at once: its toast is the sign it was asked for.
        EXPECT_EQ(toastText(), c.video ? "common_942" : "");
        EXPECT_EQ(platform::AttributionKit::getInstance().eventNames(),
                  c.video ? std::vector<std::string>{"m_ad_dg_enter_buff"} : std::vector<std::string>{});
        EXPECT_EQ(requestsTo(kPubEnterPath), 0u);
        EXPECT_FALSE(user().getPubDungeonBuff3Mode());
    }
}

// A watched video gives the three buffs and enters; it checks no portrait of watched adverts.
TEST_F(PubDungeonContentPopupTest, AWatchedVideoEntersWithThreeBuffsAndChecksNoPortrait) {
    rewarded_video::setPlayer([](rewarded_video::ResultCallback callback) { callback(0); });
    answerEnter(enterReply(127, kStage, 1, 0, {{1, {{1, kGroup, 1}}}}));
    openPub(0);
    captureLog();
    popup->onClick_ADS(popup->getAdsButton());
    passAlerts();
    awaitRequests(kPubEnterPath, 1);
    awaitReply();
    EXPECT_TRUE(user().getPubDungeonBuff3Mode());
    EXPECT_EQ(requestsTo(kDailyQuestPath), 1u);
    EXPECT_EQ(portraitChecks(1033), 0);
}

TEST_F(PubDungeonContentPopupTest, AFloorKeepsTheKnownTilesWithMapRecordsFromTheFloorAndTheTile) {
    user().setGoods(2, 0);
    answerEnter(enterReply(127, kStage, 1, 0, {{2, {{1, kGroup, 2}, {1, kGroup, 1}, {9, 9, 9}}}, {7, {{1, kGroup, 1}}}}));
    openPub(0);
    // A free entry, without a gem to spare.
    tapFree(*popup);
    passAlerts();
    awaitRequests(kPubEnterPath, 1);
    awaitReply();

    // Floor 7 of stage 3 is not in the table, and tile (9, 9, 9) is not either.
    ASSERT_EQ(user().getPubDungeonFloor().size(), 1u);
    const InfoPubDungeonFloor* floor = user().getPubDungeonFloor().at(0);
    EXPECT_EQ(floor->getIdx(), kGroup);
    ASSERT_EQ(floor->getTiles().size(), 2u);
    EXPECT_EQ(floor->getTiles()[0]->getTileData()->getNum(), 1);
    EXPECT_EQ(floor->getTiles()[1]->getTileData()->getNum(), 2);

    const InfoWorldMap* map = floor->getTiles()[1]->getMapInfo();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(std::make_tuple(map->getX(), map->getY()), std::make_tuple(5, 6));
    EXPECT_EQ(std::make_tuple(map->getFieldType(), map->getFieldIdx()), std::make_tuple(2, 31));
    EXPECT_EQ(std::make_tuple(map->getKillMax(), map->getKillCur(), map->getState()), std::make_tuple(3, 0, 1));
    EXPECT_EQ(std::make_tuple(map->getObjNum(), map->getTileNum(), map->getDungeonIdx()), std::make_tuple(205, 6, 3));
    EXPECT_EQ(std::make_tuple(map->getMonster(1), map->getMonster(2), map->getMonster(3), map->getMonster(10)),
              std::make_tuple(2011, 2012, 0, 2020));
    EXPECT_EQ(std::make_tuple(map->getLevel(), map->getEvolutionLevel(), map->getReinforceLevel()),
              std::make_tuple(31, 2, 3));
    // Drops: reward set 1's filled entries 1 and 3, then set 3 (reward 2); set 4 names no record.
    std::vector<std::tuple<int, int, int>> drops;
    for (int n = 1; n <= InfoWorldMap::kDrops; ++n)
        if (map->getDropType(n) != 0) drops.emplace_back(map->getDropType(n), map->getDropIdx(n), map->getDropCount(n));
    EXPECT_EQ(drops, (std::vector<std::tuple<int, int, int>>{{3, 1002, 5}, {1, 1, 100}, {2, 1, 7}}));
    EXPECT_FLOAT_EQ(map->getDropProb(3), 0.25f);
    // A tile without a pattern has nothing to kill.
    EXPECT_EQ(floor->getTiles()[0]->getMapInfo()->getKillMax(), 0);
}

// A new entry replaces the player's floors while the run still stands on a tile of the old ones,
// that tile's clear on its way: the clear lands on the tile the run still shows, and the run goes
// on into the new entry's first floor.
TEST_F(PubDungeonContentPopupTest, AnEntryDuringARunLeavesTheShownTileWholeAndTheRunGoesOnIntoTheNewFloors) {
    constexpr const char* kClearPath = "/v0/user/pub/clearUserPubDungeonTile";
    // Two fight tiles of the group with nothing to kill.
    for (const auto& [num, x] : std::vector<std::pair<int, int>>{{3, 2}, {4, 3}})
        loadRow("piru_pub_dungeon_info",
                "{\"type\": 1, \"idx\": " + std::to_string(kGroup) + ", \"x\": " + std::to_string(x) +
                    ", \"y\": 5, \"num\": " + std::to_string(num) +
                    R"(, "wave_idx": 0, "f_type": 4, "f_idx": 0, "buff_type": 0, "reward_idx1": 0, "reward_idx2": 0,)"
                    R"( "reward_idx3": 0, "reward_idx4": 0, "reward_idx5": 0})");
    // Ten minutes for the run, put back after the case.
    struct TimeLimit {
        float before = GameManager::GetSettingValue(E_SETTING::PUB_DUNGEON_TIME_LIMIT);
        TimeLimit() { GameManager::SetSettingValue(E_SETTING::PUB_DUNGEON_TIME_LIMIT, 10.0f); }
        ~TimeLimit() { GameManager::SetSettingValue(E_SETTING::PUB_DUNGEON_TIME_LIMIT, before); }
    } limit;
    const Floors floors{{1, {{1, kGroup, 3}, {1, kGroup, 4}}}};
    answerEnter(enterReply(127, kStage, 1, 0, floors));
    openPub(0);
    popup->startBattle();
    awaitRequests(kPubEnterPath, 1);
    awaitReply();
    GameScene* scene = GameScene::getInstance();
    // Through the wipe onto the floor's first tile.
    support::stepFor(0.5f);
    ASSERT_EQ(user().getPubDungeonFloorNum(), 1u);
    const InfoPubDungeonFloor* entered = user().getPubDungeonFloor(1);
    ASSERT_NE(entered, nullptr);
    ASSERT_EQ(scene->getCurrentDungeonPubFloor(), entered);
    ASSERT_EQ(scene->getCurrentDungeonPubFloorTile(), entered->getTiles().front());

    // The entry popup is open again when the tile is won. Sent right after the second entry, the
    // tile's clear is answered after it: the floors are replaced while the clear is on its way.
    openPub(1);
    server.route("POST", kClearPath, support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                     return proto::Createproto_clearUserPubDungeonTileReplyDirect(fbb, nullptr, nullptr, 127);
                 })});
    answerEnter(enterReply(127, kStage, 2, 0, floors));
    Battle* battle = Battle::getInstance();
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(battle->getBattleState(), Battle::kStateEnded);
    popup->startBattle();
    battle->killEnemyPub(nullptr);
    awaitRequests(kClearPath, 1);
    ASSERT_EQ(requestsTo(kPubEnterPath), 2u);
    EXPECT_EQ(user().getPubDungeonEnterCount(), 2u);
    support::stepFor(0.5f);

    // The run stands on the new entry's first floor and tile, open and drawn from its own map record.
    const InfoPubDungeonFloor* renewed = user().getPubDungeonFloor(1);
    ASSERT_NE(renewed, nullptr);
    EXPECT_EQ(user().getPubDungeonFloorNum(), 1u);
    EXPECT_EQ(scene->getCurrentDungeonPubFloor(), renewed);
    ASSERT_EQ(scene->getCurrentDungeonPubFloorTile(), renewed->getTiles().front());
    EXPECT_EQ(scene->getCurrentWorldMap(), renewed->getTiles().front()->getMapInfo());
    EXPECT_EQ(scene->getCurrentWorldMap()->getState(), 1);
    EXPECT_EQ(joins(), (std::vector<std::string>{"dungeonPubJoin", "dungeonPubJoin"}));
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

}  // namespace
}  // namespace content_entry_test
