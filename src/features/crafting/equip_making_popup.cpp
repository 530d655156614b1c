/*
 * Lets the player pick owned core pieces in a grid, injects the picked ones into a recipe on the
 * server and then makes a chosen number of pieces. initUI builds the nodes and fills equipList
 * with the candidates; cell touches and the select-all toggle change only selectEquipList, and
 * drawCount turns both lists into the shown numbers and into makeState. The make button acts on
 * that state: it warns about a full bag, lists what is missing, or asks for a count and starts a
 * run. A run goes startRun, sendInject when something is picked, sendMake, finishRun and last
 * showResults, directly or after the craft animation. Answers that arrive later hold the popup
 * through held() and must ask stillShown before using it, as it may have been closed in the
 * meantime.
 */
#include "features/crafting/equip_making_popup.h"

#include <algorithm>
#include <new>
#include <string>
#include <utility>

#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "data/rewards/struct_reward.h"
#include "features/crafting/lack_of_popups.h"
#include "features/crafting/layer_making.h"
#include "features/crafting/layer_making_equipment.h"
#include "features/crafting/making_equip_rules.h"
#include "features/crafting/making_nodes.h"
#include "features/crafting/making_run.h"
#include "features/equipment/equip_panel.h"
#include "net/messages/packet_manager_crafting.h"
#include "net/messages/packet_manager_growth.h"
#include "net/messages/packet_manager_offer.h"
#include "net/sound_manager.h"
#include "net/zub_native.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "platform/ui/table_view_cell.h"
#include "scene/game_scene_ui.h"
#include "scene/menu/e_menu.h"
#include "scene/menu/menu_layer.h"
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
#include "ui/popup_text.h"
#include "ui/popups/count_popup.h"
#include "ui/reward/reward_popup.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kEquipMakingScreen = "EquipMakingPopup";
const platform::Color3B kEquipMakingPopupShort(255, 106, 73);
const platform::Color3B kEquipMakingPopupEnough(172, 244, 88);
const platform::Color3B kEquipMakingPopupYellow(246, 206, 44);
const platform::Color3B kEquipMakingPopupBrown(94, 72, 50);
const platform::Color3B kEquipMakingPopupToggle(208, 216, 230);
const platform::Color3B kEquipMakingPopupLight(247, 245, 235);
const platform::Color3B kEquipMakingPopupOption(187, 114, 61);
const platform::Color3B kEquipMakingPopupAdded(85, 176, 83);
// With more classes than this, drawInfoPanel writes a text line instead of icons.
constexpr std::size_t kEquipMakingPopupClassIcons = 2;
// Slots 0 to 5 are asked for their text; the ones without text take up no line.
constexpr int kEquipMakingPopupOptionSlots = 6;
constexpr float kEquipMakingPopupStatStep = 34.0f;
constexpr float kEquipMakingPopupOptionStep = 28.0f;
// Compares pointers, not unique ids, so both lists have to refer to the same records of the
// player's equipment.
bool selected(const platform::RefVector<InfoEquip>& list, const InfoEquip* piece) {
    return std::find(list.begin(), list.end(), piece) != list.end();
}

// "(a/b)" style texts: the first number alone takes the colour.
void colourFirst(ZubNode::ZubLabel* label, const std::string& text, std::uint32_t first, const platform::Color3B& colour) {
    // The new text has to be in place before the recolouring, which looks for the number in it.
    // For "(3/10)" the number passed on is "3". The labels given to this function had BBCode
    // switched on in initUI.
    label->setString(text);
    ZubUtils::ChangeLabel(label, std::to_string(first), colour, false, true);
}

}  // namespace

// Returns null when allocation or the shared setup fails. Recipe and product are kept as plain
// pointers, so both must outlive the popup, and they must be set before initUI, which builds the
// title, grid and price lines from them.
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

// The reference keeps the object alive while a request or question is pending, so the pointer
// stays valid even after the popup was closed. It says nothing about the popup still being on
// screen; that is what stillShown answers.
platform::RefPtr<EquipMakingPopup> EquipMakingPopup::held() { return platform::RefPtr<EquipMakingPopup>(this); }

// Order matters here: the candidate list comes first because the empty text depends on it, and
// drawCount comes last because it writes into labels created throughout the method.
void EquipMakingPopup::initUI() {
    setName(kName);
    const float w = visibleSize.width;
    const float h = visibleSize.height - (ZubNative::IsDeviceiPhoneX() ? 126.0f : 70.0f);
    equipList = getDefaultList();

    // The bar gets its size before it is hung and measured, since the close button and the whole
    // lower half are placed from its height.
    platform::Scale9Sprite* titleBar = ui_nodes::panel("res/ui/common/common_text_bg_14.png", kEquipMakingScreen);
    titleBar->setContentSize(platform::Size(w, h * 0.054f));
    making_nodes::hangTitleBar(this, titleBar, w / 2.0f, h,
                               popup_text::label(Language::Lang("common_1361"), 32.0f, platform::Color3B::WHITE));
    const platform::Size bar = titleBar->getContentSize();
    if (auto* close = ZubNode::ZubSpriteButton::create(
            "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem* sender) { onClick_CloseBtn(sender); })) {
        close->setPosition(bar.width - close->getContentSize().width / 2.0f, bar.height / 2.0f);
        titleBar->addChild(close, 255);
    }

    // The information panel takes the upper half; the material block and grid the lower.
    const float lowerTop = h / 2.0f - bar.height;
    drawInfoPanel(w, h - bar.height);

    // The button's tag holds the toggle state: 0 for nothing selected by it, 1 for all selected.
    selectAllButton = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_toggle_2.png", [this](ZubNode::ZubButtonItem* sender) { onClick_SelectAllBtn(sender); });
    if (selectAllButton != nullptr) {
        selectAllButton->setName("SELECT_ALL");
        selectAllButton->setTag(0);
        selectAllButton->setContentSize(platform::Size(130.0f, 60.0f));
        selectAllButton->setTextureSize(platform::Size(130.0f, 60.0f));
        selectAllButton->setPosition(85.0f, lowerTop);
        ZubNode::ZubLabel* label = popup_text::label(Language::Lang("common_2304"), 24.0f, kEquipMakingPopupToggle);
        label->setPosition(65.0f, 30.0f);
        selectAllButton->addChild(label);
        addChild(selectAllButton);
    }
    expectLabel = popup_text::label(ZubUtils::format(Language::Lang("common_2755").c_str(), 0), 28.0f,
                                    platform::Color3B::WHITE);
    expectLabel->setBBCode(true);
    expectLabel->setPosition(w * 0.4f, lowerTop);
    addChild(expectLabel);
    // Material 1 is the core piece; getDefaultList matches owned pieces against the same index,
    // and drawCount reads the needed number from the same material.
    if (infoMaking != nullptr) {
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

    // For h = 1000 the title bar is 54 high, so lowerTop is 446, the area 216 high and the grid
    // 181. Its top edge sits at 406 and its bottom at 225, above the material boxes centred at
    // 170. The lower bound of 1 keeps the height positive on very short screens.
    const platform::Size gridArea(w - 40.0f, lowerTop - 230.0f);
    // cellSizeForTable divides this width, so it must be set before the grid is created and
    // loaded.
    gridWidth = gridArea.width - 40.0f;
    grid = ZubGridView::create(this, platform::Size(gridWidth, std::max(1.0f, gridArea.height - 35.0f)), columnCount);
    if (grid != nullptr) {
        grid->setDelegate(this);
        grid->setVerticalFillOrder(ZubGridView::VerticalFillOrder::TOP_DOWN);
        grid->setDirection(platform::ScrollView::Direction::VERTICAL);
        // Makes the position refer to the anchor point, here the middle of the top edge, so the
        // grid hangs down from below the select-all row.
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

    // Builds one box with an icon on its left edge and a centred amount, and returns the amount
    // label for drawCount to fill. The label's x of 0.22 w is half the box width of 0.44 w.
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
    partsLabel = materialLine(GameManager::GetItemIconPath(making_run::partsItemOf(infoEquip), false), w * 0.26f);
    goldLabel = materialLine("res/icon/goods/gold_s.png", w * 0.74f);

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

    // The effect may be missing, so craftSkeleton is checked for null wherever it is used. Its
    // complete listener is what leads from the animation to the results.
    craftSkeleton = making_nodes::addCraftEffect(
        this, platform::Vec2(w / 2.0f, 0.7f * h), 1000,
        [this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) { spineEventListener(entry, event); },
        [this](platform::TrackEntry* entry) { spineCompleteListener(entry); });
    if (grid != nullptr) grid->reloadData();
    drawCount();
}

// Without a product nothing is drawn and the panel's labels stay null. Rows run downwards from
// top, and y carries the position of the last row from the stats into the options, so the order of
// the blocks decides the layout.
void EquipMakingPopup::drawInfoPanel(float width, float top) {
    if (infoEquip == nullptr) return;
    InfoEquip& product = *infoEquip;
    // Left-anchored rows, the kind and classes right-anchored against the popup's edge.
    const auto row = [this](const std::string& text, float size, const platform::Color3B& colour, float x, float y,
                            float anchorX) {
        ZubNode::ZubLabel* label = popup_text::label(text, size, colour);
        label->setAnchorPoint(platform::Vec2(anchorX, 0.5f));
        label->setPosition(x, y);
        addChild(label);
        return label;
    };
    if (CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, [](CellItem*) {})) {
        cell->setInfo(infoEquip);
        cell->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        cell->setPosition(110.0f, top - 110.0f);
        addChild(cell);
    }
    std::string name = product.getName();
    // A line break in the name would make the row two lines high and run into the value below it.
    ZubUtils::ReplaceString(name, "\n", " ");
    nameLabel = row(name, 30.0f, kEquipMakingPopupLight, 210.0f, top - 40.0f, 0.0f);
    mainValueLabel = row(EquipPanel::mainValueRange(product), 40.0f, kEquipMakingPopupLight, 210.0f, top - 95.0f, 0.0f);
    valueNameLabel = row(GameManager::GetEquipValueName(product.getSubType()), 24.0f, kEquipMakingPopupBrown, 210.0f, top - 140.0f, 0.0f);
    kindLabel = row(EquipPanel::kindText(product), 24.0f, kEquipMakingPopupBrown, width - 30.0f, top - 95.0f, 1.0f);
    const std::vector<int> classes = EquipmentTables::GetEquipClass(product.getSubType());
    // Icons are laid from right to left: for a width of 640 the first sits at x 592 and the second
    // at 558.
    if (!classes.empty() && classes.size() <= kEquipMakingPopupClassIcons) {
        for (std::size_t i = 0; i < classes.size(); ++i) {
            platform::Sprite* icon =
                ui_nodes::frameSprite(GameManager::GetCharacterClassIconPath(classes[i]), kEquipMakingScreen);
            icon->setScale(0.7f);
            icon->setPosition(width - 48.0f - 34.0f * static_cast<float>(i), top - 140.0f);
            addChild(icon);
            classIcons.push_back(icon);
        }
    } else {
        classesLabel = row(Language::Lang("common_657"), 22.0f, kEquipMakingPopupBrown, width - 30.0f, top - 140.0f, 1.0f);
    }

    float y = top - 200.0f;
    // Stat numbers start at 1 while the arrays start at 0. With top at 946 the four rows lie at
    // 746, 712, 678 and 644, which leaves y at 610, the title at 604 and the first option line at
    // 576.
    for (int n = 1; n <= kStatRows; ++n) {
        const auto index = static_cast<std::size_t>(n - 1);
        statNames[index] = row(GameManager::GetCharacterStatName(n), 22.0f, kEquipMakingPopupBrown, 40.0f, y, 0.0f);
        statValues[index] = row(EquipPanel::statRange(product, n), 22.0f, kEquipMakingPopupBrown, 200.0f, y, 0.0f);
        y -= kEquipMakingPopupStatStep;
    }
    optionsTitle = row(Language::Lang("common_775"), 24.0f, kEquipMakingPopupOption, 40.0f, y - 6.0f, 0.0f);
    for (int slot = 0; slot < kEquipMakingPopupOptionSlots; ++slot) {
        const std::string text = EquipPanel::optionText(product, slot);
        // Skipped before y moves, so an empty slot leaves no gap between the lines.
        if (text.empty()) continue;
        y -= kEquipMakingPopupOptionStep;
        optionLines.push_back(row(text, 22.0f, kEquipMakingPopupOption, 40.0f, y - 6.0f, 0.0f));
    }
    if (const int added = EquipmentTables::GetEquipAddOption(infoEquip); added > 0) {
        y -= kEquipMakingPopupOptionStep;
        optionLines.push_back(row(ZubUtils::format(Language::Lang("common_1").c_str(), added), 22.0f,
                                  kEquipMakingPopupAdded, 40.0f, y - 6.0f, 0.0f));
    }
}

// Reads the player's equipment anew on each call and returns an empty list when recipe or product
// is missing. The initial grid, the select-all button and the refresh after an injection all use
// it, so the rules for what may be spent stand in one place.
platform::RefVector<InfoEquip> EquipMakingPopup::getDefaultList() const {
    std::vector<InfoEquip*> kept;
    if (infoMaking != nullptr && infoEquip != nullptr) {
        const int coreIdx = infoMaking->getMaterialIdx(1);
        const float gradeLimit = GameManager::GetSettingValue(E_SETTING::EQUIP_LIMIT_LEVOL);
        for (InfoEquip* piece : UserInfo::getInstance().getEquip()) {
            // A piece qualifies only if it is the recipe's core, is at or below the grade limit
            // from the settings, has no wearer, is neither locked nor in storage, and shares the
            // product's main type.
            if (piece->getIndex() == coreIdx && static_cast<float>(piece->getGrade()) <= gradeLimit &&
                piece->getWearer() <= 0 && !piece->getLock() && !piece->getStorage() &&
                piece->getMainType() == infoEquip->getMainType()) {
                kept.push_back(piece);
            }
        }
    }
    // Grade decides first and rare level only breaks ties: grade 3 with rare level 1 comes before
    // grade 2 with rare level 5. Pieces equal in both have no fixed order, because std::sort is
    // not stable.
    std::sort(kept.begin(), kept.end(), [](const InfoEquip* a, const InfoEquip* b) {
        if (a->getGrade() != b->getGrade()) return a->getGrade() > b->getGrade();
        return a->getRareLevel() > b->getRareLevel();
    });
    platform::RefVector<InfoEquip> list;
    for (InfoEquip* piece : kept) list.pushBack(piece);
    return list;
}

// Counts only the picked cores, so it changes with every touch; it feeds the expected-count label
// and the limit given to the count question.
std::uint32_t EquipMakingPopup::getExpectMakingCount() const {
    return making_run::makeableCount(infoMaking, infoEquip, selectEquipList.size());
}
// Counts every candidate as if all were picked. It decides whether the make button offers making
// or the missing materials, whatever the current selection is.
std::uint32_t EquipMakingPopup::getCanMakeOneCount() const {
    return making_run::makeableCount(infoMaking, infoEquip, equipList.size());
}

// Call it after any change to the lists, the recipe's pool or the player's goods: besides the
// labels it sets makeState, which the make button relies on.
void EquipMakingPopup::drawCount() {
    // The core label also stands for the other labels written here, which are created in the same
    // initUI.
    if (infoMaking == nullptr || coreCountLabel == nullptr) return;
    // Clamped before the cast, since a negative count would turn into a huge unsigned number: -1
    // would become 4294967295.
    const auto need = static_cast<std::uint32_t>(std::max(0, infoMaking->getMaterialCount(1)));
    // Cores already in the recipe's pool count together with the picked ones: 4 injected and 3
    // picked against a need of 10 shows (7/10) in the short colour.
    const std::uint32_t cores = making_run::injectedCores(infoMaking) + static_cast<std::uint32_t>(selectEquipList.size());
    colourFirst(coreCountLabel, ZubUtils::format("(%u/%u)", cores, need), cores, cores < need ? kEquipMakingPopupShort : kEquipMakingPopupEnough);

    const std::uint32_t n = getExpectMakingCount();
    colourFirst(expectLabel, ZubUtils::format(Language::Lang("common_2755").c_str(), n), n, kEquipMakingPopupYellow);
    // With nothing makeable yet the prices shown are those of one piece instead of zero. At 20
    // parts each, n = 3 asks for 60 and n = 0 still asks for 20.
    const std::uint32_t m = n == 0 ? 1u : n;

    // The recipe's getExp value serves as the number of parts for one piece.
    const std::uint32_t partsWanted = m * static_cast<std::uint32_t>(std::max(0, infoMaking->getExp()));
    const std::uint32_t parts = making_run::partsHeld(infoEquip);
    colourFirst(partsLabel, ZubUtils::format("%u / %u", parts, partsWanted), parts, parts < partsWanted ? kEquipMakingPopupShort : kEquipMakingPopupEnough);
    const std::uint32_t goldWanted = m * static_cast<std::uint32_t>(std::max(0, infoMaking->getPrice()));
    const std::uint32_t gold = making_run::goldHeld();
    colourFirst(goldLabel, ZubUtils::format("%u / %u", gold, goldWanted), gold, gold < goldWanted ? kEquipMakingPopupShort : kEquipMakingPopupEnough);

    // A full bag is tested first and wins over missing materials, as no piece could be taken in
    // either way.
    if (making_run::freeBagSlots() == 0) {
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

// For changes that touch more than one cell; a single touch updates its own cell and calls
// drawCount alone.
void EquipMakingPopup::redraw() {
    if (grid != nullptr) grid->reloadData();
    drawCount();
}

// Shares the grid width evenly: a width of 560 with 5 columns gives cells 112 wide. The test
// avoids a division by zero.
platform::Size EquipMakingPopup::cellSizeForTable(ZubGridView*) {
    return platform::Size(columnCount > 0 ? gridWidth / static_cast<float>(columnCount) : 0.0f, cellHeight);
}

std::int64_t EquipMakingPopup::numberOfCellsInTableView(ZubGridView*) {
    return static_cast<std::int64_t>(equipList.size());
}

platform::TableViewCell* EquipMakingPopup::tableCellAtIndex(ZubGridView* view, std::int64_t index) {
    platform::TableViewCell* cell = nullptr;
    // The helper also sets cell, which is why the early exits below return it instead of null.
    CellItem* item = making_run::coreGridCell(view, cell, cellSizeForTable(view),
                                              [this](CellItem* touched) { onClick_Cell(touched); });
    if (item == nullptr) return cell;
    if (index < 0 || static_cast<std::size_t>(index) >= equipList.size()) return cell;
    InfoEquip* piece = equipList.at(static_cast<std::size_t>(index));
    item->setInfo(piece);
    // onClick_Cell finds the piece through this tag, so it must match the index in equipList;
    // after a change of that list the grid has to be reloaded.
    item->setTag(static_cast<int>(index));
    item->showSelect(true, true);
    // Selection and shading are cleared first and set again only for picked pieces, so a reused
    // cell does not keep the look of the piece it showed before.
    item->setSelect(false);
    item->showBlind(false);
    if (selected(selectEquipList, piece)) {
        item->setSelect(true);
        item->showBlind(true);
    }
    return cell;
}

CellItem* EquipMakingPopup::shownCell(std::size_t index) const { return making_run::shownCoreCell(grid, index); }

void EquipMakingPopup::onClick_CloseBtn(ZubNode::ZubButtonItem*) { hidePopup(); }

// Toggles one piece. The cell's own select state decides the direction, so it has to agree with
// selectEquipList, which tableCellAtIndex ensures on every load. A tag outside the list is
// ignored.
void EquipMakingPopup::onClick_Cell(CellItem* cell) {
    if (cell == nullptr || cell->getTag() < 0 || static_cast<std::size_t>(cell->getTag()) >= equipList.size()) return;
    InfoEquip* piece = equipList.at(static_cast<std::size_t>(cell->getTag()));
    if (cell->getSelect()) {
        selectEquipList.eraseObject(piece);
    } else {
        selectEquipList.pushBack(piece);
    }
    // Read before setSelect changes it, so that selection and shading get the same new value.
    const bool now = !cell->getSelect();
    cell->setSelect(now);
    cell->showBlind(now);
    drawCount();
}

// Selects all or none according to the button's tag, replacing whatever was picked by hand. Every
// visible cell may change, hence the full redraw.
void EquipMakingPopup::onClick_SelectAllBtn(ZubNode::ZubButtonItem*) {
    if (selectAllButton == nullptr) return;
    if (selectAllButton->getTag() != 0) {
        selectAllButton->setTag(0);
        selectEquipList.clear();
    } else {
        selectAllButton->setTag(1);
        selectEquipList = getDefaultList();
    }
    redraw();
}

// Trusts the makeState left by the last drawCount and does not count again. Only MAKE_READY
// reaches the count question.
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
    // A copy of the selection, used to find out whether the player should be warned before these
    // pieces are spent.
    const std::vector<const InfoEquip*> picked(selectEquipList.begin(), selectEquipList.end());
    making_run::askMakeCount(
        infoEquip, getExpectMakingCount(), making_run::warnsBeforeSpending(picked),
        [self = held()](int chosen) {
            // Stores the answer for sendMake, so it has to run before the callback that starts the
            // run. False tells the caller that the popup is gone.
            EquipMakingPopup* opened = stillShown(self);
            if (opened == nullptr) return false;
            opened->makeCount = chosen;
            return true;
        },
        [self = held()] {
            if (EquipMakingPopup* again = stillShown(self)) again->startRun();
        });
}

// Starts with an empty result list so that the results show only this run's pieces. Injection
// comes before making because the picked cores count for the recipe only once they are in its
// pool; with nothing picked, making starts at once.
void EquipMakingPopup::startRun() {
    makeResultList.clear();
    PopupManager::getInstance()->showLoadingPopup(false, 0);
    const auto finished = [self = held()] {
        if (EquipMakingPopup* opened = stillShown(self)) {
            opened->finishRun();
        } else {
            // Pieces may have been made although the popup was closed, so the crafting tab behind
            // it is still redrawn.
            making_run::redrawCraftingEquipmentView();
        }
    };
    if (selectEquipList.empty()) {
        sendMake(finished);
        return;
    }
    sendInject([self = held(), finished] {
        EquipMakingPopup* opened = stillShown(self);
        if (opened == nullptr) return;
        // The injection's reply has hidden the loading popup, so it is shown again for the make
        // requests.
        PopupManager::getInstance()->showLoadingPopup(false, 0);
        opened->sendMake(finished);
    });
}

void EquipMakingPopup::sendInject(std::function<void()> done) {
    if (infoMaking == nullptr) return;
    std::vector<std::uint32_t> ids;
    // Ids are collected before sending, because the reply clears the selection.
    for (InfoEquip* piece : selectEquipList) ids.push_back(piece->getUniqueId());
    PacketManager::Growth::updateUserEquipmentCore(*infoMaking, ids, [self = held(), done](const char*) {
        // Hidden before the check, so that a popup closed while waiting does not leave the loading
        // popup on the screen.
        PopupManager::getInstance()->hideLoadingPopup(false);
        EquipMakingPopup* opened = stillShown(self);
        if (opened == nullptr) return;
        // The injected pieces leave the selection before the redraw, otherwise drawCount would add
        // them on top of the pool they went into. The candidates are then read anew, and done runs
        // last so that making starts from the refreshed state.
        opened->selectEquipList.clear();
        opened->equipList = opened->getDefaultList();
        opened->redraw();
        if (done) done();
    });
}

// Sends the chosen number of makes through makeRepeatedly, which reports each finished piece by
// its unique id; done is handed on for the end of the run.
void EquipMakingPopup::sendMake(std::function<void()> done) {
    if (infoMaking == nullptr) return;
    making_run::makeRepeatedly(
        *infoMaking, makeCount,
        [self = held()](std::int32_t uniqueId) {
            EquipMakingPopup* opened = stillShown(self);
            if (opened == nullptr) return false;
            opened->makeResultList.push_back(uniqueId);
            // Refreshes the amounts after each piece, so parts, gold and bag space on screen
            // follow the run.
            opened->redraw();
            // Counts down what is left, for a choice of 3 through 2 and 1 to 0, and never goes
            // below zero.
            if (opened->makeCount >= 1) --opened->makeCount;
            return true;
        },
        std::move(done));
}

void EquipMakingPopup::finishRun() {
    // Played once without looping, because spineCompleteListener ignores looping entries and would
    // otherwise never show the results.
    const bool animated = craftSkeleton != nullptr && craftSkeleton->setAnimation(1, "animation", false) != nullptr;
    if (animated) craftSkeleton->setVisible(true);
    making_run::redrawCraftingEquipmentView();
    drawCount();
    // Without the animation's files nothing would ever end it: the results show at once.
    if (!animated) showResults();
}

void EquipMakingPopup::showResults() {
    // Main type 0 stands in when there is no product.
    making_run::showMadePieces(makeResultList, infoEquip != nullptr ? infoEquip->getMainType() : 0);
}

// The animation names its own sounds: an event called "sound" plays the file given by its string
// value under sound/ui/.
void EquipMakingPopup::spineEventListener(platform::TrackEntry*, const platform::SkeletonEvent& event) {
    if (event.name == "sound") SoundManager::SoundEffectStart("sound/ui/" + event.stringValue);
}

// Ends the effect started by finishRun: it hides the skeleton again and then shows the pieces of
// the run.
void EquipMakingPopup::spineCompleteListener(platform::TrackEntry* entry) {
    if (entry == nullptr || entry->getLoop()) return;
    if (craftSkeleton != nullptr) craftSkeleton->setVisible(false);
    showResults();
}

// Passes the number of all candidates, not of the picked ones, which is the same basis on which
// drawCount chose MAKE_SHORT.
void EquipMakingPopup::showNeedMaterialsPopup() {
    making_run::showMissingMaterials(infoMaking, infoEquip, equipList.size(), [this] { hidePopup(); });
}
