// The integrated shop's routes against the game's own messages: the goods read in slot order,
// purchases checked per currency and sold once, and resets counted by the server.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "collection_store.h"
#include "net/messages/packet_manager_integrated_shop.h"
#include "server/message_server_fixture.h"
#include "server/timed_offer_checks.h"

namespace {

using Shop = PacketManager::IntegratedShop;

// Price type 1 is paid in gold and 2 in gems, so the three goods of category 1 cost 300 + 200 =
// 500 gold and 50 gems together. Category 2 has a single good for 10 gold.
constexpr const char* kGoodsRows = R"([
  {"category": 1, "type": 3, "idx": 201, "count": 5, "price_type": 1, "price": 300},
  {"category": 1, "type": 3, "idx": 202, "count": 5, "price_type": 1, "price": 200},
  {"category": 1, "type": 3, "idx": 203, "count": 5, "price_type": 2, "price": 50},
  {"category": 2, "type": 3, "idx": 204, "count": 1, "price_type": 1, "price": 10}
])";

// Wraps the shop's read, purchase and reset messages into calls that wait for the answer and
// return it, so a test reads as a sequence of requests against one running server.
class IntegratedShopServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        sample.addFile("integrated_shop.json", kGoodsRows);
        // These limits shape the reset test: one free reset, two for ads, and 30 gems for a paid
        // one.
        sample.addFile("setting.json", R"([{"idx": "townshop_max_free_count", "value": 1},
                                           {"idx": "townshop_max_ads_count", "value": 2},
                                           {"idx": "townshop_initialize_gem", "value": 30}])");
    }

    void setGems(unsigned int gems) {
        std::unique_ptr<PlayerStore> store = openStore();
        CollectionStore collection(*store);
        // The holdings are written back as a whole, so they are read first to keep the gold as it
        // is.
        CollectionStore::Holdings held = *collection.holdings(kUser);
        held.gems = gems;
        collection.setHoldings(kUser, held);
    }

    Shop::ShopRead read(int category) {
        Shop::ShopRead got;
        EXPECT_TRUE(answered([&](auto done) {
            Shop::readShop(category, [&got, done](const Shop::ShopRead& reply) {
                // The reply is copied before `done` ends the wait, because the reference belongs
                // to the callback. `done` gets null as there is no raw body to hand on.
                got = reply;
                done(nullptr);
            }, {});
        }));
        return got;
    }
    int buy(const std::vector<std::uint32_t>& slots, const std::vector<std::uint32_t>& indices, int category = 1) {
        int result = -1;
        EXPECT_TRUE(answered([&](auto done) {
            Shop::purchase(category, slots, indices, [&result, done](const Shop::PurchaseReply& reply) {
                result = reply.result();
                done(nullptr);
            }, {});
        }));
        return result;
    }
    // Kind 0 is the free reset, 1 the one for gems and 2 the one for an ad. `sentCount` is the
    // count the client claims, and `after` receives only the two counters, not the goods.
    int reset(int kind, std::uint32_t sentCount, Shop::ShopRead* after = nullptr) {
        int result = -1;
        EXPECT_TRUE(answered([&](auto done) {
            Shop::updateShop(kind, sentCount, 1, [&result, after, done](const Shop::ResetReply& reply, std::int32_t code) {
                result = code;
                if (after != nullptr) {
                    after->freeResetCount = reply.free_reset_count();
                    after->adResetCount = reply.ad_reset_count();
                }
                done(nullptr);
            }, {});
        }));
        return result;
    }
};

TEST_F(IntegratedShopServerTest, TheGoodsOfACategoryComeInSlotOrderWithTheirPrices) {
    seedPlayer(0, 0);
    start();
    const Shop::ShopRead shown = read(1);
    ASSERT_EQ(shown.goods.size(), 3u);
    for (std::size_t i = 0; i < shown.goods.size(); ++i) EXPECT_EQ(shown.goods[i].shopSlot, static_cast<int>(i));
    EXPECT_EQ(shown.goods[2].priceType, 2);
    EXPECT_EQ(shown.goods[2].price, 50);
    EXPECT_GT(shown.remainSeconds, 0);
    EXPECT_EQ(read(2).goods.size(), 1u);
}

TEST_F(IntegratedShopServerTest, APurchaseIsCheckedPerCurrencyAndEachSlotSellsOnce) {
    seedPlayer(500, 49);
    timed_offer_checks::addOffers(sample);
    timed_offer_checks::addPlayerRecord(*openStore(), kUser);
    start();
    read(1);
    // The 500 gold would pay for the first two goods, yet the basket is refused as a whole and the
    // gold stays. Purchases number their slots from 1, while the goods read shows shopSlot from 0.
    EXPECT_EQ(buy({1, 2, 3}, {201, 202, 203}), 2) << "49 gems do not pay 50";
    EXPECT_EQ(holdings().gold, 500u);
    // Only a purchase of the character tab opens the offers of goods gained.
    EXPECT_TRUE(timed_offer_checks::openedBy(13).empty());
    setGems(50);
    EXPECT_EQ(buy({1, 2, 3}, {201, 202, 203}), 0);
    EXPECT_EQ(timed_offer_checks::openedBy(13), std::vector<int>{9013});
    EXPECT_EQ(holdings().gold, 0u);
    EXPECT_EQ(holdings().gems, 0u);
    // The player has no gold left at this point, so 30 instead of 1 shows that the stock is
    // checked before the price.
    EXPECT_EQ(buy({1}, {201}), 30) << "sold out";
    const Shop::ShopRead after = read(1);
    // Sold goods stay in the list with a count of 0 instead of disappearing.
    for (const StructReward& entry : after.goods) EXPECT_EQ(entry.count, 0);

    // The equipment category's one good, still in stock: forged slots and indices are refused.
    read(2);
    struct Forged {
        std::vector<std::uint32_t> slots;
        std::vector<std::uint32_t> indices;
    };
    // In order: a slot past the end, slot 0 below the first, the same slot twice, an index that is
    // not in the slot, lists of unequal length and an empty basket.
    for (const Forged& forged : std::vector<Forged>{{{9}, {204}}, {{0}, {204}}, {{1, 1}, {204, 204}}, {{1}, {999}},
                                                     {{1}, {204, 204}}, {{}, {}}})
        EXPECT_EQ(buy(forged.slots, forged.indices, 2), 5);
    // The right slot and index pass those checks, so the request gets as far as the price: 10 gold
    // against 0.
    EXPECT_EQ(buy({1}, {204}, 2), 1) << "no gold left";
}

TEST_F(IntegratedShopServerTest, ResetsAreCountedByTheServerWhateverTheClientSends) {
    // 40 gems pay one reset of 30 and leave 10, so the second paid reset answers 2 for too few
    // gems.
    seedPlayer(0, 40);
    start();
    read(1);
    EXPECT_EQ(reset(1, 1), 51) << "gem resets come after the free ones";
    Shop::ShopRead counts;
    EXPECT_EQ(reset(0, 99, &counts), 127);
    EXPECT_EQ(counts.freeResetCount, 1);
    // The one free reset is used up, and sending 0 does not bring it back.
    EXPECT_EQ(reset(0, 0), 51) << "the sent count is not believed";
    EXPECT_EQ(reset(1, 0), 127);
    EXPECT_EQ(holdings().gems, 10u);
    EXPECT_EQ(reset(1, 0), 2);
    // Ad resets have their own counter and cost no gems: two succeed with the 10 left, and the
    // third passes the limit of 2.
    EXPECT_EQ(reset(2, 0), 127);
    EXPECT_EQ(reset(2, 0, &counts), 127);
    EXPECT_EQ(counts.adResetCount, 2);
    EXPECT_EQ(reset(2, 0), 51);
}

}  // namespace
