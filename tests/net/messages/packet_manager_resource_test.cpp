/*
 * Runs the player resource read against a local server and checks what its reply writes into the
 * shared player, the client's request header and the log. A test scripts a reply for the account's
 * path, sets the user id that the path is built from, and then sends the read while pumping the
 * main thread, where the callback is awaited. Player, web client and game tables outlive a single
 * test, so the fixture clears them before and after each one.
 */
#include "net/messages/packet_manager_resource.h"

#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "account_generated.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "net/global.h"
#include "net/web_helper.h"
#include "platform/core/log.h"
#include "platform/io/user_default.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "support/temp_dir.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using support::ScriptedReply;

// The values a scripted reply carries; a test overrides just those it cares about. Apart from
// dungeon and adsLeft, which are both 3, the default numbers differ from each other, so a value
// stored in the wrong field shows up. The position also differs from the 30, 20 that reset leaves.
struct ResourceValues {
    int userIndex = 123;
    int loginToken = 77;
    unsigned gold = 5000;
    int level = 12;
    int exp = 340;
    unsigned ruby = 60;
    int inventoryBase = 100;
    int inventoryExtra = 20;
    int storageBase = 150;
    int attendDay = 4;
    std::string nickname = "Aria";
    int dungeon = 3;
    int x = 31;
    int y = 22;
    int tutorial = 9;
    unsigned dungeonFree = 2;
    unsigned dungeonPaid = 1;
    unsigned adsCount = 5;
    unsigned adsLeft = 3;
    std::vector<std::uint32_t> products;
};

// Builds a finished reply body from the values, ready to be served as it is.
std::string resourceReply(const ResourceValues& v) {
    return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
        // The string and the vector must be complete before the table builder starts, since
        // FlatBuffers cannot create them while a table is open.
        const auto nickname = fbb.CreateString(v.nickname);
        // An empty product list becomes a null offset and the field is left out, so the default
        // reply also covers a player for whom no products are sent.
        const auto products = v.products.empty() ? flatbuffers::Offset<flatbuffers::Vector<std::uint32_t>>()
                                                 : fbb.CreateVector(v.products);
        proto::proto_userResourceBuilder reply(fbb);
        reply.add_user_index(v.userIndex);
        reply.add_login_token(v.loginToken);
        reply.add_gold(v.gold);
        reply.add_account_level(v.level);
        reply.add_account_exp(v.exp);
        reply.add_ruby(v.ruby);
        reply.add_inventory_base(v.inventoryBase);
        reply.add_inventory_extra(v.inventoryExtra);
        reply.add_storage_base(v.storageBase);
        reply.add_attend_day(v.attendDay);
        reply.add_nickname(nickname);
        reply.add_field_dungeon_idx(v.dungeon);
        reply.add_field_x(v.x);
        reply.add_field_y(v.y);
        reply.add_tutorial_step(v.tutorial);
        reply.add_dungeon_free_count(v.dungeonFree);
        reply.add_dungeon_paid_count(v.dungeonPaid);
        reply.add_overtime_ads_count(v.adsCount);
        reply.add_overtime_ads_left(v.adsLeft);
        if (!products.IsNull()) reply.add_bought_products(products);
        return reply.Finish();
    });
}

// Only the body is set; everything else about the answer keeps the defaults of ScriptedReply.
ScriptedReply resourceAnswer(std::string body) {
    ScriptedReply reply;
    reply.body = std::move(body);
    return reply;
}

// Gives each test an empty player and a client aimed at its own local server. The reset runs on
// both sides of a test, so neither earlier state nor this test's state can leak through the
// singletons.
class ReadUserResourceTest : public testing::Test {
protected:
    void SetUp() override {
        loader_kit::reset();
        reset();
        web().SetBaseUrl(server.baseUrl());
        // The index and token start at 0, so the 123 and 77 seen later can only have come from the
        // reply.
        web().SetHeader(0, "1.0.0", "aos", 9295, 0);
        // The handler refers to this fixture object, so it must not be used after the test;
        // TearDown calls Global::Close while the fixture still exists.
        web().SetException([this](const GameWeb::data_onException&) { ++exceptions; });
    }
    void TearDown() override {
        Global::Close();
        // Removes a sink that a test left in place, as such a sink refers to a local list of that
        // test.
        platform::Log::setSink({});
        reset();
        loader_kit::reset();
    }

    static void reset() {
        UserInfo& info = user();
        info.setUserId("");
        info.setUserIdx(0);
        info.setNickname("");
        info.setCharacters({});
        // This start position is the base of the position test: its first case expects a reply of
        // 30, 20 to count as not having moved.
        info.fieldX = 30;
        info.fieldY = 20;
        info.fieldDungeonIdx = 0;
        info.prevFieldX = 0;
        info.prevFieldY = 0;
        info.prevFieldDungeonIdx = 0;
        info.setLocalLeaderEquip(0);
        // Walks over a copy, because removing an entry changes the very list being read.
        for (const CHATMSG& entry : std::vector<CHATMSG>(info.getBlockUser())) info.removeBlockUser(entry);
        info.zuvuvorDungeonFails.clear();
        info.boughtRubyProducts.clear();
    }

    static UserInfo& user() { return UserInfo::getInstance(); }
    static WebClient& web() { return *Global::Instance()->Web(); }

    // Sends the read and pumps until its callback ran; false when it never did.
    bool read() {
        bool answered = false;
        // A callback with a null reply does not count as answered, so read also returns false when
        // the callback ran without data.
        PacketManager::Resource::readUserResource([&](const char* reply) { answered = reply != nullptr; });
        return support::pumpMainThreadUntil([&] { return answered; });
    }

    testing_support::WritableDir writable;
    support::LoopbackServer server;
    int exceptions = 0;
};

// Follows one read from the request to the stored values, then checks with a second request that
// the new header is in use. The space in the user id shows that the id is encoded as part of the
// path.
TEST_F(ReadUserResourceTest, ReadGoesOutAsAPathPartAndItsReplyFillsThePlayer) {
    const std::string path = "/v6/user/resource/" + WebHelper::UrlEncode("a b");
    server.route("GET", path, resourceAnswer(resourceReply({})));
    // The second request is made as "v0/next", and the client appends the player index. This route
    // therefore matches only after the reply's index 123 has reached the header.
    server.route("GET", "/v0/next/123", resourceAnswer(resourceReply({})));
    user().setUserId("a b");
    // The hero exists only in the game tables, and the player's own list is empty. Finding it in
    // that list afterwards shows that the list was filled from the tables.
    auto* hero = new InfoUnit();
    CharacterTableValues values;
    values.idx = 101;
    hero->setTableData(values);
    GameManager::getInstance().characters().characterList.adopt(hero);
    auto& store = platform::UserDefault::getInstance();
    // The block list and the leader slot come from local storage and not from the reply, so they
    // must be stored before the read is sent.
    store.setStringForKey("chatblocklist", R"([{"userName":"Troll"}])");
    store.setIntegerForKey("localLeaderEquipSlotIdx", 4);
    // Taken before the read because the reply changes the header; the read itself must still go
    // out with the old one.
    const std::string queryBefore = web().makeHeaderQueryString();

    ASSERT_TRUE(read());

    const std::vector<support::RecordedRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, path);
    // The literal path backs up the check above, which uses the same encoder as the test's route
    // and could not notice a wrong encoding.
    EXPECT_EQ(requests[0].path, "/v6/user/resource/a%20b");
    // The client's string starts with the question mark, while the recorded query does not include
    // it.
    EXPECT_EQ("?" + requests[0].query, queryBefore);
    EXPECT_TRUE(requests[0].body.empty());

    UserInfo& info = user();
    EXPECT_EQ(info.getUserIdx(), 123);
    // Goods 1 holds the reply's gold and goods 2 its ruby.
    EXPECT_EQ(info.getGoods(1), 5000u);
    EXPECT_EQ(info.getGoods(2), 60u);
    EXPECT_EQ(info.getAccountLevel(), 12);
    EXPECT_EQ(info.getAccountExp(), 340);
    EXPECT_EQ(info.getNickname(), "Aria");
    EXPECT_EQ(info.inventoryBase, 100);
    EXPECT_EQ(info.inventoryExtra, 20);
    EXPECT_EQ(info.storageBase, 150);
    EXPECT_EQ(info.attendDay, 4);
    EXPECT_EQ(info.tutorialStep, 9);
    EXPECT_EQ(info.getDungeonFreeCount(), 2);
    EXPECT_EQ(info.getDungeonPaidCount(), 1);
    EXPECT_EQ(info.getOvertimeAdsCount(), 5);
    EXPECT_EQ(info.getOvertimeAdsLeft(), 3);
    // The three local loads ran.
    EXPECT_TRUE(info.isExistBlockUser("Troll"));
    ASSERT_EQ(info.getCharacter().size(), 1u);
    EXPECT_EQ(info.getCharacter().front()->getIdx(), 101);
    EXPECT_EQ(info.getLocalLeaderEquip(), 4);
    // The list was emptied by reset, so its 50 entries come from the load that the reply starts.
    EXPECT_EQ(info.zuvuvorDungeonFails.size(), 50u);

    // Every later request carries the index and token of the reply.
    const std::string query = web().makeHeaderQueryString();
    EXPECT_NE(query.find("&&useridx=123"), std::string::npos) << "the header was not set";
    EXPECT_NE(query.find("&&loginToken=77"), std::string::npos) << "the header was not set";
    bool next = false;
    web().SendDirectRead("v0/next", [&](const char*, std::size_t) { return next = true; });
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return next; }));
    EXPECT_EQ("?" + server.requests().back().query, query);
}

// The cases build on each other, each starting where the previous one ended. Moving to x 35
// remembers 30 and leaves the old y at 0, since y did not change. Moving to y 26 then remembers 20
// and keeps the 30. That move also stores dungeon 4 as the previous one although the dungeon
// stayed the same, so a move along either axis is enough to record it.
TEST_F(ReadUserResourceTest, PositionRemembersOnlyACoordinateThatMoved) {
    const struct {
        const char* what;
        int x, y, dungeon;
        int prevX, prevY, prevDungeon;
    } cases[] = {
        {"same place", 30, 20, 0, 0, 0, 0},
        {"moved along x", 35, 20, 4, 30, 0, 0},
        {"moved along y, same dungeon", 35, 26, 4, 30, 20, 4},
        {"back to the origin", 0, 0, 0, 35, 26, 4},
    };
    for (const auto& c : cases) {
        ResourceValues values;
        values.x = c.x;
        values.y = c.y;
        values.dungeon = c.dungeon;
        server.route("GET", "/v6/user/resource/acc", resourceAnswer(resourceReply(values)));
        user().setUserId("acc");
        ASSERT_TRUE(read()) << c.what;
        EXPECT_EQ(user().fieldX, c.x) << c.what;
        EXPECT_EQ(user().fieldY, c.y) << c.what;
        EXPECT_EQ(user().fieldDungeonIdx, c.dungeon) << c.what;
        EXPECT_EQ(user().prevFieldX, c.prevX) << c.what;
        EXPECT_EQ(user().prevFieldY, c.prevY) << c.what;
        EXPECT_EQ(user().prevFieldDungeonIdx, c.prevDungeon) << c.what;
    }
}

// Reading 5, 9, 7, 9 from the back, both 9s are already held, so 7 is added first and then 5. The
// held 9 keeps its place at the front.
TEST_F(ReadUserResourceTest, BoughtProductsAreAddedLastToFirstOnceEach) {
    ResourceValues values;
    values.products = {5, 9, 7, 9};
    server.route("GET", "/v6/user/resource/acc", resourceAnswer(resourceReply(values)));
    user().setUserId("acc");
    user().boughtRubyProducts = {9};
    ASSERT_TRUE(read());
    EXPECT_EQ(user().boughtRubyProducts, (std::vector<int>{9, 7, 5}));
}

// The screens add the two sizes together (the bag's count line, the free space the sweeps and
// the shop take), so a reply's sizes are kept where that sum fits and never below 0.
TEST_F(ReadUserResourceTest, BagSizesStayWhereTheirSumFits) {
    // Two halves add up to one less than the largest int, so even when both sizes are cut to this
    // limit their sum cannot overflow.
    constexpr int kHalf = std::numeric_limits<int>::max() / 2;
    struct Case {
        int base, extra;
        int keptBase, keptExtra;
    };
    // The first case passes unchanged, the second is cut from above and the third raised to 0 from
    // below, with the smallest int included.
    const Case cases[] = {
        {120, 30, 120, 30},
        {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), kHalf, kHalf},
        {-5, std::numeric_limits<int>::min(), 0, 0},
    };
    std::vector<std::string> lines;
    platform::Log::setSink([&lines](const platform::LogLine& line) { lines.emplace_back(line.text); });
    user().setUserId("acc");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << " + " << c.extra);
        ResourceValues values;
        values.inventoryBase = c.base;
        values.inventoryExtra = c.extra;
        server.route("GET", "/v6/user/resource/acc", resourceAnswer(resourceReply(values)));
        ASSERT_TRUE(read());
        EXPECT_EQ(user().inventoryBase, c.keptBase);
        EXPECT_EQ(user().inventoryExtra, c.keptExtra);
    }
    // The sink writes into the local list, so it is taken away before the list is counted and goes
    // out of scope.
    platform::Log::setSink({});
    // Each corrected size logs one line: none in the first case and two in each of the others,
    // which makes 4.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("readUserResource: inventory_") != std::string::npos;
                            }),
              4);
}

// A reply without any fields is still a valid one and the callback runs. Its numbers read as 0 and
// its name as absent, and these overwrite what was there: the old nickname becomes empty, and the
// index 55 in the header becomes 0 instead of surviving.
TEST_F(ReadUserResourceTest, AbsentFieldsWriteZeroAndAZeroIndexClearsTheHeader) {
    web().SetHeader(55, "1.0.0", "aos", 9295, 66);
    user().setNickname("Old");
    server.route("GET", "/v6/user/resource/acc",
                 resourceAnswer(support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                     return proto::proto_userResourceBuilder(fbb).Finish();
                 })));
    user().setUserId("acc");
    ASSERT_TRUE(read());
    EXPECT_EQ(user().getUserIdx(), 0);
    EXPECT_EQ(user().getNickname(), "");
    EXPECT_EQ(user().getGoods(1), 0u);
    EXPECT_TRUE(user().boughtRubyProducts.empty());
    // The separator after the 0 is part of the search, so the 0 has to be the whole index.
    EXPECT_NE(web().makeHeaderQueryString().find("&&useridx=0&&"), std::string::npos);
}

TEST_F(ReadUserResourceTest, RefusedReplyIsLoggedWithItsPathAndChangesNothing) {
    std::vector<std::string> lines;
    platform::Log::setSink([&lines](const platform::LogLine& line) { lines.push_back(line.text); });
    // These bytes do not form a readable FlatBuffers message, as the root offset alone points far
    // outside the 64 bytes.
    server.route("GET", "/v6/user/resource/acc", resourceAnswer(std::string(64, '\xff')));
    user().setUserId("acc");
    user().setNickname("Kept");
    bool called = false;
    PacketManager::Resource::readUserResource([&](const char*) { called = true; });
    // The callback must not run for a refused reply, so there is nothing to wait for but the log
    // line. Once it has appeared, the checks below can tell that the player was left alone.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] {
        for (const std::string& line : lines)
            if (line.find("v6/user/resource") != std::string::npos) return true;
        return false;
    }));
    EXPECT_FALSE(called);
    EXPECT_EQ(user().getNickname(), "Kept");
    EXPECT_EQ(user().getUserIdx(), 0);
    // The log names the request's path but must leave out the account id that ends it. No line may
    // contain "acc" anywhere, so a message using a word such as "account" would fail here as well.
    for (const std::string& line : lines) EXPECT_EQ(line.find("acc"), std::string::npos) << line;
}

}  // namespace
