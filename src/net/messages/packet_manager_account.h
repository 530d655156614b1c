#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/messages/packet_manager.h"

// The account messages: find, create, name, link, move and delete the player's account. The
// replies go to the callback unread; the calling screens read them. The account id is never
// logged.
class PacketManager::Account {
public:
    Account() = delete;

    // One server holding an account of a publisher login, as its reply row gives it.
    struct Server {
        int isMember = 0;
        int server = 0;
        int level = 0;
        // Empty when the row carries none.
        std::string nickname;
    };
    using Servers = std::vector<Server>;
    using ServersCallback = std::function<void(const Servers& servers)>;
    // 0 the name was taken on, 'k' another player has it, anything else another refusal.
    using NicknameCallback = std::function<void(std::int8_t result)>;

    // Sent before the player has a user index: these carry no header. The membership reply is
    // a verified account standing (letter and server).
    static void checkUserMembership(const ReplyCallback& callback);
    // `failed` runs instead of the callback when the request was given up or its reply refused.
    static void createUserNickname(const std::string& accountId, const std::string& nickname,
                                   const NicknameCallback& callback, const std::function<void()>& failed = {});
    // The servers in reply order.
    // `failed` runs instead of the callback when the request was given up or its reply refused.
    static void checkUserAccount(const std::string& accountId, const ServersCallback& callback,
                                 const std::function<void()>& failed = {});
    // Behind the loading cover; the reply is a verified proto_accountLinkingReply. `failed` runs
    // instead of the callback when the request was given up or its reply refused.
    static void accountLinking(const std::string& prevGuestId, std::uint32_t server, const ReplyCallback& callback);
    static void accountLinking(const std::string& prevGuestId, std::uint32_t server, const ReplyCallback& callback,
                               const std::function<void()>& failed);
    // Deletes the account the publisher kit is signed in with now, behind the loading cover; the
    // reply is a verified proto_accountDeleteReply. `failed` runs instead when the request was given
    // up or its reply refused.
    static void accountDelete(const ReplyCallback& callback);
    static void accountDelete(const ReplyCallback& callback, const std::function<void()>& failed);

    // Creates the account of the publisher kit's id on the header's server.
    static void createUserAccount(const ReplyCallback& callback);
    static void updateUserNickname(const std::string& nickname, const ReplyCallback& callback);
    // The reply (proto_updateUserNameReply, result 0 renamed) goes to the callback once verified;
    // `failed` runs instead when the request was given up or its reply refused.
    static void updateUserNickname(const std::string& nickname, const ReplyCallback& callback,
                                   const std::function<void()>& failed);
    static void transferUserAccount(const std::string& text, const ReplyCallback& callback);
};
