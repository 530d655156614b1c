#pragma once
#include <functional>

#include "net/messages/packet_manager.h"

// The party revived in place after a wipe on the field or in a dungeon.
class PacketManager::Revive {
public:
    Revive() = delete;

    // The revive's result code is 2 when refused.
    static constexpr int kRefused = 2;

    // Paid by a watched advert (`byAds`) or with gems. On success the gems held are stored before
    // `done(true)`; a refusal, a refused reply or a lost request give `done(false)`.
    using Done = std::function<void(bool revived)>;
    static void reviveHeroInBattle(bool byAds, Done done);
};
