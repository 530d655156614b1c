#include <string>
#include <vector>

#include "battle/battle.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "net/messages/packet_manager_timers.h"
#include "net/zub_analytics_manager.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "scene/hud/die_popup_view.h"
#include "ui/popup_manager.h"
#include "ui/rewarded_video.h"

namespace {

constexpr int kReviveAdvertTimer = 31;
constexpr int kPowerBuffAdvertTimer = 11;
constexpr int kDieAdsChoice = 2;
constexpr int kDieAdsDailyQuest = 1036;
constexpr int kDieBuffDailyQuest = 10;
constexpr float kDieVideoTimeout = 10.0f;

bool reviveAdvertAvailable() {
    return UserInfo::getInstance().isAvailableCoolTime(
        kReviveAdvertTimer, static_cast<int>(GameManager::GetSettingValue(E_SETTING::AD_FREE_REVIVE)));
}

void logReviveAdvert(bool skipped) {
    ZubAnalyticsManager::LogEvent("m_ad_revive", std::vector<std::string>{"skip"},
                                  std::vector<std::string>{skipped ? "Y" : "N"}, false);
}

}  // namespace

void DiePopupView::sendAdsTimeCheck() {
    if (!reviveAdvertAvailable()) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    retain();
    PacketManager::Timers::readAdsTime(kReviveAdvertTimer, [this](const char*) {
        recvAdsTimeCheck();
        release();
    });
}

void DiePopupView::recvAdsTimeCheck() {
    PopupManager* popups = PopupManager::getInstance();
    if (UserInfo::getInstance().getCoolTime(kReviveAdvertTimer) >= 1) {
        popups->hideLoadingPopup(false);
        popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"), Language::Lang("common_396"),
                               nullptr, nullptr);
        return;
    }
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) {
        popups->hideLoadingPopup(false);
        return;
    }
    if (GameScene::isAdvertPassActive()) {
        scene->sendFinishAds(kReviveAdvertTimer, kDieAdsChoice, false, GameScene::FinishAdsDone(&finishAdsRevive));
        logReviveAdvert(true);
        return;
    }
    popups->showLoadingPopup(false, kDieVideoTimeout);
    retain();
    rewarded_video::show([this](int result) {
        callBackUnityAds(result);
        release();
    });
    logReviveAdvert(false);
}

void DiePopupView::callBackUnityAds(int result) {
    GameScene* scene = GameScene::getInstance();
    if (!checkAdsResult(result) || scene == nullptr) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        return;
    }
    scene->sendFinishAds(kReviveAdvertTimer, kDieAdsChoice, false, GameScene::FinishAdsDone(&finishAdsRevive));
}

bool DiePopupView::checkAdsResult(int result) {
    return rewarded_video::checkWatched(result, rewarded_video::FailedToast::Plain);
}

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
    PopupManager::getInstance()->showLoadingPopup(false, kDieVideoTimeout);
    retain();
    rewarded_video::show([this](int result) {
        callBackAdsBuff(result);
        release();
    });
}

void DiePopupView::callBackAdsBuff(int result) {
    GameScene* scene = GameScene::getInstance();
    if (!checkAdsResult(result) || scene == nullptr) {
        PopupManager::getInstance()->hideLoadingPopup(false);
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
