/*
 * Buys gem products and reports watched adverts to a local server, and checks the result codes,
 * the gems left, the rewards shown and the use counts. Each case adds its shop and setting rows
 * before start(), because the server works out prices, limits and rewards from them. Rewards are
 * recorded as text in calls through the addReward screen hook, and the cases compare those lines.
 * The timers live in UserInfo beyond a case, so each type that is used is set back to 0 by the
 * fixture or by the case.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/mail/info_gift.h"
#include "net/messages/packet_manager_mail.h"
#include "net/messages/packet_manager_packages.h"
#include "net/messages/packet_manager_timers.h"
#include "server/message_server_fixture.h"
#include "server_clock.h"
#include "state/contents_timer.h"
#include "state/user_info.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The shop tab's gem products and advert reports against the local server's player store; the
// new player holds 400 gems.
class ShopServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        // Records each reward as "reward", type, index and count, so 700 of type 1, index 1 reads
        // "reward 1 1 700". The cases filter on that first word.
        screens().addReward = [this](const StructReward& reward, bool) {
            calls.push_back("reward " + std::to_string(reward.type) + " " + std::to_string(reward.index) + " " +
                            std::to_string(reward.count));
        };
        // price_aos holds a text key and not a number: price_100 becomes 100 through the language
        // rows below. Row 13 names a key that is missing there, and row 1500 carries the reward of
        // the gold advert.
        sample.addFile("shop.json", R"([{"idx": 10, "pricetype": 1, "price_aos": "price_100", "reward_type1": 1,
                                          "reward_idx1": 1, "count1": 5000},
                                         {"idx": 11, "pricetype": 1, "price_aos": "price_5000"},
                                         {"idx": 13, "pricetype": 1, "price_aos": "no_such_text"},
                                         {"idx": 12, "pricetype": 0, "price_aos": "0"},
                                         {"idx": 1500, "pricetype": 2, "price_aos": "0", "reward_type1": 1,
                                          "reward_idx1": 1, "count1": 700}])");
        sample.addFile("language.json", R"([{"idx": "price_100", "en": "100"}, {"idx": "price_5000", "en": "5000"}])");
        // Two gold adverts are allowed, and the buff advert adds 300 seconds.
        sample.addFile("setting.json", R"([{"idx": "ad_free_gold", "value": 2},
                                            {"idx": "ads_power_normal_count", "value": 300}])");
        seedStore("INSERT INTO player_resources VALUES (123, 77, 0, 400, 1, 0, 100, 0, 100, 0, 0, 30, 20, 0, 2, 1, 0, 0)");
    }
    void TearDown() override {
        for (int type : {11, 26}) UserInfo::getInstance().setTimer(type, 0, 0, 0);
        MessageServerFixture::TearDown();
    }
    static MessageScreens& screens() { return PacketManager::screens(); }

    void seedStore(const std::string& sql) {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->run(
            [&sql](sqlite3* db) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }));
    }

    // What a purchase reply carried. A result of -1 means that no reply was read.
    struct Bought {
        int result = -1;
        std::uint32_t gems = 0;
        std::vector<std::string> rewards;
    };
    // Turns each goods reward into text as type, index and count, and passes over rewards of
    // another kind. Everything is copied out of the reply before done is called.
    Bought buy(int product) {
        Bought bought;
        EXPECT_TRUE(answered([&](auto done) {
            PacketManager::Packages::purchaseRubyItem(product, [&, done](const proto::proto_purchaseRubyItemReply* reply) {
                if (reply != nullptr) {
                    bought.result = reply->result();
                    bought.gems = reply->gems();
                    if (const auto* rewards = reply->rewards()) {
                        for (const proto::proto_totalResourceInfo* reward : *rewards) {
                            const auto* goods = reward->value_as_proto_goodsResource();
                            if (goods != nullptr)
                                bought.rewards.push_back(std::to_string(goods->type()) + " " + std::to_string(goods->index()) +
                                                         " " + std::to_string(goods->count()));
                        }
                    }
                }
                done("");
            });
        }));
        return bought;
    }
    // Reports one watched advert and waits for its result code. This callback gets a number and no
    // body, so done is given an empty text.
    int report(int type) {
        int result = -1;
        EXPECT_TRUE(answered([&](auto done) {
            PacketManager::Timers::finishAds(type, 2, [&, done](int answer) {
                result = answer;
                done("");
            });
        }));
        return result;
    }
};

// The rows share one purse, so their order matters: 400 less 100 leaves 300, the four refusals
// keep it at 300, and the last purchase brings it to 200. Each refusal still reports the gems
// held.
TEST_F(ShopServerTest, AGemProductIsChargedItsOwnPriceAndPaysItsRewards) {
    start();
    const struct {
        int product;
        int result;
        std::uint32_t gems;
        std::vector<std::string> rewards;
    } cases[] = {
        {10, 127, 300, {"1 1 5000"}},
        {11, 2, 300, {}},      // short of gems: nothing taken
        {12, 6, 300, {}},      // not a gem product
        {13, 6, 300, {}},      // a price the language table lacks
        {999, 6, 300, {}},     // no such row
        {10, 127, 200, {"1 1 5000"}},
    };
    for (const auto& c : cases) {
        const Bought bought = buy(c.product);
        EXPECT_EQ(bought.result, c.result) << c.product;
        EXPECT_EQ(bought.gems, c.gems) << c.product;
        EXPECT_EQ(bought.rewards, c.rewards) << c.product;
    }
}

// The third gold advert is over the limit of 2, so it pays nothing and leaves the count at 2. The
// use count is always that of type 26, so the row for type 99 checks that an unknown type does not
// change it.
TEST_F(ShopServerTest, GoldAdvertsStopAtTheDaysLimitAndTheBuffAdvertPaysItsBuff) {
    start();
    const struct {
        int type;
        int result;
        int useCount;
        std::vector<std::string> calls;
    } cases[] = {
        {26, 127, 1, {"reward 1 1 700"}},
        {26, 127, 2, {"reward 1 1 700"}},
        {26, 10, 2, {}},
        {99, 13, 2, {}},
    };
    for (const auto& c : cases) {
        calls.clear();
        EXPECT_EQ(report(c.type), c.result) << c.type;
        EXPECT_EQ(UserInfo::getInstance().getTimer(26)->getUseCount(), c.useCount) << c.type;
        std::vector<std::string> rewards;
        for (const std::string& call : calls) {
            // Other screen calls may stand in the same list, so only the reward lines are
            // compared.
            if (call.rfind("reward", 0) == 0) rewards.push_back(call);
        }
        EXPECT_EQ(rewards, c.calls) << c.type;
    }
    // The buff time is compared with its value before the report, as the advert adds its 300
    // seconds to whatever is there.
    const int buffBefore = UserInfo::getInstance().getBuffTime(1);
    EXPECT_EQ(report(11), 127);
    EXPECT_EQ(UserInfo::getInstance().getBuffTime(1), buffBefore + 300);
}

// The package shop's daily and weekly advert packages pay the two rewards of their shop rows, each
// up to its own setting; the monthly one has neither row nor setting here and is used up at once.
TEST_F(ShopServerTest, PackageShopAdvertsPayTheirRowsRewardsUpToTheirOwnLimits) {
    // Type 33 pays the two rewards of row 5009 and type 34 those of row 5010, in the order of the
    // row.
    sample.addFile("shop.json", R"([{"idx": 5009, "pricetype": 2, "price_aos": "0", "reward_type1": 3, "reward_idx1": 401,
                                      "count1": 1, "reward_type2": 1, "reward_idx2": 1, "count2": 5000},
                                     {"idx": 5010, "pricetype": 2, "price_aos": "0", "reward_type1": 3, "reward_idx1": 401,
                                      "count1": 3, "reward_type2": 1, "reward_idx2": 2, "count2": 50}])");
    sample.addFile("setting.json", R"([{"idx": "ad_free_daily", "value": 2}, {"idx": "ad_free_weekly", "value": 1}])");
    start();
    const struct {
        int type;
        int result;
        int useCount;
        std::vector<std::string> rewards;
    } cases[] = {
        {33, 127, 1, {"reward 3 401 1", "reward 1 1 5000"}},
        {33, 127, 2, {"reward 3 401 1", "reward 1 1 5000"}},
        {33, 13, 2, {}},
        {34, 127, 1, {"reward 3 401 3", "reward 1 2 50"}},
        {34, 13, 1, {}},
        {35, 13, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        calls.clear();
        EXPECT_EQ(report(c.type), c.result);
        // A type may have no timer in the player state, and that counts as 0 uses.
        const ContentsTimer* timer = UserInfo::getInstance().getTimer(c.type);
        EXPECT_EQ(timer != nullptr ? timer->getUseCount() : 0, c.useCount);
        std::vector<std::string> rewards;
        for (const std::string& call : calls) {
            if (call.rfind("reward", 0) == 0) rewards.push_back(call);
        }
        EXPECT_EQ(rewards, c.rewards);
    }
    // The fixture's TearDown covers only types 11 and 26.
    for (int type : {33, 34, 35}) UserInfo::getInstance().setTimer(type, 0, 0, 0);
}


// The mailbox's advert sends the advert row's reward by mail, a few times a UTC day with a cool
// time between two watches, both by the server's clock.
TEST_F(ShopServerTest, TheMailAdvertPostsItsRewardWithinTheDaysWatchesAndTheCoolTime) {
    // The row's count1 is 1 but the setting says 3 items, and the posts checked below hold 3.
    sample.addFile("shop.json", R"([{"idx": 5008, "name": "shop_name_5008", "pricetype": 2, "price_aos": "0",
                                      "reward_type1": 11, "reward_idx1": 2, "count1": 1}])");
    sample.addFile("setting.json", R"([{"idx": "ads_giftbox_daily_limit", "value": 2},
                                        {"idx": "ads_giftbox_cooltime", "value": 1800},
                                        {"idx": "ads_giftbox_item_count", "value": 3}])");
    GameManager::SetSettingValue(E_SETTING::ADS_GIFTBOX_DAILY_LIMIT, 2);
    // Starts at 01:00 UTC. The first four watches span 3660 seconds, so they all fall on the same
    // day.
    std::int64_t now = 20000 * server_clock::kDaySeconds + 3600;
    clock = [&now] { return now; };
    start();
    const struct {
        std::int64_t later;
        // Each row moves the clock on from the one before. At 60 seconds the cool time still runs,
        // giving 10. At 1860 the second watch counts. At 3660 the cool time is over but both
        // watches are used, giving 13. A day later the count starts again.
        int result;
    } watches[] = {{0, 127}, {60, 10}, {1800, 127}, {1800, 13}, {server_clock::kDaySeconds, 127}};
    for (const auto& watch : watches) {
        now += watch.later;
        EXPECT_EQ(report(23), watch.result) << now;
    }
    const ContentsTimer* timer = UserInfo::getInstance().getTimer(23);
    ASSERT_NE(timer, nullptr);
    // The day's second watch is left, after the cool time.
    EXPECT_EQ(timer->getUseCount(), 1);
    EXPECT_EQ(timer->getCoolTime(), 1800);

    EXPECT_TRUE(answered([&](auto done) { PacketManager::Mail::readNewGift([done](const char*) { done(""); }); }));
    int sent = 0;
    for (const InfoGift* post : UserInfo::getInstance().getNewGifts()) {
        // The mailbox may hold other posts, so only those under the advert row's name are counted.
        if (post->getMessage() != "shop_name_5008") continue;
        ++sent;
        EXPECT_EQ(post->getRewardType(0), 11);
        EXPECT_EQ(post->getRewardIdx(0), 2);
        EXPECT_EQ(post->getRewardCount(0), 3);
        EXPECT_GE(post->getGiftIdx(), 1000);
    }
    // One post for each of the three accepted watches, two on the first day and one on the second.
    EXPECT_EQ(sent, 3);
    // The gift list and timer 23 would otherwise stay in the player state for the next case.
    UserInfo::getInstance().clearNewGiftList();
    UserInfo::getInstance().setTimer(23, 0, 0, 0);
}

}  // namespace
