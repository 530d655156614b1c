#include "net/messages/packet_manager.h"

PacketManager* PacketManager::getInstance() {
    static PacketManager* const instance = new PacketManager();
    return instance;
}

void PacketManager::autoConversion(const ReplyCallback& callback, bool callBackWhenOff) {
    // The player has no conversion switches to turn conversion on.
    if (callBackWhenOff && callback) callback(nullptr);
}
