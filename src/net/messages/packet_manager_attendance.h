#pragma once
#include "net/messages/packet_manager.h"

// The attendance messages: the daily check-in and its state, and the newcomer and
// returning-player check-ins, which open their event screens.
class PacketManager::Attendance {
public:
    Attendance() = delete;

    // byAd: the check-in follows a rewarded advert. Also reads the monthly products again.
    static void takeAttend(bool byAd, ReplyCallback callback);
    // The same, with `failed` run instead when the request was given up or its reply refused.
    static void takeAttend(bool byAd, ReplyCallback callback, const std::function<void()>& failed);
    static void readAttendInfo(ReplyCallback callback);
    // The same, with `failed` run instead when the request was given up or its reply refused.
    static void readAttendInfo(ReplyCallback callback, const std::function<void()>& failed);
    // automatic: the main scene's start-up asks, and the screen opens only for a paid check-in.
    static void readNewbeeAttend(bool automatic, ReplyCallback callback);
    static void readReturnAttend(bool automatic, ReplyCallback callback);
};
