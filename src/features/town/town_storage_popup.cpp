/*
 * Lists the player's unworn equipment in two tabs, carried pieces in tab 0 and stored ones in tab
 * 1, and moves selected pieces from one side to the other through storage packets. showPopup reads
 * the stored pieces first, and the window opens only once that read answers. drawList then
 * rebuilds listedEquips for the current tab, and the grid callbacks, sorting and selection all
 * work on that list by position. The selection itself is kept in the pieces, while the detail,
 * select-all and move-direction states are kept in button tags. A move copies the selected pieces
 * into pendingEquips, which sendBatch empties packet by packet before the list is drawn again.
 */
#include "features/town/town_storage_popup.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/equipment/equip_popup.h"
#include "features/equipment/filter_popup.h"
#include "features/equipment/mini_equip_popup.h"
#include "features/inventory/inventory_buy_popup.h"
#include "features/town/town_window_frame.h"
#include "net/messages/packet_manager_item.h"
#include "net/messages/packet_manager_storage.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/table_view_cell.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_grid_view.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kWarehouseStorageScreen = "TownStoragePopup";
constexpr const char* kWarehouseFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kWarehouseButtonSound = "sound/ui/ui_button.mp3";
const platform::Color3B kWarehouseDarkText(94, 72, 50);
const platform::Color3B kWarehouseLightText(247, 245, 235);
const platform::Color3B kWarehouseOffTabText(125, 108, 82);
const platform::Color3B kWarehouseGoldText(246, 206, 44);
// Five of these cells fill a row exactly, 5 * 130 = 650, the width given to the grid in initUI.
// Change the cell width, the column count and the grid width together.
const platform::Size kWarehouseCellSize(130.0f, 160.0f);

// Each tab has its own filter slot, so a filter set on the stored pieces leaves the carried list
// alone. A tab value other than 1 falls back to the carried slot.
FilterPopup* warehouseFilterOf(int tab) {
    return FilterPopup::shared(tab == 1 ? FilterPopup::kStorageListSlot : FilterPopup::kStorageSlot);
}

// Settings are read as floats. A zero or negative value becomes 0 and a fraction is cut off, so
// 5.9 gives 5.
int warehouseSettingCount(E_SETTING setting) {
    const float value = GameManager::GetSettingValue(setting);
    return value > 0.0f ? static_cast<int>(value) : 0;
}

void warehouseToast(const std::string& text) { PopupManager::getInstance()->showToastPopup(text); }

// Gives null for a null cell, for a cell without the tagged child and for a child of another type.
// tableCellAtIndex takes that null as the sign to build a new item, and the touch handlers take it
// as nothing to do.
CellItem* warehouseItemOf(platform::TableViewCell* cell) {
    return cell != nullptr ? dynamic_cast<CellItem*>(cell->getChildByTag(TownStoragePopup::kItemCellTag)) : nullptr;
}

}  // namespace

TownStoragePopup* TownStoragePopup::create() { return initSharedPopup(new (std::nothrow) TownStoragePopup); }

// The grid was given this object as data source and delegate. Both links are cut here, because a
// grid that outlived the window would otherwise call into a destroyed object.
TownStoragePopup::~TownStoragePopup() {
    if (grid != nullptr) {
        grid->setDataSource(nullptr);
        grid->setDelegate(nullptr);
    }
}

// Gives a counted reference for callbacks that run later, such as packet answers and alert
// buttons. It keeps the object alive, but does not say that the window is still on screen, so
// drawing code also asks stillShown.
platform::RefPtr<TownStoragePopup> TownStoragePopup::held() { return platform::RefPtr<TownStoragePopup>(this); }

void TownStoragePopup::initUI() {
    // An existing grid means the layout is already built, so a repeated call adds no second set of
    // nodes.
    if (grid != nullptr) return;
    setName(kName);
    for (int tab = 0; tab < 2; ++tab) {
        // The shared filter can call back after this window is gone, so the callback keeps the
        // bare address without owning the window, and draws only through the pointer that
        // listedAsker returns. Both filters get the same callback, since drawList picks the filter
        // of the current tab itself.
        if (FilterPopup* filter = warehouseFilterOf(tab)) filter->applyCallback = [asker = this] {
                if (TownStoragePopup* storage = listedAsker(asker)) storage->drawList();
            };
    }
    platform::Scale9Sprite* background = town_window::addFrame(*this, "common_1441", kWarehouseStorageScreen);
    const float W = getContentSize().width;
    const float H = getContentSize().height;

    platform::Scale9Sprite* paper =
        ui_nodes::panel("res/ui/unit/unit_popup_paper_0.png", platform::Size(720.0f, 1000.0f), kWarehouseStorageScreen);
    // Anchored at its top edge, so the paper hangs 170 below the top of the window whatever the
    // window height is. Children of the paper are placed in its own 720 by 1000 space.
    paper->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    paper->setPosition(W / 2.0f, H - 170.0f);
    background->addChild(paper);
    platform::Sprite* divider = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kWarehouseStorageScreen);
    divider->setPosition(360.0f, 874.0f);
    paper->addChild(divider);
    platform::Scale9Sprite* bottom =
        ui_nodes::panel("res/ui/unit/unit_popup_paper_0_bottom.png", platform::Size(688.0f, 88.0f), kWarehouseStorageScreen);
    bottom->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bottom->setPosition(360.0f, 20.0f);
    paper->addChild(bottom);

    const char* tabTexts[2] = {"common_288", "common_1441"};
    for (int tab = 0; tab < 2; ++tab) {
        ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::create(
            "res/ui/guild/guild_paper_tap_off.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Tab(sender); });
        button->setName("tab_" + std::to_string(tab));
        // onClick_Tab reads this tag to learn which tab was pressed, so it must equal the index
        // used for tabButtons and tabLabels.
        button->setTag(tab);
        button->setTextureSize(platform::Size(150.0f, 60.0f));
        button->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
        // The tabs start at x 20 and 180, which leaves a gap of 10 between buttons 150 wide. Their
        // lower edge sits at 998, 2 below the top of the paper, so that no seam shows.
        button->setPosition(20.0f + 160.0f * static_cast<float>(tab), 1000.0f - 2.0f);
        paper->addChild(button);
        ZubNode::ZubLabel* label = ui_nodes::label(Language::Lang(tabTexts[tab]), kWarehouseFont, 24, platform::Color3B::WHITE);
        label->setPosition(75.0f, 30.0f);
        button->addChild(label, 1);
        tabButtons[static_cast<std::size_t>(tab)] = button;
        tabLabels[static_cast<std::size_t>(tab)] = label;
    }
    // One flag per tab, so each list remembers its own sort direction. Both start with
    // InfoEquip::sortUp.
    sortFlags = {0, 0};

    // The grid fills the space between the bottom strip and the divider. The strip ends at 20 + 88
    // = 108 and the grid stops 2 below the divider at 874, so its height is 874 - 2 - 108 = 764, a
    // little under five rows of 160.
    const float gridBottom = 20.0f + 88.0f;
    grid = ZubGridView::create(this, platform::Size(650.0f, 874.0f - 2.0f - gridBottom), 5);
    if (grid != nullptr) {
        grid->setName("grid");
        grid->setDelegate(this);
        grid->setDirection(platform::ScrollView::Direction::VERTICAL);
        grid->setVerticalFillOrder(ZubGridView::VerticalFillOrder::TOP_DOWN);
        // The anchor set next has to count in the placement: with it, x 360 centres the 650 wide
        // grid on the 720 wide paper, 35 from each side.
        grid->setIgnoreAnchorPointForPosition(false);
        grid->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        grid->setPosition(360.0f, gridBottom);
        paper->addChild(grid, 1);
    }

    filterButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_13_off.png",
                                                    [this](ZubNode::ZubButtonItem*) { onClick_ListFilterPopup(); });
    filterButton->setName("filter");
    filterButton->setTextureSize(platform::Size(160.0f, 76.0f));
    filterButton->setPosition(120.0f, 934.0f);
    paper->addChild(filterButton);
    ZubNode::ZubLabel* filterText = ui_nodes::label(Language::Lang("common_884"), kWarehouseFont, 24, kWarehouseDarkText);
    filterText->setMaxScaleWidth(140.0f);
    filterText->setPosition(80.0f, 40.0f);
    filterButton->addChild(filterText, 1);
    clearFilterButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_13_on.png",
                                                         [this](ZubNode::ZubButtonItem*) { onClick_ListFilterClear(); });
    clearFilterButton->setName("clearFilter");
    clearFilterButton->setTextureSize(platform::Size(146.0f, 76.0f));
    clearFilterButton->setPosition(290.0f, 934.0f);
    paper->addChild(clearFilterButton);
    ZubNode::ZubLabel* clearText = ui_nodes::label(Language::Lang("common_1467"), kWarehouseFont, 24, kWarehouseLightText);
    clearText->enableOutline(platform::Color4B::BLACK, 1);
    clearText->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    clearText->setMaxScaleWidth(130.0f);
    clearText->setPosition(90.0f, 40.0f);
    clearFilterButton->addChild(clearText, 1);
    platform::Sprite* clearIcon = ui_nodes::sprite("res/ui/common/common_btn_x_1.png", kWarehouseStorageScreen);
    clearIcon->setPosition(26.0f, 40.0f);
    clearFilterButton->addChild(clearIcon, 1);
    sortButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_13_off.png",
                                                  [this](ZubNode::ZubButtonItem*) { onClick_ListSort(); });
    sortButton->setName("sort");
    sortButton->setTextureSize(platform::Size(144.0f, 76.0f));
    sortButton->setPosition(612.0f, 934.0f);
    paper->addChild(sortButton);
    ZubNode::ZubLabel* sortText = ui_nodes::label(Language::Lang("common_1351"), kWarehouseFont, 24, kWarehouseDarkText);
    sortText->setPosition(72.0f, 40.0f);
    sortButton->addChild(sortText, 1);

    platform::Scale9Sprite* countBox =
        ui_nodes::panel("res/ui/arena/arena_icon_bg.png", platform::Size(160.0f, 50.0f), kWarehouseStorageScreen);
    countBox->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    countBox->setPosition(50.0f, 44.0f);
    bottom->addChild(countBox);
    plusButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_btn_plus_1.png",
                                                        [this](ZubNode::ZubButtonItem*) { onClick_Count(); });
    plusButton->setName("plus");
    plusButton->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
    plusButton->setPosition(50.0f - 10.0f, 44.0f);
    bottom->addChild(plusButton, 1);
    // Starts empty because drawCount writes the text, and does so again on each drawList.
    countLabel = ui_nodes::label("", kWarehouseFont, 24, kWarehouseLightText);
    countLabel->setName("count");
    countLabel->setPosition(80.0f, 25.0f);
    countBox->addChild(countLabel);

    detailButton = TextButton::create(TextButton::TYPE_PURPLE, platform::Size(200.0f, 70.0f),
                                      [this](ZubNode::ZubButtonItem*) { onClick_Detail(); });
    detailButton->setName("detail");
    if (detailButton->label != nullptr) detailButton->label->setMaxScaleWidth(180.0f);
    detailButton->setPosition(128.0f, 56.0f);
    background->addChild(detailButton, 1);
    selectAllButton = TextButton::create(TextButton::TYPE_PURPLE, platform::Size(200.0f, 70.0f),
                                         [this](ZubNode::ZubButtonItem*) { onClick_Select(); });
    selectAllButton->setName("selectAll");
    // The text sits right of the check box.
    if (selectAllButton->label != nullptr) selectAllButton->label->setPositionX(116.0f);
    selectAllButton->setPosition(414.0f, 56.0f);
    background->addChild(selectAllButton, 1);
    platform::Sprite* checkBox = ui_nodes::sprite("res/ui/common/common_check_bg_2.png", kWarehouseStorageScreen);
    checkBox->setPosition(34.0f, 35.0f);
    selectAllButton->addChild(checkBox, 1);
    selectAllCheck = ui_nodes::sprite("res/ui/common/common_check_1.png", kWarehouseStorageScreen);
    selectAllCheck->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    // The check mark is anchored at its lower edge and starts 8 below the centre of the box, so it
    // can rise above the box as a tick does.
    selectAllCheck->setPosition(34.0f, 35.0f - 8.0f);
    selectAllButton->addChild(selectAllCheck, 2);
    // Created without a text or a direction tag. drawBottomButton sets both from the selected tab,
    // and it must have run before a press, because sendUpdatePacket takes the direction from the
    // tag.
    moveButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(200.0f, 70.0f),
                                    [this](ZubNode::ZubButtonItem*) { onClick_Update(); });
    moveButton->setName("move");
    moveButton->setPosition(626.0f, 56.0f);
    background->addChild(moveButton, 1);
}

// Covers the screen with the loading popup and asks for the stored pieces; the real opening
// happens in openAfterRead. Each way out of the two callbacks has to hide the loading popup, or
// the player stays locked behind it.
void TownStoragePopup::showPopup() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    PacketManager::Storage::readEquipmentStorage(
        [self = held()](const char*) {
            if (TownStoragePopup* storage = stillShown(self)) {
                storage->openAfterRead();
            } else {
                // openAfterRead hides the loading popup itself. When the window has gone in the
                // meantime that call is skipped, so it has to be hidden here.
                PopupManager::getInstance()->hideLoadingPopup(false);
            }
        },
        [self = held()] {
            // Without the stored pieces the window does not open.
            PopupManager::getInstance()->hideLoadingPopup(false);
            if (TownStoragePopup* storage = stillShown(self)) storage->removePopup();
        });
}

// The tab is reset before anything is drawn, since drawTab and drawList both choose their content
// by selectedTab. The greyed option button is set back in removePopup.
void TownStoragePopup::openAfterRead() {
    PopupManager::getInstance()->hideLoadingPopup(false);
    selectedTab = 0;
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setOptionButtonGrey(true);
    PopupBase::showPopup();
    drawTab();
    drawList();
}

// Carried pieces keep their new flag while the window is open and lose it here. The loop runs over
// all owned pieces, so those left out by a filter or never scrolled into view are covered too.
void TownStoragePopup::hidePopup() {
    for (InfoEquip* piece : UserInfo::getInstance().getEquip()) piece->setNew(false);
    PopupBase::hidePopup();
}

void TownStoragePopup::removePopup() {
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setOptionButtonGrey(false);
    PopupBase::removePopup();
}

void TownStoragePopup::onClick_Tab(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kWarehouseButtonSound);
    // A missing sender or a tag other than 1 selects tab 0. This keeps selectedTab at 0 or 1, as
    // it is used unchecked as an index into sortFlags.
    selectedTab = sender != nullptr && sender->getTag() == 1 ? 1 : 0;
    drawTab();
    drawList();
}

void TownStoragePopup::drawTab() {
    for (int tab = 0; tab < 2; ++tab) {
        ZubNode::ZubSpriteButton* button = tabButtons[static_cast<std::size_t>(tab)];
        ZubNode::ZubLabel* label = tabLabels[static_cast<std::size_t>(tab)];
        if (button == nullptr || label == nullptr) continue;
        const bool on = tab == selectedTab;
        button->setTexture(on ? "res/ui/guild/guild_paper_tap_on.png" : "res/ui/guild/guild_paper_tap_off.png");
        // The size is set again after the texture changes, so that both images are drawn at 150 by
        // 60.
        button->setTextureSize(platform::Size(150.0f, 60.0f));
        // The open tab takes no touches. Pressing it again would run drawList, which drops the
        // selection and leaves detail mode.
        button->setTouchEnabled(!on, true);
        if (on) {
            label->setColor(kWarehouseLightText);
            label->enableOutline(platform::Color4B::BLACK, 1);
            label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        } else {
            label->setColor(kWarehouseOffTabText);
            // Removes the outline and shadow that the label got while its tab was open; they would
            // otherwise stay on it.
            label->disableEffect();
        }
    }
}

// Sorts in place with the direction of the current tab. std::sort is not stable, so pieces that
// compare equal may change places, and both comparison functions must be strict orderings. The
// cells have to be refreshed afterwards, since they find their piece by position.
void TownStoragePopup::sortListed() {
    std::sort(listedEquips.begin(), listedEquips.end(),
              sortFlags[static_cast<std::size_t>(selectedTab)] == 1 ? InfoEquip::sortDown : InfoEquip::sortUp);
}

// Rebuilds everything that depends on the tab, the filter or the owned pieces, and starts with a
// clean selection. Code that only changes marks or order should refresh the cells instead, or the
// player's selection is lost.
void TownStoragePopup::drawList() {
    FilterPopup* filter = warehouseFilterOf(selectedTab);
    const bool filtered = filter != nullptr && !filter->isClearFilter();
    if (clearFilterButton != nullptr) clearFilterButton->setVisible(filtered);
    std::vector<InfoEquip*> source;
    // Holds references to the filtered pieces while source carries bare pointers to them. It is
    // declared outside the branch so that it lives until the loop below is done.
    platform::RefVector<InfoEquip> kept;
    if (filtered) {
        kept = filter->getAllFilteredInfo();
        source.assign(kept.begin(), kept.end());
    } else {
        source = UserInfo::getInstance().getEquip();
    }
    // Both toggles go back to off before drawBottomButton reads their tags for the texts and the
    // check mark. The selection marks are cleared in the loop to match.
    if (detailButton != nullptr) detailButton->setTag(0);
    if (selectAllButton != nullptr) selectAllButton->setTag(0);
    listedEquips.clear();
    for (InfoEquip* piece : source) {
        // Worn pieces can be neither stored nor taken out.
        if (piece == nullptr || piece->getWearer() != 0) continue;
        // Runs before the tab test, so unworn pieces on the other side lose their mark too, and a
        // selection does not carry over from one tab to the other.
        piece->setStorageSelect(false);
        if (selectedTab == 1) {
            if (!piece->getStorage()) continue;
            // Being listed in the storage tab is enough to clear the flag of a stored piece, while
            // carried pieces wait for hidePopup.
            piece->setNew(false);
            listedEquips.pushBack(piece);
        } else if (!piece->getStorage()) {
            listedEquips.pushBack(piece);
        }
    }
    // Sorting comes before the reload because each cell takes the piece at its own index.
    sortListed();
    if (grid != nullptr) grid->reloadData();
    drawCount();
    drawBottomButton();
}

void TownStoragePopup::onClick_ListSort() {
    SoundManager::SoundEffectStart(kWarehouseButtonSound);
    int& flag = sortFlags[static_cast<std::size_t>(selectedTab)];
    flag = flag == 1 ? 0 : 1;
    sortListed();
    // The pieces and their number are the same after sorting, so refreshing the cells is enough.
    // Selection marks belong to the pieces and move along with them.
    if (grid != nullptr) grid->updateCell();
}

void TownStoragePopup::onClick_ListFilterPopup() {
    SoundManager::SoundEffectStart(kWarehouseButtonSound);
    // Nothing is redrawn here. The list changes when the filter runs the applyCallback set in
    // initUI.
    if (FilterPopup* filter = warehouseFilterOf(selectedTab)) filter->showPopup();
}

void TownStoragePopup::onClick_ListFilterClear() {
    SoundManager::SoundEffectStart(kWarehouseButtonSound);
    if (FilterPopup* filter = warehouseFilterOf(selectedTab)) filter->clearFilter();
    drawList();
}

void TownStoragePopup::drawCount() {
    if (countLabel == nullptr) return;
    const UserInfo& user = UserInfo::getInstance();
    const int held = selectedTab == 1 ? user.getStorageCount() : user.getInventoryCount();
    // Storage has a single limit, while the inventory limit is the base plus the extra slots: a
    // base of 50 with 10 extra and 42 pieces held shows "42 / 60", with the held number handed on
    // for gold colouring.
    const int capacity = selectedTab == 1 ? user.storageBase : user.inventoryBase + user.inventoryExtra;
    countLabel->setString(ZubUtils::format("%d / %d", held, capacity));
    ZubUtils::ChangeLabel(countLabel, std::to_string(held), kWarehouseGoldText, false, true);
}

void TownStoragePopup::drawBottomButton() {
    if (moveButton == nullptr) return;
    moveButton->setText(Language::Lang(selectedTab == 0 ? "common_1445" : "common_294"), 0);
    // The tag is the direction that sendUpdatePacket passes on, so it must change together with
    // the button text on each tab switch.
    moveButton->setTag(selectedTab == 0 ? kIntoStorage : kOutOfStorage);
    detailButton->setText(Language::Lang(detailButton->getTag() == 1 ? "common_1507" : "common_1258"), 0);
    const bool allSelected = selectAllButton->getTag() == 1;
    selectAllButton->setText(Language::Lang(allSelected ? "common_1336" : "common_1334"), 0);
    selectAllCheck->setVisible(allSelected);
}

void TownStoragePopup::onClick_Detail() {
    SoundManager::SoundEffectStart(kWarehouseButtonSound);
    // Tag 1 means detail mode, in which tableCellTouched opens a piece instead of selecting it.
    // The marks are not touched, so a selection survives switching the mode on and off.
    detailButton->setTag(detailButton->getTag() == 1 ? 0 : 1);
    if (grid != nullptr) grid->updateCell();
    drawBottomButton();
}

void TownStoragePopup::onClick_Select() {
    SoundManager::SoundEffectStart(kWarehouseButtonSound);
    // The tag remembers the last press of this button and is not worked out from the marks; taps
    // on single pieces leave it as it is.
    const int on = selectAllButton->getTag() == 1 ? 0 : 1;
    selectAllButton->setTag(on);
    // Only listed pieces are marked, so pieces hidden by the filter stay out of the next move.
    for (InfoEquip* piece : listedEquips) piece->setStorageSelect(on == 1);
    if (grid != nullptr) grid->updateCell();
    drawBottomButton();
}

// Collects the marked pieces, checks the room on the receiving side and starts the move. Taking
// pieces out may first ask about conversion; putting them in does not. Each refusal leaves
// pendingEquips empty, so no rejected piece can slip into a later batch.
void TownStoragePopup::onClick_Update() {
    SoundManager::SoundEffectStart(kWarehouseButtonSound);
    pendingEquips.clear();
    for (InfoEquip* piece : listedEquips) {
        if (piece->getStorageSelect()) pendingEquips.pushBack(piece);
    }
    const auto count = static_cast<int>(pendingEquips.size());
    if (count == 0) {
        warehouseToast(Language::Lang("common_873"));
        return;
    }
    const UserInfo& user = UserInfo::getInstance();
    if (selectedTab == 1 && !user.isInventoryEnough(count)) {
        pendingEquips.clear();
        // The message names how many slots are lacking, that is held + count - (base + extra).
        // With 58 held, 5 selected, a base of 50 and 10 extra this gives 58 - 50 + 5 - 10 = 3.
        warehouseToast(ZubUtils::format(Language::Lang("common_290").c_str(),
                               user.getInventoryCount() - user.inventoryBase + count - user.inventoryExtra));
        return;
    }
    if (selectedTab == 0 && !user.isStorageEnough(count)) {
        pendingEquips.clear();
        // The same shortage for storage, which has no extra slots: 98 stored plus 4 selected
        // against a limit of 100 gives 2.
        warehouseToast(ZubUtils::format(Language::Lang("common_1443").c_str(), user.getStorageCount() + count - user.storageBase));
        return;
    }
    if (selectedTab == 0) {
        startMove(false);
        return;
    }
    // The check works on a copy, so pendingEquips stays as it is until the player has answered.
    platform::RefVector<InfoEquip> selection = pendingEquips;
    const int converted = GameManager::GetAutoConversionStorageCheck(selection);
    if (converted < 1) {
        startMove(false);
        return;
    }
    PopupManager* popups = PopupManager::getInstance();
    // Both answers carry out the move; they differ only in whether conversion is asked for. The
    // text depends on whether all selected pieces would be converted or just some of them.
    popups->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"),
                           Language::Lang(converted == count ? "common_2315" : "common_2314"),
                           [self = held()] {
                               if (TownStoragePopup* storage = stillShown(self)) storage->startMove(true);
                           },
                           [self = held()] {
                               if (TownStoragePopup* storage = stillShown(self)) storage->startMove(false);
                           });
    // The captions are set after showAlertPopup, because they apply to the alert that is then
    // open.
    popups->setAlertButtonYes(Language::Lang("common_2338"), E_GOODS::NONE, 0);
    popups->setAlertButtonNo(Language::Lang("common_2316"));
}

// The loading popup shown here stays up through all batches and is hidden in sendBatch after the
// last one.
void TownStoragePopup::startMove(bool convert) {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    sendUpdatePacket(convert);
}

void TownStoragePopup::sendUpdatePacket(bool convert) {
    // The direction is read once and then handed from batch to batch. A later drawBottomButton may
    // rewrite the tag without turning the rest of the move around.
    sendBatch(convert, moveButton != nullptr ? moveButton->getTag() : kIntoStorage);
}

// Takes pieces from the back of pendingEquips until the packet holds kBatchSize different ids or
// the queue is empty, then calls itself again from the answer. If the limit were 50, 120 different
// pieces would go out as 50, 50 and 20.
void TownStoragePopup::sendBatch(bool convert, int direction) {
    std::vector<std::uint32_t> ids;
    while (!pendingEquips.empty() && ids.size() < kBatchSize) {
        const std::uint32_t id = pendingEquips.back()->getUniqueId();
        // A repeated id is left out of the packet, but its piece is still removed from the queue.
        // The loop therefore shrinks the queue on each pass and must end.
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
        pendingEquips.popBack();
    }
    // A batch given up goes on like an answered one: the rest is still sent and the list redrawn.
    // The move the player chose is finished even when its window closed meanwhile; only the
    // drawing waits for this very window to be listed.
    const auto next = [self = held(), convert, direction] {
        if (!self->pendingEquips.empty()) {
            self->sendBatch(convert, direction);
            return;
        }
        PopupManager::getInstance()->hideLoadingPopup(false);
        // Without conversion the list can be drawn at once. Otherwise drawing waits for the answer
        // to autoConversion, so the list is built from the pieces as they are after it.
        if (!convert) {
            if (TownStoragePopup* storage = stillShown(self)) storage->drawList();
            return;
        }
        PacketManager::Item::autoConversion(
            [self](const char*) {
                if (TownStoragePopup* shown = stillShown(self)) shown->drawList();
            },
            true);
    };
    // The same continuation serves as answer and as failure callback. Its captured reference keeps
    // the window object, and with it the remaining queue, alive between batches.
    PacketManager::Storage::updateEquipmentStorage(direction, ids, convert, [next](const char*) { next(); }, next);
}

void TownStoragePopup::onClick_Count() {
    SoundManager::SoundEffectStart(kWarehouseButtonSound);
    if (selectedTab == 0) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        // The popup is created only when there is a HUD to add it to.
        InventoryBuyPopup* buy = hud != nullptr ? InventoryBuyPopup::create() : nullptr;
        if (buy != nullptr) hud->addPopup(buy, true);
        return;
    }
    PopupManager* popups = PopupManager::getInstance();
    // At the limit the player gets a notice instead of an offer. A setting of zero or less is read
    // as 0, so even an empty base then counts as having reached it.
    if (UserInfo::getInstance().storageBase >= warehouseSettingCount(E_SETTING::STORE_EXTRA_MAX)) {
        popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                               Language::Lang("common_528"), {}, {});
        return;
    }
    popups->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1442"),
                           ZubUtils::format(Language::Lang("common_1450").c_str(), warehouseSettingCount(E_SETTING::STORE_EXTRA_UNIT)),
                           [self = held()] {
                               PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
                               PacketManager::Storage::updateStorageExtra(
                                   [self](const char*) {
                                       PopupManager::getInstance()->hideLoadingPopup(false);
                                       // Only the capacity has changed, so the count alone is
                                       // redrawn and the player's selection is kept.
                                       if (TownStoragePopup* storage = stillShown(self)) storage->drawCount();
                                   },
                                   [] { PopupManager::getInstance()->hideLoadingPopup(false); });
                           },
                           {});
    popups->setAlertButtonYes(Language::Lang("common_407"), E_GOODS::GEM, UserInfo::getInstance().getStoragePrice());
}

platform::Size TownStoragePopup::cellSizeForTable(ZubGridView*) { return kWarehouseCellSize; }

// The grid sizes itself by this number, so a change in the length of listedEquips needs
// reloadData; updateCell is for changes within the same length.
std::int64_t TownStoragePopup::numberOfCellsInTableView(ZubGridView*) {
    return static_cast<std::int64_t>(listedEquips.size());
}

// Fills a reused or new cell. A reused one still shows its former piece, so visibility, lock,
// selection and info icon are all set again on each call.
platform::TableViewCell* TownStoragePopup::tableCellAtIndex(ZubGridView* view, std::int64_t index) {
    platform::TableViewCell* cell = view != nullptr ? view->dequeueCell() : nullptr;
    if (cell == nullptr) cell = platform::TableViewCell::create();
    CellItem* item = warehouseItemOf(cell);
    if (item == nullptr) {
        item = CellItem::create(CellItem::CELLITEM_OWNED, view, nullptr);
        if (item == nullptr) return cell;
        item->setTag(kItemCellTag);
        // The button inside the item must not take the touch itself, so that the tap reaches the
        // cell and arrives in tableCellTouched.
        if (ZubNode::ZubSpriteButton* button = item->getButton()) button->setTouchEnabled(false, false);
        item->setScale(0.75f);
        item->setPosition(kWarehouseCellSize.width / 2.0f, kWarehouseCellSize.height / 2.0f);
        cell->addChild(item);
    }
    // An index without a piece gives a cell with its item hidden, and tableCellTouched ignores
    // such cells. With 12 pieces in rows of five, the last row has 2 pieces and 3 free places.
    if (index < 0 || static_cast<std::size_t>(index) >= listedEquips.size()) {
        item->setVisible(false);
        return cell;
    }
    InfoEquip* piece = listedEquips.at(static_cast<std::size_t>(index));
    item->setVisible(true);
    item->setInfo(piece);
    item->showLock(piece->getLock(), true);
    item->showSelect(true, true);
    item->setSelect(piece->getStorageSelect());
    item->showInfoIcon(detailButton != nullptr && detailButton->getTag() == 1);
    return cell;
}

void TownStoragePopup::tableCellTouched(ZubGridView*, platform::TableViewCell* cell) {
    CellItem* item = warehouseItemOf(cell);
    if (item == nullptr || !item->isVisible()) return;
    // A negative index turns into a huge unsigned value, so the single upper bound check below
    // rejects it as well.
    const auto index = static_cast<std::size_t>(cell->getIdx());
    if (index >= listedEquips.size()) return;
    InfoEquip* piece = listedEquips.at(index);
    if (detailButton != nullptr && detailButton->getTag() == 1) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (hud == nullptr) return;
        // In detail mode a stored piece opens in the small view and a carried one in the full
        // equipment window. The selection stays unchanged either way.
        if (selectedTab == 1) {
            if (MiniEquipPopup* mini = MiniEquipPopup::create()) {
                hud->addPopup(mini, false);
                mini->showPopup(piece, nullptr, MiniEquipPopup::VIEW_OWNED);
            }
        } else if (EquipPopup* equip = EquipPopup::shared()) {
            equip->showPopup(piece, nullptr, EquipPopup::VIEW_FULL, 0);
        }
        return;
    }
    // The mark is kept in the piece, where onClick_Update and reused cells read it. The touched
    // item is updated directly, which spares a refresh of the whole grid.
    piece->setStorageSelect(!piece->getStorageSelect());
    item->setSelect(piece->getStorageSelect());
}

// Greys the item while it is pressed. This is done by hand because the item's own button has its
// touches switched off; tableCellUnhighlight sets the colour back to white, which means no tint.
void TownStoragePopup::tableCellHighlight(ZubGridView*, platform::TableViewCell* cell) {
    if (CellItem* item = warehouseItemOf(cell)) {
        if (ZubNode::ZubSpriteButton* button = item->getButton()) button->setColor(platform::Color3B::GRAY);
    }
}

void TownStoragePopup::tableCellUnhighlight(ZubGridView*, platform::TableViewCell* cell) {
    if (CellItem* item = warehouseItemOf(cell)) {
        if (ZubNode::ZubSpriteButton* button = item->getButton()) button->setColor(platform::Color3B::WHITE);
    }
}
