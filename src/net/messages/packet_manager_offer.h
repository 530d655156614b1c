#pragma once

#include "data/shop/info_ruby_pay_back.h"
#include "net/messages/packet_manager.h"

// The player's timed offers: which are open and for how long.
class PacketManager::Offer {
public:
    Offer() = delete;

    // Every timed offer's timer is set to 0, then to the seconds the reply lists for it; offers
    // the tables do not know are skipped. Dropped, callback included, without the main scene.
    static void readLimitPackage(ReplyCallback callback);

    // A trigger a screen reports. The offer-check kinds (4, 10 to 13) send nothing, re-read the
    // offers and open those the trigger meets; 15 and 16 only re-read; 14, 17 and 18 report, then
    // hand the re-read's reply to the callback; any other kind reports and, on success, re-reads
    // and opens the offers of its package-list test.
    static void updateTimingData(E_Timing_Package type, int value1, int value2, ReplyCallback callback);
    static void updateTimingData(E_Timing_Package type, ReplyCallback callback);
    // Sets each listed pay-back's timer, buying flag, days and received days.
    static void readRubyPayBack(ReplyCallback callback);
    // The same, with `failed` run instead when the request was given up or its reply refused.
    static void readRubyPayBack(ReplyCallback callback, const std::function<void()>& failed);
    // The pay-back popup reads the reply.
    static void rewardLimitPackagePayBack(int payBackIdx, int day, ReplyCallback callback);
    // The same, with `failed` run instead when the request was given up or its reply refused.
    static void rewardLimitPackagePayBack(int payBackIdx, int day, ReplyCallback callback,
                                          const std::function<void()>& failed);
};
