/*
 * Chains the advert summon of the pick-up popup: the time check's reply leads to recvAdsTimeCheck,
 * and the video's result to callBackRewardedAds, with summon_adverts::kPickup doing the work at
 * each step. The grant is handed over at both later steps. Callbacks hold a reference to the
 * popup, so hiding it midway leaves them a live object.
 */
#include "features/summons/pickup_gacha_popup.h"
#include "features/summons/summon_adverts.h"
#include "platform/core/ref_ptr.h"
#include "scene/game_scene.h"

namespace {

// The advert's free single summon, checked like any other, and its daily quest.
std::function<void()> summonGrant(const platform::RefPtr<PickupGachaPopup>& popup) {
    // Captured by value: the returned function carries its own reference and may run long after
    // this call.
    return [popup] {
        popup->summonStart(0, true);
        if (GameScene* scene = GameScene::getInstance())
            scene->addUserDailyQuestCount(summon_adverts::kAdvertDailyQuest, 1, nullptr);
    };
}

}  // namespace

void PickupGachaPopup::sendAdsTimeCheck() {
    const platform::RefPtr<PickupGachaPopup> self(this);
    summon_adverts::kPickup.sendTimeCheck([self](const char* reply) { self->recvAdsTimeCheck(reply); });
}

void PickupGachaPopup::recvAdsTimeCheck(const char* /*reply*/) {
    const platform::RefPtr<PickupGachaPopup> self(this);
    summon_adverts::kPickup.recvTimeCheck([self](int result) { self->callBackRewardedAds(result); }, summonGrant(self));
}

void PickupGachaPopup::callBackRewardedAds(int result) {
    summon_adverts::kPickup.videoFinished(result, summonGrant(platform::RefPtr<PickupGachaPopup>(this)));
}

bool PickupGachaPopup::checkAdsResult(int result) { return RewardedAdvert::checkResult(result); }
