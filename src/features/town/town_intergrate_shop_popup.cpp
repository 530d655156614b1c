/*
 * Runs a shop window with three tabs, whose goods are replaced when a countdown ends. showPopup or
 * selectCategory picks a category and loadShopInfo asks for its goods; recvShopRead checks the
 * answer, stores it in shopList and redraws the grid and the time. update then counts
 * remainSeconds down, and at zero drawTime asks for new goods, which closes the circle. The grid
 * reuses its cells: cellList only grows, and cell i shows entry i of shopList. A tab chosen before
 * initUI has built the window is kept in requestedTab until the show.
 */
#include "features/town/town_intergrate_shop_popup.h"

#include <algorithm>
#include <array>
#include <new>
#include <string>
#include <utility>

#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "features/town/cell_intergrate_shop.h"
#include "features/town/town_window_frame.h"
#include "net/messages/packet_manager_integrated_shop.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/game_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kIntegratedShopScreen = "TownIntergrateShopPopup";
constexpr const char* kIntegratedFont = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Color3B kIntegratedDarkText(94, 72, 50);
const platform::Color3B kIntegratedLightText(247, 245, 235);
const platform::Color3B kIntegratedWarningText(246, 206, 44);
// This array, the categories and the tab texts are all indexed by tab and must stay in step: tab 0
// has lock 49 and category 1, tab 1 has lock 50 and category 2, tab 2 has lock 53 and category 5.
// selectCategory repeats the lock numbers in its own code, so a change here has to be made there
// too.
constexpr std::array<int, 3> kIntegratedCategoryLocks = {49, 50, 53};
constexpr std::array<std::uint8_t, 3> kIntegratedCategories = {1, 2, 5};
constexpr std::array<const char*, 3> kIntegratedTabTexts = {"common_1518", "common_1242", "common_438"};
constexpr const char* kIntegratedTabOff = "res/ui/arena/arena_paper_tap_off.png";
constexpr const char* kIntegratedTabOn = "res/ui/arena/arena_paper_tap_on.png";
const platform::Size kIntegratedTabSize(220.0f, 70.0f);
// Leaving the shop re-tests this portrait.
constexpr int kIntegratedClosePortrait = 1042;
// The character tab's duplicate goods trigger this portrait.
constexpr int kIntegratedDuplicatePortrait = 52;
constexpr int kIntegratedDuplicateFloor = 5;
constexpr float kIntegratedRowGap = 22.0f;
constexpr float kIntegratedRowStep = 312.0f;

bool integratedLockOpen(int lock) { return ContentLocks::CheckContentLockIdx(lock); }

// For each entry, the entries of the whole list with its reward, added up; a running total below
// five drops back to nothing.
int integratedDuplicateTotal(const std::vector<StructReward>& goods) {
    // Each count includes the entry itself. Five equal goods add 5 five times and give 25, while
    // four equal goods add 4 and drop to 0 each time. The total can therefore leave 0 only through
    // a reward listed at least five times. Goods listed after that point add their counts too, but
    // those before it are lost, so the order of the list matters.
    int total = 0;
    for (const StructReward& entry : goods) {
        total += static_cast<int>(std::count_if(goods.begin(), goods.end(), [&entry](const StructReward& other) {
            return other.type == entry.type && other.index == entry.index;
        }));
        if (total < kIntegratedDuplicateFloor) total = 0;
    }
    return total;
}

}  // namespace

TownIntergrateShopPopup* TownIntergrateShopPopup::create() {
    return initSharedPopup(new (std::nothrow) TownIntergrateShopPopup);
}

TownIntergrateShopPopup::~TownIntergrateShopPopup() {
    // Gives back the reference that drawList took with retain for each cell.
    for (CellIntergrateShop* cell : cellList) cell->release();
}

// The reference keeps the popup alive while a request is waiting for its answer, so the callback
// never works on a destroyed object.
platform::RefPtr<TownIntergrateShopPopup> TownIntergrateShopPopup::held() { return platform::RefPtr<TownIntergrateShopPopup>(this); }

ZubNode::ZubSpriteButton* TownIntergrateShopPopup::getTab(int tab) const {
    return tab >= 0 && tab < static_cast<int>(tabs.size()) ? tabs[static_cast<std::size_t>(tab)] : nullptr;
}

void TownIntergrateShopPopup::initUI() {
    // A set background means the window is built. A second call must not add the children again,
    // and selectCategory uses the same test to tell whether it can draw.
    if (background != nullptr) return;
    background = town_window::addFrame(*this, "common_1597", kIntegratedShopScreen);
    const float W = getContentSize().width;
    const float H = getContentSize().height;

    const float anchorBottom = H - 170.0f;
    selectButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(200.0f, 75.0f),
                                      [this](ZubNode::ZubButtonItem*) { onClick_Select(); });
    selectButton->setName("select");
    selectButton->setText(Language::Lang("common_872"), 0);
    if (ZubNode::ZubLabel* label = selectButton->label) label->setMaxScaleWidth(185.0f);
    selectButton->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
    selectButton->setPosition(W - 20.0f, 20.0f);
    background->addChild(selectButton, 1);
    const float selectTop = 20.0f + 75.0f;

    panel = ui_nodes::panel("res/ui/unit/unit_popup_paper_0.png", kIntegratedShopScreen);
    // The height works out as H - 295, and with its top at H - 190 the panel ends at 105, which is
    // 10 above the bottom buttons. For H = 1280 the panel runs from 1090 down to 105.
    panel->setContentSize(platform::Size(720.0f, anchorBottom - selectTop - 30.0f));
    panel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    panel->setPosition(W / 2.0f, H - 190.0f);
    background->addChild(panel);
    const platform::Size paper = panel->getContentSize();

    band = ui_nodes::panel("res/ui/unit/unit_popup_paper_0_bottom.png", platform::Size(688.0f, 120.0f), kIntegratedShopScreen);
    // The picture is flipped around its bottom anchor, so the band hangs down from its position.
    // It covers the 120 below paper.height - 15, and bandMiddle and bandBottom are worked out from
    // that.
    band->setScaleY(-1.0f);
    band->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    band->setPosition(paper.width / 2.0f, paper.height - 15.0f);
    panel->addChild(band);
    const float bandMiddle = paper.height - 15.0f - 60.0f;
    ZubNode::ZubLabel* caption = ui_nodes::label(Language::Lang("common_673"), kIntegratedFont, 22, kIntegratedDarkText);
    // The caption stands on the middle line of the band and the time hangs below it, so both share
    // one left edge without overlapping.
    caption->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    caption->setPosition((paper.width - 688.0f) / 2.0f + 24.0f, bandMiddle);
    panel->addChild(caption, 1);
    timeLabel = ui_nodes::label("00:00", kIntegratedFont, 24, kIntegratedLightText);
    timeLabel->setName("time");
    timeLabel->enableOutline(platform::Color4B::BLACK, 1);
    timeLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    timeLabel->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    timeLabel->setPosition((paper.width - 688.0f) / 2.0f + 24.0f, bandMiddle);
    panel->addChild(timeLabel, 1);

    const float bandRight = (paper.width + 688.0f) / 2.0f;
    advertButton = GameButton::create(GameButton::TYPE_TEXT_GEM_AMOUNT, platform::Size(184.0f, 70.0f),
                                      [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); });
    advertButton->setName("BUTTON2");
    advertButton->setButtonType(GameButton::TYPE_ADS);
    if (ZubNode::ZubLabel* label = advertButton->label) label->setMaxScaleWidth(115.0f);
    // This button and the reset button stay hidden until recvShopRead accepts a first answer,
    // because their counts are not known before that.
    advertButton->setVisible(false);
    advertButton->setPosition(bandRight - 120.0f, bandMiddle);
    panel->addChild(advertButton, 1);
    resetButton = GameButton::create(GameButton::TYPE_TEXT_GEM_AMOUNT, platform::Size(184.0f, 70.0f),
                                     [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); });
    resetButton->setName("BUTTON1");
    // The setting is a float, and converting a negative one to an unsigned type is undefined in
    // C++, so it is raised to 0 first.
    resetButton->setPriceData(1, static_cast<int>(E_GOODS::GEM),
                              static_cast<std::uint32_t>(std::max(0.0f, GameManager::GetSettingValue(E_SETTING::TOWNSHOP_INITIALIZE_GEM))));
    if (ZubNode::ZubLabel* label = resetButton->label) label->setMaxScaleWidth(65.0f);
    resetButton->setVisible(false);
    resetButton->setPosition(advertButton->getPositionX() - 92.0f - 100.0f, bandMiddle);
    panel->addChild(resetButton, 1);

    const float panelLeft = W / 2.0f - paper.width / 2.0f;
    float tabX = panelLeft + 20.0f;
    for (int tab = 0; tab < 3; ++tab) {
        ZubNode::ZubSpriteButton* button =
            ZubNode::ZubSpriteButton::create(kIntegratedTabOff, kIntegratedTabOn,
                                             [this](ZubNode::ZubButtonItem* sender) { onClick_Tap(sender); });
        button->setName("tab_" + std::to_string(tab));
        // onClick_Tap reads this tag back as the tab to select, so it has to equal the button's
        // place in tabs.
        button->setTag(tab);
        button->setTextureSize(kIntegratedTabSize);
        button->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
        button->setPosition(tabX, H - 190.0f);
        background->addChild(button);
        ZubNode::ZubLabel* label =
            ui_nodes::label(Language::Lang(kIntegratedTabTexts[static_cast<std::size_t>(tab)]), kIntegratedFont, 22, kIntegratedDarkText);
        label->setAlignment(platform::TextHAlignment::CENTER);
        label->setMaxLineWidth(120.0f);
        label->setPosition(kIntegratedTabSize.width / 2.0f, kIntegratedTabSize.height / 2.0f);
        button->addChild(label, 1);
        platform::LayerColor* blind =
            platform::LayerColor::create(platform::Color4B(0, 0, 0, 180), kIntegratedTabSize.width, kIntegratedTabSize.height);
        // drawList looks this layer up by name to show or hide it with the tab's lock. The lock
        // icon is its child and follows it.
        blind->setName("blind");
        button->addChild(blind, 2);
        platform::Sprite* lock = ui_nodes::sprite("res/ui/common/common_icon_lock_1.png", kIntegratedShopScreen);
        lock->setScale(0.8f);
        lock->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        lock->setPosition(kIntegratedTabSize.width - 2.5f, kIntegratedTabSize.height / 2.0f);
        blind->addChild(lock);
        // The two lists are filled together, since drawTabLook uses one index for both.
        tabs.push_back(button);
        tabLabels.push_back(label);
        tabX += kIntegratedTabSize.width + 7.0f;
    }
    drawTabLook(0);

    buySelectedButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(200.0f, 75.0f),
                                           [this](ZubNode::ZubButtonItem*) { onClick_BuySelected(); });
    buySelectedButton->setName("buySelected");
    buySelectedButton->setText(Language::Lang("common_407"), 0);
    buySelectedButton->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
    // This is the same corner as the select button's, so only one of the two should be visible at
    // a time. The leave button stands 15 to the left of this one.
    buySelectedButton->setPosition(W - 20.0f, 20.0f);
    buySelectedButton->setVisible(false);
    background->addChild(buySelectedButton, 1);
    leaveButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(200.0f, 75.0f),
                                     [this](ZubNode::ZubButtonItem*) { onClick_Leave(); });
    leaveButton->setName("leave");
    leaveButton->setText(Language::Lang("common_1507"), 0);
    leaveButton->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
    leaveButton->setPosition(W - 20.0f - 200.0f - 15.0f, 20.0f);
    leaveButton->setVisible(false);
    background->addChild(leaveButton, 1);
    selectAllButton = GameButton::create(GameButton::TYPE_GEM_PURPLE, platform::Size(200.0f, 75.0f),
                                         [this](ZubNode::ZubButtonItem*) { onClick_SelectAll(); });
    selectAllButton->setName("selectAll");
    selectAllButton->setPriceIcon("res/ui/common/common_check_bg_2.png");
    selectAllButton->setPriceText(Language::Lang("common_1334"), 0);
    selectAllButton->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    selectAllButton->setPosition(20.0f, 20.0f);
    selectAllButton->setVisible(false);
    background->addChild(selectAllButton, 1);
    // The box and its caption sit a little left of the button's own layout.
    if (selectAllButton->icon != nullptr) selectAllButton->icon->setPositionX(selectAllButton->icon->getPositionX() - 15.0f);
    if (selectAllButton->label != nullptr) selectAllButton->label->setPositionX(selectAllButton->label->getPositionX() - 15.0f);
    selectAllTick = ui_nodes::sprite("res/ui/common/common_quest_complete.png", kIntegratedShopScreen);
    selectAllTick->setScale(0.3f);
    selectAllTick->setVisible(false);
    // The tick sits in the middle of the check box picture when the button has one, and directly
    // on the button otherwise. In both cases it has a parent, so later code can switch its
    // visibility without asking which.
    if (selectAllButton->icon != nullptr) {
        const platform::Size box = selectAllButton->icon->getContentSize();
        selectAllTick->setPosition(box.width / 2.0f, box.height / 2.0f);
        selectAllButton->icon->addChild(selectAllTick, 3);
    } else {
        selectAllButton->addChild(selectAllTick, 3);
    }

    const float bandBottom = paper.height - 15.0f - 120.0f;
    // The grid fills the paper from 20 above its bottom edge up to the lower edge of the band.
    grid = platform::ScrollView::create(platform::Size(paper.width, bandBottom - 20.0f));
    grid->setName("grid");
    grid->setDirection(platform::ScrollView::Direction::VERTICAL);
    grid->setBounceable(false);
    grid->setPosition(0.0f, 20.0f);
    grid->setDelegate(this);
    panel->addChild(grid, 1);

    summaryBar = ui_nodes::panel("res/ui/common/common_text_bg_1.png", kIntegratedShopScreen);
    summaryBar->setCapInsets(platform::Rect(161.0f, 21.0f, 1.0f, 1.0f));
    summaryBar->setContentSize(platform::Size(paper.width, 130.0f));
    summaryBar->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    summaryBar->setPosition(paper.width / 2.0f, 0.0f);
    summaryBar->setVisible(false);
    // The bar covers the lower 130 of the panel and is drawn above the grid, which has z order 1.
    panel->addChild(summaryBar, 3);
    const float barWidth = paper.width;
    platform::Sprite* warning = ui_nodes::sprite("res/ui/common/common_icon_warning_1.png", kIntegratedShopScreen);
    warning->setPosition(0.23f * barWidth, 35.0f);
    summaryBar->addChild(warning);
    ZubNode::ZubLabel* warningText = ui_nodes::label(Language::Lang("common_412"), kIntegratedFont, 24, kIntegratedWarningText);
    warningText->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    warningText->setPosition(0.23f * barWidth + 30.0f, 35.0f);
    summaryBar->addChild(warningText);
    platform::Sprite* gold = ui_nodes::sprite(GameManager::GetGoodsIconPath(E_GOODS::GOLD, false), kIntegratedShopScreen);
    gold->setScale(0.5f);
    gold->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    gold->setPosition(barWidth - 70.0f, 35.0f);
    summaryBar->addChild(gold);
    totalLabel = ui_nodes::label("0", kIntegratedFont, 24, kIntegratedLightText);
    totalLabel->setName("total");
    totalLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    // The icon is drawn at half size, so only half its width is taken off before the gap of 10.
    // The label is anchored on the right and grows to the left as the sum gets longer.
    totalLabel->setPosition(barWidth - 70.0f - gold->getContentSize().width * 0.5f - 10.0f, 35.0f);
    summaryBar->addChild(totalLabel);
    ZubNode::ZubLabel* hint = ui_nodes::label(Language::Lang("common_983"), kIntegratedFont, 22, kIntegratedLightText);
    hint->setPosition(barWidth / 2.0f, 130.0f - 35.0f);
    summaryBar->addChild(hint);

    // Before an answer has arrived the list is empty, so this call only sets the tab locks and
    // gives the grid a starting size.
    drawList(true);
    scheduleUpdate();
}

void TownIntergrateShopPopup::drawTabLook(int chosen) {
    for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
        const bool on = static_cast<int>(tab) == chosen;
        // The second picture is the opposite of the first, so a pressed tab previews the other
        // state. The size is set again after each change of picture.
        tabs[tab]->setTexture(on ? kIntegratedTabOn : kIntegratedTabOff, on ? kIntegratedTabOff : kIntegratedTabOn);
        tabs[tab]->setTextureSize(kIntegratedTabSize);
        ZubNode::ZubLabel* label = tabLabels[tab];
        if (on) {
            label->enableOutline(platform::Color4B::BLACK, 1);
            label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
            label->setColor(kIntegratedLightText);
        } else {
            label->disableEffect();
            label->setColor(kIntegratedDarkText);
        }
    }
}

void TownIntergrateShopPopup::showPopup() {
    // Category 0 stands for none open. The loop takes the first tab whose lock is open: with lock
    // 49 closed and 50 open, it picks tab 1 and category 2.
    shopCategory = 0;
    int chosen = 0;
    for (std::size_t tab = 0; tab < kIntegratedCategoryLocks.size(); ++tab) {
        if (integratedLockOpen(kIntegratedCategoryLocks[tab])) {
            shopCategory = kIntegratedCategories[tab];
            chosen = static_cast<int>(tab);
            break;
        }
    }
    if (shopCategory == 0) {
        // The base version is enough here, because the option button has not been greyed yet and
        // our own removePopup exists to undo that.
        PopupBase::removePopup();
        return;
    }
    PopupBase::showPopup();
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setOptionButtonGrey(true);
    if (requestedTab >= 0) {
        // The request is cleared as it is read, so it counts for one show only and the next one
        // starts on the first open tab again. It also wins over the tab found above.
        const int tab = std::exchange(requestedTab, -1);
        selectCategory(tab);
        return;
    }
    // The tab of the category shown is the one highlighted.
    selectedTab = chosen;
    drawTabLook(chosen);
    loadShopInfo();
}

void TownIntergrateShopPopup::hidePopup() {
    if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(kIntegratedClosePortrait, 0, 0);
    PopupBase::hidePopup();
}

void TownIntergrateShopPopup::removePopup() {
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setOptionButtonGrey(false);
    PopupBase::removePopup();
}

void TownIntergrateShopPopup::selectCategory(int tab) {
    // A tab other than 1 or 2 is treated as tab 0, here and for chosen below, so a value such as 7
    // opens the first tab if lock 49 is open. When the lock is closed, a toast is shown and the
    // current tab and goods stay as they are.
    const int lock = tab == 1 ? 50 : tab == 2 ? 53 : 49;
    if (!integratedLockOpen(lock)) {
        PopupManager::getInstance()->showToastPopup(ContentLocks::GetContentLockMsgIdx(lock));
        return;
    }
    const int chosen = tab == 1 || tab == 2 ? tab : 0;
    selectedTab = chosen;
    // Asked before the first show (a shortcut's factory): the show reads this tab.
    if (background == nullptr) {
        requestedTab = chosen;
        return;
    }
    drawTabLook(chosen);
    backToBrowsing(false);
    shopCategory = kIntegratedCategories[static_cast<std::size_t>(chosen)];
    loadShopInfo();
}

void TownIntergrateShopPopup::onClick_Tap(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    if (sender != nullptr) selectCategory(sender->getTag());
}

void TownIntergrateShopPopup::loadShopInfo() {
    // The answer may come after the window has gone. self keeps the object valid until then, and
    // stillShown decides whether the answer is still used; when it gives null, the answer is
    // dropped.
    PacketManager::IntegratedShop::readShop(
        shopCategory,
        [self = held()](const PacketManager::IntegratedShop::ShopRead& read) {
            if (TownIntergrateShopPopup* shop = stillShown(self))
                shop->recvShopRead(read.freeResetCount, read.adResetCount, read.remainSeconds, read.goods);
        },
        {});
}

void TownIntergrateShopPopup::recvShopRead(std::int32_t freeResets, std::int32_t adResets, std::int32_t seconds,
                                           std::vector<StructReward> goods) {
    std::stable_sort(goods.begin(), goods.end(),
                     [](const StructReward& a, const StructReward& b) { return a.shopSlot < b.shopSlot; });
    // After sorting, the slots must be exactly 0, 1, 2 and so on, because entryAt uses a slot
    // directly as an index into shopList. Slots 2, 0, 1 pass; 0, 2 and 0, 0, 1 are both refused at
    // place 1. A refused answer returns before anything is stored, so the old goods, counts and
    // time remain. An empty list passes.
    for (std::size_t i = 0; i < goods.size(); ++i) {
        if (goods[i].shopSlot != static_cast<std::int32_t>(i)) {
            platform::Log::info("integrated shop: read refused, slot " + std::to_string(goods[i].shopSlot) +
                                " at place " + std::to_string(i));
            return;
        }
    }
    resetButton->setVisible(true);
    advertButton->setVisible(true);
    freeResetCount = freeResets;
    adResetCount = adResets;
    remainSeconds = seconds;
    shopList = std::move(goods);
    // The goods were moved into shopList just above, so the total has to be read from there.
    if (shopCategory == 1) {
        if (GameScene* scene = GameScene::getInstance())
            scene->checkPortraitCondition(kIntegratedDuplicatePortrait, integratedDuplicateTotal(shopList), 0);
    }
    drawResetButton();
    drawList(true);
    // A second 0 in a row waits for the countdown's next second before it reads again.
    const bool zero = seconds == 0;
    // A first 0 goes on to drawTime, which reads again at once. If that answer is 0 too, reading
    // again here would loop as fast as answers arrive, so update does it on its next tick. Further
    // zeros keep lastReadWasZero set and wait in the same way, and an answer other than 0 clears
    // it.
    zeroReadPending = zero && lastReadWasZero;
    lastReadWasZero = zero;
    if (zeroReadPending) {
        timeLabel->setString(ZubUtils::convertNumberToTime(0.0, true));
        return;
    }
    drawTime();
}

const StructReward* TownIntergrateShopPopup::entryAt(int slot) const {
    // Slots reach this from outside the list's control, so one that is negative or past the end
    // gives null, and callers must test for it.
    if (slot < 0 || slot >= static_cast<int>(shopList.size())) return nullptr;
    return &shopList[static_cast<std::size_t>(slot)];
}

void TownIntergrateShopPopup::drawList(bool scrollToTop) {
    for (std::size_t tab = 0; tab < tabs.size() && tab < kIntegratedCategoryLocks.size(); ++tab) {
        if (platform::Node* blind = tabs[tab]->getChildByName("blind")) blind->setVisible(!integratedLockOpen(kIntegratedCategoryLocks[tab]));
    }
    const std::size_t n = shopList.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i >= cellList.size()) {
            // A cell is this shop's own child, so its taps come only while the shop holds it.
            CellIntergrateShop* cell = CellIntergrateShop::create(grid, [this](int slot) { onClick_Buy(slot); });
            // Stopping, and not skipping, keeps cell i matched to entry i. The code below goes by
            // the size of cellList, so a shorter list of cells is fine.
            if (cell == nullptr) break;
            cell->groupCallback = [this](int slot) { onClick_Group(slot); };
            cell->setName("goods_" + std::to_string(i));
            grid->getContainer()->addChild(cell);
            // `cellList` holds this reference until it is cleared; a list member, not a request hold.
            cell->retain();
            cellList.push_back(cell);
        }
        CellIntergrateShop* cell = cellList[i];
        cell->setVisible(true);
        cell->setData(shopCategory, shopList[i]);
        cell->changeCallback = [this] { drawPriceSum(); };
    }
    // Cells beyond the list keep nothing to touch.
    for (std::size_t i = n; i < cellList.size(); ++i) {
        cellList[i]->setVisible(false);
        cellList[i]->hideCheck(true);
        cellList[i]->getPriceButton()->setEnabled(false);
        cellList[i]->getCover()->setEnabled(false);
    }
    const float rowHeight =
        cellList.empty() ? 0.0f : static_cast<float>(static_cast<int>(cellList.front()->getContentSize().height + kIntegratedRowGap));
    // Three goods fill a row: 1 to 3 give one row, 4 gives two and 7 gives three. Zero is handled
    // apart because n is unsigned and n - 1 would wrap to a huge number.
    const int rows = n == 0 ? 1 : static_cast<int>((n - 1) / 3 + 1);
    const float containerHeight = rowHeight * static_cast<float>(rows);
    grid->setContainerSize(platform::Size(grid->getViewSize().width, containerHeight));
    const float panelWidth = panel->getContentSize().width;
    for (std::size_t k = 0; k < cellList.size(); ++k) {
        CellIntergrateShop* cell = cellList[k];
        // The remainder becomes an int before 1 is taken off, so the columns are -1, 0 and 1
        // around the middle of the panel; an unsigned 0 - 1 would wrap.
        const float x = panelWidth / 2.0f +
                        (cell->getContentSize().width + 10.0f) * static_cast<float>(static_cast<int>(k % 3) - 1);
        // The origin is at the bottom, so rows are measured down from the container's height. With
        // rows 312 high and two of them, cell 4 lies at 624 - (156 + 312) = 156. The container
        // grows by rowHeight while rows are placed by the fixed step; the two agree for a cell 290
        // high (290 + 22), so change them together.
        const float y = containerHeight - (rowHeight / 2.0f + static_cast<float>(k / 3) * kIntegratedRowStep);
        cell->setPosition(x, y);
    }
    if (scrollToTop) grid->setContentOffset(grid->getMinContainerOffset());
    // The first loop made every listed cell visible and the positions may have changed, so the
    // visibility test is run here without waiting for a scroll.
    scrollViewDidScroll(grid);
}

void TownIntergrateShopPopup::scrollViewDidScroll(platform::ScrollView* view) {
    if (view == nullptr) return;
    const float viewHeight = view->getViewSize().height;
    for (std::size_t k = 0; k < cellList.size(); ++k) {
        CellIntergrateShop* cell = cellList[k];
        // Cells past the end of the list were hidden by drawList and must stay so; without this
        // test, scrolling would show them again with old goods.
        if (k >= shopList.size()) continue;
        const float s = view->getContentOffset().y + cell->getPositionY();
        const float h = cell->getContentSize().height;
        // A cell stays visible up to one full cell height outside the view, so it is already there
        // when it scrolls in. For a view 600 high and cells of 290, that is from -290 to 890.
        cell->setVisible(s >= -h && s <= viewHeight + h);
    }
}

void TownIntergrateShopPopup::update(float dt) {
    tickAccumulator += dt;
    if (tickAccumulator < 1.0f) return;
    // The count starts again from 0, so one call takes off at most one second, even after a long
    // frame.
    tickAccumulator = 0.0f;
    if (zeroReadPending) {
        zeroReadPending = false;
        // The waiting read needs exactly 0, since drawTime does not react to a negative value.
        // Taking 1 off here would skip the read.
        remainSeconds = 0;
    } else {
        remainSeconds -= 1;
    }
    drawTime();
}

void TownIntergrateShopPopup::drawTime() {
    // Only an exact 0 starts a read. If no usable answer comes, the next tick makes the value -1,
    // so the request is not repeated each second and the label stays at zero.
    if (remainSeconds == 0) {
        loadShopInfo();
        // The ticks and an open basket refer to goods that are about to be replaced, so both are
        // cleared before the player is told.
        selectAll(false);
        if (GameSceneUI* hud = GameSceneUI::getInstance()) {
            if (PopupBase* basket = hud->getPopup(ItemGridPopup::kName)) basket->hidePopup();
        }
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_3057"));
    }
    timeLabel->setString(ZubUtils::convertNumberToTime(static_cast<double>(std::max(remainSeconds, 0)), true));
}

ItemGridPopup* TownIntergrateShopPopup::openBasket(std::function<void()> confirmed) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    ItemGridPopup* basket = hud != nullptr ? ItemGridPopup::create(ItemGridPopup::TYPE_SHOP_BASKET) : nullptr;
    if (basket == nullptr) return nullptr;
    // The callback is in place before the basket joins the HUD, so it is set by the time the
    // player can confirm. Without a HUD or a basket the function returns null and the callback is
    // dropped, which the caller has to expect.
    basket->setConfirmCallback(std::move(confirmed));
    hud->addPopup(basket, true);
    return basket;
}
