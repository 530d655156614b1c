#include "app/intro_scene.h"

#include <string>

#include "build_settings.h"
#include "net/zub_analytics_manager.h"
#include "net/zub_native.h"
#include "platform/scene/scene.h"
#include "scene/game_scene.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

IntroScene* currentIntro = nullptr;

// True until the permission has been asked for once on this installation.
constexpr const char* kPermissionKey = "permission";
constexpr int kPermissionKind = 2;

// A signed-out main scene starts again at a new intro.
const bool introAfterSignOut = [] {
    GameScene::SetIntroSceneFactory(&IntroScene::createScene);
    return true;
}();

}  // namespace

platform::Scene* IntroScene::createScene() {
    platform::Scene* scene = platform::Scene::create();
    if (IntroScene* intro = create()) scene->addChild(intro);
    return scene;
}

IntroScene* IntroScene::create() {
    auto* intro = new IntroScene;
    if (!intro->init()) {
        delete intro;
        return nullptr;
    }
    intro->autorelease();
    return intro;
}

IntroScene* IntroScene::getInstance() { return currentIntro; }

IntroScene::IntroScene() { currentIntro = this; }

IntroScene::~IntroScene() {
    // The next intro is built before this one is released.
    if (currentIntro == this) currentIntro = nullptr;
}

bool IntroScene::init() {
    if (!Layer::init()) return false;
    PopupManager::getInstance()->initPopupManager(this);
    return true;
}

void IntroScene::OnResultPelkinInitialize(ZubPelkin::RESULT result) {
    if (result != 0) return;
    ZubPelkin::AcceptAgreement(true, ZubPelkin::AcceptAgreementCallback);
    ZubPelkin::InitDeviceId(ZubPelkin::GetdeviceIdCallback);
}

void IntroScene::OnAcceptAgreement(ZubPelkin::RESULT result) {
    if (ZubUtils::UserDefaultBool(kPermissionKey, true, false)) {
        ZubUtils::UserDefaultBool(kPermissionKey, false, true);
        const int kinds[] = {kPermissionKind};
        ZubNative::CheckPermission(kinds, 1, Language::Lang("common_355").c_str());
    }
    ZubAnalyticsManager::initAnalytics();
    ZubPelkin::InitRewardAdvert(std::string(BuildSettings::kAdsGameId));
}

void IntroScene::OnAuth(ZubPelkin::RESULT result, const std::vector<std::string>* strings) {
    // The login result belongs to the login panel, which this scene does not build yet.
}
