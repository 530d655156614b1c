/*
 * Sends the client's equipment lock and socket-unlock messages and checks both the reply and the
 * piece the server has stored. Each test sets up a player, an item record and an owned piece
 * through the fixture, sends through one helper that pumps the main thread until a reply has been
 * read, then looks the piece up on the server side. Calls within a test share one sword, so what a
 * call expects depends on the calls before it.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "equipment_generated.h"
#include "item_generated.h"
#include "net/messages/packet_manager_data_chip.h"
#include "net/messages/packet_manager_equipment_lock.h"
#include "server/equipment_messages_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using EquipmentLock = PacketManager::EquipmentLock;
using DataChip = PacketManager::DataChip;

constexpr int kPopupSword = 1001;

class EquipmentPopupMessagesTest : public EquipmentMessagesFixture {
protected:
    // Sends and hands the verified reply to `read`; false when none came.
    template <class Send, class Read>
    bool replied(Send send, Read read) {
        bool answered = false;
        send([&](const char* reply) {
            // A null reply leaves the flag unset, so the wait goes on and read is never handed a
            // null pointer.
            if (reply == nullptr) return;
            answered = true;
            read(reply);
        });
        return support::pumpMainThreadUntil([&answered] { return answered; });
    }
};

TEST_F(EquipmentPopupMessagesTest, TheLockAnswersTheFlagItHeldAndFlipsIt) {
    startWithPlayer();
    addRecord(kPopupSword, 1);
    const std::uint32_t sword = ownPiece(kPopupSword, 3);
    // The rounds run on the same piece: false stores it locked, true stores it unlocked, and false
    // locks it again.
    for (const bool lockedBefore : {false, true, false}) {
        bool locked = false;
        ASSERT_TRUE(replied([&](auto done) { EquipmentLock::sendEquipLock(sword, lockedBefore, done); },
                            [&](const char* reply) { locked = EquipmentLock::lockedAfter(reply); }));
        // The client reads an absent or 0 byte as locked.
        EXPECT_EQ(locked, !lockedBefore);
        EXPECT_EQ(equip->piece(kUser, sword)->locked, !lockedBefore);
    }
    // A piece the player does not hold is refused and nothing is stored.
    std::int32_t result = 127;
    // result starts at 127, so the last check passes only if the reply was read and carried
    // another value.
    ASSERT_TRUE(
        replied([&](auto done) { EquipmentLock::sendEquipLock(sword + 50, false, done); },
                [&](const char* reply) {
                    result = flatbuffers::GetRoot<proto::proto_updateUserEquipmentLockReply>(reply)->result();
                }));
    EXPECT_NE(result, 127);
}

TEST_F(EquipmentPopupMessagesTest, AnUnlockOpensALockedSocketOnceAndAnswersTheGold) {
    startWithPlayer(900);
    addRecord(kPopupSword, 1);
    const std::uint32_t sword = ownPiece(kPopupSword, 9);
    const auto unlock = [&](std::uint32_t uniqueId, int socket) {
        // A missing reply leaves -1, which matches none of the expected results; ASSERT_TRUE
        // cannot be used in a lambda that returns a value.
        std::pair<std::int32_t, std::uint32_t> answer{-1, 0};
        EXPECT_TRUE(replied([&](auto done) { DataChip::sendEquipUnLockSocket(uniqueId, socket, done); },
                            [&](const char* reply) {
                                const auto* table =
                                    flatbuffers::GetRoot<proto::proto_updateUserEquipmentUnlockSocketReply>(
                                        reply);
                                answer = {table->result(), table->gold()};
                            }));
        return answer;
    };
    // The sample tables set no price: the unlock is free.
    EXPECT_EQ(unlock(sword, 2), (std::pair<std::int32_t, std::uint32_t>{127, 900}));
    EXPECT_EQ(CollectionStore::socketOf(*equip->piece(kUser, sword), 2), 1);
    // The call above already opened socket 2, so the repeat gets 1 instead of 127.
    EXPECT_EQ(unlock(sword, 2).first, 1);
    EXPECT_EQ(unlock(sword, 3).first, 20);
    EXPECT_EQ(unlock(sword + 50, 1).first, 20);
    // Socket 1 was named only together with an id the player does not hold, so the sword's own
    // socket 1 must still read 0.
    EXPECT_EQ(CollectionStore::socketOf(*equip->piece(kUser, sword), 1), 0);
}

}  // namespace
