/*
 * Plays the popup's two rewarded adverts, the revive and the power buff, and hands out what they
 * earn. Both share one path: with an active advert pass the finish message is sent at once,
 * otherwise a loading cover goes up, a video plays and its result is checked before the same
 * message is sent. The static finish functions are passed along as the done callbacks, so the
 * reward is granted there and not where the video ends. The revive alone first checks its cool
 * time, locally and then again after a request for the advert times.
 */
#include <string>
#include <utility>
#include <vector>

#include "battle/battle.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_timers.h"
#include "net/zub_analytics_manager.h"
#include "platform/core/ref_ptr.h"
#include "scene/game_scene.h"
#include "scene/hud/die_popup_view.h"
#include "state/user_info.h"
#include "toolkit/language.h"

namespace {

constexpr int kReviveAdvertTimer = 31;
constexpr int kPowerBuffAdvertTimer = 11;
constexpr int kDieAdsChoice = 2;
constexpr int kDieAdsDailyQuest = 1036;
constexpr int kDieBuffDailyQuest = 10;
constexpr float kDieVideoTimeout = 10.0f;

bool reviveAdvertAvailable() {
    return UserInfo::getInstance().isAvailableCoolTime(
        kReviveAdvertTimer, GameManager::GetSettingInt(E_SETTING::AD_FREE_REVIVE));
}

void logReviveAdvert(bool skipped) {
    ZubAnalyticsManager::LogEvent("m_ad_revive", std::vector<std::string>{"skip"},
                                  std::vector<std::string>{skipped ? "Y" : "N"}, false);
}

}  // namespace

// Callers pass lambdas that capture a bare `this`; that pointer holds only because the wrapper
// given to the player carries a RefPtr to the popup for as long as the player keeps the callback.
void DiePopupView::playVideo(std::function<void(int result)> done) {
    if (!parts().playVideo) {
        if (PacketManager::screens().hideLoading) PacketManager::screens().hideLoading();
        return;
    }
    parts().playVideo(
        [self = platform::RefPtr<DiePopupView>(this), done = std::move(done)](int result) { done(result); });
}

void DiePopupView::sendAdsTimeCheck() {
    if (!reviveAdvertAvailable()) return;
    if (PacketManager::screens().showLoading) PacketManager::screens().showLoading();
    // The answer's text is ignored: recvAdsTimeCheck reads the cool time from UserInfo instead.
    // The failure handler only takes the cover down.
    PacketManager::Timers::readAdsTime(
        kReviveAdvertTimer,
        [self = platform::RefPtr<DiePopupView>(this)](const char*) { self->recvAdsTimeCheck(); },
        [] { MessageScreens::call(PacketManager::screens().hideLoading); });
}

void DiePopupView::recvAdsTimeCheck() {
    MessageScreens& screens = PacketManager::screens();
    // A cool time of 1 or more still blocks the advert, 0 lets it through. The cover raised by
    // sendAdsTimeCheck is up by now, so the early exits here have to lower it.
    if (UserInfo::getInstance().getCoolTime(kReviveAdvertTimer) >= 1) {
        if (screens.hideLoading) screens.hideLoading();
        if (screens.alert) screens.alert(Language::Lang("common_1017"), Language::Lang("common_396"));
        return;
    }
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) {
        if (screens.hideLoading) screens.hideLoading();
        return;
    }
    if (GameScene::isAdvertPassActive()) {
        scene->sendFinishAds(kReviveAdvertTimer, kDieAdsChoice, false, GameScene::FinishAdsDone(&finishAdsRevive));
        logReviveAdvert(true);
        return;
    }
    if (parts().showLoading) parts().showLoading(kDieVideoTimeout);
    playVideo([this](int result) { callBackUnityAds(result); });
    logReviveAdvert(false);
}

void DiePopupView::callBackUnityAds(int result) {
    GameScene* scene = GameScene::getInstance();
    if (!checkAdsResult(result) || scene == nullptr) {
        if (PacketManager::screens().hideLoading) PacketManager::screens().hideLoading();
        return;
    }
    scene->sendFinishAds(kReviveAdvertTimer, kDieAdsChoice, false, GameScene::FinishAdsDone(&finishAdsRevive));
}

bool DiePopupView::checkAdsResult(int result) {
    // With no checker registered every result counts as unwatched, so no reward is sent.
    return parts().checkWatched && parts().checkWatched(result);
}

// Static and free of popup state: battle and scene are looked up when it runs, and either may be
// gone by then without stopping the other step.
void DiePopupView::finishAdsRevive() {
    if (Battle* battle = Battle::getInstance()) battle->ReviveHero(true);
    if (GameScene* scene = GameScene::getInstance()) scene->addUserDailyQuestCount(kDieAdsDailyQuest, 1, {});
}

void DiePopupView::sendAdsBuff() {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    if (GameScene::isAdvertPassActive()) {
        scene->sendFinishAds(kPowerBuffAdvertTimer, kDieAdsChoice, false, GameScene::FinishAdsDone(&finishAdsBuff));
        return;
    }
    if (parts().showLoading) parts().showLoading(kDieVideoTimeout);
    playVideo([this](int result) { callBackAdsBuff(result); });
}

void DiePopupView::callBackAdsBuff(int result) {
    GameScene* scene = GameScene::getInstance();
    if (!checkAdsResult(result) || scene == nullptr) {
        if (PacketManager::screens().hideLoading) PacketManager::screens().hideLoading();
        return;
    }
    scene->sendFinishAds(kPowerBuffAdvertTimer, kDieAdsChoice, false, GameScene::FinishAdsDone(&finishAdsBuff));
}

void DiePopupView::finishAdsBuff() {
    if (DiePopupView* popup = fromHud()) popup->drawUI();
    UserInfo::getInstance().addDrawCount();
    if (GameScene* scene = GameScene::getInstance()) {
        scene->addUserDailyQuestCount(kDieBuffDailyQuest, 1, {});
        scene->addUserDailyQuestCount(kDieAdsDailyQuest, 1, {});
    }
}
