#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "net/messages/packet_manager.h"

// The messages of the equipment storage and the bag: reading the stored pieces, moving pieces in
// and out, and buying one bag or storage expansion. A purchase the player cannot pay is stopped
// before sending, with the alert the server's refusal brings; it does not call back.
class PacketManager::Storage {
public:
    Storage() = delete;

    // Storage types: 1 moves into storage, any other value out.
    static constexpr int kIntoStorage = 1;
    static constexpr int kOutOfStorage = 2;

    // Replies are dropped without the main scene. `failed` runs in place of the callback when the
    // request is given up or its reply refused.
    static void readEquipmentStorage(const ReplyCallback& callback, const std::function<void()>& failed = {});
    // The storage popup sends at most 20 ids at once. markConversion lets the automatic
    // conversion weigh the moved pieces again.
    static void updateEquipmentStorage(int storageType, const std::vector<std::uint32_t>& uniqueIds,
                                       bool markConversion, const ReplyCallback& callback,
                                       const std::function<void()>& failed = {});
    static void updateInventoryExtra(bool byAdvert, const ReplyCallback& callback);
    static void updateStorageExtra(const ReplyCallback& callback, const std::function<void()>& failed = {});
};
