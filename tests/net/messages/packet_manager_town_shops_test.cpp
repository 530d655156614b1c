/*
 * Plays the shop messages against a scripted server: reading and refreshing shop lines, buying,
 * and reading the pension and trade counts. A reply is scripted by answer or by one of the
 * helpers, the message is sent, and the test then compares the stored shop, the remaining
 * currency, the recorded request and the ordered screen calls. Shops live in the player state,
 * which outlasts a test, so TearDown empties the ones used here. Purchases name a line by its key
 * plus one, and the tests rely on that when they look up the sold line.
 */
#include "net/messages/packet_manager_town_shops.h"

#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/equipment/info_item.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "data/world/info_npc_shop.h"
#include "net/messages/message_reply_fixture.h"
#include "reward_generated.h"
#include "shop_generated.h"
#include "state/presentation/town_shops.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "town_shop_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Shops = PacketManager::TownShops;
using Line = proto::proto_shopLine;

class TownShopMessagesTest : public MessageReplyFixture {
protected:
    void SetUp() override {
        MessageReplyFixture::SetUp();
        // Codes without a text of their own fall back to the first entry with an empty title, so
        // code 4 is reported as "|Error 4".
        Language::SetTextTable(0, {{"common_1004", "Error %d"},
                                   {"common_1017", "Notice"},
                                   {"common_978", "Cannot buy"},
                                   {"common_611", "No gems"},
                                   {"common_996", "Restocked"},
                                   {"common_997", "Sent to mail"},
                                   {"common_410", "Bought"},
                                   {"common_991", "No refresh left"},
                                   {"common_839", "Guild only"}});
        MessageScreens& screens = PacketManager::screens();
        // These hooks write into the same list as the fixture's own, so a test can compare the
        // whole order of screen calls after a purchase.
        screens.setMailAlarm = [this](bool on) { calls.push_back(on ? "mailAlarm on" : "mailAlarm off"); };
        screens.playSound = [this](const std::string& path) { calls.push_back("sound " + path); };
        screens.drawCostumeShop = [this] { calls.push_back("costumeShop"); };
    }

    void TearDown() override {
        // The player state outlives the test.
        UserInfo& user = UserInfo::getInstance();
        // shopOf dereferences its result, so this list may hold only types the player state keeps
        // a shop for. Type 5, for one, has none.
        for (int type : {1, 2, 3, 4, 9, 10, 11}) forget(shopOf(type));
        forget(*user.getEventShopList(0));
        forget(*user.getEventShopList(1));
        user.setGoods(2, 0);
        user.setEventShopDayOpen(false);
        user.setEventShopDayTime(0.0);
        MessageReplyFixture::TearDown();
    }
    // Takes back the lines, the loaded mark and both times, so that a later test cannot pass on
    // stock left by an earlier one.
    static void forget(InfoNpcShop& shop) {
        shop.clearShopData();
        shop.setIsLoaded(false);
        shop.setRefreshTime(-1);
        shop.setRefreshCoolTime(-1);
    }

    // The leading :: picks the TownShops of the player state. The message class of the same name
    // is called Shops in this file.
    static InfoNpcShop& shopOf(int type) { return *::TownShops::GetTownShopInfo(type, 0, 0); }
    static std::vector<int> keysOf(const InfoNpcShop& shop) {
        std::vector<int> keys;
        for (const InfoNpcShop::ShopData& line : shop.getShopDataList()) keys.push_back(line.key);
        return keys;
    }

    // Builds the reply body apart from the route, so that a test can queue several different
    // replies for one path. A line holds key, reward type, reward index, count, price kind and
    // price: {3, 4, 5, 6, 2, 70} is six pieces of reward 4/5 for 70.
    static std::string secretShopBody(const std::vector<std::vector<Line>>& tables, int refreshTime) {
        return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_secretShopTable>> shops;
            for (const std::vector<Line>& lines : tables)
                shops.push_back(proto::Createproto_secretShopTableDirect(fbb, 0, 0, &lines));
            return proto::Createproto_readSecretShopReplyDirect(fbb, &shops, refreshTime);
        });
    }
    void answerSecretShop(const std::vector<std::vector<Line>>& tables, int refreshTime) {
        server.route("GET", "/v1/npc/secretShop/123", support::ScriptedReply{200, secretShopBody(tables, refreshTime)});
    }

    // The amount is what is left of the currency after the purchase, not the price. With nullopt
    // the field is left out of the reply. The reward is always one piece of index 401, so only its
    // type varies.
    void answerPurchase(std::uint8_t type, std::uint8_t code, flatbuffers::Optional<std::int32_t> amount,
                        int rewardType, int goodsKind = 0) {
        answer("POST", "/v1/npc/townShop/purchaseItemOfTownShop", [=](flatbuffers::FlatBufferBuilder& fbb) {
            const auto goods = proto::Createproto_goodsResource(fbb, rewardType, 401, 1);
            const auto reward =
                proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union());
            return proto::Createproto_purchaseItemOfTownShopReply(fbb, type, code, goodsKind, amount, reward);
        });
    }

    std::size_t secretShopReads() const {
        std::size_t reads = 0;
        // The comparison adds 1 for a matching path and 0 otherwise, so other requests are not
        // counted.
        for (const support::RecordedRequest& request : server.requests()) reads += request.path == "/v1/npc/secretShop/123";
        return reads;
    }
};

TEST_F(TownShopMessagesTest, ASecretShopReadWithoutARefreshTimeStoresNothingAndAsksAgainUntilOneComes) {
    // Old stock with its own key and time, to show that the first reply overwrites neither.
    shopOf(1).setShopData(50, 1, 1, 1, 1, 0, 1);
    shopOf(1).setRefreshTime(90);
    // The second answer is held, so the state the first one left can be seen.
    server.route("GET", "/v1/npc/secretShop/123",
                 {support::ScriptedReply{200, secretShopBody({{{7, 1, 2, 1, 1, 10}}}, 0)},
                  support::heldReply(secretShopBody({{{8, 1, 2, 1, 1, 10}}}, 3600))});
    int called = 0;
    Shops::readNpcSecretShop([&called](const char*) { ++called; });
    // Once the second request is being held, the first reply has been dealt with, so the checks
    // below see exactly the state it left.
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return server.requestsHeld() == 1; }));
    EXPECT_EQ(called, 0);
    // The second read was sent by the message itself: the test called it only once, and the
    // callback is still waiting.
    EXPECT_EQ(secretShopReads(), 2u);
    EXPECT_EQ(keysOf(shopOf(1)), (std::vector<int>{50}));
    EXPECT_EQ(shopOf(1).getRefreshTime(), 90);
    server.release();
    ASSERT_TRUE(support::pumpMainThreadUntil([&called] { return called == 1; }));
    // The second reply brought a time of 3600, so no third read follows.
    EXPECT_EQ(secretShopReads(), 2u);
    EXPECT_EQ(keysOf(shopOf(1)), (std::vector<int>{8}));
    EXPECT_EQ(shopOf(1).getRefreshTime(), 3600);

    // A server that never sends a time is given up on, as a failed read, and still stores nothing.
    server.forgetRequests();
    // With a time of 0 in each reply the message would never come to an end by itself, so it has
    // to stop after a set number of tries.
    answerSecretShop({{{9, 1, 2, 1, 1, 10}}}, 0);
    int failed = 0;
    Shops::readNpcSecretShop([&called](const char*) { ++called; }, [&failed] { ++failed; });
    ASSERT_TRUE(support::pumpMainThreadUntil([&failed] { return failed == 1; }));
    // The request list was emptied above, so the five reads belong to this call alone.
    EXPECT_EQ(secretShopReads(), 5u);
    // Giving up runs the failure callback only; the success count stays at the 1 from the first
    // call.
    EXPECT_EQ(called, 1);
    EXPECT_EQ(keysOf(shopOf(1)), (std::vector<int>{8}));
    EXPECT_EQ(shopOf(1).getRefreshTime(), 3600);
}

TEST_F(TownShopMessagesTest, ASecretShopReplyOfTwoTablesKeepsTheLinesOfTheSecond) {
    answerSecretShop({{{1, 1, 2, 1, 1, 10}, {2, 1, 2, 1, 1, 10}}, {{3, 4, 5, 6, 2, 70}}}, 3600);
    EXPECT_EQ(handled([](auto done) { Shops::readNpcSecretShop(done); }), 1);
    EXPECT_EQ(keysOf(shopOf(1)), (std::vector<int>{3}));
    const InfoNpcShop::ShopData line = shopOf(1).getShopData(3);
    EXPECT_EQ((std::vector<int>{line.rewardType, line.rewardIdx, line.count, line.priceKind, line.value6, line.price}),
              (std::vector<int>{4, 5, 6, 2, 0, 70}));
    EXPECT_TRUE(shopOf(1).getIsLoaded());
    EXPECT_EQ(shopOf(1).getRefreshTime(), 3600);
    // The shop's time counts the shown minutes past the shop's own and the time the reply stored.
    GameManager::SetSettingValue(E_SETTING::SECRETSHOP_VIEW_TIME, 30.9f);
    GameManager::SetSettingValue(E_SETTING::SECRETSHOP_TIME, 10.2f);
    // Both settings are cut to whole minutes before they are subtracted: 30 - 10 = 20 minutes, or
    // 1200 seconds, plus the stored 3600 gives 4800. Uncut, 30.9 - 10.2 would give 1242 seconds
    // for the first part.
    EXPECT_EQ(UserInfo::getInstance().getSecretShopCurTime(), 20 * 60 + 3600);
    // Settings are shared by the tests and go back to 0.
    GameManager::SetSettingValue(E_SETTING::SECRETSHOP_VIEW_TIME, 0.0f);
    GameManager::SetSettingValue(E_SETTING::SECRETSHOP_TIME, 0.0f);
}

TEST_F(TownShopMessagesTest, TotalShopLinesArePricedByTheirShopType) {
    const auto answerTotal = [this](int type) {
        answer("GET", "/v1/npc/totalShop/2/123", [type](flatbuffers::FlatBufferBuilder& fbb) {
            // Both lines send 9 as their price kind, a value that must not turn up in the stored
            // shop.
            const std::vector<Line> lines{{0, 1, 2, 3, 9, 40}, {1, 1, 3, 1, 9, 50}};
            return proto::Createproto_readTotalShopReplyDirect(fbb, type, &lines, 100, 30);
        });
    };
    answerTotal(2);
    EXPECT_EQ(handled([](auto done) { Shops::readTotalShop(static_cast<E_NpcShopType>(2), done); }), 1);
    EXPECT_EQ(server.requests().at(0).path, "/v1/npc/totalShop/2/123");
    const InfoNpcShop& shop = shopOf(2);
    ASSERT_EQ(keysOf(shop), (std::vector<int>{0, 1}));
    // Price kind and value6 come from the shop type and not from the line: type 2 gives 3 and 402
    // although the line sent 9. The refresh test gets 403 for type 3 in the same way.
    EXPECT_EQ(shop.getShopData(1).priceKind, 3);
    EXPECT_EQ(shop.getShopData(1).value6, 402);
    EXPECT_EQ(shop.getShopData(1).price, 50);
    EXPECT_EQ(shop.getRefreshTime(), 100);
    EXPECT_EQ(shop.getRefreshCoolTime(), 30);

    // A type the player state keeps no shop of stores nothing and still calls back.
    answerTotal(5);
    EXPECT_EQ(handled([](auto done) { Shops::readTotalShop(static_cast<E_NpcShopType>(2), done); }), 1);
    EXPECT_EQ(::TownShops::GetTownShopInfo(5, 0, 0), nullptr);
}

TEST_F(TownShopMessagesTest, ASecretShopPurchaseSellsTheLineAndAnnouncesEveryFourthLineSoldOut) {
    InfoNpcShop& secret = shopOf(1);
    for (int key = 0; key < 4; ++key) secret.setShopData(key, 1, 401, key < 3 ? 0 : 1, 2, 0, 10);
    answerPurchase(1, 0, 500, 1);
    EXPECT_EQ(handled([](auto done) { Shops::buyTownShopItem(static_cast<E_NpcShopType>(1), 0, 0, 4, 401, done); }), 1);

    const std::string body = server.requests().at(0).body;
    const auto& sent = *flatbuffers::GetRoot<proto::proto_purchaseItemOfTownShop_v1>(body.data());
    EXPECT_EQ(static_cast<int>(sent.shop_type()), 1);
    EXPECT_EQ(sent.town_index(), 0u);
    EXPECT_EQ(sent.npc_number(), 0u);
    EXPECT_EQ(sent.line(), 4u);
    EXPECT_EQ(sent.reward_index(), 401u);
    EXPECT_EQ(UserInfo::getInstance().getGoods(2), 500u);
    EXPECT_EQ(secret.getShopData(3).count, 0);
    // The whole list is compared, so a changed order or an extra redraw fails here too.
    EXPECT_EQ(calls, (std::vector<std::string>{"topInfo", "addReward 1 401 1", "mailAlarm on",
                                               "sound sound/ui/ui_purchase.mp3"}));
    // The restock notice comes before the notice of the purchase.
    EXPECT_EQ(reports, (std::vector<std::string>{"Restocked|Sent to mail", "fitted|Bought"}));

    // Five lines with two sold out: nothing extra.
    calls.clear();
    reports.clear();
    secret.setShopData(4, 1, 401, 1, 2, 0, 10);
    for (int key = 0; key < 5; ++key) secret.setItemCount(key, key == 0 ? 0 : 1);
    answerPurchase(1, 0, 400, 1);
    handled([](auto done) { Shops::buyTownShopItem(static_cast<E_NpcShopType>(1), 0, 0, 2, 401, done); });
    EXPECT_EQ(reports, (std::vector<std::string>{"fitted|Bought"}));
}

TEST_F(TownShopMessagesTest, PurchaseFailuresShowTheirAlertAndChangeNothing) {
    const struct {
        std::uint8_t code;
        std::string shown;
    } cases[] = {{2, "Notice|No gems"}, {5, "Notice|Cannot buy"}, {30, "Notice|Guild only"}, {31, "Notice|Cannot buy"}};
    UserInfo::getInstance().setGoods(2, 70);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        reports.clear();
        // The refused reply still names 500 as the amount left. The gems must stay at 70.
        answerPurchase(1, c.code, 500, 1);
        EXPECT_EQ(handled([](auto done) { Shops::buyTownShopItem(static_cast<E_NpcShopType>(1), 0, 0, 1, 401, done); }),
                  1);
        EXPECT_EQ(reports, std::vector<std::string>{c.shown});
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(UserInfo::getInstance().getGoods(2), 70u);
    }
}

TEST_F(TownShopMessagesTest, APurchaseReplyWithoutTheAmountLeavesNoneOfTheCurrencyPaid) {
    // A town's own shop pays in the goods kind the reply names; the secret shop in gems.
    const struct {
        std::uint8_t type;
        int goodsKind;
    } cases[] = {{0, 1}, {1, 0}};
    UserInfo& user = UserInfo::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Both currencies are set anew for each case, so the check shows which one was emptied and
        // that the other was left alone.
        user.setGoods(1, 800);
        user.setGoods(2, 90);
        answerPurchase(c.type, 0, flatbuffers::nullopt, 1, c.goodsKind);
        EXPECT_EQ(handled([&c](auto done) { Shops::buyTownShopItem(static_cast<E_NpcShopType>(c.type), 0, 0, 1, 401, done); }),
                  1);
        // A missing amount is stored as 0. Type 0 with goods kind 1 drops from 800 to 0 and keeps
        // its 90 gems; type 1 loses the 90 gems and keeps the 800.
        EXPECT_EQ(user.getGoods(c.type == 0 ? 1 : 2), 0u);
        EXPECT_EQ(user.getGoods(c.type == 0 ? 2 : 1), c.type == 0 ? 90u : 800u);
    }
    // TearDown clears goods 2 only, so goods 1 is cleared here.
    user.setGoods(1, 0);
}

TEST_F(TownShopMessagesTest, ACostumePurchaseMarksTheCostumeOwnedAndAddsNoReward) {
    // The item has to be in the table before the purchase, so that the remaining amount of 9 has a
    // record to be counted under.
    auto* ticket = new InfoItem();
    ticket->setIdx(406);
    GameManager::getInstance().equipment().itemList.adopt(ticket);
    auto* costume = new InfoCostume();
    costume->setIdx(3001);
    // The pointer stays usable after the list adopts the costume, and the test reads the owned
    // mark through it.
    GameManager::getInstance().characters().costumeList.adopt(costume);
    answerPurchase(5, 0, 9, 1);
    // For this shop type the line argument carries the costume's index, 3001, and the reward index
    // is 0.
    handled([](auto done) { Shops::buyTownShopItem(static_cast<E_NpcShopType>(5), 0, 0, 3001, 0, done); });
    EXPECT_TRUE(costume->isExist());
    // The reply does contain a reward, but no addReward entry may appear: the costume itself is
    // what was bought.
    EXPECT_EQ(calls, (std::vector<std::string>{"topInfo", "costumeShop", "portrait 46 0 0",
                                               "sound sound/ui/ui_purchase.mp3"}));
    EXPECT_EQ(::TownShops::GetTownShopPriceExistCount(5), 9u);
}

TEST_F(TownShopMessagesTest, EachShopTypeSellsItsLineRedrawsItsOwnShopAndCountsOnlyEquipment) {
    MessageScreens& screens = PacketManager::screens();
    screens.drawTownShop = [this](bool) { calls.push_back("townShop"); };
    screens.drawEventCoinShop = [this](bool redraw) { calls.push_back(redraw ? "coinShop true" : "coinShop false"); };
    screens.drawGuildShop = [this] { calls.push_back("guildShop"); };
    screens.drawMultiShop = [this] { calls.push_back("multiShop"); };
    // Notes the hook's name and its four numbers in one string, so the arguments are checked
    // together with the order.
    const auto counter = [this](const char* name) {
        return [this, name](int type, int key, int kind, int amount) {
            calls.push_back(std::string(name) + " " + std::to_string(type) + " " + std::to_string(key) + " " +
                            std::to_string(kind) + " " + std::to_string(amount));
        };
    };
    screens.addEventQuestCount = counter("eventQuest");
    screens.addInternQuestCount = counter("internQuest");
    const std::string sound = "sound sound/ui/ui_purchase.mp3";
    const struct {
        int type;
        int rewardType;
        bool sellsLine;
        std::vector<std::string> calls;
    } cases[] = {
        {3, 5, true,
         {"topInfo", "addReward 5 401 1", "townShop", "multiShop", sound, "eventQuest 5 3 0 1", "internQuest 5 3 0 1"}},
        {4, 1, true, {"topInfo", "addReward 1 401 1", "townShop", "portrait 62 0 0", "multiShop", sound}},
        {10, 1, true, {"topInfo", "addReward 1 401 1", "coinShop true", "multiShop", sound}},
        {6, 1, false, {"topInfo", "addReward 1 401 1", "guildShop", "multiShop", sound}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        calls.clear();
        // The line starts with a count of 5. A purchase sells it as a whole, so the count checked
        // below is 0 and not 4.
        if (c.sellsLine) shopOf(c.type).setShopData(1, 1, 401, 5, 3, 0, 10);
        answerPurchase(static_cast<std::uint8_t>(c.type), 0, 7, c.rewardType);
        handled([type = c.type](auto done) {
            Shops::buyTownShopItem(static_cast<E_NpcShopType>(type), 0, 0, 2, 401, done);
        });
        EXPECT_EQ(calls, c.calls);
        if (c.sellsLine) EXPECT_EQ(shopOf(c.type).getShopData(1).count, 0) << "the line of the key sent minus one";
    }
}

TEST_F(TownShopMessagesTest, AnExchangePurchaseWritesTheSettingsItemAndNeverTheGems) {
    const struct {
        float setting;  // "unlucky_event_item"
        int item;
    } cases[] = {{77.9f, 77}, {0.0f, 0}};
    UserInfo& user = UserInfo::getInstance();
    for (const auto& c : cases) {
        // Both items enter the table before the first purchase, so each case finds the record its
        // setting points to.
        auto* item = new InfoItem();
        item->setIdx(c.item);
        GameManager::getInstance().equipment().itemList.adopt(item);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        GameManager::SetSettingValue(E_SETTING::UNLUCKY_EVENT_ITEM, c.setting);
        user.setGoods(2, 90);
        // Starting from 3, the count must end at 5. The reply's amount replaces the old count;
        // adding it would give 8.
        user.setItem(c.item, 3);
        answerPurchase(7, 0, 5, 1);
        handled([](auto done) { Shops::buyTownShopItem(static_cast<E_NpcShopType>(7), 0, 0, 1, 401, done); });
        EXPECT_EQ(user.getItemCount(c.item), 5u);
        EXPECT_EQ(user.getGoods(2), 90u);
        EXPECT_EQ(::TownShops::GetTownShopPriceExistCount(7), 5u);
        // Empties the item again, so the count of this case cannot be taken for that of another.
        user.setItem(c.item, 0);
    }
    GameManager::SetSettingValue(E_SETTING::UNLUCKY_EVENT_ITEM, 0.0f);
}

TEST_F(TownShopMessagesTest, TheEventShopReadFillsBothListsOrResetsTheDay) {
    const auto answerEventShop = [this](int code) {
        answer("GET", "/v0/user/event/readEventShop/123", [code](flatbuffers::FlatBufferBuilder& fbb) {
            const std::vector<Line> first{{1, 1, 2, 3, 4, 5}};
            const std::vector<Line> second{{2, 1, 2, 3, 4, 5}, {3, 1, 2, 3, 4, 5}};
            return proto::Createproto_readEventShopReplyDirect(fbb, &first, &second, code, 7200);
        });
    };
    UserInfo& user = UserInfo::getInstance();
    // 127 is the code that opens the event day here. Each reply has the same lists and time, so
    // the code alone makes the difference in the cases below.
    answerEventShop(127);
    EXPECT_EQ(handled([](auto done) { Shops::readEventShopList(done); }), 1);
    EXPECT_EQ(keysOf(*user.getEventShopList(0)), (std::vector<int>{1}));
    EXPECT_EQ(keysOf(*user.getEventShopList(1)), (std::vector<int>{2, 3}));
    EXPECT_EQ(user.getEventShopDayTime(), 7200.0);
    EXPECT_TRUE(user.getEventShopDayOpen());

    const struct {
        int code;
        std::vector<std::string> shown;
    } cases[] = {{13, {}}, {4, {"|Error 4"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        reports.clear();
        answerEventShop(c.code);
        EXPECT_EQ(handled([](auto done) { Shops::readEventShopList(done); }), 1);
        EXPECT_EQ(reports, c.shown);
        EXPECT_FALSE(user.getEventShopDayOpen());
        EXPECT_EQ(user.getEventShopDayTime(), 0.0);
        // Only the day is reset. The lines of the earlier read stay in the list.
        EXPECT_EQ(keysOf(*user.getEventShopList(1)), (std::vector<int>{2, 3}));
    }
}

TEST_F(TownShopMessagesTest, ATotalShopRefreshPaysByWhatTheReplySays) {
    UserInfo& user = UserInfo::getInstance();
    const struct {
        std::int32_t code;
        std::uint8_t paid;
        unsigned int gemsAfter;
        std::int32_t draws;
        std::vector<std::string> shown;
    } cases[] = {{127, 1, 250, 0, {}},
                 {127, 2, 250, 1, {}},
                 {2, 1, 250, 0, {"Notice|No gems"}},
                 {30, 1, 250, 0, {"Notice|No refresh left"}},
                 {0, 1, 250, 0, {"|Error 0"}}};
    user.setGoods(2, 90);
    for (const auto& c : cases) {
        // Code and kind together give each case its own number, such as 1271 and 1272 for the two
        // accepted ones.
        SCOPED_TRACE(c.code * 10 + c.paid);
        reports.clear();
        calls.clear();
        // The draw count is never reset between the cases, so the difference is what counts.
        const std::int32_t drawsBefore = user.getADSDrawCount();
        answer("PUT", "/v1/npc/totalShop", [&c](flatbuffers::FlatBufferBuilder& fbb) {
            const std::vector<Line> lines{{0, 1, 2, 3, 9, 40}};
            return proto::Createproto_updateTotalShopReplyDirect(fbb, c.code, 250, c.paid, 3, &lines, 60, 10);
        });
        EXPECT_EQ(handled([](auto done) {
                      Shops::refreshTotalShop(static_cast<E_NpcShopType>(3), proto::shopUpdateType(1), done);
                  }),
                  1);
        EXPECT_EQ(user.getGoods(2), c.gemsAfter);
        EXPECT_EQ(user.getADSDrawCount() - drawsBefore, c.draws);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "dailyQuest 1036 1"), c.draws);
        EXPECT_EQ(reports, c.shown);
    }
    // The line sent 9 as its price kind, but type 3 stores 403 in value6.
    EXPECT_EQ(shopOf(3).getShopData(0).value6, 403);
    const std::string body = server.requests().at(0).body;
    const auto& sent = *flatbuffers::GetRoot<proto::proto_updateTotalShop>(body.data());
    EXPECT_EQ(sent.shop_type(), 3u);
    EXPECT_EQ(static_cast<int>(sent.update_type()), 1);
}

TEST_F(TownShopMessagesTest, ThePensionAndTradeReadsStoreWhatTheServerCounts) {
    auto* card = new InfoShop();
    card->setIdx(4004);
    GameManager::getInstance().shop().shopList.adopt(card);
    answer("GET", "/v1/npc/shop/buycount/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        // Index 9999 is not in the shop table. Its entry must be skipped without spoiling the one
        // for 4004.
        const std::vector<flatbuffers::Offset<proto::proto_pensionInfo>> pensions{
            proto::Createproto_pensionInfo(fbb, 4004, 20, 10, true, 3600), proto::Createproto_pensionInfo(fbb, 9999, 1)};
        return proto::Createproto_readShopBuyCountReplyDirect(fbb, &pensions);
    });
    EXPECT_EQ(handled([](auto done) { Shops::readReadShopPension(done); }), 1);
    EXPECT_EQ(card->getDay(), 20);
    EXPECT_EQ(card->getReceivedDays(), 10);
    EXPECT_TRUE(card->getReceivedToday());
    EXPECT_EQ(card->getNextTakeTime(), 3600);

    answer("POST", "/v3/user/resource/exchange", [](flatbuffers::FlatBufferBuilder& fbb) {
        // Six different numbers, so two swapped fields cannot go unnoticed. They alternate between
        // a trade count and the ads left for it, for pieces, gold and zuvuvor in turn.
        return proto::Createproto_readExchangeReply(fbb, 1, 2, 3, 4, 5, 6);
    });
    EXPECT_EQ(handled([](auto done) { Shops::readTrade(done); }), 1);
    const UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ((std::vector<int>{user.pieceTradeCount, user.getPieceTradeAdsLeft(), user.goldTradeCount,
                                user.getGoldTradeAdsLeft(), user.zuvuvorTradeCount, user.getZuvuvorTradeAdsLeft()}),
              (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

}  // namespace
