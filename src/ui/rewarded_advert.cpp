/*
 * Carries one rewarded advert from the timer request to the grant, in steps that the calling
 * screen links through callbacks. sendTimeCheck must come first, because recvTimeCheck judges the
 * cool-down by the stored timer. From there either the video plays and videoFinished takes its
 * result, or the advert pass goes straight to report. The loading cover is shared by the steps.
 */
#include "ui/rewarded_advert.h"

#include <string>
#include <utility>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "net/messages/packet_manager_timers.h"
#include "net/zub_analytics_manager.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "ui/popup_manager.h"
#include "ui/rewarded_video.h"

namespace {

constexpr int kAdsChoice = 2;
// Only a report the server counted pays for the use.
constexpr int kAdvertCounted = 127;
constexpr float kVideoCoverSeconds = 10.0f;

}  // namespace

bool RewardedAdvert::available() const {
    const int limit = GameManager::GetSettingInt(static_cast<E_SETTING>(limitSetting));
    return UserInfo::getInstance().isAvailableCoolTime(timer, limit);
}

bool RewardedAdvert::sendTimeCheck(std::function<void(const char* reply)> read) const {
    // With no use left neither the cover nor the request goes out, so `read` never runs.
    if (!available()) return false;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    PacketManager::Timers::readAdsTime(timer, std::move(read),
                                       [] { PopupManager::getInstance()->hideLoadingPopup(false); });
    return true;
}

void RewardedAdvert::recvTimeCheck(std::function<void(int result)> videoDone, std::function<void()> grant) const {
    PopupManager* popups = PopupManager::getInstance();
    // Tested before the advert pass, so the pass skips the video but not the cool-down.
    if (UserInfo::getInstance().getCoolTime(timer) >= 1) {
        popups->hideLoadingPopup(false);
        popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                               Language::Lang("common_396"), nullptr, nullptr);
        return;
    }
    if (GameScene::isAdvertPassActive()) {
        report(std::move(grant));
        logRequested(true);
        return;
    }
    // The cover must go up before the video is asked for: without a player `videoDone` runs inside
    // show, and a cover raised afterwards would outlast the failure that should remove it.
    popups->showLoadingPopup(false, kVideoCoverSeconds);
    rewarded_video::show(std::move(videoDone));
    logRequested(false);
}

void RewardedAdvert::videoFinished(int result, const std::function<void()>& grant) const {
    if (!rewarded_video::checkWatched(result, failedToast)) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        return;
    }
    report(grant);
}

void RewardedAdvert::report(std::function<void()> grant) const {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    // A refused report has shown its own toast.
    scene->sendFinishAds(timer, kAdsChoice, false, GameScene::FinishAdsResult([grant = std::move(grant)](int result) {
                             if (result == kAdvertCounted && grant) grant();
                         }));
}

// Calls checkWatched just as videoFinished does; passing one result through both would repeat the
// toast or the portrait check.
bool RewardedAdvert::checkResult(int result) {
    return rewarded_video::checkWatched(result, rewarded_video::FailedToast::Untouchable);
}

void RewardedAdvert::logRequested(bool skipped) const {
    ZubAnalyticsManager::LogEvent(event, std::vector<std::string>{"skip"},
                                  std::vector<std::string>{skipped ? "Y" : "N"}, false);
}
