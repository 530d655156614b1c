/*
 * Lets the player fill the choice slots of a package from a grid of options and sends the picks to
 * the server. initUI builds the nodes once; drawInfo then fills them for a package, and
 * drawBottomInfo fills the option grid for the selected slot. Picks live in UserInfo, keyed by
 * package index and slot position, so a press writes there first and redraws from there. The
 * previous array holds what resetToPrevious writes back on closing. Slot positions run from 0 to
 * 9, while the item getters of the tables count from 1.
 */
#include "features/shop/custom_package_select_popup.h"

#include <algorithm>
#include <new>
#include <vector>

#include "data/game_manager.h"
#include "data/shop/info_custom_package_detail.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "features/shop/custom_package_popup.h"
#include "net/messages/packet_manager_packages.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kSelectScreen = "custom package selection";
const platform::Size kSelectPanel{724.0f, 1180.0f};

}  // namespace

// The nothrow new yields null instead of throwing when memory runs out, and that null is handed on
// to initSharedPopup.
CustomPackageSelectPopup* CustomPackageSelectPopup::create() {
    return initSharedPopup(new (std::nothrow) CustomPackageSelectPopup);
}

// The build order matters: many nodes are placed from the bounding box of one placed earlier, so
// the title comes before the slot grid, the event line before layoutDetail, and the caption before
// the second divider and the option grid.
void CustomPackageSelectPopup::initUI() {
    setName(kName);
    const float pw = kSelectPanel.width;
    const float ph = kSelectPanel.height;
    panel = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", kSelectPanel, kSelectScreen);
    panel->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
    addChild(panel);
    titleLabel = ui_nodes::label(Language::Lang("custompack_select"), Language::CommonFont(), 32.0f, platform::Color3B::WHITE);
    titleLabel->setPosition(pw / 2.0f, ph - 40.0f);
    panel->addChild(titleLabel);
    if (auto* close = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png",
                                                       [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); })) {
        close->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        close->setPosition(pw - 40.0f, ph - 40.0f);
        panel->addChild(close);
    }

    // Builds ten cells in two rows of five, hanging down from `top`. Position 7, for example,
    // lands in column 7 % 5 = 2 and row 7 / 5 = 1. The press handler captures `i` and `options` by
    // value because it runs long after this loop has ended.
    const auto grid = [this, pw](std::array<CellItem*, kSlots>& cells, float top, bool options) {
        for (int i = 0; i < kSlots; ++i) {
            CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, [this, i, options](CellItem*) {
                if (options) {
                    onClick_SelectReward(i);
                } else {
                    onClick_Select(i);
                }
            });
            // A cell that could not be created leaves null in its array, which is why the drawing
            // loops test each entry.
            if (cell == nullptr) continue;
            cell->setName((options ? "OPTION_" : "SLOT_") + std::to_string(i));
            cell->setScale(0.7f);
            // Measured after setScale, so the spacing follows the cell's size on screen. Half a
            // cell is added to x and taken from y because the position is used as the cell's
            // centre.
            const platform::Size scaled = cell->getBoundingBox().size;
            cell->setPosition(0.05f * pw + (scaled.width + 20.0f) * static_cast<float>(i % 5) + scaled.width / 2.0f,
                              top - (scaled.height + 10.0f) * static_cast<float>(i / 5) - scaled.height / 2.0f);
            panel->addChild(cell);
            cells[static_cast<std::size_t>(i)] = cell;
        }
    };
    grid(slotCells, titleLabel->getBoundingBox().getMinY() - 45.0f, false);

    firstDivider = ui_nodes::panel("res/ui/common/common_bg_line_1.png", kSelectScreen);
    firstDivider->setContentSize(platform::Size(pw * 0.9f, firstDivider->getContentSize().height * 2.0f));
    firstDivider->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    panel->addChild(firstDivider);
    eventLine = ui_nodes::sprite("res/ui/event/event_line.png", kSelectScreen);
    // Anchored at its top edge, so the line's y, 1180 * 0.485 = 572.3, is also the lower limit
    // that layoutDetail reads through getMaxY.
    eventLine->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    eventLine->setPosition(pw / 2.0f, ph * 0.485f);
    panel->addChild(eventLine);
    detailPanel = ui_nodes::panel("res/ui/event/event_list_bg_1.png", kSelectScreen);
    panel->addChild(detailPanel);
    nameLabel = ui_nodes::label("item's name", Language::CommonFont(), 26.0f, platform::Color3B::BLACK);
    descLabel = ui_nodes::label("select item's desc", Language::CommonFont(), 22.0f, platform::Color3B::BLACK);
    defaultLabel = ui_nodes::label(Language::Lang("custompack_default"), Language::CommonFont(), 24.0f, platform::Color3B::BLACK);
    for (ZubNode::ZubLabel* label : {nameLabel, descLabel, defaultLabel}) detailPanel->addChild(label);
    // No package is known yet, so this first layout assumes that both slot rows are in use. If the
    // last cell is missing, the divider goes to 1180 * 0.7 = 826. drawInfo repeats the layout from
    // the last filled slot.
    CellItem* lastSlot = slotCells[kSlots - 1];
    layoutDetail(lastSlot != nullptr ? lastSlot->getBoundingBox().getMinY() - 15.0f : ph * 0.7f);

    ZubNode::ZubLabel* caption = ui_nodes::outlinedLabel(Language::Lang("custompack_select_able"), 26.0f, platform::Color3B::WHITE);
    caption->enableOutline(platform::Color4B::BLACK, 2);
    caption->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    caption->setPosition(pw / 2.0f, eventLine->getBoundingBox().getMinY() - 20.0f);
    panel->addChild(caption);
    platform::Scale9Sprite* secondDivider = ui_nodes::panel("res/ui/common/common_bg_line_1.png", kSelectScreen);
    secondDivider->setContentSize(platform::Size(pw * 0.9f, secondDivider->getContentSize().height * 2.0f));
    secondDivider->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    secondDivider->setPosition(pw / 2.0f, caption->getBoundingBox().getMinY() - 15.0f);
    panel->addChild(secondDivider);
    grid(optionCells, secondDivider->getBoundingBox().getMinY() - 15.0f, true);

    fixBar = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", platform::Size(pw * 0.975f, ph * 0.125f), kSelectScreen);
    fixBar->setPosition(pw / 2.0f, ph * 0.085f);
    // Hidden until drawInfo finds through checkSelectItems that the bar may be shown.
    fixBar->setVisible(false);
    panel->addChild(fixBar, 5);
    fixButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(360.0f, 100.0f),
                                   [this](ZubNode::ZubButtonItem* sender) { onClick_FixedPackage(sender); });
    if (fixButton) {
        fixButton->setName("FIX");
        fixButton->setText(Language::Lang("custompack03"), 0.0f);
        fixButton->setPosition(fixBar->getContentSize().width / 2.0f, fixBar->getContentSize().height / 2.0f);
        fixBar->addChild(fixButton);
    }
    selectMarker = ui_nodes::sprite("res/ui/common/common_icon_skill_select.png", kSelectScreen);
    selectMarker->setScale(1.1f);
    selectMarker->setVisible(false);
    panel->addChild(selectMarker);
    checkMark = ui_nodes::sprite("res/ui/common/common_check_1.png", kSelectScreen);
    checkMark->setScale(1.1f);
    checkMark->setVisible(false);
    // Order 10 keeps the check mark above the fix bar, which was added with order 5.
    panel->addChild(checkMark, 10);
}

// Fits the detail panel between the first divider, whose top edge is put at `top`, and the event
// line. With the divider's lower edge at 772.3 and the line's top at 572.3, the gap is 200, the
// height min(265.5, 180) = 180 and the centre 672.3. The three labels must exist by then, as they
// are not tested for null.
void CustomPackageSelectPopup::layoutDetail(float top) {
    if (firstDivider == nullptr || detailPanel == nullptr) return;
    const float pw = kSelectPanel.width;
    firstDivider->setPosition(pw / 2.0f, top);
    const float upper = firstDivider->getBoundingBox().getMinY();
    const float lower = eventLine->getBoundingBox().getMaxY();
    // Clamped at zero so that a divider pushed below the event line cannot give the panel a
    // negative height.
    const float gap = std::max(upper - lower, 0.0f);
    const float height = std::min(kSelectPanel.height * 0.225f, gap * 0.9f);
    detailPanel->setContentSize(platform::Size(pw * 0.9f, height));
    detailPanel->setPosition(pw / 2.0f, (upper + lower) / 2.0f);
    nameLabel->setPosition(pw * 0.45f, height * 0.85f);
    descLabel->setPosition(pw * 0.45f, height * 0.45f);
    // Shares its spot with the description label, since drawBottomInfo shows one of the two and
    // hides the other.
    defaultLabel->setPosition(pw * 0.45f, height * 0.45f);
}

// Reads what the package table defines for a slot, regardless of the player's pick. The table
// counts items from 1, so position 0 reads item 1. Without a package the result is a default
// reward.
StructReward CustomPackageSelectPopup::tableReward(int position) const {
    StructReward reward;
    if (package == nullptr) return reward;
    reward.type = package->getItemType(position + 1);
    reward.index = package->getItemIdx(position + 1);
    reward.count = package->getItemCount(position + 1);
    return reward;
}

// Needs a package: unlike tableReward, neither this method nor storeReward tests for null, so
// callers must check first.
StructReward CustomPackageSelectPopup::storedReward(int position) const {
    return UserInfo::getInstance().getCustomPackageSlot(package->getPackageIdx(), position);
}

void CustomPackageSelectPopup::storeReward(int position, const StructReward& reward) const {
    UserInfo::getInstance().setCustomPackageSlot(package->getPackageIdx(), position, reward);
}

// The selection is set before drawing because drawInfo places the marker and fills the options
// from it.
void CustomPackageSelectPopup::selectCell(int position, InfoWeekPackage* shown) {
    selected = position;
    drawInfo(shown);
}

void CustomPackageSelectPopup::drawInfo(InfoWeekPackage* shown) {
    if (shown == nullptr || panel == nullptr) return;
    // Runs when a different package object arrives, compared by address. Redrawing the same one
    // skips this block, so the player's picks are not overwritten by the table on every press.
    if (shown != package) {
        package = shown;
        const int firstChoice = CustomPackagePopup::firstChoicePosition(*package);
        for (int p = 0; p < kSlots; ++p) {
            // Seeds the values for resetToPrevious. With a first choice position of 3, positions 0
            // to 2 get an empty reward and 3 to 9 their table entry.
            previous[static_cast<std::size_t>(p)] = p < firstChoice ? StructReward{} : tableReward(p);
            if (CustomPackagePopup::isPick(tableReward(p).type)) storeReward(p, tableReward(p));
        }
    }
    int last = -1;
    for (int p = 0; p < kSlots; ++p) {
        CellItem* cell = slotCells[static_cast<std::size_t>(p)];
        if (cell == nullptr) continue;
        const StructReward table = tableReward(p);
        cell->setVisible(table.type != 0);
        if (table.type == 0) continue;
        const StructReward stored = storedReward(p);
        // The stored pick wins over the table entry, so a choice slot shows its table entry until
        // something has been picked for it.
        cell->setReward(CustomPackagePopup::isPick(stored.type) ? stored : table, true);
        cell->drawInfo();
        last = p;
    }
    // With no filled slot there is nothing to lay out against, so the bar, the detail panel and
    // the marker stay as they were.
    if (last < 0) return;
    fixBar->setVisible(CustomPackagePopup::checkSelectItems(package));
    // The layout follows the last filled slot: with five items the second row is hidden and the
    // detail area moves up into its place.
    layoutDetail(slotCells[static_cast<std::size_t>(last)]->getBoundingBox().getMinY() - 15.0f);
    const bool hasSelection = selected >= 0 && selected < kSlots;
    detailPanel->setVisible(hasSelection);
    selectMarker->setVisible(hasSelection);
    if (hasSelection) {
        CellItem* cell = slotCells[static_cast<std::size_t>(selected)];
        selectMarker->setPosition(cell->getPosition());
        selectMarker->setLocalZOrder(cell->getLocalZOrder() + 1);
    }
    drawBottomInfo();
}

// Fills the option grid for the selected slot and marks the option that equals the stored pick.
// The slot's table index is the key to its option list. Without a selection or a list it returns
// early and leaves the cells, labels and check mark untouched.
void CustomPackageSelectPopup::drawBottomInfo() {
    if (package == nullptr || selected < 0 || selected >= kSlots) return;
    const InfoCustomPackageDetail* options =
        GameManager::getInstance().packages().GetInfoCustomPackageDetail(tableReward(selected).index);
    if (options == nullptr) return;
    const StructReward stored = storedReward(selected);
    bool matched = false;
    for (int i = 0; i < kSlots; ++i) {
        CellItem* cell = optionCells[static_cast<std::size_t>(i)];
        if (cell == nullptr) continue;
        StructReward option;
        option.type = options->getItemType(i + 1);
        option.index = options->getItemIdx(i + 1);
        option.count = options->getItemCount(i + 1);
        cell->setReward(option, true);
        cell->drawInfo();
        // Type, index and count must all agree, so the same item in another amount is not marked.
        // The test for type 0 keeps an empty stored slot from matching an empty option.
        if (stored.type != 0 && stored.type == option.type && stored.index == option.index && stored.count == option.count) {
            checkMark->setPosition(cell->getPosition());
            checkMark->setVisible(true);
            nameLabel->setString(GameManager::GetRewardName(option.type, option.index));
            descLabel->setString(GameManager::GetRewardDesc(option.type, option.index));
            matched = true;
        }
    }
    if (!matched) checkMark->setVisible(false);
    defaultLabel->setVisible(!matched);
    nameLabel->setVisible(matched);
    descLabel->setVisible(matched);
}

// Slots before the first choice position ignore presses. A later slot that is not a choice slot
// clears the selection, which makes drawInfo hide the marker and the detail panel.
void CustomPackageSelectPopup::onClick_Select(int position) {
    if (package == nullptr || position < CustomPackagePopup::firstChoicePosition(*package)) return;
    selected = tableReward(position).type == InfoWeekPackage::kChoiceSlot ? position : -1;
    // Hidden here because drawBottomInfo returns before touching the mark when the selection is
    // -1, which would leave it on an option of the former slot.
    checkMark->setVisible(false);
    drawInfo(package);
}

void CustomPackageSelectPopup::onClick_SelectReward(int position) {
    if (package == nullptr || selected < 0 || selected >= kSlots || position < 0 || position >= kSlots) return;
    const InfoCustomPackageDetail* options =
        GameManager::getInstance().packages().GetInfoCustomPackageDetail(tableReward(selected).index);
    if (options == nullptr) return;
    // Every press remembers what the slot held just before it.
    const StructReward stored = storedReward(selected);
    // Must run before storeReward replaces the value. If the slot holds A and the player presses B
    // and then C, previous ends as B.
    previous[static_cast<std::size_t>(selected)] = CustomPackagePopup::isPick(stored.type) ? stored : tableReward(selected);
    StructReward pick;
    pick.type = options->getItemType(position + 1);
    pick.index = options->getItemIdx(position + 1);
    pick.count = options->getItemCount(position + 1);
    storeReward(selected, pick);
    // Redraws everything rather than just the options, since the new pick also changes the slot's
    // own cell and may change whether the fix bar shows.
    drawInfo(package);
}

void CustomPackageSelectPopup::resetToPrevious() {
    if (package == nullptr) return;
    for (int p = CustomPackagePopup::firstChoicePosition(*package); p < kSlots; ++p) {
        const StructReward& kept = previous[static_cast<std::size_t>(p)];
        // Entries that are not picks are skipped, so an empty or unpicked one is never written
        // over the stored slot.
        if (CustomPackagePopup::isPick(kept.type)) storeReward(p, kept);
    }
}

// Sends two parallel lists with one entry per choice slot: the slot's table index and the index of
// its stored pick. Entries at the same place belong together, so both must be pushed in the same
// pass.
void CustomPackageSelectPopup::onClick_FixedPackage(ZubNode::ZubButtonItem*) {
    if (package == nullptr) return;
    std::vector<int> groups;
    std::vector<int> choices;
    for (int p = 0; p < kSlots; ++p) {
        if (tableReward(p).type != InfoWeekPackage::kChoiceSlot) continue;
        groups.push_back(tableReward(p).index);
        choices.push_back(storedReward(p).index);
    }
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The answer arrives later, so the callback holds a counted reference that keeps this popup
    // alive until then.
    platform::RefPtr<CustomPackageSelectPopup> self(this);
    PacketManager::Packages::setCustomPackage(package->getPackageIdx(), groups, choices, [self](const char*) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        // Whatever the answer, the list re-reads the packages and so shows what the server holds.
        if (GameSceneUI* hud = GameSceneUI::getInstance()) {
            if (PopupBase* list = hud->getPopup(CustomPackagePopup::kName)) list->showPopup();
        }
        self->hidePopup();
    });
}

void CustomPackageSelectPopup::onClick_Close(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    // A package already fixed closes at once with its previous picks put back. One not yet fixed
    // asks first, because confirming clears its stored picks.
    if (package == nullptr || UserInfo::getInstance().isFixedCustomPackage(package->getPackageIdx())) {
        resetToPrevious();
        hidePopup();
        return;
    }
    platform::RefPtr<CustomPackageSelectPopup> self(this);
    // Copied as a number so that the confirm callback does not need the package pointer, which
    // could have changed by then.
    const int packageIdx = package->getPackageIdx();
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"), Language::Lang("custompack_close"),
        [self, packageIdx] {
            UserInfo::getInstance().clearCustomPackageList(packageIdx);
            self->hidePopup();
        },
        {});
}
