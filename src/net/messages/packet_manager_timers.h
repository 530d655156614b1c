#pragma once
#include <string>

#include "net/messages/packet_manager.h"

// Timers back in step with the server, the completed tutorials, the push token, ticket use and the
// fire-and-forget reports.
class PacketManager::Timers {
public:
    Timers() = delete;

    // The resync after the background, the main scene's first data and an arena match: the event
    // list, then the buff times and content timers, then the advert times; with the offline
    // reward, the HUD's offline-hunt popup asks for its reward.
    static void readBackground(ReplyCallback callback, bool withOfflineReward);
    static void readAllAdsTime(ReplyCallback callback);
    static void readAdsTime(int resourceTimeType, ReplyCallback callback);
    static void readTutorialInfo(ReplyCallback callback);
    // The class-lab passives of the first and the second lab, replacing those held.
    static void readJobSkill(ReplyCallback callback);
    static void readJobSkill2(ReplyCallback callback);
    static void updateTutorialInfo(ReplyCallback callback);
    static void readUserSeason(ReplyCallback callback);
    // Calls back only when the ticket was used.
    static void sendUseTicket(int ticketItemIdx, ReplyCallback callback);
    static void updateUserPushToken(ReplyCallback callback);
    // The callback is never called.
    static void updateDebugLog(const std::string& text, int number, ReplyCallback callback);
    static void sendSystemNoti(int noticeKind);
    static void sendUserSkipLog(int skipKind);

    // The completed tutorials as the request carries them: a compact JSON array, "[]" for none.
    static std::string tutorialsText();
    // --- The watched-advert report (packet_manager_timers_ads.cpp): on success the advert's timer
    // is stored; the callback runs after every verified reply, refusals shown first.
    static void sendFinishAds(int resourceTimeType, int adsChoice, bool flag, ReplyCallback callback);
    // --- end of the watched-advert report

    // Applies one resync entry of seconds to the content timers.
    static void resyncTimer(int type, int seconds);
};
