/*
 * Starts, covers and ends the main play scene. createScene makes the layer and runs init, which
 * wires the back key and the portrait callbacks, builds the field through initUI and then either
 * leaves the first data reads to the office tutorial or starts them itself. The cloud cover is
 * readied and lifted in two separate calls, and the lift ends in cloudLifted. The popup hooks, the
 * popup installer and the intro factory are process-wide, so they outlive a single scene and must
 * be registered before the code that uses them runs; unset ones are skipped. Sign-out and account
 * deletion share one reset of the player state, which ends by replacing the running scene with a
 * new intro.
 */
#include "scene/game_scene.h"

#include <array>
#include <cstdint>

#include "data/events/day_of_week_local_push.h"
#include "data/events/event_tables.h"
#include "data/game_manager.h"
#include "data/guild/guild_tables.h"
#include "data/pub/info_pub_dungeon_floor.h"
#include "net/game_url_setting.h"
#include "net/global.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_pass.h"
#include "net/sound_manager.h"
#include "net/zub_native.h"
#include "platform/actions/actions.h"
#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_keyboard.h"
#include "platform/runtime/director.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/field/cell_main_object.h"
#include "scene/game_scene_ui.h"
#include "scene/hero_effects/summon_unit_effect.h"
#include "scene/hero_effects/upgrade_effect.h"
#include "scene/office/office.h"
#include "scene/popup_base.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

// Borrowed, not owned: the constructor sets it and the destructor clears it. It must not keep a
// layer alive.
GameScene* currentGameScene = nullptr;
// Plain pointers, set during static initialisation by the layers that provide them.
GameScene::PopupInstaller popupInstaller = nullptr;
// While null, a sign-out still resets the player but the running scene stays up.
GameScene::SceneFactory introSceneFactory = nullptr;

// Over the field and the HUD (3000).
constexpr int kCloudZOrder = 3002;
// The field zooms out this much under the cloud and back as it lifts.
constexpr float kCloudZoomOut = 0.2f;

// No login kind: the next intro offers the login panel instead of logging in by itself.
constexpr int kNoLoginType = -1;
// The server a signed-out player starts from; the server side relies on it.
constexpr std::uint32_t kSignedOutServer = 3;

constexpr int kOfficeTutorial = 1;
// Pass types from this one on are read as the scene starts.
constexpr int kFirstReadPassType = 57;

// The content timers a new login starts over, and the values they get.
constexpr std::array<int, 11> kSignOutTimers = {9, 10, 11, 16, 17, 18, 19, 20, 23, 24, 25};
constexpr int kSignOutCoolTime = 99999;
constexpr int kSignOutTimerRest = -2;
// The sign-out resets meters 0 to 4.
constexpr int kDamageMeterCount = 5;

// Preloaded at the end of init, before the touch listener is registered.
constexpr std::array<const char*, 7> kCombatSounds = {
    "sound/character/boss_die.mp3", "sound/character/dashhit.mp3",  "sound/character/dotheal.mp3",
    "sound/character/heal.mp3",     "sound/character/monster_hit.mp3", "sound/character/shield.mp3",
    "sound/character/superpower.mp3"};

// A function-local static is built on first use, so a layer may register its popups during static
// initialisation, whatever order the source files are initialised in.
GameScene::SystemPopups& sceneSystemPopups() {
    static GameScene::SystemPopups popups;
    return popups;
}

// An unset test answers false, which the back key reads as "that popup is closed".
bool systemPopupAsks(const std::function<bool()>& test) { return test && test(); }

// An unset action does nothing; calling an empty std::function directly would throw.
void systemPopupRuns(const std::function<void()>& action) {
    if (action) action();
}

}  // namespace

// The caller gets a scene even on failure, so an empty one, not null, is the sign that the layer
// could not be built.
platform::Scene* GameScene::createScene() {
    platform::Scene* scene = platform::Scene::create();
    auto* layer = new GameScene;
    // Until init succeeds the layer is in no autorelease pool and has no parent, so the failure
    // path deletes it directly. The destructor then gives the instance slot back.
    if (!layer->init()) {
        delete layer;
        return scene;
    }
    // From here the pool holds the creation reference, and the scene keeps the layer as its child.
    // Deleting the layer by hand after this point would free it twice.
    layer->autorelease();
    scene->addChild(layer);
    return scene;
}

GameScene* GameScene::getInstance() { return currentGameScene; }

// The slot is taken before init runs, so code called during init already finds this scene through
// getInstance.
GameScene::GameScene() { currentGameScene = this; }

// During a change of main scenes the new one can be constructed before the old one is destroyed.
// The old one must then leave the slot and the portrait callbacks alone, because they belong to
// the newer scene.
GameScene::~GameScene() {
    // A newer main scene may already have taken the slot.
    if (currentGameScene == this) {
        currentGameScene = nullptr;
        UserInfo::getInstance().setPortraitCheck({});
        GameManager::getInstance().guild().SetPortraitCheck({});
    }
    removeFieldTouchListener();
    DisconnectChatServer();
    chatManager.reset();
    damageLabels.clear();
}

// Fails only when the colour layer cannot be made; a missing HUD or office is tolerated further
// down. The order matters: the visible size and the player-state callbacks are in place before
// initUI builds the field, and the tutorial test needs the HUD that initUI makes.
bool GameScene::init() {
    if (!initWithColor(platform::Color4B(0, 0, 0, 255))) return false;
    auto* director = platform::Director::getInstance();
    auto* keys = platform::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](platform::EventKeyboard::KeyCode key, platform::Event* event) {
        onKeyReleased(key, event);
    };
    // The lambda holds a raw this, so the listener is bound to this node rather than registered
    // with a fixed priority.
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    portraitProgress.clear();
    portraitCounters.assign(2, 0);
    PacketManager::getInstance()->initData();
    attachSystemPopups();
    // The intro's music must not play over the field.
    SoundManager::SoundStop();
    visibleSize = director->getVisibleSize();
    setChangeCharacter(false);
    setMainObject(nullptr);
    // The pub dungeon's end-of-floor rule asks the player state which tile is shown: it is the
    // scene's, whichever scene runs.
    UserInfo::getInstance().setPubDungeonTileShown([] {
        // Looks the scene up at each call instead of capturing this, so the callback answers null
        // once no main scene exists rather than reaching a destroyed one.
        const GameScene* scene = GameScene::getInstance();
        return scene != nullptr ? scene->getCurrentDungeonPubFloorTile() : nullptr;
    });
    // The player state and the guild records re-test the scene's portraits while it runs.
    const auto portraitCheck = [](int condition, int value, int extra) {
        if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(condition, value, extra);
    };
    UserInfo::getInstance().setPortraitCheck(portraitCheck);
    GameManager::getInstance().guild().SetPortraitCheck(portraitCheck);
    initUI();
    scheduleUpdate();
    // Without a HUD there is no tutorial layer, and the else branch below starts the reads at
    // once.
    TutorialLayer* tutorial = hud ? hud->getTutorialLayer() : nullptr;
    // The call may leave the tutorial unshown, so the branch below tests the layer's visibility
    // and index instead of assuming that it started.
    if (tutorial) tutorial->startTutorial(kOfficeTutorial);
    // Otherwise the tutorial layer starts the reads when the office tutorial ends; the player's
    // heroes, pieces and items are read behind that tutorial, as its office field does.
    if (tutorial && tutorial->isVisible() && tutorial->TutorialIndex == kOfficeTutorial) {
        // The office field reads them as it is joined.
        if (office == nullptr || !office->isVisible()) Office::readPlayerData();
    } else {
        // A new account whose office tutorial has no start row still reads its heroes, pieces and
        // items, which its intro left to the office (nothing when they were read already).
        if (tutorial && !UserInfo::getInstance().isCompleteTutorial(kOfficeTutorial)) Office::readPlayerData();
        firstPacketStart();
    }
    scheduleWeeklyNotifications();
    for (const char* sound : kCombatSounds) SoundManager::SoundPreload(sound);
    registerTouchListener(true);
    return true;
}

// Registers every weekly notification of the table afresh. The id is the row's index plus a fixed
// base, so row 3 has the same id, kIdBase + 3, at every start; cancelling it first replaces the
// earlier registration instead of adding to it.
void GameScene::scheduleWeeklyNotifications() {
    // Borrowed from the table: the list holds no references.
    for (DayOfWeekLocalPush* push : GameManager::getInstance().events().GetDayOfWeekLocalPush()) {
        const int id = push->getNotiIdx() + DayOfWeekLocalPush::kIdBase;
        ZubNative::CancelLocalNotification(id);
        // The table holds language keys. The translations are kept in local strings so that the
        // pointers passed below stay valid during the call.
        const std::string title = Language::Lang(push->getTitle().c_str());
        const std::string text = Language::Lang(push->getDesc().c_str());
        ZubNative::SetDayOfWeekLocalNotification(id, title.c_str(), text.c_str(), push->getWeekIdx(), push->getHours(),
                                                 push->getMinutes(), 0);
    }
}

// Runs inside init, after visibleSize is set. The replies of the two pass reads are ignored here.
void GameScene::initUI() {
    setCameraAnchor(platform::Vec2(0.5f, 0.5f));
    setCameraAccelerate(false);
    initFieldDecorations();
    initControllers();
    initFieldMarks();
    const UserInfo& user = UserInfo::getInstance();
    // A pass of type 56 is not read, one of type 57 is; 0 reads nothing.
    if (user.getPassType() != 0 && user.getPassType() >= kFirstReadPassType)
        PacketManager::Pass::readPassInfo([](const char*) {});
    if (user.getZuvuvorPassType() != 0 && user.getZuvuvorPassType() >= kFirstReadPassType)
        PacketManager::Pass::readZuvuvorPassInfo([](const char*) {});
}

// The layer is made hidden, and its sprite and skeleton may each be null when their resources fail
// to load, so later code tests both. The skeleton is not hidden itself: it shows with the layer.
void GameScene::initCloudAnimation() {
    cloudLayer = platform::Layer::create();
    cloudLayer->setPosition(0.0f, 0.0f);
    cloudLayer->setVisible(false);
    addChild(cloudLayer, kCloudZOrder);
    const platform::Vec2 centre(visibleSize.width / 2, visibleSize.height / 2);
    cloudSprite = platform::Sprite::create("res/ui/effect/spine_cloud_png.png");
    if (cloudSprite) {
        cloudSprite->setScale(4.0f);
        cloudSprite->setPosition(centre);
        cloudSprite->setVisible(false);
        cloudLayer->addChild(cloudSprite);
    }
    cloudSkeleton = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/spine_cloud.json",
                                                                    "res/ui/effect/spine_cloud.atlas");
    if (cloudSkeleton) {
        cloudSkeleton->setScale(2.0f);
        cloudSkeleton->setPosition(centre);
        cloudLayer->addChild(cloudSkeleton);
    }
}

// Covers the field before a change. It can be called again while a cover exists: the layer is then
// reused.
void GameScene::readyCloudAnimation() {
    if (hud) {
        hud->showTopButtons(true);
        hud->showBottomButtons(true);
    }
    if (!cloudLayer) initCloudAnimation();
    // With a player field scale of 1.0 the field drops to 0.8 here, and startCloudAnimation brings
    // it back to 1.0.
    if (fieldRoot) fieldRoot->setScale(UserInfo::getInstance().getLocalFieldScale() - kCloudZoomOut);
    if (cloudSprite) cloudSprite->setVisible(true);
    cloudLayer->setVisible(true);
}

// Does nothing unless the cloud was readied. The steps use local copies of the pointers, because
// the members may name another cloud by the time a step runs. Timeline: at 0.1 s the field starts
// its one-second zoom and the skeleton plays, the zoom ends at 1.1 s, and the closing steps run at
// 1.3 s.
void GameScene::startCloudAnimation() {
    if (!cloudLayer) return;
    platform::Layer* lifting = cloudLayer;
    platform::Sprite* sprite = cloudSprite;
    platform::SkeletonAnimation* skeleton = cloudSkeleton;
    auto* lift = platform::CallFunc::create([this, sprite, skeleton] {
        if (fieldRoot) fieldRoot->runAction(platform::ScaleTo::create(1.0f, UserInfo::getInstance().getLocalFieldScale()));
        if (sprite) sprite->setVisible(false);
        // Played once, not looped.
        if (skeleton) skeleton->setAnimation(1, "animation", false);
    });
    // The members are cleared only if this cloud is still the current one; a newer cloud keeps its
    // sprite and skeleton. cloudLifted runs in both cases.
    auto* closed = platform::CallFunc::create([this, lifting] {
        // The sprite and skeleton go with the layer.
        if (cloudLayer == lifting) {
            cloudSprite = nullptr;
            cloudSkeleton = nullptr;
        }
        cloudLifted();
    });
    // Must stay the last step: the sequence runs on this very layer, and removing it earlier would
    // cut off the steps after it.
    auto* removed = platform::CallFunc::create([lifting] { lifting->removeFromParent(); });
    lifting->runAction(platform::Sequence::create(platform::DelayTime::create(0.1f), lift,
                                                  platform::DelayTime::create(1.2f), closed, removed));
}

// Replaces the whole set, so an entry left empty in the new one also drops what was registered
// before.
void GameScene::SetSystemPopups(SystemPopups popups) { sceneSystemPopups() = std::move(popups); }

const GameScene::SystemPopups& GameScene::systemPopups() { return sceneSystemPopups(); }

void GameScene::ListHooks(HookSlots& into) {
    SystemPopups& popups = sceneSystemPopups();
    const auto add = [&into](const char* entry, auto& slot) { addHookSlot(into, "GameScene", entry, slot); };
    add("systemPopups.isClosePopup", popups.isClosePopup);
    add("systemPopups.showClosePopup", popups.showClosePopup);
    add("systemPopups.hideClosePopup", popups.hideClosePopup);
    add("systemPopups.isAlertPopup", popups.isAlertPopup);
    add("systemPopups.hideAlertPopup", popups.hideAlertPopup);
    add("systemPopups.isEditPopup", popups.isEditPopup);
    add("systemPopups.hideEditPopup", popups.hideEditPopup);
    add("systemPopups.isLoadingPopup", popups.isLoadingPopup);
    add("systemPopups.showLoadingPopup", popups.showLoadingPopup);
    add("systemPopups.hideLoadingPopup", popups.hideLoadingPopup);
    // A popup added to the struct changes its size and stops the build here. Add its line above
    // and raise the 10 to 11 together.
    static_assert(sizeof(SystemPopups) == 10 * sizeof(std::function<void()>), "a system popup is missing above");
    add("popupInstaller", popupInstaller);
    add("introSceneFactory", introSceneFactory);
    ListAttendHooks(into);
    ListTimingPackageHooks(into);
    ListUpdateHooks(into);
    ListArenaReturnHooks(into);
}

// One press closes one thing. With a popup and the menu both open, the first press hides the
// popup, the second the menu, and the third opens the exit confirmation.
void GameScene::onKeyReleased(platform::EventKeyboard::KeyCode key, platform::Event*) {
    if (key != platform::EventKeyboard::KeyCode::Back) return;
    const SystemPopups& system = sceneSystemPopups();
    GameSceneUI* ui = hud;
    if (ui) {
        // The tutorial, the buff choice and the boss change swallow the key: nothing closes, and
        // even an open exit confirmation stays. These tests must therefore remain ahead of the
        // ones below.
        if (ui->getTutorialLayer() && ui->getTutorialLayer()->isVisible()) return;
        if (ui->getPopup("PubDungeonBuffSelectPopup")) return;
        const ContentDeckManager* decks = ui->getContentDeckManager();
        const platform::Node* bossChange =
            decks ? decks->findDeck(ContentDeckManager::DECK_ANCIENT_BOSS_CHANGE) : nullptr;
        if (bossChange && bossChange->isVisible()) return;
    }
    // A second press of the back key takes the exit confirmation away again.
    if (systemPopupAsks(system.isClosePopup)) return systemPopupRuns(system.hideClosePopup);
    if (ui) {
        PopupBase* notice = ui->getWebViewNoticePopup();
        if (notice && notice->isVisible()) return notice->hidePopup();
    }
    if (systemPopupAsks(system.isAlertPopup)) return systemPopupRuns(system.hideAlertPopup);
    if (systemPopupAsks(system.isEditPopup)) return systemPopupRuns(system.hideEditPopup);
    // An effect playing takes the key, and gives way only once its result shows.
    if (ui && ui->getUpgradeEffect() && ui->getUpgradeEffect()->isVisible()) {
        if (ui->getUpgradeEffect()->getResultNode()->isVisible()) ui->getUpgradeEffect()->hidePopup();
        return;
    }
    if (ui && ui->getSummonUnitEffect() && ui->getSummonUnitEffect()->isVisible()) {
        if (ui->getSummonUnitEffect()->getResultNode()->isVisible()) ui->getSummonUnitEffect()->hidePopup();
        return;
    }
    // Without a HUD, or behind the loading popup, the HUD's own popups are left untouched and the
    // exit confirmation opens directly.
    if (!ui || systemPopupAsks(system.isLoadingPopup)) return systemPopupRuns(system.showClosePopup);
    if (ui->isPopup()) return ui->hidePopup();
    if (ui->isLayerPopup()) return ui->hideLayerPopup();
    if (ui->isMenuLayer()) return ui->hideMenuLayer();
    systemPopupRuns(system.showClosePopup);
}

// Static, with both arguments unused, so it works during the intro too. Unlike an account
// deletion, it also reloads the version file and puts the web header back to the starting server.
void GameScene::OnSignOut(int, const std::vector<std::string>*) {
    ZubUtils::UserDefaultInt("AUTO_LOGIN_TYPE", kNoLoginType, true);
    // The next login may go to other servers: the version file is read again.
    GameUrlSetting::getInstance().LoadVersionInfo(true);
    Global::Instance()->Web()->SetHeaderServer(kSignedOutServer);
    resetPlayerForNewLogin();
}

// Sets the SERVER_CODE flag in the device storage and leaves the version file and the web header
// as they are.
void GameScene::OnDeleteOut(int, const std::vector<std::string>*) {
    ZubUtils::UserDefaultInt("AUTO_LOGIN_TYPE", kNoLoginType, true);
    ZubUtils::UserDefaultBool("SERVER_CODE", true, true);
    resetPlayerForNewLogin();
}

// Reads no scene member, so it can run without a main scene. The state is reset before the scene
// changes, so the new intro starts from the cleared values.
void GameScene::resetPlayerForNewLogin() {
    UserInfo& user = UserInfo::getInstance();
    user.setPubDungeonFloorNum(0);
    user.setPassSeasonLeftTime(0.0);
    for (int timer : kSignOutTimers) user.setTimer(timer, kSignOutCoolTime, kSignOutTimerRest, kSignOutTimerRest);
    for (int meter = 0; meter < kDamageMeterCount; ++meter) user.initMeterData(meter);
    // Initialise first, then save: the other way round would write the old player's local data
    // back to storage.
    user.initLocalData();
    user.saveLocalData();
    user.setRestart(false);
    user.setSelectedServer(false);
    if (introSceneFactory) platform::Director::getInstance()->replaceScene(introSceneFactory());
}

// Must be set before a main scene's init, which installs the popups once; setting it later does
// not add them to a scene already built.
void GameScene::SetPopupInstaller(PopupInstaller installer) { popupInstaller = installer; }

void GameScene::attachSystemPopups() { InstallSystemPopups(this); }

// Takes any parent node, so another scene's layer can receive the popups too.
void GameScene::InstallSystemPopups(platform::Node* parent) {
    if (popupInstaller) popupInstaller(parent);
}

void GameScene::SetIntroSceneFactory(SceneFactory factory) { introSceneFactory = factory; }

// Changes the scene without the sign-out reset: the login kind and the player state stay as they
// are.
void GameScene::ReplaceWithIntroScene() {
    if (introSceneFactory) platform::Director::getInstance()->replaceScene(introSceneFactory());
}
