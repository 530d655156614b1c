#pragma once
#include <cstdint>
#include <string>

// One chat message as the HUD keeps it, a chat row shows it and the block list stores it. A plain
// value: a default record has empty texts and zero numbers.
struct CHATMSG {
    // The message's "time" as received; the client never reads it.
    std::string time;
    // The sender's nickname, or one of the server's names "[SYSTEM]", "[NOTIFY]", "[BLOCK]".
    std::string name;
    // The text shown; for a guild room's system message the text made from the received JSON.
    std::string message;
    // The "message" exactly as received.
    std::string rawMessage;
    // The sender's worn portrait.
    std::uint32_t emblemIdx = 0;
    std::string guildName;
    // The sender's guild emblem layers: edge, background, symbol.
    std::uint32_t emblem1 = 0;
    std::uint32_t emblem2 = 0;
    std::uint32_t emblem3 = 0;
};
