/*
 * Holds the actions behind the option buttons, most of which open a further window through
 * PopupManager and go on in its callbacks. Those callbacks are static methods or lambdas without
 * captures, so they don't depend on the options window still being alive when the player answers.
 * Data reset, a language change and a server change first settle the stored state and then leave
 * through one shared restart helper.
 */
#include "app/account/user_delete_popup.h"
#include "app/options/option_popup.h"
#include "app/options/web_view_notice_popup.h"
#include "data/game_manager.h"
#include "net/global.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager_event_rewards.h"
#include "platform/io/user_default.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud_popup_of.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

constexpr int kOptionGuestLogin = 0;
// Differs from the guest value 0, so a missing login type isn't mistaken for a guest.
constexpr int kOptionNoLogin = -1;
constexpr int kOptionNoticeZOrder = 400;
constexpr int kOptionCouponLength = 10;
constexpr int kOptionMeters = 5;

PopupManager& optionPopups() { return *PopupManager::getInstance(); }

// Every way of leaving for a new intro scene from the options ends here; the scene change takes
// this popup with it.
void optionRestartAtIntro() {
    UserInfo::getInstance().setRestart(false);
    GameScene::ReplaceWithIntroScene();
}

}  // namespace

void OptionPopup::askDataReset() {
    optionPopups().showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"),
                                  Language::Lang("common_2423"), &OptionPopup::resetData, {});
}

// Everything is saved and flushed before the restart, so the new intro scene starts from the reset
// values.
void OptionPopup::resetData() {
    UserInfo& user = UserInfo::getInstance();
    user.setPubDungeonFloorNum(0);
    user.saveLocalData();
    // The next table check asks for every table again.
    ZubUtils::UserDefaultString("dt", "0", true, true);
    platform::UserDefault::getInstance().flush();
    user.setIsReLoadData(true);
    optionRestartAtIntro();
}

// The choice window closes whether or not the language changed. Only a change goes on: loading
// popup up, language data loaded, loading popup down, restart.
void OptionPopup::chooseLanguage() {
    optionPopups().showSelectLanguagePopup(
        Language::Lang("common_1934"),
        [](bool changed) {
            optionPopups().hideSelectLanguagePopup(false);
            if (!changed) return;
            optionPopups().showLoadingPopup(false, 0.0f);
            // Whatever the load's outcome, the game starts again in the chosen language.
            GameManager::getInstance().StartLanguageDataFileLoading([](bool) {
                optionPopups().hideLoadingPopup(false);
                optionRestartAtIntro();
            });
        },
        [] { optionPopups().hideSelectLanguagePopup(false); });
}

void OptionPopup::showWebNotice() {
    WebViewNoticePopup* notice = hudPopupOf<WebViewNoticePopup>();
    if (notice == nullptr) return;
    notice->showPopup(true);
    // Set after showPopup, so this is the order that stands once the notice is up.
    notice->setLocalZOrder(kOptionNoticeZOrder);
}

// Guests get a confirmation text of their own; every other login type, including none stored, gets
// the common one.
void OptionPopup::askLogOut() {
    const int stored = ZubUtils::UserDefaultInt("AUTO_LOGIN_TYPE", kOptionNoLogin, false);
    optionPopups().showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_604"),
        Language::Lang(stored == kOptionGuestLogin ? "common_1706" : "common_605"),
        [] { MessageScreens::call(PacketManager::screens().kitSignOut); }, {});
}

void OptionPopup::chooseServer() {
    const int current = static_cast<int>(Global::Instance()->Web()->headerServer());
    optionPopups().showSelectServerPopup(Language::Lang("common_2280"), current, &OptionPopup::onSelectServer,
                                         [](int) { optionPopups().hideSelectServerPopup(false); });
}

// With 3 stored, choosing 3 toasts and leaves the choice window open; choosing 4 switches the
// header, closes the window and restarts.
void OptionPopup::onSelectServer(int server) {
    // With nothing stored, any choice reads as the stored one.
    if (ZubUtils::UserDefaultInt("SERVER", server, false) == server) {
        optionPopups().showToastPopup(Language::Lang("common_2424"));
        return;
    }
    Global::Instance()->Web()->SetHeaderServer(static_cast<std::uint32_t>(server));
    optionPopups().hideSelectServerPopup(false);
    UserInfo& user = UserInfo::getInstance();
    user.setPubDungeonFloorNum(0);
    // Meters 0 to 4 and the local data are reset before saving, so the old server's state isn't
    // what gets stored for the new one.
    for (int meter = 0; meter < kOptionMeters; ++meter) user.initMeterData(meter);
    user.initLocalData();
    user.saveLocalData();
    optionRestartAtIntro();
}

void OptionPopup::enterCoupon() {
    // The input limit is 10 characters; the code is sent as typed, with no check here.
    optionPopups().showEditPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_2425"), "", "", kOptionCouponLength,
        [](const std::string& code) { PacketManager::EventRewards::sendEventCupon(code, {}); },
        [](const std::string&) { optionPopups().hideEditPopup(); }, false);
}

void OptionPopup::openAccountDelete() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    UserDeletePopup* popup = UserDeletePopup::create();
    // Without a HUD there is nothing to attach the popup to, so the button does nothing.
    if (hud == nullptr || popup == nullptr) return;
    hud->addPopup(popup, true);
}
