#pragma once
#include <functional>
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
    // `failed` runs instead of the callback when the request was given up or its reply refused.
    static void readAdsTime(int resourceTimeType, ReplyCallback callback,
                            const std::function<void()>& failed = {});
    static void readTutorialInfo(ReplyCallback callback);
    // The class-lab passives of the first and the second lab, replacing those held.
    static void readJobSkill(ReplyCallback callback);
    static void readJobSkill2(ReplyCallback callback);
    static void updateTutorialInfo(ReplyCallback callback);
    static void readUserSeason(ReplyCallback callback);
    // `failed` runs in place of the callback when the read was given up or its reply refused.
    static void readUserSeason(ReplyCallback callback, const std::function<void()>& failed);
    // Calls back only when the ticket was used.
    static void sendUseTicket(int ticketItemIdx, ReplyCallback callback);
    static void updateUserPushToken(ReplyCallback callback);
    // The callback is never called.
    static void updateDebugLog(const std::string& text, int number, ReplyCallback callback);
    static void sendSystemNoti(int noticeKind);
    static void sendUserSkipLog(int skipKind);
    // Reports the tutorial progress key number reached; nothing waits for the answer.
    static void sendTutorialIndex(int progress);

    // The completed tutorials as the request carries them: a compact JSON array, "[]" for none.
    static std::string tutorialsText();

    // Applies one resync entry of seconds to the content timers.
    static void resyncTimer(int type, int seconds);

    // --- Watched adverts reported (packet_manager_finish_ads.cpp) ---
    // On 127 stores the timer, grants what the advert gave and counts pass quest 1016 (not for the
    // mail advert 23); `done` then gets the result, 0 when the request was given up or refused.
    using FinishAdsDone = std::function<void(int result)>;
    static void finishAds(int resourceTimeType, int adsChoiceType, FinishAdsDone done);
    // The report alone: `answer` gets the verified reply's body, null when no result could be read.
    static void finishAdsReport(int resourceTimeType, int adsChoiceType, ReplyCallback answer);
    // What a report's answer (`body` as `finishAdsReport` hands it) does for the advert of
    // `resourceTimeType`, as `finishAds` above; gives the result, 0 when none was read.
    static int applyFinishAds(int resourceTimeType, const char* body);
};
