#pragma once
#include <cstdint>

#include "net/messages/packet_manager.h"

// The reads of the player's equipment pieces, their locks, item counts and recipe progress, and
// the two equipment notices.
class PacketManager::Equipment {
public:
    Equipment() = delete;

    // Keeps the held pieces the server lists, in its order, adds the new ones and drops the rest;
    // a piece already held keeps its values. Runs during the start-up load: no scene needed.
    static void readUserEquip(const ReplyCallback& callback);
    // Locks the listed pieces that are held; never unlocks one.
    static void readUserEquipLock(const ReplyCallback& callback);
    static void readUserItem(const ReplyCallback& callback);
    // When the server counts other pieces outside storage than the player state, reads the
    // pieces again and redraws the inventory; the callback then gets the equipment reply.
    static void readUserEquipmentCount(const ReplyCallback& callback);
    // Shows an option re-roll the player left open, when there is one for a held piece.
    static void readEquipmentInCompleteOption(const ReplyCallback& callback);
    // The main-material counts of the equipment recipes.
    static void readUserEquipmentExp(const ReplyCallback& callback);
    // Toasts which team and hero wear the piece the server refused to consume; consumed tells
    // which of the two opening lines the toast takes.
    static void readDontConversionEquipmentInfo(bool consumed, std::uint32_t uniqueId);
};
