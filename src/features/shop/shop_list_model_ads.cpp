/*
 * Carries an advert claim from the button press to the report sent through the scene.
 * sendAdsTimeCheck asks for the advert times, and recvAdsTimeCheck then picks the path: the second
 * button reports at once, a running pass reports without a video, and otherwise a rewarded video
 * plays and callBackUnityAdsBuff reports after a full viewing. The callbacks that need the row
 * hold a counted reference to it, and the flag for the pressed button travels along to choose what
 * is reported.
 */
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "features/shop/layer_shop.h"
#include "features/shop/shop_list_model.h"
#include "net/messages/packet_manager_timers.h"
#include "net/zub_analytics_manager.h"
#include "platform/core/ref_ptr.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "ui/popup_manager.h"
#include "ui/rewarded_video.h"

namespace {

constexpr int kAdsDone = 127;
// The same timer number that drawBtn checks for the gold advert row.
constexpr int kGoldAdvertKind = 26;
constexpr int kAdsWatched = 2;
constexpr int kAdsWithout = 1;
constexpr int kAdvertDailyQuest = 1036;
constexpr int kDrawDailyQuest = 10;
// Passed to the loading popup as its time limit while the video is being fetched.
constexpr float kVideoLoadingTimeout = 10.0f;

bool rowAdvertPassRuns() {
    const InfoShop* pass = GameManager::getInstance().shop().GetShopInfo(4003);
    return pass != nullptr && pass->getDay() >= 1;
}

// Does nothing when no shop layer is found, since a claim can finish after the player has left the
// shop.
void refreshShopGoldList() {
    if (LayerShop* shop = LayerShop::fromHud()) shop->refreshGoldList();
}

// Only success is announced here; other results pass without a toast.
void showAdvertToastOn(int result) {
    if (result == kAdsDone) PopupManager::getInstance()->showToastPopup(Language::Lang("common_2033"));
}

}  // namespace

bool ShopListModel::isGoldAdvertRow() const {
    return info != nullptr && info->getShopType() == 1 && info->getPriceType() == 2;
}

void ShopListModel::sendAdsTimeCheck(bool main) {
    if (info == nullptr) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The row stays alive while a claim is under way.
    const platform::RefPtr<ShopListModel> held(this);
    // The reply's content is ignored. The callback merely marks that the request has finished, and
    // the wait is then read from UserInfo.
    PacketManager::Timers::readAdsTime(info->getAdResourceTimeType(), [held, main](const char*) {
        held->recvAdsTimeCheck(main);
    });
}

void ShopListModel::recvAdsTimeCheck(bool main) {
    if (info == nullptr) return;
    const int timer = info->getAdResourceTimeType();
    GameScene* scene = GameScene::getInstance();
    // A claim without an advert needs no video, so it is reported straight away as choice 1,
    // without the wait check made below for the main button.
    if (!main) {
        if (scene) scene->sendFinishAds(timer, kAdsWithout, false, GameScene::FinishAdsDone());
        return;
    }
    PopupManager* popups = PopupManager::getInstance();
    // onClick_Buy has tested this already, but the times have been requested again since. If a
    // wait is now running, the button is redrawn to show it and no video starts.
    if (UserInfo::getInstance().getCoolTime(timer) >= 1) {
        popups->hideLoadingPopup(false);
        drawBtn();
        popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"), Language::Lang("common_396"),
                               {}, {});
        return;
    }
    const char* event = isGoldAdvertRow() ? "m_ad_shop_gold" : "m_ad_power";
    // The row stays alive while a claim is under way.
    const platform::RefPtr<ShopListModel> held(this);
    if (rowAdvertPassRuns()) {
        if (scene) {
            // With the pass the claim is reported as watched, choice 2, although no video is
            // played.
            scene->sendFinishAds(timer, kAdsWatched, false, GameScene::FinishAdsResult([held](int result) {
                                     held->checkDailyQuestADS();
                                     showAdvertToastOn(result);
                                     refreshShopGoldList();
                                 }));
        }
        ZubAnalyticsManager::LogEvent(event, std::vector<std::string>{}, std::vector<std::string>{}, false);
        return;
    }
    // Renews the loading popup with a time limit, as the wait is now for the video rather than for
    // the reply.
    popups->showLoadingPopup(false, kVideoLoadingTimeout);
    rewarded_video::show([held, main](int result) { held->callBackUnityAdsBuff(result, main); });
    ZubAnalyticsManager::LogEvent(event, std::vector<std::string>{}, std::vector<std::string>{}, false);
}

bool ShopListModel::checkAdsResult(int result) {
    // Only a video played through is a watched one, whatever else the kit might answer.
    return rewarded_video::checkWatched(result, rewarded_video::FailedToast::Plain);
}

void ShopListModel::callBackUnityAdsBuff(int result, bool main) {
    if (!checkAdsResult(result)) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        return;
    }
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr || info == nullptr) return;
    // recvAdsTimeCheck lets only the main button reach the video, so claims arriving from there
    // report choice 2.
    const int choice = main ? kAdsWatched : kAdsWithout;
    if (isGoldAdvertRow()) {
        // The callback captures nothing from the row and looks the scene up again when it runs, so
        // it depends on neither still being there.
        scene->sendFinishAds(kGoldAdvertKind, choice, false, GameScene::FinishAdsResult([](int reported) {
                                 if (GameScene* now = GameScene::getInstance())
                                     now->addUserDailyQuestCount(kAdvertDailyQuest, 1, {});
                                 showAdvertToastOn(reported);
                                 refreshShopGoldList();
                             }));
        return;
    }
    // The report names the row's own timer, so one product's advert never grants another's.
    // The row stays alive while a claim is under way.
    const platform::RefPtr<ShopListModel> held(this);
    scene->sendFinishAds(info->getAdResourceTimeType(), choice, false, GameScene::FinishAdsResult([held, main](int) {
                             if (main) {
                                 held->checkDailyQuestADS();
                             } else if (GameScene* now = GameScene::getInstance()) {
                                 now->addUserDailyQuestCount(kDrawDailyQuest, 1, {});
                             }
                         }));
}

void ShopListModel::checkDailyQuestADS() {
    // Raises the draw count and then advances both daily quests by one. The count lives in
    // UserInfo, so it grows even when no scene exists to take the quest progress.
    UserInfo::getInstance().addDrawCount();
    if (GameScene* scene = GameScene::getInstance()) {
        scene->addUserDailyQuestCount(kDrawDailyQuest, 1, {});
        scene->addUserDailyQuestCount(kAdvertDailyQuest, 1, {});
    }
}
