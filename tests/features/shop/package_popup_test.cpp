#include "features/shop/package_popup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "net/sound_manager.h"
#include "platform/audio/audio_engine.h"
#include "platform/core/wall_clock.h"
#include "platform/io/user_default.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_fixture.h"

namespace {

// 2025-03-07, midday in UTC, so the same date in every time zone.
constexpr std::int64_t kMarchSeventh = 1741348800;

class PackagePopupTest : public toolkit_test::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        platform::WallClock::setTimeSource(
            [] { return std::chrono::system_clock::time_point(std::chrono::seconds(kMarchSeventh)); });
        GameManager::InitAllData();
        SoundManager::SetAutoPreload(false);
        Language::SetTextTable(0, {{"common_1638", "Packages"},
                                   {"str_package_special1_name", "Spring\nSale"},
                                   {"common_423", "Weekly"}});
        runGameScene();
    }
    void TearDown() override {
        for (int type : {33, 34, 35}) UserInfo::getInstance().setTimer(type, 0, 0, 0);
        for (E_SETTING setting : {E_SETTING::AD_FREE_DAILY, E_SETTING::AD_FREE_WEEKLY, E_SETTING::AD_FREE_MONTHLY})
            GameManager::SetSettingValue(setting, 0.0f);
        platform::WallClock::setTimeSource({});
        PopupTest::TearDown();
        GameManager::InitAllData();
    }

    // A level package sold `sellCount` times, of which `bought` are bought.
    static void addLevelPackage(int idx, int sellCount, int bought) {
        auto* package = new InfoWeekPackage();
        package->setPackageIdx(idx);
        package->setPackageType(3);
        package->setSellCount(sellCount);
        package->setCount(bought);
        GameManager::getInstance().packages().levelList.adopt(package);
    }
    // Made as every opener makes it: listed on the HUD, not shown.
    static PackagePopup* makeShop() {
        PackagePopup* shop = PackagePopup::create(0, false);
        GameSceneUI::getInstance()->addPopup(shop, false);
        return shop;
    }
    static std::vector<float> visibleTabXs(const PackagePopup* shop) {
        std::vector<float> xs;
        for (const ZubNode::ZubSpriteButton* button : shop->getTabButtons())
            if (button->isVisible()) xs.push_back(button->getPositionX());
        return xs;
    }
    static int soundsPlayed() {
        platform::AudioEngine& audio = platform::AudioEngine::getInstance();
        const int probe = audio.play2d("probe.mp3");
        audio.reset();
        return probe;
    }
};

TEST_F(PackagePopupTest, ABoughtLevelPackageOpensTheMonthlyTabUnlessTheTabIsKept) {
    addLevelPackage(3001, 3, 1);
    platform::UserDefault& store = platform::UserDefault::getInstance();
    store.setBoolForKey("is_package_show", true);
    store.setBoolForKey("monthly_package_2025_3_7", true);
    struct Case {
        int tab;
        bool keep;
        int shown;
    };
    for (const Case& c : {Case{PackagePopup::TAP_WEEKLY, false, PackagePopup::TAP_MONTHLY},
                          Case{PackagePopup::TAP_WEEKLY, true, PackagePopup::TAP_WEEKLY},
                          Case{PackagePopup::TAP_SUBSCRIPTION, false, PackagePopup::TAP_SUBSCRIPTION},
                          Case{PackagePopup::TAP_SPECIAL_EVENT_1, false, PackagePopup::TAP_SPECIAL_EVENT_1}}) {
        SCOPED_TRACE(c.tab);
        PackagePopup* shop = makeShop();
        shop->showPopup(static_cast<PackagePopup::PACKAGE_TAP>(c.tab), c.keep);
        EXPECT_EQ(shop->getTab(), c.shown);
        EXPECT_FALSE(store.getBoolForKey("is_package_show", true));
        EXPECT_FALSE(store.getBoolForKey("monthly_package_2025_3_7", true));
        shop->hidePopup();
    }
}

TEST_F(PackagePopupTest, TheTabRowHasSixSlotsWhileALevelPackageIsBuyableAndFiveAfter) {
    addLevelPackage(3001, 3, 1);
    PackagePopup* shop = makeShop();
    shop->showPopup(PackagePopup::TAP_DAILY, true);
    EXPECT_EQ(shop->getBackground()->getContentSize(), platform::Size(724.0f, 1280.0f));
    std::vector<float> six;
    for (int k = 0; k < 6; ++k) six.push_back(68.0f + 117.0f * static_cast<float>(k));
    EXPECT_EQ(visibleTabXs(shop), six);
    EXPECT_EQ(shop->getTabButtons()[0]->getContentSize(), platform::Size(117.0f, 80.0f));
    shop->hidePopup();

    GameManager::getInstance().packages().GetPackageLevel(3001)->setCount(3);
    shop = makeShop();
    shop->showPopup(PackagePopup::TAP_LEVEL, true);
    EXPECT_EQ(shop->getTab(), PackagePopup::TAP_MONTHLY);
    EXPECT_FALSE(shop->getTabButtons()[PackagePopup::TAP_LEVEL]->isVisible());
    const std::vector<float> five = {80.0f, 220.0f, 360.0f, 500.0f, 640.0f};
    EXPECT_EQ(visibleTabXs(shop), five);
    EXPECT_EQ(shop->getTabButtons()[PackagePopup::TAP_COSTUME]->getPositionX(), 640.0f);
    // A later tab keeps the row of five.
    shop->onClick_Tap(shop->getTabButtons()[PackagePopup::TAP_DAILY]);
    EXPECT_EQ(visibleTabXs(shop), five);
}

TEST_F(PackagePopupTest, PressingTheShownTabDoesNothingAndAnotherSwitchesWithASound) {
    PackagePopup* shop = makeShop();
    shop->showPopup(PackagePopup::TAP_WEEKLY, true);
    soundsPlayed();
    shop->onClick_Tap(shop->getTabButtons()[PackagePopup::TAP_WEEKLY]);
    EXPECT_EQ(soundsPlayed(), 0);
    EXPECT_EQ(shop->getTab(), PackagePopup::TAP_WEEKLY);
    shop->onClick_Tap(shop->getTabButtons()[PackagePopup::TAP_DAILY]);
    EXPECT_EQ(soundsPlayed(), 1);
    EXPECT_EQ(shop->getTab(), PackagePopup::TAP_DAILY);
    EXPECT_EQ(shop->getTabLabels()[PackagePopup::TAP_DAILY]->getColor(), platform::Color3B(247, 245, 235));
    EXPECT_NE(shop->getTabLabels()[PackagePopup::TAP_WEEKLY]->getColor(), platform::Color3B(247, 245, 235));
}

TEST_F(PackagePopupTest, ASpecialEventTabHidesTheTabRowAndItsListReachesWhereTheRowWas) {
    PackagePopup* shop = makeShop();
    shop->showPopup(PackagePopup::TAP_WEEKLY, true);
    const platform::ScrollView* list = shop->getListView();
    const float tabTop = shop->getTabButtons()[0]->getPositionY();
    EXPECT_FLOAT_EQ(list->getPositionY() + list->getViewSize().height, tabTop - 80.0f);
    EXPECT_EQ(shop->getTitleLabel()->getString(), "Packages");
    shop->hidePopup();

    shop = makeShop();
    shop->showPopup(PackagePopup::TAP_SPECIAL_EVENT_1, false);
    for (const ZubNode::ZubSpriteButton* button : shop->getTabButtons()) EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(shop->getTitleLabel()->getString(), "SpringSale");
    EXPECT_FLOAT_EQ(shop->getListView()->getPositionY() + shop->getListView()->getViewSize().height, tabTop);
    EXPECT_FLOAT_EQ(shop->getListTopShadow()->getPositionY(), tabTop);
}

TEST_F(PackagePopupTest, AdvertTabMarksShowWhileTheirUsesAreBelowTheLimit) {
    UserInfo& user = UserInfo::getInstance();
    GameManager::SetSettingValue(E_SETTING::AD_FREE_DAILY, 2.0f);
    GameManager::SetSettingValue(E_SETTING::AD_FREE_WEEKLY, 1.0f);
    GameManager::SetSettingValue(E_SETTING::AD_FREE_MONTHLY, 1.0f);
    user.setTimer(33, 0, 0, 1);
    user.setTimer(34, 0, 0, 1);
    user.setTimer(35, 0, 0, 0);
    PackagePopup* shop = makeShop();
    shop->showPopup(PackagePopup::TAP_DAILY, true);
    EXPECT_TRUE(shop->getTabAlarms()[PackagePopup::TAP_DAILY]->isVisible());
    EXPECT_FALSE(shop->getTabAlarms()[PackagePopup::TAP_WEEKLY]->isVisible());
    EXPECT_TRUE(shop->getTabAlarms()[PackagePopup::TAP_MONTHLY]->isVisible());
    user.setTimer(33, 0, 0, 2);
    shop->drawInfo();
    EXPECT_FALSE(shop->getTabAlarms()[PackagePopup::TAP_DAILY]->isVisible());
}

}  // namespace
