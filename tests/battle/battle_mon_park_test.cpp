// The creature park: wave generation, the cost pool, kills, the clear request and its reply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/hook_census.h"
#include "battle/cell_pet_dungeon_point.h"
#include "battle/game_effect.h"
#include "content_clears_generated.h"
#include "content_clear_field.h"
#include "data/characters/character_tables.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_zuvuvor_park.h"
#include "data/game_manager.h"
#include "dungeon_generated.h"
#include "platform/scene/sprite.h"
#include "reward_generated.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kClearPath = "/v2/user/dungeon/Monster/clear";

// Sets up a running park battle at stage 1 without going through the battle's own start: the
// tables get one park row and one creature per rarity, and the wave, kill and time counters are
// written straight into the battle. A test that needs totems has to create them itself.
class BattleMonParkTest : public ContentClearTest {
protected:
    void SetUp() override {
        ContentClearTest::SetUp();
        standAt(1111, 1111, 20);
        UserInfo::getInstance().setMonParkStage(1);
        setting(E_SETTING::MONSTER_DUNGEON_WAVE_DELAY, 4.0f);
        setting(static_cast<E_SETTING>(273), 100.0f);
        setting(static_cast<E_SETTING>(274), 10.0f);
        setting(static_cast<E_SETTING>(275), 5.0f);
        park = new InfoZuvuvorPark();
        park->setIdx(1);
        park->setLevel(10);
        park->setPage(1);
        park->setTotemHp1(1000);
        park->setTotemHp2(2000);
        // The drop equals the rarity, so an item total shows which rarities were counted: kills of
        // rarity 1, 1, 2 and 5 give 1 + 1 + 2 + 5 = 9.
        for (int rarity = 1; rarity <= 5; ++rarity) {
            park->setStatOf(rarity, 1.0f);
            park->setDropOf(rarity, rarity);
        }
        park->setWaveCountOf<1>(1, 4);
        GameManager::getInstance().dungeons().parkList.adopt(park);
        CharacterTables& characters = GameManager::getInstance().characters();
        // Gives ids 901 to 905, one for each rarity and each with cost 3. The records are handed
        // to the list and stay there until TearDown clears it.
        for (int rarity = 1; rarity <= 5; ++rarity) characters.zuvuvorList.adopt(creature(900 + rarity, rarity, 3));
        // Wave 1 of a limit of 4 leaves waves still to come, which keeps the battle running in the
        // kill test even after all placed enemies are dead.
        battle->monParkWave = 1;
        battle->monParkWaveCount = 1;
        battle->monParkWaveLimit = 4;
        battle->monParkSpawnStep = 1;
        battle->monParkCycle = 0;
        battle->monParkKills.fill(0);
        battle->monParkTime = 100;
        battle->setBattleState(Battle::kStateRunning);
    }
    void TearDown() override {
        // The slots hold plain pointers to creature records, so they are emptied before the list
        // that keeps those records is cleared. In the other order they would point at released
        // records.
        for (auto& lane : battle->monParkSlots) lane.fill(nullptr);
        GameManager& data = GameManager::getInstance();
        data.dungeons().parkList.clear();
        data.characters().zuvuvorList.clear();
        UserInfo& user = UserInfo::getInstance();
        user.setMonParkStage(0);
        user.setZuvuvors({});
        user.monParkDungeon = {};
        user.setGoods(2, 0);
        ContentClearTest::TearDown();
    }

    // Builds a bare creature record and returns it with no owner; the caller passes it on to a
    // table list or to the user's creatures. Only id, rarity and cost vary between tests.
    static InfoMonster* creature(int id, int rarity, int cost) {
        auto* record = new InfoMonster();
        CharacterTableValues values;
        values.type = E_CHARACTER_TYPE::MONSTER;
        values.idx = id;
        values.rid = 1;
        record->setTableData(values);
        record->setRarity(rarity);
        record->setParkCost(cost);
        record->setIsZuvuvor(true);
        return record;
    }
    // The totems as the battle's start leaves them: standing.
    void raiseTotems() {
        // Puts everything in both team lists into the idle state, not just the totems, so call it
        // before placing a character whose state matters. Afterwards countLivingMyTotems gives 3.
        battle->generateMonParkNexus();
        for (auto* side : {&battle->myTeamList(), &battle->enemyTeamList()})
            for (Character* totem : *side) totem->setState(CharacterNode::STATE_IDLE);
    }
    int filledSlots() const {
        int filled = 0;
        for (const auto& lane : battle->monParkSlots)
            for (const InfoMonster* slot : lane) filled += slot != nullptr ? 1 : 0;
        return filled;
    }
    // The builder is static and cleared on each call, so the returned pointer is good only until
    // the next replyOf. Use one reply before building another. A pair {257, 3} becomes a goods
    // entry of type 3, index 257, count 3, which the page test sees as the cell "3,257,3".
    static const char* replyOf(int result, const std::vector<std::pair<int, int>>& rewards) {
        static flatbuffers::FlatBufferBuilder fbb;
        fbb.Clear();
        std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> list;
        for (const auto& [index, count] : rewards) {
            const auto goods = proto::Createproto_goodsResource(fbb, 3, index, count);
            list.push_back(proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource,
                                                                goods.Union()));
        }
        // The fixed numbers come back in the page test: 777 as goods 2, then 2 as freeUsed and 1
        // as paidMade.
        fbb.Finish(proto::Createproto_clearDungeonMonsterReply(fbb, result, 777, 2, 1, fbb.CreateVector(list)));
        return reinterpret_cast<const char*>(fbb.GetBufferPointer());
    }

    InfoZuvuvorPark* park = nullptr;
};

// Two columns in three lanes hold 6 creatures, so asking for 4 places 4 while asking for 7 stops
// at 6. The test does not empty the slots between the cases, so 6 is what they hold after both
// calls.
TEST_F(BattleMonParkTest, TheFirstWaveFillsOnlyTheFirstTwoColumnsAndNeverMoreThanTheyHold) {
    const struct {
        int wanted;
        int placed;
    } cases[] = {{4, 4}, {7, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted);
        park->setWaveCountOf<1>(1, c.wanted);
        battle->generateMonParkWave();
        EXPECT_EQ(filledSlots(), c.placed);
        for (const auto& lane : battle->monParkSlots) {
            EXPECT_EQ(lane[2], nullptr);
            EXPECT_EQ(lane[3], nullptr);
        }
    }
}

// The pool gains one point a second: 5 plus 3 seconds gives 8, the creature's cost of 4 leaves 4,
// and ten more seconds would make 14 but stop at the top of 10.
TEST_F(BattleMonParkTest, TheCostPoolRefillsUpToItsTopAndAPlacementPaysFromIt) {
    // Creature 77 has to be among the user's own creatures, because addMyZuvuvor gets nothing but
    // this id to find it and its cost of 4.
    UserInfo::getInstance().setZuvuvors({creature(77, 2, 4)});
    battle->monParkCost = 5;
    // Hooks the park update into the frame loop, so that step moves the pool forward; without it
    // the cost would stay at 5.
    battle->playUpdate = [this](float dt) { battle->updatePlayMonPark(dt); };
    step(3.0f);
    EXPECT_NEAR(battle->monParkCost, 8.0, 0.01);
    const std::size_t before = battle->getMyTeam().size();
    battle->addMyZuvuvor(0, 77);
    EXPECT_EQ(battle->getMyTeam().size(), before + 1);
    // The refill adds up float frame times, hence the tolerance here and above. The last check can
    // be exact because the pool is held at its top value.
    EXPECT_NEAR(battle->monParkCost, 4.0, 0.01);
    EXPECT_FLOAT_EQ(battle->getMyTeam().back()->getPositionY(), 40.0f);
    step(10.0f);
    EXPECT_EQ(battle->monParkCost, 10.0);
}

// The totems are generated before any enemy is placed, and the test relies on that when it takes
// the front of the enemy list as a totem further down.
TEST_F(BattleMonParkTest, KillsCountByRarityAndTotemsAddNoItems) {
    battle->generateMonParkNexus();
    for (int rarity : {1, 1, 2, 5}) {
        InfoMonster* record = creature(800 + rarity, rarity, 1);
        GameManager::getInstance().characters().zuvuvorList.adopt(record);
        Character* enemy = place(Character::create(record, false, CharacterNode::PLACE_MONPARK, false), false,
                                 {1200, 260});
        // The state is set to dead before the kill handler runs, so the handler sees the enemy as
        // it would be after a fatal blow.
        enemy->setState(CharacterNode::STATE_DIE);
        battle->killEnemyMonPark(enemy);
    }
    Character* totem = battle->enemyTeamList().front();
    totem->setState(CharacterNode::STATE_DIE);
    battle->killEnemyMonPark(totem);
    // Index 0 holds rarity 1 and index 4 holds rarity 5. The totem's death passed through the same
    // handler but changes neither this array nor the item total of 9.
    EXPECT_EQ(battle->monParkKills, (std::array<int, 5>{2, 1, 0, 0, 1}));
    EXPECT_EQ(battle->monParkItem, 9);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning) << "the waves are not all out yet";
}

TEST_F(BattleMonParkTest, TheTimeOutSendsTheKillsAndTheStandingTotems) {
    raiseTotems();
    ASSERT_EQ(battle->countLivingMyTotems(), 3);
    // Changes just the state and skips the kill handler. The request still reports 2 enemy totems
    // against 3 of the player's, so totems are counted by their state when the time runs out.
    battle->enemyTeamList().front()->setState(CharacterNode::STATE_DIE);
    battle->monParkKills = {2, 1, 0, 0, 1};
    // Less time is left than the single step of 0.1 takes, so the clock passes zero within that
    // step.
    battle->monParkTime = 0.05;
    battle->playUpdate = [this](float dt) { battle->updatePlayMonPark(dt); };
    step(0.1f);
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
    // The request leaves asynchronously, so the test waits for it before reading the body.
    ASSERT_TRUE(awaitSent(kClearPath, 1));
    const auto* body = firstSent<proto::proto_clearDungeonMonster_v2>(kClearPath);
    EXPECT_EQ(body->stage(), 1u);
    EXPECT_EQ(body->wave_cycles(), 0u);
    ASSERT_NE(body->kills(), nullptr);
    EXPECT_EQ(body->kills()->rarity1_kills(), 2u);
    EXPECT_EQ(body->kills()->rarity2_kills(), 1u);
    EXPECT_EQ(body->kills()->rarity3_kills(), 0u);
    EXPECT_EQ(body->kills()->rarity4_kills(), 0u);
    EXPECT_EQ(body->kills()->rarity5_kills(), 1u);
    EXPECT_EQ(body->my_totems(), 3u);
    EXPECT_EQ(body->enemy_totems(), 2u);
    EXPECT_FALSE(body->sweep());
}

TEST_F(BattleMonParkTest, AClearReplyShowsItsPageWithTheTotemsAndStoresTheCounters) {
    // Has to be created before SetPageParts replaces the hook. It puts the earlier hook back when
    // the test is left, also when a failed ASSERT leaves it early.
    const hook_census::Kept kept{{"GameEffect.pageParts"}};
    for (const char* picture : {"res/ui/zuvuvor_park/totem_1.png", "res/ui/zuvuvor_park/totem_2.png",
                                "res/ui/zuvuvor_park/totem_destroy.png"})
        resources.writePng(picture, 20, 40);
    std::vector<std::string> cells;
    GameEffect::PageParts parts;
    // Writes each reward cell as "type,index,count" and draws nothing, which lets the page's
    // rewards be compared as plain text.
    parts.setCellReward = [&cells](platform::Node*, const StructReward& reward) {
        cells.push_back(std::to_string(reward.type) + "," + std::to_string(reward.index) + "," +
                        std::to_string(reward.count));
    };
    GameEffect::SetPageParts(parts);
    raiseTotems();
    // One own totem and two enemy totems fall, so both rows of the result page have to mix
    // standing and destroyed pictures.
    battle->getMyTeam()[0]->setState(CharacterNode::STATE_DIE);
    battle->enemyTeamList()[0]->setState(CharacterNode::STATE_DIE);
    battle->enemyTeamList()[1]->setState(CharacterNode::STATE_DIE);

    // The reply is handed straight to its handler, with no request or server involved.
    battle->recvDungeonMonParkClear(replyOf(127, {{257, 3}, {258, 2}}));
    GameEffect* overlay = GameSceneUI::getInstance()->getGameEffect();
    EXPECT_EQ(overlay->getEffectType(), GameEffect::MONPARK_CLEAR);
    ASSERT_GE(cells.size(), 3u);
    // Other cells may have been set earlier, so the last three are compared. The reply names goods
    // 257 and 258 only; the page still fills a third cell, for 259, with a count of 0.
    EXPECT_EQ(std::vector<std::string>(cells.end() - 3, cells.end()),
              (std::vector<std::string>{"3,257,3", "3,258,2", "3,259,0"}));
    // The label is read after 2.1 seconds of page time. Its 5 is 3 + 2, the counts in the reply.
    step(2.1f);
    EXPECT_EQ(overlay->getPetPointCell()->getPointLabel()->getString(), "5");

    // Gives "none" when the row or the totem sprite is missing, so a wrong page fails the
    // comparison and does not dereference null.
    const auto picture = [overlay](const char* row, const std::string& name) {
        const platform::Node* background = overlay->getNexusLayer()->getChildByName(row);
        const auto* totem = background != nullptr ? background->getChildByName<platform::Sprite>(name) : nullptr;
        return totem != nullptr ? totem->getFileName() : std::string("none");
    };
    // The numbers in the sprite names do not follow the order of the team lists. Felling the first
    // own entry shows as destroyed at my_nexus_2 while my_nexus_1 stands, and with the first two
    // enemy entries down enemy_nexus_2 still stands.
    EXPECT_NE(picture("myNexusBg", "my_nexus_1").find("totem_1.png"), std::string::npos);
    EXPECT_NE(picture("myNexusBg", "my_nexus_2").find("totem_destroy.png"), std::string::npos);
    EXPECT_NE(picture("enemyNexusBg", "enemy_nexus_1").find("totem_destroy.png"), std::string::npos);
    EXPECT_NE(picture("enemyNexusBg", "enemy_nexus_2").find("totem_2.png"), std::string::npos);
    // Two 308 x 172 rows at the page's sides, 30 in from each edge, on one height.
    const platform::Node* mine = overlay->getNexusLayer()->getChildByName("myNexusBg");
    const platform::Node* theirs = overlay->getNexusLayer()->getChildByName("enemyNexusBg");
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    // The dim button's width is used as the page width, so the right-hand check follows the screen
    // size and needs no fixed number.
    const float width = overlay->getDimButton()->getContentSize().width;
    EXPECT_FLOAT_EQ(mine->getBoundingBox().getMinX(), 30.0f);
    EXPECT_FLOAT_EQ(theirs->getBoundingBox().getMaxX(), width - 30.0f);
    EXPECT_FLOAT_EQ(mine->getBoundingBox().getMinY(), theirs->getBoundingBox().getMinY());
    for (const platform::Node* row : {mine, theirs}) {
        EXPECT_FLOAT_EQ(row->getContentSize().width, 308.0f);
        EXPECT_FLOAT_EQ(row->getContentSize().height, 172.0f);
    }

    UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.monParkDungeon.freeUsed, 2);
    EXPECT_EQ(user.monParkDungeon.paidMade, 1);
    EXPECT_EQ(user.getGoods(2), 777u);
    // One accepted clear moves three counters by one each, and the comparison also fixes their
    // order.
    EXPECT_EQ(quests, (std::vector<std::string>{"creature pass 1009 +1", "pass 1009 +1", "daily 1009 +1"}));
    // Drops the lambda that refers to the local cells vector; the kept hook then returns when the
    // test ends.
    GameEffect::SetPageParts({});
}

TEST_F(BattleMonParkTest, EachRefusalAlertsItsTextAndLeadsBackToTheEntryPopup) {
    // The alert texts come from this table. Entries with %d must show the refusal code, so 13
    // gives "Closed 13" and 50 gives "Closed 50" from one entry, while 99, which has no text of
    // its own, ends in the general "Error 99".
    Language::SetTextTable(0, {{"common_994", "Alert"}, {"common_764", "Gems short"}, {"common_2180", "Park full"},
                               {"common_2077", "Closed %d"}, {"common_2078", "Not open"}, {"common_1004", "Error %d"}});
    const struct {
        int code;
        const char* alert;
    } cases[] = {{2, "Alert|Gems short"}, {8, "Alert|Park full"},  {13, "Alert|Closed 13"},
                 {50, "Alert|Closed 50"}, {20, "Alert|Not open"}, {99, "Alert|Error 99"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        battle->recvDungeonMonParkClear(replyOf(c.code, {}));
        EXPECT_EQ(alertText(), c.alert);
        // The way back to the entry popup starts only when the alert is pressed, so the popup is
        // looked for after this call.
        pressAlert();
        EXPECT_NE(GameSceneUI::getInstance()->getPopup("MonParkPopup"), nullptr);
        EXPECT_TRUE(quests.empty()) << "a refused run counts toward nothing";
    }
}

}  // namespace
