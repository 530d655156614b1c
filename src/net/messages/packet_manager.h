#pragma once
#include <functional>

// The game's server messages, one method each. Main thread only.
class PacketManager {
public:
    // Receives the reply body, or null when nothing was sent.
    using ReplyCallback = std::function<void(const char* reply)>;

    static PacketManager* getInstance();

    PacketManager(const PacketManager&) = delete;
    PacketManager& operator=(const PacketManager&) = delete;

    // Trades the surplus pieces and parts the player chose to convert and toasts the result.
    // With conversion off it calls back at once with null when asked to, and otherwise does
    // nothing.
    void autoConversion(const ReplyCallback& callback, bool callBackWhenOff);

private:
    PacketManager() = default;
};
