#include <gtest/gtest.h>
#include <flatbuffers/flatbuffers.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>

#include "collection_store.h"
#include "data/game_manager.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "net/messages/packet_manager_town_shops.h"
#include "server/message_server_fixture.h"
#include "shop_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Shops = PacketManager::TownShops;

// The hero card pays 100 gems a day, the equipment card 300 and the chosen piece.
constexpr const char* kShopRows =
    R"([{"idx": 4004, "reward_type1": 2, "reward_idx1": 0, "count1": 300, "reward_type2": 2, "reward_idx2": 0, "count2": 100},
        {"idx": 4005, "reward_type1": 2, "reward_idx1": 0, "count1": 980, "reward_type2": 2, "reward_idx2": 0, "count2": 300}])";

class MonthlyCardServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        sample.addFile("shop.json", kShopRows);
        for (int idx : {4004, 4005}) {
            auto* product = new InfoShop();
            product->setIdx(idx);
            GameManager::getInstance().shop().shopList.adopt(product);
        }
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->run([](sqlite3* db) {
            return sqlite3_exec(db,
                                "INSERT INTO player_resources VALUES (123, 77, 0, 10, 1, 0, 100, 0, 100, 0, 0, 30, 20,"
                                " 0, 2, 1, 0, 0)",
                                nullptr, nullptr, nullptr) == SQLITE_OK;
        }));
        start();
    }
    static InfoShop* card(int idx) { return GameManager::getInstance().shop().GetShopInfo(idx); }
    // The pick reply's result and seconds, or -1 when no reply came.
    std::pair<int, int> pick(int product, int choice) {
        std::pair<int, int> got{-1, -1};
        EXPECT_TRUE(answered([&](auto done) {
            Shops::getPurchasePensionSelectItem(product, choice, [&got, done](const char* body) {
                if (body) {
                    const auto* reply = flatbuffers::GetRoot<proto::proto_purchasePensionSelectItemReply>(body);
                    got = {reply->result(), reply->next_take()};
                }
                done(body);
            });
        }));
        return got;
    }
    std::uint32_t gems() {
        std::unique_ptr<PlayerStore> store = openStore();
        return CollectionStore(*store).holdings(kUser).value_or(CollectionStore::Holdings{}).gems;
    }
};

TEST_F(MonthlyCardServerTest, ANewPlayersHeroCardIsOpenForTodayAndOnePickPaysAndClosesIt) {
    ASSERT_TRUE(answered([](auto done) { Shops::readReadShopPension(done); }));
    EXPECT_EQ(card(4004)->getDay(), 30);
    EXPECT_EQ(card(4004)->getReceivedDays(), 1);
    EXPECT_FALSE(card(4004)->getReceivedToday());
    EXPECT_EQ(card(4005)->getDay(), 0);

    const auto [result, seconds] = pick(4004, 10001);
    EXPECT_EQ(result, 127);
    EXPECT_EQ(seconds, 86400);
    EXPECT_EQ(gems(), 110u);

    ASSERT_TRUE(answered([](auto done) { Shops::readReadShopPension(done); }));
    EXPECT_TRUE(card(4004)->getReceivedToday());
    EXPECT_EQ(card(4004)->getReceivedDays(), 2);
    EXPECT_GT(card(4004)->getNextTakeTime(), 0);

    // A second pick the same day and a card not owned are refused, and pay nothing.
    EXPECT_EQ(pick(4004, 10001).first, 7);
    EXPECT_EQ(pick(4005, 1010101).first, 6);
    EXPECT_EQ(pick(9999, 1).first, 6);
    EXPECT_EQ(gems(), 110u);
}

}  // namespace
