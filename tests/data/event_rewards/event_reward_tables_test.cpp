/*
 * Tests the tables for event quests, drops, purchase tiers and ad draws, from loading a row to the
 * lookups that read it. Column lists become JSON, go through the loader and come back as records
 * of EventRewardTables. Loading a draw row can also queue work for the main thread, which runs
 * when loader_kit::drain is called, so the order of load, drain and check matters there. The
 * fixture swaps the function that marks draw slots and restores it afterwards.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <string>
#include <tuple>
#include <vector>

#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_ads_draw_reward.h"
#include "data/event_rewards/info_event_drop_item.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/event_rewards/info_purchase_reward.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"

namespace {

using loader_test::Columns;

EventRewardTables& eventTables() { return GameManager::getInstance().eventRewards(); }

Columns questColumns(int event, int idx) {
    // Values are raw JSON text, hence the inner quotes on the title and description. The event and
    // idx together identify a quest.
    return {{"eventidx", std::to_string(event)}, {"idx", std::to_string(idx)}, {"category_idx", "2"},
            {"quest_title", "\"quest_title_1\""}, {"quest_desc", "\"quest_desc_1\""}, {"quest_type", "7"},
            {"quest_idx1", "101"},                {"quest_idx2", "102"},               {"quest_count", "5"},
            {"reward_type", "1"},                 {"reward_idx", "2"},                 {"reward_count", "300"}};
}

Columns dropColumns(int event, int fieldIdx) {
    // The event number goes into the idx column. With f_type fixed at 1, a drop built from 1001
    // and 5 is found by the lookup (1001, 1, 5).
    return {{"idx", std::to_string(event)}, {"f_type", "1"}, {"f_idx", std::to_string(fieldIdx)}, {"d_idx", "1501"},
            {"d_type", "4"},                {"d_cnt", "2"},  {"d_prob", "0.3"}};
}

// Reward n gets type n, idx 10 + n and count 100 * n. reward_count5 must stay the last column,
// because PurchaseTiers removes it with pop_back.
Columns tierColumns(int value) {
    Columns row = {{"value", std::to_string(value)}};
    for (int n = 1; n <= 5; ++n) {
        row.emplace_back("reward_type" + std::to_string(n), std::to_string(n));
        row.emplace_back("reward_idx" + std::to_string(n), std::to_string(10 + n));
        row.emplace_back("reward_count" + std::to_string(n), std::to_string(100 * n));
    }
    return row;
}

Columns drawColumns(int idx) {
    return {{"idx", std::to_string(idx)}, {"reward_type", "1"}, {"reward_idx", "2"}, {"reward_count", "50"}};
}

class EventRewardLoaderTest : public loader_kit::TableTest {
protected:
    EventRewardLoaderTest() : TableTest("") {}

    void TearDown() override {
        // Restored before the base teardown, because the marker set by a test writes into a vector
        // local to the test body, which no longer exists at this point.
        if (playerSlots) tables.SetAdsDrawSlot(std::move(*playerSlots));
        TableTest::TearDown();
    }

    // Marks the slots here instead of in the player state, until the test ends.
    void markSlotsInto(std::vector<std::size_t>& marked) {
        // The lambda keeps a reference, so the vector must outlive each drain in the test. Call
        // this once per test, since a second call would overwrite the saved original with the
        // first marker.
        playerSlots = tables.SetAdsDrawSlot([&marked](std::size_t slot) { marked.push_back(slot); });
    }

    std::optional<EventRewardTables::AdsDrawSlot> playerSlots;

    // Loads one row, with changes replacing some of its columns, and then runs the queued main
    // thread work so that the result can be checked straight away. It hides the base class's load:
    // the fixture has no single table, so each call names one.
    bool load(const std::string& name, bool update, const Columns& row, const Columns& changes = {}) {
        const bool accepted = loader_kit::loadRow(name, update, loader_test::rowJson(row, changes));
        loader_kit::drain();
        return accepted;
    }

    EventRewardTables& tables = eventTables();
};

TEST_F(EventRewardLoaderTest, LoaderKits) {
    loader_kit::checkTable<InfoEventQuest>({
        "event_quest",
        questColumns(12, 3),
        [](GameManager&) { return eventTables().GetInfoEventQuest(12, 3); },
        [](const InfoEventQuest& r) {
            EXPECT_EQ((std::vector<int>{r.getEventIdx(), r.getIdx(), r.getCategory(), r.getQuestType(),
                                        r.getQuestIdx1(), r.getQuestIdx2(), r.getQuestCount(), r.getRewardType(),
                                        r.getRewardIdx(), r.getRewardCount()}),
                      (std::vector<int>{12, 3, 2, 7, 101, 102, 5, 1, 2, 300}));
            EXPECT_EQ(r.getTitle(), "quest_title_1");
            EXPECT_EQ(r.getDesc(), "quest_desc_1");
        },
    });
    loader_kit::checkTable<InfoEventDropItem>({
        "event_drop_item",
        dropColumns(1001, 5),
        [](GameManager&) { return eventTables().GetInfoEventDropItem(1001, 1, 5); },
        [](const InfoEventDropItem& r) {
            EXPECT_EQ((std::vector<int>{r.getDropIdx(), r.getDropType(), r.getDropCount()}),
                      (std::vector<int>{1501, 4, 2}));
            EXPECT_FLOAT_EQ(r.getDropProb(), 0.3f);
        },
    });
    loader_kit::checkTable<InfoPurchaseReward>({
        "event_purchase_reward",
        tierColumns(1000),
        [](GameManager&) { return eventTables().GetInfoPurchaseReward(999); },
        [](const InfoPurchaseReward& r) {
            // The lookup above passes 999 because a tier is found by an amount below its value;
            // 1000 itself would find nothing.
            EXPECT_EQ(r.getValue(), 1000);
            EXPECT_EQ((std::vector<int>{r.getRewardType(5), r.getRewardIdx(5), r.getRewardCount(5)}),
                      (std::vector<int>{5, 15, 500}));
        },
    });
    loader_kit::checkTable<InfoEventADSDrawReward>({
        "event_ads_draw_reward",
        drawColumns(2),
        [](GameManager&) { return eventTables().GetInfoEventADSDrawReward(2); },
        [](const InfoEventADSDrawReward& r) {
            EXPECT_EQ((std::vector<int>{r.getRewardType(), r.getRewardIdx(), r.getRewardCount()}),
                      (std::vector<int>{1, 2, 50}));
        },
    });
}

TEST_F(EventRewardLoaderTest, NewcomerQuestRowsNeedNoOtherColumnAndAreKeptNowhere) {
    // For event 46 the row is accepted with eventidx alone, and neither quest list gains a record.
    // Event 45 takes the normal path, where the missing idx makes the load fail.
    EXPECT_TRUE(load("event_quest", false, {{"eventidx", "46"}}));
    EXPECT_TRUE(tables.GetInfoEventQuest().empty());
    EXPECT_TRUE(tables.GetInfoInternQuest().empty());
    EXPECT_FALSE(load("event_quest", false, {{"eventidx", "45"}}));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[idx] is Not Found, version 9300");
    EXPECT_TRUE(tables.GetInfoEventQuest().empty());
}

TEST_F(EventRewardLoaderTest, RefreshRewritesQuestsAndKeepsTheirProgress) {
    JsonDocument file;
    // Events 12 and 13 both have a quest 1, so a refresh that matched by idx alone would rewrite
    // the wrong record.
    file.Parse(("[" + loader_test::rowJson(questColumns(12, 1), {}) + "," + loader_test::rowJson(questColumns(13, 1), {}) +
                "," + loader_test::rowJson(questColumns(12, 2), {}) + "]")
                   .c_str());
    // The flag decides what LoadTableRows does with the rows: when set they are added, and when
    // cleared they rewrite the records with the same key.
    manager.SetFullLoad(true);
    ASSERT_TRUE(manager.LoadTableRows("event_quest", file));
    std::vector<InfoEventQuest*> quests = tables.GetInfoEventQuest().records();
    ASSERT_EQ(quests.size(), 3u);
    quests[1]->setCurrentCount(4);
    quests[1]->setIsReward(true);

    // The same quests in another order, one of them changed: each rewrites its own record.
    JsonDocument refresh;
    refresh.Parse(("[" + loader_test::rowJson(questColumns(12, 2), {}) + "," +
                   loader_test::rowJson(questColumns(13, 1), {{"quest_count", "9"}}) + "," +
                   loader_test::rowJson(questColumns(12, 1), {}) + "]")
                      .c_str());
    manager.SetFullLoad(false);
    ASSERT_TRUE(manager.LoadTableRows("event_quest", refresh));
    ASSERT_TRUE(manager.LoadTableRows("event_quest", refresh));
    loader_kit::drain();
    // The pointers and their order are those of the first load, although the refresh listed the
    // quests in reverse and ran twice.
    EXPECT_EQ(tables.GetInfoEventQuest().records(), quests);
    EXPECT_EQ(quests[1]->getEventIdx(), 13);
    EXPECT_EQ(quests[1]->getQuestCount(), 9);
    EXPECT_EQ(quests[0]->getQuestCount(), 5);
    EXPECT_EQ(quests[1]->getCurrentCount(), 4);
    EXPECT_TRUE(quests[1]->getIsReward());
}

TEST_F(EventRewardLoaderTest, PurchaseTiers) {
    Columns lacking = tierColumns(100);
    lacking.pop_back();
    EXPECT_FALSE(load("event_purchase_reward", false, lacking));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[reward_count5] is Not Found, version 9300");
    EXPECT_EQ(tables.purchaseRewardList.size(), 0u);

    for (int value : {100, 500, 1000}) ASSERT_TRUE(load("event_purchase_reward", false, tierColumns(value)));
    // The tier is the first whose value is greater than the amount, so an amount equal to a tier
    // moves on to the next: 99 gives 100, but 100 gives 500. From 1000 on, no tier is left.
    const std::pair<int, int> cases[] = {{0, 100}, {99, 100}, {100, 500}, {499, 500}, {500, 1000}, {999, 1000}};
    for (const auto& [amount, tier] : cases) {
        SCOPED_TRACE(amount);
        ASSERT_NE(tables.GetInfoPurchaseReward(amount), nullptr);
        EXPECT_EQ(tables.GetInfoPurchaseReward(amount)->getValue(), tier);
    }
    EXPECT_EQ(tables.GetInfoPurchaseReward(1000), nullptr);

    // The row finds its record by the value 500, so no fourth tier appears. It is read back with
    // the amount 100, which leads to tier 500.
    ASSERT_TRUE(load("event_purchase_reward", true, tierColumns(500), {{"reward_count1", "7"}}));
    EXPECT_EQ(tables.purchaseRewardList.size(), 3u);
    EXPECT_EQ(tables.GetInfoPurchaseReward(100)->getRewardCount(1), 7);
}

TEST_F(EventRewardLoaderTest, DropsAreKnownByEventAndField) {
    ASSERT_TRUE(load("event_drop_item", false, dropColumns(1001, 5), {{"d_prob", "0"}}));
    // An update whose key is not in the list yet adds the row. The next one repeats event 1001 and
    // field 5, so it rewrites the first record and the size stays 2.
    ASSERT_TRUE(load("event_drop_item", true, dropColumns(1001, 6)));
    ASSERT_TRUE(load("event_drop_item", true, dropColumns(1001, 5), {{"d_cnt", "9"}}));
    EXPECT_EQ(tables.GetInfoEventDropItem().size(), 2u);
    EXPECT_EQ(tables.GetInfoEventDropItem(1001, 1, 5)->getDropCount(), 9);
}

TEST_F(EventRewardLoaderTest, QuestsOfAnEventAndOfItsCategories) {
    // Event 12 has quests 1 and 3 in category 2 and quest 2 in category 3, with a row of event 13
    // in between. The results must keep the load order.
    for (const auto& [event, idx, category] : std::vector<std::tuple<int, int, int>>{
             {12, 1, 2}, {13, 1, 2}, {12, 2, 3}, {12, 3, 2}, {65535, 1, 2}}) {
        ASSERT_TRUE(
            load("event_quest", false, questColumns(event, idx), {{"category_idx", std::to_string(category)}}));
    }
    struct Case {
        int event;
        std::optional<int> category;
        std::vector<int> indices;
    };
    for (const Case& c : std::vector<Case>{{12, std::nullopt, {1, 2, 3}},
                                           {12, 2, {1, 3}},
                                           {12, 4, {}},
                                           {13, std::nullopt, {1}},
                                           {14, std::nullopt, {}},
                                           {65535, std::nullopt, {1}}}) {
        SCOPED_TRACE(c.event);
        // The number passes through an unsigned 16-bit value, and 65535 is the largest that fits.
        // The same bits read as signed would be -1 and would not match the quest's event.
        const E_Event_Type event{static_cast<std::uint16_t>(c.event)};
        const std::vector<InfoEventQuest*> quests =
            c.category ? tables.GetInfoEventQuestCategory(event, *c.category) : tables.GetInfoEventQuest(event);
        std::vector<int> indices;
        for (const InfoEventQuest* quest : quests) {
            EXPECT_EQ(quest->getEventIdx(), c.event);
            indices.push_back(quest->getIdx());
        }
        EXPECT_EQ(indices, c.indices);
    }
}

TEST_F(EventRewardLoaderTest, DrawSlotsAreOfferedOnTheMainThread) {
    std::vector<std::size_t> marked;
    markSlotsInto(marked);
    // Calls loadRow directly, since the fixture's load would drain the queue after each row.
    for (int idx : {2, 4, 0, 1, 3}) {
        ASSERT_TRUE(loader_kit::loadRow("event_ads_draw_reward", false, loader_test::rowJson(drawColumns(idx), {})));
    }
    // Nothing reaches the player state from the loading side.
    EXPECT_TRUE(marked.empty());
    loader_kit::drain();
    // Row idx 1, 2 or 3 marks slot idx - 1, while 0 and 4 mark nothing. The load order 2, 4, 0, 1,
    // 3 therefore gives slots 1, 0 and 2, yet all five rows are stored.
    EXPECT_EQ(marked, (std::vector<std::size_t>{1, 0, 2}));
    EXPECT_EQ(tables.GetInfoEventADSDrawReward().size(), 5u);

    marked.clear();
    ASSERT_TRUE(load("event_ads_draw_reward", true, drawColumns(2), {{"reward_count", "70"}}));
    // A refresh marks the slot of its row again, so a marker has to cope with being given the same
    // slot twice.
    EXPECT_EQ(marked, (std::vector<std::size_t>{1}));
    EXPECT_EQ(tables.GetInfoEventADSDrawReward(2)->getRewardCount(), 70);
    EXPECT_EQ(tables.GetInfoEventADSDrawReward().size(), 5u);
}

}  // namespace
