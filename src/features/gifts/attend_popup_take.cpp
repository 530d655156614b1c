// Taking today's reward, plainly or after a rewarded video, and reading the attendance again.
#include <flatbuffers/flatbuffers.h>

#include <string>
#include <vector>

#include "attendance_generated.h"
#include "features/gifts/attend_popup.h"
#include "net/messages/packet_manager_attendance.h"
#include "net/sound_manager.h"
#include "net/zub_analytics_manager.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/rewarded_video.h"
#include "ui/system_popup_parts.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The server's success code, of the take and of the read alike.
constexpr int kTakeTaken = 127;
constexpr int kTakeAttendDailyQuest = 9;
constexpr int kTakeAttendPortrait = 60;
constexpr int kTakeAttendPassQuest = 1028;
constexpr float kTakeVideoCoverSeconds = 10.0f;

void takeHideLoading() { PopupManager::getInstance()->hideLoadingPopup(false); }

void takeLogAdvert(bool skipped) {
    ZubAnalyticsManager::LogEvent("ads_Attendance", std::vector<std::string>{"skip"},
                                  std::vector<std::string>{skipped ? "Y" : "N"}, false);
}

// The take's reply reaches the calendar that sent it while the HUD still lists it, never another
// calendar opened beside it.
void takeToday(AttendPopup* asker, bool byAd) {
    PacketManager::Attendance::takeAttend(
        byAd,
        [held = platform::RefPtr<AttendPopup>(asker)](const char* reply) {
            if (AttendPopup* popup = stillShown(held)) {
                popup->recvTakeReward(reply);
                return;
            }
            // Gone meanwhile: the player state and the counters still take the reward.
            AttendPopup::applyTake(reply);
        },
        [] {
            platform::Log::warning("attendance: no reply to the take of today's reward");
            takeHideLoading();
        });
}

}  // namespace

void AttendPopup::onClick_Take() {
    SoundManager::SoundEffectStart(system_popup::kButtonSound);
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    takeToday(this, false);
}

void AttendPopup::onClick_ADS() {
    SoundManager::SoundEffectStart(system_popup::kButtonSound);
    if (GameScene::isAdvertPassActive()) {
        resultShowADS(0);
        takeLogAdvert(true);
        return;
    }
    PopupManager::getInstance()->showLoadingPopup(false, kTakeVideoCoverSeconds);
    rewarded_video::show([held = platform::RefPtr<AttendPopup>(this)](int result) {
        if (AttendPopup* popup = stillShown(held)) {
            popup->resultShowADS(result);
        } else {
            takeHideLoading();
        }
    });
    takeLogAdvert(false);
}

void AttendPopup::onClick_Close() {
    SoundManager::SoundEffectStart(system_popup::kButtonSound);
    hidePopup();
}

void AttendPopup::resultShowADS(int result) {
    if (!hudLists(this)) {
        takeHideLoading();
        return;
    }
    // Only a video watched to its end takes the day with the bonus; any other answer leaves it to take.
    if (result != 0) {
        takeHideLoading();
        if (adsButton != nullptr) adsButton->setEnabled(true);
        rewarded_video::playedThrough(result, rewarded_video::FailedToast::Untouchable);
        return;
    }
    if (adsButton != nullptr) adsButton->setEnabled(false);
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    takeToday(this, true);
}

bool AttendPopup::applyTake(const char* reply) {
    takeHideLoading();
    const auto* taken = reply != nullptr ? flatbuffers::GetRoot<proto::proto_countUpAttendanceReply>(reply) : nullptr;
    if (taken == nullptr || taken->result() != kTakeTaken) return false;
    GameScene* scene = GameScene::getInstance();
    GameSceneUI* hud = GameSceneUI::getInstance();
    UserInfo& user = UserInfo::getInstance();
    if (scene != nullptr) scene->addUserDailyQuestCount(kTakeAttendDailyQuest, 1, {});
    if (hud != nullptr) hud->setAttendAlarm(false);
    ++user.attendDay;
    user.attendTaken = true;
    if (scene != nullptr) {
        scene->checkPortraitCondition(kTakeAttendPortrait, 0, 0);
        scene->addUserPassQuestCount(kTakeAttendPassQuest, 1, {});
    }
    // The reward waits in the mailbox.
    if (hud != nullptr) hud->setMailAlarm(true);
    return true;
}

void AttendPopup::recvTakeReward(const char* reply) {
    if (!applyTake(reply)) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("str_pirupub_64"));
        loadAttendInfo();
        return;
    }
    playCheckingAnimation();
    const int seconds = flatbuffers::GetRoot<proto::proto_countUpAttendanceReply>(reply)->rest_time();
    setRestTime(seconds > 0 ? static_cast<unsigned int>(seconds) : 0u);
}

void AttendPopup::loadAttendInfo() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    PacketManager::Attendance::readAttendInfo(
        [held = platform::RefPtr<AttendPopup>(this)](const char* reply) {
            takeHideLoading();
            AttendPopup* popup = stillShown(held);
            if (popup == nullptr) return;
            const auto* info = reply != nullptr ? flatbuffers::GetRoot<proto::proto_readAttendanceInfoReply>(reply) : nullptr;
            const int seconds = info != nullptr ? info->rest_time() : 0;
            popup->setRestTime(seconds > 0 ? static_cast<unsigned int>(seconds) : 0u);
            // A day the server will not give now leaves the player a way out of the calendar; a
            // read that failed says nothing of the day, so the take stays offered.
            const bool refused = info != nullptr && info->result() == kTakeTaken && !info->available();
            if (refused || seconds > 0) popup->showTakeArea(false);
        },
        [] {
            platform::Log::warning("attendance: no reply to the attendance read");
            takeHideLoading();
        });
}
