#pragma once
#include <cstdint>

namespace GameWeb {

// A failure the web client hands to its exception hook.
struct data_onException {
    std::int64_t responseCode = 0;  // the HTTP status, or -1 when no answer arrived
    // Fields 0 and 1 of a status-500 error record; 0 for other statuses and unreadable records.
    std::uint16_t code = 0;
    std::uint16_t subCode = 0;
};

}  // namespace GameWeb
