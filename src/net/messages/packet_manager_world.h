#pragma once
#include <functional>

#include "net/messages/packet_manager.h"
#include "platform/core/geometry.h"

// The world-map messages: tile states and lap times, the player's position, lap-time rewards,
// the offline-hunt tile and tiles opened by content locks.
class PacketManager::World {
public:
    World() = delete;

    // The longest lap the server takes, in milliseconds.
    static constexpr double kLongestLapTime = 300000.0;

    // Writes every reported tile's state, best lap and reward tiers to its world-map record, and
    // its bookmark from the device.
    static void readTileInfo(ReplyCallback callback);
    // The player's current field and position, with the state just stored for a tile entered for
    // the first time (0 otherwise). `failed` runs instead of the callback when the request was given
    // up or its reply refused.
    static void updateCurrentPosition(int tileState, ReplyCallback callback, const std::function<void()>& failed = {});
    // `failed` runs instead of the callback when the request was given up or its reply refused.
    static void updateLapTime(double lapTimeMs, int x, int y, ReplyCallback callback,
                              const std::function<void()>& failed = {});
    static void rewardLapTime(int x, int y, int tier, ReplyCallback callback);
    // Claims the tile's lap-time rewards into the mailbox and marks the tiers its best lap earned.
    static void rewardTileLapTime(const platform::Vec2& tile, ReplyCallback callback);
    static void readUserOfflineHunt(ReplyCallback callback);
    static void updateUserOfflineHunt(const platform::Vec2& tile, ReplyCallback callback);
    // What offline hunting earned since the last absence; the HUD's popup reads the reply.
    static void rewardUserOfflineHunt(ReplyCallback callback);
    // Opens the tile of a passed content lock; calls back only when the server opened one.
    static void sendContentLockTileOpen(unsigned int contentLockIdx, ReplyCallback callback);

    // The lap time as the request carries it: at most five minutes, never below 0.
    static unsigned int lapTimeOfRequest(double lapTimeMs);
};
