/*
 * Covers the package shop popup and its rows: which tab opens, how the tab row and list are laid
 * out, when the advert marks show, and how one row draws rewards, limits, the advert button and
 * the costume form. The fixture pins the clock, sets a few texts and runs a game scene before each
 * test. Tab tests show a whole shop, while row tests put a single cell on the HUD and hand it a
 * package through setInfo(). Packages, timers and settings live in singletons, so the teardown
 * puts back what would otherwise reach the next test.
 */
#include "features/shop/package_popup.h"

#include <gtest/gtest.h>

#include "features/shop/package_popup_cell.h"
#include "features/town/premium_costume_popup.h"
#include "ui/cell_item.h"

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
#include "support/popup_texts.h"
#include "ui/game_button.h"
#include "ui/popup_fixture.h"
#include "ui/popup_manager.h"

namespace {

// 2025-03-07, midday in UTC, so the same date in every time zone.
constexpr std::int64_t kMarchSeventh = 1741348800;

// State that a test changes in the singletons has to be put back in TearDown() or by the test
// itself, as the limit test does with the account level.
class PackagePopupTest : public toolkit_test::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // The date has to stand still because the popup builds a stored key from it, which a test
        // spells out as "monthly_package_2025_3_7".
        platform::WallClock::setTimeSource(
            [] { return std::chrono::system_clock::time_point(std::chrono::seconds(kMarchSeventh)); });
        GameManager::InitAllData();
        SoundManager::SetAutoPreload(false);
        // The line break in the sale's name is deliberate: the title test expects it to be taken
        // out.
        Language::SetTextTable(0, {{"common_1638", "Packages"},
                                   {"str_package_special1_name", "Spring\nSale"},
                                   {"common_423", "Weekly"}});
        runGameScene();
    }
    void TearDown() override {
        // These are the timers and limits set by the advert mark test. Left as they were, they
        // would change which marks a later shop shows.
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
        // The package can be bought while its count is below its sell count; a sell count of 3
        // with 1 bought leaves two.
        GameManager::getInstance().packages().levelList.adopt(package);
    }
    // Made as every opener makes it: listed on the HUD, not shown.
    static PackagePopup* makeShop() {
        PackagePopup* shop = PackagePopup::create(0, false);
        GameSceneUI::getInstance()->addPopup(shop, false);
        return shop;
    }
    // A row on the HUD, as the list holds it.
    static PackagePopupCell* shownCell(const platform::Size& size = platform::Size(680.0f, 266.0f)) {
        // A null cell is passed on to the caller, whose ASSERT_NE then reports it.
        PackagePopupCell* cell = PackagePopupCell::create(size);
        if (cell != nullptr) GameSceneUI::getInstance()->addChild(cell);
        return cell;
    }
    // Gives one position per visible tab, in the order of the button list. The size of the result
    // is therefore the number of slots in use.
    static std::vector<float> visibleTabXs(const PackagePopup* shop) {
        std::vector<float> xs;
        for (const ZubNode::ZubSpriteButton* button : shop->getTabButtons())
            if (button->isVisible()) xs.push_back(button->getPositionX());
        return xs;
    }
    // The number returned for the probe's own sound is the count of sounds before it: 0 when
    // nothing has played, 1 after a single sound. The reset starts the count again, so each call
    // covers only the time since the last one.
    static int soundsPlayed() {
        platform::AudioEngine& audio = platform::AudioEngine::getInstance();
        const int probe = audio.play2d("probe.mp3");
        audio.reset();
        return probe;
    }
};

// With a level package partly bought, a plain request for the weekly tab ends on the monthly one.
// The keep flag prevents that, and the subscription and special-event tabs stay as asked even
// without it.
TEST_F(PackagePopupTest, ABoughtLevelPackageOpensTheMonthlyTabUnlessTheTabIsKept) {
    addLevelPackage(3001, 3, 1);
    platform::UserDefault& store = platform::UserDefault::getInstance();
    // Both flags start as true, so finding them false shows that opening the shop wrote them. They
    // are set once, so the first case does the clearing and the others check that they stay
    // cleared.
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
        // The default passed is true, so a key that was never stored would fail as well; false
        // must really have been written.
        EXPECT_FALSE(store.getBoolForKey("is_package_show", true));
        EXPECT_FALSE(store.getBoolForKey("monthly_package_2025_3_7", true));
        shop->hidePopup();
    }
}

TEST_F(PackagePopupTest, TheTabRowHasSixSlotsWhileALevelPackageIsBuyableAndFiveAfter) {
    addLevelPackage(3001, 3, 1);
    // The unusual size of 40 by 24 is how the shadows are recognised further down.
    resources.writePng("res/ui/common/common_list_shadow.png", 40, 24);
    PackagePopup* shop = makeShop();
    shop->showPopup(PackagePopup::TAP_DAILY, true);
    EXPECT_EQ(shop->getBackground()->getContentSize(), platform::Size(724.0f, 1280.0f));
    std::vector<float> six;
    // Tabs are 117 wide and start at 68, so the six stand at 68, 185, 302, 419, 536 and 653. These
    // are whole numbers, which floats hold exactly, so the lists can be compared without a
    // tolerance.
    for (int k = 0; k < 6; ++k) six.push_back(68.0f + 117.0f * static_cast<float>(k));
    EXPECT_EQ(visibleTabXs(shop), six);
    EXPECT_EQ(shop->getTabButtons()[0]->getContentSize(), platform::Size(117.0f, 80.0f));
    // The fading notice under the panel: lines 25 apart, centred 9 below its bottom edge.
    ZubNode::ZubLabel* notice = nullptr;
    // The notice is found by its text among the background's children.
    for (platform::Node* child : shop->getBackground()->getChildren()) {
        auto* label = dynamic_cast<ZubNode::ZubLabel*>(child);
        if (label != nullptr && label->getString() == Language::Lang("common_1094")) notice = label;
    }
    ASSERT_NE(notice, nullptr);
    // Line height plus spacing is the distance from one line to the next, so this holds whatever
    // height the font itself has.
    EXPECT_FLOAT_EQ(notice->getLineHeight() + notice->getLineSpacing(), 25.0f);
    EXPECT_EQ(notice->getPosition(), platform::Vec2(362.0f, -9.0f));
    // Both list shadows span the list at their picture's own height.
    int shadows = 0;
    for (platform::Node* child : shop->getBackground()->getChildren()) {
        auto* shadow = dynamic_cast<platform::Scale9Sprite*>(child);
        if (shadow == nullptr || shadow->getOriginalSize() != platform::Size(40.0f, 24.0f)) continue;
        ++shadows;
        // The shadow is stretched in width only: 711.5 wide, but still as high as its picture.
        EXPECT_EQ(shadow->getContentSize(), platform::Size(724.0f - 12.5f, 24.0f));
    }
    EXPECT_EQ(shadows, 2);
    // The top shadow is the same picture turned upside down.
    EXPECT_EQ(shop->getListTopShadow()->getScaleY(), -1.0f);
    shop->hidePopup();

    // Three of three bought sells the package out. The next shop drops the level tab and lands on
    // the monthly one, even though it was asked to keep the level tab.
    GameManager::getInstance().packages().GetPackageLevel(3001)->setCount(3);
    shop = makeShop();
    shop->showPopup(PackagePopup::TAP_LEVEL, true);
    EXPECT_EQ(shop->getTab(), PackagePopup::TAP_MONTHLY);
    EXPECT_FALSE(shop->getTabButtons()[PackagePopup::TAP_LEVEL]->isVisible());
    // Five tabs stand 140 apart, starting at 80.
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
    // Throws away the sounds made while opening, so the next count covers the click alone.
    soundsPlayed();
    shop->onClick_Tap(shop->getTabButtons()[PackagePopup::TAP_WEEKLY]);
    EXPECT_EQ(soundsPlayed(), 0);
    EXPECT_EQ(shop->getTab(), PackagePopup::TAP_WEEKLY);
    shop->onClick_Tap(shop->getTabButtons()[PackagePopup::TAP_DAILY]);
    EXPECT_EQ(soundsPlayed(), 1);
    EXPECT_EQ(shop->getTab(), PackagePopup::TAP_DAILY);
    // Only the shown tab has this colour, so the tab just left must have lost it.
    EXPECT_EQ(shop->getTabLabels()[PackagePopup::TAP_DAILY]->getColor(), platform::Color3B(247, 245, 235));
    EXPECT_NE(shop->getTabLabels()[PackagePopup::TAP_WEEKLY]->getColor(), platform::Color3B(247, 245, 235));
}

TEST_F(PackagePopupTest, ASpecialEventTabHidesTheTabRowAndItsListReachesWhereTheRowWas) {
    PackagePopup* shop = makeShop();
    // An ordinary tab is opened first to learn where the tab row stands; the special-event shop
    // below is measured against that height.
    shop->showPopup(PackagePopup::TAP_WEEKLY, true);
    const platform::ScrollView* list = shop->getListView();
    const float tabTop = shop->getTabButtons()[0]->getPositionY();
    // The list's upper edge is its position plus its view height. While the tab row shows, that
    // edge stays one tab height, 80, below the row's position.
    EXPECT_FLOAT_EQ(list->getPositionY() + list->getViewSize().height, tabTop - 80.0f);
    EXPECT_EQ(shop->getTitleLabel()->getString(), "Packages");
    shop->hidePopup();

    shop = makeShop();
    shop->showPopup(PackagePopup::TAP_SPECIAL_EVENT_1, false);
    for (const ZubNode::ZubSpriteButton* button : shop->getTabButtons()) EXPECT_FALSE(button->isVisible());
    // The name holds a line break in the text table, and the one-line title joins the two words
    // without a space.
    EXPECT_EQ(shop->getTitleLabel()->getString(), "SpringSale");
    EXPECT_FLOAT_EQ(shop->getListView()->getPositionY() + shop->getListView()->getViewSize().height, tabTop);
    EXPECT_FLOAT_EQ(shop->getListTopShadow()->getPositionY(), tabTop);
}

TEST_F(PackagePopupTest, AdvertTabMarksShowWhileTheirUsesAreBelowTheLimit) {
    UserInfo& user = UserInfo::getInstance();
    // The limits are 2, 1 and 1, and the uses set below are 1, 1 and 0. Daily, 1 of 2, and
    // monthly, 0 of 1, still have a use left and show their mark; weekly, 1 of 1, does not.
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
    // A second use reaches the daily limit of 2. The mark changes only with the redraw, hence the
    // call that follows.
    user.setTimer(33, 0, 0, 2);
    shop->drawInfo();
    EXPECT_FALSE(shop->getTabAlarms()[PackagePopup::TAP_DAILY]->isVisible());
}


// A package of `filled` reward slots (slot `gap` of type 0 but with an index) and a sell count.
InfoWeekPackage* packageOf(int filled, int type = 1, int sell = 1, int bought = 0, int gap = 0) {
    auto* package = new InfoWeekPackage();
    package->setPackageIdx(7001);
    package->setPackageType(type);
    package->setSellCount(sell);
    package->setCount(bought);
    // Slots count from 1, so the default `gap` of 0 matches none and every filled slot gets type
    // 1.
    for (int n = 1; n <= filled; ++n) {
        package->setItemType(n, n == gap ? 0 : 1);
        package->setItemIdx(n, 1);
        package->setItemCount(n, 10);
    }
    package->autorelease();
    // Already autoreleased, so callers do not release it; addLevelPackage() instead hands its
    // package over to a list.
    return package;
}

TEST_F(PackagePopupTest, RewardIconsFillOneRowOfFiveOrTwoRowsOfHalfTheSlots) {
    constexpr float kW = 680.0f;
    constexpr float kH = 266.0f;
    PackagePopupCell* cell = shownCell(platform::Size(kW, kH));
    ASSERT_NE(cell, nullptr);
    struct Case {
        int filled;
        std::vector<int> perRow;  // cells in each row, top row first
    };
    // Up to five rewards share one row. From six on they split in two, with the odd one on top:
    // seven become four and three, nine become five and four.
    for (const Case& c : {Case{5, {5}}, Case{6, {3, 3}}, Case{7, {4, 3}}, Case{9, {5, 4}}}) {
        SCOPED_TRACE(c.filled);
        cell->setInfo(packageOf(c.filled));
        int i = 0;
        for (std::size_t r = 0; r < c.perRow.size(); ++r) {
            for (int k = 0; k < c.perRow[r]; ++k, ++i) {
                const CellItem* shown = cell->getRewardCells()[static_cast<std::size_t>(i)];
                EXPECT_TRUE(shown->isVisible()) << i;
                // Columns are 0.12 of the width apart and start at 0.1, counted anew in each row.
                EXPECT_NEAR(shown->getPositionX(), (static_cast<float>(k) * 0.12f + 0.1f) * kW, 0.01f) << i;
                const float y = c.filled < 6 ? 0.37f * kH : (r == 0 ? 0.57f * kH : 0.285f * kH - 10.0f);
                EXPECT_NEAR(shown->getPositionY(), y, 0.01f) << i;
            }
        }
        // `i` carries on from the last filled cell, so this covers the rest, including cells that
        // an earlier case with more rewards had shown.
        for (; i < PackagePopupCell::kRewardSlots; ++i) EXPECT_FALSE(cell->getRewardCells()[static_cast<std::size_t>(i)]->isVisible()) << i;
    }
    // Seven slots on a row 266 high: the rows stand at 151.62 and 65.81.
    cell->setInfo(packageOf(7));
    // Index 3 is the fourth and last cell of the upper row: (3 * 0.12 + 0.1) * 680 = 312.8.
    EXPECT_NEAR(cell->getRewardCells()[3]->getPositionX(), 312.8f, 0.01f);
    EXPECT_NEAR(cell->getRewardCells()[0]->getPositionY(), 151.62f, 0.01f);
    // Index 6 ends the lower row, whose height is 0.285 * 266 - 10 = 65.81.
    EXPECT_NEAR(cell->getRewardCells()[6]->getPositionY(), 65.81f, 0.01f);
    // A slot of type 0 leaves its place in the grid empty.
    cell->setInfo(packageOf(7, 1, 1, 0, 2));
    // The second slot is hidden, yet the third keeps its own column at 0.34 of the width. Closing
    // the gap would move it to 0.22.
    EXPECT_FALSE(cell->getRewardCells()[1]->isVisible());
    EXPECT_TRUE(cell->getRewardCells()[2]->isVisible());
    EXPECT_NEAR(cell->getRewardCells()[2]->getPositionX(), 0.34f * kW, 0.01f);
}

TEST_F(PackagePopupTest, TheRowStandsItsPartsInPlaceAndTheAdvertButtonWhereTheBuyButtonIs) {
    constexpr float kW = 680.0f;
    constexpr float kH = 266.0f;
    PackagePopupCell* cell = shownCell(platform::Size(kW, kH));
    ASSERT_NE(cell, nullptr);
    const auto expectAt = [](const platform::Node* node, float x, float y) {
        EXPECT_NEAR(node->getPositionX(), x, 0.01f);
        EXPECT_NEAR(node->getPositionY(), y, 0.01f);
    };
    // Before any package is drawn.
    expectAt(cell->getNameLabel(), 0.045f * kW, kH - 38.0f);
    // Without a package the cells wait in a single line, each at the place a one-row package would
    // give it.
    for (int i = 0; i < PackagePopupCell::kRewardSlots; ++i) {
        SCOPED_TRACE(i);
        expectAt(cell->getRewardCells()[static_cast<std::size_t>(i)], (static_cast<float>(i) * 0.12f + 0.1f) * kW,
                 0.37f * kH);
    }
    expectAt(cell->getBuyButton(), 0.815f * kW, 0.37f * kH);
    // The badge hangs 7 outside the row's upper left corner, hence the negative x and a y above
    // the row's height.
    expectAt(cell->getBonusBadge(), -7.0f, kH + 7.0f);

    // The free daily package shows its advert button where the buy button stands, also after the
    // list gives the cell another height.
    InfoWeekPackage* daily = packageOf(2);
    // It is this index that makes the row show its advert button in place of the buy button.
    daily->setPackageIdx(5009);
    // 0.37 of the height is 98.42 on a row 266 high and 74 on one of 200. The second round fails
    // if the button keeps the place it was given when the row was made.
    for (float height : {kH, 200.0f}) {
        SCOPED_TRACE(height);
        cell->setSize(platform::Size(kW, height));
        cell->setInfo(daily);
        ASSERT_TRUE(cell->getAdsButton()->isVisible());
        EXPECT_FALSE(cell->getBuyButton()->isVisible());
        expectAt(cell->getAdsButton(), 0.815f * kW, 0.37f * height);
    }
}

// Only a video played to the end claims the free package; any other result, one the kit is not
// known to give included, toasts and lifts the cover without a report.
TEST_F(PackagePopupTest, OnlyAVideoWatchedToTheEndClaimsTheFreePackage) {
    Language::SetTextTable(0, {{"common_393", "NO VIDEO"}, {"common_942", "NOT WATCHED"}});
    PackagePopupCell* cell = shownCell();
    ASSERT_NE(cell, nullptr);
    InfoWeekPackage* daily = packageOf(2);
    daily->setPackageIdx(5009);
    cell->setInfo(daily);
    PopupManager* popups = PopupManager::getInstance();
    const struct {
        int result;
        std::string toast;
        bool reported;
    } cases[] = {{1, "NOT WATCHED", false}, {2, "NO VIDEO", false}, {3, "NOT WATCHED", false},
                 {4, "NOT WATCHED", false}, {-1, "NOT WATCHED", false}, {0, "", true}};
    // The one result that sends a report, 0, is the last case, so the cover it leaves up reaches
    // no other case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        // The watched video expects no toast at all, so the text of the case before it must be
        // gone.
        popups->hideToastPopup();
        // The video plays behind the cover the claim raised.
        popups->showLoadingPopup(false, 10.0f);
        cell->callBackUnityAds(c.result);
        EXPECT_EQ(support::shownToastText(), c.toast);
        // The report keeps the cover up until its answer.
        EXPECT_EQ(popups->isLoadingPopup(), c.reported);
    }
}

TEST_F(PackagePopupTest, TheLimitShowsWhatIsLeftAndASoldOutPackageCannotBeBought) {
    Language::SetTextTable(0, {{"common_486", "ONCE"}, {"common_2167", "%d left"}, {"common_1162", "%d more"},
                               {"common_165", "%d"}, {"common_632", "SOLD"}, {"common_370", "level %d"}});
    // Level 10 lies between the two conditions used in the cases: 0 is met, 20 is not.
    UserInfo::getInstance().setAccountLevel(10);
    PackagePopupCell* cell = shownCell();
    ASSERT_NE(cell, nullptr);
    struct Case {
        const char* name;
        int type, sell, bought, level;
        bool badge, panel;
        std::string limit;  // the badge's or the panel's text
        bool enabled;
        std::string button;
    };
    // Types 3 and 4 show the limit on the badge and type 1 on the panel, each as sell count minus
    // bought: 3 - 1 gives "2 left", 5 - 2 gives "3 more", 4 - 1 gives "3". A single sale has its
    // own wording, and a sold-out package shows neither place.
    const Case cases[] = {
        {"level, one sale", 3, 1, 0, 0, true, false, "ONCE", true, ""},
        {"level, 2 of 3 left", 3, 3, 1, 0, true, false, "2 left", true, ""},
        {"level above the player", 3, 3, 1, 20, true, false, "2 left", false, "level 20"},
        {"counted", 4, 5, 2, 0, true, false, "3 more", true, ""},
        {"other", 1, 4, 1, 0, false, true, "3", true, ""},
        {"sold out", 3, 3, 3, 0, false, false, "", false, "SOLD"},
        {"other sold out", 1, 2, 2, 0, false, false, "", false, "SOLD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InfoWeekPackage* package = packageOf(3, c.type, c.sell, c.bought);
        package->setSellConditionLv(c.level);
        cell->setInfo(package);
        EXPECT_EQ(cell->getLimitBadge()->isVisible(), c.badge);
        EXPECT_EQ(cell->getLimitPanel()->isVisible(), c.panel);
        // Only the visible place is read. The same cell serves all cases, so a hidden label may
        // still hold text from an earlier one.
        if (c.badge) { EXPECT_EQ(cell->getLimitBadgeLabel()->getString(), c.limit); }
        if (c.panel) { EXPECT_EQ(cell->getLimitCountLabel()->getString(), c.limit); }
        EXPECT_EQ(cell->getBuyButton()->isEnabled(), c.enabled);
        // An empty `button` means that the case leaves the button's text unchecked.
        if (!c.button.empty()) { EXPECT_EQ(cell->getBuyButton()->label->getString(), c.button); }
    }
    // TearDown() does not touch the account level, so the test puts it back itself.
    UserInfo::getInstance().setAccountLevel(0);
}

TEST_F(PackagePopupTest, TheCostumeFormIsOnePictureThatOpensTheCostumePackageOnlyInThatForm) {
    PackagePopupCell* cell = shownCell();
    ASSERT_NE(cell, nullptr);
    InfoWeekPackage* package = packageOf(2, 5);
    package->setSellConditionLv(4);
    cell->setInfo(package);
    // Switches a row that already has its package to the costume form, in which one picture
    // replaces the usual parts such as the name.
    cell->drawCostumeInfo();
    EXPECT_TRUE(cell->getCostumeButton()->isVisible());
    EXPECT_FALSE(cell->getNameLabel()->isVisible());
    cell->onClick_Bg(cell->getCostumeButton());
    auto* costume = dynamic_cast<PremiumCostumePopup*>(GameSceneUI::getInstance()->getPopup("PremiumCostumePopup"));
    ASSERT_NE(costume, nullptr);
    // The 4 is the package's sell condition level, which the costume form passes on as the number
    // of the costume list.
    EXPECT_EQ(costume->getCostumeList(), 4);
    // Closed here so that finding no costume popup at the end means the second click opened none.
    costume->hidePopup();

    cell->drawInfo();
    EXPECT_FALSE(cell->getCostumeButton()->isVisible());
    // Calls the handler directly although the button is hidden, so the handler itself has to tell
    // which form the row is in.
    cell->onClick_Bg(cell->getCostumeButton());
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup("PremiumCostumePopup"), nullptr);
}

}  // namespace
