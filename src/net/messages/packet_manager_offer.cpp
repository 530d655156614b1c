/*
 * Reads the player's timed offers and copies their timers into the shared offer table. The table
 * is brought fully up to date before the caller's callback runs, so the callback can already go by
 * the new timers.
 */
#include "net/messages/packet_manager_offer.h"

#include <utility>

#include "data/game_manager.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/package_tables.h"
#include "platform/core/log.h"
#include "shop_generated.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;

constexpr Message<NoBody, proto::proto_readLimitPackageReply> kLimitPackages{
    .name = "readLimitPackage", .path = "v0/limitpackagelist", .method = HttpMethod::Get, .needsScene = true};

void applyLimitPackages(const proto::proto_readLimitPackageReply& reply) {
    PackageTables& packages = GameManager::getInstance().packages();
    // Zeroing first closes the offers the reply leaves out; a reply without a list closes them
    // all. With offers 1, 2 and 3 and a reply listing only 2 with 600, the timers end as 0, 600
    // and 0.
    for (InfoNewTimingPackage* offer : packages.GetInfoNewTimingPackage().records()) offer->setTimer(0);
    const auto* open = reply.packages();
    if (open == nullptr) return;
    for (const proto::proto_limitPackageInfo* entry : *open) {
        InfoNewTimingPackage* offer = packages.GetInfoNewTimingIdx(entry->timing_index());
        if (offer == nullptr) {
            platform::Log::warning(ZubUtils::format("readLimitPackage: no timed offer %d", entry->timing_index()));
            continue;
        }
        offer->setTimer(entry->timer());
    }
}

}  // namespace

void PacketManager::Offer::readLimitPackage(ReplyCallback callback) {
    sendForUser(kLimitPackages, [callback = std::move(callback)](const VerifiedReply<proto::proto_readLimitPackageReply>& reply) {
        applyLimitPackages(*reply);
        if (callback) callback(reply.body());
    });
}
