/*
 * Shows lap-time progress for the whole world map: a best-record count above a scrolling list of
 * area rows, each with up to four zone buttons. A row builds its widgets once and later finds them
 * by name, so drawInfo() can refresh their state without rebuilding. The popup makes its rows on
 * the first drawInfo(), which showPopup() calls, and holds a reference to each until it is
 * destroyed. Counts are taken afresh from the world tables at each draw. The zone buttons and the
 * best-record button open the same board through openBoard().
 */
#include "features/world_map/world_map_tile_popup.h"

#include <algorithm>
#include <new>
#include <string>

#include "data/game_manager.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/world_map/lap_time_rules.h"
#include "features/world_map/world_map_lab_time_popup.h"
#include "features/world_map/world_map_popup.h"
#include "features/world_map/world_map_widgets.h"
#include "net/sound_manager.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"

namespace {

constexpr const char* kOverviewSound = "sound/ui/ui_button.mp3";
constexpr int kOverviewBattleField = 1;
// Compared with getState(), unlike the constant above, which is compared with getFieldType().
constexpr int kOverviewOpenField = 2;
constexpr float kOverviewPanelWidth = 740.0f;
constexpr float kOverviewPanelHeight = 1200.0f;
constexpr float kOverviewListWidth = 640.0f;
const platform::Color3B kOverviewBrown(84, 52, 36);

// A zone code is the area times 100 plus the zone number: 302 is zone 2 of area 3.
std::vector<InfoWorldMap*> zoneFields(int zone) {
    return GameManager::getInstance().world().GetWorldMapTileInfo(false, kOverviewBattleField, zone);
}

// Without a HUD there is nothing to hold the board, so none is created. The best-record button
// passes zone 0, since its board is not tied to one zone.
void openBoard(bool bestRecords, int zone) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    if (WorldMapLabTimePopup* board = WorldMapLabTimePopup::create(bestRecords, zone)) hud->addPopup(board, true);
}

}  // namespace

// The area code is the area number times 100, such as 300. It must be set before initUI(), which
// derives the title and zone codes from it, and drawInfo() comes last because it writes into the
// widgets made there.
CellWorldMapTile* CellWorldMapTile::create(int areaCode) {
    auto* cell = new (std::nothrow) CellWorldMapTile;
    if (cell == nullptr) return nullptr;
    if (!cell->init()) {
        // Not yet autoreleased at this point, so a failed cell is deleted directly.
        delete cell;
        return nullptr;
    }
    // From here the caller must add the cell to a parent or retain it to keep it alive.
    cell->autorelease();
    cell->areaCode = areaCode;
    cell->initUI();
    cell->drawInfo();
    return cell;
}

// The cast gives null both for a missing child and for one of another type, so callers test one
// result.
ZubNode::ZubSpriteButton* CellWorldMapTile::getZoneButton(int n) const {
    return dynamic_cast<ZubNode::ZubSpriteButton*>(getChildByName("BTN_" + std::to_string(n)));
}

// Call it after initUI() has made the buttons, as create() has by the time it returns.
void CellWorldMapTile::setScrollView(platform::ScrollView* view) {
    for (int n = 1; n <= kZones; ++n) {
        if (ZubNode::ZubSpriteButton* button = getZoneButton(n)) button->setScrollView(view);
    }
}

void CellWorldMapTile::initUI() {
    setContentSize(platform::Size(kWidth, kHeight));
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    platform::Label* title = world_map_ui::label(
        ZubUtils::format(Language::Lang("common_228").c_str(), GameManager::GetFieldAreaName(areaCode / 100).c_str()), 28);
    title->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    title->setColor(kOverviewBrown);
    title->setPosition(20, kHeight - 35);
    addChild(title);
    // Starts empty; drawInfo() fills in the counts. The right-hand anchor makes longer text grow
    // to the left, inside the row.
    clearLabel = world_map_ui::label("", 26);
    clearLabel->setName("CLEAR_TILE");
    clearLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    clearLabel->setColor(kOverviewBrown);
    clearLabel->setPosition(kWidth - 20, kHeight - 35);
    addChild(clearLabel);
    for (int n = 1; n <= kZones; ++n) {
        const int zone = areaCode + n;
        const std::vector<InfoWorldMap*> fields = zoneFields(zone);
        // The other zones keep their numbers and places, so a gap may stay in the grid.
        if (fields.empty()) continue;
        ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::createScale9Sprite(
            "res/ui/common/common_text_bg_13.png", [zone](ZubNode::ZubButtonItem*) {
                SoundManager::SoundEffectStart(kOverviewSound);
                openBoard(false, zone);
            });
        if (button == nullptr) continue;
        const platform::Size size(272, 48);
        button->setName("BTN_" + std::to_string(n));
        button->setTextureSize(size);
        button->setContentSize(size);
        // Zones 1 and 2 form the upper line, 3 and 4 the lower, with odd numbers on the left.
        const float y = kHeight * (n <= 2 ? 0.435f : 0.2f);
        const bool left = n % 2 == 1;
        // Each button is anchored at its inner edge. With a row 620 wide these edges lie at 305
        // and 315, leaving a gap of 10 around the middle.
        button->setAnchorPoint(platform::Vec2(left ? 1.0f : 0.0f, 0.5f));
        button->setPosition(kWidth / 2 + (left ? -5.0f : 5.0f), y);
        addChild(button);
        platform::Sprite* mini = world_map_ui::sprite(ZubUtils::format("m%d.png", zone));
        mini->setPosition(30, size.height / 2);
        button->addChild(mini);
        // The first field's name stands for the whole zone; the empty check above guarantees that
        // there is one.
        platform::Label* name = world_map_ui::label(fields.front()->getFieldName(), 22);
        name->setPosition(size.width / 2 + 20, size.height / 2);
        button->addChild(name);
        platform::Scale9Sprite* block = world_map_ui::slice("res/ui/worldmap/worldmap_quest_textbg.png", size);
        // BLOCK, CLEAR and ALARM are looked up by these names in drawInfo(), so the strings must
        // change together. They start hidden, and their z-orders of 5, 6 and 7 keep the check and
        // the alarm above the blocking layer.
        block->setName("BLOCK");
        block->setPosition(size.width / 2, size.height / 2);
        block->setVisible(false);
        button->addChild(block, 5);
        platform::Sprite* clear = world_map_ui::sprite("res/ui/common/common_check_1.png");
        clear->setName("CLEAR");
        clear->setScale(0.8f);
        clear->setPosition(size.width - 25, size.height / 2);
        clear->setVisible(false);
        button->addChild(clear, 6);
        platform::Sprite* alarm = world_map_ui::sprite("res/ui/common/common_alarm.png");
        alarm->setName("ALARM");
        alarm->setPosition(size.width - 5, size.height - 5);
        alarm->setVisible(false);
        button->addChild(alarm, 7);
    }
}

// Recounts the row's fields and sets each zone button to match. It can run as often as needed, as
// it creates no widgets.
void CellWorldMapTile::drawInfo() {
    int total = 0;
    int complete = 0;
    for (int n = 1; n <= kZones; ++n) {
        const std::vector<InfoWorldMap*> fields = zoneFields(areaCode + n);
        total += static_cast<int>(fields.size());
        const int done = static_cast<int>(std::count_if(fields.begin(), fields.end(),
                                                        [](const InfoWorldMap* field) { return lap_time_rules::complete(*field); }));
        complete += done;
        ZubNode::ZubSpriteButton* button = getZoneButton(n);
        // The totals are added before this skip, so a zone whose button could not be made still
        // counts. Skipping empty zones also keeps 0 of 0 from showing as cleared below.
        if (fields.empty() || button == nullptr) continue;
        // One open field is enough to unlock the button.
        const bool open = std::any_of(fields.begin(), fields.end(),
                                      [](const InfoWorldMap* field) { return field->getState() == kOverviewOpenField; });
        button->getChildByName("BLOCK")->setVisible(!open);
        button->setEnabled(open);
        // With 5 fields the check appears at 5 done, not at 4.
        button->getChildByName("CLEAR")->setVisible(done == static_cast<int>(fields.size()));
        button->getChildByName("ALARM")->setVisible(std::any_of(
            fields.begin(), fields.end(), [](const InfoWorldMap* field) { return field->isRecvLapTimeReward(); }));
    }
    clearLabel->setString(ZubUtils::format(Language::Lang("common_3048").c_str(), complete, total));
}

WorldMapTilePopup* WorldMapTilePopup::create() { return initSharedPopup(new (std::nothrow) WorldMapTilePopup); }

WorldMapTilePopup::~WorldMapTilePopup() {
    // Gives back the reference drawInfo() took for each row; the list view's own reference to its
    // children is separate.
    for (CellWorldMapTile* row : rows) row->release();
}

// Builds only the fixed parts. The rows and the numbers wait for drawInfo().
void WorldMapTilePopup::initUI() {
    platform::Scale9Sprite* panel = world_map_ui::slice("res/ui/common/small_popup/common_spopup_bg_2.png",
                                                        platform::Size(kOverviewPanelWidth, kOverviewPanelHeight));
    panel->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    addChild(panel);
    if (auto* close = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png",
                                                       [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); })) {
        close->setName("CLOSE");
        close->setPosition(kOverviewPanelWidth - 40, kOverviewPanelHeight - 40);
        panel->addChild(close, 10);
    }
    platform::Label* title = world_map_ui::label(Language::Lang("common_3046"), 36);
    title->setColor(kOverviewBrown);
    title->setPosition(kOverviewPanelWidth / 2, kOverviewPanelHeight - 60);
    panel->addChild(title);
    platform::Sprite* line = world_map_ui::sprite("res/ui/common/small_popup/common_spopup_line_1.png");
    line->setPosition(kOverviewPanelWidth / 2, kOverviewPanelHeight - 110);
    panel->addChild(line);
    const platform::Size bestSize(kOverviewPanelWidth - 120, 76);
    bestButton = ZubNode::ZubSpriteButton::createScale9Sprite("res/ui/common/common_btn_13_off.png",
                                                              [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); });
    if (bestButton != nullptr) {
        // onClick_Btn() tells the buttons apart by name, so this string and the one on the close
        // button must match its comparisons.
        bestButton->setName("BEST_REWARD");
        bestButton->setTextureSize(bestSize);
        bestButton->setContentSize(bestSize);
        bestButton->actionColor(0.05f, platform::Color3B::WHITE, platform::Color3B::GRAY, platform::Color3B::WHITE);
        bestButton->setPosition(kOverviewPanelWidth / 2, kOverviewPanelHeight - 170);
        panel->addChild(bestButton, 3);
        platform::Label* caption = world_map_ui::label(Language::Lang("common_3047"), 28);
        caption->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        caption->setPosition(30, bestSize.height / 2);
        bestButton->addChild(caption);
        // Made only together with its button, so it stays null if the button fails; drawInfo()
        // tests for that.
        bestCount = world_map_ui::label("0/0", 28);
        bestCount->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        bestCount->setPosition(bestSize.width - 30, bestSize.height / 2);
        bestButton->addChild(bestCount);
    }
    // The list's top edge is at 980. Starting at y 30 it is 950 high, and being 640 wide in a
    // panel of 740 it leaves 50 on each side.
    const float listTop = kOverviewPanelHeight - 220;
    listView = platform::ScrollView::create(platform::Size(kOverviewListWidth, listTop - 30));
    listView->setDirection(platform::ScrollView::Direction::VERTICAL);
    listView->setPosition((kOverviewPanelWidth - kOverviewListWidth) / 2, 30);
    panel->addChild(listView, 2);
}

void WorldMapTilePopup::showPopup() {
    PopupBase::showPopup();
    drawInfo();
}

void WorldMapTilePopup::drawInfo() {
    if (listView == nullptr) return;
    int total = 0;
    int complete = 0;
    const WorldTables& world = GameManager::getInstance().world();
    // Map coordinates start at 1. The whole grid is walked because best-record fields are counted
    // across all areas, not by row.
    for (int x = 1; x <= WorldMapPopup::kColumns; ++x) {
        for (int y = 1; y <= WorldMapPopup::kRows; ++y) {
            const InfoWorldMap* field = world.GetWorldMapInfo(x, y);
            // Positions without a field, other field types and fields with no best reward are left
            // out of both numbers.
            if (field == nullptr || field->getFieldType() != kOverviewBattleField || !field->getLaptimeBestReward()) continue;
            ++total;
            if (lap_time_rules::complete(*field)) ++complete;
        }
    }
    if (bestCount != nullptr) bestCount->setString(ZubUtils::format("%d/%d", complete, total));
    // Rows are made on the first draw only; later draws refresh them, as making them again would
    // add a second set to the list.
    if (rows.empty()) {
        for (int area = 1; area <= kAreas; ++area) {
            CellWorldMapTile* row = CellWorldMapTile::create(area * 100);
            // A row that fails is left out and the following ones move up, since positions below
            // go by index in rows, not by area.
            if (row == nullptr) continue;
            row->setScrollView(listView);
            listView->addChild(row);
            // `rows` holds this reference until it is cleared; a list member, not a request hold.
            row->retain();
            rows.push_back(row);
        }
    } else {
        reDwarCell();
    }
    // A step is 228 + 15 = 243, so 13 areas give a container height of 13 * 243 + 20 = 3179.
    const float step = CellWorldMapTile::kHeight + 15;
    const float height = static_cast<float>(kAreas) * step + 20;
    listView->setContainerSize(platform::Size(listView->getViewSize().width, height));
    // The origin is at the bottom, so showing the top needs a negative offset: 950 - 3179 = -2229.
    // Each redraw therefore also returns the list to its top.
    listView->setContentOffset(platform::Vec2(0, listView->getViewSize().height - height));
    // Rows run downwards: the first is centred at 3179 - 121.5 - 20 = 3037.5, the next 243 lower,
    // and the thirteenth at 121.5.
    for (std::size_t j = 0; j < rows.size(); ++j)
        rows[j]->setPosition(listView->getViewSize().width / 2, height - step / 2 - step * static_cast<float>(j) - 20);
}

void WorldMapTilePopup::reDwarCell() {
    for (CellWorldMapTile* row : rows) row->drawInfo();
}

void WorldMapTilePopup::onClick_Btn(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kOverviewSound);
    if (sender == nullptr) return;
    // A name other than the two below does nothing beyond the click sound.
    const std::string name = sender->getName();
    if (name == "CLOSE")
        hidePopup();
    else if (name == "BEST_REWARD")
        openBoard(true, 0);
}
