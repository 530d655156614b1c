#pragma once
#include <cstdint>
#include <string>

// One chat message as the chat keeps it: the sender and the sender's guild. A default record has
// empty texts and zero numbers.
struct CHATMSG {
    std::string userName;
    std::int32_t userEmblem = 0;
    std::string guildName;
    std::int32_t guildEmblem1 = 0;
    std::int32_t guildEmblem2 = 0;
    std::int32_t guildEmblem3 = 0;
};
