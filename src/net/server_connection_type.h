#pragma once
#include <cstdint>

// The server sets; the intro's developer chooser shows them by these names.
enum class ServerConnectionType : std::uint32_t {
    Test_1 = 0,
    Test_2 = 1,
    Test_3 = 2,
    Test_4 = 3,
    Company_Dev = 4,
    AWS_DEV = 5,
    AWS_LIVE = 6,
};
