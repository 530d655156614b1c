#include "features/event/event_banner_address.h"

namespace event_banner {

bool fetchable(const std::string& address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace event_banner
