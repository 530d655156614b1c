/*
 * Routes the message handlers' basic feedback to the popup manager and the shared reward popup, by
 * filling hooks during static initialisation. Most hooks forward one call. Two pairs depend on
 * order: rewards are added before the reward popup is shown, and conversion tallies are added
 * before their toast.
 */
#include <string>
#include <vector>

#include "net/messages/packet_manager.h"
#include "ui/popup_manager.h"
#include "ui/reward/reward_popup.h"

namespace {

// The text colour of the reward popup's text.
const platform::Color3B kRewardPopupTextColor(94, 72, 50);

// The message handlers' loading popup, toasts, alerts and reward displays are the system popups
// and the HUD's reward popup.
const bool messagePopupsRegistered = [] {
    MessageScreens& screens = PacketManager::screens();
    screens.showLoading = [] { PopupManager::getInstance()->showLoadingPopup(false, 0.0f); };
    screens.hideLoading = [] {
        PopupManager& popups = *PopupManager::getInstance();
        // Hiding is asked for only while a loading popup is up, so a handler may call this hook
        // without having shown one.
        if (popups.isLoadingPopup()) popups.hideLoadingPopup(false);
    };
    screens.toast = [](const std::string& text) { PopupManager::getInstance()->showToastPopup(text); };
    // Differs from the plain toast only in the extra `true`.
    screens.fittedToast = [](const std::string& text) { PopupManager::getInstance()->showToastPopup(text, true); };
    screens.notice = [](const std::string& text) { PopupManager::getInstance()->showNoticePopup(text, 0.0f, false); };
    screens.chatNotice = [](const std::string& text) {
        PopupManager::getInstance()->showChathatNoticePopup(text, 0.0f, false);
    };
    screens.alert = [](const std::string& title, const std::string& text) {
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, title, text, {}, {});
    };
    screens.rewardToast = [](const std::string& title, const std::vector<int>& kinds,
                             const std::vector<int>& indexes, const std::vector<int>& counts) {
        // No closing callback is passed, so a handler that has to continue afterwards needs
        // touchRewardToast or dungeonRewardToast instead.
        PopupManager::getInstance()->showTouchToastRewardPopup(title, kinds, indexes, counts, false, false,
                                                               false, {});
    };
    screens.addPopupReward = [](const StructReward& reward) {
        // Adds to the popup without showing it, so several rewards can gather before one
        // showRewardPopup call. When there is no shared popup, the reward is not kept anywhere.
        if (RewardPopup* popup = RewardPopup::shared()) popup->addReward(reward, false);
    };
    screens.showRewardPopup = [](const std::string& title, const std::string& text) {
        // Looks the popup up again on each call and does nothing when there is none.
        if (RewardPopup* popup = RewardPopup::shared())
            popup->showPopup(title, text, RewardPopup::TYPE_COLLECT, kRewardPopupTextColor);
    };
    // The automatic conversion's tallies gather in the system popups until its toast shows them.
    screens.addPieceCnt = [](int kind, int amount) { PopupManager::getInstance()->addPieceCnt(kind, amount); };
    // Part items, part pieces and part rewards go to separate tallies, so a handler has to pick
    // the hook that matches what was converted.
    screens.addPartItemCnt = [](int kind, int amount) { PopupManager::getInstance()->addPartItemCnt(kind, amount); };
    screens.addPartPieceCnt = [](int kind, int amount) { PopupManager::getInstance()->addPartPieceCnt(kind, amount); };
    screens.addPartReward = [](int kind, int amount) { PopupManager::getInstance()->addPartReward(kind, amount); };
    // Takes no amounts: the toast relies on what the tally hooks passed to the popup manager
    // beforehand.
    screens.showAutoConversionToast = [] { PopupManager::getInstance()->showToastAutoConversionPopup(); };
    return true;
}();

}  // namespace
