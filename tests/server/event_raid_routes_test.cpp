// The event raid against the local server: attacks spend what the store holds, levels clear and
// leave one reward each, and the read shows the player's heroes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "collection_store.h"
#include "event_games_generated.h"
#include "event_store.h"
#include "net/messages/event_contents_fixture.h"
#include "net/messages/packet_manager_event_games.h"
#include "server/message_server_fixture.h"
#include "support/main_thread_pump.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using EventGames = PacketManager::EventGames;

// Must match event_boss_raid_item in the setting table, since the store is stocked and checked
// under this number.
constexpr std::int32_t kRaidItem = 50101;

// One raid reply flattened into plain values, so a whole answer can be compared at once. The
// defaults are what a test expects of any field it does not name.
struct Seen {
    std::int32_t result = -1;
    std::uint32_t level = 0;
    std::uint32_t maxHp = 0;
    std::uint32_t hp = 0;
    std::int32_t held = 0;
    std::uint32_t quest = 0;
    bool ready = false;
    std::size_t heroes = 0;
    // Compares every member, including the ones an expectation leaves out: a reply with heroes in
    // it would fail against an expected value that does not mention them.
    bool operator==(const Seen&) const = default;
};

class EventRaidServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        sample.addFile("setting.json", R"([{"idx": "event_boss_raid_item", "value": 50101}])");
        // The last level has 0 hp. It is where the raid comes to rest after level 2, and reaching
        // it does not count as one more cleared level.
        sample.addFile("event_boss_raid.json",
                       R"([{"level": 1, "hp": 30000}, {"level": 2, "hp": 20000}, {"level": 3, "hp": 0}])");
    }
    void TearDown() override {
        event_contents::resetPlayerValues();
        MessageServerFixture::TearDown();
    }
    // Writes straight to the store, before the server is started in the test. A failed ASSERT
    // returns from this helper alone.
    void holdItems(std::int32_t count) {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        ASSERT_TRUE(CollectionStore(*store).setItem(kUser, {3, kRaidItem, count}));
    }
    // The raid reply the send was answered with.
    template <class Send>
    Seen seen(Send send) {
        Seen got;
        bool called = false;
        send([&](const char* reply) {
            called = true;
            const auto* answer = flatbuffers::GetRoot<proto::proto_eventBossRaidReply>(reply);
            got.result = answer->result();
            // A reply without a boss gives null here, and level, maxHp and hp then keep their
            // zeros.
            if (const auto* boss = answer->boss()) {
                got.level = boss->level();
                got.maxHp = boss->max_hp();
                got.hp = boss->hp();
            }
            got.held = answer->held_items();
            got.quest = answer->quest_progress();
            got.ready = answer->reward_ready();
            got.heroes = answer->heroes() != nullptr ? answer->heroes()->size() : 0;
        });
        EXPECT_TRUE(support::pumpMainThreadUntil([&called] { return called; }));
        return got;
    }
    // Sends one claim and returns its code: 127 when a cleared level's reward is paid, 10 when
    // none is waiting, -1 if no reply came.
    std::int32_t claimed() {
        std::int32_t result = -1;
        bool called = false;
        EventGames::getRewardEventRaid([&](const char* reply) {
            called = true;
            result = flatbuffers::GetRoot<proto::proto_eventGameResultReply>(reply)->result();
        });
        EXPECT_TRUE(support::pumpMainThreadUntil([&called] { return called; }));
        return result;
    }
};

// The steps build on one another: the items left, the boss's hp and the unclaimed rewards all
// carry over from one attack to the next.
TEST_F(EventRaidServerTest, AttacksSpendTheHeldItemsClearLevelsAndEachClearedLevelPaysOnce) {
    holdItems(7);
    start();
    EXPECT_EQ(seen([](auto done) { EventGames::readEventRaid(done); }),
              (Seen{.result = 127, .level = 1, .maxHp = 30000, .hp = 30000, .held = 7}));
    EXPECT_EQ(claimed(), 10);

    // More than the store holds is refused and spends nothing.
    EXPECT_EQ(seen([](auto done) { EventGames::updateEventRaid(8, done); }).result, 6);
    // An attack with no items is refused with the same code as one with too many.
    EXPECT_EQ(seen([](auto done) { EventGames::updateEventRaid(0, done); }).result, 6);
    // Four items do 40,000 damage, 10,000 each. 30,000 of it clears level 1 and the remaining
    // 10,000 carries over, taking level 2 from 20,000 to 10,000. Three of the seven items are
    // left.
    EXPECT_EQ(seen([](auto done) { EventGames::updateEventRaid(4, done); }),
              (Seen{.result = 127, .level = 2, .maxHp = 20000, .hp = 10000, .held = 3, .quest = 4, .ready = true}));
    // The last three items do 30,000, more than the 10,000 level 2 had left. The excess has
    // nothing to hit on level 3, yet all three items are spent and quest progress reaches 7.
    EXPECT_EQ(seen([](auto done) { EventGames::updateEventRaid(3, done); }),
              (Seen{.result = 127, .level = 3, .maxHp = 0, .hp = 0, .held = 0, .quest = 7, .ready = true}));
    // Levels 1 and 2 were cleared, so two claims pay and the third finds nothing. Rewards pile up
    // until claimed: both were still waiting after the second attack.
    EXPECT_EQ(claimed(), 127);
    EXPECT_EQ(claimed(), 127);
    EXPECT_EQ(claimed(), 10);
    EXPECT_FALSE(seen([](auto done) { EventGames::readEventRaid(done); }).ready);
    {
        // Looks past the replies at the stored rows: no items left, and the spent counter equal to
        // the 4 + 3 items of the two accepted attacks, without the refused 8.
        std::unique_ptr<PlayerStore> store = openStore();
        EXPECT_EQ(CollectionStore(*store).itemCount(kUser, kRaidItem), 0);
        EXPECT_EQ(EventStore(*store).value(kUser, "raid_items_spent"), 7);
    }
}

}  // namespace
