/*
 * Lets the player pick pieces to spend as cores for one recipe, then crafts a chosen number of the
 * product. Recipe and product decide the candidate list; that list, the selection and the held
 * gold and parts give the counts, which drawCount turns into the make button's state. A press then
 * passes through a count popup and a confirmation to startRun, which sends the selected cores
 * first and the crafts after them, and the closing animation brings up the rewards. The network
 * callbacks look the popup up again through findOpen, since it may have closed while they waited.
 */
#include "ui/making/equip_making_popup.h"

#include <algorithm>
#include <deque>
#include <new>
#include <string>

#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "data/rewards/struct_reward.h"
#include "net/messages/packet_manager_crafting.h"
#include "net/messages/packet_manager_growth.h"
#include "net/messages/packet_manager_offer.h"
#include "net/sound_manager.h"
#include "net/zub_native.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "platform/ui/table_view_cell.h"
#include "scene/game_scene_ui.h"
#include "scene/menu/e_menu.h"
#include "scene/menu/menu_layer.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_grid_view.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/making/lack_of_popups.h"
#include "ui/making/layer_making.h"
#include "ui/making/layer_making_equipment.h"
#include "ui/making/making_equip_rules.h"
#include "ui/making/making_run.h"
#include "ui/node_makers.h"
#include "ui/options/popup_text.h"
#include "ui/popup_manager.h"
#include "ui/popups/count_popup.h"
#include "ui/reward/reward_popup.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kEquipMakingScreen = "EquipMakingPopup";
constexpr const char* kCellName = "itemCell";
const platform::Color3B kShort(255, 106, 73);
const platform::Color3B kEnough(172, 244, 88);
const platform::Color3B kEquipMakingPopupYellow(246, 206, 44);
const platform::Color3B kBrown(94, 72, 50);
const platform::Color3B kRed(255, 0, 0);
const platform::Color3B kToggleText(208, 216, 230);
constexpr int kPartsItem = 501;
constexpr int kRelicPartsItem = 502;
constexpr int kGold = 1;

// Unsigned throughout; a divisor of 0 (or below) gives 0.
std::uint32_t divided(std::uint32_t held, int per) {
    // Whole crafts only: 250 held at 100 each gives 2, and the remaining 50 is dropped.
    return per <= 0 ? 0u : held / static_cast<std::uint32_t>(per);
}

bool selected(const platform::RefVector<InfoEquip>& list, const InfoEquip* piece) {
    // Compares pointers, not contents, so two pieces with the same index and grade are still told
    // apart.
    return std::find(list.begin(), list.end(), piece) != list.end();
}

// Base plus extra slots less the pieces held: 100 + 20 - 118 leaves 2. The sum is widened to a
// signed 64-bit value, so holding more than the capacity comes out negative instead of wrapping.
long long freeBagSlots() {
    const UserInfo& user = UserInfo::getInstance();
    return static_cast<long long>(user.inventoryBase) + user.inventoryExtra - user.getInventoryCount();
}

void refreshCraftingEquipmentView() {
    LayerMaking* crafting = LayerMaking::fromHud();
    if (crafting != nullptr && crafting->getEquipmentView() != nullptr) crafting->getEquipmentView()->drawTapInfo(false);
}

// "(a/b)" style texts: the first number alone takes the colour.
void colourFirst(ZubNode::ZubLabel* label, const std::string& text, std::uint32_t first, const platform::Color3B& colour) {
    // The number passed as first must be the one written at the front of the text, because its
    // digits are what ChangeLabel is given to colour: "(3/5)" goes with 3.
    label->setString(text);
    ZubUtils::ChangeLabel(label, std::to_string(first), colour, false, true);
}

}  // namespace

EquipMakingPopup* EquipMakingPopup::create(InfoMaking* recipe, InfoEquip* product) {
    EquipMakingPopup* popup = initSharedPopup(new (std::nothrow) EquipMakingPopup);
    if (popup == nullptr) return nullptr;
    popup->infoMaking = recipe;
    popup->infoEquip = product;
    return popup;
}

EquipMakingPopup::~EquipMakingPopup() {
    selectEquipList.clear();
    equipList.clear();
}

// Finds the popup by the name that initUI sets. Null means there is no HUD, or no popup of this
// type open under that name, and callers then drop whatever they were about to do to it.
EquipMakingPopup* EquipMakingPopup::findOpen() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? dynamic_cast<EquipMakingPopup*>(hud->getPopup(kName)) : nullptr;
}

// Relic products cost a different parts item from ordinary ones, and a null product counts as
// ordinary. initUI makes the same choice for the icon, so the two must change together or the icon
// and the amount would disagree.
std::uint32_t EquipMakingPopup::partsHeld() const {
    const int item = infoEquip != nullptr && infoEquip->isRelic() ? kRelicPartsItem : kPartsItem;
    return UserInfo::getInstance().getItemCount(item);
}
std::uint32_t EquipMakingPopup::goldHeld() const { return UserInfo::getInstance().getGoods(kGold); }
// Cores already delivered to the recipe. A negative count is raised to 0 before the cast, since -1
// would otherwise turn into 4294967295 and make every core requirement look met.
std::uint32_t EquipMakingPopup::injected() const {
    return infoMaking != nullptr ? static_cast<std::uint32_t>(std::max(0, infoMaking->getDeliveredCoreCount())) : 0u;
}

void EquipMakingPopup::initUI() {
    // findOpen depends on this name; without it the count, confirmation and network callbacks
    // would not find the popup.
    setName(kName);
    const float w = visibleSize.width;
    const float h = visibleSize.height - (ZubNative::IsDeviceiPhoneX() ? 126.0f : 70.0f);
    // Filled before the layout, because the empty-list text below tests it and the reload at the
    // end takes its cell count from it.
    equipList = getDefaultList();
    const int partsItem = infoEquip != nullptr && infoEquip->isRelic() ? kRelicPartsItem : kPartsItem;

    platform::Scale9Sprite* titleBar = ui_nodes::panel("res/ui/common/common_text_bg_14.png", kEquipMakingScreen);
    titleBar->setContentSize(platform::Size(w, h * 0.054f));
    titleBar->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    titleBar->setPosition(w / 2.0f, h);
    addChild(titleBar, 255);
    const platform::Size bar = titleBar->getContentSize();
    ZubNode::ZubLabel* title = popup_text::label(Language::Lang("common_1361"), 32.0f, platform::Color3B::WHITE);
    title->setPosition(bar.width / 2.0f, bar.height / 2.0f);
    titleBar->addChild(title);
    if (auto* close = ZubNode::ZubSpriteButton::create(
            "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem* sender) { onClick_CloseBtn(sender); })) {
        close->setPosition(bar.width - close->getContentSize().width / 2.0f, bar.height / 2.0f);
        titleBar->addChild(close, 255);
    }

    // The information panel takes the upper half; the material block and grid the lower.
    const float lowerTop = h / 2.0f - bar.height;
    if (infoEquip != nullptr) {
        if (CellItem* product = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, [](CellItem*) {})) {
            product->setInfo(infoEquip);
            product->setPosition(w * 0.2f, h * 0.75f);
            addChild(product);
        }
        ZubNode::ZubLabel* name = popup_text::label(infoEquip->getName(), 30.0f, platform::Color3B(247, 245, 235));
        name->setPosition(w * 0.6f, h * 0.8f);
        addChild(name);
    }

    selectAllButton = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_toggle_2.png", [this](ZubNode::ZubButtonItem* sender) { onClick_SelectAllBtn(sender); });
    if (selectAllButton != nullptr) {
        selectAllButton->setName("SELECT_ALL");
        // The tag holds the toggle's state: at 0 the next press selects every candidate, at 1 it
        // clears the selection.
        selectAllButton->setTag(0);
        selectAllButton->setContentSize(platform::Size(130.0f, 60.0f));
        selectAllButton->setTextureSize(platform::Size(130.0f, 60.0f));
        selectAllButton->setPosition(85.0f, lowerTop);
        ZubNode::ZubLabel* label = popup_text::label(Language::Lang("common_2304"), 24.0f, kToggleText);
        label->setPosition(65.0f, 30.0f);
        selectAllButton->addChild(label);
        addChild(selectAllButton);
    }
    expectLabel = popup_text::label(ZubUtils::format(Language::Lang("common_2755").c_str(), 0), 28.0f,
                                    platform::Color3B::WHITE);
    expectLabel->setBBCode(true);
    expectLabel->setPosition(w * 0.4f, lowerTop);
    addChild(expectLabel);
    if (infoMaking != nullptr) {
        // Material slot 1 of a recipe is its core, the piece that the listed candidates must
        // match. The text stays empty when the tables have no such piece.
        const InfoEquip* core = GameManager::getInstance().equipment().GetEquip(infoMaking->getMaterialIdx(1));
        ZubNode::ZubLabel* coreName =
            popup_text::label(core != nullptr ? core->getName() : std::string(), 26.0f, kEquipMakingPopupYellow);
        coreName->setPosition(w * 0.65f, lowerTop);
        addChild(coreName);
    }
    coreCountLabel = popup_text::label("0/0", 26.0f, platform::Color3B::WHITE);
    coreCountLabel->setBBCode(true);
    coreCountLabel->setPosition(w * 0.88f, lowerTop);
    addChild(coreCountLabel);

    // The grid hangs from 40 below lowerTop and is lowerTop - 265 high, so its bottom edge lies at
    // y 225, above the material lines placed at 170 and the make button at 70.
    const platform::Size gridArea(w - 40.0f, lowerTop - 230.0f);
    // Set before the grid is created, because cellSizeForTable divides this width among the
    // columns. The lower bound of 1 on the next line keeps the grid's height positive on a short
    // screen.
    gridWidth = gridArea.width - 40.0f;
    grid = ZubGridView::create(this, platform::Size(gridWidth, std::max(1.0f, gridArea.height - 35.0f)), columnCount);
    if (grid != nullptr) {
        grid->setDelegate(this);
        grid->setVerticalFillOrder(ZubGridView::VerticalFillOrder::TOP_DOWN);
        grid->setDirection(platform::ScrollView::Direction::VERTICAL);
        grid->setIgnoreAnchorPointForPosition(false);
        grid->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        grid->setPosition(w / 2.0f, lowerTop - 40.0f);
        addChild(grid);
    }
    if (equipList.empty()) {
        emptyLabel = popup_text::label(Language::Lang("common_2471"), 30.0f, platform::Color3B::WHITE);
        emptyLabel->setPosition(w / 2.0f, lowerTop - 40.0f - gridArea.height / 2.0f);
        addChild(emptyLabel);
    }

    // Builds one box with its icon and returns only the label, which drawCount rewrites with held
    // and wanted amounts. The "0/0" text is a placeholder until then.
    const auto materialLine = [&](const std::string& icon, float x) {
        platform::Scale9Sprite* box = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_texgbg.png", kEquipMakingScreen);
        box->setContentSize(platform::Size(w * 0.44f, 50.0f));
        box->setPosition(x, 170.0f);
        addChild(box);
        platform::Sprite* sprite = ui_nodes::sprite(icon, kEquipMakingScreen);
        sprite->setScale(0.9f);
        sprite->setPosition(0.0f, 25.0f);
        box->addChild(sprite);
        ZubNode::ZubLabel* label = popup_text::label("0/0", 26.0f, platform::Color3B::WHITE);
        label->setBBCode(true);
        label->setPosition(w * 0.22f, 25.0f);
        box->addChild(label);
        return label;
    };
    partsLabel = materialLine(GameManager::GetItemIconPath(partsItem, false), w * 0.26f);
    goldLabel = materialLine("res/icon/goods/gold_s.png", w * 0.74f);

    // One button serves all three make states; drawCount changes its text and onClick_MakeBtn its
    // effect. If the button cannot be created makeLabel is not set here, which is why drawCount
    // tests it before writing.
    if (auto* make = ZubNode::ZubSpriteButton::create(
            "res/ui/common/common_btn_1.png", [this](ZubNode::ZubButtonItem* sender) { onClick_MakeBtn(sender); })) {
        make->setName("MAKE");
        make->setContentSize(platform::Size(180.0f, 100.0f));
        make->setTextureSize(platform::Size(180.0f, 100.0f));
        make->setPosition(w / 2.0f, 70.0f);
        makeLabel = popup_text::label(Language::Lang("common_1361"), 36.0f, platform::Color3B::WHITE);
        makeLabel->setPosition(90.0f, 55.0f);
        make->addChild(makeLabel);
        addChild(make);
    }

    // Stays hidden until finishRun plays it. Its listeners capture this directly because the
    // skeleton is a child of the popup, and its order of 1000 draws it over the title bar's 255.
    craftSkeleton = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/spine_craft.json",
                                                                    "res/ui/effect/spine_craft.atlas", 1.0f);
    if (craftSkeleton != nullptr) {
        craftSkeleton->setVisible(false);
        craftSkeleton->setPosition(w / 2.0f, 0.7f * h);
        craftSkeleton->setEventListener(
            [this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) { spineEventListener(entry, event); });
        craftSkeleton->setCompleteListener([this](platform::TrackEntry* entry) { spineCompleteListener(entry); });
        addChild(craftSkeleton, 1000);
    }
    if (grid != nullptr) grid->reloadData();
    // Comes last because it writes to the labels created above and sets the first make state.
    drawCount();
}

// Collects the pieces that may be spent as cores. The result is a fresh list each time, so it
// reflects the holdings at the moment of the call; it is empty when recipe or product is null.
platform::RefVector<InfoEquip> EquipMakingPopup::getDefaultList() const {
    std::vector<InfoEquip*> kept;
    if (infoMaking != nullptr && infoEquip != nullptr) {
        const int coreIdx = infoMaking->getMaterialIdx(1);
        const float gradeLimit = GameManager::GetSettingValue(E_SETTING::EQUIP_LIMIT_LEVOL);
        for (InfoEquip* piece : UserInfo::getInstance().getEquip()) {
            // A piece qualifies only if it is the recipe's core, does not exceed the grade limit,
            // is not worn, locked or in storage, and shares the product's main type. Dropping one
            // of these tests would offer the player a piece that is in use or protected.
            if (piece->getIndex() == coreIdx && static_cast<float>(piece->getGrade()) <= gradeLimit &&
                piece->getWearer() <= 0 && !piece->getLock() && !piece->getStorage() &&
                piece->getMainType() == infoEquip->getMainType()) {
                kept.push_back(piece);
            }
        }
    }
    // Highest grade first, then highest rare level: grade 5 with rare level 1 comes before grade 4
    // with rare level 3. Pieces equal in both have no fixed order, as std::sort is not stable.
    std::sort(kept.begin(), kept.end(), [](const InfoEquip* a, const InfoEquip* b) {
        if (a->getGrade() != b->getGrade()) return a->getGrade() > b->getGrade();
        return a->getRareLevel() > b->getRareLevel();
    });
    platform::RefVector<InfoEquip> list;
    for (InfoEquip* piece : kept) list.pushBack(piece);
    return list;
}

// The scarcest of gold, parts and cores sets the count; getExp is read here as the parts one craft
// costs. With 5000 gold at 1000, 120 parts at 50, and 1 delivered plus 6 given cores at 2, the
// limits are 5, 2 and 3, so the result is 2. A cost of 0 or less makes its limit, and so the whole
// count, 0.
std::uint32_t EquipMakingPopup::countFor(std::size_t cores) const {
    if (infoMaking == nullptr) return 0;
    return std::min({divided(goldHeld(), infoMaking->getPrice()), divided(partsHeld(), infoMaking->getExp()),
                     divided(injected() + static_cast<std::uint32_t>(cores), infoMaking->getMaterialCount(1))});
}
// Counts only the selected pieces, so it is the number the player can craft with the present
// choice.
std::uint32_t EquipMakingPopup::getExpectMakingCount() const { return countFor(selectEquipList.size()); }
// Counts every candidate, as if all were selected. drawCount only asks whether it is above 0, to
// tell a real shortage from a selection that is merely too small.
std::uint32_t EquipMakingPopup::getCanMakeOneCount() const { return countFor(equipList.size()); }

// Recomputes every figure and the make state from current holdings, so it has to run after each
// change to the selection, the candidates or the holdings. It does nothing without a recipe or
// before the labels exist.
void EquipMakingPopup::drawCount() {
    if (infoMaking == nullptr || coreCountLabel == nullptr) return;
    const auto need = static_cast<std::uint32_t>(std::max(0, infoMaking->getMaterialCount(1)));
    const std::uint32_t cores = injected() + static_cast<std::uint32_t>(selectEquipList.size());
    colourFirst(coreCountLabel, ZubUtils::format("(%u/%u)", cores, need), cores, cores < need ? kShort : kEnough);

    const std::uint32_t n = getExpectMakingCount();
    colourFirst(expectLabel, ZubUtils::format(Language::Lang("common_2755").c_str(), n), n, kEquipMakingPopupYellow);
    // With nothing craftable yet, the costs of a single craft are shown instead of zeros. At a
    // price of 1000, a count of 3 asks for 3000 gold and a count of 0 still shows 1000.
    const std::uint32_t m = n == 0 ? 1u : n;

    const std::uint32_t partsWanted = m * static_cast<std::uint32_t>(std::max(0, infoMaking->getExp()));
    const std::uint32_t parts = partsHeld();
    colourFirst(partsLabel, ZubUtils::format("%u / %u", parts, partsWanted), parts, parts < partsWanted ? kShort : kEnough);
    const std::uint32_t goldWanted = m * static_cast<std::uint32_t>(std::max(0, infoMaking->getPrice()));
    const std::uint32_t gold = goldHeld();
    colourFirst(goldLabel, ZubUtils::format("%u / %u", gold, goldWanted), gold, gold < goldWanted ? kShort : kEnough);

    // A full bag is tested first, so it wins over missing materials. The ready state is judged on
    // all candidates rather than on the selection, and can therefore hold while the expected count
    // is still 0.
    if (freeBagSlots() == 0) {
        makeState = MAKE_BAG_FULL;
        if (makeLabel != nullptr) makeLabel->setString(Language::Lang("common_2756"));
    } else if (getCanMakeOneCount() > 0) {
        makeState = MAKE_READY;
        if (makeLabel != nullptr) makeLabel->setString(Language::Lang("common_1361"));
    } else {
        makeState = MAKE_SHORT;
        if (makeLabel != nullptr) makeLabel->setString(Language::Lang("common_2736"));
    }
}

// Reloading makes each shown cell read its piece and selection mark again; use it when the lists
// change as a whole, and drawCount alone when one cell was touched.
void EquipMakingPopup::redraw() {
    if (grid != nullptr) grid->reloadData();
    drawCount();
}

platform::Size EquipMakingPopup::cellSizeForTable(ZubGridView*) {
    // Splits the grid's width evenly: 640 over 5 columns gives cells 128 wide. The test avoids
    // dividing by a column count of 0.
    return platform::Size(columnCount > 0 ? gridWidth / static_cast<float>(columnCount) : 0.0f, cellHeight);
}

std::int64_t EquipMakingPopup::numberOfCellsInTableView(ZubGridView*) {
    return static_cast<std::int64_t>(equipList.size());
}

// Reuses a cell the grid hands back and builds the item inside only when it is missing. A reused
// item still shows its former piece, so piece, tag, mark and shade are all set again for the new
// index.
platform::TableViewCell* EquipMakingPopup::tableCellAtIndex(ZubGridView* view, std::int64_t index) {
    platform::TableViewCell* cell = view != nullptr ? view->dequeueCell() : nullptr;
    CellItem* item = cell != nullptr ? dynamic_cast<CellItem*>(cell->getChildByName(kCellName)) : nullptr;
    if (cell == nullptr) cell = platform::TableViewCell::create();
    if (item == nullptr) {
        item = CellItem::create(CellItem::CELLITEM_OWNED, view, [this](CellItem* touched) { onClick_Cell(touched); });
        if (item == nullptr) return cell;
        item->setName(kCellName);
        if (ZubNode::ZubSpriteButton* button = item->getButton()) button->setScale(0.75f);
        item->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        item->setPosition(cellSizeForTable(view).width / 2.0f, cellHeight / 2.0f - 10.0f);
        cell->addChild(item);
    }
    // An index outside the list returns the cell without assigning a piece, so equipList is not
    // read out of range.
    if (index < 0 || static_cast<std::size_t>(index) >= equipList.size()) return cell;
    InfoEquip* piece = equipList.at(static_cast<std::size_t>(index));
    item->setInfo(piece);
    // onClick_Cell finds the piece through this tag, so the grid must be reloaded whenever
    // equipList changes; otherwise a tap could pick the piece that has moved to the old index.
    item->setTag(static_cast<int>(index));
    item->showSelect(true, true);
    item->setSelect(false);
    item->showBlind(false);
    // The mark comes from selectEquipList, not from the cell, so a selection survives scrolling
    // and reloading.
    if (selected(selectEquipList, piece)) {
        item->setSelect(true);
        item->showBlind(true);
    }
    return cell;
}

// Null when there is no grid, when the grid has no cell for the index, or when that cell holds no
// item.
CellItem* EquipMakingPopup::shownCell(std::size_t index) const {
    platform::TableViewCell* cell = grid != nullptr ? grid->cellAtIndex(static_cast<std::int64_t>(index)) : nullptr;
    return cell != nullptr ? dynamic_cast<CellItem*>(cell->getChildByName(kCellName)) : nullptr;
}

void EquipMakingPopup::onClick_CloseBtn(ZubNode::ZubButtonItem*) { hidePopup(); }

// Toggles the touched piece. The cell's mark still shows the old state while the list is updated,
// and is flipped only afterwards; reversing that order would remove pieces that should be added.
// Taps with a tag outside the list are ignored.
void EquipMakingPopup::onClick_Cell(CellItem* cell) {
    if (cell == nullptr || cell->getTag() < 0 || static_cast<std::size_t>(cell->getTag()) >= equipList.size()) return;
    InfoEquip* piece = equipList.at(static_cast<std::size_t>(cell->getTag()));
    if (cell->getSelect()) {
        selectEquipList.eraseObject(piece);
    } else {
        selectEquipList.pushBack(piece);
    }
    const bool now = !cell->getSelect();
    cell->setSelect(now);
    cell->showBlind(now);
    drawCount();
}

void EquipMakingPopup::onClick_SelectAllBtn(ZubNode::ZubButtonItem*) {
    if (selectAllButton == nullptr) return;
    if (selectAllButton->getTag() != 0) {
        selectAllButton->setTag(0);
        selectEquipList.clear();
    } else {
        selectAllButton->setTag(1);
        // Takes the list afresh from the holdings. It yields the same piece pointers the grid
        // shows, so the pointer comparison in tableCellAtIndex marks them all.
        selectEquipList = getDefaultList();
    }
    redraw();
}

// Acts on the state left by the last drawCount: a full bag gives an alert, a shortage opens the
// missing-materials popup, and only the ready state goes on to choosing a count.
void EquipMakingPopup::onClick_MakeBtn(ZubNode::ZubButtonItem*) {
    PopupManager* popups = PopupManager::getInstance();
    if (makeState == MAKE_BAG_FULL) {
        popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                               Language::Lang("common_292"), {}, {});
        return;
    }
    if (makeState == MAKE_SHORT) {
        showNeedMaterialsPopup();
        return;
    }
    bool warning = false;
    // One rare core or relic in the selection is enough for the warning. The cast to unsigned
    // folds two tests into one: -1 becomes a huge number and fails the comparison with 2, just as
    // larger types do.
    for (InfoEquip* piece : selectEquipList) {
        // Core types 0 and 1 are the rare cores the player should not spend unawares; -1 is none.
        if (static_cast<unsigned>(static_cast<int>(piece->getCoreType())) < 2u || piece->isRelic()) {
            warning = true;
            break;
        }
    }
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    // Captures only the warning flag and finds the popup again when the count is chosen, since the
    // player may have closed it by then.
    CountPopup* count = CountPopup::create([warning](int chosen) {
        EquipMakingPopup* opened = findOpen();
        if (opened == nullptr) return;
        PopupManager* alerts = PopupManager::getInstance();
        // drawCount only tells whether the bag is full, so the chosen number is checked here: with
        // 3 free slots, choosing 5 stops with an alert.
        if (freeBagSlots() < chosen) {
            alerts->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                                   Language::Lang("common_292"), {}, {});
            return;
        }
        // Kept on the popup because the confirmation's callback receives no argument; sendMake
        // reads it from there.
        opened->makeCount = chosen;
        alerts->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"), Language::Lang("common_2467"),
                               warning ? Language::Lang("common_2469") : std::string(), kRed,
                               [] {
                                   if (EquipMakingPopup* again = findOpen()) again->startRun();
                               },
                               {});
    });
    if (count == nullptr) return;
    hud->addPopup(count, true);
    // Based on the selection, so the slider cannot offer more than the chosen cores, gold and
    // parts cover. It is both the first number shown and the slider's upper end.
    const std::uint32_t expected = getExpectMakingCount();
    if (count->getTitleLabel() != nullptr) count->getTitleLabel()->setString(Language::Lang("common_2468"));
    if (count->getConfirmButton() != nullptr) count->getConfirmButton()->setText(Language::Lang("common_867"), 0.0f);
    if (infoEquip != nullptr) {
        count->setNameText(infoEquip->getName(), 230.0f);
        count->setIcon(GameManager::GetEquipIconPath(infoEquip->getResourceIndex()), 0.7f);
    }
    if (count->getCountLabel() != nullptr) count->getCountLabel()->setString(std::to_string(expected));
    count->setSliderMaximum(static_cast<int>(expected));
}

// Runs one crafting round: deliver the selected cores if there are any, then craft, then finish.
// Results of an earlier round are cleared first, or they would appear again among the rewards.
void EquipMakingPopup::startRun() {
    makeResultList.clear();
    PopupManager::getInstance()->showLoadingPopup(false, 0);
    // Shared by both paths below. If the popup has closed by the end of the run, the animation is
    // skipped but the crafting view behind it is still refreshed.
    const auto finished = [] {
        if (EquipMakingPopup* opened = findOpen()) {
            opened->finishRun();
        } else {
            refreshCraftingEquipmentView();
        }
    };
    // With nothing selected there is nothing to deliver, and the crafts draw on cores delivered
    // earlier.
    if (selectEquipList.empty()) {
        sendMake(finished);
        return;
    }
    sendInject([finished] {
        EquipMakingPopup* opened = findOpen();
        if (opened == nullptr) return;
        // Shown again because sendInject's answer has just hidden the loading popup, and the
        // crafts still have to be sent.
        PopupManager::getInstance()->showLoadingPopup(false, 0);
        opened->sendMake(finished);
    });
}

// Delivers the selected pieces to the recipe by their unique ids, and calls done only once the
// answer has arrived and the popup is still open.
void EquipMakingPopup::sendInject(std::function<void()> done) {
    if (infoMaking == nullptr) return;
    std::vector<std::uint32_t> ids;
    for (InfoEquip* piece : selectEquipList) ids.push_back(piece->getUniqueId());
    PacketManager::Growth::updateUserEquipmentCore(*infoMaking, ids, [done](const char*) {
        // Hidden before the popup is looked up, so the loading screen goes away even when the
        // popup has closed meanwhile.
        PopupManager::getInstance()->hideLoadingPopup(false);
        EquipMakingPopup* opened = findOpen();
        if (opened == nullptr) return;
        // countFor adds the selection to the delivered cores, so pieces left selected after
        // delivery would count twice. The candidates are then rebuilt from the current holdings
        // before the grid reads them.
        opened->selectEquipList.clear();
        opened->equipList = opened->getDefaultList();
        opened->redraw();
        if (done) done();
    });
}

void EquipMakingPopup::sendMake(std::function<void()> done) {
    if (infoMaking == nullptr) return;
    // The same recipe is queued once per craft, so a count of 3 gives three entries with one
    // pointer. A count below 1 still queues one craft.
    const std::deque<InfoMaking*> queue(static_cast<std::size_t>(std::max(1, makeCount)), infoMaking);
    auto run = making_run::Run::create(
        queue, {},
        [](InfoMaking&, std::int32_t uniqueId) {
            // Runs for each piece made and answers false once the popup has closed, as there is
            // nowhere left to record the result.
            EquipMakingPopup* opened = findOpen();
            if (opened == nullptr) return false;
            opened->makeResultList.push_back(uniqueId);
            opened->redraw();
            // Counts the remaining crafts down and stops at 0, so it never turns negative.
            if (opened->makeCount >= 1) --opened->makeCount;
            return true;
        },
        [done] {
            PopupManager::getInstance()->hideLoadingPopup(false);
            if (done) done();
        },
        &making_run::abandonToCraftingTab);
    run->setCountdown(true);
    run->start();
}

void EquipMakingPopup::finishRun() {
    // The animation is not looped, which matters: spineCompleteListener ignores looping entries,
    // and the reward popup is opened from there.
    if (craftSkeleton != nullptr) {
        craftSkeleton->setAnimation(1, "animation", false);
        craftSkeleton->setVisible(true);
    }
    refreshCraftingEquipmentView();
    drawCount();
}

void EquipMakingPopup::spineEventListener(platform::TrackEntry*, const platform::SkeletonEvent& event) {
    // The animation data chooses the sound: the event's string is appended to the sound folder,
    // and events with other names are ignored.
    if (event.name == "sound") SoundManager::SoundEffectStart("sound/ui/" + event.stringValue);
}

// Ends the round once the animation has played through. It hides the skeleton, then shows the
// pieces gathered in makeResultList.
void EquipMakingPopup::spineCompleteListener(platform::TrackEntry* entry) {
    if (entry == nullptr || entry->getLoop()) return;
    if (craftSkeleton != nullptr) craftSkeleton->setVisible(false);
    RewardPopup* rewards = RewardPopup::shared();
    // The reward popup is shared, so entries from an earlier use are removed before the new pieces
    // are added.
    if (rewards != nullptr) rewards->clearList();
    making_run::addMadePieces(rewards, makeResultList);
    making_run::reportMadeKind(infoEquip != nullptr ? infoEquip->getMainType() : 0);
    if (rewards != nullptr) rewards->showPopup(Language::Lang("common_1263"), "", RewardPopup::TYPE_COLLECT, kBrown);
}

void EquipMakingPopup::showNeedMaterialsPopup() {
    if (infoMaking == nullptr) return;
    // Amounts reserved elsewhere in crafting do not count as available here. With 80 parts held,
    // 50 of them reserved and a cost of 40, only 30 are free and parts are reported short.
    const making_equip::Reserved claimed = making_equip::reserved();
    // Shortages are judged for a single craft and with every candidate counted, selected or not.
    // The signed 64-bit sums let a reservation larger than the holdings give a negative amount
    // instead of wrapping.
    const long long cores = static_cast<long long>(injected()) + static_cast<long long>(equipList.size());
    const bool coreShort = infoMaking->getMaterialCount(1) > cores;
    const bool partsShort = infoMaking->getExp() > static_cast<long long>(partsHeld()) - claimed.stones;
    const bool goldShort = infoMaking->getPrice() > static_cast<long long>(goldHeld()) - claimed.goods;
    GameSceneUI* hud = GameSceneUI::getInstance();
    auto* lack =
        hud != nullptr ? dynamic_cast<LackOfMaterialListPopup*>(hud->getPrebuilt("LackOfMaterialListPopup")) : nullptr;
    // Without a HUD, or without a prebuilt popup of the expected type, nothing is shown.
    if (lack == nullptr) return;
    lack->showPopup(Language::Lang("common_2734"), coreShort, partsShort, goldShort, infoMaking, infoEquip,
                    [this] { hidePopup(); });
}
