#pragma once

#include "net/messages/packet_manager.h"

// The player's timed offers: which are open and for how long.
class PacketManager::Offer {
public:
    Offer() = delete;

    // Every timed offer's timer is set to 0, then to the seconds the reply lists for it; offers
    // the tables do not know are skipped. Dropped, callback included, without the main scene.
    static void readLimitPackage(ReplyCallback callback);
};
