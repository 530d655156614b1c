/*
 * Calls the conversion entry point without turning conversion on: the callback gets a null body
 * once when the second argument is true, nothing when it is false, and an empty callback is
 * accepted.
 */
#include "net/messages/packet_manager_item.h"

#include <gtest/gtest.h>

namespace {

TEST(PacketManagerItemTest, ConversionOffCallsBackWithNothingOnlyWhenAsked) {
    int calls = 0;
    const char* reply = "unset";
    const PacketManager::ReplyCallback callback = [&](const char* body) {
        ++calls;
        reply = body;
    };
    PacketManager::Item::autoConversion(callback, false);
    EXPECT_EQ(calls, 0);
    PacketManager::Item::autoConversion(callback, true);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(reply, nullptr);
    PacketManager::Item::autoConversion({}, true);
}

}  // namespace
