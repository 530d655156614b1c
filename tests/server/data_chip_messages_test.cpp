/*
 * Exercises mounting, releasing, locking, rerolling and upgrading data chips through the client's
 * messages, then compares the reply codes with what the server's store holds. Chips exist either
 * as counted items or as a value in a socket of an owned piece, and many checks make sure that a
 * change moves a chip between the two without losing or doubling it. Chances in the tables are set
 * to 0 or 1 where the outcome matters, and the one random draw is checked against the set of kinds
 * it may give. Result 127 is success throughout; other codes are refusals or a failed upgrade.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/equipment/info_equip_data_chip.h"
#include "item_generated.h"
#include "net/messages/packet_manager_data_chip.h"
#include "reward_generated.h"
#include "server/equipment_messages_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using DataChip = PacketManager::DataChip;

constexpr int kChipSword = 1001;
// Both scroll numbers must match the values given for them in setting.json below, or the counts
// would watch the wrong items.
constexpr int kOptionScroll = 30101;
constexpr int kRareScroll = 30102;

// Chips of main type 1: 3111/3121 grade 1 with 3112/3122 their next grades; 3211 of type 2. An
// option change costs 3 scrolls; raising grade 1 always works and costs 2, grade 2 never does.
class DataChipMessagesTest : public EquipmentMessagesFixture {
protected:
    void SetUp() override {
        EquipmentMessagesFixture::SetUp();
        // Kind 3211 is alone in type 2, so a reroll of it can only give 3211 again. Kind 3123
        // gives grade 2 a next grade, so an upgrade from there fails by chance and not for want of
        // a target.
        sample.addFile("equipment_data_chip.json", R"([
            {"idx": 3111, "type_main": 1, "grade": 1, "option_change_prob": 0.5},
            {"idx": 3112, "type_main": 1, "grade": 2, "option_change_prob": 0.5},
            {"idx": 3121, "type_main": 1, "grade": 1, "option_change_prob": 0.5},
            {"idx": 3122, "type_main": 1, "grade": 2, "option_change_prob": 0.5},
            {"idx": 3123, "type_main": 1, "grade": 3, "option_change_prob": 0.5},
            {"idx": 3211, "type_main": 2, "grade": 1, "option_change_prob": 1}])");
        // The upgrade settings are named after the grade reached: grade2 covers raising a grade 1
        // chip, grade3 raising a grade 2 chip.
        sample.addFile("setting.json", R"([
            {"idx": "equipment_option_scroll", "value": 30101}, {"idx": "equipment_rare_scroll", "value": 30102},
            {"idx": "datachip_change_value", "value": 3},
            {"idx": "datachip_grade2_prob", "value": 1}, {"idx": "datachip_grade2_item_value", "value": 2},
            {"idx": "datachip_grade3_prob", "value": 0}, {"idx": "datachip_grade3_item_value", "value": 2}])");
        startWithPlayer();
        addRecord(kChipSword, 1, 9);
        sword = ownPiece(kChipSword, 9);
        CollectionStore::Piece piece = *equip->piece(kUser, sword);
        // A socket value of 1 means open and empty. Socket 1 is opened this way and socket 2 is
        // left locked. The piece is a copy, so the change counts only once updatePiece has written
        // it back.
        CollectionStore::setSocket(piece, 1, 1);
        ASSERT_TRUE(equip->updatePiece(kUser, piece));
    }

    // Sends and hands the verified reply to `read`.
    template <class Send, class Read>
    void exchange(Send send, Read read) {
        // Set before the null check in the callback, so an empty reply fails at once instead of
        // waiting for the pump to give up. The callback holds references to this frame, which
        // stays alive until the pump returns.
        bool answered = false;
        send([&](const char* reply) {
            answered = true;
            ASSERT_NE(reply, nullptr);
            read(reply);
        });
        ASSERT_TRUE(support::pumpMainThreadUntil([&answered] { return answered; }));
    }
    std::int32_t socketResult(bool mount, int chip, int socket, std::uint32_t uniqueId = 0) {
        // Stays at -1 when no reply could be read, which matches none of the expected codes.
        std::int32_t result = -1;
        // A unique id of 0 stands for the fixture's sword; another value, such as 999, is sent as
        // given.
        const std::uint32_t id = uniqueId ? uniqueId : sword;
        exchange(
            [&](auto done) {
                if (mount) {
                    DataChip::sendEquipMountSocket(id, chip, socket, done);
                } else {
                    DataChip::sendEquipReleaseSocket(id, chip, socket, done);
                }
            },
            [&](const char* body) {
                result = flatbuffers::GetRoot<proto::proto_updateUserEquipmentSocketReply>(body)->result();
            });
        return result;
    }
    std::int32_t socketOf(int socket) {
        // Reads the server's store and not the client's copy. The qualified name is needed because
        // this member hides the store's function of the same name.
        return CollectionStore::socketOf(*equip->piece(kUser, sword), socket);
    }
    std::int64_t count(int item) { return equip->itemCount(kUser, item); }

    std::uint32_t sword = 0;
};

TEST_F(DataChipMessagesTest, MountAndReleaseMoveTheChipBetweenTheItemsAndTheSocket) {
    ASSERT_TRUE(equip->setItemCount(kUser, 3111, 2));
    ASSERT_TRUE(equip->setItemCount(kUser, 3121, 1));
    // The steps build on each other: each row starts from the state the previous one left, so they
    // cannot be reordered. A refused step repeats the socket value and counts of the row before
    // it.
    const struct {
        bool mount;
        int chip;
        int socket;
        std::uint32_t uniqueId;
        std::int32_t result;
        std::int32_t socket1;
        std::int64_t held3111, held3121;
    } steps[] = {
        {true, 3211, 1, 0, 6, 1, 2, 1},       // not held
        {true, 3111, 2, 0, 20, 1, 2, 1},      // socket 2 is locked
        {true, 3111, 3, 0, 1, 1, 2, 1},       // no such socket
        {true, 3111, 1, 999, 1, 1, 2, 1},     // no such piece
        {true, 3111, 1, 0, 127, 3111, 1, 1},  // mounted
        {true, 3111, 1, 0, 6, 3111, 1, 1},    // already there
        {true, 3121, 1, 0, 127, 3121, 2, 0},  // replaced: the old chip comes back
        {false, 3111, 1, 0, 6, 3121, 2, 0},   // not the mounted chip
        {false, 3121, 1, 0, 127, 1, 2, 1},    // released
        {false, 3121, 1, 0, 6, 1, 2, 1},      // nothing mounted
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(step.chip) + (step.mount ? " mount" : " release"));
        EXPECT_EQ(socketResult(step.mount, step.chip, step.socket, step.uniqueId), step.result);
        // Checked after refusals too. Replacing 3111 by 3121, for example, must bring the count of
        // 3111 from 1 back to 2 and take 3121 from 1 to 0.
        EXPECT_EQ(socketOf(1), step.socket1);
        EXPECT_EQ(count(3111), step.held3111);
        EXPECT_EQ(count(3121), step.held3121);
    }
}

TEST_F(DataChipMessagesTest, TheLockFlipsTheKindAndTheLockReadListsIt) {
    addItem(3111, 1);
    for (const bool before : {false, true}) {
        // Starts with the state that is sent, so the check for the opposite fails if the reply is
        // never read.
        bool locked = before;
        exchange([&](auto done) { DataChip::sendDataChipLock(3111, before, done); },
                 [&](const char* body) { locked = DataChip::lockedAfter(body); });
        EXPECT_EQ(locked, !before);
        // Clears the client's flag so that a lock can only come back through the list read. In the
        // second round the kind is unlocked, and the flag must stay false.
        UserInfo::getInstance().getItem(3111)->setLock(false);
        exchange([](auto done) { DataChip::readUserDataChipLock(done); }, [](const char*) {});
        EXPECT_EQ(UserInfo::getInstance().getItem(3111)->getLock(), !before);
    }
}

TEST_F(DataChipMessagesTest, ALockedKindStaysLockedAfterTheServerRestarts) {
    addItem(3111, 1);
    bool locked = false;
    exchange([&](auto done) { DataChip::sendDataChipLock(3111, false, done); },
             [&](const char* body) { locked = DataChip::lockedAfter(body); });
    ASSERT_TRUE(locked);
    server->stop();
    start();
    // With the client's flag cleared and the server restarted, a true value can only come from
    // what was stored.
    UserInfo::getInstance().getItem(3111)->setLock(false);
    exchange([](auto done) { DataChip::readUserDataChipLock(done); }, [](const char*) {});
    EXPECT_TRUE(UserInfo::getInstance().getItem(3111)->getLock());
}

TEST_F(DataChipMessagesTest, AnOptionChangeDrawsAKindOfTheSameGradeAndType) {
    ASSERT_TRUE(equip->setItemCount(kUser, 3111, 1));
    ASSERT_TRUE(equip->setItemCount(kUser, kOptionScroll, 5));
    // Sends one reroll and returns the result with the index of the last item in the reply, or 0
    // if it lists none. Unique id 0 with socket 0 means a chip held among the items, not a mounted
    // one.
    const auto change = [&](std::uint32_t uniqueId, int socket, int chip) {
        std::pair<std::int32_t, std::int32_t> answered{-1, 0};
        exchange(
            [&](auto done) { DataChip::sendDataChipOptionChange(uniqueId, socket, chip, done); },
            [&](const char* body) {
                const auto* reply =
                    flatbuffers::GetRoot<proto::proto_updateUserEquipmentDataChipChangeOptionReply>(body);
                answered.first = reply->result();
                if (reply->items() && reply->items()->size() > 0)
                    answered.second = reply->items()->Get(reply->items()->size() - 1)->index();
            });
        return answered;
    };
    const auto [result, next] = change(0, 0, 3111);
    ASSERT_EQ(result, 127);
    // Both are grade 1 kinds of type 1, and the draw may return the kind it started with.
    EXPECT_TRUE(next == 3111 || next == 3121) << next;
    EXPECT_EQ(count(kOptionScroll), 2);
    // One chip went in and one came out, whichever kind was drawn, and the scrolls fell from 5 to
    // 2.
    EXPECT_EQ(count(3111) + count(3121), 1);
    EXPECT_EQ(count(next), 1);
    // Two scrolls left, three needed.
    EXPECT_EQ(change(0, 0, next).first, 51);
    // A chip the player does not hold there.
    ASSERT_TRUE(equip->setItemCount(kUser, kOptionScroll, 5));
    // Socket 1 is open but empty, so 3111 is not there to change. The next call names a kind the
    // table lacks and gets a different code.
    EXPECT_EQ(change(sword, 1, 3111).first, 6);
    EXPECT_EQ(change(0, 0, 9999).first, 50);

    // A mounted chip changes in its socket and no item count moves.
    CollectionStore::Piece piece = *equip->piece(kUser, sword);
    CollectionStore::setSocket(piece, 1, 3211);
    ASSERT_TRUE(equip->updatePiece(kUser, piece));
    const std::int64_t before = count(3211);
    // Needs 3 of the 5 scrolls. Had either refusal above taken its 3, only 2 would be left and
    // this would answer 51.
    EXPECT_EQ(change(sword, 1, 3211), (std::pair<std::int32_t, std::int32_t>{127, 3211}));
    EXPECT_EQ(socketOf(1), 3211);
    EXPECT_EQ(count(3211), before);
}

TEST_F(DataChipMessagesTest, AGradeChangeSpendsTheMaterialsWhateverTheOutcome) {
    ASSERT_TRUE(equip->setItemCount(kUser, 3111, 3));
    ASSERT_TRUE(equip->setItemCount(kUser, 3121, 1));
    ASSERT_TRUE(equip->setItemCount(kUser, 3122, 4));
    // Enough for two attempts at 2 scrolls each, one that succeeds and one that fails.
    ASSERT_TRUE(equip->setItemCount(kUser, kRareScroll, 4));
    // The materials as the popup hands them over: main type and index are what travel.
    InfoEquipDataChip first, second, third;
    // Returns the address of the caller's object, so the three chips must outlive the sends that
    // use them as materials.
    const auto chipOf = [](InfoEquipDataChip& chip, int idx, int grade) {
        chip.setIdx(idx);
        chip.setTypeMain(1);
        chip.setGrade(grade);
        return &chip;
    };
    const auto raise = [&](int chip, std::vector<const InfoEquipDataChip*> materials) {
        std::pair<std::int32_t, std::int32_t> answered{-1, 0};
        exchange([&](auto done) { DataChip::sendDataChipGradeChange(0, 0, chip, materials, done); },
                 [&](const char* body) {
                     const auto* reply =
                         flatbuffers::GetRoot<proto::proto_updateUserEquipmentDataChipGradeReply>(body);
                     answered.first = reply->result();
                     if (reply->rewards() && reply->rewards()->size() > 0) {
                         const auto* last = reply->rewards()->Get(reply->rewards()->size() - 1);
                         // A reward is a union, and this gives null for another kind of value,
                         // leaving the index at 0.
                         if (const auto* goods = last->value_as_proto_goodsResource())
                             answered.second = goods->index();
                     }
                 });
        return answered;
    };
    InfoEquipDataChip* a = chipOf(first, 3111, 1);
    InfoEquipDataChip* b = chipOf(second, 3121, 1);
    // The chip itself cannot be its own third material.
    EXPECT_EQ(raise(3111, {a, a, a}).first, 51);
    EXPECT_EQ(raise(3111, {a, b}).first, 51);
    EXPECT_EQ(count(3111), 3);
    // Grade 1 always rises here.
    EXPECT_EQ(raise(3111, {a, a, b}), (std::pair<std::int32_t, std::int32_t>{127, 3112}));
    EXPECT_EQ(count(3111), 0);
    EXPECT_EQ(count(3121), 0);
    EXPECT_EQ(count(3112), 1);
    EXPECT_EQ(count(kRareScroll), 2);
    // Grade 2 never does, and still takes its materials and scrolls.
    InfoEquipDataChip* c = chipOf(third, 3122, 2);
    EXPECT_EQ(raise(3122, {c, c, c}).first, 74);
    // A failed attempt takes the three materials but leaves the chip itself, so 4 becomes 1. The
    // last 2 scrolls go as well, and a further try is refused.
    EXPECT_EQ(count(3122), 1);
    EXPECT_EQ(count(kRareScroll), 0);
    EXPECT_EQ(raise(3122, {c, c, c}).first, 51);
}

}  // namespace
