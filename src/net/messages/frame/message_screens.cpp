/*
 * Keeps the names of the MessageScreens hooks in one macro list and expands it twice: at compile
 * time to count the entries for the size check, and in listHooks to hand them over with their
 * names. A new hook therefore needs a std::function member in the struct and an X(...) item here.
 * The order of the list decides just the order in which hooks are reported.
 */
#include "net/messages/frame/message_screens.h"

#include <cstddef>

namespace {

// Every entry of MessageScreens, once. The size check below fails the build when an entry is added
// to the struct and not here.
#define ZUB_MESSAGE_SCREEN_ENTRIES(X) \
    X(showLoading) X(hideLoading) X(toast) X(fittedToast) X(notice) X(chatNotice) X(setMailAlarm) X(drawBattleScore) \
    X(drawMiniMap) X(drawFieldMiniMap) X(setLaptimeUI) X(refreshWorldMapLapTime) X(sendOfflineHuntReward) \
    X(addEventQuestCount) X(addInternQuestCount) X(refreshBattleTeam) X(redrawZazidudiTab) \
    X(drawInventoryList) X(refreshEquipmentScreens) X(refreshFighterStats) X(showOptionReroll) \
    X(currentFieldType) X(runningSlotType) X(kitAccountId) X(mainSceneExists) X(addReward) X(setReward) \
    X(addUserDailyQuestCount) X(addUserPassQuestCount) X(addUserAchievementCount) X(addUserGuildQuestCount) \
    X(checkPortraitCondition) X(currentDungeon) X(drawTopInfo) X(addPopupReward) X(showRewardPopup) \
    X(missionTabVisible) X(drawAchieveList) X(setLayerMissionAlarms) X(tutorialShown) X(alert) \
    X(rewardToast) X(addWeekMissionCount) X(addZuvuvorPassQuestCount) X(checkPortraitConditionAll) \
    X(drawMakingEquipment) X(addPieceCnt) X(addPartItemCnt) X(addPartPieceCnt) X(addPartReward) \
    X(showAutoConversionToast) X(showMainQuestProgress) X(endedMainQuestAuto) X(showStoryLayer) \
    X(touchRewardToast) X(dungeonRewardToast) X(alertWithRedText) X(timingConditionDaysAndAchieve) X(timingConditionPackageList) \
    X(timingConditionFirstPacket) X(createTimingPackagePopup) X(dailyEventButton) X(hudHasPopup) \
    X(showPassBuyPopup) X(showDailyEventPopup) X(showRubyBackPopup) X(cloudAnimationRunning) \
    X(checkEventButton) X(openPassPopup) X(playSound) X(drawQuestNpcAlarm) X(drawTownQuestList) \
    X(redrawTownQuestList) X(showNormalQuestProgress) X(endedNormalQuestAuto) X(goToFrontNormalQuestField) \
    X(drawMissionQuestList) X(drawMissionQuestRow) X(sendFinishUserQuest) X(drawTownShop) X(drawMultiShop) X(drawCostumeShop) \
    X(drawGuildShop) X(drawEventCoinShop) X(setAttendAlarm) X(setNewBee) X(setReturnUser) \
    X(setNewAttendIndex) X(setReturnUserAttendIndex) X(cloudAnimationShown) X(openNewbeeAttendance) \
    X(openReturnAttendance) X(joinChatRoom) X(leaveChatRoom) X(setGuildRaidIndex) X(setGuildRaidTile) \
    X(currentGuildRaidBoss) X(drawGuildQuestList) X(hideDeckEditor) X(indianaDrawGoblin) \
    X(indianaUpdateGoblinCount) X(kitSignOut) X(kitDeleteOut) X(showStorePrompts) X(confirm) X(hideAlert) \
    X(alertShowing) X(confirmEither) X(alertWithButton) X(alertThen) X(alertHeld) X(towerPopup) X(showDungeonJoinPopup) \
    X(redAlertThen) X(confirmRed) X(alertWithSubText)

// Drops the name and leaves +1, so a list of X(toast) X(notice) X(alert) would expand to 0 +1 +1
// +1, which is 3.
#define ZUB_COUNT_ENTRY(entry) +1
// The sum is a constant expression, as the static_assert below requires. That check compares
// totals and not names, and it also means that the struct's non-static data members must all be
// std::function: another kind would add to sizeof without adding to this count.
constexpr std::size_t kMessageScreenEntries = 0 ZUB_MESSAGE_SCREEN_ENTRIES(ZUB_COUNT_ENTRY);
#undef ZUB_COUNT_ENTRY
// Every entry is a std::function, whose size does not depend on its signature.
static_assert(sizeof(MessageScreens) == kMessageScreenEntries * sizeof(std::function<void()>),
              "an entry of MessageScreens is missing from its list");

}  // namespace

// Set and unset hooks are both passed on, without a test here.
void MessageScreens::listHooks(HookSlots& into) {
// #entry makes the text and the bare entry names the member, so X(toast) becomes addHookSlot(into,
// "MessageScreens", "toast", toast); and a listed name that is no member fails to compile here.
// The semicolon belongs to the macro because the list puts no separator between its items.
#define ZUB_LIST_ENTRY(entry) addHookSlot(into, "MessageScreens", #entry, entry);
    ZUB_MESSAGE_SCREEN_ENTRIES(ZUB_LIST_ENTRY)
#undef ZUB_LIST_ENTRY
}
