// The egg and carrot dungeons and the monster park against the local server: the reads answer
// the store's records and counts, a sweep is free, then for gems, then refused, a pet dungeon
// ticket gives the free sweeps back, and a park sweep repeats the highest floor reached with the
// rewards its chances draw.
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "collection_store.h"
#include "content_clears_generated.h"
#include "counter_store.h"
#include "dungeon_entries_generated.h"
#include "net/messages/packet_manager_content_clears.h"
#include "net/messages/packet_manager_dungeons.h"
#include "net/messages/packet_manager_timers.h"
#include "server/message_server_fixture.h"
#include "state/user_info.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Dungeons = PacketManager::Dungeons;

// The helpers send one request each through the client and copy the reply's fields into a plain
// struct before calling done(body), so tests compare ordinary values after the wait.
class PetParkServerTest : public MessageServerFixture {
protected:
    // Both kinds of dungeon get one free sweep. The first paid one costs 50 gems, and each further
    // one adds the increment, so the second paid pet sweep costs 75.
    void SetUp() override {
        MessageServerFixture::SetUp();
        sample.addFile("setting.json", R"([{"idx": "pet_dungeon_respawn_count", "value": 1},
            {"idx": "pet_dungeon_respawn_gem", "value": 50}, {"idx": "pet_dungeon_respawn_increment", "value": 25},
            {"idx": "monster_dungeon_respawn_count", "value": 1}, {"idx": "monster_dungeon_respawn_gem", "value": 50},
            {"idx": "monster_dungeon_respawn_increment", "value": 10}])");
        sample.addFile("pet.json", R"([{"id": 101, "rid": 101}])");
        sample.addFile("start_pet_dungeon.json", R"([{"kind": 1, "best": 12345, "sweep": 7}])");
        // Chances of 1 and 0 make the draw certain: floors 1 and 3 give the low and high rewards,
        // items 257 and 259, and floor 2 gives the middle one, 258.
        sample.addFile("dungeon_monster.json", R"([
            {"idx": 1, "level": 15, "per_low": 1, "per_middle": 0, "per_high": 1},
            {"idx": 2, "level": 20, "per_low": 0, "per_middle": 1, "per_high": 0},
            {"idx": 3, "level": 25, "per_low": 1, "per_middle": 0, "per_high": 1}])");
    }
    void TearDown() override {
        // UserInfo is one instance for the whole process, so dungeon state left in it would carry
        // over into the next test.
        UserInfo& user = UserInfo::getInstance();
        user.eggDungeon = {};
        user.carrotDungeon = {};
        user.monParkDungeon = {};
        user.setMonParkClearStage(0);
        MessageServerFixture::TearDown();
    }

    // One entry of the read's counts. Kind 1 is the egg dungeon and kind 2 the carrot dungeon.
    struct PetEntry {
        int kind = 0;
        int freeUsed = 0;
        int paidMade = 0;
        int best = 0;
        int sweep = 0;
    };
    // Returns the entries in the order the reply lists them and writes the reply's timer to
    // seconds, which is left untouched if no reply is handled.
    std::vector<PetEntry> readPets(int& seconds) {
        std::vector<PetEntry> entries;
        EXPECT_TRUE(answered([&](auto done) {
            Dungeons::readDungeonPet([&entries, &seconds, done](const char* body) {
                const auto* reply = flatbuffers::GetRoot<proto::proto_readPetDungeonReply>(body);
                seconds = reply->timer();
                for (const proto::proto_petDungeonCount* c : *reply->counts())
                    entries.push_back({c->kind(), c->free_count(), c->paid_count(), c->best_record(), c->sweep_amount()});
                done(body);
            });
        }));
        return entries;
    }

    // The -1 defaults set an unfilled field apart from a real 0, which is a valid answer for the
    // gems a free sweep spends.
    struct Swept {
        int result = -1;
        int spent = -1;
        int freeUsed = -1;
        int paidMade = -1;
        int index = -1;
        int count = -1;
    };
    Swept sweepEgg(int pet) {
        Swept got;
        EXPECT_TRUE(answered([&](auto done) {
            Dungeons::clearDungeonEgg(pet, 0, true, [&got, done](const char* body) {
                const auto* r = flatbuffers::GetRoot<proto::proto_clearPetDungeonReply>(body);
                // The braces fill Swept by position, so this order must follow the order of the
                // struct's fields.
                got = {r->result(), r->gems_spent(), r->free_count(), r->paid_count(), r->reward_index(), r->reward_count()};
                done(body);
            });
        }));
        return got;
    }

    struct ParkSwept {
        int result = -1;
        unsigned gems = 0;
        int freeUsed = -1;
        int paidMade = -1;
        std::vector<int> items;
    };
    // The floor is what the client names in its request; the floor actually swept is the server's
    // choice, as the park test shows.
    ParkSwept sweepPark(unsigned floor) {
        ParkSwept got;
        EXPECT_TRUE(answered([&](auto done) {
            PacketManager::ContentClears::sweepDungeonMonster(
                floor,
                [&got, done](const char* body) {
                    const auto* r = flatbuffers::GetRoot<proto::proto_clearDungeonMonsterReply>(body);
                    got = {r->result(), r->gems(), r->entries_used(), r->paid_entries(), {}};
                    // A FlatBuffers vector that was not written reads as null, and the item list
                    // then stays empty.
                    if (const auto* list = r->rewards()) {
                        for (const proto::proto_totalResourceInfo* entry : *list)
                            got.items.push_back(entry->value_as_proto_goodsResource()->index());
                    }
                    done(body);
                },
                [] {});
        }));
        return got;
    }

    // Writes the highest floor reached straight into the store, in place of playing the floors.
    // The park test calls it while the server is running, and the next request already sees the
    // new stage.
    void storeParkStage(std::int64_t stage) {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        CounterStore(*store).set(kUser, "monster_park_stage", 0, stage);
    }
};

TEST_F(PetParkServerTest, TheReadAnswersBothPetDungeonsWithANewPlayersStartRecordAndTheWeeksSecondsLeft) {
    seedPlayer(0, 0);
    start();
    int seconds = 0;
    const std::vector<PetEntry> entries = readPets(seconds);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].kind, 1);
    EXPECT_EQ(entries[0].best, 12345);
    EXPECT_EQ(entries[0].sweep, 7);
    EXPECT_EQ(entries[1].kind, 2);
    EXPECT_EQ(entries[1].best, 0);
    EXPECT_GT(seconds, 0);
    // The timer may show at most one week, 7 * 86400 = 604800 seconds.
    EXPECT_LE(seconds, 7 * 86400);
}

// Starts with 60 gems: the free sweep spends none, the first paid one takes 50 and leaves 10, and
// the next would cost 75 and is refused without a charge.
TEST_F(PetParkServerTest, AnEggSweepIsFreeThenPaidThenRefusedAndATicketGivesTheFreeOneBack) {
    seedPlayer(0, 60);
    start();
    int seconds = 0;
    readPets(seconds);
    const Swept free = sweepEgg(101);
    EXPECT_EQ(free.result, 127);
    EXPECT_EQ(free.spent, 0);
    EXPECT_EQ(free.freeUsed, 1);
    EXPECT_EQ(free.index, 101);
    EXPECT_EQ(free.count, 7);
    const Swept paid = sweepEgg(101);
    EXPECT_EQ(paid.result, 127);
    EXPECT_EQ(paid.spent, 50);
    EXPECT_EQ(paid.paidMade, 1);
    EXPECT_EQ(holdings().gems, 10u);
    // 50 + 25 gems are more than the 10 left.
    EXPECT_EQ(sweepEgg(101).result, 2);
    EXPECT_EQ(holdings().gems, 10u);

    // The temporary store lives until the end of the full statement, long enough for the call made
    // on it, and is closed before the ticket is sent.
    ASSERT_TRUE(CollectionStore(*openStore()).setItemCount(kUser, 1104, 1));
    EXPECT_TRUE(answered([](auto done) { PacketManager::Timers::sendUseTicket(1104, done); }));
    EXPECT_EQ(CollectionStore(*openStore()).itemCount(kUser, 1104), 0);
    const Swept again = sweepEgg(101);
    EXPECT_EQ(again.result, 127);
    EXPECT_EQ(again.spent, 0);
    // The count is 1 and not 2: the ticket took the used free sweep back to 0, and this sweep used
    // it again.
    EXPECT_EQ(again.freeUsed, 1);
}

// Uses 1000 gems so that neither refusal can come from the price.
TEST_F(PetParkServerTest, ASweepWithoutARecordOrOfAPetOutsideTheTableIsRefused) {
    seedPlayer(0, 1000);
    start();
    int seconds = 0;
    readPets(seconds);
    int result = -1;
    EXPECT_TRUE(answered([&result](auto done) {
        Dungeons::clearDungeonCarrot({}, true, [&result, done](const char* body) {
            result = flatbuffers::GetRoot<proto::proto_clearPetDungeonReply>(body)->result();
            done(body);
        });
    }));
    EXPECT_EQ(result, 2) << "the carrot dungeon has no record";
    // Pet 999 is not in the table: the server answers no reply to read, and pays nothing.
    bool replied = false;
    Dungeons::clearDungeonEgg(999, 0, true, [&replied](const char*) { replied = true; }, [] {});
    // Without waiting for the traffic to finish, a false flag could just mean that a reply had not
    // arrived yet.
    settle();
    EXPECT_FALSE(replied);
    EXPECT_EQ(holdings().gems, 1000u);
    // Reads the counts from the server again before looking at UserInfo, so the 0 shows that the
    // rejected pet did not use up the free sweep.
    readPets(seconds);
    EXPECT_EQ(UserInfo::getInstance().eggDungeon.freeUsed, 0);
}

// Follows one player through three sweeps: refused with no floor reached, free once floor 3 is
// stored, then refused for want of gems.
TEST_F(PetParkServerTest, AParkSweepRepeatsTheHighestFloorReachedWithItsChancesThenCostsGems) {
    seedPlayer(0, 40);
    start();
    EXPECT_EQ(sweepPark(1).result, 2) << "nothing cleared yet";
    storeParkStage(3);
    // Brings the stored stage into the client, whose value is checked on the next line.
    EXPECT_TRUE(answered([](auto done) { Dungeons::readDungeonMonPark(done); }));
    EXPECT_EQ(UserInfo::getInstance().getMonParkClearStage(), 3);
    // The client names floor 2, whose chances would draw 258; floor 3 is swept.
    const ParkSwept free = sweepPark(2);
    EXPECT_EQ(free.result, 127);
    // A count of 1 also shows that the refused first sweep did not use the free entry.
    EXPECT_EQ(free.freeUsed, 1);
    EXPECT_EQ(free.items, (std::vector<int>{257, 259}));
    // Looks in the store as well, since the reply alone would not prove that the reward was
    // granted.
    EXPECT_EQ(CollectionStore(*openStore()).itemCount(kUser, 257), 1);
    // The paid sweep's 50 gems are more than the 40 held.
    const ParkSwept refused = sweepPark(3);
    EXPECT_EQ(refused.result, 2);
    EXPECT_EQ(refused.gems, 40u);
    // The refused sweep is not counted as a paid one, so it does not raise the price of the next.
    EXPECT_EQ(refused.paidMade, 0);
}

}  // namespace
