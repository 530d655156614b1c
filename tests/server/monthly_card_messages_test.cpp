#include <gtest/gtest.h>
#include <flatbuffers/flatbuffers.h>
#include <sqlite3.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "collection_store.h"
#include "counter_store.h"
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

// The equipment card's list, one piece of grade 3, and the bonuses of days 1 and 2 of the first
// week: day 1 adds two pieces to the one, day 2 pays two, day 3 has no record.
constexpr const char* kChoiceRows =
    R"([{"idx": 33001, "num": 1, "i_type": 5, "i_idx": 1010101, "i_count": 1, "i_per": 0.5},
        {"idx": 33005, "num": 1, "i_type": 5, "i_idx": 1020501, "i_count": 1, "i_per": 0.5}])";
constexpr const char* kEquipmentRows = R"([{"idx": 1010101, "grade": 3}, {"idx": 1020501, "grade": 2}])";
constexpr const char* kBonusRows =
    R"([{"idx": 1, "type": 1, "value": 1000.0, "type2": 3, "value2": 2.0},
        {"idx": 2, "type": 2, "value": 1.0, "type2": 3, "value2": 2.0}])";

// A day of the server's clock, and an hour into it.
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kFirstDay = 20000 * kDay;

class MonthlyCardServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        clock = [this] { return now.load(); };
        sample.addFile("shop.json", kShopRows);
        sample.addFile("summon_probability.json", kChoiceRows);
        sample.addFile("equipment.json", kEquipmentRows);
        sample.addFile("pension_card_bonus.json", kBonusRows);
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
        CollectionStore collection(*store);
        ASSERT_TRUE(collection.saveHero(kUser, {10001, 5}));
        store.reset();
        start();
    }
    // The player's store as the server keeps it, between requests.
    void ownEquipmentCard(int days) {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(CounterStore(*store).set(kUser, "monthly_card_days", 4005, days));
    }

    std::atomic<std::int64_t> now{kFirstDay};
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
    // The pick's result and its rewards as "type index count" (a piece: "5 index grade").
    std::pair<int, std::vector<std::string>> pickRewards(int product, int choice) {
        std::pair<int, std::vector<std::string>> got{-1, {}};
        EXPECT_TRUE(answered([&](auto done) {
            Shops::getPurchasePensionSelectItem(product, choice, [&got, done](const char* body) {
                if (body) {
                    const auto* reply = flatbuffers::GetRoot<proto::proto_purchasePensionSelectItemReply>(body);
                    got.first = reply->result();
                    if (reply->rewards()) {
                        for (const proto::proto_totalResourceInfo* reward : *reply->rewards()) {
                            if (const auto* goods = reward->value_as_proto_goodsResource())
                                got.second.push_back(std::to_string(goods->type()) + " " + std::to_string(goods->index()) +
                                                     " " + std::to_string(goods->count()));
                            if (const auto* piece = reward->value_as_proto_equipmentResource())
                                got.second.push_back("5 " + std::to_string(piece->equip_index()) + " " +
                                                     std::to_string(piece->grade()));
                        }
                    }
                }
                done(body);
            });
        }));
        return got;
    }
    void readCards() { ASSERT_TRUE(answered([](auto done) { Shops::readReadShopPension(done); })); }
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

TEST_F(MonthlyCardServerTest, TheHeroCardPaysTheChosenHeroTheEquipmentCardTheDaysPiecesAndOtherChoicesAreRefused) {
    ownEquipmentCard(10);
    // A hero the player does not own, a piece of another list and an index of nothing pay nothing.
    const struct {
        int product;
        int choice;
    } refused[] = {{4004, 10002}, {4004, 0}, {4005, 1020501}, {4005, 10001}};
    for (const auto& c : refused) {
        SCOPED_TRACE(std::to_string(c.product) + " " + std::to_string(c.choice));
        EXPECT_EQ(pickRewards(c.product, c.choice), (std::pair<int, std::vector<std::string>>{9, {}}));
    }
    EXPECT_EQ(gems(), 10u);

    EXPECT_EQ(pickRewards(4004, 10001), (std::pair<int, std::vector<std::string>>{127, {"1 2 100", "2 10001 1"}}));
    {
        std::unique_ptr<PlayerStore> store = openStore();
        EXPECT_EQ(CollectionStore(*store).hero(kUser, 10001).value_or(CollectionStore::Hero{}).piece, 1u);
    }

    // Day 1's bonus adds two pieces to the one, day 2's pays two, day 3 without a record pays one;
    // each next day opens the pick again.
    const struct {
        const char* day;
        std::vector<std::string> rewards;
    } days[] = {
        {"day 1", {"1 2 300", "5 1010101 3", "5 1010101 3", "5 1010101 3"}},
        {"day 2", {"1 2 300", "5 1010101 3", "5 1010101 3"}},
        {"day 3", {"1 2 300", "5 1010101 3"}},
    };
    std::size_t held = 0;
    for (const auto& d : days) {
        SCOPED_TRACE(d.day);
        EXPECT_EQ(pickRewards(4005, 1010101), (std::pair<int, std::vector<std::string>>{127, d.rewards}));
        EXPECT_EQ(pickRewards(4005, 1010101).first, 7);
        held += d.rewards.size() - 1;
        std::unique_ptr<PlayerStore> store = openStore();
        EXPECT_EQ(CollectionStore(*store).pieces(kUser).size(), held);
        now += kDay;
    }
}

TEST_F(MonthlyCardServerTest, EachTurnedDayTakesADayLeftAndOpensThePickAgainUntilTheCardRunsOut) {
    now = kFirstDay + 3600;
    readCards();
    EXPECT_EQ(card(4004)->getDay(), 30);
    EXPECT_EQ(pick(4004, 10001), (std::pair<int, int>{127, 82800}));
    readCards();
    EXPECT_TRUE(card(4004)->getReceivedToday());
    EXPECT_EQ(card(4004)->getNextTakeTime(), 82800);

    // One second before midnight the pick is still made; at midnight it opens with a day less.
    now = kFirstDay + kDay - 1;
    readCards();
    EXPECT_TRUE(card(4004)->getReceivedToday());
    EXPECT_EQ(card(4004)->getNextTakeTime(), 1);
    now = kFirstDay + kDay;
    readCards();
    EXPECT_FALSE(card(4004)->getReceivedToday());
    EXPECT_EQ(card(4004)->getDay(), 29);
    EXPECT_EQ(card(4004)->getReceivedDays(), 2);
    EXPECT_EQ(pick(4004, 10001).first, 127);
    // A clock set back and forward again takes no day twice.
    now = kFirstDay;
    readCards();
    now = kFirstDay + kDay;
    readCards();
    EXPECT_EQ(card(4004)->getDay(), 29);
    EXPECT_TRUE(card(4004)->getReceivedToday());

    // Days not played are counted too; a pick on the last day still pays; the next day the card is
    // listed with no days left and refuses a pick.
    now = kFirstDay + 29 * kDay;
    readCards();
    EXPECT_EQ(card(4004)->getDay(), 1);
    EXPECT_EQ(pick(4004, 10001).first, 127);
    now = kFirstDay + 30 * kDay;
    card(4004)->setDay(5);
    readCards();
    EXPECT_EQ(card(4004)->getDay(), 0);
    EXPECT_EQ(pick(4004, 10001).first, 6);
}

}  // namespace
