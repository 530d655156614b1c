#include "features/dungeons/dungeon_join_layout.h"
#include "features/dungeons/dungeon_join_popup.h"
#include "platform/core/ref_ptr.h"
#include "scene/game_scene.h"
#include "ui/rewarded_advert.h"

using namespace dungeon_join_layout;

namespace {

constexpr int kAdsDailyQuest = 1036;
constexpr RewardedAdvert kSweepAdvert{kAdsSweepTimer, kAdsSweepLimit, "m_ad_dungeon_sweep"};

// The advert sweep and its daily quest; the popup is held by the report's callback.
std::function<void()> sweepGrant(const platform::RefPtr<DungeonJoinPopup>& popup) {
    return [popup] {
        popup->sendDungeonClear(true);
        if (GameScene* scene = GameScene::getInstance()) scene->addUserDailyQuestCount(kAdsDailyQuest, 1, nullptr);
    };
}

}  // namespace

void DungeonJoinPopup::sendAdsTimeCheck() {
    // Held by both callbacks, so that a read without an answer frees it too.
    const platform::RefPtr<DungeonJoinPopup> self(this);
    kSweepAdvert.sendTimeCheck([self](const char* reply) { self->recvAdsTimeCheck(reply); });
}

void DungeonJoinPopup::recvAdsTimeCheck(const char* /*reply*/) {
    const platform::RefPtr<DungeonJoinPopup> self(this);
    kSweepAdvert.recvTimeCheck([self](int result) { self->callBackRewardedAds(result); }, sweepGrant(self));
}

void DungeonJoinPopup::callBackRewardedAds(int result) {
    kSweepAdvert.videoFinished(result, sweepGrant(platform::RefPtr<DungeonJoinPopup>(this)));
}

bool DungeonJoinPopup::checkAdsResult(int result) { return RewardedAdvert::checkResult(result); }
