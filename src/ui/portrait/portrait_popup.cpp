/*
 * Fills a popup with the player's portraits and keeps four views in step: the worn panel, the
 * grid, the detail strip and the HUD's top bar. initUI takes counted references to the portrait
 * records and builds the nodes, and the grid then pulls its cells from this object as data source
 * and reports taps to it as delegate. A tap sets `selected`, which drives the detail strip and the
 * equip button. The button sends a request, and its reply stores the new worn index in UserInfo
 * before anything is redrawn, since the drawing code reads the worn portrait from there.
 */
#include "ui/portrait/portrait_popup.h"

#include <algorithm>
#include <new>

#include "data/characters/character_tables.h"
#include "data/characters/info_portrait.h"
#include "data/game_manager.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_hero.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/table_view_cell.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/cell_portrait.h"
#include "scene/initialised_node.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_grid_view.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/system_popup_parts.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kButtonSound = "sound/ui/ui_button.mp3";
// Names the portrait node inside a grid cell. Cell reuse and portraitCellAt both find the node by
// this name, so a cell built without it would get a second portrait node and be missed by the
// marking loops.
constexpr const char* kCellChild = "portrait";
constexpr const char* kWearButton = "res/ui/common/common_btn_1.png";
constexpr const char* kTakeOffButton = "res/ui/common/common_btn_2.png";
constexpr const char* kButtonOff = "res/ui/common/common_btn_1_off.png";
constexpr int kSelectedZ = 999;
constexpr int kOtherZ = 1;
constexpr platform::Color3B kBrown{187, 114, 61};
constexpr platform::Color3B kWhite{247, 245, 235};

// The lambda runs during static initialisation, so the factory is registered without any explicit
// call. The bool exists only to give that call a place to run.
const bool portraitScreen = [] {
    GameSceneUI::SetScreenFactory("PortraitPopup", []() -> platform::Node* { return PortraitPopup::create(); });
    return true;
}();

// Falls back to an empty sprite when the image cannot be loaded, so callers can size and place the
// result without testing for null.
platform::Scale9Sprite* nineSlice(const std::string& file) {
    platform::Scale9Sprite* made = platform::Scale9Sprite::create(file);
    return made != nullptr ? made : platform::Scale9Sprite::create();
}

// The label belongs to `parent` once added; the returned pointer is borrowed and must not be used
// after the parent drops it.
ZubNode::ZubLabel* text(platform::Node* parent, const std::string& shown, float size, const platform::Color3B& colour,
                        const platform::Vec2& anchor, const platform::Vec2& at) {
    ZubNode::ZubLabel* label = system_popup::createLabel(shown, size, colour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

int wornIndex() { return UserInfo::getInstance().getPortraitIdx(); }

}  // namespace

PortraitPopup* PortraitPopup::create() { return initialisedNode(new (std::nothrow) PortraitPopup); }

bool PortraitPopup::init() {
    if (!PopupBase::init()) return false;
    setName("PortraitPopup");
    return true;
}

// The grid is reference counted and can outlive this object if something else still holds it, so
// both back pointers are cleared before the popup goes away.
PortraitPopup::~PortraitPopup() {
    if (grid) {
        grid->setDataSource(nullptr);
        grid->setDelegate(nullptr);
    }
    releasePortraits();
}

// Gives back the one reference initUI took per entry. Clearing the list makes a second call
// harmless, which matters because both initUI and the destructor call this.
void PortraitPopup::releasePortraits() {
    for (InfoPortrait* portrait : portraits) portrait->release();
    portraits.clear();
}

void PortraitPopup::initUI() {
    // Cleared before the release below, because `selected` is an uncounted pointer to one of the
    // entries in `portraits`.
    selected = nullptr;
    releasePortraits();
    for (InfoPortrait* portrait : GameManager::getInstance().characters().GetPortrait().records()) {
        // Skipping null records means later loops can dereference entries of `portraits`
        // unchecked. It also means a grid position is an index into this list, not into the record
        // table.
        if (portrait == nullptr) continue;
        // `portraits` holds this reference until it is cleared; a list member, not a request hold.
        portrait->retain();
        portraits.push_back(portrait);
    }

    panel = nineSlice("res/ui/common/popup/common_popup_bg_1.png");
    panel->setContentSize(platform::Size(kPanelWidth, kPanelHeight));
    panel->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(panel);
    // 700 / 5 - 10 gives 130, so a grid cell measures 130 by 150 and its portrait is placed at
    // (65, 65).
    columnWidth = kPanelWidth / kColumns - 10.0f;

    text(panel, Language::Lang("common_1035"), 32.0f, platform::Color3B(63, 52, 41), platform::Vec2::ANCHOR_MIDDLE,
         platform::Vec2(350.0f, 1050.0f));
    if (ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::createSprite(
            "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) { hidePopup(); })) {
        close->setName("CLOSE");
        close->setPosition(660.0f, 1050.0f);
        panel->addChild(close);
    }

    // A null result is handled as nothing worn: the top panel then shows the common_1293 text and
    // the detail strip shows dashes.
    const InfoPortrait* worn = GameManager::getInstance().characters().GetPortrait(wornIndex());
    platform::Scale9Sprite* box = nineSlice("res/ui/craft/craft_material_paper_1.png");
    box->setContentSize(platform::Size(656.0f, 220.0f));
    box->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    box->setPosition(350.0f, 982.5f);
    panel->addChild(box);
    const platform::Vec2 topLeft = platform::Vec2::ANCHOR_TOP_LEFT;
    text(box, Language::Lang("common_1288"), 22.0f, kBrown, topLeft, platform::Vec2(35.0f, 185.0f));
    wornTitle = text(box, worn != nullptr ? worn->getTitle() : Language::Lang("common_1293"), 34.0f, kWhite, topLeft,
                     platform::Vec2(35.0f, 155.0f));
    wornTitle->enableOutline(platform::Color4B::BLACK, 1);
    wornTitle->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    ZubNode::ZubLabel* countCaption =
        text(box, Language::Lang("common_766"), 22.0f, kBrown, topLeft, platform::Vec2(35.0f, 80.0f));
    // With 12 open portraits out of 40 the label reads "12/40". The count is taken here only;
    // drawTopUI does not refresh it.
    const auto unlocked = std::count_if(portraits.begin(), portraits.end(),
                                        [](const InfoPortrait* portrait) { return portrait->getIsOpen(); });
    // The caption starts at x 35, so its width plus 45 leaves a gap of 10 whatever the language: a
    // caption 120 wide ends at 155 and the count starts at 165.
    countText = text(box, ZubUtils::format("%d/%d", static_cast<int>(unlocked), static_cast<int>(portraits.size())), 22.0f,
                     kWhite, topLeft, platform::Vec2(countCaption->getContentSize().width + 45.0f, 80.0f));
    countText->enableOutline(platform::Color4B::BLACK, 1);
    countText->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -1.0f));
    wornCell = CellPortrait::create();
    if (wornCell != nullptr) {
        wornCell->drawUI(worn);
        wornCell->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
        wornCell->setPosition(621.0f, 110.0f);
        wornCell->setScale(1.25f);
        box->addChild(wornCell);
    }

    platform::Scale9Sprite* bottom = nineSlice("res/ui/common/popup/common_popup_bottom_1.png");
    bottom->setName("bottom_bg");
    bottom->setContentSize(platform::Size(680.0f, 161.0f));
    bottom->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
    bottom->setPosition(350.0f, 35.0f);
    panel->addChild(bottom);
    platform::Node* labels = platform::Node::create();
    labels->setName("label_node");
    labels->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    labels->setPosition(30.0f, 105.5f);
    bottom->addChild(labels);
    // The title is anchored at its bottom and the description at its top, both near the node's
    // origin, so the title grows upwards and the description downwards from the same line.
    selectedTitle = text(labels, worn != nullptr ? worn->getTitle() : "-", 26.0f, platform::Color3B(246, 206, 44),
                         platform::Vec2::ANCHOR_BOTTOM_LEFT, platform::Vec2(0.0f, -0.75f));
    selectedTitle->enableOutline(platform::Color4B::BLACK, 1);
    selectedTitle->setMaxScaleWidth(460.0f);
    selectedDesc = text(labels, worn != nullptr ? worn->getDescAfter() : "-", 20.0f, kWhite, topLeft,
                        platform::Vec2(0.0f, 0.75f));
    selectedDesc->enableOutline(platform::Color4B::BLACK, 1);
    selectedDesc->setMaxLineWidth(460.0f);

    equipButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(128.0f, 108.0f),
                                     [this](ZubNode::ZubButtonItem*) { onclickPortraitEquip(); });
    if (equipButton != nullptr) {
        equipButton->setName("EQUIP");
        equipButton->setText(Language::Lang("common_1286"), 0.0f);
        if (equipButton->label != nullptr) equipButton->label->setMaxScaleWidth(108.0f);
        equipButton->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
        equipButton->setPosition(660.0f, 73.0f);
        // Nothing is selected yet, so the button stays off even though the strip already describes
        // the worn portrait. drawBottomUI enables it after a tap on an open portrait.
        equipButton->setEnabled(false);
        bottom->addChild(equipButton);
        platform::Scale9Sprite* line = nineSlice("res/ui/arena_battle/arena_battle_stats_line_1.png");
        // The sprite is turned by 90 degrees, so the width set here becomes the divider's height
        // on screen.
        line->setContentSize(platform::Size(equipButton->getContentSize().height - 25.0f, 5.5f));
        line->setRotation(90.0f);
        line->setPosition(equipButton->getPositionX() - 153.0f, 73.0f);
        bottom->addChild(line);
    }

    grid = ZubGridView::create(this, platform::Size(646.0f, 555.0f), kColumns);
    if (grid) {
        grid->setDelegate(this);
        grid->setDirection(platform::ScrollView::Direction::VERTICAL);
        grid->setVerticalFillOrder(ZubGridView::VerticalFillOrder::TOP_DOWN);
        grid->setBounceable(false);
        grid->setPosition(27.0f, 202.5f);
        panel->addChild(grid.get());
    }
    // Added after the grid so that it draws over the grid's lower edge.
    platform::Scale9Sprite* shadow = nineSlice("res/ui/common/common_list_shadow.png");
    shadow->setContentSize(platform::Size(680.0f, 34.0f));
    shadow->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
    shadow->setPosition(350.0f, 192.5f);
    panel->addChild(shadow);
}

void PortraitPopup::showPopup() {
    // The first show builds the grid; every show starts again at its first row.
    PopupBase::showPopup();
    if (grid == nullptr) return;
    // The reload comes before the offset is read, so the scroll position is taken from the rebuilt
    // content.
    grid->reloadData();
    grid->setContentOffset(grid->getMinContainerOffset(), false);
    drawTopUI();
    drawBottomUI();
}

void PortraitPopup::hidePopup() {
    // Closing clears the new mark on every listed portrait, whether or not it was tapped or
    // scrolled into view.
    for (InfoPortrait* portrait : portraits) portrait->setIsNew(false);
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawTopInfo();
    PopupBase::hidePopup();
}

void PortraitPopup::removePopup() {
    // A reply still on its way must not reach this popup's nodes.
    alive.reset();
    PopupBase::removePopup();
}

// Reads the worn index afresh on each call, so UserInfo must be updated before this runs.
void PortraitPopup::drawTopUI() {
    const InfoPortrait* worn = GameManager::getInstance().characters().GetPortrait(wornIndex());
    if (wornCell != nullptr) wornCell->drawUI(worn);
    if (wornTitle != nullptr) wornTitle->setString(worn != nullptr ? worn->getTitle() : Language::Lang("common_1293"));
}

void PortraitPopup::drawBottomUI() {
    // Before the first tap the texts set by initUI stay as they are.
    if (selected == nullptr) return;
    selectedTitle->setString(selected->getTitle());
    if (equipButton != nullptr) equipButton->setEnabled(selected->getIsOpen());
    // Three cases: an open portrait shows its after text, a locked one with a non-zero default
    // state shows only question marks, and any other locked one shows its before text.
    if (selected->getIsOpen()) {
        selectedDesc->setString(selected->getDescAfter());
    } else if (selected->getDescDefaultState() != 0) {
        selectedDesc->setString("????");
    } else {
        selectedDesc->setString(selected->getDescBefore());
    }
    showEquipLook(selected->getIdx() == wornIndex());
}

void PortraitPopup::showEquipLook(bool worn) {
    if (equipButton == nullptr) return;
    // This text is also state: onclickPortraitEquip compares the label with common_1286 to tell
    // wearing from taking off. Changing the key here without changing it there would turn every
    // press into a take-off request.
    equipButton->setText(Language::Lang(worn ? "common_1703" : "common_1286"), 0.0f);
    const char* look = worn ? kTakeOffButton : kWearButton;
    equipButton->setTexture(look, look, kButtonOff);
}

// Returns null both when the grid has no built cell at this position and when the cell has no
// portrait node, so loops over the whole list can simply skip such entries.
CellPortrait* PortraitPopup::portraitCellAt(std::int64_t index) const {
    platform::TableViewCell* cell = grid ? grid->cellAtIndex(index) : nullptr;
    return cell != nullptr ? dynamic_cast<CellPortrait*>(cell->getChildByName(kCellChild)) : nullptr;
}

// Only built cells are touched. The others get their mark from tableCellAtIndex when they are
// built or reused.
void PortraitPopup::markEquipped() {
    for (std::size_t i = 0; i < portraits.size(); ++i) {
        if (CellPortrait* cell = portraitCellAt(static_cast<std::int64_t>(i)))
            cell->showEquip(portraits[i]->getIdx() == wornIndex());
    }
}

void PortraitPopup::onclickPortraitEquip() {
    if (selected == nullptr || equipButton == nullptr || equipButton->label == nullptr) return;
    // The button's word decides: it offers what the player sees, even when the worn portrait
    // changed under it.
    const bool wear = equipButton->label->getString() == Language::Lang("common_1286");
    // Copied now, because the reply arrives later, when `selected` may have changed or the popup
    // may be gone.
    const int index = selected->getIdx();
    SoundManager::SoundEffectStart(kButtonSound);
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // A weak reference, so the pending callback does not keep the token alive; it expires when the
    // popup is removed or destroyed.
    const std::weak_ptr<int> open = alive;
    PacketManager::Hero::updateUserPortrait(index, wear, [this, open, index, wear](const char*) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        // Wearing portrait 7 stores 7 and taking it off stores 0. This, the loading popup and the
        // HUD refresh do not depend on this popup, so they run even after it has closed.
        UserInfo::getInstance().setPortraitIdx(wear ? index : 0);
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawTopInfo();
        // From here on the code uses `this`, so the check must stay ahead of every member access.
        if (open.expired()) return;
        markEquipped();
        showEquipLook(wear);
        drawTopUI();
    });
}

platform::TableViewCell* PortraitPopup::tableCellAtIndex(ZubGridView* view, std::int64_t index) {
    platform::TableViewCell* cell = view->dequeueCell();
    if (cell == nullptr) cell = platform::TableViewCell::create();
    // A reused cell still carries its portrait node, so a new one is made only for a fresh cell.
    auto* portraitCell = dynamic_cast<CellPortrait*>(cell->getChildByName(kCellChild));
    if (portraitCell == nullptr) {
        portraitCell = CellPortrait::create();
        if (portraitCell == nullptr) return cell;
        portraitCell->setName(kCellChild);
        portraitCell->setPosition(columnWidth / 2.0f, columnWidth / 2.0f);
        cell->addChild(portraitCell);
    }
    const InfoPortrait* portrait =
        index >= 0 && index < static_cast<std::int64_t>(portraits.size()) ? portraits[static_cast<std::size_t>(index)] : nullptr;
    // Once something is selected, both the frame and the draw order are set for every cell,
    // including unselected ones; otherwise a reused cell would keep the look of the portrait it
    // showed before.
    if (selected != nullptr) {
        const bool isSelected = portrait == selected;
        portraitCell->showSelect(isSelected);
        // The selection frame overlaps the neighbours, so its cell is drawn above them.
        cell->setLocalZOrder(isSelected ? kSelectedZ : kOtherZ);
    }
    portraitCell->showEquip(portrait != nullptr && portrait->getIdx() == wornIndex());
    portraitCell->drawUI(portrait);
    // Reused cells are retagged, so a cell is always found by the portrait it shows now.
    portraitCell->setTag(portrait != nullptr ? portrait->getIdx() : platform::Node::INVALID_TAG);
    return cell;
}

// The 20 units of extra height sit above the portrait, which is centred in the lower 130 by 130
// square.
platform::Size PortraitPopup::cellSizeForTable(ZubGridView*) { return platform::Size(columnWidth, columnWidth + 20.0f); }

std::int64_t PortraitPopup::numberOfCellsInTableView(ZubGridView*) { return static_cast<std::int64_t>(portraits.size()); }

void PortraitPopup::tableCellTouched(ZubGridView*, platform::TableViewCell* touched) {
    if (touched == nullptr) return;
    SoundManager::SoundEffectStart(kButtonSound);
    // The cell's index is its position in the grid, while the portrait's getIdx is its own number:
    // position 3 may hold portrait 12. The position is range-checked before it is used on the
    // list.
    const std::int64_t tappedAt = touched->getIdx();
    if (tappedAt < 0 || tappedAt >= static_cast<std::int64_t>(portraits.size())) return;
    const int tapped = portraits[static_cast<std::size_t>(tappedAt)]->getIdx();
    // Walks the whole list so that the previously selected cell loses its frame and raised order
    // in the same pass. Cells that are not built are skipped and corrected by tableCellAtIndex
    // later.
    for (std::size_t i = 0; i < portraits.size(); ++i) {
        platform::TableViewCell* cell = grid->cellAtIndex(static_cast<std::int64_t>(i));
        CellPortrait* portraitCell = portraitCellAt(static_cast<std::int64_t>(i));
        if (cell == nullptr || portraitCell == nullptr) continue;
        const bool match = portraits[i]->getIdx() == tapped;
        if (match) selected = portraits[i];
        portraitCell->showSelect(match);
        cell->setLocalZOrder(match ? kSelectedZ : kOtherZ);
    }
    drawBottomUI();
}
