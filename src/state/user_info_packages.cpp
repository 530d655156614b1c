/*
 * Keeps the player's custom package picks, the fixed and bought package flags, and the list of
 * bought ruby products. Picks are stored by package id as a list of rewards, one per slot, which
 * is empty until the first pick and after a clear. Reads of a missing package or slot give a
 * default value and add nothing to the maps.
 */
#include <algorithm>
#include <string>

#include "platform/core/log.h"
#include "state/user_info.h"

namespace {

template <class Map>
bool customPackageFlag(const Map& flags, int packageId) {
    // Uses find rather than operator[], so asking about an unknown package reads false without
    // inserting an entry, and the map can stay const.
    const auto found = flags.find(packageId);
    return found != flags.end() && found->second;
}

}  // namespace

void UserInfo::setCustomPackageSlot(int packageId, int slot, const StructReward& reward) {
    if (slot < 0 || slot >= kCustomPackageSlots) {
        platform::Log::warning("player state: custom package " + std::to_string(packageId) + " has no slot " +
                               std::to_string(slot));
        return;
    }
    std::vector<StructReward>& picks = customPackageSlots[packageId];
    // The list is brought to full size on the first pick, and again after a clear, so the index
    // below is valid and the slots not yet picked hold default rewards.
    if (picks.size() < static_cast<std::size_t>(kCustomPackageSlots)) picks.resize(kCustomPackageSlots);
    picks[static_cast<std::size_t>(slot)] = reward;
}

StructReward UserInfo::getCustomPackageSlot(int packageId, int slot) const {
    const auto found = customPackageSlots.find(packageId);
    // The slot is compared with the list's own size, not with kCustomPackageSlots, because a
    // cleared package keeps its key with an empty list.
    if (found == customPackageSlots.end() || slot < 0 ||
        static_cast<std::size_t>(slot) >= found->second.size())
        return {};
    return found->second[static_cast<std::size_t>(slot)];
}

void UserInfo::clearCustomPackageList(int packageId) { customPackageSlots[packageId].clear(); }

bool UserInfo::isFixedCustomPackage(int packageId) const {
    return customPackageFlag(fixedCustomPackages, packageId);
}

bool UserInfo::isBuyCustomPackage(int packageId) const {
    return customPackageFlag(boughtCustomPackages, packageId);
}

bool UserInfo::wasBuyRubyProduct(int productId) const {
    return std::find(boughtRubyProducts.begin(), boughtRubyProducts.end(), productId) !=
           boughtRubyProducts.end();
}

void UserInfo::setBuyRubyProduct(int productId) {
    // Looked up first, so a product bought again stays in the list once.
    if (!wasBuyRubyProduct(productId)) boughtRubyProducts.push_back(productId);
}
