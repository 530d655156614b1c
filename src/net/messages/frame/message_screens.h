#pragma once
#include <functional>
#include <string>
#include <utility>

#include "data/rewards/struct_reward.h"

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

    // --- What the equipment, crafting and conversion replies reach ---
    // A counter or tally of (type or index, amount).
    using Tally = std::function<void(int type, int amount)>;
    // The HUD's top bar: currencies, account level and portrait.
    std::function<void()> drawTopInfo;
    // One line of the HUD's reward popup: (reward kind, index, amount).
    std::function<void(int type, int index, int amount)> addRewardLine;
    // The main scene takes a reward into the player state and advances its linked counters.
    std::function<void(const StructReward& reward)> addReward;
    // The main scene's achievements, daily quests, weekly missions, season pass and creature pass.
    Tally addAchievementCount;
    Tally addDailyQuestCount;
    Tally addWeekMissionCount;
    Tally addPassQuestCount;
    Tally addZuvuvorPassQuestCount;
    // The portrait and title conditions of one trigger (trigger, value, second value), or of all.
    std::function<void(int trigger, int value, int second)> checkPortraitCondition;
    std::function<void()> checkPortraitConditionAll;
    // The crafting tab's equipment page: its tab information, material counts and list.
    std::function<void(bool)> drawMakingEquipment;
    // The automatic conversion's toast and the four tallies it lists.
    Tally addPieceCnt;
    Tally addPartItemCnt;
    Tally addPartPieceCnt;
    Tally addPartReward;
    std::function<void()> showAutoConversionToast;

    template <class... Args, class... Given>
    static void call(const std::function<void(Args...)>& entry, Given&&... values) {
        if (entry) entry(std::forward<Given>(values)...);
    }
};
