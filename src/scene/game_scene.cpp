#include "scene/game_scene.h"

#include <cstdint>

#include "battle/battle.h"
#include "net/game_url_setting.h"
#include "net/global.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/runtime/director.h"
#include "platform/scene/scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

GameScene* currentGameScene = nullptr;
// Plain pointers, set during static initialisation by the layers that provide them.
GameScene::PopupInstaller popupInstaller = nullptr;
GameScene::SceneFactory introSceneFactory = nullptr;

// Over the field and the HUD (3000).
constexpr int kCloudZOrder = 3002;
constexpr int kControllerZOrder = 3000;

// No login kind: the next intro offers the login panel instead of logging in by itself.
constexpr int kNoLoginType = -1;
// The server a signed-out player starts from.
constexpr std::uint32_t kSignedOutServer = 3;

}  // namespace

platform::Scene* GameScene::createScene() {
    platform::Scene* scene = platform::Scene::create();
    auto* layer = new GameScene;
    if (!layer->init()) {
        delete layer;
        return scene;
    }
    layer->autorelease();
    scene->addChild(layer);
    return scene;
}

GameScene* GameScene::getInstance() { return currentGameScene; }

GameScene::GameScene() { currentGameScene = this; }

GameScene::~GameScene() {
    // A newer main scene may already have taken the slot.
    if (currentGameScene == this) currentGameScene = nullptr;
}

bool GameScene::init() {
    if (!initWithColor(platform::Color4B(0, 0, 0, 255))) return false;
    if (popupInstaller) popupInstaller(this);
    // The intro's music must not play over the field.
    SoundManager::SoundStop();
    initUI();
    return true;
}

void GameScene::initUI() {
    field = platform::Node::create();
    addChild(field);
    // The one battle controller lives as long as the main scene.
    addChild(Battle::create());
    hud = GameSceneUI::create();
    if (hud) addChild(hud, kControllerZOrder);
}

void GameScene::initCloudAnimation() {
    cloudLayer = platform::Layer::create();
    cloudLayer->setPosition(0.0f, 0.0f);
    cloudLayer->setVisible(false);
    addChild(cloudLayer, kCloudZOrder);
}

void GameScene::readyCloudAnimation() {
    if (!cloudLayer) initCloudAnimation();
    cloudLayer->setVisible(true);
}

void GameScene::startCloudAnimation() {
    if (!cloudLayer) return;
    platform::Layer* lifting = cloudLayer;
    auto* closed = platform::CallFunc::create([this] { cloudLayer = nullptr; });
    auto* removed = platform::CallFunc::create([lifting] { lifting->removeFromParent(); });
    lifting->runAction(platform::Sequence::create(platform::DelayTime::create(1.3f), closed, removed));
}

void GameScene::OnSignOut(int, const std::vector<std::string>*) {
    ZubUtils::UserDefaultInt("AUTO_LOGIN_TYPE", kNoLoginType, true);
    Global::Instance()->Web()->SetHeaderServer(kSignedOutServer);
    // The next login may go to other servers: the version file is read again.
    GameUrlSetting::getInstance().LoadVersionInfo(true);
    resetPlayerForNewLogin();
}

void GameScene::OnDeleteOut(int, const std::vector<std::string>*) {
    ZubUtils::UserDefaultInt("AUTO_LOGIN_TYPE", kNoLoginType, true);
    ZubUtils::UserDefaultBool("SERVER_CODE", true, true);
    resetPlayerForNewLogin();
}

void GameScene::resetPlayerForNewLogin() {
    UserInfo& user = UserInfo::getInstance();
    user.saveLocalData();
    user.setRestart(false);
    user.setSelectedServer(false);
    if (introSceneFactory) platform::Director::getInstance()->replaceScene(introSceneFactory());
}

void GameScene::SetPopupInstaller(PopupInstaller installer) { popupInstaller = installer; }

void GameScene::SetIntroSceneFactory(SceneFactory factory) { introSceneFactory = factory; }

void GameScene::ReplaceWithIntroScene() {
    if (introSceneFactory) platform::Director::getInstance()->replaceScene(introSceneFactory());
}
