#include "net/messages/packet_manager.h"

#include <gtest/gtest.h>

namespace {

TEST(PacketManagerTest, ConversionOffCallsBackWithNothingOnlyWhenAsked) {
    int calls = 0;
    const char* reply = "unset";
    const PacketManager::ReplyCallback callback = [&](const char* body) {
        ++calls;
        reply = body;
    };
    PacketManager::getInstance()->autoConversion(callback, false);
    EXPECT_EQ(calls, 0);
    PacketManager::getInstance()->autoConversion(callback, true);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(reply, nullptr);
    PacketManager::getInstance()->autoConversion({}, true);
}

}  // namespace
