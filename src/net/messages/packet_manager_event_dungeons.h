#pragma once

#include <functional>

#include "net/messages/packet_manager.h"

// The events played as small dungeons or boards: the ancient boss, the ad draw, the Halloween
// dungeon, the legend hero quests and the mirror map. Handlers keep the player state's values of
// each and the mirror tiles' flags; the pass-through ones leave their replies to the screens.
class PacketManager::EventDungeons {
public:
    EventDungeons() = delete;

    // The content lock of the legend hero and mirror events; closed, their reads send nothing.
    static constexpr int kLegendMirrorLock = 27;

    static void readAncientBossEvent(ReplyCallback callback);
    // `failed` runs in place of the callback when the read is refused or given up.
    static void readAncientBossEvent(ReplyCallback callback, const std::function<void()>& failed);
    static void enterAncientBossDungeon(ReplyCallback callback);
    static void recvRewardAncientBossEvent(int level, ReplyCallback callback);
    // `failed` runs in place of the callback when the request is given up; a refused reply calls back
    // with null.
    static void recvRewardAncientBossEvent(int level, ReplyCallback callback, const std::function<void()>& failed);
    // The damage travels in thousands, truncated.
    static void finishAncientBossEvent(int level, unsigned long long damage, ReplyCallback callback);
    static void readAncientBossEventRankingList(ReplyCallback callback);
    static void readAncientBossEventRankingList(ReplyCallback callback, const std::function<void()>& failed);
    // Sends the ancient boss team; without one nothing is sent and the callback gets null.
    static void changeHeroAncientBossEvent(ReplyCallback callback);
    static void recvAncientBossEventRankingReward(ReplyCallback callback);

    // With `failed`, it runs in place of the callback when the request is given up or its reply
    // refused.
    static void readAdsDrawEvent(ReplyCallback callback);
    static void readAdsDrawEvent(ReplyCallback callback, const std::function<void()>& failed);
    // Slots 1..3; the replies go to the callback unread.
    static void rewardAdsDrawEvent(int slot, ReplyCallback callback);
    static void rewardAdsDrawEvent(int slot, ReplyCallback callback, const std::function<void()>& failed);
    static void completeAdsDrawEvent(int slot, ReplyCallback callback);
    static void completeAdsDrawEvent(int slot, ReplyCallback callback, const std::function<void()>& failed);

    static void readHalloweenDungeon(ReplyCallback callback);
    static void readHalloweenDungeon(ReplyCallback callback, const std::function<void()>& failed);
    static void clearWaveHalloweenDungeon(int stage, int wave, ReplyCallback callback);
    // The reply lists every row received since; `failed` runs when no reply comes or it is refused.
    static void rewardHalloweenDungeon(int rewardIdx, ReplyCallback callback, const std::function<void()>& failed = {});

    static void readLegendHeroEvent(ReplyCallback callback);
    // The rewards go by mail; the reply only lists them.
    static void rewardLegendHeroEvent(int questIdx, ReplyCallback callback);
    // The reply's field 0 is the result, 127 done; a refused or lost reply calls back with null.
    static void updateLegendHero(int hero, bool legend, ReplyCallback callback);

    static void readMirrorEvent(ReplyCallback callback);
    // `failed` runs when no reply comes or it is refused.
    static void readMirrorEvent(ReplyCallback callback, const std::function<void()>& failed);
    static void finishMirrorEventTile(int level, int x, int y, ReplyCallback callback);
    // The rewards go by mail; the reply only lists them. `failed` as for the read.
    static void rewardMirrorEvent(int level, int rewardIdx, ReplyCallback callback,
                                  const std::function<void()>& failed = {});
    // `failed` runs when no reply comes.
    static void openMirrorTile(int level, int x, int y, ReplyCallback callback,
                               const std::function<void()>& failed = {});
};
