#pragma once
#include <functional>

#include "net/messages/packet_manager.h"

class UserInfo;

// The pass messages: the season, event and creature pass reads with their missions' progress,
// mission rewards, skips and level purchases, the chapter pass of the mission tab and the weekly
// missions. The pass kind is sent in its low 8 bits.
class PacketManager::Pass {
public:
    Pass() = delete;

    // The reads, rewards, skips and level purchases take `failed`, run instead of the callback
    // when the request was given up or its reply refused, so a screen behind the cover lowers it.
    static void readPassInfo(ReplyCallback callback, const std::function<void()>& failed = {});
    // Reads the season pass again when a pass popup closes; kinds 1 and above 3 open the pass
    // popup of the kind the server gives.
    static void readPassInfoFromPassPopup(int passKind);
    static void readEventPassInfo(ReplyCallback callback, const std::function<void()>& failed = {});
    static void readZuvuvorPassInfo(ReplyCallback callback, const std::function<void()>& failed = {});
    static void getPassReward(int passKind, int passIdx, int season, int order, bool passReward,
                              ReplyCallback callback, const std::function<void()>& failed = {});
    // Calls back on every code; on success the gems are the reply's.
    static void skipSeasonPassMission(int passKind, int season, int passIdx, int order, ReplyCallback callback,
                                      const std::function<void()>& failed = {});
    static void buyEventSeasonPass(int passKind, int passIdx, int season, int targetOrder, ReplyCallback callback,
                                   const std::function<void()>& failed = {});
    // `failed` runs instead of the callback when the request was given up or its reply refused.
    static void getChapterPass(ReplyCallback callback, const std::function<void()>& failed = {});
    // Reads the chapter pass when one starts at the player's main quest or ended at the quest
    // before it; its reply rebuilds the HUD's event buttons. Nothing is sent otherwise.
    static void loadChapterPass();
    // Claims a chapter pass mission's reward; the reply reaches the callback with its result
    // unread, or null when the request was given up or its reply refused.
    static void recvChapterPassReward(int passKind, int missionIdx, int order, ReplyCallback callback);
    // The week missions' timer, week and counters; `failed` runs instead when the request is given
    // up or its reply refused.
    static void readWeekMission(ReplyCallback callback);
    static void readWeekMission(ReplyCallback callback, const std::function<void()>& failed);
    // What the event pass read leaves of the player's two event passes when none runs: none held,
    // none bought, no deluxe pass running.
    static void clearEventPasses(UserInfo& user);
};
