/*
 * Lists the player's heroes, one row each, with the rate as a gauge and as a percentage. showPopup
 * takes a sorted copy of the hero list and reloads the grid, which then asks this class for the
 * number, size and contents of its rows. Rows are reused while scrolling: buildCell adds the
 * children once, and tableCellAtIndex finds them by tag and fills in new values. The rates are
 * read from the heroes and not worked out here. initUI has to run before showPopup, or there is no
 * grid to fill.
 */
#include "features/summons/pickup_gacha_rank_popup.h"

#include <algorithm>
#include <vector>

#include "data/characters/info_unit.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/table_view_cell.h"
#include "scene/initialised_node.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_grid_view.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/system_popup_parts.h"

namespace {

constexpr const char* kRankScreen = "pick-up rate popup";
constexpr float kRankPanelWidth = 704.0f;
constexpr float kRankPanelHeight = 1156.0f;
constexpr float kRankCellWidth = 700.0f;
constexpr float kRankCellHeight = 160.0f;
constexpr int kRankUnitTag = 100;
constexpr int kGaugeTag = 101;
constexpr int kPercentTag = 102;
// Counted inside the gauge, not the cell: the bar is the gauge's child and has to be looked up
// through it.
constexpr int kBarTag = 1;
const platform::Color3B kRankTitle{63, 52, 41};
const platform::Color3B kRankLight{247, 245, 235};

// Runs once for each new cell and sets only what is the same in every row; the hero, bar length
// and figure come later.
void buildCell(ZubGridView* grid, platform::TableViewCell* cell) {
    CellUnit* unit = CellUnit::create(CellUnit::TYPE_ICON, static_cast<InfoCharacter*>(nullptr), grid, nullptr);
    // Without a unit the row still gets its gauge and figure.
    if (unit != nullptr) {
        unit->setTag(kRankUnitTag);
        unit->setScale(0.7f);
        unit->setPosition(118.0f, kRankCellHeight / 2.0f);
        if (ZubNode::ZubSpriteButton* button = unit->getButton(); button != nullptr && button->icon != nullptr)
            button->icon->setVisible(false);
        cell->addChild(unit);
    }
    platform::Scale9Sprite* gauge =
        ui_nodes::panel("res/ui/arena_battle/arena_battle_stats_gauge_bg.png", platform::Size(450.0f, 56.0f), kRankScreen);
    gauge->setTag(kGaugeTag);
    gauge->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    gauge->setPosition(180.0f, 48.0f);
    cell->addChild(gauge);
    if (ZubNode::ZubSprite* bar = ZubNode::ZubSprite::create("res/ui/arena_battle/arena_battle_stats_gauge_3.png")) {
        bar->setTag(kBarTag);
        bar->setProgressType(ZubNode::ZubSprite::TYPE_BAR);
        // The fixed point is the left edge and the change is 1 across and 0 upwards, so the bar
        // grows from left to right at full height.
        bar->setProgressMid(platform::Vec2(0.0f, 0.5f));
        bar->setProgressRate(platform::Vec2(1.0f, 0.0f));
        const float width = bar->getContentSize().width;
        // Stretches the picture to 430 whatever its own width, leaving 10 free at each end of the
        // 450 gauge; a picture 215 wide gets a scale of 2. The check avoids dividing by zero for
        // an empty picture.
        if (width > 0.0f) bar->setScaleX(430.0f / width);
        // The middle of the 450 by 56 gauge.
        bar->setPosition(225.0f, 28.0f);
        gauge->addChild(bar);
    }
    ZubNode::ZubLabel* percent = ui_nodes::label("", Language::CommonFont(), 40.0f, kRankLight);
    percent->setTag(kPercentTag);
    // Anchored on the left at the gauge's own x, so the figures of all rows start in line whatever
    // their number of digits.
    percent->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    percent->setPosition(180.0f, 114.0f);
    cell->addChild(percent);
}

}  // namespace

PickupGachaRankPopup* PickupGachaRankPopup::create() { return initialisedNode(new PickupGachaRankPopup); }

PickupGachaRankPopup::~PickupGachaRankPopup() {
    // Null if initUI never ran or could not make the grid.
    if (grid == nullptr) return;
    // The grid may be held elsewhere for longer than the popup lives, and must not go on pointing
    // to it.
    grid->setDelegate(nullptr);
    grid->setDataSource(nullptr);
}

bool PickupGachaRankPopup::init() {
    if (!PopupBase::init()) return false;
    setName(kName);
    return true;
}

void PickupGachaRankPopup::initUI() {
    platform::Scale9Sprite* panel =
        ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", platform::Size(kRankPanelWidth, kRankPanelHeight), kRankScreen);
    panel->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
    addChild(panel);
    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang("common_1530"), Language::CommonFont(), 32.0f, kRankTitle);
    title->setPosition(kRankPanelWidth / 2.0f, kRankPanelHeight - 40.0f);
    panel->addChild(title);
    if (ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::create(
            "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); })) {
        close->setPosition(kRankPanelWidth - 40.0f, kRankPanelHeight - 40.0f);
        panel->addChild(close);
    }
    ZubNode::ZubLabel* heading = ui_nodes::label(Language::Lang("common_31"), Language::CommonFont(), 32.0f, kRankLight);
    heading->setPosition(kRankPanelWidth / 2.0f, 1014.0f);
    panel->addChild(heading);
    platform::Scale9Sprite* line = ui_nodes::panel("res/ui/arena_battle/arena_battle_stats_line_1.png", kRankScreen);
    // Only the width is set; the height stays that of the picture.
    line->setContentSize(platform::Size(664.0f, line->getContentSize().height));
    line->setPosition(kRankPanelWidth / 2.0f, 974.0f);
    panel->addChild(line);
    // One column of cells 700 wide, which leaves 2 on each side of the 704 panel. The view is 934
    // high and a row 160, so five whole rows and part of a sixth are in view.
    grid = ZubGridView::create(this, platform::Size(kRankCellWidth, 934.0f), 1);
    // The popup still opens without its rows: showPopup and the destructor both allow for a null
    // grid.
    if (grid == nullptr) return;
    grid->setDelegate(this);
    grid->setDirection(platform::ScrollView::Direction::VERTICAL);
    grid->setVerticalFillOrder(ZubGridView::VerticalFillOrder::TOP_DOWN);
    // Anchored at its bottom middle.
    grid->setPosition((kRankPanelWidth - kRankCellWidth) / 2.0f, 36.0f);
    panel->addChild(grid.get());
}

void PickupGachaRankPopup::showPopup() {
    // Filled anew on each show, so a hero gained since the last time appears.
    list.clear();
    // A copy, because the sort must not change the order of the player's own list.
    std::vector<InfoUnit*> heroes = UserInfo::getInstance().getCharacter();
    // The same sort as the AUTO button of the pick-up popup, so with unchanged values the first 15
    // rows are the heroes it would choose.
    std::stable_sort(heroes.begin(), heroes.end(), InfoUnit::sortTemp);
    for (InfoUnit* hero : heroes) list.pushBack(hero);
    PopupBase::showPopup();
    // Reloaded after the list is complete, since the number of rows is taken from it.
    if (grid != nullptr) grid->reloadData();
}

void PickupGachaRankPopup::onClick_Close(ZubNode::ZubButtonItem* /*sender*/) {
    SoundManager::SoundEffectStart(system_popup::kButtonSound);
    hidePopup();
}

platform::Size PickupGachaRankPopup::cellSizeForTable(ZubGridView* /*grid*/) {
    return platform::Size(kRankCellWidth, kRankCellHeight);
}

std::int64_t PickupGachaRankPopup::numberOfCellsInTableView(ZubGridView* /*grid*/) {
    return static_cast<std::int64_t>(list.size());
}

platform::TableViewCell* PickupGachaRankPopup::tableCellAtIndex(ZubGridView* shown, std::int64_t index) {
    platform::TableViewCell* cell = shown->dequeueCell();
    // Only a new cell needs its children; one from the queue has them already and just gets new
    // values.
    if (cell == nullptr) {
        cell = platform::TableViewCell::create();
        buildCell(shown, cell);
    }
    // A negative index turns into a huge number and so fails the bounds check like one past the
    // end.
    const auto at = static_cast<std::size_t>(index);
    InfoUnit* hero = at < list.size() ? list.at(at) : nullptr;
    if (auto* unit = dynamic_cast<CellUnit*>(cell->getChildByTag(kRankUnitTag))) {
        unit->setInfo(hero);
        // Passes true when there is no hero, as for the empty places of the pick grid.
        unit->redraw(hero == nullptr);
        unit->setGradePointOnOff(true);
        unit->disableGrayShader();
    }
    if (hero == nullptr) return cell;
    // The bar's length and the printed figure come from two different values, getTempValue2 here
    // and getTempValue below, so they need not agree.
    if (platform::Node* gauge = cell->getChildByTag(kGaugeTag))
        if (auto* bar = dynamic_cast<ZubNode::ZubSprite*>(gauge->getChildByTag(kBarTag))) bar->setPercentage(hero->getTempValue2());
    // Printed as it is, with one decimal and no multiplying, so the value has to be in percent
    // already: 3.46 shows as "3.5%".
    if (auto* percent = dynamic_cast<ZubNode::ZubLabel*>(cell->getChildByTag(kPercentTag)))
        percent->setString(ZubUtils::format("%.1f%%", hero->getTempValue()));
    return cell;
}
