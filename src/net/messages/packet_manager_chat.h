#pragma once
#include <functional>
#include <string>

#include "net/messages/packet_manager.h"

// The chat's one game-server message: the report of another player's chat message.
class PacketManager::Chat {
public:
    Chat() = delete;

    // The callback runs once the server answered; the reply holds nothing to read. `failed` runs
    // instead when the transport gave the request up or the reply was refused.
    static void reportChatMessage(const std::string& name, const std::string& message, const ReplyCallback& callback,
                                  const std::function<void()>& failed);
};
