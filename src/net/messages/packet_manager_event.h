#pragma once
#include <string>

#include "net/messages/packet_manager.h"

// The event list messages: the running and the upcoming events of the player.
class PacketManager::Event {
public:
    Event() = delete;

    // Kinds past this one are not kept.
    static constexpr unsigned int kLastEventType = 2056;

    // Replaces the running events with the reply's; `failed` runs instead when the request is given
    // up or its reply refused.
    static void sendEventList(ReplyCallback callback);
    static void sendEventList(ReplyCallback callback, const std::function<void()>& failed);
    // Replaces the upcoming events with the reply's; `failed` as above.
    static void getNextEventList(ReplyCallback callback);
    static void getNextEventList(ReplyCallback callback, const std::function<void()>& failed);
    // The event attendance calendar's read, behind the loading cover; the calendar reads the
    // verified reply itself. A reply refused or never given calls back with null.
    static void readEventAttendance(ReplyCallback callback);
    // Claims a day of the calendar, behind the loading cover. A success adds the day's rewards to
    // the player, whether or not the calendar is still open. The calendar reads the verified reply;
    // a refused reply calls back with null, a request given up does not call back.
    static void rewardEventAttendance(unsigned int week, unsigned int day, ReplyCallback callback);
    // One attempt at a line of the event shop of chance (the daily line when `daily`); the shop
    // reads the verified reply. A reply refused or never given calls back with null.
    static void purchaseEventItem(unsigned int line, bool daily, ReplyCallback callback);
    // The same, with `failed` run in place of the callback when the request is given up; a refused
    // reply still calls back with null.
    static void purchaseEventItem(unsigned int line, bool daily, ReplyCallback callback,
                                  const std::function<void()>& failed);


    // The week's daily events: today's reward icon on the HUD's button, then the offers of the
    // day (the pass purchase offer once a day, the daily event popup, the timing and pay-back
    // offers once the opening cloud has lifted). Dropped, callback included, without the main
    // scene or the HUD.
    static void readDailyEvent(ReplyCallback callback);
    // "<year>_<month>_<day>_<suffix>" of the local date, month from 1, without padding.
    static std::string todayText(const char* suffix);
};
