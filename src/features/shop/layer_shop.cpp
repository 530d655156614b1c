/*
 * Builds the shop layer: one bar of sub-tab buttons, one scroll view per sub-tab and, in each
 * view, the rows made from the shop table. initUI creates the views, createList fills them once,
 * and after that drawTapInfo is the single redraw that shows the current tab and hides the rest.
 * Taps, selectTab and showMenuLayer all change currentTab first and then go through drawTapInfo.
 * Sub-tab 3 also asks the server for the summon states, and the replies lead to drawBubbles and a
 * once-a-second countdown in update. Sub-tab 1 may move its advert row to the end of the list, and
 * the red dots are worked out separately from the player's timers.
 */
#include "features/shop/layer_shop.h"

#include <algorithm>
#include <string>

#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_data_chip_gacha.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "data/summon/info_pickup_gacha.h"
#include "data/summon/summon_tables.h"
#include "features/shop/shop_list_model.h"
#include "features/summons/gacha_popup.h"
#include "features/summons/pickup_gacha_popup.h"
#include "net/messages/packet_manager_summons.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "scene/initialised_node.h"
#include "state/contents_timer.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/tab_button.h"

namespace {

constexpr const char* kShopScreen = "LayerShop";
constexpr const char* kShopFont = "fonts/NotoSansCJKkr-Medium.otf";
// This is the distance wanted between two lines of the bar note. initUI turns it into extra
// spacing by subtracting the font's own line height.
constexpr float kBarNoteLineHeight = 28.0f;
constexpr const char* kShopTabOff = "res/ui/common/common_tap_off.png";
constexpr const char* kShopTabOn = "res/ui/common/common_tap_on.png";
constexpr const char* kShopSound = "sound/ui/ui_button.mp3";
const platform::Color3B kShopTabDimmed(169, 178, 193);
const platform::Color3B kShopTabLit(247, 245, 235);
// Content lock of sub-tab 0; the other sub-tabs follow in order, so sub-tab 4 uses lock 46. Adding
// or reordering sub-tabs therefore needs matching lock records.
constexpr int kShopFirstLock = 42;
constexpr int kGoldAdvertTimer = 26;
constexpr int kBuffAdvertTimer = 11;
constexpr int kItemAdvertTimer = 25;
// Price type that marks a gold row as the advert row; refreshGoldList looks for it.
constexpr int kShopAdvertPrice = 2;
// Place of the shop in the HUD's bottom menu, used both to find this layer and to set its alarm.
constexpr int kShopMenu = 5;

// The array index is the tab number used by the tables, locks and tags, while slot is only where
// the button stands. drawTapInfo spells out the same left-to-right order by hand, so a change to
// one must be made in both.
struct SubTabEntry {
    const char* labelKey;
    int slot;  // from the left
};
constexpr SubTabEntry kSubTabEntries[LayerShop::kSubTabs] = {
    {"common_609", 1}, {"common_375", 2}, {"common_976", 3}, {"common_831", 4}, {"common_3050", 0}};

struct BannerEntry {
    const char* image;
    const char* title;
    const char* subtitle;
    int firstEvent;  // the five events tested, from firstEvent + 4 down to firstEvent
};
constexpr BannerEntry kBannerEntries[LayerShop::kBanners] = {
    {"res/ui/shop/pickme_box_banner.png", "pickme_box_banner", "common_465", 101},
    {"res/ui/shop/zuvuvor_box_banner.png", "zuvuvor_box_banner", "common_2482", 201},
    {"res/ui/shop/datachip_box_banner.png", "datachip_box_banner", "common_2483", 301},
};

// Expects a tab from 0 to 4 and does no range check. Callers loop over kSubTabs, pass a constant
// or check the tag first.
bool shopLockOpen(int tab) {
    return ContentLocks::CheckContentLock(GameManager::getInstance().guide().GetInfoContentLock(kShopFirstLock + tab));
}

// These records stay in the table but get no row on sub-tab 4. The filter is applied to that tab
// alone, so the same index on another tab would still be listed.
bool hiddenFromAdvertTab(int idx) { return (idx >= 5001 && idx <= 5012) || idx == 4011 || idx == 4013 || idx == 4021; }

// The limit is read from the settings on each call, so the gold list and the red dot judge by the
// same current value.
int goldAdvertLimit() { return GameManager::GetSettingInt(E_SETTING::AD_FREE_GOLD); }

// Runs during static initialisation and hands the HUD a factory, so the HUD can build this layer
// without knowing its class. The constant exists only to make the lambda run.
const bool shopTabRegistered = [] {
    GameSceneUI::SetMenuLayerFactory(E_MENU::SHOP, []() -> MenuLayer* { return LayerShop::create(); });
    return true;
}();

}  // namespace

LayerShop* LayerShop::create() { return initialisedNode(new LayerShop); }

// Null when there is no HUD, when the menu slot is empty, or when the layer there is of another
// type. Callers have to test the result.
LayerShop* LayerShop::fromHud() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? dynamic_cast<LayerShop*>(hud->getMenuLayer(kShopMenu)) : nullptr;
}

// createList puts rows into the views that initUI makes, so those views must exist by the time it
// runs. A view that is still null is passed over and not tried again.
bool LayerShop::init() {
    if (!MenuLayer::init()) return false;
    setName("LayerShop");
    setMenuType(E_MENU::SHOP);
    createList();
    return true;
}

void LayerShop::initUI() {
    MenuLayer::initUI();
    const float width = getContentSize().width;
    const float height = getContentSize().height;
    platform::Scale9Sprite* bar = ui_nodes::panel(kShopTabOff, platform::Size(width, kTabBarHeight), kShopScreen);
    bar->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    bar->setPosition(width / 2.0f, height);
    addChild(bar, 3);

    bottomBar = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", kShopScreen);
    bottomBar->setCapInsets(platform::Rect(337.0f, 59.0f, 2.0f, 2.0f));
    // The panel keeps its own height but is never lower than 60, which leaves room for the note.
    // The cap insets keep the corners unstretched when it is widened.
    bottomBar->setContentSize(platform::Size(width, std::max(bottomBar->getContentSize().height, 60.0f)));
    bottomBar->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bottomBar->setPosition(width / 2.0f, 0.0f);
    addChild(bottomBar, 2);
    const float barHeight = bottomBar->getContentSize().height;
    ZubNode::ZubLabel* barText = ui_nodes::label(Language::Lang("common_1095"), kShopFont, 24.0f, platform::Color3B::WHITE);
    barText->enableOutline(platform::Color4B::BLACK, 1);
    barText->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    barText->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    barText->setAlignment(platform::TextHAlignment::CENTER);
    // Spacing is added to the font's line height, so the difference gives a fixed pitch of 28. A
    // font with a line height of 35 gets -7.
    barText->setLineSpacing(kBarNoteLineHeight - barText->getLineHeight());
    barText->setMaxScaleWidth(width - 30.0f);
    barText->setPosition(width / 2.0f, barHeight / 2.0f);
    bottomBar->addChild(barText);

    // This is only a first layout with all five tabs in place. At a width of 720 each button is
    // 144 wide and tab 4 starts at 0; drawTapInfo later spreads the open tabs over the whole bar.
    const float buttonWidth = width / static_cast<float>(kSubTabs);
    for (int i = 0; i < kSubTabs; ++i) {
        const tab_button::Parts parts = tab_button::make(
            Language::Lang(kSubTabEntries[i].labelKey), platform::Size(buttonWidth, kTabBarHeight), i, kShopTabDimmed,
            kShopScreen, [this](ZubNode::ZubButtonItem* sender) { onClick_Tap(sender); });
        ZubNode::ZubSpriteButton* button = parts.button;
        if (button != nullptr) {
            button->setPosition(buttonWidth * static_cast<float>(kSubTabEntries[i].slot), kTabBarHeight / 2.0f);
            bar->addChild(button);
            tabAlarms[slot(i)] = parts.alarm;
            tabLabels[slot(i)] = parts.label;
        }
        // Stored even when null, together with a null alarm and label, so each later use of the
        // three arrays tests the pointer first.
        tabButtons[slot(i)] = button;
        // The 80 covers the 70 high tab bar and a gap. Sub-tab 0 also gives up the height of the
        // bottom bar, because it is the one tab that shows it, and its view starts 5 above that
        // bar.
        const float viewHeight = height - 80.0f - (i == 0 ? barHeight : 0.0f);
        platform::ScrollView* view = platform::ScrollView::create(platform::Size(width, viewHeight));
        view->setDirection(platform::ScrollView::Direction::VERTICAL);
        view->setDelegate(this);
        view->setPosition(0.0f, i == 0 ? barHeight + 5.0f : 0.0f);
        view->setVisible(false);
        addChild(view, 1);
        scrollViews[slot(i)] = view;
    }
    topShadow = ui_nodes::sprite("res/ui/common/common_list_shadow.png", kShopScreen);
    // The image is stretched to the full width by scale. The lower limit of 1 avoids a division by
    // zero if the image has no width.
    topShadow->setScaleX(width / std::max(topShadow->getContentSize().width, 1.0f));
    topShadow->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    topShadow->setFlippedY(true);
    topShadow->setPosition(width / 2.0f, height - kTabBarHeight);
    addChild(topShadow, 2);
    bottomShadow = ui_nodes::sprite("res/ui/common/common_list_shadow.png", kShopScreen);
    bottomShadow->setScaleX(width / std::max(bottomShadow->getContentSize().width, 1.0f));
    bottomShadow->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bottomShadow->setPosition(width / 2.0f, barHeight);
    addChild(bottomShadow, 2);
}

// Stacks the children from the top down in the order they were added, with a gap of 8. It relies
// on each child being anchored at its top centre, so y is a top edge. With a height of 416 and two
// rows of 200, the tops are at 416 and 208. It also resets the scroll position, so calling it
// moves the player back to the start of the list.
void LayerShop::layOutList(platform::ScrollView* view, float listHeight) {
    const float width = view->getViewSize().width;
    view->setContainerSize(platform::Size(width, listHeight));
    view->setContentOffset(view->getMinContainerOffset(), false);
    float y = listHeight;
    for (platform::Node* child : view->getContainer()->getChildren()) {
        child->setPosition(static_cast<float>(static_cast<int>(width * 0.5f)), y);
        y -= child->getContentSize().height + 8.0f;
    }
}

void LayerShop::createList() {
    // The flag is set before any row is made, so a second call adds nothing and rows cannot be
    // doubled.
    if (listBuilt) return;
    listBuilt = true;
    const ShopTables& shop = GameManager::getInstance().shop();
    for (int tab = 0; tab < kSubTabs; ++tab) {
        platform::ScrollView* view = scrollViews[slot(tab)];
        if (view == nullptr) continue;
        float listHeight = 0.0f;
        const std::vector<InfoShop*> records = shop.GetShopVecInfo(tab);
        for (std::size_t j = 0; j < records.size(); ++j) {
            InfoShop* record = records[j];
            if (record->getGash() == 1) continue;
            if (tab == 4 && hiddenFromAdvertTab(record->getIdx())) continue;
            // Banners are tied to the place of the record in the table, not to the number of rows
            // made: banner 0 goes in before record 0, banners 1 and 2 before record 2. They must
            // be added before the row, since layOutList follows the order of the children.
            if (tab == 3 && j == 0) listHeight += static_cast<float>(createBoxBanner(0, view));
            if (tab == 3 && j == 2) {
                listHeight += static_cast<float>(createBoxBanner(1, view));
                listHeight += static_cast<float>(createBoxBanner(2, view));
            }
            ShopListModel* row = ShopListModel::create();
            if (row == nullptr) continue;
            row->setInfo(record);
            row->setScrollView(view);
            // The top centre anchor is what layOutList and refreshGoldList expect when they set y.
            row->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
            view->getContainer()->addChild(row);
            // The row is kept here as well as in the container, which also holds banners. Redraws
            // and searches can then walk rows without sorting out other children.
            rows[slot(tab)].pushBack(row);
            // Rows on sub-tab 4 tick from the start, whether or not the tab is shown. On the gold
            // tab refreshGoldList decides which row ticks.
            if (tab == 4) row->scheduleUpdate();
            listHeight += row->getContentSize().height + 8.0f;
        }
        layOutList(view, listHeight);
        // Must follow layOutList, because it reads the container height set there and may then
        // move the advert row.
        if (tab == 1) refreshGoldList();
    }
}

// Returns 0 for an unknown banner or a null view, so the caller can add the result to its height
// without a test. The arrays for that banner then stay null.
int LayerShop::createBoxBanner(int banner, platform::ScrollView* view) {
    if (banner < 0 || banner >= kBanners || view == nullptr) return 0;
    const auto at = static_cast<std::size_t>(banner);
    const BannerEntry& entry = kBannerEntries[banner];
    platform::Node* node = platform::Node::create();
    node->setContentSize(platform::Size(696.0f, 260.0f));
    node->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    view->getContainer()->addChild(node);
    banners[at] = node;
    // The handler captures the banner number and not this layer, so it does not depend on the
    // layer's lifetime. It finds the HUD afresh on each tap.
    ZubNode::ZubSpriteButton* button =
        ZubNode::ZubSpriteButton::createSprite(view, entry.image, [banner](ZubNode::ZubButtonItem*) {
            SoundManager::SoundEffectStart(kShopSound);
            GameSceneUI* hud = GameSceneUI::getInstance();
            if (hud == nullptr) return;
            PopupBase* popup = nullptr;
            if (banner == 0) {
                popup = PickupGachaPopup::create();
            } else {
                popup = GachaPopup::create(banner == 1 ? GachaPopup::GACHA_ZUVUVOR : GachaPopup::GACHA_DATACHIP);
            }
            if (popup != nullptr) hud->addPopup(popup, true);
        });
    float buttonHeight = 0.0f;
    if (button != nullptr) {
        // The small image is drawn at double size, so its height is doubled again below when the
        // list height is worked out. 348 and 130 are the centre of the 696 by 260 node.
        button->setScale(2.0f);
        ui_nodes::nearestClamped(button->sprite);
        button->setPosition(348.0f, 130.0f);
        node->addChild(button);
        buttonHeight = button->getContentSize().height * 2.0f;
    }
    bannerButtons[at] = button;
    // The tap handler is empty, as the bubble is used only to show text. It stays hidden until
    // drawBubbles finds a caption for it.
    ZubNode::ZubSpriteButton* bubble = ZubNode::ZubSpriteButton::create("res/ui/shop/shop_bonus_bg.png", [](ZubNode::ZubButtonItem*) {});
    float bubbleHeight = 0.0f;
    if (bubble != nullptr) {
        bubble->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
        bubble->setPosition(696.0f - 30.0f, 0.0f);
        bubble->setVisible(false);
        node->addChild(bubble, 2);
        bubbleHeight = bubble->getContentSize().height;
        ZubNode::ZubLabel* label = ui_nodes::label(Language::Lang("common_738"), kShopFont, 22.0f, platform::Color3B::WHITE);
        label->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        label->setPosition(bubble->getContentSize().width / 2.0f, bubbleHeight / 2.0f);
        bubble->addChild(label);
        bubbleLabels[at] = label;
    }
    bubbles[at] = bubble;
    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang(entry.title), kShopFont, 35.0f, platform::Color3B::WHITE);
    title->enableOutline(platform::Color4B::BLACK, 2);
    title->setAlignment(platform::TextHAlignment::RIGHT);
    title->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    title->setPosition(696.0f - 30.0f, 260.0f - 30.0f);
    node->addChild(title, 2);
    ZubNode::ZubLabel* subtitle = ui_nodes::label(Language::Lang(entry.subtitle), kShopFont, 20.0f, platform::Color3B(189, 216, 246));
    subtitle->setAlignment(platform::TextHAlignment::RIGHT);
    subtitle->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
    // The subtitle sits 5 above the bubble. Without a bubble its height counts as 0 and the
    // subtitle drops to y 5.
    subtitle->setPosition(696.0f - 30.0f, bubbleHeight + 5.0f);
    node->addChild(subtitle, 2);
    return static_cast<int>(buttonHeight + 8.0f);
}

// If the current tab is locked, the first open one by tab number is taken, so tab 4 is tried last
// although it stands leftmost. With every tab locked, currentTab stays as it was.
void LayerShop::showMenuLayer() {
    MenuLayer::showMenuLayer();
    if (!shopLockOpen(currentTab)) {
        for (int tab = 0; tab < kSubTabs; ++tab) {
            if (shopLockOpen(tab)) {
                currentTab = tab;
                break;
            }
        }
    }
    drawTapInfo();
}

void LayerShop::hideMenuLayer() { MenuLayer::hideMenuLayer(); }

// Redraws from a blank state: every button and view is hidden first, then the open tabs and the
// current view are shown again. That way a lock that has changed since the last call needs no
// special handling. It does not check the lock of currentTab; onClick_Tap and showMenuLayer do
// that.
void LayerShop::drawTapInfo() {
    const float width = getContentSize().width;
    std::vector<int> open;
    for (int i = 0; i < kSubTabs; ++i) {
        if (ZubNode::ZubSpriteButton* button = tabButtons[slot(i)]) button->setVisible(false);
        if (ZubNode::ZubLabel* name = tabLabels[slot(i)]) name->setColor(kShopTabDimmed);
        if (platform::ScrollView* view = scrollViews[slot(i)]) view->setVisible(false);
        if (shopLockOpen(i)) open.push_back(i);
    }
    // Open sub-tabs close up in the slot order 4, 0, 1, 2, 3, so none is pushed off the bar.
    const float buttonWidth = open.empty() ? width : width / static_cast<float>(open.size());
    // The rank counts open tabs only. With tabs 4, 1 and 3 open and a width of 720, each button is
    // 240 wide and they start at 0, 240 and 480. The left anchor set below makes x the left edge.
    int rank = 0;
    for (int order : {4, 0, 1, 2, 3}) {
        if (std::find(open.begin(), open.end(), order) == open.end()) continue;
        ZubNode::ZubSpriteButton* button = tabButtons[slot(order)];
        if (button != nullptr) {
            button->setTexture(kShopTabOff, kShopTabOn);
            button->setTextureSize(platform::Size(buttonWidth, kTabBarHeight));
            button->setContentSize(platform::Size(buttonWidth, kTabBarHeight));
            button->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
            button->setPositionX(buttonWidth * static_cast<float>(rank));
            button->setVisible(true);
            if (ZubNode::ZubLabel* name = tabLabels[slot(order)]) {
                name->setPosition(buttonWidth / 2.0f, kTabBarHeight / 2.0f);
                name->setMaxScaleWidth(buttonWidth - 10.0f);
            }
            if (platform::Sprite* dot = tabAlarms[slot(order)]) dot->setPosition(buttonWidth * 0.98f, kTabBarHeight * 0.98f);
        }
        ++rank;
    }
    const std::size_t current = slot(currentTab);
    if (scrollViews[current]) scrollViews[current]->setVisible(true);
    // Both textures are the lit one, so pressing the current tab does not change how it looks.
    if (tabButtons[current]) tabButtons[current]->setTexture(kShopTabOn, kShopTabOn);
    if (tabLabels[current]) tabLabels[current]->setColor(kShopTabLit);
    const float barHeight = bottomBar ? bottomBar->getContentSize().height : 0.0f;
    if (bottomBar) bottomBar->setVisible(currentTab == 0);
    // The shadow follows the lower edge of the list, which is the top of the bottom bar on sub-tab
    // 0 and the layer's own edge elsewhere.
    if (bottomShadow) bottomShadow->setPositionY(currentTab == 0 ? barHeight : 2.0f);
    // The layer's update exists only for the banner countdown, so it is stopped on leaving sub-tab
    // 3. It starts again from drawBubbles once the replies are in.
    if (currentTab == 3) {
        readSummonStates();
    } else {
        unscheduleUpdate();
    }
    drawList();
}

void LayerShop::readSummonStates() {
    // Each read raises and lowers the cover itself.
    const platform::RefPtr<LayerShop> held(this);
    // Each read is sent from the previous reply; a reply that never comes ends the chain.
    PacketManager::Summons::readPickupGacha([held](const char*) {
        PacketManager::Summons::readZuvuvorGacha([held](const char*) {
            PacketManager::Summons::readDataChipGacha([held](const char*) {
                held->drawBubbles();
            });
        });
    });
}

void LayerShop::drawBubbles() {
    const UserInfo& user = UserInfo::getInstance();
    // A missing record counts as type 0, which gives no caption and hides the bubble.
    const int pickupType = [] {
        const InfoPickupGacha* record =
            GameManager::getInstance().summons().GetInfoPickupGacha(UserInfo::getInstance().getPickupGachaIndex(), true);
        return record ? record->getType() : 0;
    }();
    const int zuvuvorType = [] {
        const InfoZuvuvorGacha* record =
            GameManager::getInstance().summons().GetInfoZuvuvorGacha(UserInfo::getInstance().getZuvuvorGachaIndex(), true);
        return record ? record->getType() : 0;
    }();
    const int chipType = [] {
        const InfoDataChipGacha* record = GameManager::getInstance().equipment().GetInfoDataChipGacha(
            UserInfo::getInstance().getDataChipGachaIndex(), true);
        return record ? record->getType() : 0;
    }();
    const int types[kBanners] = {pickupType, zuvuvorType, chipType};
    const bool discounts[kBanners] = {
        user.getPickupGachaDiscount1() != 0 || user.getPickupGachaDiscount10() != 0,
        user.getZuvuvorGachaDiscount1() != 0 || user.getZuvuvorGachaDiscount10() != 0,
        user.getDataChipGachaDiscount1() != 0 || user.getDataChipGachaDiscount10() != 0};
    for (int banner : {2, 1, 0}) {
        const auto at = static_cast<std::size_t>(banner);
        const char* caption = nullptr;
        // Type 1 gets a caption only while a single or a ten-fold discount is left; types 2 and 3
        // get theirs regardless of discounts.
        if (types[banner] == 1 && discounts[banner]) caption = "common_1686";
        if (types[banner] == 2) caption = "common_1730";
        if (types[banner] == 3) caption = "common_1729";
        if (caption == nullptr) {
            if (bubbles[at]) bubbles[at]->setVisible(false);
            unscheduleUpdate();
            continue;
        }
        bubbleCaptions[at] = Language::Lang(caption);
        if (bubbles[at]) bubbles[at]->setVisible(true);
        scheduleUpdate();
        // A full second is passed so that the threshold in update is met at once and the text
        // appears without a delay.
        update(1.0f);
    }
}

void LayerShop::update(float dt) {
    elapsed += dt;
    // The small tolerance lets frame times that add up to just under 1, through rounding, still
    // count as a second. The text is rebuilt once a second and not on each frame.
    if (elapsed + 1e-4f < 1.0f) return;
    elapsed = 0.0f;
    const UserInfo& user = UserInfo::getInstance();
    for (int banner = 0; banner < kBanners; ++banner) {
        const auto at = static_cast<std::size_t>(banner);
        ZubNode::ZubLabel* label = bubbleLabels[at];
        ZubNode::ZubSpriteButton* bubble = bubbles[at];
        if (label == nullptr || bubble == nullptr || bubbleCaptions[at].empty()) continue;
        int seconds = 0;
        // The highest running event wins. Banner 0 tests 105 first and 101 last; with none running
        // the countdown shows zero seconds.
        for (int event = kBannerEntries[banner].firstEvent + 4; event >= kBannerEntries[banner].firstEvent; --event) {
            if (user.isEvent(event)) {
                seconds = user.getEventTime(event);
                break;
            }
        }
        label->setString(ZubUtils::format(Language::Lang("common_2481").c_str(), bubbleCaptions[at].c_str(),
                                          ZubUtils::convertNumberToTime(seconds, ZubUtils::ConvertTimeType(5)).c_str()));
        const float labelWidth = label->getContentSize().width;
        // The bubble is fitted to the text each time, since its length changes. A label 200 wide
        // gives a bubble of 255, and with its centre at 126 the text leaves 26 on the left and 29
        // on the right.
        bubble->setTextureSize(platform::Size(labelWidth + 55.0f, bubble->getContentSize().height));
        label->setPosition(labelWidth * 0.5f + 26.0f, bubble->getContentSize().height * 0.55f);
    }
}

void LayerShop::drawList() {
    for (ShopListModel* row : rows[slot(currentTab)]) row->drawInfo();
    if (currentTab == 1) refreshGoldList();
}

// Puts the gold rows in table order while the advert can be watched, and moves the advert row to
// the end when it cannot. The set of rows is the same either way, so the container height is
// reused as it is.
void LayerShop::refreshGoldList() {
    platform::ScrollView* view = scrollViews[slot(1)];
    platform::RefVector<ShopListModel>& gold = rows[slot(1)];
    if (view == nullptr || gold.empty()) return;
    ShopListModel* advert = nullptr;
    for (ShopListModel* row : gold) {
        if (row->getInfo() != nullptr && row->getInfo()->getPriceType() == kShopAdvertPrice) {
            advert = row;
            break;
        }
    }
    const bool available = UserInfo::getInstance().isAvailableCoolTime(kGoldAdvertTimer, goldAdvertLimit());
    const float listHeight = view->getContainerSize().height;
    // Without an advert row there is nothing to move, so the plain order serves that case too. It
    // undoes an earlier move, because the order of the children was never changed.
    if (advert == nullptr || available) {
        layOutList(view, listHeight);
        gold.at(0)->scheduleUpdate();
        return;
    }
    // Used up for the day: the advert row goes last and the others move up into its place.
    const float advertHeight = advert->getContentSize().height + 8.0f;
    // Only positions change here and the scroll offset is left alone, unlike in layOutList. With
    // three rows of 100 and a height of 324, the other two go to 324 and 216 and the advert to
    // 108.
    float y = listHeight;
    ShopListModel* last = nullptr;
    for (ShopListModel* row : gold) {
        if (row == advert) continue;
        row->setPosition(static_cast<float>(static_cast<int>(view->getViewSize().width * 0.5f)), y);
        y -= row->getContentSize().height + 8.0f;
        last = row;
    }
    // If the advert is the only row, the added height cancels the subtraction below and the row
    // lands at the top of the list.
    const float lastY = last != nullptr ? last->getPositionY() : listHeight + advertHeight;
    advert->setPosition(static_cast<float>(static_cast<int>(view->getViewSize().width * 0.5f)), lastY - advertHeight);
    advert->scheduleUpdate();
}

// Takes the same path as a real tap, so the lock check and the sound apply. selectTab, in
// contrast, switches without either.
void LayerShop::pressTab(int tab) { onClick_Tap(getTabButton(tab)); }

void LayerShop::onClick_Tap(ZubNode::ZubButtonItem* sender) {
    if (sender == nullptr) return;
    const int tag = sender->getTag();
    // A tap on the tab already shown does nothing, so it neither reloads the summon states nor
    // plays the sound.
    if (tag == currentTab || tag < 0 || tag >= kSubTabs) return;
    if (!shopLockOpen(tag)) {
        PopupManager::getInstance()->showToastPopup(
            GameManager::GetContentLockMsg(GameManager::getInstance().guide().GetInfoContentLock(kShopFirstLock + tag)));
        return;
    }
    SoundManager::SoundEffectStart(kShopSound);
    // Must be set before drawTapInfo, which reads it to choose the view, the lit button and the
    // server reads.
    currentTab = tag;
    drawTapInfo();
}

void LayerShop::setLayerShopAlarms() {
    // All dots are cleared first, so a tab whose lock is closed shows none even if it had one
    // before.
    for (platform::Sprite* dot : tabAlarms) {
        if (dot) dot->setVisible(false);
    }
    const UserInfo& user = UserInfo::getInstance();
    bool advertDot = false;
    if (shopLockOpen(4)) {
        // A ready buff advert is enough for the dot; the item pack is looked at only when the buff
        // is still cooling down. The pack needs both an elapsed timer and a use left, and a
        // missing timer counts as no use left.
        if (user.getCoolTime(kBuffAdvertTimer) < 1) {
            advertDot = true;
        } else {
            // The item pack's timer counts the uses left for the day.
            const ContentsTimer* timer = user.getTimer(kItemAdvertTimer);
            const bool usesLeft = timer != nullptr && timer->getUseCount() > 0;
            advertDot = user.getCoolTime(kItemAdvertTimer) <= 0 && usesLeft;
        }
        if (tabAlarms[4]) tabAlarms[4]->setVisible(advertDot);
    }
    bool goldDot = false;
    if (shopLockOpen(1)) {
        goldDot = user.isAvailableCoolTime(kGoldAdvertTimer, goldAdvertLimit());
        if (tabAlarms[1]) tabAlarms[1]->setVisible(goldDot);
    }
    // The menu's own dot is lit if either tab has one. Both flags start as false, so locked tabs
    // add nothing to it.
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setBottomAlarm(kShopMenu, advertDot || goldDot);
}

std::vector<ShopListModel*> LayerShop::getAdsGoods() const {
    std::vector<ShopListModel*> list;
    for (ShopListModel* row : rows[slot(4)]) {
        // Each one handed back carries a reference its caller releases; not a request hold.
        row->retain();
        list.push_back(row);
    }
    return list;
}

// The rows only decide whether the timer belongs to this tab; the value itself comes from the
// player's timers.
int LayerShop::getAdsSeconds(int resourceTimeType) const {
    for (const ShopListModel* row : rows[slot(4)]) {
        if (row->getInfo() != nullptr && row->getInfo()->getAdResourceTimeType() == resourceTimeType)
            return UserInfo::getInstance().getCoolTime(resourceTimeType);
    }
    return -2;
}
