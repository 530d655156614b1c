/*
 * Takes a logged-in player from the title to the main scene. The per-frame update waits for login
 * and game tables, then the membership reply chooses between reading the player's data and first
 * creating an account or nickname. The data comes through a short first-login chain or the loading
 * manager's whole sequence, and both end in the same single scene switch. Replies can arrive late,
 * so callbacks look the intro up again and do nothing once it is gone.
 */
#include <string>

#include "account_generated.h"
#include "app/intro_scene.h"
#include "data/game_manager.h"
#include "net/global.h"
#include "net/messages/loading/data_loading_manager.h"
#include "net/messages/packet_manager_account.h"
#include "net/messages/packet_manager_resource.h"
#include "net/messages/packet_manager_team_list.h"
#include "net/messages/packet_manager_timers.h"
#include "platform/core/log.h"
#include "platform/runtime/director.h"
#include "platform/scene/scene.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The login code reads the automatic login from this same key, so the two spellings must stay
// equal.
constexpr const char* kLoginTypeKey = "AUTO_LOGIN_TYPE";
constexpr char kHasCharacter = 'g';
constexpr char kNoCharacter = 'f';
constexpr char kNoAccount = 'e';
// The main quest's read, by its number in the loading sequence: the first-login chain sends it too.
constexpr int kMainQuestRead = 18;
// The publisher kit's role event for a player entering play.
constexpr int kRoleEntered = 2;

}  // namespace

// Does nothing until logined() has set both flags. The wait is cleared as soon as loading stops,
// successful or not, so the next frame neither repeats the alert nor sends a second membership
// request.
void IntroScene::update(float) {
    if (!loggedIn || !waitingForTables) return;
    GameManager& tables = GameManager::getInstance();
    if (tables.IsDataLoadingProgress()) return;
    waitingForTables = false;
    PopupManager& popups = *PopupManager::getInstance();
    if (!tables.IsDataLoadingComplete()) {
        popups.showAlertPopup(PopupManager::TYPE_ONE_BUTTON, tables.getLoadErrorTitle(), tables.getLoadErrorMessage(),
                              [] {
                                  IntroScene* intro = getInstance();
                                  if (intro == nullptr) return;
                                  // Waiting is switched on again before the retry starts, so the
                                  // following frames watch it just as they watched the first load.
                                  intro->loggedIn = true;
                                  intro->waitingForTables = true;
                                  PopupManager::getInstance()->hideAlertPopup();
                                  GameManager::getInstance().RetryDataFileLoading();
                              },
                              {});
        popups.setAlertAutoClose(false);
        return;
    }
    // With a notice to show, the membership request is sent from its button instead, and the
    // return keeps it from also going out below.
    if (tables.hasLoadNotice()) {
        popups.showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_468"), tables.getLoadNoticeText(),
                              [] {
                                  if (IntroScene* intro = getInstance()) intro->sendMembership();
                              },
                              {});
        return;
    }
    sendMembership();
}

void IntroScene::sendMembership() {
    showLoadingBar(Language::Lang("common_367"), 0);
    ZubUtils::UserDefaultInt(kLoginTypeKey, loginType, true);
    PacketManager::Account::checkUserMembership([](const char* reply) {
        if (IntroScene* intro = getInstance()) intro->onMembership(reply);
    });
}

// The server number goes into the request header before the branch, so whatever the branch sends
// already carries it. Without a reply nothing changes and the intro stays where it is.
void IntroScene::onMembership(const char* reply) {
    if (reply == nullptr) return;
    const auto* standing = flatbuffers::GetRoot<proto::proto_userMembership>(reply);
    Global::Instance()->Web()->SetHeaderServer(standing->server());
    switch (standing->membership()) {
        case kHasCharacter:
            readyServerDataCallback();
            break;
        case kNoCharacter:
            sendCreateUserNickname();
            break;
        case kNoAccount:
            sendCreateUserAccount();
            break;
        default:
            platform::Log::warning("membership answered an unknown letter; the intro waits");
            break;
    }
}

void IntroScene::readyServerDataCallback() {
    // The total is one less than the number of listed reads: 20 entries give a total of 19.
    showLoadingBar(Language::Lang("common_549"), DataLoadingManager::getInstance()->getDataListSize() - 1);
    startServerDataCallback();
}

void IntroScene::startServerDataCallback() {
    if (newbie) {
        UserInfo::getInstance().initDeckInfosIdx();
        // Each read is sent from the previous one's answer; a reply arriving after this intro
        // is gone goes nowhere.
        PacketManager::Resource::readUserResource([](const char*) {
            if (getInstance() == nullptr) return;
            PacketManager::TeamList::readUserHeroSlotAllList([](const char*) {
                if (getInstance() == nullptr) return;
                DataLoadingManager::runRead(kMainQuestRead, [](const char*) {
                    if (getInstance() == nullptr) return;
                    // The rest of the player's data, the passes among it, is read by the office.
                    PacketManager::Timers::readAllAdsTime([](const char*) {
                        if (IntroScene* intro = getInstance()) intro->switchToMainScene();
                    });
                });
            });
        });
        return;
    }
    // Both listeners are set before loadData starts the reads, so no progress step or completion
    // can be missed.
    DataLoadingManager* loader = DataLoadingManager::getInstance();
    loader->setOnProgressListener([](int) {
        if (IntroScene* intro = getInstance()) intro->drawLoadingProgress();
    });
    loader->setOnCompleteListener([] {
        IntroScene* intro = getInstance();
        if (intro == nullptr) return;
        ZubPelkin::SetRole(kRoleEntered);
        intro->switchToMainScene();
    });
    loader->loadData(true);
}

// The new scene is built before the flag is set, so a failed build leaves the intro running and a
// later call can try again. Once the flag is set, further calls return at once.
void IntroScene::switchToMainScene() {
    if (sceneSwitched) return;
    platform::Scene* next = GameScene::createScene();
    if (next == nullptr) {
        platform::Log::error("the main scene could not be built; the intro stays");
        return;
    }
    sceneSwitched = true;
    platform::Director::getInstance()->replaceScene(next);
    Global::Instance()->Web()->ClearPendingRequest();
}

// Shares sceneSwitched with switchToMainScene, so whichever comes first wins and the other has no
// effect. A null scene does not use up the switch.
void IntroScene::startNextScene(platform::Scene* scene) {
    if (sceneSwitched || scene == nullptr) return;
    sceneSwitched = true;
    platform::Director::getInstance()->replaceScene(scene);
}

// The back key first takes down what is open, the close popup before an alert. Only with neither
// showing does it open the close popup, so a second press takes that away again.
void IntroScene::onKeyReleased(int keyCode) {
    if (keyCode != static_cast<int>(platform::EventKeyboard::KeyCode::Back)) return;
    PopupManager& popups = *PopupManager::getInstance();
    if (popups.isClosePopup()) {
        popups.hideClosePopup();
    } else if (popups.isAlertPopup()) {
        popups.hideAlertPopup();
    } else {
        popups.showClosePopup();
    }
}
