/*
 * Builds popups that tell the player what a craft is short of and list the places to get it. The
 * base class lays out one frame and holds a pool of hidden source cells, which each popup's initUI
 * fills after calling the base initUI. A showing goes through beginShowing, then listCell for each
 * source that applies, then resizePopup, which reveals the listed cells and fits the frame around
 * them. The shown list is the shared state between these steps: listing appends to it, and
 * hidePopup hides its cells and empties it, so a showing should be closed before the next one
 * lists cells.
 */
#include "features/crafting/lack_of_popups.h"

#include <cmath>
#include <new>
#include <typeinfo>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/crafting/cell_need_material.h"
#include "platform/scene/scale9_sprite.h"
#include "state/presentation/content_locks.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_text.h"

namespace {

constexpr const char* kLackOfPopupsScreen = "LackOfPopupBase";
const platform::Color3B kTitleColour(94, 72, 50);
const platform::Color3B kTextColour(187, 114, 61);
const platform::Color3B kButtonColour(247, 245, 235);
// Used both between cell positions and in the frame height, so the two stay in step if it changes.
constexpr float kCellGap = 10.0f;
// The height kept for everything but the cells: title, dividers, description and close button.
// resizePopup's fixed offsets spend this space, so change them together.
constexpr float kFrameHeight = 420.0f;
// Until the first listing places them, the upper divider sits this far under the title.
constexpr float kDividerBelowTitle = 30.0f;

// Content locks of the second-level sources.
constexpr int kLockDungeon = 3;
constexpr int kLockNormalQuest = 4;
constexpr int kLockTower = 5;
constexpr int kLockDefense = 10;
// Gates two sources: the equipment box in the core popup and the relic box in the relic popup.
constexpr int kLockItemBox = 16;
constexpr int kLockTodoList = 28;
constexpr int kLockFreeGold = 46;
constexpr int kLockIntegrateShop = 49;
constexpr int kLockMultiShop = 54;

// True when the content behind the lock is available, which is the condition for listing its
// source.
bool open(int lock) { return ContentLocks::CheckContentLockIdx(lock); }

}  // namespace

// --- The frame ---

void LackOfPopupBase::initUI() {
    // The height given here lasts only until the first listing with a cell. The width stays, and
    // the children's horizontal positions are computed from it once, so a later width change would
    // leave them off centre.
    const platform::Size size = visibleSize;
    background = ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png", kLackOfPopupsScreen);
    background->setContentSize(platform::Size(size.width * 0.9f, size.height * 0.9f));
    background->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    background->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(background);
    const float w = background->getContentSize().width;

    titleLabel = popup_text::label("", 30.0f, kTitleColour);
    titleLabel->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    titleLabel->setAlignment(platform::TextHAlignment::CENTER, platform::TextVAlignment::CENTER);
    titleLabel->setMaxScaleWidth(w * 0.8f);
    titleLabel->setPositionX(w / 2.0f);
    background->addChild(titleLabel);

    upperDivider = ui_nodes::panel("res/ui/common/small_popup/common_spopup_line_1.png", kLackOfPopupsScreen);
    // Read before the resize so that only the width changes. The lower divider reuses this height
    // instead of its own image's.
    const float dividerHeight = upperDivider->getContentSize().height;
    upperDivider->setContentSize(platform::Size(size.width * 0.64f, dividerHeight));
    upperDivider->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    upperDivider->setPosition(w / 2.0f, titleLabel->getPositionY() - kDividerBelowTitle);
    background->addChild(upperDivider);

    descriptionLabel = popup_text::label("", 24.0f, kTextColour);
    descriptionLabel->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    descriptionLabel->setHorizontalAlignment(platform::TextHAlignment::CENTER);
    descriptionLabel->setMaxScaleWidth(w * 0.8f);
    descriptionLabel->setPositionX(w / 2.0f);
    background->addChild(descriptionLabel);

    cellContainer = platform::Node::create();
    cellContainer->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    cellContainer->setPositionX(w / 2.0f);
    background->addChild(cellContainer);

    lowerDivider = ui_nodes::panel("res/ui/common/small_popup/common_spopup_line_2.png", kLackOfPopupsScreen);
    lowerDivider->setContentSize(platform::Size(size.width * 0.64f, dividerHeight));
    lowerDivider->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    lowerDivider->setPosition(w / 2.0f, 0.0f);
    background->addChild(lowerDivider);

    // The handler goes through the virtual hidePopup, so closing by button also runs the cell
    // clean-up below.
    closeButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_1.png",
                                                   [this](ZubNode::ZubButtonItem*) { hidePopup(); });
    if (closeButton != nullptr) {
        const platform::Size buttonSize(186.0f, 100.0f);
        closeButton->setContentSize(buttonSize);
        closeButton->setTextureSize(buttonSize);
        closeButton->createLabel(Language::Lang("common_1733"), Language::CommonFont(), 30.0f,
                                 platform::Color3B::WHITE);
        if (closeButton->label != nullptr) {
            closeButton->label->setColor(kButtonColour);
            closeButton->label->setPositionY(buttonSize.height * 0.55f);
            closeButton->label->enableOutline(platform::Color4B::BLACK, 1);
        }
        closeButton->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        closeButton->setPositionX(w / 2.0f);
        background->addChild(closeButton);
    }
    // The pool starts empty here, so a subclass must add its cells after calling this initUI;
    // cells added earlier would be dropped from the pool.
    cellPool.clear();
    shownCells.clear();
}

// A null title key leaves the title empty for popups that receive it with each showing. The labels
// must already exist, so the base initUI has to run first.
void LackOfPopupBase::setTexts(const char* titleKey, const char* descriptionKey) {
    if (titleKey != nullptr) titleLabel->setString(Language::Lang(titleKey));
    descriptionLabel->setString(Language::Lang(descriptionKey));
}

// A cell that could not be created is skipped, and listCell later returns null for its class.
// Cells join the container hidden and stay its children between showings; only their visibility
// changes.
void LackOfPopupBase::addPoolCell(CellNeedMaterial* cell) {
    if (cell == nullptr) return;
    cellPool.pushBack(cell);
    cell->setVisible(false);
    cellContainer->addChild(cell);
}

// Compares runtime classes exactly, so a cell of a derived class does not match a probe of its
// base. The first match in pool order wins. A match is appended on every call, so listing one
// class twice in a showing would give it two rows.
CellNeedMaterial* LackOfPopupBase::findCell(platform::Node* probe) {
    if (probe == nullptr) return nullptr;
    for (CellNeedMaterial* cell : cellPool) {
        if (typeid(*cell) == typeid(*probe)) {
            shownCells.pushBack(cell);
            return cell;
        }
    }
    return nullptr;
}

// Callers must check the result before setting cell details. The downcast holds because findCell
// matched the exact class. The leave callback is replaced on each listing, since pooled cells
// outlive a showing.
template <class Cell>
Cell* LackOfPopupBase::listCell(const LeaveCallback& leave) {
    // The probe only names the class; nothing holds it after this showing.
    auto* cell = static_cast<Cell*>(findCell(Cell::create()));
    if (cell != nullptr) cell->setLeaveCallback(leave);
    return cell;
}

// A null title keeps the one that setTexts stored, as the second-level popups do.
void LackOfPopupBase::beginShowing(const std::string* title) {
    PopupBase::showPopup();
    if (title != nullptr) titleLabel->setString(*title);
}

// Works from the shown list, so it must come after the last listCell of a showing. The order of
// listing is the order of the rows, top to bottom.
void LackOfPopupBase::resizePopup() {
    const std::size_t n = shownCells.size();
    // With nothing listed the frame keeps its previous size and layout; this also protects the
    // at(0) below.
    if (n == 0) return;
    const float h = CellNeedMaterial::kHeight;
    const float w = CellNeedMaterial::kWidth;
    for (std::size_t i = 0; i < n; ++i) {
        CellNeedMaterial* cell = shownCells.at(i);
        cell->setVisible(true);
        // Rows go down from the container's origin: with a cell height of 100, the second row sits
        // at -110 and the third at -220.
        cell->setPosition(-w / 2.0f, -(h + kCellGap) * static_cast<float>(i));
    }
    const float firstHeight = shownCells.at(0)->getContentSize().height;
    // Two cells 100 high give (100 + 10) * 2 + 420 = 640. The title then lands at 560, the upper
    // divider at 520, the description at 490 and the cell container at 440.
    const float height = (firstHeight + kCellGap) * static_cast<float>(n) + kFrameHeight;
    background->setContentSize(platform::Size(background->getContentSize().width, height));
    // Truncation keeps the title, and what is placed from it, on whole units: a height of 642.7
    // puts the title at 562.
    const float titleY = std::trunc(height) - 80.0f;
    titleLabel->setPositionY(titleY);
    upperDivider->setPositionY(titleY - 40.0f);
    descriptionLabel->setPositionY(upperDivider->getPositionY() - 30.0f);
    cellContainer->setPositionY(descriptionLabel->getPositionY() - 50.0f);
    if (closeButton != nullptr) {
        closeButton->setPositionY(120.0f);
        // Measured from the button's top edge: a button 100 high centred at 120 puts the divider
        // at 120 + 50 + 20 = 190.
        lowerDivider->setPositionY(120.0f + closeButton->getContentSize().height / 2.0f + 20.0f);
    }
}

// The cells are hidden before the list is cleared, because the list is the only record of which
// ones were visible. Clearing it lets the next showing start from no rows.
void LackOfPopupBase::hidePopup() {
    PopupBase::hidePopup();
    for (CellNeedMaterial* cell : shownCells) cell->setVisible(false);
    setEventCallback({});
    shownCells.clear();
}

// --- The first level ---

LackOfMaterialListPopup* LackOfMaterialListPopup::create() {
    return initSharedPopup(new (std::nothrow) LackOfMaterialListPopup);
}

void LackOfMaterialListPopup::initUI() {
    LackOfPopupBase::initUI();
    setTexts(nullptr, "common_2735");
    addPoolCell(CellNeedMaterial_Core::create());
    addPoolCell(CellNeedMaterial_Parts::create());
    addPoolCell(CellNeedMaterial_Gold::create());
}

namespace {

// The core cell shows the recipe's first material.
void fillCore(CellNeedMaterial_Core* cell, const InfoMaking* recipe) {
    // Without a cell, a recipe or a table entry for the material, setEquipment is not called and a
    // listed cell keeps what it showed before.
    if (cell == nullptr) return;
    const InfoEquip* core =
        recipe != nullptr ? GameManager::getInstance().equipment().GetEquip(recipe->getMaterialIdx(1)) : nullptr;
    if (core != nullptr) cell->setEquipment(core->isRelic(), core->getResourceIndex());
}

// A missing product counts as not relic.
bool isRelic(const InfoEquip* product) { return product != nullptr && product->isRelic(); }

}  // namespace

void LackOfMaterialListPopup::showPopup(const std::string& title, bool coreMissing, bool partsMissing,
                                        bool goldMissing, InfoMaking* recipe, InfoEquip* product,
                                        const LeaveCallback& leave) {
    // Records the arguments for getShown before anything is listed. Of the callback only its
    // presence is kept, and recipe and product are stored as plain pointers.
    shown = {title, coreMissing, partsMissing, goldMissing, recipe, product, static_cast<bool>(leave)};
    beginShowing(&title);
    if (coreMissing) fillCore(listCell<CellNeedMaterial_Core>(leave), recipe);
    if (partsMissing) {
        if (auto* parts = listCell<CellNeedMaterial_Parts>(leave)) parts->setIcon(isRelic(product));
    }
    if (goldMissing) {
        if (auto* gold = listCell<CellNeedMaterial_Gold>(leave)) gold->setRelic(isRelic(product));
    }
    resizePopup();
}

LackOfMaterialsPopup* LackOfMaterialsPopup::create() {
    return initSharedPopup(new (std::nothrow) LackOfMaterialsPopup);
}

// This pool has no parts cell; an equipment type cell takes its place.
void LackOfMaterialsPopup::initUI() {
    LackOfPopupBase::initUI();
    setTexts(nullptr, "common_2735");
    addPoolCell(CellNeedMaterial_Core::create());
    addPoolCell(CellNeedMaterial_Gold::create());
    addPoolCell(CellNeedMaterial_EquipmentType::create());
}

void LackOfMaterialsPopup::showPopup(const std::string& title, bool coreMissing, bool goldMissing,
                                     bool typeMissing, InfoMaking* recipe, InfoEquip* product,
                                     const LeaveCallback& leave) {
    beginShowing(&title);
    if (coreMissing) fillCore(listCell<CellNeedMaterial_Core>(leave), recipe);
    if (goldMissing) {
        if (auto* gold = listCell<CellNeedMaterial_Gold>(leave)) gold->setRelic(isRelic(product));
    }
    if (typeMissing) {
        auto* type = listCell<CellNeedMaterial_EquipmentType>(leave);
        // The type comes from the recipe's second material, while the core cell uses the first.
        // Without a recipe the cell is still listed, with its type left unchanged.
        if (type != nullptr && recipe != nullptr) type->setEquipmentType(recipe->getMaterialType(2));
    }
    resizePopup();
}

// --- The second level ---

LackOfCorePopup* LackOfCorePopup::create() {
    return initSharedPopup(new (std::nothrow) LackOfCorePopup);
}

void LackOfCorePopup::initUI() {
    LackOfPopupBase::initUI();
    setTexts("common_2737", "common_2747");
    addPoolCell(CellNeedMaterial_Dungeon::create());
    addPoolCell(CellNeedMaterial_IntergrateShop::create());
    addPoolCell(CellNeedMaterial_MultiShop::create());
    addPoolCell(CellNeedMaterial_EquipmentBox::create());
}

// Each source appears only while its content is open. If none is, no row is listed and resizePopup
// leaves the frame as it was.
void LackOfCorePopup::showPopup(const LeaveCallback& leave) {
    beginShowing(nullptr);
    if (open(kLockDungeon)) listCell<CellNeedMaterial_Dungeon>(leave);
    if (open(kLockIntegrateShop)) listCell<CellNeedMaterial_IntergrateShop>(leave);
    if (open(kLockMultiShop)) listCell<CellNeedMaterial_MultiShop>(leave);
    if (open(kLockItemBox)) listCell<CellNeedMaterial_EquipmentBox>(leave);
    resizePopup();
}

LackOfGoldPopup* LackOfGoldPopup::create() {
    return initSharedPopup(new (std::nothrow) LackOfGoldPopup);
}

void LackOfGoldPopup::initUI() {
    LackOfPopupBase::initUI();
    setTexts("common_2741", "common_2748");
    addPoolCell(CellNeedMaterial_FieldHunting::create());
    addPoolCell(CellNeedMaterial_NormalQuest::create());
    addPoolCell(CellNeedMaterial_GenomeTower::create());
    addPoolCell(CellNeedMaterial_FreeGold::create());
}

void LackOfGoldPopup::showPopup(bool relic, const LeaveCallback& leave) {
    beginShowing(nullptr);
    // Field hunting has no lock, so this popup has a row even when the other sources are closed.
    // The relic flag is set on each listed cell at every showing, because a pooled cell would
    // otherwise keep the flag of the previous one.
    if (auto* cell = listCell<CellNeedMaterial_FieldHunting>(leave)) cell->setRelic(relic);
    if (open(kLockNormalQuest)) {
        if (auto* cell = listCell<CellNeedMaterial_NormalQuest>(leave)) cell->setRelic(relic);
    }
    if (open(kLockTower)) {
        if (auto* cell = listCell<CellNeedMaterial_GenomeTower>(leave)) cell->setRelic(relic);
    }
    if (open(kLockFreeGold)) {
        if (auto* cell = listCell<CellNeedMaterial_FreeGold>(leave)) cell->setRelic(relic);
    }
    resizePopup();
}

LackOfRelicPopup* LackOfRelicPopup::create() {
    return initSharedPopup(new (std::nothrow) LackOfRelicPopup);
}

void LackOfRelicPopup::initUI() {
    LackOfPopupBase::initUI();
    // Uses the same title and description keys as the core popup; only the sources differ.
    setTexts("common_2737", "common_2747");
    addPoolCell(CellNeedMaterial_DefenseDungeon::create());
    addPoolCell(CellNeedMaterial_RelicBox::create());
}

void LackOfRelicPopup::showPopup(const LeaveCallback& leave) {
    beginShowing(nullptr);
    if (open(kLockDefense)) listCell<CellNeedMaterial_DefenseDungeon>(leave);
    if (open(kLockItemBox)) listCell<CellNeedMaterial_RelicBox>(leave);
    resizePopup();
}

LackOfTreeDecorationEventPopup* LackOfTreeDecorationEventPopup::create() {
    return initSharedPopup(new (std::nothrow) LackOfTreeDecorationEventPopup);
}

void LackOfTreeDecorationEventPopup::initUI() {
    LackOfPopupBase::initUI();
    setTexts("common_2795", "common_2796");
    addPoolCell(CellNeedMaterial_TodoListPopup::create());
}

void LackOfTreeDecorationEventPopup::showPopup(const LeaveCallback& leave) {
    beginShowing(nullptr);
    // The only source here, so a closed to-do list leaves the popup without rows.
    if (open(kLockTodoList)) listCell<CellNeedMaterial_TodoListPopup>(leave);
    resizePopup();
}
