#pragma once
#include <functional>
#include <string>
#include <utility>

// What message handlers reach in the layers above them: the loading popup, toasts, the HUD, the
// world-map popups and the main scene's quest counters. Each layer sets its own entries once at
// start; an entry left unset is skipped, as a handler skips a HUD or popup that does not exist.
struct MessageScreens {
    using Counter = std::function<void(int type, int key, int kind, int amount)>;

    std::function<void()> showLoading;
    std::function<void()> hideLoading;
    std::function<void(const std::string& text)> toast;
    // HUD: the mail red dot, the mini-map and the lap-time widget.
    std::function<void(bool on)> setMailAlarm;
    std::function<void()> drawMiniMap;
    std::function<void()> setLaptimeUI;
    // The world-map popup, when open: re-test the lap-time red dot, then redraw.
    std::function<void()> refreshWorldMapLapTime;
    // The HUD's offline-hunt reward popup asks for its reward and shows it.
    std::function<void()> sendOfflineHuntReward;
    // Quests of the running events and of the newcomer event.
    Counter addEventQuestCount;
    Counter addInternQuestCount;
    // The HUD's top bar: currencies, account level and experience, portrait.
    std::function<void()> drawTopInfo;
    // The daily quests, and the missions of the creature pass, of one type.
    std::function<void(int type, int amount)> addDailyQuestCount;
    std::function<void(int type, int amount)> addZuvuvorPassQuestCount;
    // Every fighter of the battle layer's own team takes its battle values from its record again.
    std::function<void()> refreshBattleTeam;
    // The hero window redraws its seal tab: the top, then the content.
    std::function<void()> redrawZazidudiTab;

    template <class... Args, class... Given>
    static void call(const std::function<void(Args...)>& entry, Given&&... values) {
        if (entry) entry(std::forward<Given>(values)...);
    }
};
