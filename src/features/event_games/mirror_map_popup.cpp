// The mirror map's frame: its build, the state read that opens it, the board's drawing for a
// level, the level tabs, the continuous-battle toggle, the zoom and the focus.
#include "features/event_games/mirror_map_popup.h"

#include <new>
#include <string>

#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_mirror_map.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "features/event/event_popup.h"
#include "features/event_games/mirror_map_levels.h"
#include "features/event_games/mirror_map_tile.h"
#include "net/messages/packet_manager_event_dungeons.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_monster.h"
#include "ui/game_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/opening_read.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

// Builds the mirror map board once and redraws it for whichever level is being shown. Opening
// happens in two halves: showPopup stores the level, hides the popup and sends a read, and
// recvEventData later draws the tabs and the map, which makes the popup visible. The reply text
// itself is not parsed here; drawing takes tile state from the shared records, and keys, mode and
// last position from UserInfo. The drawing methods share the level, the selected tile and the
// planned key cost, so a handler changes those first and draws afterwards.
constexpr const char* kFrameScreen = "MirrorMapPopup";
constexpr const char* kFrameFont = mirror_map::kFont;
const platform::Size kFrameBackground(742.0f, 1288.0f);
constexpr float kFrameTabsTop = 85.0f;
constexpr float kFrameTabHeight = 70.0f;
// The board is 1288 - 330 = 958 high, so from 172 it reaches 1130, just under the tabs, whose
// lower edge is 1288 - 85 - 70 = 1133. Changing the tab height or this value means rechecking the
// other.
constexpr float kFrameBoardBottom = 172.0f;
const platform::Size kFrameHelpPanel(620.0f, 220.0f);
const platform::Size kFrameZoomGauge(144.0f, 46.0f);
constexpr int kFrameHelpZ = 99;
// This order counts among the board's own children, while the overlay and help orders count among
// the background's, so 10 is not to be compared with 20 or 99.
constexpr int kFrameSelectionZ = 10;
constexpr int kFrameBoardOverlayZ = 20;
const platform::Color3B kFrameBoardColour(16, 29, 44);

// The event list the board was opened from, which hid itself for the board, shows again.
void showEventList() {
    // With no HUD or no event list there is nothing to bring back, and the call does nothing.
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (EventPopup* list = hud != nullptr ? hud->getEventPopup() : nullptr) list->setVisible(true);
}

}  // namespace

// A failed allocation gives initSharedPopup a null pointer instead of throwing.
MirrorMapPopup* MirrorMapPopup::create() { return initSharedPopup(new (std::nothrow) MirrorMapPopup); }

// Looks a tab up by its tag, which is its level, and not by its place in the list; an unknown tag
// gives null.
ZubNode::ZubButtonItem* MirrorMapPopup::getTabButton(int tag) const {
    for (ZubNode::ZubButtonItem* tab : tabButtons) {
        if (tab->getTag() == tag) return tab;
    }
    return nullptr;
}

void MirrorMapPopup::initUI() {
    // The background doubles as the mark that the popup is built, so a second call adds no second
    // set of nodes. initFrame has to run first because it creates the background that initBoard
    // adds the scroll view to.
    if (background != nullptr) return;
    setName(kName);
    initFrame();
    initBottomPanel();
    initBoard();
    initDetailPanel();
}

void MirrorMapPopup::initFrame() {
    background = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", kFrameBackground, kFrameScreen);
    background->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    addChild(background);
    titleLabel = ui_nodes::label("", kFrameFont, 32.0f, platform::Color3B::WHITE);
    titleLabel->setName("TITLE");
    titleLabel->setPosition(kFrameBackground.width * 0.5f, kFrameBackground.height - 42.0f);
    background->addChild(titleLabel);

    auto* close = ZubNode::ZubSpriteButton::create(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem* sender) { onClick_CloseBtn(sender); });
    close->setName("CLOSE");
    close->setPosition(kFrameBackground.width - 42.0f, kFrameBackground.height - 42.0f);
    background->addChild(close);

    // The backdrop has the same place and size as the scroll view made in initBoard. It is added
    // earlier, so it lies behind the tiles and shows through where a record is absent or the view
    // is moved past the map's edge.
    auto* area = platform::LayerColor::create(platform::Color4B(kFrameBoardColour.r, kFrameBoardColour.g, kFrameBoardColour.b, 255),
                                              kFrameBackground.width - 30.0f, kFrameBackground.height - 330.0f);
    area->setName("BOARD_AREA");
    area->setPosition(15.0f, kFrameBoardBottom);
    background->addChild(area);

    ZubNode::ZubButton* tabs = ZubNode::ZubButton::create();
    tabs->setName("TABS");
    tabs->setPosition(platform::Vec2::ZERO);
    background->addChild(tabs);
    // Four tabs share the width left by two margins of 15: (742 - 30) / 4 = 178, so they start at
    // 15, 193, 371 and 549 and end at 727.
    const float tabWidth = (kFrameBackground.width - 30.0f) * 0.25f;
    for (int tag = 0; tag < kMirrorLevels; ++tag) {
        auto* tab = ZubNode::ZubButtonItem::create("res/ui/common/common_tap_off.png", "res/ui/common/common_tap_on.png",
                                                   [this](ZubNode::ZubButtonItem* sender) { onClick_Tab(sender); });
        // The tag is the level itself; onClick_Tab turns it back into a level and drawTab compares
        // it with the shown one.
        tab->setTag(tag);
        tab->setName("TAB_" + std::to_string(tag));
        tab->setTextureSize(platform::Size(tabWidth, kFrameTabHeight));
        tab->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        tab->setPosition(15.0f + tabWidth * static_cast<float>(tag), kFrameBackground.height - kFrameTabsTop);
        ZubNode::ZubLabel* text = ui_nodes::label(Language::Lang(mirror_map::levelOf(tag).tabText), kFrameFont, 26.0f,
                                                  platform::Color3B::WHITE);
        text->setName("text");
        text->setMaxScaleWidth(tabWidth * 0.9f);
        text->setPosition(tabWidth * 0.5f, kFrameTabHeight * 0.5f);
        tab->addChild(text);
        tab->createIcon2("res/ui/common/common_alarm.png");
        if (tab->icon2 != nullptr) {
            tab->icon2->setPosition(tabWidth - 12.0f, kFrameTabHeight - 12.0f);
            tab->icon2->setVisible(false);
        }
        tabs->addChild(tab);
        tabButtons.pushBack(tab);
    }

    // This gives 1288 - 85 - 70 - 34 = 1099, which is below the board's top at 1130. The info
    // button, the hint and the zoom gauge therefore overlap the board and need the overlay order
    // to stay above it, since the board is added later.
    const float underTabs = kFrameBackground.height - kFrameTabsTop - kFrameTabHeight - 34.0f;
    auto* info = ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_btn_info.png",
                                                        [this](ZubNode::ZubButtonItem* sender) { onClick_Info(sender); });
    info->setName("INFO");
    info->setScale(1.2f);
    info->setPosition(52.0f, underTabs);
    background->addChild(info, kFrameBoardOverlayZ);
    platform::Scale9Sprite* hint = ui_nodes::panel("res/ui/common/common_text_bg_1.png", platform::Size(420.0f, 50.0f), kFrameScreen);
    hint->setName("ROUTE_HINT");
    hint->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    hint->setPosition(90.0f, underTabs);
    ZubNode::ZubLabel* hintText = ui_nodes::label(Language::Lang("common_3189"), kFrameFont, 22.0f, platform::Color3B::WHITE);
    hintText->setMaxScaleWidth(400.0f);
    hintText->setPosition(210.0f, 25.0f);
    hint->addChild(hintText);
    // Hidden until continuous battle is switched on; drawModeOff hides it again.
    hint->setVisible(false);
    background->addChild(hint, kFrameBoardOverlayZ);
    routeHintBar = hint;

    // Above everything on the background; a tap anywhere on it closes it.
    helpPanel = ui_nodes::panel("res/ui/worldmap/worldmap_tile_text_bg.png", kFrameHelpPanel, kFrameScreen);
    helpPanel->setName("HELP");
    helpPanel->setPosition(kFrameBackground.width * 0.5f, kFrameBackground.height * 0.5f);
    ZubNode::ZubLabel* helpText = ui_nodes::label(Language::Lang("common_560"), kFrameFont, 24.0f, platform::Color3B::WHITE);
    helpText->setMaxScaleWidth(kFrameHelpPanel.width - 40.0f);
    helpText->setPosition(kFrameHelpPanel.width * 0.5f, kFrameHelpPanel.height * 0.5f);
    helpPanel->addChild(helpText);
    auto* helpCloser = ZubNode::ZubSpriteButton::create(
        "res/ui/worldmap/worldmap_tile_text_bg.png", [this](ZubNode::ZubButtonItem*) {
            SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
            helpPanel->setVisible(false);
        });
    helpCloser->setName("HELP_CLOSE");
    // Twice the visible size, centred on the panel, makes the tap area reach past the screen on
    // every side. As a child of the panel it appears and disappears with it.
    helpCloser->setTextureSize(platform::Size(visibleSize.width * 2.0f, visibleSize.height * 2.0f));
    helpCloser->setOpacity(0);
    helpCloser->setPosition(kFrameHelpPanel.width * 0.5f, kFrameHelpPanel.height * 0.5f);
    helpPanel->addChild(helpCloser);
    helpPanel->setVisible(false);
    background->addChild(helpPanel, kFrameHelpZ);

    // Tapping the gauge does not change the zoom: it opens or closes the help panel. The gauge
    // only reports the scale, through the label that scrollViewDidZoom fills.
    zoomButton = ZubNode::ZubButtonItem::createWithScale9Frame("common_top_gauge_bg.png", [this](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
        helpPanel->setVisible(!helpPanel->isVisible());
    });
    zoomButton->setName("ZOOM");
    zoomButton->setTextureSize(kFrameZoomGauge);
    zoomButton->createIconNoneFrame("res/ui/worldmap/worldmap_top_glass.png");
    if (zoomButton->icon != nullptr) zoomButton->icon->setPosition(22.0f, kFrameZoomGauge.height * 0.5f);
    zoomLabel = ui_nodes::label("", kFrameFont, 22.0f, platform::Color3B::WHITE);
    zoomLabel->setName("ZOOM_TEXT");
    zoomLabel->setPosition(kFrameZoomGauge.width * 0.6f, kFrameZoomGauge.height * 0.5f);
    zoomButton->addChild(zoomLabel);
    ZubNode::ZubButton* zoomHolder = ZubNode::ZubButton::create(zoomButton);
    // The holder sits at the origin, so the position given to the button reads as background
    // coordinates.
    zoomHolder->setPosition(platform::Vec2::ZERO);
    zoomButton->setPosition(kFrameBackground.width - 100.0f, underTabs);
    background->addChild(zoomHolder, kFrameBoardOverlayZ);
}

void MirrorMapPopup::initBoard() {
    board = platform::ScrollView::create(platform::Size(kFrameBackground.width - 30.0f, kFrameBackground.height - 330.0f));
    board->setName("BOARD");
    board->setPosition(15.0f, kFrameBoardBottom);
    board->setDirection(platform::ScrollView::Direction::BOTH);
    board->setBounceable(false);
    board->setMinScale(kMinZoom);
    board->setMaxScale(kMaxZoom);
    // The container is exactly the grid at scale 1. setTileFocus relies on this width and height
    // when it works out a tile's centre.
    const platform::Size content(tileSize.width * static_cast<float>(gridWidth),
                                 tileSize.height * static_cast<float>(gridHeight));
    board->setContainerSize(content);
    board->setDelegate(this);
    background->addChild(board);

    EventBattleTables& tables = GameManager::getInstance().eventBattles();
    // Records count columns and rows from 1 and the array from 0, hence the two subtractions when
    // storing. A position without a record or a tile is skipped, so code that looks tiles up has
    // to expect null inside the grid too.
    for (int x = 1; x <= gridWidth; ++x) {
        for (int y = 1; y <= gridHeight; ++y) {
            InfoMirrorMap* record = tables.GetInfoMirrorMap(x, y);
            if (record == nullptr) continue;
            MirrorMapTile* tile = MirrorMapTile::create();
            if (tile == nullptr) continue;
            tile->setData(board, record, [this](InfoMirrorMap* tapped, bool force) { setSelectTileInfo(tapped, force); });
            board->addChild(tile);
            tiles[static_cast<std::size_t>(x - 1)][static_cast<std::size_t>(y - 1)] = tile;
        }
    }
    // The passes keep an order: every tile is on the board before any of them gets its extra
    // parts, and those parts exist before the tiles are placed.
    forEachTile([this](MirrorMapTile& tile) {
        tile.createBox(board);
        tile.createLock(board);
        tile.createCheck(board);
        tile.createTown(board);
        tile.createSelectableMark(board);
    });
    forEachTile([this, content](MirrorMapTile& tile) {
        const InfoMirrorMap* record = tile.getRecord();
        // Node y grows upwards while rows count downwards, so row 1 is placed at the full content
        // height and each further row one tile lower. Tile (1, 1) lands at (0, content height),
        // the top left corner of the map.
        tile.setPosition(tileSize.width * static_cast<float>(record->getX() - 1),
                         content.height - tileSize.height * static_cast<float>(record->getY() - 1));
    });
    selectionFrame = ui_nodes::sprite("res/ui/worldmap/worldmap_tile_select.png", kFrameScreen);
    selectionFrame->setName("SELECTION");
    // The top left anchor matches the corner by which the tiles are placed, so the frame can use a
    // tile's position without an offset.
    selectionFrame->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    selectionFrame->setVisible(false);
    board->addChild(selectionFrame, kFrameSelectionZ);
    board->setZoomScale(kMaxZoom);
    // Called directly so that the gauge has its text from the start, whether or not setting the
    // scale notifies the delegate.
    scrollViewDidZoom(board);
}

// Takes positions counted from 0. The bounds are the grid's size and not the array's, so the array
// must be at least gridWidth by gridHeight. Null means outside the grid or an empty position.
MirrorMapTile* MirrorMapPopup::tileAt(int column, int row) const {
    if (column < 0 || row < 0 || column >= gridWidth || row >= gridHeight) return nullptr;
    return tiles[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

// Takes the records' coordinates, counted from 1. A pair such as (0, 0) becomes (-1, -1) and gives
// null, so callers may pass a stored position without checking it first.
MirrorMapTile* MirrorMapPopup::getTile(int x, int y) const { return tileAt(x - 1, y - 1); }

MirrorMapTile* MirrorMapPopup::tileOf(const InfoMirrorMap* record) const {
    return record != nullptr ? getTile(record->getX(), record->getY()) : nullptr;
}

void MirrorMapPopup::showPopup(MIRROR_LEVEL shown) {
    PopupBase::showPopup();
    // Each opening starts with continuous battle off. The flag is cleared before the read goes out
    // because drawMap chooses the tile marks by it when the reply comes.
    UserInfo::getInstance().setMirrorMapContinuousBattle(false);
    drawModeOff();
    // Stored before the read, since recvEventData is given no level and draws whatever this holds.
    level = shown;
    // Stays hidden while the read is under way, so the previous drawing is not seen; drawMap shows
    // the popup again.
    setVisible(false);
    PopupManager* popups = PopupManager::getInstance();
    // Closed, the read gets no answer: the board is not shown and the lock says why.
    const InfoContentLock* lock =
        GameManager::getInstance().guide().GetInfoContentLock(PacketManager::EventDungeons::kLegendMirrorLock);
    if (!ContentLocks::CheckContentLock(lock)) {
        popups->hideLoadingPopup(false);
        popups->showToastPopup(GameManager::GetContentLockMsg(lock));
        hidePopup(false);
        showEventList();
        return;
    }
    popups->showLoadingPopup(false, 0.0f);
    // The reply may land after the board closed: then it touches nothing. A read that fails
    // leaves no hidden board behind, and the list it came from shows again.
    const OpeningRead<MirrorMapPopup> opening(this);
    // Both callbacks hold their own copy of the opening and ask it for the popup instead of
    // capturing this. Each one uses the popup before calling end, and the loading popup is hidden
    // on every path, in recvEventData when the board is still there.
    PacketManager::EventDungeons::readMirrorEvent(
        [opening](const char* reply) {
            if (MirrorMapPopup* map = opening.popup()) map->recvEventData(reply);
            else PopupManager::getInstance()->hideLoadingPopup(false);
            opening.end();
        },
        [opening] {
            PopupManager::getInstance()->hideLoadingPopup(false);
            if (opening.popup() != nullptr) showEventList();
            opening.end();
        });
}

// Replaces the stored route with the given one, in its order, and records the level it is for.
// Both mode flags follow the route: three pairs turn them on, an empty route turns them off. It
// draws nothing, so a board on screen keeps its look.
void MirrorMapPopup::startContinuousRun(MIRROR_LEVEL runLevel, const std::vector<std::pair<int, int>>& route) {
    UserInfo& user = UserInfo::getInstance();
    user.removeAllMirrorMapBattleXYAfterIdx(0);
    for (const auto& [x, y] : route) user.pushMirrorMapBattleXY(x, y);
    user.setMirrorMapBattleLevel(runLevel);
    user.setMirrorMapContinuousBattle(!route.empty());
    user.setMirrorMapContinuousBattleOn(!route.empty());
}

void MirrorMapPopup::recvEventData(const char*) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    // Without a game scene the popup closes undrawn. The loading popup is already hidden by then,
    // so this early return does not leave it up.
    if (GameScene::getInstance() == nullptr) {
        hidePopup(false);
        return;
    }
    drawTab();
    drawMap();
}

// Changes only the look; callers clear the flag in UserInfo themselves. The null checks let it run
// when the button or the hint has not been built.
void MirrorMapPopup::drawModeOff() {
    if (continuousButton != nullptr) {
        mirror_map::drawToggleLook(continuousButton, false);
        if (continuousButton->label != nullptr) continuousButton->label->setString(Language::Lang("common_3195"));
    }
    if (routeHintBar != nullptr) routeHintBar->setVisible(false);
}

int MirrorMapPopup::keyCost() const { return mirror_map::levelOf(level).keyCost; }

void MirrorMapPopup::drawKeyLabel() {
    const int keys = UserInfo::getInstance().getMirrorMapKeyCount();
    // Shows what would remain after the planned battles, without spending anything: 10 keys with 3
    // planned reads 7, in the planned colour. With nothing planned it is the plain count in the
    // normal colour.
    keyLabel->setString(ZubUtils::toString(keys - plannedKeyCost));
    keyLabel->setColor(plannedKeyCost > 0 ? kPlannedKeyColour : kKeyColour);
}

// Redraws everything that depends on the level and drops any planned route: the index marks are
// hidden and the planned cost is zeroed before the key label is written, or the label would still
// subtract the old plan. The title, tile marks, selection, icon and shop alarm follow.
void MirrorMapPopup::drawMap() {
    setVisible(true);
    for (MirrorMapBattleIndexMark* mark : battleIndexMarks) mark->setVisible(false);
    plannedKeyCost = 0;
    drawKeyLabel();
    keyOpenButton->setPriceText(static_cast<std::uint32_t>(keyCost()), 0.0f);
    int battleTiles = 0;
    int cleared = 0;
    forEachTile([this, &battleTiles, &cleared](MirrorMapTile& tile) {
        // Tiles that are not battle tiles count towards neither number, so the title compares
        // cleared battles with all battles on the map.
        if (!tile.isBattleTile()) return;
        ++battleTiles;
        if (tile.getRecord()->getCleared(level)) ++cleared;
    });
    const mirror_map::Level& shown = mirror_map::levelOf(level);
    titleLabel->setString(ZubUtils::format(Language::Lang("common_3163").c_str(), cleared, battleTiles));
    // Recolours the cleared count inside the finished title, so it has to come after setString.
    // With 4 of 20 cleared, the text passed for colouring is "4".
    ZubUtils::ChangeLabel(titleLabel, ZubUtils::toString(cleared), shown.titleColour, false, true);
    if (UserInfo::getInstance().getMirrorMapContinuousBattle()) drawTiles_selectableMark();
    else drawTiles_noSelectableMark();
    // The selection is chosen afresh for the level, because a tile opened on one level may be
    // closed on another.
    selectedTile = startTile();
    if (selectedTile != nullptr) {
        showSelectTileInfo(selectedTile);
        setTileFocus(selectedTile->getX(), selectedTile->getY());
    } else {
        // Without any tile there is nothing to detail or enter.
        detailPanel->setVisible(false);
        enterButton->setVisible(false);
        keyOpenButton->setVisible(false);
    }
    difficultyIcon->setTexture(shown.icon);
    checkCanGetReward();
}

// Picks the tile to select in four steps: the last entered one if it is open on this level, then
// the fixed start tile whether open or not, then the first open battle tile visited, then the
// first tile of any kind. The result is null only when the board has no tiles, and drawMap handles
// that case.
InfoMirrorMap* MirrorMapPopup::startTile() const {
    const platform::Vec2 last = UserInfo::getLastEnterMirrorMap(level);
    if (const MirrorMapTile* tile = getTile(static_cast<int>(last.x), static_cast<int>(last.y));
        tile != nullptr && tile->getRecord()->getOpened(level))
        return tile->getRecord();
    if (const MirrorMapTile* tile = getTile(kStartTile, kStartTile)) return tile->getRecord();
    InfoMirrorMap* opened = nullptr;
    InfoMirrorMap* first = nullptr;
    forEachTile([this, &opened, &first](MirrorMapTile& tile) {
        if (first == nullptr) first = tile.getRecord();
        if (opened == nullptr && tile.isBattleTile() && tile.getRecord()->getOpened(level)) opened = tile.getRecord();
    });
    return opened != nullptr ? opened : first;
}

void MirrorMapPopup::drawTab() {
    for (ZubNode::ZubButtonItem* tab : tabButtons) mirror_map::drawTabLook(tab, tab->getTag() == level);
}

void MirrorMapPopup::onClick_Tab(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    // A missing sender counts as the shown level, so it takes the redraw path below and changes
    // nothing else.
    const int tag = sender != nullptr ? sender->getTag() : level;
    // Tapping the shown tab only restores the tabs' look; the mode, the selection and a planned
    // route stay as they are. The range check also guards the cast to a level further down.
    if (tag == level || tag < 0 || tag >= kMirrorLevels) {
        drawTab();
        return;
    }
    level = static_cast<MIRROR_LEVEL>(tag);
    // Has to be cleared before drawMap, which reads it to decide between selectable marks and
    // none.
    UserInfo::getInstance().setMirrorMapContinuousBattle(false);
    drawModeOff();
    drawTab();
    drawMap();
}

void MirrorMapPopup::onClick_ContinuousBattle(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    UserInfo& user = UserInfo::getInstance();
    // Switching in either direction abandons the planned cost, so the key label returns to the
    // full count before the new mode is drawn.
    plannedKeyCost = 0;
    drawKeyLabel();
    if (user.getMirrorMapContinuousBattle()) {
        user.setMirrorMapContinuousBattle(false);
        user.setMirrorMapContinuousBattleOn(false);
        drawModeOff();
        drawTiles_noSelectableMark();
    } else {
        user.setMirrorMapContinuousBattle(true);
        user.setMirrorMapContinuousBattleOn(true);
        mirror_map::drawToggleLook(continuousButton, true);
        if (continuousButton->label != nullptr) continuousButton->label->setString(Language::Lang("common_3188"));
        routeHintBar->setVisible(true);
        drawTiles_selectableMark();
    }
    // The same tile stays selected, but its details are drawn again after the flag has changed.
    if (selectedTile != nullptr) showSelectTileInfo(selectedTile);
}

void MirrorMapPopup::scrollViewDidZoom(platform::ScrollView* view) {
    // Writes a whole percentage, so a scale of 0.75 reads 75%. The label check covers a zoom
    // reported before the gauge exists.
    if (zoomLabel != nullptr && view != nullptr) zoomLabel->setString(ZubUtils::format("%.0f%%", view->getZoomScale() * 100.0f));
}

void MirrorMapPopup::setTileFocus(int x, int y) {
    const float zoom = board->getZoomScale();
    const platform::Size view = board->getViewSize();
    const platform::Size content = board->getContainerSize();
    // The offset is half the view minus the tile's scaled centre. Horizontally the bracket reduces
    // to tile width times (x - 0.5); vertically it measures down from the top because rows count
    // downwards. For example, with tiles 100 wide, 10 columns, scale 1 and a view of 712, column 3
    // gives 1000 - 750 = 250 and an offset of 356 - 250 = 106.
    const platform::Vec2 offset(
        view.width * 0.5f - zoom * (content.width - tileSize.width * (static_cast<float>(gridWidth - x) + 0.5f)),
        view.height * 0.5f - zoom * (content.height - tileSize.height * (static_cast<float>(y) - 0.5f)));
    // Not kept in the limits: a tile near the edge is centred all the same.
    board->setContentOffsetInDuration(offset, 0.0f, false);
}

// Null when the shop button is not built or carries no second icon; checkCanGetReward then skips
// the alarm.
platform::Node* MirrorMapPopup::getExchangeShopAlarm() const {
    return exchangeShopButton != nullptr ? exchangeShopButton->icon2 : nullptr;
}

void MirrorMapPopup::checkCanGetReward() {
    if (platform::Node* alarm = getExchangeShopAlarm()) alarm->setVisible(UserInfo::getInstance().canGetMirrorMapReward());
}
