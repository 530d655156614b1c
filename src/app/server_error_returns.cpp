/*
 * Takes the player out of play after a server error and supplies the actions for the error popups.
 * The ExceptionProcessMoveIntroPopup overloads first go through returnToNewIntro, which clears the
 * restart flag, and then ask for an error popup. The default button action, restartTitle, sets the
 * flag again and reloads the tables. ExceptionProcessToast is the milder route, which stays in the
 * current scene.
 */
#include "app/server_error_returns.h"

#include <string>

#include "app/game_application.h"
#include "app/intro_scene.h"
#include "build_settings.h"
#include "net/zub_native.h"
#include "platform/runtime/application.h"
#include "platform/runtime/director.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

constexpr const char* kReturnErrorTitle = "common_1017";
constexpr int kJapaneseLanguage = 11;

void openPageOf(std::string_view url) { platform::Application::getInstance()->openURL(std::string(url)); }

}  // namespace

namespace server_error {

void returnToNewIntro(Order order) {
    // Inside the intro this returns before the flag and the save, so neither is touched.
    if (IntroScene::getInstance() != nullptr) return;
    UserInfo& info = UserInfo::getInstance();
    // The orders differ in the flag's value while saveLocalData runs: the previous one with
    // SaveFirst, false otherwise.
    if (order == Order::SaveFirst) {
        info.saveLocalData();
        info.setRestart(false);
    } else {
        info.setRestart(false);
        info.saveLocalData();
    }
    platform::Director::getInstance()->replaceScene(IntroScene::createScene());
}

void restartTitle() {
    // Set before the intro is looked up, so the flag is on even when no intro is running, and
    // already on when the tables start to load.
    UserInfo::getInstance().setRestart(true);
    IntroScene* intro = IntroScene::getInstance();
    if (intro == nullptr) return;
    intro->loadGameTable({}, {});
    intro->showTitle();
}

void openStorePage() {
    const bool ios = ZubNative::GetDeivcePlatform() == "ios";
    // Any platform name other than "ios" gets the Android page.
    openPageOf(ios ? BuildSettings::kStorePageIos : BuildSettings::kStorePageAndroid);
}

void openCommunityPage() {
    switch (Language::GetLanguage()) {
        case IntroScene::kKoreanLanguage:
            openPageOf(BuildSettings::kCommunityPageKo);
            return;
        case kJapaneseLanguage:
            openPageOf(BuildSettings::kSocialPageJa);
            return;
        // Languages without a page of their own share this one.
        default:
            openPageOf(BuildSettings::kSocialPage);
            return;
    }
}

void mailSupport() {
    // Two of the four texts are formats: common_12 takes the nickname and common_15 the game
    // version, so translations must keep those placeholders.
    const std::string body = Language::Lang("common_14") + Language::Lang("common_10") +
                             ZubUtils::format(Language::Lang("common_12").c_str(), UserInfo::getInstance().getNickname()) +
                             ZubUtils::format(Language::Lang("common_15").c_str(), ZubNative::GetGameVersion());
    // The temporary strings behind c_str() live until the call returns; SendEmail gets pointers
    // into them.
    ZubNative::SendEmail(std::string(BuildSettings::kSupportEmail).c_str(), Language::Lang("common_63").c_str(),
                         body.c_str());
}

bool moveIntroTwoButtons(const std::string& title, const std::string& message, const std::string& yes,
                         const std::string& no, std::function<void()> onYes, std::function<void()> onNo) {
    returnToNewIntro();
    PopupManager& popups = *PopupManager::getInstance();
    // On false, the settings below are skipped, as they would alter the popup that is already up.
    // The callbacks have been moved from by then, so they must not be used again here.
    if (!popups.showErrorPopup(PopupManager::TYPE_TWO_BUTTON, title, message, std::move(onYes), std::move(onNo)))
        return false;
    popups.setErrorAutoClose(false);
    popups.setErrorButtonYes(yes);
    popups.setErrorButtonNo(no);
    return true;
}

void hideAndRestart() {
    PopupManager::getInstance()->hideErrorPopup();
    restartTitle();
}

}  // namespace server_error

void GameApplication::ExceptionProcessToast(const std::string& message) {
    PopupManager& popups = *PopupManager::getInstance();
    // In the intro there is no play to go back to, so the message becomes a popup whose button
    // restarts the title. Elsewhere play goes on under a toast.
    if (IntroScene::getInstance() != nullptr) {
        popups.showErrorPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang(kReturnErrorTitle), message,
                              server_error::restartTitle, {});
        return;
    }
    // The loading popup is taken down first, so that the failed request does not leave it standing
    // over the game.
    popups.hideLoadingPopup(false);
    popups.showToastPopup(message, false, {});
}

void GameApplication::ExceptionProcessMoveIntroPopup(const std::string& message) {
    server_error::returnToNewIntro();
    // The result can be ignored here, unlike in the overload with its own button text, because
    // nothing is set on the popup afterwards.
    PopupManager::getInstance()->showErrorPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang(kReturnErrorTitle),
                                                message, server_error::restartTitle, {});
}

void GameApplication::ExceptionProcessMoveIntroPopup(const std::string& title, const std::string& message,
                                                     const std::string& button, ButtonCallback onButton) {
    server_error::returnToNewIntro();
    PopupManager& popups = *PopupManager::getInstance();
    // A popup already up keeps its own texts and buttons.
    if (!popups.showErrorPopup(PopupManager::TYPE_ONE_BUTTON, title, message, std::move(onButton), {})) return;
    popups.setErrorAutoClose(false);
    popups.setErrorButtonYes(button);
}

void GameApplication::ExceptionProcessMoveIntroPopup(const std::string& title, const std::string& message,
                                                     const std::string& yes, const std::string& no,
                                                     ButtonCallback onYes, ButtonCallback onNo) {
    // The result is dropped, so the caller does not learn when a popup already up kept its place.
    server_error::moveIntroTwoButtons(title, message, yes, no, std::move(onYes), std::move(onNo));
}
