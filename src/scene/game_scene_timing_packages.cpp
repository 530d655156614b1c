/*
 * Decides whether a timed offer answers a given game event and opens the popup that shows it. The
 * condition checks change nothing: they read the offer, the user's state and, for a main quest,
 * the package tables. The popup comes from a factory kept in one file-wide pointer, which must be
 * registered before createTimingPackagePopup can show anything.
 */
#include <utility>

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

// Both the naming of a new popup and the hiding of an old one use this string, so the two must
// stay the same.
constexpr const char* kTimingPackagePopupName = "TimingPackagePopup";
// The offer kind the daily event never opens by itself.
constexpr int kLevelOffer = 1;
constexpr int kAccountLevelOffer = 3;
constexpr int kMainQuestOffer = 5;
constexpr int kSealLevelOffer = 15;
constexpr int kSealCountOffer = 16;
constexpr int kSealFailOffer = 17;
constexpr int kZuvuvorFailOffer = 14;
constexpr int kTribeClearOffer = 18;

GameScene::TimingPackagePopupFactory timingPackagePopupFactory = nullptr;

// A timer of 0 fails the offer at any level. The level bound is inclusive: a minimum level of 30
// passes at account level 30 and fails at 29.
bool offerMeetsTrigger(const InfoNewTimingPackage& offer, int type) {
    return offer.getType() == type && UserInfo::getInstance().getAccountLevel() >= offer.getMinLevel() &&
           offer.getTimer() != 0;
}

}  // namespace

// Hands back the factory that was set before, so a caller can restore it later; nullptr
// unregisters.
GameScene::TimingPackagePopupFactory GameScene::SetTimingPackagePopupFactory(TimingPackagePopupFactory factory) {
    return std::exchange(timingPackagePopupFactory, factory);
}

void GameScene::ListTimingPackageHooks(HookSlots& into) {
    addHookSlot(into, "GameScene", "timingPackagePopupFactory", timingPackagePopupFactory);
}

bool GameScene::checkTimingPackageCondition_deys_n_achieve_list(const InfoNewTimingPackage& offer, int type) {
    return offerMeetsTrigger(offer, type);
}

bool GameScene::checkTimingPackageCondition_package_list(const InfoNewTimingPackage& offer, int type) {
    return offerMeetsTrigger(offer, type);
}

// Accepts the other kinds without looking at the account level.
bool GameScene::checkTimingPackageCondition_first_packet(const InfoNewTimingPackage& offer) {
    return offer.getTimer() != 0 && offer.getType() != kLevelOffer;
}

// Two levels are compared: the minimum level with the argument, and value1 with the user's current
// account level, which must match exactly.
bool GameScene::checkTimingPackageCondition_account_level(const InfoNewTimingPackage& offer, int level) {
    return offer.getType() == kAccountLevelOffer && offer.getMinLevel() <= level &&
           offer.getValue1() == UserInfo::getInstance().getAccountLevel() && offer.getTimer() != 0;
}

// The kind is read from the offer passed in, but the quest and the timer come from the package
// found by id. An id the tables don't know gives false.
bool GameScene::checkTimingPackageCondition_achieve_main_quest(const InfoNewTimingPackage& offer, int packageId,
                                                               int mainQuestIdx) {
    if (offer.getType() != kMainQuestOffer) return false;
    const InfoNewTimingPackage* named = GameManager::getInstance().packages().GetInfoNewTimingPackage(packageId);
    return named != nullptr && named->getValue1() == mainQuestIdx && named->getTimer() != 0;
}

bool GameScene::checkTimingPackageCondition_zazidudi_level(const InfoNewTimingPackage& offer, int sealLevel) {
    return offer.getType() == kSealLevelOffer && offer.getValue1() <= sealLevel && offer.getTimer() != 0;
}

// Both thresholds must be reached: with values 3 and 5, counts of 3 and 4 fail, while 3 and 5
// pass.
bool GameScene::checkTimingPackageCondition_zazidudi_count(const InfoNewTimingPackage& offer, int countA, int countB) {
    return offer.getType() == kSealCountOffer && offer.getValue1() <= countA && offer.getValue2() <= countB &&
           offer.getTimer() != 0;
}

// The flag picks which offers count: true matches only a timer of 0, false only a timer that is
// not 0.
bool GameScene::checkTimingPackageCondition_zazidudi_fail_count(const InfoNewTimingPackage& offer, int zuvuvor, int seal,
                                                                bool idle) {
    return offer.getType() == kSealFailOffer && offer.getValue1() <= UserInfo::getInstance().getZuvuvorSealFail(zuvuvor, seal) &&
           (offer.getTimer() == 0) == idle;
}

bool GameScene::checkTimingPackageCondition_dungeon_zuvuvor_fail(const InfoNewTimingPackage& offer, int stage, bool idle) {
    return offer.getType() == kZuvuvorFailOffer && offer.getValue1() == stage &&
           UserInfo::getInstance().getDungeonZuvuvorFailCount(stage) >= offer.getValue2() &&
           (offer.getTimer() == 0) == idle;
}

// Tribe and floor must match exactly, so clearing floor 20 doesn't meet an offer set for floor 10.
bool GameScene::checkTimingPackageCondition_tribe_clear(const InfoNewTimingPackage& offer, int tribe, int floor, bool idle) {
    return offer.getType() == kTribeClearOffer && offer.getValue1() == tribe && offer.getValue2() == floor &&
           (offer.getTimer() == 0) == idle;
}

PopupBase* GameScene::makeTimingPackagePopup(int packageId, bool isAutoOpen) {
    if (timingPackagePopupFactory == nullptr) {
        platform::Log::warning("no offer popup is registered");
        return nullptr;
    }
    PopupBase* popup = timingPackagePopupFactory(packageId, isAutoOpen);
    if (popup != nullptr) popup->setName(kTimingPackagePopupName);
    return popup;
}

void GameScene::createTimingPackagePopup(int packageId, bool replace) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    const InfoWeekPackage* package =
        GameManager::getInstance().packages().GetPackageSpecialLimit(packageId, PackageTables::kSpecialLimitType);
    // Reaching the limit already ends the sale: a count of 2 with a sell count of 2 stops here, a
    // count of 1 goes on.
    if (package == nullptr || package->getCount() >= package->getSellCount()) {
        platform::Log::info(ZubUtils::format("createTimingPackagePopup: package %d is not on sale", packageId));
        return;
    }
    // The offer's button and its timer show before the popup opens over them.
    hud->checkEventButton();
    // The old popup is hidden before the new one is added because they share a name; a later hide
    // could hit the new one.
    if (replace) {
        hud->hidePopup(kTimingPackagePopupName);
    }
    if (PopupBase* popup = makeTimingPackagePopup(packageId, true)) hud->addPopup(popup, true);
}
