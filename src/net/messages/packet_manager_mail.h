#pragma once
#include <functional>

#include "net/messages/packet_manager.h"

// The mail messages: the two older gift reads fill the gift list, the post read fills the
// new-gift list and the gift-exists flag, and recvNewGift receives one post's rewards.
class PacketManager::Mail {
public:
    Mail() = delete;

    static void readGift(ReplyCallback callback);
    // Asks only for gifts above the highest gift index held; they go to the front of the list.
    static void readGiftLast(ReplyCallback callback);
    // `failed` runs in place of the callback when no reply could be read.
    static void readNewGift(ReplyCallback callback, std::function<void()> failed = {});
    // `all` is the mailbox's receive-all: the rewards go to the HUD's reward popup, which the
    // caller shows after the last post, and no toast or conversion runs.
    static void recvNewGift(unsigned int idx, bool all, ReplyCallback callback, std::function<void()> failed = {});
};
