/*
 * Handles the device's pause, return and resize events. Going to the background starts a clock
 * that the return reads, and the length of the absence picks between a new intro, a refresh of the
 * timers and nothing at all. The enteredBackground flag ties the two together, so the clock is
 * read once for each pause. A resize recomputes the design area from the new shape of the view.
 */
#include <cmath>

#include "app/game_application.h"
#include "app/intro_scene.h"
#include "battle/battle.h"
#include "net/messages/packet_manager_timers.h"
#include "net/sound_manager.h"
#include "net/zub_analytics_manager.h"
#include "platform/runtime/application.h"
#include "platform/runtime/director.h"
#include "platform/runtime/gl_view.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

void GameApplication::applicationDidEnterBackground() {
    enteredBackground = true;
    UserInfo::getInstance().saveLocalData();
    ZubUtils::startCheckTime();
    platform::Director::getInstance()->stopAnimation();
    SoundManager::SoundPause();
    ZubAnalyticsManager::didEnterBackground();
}

void GameApplication::applicationWillEnterForeground() {
    platform::Director* director = platform::Director::getInstance();
    // Frames and sound resume before the flag is tested, so they also come back on a return that
    // had no recorded pause.
    director->startAnimation();
    SoundManager::SoundResume();
    ZubAnalyticsManager::didEnterForeground();
    if (!enteredBackground) return;
    enteredBackground = false;
    const double absence = ZubUtils::endCheckTime();
    UserInfo& user = UserInfo::getInstance();
    if (absence >= kRestartAbsenceMs) {
        // A running intro is kept as it is, and the timers are not read either.
        if (IntroScene::getInstance() != nullptr) return;
        // The intro presses its own start button when this flag is set; cleared, the title waits
        // for the player.
        user.setRestart(false);
        director->replaceScene(IntroScene::createScene());
        return;
    }
    // Away for 500 ms, nothing is read; away for 5000 ms, the timers are, unless an account is
    // being linked.
    if (absence < kRefreshAbsenceMs || user.getAccountLinking()) return;
    PacketManager::Timers::readBackground({}, true);
    // The raid's clock only runs while frames are drawn; the time away counts against it all the same.
    Battle* battle = Battle::getInstance();
    const GameScene* scene = GameScene::getInstance();
    if (battle != nullptr && scene != nullptr && scene->isDungeonGuildRaid()) {
        // The absence is in milliseconds and the raid's clock in seconds: 90000 ms away takes 90
        // off.
        battle->guildRaidTime -= absence / 1000.0;
    }
}

void GameApplication::applicationScreenSizeChanged(int width, int height) {
    platform::GLView* view = platform::Application::getInstance()->getGLView();
    if (view == nullptr) return;
    const platform::Size frame(static_cast<float>(width), static_cast<float>(height));
    if (view->getFrameSize() == frame) return;
    view->setFrameSize(frame.width, frame.height);
    platform::Director* director = platform::Director::getInstance();
    const platform::Size visible = director->getVisibleSize();
    float designHeight = kDesignHeight;
    if (visible.height <= 0.0f) return;
    const float aspect = visible.width / visible.height;
    // A visible size of 1536 x 2048 has an aspect of 0.75, so the height stays 1334 and the width
    // becomes 1000.5, rounded up to 1001. At an aspect of 0.45 the height grows to about 1667
    // instead.
    if (kDesignWidth / kDesignHeight > aspect) designHeight = kDesignWidth / aspect;
    const float designWidth = std::ceil(visible.width * designHeight / visible.height);
    director->setDesignResolutionSize(designWidth, designHeight, platform::ResolutionPolicy::SHOW_ALL);
}
