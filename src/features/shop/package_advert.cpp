#include "features/shop/package_advert.h"

#include "data/game_manager.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "scene/game_scene.h"
#include "toolkit/language.h"
#include "ui/popup_manager.h"

namespace {

constexpr int kPackageAdvertSkipPass = 4003;
constexpr int kPackageAdvertPortrait = 1033;

}  // namespace

bool package_advert::skipPassRuns() {
    const InfoShop* pass = GameManager::getInstance().shop().GetShopInfo(kPackageAdvertSkipPass);
    return pass != nullptr && pass->getDay() > 0;
}

bool package_advert::watched(int result) {
    PopupManager* popups = PopupManager::getInstance();
    if (result == 2) {
        popups->showToastUntouchable(Language::Lang("common_393"));
        return false;
    }
    if (result == 1 || result == 3) {
        popups->showToastUntouchable(Language::Lang("common_942"));
        return false;
    }
    if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(kPackageAdvertPortrait, 0, 0);
    return true;
}
