/*
 * Checks which parts of the shared PacketManager a reset clears, and that generated ids join a
 * prefix and the clock's milliseconds with an underscore.
 */
#include "net/messages/packet_manager.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/core/wall_clock.h"

namespace {

TEST(PacketManagerTest, InitDataClearsThePendingFinishAndTheNoAnswerCountOnly) {
    PacketManager& packets = *PacketManager::getInstance();
    EXPECT_EQ(&packets, PacketManager::getInstance());
    packets.setMainQuestFinishPending(true);
    packets.setNoAnswerCount(4);
    packets.setCurrentEquipmentSlot(static_cast<PacketManager::SlotType>(3));
    packets.initData();
    EXPECT_FALSE(packets.isMainQuestFinishPending());
    EXPECT_EQ(packets.getNoAnswerCount(), 0);
    EXPECT_EQ(packets.getCurrentEquipmentSlot(), static_cast<PacketManager::SlotType>(3));
    // The instance outlives the test and initData keeps the slot, so it is put back by hand.
    packets.setCurrentEquipmentSlot(PacketManager::SlotType{});
}

TEST(PacketManagerTest, GenUuidAppendsTheMillisecondsSinceTheEpoch) {
    // The clock is pinned so that the id can be compared as an exact string.
    platform::WallClock::setTimeSource(
        [] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(1700000000123)); });
    EXPECT_EQ(PacketManager::gen_uuid("hero"), "hero_1700000000123");
    EXPECT_EQ(PacketManager::gen_uuid(""), "_1700000000123");
    platform::WallClock::setTimeSource({});
}

}  // namespace
