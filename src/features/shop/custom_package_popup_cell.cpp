/*
 * Draws one custom package as a row of reward slots with a buy button, or with an advert button
 * for the advert package, and handles the presses. drawInfo rebuilds the whole look from the
 * package and the player state, so a cell can be given another package at any time. Pressing a
 * choice slot, or either button while picks are missing, opens the selection popup. With all picks
 * made, the advert button starts a chain: check the cool time, read it from the server, play the
 * video unless a skip pass runs, then report the advert and redraw the list.
 */
#include "features/shop/custom_package_popup_cell.h"

#include <algorithm>
#include <new>
#include <string>

#include "data/game_manager.h"
#include "data/rewards/struct_reward.h"
#include "data/shop/info_shop.h"
#include "data/shop/info_week_package.h"
#include "data/shop/shop_tables.h"
#include "features/shop/custom_package_popup.h"
#include "features/shop/custom_package_select_popup.h"
#include "features/shop/package_advert.h"
#include "net/messages/packet_manager_timers.h"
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

constexpr const char* kCustomCellScreen = "custom package cell";
constexpr int kCustomCellAdvertChoice = 2;
constexpr int kCustomCellAdvertQuest = 1036;
// The only result of the advert report that counts as a claim; any other still redraws the list
// but gives no toast and no quest progress.
constexpr int kCustomCellAdvertCounted = 127;
constexpr int kCustomCellEquipment = 5;
constexpr int kCustomCellBagSlots = 5;
// Passed to the loading cover that is put up while the video is being opened.
constexpr float kCustomCellVideoTimeout = 10.0f;

// The same setting fills the advert package's sell count, so the check on a press and the one in
// drawInfo use one limit.
int customAdvertLimit() { return GameManager::GetSettingInt(E_SETTING::AD_FREE_CUSTOM); }
const platform::Size kCustomCellButton{190.0f, 80.0f};
const platform::Color3B kCustomCellOffWhite{247, 245, 235};
const platform::Color3B kCustomCellSoldOut{255, 106, 73};

}  // namespace

// A cell that fails to initialise has not been autoreleased yet and is deleted by hand. A finished
// one is autoreleased, so the caller must add or retain it.
CustomPackagePopupCell* CustomPackagePopupCell::create(const platform::Size& size) {
    auto* cell = new (std::nothrow) CustomPackagePopupCell;
    if (cell == nullptr) return nullptr;
    if (!cell->initCell(size)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

// Fails without a buy button, because drawInfo uses that one unchecked. The advert button may be
// missing, and its uses are guarded.
bool CustomPackagePopupCell::initCell(const platform::Size& size) {
    if (!Node::init()) return false;
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    setContentSize(size);
    background = ui_nodes::panel("res/ui/event/event_list_bg_1.png", size, kCustomCellScreen);
    background->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    addChild(background);
    titleLabel = ui_nodes::label("", Language::CommonFont(), 28.0f, kCustomCellOffWhite);
    titleLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    background->addChild(titleLabel);
    for (std::size_t p = 0; p < kSlots; ++p) {
        // Copied for the press handler, which must keep the slot's own number after the loop has
        // moved on.
        const int position = static_cast<int>(p);
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr,
                                          [this, position](CellItem*) { onClick_Slot(position); });
        if (cell == nullptr) continue;
        cell->setScale(0.45f);
        cell->setVisible(false);
        cell->setName("SLOT_" + std::to_string(p));
        background->addChild(cell);
        slotCells[p] = cell;
        const platform::Size cellSize = cell->getContentSize();
        SlotMarks& marks = slotMarks[p];
        marks.pick = ui_nodes::frameSprite("battle_btn_auto.png", kCustomCellScreen);
        marks.pick->setPosition(cellSize.width * 0.875f, cellSize.height * 0.875f);
        marks.fixed = ui_nodes::sprite("res/ui/equip/icon_frame.png", kCustomCellScreen);
        marks.fixed->setPosition(cellSize.width / 2.0f, cellSize.height / 2.0f);
        marks.claimed = ui_nodes::sprite("res/ui/common/common_check_1.png", kCustomCellScreen);
        marks.claimed->setPosition(cellSize.width / 2.0f, cellSize.height / 2.0f);
        // The marks are children of the item cell, drawn above its content, so hiding the cell
        // hides them as well.
        for (platform::Sprite* mark : {marks.pick, marks.fixed, marks.claimed}) {
            mark->setVisible(false);
            cell->addChild(mark, 5);
        }
    }
    buyButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1.png",
                                                 "res/ui/common/common_btn_1_off.png",
                                                 [this](ZubNode::ZubButtonItem* sender) { onClick_Buy(sender); });
    if (buyButton == nullptr) return false;
    buyButton->setTextureSize(kCustomCellButton);
    buyButton->setContentSize(kCustomCellButton);
    buyButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    ZubNode::ZubLabel* price = ui_nodes::label("", Language::CommonFont(), 26.0f, kCustomCellOffWhite);
    price->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    price->setMaxScaleWidth(175.0f);
    price->setPosition(kCustomCellButton.width / 2.0f, kCustomCellButton.height / 2.0f);
    buyButton->addChild(price);
    // drawInfo writes the price and the sold out text through this field.
    buyButton->label = price;
    background->addChild(buyButton);
    adsButton = GameButton::create(GameButton::TYPE_ADS_WIDE, kCustomCellButton,
                                   [this](ZubNode::ZubButtonItem* sender) { onClick_Ads(sender); });
    if (adsButton) {
        adsButton->setText(Language::Lang("common_699"), 0.0f);
        adsButton->setVisible(false);
        background->addChild(adsButton);
    }
    bonusBadge = ui_nodes::sprite("res/ui/event/bonus_1.png", kCustomCellScreen);
    bonusBadge->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    bonusBadge->setVisible(false);
    background->addChild(bonusBadge, 10);
    return true;
}

// Hands the list to the buttons inside the row, so that they can work together with its scrolling.
void CustomPackagePopupCell::setScrollView(platform::ScrollView* view) {
    for (CellItem* cell : slotCells) {
        if (cell != nullptr && cell->getButton() != nullptr) cell->getButton()->setScrollView(view);
    }
    if (buyButton) buyButton->setScrollView(view);
}

// Changes only the cell and its background. The slots and buttons keep their old places until
// drawInfo runs again.
void CustomPackagePopupCell::setSize(const platform::Size& size) {
    if (background == nullptr) return;
    setContentSize(size);
    background->setContentSize(size);
}

// Null is allowed: it clears the name, and drawInfo then empties the item cells and stops. The
// package is kept as a plain pointer, so its owner must hold it for as long as the cell shows it.
void CustomPackagePopupCell::setInfo(InfoWeekPackage* shown) {
    package = shown;
    setName(shown != nullptr ? "PACKAGE_" + std::to_string(shown->getPackageIdx()) : std::string());
    if (shown != nullptr) timerType = kAdvertTimer;
    drawInfo();
}

// Marks all slots as received and blocks presses on them. It has to come after the slot loop of
// drawInfo, which sets these same flags.
void CustomPackagePopupCell::showClaimed() {
    for (std::size_t p = 0; p < kSlots; ++p) {
        slotMarks[p].claimed->setVisible(true);
        slotMarks[p].pick->setVisible(false);
        slotPressable[p] = false;
    }
}

// Relies on the content size being final, since positions are computed from it.
void CustomPackagePopupCell::drawInfo() {
    if (background == nullptr) return;
    if (package == nullptr) {
        for (CellItem* cell : slotCells) {
            if (cell != nullptr) cell->initInfo();
        }
        return;
    }
    const platform::Size size = getContentSize();
    const float w = size.width;
    const float h = size.height;
    background->setVisible(true);
    titleLabel->setVisible(true);
    buyButton->setVisible(true);
    buyButton->setPosition(w * 0.815f, h * 0.37f);
    if (adsButton) {
        adsButton->setVisible(false);
        adsButton->setPosition(w * 0.815f, h * 0.37f);
    }
    // Cells are reused, so whatever the last package left visible or pressable is cleared first.
    for (std::size_t p = 0; p < kSlots; ++p) {
        if (slotCells[p] != nullptr) slotCells[p]->setVisible(false);
        slotMarks[p].pick->setVisible(false);
        slotMarks[p].fixed->setVisible(false);
        slotMarks[p].claimed->setVisible(false);
        slotPressable[p] = false;
    }

    const int filled = package->getItemSlotCount();
    const bool twoRows = filled >= 6;
    // With 6 slots there are 3 columns, with 7 there are 4, each on two rows; fewer than 6 use a
    // single row of up to 5. For 7 the eighth place is skipped by the check against the slot
    // count.
    const int columns = twoRows ? (filled + 1) / 2 : 5;
    const int rows = twoRows ? (filled + columns - 1) / columns : 1;
    const int firstChoice = CustomPackagePopup::firstChoicePosition(*package);
    const UserInfo& user = UserInfo::getInstance();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int p = row * columns + column;
            if (p >= filled || p >= kSlots) continue;
            const auto at = static_cast<std::size_t>(p);
            CellItem* cell = slotCells[at];
            if (cell == nullptr) continue;
            // The table counts its slots from 1, the stored picks from 0.
            const int tableType = package->getItemType(p + 1);
            const StructReward stored = user.getCustomPackageSlot(package->getPackageIdx(), p);
            StructReward shown = stored;
            // A stored pick is shown in place of the table's reward. Without one the table's own
            // entry is shown, which for a choice slot is the placeholder.
            if (CustomPackagePopup::isPick(stored.type)) {
                slotMarks[at].pick->setVisible(true);
            } else {
                shown = StructReward{};
                shown.type = tableType;
                shown.index = package->getItemIdx(p + 1);
                shown.count = package->getItemCount(p + 1);
            }
            cell->setReward(shown, true);
            // A slot whose reward is given by the table gets the frame and loses the pick mark,
            // whatever the player state holds for it.
            if (CustomPackagePopup::isPick(tableType)) {
                slotMarks[at].fixed->setVisible(true);
                slotMarks[at].pick->setVisible(false);
            }
            // A slot with no reward at all stays hidden and cannot be pressed.
            if (shown.type == 0) continue;
            // In a tall row of 266 the upper slots are at about 152 and the lower ones at 133 *
            // 0.57 - 10, about 66. In a short row of 216 they are at about 80, level with the
            // button.
            const float y = twoRows ? h * 0.57f / static_cast<float>(row + 1) - 10.0f * static_cast<float>(row) : h * 0.37f;
            // At a width of 680 the columns start at 68 and are 81.6 apart, so the fifth is at
            // about 394, left of the button centred at about 554.
            cell->setPosition((static_cast<float>(column) * 0.12f + 0.1f) * w, y);
            cell->setVisible(true);
            // Only choice slots can be pressed; the ones before them are fixed.
            slotPressable[at] = p >= firstChoice;
        }
    }

    bonusBadge->setVisible(false);
    titleLabel->setPosition(w * 0.045f, h - 38.0f);
    const bool complete = CustomPackagePopup::checkSelectItems(package);
    ZubNode::ZubLabel* buyLabel = buyButton->label;
    // Sold out takes both conditions: the count has reached the limit and the player state records
    // the package as bought.
    if (package->getCount() >= package->getSellCount() && user.isBuyCustomPackage(package->getPackageIdx())) {
        buyLabel->setColor(kCustomCellSoldOut);
        buyLabel->enableOutline(platform::Color4B::BLACK, 1);
        buyLabel->setString(Language::Lang("common_410"));
        buyButton->setEnabled(false);
        showClaimed();
    } else {
        buyLabel->setColor(kCustomCellOffWhite);
        buyLabel->enableOutline(platform::Color4B(60, 130, 95, 255), 1);
        buyButton->setEnabled(true);
        // The price appears once all choices are made. Until then the button stays enabled with
        // another text, because pressing it opens the selection.
        buyLabel->setString(complete ? package->getPriceText() : Language::Lang("common_867"));
    }
    const int bonus = package->getBonusImageType();
    if (bonus > 0) {
        bonusBadge->setTexture(ZubUtils::format("res/ui/event/bonus_%d.png", bonus));
        bonusBadge->setPosition(-7.0f, h + 7.0f);
        bonusBadge->setVisible(true);
        // Read after the texture and position are set, as the badge's right edge depends on both.
        // The title starts beside the badge and is allowed 290 instead of 370.
        titleLabel->setPosition(bonusBadge->getBoundingBox().getMaxX() - 5.0f, h - 38.0f);
        titleLabel->setMaxScaleWidth(290.0f);
    } else {
        titleLabel->setMaxScaleWidth(370.0f);
    }
    titleLabel->setString(package->getName());
    // A reused cell may still be updating for an advert it showed before, so updates are stopped
    // for other packages.
    if (package->getPackageIdx() != CustomPackagePopup::kAdvertPackage || adsButton == nullptr) {
        unscheduleUpdate();
        return;
    }

    elapsed = 0.0f;
    scheduleUpdate();
    // The advert button takes the place of the buy button, at the same position.
    buyButton->setVisible(false);
    adsButton->setVisible(true);
    if (package_advert::skipPassRuns()) {
        adsButton->setButtonType(GameButton::TYPE_ADS_FREE);
        adsButton->setIconSize(1.5f);
    }
    const bool available = user.isAvailableCoolTime(kAdvertTimer, package->getSellCount());
    adsButton->setEnabled(available);
    const ContentsTimer* timer = user.getTimer(kAdvertTimer);
    // Either reason alone turns the slots to claimed and the button text to the countdown. Both
    // need the timer record; without it the button keeps the text it had.
    if (!available || user.isBuyCustomPackage(CustomPackagePopup::kAdvertPackage)) {
        if (timer != nullptr) {
            showClaimed();
            adsButton->setText(ZubUtils::convertNumberToTime(timer->getTotalTime(), ZubUtils::FORM_HH_MM_SS), 0.0f);
        }
    } else {
        adsButton->setText(Language::Lang(complete ? "common_699" : "common_867"), 0.0f);
    }
}

void CustomPackagePopupCell::openSelection(int position) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr || package == nullptr) return;
    CustomPackageSelectPopup* popup = CustomPackageSelectPopup::create();
    if (popup == nullptr) return;
    hud->addPopup(popup, true);
    popup->selectCell(position, package);
}

// The range is tested before the position is used as an index, and a fixed, hidden or claimed slot
// is ignored.
void CustomPackagePopupCell::onClick_Slot(int position) {
    if (package == nullptr || position < 0 || position >= kSlots || !slotPressable[static_cast<std::size_t>(position)])
        return;
    openSelection(position);
}

void CustomPackagePopupCell::onClick_Buy(ZubNode::ZubButtonItem*) {
    if (package == nullptr) return;
    // Every pick made: the store purchase is the store flow's, not started here.
    if (CustomPackagePopup::checkSelectItems(package)) return;
    // A package that contains equipment needs room in the inventory before the player may start
    // picking; without it an alert is shown instead of the selection.
    const int equipment = package->countItemType(kCustomCellEquipment, kCustomCellBagSlots);
    if (equipment > 0 && !UserInfo::getInstance().isInventoryEnough(equipment)) {
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                                                    Language::Lang("common_299"), {}, {});
        return;
    }
    // Starts the player at the first slot that is a choice.
    openSelection(CustomPackagePopup::firstChoicePosition(*package));
}

// Unlike the buy button, this one goes on to the claim itself once all picks are made.
void CustomPackagePopupCell::onClick_Ads(ZubNode::ZubButtonItem*) {
    if (package == nullptr) return;
    if (CustomPackagePopup::checkSelectItems(package)) {
        sendAdsTimeCheck();
        return;
    }
    openSelection(CustomPackagePopup::firstChoicePosition(*package));
}

// A press during the known waiting time ends here without a request. Otherwise the time is read
// from the server first, as the local value may be out of date.
void CustomPackagePopupCell::sendAdsTimeCheck() {
    if (!UserInfo::getInstance().isAvailableCoolTime(kAdvertTimer, customAdvertLimit())) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Keeps the cell alive until the reply, even if its popup has been closed by then.
    platform::RefPtr<CustomPackagePopupCell> self(this);
    // A read given up or refused answers nothing; the cover must not outlive it.
    PacketManager::Timers::readAdsTime(
        kAdvertTimer, [self](const char*) { self->recvAdsTimeCheck(); },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

// Looks at the cool time again after the read. A remaining time of 1 or more means the advert is
// not ready, so the cover is lifted and an alert says why nothing plays.
void CustomPackagePopupCell::recvAdsTimeCheck() {
    PopupManager* popups = PopupManager::getInstance();
    if (UserInfo::getInstance().getCoolTime(kAdvertTimer) >= 1) {
        popups->hideLoadingPopup(false);
        popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"), Language::Lang("common_396"),
                               {}, {});
        return;
    }
    // With a running skip pass no video is shown and the advert is reported straight away.
    if (package_advert::skipPassRuns()) {
        reportAdvert(false);
        return;
    }
    popups->showLoadingPopup(false, kCustomCellVideoTimeout);
    platform::RefPtr<CustomPackagePopupCell> self(this);
    rewarded_video::show([self](int result) { self->callBackUnityAds(result); });
}

// A video that does not count as watched ends the chain: the cover is lifted and nothing is
// reported.
void CustomPackagePopupCell::callBackUnityAds(int result) {
    if (!checkAdsResult(result)) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        return;
    }
    reportAdvert(true);
}

bool CustomPackagePopupCell::checkAdsResult(int result) { return package_advert::watched(result); }

// The flag chooses how the list is refreshed after the report: true reads the picks from the
// server again through showPopup, false only redraws from the player state.
void CustomPackagePopupCell::reportAdvert(bool reread) {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        return;
    }
    // The handler captures nothing but the flag and looks up the HUD, the popup and the scene when
    // the answer comes, since each of them may be gone by then.
    scene->sendFinishAds(kAdvertTimer, kCustomCellAdvertChoice, false, GameScene::FinishAdsResult([reread](int result) {
        if (GameSceneUI* hud = GameSceneUI::getInstance()) {
            if (auto* list = dynamic_cast<CustomPackagePopup*>(hud->getPopup(CustomPackagePopup::kName))) {
                if (reread) {
                    list->showPopup();
                } else {
                    list->drawPackageList();
                }
            }
        }
        // Only an advert the server counted is a claim, for the toast and for the daily quest alike.
        if (result != kCustomCellAdvertCounted) return;
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_2033"));
        if (GameScene* now = GameScene::getInstance()) now->addUserDailyQuestCount(kCustomCellAdvertQuest, 1, {});
    }));
}

// Runs each frame but renews the countdown only after more than a second has built up: with steps
// of 0.4 that is on the third call, at 1.2. The text is touched only while the advert button is
// visible and disabled, so the label of a button ready to press is left alone.
void CustomPackagePopupCell::update(float dt) {
    elapsed += dt;
    if (elapsed <= 1.0f) return;
    const ContentsTimer* timer = UserInfo::getInstance().getTimer(kAdvertTimer);
    if (package != nullptr && adsButton != nullptr && adsButton->isVisible() && !adsButton->isEnabled() && timer != nullptr)
        adsButton->setText(ZubUtils::convertNumberToTime(timer->getTotalTime(), ZubUtils::FORM_HH_MM_SS), 0.0f);
    elapsed = 0.0f;
}
