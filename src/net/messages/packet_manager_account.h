#pragma once
#include <cstdint>
#include <string>

#include "net/messages/packet_manager.h"

// The account messages: find, create, name, link, move and delete the player's account. The
// replies go to the callback unread; the calling screens read them. The account id is never
// logged.
class PacketManager::Account {
public:
    Account() = delete;

    // Sent before the player has a user index: these carry no header.
    static void checkUserMembership(const ReplyCallback& callback);
    static void createUserNickname(const std::string& accountId, const std::string& nickname,
                                   const ReplyCallback& callback);
    static void checkUserAccount(const std::string& accountId, const ReplyCallback& callback);
    static void accountLinking(const std::string& prevGuestId, std::uint32_t server, const ReplyCallback& callback);
    // Deletes the account the publisher kit is signed in with now.
    static void accountDelete(const ReplyCallback& callback);

    // Creates the account of the publisher kit's id on the header's server.
    static void createUserAccount(const ReplyCallback& callback);
    static void updateUserNickname(const std::string& nickname, const ReplyCallback& callback);
    static void transferUserAccount(const std::string& text, const ReplyCallback& callback);
};
