/*
 * Builds a package row once, then redraws it in place from whichever package it is given. initCell
 * creates the widgets and the draw methods only move, fill, show or hide them, reading the
 * background's size each time, so a size change needs a redraw after it. drawInfo and
 * drawCostumeInfo are the two looks of the row, and costumeMode records which was drawn last. A
 * tap on the advert button runs a chain of asynchronous steps: local cooldown check, server time,
 * video, then the claim. The chain is keyed by adsTimeType, which setInfo must have set before.
 */
#include "features/shop/package_popup_cell.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/shop/info_shop.h"
#include "data/shop/info_week_package.h"
#include "data/shop/shop_tables.h"
#include "features/shop/package_advert.h"
#include "features/shop/package_popup.h"
#include "features/town/premium_costume_popup.h"
#include "net/messages/packet_manager_timers.h"
#include "net/zub_analytics_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/contents_timer.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/game_button.h"
#include "ui/popup_manager.h"
#include "ui/rewarded_video.h"

namespace {

constexpr const char* kPackagePopupCellScreen = "package cell";
constexpr int kLevelPackage = 3;
constexpr int kCountedPackage = 4;
// Sent with each finished advert claim from this row, next to the timer type.
constexpr int kAdvertChoice = 2;
constexpr int kPackageCellAdvertDailyQuest = 1036;
constexpr float kVideoTimeout = 10.0f;
const platform::Size kButtonSize{190.0f, 80.0f};
const platform::Color3B kBuyable{255, 255, 255};
const platform::Color3B kSoldOut{169, 178, 193};
const platform::Color3B kTitle{247, 245, 235};

// The free advert packages: package index, timer, the setting capping its uses, analytics event.
struct PackageCellAdvert {
    int packageIdx;
    int timer;
    E_SETTING limit;
    const char* event;
};
// Each row ties a package to its timer, so the table can be searched from either side: by package
// when a row is filled, by timer when a claim runs. The cap is kept as a setting key and looked up
// when needed, not stored as a number.
constexpr PackageCellAdvert kPackageCellAdverts[] = {
    {5009, 33, E_SETTING::AD_FREE_DAILY, "m_ad_package_daily"},
    {5010, 34, E_SETTING::AD_FREE_WEEKLY, "m_ad_package_weekly"},
    {5011, 35, E_SETTING::AD_FREE_MONTHLY, "m_ad_package_monthly"},
};

// Null means the package is not a free advert one. drawInfo relies on that to choose between the
// price button and the advert button.
const PackageCellAdvert* packageCellAdvertOfPackage(int packageIdx) {
    for (const PackageCellAdvert& advert : kPackageCellAdverts)
        if (advert.packageIdx == packageIdx) return &advert;
    return nullptr;
}

// Null for a timer outside the table, such as the default 48 that a cell holds until an advert
// package is set.
const PackageCellAdvert* packageCellAdvertOfTimer(int timer) {
    for (const PackageCellAdvert& advert : kPackageCellAdverts)
        if (advert.timer == timer) return &advert;
    return nullptr;
}

bool advertSkipPassRuns() { return package_advert::skipPassRuns(); }

ZubNode::ZubLabel* cellLabel(const std::string& text, float size, const platform::Color3B& color) {
    return ui_nodes::label(text, Language::CommonFont(), size, color);
}

}  // namespace

// Null when allocation or initCell fails. The half-built cell is deleted directly because it has
// not been handed to the autorelease pool yet; after autorelease the pool owns that reference, and
// a caller that wants to keep the cell has to retain it or add it to a parent.
PackagePopupCell* PackagePopupCell::create(const platform::Size& size) {
    auto* cell = new (std::nothrow) PackagePopupCell;
    if (!cell) return nullptr;
    if (!cell->initCell(size)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

// Creates the child nodes in their starting state, with no package data. A false return makes
// create discard the cell. The costume button, the advert button and single reward cells may be
// missing without failing, which is why the other methods test those for null; the buy button is
// required, since the limit badge and panel are its children.
bool PackagePopupCell::initCell(const platform::Size& size) {
    if (!Node::init()) return false;
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    background = ui_nodes::panel("res/ui/event/event_list_bg_1.png", size, kPackagePopupCellScreen);
    background->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    addChild(background);
    setContentSize(size);

    // Added to the cell itself and not to the background, because drawCostumeInfo hides the
    // background and would hide this picture with it.
    costumeButton = ZubNode::ZubSpriteButton::create("res/ui/event/package_costume_list0.png",
                                                     [this](ZubNode::ZubButtonItem* sender) { onClick_Bg(sender); });
    if (costumeButton) {
        costumeButton->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
        costumeButton->actionColor(0.0f, platform::Color3B::WHITE, platform::Color3B(128, 128, 128), platform::Color3B::WHITE);
        costumeButton->setVisible(false);
        addChild(costumeButton);
    }
    nameLabel = cellLabel("", 28.0f, kTitle);
    nameLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    nameLabel->setPosition(0.045f * size.width, size.height - 38.0f);
    background->addChild(nameLabel);
    for (std::size_t i = 0; i < rewardCells.size(); ++i) {
        CellItem*& cell = rewardCells[i];
        cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, {});
        // A failed icon leaves a null entry at its index, so the remaining icons keep their slot
        // numbers.
        if (!cell) continue;
        cell->setScale(0.45f);
        // Starting place in a single line; drawRewards moves the icons it fills.
        cell->setPosition((static_cast<float>(i) * 0.12f + 0.1f) * size.width, 0.37f * size.height);
        cell->setVisible(false);
        background->addChild(cell);
    }

    buyButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1.png",
                                                 "res/ui/common/common_btn_1_off.png", {});
    if (!buyButton) return false;
    buyButton->setTextureSize(kButtonSize);
    buyButton->setContentSize(kButtonSize);
    buyButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    buyButton->setPosition(0.815f * size.width, 0.37f * size.height);
    background->addChild(buyButton);
    ZubNode::ZubLabel* price = cellLabel("", 26.0f, kBuyable);
    price->enableOutline(platform::Color4B::BLACK, 1);
    price->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    price->setMaxScaleWidth(175.0f);
    price->setPosition(kButtonSize.width * 0.5f, kButtonSize.height * 0.6f);
    buyButton->addChild(price);
    // The price text is stored as the button's own label, through which drawLimit later changes
    // its text and colour.
    buyButton->label = price;

    // Capturing the bare pointer fits here because the button is a descendant of this cell. The
    // asynchronous steps started by the tap take a counted reference instead.
    adsButton = GameButton::create(GameButton::TYPE_ADS_WIDE, kButtonSize,
                                   [this](ZubNode::ZubButtonItem* sender) { onClick_Ads(sender); });
    if (adsButton) {
        if (adsButton->icon) adsButton->icon->setPosition(0.2f * kButtonSize.width, 0.75f * kButtonSize.height);
        if (adsButton->label) {
            adsButton->label->setPosition(0.65f * kButtonSize.width, 0.55f * kButtonSize.height);
            adsButton->label->setMaxScaleWidth(kButtonSize.width / 2.0f);
        }
        adsButton->setText(Language::Lang("common_699"), 0.0f);
        adsButton->setPosition(buyButton->getPosition());
        adsButton->setVisible(false);
        background->addChild(adsButton);
    }

    limitBadge = ui_nodes::sprite("res/ui/event/event_text_1.png", kPackagePopupCellScreen);
    limitBadge->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    // The badge and the limit panel hang on the buy button, so their positions are in button
    // coordinates and they disappear whenever the button is hidden.
    buyButton->addChild(limitBadge);
    limitBadgeLabel = cellLabel(Language::Lang("common_486"), 20.0f, platform::Color3B(250, 237, 124));
    limitBadgeLabel->enableOutline(platform::Color4B(124, 72, 46, 255), 1);
    limitBadgeLabel->enableShadow(platform::Color4B(116, 50, 35, 255), platform::Size(0.0f, -2.0f));
    limitBadgeLabel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    const platform::Size badge = limitBadge->getContentSize();
    limitBadgeLabel->setPosition(badge.width / 2.0f, badge.height - 3.5f);
    // Leaves 10 units free on each side of the badge picture. The clamp keeps the width from going
    // negative when the picture is narrower than 20.
    limitBadgeLabel->setMaxScaleWidth(std::max(0.0f, badge.width - 20.0f));
    limitBadge->addChild(limitBadgeLabel);

    limitPanel = ui_nodes::panel("res/ui/event/event_text_2.png", platform::Size(248.0f, 62.0f), kPackagePopupCellScreen);
    limitPanel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    buyButton->addChild(limitPanel);
    limitCountLabel = cellLabel("", 20.0f, platform::Color3B::WHITE);
    limitCountLabel->enableOutline(platform::Color4B(31, 111, 156, 255), 1);
    limitCountLabel->enableShadow(platform::Color4B(41, 93, 120, 255), platform::Size(0.0f, -2.0f));
    limitCountLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    limitCountLabel->setMaxScaleWidth(80.0f);
    limitPanel->addChild(limitCountLabel);
    limitTitleLabel = cellLabel(Language::Lang("common_411"), 20.0f, platform::Color3B(43, 85, 121));
    limitTitleLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    limitTitleLabel->setMaxScaleWidth(130.0f);
    limitPanel->addChild(limitTitleLabel);

    bonusBadge = ui_nodes::sprite("res/ui/event/bonus_1.png", kPackagePopupCellScreen);
    bonusBadge->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    bonusBadge->setPosition(-7.0f, size.height + 7.0f);
    bonusBadge->setVisible(false);
    // The raised z order keeps the badge above the other children of the background, whose corner
    // it overlaps by 7 units.
    background->addChild(bonusBadge, 10);
    return true;
}

void PackagePopupCell::setScrollView(platform::ScrollView* view) {
    for (CellItem* cell : rewardCells)
        if (cell && cell->getButton()) cell->getButton()->setScrollView(view);
    if (buyButton) buyButton->setScrollView(view);
    if (costumeButton) costumeButton->setScrollView(view);
}

// Changes only the sizes of the cell and its background. The icons, buttons and title keep their
// old places until drawInfo computes them again, so call that afterwards, as the list does.
void PackagePopupCell::setSize(const platform::Size& size) {
    if (!background) return;
    setContentSize(size);
    background->setContentSize(size);
}

// Takes a counted hold on the package and redraws at once. The timer is set before drawing because
// drawAdvert reads it. A package outside the advert table leaves the timer as it was, which does
// not show, since drawInfo hides the advert button for such a package. Null clears the icons.
void PackagePopupCell::setInfo(InfoWeekPackage* package) {
    packageInfo = package;
    if (package) {
        if (const PackageCellAdvert* advert = packageCellAdvertOfPackage(package->getPackageIdx())) adsTimeType = advert->timer;
    }
    drawInfo();
}

// The cap is read from the settings on each call. A timer outside the table gets a cap of 1.
int PackagePopupCell::adsLimit() const {
    const PackageCellAdvert* advert = packageCellAdvertOfTimer(adsTimeType);
    return advert ? GameManager::GetSettingInt(advert->limit) : 1;
}

// Counts the filled slots, then lays them out in reading order. Up to five go in one line; six or
// more are split over two lines with the longer one first, so 7 gives (7 + 1) / 2 = 4 columns and
// (7 + 3) / 4 = 2 rows, holding 4 and 3 icons. The icons must have been hidden beforehand, as
// drawInfo does, because this only shows the ones it fills.
void PackagePopupCell::drawRewards() {
    const platform::Size size = background->getContentSize();
    int filled = 0;
    for (int slot = 1; slot <= kRewardSlots; ++slot)
        if (packageInfo->getItemType(slot) != 0 && packageInfo->getItemIdx(slot) != 0) ++filled;
    const int columns = filled < 6 ? 5 : (filled + 1) / 2;
    const int rows = filled < 6 ? 1 : (filled + columns - 1) / columns;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int i = r * columns + c;
            CellItem* cell = i < filled ? rewardCells[static_cast<std::size_t>(i)] : nullptr;
            if (!cell) continue;
            // Package slots count from 1 while the icon array counts from 0. Since only the first
            // slots up to the filled count are read, the filled slots need to be packed from slot
            // 1.
            const int type = packageInfo->getItemType(i + 1);
            cell->setReward(type, packageInfo->getItemIdx(i + 1), packageInfo->getItemCount(i + 1));
            if (type == 0) continue;
            // On a background 200 high, the two lines sit at 0.57 * 200 = 114 and 114 / 2 - 10 =
            // 47, while a single line sits at 74. Columns start at 10% of the width and step by
            // 12%, so the fifth is at 58%.
            const float y = filled < 6 ? 0.37f * size.height
                                       : 0.57f * size.height / static_cast<float>(r + 1) - 10.0f * static_cast<float>(r);
            cell->setPosition((static_cast<float>(c) * 0.12f + 0.1f) * size.width, y);
            cell->setVisible(true);
        }
    }
}

// Chooses the limit display by package type, places it over the buy button, and then decides what
// the button says and whether it can be pressed. With 5 on sale and 2 bought the display shows 3
// and the button shows the price; at 5 of 5 the display is hidden and the button turns grey and
// disabled.
void PackagePopupCell::drawLimit() {
    const int bought = packageInfo->getCount();
    const int sell = packageInfo->getSellCount();
    const int left = sell - bought;
    const int remaining = std::max(0, left);
    // A level package above the player's level keeps its level gate over the price.
    bool levelGated = false;
    switch (packageInfo->getPackageType()) {
        case kLevelPackage:
            limitPanel->setVisible(false);
            limitBadge->setVisible(true);
            // A package sold once gets a fixed text; larger limits show the number left.
            limitBadgeLabel->setString(sell == 1 ? Language::Lang("common_486")
                                                 : ZubUtils::format(Language::Lang("common_2167").c_str(), remaining));
            if (UserInfo::getInstance().getAccountLevel() < packageInfo->getSellConditionLv()) {
                levelGated = true;
                buyButton->label->setString(
                    ZubUtils::format(Language::Lang("common_370").c_str(), packageInfo->getSellConditionLv()));
                buyButton->setEnabled(false);
            }
            break;
        case kCountedPackage:
            limitPanel->setVisible(false);
            limitBadge->setVisible(true);
            limitBadgeLabel->setString(ZubUtils::format(Language::Lang("common_1162").c_str(), remaining));
            break;
        default:
            limitPanel->setVisible(true);
            limitBadge->setVisible(false);
            limitCountLabel->setString(ZubUtils::format(Language::Lang("common_165").c_str(), remaining));
            break;
    }
    const platform::Size size = background->getContentSize();
    buyButton->setPosition(0.815f * size.width, 0.37f * size.height);
    const platform::Vec2 above(kButtonSize.width / 2.0f, kButtonSize.height + 5.0f);
    limitBadge->setPosition(above);
    limitPanel->setPosition(above);
    // Measured after the texts are set, because the panel is fitted around them. The count is
    // anchored at its right end and the title at its left, giving a margin of 15, a gap of 5 and a
    // margin of 15, which add up to the 35. Widths of 40 and 90 make a panel of 165, with the
    // count from 15 to 55 and the title from 60 to 150.
    const float countWidth = limitCountLabel->getContentSize().width;
    const float titleWidth = limitTitleLabel->getContentSize().width;
    limitPanel->setContentSize(platform::Size(countWidth + titleWidth + 35.0f, 60.0f));
    limitCountLabel->setPosition(countWidth + 15.0f, 36.0f);
    limitTitleLabel->setPosition(countWidth + 20.0f, 36.0f);
    // Nothing left to buy, so neither limit display is shown, whichever the switch picked.
    if (left < 1) {
        limitPanel->setVisible(false);
        limitBadge->setVisible(false);
    }
    // Leaving here keeps the required level on the button; the code below would replace it with
    // the price and enable the button again.
    if (levelGated) return;
    if (bought < sell) {
        buyButton->label->setColor(kBuyable);
        buyButton->label->setString(packageInfo->getPriceText());
        buyButton->setEnabled(true);
    } else {
        buyButton->label->setColor(kSoldOut);
        buyButton->label->enableOutline(platform::Color4B::BLACK, 1);
        buyButton->label->setString(Language::Lang("common_632"));
        buyButton->setEnabled(false);
    }
}

// Bonus type 0 means no badge: the title starts at titleX and may be 370 wide. Otherwise the title
// moves right to clear the badge and is held to 290.
void PackagePopupCell::drawBonus(float titleX) {
    const platform::Size size = background->getContentSize();
    const int bonus = packageInfo->getBonusImageType();
    if (bonus == 0) {
        bonusBadge->setVisible(false);
        nameLabel->setPosition(titleX, size.height - 38.0f);
        nameLabel->setMaxScaleWidth(370.0f);
        return;
    }
    // The texture has to be set before the bounding box is read below, because the badge's width,
    // and with it the start of the title, depends on the picture.
    bonusBadge->setTexture(ZubUtils::format("res/ui/event/bonus_%d.png", bonus));
    bonusBadge->setPosition(-7.0f, size.height + 7.0f);
    bonusBadge->setVisible(true);
    nameLabel->setPosition(bonusBadge->getBoundingBox().getMaxX() - 5.0f, size.height - 38.0f);
    nameLabel->setMaxScaleWidth(290.0f);
}

// Writes the timer's total time on the advert button. Without a timer or a button the text stays
// as it is.
void PackagePopupCell::showTimerTotal(int timerType) {
    const ContentsTimer* timer = UserInfo::getInstance().getTimer(timerType);
    if (timer && adsButton) adsButton->setText(ZubUtils::convertNumberToTime(timer->getTotalTime(), true), 0.0f);
}

// Swaps the buy button for the advert button and sets it from the cooldown state. It has to run
// after drawLimit, which places the buy button and makes its own choice of limit display. While
// the advert is unavailable, the disabled button carries a time that update refreshes.
void PackagePopupCell::drawAdvert() {
    scheduleUpdate();
    buyButton->setVisible(false);
    // It takes the buy button's place, which follows the cell's size.
    adsButton->setPosition(buyButton->getPosition());
    adsButton->setVisible(true);
    if (advertSkipPassRuns()) adsButton->setButtonType(GameButton::TYPE_ADS_FREE);
    const platform::Size size = adsButton->getContentSize();
    if (adsButton->icon) {
        adsButton->icon->setPosition(0.125f * size.width, 0.55f * size.height);
        adsButton->icon->setScale(1.5f);
    }
    if (adsButton->label) adsButton->label->setPosition(0.55f * size.width, 0.55f * size.height);
    const bool available = UserInfo::getInstance().isAvailableCoolTime(adsTimeType, adsLimit());
    adsButton->setEnabled(available);
    limitPanel->setVisible(!available);
    if (available) adsButton->setText(Language::Lang("common_699"), 0.0f);
    else showTimerTotal(adsTimeType);
}

// Draws the normal look from scratch: first undo what an earlier package or the costume look left
// hidden or shown, then fill in the current data. A reused cell would otherwise keep icons of its
// previous package. With no package only the icons are reset.
void PackagePopupCell::drawInfo() {
    if (!background) return;
    costumeMode = false;
    if (!packageInfo) {
        for (CellItem* cell : rewardCells)
            if (cell) cell->initInfo();
        return;
    }
    background->setVisible(true);
    nameLabel->setVisible(true);
    buyButton->setVisible(true);
    if (costumeButton) costumeButton->setVisible(false);
    if (adsButton) adsButton->setVisible(false);
    for (CellItem* cell : rewardCells)
        if (cell) cell->setVisible(false);
    drawRewards();
    const float titleX = 0.045f * background->getContentSize().width;
    bonusBadge->setVisible(false);
    nameLabel->setPosition(titleX, background->getContentSize().height - 38.0f);
    drawLimit();
    drawBonus(titleX);
    nameLabel->setString(packageInfo->getName());
    // Last on purpose, since the advert look overrides the buttons that the steps above have set.
    if (packageCellAdvertOfPackage(packageInfo->getPackageIdx()) && adsButton) drawAdvert();
}

// Replaces the whole row with one picture. The background is hidden along with everything in it,
// and a later drawInfo brings it back.
void PackagePopupCell::drawCostumeInfo() {
    if (!background) return;
    costumeMode = true;
    if (!packageInfo) return;
    nameLabel->setVisible(false);
    buyButton->setVisible(false);
    for (CellItem* cell : rewardCells)
        if (cell) cell->setVisible(false);
    background->setVisible(false);
    if (costumeButton) {
        // For costume packages the sell condition value selects the picture instead of a player
        // level: a value of 3 loads package_costume_list3.png. onClick_Bg opens its popup with the
        // same value.
        costumeButton->setTexture(
            ZubUtils::format("res/ui/event/package_costume_list%d.png", packageInfo->getSellConditionLv()));
        costumeButton->setVisible(true);
    }
    const int bonus = packageInfo->getBonusImageType();
    bonusBadge->setVisible(bonus != 0);
    if (bonus != 0) {
        bonusBadge->setTexture(ZubUtils::format("res/ui/event/bonus_%d.png", bonus));
        bonusBadge->setPosition(-7.0f, background->getContentSize().height + 7.0f);
    }
}

void PackagePopupCell::onClick_Bg(ZubNode::ZubButtonItem*) {
    if (!costumeMode || !packageInfo) return;
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (!hud) return;
    hud->addPopup(PremiumCostumePopup::create(packageInfo->getSellConditionLv()), true);
}

void PackagePopupCell::onClick_Ads(ZubNode::ZubButtonItem*) { sendAdsTimeCheck(); }

// First step of a claim. The local cooldown check avoids a request that cannot succeed; after that
// the server's time is read. The callback's counted reference keeps the cell alive if the list
// drops it before the answer comes. A failed request only takes the loading popup down.
void PackagePopupCell::sendAdsTimeCheck() {
    if (!UserInfo::getInstance().isAvailableCoolTime(adsTimeType, adsLimit())) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    PacketManager::Timers::readAdsTime(
        adsTimeType,
        [self = platform::RefPtr<PackagePopupCell>(this)](const char*) { self->recvAdsTimeCheck(); },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

void PackagePopupCell::recvAdsTimeCheck() {
    PopupManager* popups = PopupManager::getInstance();
    // Checked again after the timers were read, because the earlier check used the local state
    // from before the request. Time still remaining ends the claim with an alert.
    if (UserInfo::getInstance().getCoolTime(adsTimeType) >= 1) {
        popups->hideLoadingPopup(false);
        popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"), Language::Lang("common_396"),
                               {}, {});
        return;
    }
    const PackageCellAdvert* advert = packageCellAdvertOfTimer(adsTimeType);
    const auto logAdvert = [advert] {
        if (advert)
            ZubAnalyticsManager::LogEvent(advert->event, std::vector<std::string>{}, std::vector<std::string>{}, false);
    };
    // With the skip pass there is no video, so the claim is reported at once and the loading popup
    // is left up meanwhile.
    if (advertSkipPassRuns()) {
        reportAdvert();
        logAdvert();
        return;
    }
    popups->showLoadingPopup(false, kVideoTimeout);
    // The keep capture is never used by name; it holds a reference so that the bare pointer beside
    // it stays valid until the video reports back.
    rewarded_video::show(
        [this, keep = platform::RefPtr<PackagePopupCell>(this)](int result) { callBackUnityAds(result); });
    // Logged once the video has been requested, not when it has been watched to the end.
    logAdvert();
}

// Only a result that counts as watched goes on to the claim. Any other takes down the loading
// popup and leaves the package unclaimed.
void PackagePopupCell::callBackUnityAds(int result) {
    if (!checkAdsResult(result)) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        return;
    }
    reportAdvert();
}

bool PackagePopupCell::checkAdsResult(int result) { return package_advert::watched(result); }

// Final step, shared by the video and skip pass paths. Without a game scene nothing can be sent,
// so the loading popup is removed here.
void PackagePopupCell::reportAdvert() {
    GameScene* scene = GameScene::getInstance();
    if (!scene) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        return;
    }
    // The reply handler captures nothing and looks up the shop by name, because the popup may have
    // been closed or rebuilt in the meantime. If it is open, the whole shop is redrawn, which also
    // refreshes this row's button.
    scene->sendFinishAds(adsTimeType, kAdvertChoice, false, GameScene::FinishAdsResult([](int result) {
                             if (GameSceneUI* hud = GameSceneUI::getInstance()) {
                                 if (auto* shop = dynamic_cast<PackagePopup*>(hud->getPopup(PackagePopup::kName)))
                                     shop->drawInfo();
                             }
                             if (result == 127) PopupManager::getInstance()->showToastPopup(Language::Lang("common_2033"));
                             if (GameScene* now = GameScene::getInstance())
                                 now->addUserDailyQuestCount(kPackageCellAdvertDailyQuest, 1, {});
                         }));
}

// Runs only after drawAdvert has scheduled it. Frame times are added up and the text is rewritten
// about once a second, and only while the advert button is visible and disabled; a cell later
// reused for a priced package therefore passes through without effect.
void PackagePopupCell::update(float dt) {
    elapsed += dt;
    if (elapsed <= 1.0f) return;
    if (packageInfo && adsButton && adsButton->isVisible() && !adsButton->isEnabled()) {
        const int idx = packageInfo->getPackageIdx();
        showTimerTotal(idx == 5010 ? 34 : idx == 5009 ? 33 : 35);
    }
    elapsed = 0.0f;
}
