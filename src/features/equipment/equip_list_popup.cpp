/*
 * Shows owned pieces in a scrolling grid and hands the ticked ones to a callback. loadData fills
 * `listed`, the grid then asks tableCellAtIndex for its cells, and a tap goes to onClickCell,
 * which either changes `ticked` or, in info mode, opens a detail popup. `ticked` is the real
 * selection, while the marks on the cells are only its picture. initUI has to run first, since it
 * builds the grid and resets the required count, then the count is set, then loadData is called,
 * and setDefaultCheck comes last because it searches the listed cells.
 */
#include "features/equipment/equip_list_popup.h"

#include <map>
#include <new>

#include "data/records/info_equip.h"
#include "features/equipment/equip_popup.h"
#include "features/equipment/filter_popup.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/table_view_cell.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_grid_view.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_menu.h"
#include "toolkit/zub_menu_item_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kEquipListScreen = "equipment selection list";
constexpr const char* kEquipListFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kEquipListClick = "sound/ui/ui_button.mp3";
const platform::Size kEquipListPanel(704.0f, 1050.0f);
const platform::Size kEquipListButton(252.0f, 84.0f);
constexpr float kEquipListButtonText = 236.0f;
constexpr float kEquipListCellScale = 0.75f;

// A wearer id above zero means that some hero has the piece on.
bool equipListWorn(const InfoEquip* piece) { return piece->getWearer() > 0; }

}  // namespace

EquipListPopup* EquipListPopup::create(ResultCallback callback) {
    // The nothrow form gives null instead of an exception when memory runs out, so the result is
    // tested before the callback is stored.
    EquipListPopup* popup = initSharedPopup(new (std::nothrow) EquipListPopup);
    if (popup) popup->resultCallback = std::move(callback);
    return popup;
}

EquipListPopup::~EquipListPopup() {
    // The grid calls back into this popup through plain pointers. Members are destroyed after this
    // body, so heldGrid still keeps the grid alive here, and clearing both pointers stops a grid
    // that something else retains from calling a popup that is gone.
    if (gridView) {
        gridView->setDelegate(nullptr);
        gridView->setDataSource(nullptr);
    }
}

void EquipListPopup::initUI() {
    // A count set before this point is lost, which is why callers set it after the first show.
    requiredCount = 0;
    infoMode = false;
    const platform::Size size = getContentSize();
    panel = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", kEquipListPanel, kEquipListScreen);
    panel->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(panel);
    const platform::Size panelSize = panel->getContentSize();
    // The columns share this width: a panel 704 wide gives 679, so each of the five cells is 135.8
    // wide.
    gridWidth = panelSize.width - 25.0f;

    ZubNode::ZubLabel* title =
        ui_nodes::label(Language::Lang("common_1259"), kEquipListFont, 32.0f, platform::Color3B(85, 81, 75));
    title->setPosition(panelSize.width / 2.0f, panelSize.height * 0.96f);
    panel->addChild(title);
    constexpr const char* kCloseImage = "res/ui/common/popup/common_popup_x.png";
    ZubNode::ZubMenuItemSprite* close =
        ZubNode::ZubMenuItemSprite::create(ui_nodes::sprite(kCloseImage, kEquipListScreen),
                                           ui_nodes::sprite(kCloseImage, kEquipListScreen),
                                           [this](platform::Ref*) {
                                               SoundManager::SoundEffectStart(kEquipListClick);
                                               hidePopup();
                                           });
    if (ZubNode::ZubMenu* menu = close ? ZubNode::ZubMenu::create() : nullptr) {
        menu->setName(kCloseMenuName);
        menu->setPosition(platform::Vec2::ZERO);
        close->setName("CLOSE");
        close->setPosition(panelSize.width * 0.95f, panelSize.height * 0.96f);
        menu->addChild(close);
        panel->addChild(menu);
    }
    // The bar takes its picture's size; the buttons and the grid are placed by it.
    platform::Sprite* bar =
        ui_nodes::sprite("res/ui/common/popup/common_popup_bottom_1.png", kEquipListScreen);
    bar->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
    bar->setPosition(panelSize.width / 2.0f, 33.0f);
    panel->addChild(bar);
    buildButtons(bar);

    // The bar is a child of the panel, so its bounding box is already in panel coordinates. A bar
    // 100 high ends at 133, and on a panel 1050 high the grid gets 1050 - 133 - 105 = 812, which
    // leaves 105 at the top for the title and close item.
    const float barTop = bar->getBoundingBox().getMaxY();
    gridView = ZubGridView::create(this, platform::Size(gridWidth, panelSize.height - barTop - 105.0f), kColumns);
    // The popup still works as a frame without a grid; the other methods test gridView before they
    // use it.
    if (!gridView) return;
    heldGrid = platform::RefPtr<ZubGridView>(gridView);
    gridView->setDelegate(this);
    gridView->setVerticalFillOrder(ZubGridView::VerticalFillOrder::TOP_DOWN);
    gridView->setDirection(platform::ScrollView::Direction::VERTICAL);
    // While the anchor is ignored for positioning, the middle-bottom anchor set next would not
    // place the grid on top of the bar.
    gridView->setIgnoreAnchorPointForPosition(false);
    gridView->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
    gridView->setPosition(panelSize.width / 2.0f, barTop);
    panel->addChild(gridView);
}

void EquipListPopup::buildButtons(platform::Node* bar) {
    const platform::Size barSize = bar->getContentSize();
    // Makes one button at a fraction `x` of the bar's width. A failed creation gives null, so each
    // button member is tested before use. The label limit of 236 leaves 8 on each side of the 252
    // wide button.
    const auto make = [&](const char* name, const char* key, float x, TextButton::Listener listener) {
        TextButton* button = TextButton::create(TextButton::TYPE_GREEN, kEquipListButton, listener);
        if (!button) return button;
        button->setName(name);
        button->setText(Language::Lang(key), 0.0f);
        if (button->label) button->label->setMaxScaleWidth(kEquipListButtonText);
        button->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        button->setPosition(barSize.width * x, barSize.height * 0.44f);
        bar->addChild(button);
        return button;
    };
    confirmButton = make("CONFIRM", "common_874", 0.77f, [this](ZubNode::ZubButtonItem*) { confirm(); });
    // INFO and BACK run the same toggle. Just one of them is visible at a time, so each press
    // means the change its caption names.
    infoButton = make("INFO", "common_1281", 0.23f, [this](ZubNode::ZubButtonItem* sender) { onClickInfoEquip(sender); });
    backButton = make("BACK", "common_1282", 0.5f, [this](ZubNode::ZubButtonItem* sender) { onClickInfoEquip(sender); });
    if (backButton) backButton->setVisible(false);
}

void EquipListPopup::showPopup() { PopupBase::showPopup(); }

void EquipListPopup::hidePopup() { PopupBase::hidePopup(); }

void EquipListPopup::removePopup() { PopupBase::removePopup(); }

// Without conditions the excluded, worn and stored pieces are listed as well; `excluded` and the
// storage test apply only when there is at least one condition.
void EquipListPopup::loadData(const std::vector<FilterData>& conditions, const platform::RefVector<InfoEquip>& excluded) {
    listed.clear();
    if (conditions.empty()) {
        for (InfoEquip* piece : UserInfo::getInstance().getEquip()) listed.pushBack(piece);
    } else {
        std::vector<platform::RefVector<InfoEquip>> matches;
        for (const FilterData& condition : conditions) matches.push_back(FilterPopup::getFilteredInfo(condition));
        // Keyed by unique id, so a piece enters once and the pieces come out in ascending id
        // order, which the stable sort below keeps among equals.
        std::map<std::uint32_t, InfoEquip*> qualifying;
        for (InfoEquip* piece : matches.front()) {
            bool everywhere = !excluded.contains(piece);
            // Candidates come from the first condition and must appear in each other result. With
            // results {1, 2, 3} and {2, 3, 4} and piece 3 excluded, only piece 2 stays.
            for (std::size_t n = 1; n < matches.size() && everywhere; ++n) everywhere = matches[n].contains(piece);
            if (everywhere) qualifying.emplace(piece->getUniqueId(), piece);
        }
        for (const auto& [uniqueId, piece] : qualifying)
            if (!piece->getStorage()) listed.pushBack(piece);
    }
    if (listed.empty()) {
        // The notice is made once and then shown or hidden by later loads. It needs the panel, so
        // a load before initUI makes none.
        if (!emptyNotice && panel) {
            emptyNotice = ui_nodes::label(Language::Lang("common_1381"), kEquipListFont, 24.0f,
                                          platform::Color3B(247, 245, 235));
            emptyNotice->enableOutline(platform::Color4B::BLACK, 1);
            emptyNotice->setAlignment(platform::TextHAlignment::CENTER);
            emptyNotice->setPosition(panel->getContentSize().width / 2.0f, panel->getContentSize().height * 0.55f);
            panel->addChild(emptyNotice);
        }
        if (emptyNotice) emptyNotice->setVisible(true);
        // The old cells would show pieces no longer listed.
        if (gridView) gridView->reloadData();
        return;
    }
    if (emptyNotice) emptyNotice->setVisible(false);
    // Pieces with (index, rare level) of (3, 1), (3, 4) and (5, 2) end up as (5, 2), (3, 4), (3,
    // 1).
    listed.stableSort([](const InfoEquip* a, const InfoEquip* b) {
        if (a->getIndex() != b->getIndex()) return a->getIndex() > b->getIndex();
        return a->getRareLevel() > b->getRareLevel();
    });
    if (gridView) gridView->reloadData();
    if (confirmButton) confirmButton->setEnabled(requiredCount == 0);
}

platform::Size EquipListPopup::cellSizeForTable(ZubGridView*) {
    return platform::Size(gridWidth / static_cast<float>(kColumns), kCellHeight);
}

std::int64_t EquipListPopup::numberOfCellsInTableView(ZubGridView*) { return static_cast<std::int64_t>(listed.size()); }

// A reused table cell normally brings its item along, found by name, so an item is built only when
// there is none. Whatever a reused item showed for its former piece has to be set again below, in
// both directions.
platform::TableViewCell* EquipListPopup::tableCellAtIndex(ZubGridView* grid, std::int64_t index) {
    platform::TableViewCell* cell = grid ? grid->dequeueCell() : nullptr;
    CellItem* item = cell ? dynamic_cast<CellItem*>(cell->getChildByName(kItemCellName)) : nullptr;
    if (!cell) cell = platform::TableViewCell::create();
    if (!item) {
        item = CellItem::create(CellItem::CELLITEM_OWNED, grid, [this](CellItem* touched) { onClickCell(touched); });
        if (!item) return cell;
        item->setName(kItemCellName);
        if (ZubNode::ZubSpriteButton* button = item->getButton()) button->setScale(kEquipListCellScale);
        item->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        // Centre of the slot, lowered by 10: with a height of 160 the item sits at y 70.
        item->setPosition(gridWidth / static_cast<float>(kColumns) / 2.0f, kCellHeight / 2.0f - 10.0f);
        cell->addChild(item);
    }
    // An index outside the list gives a null piece, and the drawing that reads the piece is then
    // skipped.
    InfoEquip* piece = index >= 0 && static_cast<std::size_t>(index) < listed.size()
                           ? listed.at(static_cast<std::size_t>(index))
                           : nullptr;
    item->setInfo(piece);
    if (!piece) return cell;
    const bool worn = equipListWorn(piece);
    if (infoMode) {
        item->showSelect(false, false);
        item->showInfoIcon(true);
    } else {
        item->showInfoIcon(false);
        // A worn piece gets no tick box, and the info icon and the tick box are never shown
        // together.
        item->showSelect(!worn, false);
    }
    // Kept in info mode too, where the detail popup reads it.
    item->setSelect(ticked.contains(piece));
    item->showIsEquip(worn);
    item->showBlind(piece->getLock() || worn);
    return cell;
}

// Looks up the item that tableCellAtIndex stored under its name. The result is null when the grid
// gives no cell for the index, so callers must test it.
CellItem* EquipListPopup::shownCell(std::size_t index) const {
    platform::TableViewCell* cell = gridView ? gridView->cellAtIndex(static_cast<std::int64_t>(index)) : nullptr;
    return cell ? dynamic_cast<CellItem*>(cell->getChildByName(kItemCellName)) : nullptr;
}

// Real touches and setDefaultCheck both end here, so the rules on the number of ticks hold for
// both.
void EquipListPopup::onClickCell(CellItem* cell) {
    InfoEquip* piece = cell ? cell->getInfoEquip() : nullptr;
    if (!piece) return;
    if (infoMode) {
        EquipPopup* detail = EquipPopup::create();
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (!detail || !hud) return;
        // Its own name, so that the screens looking for the HUD's detail popup by name never
        // find this one.
        detail->setName(kDetailName);
        detail->setPosition(getContentSize().width / 2.0f - detail->getContentSize().width / 2.0f,
                            getContentSize().height / 2.0f - detail->getContentSize().height / 2.0f);
        hud->addPopup(detail, true);
        detail->showPopup(piece, nullptr, EquipPopup::VIEW_FROM_LIST, 0);
        // The callback may run after the list has been removed from the HUD, so it holds a
        // reference that keeps the list alive until then. The reload redraws the cells from the
        // current state of their pieces.
        const platform::RefPtr<EquipListPopup> self(this);
        detail->setHideCallback([self] {
            if (self->gridView) self->gridView->reloadData();
        });
        // A piece already ticked in the list cannot be equipped from its detail popup; this is the
        // use of the tick kept in info mode.
        detail->enableEquipButton(!cell->getSelect());
        return;
    }
    const auto required = static_cast<std::size_t>(requiredCount < 0 ? 0 : requiredCount);
    const bool wasTicked = ticked.contains(piece);
    // This applies when the selection is full and an unticked piece is tapped. With three required
    // the tap is ignored until one is unticked; with one required the new piece replaces the old.
    // Tapping a ticked piece skips this and unticks it.
    if (required > 0 && ticked.size() == required && !wasTicked) {
        if (required > 1) return;
        ticked.clear();
        // Clearing the shown cells is enough, because a cell drawn later takes its mark from
        // `ticked`.
        for (std::size_t index = 0; index < listed.size(); ++index)
            if (CellItem* shown = shownCell(index)) shown->setSelect(false);
    }
    // The cell's mark flips first and `ticked` follows it; the test before adding keeps a piece
    // from entering twice.
    cell->setSelect(!cell->getSelect());
    if (cell->getSelect()) {
        if (!ticked.contains(piece)) ticked.pushBack(piece);
    } else {
        ticked.eraseObject(piece);
    }
    refreshConfirm();
}

// With three required, two ticks leave the button disabled and three enable it. With zero it is
// enabled even without a tick, so the callback can receive an empty vector. A negative count keeps
// it disabled.
void EquipListPopup::refreshConfirm() {
    if (!confirmButton) return;
    confirmButton->setEnabled(requiredCount == 0 ||
                              (requiredCount > 0 && ticked.size() == static_cast<std::size_t>(requiredCount)));
}

void EquipListPopup::onClickInfoEquip(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kEquipListClick);
    // The mode must flip before the reload, since tableCellAtIndex reads it to choose between tick
    // boxes and info icons. `ticked` is untouched, so the selection survives the trip.
    infoMode = !infoMode;
    if (gridView) gridView->reloadData();
    if (backButton) backButton->setVisible(infoMode);
    if (infoButton) infoButton->setVisible(!infoMode);
    if (confirmButton) confirmButton->setVisible(!infoMode);
}

void EquipListPopup::setDefaultCheck(InfoEquip* piece) {
    if (!piece || listed.empty()) return;
    for (std::size_t index = 0; index < listed.size(); ++index) {
        CellItem* shown = shownCell(index);
        const InfoEquip* held = shown ? shown->getInfoEquip() : nullptr;
        // Compares unique ids rather than pointers, so another object for the same piece also
        // matches. The match goes through onClickCell, which toggles: a second call for the same
        // piece would untick it.
        if (!held || held->getUniqueId() != piece->getUniqueId()) continue;
        onClickCell(shown);
        return;
    }
}

void EquipListPopup::confirm() {
    SoundManager::SoundEffectStart(kEquipListClick);
    // The callback may drop the last outside reference to this popup, so one is held until
    // hidePopup has run. It also gets a copy of the ticks, which stays unchanged if the callback
    // alters the selection.
    const platform::RefPtr<EquipListPopup> self(this);
    if (resultCallback) {
        const platform::RefVector<InfoEquip> picked(ticked);
        resultCallback(picked);
    }
    hidePopup();
}
