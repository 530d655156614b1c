#include "app/game_application.h"

#include <memory>

#include "app/intro_scene.h"
#include "app/result_popups.h"
#include "app/zub_pelkin.h"
#include "battle/battle.h"
#include "features/team_editing/unit_deck_popup.h"
#include "net/game_url_setting.h"
#include "net/global.h"
#include "net/messages/packet_manager.h"
#include "net/zub_native.h"
#include "platform/runtime/application.h"
#include "platform/runtime/director.h"
#include "platform/runtime/gl_view.h"
#include "scene/arena/arena_scene.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

GameApplication* instance = nullptr;

// 750 / 1334 as a float: narrower screens get a taller design area instead of side bars.
constexpr float kNarrowRatio = 0.5622189f;

}  // namespace

GameApplication::GameApplication() { instance = this; }

GameApplication::~GameApplication() {
    if (instance == this) instance = nullptr;
    Global::Close();
}

GameApplication* GameApplication::GetGameApplication() { return instance; }

void GameApplication::initGLContextAttrs() {
    platform::Application::getInstance()->setGLContextAttrs(
        {.redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8,
         .multisamplingCount = 0});
}

bool GameApplication::applicationDidFinishLaunching() {
    platform::Application& app = *platform::Application::getInstance();
    if (app.getGLView() == nullptr) app.setGLView(std::make_unique<platform::GLView>(kViewName));
    auto* director = platform::Director::getInstance();
    const platform::Size& visible = director->getVisibleSize();
    const float ratio = visible.width / visible.height;
    const float designHeight = ratio < kNarrowRatio ? kDesignWidth / ratio : kDesignHeight;
    director->setDesignResolutionSize(kDesignWidth, designHeight, platform::ResolutionPolicy::FIXED_HEIGHT);
    director->setAnimationInterval(kFrameInterval);
    Language::LoadAllText();

    WebClient& web = *Global::Instance()->Web();
    web.SetException(&GameApplication::SetException);
    web.SetMoveIntro([](const std::string& message) { ExceptionProcessMoveIntroPopup(message); });
    web.SetHeader(0, ZubNative::GetGameVersion(), ZubNative::GetDeivcePlatform(), 0, 0);
    Global::Instance()->SetConnectionMode(ServerConnectionType::AWS_LIVE);
    // The account messages name the account the kit is signed in with.
    PacketManager::screens().kitAccountId = [] { return ZubPelkin::GetUserID(); };
    // The options and account-deletion popups sign out through the kit.
    PacketManager::screens().kitSignOut = [] { ZubPelkin::SignOut(true, &ZubPelkin::SignOutCallback); };
    PacketManager::screens().kitDeleteOut = [] { ZubPelkin::SignOut(true, &ZubPelkin::DeleteOutCallback); };
    InstallResultPopups();
    ArenaScene::RegisterTeams();
    Battle::RegisterBattlefield();
    UnitDeckPopup::RegisterGuildArenaView();
    // The tables read the player through hooks the player state sets as it is made; made now, a
    // table refresh before the first player read still reaches the player's copies.
    UserInfo::getInstance();

    // The statistics display doubles as the developer switch; it stays off.
    director->setDisplayStats(false);
    // The version file arrives in the background; the launch does not wait for it.
    GameUrlSetting::getInstance().LoadVersionInfo(false);
    web.SetHeaderServer(static_cast<std::uint32_t>(ZubUtils::UserDefaultInt("SERVER", 0, false)));
    director->runWithScene(IntroScene::createScene());
    return true;
}

