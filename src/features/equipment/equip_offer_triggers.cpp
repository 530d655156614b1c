/*
 * Decides whether an item is low enough to trigger a timing offer, and reports such a trigger to
 * the server.
 */
#include "features/equipment/equip_offer_triggers.h"

#include <algorithm>
#include <cstdint>

#include "data/game_manager.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/info_ruby_pay_back.h"
#include "data/shop/package_tables.h"
#include "net/messages/packet_manager_offer.h"
#include "state/user_info.h"

namespace offer_triggers {

int threshold(int type) {
    int largest = 0;
    for (const InfoNewTimingPackage* offer : GameManager::getInstance().packages().GetInfoNewTimingPackageType(type))
        largest = std::max(largest, offer->getValue1());
    return largest;
}

bool isShort(int item, int type) {
    // Holding exactly the threshold counts as short: with 10, a count of 10 is short and 11 is
    // not.
    return static_cast<long long>(UserInfo::getInstance().getItemCount(item)) <= threshold(type);
}

void report(int type, std::function<void()> answered) {
    // The type is narrowed to eight bits, so it must lie between 0 and 255. The reply's content is
    // not read.
    PacketManager::Offer::updateTimingData(static_cast<E_Timing_Package>(static_cast<std::uint8_t>(type)),
                                           [answered = std::move(answered)](const char*) {
                                               if (answered) answered();
                                           });
}

}  // namespace offer_triggers
