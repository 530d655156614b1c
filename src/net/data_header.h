#pragma once
#include <cstdint>
#include <string>

namespace GameWeb {

// What every request tells the server about its sender, as the query string and as the header
// table of the body. The user index and the login token identify the player's session, so they
// are kept enciphered (decimal text through ZubAes256) and deciphered only when a request is built.
struct data_header {
    std::string userIndex;
    std::string gameVersion;
    std::string platform;  // "aos" on Android
    std::uint32_t tableVersion = 0;
    std::string loginToken;
    std::uint32_t server = 1;
    std::uint32_t agentMask = 0;
};

}  // namespace GameWeb
