/*
 * Builds the window's node tree once: a panel with two overlapping menu nodes, a bottom bar with
 * two matching button nodes, and a scroll view inside each menu. The tribe list gets its towers
 * here, while the floor column gets empty cells that drawTowerMenu fills later. Menu and button
 * nodes start hidden, so nothing of either menu shows until one is chosen. Each step reads the
 * size of a node made before it, so the order of the calls in initUI matters.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_tribe_tower.h"
#include "data/game_manager.h"
#include "features/dungeons/cell_tribe_tower.h"
#include "features/dungeons/cell_tribe_tower_menu.h"
#include "features/dungeons/dungeon_cloud_drift.h"
#include "features/dungeons/dungeon_tribe_tower_popup.h"
#include "features/dungeons/floor_info_popup.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kScreenTribeLayout = "tribe tower popup";
constexpr const char* kFontTribeLayout = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Color3B kTitleBrownTribeLayout(63, 52, 41);
const platform::Size kPanelSizeTribeLayout(704.0f, 1248.0f);
const platform::Size kTowerCellSizeTribeLayout(650.0f, 200.0f);
// The bottom bar stands at 30 and is 170 high, so both views start right above it at 200 and,
// being 960 high, end at 1160, below the title at 1208.
constexpr float kViewYTribeLayout = 200.0f;
constexpr float kTowerPitchTribeLayout = 210.0f;

// Anchored at the parent's lower left corner, so positions inside the node equal positions in the
// parent. It starts hidden, which lets two such nodes share one place.
platform::Node* nodeTribeLayout(platform::Node* parent, const char* name, const platform::Size& size) {
    platform::Node* node = platform::Node::create();
    node->setName(name);
    node->setContentSize(size);
    node->setAnchorPoint(platform::Vec2::ZERO);
    node->setPosition(platform::Vec2::ZERO);
    node->setVisible(false);
    parent->addChild(node, 1);
    return node;
}

// Both bottom buttons get the same tag. This causes no clash because they hang under different
// parents, and drawTowerMenu_Bottom looks the tag up under towerBottom alone. A second child with
// this tag there could be found in place of the Enter button.
TextButton* textButtonTribeLayout(const char* name, const ZubNode::ZubButtonItem::Listener& tapped) {
    TextButton* button = TextButton::create(TextButton::TYPE_GREEN, platform::Size(240.0f, 100.0f), tapped);
    button->setName(name);
    button->setTag(DungeonTribeTowerPopup::kEnterTag);
    button->setText(Language::Lang("common_867"), 30.0f);
    return button;
}

}  // namespace

void DungeonTribeTowerPopup::initUI() {
    setName(kName);
    const platform::Size screen = getContentSize();
    panel = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", kPanelSizeTribeLayout, kScreenTribeLayout);
    panel->setName("PANEL");
    panel->setPosition(screen.width / 2.0f, screen.height / 2.0f - 30.0f);
    addChild(panel, 1);
    const platform::Size size = panel->getContentSize();
    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang("seed_tribe"), kFontTribeLayout, 32.0f, kTitleBrownTribeLayout);
    title->setPosition(size.width / 2.0f, size.height - 40.0f);
    panel->addChild(title, 2);
    if (ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::createSprite(
            "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) { onClickClose(); })) {
        close->setName("CLOSE");
        close->setPosition(size.width - 40.0f, size.height - 40.0f);
        panel->addChild(close, 5);
    }
    const platform::Size menu(size.width - 20.0f, size.height);
    selectMenuNode = nodeTribeLayout(panel, "SELECT_MENU", menu);
    towerMenuNode = nodeTribeLayout(panel, "TOWER_MENU", menu);
    // Both menus take their view widths from the nodes just made, so those must exist first.
    initSelectMenu();
    initTowerMenu();

    platform::Scale9Sprite* bar = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png",
                                                  platform::Size(size.width - 20.0f, kBottomHeight), kScreenTribeLayout);
    bar->setName("BOTTOM");
    bar->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bar->setPosition(size.width / 2.0f, 30.0f);
    // Layer 3 puts the bar over the menu nodes, which are on layer 1; the close button on layer 5
    // stays above both.
    panel->addChild(bar, 3);
    selectBottom = nodeTribeLayout(bar, "SELECT_BOTTOM", bar->getContentSize());
    towerBottom = nodeTribeLayout(bar, "TOWER_BOTTOM", bar->getContentSize());
    initSelectMenu_Bottom();
    initTowerMenu_Bottom();
    // Asks for a call of update on each frame.
    scheduleUpdate();
    chosenCell = nullptr;
}

void DungeonTribeTowerPopup::initSelectMenu() {
    const platform::Size node = selectMenuNode->getContentSize();
    platform::LayerColor* container = platform::LayerColor::create(platform::Color4B(0, 0, 0, 0));
    selectView = platform::ScrollView::create(platform::Size(node.width, kViewHeight), container);
    selectView->setName("selectView");
    selectView->setDirection(platform::ScrollView::Direction::VERTICAL);
    selectView->setBounceable(false);
    // The popup is the delegate of both views, so scrollViewDidScroll has to tell them apart by
    // its argument.
    selectView->setDelegate(this);
    selectView->setPosition(10.0f, kViewYTribeLayout);
    selectMenuNode->addChild(selectView);

    // Open towers first, by tribe; then the closed ones by their day, then by tribe.
    std::vector<InfoTribeTower*> open;
    std::vector<InfoTribeTower*> closed;
    // The choice yields the vector itself, not a copy, so each tower lands in exactly one of the
    // two lists.
    for (InfoTribeTower* tower : GameManager::getInstance().dungeons().GetTribeTowerEnterList())
        (openToday(*tower) ? open : closed).push_back(tower);
    std::stable_sort(open.begin(), open.end(),
                     [](const InfoTribeTower* a, const InfoTribeTower* b) { return a->getEnterTribe() < b->getEnterTribe(); });
    // Days compare by plain number from Monday as 0, not by how soon they come: on a Wednesday, a
    // closed Monday tower is still listed before a Friday one. Towers equal in both day and tribe
    // keep their table order, because the sort is stable.
    std::stable_sort(closed.begin(), closed.end(), [](const InfoTribeTower* a, const InfoTribeTower* b) {
        if (a->getEnterDay() != b->getEnterDay()) return a->getEnterDay() < b->getEnterDay();
        return a->getEnterTribe() < b->getEnterTribe();
    });
    // From here on the open list holds the closed towers too, and its order is the order of the
    // rows.
    open.insert(open.end(), closed.begin(), closed.end());

    const platform::Size view = selectView->getViewSize();
    // Seven towers give 200 * 7 + 200 = 1600. The first cell is then at 1600 - 100 = 1500 and the
    // seventh at 1600 - 210 * 6 - 100 = 240. The pitch is 10 more than the height added per tower,
    // so the spare room at the bottom shrinks as towers are added.
    const float height = 200.0f * static_cast<float>(open.size()) + 200.0f;
    selectView->setContainerSize(platform::Size(view.width, height));
    // Rows are placed from the top down, hence the minimum offset here; the floor column grows
    // from the bottom up and starts at the maximum one.
    selectView->setContentOffset(selectView->getMinContainerOffset());
    float i = 0.0f;
    for (InfoTribeTower* tower : open) {
        CellTribeTowerMenu* cell = CellTribeTowerMenu::create(kTowerCellSizeTribeLayout, selectView, tower);
        if (cell == nullptr) continue;
        cell->setName(ZubUtils::format("tribe_%d", tower->getEnterTribe()));
        cell->setPosition(view.width * 0.5125f, height - kTowerPitchTribeLayout * i - 100.0f);
        container->addChild(cell);
        towerCells.pushBack(cell);
        // Counts cells made, not towers read, so a cell that could not be created leaves no gap
        // between the rows.
        i += 1.0f;
    }
}

void DungeonTribeTowerPopup::initSelectMenu_Bottom() {
    const platform::Size bar = selectBottom->getContentSize();
    // The button may fail to be created; the bar then simply goes without it, and the note and
    // Select button are still added.
    if (ZubNode::ZubSpriteButton* info = ZubNode::ZubSpriteButton::createSprite(
            "res/ui/common/common_btn_info.png", [this](ZubNode::ZubButtonItem*) { onClickInfoBtn(); })) {
        info->setName("INFO");
        info->setScale(0.8f);
        info->setPosition(bar.width * 0.085f, bar.height * 0.15f);
        selectBottom->addChild(info);
    }
    ZubNode::ZubLabel* note = ui_nodes::label(Language::Lang("seed_tribe_bottom"), kFontTribeLayout, 26.0f, platform::Color3B::WHITE);
    note->setPosition(bar.width * 0.5f, bar.height * 0.825f);
    selectBottom->addChild(note);
    TextButton* select = textButtonTribeLayout("SELECT", [this](ZubNode::ZubButtonItem*) { onClickSelect(); });
    select->setPosition(bar.width * 0.5f, bar.height * 0.3f);
    selectBottom->addChild(select);
}

void DungeonTribeTowerPopup::initTowerMenu() {
    const platform::Size node = towerMenuNode->getContentSize();
    platform::LayerColor* container = platform::LayerColor::create(platform::Color4B(74, 178, 208, 255));
    floorView = platform::ScrollView::create(platform::Size(node.width * 0.98f, kViewHeight), container);
    floorView->setName("floorView");
    floorView->setDirection(platform::ScrollView::Direction::VERTICAL);
    floorView->setBounceable(false);
    floorView->setDelegate(this);
    floorView->setPosition(11.25f, kViewYTribeLayout);
    towerMenuNode->addChild(floorView);

    // A negative setting counts as no floors. This number caps the column for every tribe, since
    // drawTowerMenu reuses these cells and adds none.
    const int floors = std::max(0, GameManager::GetSettingInt(E_SETTING::TRIBE_TOWER));
    const float width = floorView->getViewSize().width;
    // A first size only: 50 floors give 50 * 258 * 0.75 = 9675. drawTowerMenu replaces it with the
    // chosen tower's height, but initClouds spreads the clouds over this one.
    floorView->setContainerSize(platform::Size(width, static_cast<float>(floors) * kFloorCellHeight * kFloorScale));
    floorView->setContentOffset(floorView->getMaxContainerOffset());
    for (int i = 0; i < kSkyTiles; ++i) {
        platform::Sprite* lower = ui_nodes::sprite("res/ui/tribe/tribe_bg_1.png", kScreenTribeLayout);
        lower->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        // Tiles stand side by side, one image width apart, with the second image stacked on top of
        // the first. The pairs are kept in skies so that they can be reached after the layout.
        lower->setPosition(lower->getContentSize().width * static_cast<float>(i), 0.0f);
        container->addChild(lower, 2);
        platform::Sprite* upper = ui_nodes::sprite("res/ui/tribe/tribe_bg_2.png", kScreenTribeLayout);
        upper->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        upper->setPosition(lower->getPositionX(), lower->getContentSize().height);
        container->addChild(upper, 2);
        skies[static_cast<std::size_t>(i)] = {lower, upper};
    }
    for (int l = 0; l < floors; ++l) {
        // Made without a record; drawTowerMenu supplies it and hides the cells left over.
        CellTribeTower* cell = CellTribeTower::create(floorView, nullptr);
        if (cell == nullptr) continue;
        cell->setName(ZubUtils::format("floor_%d", l + 1));
        cell->setScale(kFloorScale);
        // The third floor, l = 2, stands at 316.75 + 183.5 * 2 = 683.75.
        cell->setPosition(width * 0.25f, kFirstFloorY + kFloorPitch * static_cast<float>(l));
        // A scaled cell is 193.5 high against a pitch of 183.5, so neighbours overlap by 10 and
        // the lower floor must be drawn in front. With 50 floors the first gets layer 60 and the
        // last layer 11, all above the sky on layer 2.
        container->addChild(cell, floors + 10 - l);
        floorCells.pushBack(cell);
    }
    const float height = floorView->getContainer()->getContentSize().height;
    summit = platform::Node::create();
    summit->setName("SUMMIT");
    summit->setContentSize(platform::Size(width, 200.0f));
    summit->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    // Provisional, as drawTowerMenu moves the summit whenever it changes the container's height.
    summit->setPosition(width / 2.0f, height - kSummitDrop);
    container->addChild(summit, static_cast<int>(floorCells.size()) + 10);
    platform::Sprite* top = ui_nodes::sprite("res/ui/tribe/tribe_cloud_0.png", kScreenTribeLayout);
    top->setPosition(width / 2.0f, 100.0f);
    summit->addChild(top);

    floorInfo = FloorInfoPopup::create();
    if (floorInfo != nullptr) {
        floorInfo->setName("FLOOR_INFO");
        floorInfo->setVisible(false);
        // Layer 300 keeps the information box above the front clouds on layer 200. As a child of
        // the container it scrolls with the floors.
        container->addChild(floorInfo, 300);
    }
    // Comes after the container has its size, from which the clouds' places are worked out.
    initClouds();
}

void DungeonTribeTowerPopup::initClouds() {
    platform::Node* container = floorView->getContainer();
    const platform::Size size = container->getContentSize();
    for (int j = 0; j < kClouds; ++j) {
        // Integer division gives each image six clouds in a row: 0 to 5 use image 1, and 24 to 29
        // use image 5.
        platform::Sprite* cloud =
            ui_nodes::sprite(ZubUtils::format("res/ui/tribe/tribe_cloud_%d.png", j / 6 + 1), kScreenTribeLayout);
        // Drawn in its own statement, which fixes the order of the two position draws; C++ leaves
        // the order open between arguments of one call. In a container 670 wide, a draw of 0.5
        // gives 720 * 0.5 - 50 = 310.
        const float x = (size.width + 50.0f) * dungeon_cloud_drift::draw() - 50.0f;
        cloud->setPosition(x, (size.height - 800.0f) * dungeon_cloud_drift::draw() + 400.0f);
        // The first 15 clouds go behind the sky tiles on layer 2, the other 15 in front on layer
        // 200. Image 3 covers clouds 12 to 17 and so appears on both sides.
        container->addChild(cloud, j <= 14 ? 1 : 200);
        clouds[static_cast<std::size_t>(j)] = cloud;
        // A draw of 0 gives speed 1 and a draw of 0.5 gives 3.5, so the clouds move at different
        // rates.
        cloudSpeeds[static_cast<std::size_t>(j)] = 1.0f + 5.0f * dungeon_cloud_drift::draw();
    }
}

void DungeonTribeTowerPopup::initTowerMenu_Bottom() {
    const platform::Size bar = towerBottom->getContentSize();
    TextButton* enter = textButtonTribeLayout("ENTER", [this](ZubNode::ZubButtonItem*) { onClickEnter(); });
    enter->setPosition(bar.width * 0.5f, bar.height * 0.5f);
    towerBottom->addChild(enter);
    ZubNode::ZubSpriteButton* rank =
        ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_2.png", [this](ZubNode::ZubButtonItem*) { onClickRank(); });
    // The Enter button is already in place by now, so a missing ranking button costs nothing but
    // the ranking.
    if (rank == nullptr) return;
    rank->setName("RANK");
    rank->setTextureSize(platform::Size(90.0f, 84.0f));
    platform::Sprite* icon = ui_nodes::sprite("res/ui/arena/arena_icon_season_ranking.png", kScreenTribeLayout);
    // Placed from the button's content size, so it is worked out after the resize above.
    icon->setPosition(rank->getContentSize().width * 0.5f, rank->getContentSize().height * 0.55f);
    rank->addChild(icon, 1);
    rank->setPosition(bar.width * 0.15f, bar.height * 0.5f);
    towerBottom->addChild(rank);
}
