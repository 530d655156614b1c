/*
 * Runs the login from panel to accepted nickname. A panel button or the stored automatic login
 * leads to authCallback, which either completes the login or first has a non-guest account choose
 * its server. Completing it only sets flags; the per-frame update then waits for the tables and
 * asks for the membership, whose answer may come back here to create an account or a nickname. The
 * login kind is held in loginType and stored on the device, so it must be set before the login
 * completes.
 */
#include <string>

#include "app/account/select_linked_server_popup.h"
#include "app/intro_scene.h"
#include "build_settings.h"
#include "data/game_manager.h"
#include "net/global.h"
#include "net/messages/packet_manager_account.h"
#include "net/zub_analytics_manager.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/name_check.h"
#include "ui/popup_manager.h"

namespace {

constexpr const char* kAutoLoginKey = "AUTO_LOGIN_TYPE";
// Doubles as the default when nothing is stored, so an untouched device and a login without a kind
// look the same to startAuth.
constexpr int kNoLogin = -1;
constexpr int kGuestLoginType = 0;
constexpr int kKitLoginType = 1;
// The kit's own choice of login screen.
constexpr int kKitAnyLogin = -1;

constexpr const char* kLoginPanelImage = "zub/empty_pixel.png";
constexpr std::uint8_t kLoginPanelOpacity = 150;
constexpr float kLoginPanelY = 260.0f;
constexpr int kLoginPanelZOrder = 101;
constexpr const char* kLoginButtonImage = "res/ui/title/title_btn_guest.png";
constexpr float kLoginButtonWidth = 476.0f;
constexpr float kLoginButtonHeight = 98.0f;
constexpr float kLoginButtonStep = 100.0f;
// Height below the first button's position. One button gives a panel 1 * 100 + 85 = 185 high, two
// give 285, with the buttons at 85 and 185.
constexpr float kLoginPanelBase = 85.0f;
constexpr int kLinkedServerZOrder = 1000;

constexpr int kTestIdLength = 50;
constexpr int kNicknameLength = 10;
// The nickname reply's answer for a name another player has.
constexpr std::int8_t kNicknameTaken = 'k';

WebClient& introWeb() { return *Global::Instance()->Web(); }

// The developer's test login is built only into builds with the developer tools, and shown there only while
// the developer switch is on.
bool developerLogin() {
    // The build constant is tested first, so builds without the developer tools never look at the
    // switch.
    return BuildSettings::kDeveloperTools && platform::Director::getInstance()->isDisplayStats();
}

}  // namespace

// Builds the panel hidden; startAuth or a failed login shows it. Buttons are added first and
// placed afterwards, because the panel's height depends on how many there are.
void IntroScene::initAuthUI() {
    const float w = visibleSize.width;
    loginPanel = platform::Scale9Sprite::create(kLoginPanelImage);
    // A missing background image still gives a panel, so the buttons have a parent.
    if (!loginPanel) loginPanel = platform::Scale9Sprite::create();
    loginPanel->setContentSize(platform::Size(w, loginPanel->getContentSize().height));
    loginPanel->setOpacity(kLoginPanelOpacity);
    loginPanel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    loginPanel->setPosition(w / 2.0f, kLoginPanelY);
    loginPanel->setVisible(false);
    addChild(loginPanel, kLoginPanelZOrder);
    ZubNode::ZubButton* buttons = ZubNode::ZubButton::create();
    buttons->setPosition(platform::Vec2::ZERO);
    loginPanel->addChild(buttons);

    addLoginButton(buttons, "PELKIN", "登录");
    if (developerLogin()) addLoginButton(buttons, "TEST", Language::Lang("common_1587"));
    const auto& items = buttons->getChildren();
    loginPanel->setContentSize(
        platform::Size(w, static_cast<float>(items.size()) * kLoginButtonStep + kLoginPanelBase));
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Half the width is cut to a whole number: a width of 1125 puts the buttons at 562, not
        // 562.5.
        items.at(i)->setPosition(static_cast<float>(static_cast<int>(w / 2.0f)),
                                 static_cast<float>(i) * kLoginButtonStep + kLoginPanelBase);
    }
}

// The name is what authUiCallback compares to pick the login, so it must match the strings there;
// the title is only shown.
void IntroScene::addLoginButton(platform::Node* buttons, const char* name, const std::string& title) {
    auto* button = ZubNode::ZubButtonItem::createScale9Sprite(
        kLoginButtonImage, [this](ZubNode::ZubButtonItem* sender) { authUiCallback(sender); });
    const platform::Size size(kLoginButtonWidth, kLoginButtonHeight);
    button->setContentSize(size);
    button->setTextureSize(size, platform::Rect(85.0f, 0.0f, 5.0f, 0.0f));
    button->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    button->setName(name);
    button->createLabel(title, Language::CommonFont(), 25.0f, platform::Color3B::WHITE);
    if (button->label) {
        button->label->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        button->label->setPosition(90.0f, kLoginButtonHeight / 2.0f);
    }
    buttons->addChild(button);
}

// Clears the test login before looking at the name, so an ID entered earlier does not carry over
// into a kit login. A sender that is not a node is ignored before anything is changed.
void IntroScene::authUiCallback(platform::Ref* sender) {
    auto* item = dynamic_cast<platform::Node*>(sender);
    if (item == nullptr) return;
    const std::string name = item->getName();
    ZubPelkin::SetTestLogin(false);
    ZubPelkin::SetTestID("");
    PopupManager& popups = *PopupManager::getInstance();
    if (name == "PELKIN") {
        // Set before the kit is asked, because completing the login stores loginType.
        loginType = kKitLoginType;
        if (loginPanel) loginPanel->setVisible(false);
        ZubPelkin::Auth(kKitAnyLogin, ZubPelkin::AuthCallback);
    } else if (name == "GUEST") {
        popups.showAlertPopup(
            PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_349"), Language::Lang("common_347"),
            [this] {
                loginType = kGuestLoginType;
                setNewbieState();
                ZubPelkin::Auth(kKitAnyLogin, ZubPelkin::AuthCallback);
            },
            {});
    } else if (name == "TEST" && developerLogin()) {
        // The developer switch is asked again on the press, since it may have been turned off
        // after the button was built.
        popups.showEditPopup(
            PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1587"), Language::Lang("common_1841"),
            Language::Lang("common_1840"), kTestIdLength,
            [this](const std::string& text) {
                // An empty ID leaves the entry open for another try; this works together with the
                // automatic closing turned off below.
                if (text.empty()) return;
                loginType = kNoLogin;
                ZubPelkin::SetTestLogin(true);
                ZubPelkin::SetTestID(text);
                if (loginPanel) loginPanel->setVisible(false);
                // Goes straight to the success path without asking the kit to log in. The test ID
                // is set beforehand because authCallback fetches the user ID from the kit.
                authCallback(0, nullptr);
                PopupManager::getInstance()->hideEditPopup();
            },
            [](const std::string&) { PopupManager::getInstance()->hideEditPopup(); }, false);
        popups.setEditAutoClose(false);
    }
}

// The automatic login needs a server in the request header, a stored login kind and a kit session
// that is still signed in. If one is missing, the panel is shown instead.
void IntroScene::startAuth() {
    if (introWeb().headerServer() != 0) {
        loginType = ZubUtils::UserDefaultInt(kAutoLoginKey, kNoLogin, false);
        if (loginType != kNoLogin && ZubPelkin::IsSigned()) {
            UserInfo::getInstance().setUserId(ZubPelkin::GetUserID());
            authCallback(0, nullptr);
            return;
        }
    }
    if (!loggedIn && loginPanel) loginPanel->setVisible(true);
}

// Every login path shown here meets in this method. An answer that comes after the login has
// completed is ignored, so the login is neither stored nor logged twice. A nonzero result brings
// the panel back for another try.
void IntroScene::authCallback(ZubPelkin::RESULT result, const std::vector<std::string>*) {
    if (loggedIn) return;
    if (result != 0) {
        if (loginPanel) loginPanel->setVisible(true);
        return;
    }
    UserInfo::getInstance().setUserId(ZubPelkin::GetUserID());
    // A non-guest account with no server chosen on this device must pick one first, and
    // onResultSelectServerByAccount continues from there. Guests and players with a chosen server
    // go straight on.
    if (!ZubPelkin::IsGuest() && !UserInfo::isSelectedServer()) {
        PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
        PacketManager::Account::checkUserAccount(
            UserInfo::getInstance().getUserId(), [](const PacketManager::Account::Servers& servers) {
                IntroScene* intro = getInstance();
                if (intro == nullptr) return;
                PopupManager::getInstance()->hideLoadingPopup(false);
                SelectLinkedServerPopup* popup = SelectLinkedServerPopup::create();
                if (popup == nullptr) return;
                intro->addChild(popup, kLinkedServerZOrder);
                popup->show(intro->loginType, servers, true, [](bool chosen, bool newAccount) {
                    if (IntroScene* current = getInstance()) current->onResultSelectServerByAccount(chosen, newAccount);
                });
            },
            [] {
                // Given up or refused: the cover comes down and the player may log in again.
                PopupManager::getInstance()->hideLoadingPopup(false);
                IntroScene* intro = getInstance();
                if (intro != nullptr && intro->loginPanel != nullptr) intro->loginPanel->setVisible(true);
            });
        return;
    }
    // A test login arrives here with -1. Storing that would read as no login at the next start, so
    // it becomes 0, the guest kind.
    if (loginType == kNoLogin) loginType = kGuestLoginType;
    logined();
}

void IntroScene::storeLoginType() const { ZubUtils::UserDefaultInt(kAutoLoginKey, loginType, true); }

// Sends no request itself: loggedIn and waitingForTables together let update() go on once the
// tables are in. Marking the server as selected lets later logins skip the server choice.
void IntroScene::logined() {
    storeLoginType();
    UserInfo::setSelectedServer(true);
    loggedIn = true;
    waitingForTables = true;
    if (loginPanel) loginPanel->setVisible(false);
    if (loadingBar) loadingBar->setVisible(true);
    ZubAnalyticsManager::LogEvent("m_start_login", "", 1, false);
}

void IntroScene::onResultSelectServerByAccount(bool chosen, bool newAccount) {
    if (chosen) {
        // For a new account the play state is reset before the login completes, so the data
        // reading that follows already finds it reset.
        if (newAccount) resetNewbiePlay();
        logined();
        return;
    }
    // Backing out of the choice undoes the login: the kind falls back to guest, the kit is signed
    // out and the panel returns. With the header server at 0, startAuth will not log in
    // automatically.
    loginType = kGuestLoginType;
    if (loginPanel) loginPanel->setVisible(true);
    storeLoginType();
    introWeb().SetHeaderServer(0);
    ZubPelkin::SignOut(true, nullptr);
}

// The reply's content is not looked at; its arrival is the signal to ask for a nickname, since a
// new account has no character yet.
void IntroScene::sendCreateUserAccount() {
    PacketManager::Account::createUserAccount([](const char*) {
        if (IntroScene* intro = getInstance()) intro->sendCreateUserNickname();
    });
}

void IntroScene::sendCreateUserNickname() {
    PopupManager& popups = *PopupManager::getInstance();
    // The loading cover comes down first so that it does not lie over the entry.
    popups.hideLoadingPopup(false);
    popups.showEditPopup(
        PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_363"), Language::Lang("common_817"),
        Language::Lang("common_477"), kNicknameLength,
        [](const std::string& text) {
            if (IntroScene* intro = getInstance()) intro->onNicknameEntered(text);
        },
        {}, false);
    // The entry must survive a refused name, so it is hidden only after the server accepts one.
    popups.setEditAutoClose(false);
}

// Empty text and names refused on the device never reach the server. An empty string from
// refusalText means the name may be sent; otherwise it is the text to show.
void IntroScene::onNicknameEntered(const std::string& text) {
    if (text.empty()) return;
    PopupManager& popups = *PopupManager::getInstance();
    if (const std::string refused = name_check::refusalText(text, "common_1619", "common_1059"); !refused.empty()) {
        popups.showToastPopup(refused);
        return;
    }
    popups.showLoadingPopup(false, 0.0f);
    UserInfo& user = UserInfo::getInstance();
    user.setNickname(text);
    PacketManager::Account::createUserNickname(
        user.getUserId(), text,
        [](std::int8_t result) {
            IntroScene* intro = getInstance();
            if (intro == nullptr) return;
            PopupManager& shown = *PopupManager::getInstance();
            // Only 0 accepts the name and goes on to the player's data. Other answers uncover the
            // entry and show a toast, with its own text when the name is taken.
            if (result == 0) {
                shown.hideEditPopup();
                intro->readyServerDataCallback();
                return;
            }
            shown.hideLoadingPopup(false);
            shown.showToastPopup(Language::Lang(result == kNicknameTaken ? "common_267" : "common_1139"));
        },
        [] {
            // Given up or refused: the cover comes down over the entry, which stays open for another name.
            if (getInstance() != nullptr) PopupManager::getInstance()->hideLoadingPopup(false);
        });
}

void IntroScene::serverCallback(platform::Ref*) {
    PopupManager::getInstance()->showSelectServerPopup(
        Language::Lang("common_2280"), static_cast<int>(introWeb().headerServer()),
        [this](int server) {
            // The new server goes into the header first, so later requests are addressed to it.
            introWeb().SetHeaderServer(static_cast<std::uint32_t>(server));
            PopupManager::getInstance()->hideSelectServerPopup(false);
            UserInfo& user = UserInfo::getInstance();
            // Progress kept on the device is reset with the change of server: the dungeon floor
            // goes to 0 and meters 0 to 4 are initialised, then all of it is saved in one go.
            user.setPubDungeonFloorNum(0);
            for (int meter = 0; meter < 5; ++meter) user.initMeterData(meter);
            user.saveLocalData();
            user.setRestart(false);
            if (loginPanel == nullptr) return;
            if (auto* named = loginPanel->getChildByName("SERVER")) {
                if (auto* item = dynamic_cast<ZubNode::ZubButtonItem*>(named); item && item->label) {
                    item->label->setString(GameManager::GetServerName(0, true));
                }
            }
        },
        [](int) { PopupManager::getInstance()->hideSelectServerPopup(false); });
}
