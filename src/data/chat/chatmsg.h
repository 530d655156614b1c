#pragma once
#include <cstdint>
#include <string>

// One chat message as the chat keeps it: its text, the sender and the sender's guild. A default record has
// empty texts and zero numbers.
struct CHATMSG {
    std::string userName;
    std::int32_t userEmblem = 0;
    std::string guildName;
    std::int32_t guildEmblem1 = 0;
    std::int32_t guildEmblem2 = 0;
    std::int32_t guildEmblem3 = 0;
    // The message's "time" as received, the text shown and the text as received.
    std::string time;
    std::string message;
    std::string rawMessage;
};
