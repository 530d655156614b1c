/*
 * Tells whether package adverts can be skipped, from the pass's shop row, and whether a played one
 * counts, from the rewarded-video check.
 */
#include "features/shop/package_advert.h"

#include "data/game_manager.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "ui/rewarded_video.h"

namespace {

constexpr int kPackageAdvertSkipPass = 4003;

}  // namespace

bool package_advert::skipPassRuns() {
    const InfoShop* pass = GameManager::getInstance().shop().GetShopInfo(kPackageAdvertSkipPass);
    // A missing row counts as no pass.
    return pass != nullptr && pass->getDay() > 0;
}

bool package_advert::watched(int result) {
    return rewarded_video::checkWatched(result, rewarded_video::FailedToast::Untouchable);
}
