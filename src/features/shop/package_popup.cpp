/*
 * Builds the package shop's frame once and redraws it whenever the tab changes. initUI creates the
 * panel, banner layer, tab buttons and list, and must have run before either showPopup form, since
 * drawInfo works on those nodes. Both forms settle `tab` first, let drawInfo arrange the frame and
 * pass on to the list and banner drawing, and start a one-second schedule that repeats drawTime
 * until hidePopup stops it. A tab click takes the same drawInfo and drawTime path. `tab` and
 * `firstDraw` are the shared state behind the buttons, title and list height.
 */
#include "features/shop/package_popup.h"

#include <algorithm>
#include <string>

#include "data/game_manager.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "data/shop/shop_tables.h"
#include "features/shop/offer_popup_create.h"
#include "features/shop/package_notice.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/io/user_default.h"
#include "platform/scene/layer.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kPackagePopupScreen = "package shop";
constexpr const char* kButtonSound = "sound/ui/ui_button.mp3";
constexpr const char* kTabOff = "res/ui/common/common_tap_off.png";
constexpr const char* kTabOn = "res/ui/common/common_tap_on.png";
constexpr float kBannerY = 890.0f;
constexpr const char* kPackageCountdownKey = "packageCountdown";
constexpr float kListX = 20.0f;
constexpr float kListY = 30.0f;
const platform::Color3B kTabText{247, 245, 235};
const platform::Color3B kTabTextOff{169, 178, 193};
const platform::Color3B kTitleText{247, 245, 235};
// Indexed by the button's tag, so the order must follow PACKAGE_TAP from 0 to 5.
constexpr const char* kTabKeys[PackagePopup::kTabButtons] = {"common_1083", "daily_package_menu", "common_423",
                                                            "common_424",  "common_583",         "common_1667"};
// The free advert package of tabs 1 to 3: its timer and the setting that caps its uses.
constexpr int kAdvertTimers[] = {33, 34, 35};
constexpr E_SETTING kAdvertLimits[] = {E_SETTING::AD_FREE_DAILY, E_SETTING::AD_FREE_WEEKLY, E_SETTING::AD_FREE_MONTHLY};

ZubNode::ZubLabel* shopLabel(const std::string& text, float size, const platform::Color3B& color) {
    return ui_nodes::label(text, Language::CommonFont(), size, color);
}

// The fallback is what TAP_SPECIAL_EVENT_4 gets, so a further event tab would need its own case
// here and in isSpecialEventTab.
const char* specialTitleKey(int tab) {
    switch (tab) {
        case PackagePopup::TAP_SPECIAL_EVENT_1: return "str_package_special1_name";
        case PackagePopup::TAP_SPECIAL_EVENT_2: return "str_package_special3_name";
        case PackagePopup::TAP_SPECIAL_EVENT_3: return "str_package_special4_name";
        default: return "str_package_special5_name";
    }
}

}  // namespace

PackagePopup* PackagePopup::create(int tab, bool keepTab) { return createOfferPopup<PackagePopup>(tab, keepTab); }

// TAP_SPECIAL_LIMIT (7) lies between the event tabs (6, 8, 9, 10) without being one, so a plain
// range test would wrongly let it in.
bool PackagePopup::isSpecialEventTab(int tab) {
    return tab == TAP_SPECIAL_EVENT_1 || tab == TAP_SPECIAL_EVENT_2 || tab == TAP_SPECIAL_EVENT_3 ||
           tab == TAP_SPECIAL_EVENT_4;
}

void PackagePopup::initUI() {
    setName(kName);
    popupBackground = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png",
                                      platform::Size(kPanelWidth, kPanelHeight), kPackagePopupScreen);
    popupBackground->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.515f);
    addChild(popupBackground);

    titleLabel = shopLabel(Language::Lang("common_1638"), 32.0f, kTitleText);
    titleLabel->setPosition(kPanelWidth / 2.0f, kPanelHeight - 40.0f);
    popupBackground->addChild(titleLabel);
    if (ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::create(
            "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); })) {
        close->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        close->setPosition(kPanelWidth - 40.0f, kPanelHeight - 40.0f);
        popupBackground->addChild(close);
    }

    bannerLayer = platform::Layer::create();
    bannerLayer->setContentSize(platform::Size(704.0f, 304.0f));
    bannerLayer->setPosition(10.0f, kBannerY);
    popupBackground->addChild(bannerLayer);
    bannerImage = ui_nodes::sprite("res/ui/event/package_special_limit_art_4.png", kPackagePopupScreen);
    bannerImage->setScale(2.0f);
    bannerImage->setPosition(352.0f, 152.0f);
    bannerLayer->addChild(bannerImage);
    bannerSpinner = ui_nodes::sprite("zub/loading.png", kPackagePopupScreen);
    bannerSpinner->setPosition(352.0f, 152.0f);
    // Half a turn each half second, repeated without end: one full turn per second.
    bannerSpinner->runAction(platform::RepeatForever::create(platform::RotateBy::create(0.5f, 180.0f)));
    bannerLayer->addChild(bannerSpinner);

    // Made before the tabs are laid out, because tabHangY measures its height.
    eventLine = ui_nodes::sprite("res/ui/event/event_line.png", kPackagePopupScreen);
    eventLine->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    eventLine->setPosition(kPanelWidth / 2.0f, kBannerY);
    popupBackground->addChild(eventLine, 1);

    package_notice::add(popupBackground, kPanelWidth);

    for (int k = 0; k < kTabButtons; ++k) {
        ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::create(
            kTabOff, kTabOn, [this](ZubNode::ZubButtonItem* sender) { onClick_Tap(sender); });
        // A button that cannot be made leaves null entries in the three tab arrays, which is why
        // later code tests them before use.
        if (!button) continue;
        // The tag doubles as the PACKAGE_TAP value that onClick_Tap reads back.
        button->setTag(k);
        button->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        popupBackground->addChild(button, 2);
        tabButtons[static_cast<std::size_t>(k)] = button;
        ZubNode::ZubLabel* label = shopLabel(Language::Lang(kTabKeys[k]), 20.0f, kTabTextOff);
        button->addChild(label);
        tabLabels[static_cast<std::size_t>(k)] = label;
        platform::Sprite* alarm = ui_nodes::sprite("res/ui/common/common_alarm.png", kPackagePopupScreen);
        alarm->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
        alarm->setVisible(false);
        button->addChild(alarm, 1);
        tabAlarms[static_cast<std::size_t>(k)] = alarm;
    }
    layTabs({0, 1, 2, 3, 4, 5}, kTabButtons);

    const float tabBottom = tabHangY() - kTabHeight;
    // A starting size; drawInfo sets the view size again for the tab on show.
    listView = platform::ScrollView::create(platform::Size(kPanelWidth - 40.0f, tabBottom - 35.0f));
    listView->setDirection(platform::ScrollView::Direction::VERTICAL);
    listView->setPosition(kListX, kListY);
    popupBackground->addChild(listView);
    // The shadows are stretched across the list and keep their picture's own height.
    const auto listShadow = [] {
        platform::Scale9Sprite* shadow = ui_nodes::panel("res/ui/common/common_list_shadow.png", kPackagePopupScreen);
        shadow->setContentSize(platform::Size(kPanelWidth - 12.5f, shadow->getOriginalSize().height));
        return shadow;
    };
    platform::Scale9Sprite* bottomShadow = listShadow();
    bottomShadow->setPosition(kPanelWidth / 2.0f, kListY);
    popupBackground->addChild(bottomShadow, 1);
    listTopShadow = listShadow();
    // Flipped upside down so one picture serves both ends. Its position is left to drawInfo,
    // because the list's top moves with the kind of tab.
    listTopShadow->setScaleY(-1.0f);
    popupBackground->addChild(listTopShadow, 1);
    // Has to follow the creation of bannerLayer, which receives the banner's labels and timer
    // plate.
    buildBanner();
    buildMileage();
}

float PackagePopup::tabHangY() const {
    const float lineHeight = eventLine ? eventLine->getContentSize().height : 0.0f;
    return static_cast<float>(static_cast<int>(kBannerY - lineHeight + 9.0f));
}

// A slot of -1 leaves that button where it was, so the caller has to hide it. The slot width is
// cut to a whole number: 704 / 6 gives 117 and 704 / 5 gives 140.
void PackagePopup::layTabs(const std::array<int, kTabButtons>& slotOf, int slots) {
    const int width = static_cast<int>((kPanelWidth - 20.0f) / static_cast<float>(slots));
    const float y = tabHangY();
    for (std::size_t k = 0; k < tabButtons.size(); ++k) {
        ZubNode::ZubSpriteButton* button = tabButtons[k];
        if (!button || slotOf[k] < 0) continue;
        const platform::Size size(static_cast<float>(width), kTabHeight);
        button->setTextureSize(size);
        button->setContentSize(size);
        // The slot's centre, after a left margin of 10. With six slots, slot 0 lies at 58 + 10 =
        // 68 and slot 5 at 68 + 5 * 117 = 653.
        button->setPosition(static_cast<float>(static_cast<int>(width * 0.5f) + 10 + slotOf[k] * width), y);
        if (tabAlarms[k]) tabAlarms[k]->setPosition(size.width, size.height);
        if (ZubNode::ZubLabel* label = tabLabels[k]) {
            label->setMaxScaleWidth(size.width * 0.9f);
            label->setPosition(size.width / 2.0f, size.height / 2.0f);
        }
    }
}

void PackagePopup::showPopup() { showPopup(static_cast<PACKAGE_TAP>(requestedTab), keepTab); }

void PackagePopup::showPopup(PACKAGE_TAP requested, bool keep) {
    platform::UserDefault& store = platform::UserDefault::getInstance();
    store.setBoolForKey("is_package_show", false);
    // The key holds the year, month and day, so each day has a mark of its own.
    store.setBoolForKey(ZubUtils::format("monthly_package_%d_%d_%d", ZubUtils::GetTimeData(ZubUtils::YEAR),
                                         ZubUtils::GetTimeData(ZubUtils::MONTH),
                                         ZubUtils::GetTimeData(ZubUtils::DAY_OF_MONTH))
                            .c_str(),
                        false);
    store.flush();
    timingPackage = nullptr;
    // Must be set before drawInfo, which moves off an empty level tab only while this is true.
    firstDraw = true;
    GameManager& manager = GameManager::getInstance();
    manager.SetChangeData("shop_package", false);

    tab = requested;
    // Without `keep`, one bought level package (count 1 or more) sends the shop to TAP_MONTHLY;
    // the subscription and event tabs are exempt. Asked for tab 1 with `keep` false, it then opens
    // on tab 3.
    const bool keptAnyway = requested == TAP_SUBSCRIPTION || isSpecialEventTab(requested);
    if (!keep && !keptAnyway) {
        const bool bought = manager.packages().GetPackageLevel().find(
                                [](const InfoWeekPackage& package) { return package.getCount() >= 1; }) != nullptr;
        if (bought) tab = TAP_MONTHLY;
    }
    PopupBase::showPopup();
    drawInfo();
    // Fills the countdown plate at once instead of leaving it to the schedule's first tick.
    drawTime(0.0f);
    readMileage();
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->showPurchaseRewardEventPopup(1);
    schedule([this](float elapsed) { drawTime(elapsed); }, 1.0f, kPackageCountdownKey);
}

// The pointer is stored as it is and read again by drawBanner and, each second, by drawTime, so
// the package has to outlive the open popup. With a null package nothing is shown or scheduled.
void PackagePopup::showPopup(InfoNewTimingPackage* package) {
    timingPackage = package;
    tab = TAP_SPECIAL_LIMIT;
    firstDraw = true;
    if (!package) return;
    PopupBase::showPopup();
    drawInfo();
    drawTime(0.0f);
    // The limited tab is not a special-event tab and has no bonus group, so the panel is hidden
    // instead of read.
    if (mileagePanel) mileagePanel->setVisible(false);
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->showPurchaseRewardEventPopup(1);
    schedule([this](float elapsed) { drawTime(elapsed); }, 1.0f, kPackageCountdownKey);
}

void PackagePopup::hidePopup() {
    unschedule(kPackageCountdownKey);
    PopupBase::hidePopup();
}

void PackagePopup::drawInfo() {
    if (!popupBackground) return;
    GameManager& manager = GameManager::getInstance();
    if (!manager.packages().GetPackageLevelBuyAbleList()) {
        // The level tab's slot goes; the costume tab moves into the fifth.
        layTabs({0, 1, 2, 3, -1, 4}, kTabButtons - 1);
        if (firstDraw && tab == TAP_LEVEL) tab = TAP_MONTHLY;
        // Cleared here when no level package can be bought. From then on a false value also means
        // that the level button has no slot, and the loop below hides it on that ground; while
        // such packages exist the flag stays true.
        firstDraw = false;
    }
    const float tabTop = tabHangY();
    // The room between the list's bottom and the tabs. With tabs hanging at 879 it is 879 - 80 -
    // 30 = 769; the tabs without buttons gain the 80 back below and get 849.
    float viewHeight = tabTop - kTabHeight - kListY;
    if (tab >= TAP_SUBSCRIPTION && tab <= TAP_COSTUME) {
        for (std::size_t k = 0; k < tabButtons.size(); ++k) {
            ZubNode::ZubSpriteButton* button = tabButtons[k];
            if (!button) continue;
            button->setVisible(!(k == TAP_LEVEL && !firstDraw));
            button->setTexture(static_cast<int>(k) == tab ? kTabOn : kTabOff, kTabOn);
            if (tabLabels[k]) tabLabels[k]->setColor(static_cast<int>(k) == tab ? kTabText : kTabTextOff);
        }
        titleLabel->setString(Language::Lang("common_1638"));
    } else {
        for (ZubNode::ZubSpriteButton* button : tabButtons) {
            if (button) button->setVisible(false);
        }
        viewHeight = tabTop - kListY;
        // The limited tab gets no title here; drawBanner, called at the end, sets it from the
        // package's name.
        if (isSpecialEventTab(tab)) {
            std::string title = Language::Lang(specialTitleKey(tab));
            // Line breaks are dropped with nothing put in their place, so a title broken between
            // "A" and "B" becomes "AB".
            title.erase(std::remove(title.begin(), title.end(), '\n'), title.end());
            titleLabel->setString(title);
        }
    }
    listView->setViewSize(platform::Size(kPanelWidth - 40.0f, viewHeight));
    listTopShadow->setPosition(kPanelWidth / 2.0f, kListY + viewHeight);

    ZubNode::ZubSpriteButton* monthly = tabButtons[TAP_SUBSCRIPTION];
    if (monthly && monthly->isVisible() && tabAlarms[TAP_SUBSCRIPTION])
        tabAlarms[TAP_SUBSCRIPTION]->setVisible(manager.shop().CanBeImportedMonthlyProduct());
    const UserInfo& user = UserInfo::getInstance();
    // Step k pairs tab 1 + k with entry k of both advert tables: k = 1 sets the weekly mark from
    // timer 34 and AD_FREE_WEEKLY.
    for (int k = 0; k < 3; ++k) {
        platform::Sprite* alarm = tabAlarms[static_cast<std::size_t>(TAP_DAILY + k)];
        if (!alarm) continue;
        const int limit = GameManager::GetSettingInt(kAdvertLimits[k]);
        alarm->setVisible(user.isAvailableCoolTime(kAdvertTimers[k], limit));
    }
    // Rows are reused between tabs, so both sets are hidden first; otherwise rows of the previous
    // tab could stay in view.
    for (PackagePopupCell* cell : packageCells) cell->setVisible(false);
    for (PackagePopupShopCell* row : monthlyCells) row->setVisible(false);
    if (tab == TAP_SUBSCRIPTION) drawMonthlyList();
    else drawPackageList();
    drawBanner();
}

void PackagePopup::onClick_Tap(ZubNode::ZubButtonItem* sender) {
    // A click on the open tab is dropped, which spares a second banner request and its loading
    // cover.
    if (!sender || sender->getTag() == tab) return;
    SoundManager::SoundEffectStart(kButtonSound);
    tab = sender->getTag();
    drawInfo();
    drawTime(0.0f);
}

void PackagePopup::onClick_Close(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kButtonSound);
    hidePopup();
}
