#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "features/dungeons/dungeon_join_layout.h"
#include "features/dungeons/dungeon_join_popup.h"
#include "net/messages/packet_manager_timers.h"
#include "net/zub_analytics_manager.h"
#include "platform/core/ref_ptr.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "ui/popup_manager.h"
#include "ui/rewarded_video.h"

using namespace dungeon_join_layout;

namespace {

constexpr int kAdsChoice = 2;
// Only a report the server counted pays for the sweep.
constexpr int kAdvertCounted = 127;
constexpr int kAdsDailyQuest = 1036;
constexpr float kVideoCoverSeconds = 10.0f;
constexpr const char* kAdsEvent = "m_ad_dungeon_sweep";

void logAdvert(bool skipped) {
    ZubAnalyticsManager::LogEvent(kAdsEvent, std::vector<std::string>{"skip"},
                                  std::vector<std::string>{skipped ? "Y" : "N"}, false);
}

// The watched advert reported; the sweep and its daily quest follow only an accepted report.
void reportAdvert(const platform::RefPtr<DungeonJoinPopup>& popup) {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    scene->sendFinishAds(kAdsSweepTimer, kAdsChoice, false, GameScene::FinishAdsResult([popup](int result) {
                             if (result != kAdvertCounted) return;
                             popup->sendDungeonClear(true);
                             if (GameScene* shown = GameScene::getInstance())
                                 shown->addUserDailyQuestCount(kAdsDailyQuest, 1, nullptr);
                         }));
}

}  // namespace

void DungeonJoinPopup::sendAdsTimeCheck() {
    const int limit = static_cast<int>(GameManager::GetSettingValue(static_cast<E_SETTING>(kAdsSweepLimit)));
    if (!UserInfo::getInstance().isAvailableCoolTime(kAdsSweepTimer, limit)) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Held by both callbacks, so that a read without an answer frees it too.
    const platform::RefPtr<DungeonJoinPopup> self(this);
    PacketManager::Timers::readAdsTime(
        kAdsSweepTimer, [self](const char* reply) { self->recvAdsTimeCheck(reply); },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

void DungeonJoinPopup::recvAdsTimeCheck(const char* /*reply*/) {
    PopupManager* popups = PopupManager::getInstance();
    if (UserInfo::getInstance().getCoolTime(kAdsSweepTimer) >= 1) {
        popups->hideLoadingPopup(false);
        popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                               Language::Lang("common_396"), nullptr, nullptr);
        return;
    }
    const platform::RefPtr<DungeonJoinPopup> self(this);
    if (GameScene::isAdvertPassActive()) {
        reportAdvert(self);
        logAdvert(true);
        return;
    }
    popups->showLoadingPopup(false, kVideoCoverSeconds);
    rewarded_video::show([self](int result) { self->callBackRewardedAds(result); });
    logAdvert(false);
}

void DungeonJoinPopup::callBackRewardedAds(int result) {
    if (!checkAdsResult(result)) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        return;
    }
    reportAdvert(platform::RefPtr<DungeonJoinPopup>(this));
}

bool DungeonJoinPopup::checkAdsResult(int result) {
    return rewarded_video::checkWatched(result, rewarded_video::FailedToast::Untouchable);
}
