/*
 * Fills the equipment view with recipe cells, filters and lays them out, and runs the craft and
 * inject selections. initEquipScrollView sorts the recipes into one cell list per tab; after that
 * drawTapInfo redraws the whole current tab, and drawList alone decides which of its cells are
 * visible and where they stand. The selecting flag switches drawList between the full list and the
 * checkbox list, so it has to be set or cleared before a redraw. Reserved counts live in
 * UserInfo's makingCheckMap, which enables the go button and feeds the injections. An injection
 * runs from onClick_GoMake through startInject and sendInject to injectEnded.
 */
#include "features/crafting/layer_making_equipment.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "equipment_generated.h"
#include "features/crafting/cell_making_equip.h"
#include "features/crafting/layer_making.h"
#include "features/crafting/making_equip_rules.h"
#include "features/crafting/making_nodes.h"
#include "features/crafting/making_run.h"
#include "features/crafting/making_selection_bar.h"
#include "features/inventory/layer_inven.h"
#include "net/messages/packet_manager_growth.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/initialised_node.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The reply that sendInject counts as success; any other result is kept as a failure.
constexpr int kInjectDone = 127;
// From this material grade upwards onClick_GoMake adds a red warning line to its question.
constexpr int kInjectWarnedGrade = 5;
// Tabs 4 and 5 have their own unselected picture and count kRelicPartsItem stones; tabs 0 to 3
// count kPartsItem.
constexpr int kFirstRelicEquipTab = 4;
constexpr int kEquipCellsPerRow = 3;
constexpr const char* kEquipTabOnImage = "res/ui/common/common_tap_on.png";
constexpr platform::Color3B kEquipTabOffText{169, 178, 193};

const char* equipTabOffImage(int tab) {
    return tab >= kFirstRelicEquipTab ? "res/ui/common/common_tap_off_1.png"
                                      : "res/ui/common/common_tap_off.png";
}

// Controls whose creation failed are null, so these two helpers let the redraw code skip them.
template <class Button>
void showEquipControl(Button* button, bool shown) {
    if (button != nullptr) button->setVisible(shown);
}
template <class Button>
void enableEquipControl(Button* button, bool enabled) {
    if (button != nullptr) button->setEnabled(enabled);
}

// A cell without a product suits no class; otherwise the product's sub type decides.
bool cellSuitsClass(const CellMakingEquip* cell, int classFilter) {
    return cell->getProduct() != nullptr &&
           GameManager::IsEquipClassEnable(cell->getProduct()->getSubType(), classFilter);
}

}  // namespace

LayerMakingEquipment* LayerMakingEquipment::create() { return initialisedNode(new LayerMakingEquipment); }

// Empties the cell lists from the last tab to the first while the other members still exist, since
// members are destroyed only after this body.
LayerMakingEquipment::~LayerMakingEquipment() {
    for (int tab = kTabs - 1; tab >= 0; --tab) cells[static_cast<std::size_t>(tab)].clear();
}

// Returns a reference, so it cannot answer a bad index with null as the getters below do: it
// clamps instead, and -1 gives tab 0 while 9 gives tab 5.
const platform::RefVector<CellMakingEquip>& LayerMakingEquipment::getCells(int tab) const {
    return cells.at(static_cast<std::size_t>(std::clamp(tab, 0, kTabs - 1)));
}
platform::ScrollView* LayerMakingEquipment::getScrollView(int tab) const {
    return tab >= 0 && tab < kTabs ? scrollViews[static_cast<std::size_t>(tab)] : nullptr;
}
ZubNode::ZubSpriteButton* LayerMakingEquipment::getTabButton(int tab) const {
    return tab >= 0 && tab < kTabs ? tabButtons[static_cast<std::size_t>(tab)] : nullptr;
}
platform::LayerColor* LayerMakingEquipment::getLockCover(int tab) const {
    return tab >= 0 && tab < kTabs ? lockCovers[static_cast<std::size_t>(tab)] : nullptr;
}
platform::Sprite* LayerMakingEquipment::getTabAlarm(int tab) const {
    return tab >= 0 && tab < kTabs ? tabAlarms[static_cast<std::size_t>(tab)] : nullptr;
}
ZubNode::ZubSpriteButton* LayerMakingEquipment::getSortEntry(int filter) const {
    return filter >= 0 && filter < kClasses ? sortEntries[static_cast<std::size_t>(filter)] : nullptr;
}

// Needs the scroll views that initUI creates, because each cell is added straight to its tab's
// container. The cell is also kept in the tab's list, in the order of the recipe table.
void LayerMakingEquipment::initEquipScrollView() {
    for (InfoMaking* recipe : GameManager::getInstance().equipment().GetMakingEquip().records()) {
        if (recipe == nullptr) continue;
        InfoEquip* product = making_equip::productOf(*recipe);
        // A recipe without a product of slot types 1 to 6 has no tab to sit in.
        if (product == nullptr || product->getMainType() < 1 || product->getMainType() > kTabs) {
            platform::Log::warning(ZubUtils::format(
                "equipment recipe %d: no product of a slot type 1 to 6; not listed", recipe->getResultIdx()));
            continue;
        }
        CellMakingEquip* cell = CellMakingEquip::create(this);
        if (cell == nullptr) continue;
        // Slot types count from 1 and tabs from 0, so a product of type 3 lands in tab 2.
        const auto tab = static_cast<std::size_t>(product->getMainType() - 1);
        cell->setInfo(recipe, product);
        cell->setScrollView(scrollViews[tab]);
        cells[tab].pushBack(cell);
        scrollViews[tab]->getContainer()->addChild(cell);
    }
}

// The flag is ignored: the tab and class filter chosen earlier stay, and everything that depends
// on them is drawn again.
void LayerMakingEquipment::show(bool) {
    setVisible(true);
    drawTapInfo(true);
    isVisibleAlarms();
    drawSortList();
    infoPanel->setVisible(false);
}

void LayerMakingEquipment::hide() {
    if (sortList->isVisible()) hideSortList();
    // A visible cancel button is taken as the sign of a running selection. Going through its
    // handler also redraws the list and plays the tap sound.
    if (cancelButton != nullptr && cancelButton->isVisible()) onClick_CancelMake(cancelButton);
}

// Cores already delivered count towards the pieces needed. A recipe that needs 5 pieces passes
// this part with 2 delivered and 3 free ones, and fails with 2 and 2. The price must be payable as
// well, and getExp is the number of stones required.
bool LayerMakingEquipment::isMakingEquipCheck(InfoMaking* recipe) {
    if (recipe == nullptr) return false;
    const long long supply =
        static_cast<long long>(recipe->getDeliveredCoreCount()) + making_equip::freePieceCount(*recipe);
    return supply >= recipe->getMaterialCount(1) && making_equip::paysPrice(*recipe) &&
           making_equip::ownedStones(*recipe) >= recipe->getExp();
}

// Looks at all cells of all tabs whatever the class filter says, so a dot can stand for a recipe
// that the filter hides. The first craftable recipe settles a tab.
bool LayerMakingEquipment::isVisibleAlarms() {
    bool any = false;
    for (std::size_t tab = 0; tab < kTabs; ++tab) {
        tabAlarms[tab]->setVisible(false);
        for (CellMakingEquip* cell : cells[tab]) {
            InfoMaking* recipe = cell->getRecipe();
            // The price is tested first, so a recipe the player cannot pay is dropped before its
            // free pieces are counted.
            if (!making_equip::paysPrice(*recipe) || !isMakingEquipCheck(recipe))
                continue;
            tabAlarms[tab]->setVisible(true);
            any = true;
            break;
        }
    }
    return any;
}

// Puts all six tabs into their unselected look first and then dresses the current one, so no
// earlier selection has to be remembered. The flag is ignored.
void LayerMakingEquipment::drawTapInfo(bool) {
    const bool reserved = !UserInfo::getInstance().makingCheckMap.empty();
    enableEquipControl(goMakeButton, reserved);
    for (int k = 0; k < kTabs; ++k) {
        const auto tab = static_cast<std::size_t>(k);
        if (tabButtons[tab] != nullptr) tabButtons[tab]->setTexture(equipTabOffImage(k), kEquipTabOnImage);
        if (tabLabels[tab] != nullptr) tabLabels[tab]->setColor(kEquipTabOffText);
        contentNodes[tab]->setVisible(false);
        scrollViews[tab]->setVisible(false);
        // Tab locks are consecutive: tab 0 asks for lock 33 and tab 5 for lock 38. A true answer
        // means the tab is open, so the cover is hidden.
        lockCovers[tab]->setVisible(!ContentLocks::CheckContentLockIdx(kFirstTabLock + k));
    }
    const auto current = static_cast<std::size_t>(currentTab);
    contentNodes[current]->setVisible(true);
    scrollViews[current]->setVisible(true);
    if (tabButtons[current] != nullptr)
        tabButtons[current]->setTexture(kEquipTabOnImage, kEquipTabOnImage, kEquipTabOnImage);
    if (tabLabels[current] != nullptr) tabLabels[current]->setColor(making_nodes::kLightText);
    drawList(false);
    initMakeCntOfAllCells();
    // Comes after initMakeCnt has run on the cells, since it also sets the go button from the
    // selection map as it stands then.
    drawCanMakingCount();
    showEquipControl(sortButton, true);
    topBar->setVisible(true);
    // Runs for the whole tab, including cells the class filter hides, so those are up to date when
    // the filter changes.
    for (CellMakingEquip* cell : cells[current]) cell->drawInfo(true);
    // The bar is anchored at its bottom edge, so position plus height is its top: 5 + 120 = 125,
    // where the scroll views begin.
    bottomShadow->setPosition(getContentSize().width / 2,
                              bottomBar->getPositionY() + bottomBar->getContentSize().height);
    bottomBar->setVisible(true);
    const int stone =
        currentTab >= kFirstRelicEquipTab ? making_equip::kRelicPartsItem : making_equip::kPartsItem;
    stoneIcon->setTexture(GameManager::GetItemIconPath(stone, false));
    if (stoneCountLabel != nullptr)
        stoneCountLabel->setString(std::to_string(UserInfo::getInstance().getItemCount(stone)));
}

// Works on a copy of the current tab's list, so sorting never changes the stored order. Outside a
// selection it shows every cell of the class, sorted; during one it shows the eligible cells with
// checkboxes, in table order. Crafting accepts recipes that can be made now, injecting those whose
// cell reports isHaveCore.
void LayerMakingEquipment::drawList(bool) {
    const auto current = static_cast<std::size_t>(currentTab);
    std::vector<CellMakingEquip*> listed(cells[current].begin(), cells[current].end());
    const bool craft = isCraftMode();
    if (!selecting) {
        // Craftable first, then by product index.
        std::vector<std::pair<bool, CellMakingEquip*>> keyed;
        // The craftable test is done once per cell before sorting, which keeps the comparison
        // cheap and its answers the same throughout the sort.
        for (CellMakingEquip* cell : listed) keyed.emplace_back(isMakingEquipCheck(cell->getRecipe()), cell);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
            // With craftable products 30 and 20 and an uncraftable 10, the order becomes 20, 30,
            // 10.
            if (a.first != b.first) return a.first;
            return a.second->getRecipe()->getResultIdx() < b.second->getRecipe()->getResultIdx();
        });
        for (std::size_t i = 0; i < keyed.size(); ++i) listed[i] = keyed[i].second;
    }
    std::vector<CellMakingEquip*> shown;
    for (CellMakingEquip* cell : listed) {
        // Every cell starts hidden and without a checkbox, so one skipped below cannot keep its
        // look from the previous draw.
        cell->hideCheckBox();
        cell->setVisible(false);
        if (!cellSuitsClass(cell, classFilter)) continue;
        if (!selecting) {
            cell->setVisible(true);
            cell->drawCanMakeCount();
        } else {
            const bool eligible = craft ? isMakingEquipCheck(cell->getRecipe()) : cell->isHaveCore();
            if (!eligible) continue;
            cell->showCheckBox();
            cell->setVisible(true);
        }
        shown.push_back(cell);
    }
    const int n = static_cast<int>(shown.size());
    const float width = getContentSize().width;
    // Whole-number division counts the started rows: 7 cells give 6 / 3 + 1 = 3 rows and a height
    // of 3 * 330 + 70 = 1060. An empty list gets a fixed 400.
    const float height =
        n == 0 ? 400.0f : static_cast<float>((n - 1) / kEquipCellsPerRow + 1) * kCellRowHeight + 70;
    platform::ScrollView* scroll = scrollViews[current];
    scroll->setContainerSize(platform::Size(width, height));
    // The scroll position is not kept across redraws; it returns to the minimum offset once the
    // container has its new size.
    scroll->setContentOffset(scroll->getMinContainerOffset(), false);
    const auto whole = static_cast<float>(static_cast<int>(width));
    const auto top = static_cast<float>(static_cast<int>(height - 165));
    for (int i = 0; i < n; ++i) {
        const float column = static_cast<float>(i % kEquipCellsPerRow);
        const float row = static_cast<float>(i / kEquipCellsPerRow);
        // The columns stand at 0.18, 0.50 and 0.82 of the width. In a container 1060 high, top is
        // 895, so the rows stand at 875, 545 and 215; cell 4 is in the second column of the second
        // row.
        shown[static_cast<std::size_t>(i)]->setPosition((column * 0.32f + 0.18f) * whole,
                                                        top - kCellRowHeight * row - 20);
    }
}

// Touches just the cells of the current tab that suit the class filter, the same set
// drawCanMakingCount draws.
void LayerMakingEquipment::initMakeCntOfAllCells() {
    for (CellMakingEquip* cell : cells[static_cast<std::size_t>(currentTab)]) {
        if (cellSuitsClass(cell, classFilter)) cell->initMakeCnt();
    }
}

void LayerMakingEquipment::drawCanMakingCount() {
    for (CellMakingEquip* cell : cells[static_cast<std::size_t>(currentTab)]) {
        if (cellSuitsClass(cell, classFilter)) cell->drawCanMakeCount();
    }
    // The selection map belongs to the player and not to a tab, so any reservation in it enables
    // the button.
    enableEquipControl(goMakeButton, !UserInfo::getInstance().makingCheckMap.empty());
}


// Kind 101 stands for one particular piece and is resolved to that piece's sub type, or 0 when the
// piece is unknown. Other kinds are returned unchanged, and equipIdx is then not looked at.
int LayerMakingEquipment::getEquipType(int type, int equipIdx) {
    constexpr int kByKind = 101;
    if (type != kByKind) return type;
    const InfoEquip* piece = GameManager::getInstance().equipment().GetEquip(equipIdx);
    return piece != nullptr ? piece->getSubType() : 0;
}

void LayerMakingEquipment::onClick_Tap(platform::Ref* sender) {
    auto* button = dynamic_cast<platform::Node*>(sender);
    if (button == nullptr) return;
    const int tab = button->getTag();
    if (tab < 0 || tab >= kTabs) return;
    // The lock is checked before anything changes, so a locked tab answers with its message and a
    // running selection goes on.
    if (!ContentLocks::CheckContentLockIdx(kFirstTabLock + tab)) {
        PopupManager::getInstance()->showToastPopup(ContentLocks::GetContentLockMsgIdx(kFirstTabLock + tab));
        return;
    }
    if (tab == currentTab) return;
    // The selection ends before currentTab changes, so drawTapInfo draws the new tab as a full
    // list. endSelection leaves the inject toggle alone, hence the two calls that follow.
    endSelection();
    showEquipControl(injectToggle, true);
    enableEquipControl(injectToggle, true);
    currentTab = tab;
    drawTapInfo(true);
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    hideSortList();
}

void LayerMakingEquipment::onClick_Sort(platform::Ref*) {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    sortList->setVisible(!sortList->isVisible());
}

void LayerMakingEquipment::onClick_SortClose(platform::Ref*) {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    hideSortList();
}

void LayerMakingEquipment::onClick_SortList(platform::Ref* sender) {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    auto* entry = dynamic_cast<platform::Node*>(sender);
    if (entry == nullptr) return;
    const int filter = entry->getTag();
    if (filter < 0 || filter >= kClasses) return;
    if (filter == classFilter) {
        hideSortList();
        return;
    }
    // drawSortList colours just the newly selected name, so the old one is set back here while
    // classFilter still points to it.
    if (ZubNode::ZubLabel* old = sortEntryLabels[static_cast<std::size_t>(classFilter)])
        old->setColor(making_nodes::kLightText);
    classFilter = filter;
    drawSortList();
    hideSortList();
    drawList(false);
    drawCanMakingCount();
}

// Takes the button's text from the selected entry's label, so initSortList must have run. The
// marker moves onto the entry's position.
void LayerMakingEquipment::drawSortList() {
    const auto filter = static_cast<std::size_t>(classFilter);
    ZubNode::ZubLabel* selected = sortEntryLabels[filter];
    if (sortLabel != nullptr && selected != nullptr) sortLabel->setString(selected->getString());
    if (sortClassIcon != nullptr)
        sortClassIcon->setSpriteFrame(GameManager::GetCharacterClassIconPath(classFilter));
    if (selected != nullptr) selected->setColor(making_nodes::kHighlightYellow);
    if (sortEntries[filter] != nullptr) sortMarker->setPosition(sortEntries[filter]->getPosition());
}

void LayerMakingEquipment::hideSortList() { sortList->setVisible(false); }

void LayerMakingEquipment::showSortList() { sortList->setVisible(true); }

// Kind 0 selects for crafting and kind 1 for injecting. selecting is set before drawList, which
// reads it to switch to checkboxes.
void LayerMakingEquipment::startSelection(int kind, const char* text, bool hideInjectToggle) {
    making_selection::begin(selectionBar(makeToggle), kind, text);
    selecting = true;
    showEquipControl(changeStoneButton, false);
    if (hideInjectToggle) showEquipControl(injectToggle, false);
    drawList(false);
    initMakeCntOfAllCells();
    drawCanMakingCount();
}

void LayerMakingEquipment::onClick_SelectMake(platform::Ref*) {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    startSelection(0, "common_1372", true);
}

void LayerMakingEquipment::onClick_SelectInject(platform::Ref*) {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    startSelection(1, "common_2320", false);
}

// Ends the state but draws nothing; callers redraw the list themselves. The inject toggle is also
// left to them, because just the craft selection asks startSelection to hide it.
void LayerMakingEquipment::endSelection() {
    selecting = false;
    making_selection::end(selectionBar(makeToggle));
    showEquipControl(changeStoneButton, true);
}

void LayerMakingEquipment::onClick_CancelMake(platform::Ref*) {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    endSelection();
    showEquipControl(injectToggle, true);
    drawList(false);
    initMakeCntOfAllCells();
    drawCanMakingCount();
}

// A craft selection goes on to the material grid. An inject selection asks first, and nothing is
// sent until the popup runs its callback.
void LayerMakingEquipment::onClick_GoMake(platform::Ref*) {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    if (isCraftMode()) {
        making_selection::openMaterialGrid();
        return;
    }
    bool warned = false;
    // One reserved recipe whose material 1 has grade 5 or higher is enough for the warning,
    // however many others are below it.
    for (const auto& [recipe, count] : UserInfo::getInstance().makingCheckMap) {
        const InfoEquip* material =
            GameManager::getInstance().equipment().GetEquip(recipe->getMaterialIdx(1));
        if (material != nullptr && material->getGrade() >= kInjectWarnedGrade) warned = true;
    }
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"),
                                                Language::Lang("common_2321"),
                                                warned ? Language::Lang("common_2323") : std::string(),
                                                making_nodes::kShortageRed, [this] { startInject(); }, {});
}

void LayerMakingEquipment::startInject() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Cleared before the first request, so the closing message tells of this run alone.
    injectFailures.clear();
    // The chain of injections holds the tab until its last reply.
    sendInject([self = platform::RefPtr<LayerMakingEquipment>(this)] { self->injectEnded(); });
}

void LayerMakingEquipment::injectEnded() {
    PopupManager& popups = *PopupManager::getInstance();
    popups.hideLoadingPopup(false);
    // The selection has to be over before drawList, or the checkbox list would be drawn again. The
    // dots are refreshed as well, since they depend on the free pieces and delivered cores.
    endSelection();
    drawList(false);
    initMakeCntOfAllCells();
    drawCanMakingCount();
    isVisibleAlarms();
    popups.showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                          making_run::injectEndText(injectFailures), {}, {});
}

// Passes three callbacks on: which pieces may be used, what to do with a result, and what follows
// at the end. Failing results are kept in the order they are reported, for injectEnded to put into
// words.
void LayerMakingEquipment::sendInject(std::function<void()> done) {
    // Pieces a saved team still holds are never injected.
    making_run::injectReservations(
        [](const InfoMaking& recipe, const InfoEquip& piece) {
            return making_equip::isFreePiece(recipe, piece) && !piece.isEquipedEquipment();
        },
        [this](int result) {
            if (result != kInjectDone) injectFailures.push_back(result);
        },
        std::move(done));
}

// The inventory button's own tap action, run from here, sounds the tap.
void LayerMakingEquipment::onClick_ChangeStone(platform::Ref*) { LayerMaking::openStoneConversion(); }

void LayerMakingEquipment::onClick_MakingInfo(platform::Ref*) {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    infoPanel->setVisible(true);
}

void LayerMakingEquipment::onClick_MakingInfoTouch(platform::Ref*) {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    infoPanel->setVisible(false);
}
