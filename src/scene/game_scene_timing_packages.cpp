#include "data/game_manager.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kTimingPackagePopupName = "TimingPackagePopup";
// The offer kind the daily event never opens by itself.
constexpr int kLevelOffer = 1;
constexpr int kZuvuvorFailOffer = 14;
constexpr int kTribeClearOffer = 18;

GameScene::TimingPackagePopupFactory timingPackagePopupFactory = nullptr;

bool offerMeetsTrigger(const InfoNewTimingPackage& offer, int type) {
    return offer.getType() == type && UserInfo::getInstance().getAccountLevel() >= offer.getMinLevel() &&
           offer.getTimer() != 0;
}

}  // namespace

void GameScene::SetTimingPackagePopupFactory(TimingPackagePopupFactory factory) { timingPackagePopupFactory = factory; }

bool GameScene::checkTimingPackageCondition_deys_n_achieve_list(const InfoNewTimingPackage& offer, int type) {
    return offerMeetsTrigger(offer, type);
}

bool GameScene::checkTimingPackageCondition_package_list(const InfoNewTimingPackage& offer, int type) {
    return offerMeetsTrigger(offer, type);
}

bool GameScene::checkTimingPackageCondition_first_packet(const InfoNewTimingPackage& offer) {
    return offer.getTimer() != 0 && offer.getType() != kLevelOffer;
}

bool GameScene::checkTimingPackageCondition_dungeon_zuvuvor_fail(const InfoNewTimingPackage& offer, int stage, bool idle) {
    return offer.getType() == kZuvuvorFailOffer && offer.getValue1() == stage &&
           UserInfo::getInstance().getDungeonZuvuvorFailCount(stage) >= offer.getValue2() &&
           (offer.getTimer() == 0) == idle;
}

bool GameScene::checkTimingPackageCondition_tribe_clear(const InfoNewTimingPackage& offer, int tribe, int floor, bool idle) {
    return offer.getType() == kTribeClearOffer && offer.getValue1() == tribe && offer.getValue2() == floor &&
           (offer.getTimer() == 0) == idle;
}

void GameScene::createTimingPackagePopup(int packageId, bool replace) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    const InfoWeekPackage* package =
        GameManager::getInstance().packages().GetPackageSpecialLimit(packageId, PackageTables::kSpecialLimitType);
    if (package == nullptr || package->getCount() >= package->getSellCount()) {
        platform::Log::info(ZubUtils::format("createTimingPackagePopup: package %d is not on sale", packageId));
        return;
    }
    if (replace) {
        if (PopupBase* open = hud->getPopup(kTimingPackagePopupName)) open->removePopup();
    }
    if (timingPackagePopupFactory != nullptr) {
        if (PopupBase* popup = timingPackagePopupFactory(packageId)) {
            popup->setName(kTimingPackagePopupName);
            hud->addPopup(popup, true);
        }
    }
    hud->checkEventButton();
}
