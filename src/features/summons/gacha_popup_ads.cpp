/*
 * Runs the advert summon of the gem popup in three steps: ask for the time check, take its reply,
 * then take the video's result, each passed on to the record that advert() returns. Each callback
 * holds a counted reference to the popup, so the popup outlives a reply or a video that ends after
 * it was hidden.
 */
#include "features/summons/gacha_popup.h"
#include "features/summons/summon_adverts.h"
#include "platform/core/ref_ptr.h"
#include "scene/game_scene.h"

namespace {

// The advert's free single summon of the popup's kind, and its daily quest.
std::function<void()> summonGrant(const platform::RefPtr<GachaPopup>& popup) {
    return [popup] {
        popup->summonStart(0, true);
        if (GameScene* scene = GameScene::getInstance())
            scene->addUserDailyQuestCount(summon_adverts::kAdvertDailyQuest, 1, nullptr);
    };
}

}  // namespace

void GachaPopup::sendAdsTimeCheck() {
    const platform::RefPtr<GachaPopup> self(this);
    advert().sendTimeCheck([self](const char* reply) { self->recvAdsTimeCheck(reply); });
}

// The reply's text is not used here; its arrival alone moves the advert on to the next step.
void GachaPopup::recvAdsTimeCheck(const char* /*reply*/) {
    const platform::RefPtr<GachaPopup> self(this);
    advert().recvTimeCheck([self](int result) { self->callBackRewardedAds(result); }, summonGrant(self));
}

void GachaPopup::callBackRewardedAds(int result) {
    advert().videoFinished(result, summonGrant(platform::RefPtr<GachaPopup>(this)));
}

bool GachaPopup::checkAdsResult(int result) { return RewardedAdvert::checkResult(result); }
