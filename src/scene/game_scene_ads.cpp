#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_timers.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/sequence.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"

namespace {

constexpr float kFinishAdsWait = 2.0f;

float finishAdsWait() { return GameScene::isAdvertPassActive() ? 0.0f : kFinishAdsWait; }

}  // namespace

void GameScene::sendFinishAds(int resourceTimeType, int adsChoiceType, bool flag, const FinishAdsDone& done) {
    sendFinishAds(resourceTimeType, adsChoiceType, flag, FinishAdsResult([done](int) {
                      if (done) done();
                  }));
}

void GameScene::sendFinishAds(int resourceTimeType, int adsChoiceType, bool flag, const FinishAdsResult& done) {
    MessageScreens& screens = PacketManager::screens();
    MessageScreens::call(screens.showLoading);
    const auto report = [resourceTimeType, adsChoiceType, flag, done] {
        PacketManager::Timers::finishAdsReport(resourceTimeType, adsChoiceType,
                                               [resourceTimeType, flag, done](const char* body) {
                                                   recvFinishAds(body, resourceTimeType, flag, done);
                                               });
    };
    // The wait is an action of the HUD, so it goes with the HUD and a wait of 0 still reports on
    // the next frame.
    platform::Node* holder = hud != nullptr ? static_cast<platform::Node*>(hud) : this;
    holder->runAction(platform::Sequence::create(platform::DelayTime::create(finishAdsWait()),
                                                 platform::CallFunc::create(report), nullptr));
}

void GameScene::recvFinishAds(const char* body, int resourceTimeType, bool /*flag*/, const FinishAdsResult& done) {
    // An answer after play went back to the intro scene touches nothing, not even the cover,
    // which may be the intro's own by then.
    if (getInstance() == nullptr) return;
    const int result = PacketManager::Timers::applyFinishAds(resourceTimeType, body);
    if (done) done(result);
    MessageScreens::call(PacketManager::screens().hideLoading);
}
