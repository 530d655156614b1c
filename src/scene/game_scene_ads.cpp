#include <string>

#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_timers.h"
#include "scene/game_scene.h"

namespace {

constexpr float kFinishAdsWait = 2.0f;

float finishAdsWait() { return GameScene::isAdvertPassActive() ? 0.0f : kFinishAdsWait; }

}  // namespace

void GameScene::sendFinishAds(int resourceTimeType, int adsChoiceType, bool flag, const FinishAdsDone& done) {
    sendFinishAds(resourceTimeType, adsChoiceType, flag, FinishAdsResult([done](int) {
                      if (done) done();
                  }));
}

void GameScene::sendFinishAds(int resourceTimeType, int adsChoiceType, bool /*flag*/, const FinishAdsResult& done) {
    MessageScreens& screens = PacketManager::screens();
    MessageScreens::call(screens.showLoading);
    const auto report = [resourceTimeType, adsChoiceType, done] {
        PacketManager::Timers::finishAds(resourceTimeType, adsChoiceType, [done](int result) {
            if (done) done(result);
            MessageScreens::call(PacketManager::screens().hideLoading);
        });
    };
    const float wait = finishAdsWait();
    if (wait <= 0.0f) {
        report();
        return;
    }
    scheduleOnce([report](float) { report(); }, wait, "finish_ads_" + std::to_string(++finishAdsClaims));
}
