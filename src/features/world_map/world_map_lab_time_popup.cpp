/*
 * Lists the battle fields of one zone, or the best-record ones, above a detail area that shows the
 * chosen field's best lap and two reward cells for each of three levels. drawInfo fetches the
 * fields and rebuilds the rows, reDrawInfo orders them and focuses the first, and drawLabTimeInfo
 * fills the detail area for one pair of coordinates. Those coordinates stay in `focused`, which
 * the reward and record buttons act on, with (0, 0) meaning that nothing is chosen. A claim's
 * reply comes back in at reDrawInfo, so the rows are reordered without being rebuilt.
 */
#include "features/world_map/world_map_lab_time_popup.h"

#include <algorithm>
#include <new>

#include "data/game_manager.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/world_map/cell_world_map_lab_time_info.h"
#include "features/world_map/lap_time_rules.h"
#include "features/world_map/lap_time_run.h"
#include "features/world_map/world_map_popup.h"
#include "features/world_map/world_map_tile_popup.h"
#include "features/world_map/world_map_widgets.h"
#include "net/messages/packet_manager_world.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kBoardSound = "sound/ui/ui_button.mp3";
constexpr int kBoardBattleField = 1;
constexpr int kBoardOpenField = 2;
// Zones are numbered area * 100 + slot, so 13 areas of 4 slots run from 101 to 1304, 52 zones in
// all.
constexpr int kBoardAreas = 13;
constexpr int kBoardZonesPerArea = 4;
constexpr float kBoardWidth = 730.0f;
constexpr float kBoardHeight = 1320.0f;
constexpr float kListHeight = 580.0f;
const platform::Color3B kBoardBrown(84, 52, 36);

// Opened by number: the field's tile number, and whether it shows the best-record rewards.
const bool worldMapLabTimeScreenRegistered = [] {
    // The bool exists only so that this registration runs during static initialisation, before any
    // lookup by name made after start-up.
    GameSceneUI::SetValueScreenFactory(WorldMapLabTimePopup::kName,
                                       [](int tileNum, bool bestRecords) -> PopupBase* {
                                           // The factory receives the number first, while create
                                           // takes the flag first. int and bool convert to each
                                           // other silently, so swapped arguments would still
                                           // compile.
                                           return WorldMapLabTimePopup::create(bestRecords, tileNum);
                                       });
    return true;
}();

std::vector<InfoWorldMap*> battleFields(bool bestOnly, int zone) {
    return GameManager::getInstance().world().GetWorldMapTileInfo(bestOnly, kBoardBattleField, zone);
}

// Steps one zone along a closed ring, moving to the next area when the slots run out. Forward, 203
// gives 204, 204 gives 301 and 1304 wraps to 101; backward, 301 gives 204 and 101 wraps to 1304.
int neighbourZone(int zone, bool forward) {
    int area = zone / 100;
    int slot = zone % 100;
    if (forward) {
        if (slot < kBoardZonesPerArea) return area * 100 + slot + 1;
        area = area + 1 > kBoardAreas ? 1 : area + 1;
        return area * 100 + 1;
    }
    if (slot > 1) return area * 100 + slot - 1;
    area = area - 1 < 1 ? kBoardAreas : area - 1;
    return area * 100 + kBoardZonesPerArea;
}

}  // namespace

WorldMapLabTimePopup* WorldMapLabTimePopup::create(bool bestRecords, int tileNum) {
    WorldMapLabTimePopup* popup = initSharedPopup(new (std::nothrow) WorldMapLabTimePopup);
    if (popup == nullptr) return nullptr;
    // Mode and zone are set after initSharedPopup, so nothing that runs inside it can depend on
    // them; drawInfo reads them when the board is shown.
    popup->bestRecords = bestRecords;
    // The best-record list belongs to no single zone, so its number is forced to 0, a value
    // nextTile refuses to step from.
    popup->tileNum = bestRecords ? 0 : tileNum;
    return popup;
}

WorldMapLabTimePopup::~WorldMapLabTimePopup() { clearRows(); }

void WorldMapLabTimePopup::clearRows() {
    for (CellWorldMapLabTimeInfo* row : rows) {
        // Leaving the parent drops the list's hold on the row. The reference taken in drawInfo
        // keeps the row alive through this call, so release has to come second.
        row->removeFromParent();
        row->release();
    }
    rows.clear();
}

void WorldMapLabTimePopup::initUI() {
    platform::Scale9Sprite* panel =
        world_map_ui::slice("res/ui/common/popup/common_popup_bg_1.png", platform::Size(kBoardWidth, kBoardHeight));
    panel->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    addChild(panel);
    // onClick_Btn tells the buttons apart by these names alone. A name changed here and not there
    // leaves a button that only plays its sound.
    const auto button = [this](const std::string& image, const char* name) {
        ZubNode::ZubSpriteButton* made =
            ZubNode::ZubSpriteButton::create(image, [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); });
        if (made != nullptr) made->setName(name);
        return made;
    };
    platform::Label* title = world_map_ui::label(Language::Lang("common_577"), 36);
    title->setPosition(kBoardWidth / 2, kBoardHeight - 55);
    panel->addChild(title);
    if (ZubNode::ZubSpriteButton* close = button("res/ui/common/popup/common_popup_x.png", "CLOSE")) {
        close->setPosition(kBoardWidth - 45, kBoardHeight - 50);
        panel->addChild(close, 10);
    }

    platform::Scale9Sprite* bar =
        world_map_ui::slice("res/ui/common/popup/common_popup_bottom_texgbg.png", platform::Size(kBoardWidth - 40, 120));
    bar->setPosition(kBoardWidth / 2, kBoardHeight - 170);
    panel->addChild(bar);
    zoneTitle = world_map_ui::label("", 30);
    zoneTitle->setName("TILENAME");
    zoneTitle->setPosition(bar->getContentSize().width / 2, 60);
    bar->addChild(zoneTitle);
    leftButton = button("res/ui/common/common_arrow_7.png", "LEFT");
    rightButton = button("res/ui/common/common_arrow_7.png", "RIGHT");
    for (ZubNode::ZubSpriteButton* arrow : {leftButton, rightButton}) {
        if (arrow == nullptr) continue;
        arrow->setTextureSize(platform::Size(120, 120));
        arrow->setContentSize(platform::Size(120, 120));
        bar->addChild(arrow);
    }
    // Both arrows use the same image, so the left one is turned half round.
    if (leftButton != nullptr) {
        leftButton->setRotation(180);
        leftButton->setPosition(60, 60);
    }
    if (rightButton != nullptr) rightButton->setPosition(bar->getContentSize().width - 60, 60);

    // Heights count upward from the panel's bottom edge: the list runs from 1080 down to 500, and
    // the detail area below starts at 480.
    const float listTop = kBoardHeight - 240;
    platform::Scale9Sprite* frame =
        world_map_ui::slice("res/ui/event/event_list_bg_1.png", platform::Size(kBoardWidth - 20, kListHeight + 10));
    // Anchored by its top edge at 1085, the 590 high frame ends at 495, which leaves a margin of 5
    // above and below the list.
    frame->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    frame->setPosition(kBoardWidth / 2, listTop + 5);
    panel->addChild(frame);
    listView = platform::ScrollView::create(platform::Size(CellWorldMapLabTimeInfo::kWidth, kListHeight));
    listView->setDirection(platform::ScrollView::Direction::VERTICAL);
    listView->setPosition((kBoardWidth - CellWorldMapLabTimeInfo::kWidth) / 2, listTop - kListHeight);
    panel->addChild(listView, 2);

    // The detail area: the best lap, then one column per level.
    const float detailTop = listTop - kListHeight - 20;
    bestLabel = world_map_ui::label(Language::Lang("common_577"), 28);
    bestLabel->setColor(kBoardBrown);
    bestLabel->setPosition(kBoardWidth / 2, detailTop - 25);
    panel->addChild(bestLabel);
    for (float x : {kBoardWidth / 3, kBoardWidth * 2 / 3}) {
        platform::Sprite* divider = world_map_ui::sprite("res/ui/common/common_bg_line_2.png");
        divider->setPosition(x, detailTop - 150);
        panel->addChild(divider);
    }
    const float columns[3] = {0.17f, 0.5f, 0.83f};
    for (int level = 0; level < 3; ++level) {
        const float x = kBoardWidth * columns[level];
        platform::Label* limit = world_map_ui::label("", 24);
        limit->setColor(kBoardBrown);
        limit->setPosition(x, detailTop - 75);
        panel->addChild(limit);
        limitLabels[static_cast<std::size_t>(level)] = limit;
        for (int slot = 0; slot < 2; ++slot) {
            CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
            // A cell that could not be made leaves its slot in `rewardCells` unfilled, which is
            // why the later loops test each entry for null.
            if (cell == nullptr) continue;
            cell->setScale(0.8f);
            cell->setPosition(x + (slot == 0 ? -50.0f : 50.0f), detailTop - 170);
            platform::Sprite* check = world_map_ui::sprite("res/ui/common/common_check_1.png");
            // drawInfo and drawLabTimeInfo find the tick again by this name instead of through a
            // stored pointer.
            check->setName("CHECK");
            check->setPosition(cell->getContentSize().width / 2, cell->getContentSize().height / 2);
            check->setVisible(false);
            cell->addChild(check, 20);
            panel->addChild(cell);
            // Two cells per level in one flat array: level index 1 with slot 1 lands at 3.
            // drawLabTimeInfo reverses this sum, so both must change together.
            rewardCells[static_cast<std::size_t>(level * 2 + slot)] = cell;
        }
    }

    platform::Sprite* bottom = world_map_ui::sprite("res/ui/common/popup/common_popup_bottom_1.png");
    bottom->setPosition(kBoardWidth / 2, 90);
    panel->addChild(bottom);
    // `x` is a fraction of the panel's width, so 0.3 puts the button at 219 and 0.7 at 511.
    const auto textButton = [this, panel](const char* name, const char* text, float x) {
        TextButton* made = TextButton::create(TextButton::TYPE_GREEN, platform::Size(210, 95),
                                              [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); });
        if (made == nullptr) return made;
        made->setName(name);
        made->setText(Language::Lang(text), 0);
        made->setPosition(kBoardWidth * x, 90);
        panel->addChild(made, 3);
        return made;
    };
    rewardButton = textButton("REWARD", "common_742", 0.3f);
    recordButton = textButton("RECORD", "common_428", 0.7f);
}

void WorldMapLabTimePopup::showPopup() {
    PopupBase::showPopup();
    drawInfo();
}

// Rebuilds the rows from the current mode and zone, then clears the cells and hands over to
// reDrawInfo for order and focus. It runs on each show and after each zone change.
void WorldMapLabTimePopup::drawInfo() {
    if (listView == nullptr) return;
    const std::vector<InfoWorldMap*> fields = battleFields(bestRecords, tileNum);
    if (leftButton != nullptr) leftButton->setVisible(!bestRecords);
    if (rightButton != nullptr) rightButton->setVisible(!bestRecords);
    if (!fields.empty()) {
        zoneTitle->setString(bestRecords ? Language::Lang("common_3047") : fields.front()->getFieldName());
        // The container is made as tall as all its rows together, and rows are placed from its top
        // downward, the first one 72.5 below the edge.
        const float height = kRowStep * static_cast<float>(fields.size());
        listView->setContainerSize(platform::Size(listView->getViewSize().width, height));
        clearRows();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // A row reports its field's coordinates through this callback, which leads straight to
            // the detail area.
            CellWorldMapLabTimeInfo* row = CellWorldMapLabTimeInfo::create(
                fields[i], [this](const platform::Vec2& point) { drawLabTimeInfo(point); }, listView);
            if (row == nullptr) continue;
            row->setTag(kRowTag);
            row->setPosition(listView->getViewSize().width / 2, height - 72.5f - kRowStep * static_cast<float>(i));
            listView->addChild(row);
            // `rows` holds this reference until it is cleared; a list member, not a request hold.
            row->retain();
            rows.push_back(row);
        }
    }
    bestLabel->setString(Language::Lang("common_577"));
    // Cells are blanked first because drawLabTimeInfo can return before reaching them, which would
    // leave another field's rewards and ticks on display.
    for (std::size_t i = 0; i < rewardCells.size(); ++i) {
        if (rewardCells[i] == nullptr) continue;
        rewardCells[i]->setReward(0, 0, 0);
        rewardCells[i]->showAlarm(false);
        rewardAlarms[i] = false;
        if (platform::Node* check = rewardCells[i]->getChildByName("CHECK")) check->setVisible(false);
    }
    reDrawInfo();
}

// Orders rows from the weakest key to the strongest, so the last partition decides first. Take
// level 3 complete, level 5 incomplete and level 7 incomplete with isRecvLapTimeReward set, their
// best-reward flags equal: the sort gives 3, 5, 7, the completion step 5, 7, 3, and the last step
// 7, 5, 3.
void WorldMapLabTimePopup::reDrawInfo() {
    const auto levelOf = [](const CellWorldMapLabTimeInfo* row) { return row->getInfoTile()->getLevel(); };
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const CellWorldMapLabTimeInfo* a, const CellWorldMapLabTimeInfo* b) { return levelOf(a) < levelOf(b); });
    // Every step keeps the order it was given, so the level order holds inside each group.
    if (!bestRecords)
        std::stable_partition(rows.begin(), rows.end(),
                              [](const CellWorldMapLabTimeInfo* row) { return row->getInfoTile()->getLaptimeBestReward(); });
    std::stable_partition(rows.begin(), rows.end(),
                          [](const CellWorldMapLabTimeInfo* row) { return !lap_time_rules::complete(*row->getInfoTile()); });
    std::stable_partition(rows.begin(), rows.end(),
                          [](const CellWorldMapLabTimeInfo* row) { return row->getInfoTile()->isRecvLapTimeReward(); });
    // The height is read back from the container, so a redraw after a claim places rows on the
    // same grid that drawInfo laid out.
    const float height = listView->getContainerSize().height;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        rows[k]->setPosition(listView->getViewSize().width / 2, height - 72.5f - kRowStep * static_cast<float>(k));
        rows[k]->drawInfo();
    }
    // Lines the container's top up with the view's top. With a view of 580, content of 1000 needs
    // an offset of -420 and content of 400 needs +180.
    listView->setContentOffset(platform::Vec2(0, listView->getViewSize().height - height));
    // The selection always moves to the new top row, even after a claim made on another one. Focus
    // on the remaining rows is taken away in drawLabTimeInfo.
    if (!rows.empty()) {
        const InfoWorldMap* first = rows.front()->getInfoTile();
        focused = platform::Vec2(static_cast<float>(first->getX()), static_cast<float>(first->getY()));
        rows.front()->setFocus(true);
    }
    drawLabTimeInfo(focused);
}

// Makes the given field the selected one and draws its lap, limits and rewards. Both a row's
// callback and reDrawInfo come through here, so `focused` and the detail area change together.
void WorldMapLabTimePopup::drawLabTimeInfo(const platform::Vec2& field) {
    focused = field;
    // With nothing selected neither button has a field to act on, so both are switched off.
    if (focused.x == 0 && focused.y == 0) {
        if (rewardButton != nullptr) rewardButton->setEnabled(false);
        if (recordButton != nullptr) recordButton->setEnabled(false);
        return;
    }
    const int x = static_cast<int>(field.x);
    const int y = static_cast<int>(field.y);
    // This loop only removes focus from rows at other coordinates; it never gives focus to the
    // matching one. The cast and the tag skip container children that are not rows of this list.
    for (platform::Node* child : listView->getContainer()->getChildren()) {
        auto* row = dynamic_cast<CellWorldMapLabTimeInfo*>(child);
        if (row == nullptr || row->getTag() != kRowTag || row->getInfoTile() == nullptr) continue;
        if (row->getInfoTile()->getX() != x || row->getInfoTile()->getY() != y) row->setFocus(false);
    }
    const InfoWorldMap* record = GameManager::getInstance().world().GetWorldMapInfo(x, y);
    if (record == nullptr) {
        platform::Log::info(ZubUtils::format("WorldMapLabTimePopup: no field at [%d, %d]", x, y));
        return;
    }
    bestLabel->setString(Language::Lang("common_1476") +
                         ZubUtils::convertNumberToTime(record->getLapTime(), ZubUtils::FORM_LAP_MILLISECONDS));
    // Limits are indexed from 0 while levels count from 1, hence the `level - 1`.
    const auto limits = lap_time_rules::limits();
    for (int level = 1; level <= 3; ++level)
        limitLabels[static_cast<std::size_t>(level - 1)]->setString(
            ZubUtils::format(Language::Lang("common_157").c_str(), static_cast<int>(limits[static_cast<std::size_t>(level - 1)])));
    bool anyAlarm = false;
    for (int i = 0; i < kRewardCells; ++i) {
        CellItem* cell = rewardCells[static_cast<std::size_t>(i)];
        if (cell == nullptr) continue;
        // Turns the flat index back into a level and slot that both count from 1: index 3 is level
        // 2, slot 2, and index 5 is level 3, slot 2.
        const int level = i / 2 + 1;
        const int slot = i % 2 + 1;
        cell->setReward(record->getLapRewardType(level, slot), record->getLapRewardIdx(level, slot),
                        record->getLapRewardCount(level, slot));
        platform::Node* check = cell->getChildByName("CHECK");
        bool alarm = false;
        // Receipt is recorded per level, so both cells of a level change together. A received
        // level shows the tick and no alarm, an earned but unreceived one shows the alarm, and an
        // unearned one shows neither.
        if (record->getLapRewardReceived(level)) {
            if (check != nullptr) check->setVisible(true);
        } else {
            if (check != nullptr) check->setVisible(false);
            alarm = lap_time_rules::earned(*record, level, limits);
        }
        cell->showAlarm(alarm);
        rewardAlarms[static_cast<std::size_t>(i)] = alarm;
        anyAlarm = anyAlarm || alarm;
    }
    // Claiming is possible only while at least one level is earned and not yet received.
    if (rewardButton != nullptr) rewardButton->setEnabled(anyAlarm);
    if (recordButton != nullptr) recordButton->setEnabled(true);
}

// Moves to the next zone worth showing in the given direction. Best-record mode and zone 0 have no
// neighbours, so they return at once.
void WorldMapLabTimePopup::nextTile(bool forward) {
    if (bestRecords || tileNum == 0) return;
    const int start = tileNum;
    int zone = neighbourZone(tileNum, forward);
    // Each zone at most once: back at the start, the start zone is drawn again.
    while (zone != start) {
        const std::vector<InfoWorldMap*> fields = battleFields(false, zone);
        // Only a zone that has fields, none of them in the open state, is passed over. From 102
        // forward, if 103 has no open field and 104 has one, the board lands on 104.
        const bool anyOpen = std::any_of(fields.begin(), fields.end(),
                                         [](const InfoWorldMap* field) { return field->getState() == kBoardOpenField; });
        if (fields.empty() || anyOpen) break;
        zone = neighbourZone(zone, forward);
    }
    tileNum = zone;
    // The old zone's field must not stay selected, so the choice is cleared before drawInfo;
    // reDrawInfo then picks the first row.
    focused = platform::Vec2::ZERO;
    drawInfo();
}

// Refreshes whatever displays the claimed state: the world map, the tile popup and the board that
// asked. `asking` may be null, and the other two are still redrawn then.
void WorldMapLabTimePopup::claimReplied(WorldMapLabTimePopup* asking) {
    if (auto* map = hudPrebuiltPopup<WorldMapPopup>("WorldMapPopup")) map->drawInfo();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    // The lookup is by name and returns a general popup, so the cast also covers the case where
    // none is found.
    if (auto* tiles = dynamic_cast<WorldMapTilePopup*>(hud->getPopup(WorldMapTilePopup::kName))) tiles->reDwarCell();
    // A board opened since the claim went out is not the one that asked.
    if (asking != nullptr) asking->reDrawInfo();
}

// Single handler for the board's own buttons, choosing the action by the sender's name. The sound
// plays before the null test, so it is heard even without a sender.
void WorldMapLabTimePopup::onClick_Btn(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kBoardSound);
    if (sender == nullptr) return;
    const std::string name = sender->getName();
    if (name == "CLOSE") {
        hidePopup();
    } else if (name == "LEFT") {
        nextTile(false);
    } else if (name == "RIGHT") {
        nextTile(true);
    } else if (name == "REWARD") {
        // The reply arrives later, so the callback holds a counted reference that keeps this board
        // alive until then. stillShown decides at reply time what claimReplied gets to redraw.
        PacketManager::World::rewardTileLapTime(
            focused, [held = platform::RefPtr<WorldMapLabTimePopup>(this)](const char*) { claimReplied(stillShown(held)); });
    } else if (name == "RECORD") {
        // A record run needs a chosen field, so (0, 0) ends in a toast before any lookup is made.
        if (focused.x == 0 && focused.y == 0) {
            PopupManager::getInstance()->showToastPopup(Language::Lang("common_992"));
            return;
        }
        InfoWorldMap* field =
            GameManager::getInstance().world().GetWorldMapInfo(static_cast<int>(focused.x), static_cast<int>(focused.y));
        lap_time_run::confirm(field, this, true);
    }
}
