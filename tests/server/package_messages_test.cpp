/*
 * Drives the package, shop and advert messages and checks their effect in three places: the game's
 * tables, the shared UserInfo and the screen hooks. A test that needs the server sets up both
 * sides first, JSON tables or database rows for the server and InfoWeekPackage or InfoShop objects
 * for the game, and then calls start(). Replies update those objects, while the hooks write
 * alerts, amounts and rewards into calls in the order they arrive. UserInfo outlives a test, so
 * TearDown clears its package state.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>
#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/rewards/struct_reward.h"
#include "data/shop/info_shop.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "data/shop/shop_tables.h"
#include "net/messages/packet_manager_packages.h"
#include "net/messages/packet_manager_timers.h"
#include "platform/io/user_default.h"
#include "server/message_server_fixture.h"
#include "state/contents_timer.h"
#include "state/user_info.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Packages = PacketManager::Packages;

class PackageServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        // Short texts with known placeholders let the tests compare whole messages; common_1675
        // takes name, price, name and amount held.
        Language::SetTextTable(0, {{"common_1004", "Error %d"},
                                   {"common_1017", "Notice"},
                                   {"common_974", "Not enough"},
                                   {"common_1675", "%s %d needed, %s %d held"},
                                   {"common_3307", "Sold out"}});
        MessageScreens& screens = PacketManager::screens();
        // The hooks turn screen calls into strings, so one comparison checks both the values and
        // their order.
        screens.alert = [this](const std::string& title, const std::string& text) {
            calls.push_back("alert " + title + "|" + text);
        };
        screens.alertWithRedText = [this](const std::string& title, const std::string& text, const std::string& red) {
            calls.push_back("alert " + title + "|" + text + "|" + red);
        };
        // The amount is the new total, not the change: 400 held less a price of 100 arrives as
        // "set 1 2 300".
        screens.setReward = [this](int type, int index, unsigned int amount) {
            calls.push_back("set " + std::to_string(type) + " " + std::to_string(index) + " " + std::to_string(amount));
        };
        screens.addReward = [this](const StructReward& reward, bool) {
            calls.push_back("reward " + std::to_string(reward.type) + " " + std::to_string(reward.index) + " " +
                            std::to_string(reward.count));
        };
    }

    // UserInfo is a singleton, so choices, fixed and bought marks and the week would carry over
    // into the next test of the same process.
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.clearCustomPackageList();
        user.clearFixedCustomPackage();
        user.clearBuyCustomPackage();
        user.packageWeekIdx = 0;
        MessageServerFixture::TearDown();
    }

    // sqlite3_exec runs all the statements in the string, so one call can fill several tables.
    void seedStore(const std::string& sql) {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->run(
            [&sql](sqlite3* db) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }));
    }

    // Gives slot n, counted from 1, the item index idx * 10 + n and the count n, so a value names
    // its origin: 6012 with count 2 is slot 2 of package 601. Kind 22 marks a slot that the
    // player's choice fills.
    static InfoWeekPackage& addPackage(PackageTables::Packages& list, int idx, std::vector<int> kinds = {1}) {
        auto* package = new InfoWeekPackage();
        package->setPackageIdx(idx);
        for (std::size_t slot = 0; slot < kinds.size(); ++slot) {
            const int n = static_cast<int>(slot) + 1;
            package->setItemType(n, kinds[slot]);
            package->setItemIdx(n, idx * 10 + n);
            package->setItemCount(n, n);
        }
        list.adopt(package);
        return *package;
    }

    // Builds the game's side of a shop row. The server takes price and limit from shop.json, so a
    // test that buys must give both sides the same idx.
    static InfoShop& addShopRow(int idx, int priceType, float price) {
        auto* row = new InfoShop();
        row->setIdx(idx);
        row->setPriceType(priceType);
        row->setPrice(price);
        row->setRewardType(1, 3);
        row->setRewardIdx(1, 700);
        row->setRewardCount(1, 1);
        GameManager::getInstance().shop().shopList.adopt(row);
        return *row;
    }

    // Slots count from 0 here, unlike the setters in addPackage; an unfilled slot reads 0:0:0.
    static std::string slotsOf(int package, int slots) {
        std::string text;
        for (int slot = 0; slot < slots; ++slot) {
            const StructReward reward = UserInfo::getInstance().getCustomPackageSlot(package, slot);
            if (!text.empty()) text += " ";
            text += std::to_string(reward.type) + ":" + std::to_string(reward.index) + ":" + std::to_string(reward.count);
        }
        return text;
    }

    PackageTables& packages = GameManager::getInstance().packages();
};

TEST_F(PackageServerTest, ThePackageReadGivesEachCountToItsFirstGroupAndAnnouncesANewWeekOnce) {
    // A fixed route answers instead of the store, so the reply can carry a chosen week and name
    // 999, which neither list here holds.
    sample.writeRoutes(R"({"routes": [{"method": "GET", "path": "v0/npc/packageShop", "parameters": 1,
        "reply": "proto_readPackageReply",
        "body": {"week_index": 4, "counts": [{"package_index": 301, "count": 2}, {"package_index": 999, "count": 1}]}}]})");
    InfoWeekPackage& fixed = addPackage(packages.fixedList, 301);
    InfoWeekPackage& other = addPackage(packages.fixedList, 302);
    InfoWeekPackage& level = addPackage(packages.levelList, 301);
    // Both start at 5 to show that the read also resets: 302 is not in the reply, and the level
    // list's 301 loses to the fixed list's, so both end at 0.
    other.setCount(5);
    level.setCount(5);
    platform::UserDefault& store = platform::UserDefault::getInstance();
    // The stored 3 differs from the reply's 4, which makes it a new week: the key is updated and
    // the announcement switched on.
    store.setIntegerForKey("package_monthly_idx", 3);
    store.setBoolForKey("is_package_show", false);
    start();

    ASSERT_TRUE(answered([](auto done) { Packages::readPackage(done); }));
    EXPECT_EQ(UserInfo::getInstance().packageWeekIdx, 4);
    EXPECT_EQ(packages.GetPackageWeek(), 4);
    EXPECT_EQ(store.getIntegerForKey("package_monthly_idx", 0), 4);
    EXPECT_TRUE(store.getBoolForKey("is_package_show", false));
    EXPECT_EQ(fixed.getCount(), 2);
    EXPECT_EQ(other.getCount(), 0);
    EXPECT_EQ(level.getCount(), 0);

    // The same week again: the announcement the shop has cleared stays cleared.
    store.setBoolForKey("is_package_show", false);
    ASSERT_TRUE(answered([](auto done) { Packages::readPackage(done); }));
    EXPECT_FALSE(store.getBoolForKey("is_package_show", true));
    EXPECT_EQ(store.getIntegerForKey("package_monthly_idx", 0), 4);
}

TEST_F(PackageServerTest, TheStartUpReadsAnswerTheStoresCounts) {
    // The counter rows hold user, kind, index and count; the purchase reward is not tied to a row
    // and uses index 0.
    seedStore("INSERT INTO player_counters VALUES (123, 'package_count', 301, 1), (123, 'shop_count', 4004, 2),"
              " (123, 'purchase_reward', 0, 6)");
    InfoWeekPackage& fixed = addPackage(packages.fixedList, 301);
    InfoShop& row = addShopRow(4004, 1, 10.0f);
    start();
    ASSERT_TRUE(answered([](auto done) { Packages::readPackage(done); }));
    ASSERT_TRUE(answered([](auto done) { Packages::readLimitShop(done); }));
    ASSERT_TRUE(answered([](auto done) { Packages::readPurchaseReward(done); }));
    EXPECT_EQ(fixed.getCount(), 1);
    EXPECT_EQ(row.getBuyCount(), 2);
    EXPECT_EQ(UserInfo::getInstance().getPurchaseCount(), 6);
    EXPECT_EQ(UserInfo::getInstance().packageWeekIdx, 1);
    // A new device announces the shop once; a second run of the same week touches neither key.
    platform::UserDefault& device = platform::UserDefault::getInstance();
    EXPECT_EQ(device.getIntegerForKey("package_monthly_idx", 0), 1);
    EXPECT_TRUE(device.getBoolForKey("is_package_show", false));
    device.setBoolForKey("is_package_show", false);
    ASSERT_TRUE(answered([](auto done) { Packages::readPackage(done); }));
    EXPECT_FALSE(device.getBoolForKey("is_package_show", true));
    const std::vector<std::string> lines = stoppedLog();
    EXPECT_EQ(countOf(lines, "GET /v0/npc/packageShop/123"), 2u);
    for (const char* read : {"GET /v0/user/item/limitShop/123", "GET /v0/user/event/readPurchaseReward/123"})
        EXPECT_EQ(countOf(lines, read), 1u) << read;
}

// The item list read backwards: the last package first, its choice slots in order; a package the
// tables lack takes no items.
TEST_F(PackageServerTest, CustomChoicesFillTheChoiceSlotsAfterTheFixedRewards) {
    // 601 has two fixed slots and one choice slot, 602 has two choice slots. With items 1, 2, 3
    // listed, 602 takes 3 and then 2 from the back, and 601 is left with 1.
    addPackage(packages.customList, 601, {1, 3, 22});
    addPackage(packages.customList, 602, {22, 22});
    struct Case {
        std::vector<std::uint32_t> listed;
        const char* first;
        const char* second;
    };
    // The last case lists 602 alone: 601 stays empty, its fixed rewards included, and item 1 goes
    // unused.
    const std::vector<Case> cases = {{{601, 602}, "1:6011:1 3:6012:2 4:1:1", "4:3:3 4:2:2"},
                                     {{601, 999, 602}, "1:6011:1 3:6012:2 4:1:1", "4:3:3 4:2:2"},
                                     {{602}, "0:0:0 0:0:0 0:0:0", "4:3:3 4:2:2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listed.size());
        // UserInfo keeps the slots between cases; without this, the third could still show 601 as
        // filled by the second.
        UserInfo::getInstance().clearCustomPackageList();
        flatbuffers::FlatBufferBuilder fbb;
        std::vector<flatbuffers::Offset<proto::proto_itemInfo>> items;
        for (std::uint32_t n = 1; n <= 3; ++n) items.push_back(proto::Createproto_itemInfo(fbb, 4, n, n));
        // FlatBuffers does not allow nested building, so both vectors are finished before the
        // reply table that refers to them is begun.
        const auto listed = fbb.CreateVector(c.listed);
        const auto itemList = fbb.CreateVector(items);
        fbb.Finish(proto::Createproto_readCustomPackageReply(fbb, 127, listed, itemList));
        const auto* reply = flatbuffers::GetRoot<proto::proto_readCustomPackageReply>(fbb.GetBufferPointer());
        // The parser is called directly on a reply built in memory; no server runs in this test.
        Packages::parseCustomPackage(reply->packages(), reply->items());
        EXPECT_EQ(slotsOf(601, 3), c.first);
        EXPECT_EQ(slotsOf(602, 2), c.second);
    }
}

TEST_F(PackageServerTest, ChoicesSetOnTheServerComeBackFixedAndNotBought) {
    sample.addFile("custom_package_details.json",
                   R"([{"idx": 70, "item_type1": 3, "item_idx1": 501, "item_count1": 5,
                        "item_type2": 3, "item_idx2": 502, "item_count2": 6},
                       {"idx": 71, "item_type1": 1, "item_idx1": 2, "item_count1": 100}])");
    // Both slots are choices: option list 70 serves the first and 71 the second. Pick 502 is the
    // second item of 70, giving 3:502:6; pick 2 is the one item of 71, giving 1:2:100.
    addPackage(packages.customList, 602, {22, 22});
    start();
    // Picks are named by the picked reward's item index, as the selection sends them.
    ASSERT_TRUE(answered([](auto done) { Packages::setCustomPackage(602, {70, 71}, {502, 2}, done); }));
    EXPECT_EQ(slotsOf(602, 2), "3:502:6 1:2:100");
    EXPECT_TRUE(UserInfo::getInstance().isFixedCustomPackage(602));

    // The local choices are wiped and the package is marked as bought, so the slots and the fixed
    // mark seen afterwards come from the read, which must also clear the bought mark.
    UserInfo::getInstance().clearCustomPackageList();
    UserInfo::getInstance().clearFixedCustomPackage();
    UserInfo::getInstance().buyCustomPackage(602, true);
    ASSERT_TRUE(answered([](auto done) { Packages::readCustomPackage(done); }));
    EXPECT_EQ(slotsOf(602, 2), "3:502:6 1:2:100");
    EXPECT_TRUE(UserInfo::getInstance().isFixedCustomPackage(602));
    EXPECT_FALSE(UserInfo::getInstance().isBuyCustomPackage(602));

    // A reward the options do not hold is no pick: the slot comes back empty.
    ASSERT_TRUE(answered([](auto done) { Packages::setCustomPackage(602, {70, 71}, {999, 2}, done); }));
    EXPECT_EQ(slotsOf(602, 2), "0:0:0 1:2:100");
}

TEST_F(PackageServerTest, APurchasePaysSetsTheAmountAndCountsTheRow) {
    sample.addFile("shop.json", R"([{"idx": 5, "pricetype": 1, "price_aos": "100", "sell_count": 3,
                                     "reward_type1": 3, "reward_idx1": 700, "count1": 1}])");
    // The fourth value is the 400 from which the price of 100 is taken.
    seedStore("INSERT INTO player_resources VALUES (123, 77, 0, 400, 1, 0, 100, 0, 100, 0, 0, 30, 20, 0, 2, 1, 0, 0)");
    InfoShop& row = addShopRow(5, 1, 100.0f);
    start();
    ASSERT_TRUE(answered([](auto done) { Packages::purchaseShopItem(5, 1, done); }));
    EXPECT_EQ(calls, (std::vector<std::string>{"set 1 2 300", "reward 3 700 1"}));
    EXPECT_EQ(row.getBuyCount(), 1);
    EXPECT_TRUE(reports.empty());
}

// The purchase asks only for the main scene (the popup manager always stands): a HUD still being
// built takes the purchase; with no main scene nothing is applied and the caller hears nothing.
TEST_F(PackageServerTest, APurchaseAppliesWheneverTheMainSceneStands) {
    sample.addFile("shop.json", R"([{"idx": 5, "pricetype": 1, "price_aos": "100", "sell_count": 3,
                                     "reward_type1": 3, "reward_idx1": 700, "count1": 1}])");
    seedStore("INSERT INTO player_resources VALUES (123, 77, 0, 400, 1, 0, 100, 0, 100, 0, 0, 30, 20, 0, 2, 1, 0, 0)");
    InfoShop& row = addShopRow(5, 1, 100.0f);
    bool mainScene = true;
    // The general scene gate stays shut throughout; the purchase must go by mainSceneExists
    // instead. The flag is captured by reference so that it can be flipped between the two
    // purchases.
    PacketManager::getInstance()->setSceneGate([] { return false; });
    PacketManager::screens().mainSceneExists = [&mainScene] { return mainScene; };
    start();
    ASSERT_TRUE(answered([](auto done) { Packages::purchaseShopItem(5, 1, done); }));
    EXPECT_EQ(calls, (std::vector<std::string>{"set 1 2 300", "reward 3 700 1"}));
    EXPECT_EQ(row.getBuyCount(), 1);

    calls.clear();
    mainScene = false;
    EXPECT_TRUE(neverAnswered([](auto done) { Packages::purchaseShopItem(5, 1, done); }));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(row.getBuyCount(), 1);
}

// What a refused purchase shows: the red shortfall only for a row paid with item 401.
TEST_F(PackageServerTest, RefusedPurchasesShowTheirTexts) {
    // One row for each reason: 7 costs 50 of an item, 8 costs 5000 where 400 are held, and 9 is
    // free but limited to one and already counted once, so its limit alone refuses it.
    sample.addFile("shop.json", R"([{"idx": 7, "pricetype": 3, "price_aos": "50"},
                                    {"idx": 8, "pricetype": 1, "price_aos": "5000"},
                                    {"idx": 9, "pricetype": 1, "price_aos": "0", "sell_count": 1}])");
    seedStore("INSERT INTO player_resources VALUES (123, 77, 0, 400, 1, 0, 100, 0, 100, 0, 0, 30, 20, 0, 2, 1, 0, 0);"
              "INSERT INTO player_counters VALUES (123, 'shop_count', 9, 1)");
    addShopRow(7, 3, 50.0f);
    addShopRow(8, 1, 5000.0f);
    addShopRow(9, 1, 0.0f);
    // The name in the alert comes from the game's tables, so item 401 is registered before
    // GetRewardName is asked; the 20 held comes from UserInfo.
    auto* priceItem = new InfoItem();
    priceItem->setIdx(401);
    GameManager::getInstance().equipment().itemList.adopt(priceItem);
    UserInfo::getInstance().setItem(401, 20);
    const std::string name = GameManager::GetRewardName(3, 401);
    start();
    struct Case {
        int row;
        std::vector<std::string> calls;
        std::vector<std::string> reports;
    };
    // Row 8 shows nothing at all, and the text for row 9 goes through reports, not through the
    // alert hook.
    const std::vector<Case> cases = {
        {7, {"alert Notice|Not enough|" + name + " 50 needed, " + name + " 20 held"}, {}},
        {8, {}, {}},
        {9, {}, {"Notice|Sold out"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        calls.clear();
        reports.clear();
        bool called = false;
        ASSERT_TRUE(answered([&c, &called](auto done) {
            // done is captured by copy because the reply may arrive after the enclosing lambda has
            // returned, when a reference to its parameter would dangle.
            Packages::purchaseShopItem(c.row, 1, [&called, done](const char* reply) {
                called = true;
                done(reply);
            });
        }));
        EXPECT_TRUE(called);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(reports, c.reports);
    }
}

// The custom list's advert package runs on timer 48, counted up to setting "ad_free_custom".
TEST_F(PackageServerTest, TheCustomPackageAdvertPaysItsShopRowAndStopsAtItsFreeClaims) {
    sample.addFile("setting.json", R"([{"idx": "ad_free_custom", "value": 2}])");
    // Row 5011 is there as the wrong choice: finishAds(48, 2) must pay row 5012, and the 9 of row
    // 5011 must not turn up in paid.
    sample.addFile("shop.json", R"([{"idx": 5011, "reward_type1": 1, "reward_idx1": 1, "count1": 9},
        {"idx": 5012, "reward_type1": 3, "reward_idx1": 401, "count1": 10, "reward_type2": 1, "reward_idx2": 2, "count2": 100}])");
    std::vector<std::string> paid;
    PacketManager::screens().addReward = [&paid](const StructReward& reward, bool) {
        paid.push_back(std::to_string(reward.type) + "/" + std::to_string(reward.index) + "/" + std::to_string(reward.count));
    };
    start();
    std::vector<int> results;
    std::vector<std::size_t> paidAfter;
    for (int n = 0; n < 3; ++n) {
        EXPECT_TRUE(answered([&](auto done) {
            // finishAds hands back a plain number rather than a reply body, so the wrapper stores
            // it and ends the wait with an empty string.
            PacketManager::Timers::finishAds(48, 2, [&, done](int answer) {
                results.push_back(answer);
                done("");
            });
        }));
        paidAfter.push_back(paid.size());
    }
    // The setting allows two claims, so the third answers 13.
    EXPECT_EQ(results, (std::vector<int>{127, 127, 13}));
    // Each watched advert pays both rewards of row 5012; the refused one pays nothing.
    EXPECT_EQ(paidAfter, (std::vector<std::size_t>{2, 4, 4}));
    ASSERT_EQ(paid.size(), 4u);
    EXPECT_EQ(paid[0], "3/401/10");
    EXPECT_EQ(paid[1], "1/2/100");
    ASSERT_NE(UserInfo::getInstance().getTimer(48), nullptr);
    EXPECT_EQ(UserInfo::getInstance().getTimer(48)->getUseCount(), 2);
    // TearDown does not touch timers, so timer 48 is zeroed here for the tests that follow.
    UserInfo::getInstance().setTimer(48, 0, 0, 0);
}

}  // namespace
