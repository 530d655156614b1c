#pragma once
#include <string>

// Rules the event screens share for the pictures and keys the downloaded tables name.
namespace event_banner {

// Only web addresses are fetched: empty, "null" and any other text mean a packed banner.
bool fetchable(const std::string& address);

}  // namespace event_banner
