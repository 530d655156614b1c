#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/rewards/struct_reward.h"
#include "platform/core/color.h"
#include "toolkit/hook_slots.h"

class InfoDungeon;
class InfoEquip;
class InfoNewTimingPackage;
class InfoQuestNormal;
class InfoRubyPayBack;
namespace platform {
class Node;
}  // namespace platform
class InfoGuildRaidBoss;

// What message handlers reach in the layers above them: the loading popup, toasts and alerts, the
// HUD, the world-map popups and the main scene's rewards and quest counters. Each layer sets its own entries once at
// start; an entry left unset is skipped, as a handler skips a HUD or popup that does not exist.
struct MessageScreens {
    using Counter = std::function<void(int type, int key, int kind, int amount)>;

    std::function<void()> showLoading;
    std::function<void()> hideLoading;
    std::function<void(const std::string& text)> toast;
    // The toast whose panel is fitted to its text.
    std::function<void(const std::string& text)> fittedToast;
    // The short notice over the screen.
    std::function<void(const std::string& text)> notice;
    // The chat's notice banner over the screen.
    std::function<void(const std::string& text)> chatNotice;
    // HUD: the mail red dot, the mini-map and the lap-time widget.
    std::function<void(bool on)> setMailAlarm;
    // The HUD's battle score drawn again, without counting up.
    std::function<void()> drawBattleScore;
    std::function<void()> drawMiniMap;
    // The main scene's mini map: the world-map popup's tiles redrawn first, for the HUD's mini map
    // to copy them; nothing on the office field.
    std::function<void()> drawFieldMiniMap;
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
    // Only the battle's player heroes and supporters refreshing their saved stats.
    std::function<void()> refreshFighterStats;
    // The equipment popup of the piece, on the re-roll page deciding on a candidate (kind and value)
    // for the added option of that number; false when the number names no added option of the piece.
    std::function<bool(InfoEquip& piece, int optionNumber, int kind, float value)> showOptionReroll;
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

    // --- What the main quest, package, offer and daily-event replies reach ---
    // HUD: the quest box's progress and the end of the quest auto-run.
    std::function<void()> showMainQuestProgress;
    std::function<void()> endedMainQuestAuto;
    // The HUD's story layer plays the story scenes of that type; `ended` runs once they close.
    // False when there is no story layer to play them.
    std::function<bool(int type, std::function<void()> ended)> showStoryLayer;
    // The reward toast that waits for a tap; `closed` runs once it is tapped away.
    std::function<void(const std::string& title, const std::vector<int>& kinds, const std::vector<int>& indexes,
                       const std::vector<int>& counts, bool chapter, std::function<void()> closed)>
        touchRewardToast;
    // The dungeon form of that toast, shown when a dungeon's boss tile is cleared.
    std::function<void(const std::string& title, const std::vector<int>& kinds, const std::vector<int>& indexes,
                       const std::vector<int>& counts, std::function<void()> closed)>
        dungeonRewardToast;
    // A one-button alert with a second text in red below its text.
    std::function<void(const std::string& title, const std::string& text, const std::string& redText)>
        alertWithRedText;
    // The main scene's tests of a timing offer against a trigger value, and its test of an offer
    // the daily event may open (open, and not of type 1).
    std::function<bool(const InfoNewTimingPackage& offer, int type)> timingConditionDaysAndAchieve;
    std::function<bool(const InfoNewTimingPackage& offer, int type)> timingConditionPackageList;
    std::function<bool(const InfoNewTimingPackage& offer)> timingConditionFirstPacket;
    // The offer popup of a store package id; `replace` closes one already open first.
    std::function<void(int packageId, bool replace)> createTimingPackagePopup;
    // The HUD's daily-event button, borrowed; null without one.
    std::function<platform::Node*()> dailyEventButton;
    // Whether the HUD's popup list holds a popup of that name.
    std::function<bool(const std::string& name)> hudHasPopup;
    // Each added to the HUD's popup list and shown: the pass purchase offer of a pass kind, the
    // daily event popup of a day and its schedule, the pay-back offer of a record.
    std::function<void(int passKind)> showPassBuyPopup;
    std::function<void(int day, const std::vector<int>& schedule)> showDailyEventPopup;
    std::function<void(InfoRubyPayBack& record)> showRubyBackPopup;
    // The main scene's opening cloud animation is still under way.
    std::function<bool()> cloudAnimationRunning;
    // --- What the pass replies reach ---
    // The HUD rebuilds its event buttons.
    std::function<void()> checkEventButton;
    // The HUD shows a new season pass popup of that pass kind.
    std::function<void(int passKind)> openPassPopup;
    // --- What the mail, town quest, town shop and attendance replies reach ---
    // An effect sound by path.
    std::function<void(const std::string& path)> playSound;
    // Town: the quest givers' red dots; the quest board's list, whole or only while it shows that
    // NPC; the field's quest progress line (with no quest) and the normal-quest auto play.
    std::function<void()> drawQuestNpcAlarm;
    std::function<void(bool)> drawTownQuestList;
    std::function<void(int town, int npc)> redrawTownQuestList;
    std::function<void()> showNormalQuestProgress;
    std::function<void()> endedNormalQuestAuto;
    std::function<void()> goToFrontNormalQuestField;
    // The mission tab's town quest list.
    std::function<void(bool)> drawMissionQuestList;
    // The mission tab's row of one town quest, redrawn where it stands.
    std::function<void(InfoQuestNormal* quest)> drawMissionQuestRow;
    // The main scene finishes a town quest whose goal is reached (finish type 0, no callback).
    std::function<void(int town, int npc, int quest)> sendFinishUserQuest;
    // The shop screens the HUD holds, when open.
    std::function<void(bool)> drawTownShop;
    std::function<void()> drawMultiShop;
    std::function<void()> drawCostumeShop;
    std::function<void()> drawGuildShop;
    std::function<void(bool)> drawEventCoinShop;
    // Attendance: the two alarm marks (always together), the main scene's newcomer and
    // returning-player values, whether its opening cloud still shows, and the two event screens
    // opened with today's reward marked or not.
    std::function<void(bool on)> setAttendAlarm;
    std::function<void(bool open)> setNewBee;
    std::function<void(bool open)> setReturnUser;
    std::function<void(int day)> setNewAttendIndex;
    std::function<void(int day)> setReturnUserAttendIndex;
    std::function<bool()> cloudAnimationShown;
    std::function<void(bool rewardMarked)> openNewbeeAttendance;
    std::function<void(bool rewardMarked)> openReturnAttendance;

    // --- What the guild, guild raid and guild arena replies reach ---
    // The main scene joins a chat room by its name, and leaves one (the guild's, once the player
    // left or dissolved the guild).
    std::function<void(const std::string& room)> joinChatRoom;
    std::function<void(const std::string& room)> leaveChatRoom;
    // The battle layer's raid index and raid tile of the coming guild raid battle.
    std::function<void(int index)> setGuildRaidIndex;
    std::function<void(int tile)> setGuildRaidTile;
    // The main scene's boss record of that raid index and tile; null when none.
    std::function<InfoGuildRaidBoss*()> currentGuildRaidBoss;
    // The mission tab redraws its guild quest list, reading the quests again.
    std::function<void(bool reread)> drawGuildQuestList;
    // The HUD's deck editor popup is hidden.
    std::function<void()> hideDeckEditor;
    // --- The tile-digging board popup of the HUD; each entry skips a board that is not open ---
    // A goblin's line after the buff of that index was found, then the goblin tile's counter.
    std::function<void(int buffIdx)> indianaDrawGoblin;
    std::function<void()> indianaUpdateGoblinCount;
    // --- The publisher kit's sign-outs, for the options and account-deletion popups ---
    // Their answers reach GameScene::OnSignOut and GameScene::OnDeleteOut.
    std::function<void()> kitSignOut;
    std::function<void()> kitDeleteOut;
    // After a main quest's finish, with the index of the quest just finished: the community and
    // review prompts the settings ask for at that quest.
    std::function<void(int finishedQuest)> showStorePrompts;
    // --- The battle's defeat choices: a two-button alert whose yes runs `yes`, the alert shown now
    // closed, and whether an alert with that text shows ---
    std::function<void(const std::string& title, const std::string& text, std::function<void()> yes)> confirm;
    std::function<void()> hideAlert;
    std::function<bool(const std::string& text)> alertShowing;
    // A two-button alert with a callback for each button.
    std::function<void(const std::string& title, const std::string& text, std::function<void()> yes,
                       std::function<void()> no)>
        confirmEither;
    // A one-button alert whose button reads `button` and runs `pressed`.
    std::function<void(const std::string& title, const std::string& text, const std::string& button,
                       std::function<void()> pressed)>
        alertWithButton;
    // --- end of the defeat choices
    // --- The content runs' replies: a one-button alert whose button runs `closed`, and the
    // tower's entry popup shown after reading the tower again (`show` true, `flag` the popup's
    // show argument) or hidden (`flag` true leaves the tower) ---
    std::function<void(const std::string& title, const std::string& text, std::function<void()> closed)> alertThen;
    // A one-button alert that only its button ends: no automatic closing, no back key; the button
    // runs `pressed` (the arena's refusals leave the arena with it).
    std::function<void(const std::string& title, const std::string& text, std::function<void()> pressed)> alertHeld;
    std::function<void(bool show, bool flag)> towerPopup;
    // The world-map dungeon entry popup, as the quest auto-move reaches the door or a go-to leads there.
    std::function<void(int popupType, bool worldFlag)> showDungeonJoinPopup;
    // --- end of the content runs' replies
    // --- The event dungeons' alerts: one button, which runs `ok`; an empty red text shows none ---
    std::function<void(const std::string& title, const std::string& text, const std::string& redText,
                       std::function<void()> ok)>
        redAlertThen;

    // --- The HUD's leave and lap-cancel questions: a two-button alert with an empty red line;
    // empty button texts keep the alert's own ---
    std::function<void(const std::string& title, const std::string& text, const std::string& yesText,
                       const std::string& noText, std::function<void()> yes)>
        confirmRed;
    // The lap-time results: an alert of one button (1) or of yes and no (2), with a second text in
    // its own colour below its text.
    std::function<void(int buttons, const std::string& title, const std::string& text, const std::string& subText,
                       const platform::Color3B& subTextColor)>
        alertWithSubText;
    // --- end of the HUD's questions

    // Every entry, by name, and whether a layer has set it.
    void listHooks(HookSlots& into);

    template <class... Args, class... Given>
    static void call(const std::function<void(Args...)>& entry, Given&&... values) {
        if (entry) entry(std::forward<Given>(values)...);
    }
};
