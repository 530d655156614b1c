#include "net/messages/packet_manager_item.h"

void PacketManager::Item::autoConversion(const ReplyCallback& callback, bool callBackWhenOff) {
    // The player has no conversion switches to turn conversion on.
    if (callBackWhenOff && callback) callback(nullptr);
}
