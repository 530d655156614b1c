#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/rewards/struct_reward.h"

class InfoDungeon;
class InfoEquip;

// What message handlers reach in the layers above them: the loading popup, toasts and alerts, the
// HUD, the world-map popups and the main scene's rewards and quest counters. Each layer sets its own entries once at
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
    // Every fighter of the battle layer's own team takes its battle values from its record again.
    std::function<void()> refreshBattleTeam;
    // The hero window redraws its seal tab: the top, then the content.
    std::function<void()> redrawZazidudiTab;

    // Hero, equipment and battle screens.
    std::function<void()> drawInventoryList;
    // After the worn equipment changed: the hero popup's top and equipment tab redrawn, the
    // inventory list redrawn, the equipment popup and the hero picker closed, and every player
    // fighter of the battle refreshing its saved stats.
    std::function<void()> refreshEquipmentScreens;
    // Only the player fighters of the battle refreshing their saved stats.
    std::function<void()> refreshFighterStats;
    // The equipment popup of the piece, on the re-roll page of one option slot: the old value and
    // the new kind and value.
    std::function<void(InfoEquip& piece, int slot, int kind, float value)> showOptionReroll;
    // The main scene's field type now shown; unset, the world field (0).
    std::function<int()> currentFieldType;
    // The slot type of the content the battle runs; unset or negative, none.
    std::function<int()> runningSlotType;
    // The publisher kit's account id now signed in; unset, empty.
    std::function<std::string()> kitAccountId;

    // Main scene. Rewards are applied to the player state; an absolute reward sets the amount and
    // redraws the top bar. The quest counters take a condition type and an amount.
    using QuestCounter = std::function<void(int type, int amount)>;
    std::function<bool()> mainSceneExists;
    std::function<void(const StructReward& reward, bool isNew)> addReward;
    std::function<void(int type, int index, unsigned int amount)> setReward;
    QuestCounter addUserDailyQuestCount;
    QuestCounter addUserPassQuestCount;
    QuestCounter addUserAchievementCount;
    QuestCounter addUserGuildQuestCount;
    std::function<void(int trigger, int value, int extra)> checkPortraitCondition;
    // The dungeon the main scene shows; null when none.
    std::function<InfoDungeon*()> currentDungeon;
    // HUD: the top bar, the one reward popup it keeps, the mission tab and the tutorial overlay.
    std::function<void()> drawTopInfo;
    std::function<void(const StructReward& reward)> addPopupReward;
    std::function<void(const std::string& title, const std::string& text)> showRewardPopup;
    std::function<bool()> missionTabVisible;
    std::function<void()> drawAchieveList;
    std::function<void()> setLayerMissionAlarms;
    // The number of the tutorial the visible overlay shows; 0 when none shows.
    std::function<int()> tutorialShown;
    // System popups: a one-button alert and the reward toast of parallel kind, index and count lists.
    std::function<void(const std::string& title, const std::string& text)> alert;
    std::function<void(const std::string& title, const std::vector<int>& kinds, const std::vector<int>& indexes,
                       const std::vector<int>& counts)>
        rewardToast;

    // --- What the equipment, crafting and conversion replies reach besides the above ---
    // The main scene's weekly missions and creature pass, by (type, amount).
    QuestCounter addWeekMissionCount;
    QuestCounter addZuvuvorPassQuestCount;
    // Every portrait and title condition checked again.
    std::function<void()> checkPortraitConditionAll;
    // The crafting tab's equipment page: its tab information, material counts and list.
    std::function<void(bool)> drawMakingEquipment;
    // The automatic conversion's toast and the four tallies of (type or index, amount) it lists.
    QuestCounter addPieceCnt;
    QuestCounter addPartItemCnt;
    QuestCounter addPartPieceCnt;
    QuestCounter addPartReward;
    std::function<void()> showAutoConversionToast;

    // --- What the pass replies reach ---
    // The HUD rebuilds its event buttons.
    std::function<void()> checkEventButton;
    // The HUD shows a new season pass popup of that pass kind.
    std::function<void(int passKind)> openPassPopup;

    template <class... Args, class... Given>
    static void call(const std::function<void(Args...)>& entry, Given&&... values) {
        if (entry) entry(std::forward<Given>(values)...);
    }
};
