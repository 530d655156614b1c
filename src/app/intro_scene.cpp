/*
 * Runs the start of the game: a splash, the building of the intro's widgets with the loading of
 * the tables, then the title and the publisher kit's start-up. A timed action on the splash drives
 * the first steps; after that the kit's results lead from initialisation to the agreement and then
 * to the start button. Table progress arrives separately and finds its scene through
 * getInstance(), because a load can outlast the intro that began it. Many steps test for missing
 * widgets, and showTitle() can be run again to go back to the title.
 */
#include "app/intro_scene.h"

#include <string>

#include "build_settings.h"
#include "data/game_manager.h"
#include "net/global.h"
#include "net/messages/packet_manager.h"
#include "net/sound_manager.h"
#include "net/zub_analytics_manager.h"
#include "net/zub_native.h"
#include "net/messages/loading/data_loading_manager.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/sequence.h"
#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_keyboard.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/sprite.h"
#include "platform/runtime/director.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/scene.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

// The intro constructed last, not owned here. During a change of intro two exist for a while, and
// this already names the new one.
IntroScene* currentIntro = nullptr;

// True until the permission has been asked for once on this installation.
constexpr const char* kPermissionKey = "permission";
constexpr int kPermissionKind = 2;
constexpr const char* kLocalAutoBattleKey = "localAutoBattle";

constexpr const char* kSplashImage = "zub/Default-568h@2x.png";
constexpr int kSplashZOrder = 10000;
// About six frames at 60 a second, so the splash can be drawn before the heavier work of
// initIntro() begins.
constexpr float kBuildDelay = 0.1f;
// Counted from the end of kBuildDelay, so the title is due about 2 seconds after the splash.
constexpr float kTitleDelay = 1.9f;

constexpr const char* kTitleMusic = "sound/bgm/title_bgm.mp3";
constexpr const char* kTitleAtlases[] = {"res/atlas/atlasCharacterUI.plist", "res/atlas/atlasMainUI.plist",
                                         "res/atlas/map.plist", "res/atlas/emblem.plist"};
constexpr const char* kDownloadStep = "common_550";
constexpr const char* kLoadStep = "common_551";


// A signed-out main scene starts again at a new intro.
const bool introAfterSignOut = [] {
    // Runs while the program's globals are being set up; the constant exists only to give this
    // call a place to run.
    GameScene::SetIntroSceneFactory(&IntroScene::createScene);
    return true;
}();

}  // namespace

platform::Scene* IntroScene::createScene() {
    platform::Scene* scene = platform::Scene::create();
    // If the intro cannot be initialised the scene is still returned, only empty.
    if (IntroScene* intro = create()) scene->addChild(intro);
    return scene;
}

IntroScene* IntroScene::create() {
    auto* intro = new IntroScene;
    if (!intro->init()) {
        delete intro;
        return nullptr;
    }
    // The new intro is released later unless something retains it, so the caller must add it to a
    // parent soon, as createScene() does.
    intro->autorelease();
    return intro;
}

IntroScene* IntroScene::getInstance() { return currentIntro; }

IntroScene::IntroScene() { currentIntro = this; }

IntroScene::~IntroScene() {
    platform::TextureCache::getInstance().removeUnusedTextures();
    // The next intro is built before this one is released.
    if (currentIntro == this) {
        currentIntro = nullptr;
        // The loader's listeners point at this scene; a later run must not reach them.
        DataLoadingManager* loader = DataLoadingManager::getInstance();
        loader->setOnProgressListener({});
        loader->setOnCompleteListener({});
    }
}

bool IntroScene::init() {
    if (!Layer::init()) return false;
    visibleSize = platform::Director::getInstance()->getVisibleSize();
    // Fresh request state: the no-answer count starts again with the scene.
    PacketManager::getInstance()->initData();
    PopupManager::getInstance()->initPopupManager(this);
    auto* keys = platform::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](platform::EventKeyboard::KeyCode key, platform::Event*) {
        onKeyReleased(static_cast<int>(key));
    };
    platform::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    SoundManager::InitSoundConfig();
    SoundManager::SetAutoPreload(true);
    // The scheduler is shared by all scenes; a speed left over from play would also change the
    // splash's delays.
    platform::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
    DataLoadingManager* loader = DataLoadingManager::getInstance();
    // The loader outlives scenes too. Its finished state and listeners from an earlier run are
    // cleared before this intro starts a load.
    loader->clearComplete();
    loader->setOnProgressListener({});
    loader->setOnCompleteListener({});
    showSplash();
    scheduleUpdate();
    return true;
}

void IntroScene::showSplash() {
    splashSprite = platform::Sprite::create(kSplashImage);
    if (splashSprite == nullptr) splashSprite = platform::Sprite::create();
    const float imageHeight = splashSprite->getContentSize().height;
    if (imageHeight > 0.0f) splashSprite->setScale(visibleSize.height / imageHeight);
    splashSprite->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
    addChild(splashSprite, kSplashZOrder);
    // The action runs on the splash, a child of this scene. showTitle() stops it, so a title shown
    // early is not shown a second time by the timer.
    splashSprite->runAction(platform::Sequence::create(platform::DelayTime::create(kBuildDelay),
                                                       platform::CallFunc::create([this] {
                                                           if (!introBuilt) initIntro();
                                                       }),
                                                       platform::DelayTime::create(kTitleDelay),
                                                       platform::CallFunc::create([this] { showTitle(); })));
}

void IntroScene::initIntro() {
    // Set first because showLoadingBar() ignores progress until it is true. The load comes last,
    // once the widgets have been built.
    introBuilt = true;
    initAgreementPopup();
    initCadpaPopup();
    initAuthUI();
    initUI();
    initUrlButton();
    loadGameTable({}, {});
}

void IntroScene::showTitle() {
    if (getInstance() == nullptr) return;
    // The title can be asked for before the splash's first delay has passed; the widgets are then
    // built here, and the flag keeps the splash from building them twice.
    if (!introBuilt) initIntro();
    if (splashSprite) {
        splashSprite->stopAllActions();
        splashSprite->setVisible(false);
    }
    ZubPelkin::SetTestLogin(false);
    ZubPelkin::SetTestID("");
    SoundManager::SoundBgmStart(kTitleMusic, true);
    platform::SpriteFrameCache& frames = platform::SpriteFrameCache::getInstance();
    for (const char* atlas : kTitleAtlases) frames.addSpriteFramesWithFile(atlas);
    hideLoadingBar();
    // The login state is reset on each visit, so a player sent back to the title goes through the
    // sign-in again.
    loggedIn = false;
    waitingForTables = false;
    if (ageBadgeButton) ageBadgeButton->setVisible(true);
    if (titleLoopSkeleton) titleLoopSkeleton->setVisible(false);
    if (titleSkeleton) {
        titleSkeleton->setVisible(true);
        titleSkeleton->setAnimation(1, "start", false);
    }
    // Starts the kit's chain of results; the start button is shown only at its end, in
    // OnAcceptAgreement().
    ZubPelkin::Initialize(ZubPelkin::InitializeCallback);
}

void IntroScene::loadGameTable(TableCallback onDownloaded, TableCallback onLoaded) {
    WebClient& web = *Global::Instance()->Web();
    web.SetHeaderUserData(0, 0);
    web.ClearPendingRequest();
    // The pipeline keeps its callbacks for a retry, so they may run after this scene is gone:
    // each asks for the scene that is current then.
    const auto progress = [](const char* stepText) {
        // The text pointer is kept for as long as the pipeline keeps the callback, so it must
        // point to a constant such as the two step names, not to a temporary string.
        return [stepText](int step, int count) {
            IntroScene* intro = getInstance();
            if (intro == nullptr) return;
            // Step 0 opens the bar with the total, and each later call moves it by one. The step's
            // own number is used for nothing else, so every phase must begin with 0.
            if (step == 0) {
                intro->showLoadingBar(Language::Lang(stepText), count);
            } else {
                intro->drawLoadingProgress();
            }
        };
    };
    GameManager::getInstance().StartDataFileLoading(true, progress(kDownloadStep), std::move(onDownloaded),
                                                    progress(kLoadStep), std::move(onLoaded));
}

void IntroScene::showLoadingBar(const std::string& text, int total) {
    if (!introBuilt || getInstance() == nullptr || loadingBar == nullptr) return;
    loadingTotal = total;
    // The download and the load share one bar, so the count starts again with each phase.
    loadingCount = 0;
    loadingBar->setVisible(true);
    if (loadingStepLabel) loadingStepLabel->setString(text);
    if (loadingCountLabel) loadingCountLabel->setString("");
    if (loadingProgress) loadingProgress->setPercentage(0.0f);
}

void IntroScene::hideLoadingBar() {
    if (loadingBar) loadingBar->setVisible(false);
}

void IntroScene::drawLoadingProgress() {
    if (getInstance() == nullptr) return;
    ++loadingCount;
    if (loadingCountLabel) loadingCountLabel->setString(ZubUtils::format("%d/%d", loadingCount, loadingTotal));
    if (!loadingProgress) return;
    // With 12 files the third call shows "3/12" and 25 percent. A total of 0 gives 0 percent
    // instead of a division by zero.
    const bool empty = loadingCount == 0 || loadingTotal == 0;
    loadingProgress->setPercentage(
        empty ? 0.0f : static_cast<float>(loadingCount) / static_cast<float>(loadingTotal) * 100.0f);
}

void IntroScene::setNewbieState() {
    newbie = true;
    if (loginPanel) loginPanel->setVisible(false);
    resetNewbiePlay();
}

void IntroScene::resetNewbiePlay() {
    newbie = true;
    UserInfo::setGradePointOn(true);
    // Auto battle is switched off in the stored setting as well as in the player state below, so
    // the two do not disagree.
    ZubUtils::UserDefaultBool(kLocalAutoBattleKey, false, true);
    UserInfo& info = UserInfo::getInstance();
    info.setLocalAutoBattle(false);
    info.setMainQuestAutoEnabled(false);
    info.setNormalQuestAutoEnabled(false);
}

void IntroScene::OnResultPelkinInitialize(ZubPelkin::RESULT result) {
    // Only 0 carries on to the agreement and the device id; any other result ends the chain here.
    if (result != 0) return;
    ZubPelkin::AcceptAgreement(true, ZubPelkin::AcceptAgreementCallback);
    ZubPelkin::InitDeviceId(ZubPelkin::GetdeviceIdCallback);
}

void IntroScene::OnAcceptAgreement(ZubPelkin::RESULT result) {
    // The last argument chooses between reading and storing: this call reads, with true as the
    // default, and the next one stores false.
    if (ZubUtils::UserDefaultBool(kPermissionKey, true, false)) {
        // Stored before the question is put, so it is not asked again even if the game is closed
        // while it is open.
        ZubUtils::UserDefaultBool(kPermissionKey, false, true);
        const int kinds[] = {kPermissionKind};
        ZubNative::CheckPermission(kinds, 1, Language::Lang("common_355").c_str());
    }
    if (startButton) startButton->setVisible(true);
    if (loginPanel) loginPanel->setVisible(true);
    // With the restart flag set, the intro goes on as if the player had pressed start. This
    // follows the lines that show the button and the login panel, so the press acts on the
    // finished title.
    if (UserInfo::getInstance().getRestart()) onClick_Start(startButton);
    ZubAnalyticsManager::initAnalytics();
    ZubPelkin::InitRewardAdvert(std::string(BuildSettings::kAdsGameId));
}

void IntroScene::OnAuth(ZubPelkin::RESULT result, const std::vector<std::string>* strings) {
    authCallback(result, strings);
}
