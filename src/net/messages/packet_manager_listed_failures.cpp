/*
 * Reports a failure only if its code is listed; false leaves the code to the caller.
 */
#include <algorithm>

#include "net/messages/packet_manager.h"

bool PacketManager::reportListedFailure(std::span<const ResultText> listed, std::int32_t code) {
    const bool known =
        std::any_of(listed.begin(), listed.end(), [code](const ResultText& entry) { return entry.code == code; });
    if (known) reportFailure(listed, code);
    return known;
}
