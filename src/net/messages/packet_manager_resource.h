#pragma once
#include "net/messages/packet_manager.h"

// The player's account record, read first after login.
class PacketManager::Resource {
public:
    Resource() = delete;

    // Reads the record of the signed-in account (the player state's user id): from its reply on,
    // every request carries the user index and login token it gives. The reply also loads the
    // block list, the player's own records and the device-kept values, then fills the account
    // values. Runs in the intro scene, so it needs no main scene.
    static void readUserResource(const ReplyCallback& callback);
};
