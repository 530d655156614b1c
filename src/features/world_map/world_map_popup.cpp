/*
 * Builds and drives the popup that shows two scrollable grids in one shared frame, the world map
 * and a smaller dungeon map. Before any popup exists, a static initialiser registers hooks through
 * which other screens and network replies open, redraw or search the map. The frame is built
 * first, because it measures the tile sizes both grids are laid out with. Showing the world map
 * stores the mode, draws the fields and starts a per-frame update that keeps the quest arrow on
 * its target. Hiding it stops the update and drops the search targets, so callers hand those over
 * again before the next opening.
 */
#include "features/world_map/world_map_popup.h"

#include <algorithm>
#include <initializer_list>

#include "build_settings.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_character.h"
#include "data/characters/info_unit.h"
#include "data/dungeons/info_dungeon_defense.h"
#include "data/dungeons/info_dungeon_tower.h"
#include "data/game_manager.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/equipment/equip_screen_links.h"
#include "features/world_map/world_map_tile.h"
#include "features/world_map/world_map_widgets.h"
#include "net/messages/packet_manager.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/runtime/director.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/scene/sprite_batch_node.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/map_tile_look.h"
#include "scene/initialised_node.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cell_monster.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kPopupButtonSound = "sound/ui/ui_button.mp3";
constexpr const char* kPopupFont = "fonts/NotoSansCJKkr-Medium.otf";
// The frame's fixed coordinates are worked out against this size. The bottom bar, 718 wide, is
// centred in it and so leaves 12 units on either side.
const platform::Size kPopupBackgroundSize(742.0f, 1288.0f);
const platform::Size kPopupBottomBarSize(718.0f, 110.0f);
const platform::Color3B kPopupMapTint(16, 29, 44);
const platform::Color3B kPopupTitleColor(255, 240, 200);
constexpr int kPopupArrowTrack = 1;
constexpr int kPopupHeroState = 5;
constexpr int kPopupHeroCharacter = 101;

// The focus buttons, FOCUS_PET (k = 0) rightmost, with the record each centres and its lock.
struct FocusTarget {
    // Both the node name and the key onClick_Focus compares, so a renamed entry needs the same
    // change there.
    const char* name;
    const char* image;
    // Content lock index checked after a click. onClick_Focus reads 0 as no lock.
    int lock;
};
// The order sets the place on the bar, and the position formula in initFocusButtons counts down
// from 6, so adding or removing an entry means changing that formula too.
constexpr std::array<FocusTarget, 7> kPopupFocusButtons = {{
    {"FOCUS_PET", "res/ui/worldmap/worldmap_btn_pet.png", 17},
    {"FOCUS_TOWER", "res/ui/worldmap/worldmap_btn_infinitytower.png", 5},
    {"FOCUS_DEFENSE", "res/ui/worldmap/worldmap_btn_defense.png", 10},
    {"FOCUS_LAB", "res/ui/worldmap/worldmap_btn_lab.png", 9},
    {"FOCUS_ZUVUVOR", "res/ui/worldmap/worldmap_btn_monpark.png", 11},
    {"FOCUS_ZUVUVOR_NEW", "res/ui/worldmap/worldmap_btn_piruescape.png", 92},
    {"FOCUS_TRIBE_TOWER", "res/ui/worldmap/worldmap_btn_tribetower.png", 94},
}};

// A coordinate without a record answers false, so a button that depends on it is hidden instead of
// leading nowhere.
bool worldRecordOfType(int x, int y, int fieldType) {
    const InfoWorldMap* record = GameManager::getInstance().world().GetWorldMapInfo(x, y);
    return record != nullptr && record->getFieldType() == fieldType;
}

// The build flag is tested first, so a build without developer tools does not ask the director at
// all.
bool developerControlsShown() {
    return BuildSettings::kDeveloperTools && platform::Director::getInstance()->isDisplayStats();
}

// The fog toggle and the free move follow the frame-statistics display, also while the map is open.
void showDeveloperControls(std::initializer_list<platform::Node*> controls) {
    const bool shown = developerControlsShown();
    // Null entries are skipped because initDeveloperButtons creates these controls just in
    // developer builds, while showing and updating the map pass them in every build.
    for (platform::Node* control : controls)
        if (control != nullptr) control->setVisible(shown);
}

// Lets code that knows the popup by its base class alone reach a tile's look. The result is null
// for a popup of another class, for coordinates outside the grid and for a field that has no tile.
const MapTileLook* findTile(PopupBase* popup, bool dungeonGrid, int x, int y) {
    auto* map = dynamic_cast<WorldMapPopup*>(popup);
    if (map == nullptr) return nullptr;
    return dungeonGrid ? map->getDungeonTile(x, y) : map->getTile(x, y);
}

// The replies find the shown popup through the message layer's screen entries.
const bool worldMapPopupRegistered = [] {
    // This runs during static initialisation, when no popup exists. The lambdas therefore capture
    // nothing and are given the popup, or look it up, when they are called.
    GameSceneUI::SetPrebuiltFactory("WorldMapPopup", []() -> platform::Node* { return WorldMapPopup::create(); });
    GameSceneUI::SetMapTileFinder(findTile);
    // The dungeon maps draw themselves with the dungeon screens; the world map is redrawn here.
    GameSceneUI::SetMapRedrawer([](PopupBase* popup, GameSceneUI::MapKind kind) {
        // The hook is handed whichever popup the caller holds, so one of another class is ignored.
        auto* map = dynamic_cast<WorldMapPopup*>(popup);
        if (map == nullptr) return;
        switch (kind) {
            case GameSceneUI::MapKind::World: map->drawInfo(); break;
            case GameSceneUI::MapKind::Dungeon: map->drawDungeonInfo(); break;
            case GameSceneUI::MapKind::DungeonPub: map->drawDungeonPubInfo(); break;
        }
    });
    PacketManager::screens().refreshWorldMapLapTime = [] {
        // With the map closed nothing is refreshed, and nothing is lost for the fields, since
        // showWorldMapPopup draws them again on opening.
        if (WorldMapPopup* popup = WorldMapPopup::getShown()) {
            popup->checkLapTimeRedDot();
            popup->drawInfo();
        }
    };
    // The equipment popups' location button.
    EquipScreenLinks::get().showEquipDropMap = [](InfoEquip* piece) {
        auto* map = hudPrebuiltPopup<WorldMapPopup>("WorldMapPopup");
        if (map == nullptr) return;
        // The piece goes in before the map is shown, because showWorldMapPopup draws at once and
        // the drop mode has to find its target by then. hidePopup clears it again.
        map->setFindEquip(piece);
        map->showWorldMapPopup(WorldMapPopup::kEquipDropMode);
    };
    GameSceneUI::SetMapOpener([](PopupBase* popup, GameSceneUI::MapKind kind, int mode,
                                 const GameSceneUI::MapFocus& focus) {
        auto* map = dynamic_cast<WorldMapPopup*>(popup);
        if (map == nullptr) return;
        switch (kind) {
            case GameSceneUI::MapKind::World:
                // The selector is set before showing and the field is selected after it.
                // showWorldMapPopup closes the tile panel on its way, so a selection made earlier
                // would lose its panel.
                map->setFocusSelector(focus.selector);
                map->showWorldMapPopup(mode);
                // A negative fieldX means that the caller names no field to select.
                if (focus.fieldX >= 0) map->selectTile(focus.fieldX, focus.fieldY, true);
                break;
            case GameSceneUI::MapKind::Dungeon: map->showDungeonMapPopup(); break;
            case GameSceneUI::MapKind::DungeonPub: map->showDungeonPubMapPopup(); break;
        }
    });
    return true;
}();

}  // namespace

WorldMapPopup* WorldMapPopup::create() { return initialisedNode(new WorldMapPopup); }

WorldMapPopup::~WorldMapPopup() {
    // The views call back into this popup through their delegate. They are child nodes that
    // outlast this body, so the link is cut before the popup's own members are gone.
    if (mapView != nullptr) mapView->setDelegate(nullptr);
    if (dungeonView != nullptr) dungeonView->setDelegate(nullptr);
    // Entries of these two lists carry a reference held by the popup, dropped here. A cell put
    // into either list must therefore have been retained once for it.
    for (CellMonster* cell : monsterCells) cell->release();
    for (CellItem* cell : itemCells) cell->release();
}

// Takes the first world map on the HUD's list that is visible. The visibility test matters because
// a popup can be on the list while hidden. The result is null without a HUD.
WorldMapPopup* WorldMapPopup::getShown() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return nullptr;
    for (PopupBase* popup : hud->popupList) {
        auto* worldMap = dynamic_cast<WorldMapPopup*>(popup);
        if (worldMap != nullptr && worldMap->isVisible()) return worldMap;
    }
    return nullptr;
}

bool WorldMapPopup::init() {
    if (!PopupBase::init()) return false;
    firstLoadOfflineHuntPos = false;
    initUI();
    return true;
}

void WorldMapPopup::initUI() {
    // The background doubles as the built flag, so a second call adds no second set of nodes.
    if (background != nullptr) return;
    setName(getTypeName());
    // This has to come first: the grids need the background, backdrop and measured tile sizes it
    // leaves behind.
    initFrame();
    initWorldGrid();
    initDungeonGrid();
    initInfoPanel();
}

void WorldMapPopup::initFrame() {
    background = world_map_ui::slice("res/ui/common/popup/common_popup_bg_1.png", kPopupBackgroundSize);
    background->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
    addChild(background);
    const platform::Size size = background->getContentSize();

    titleLabel = world_map_ui::label(Language::Lang("common_1080"), 32.0f);
    titleLabel->setColor(kPopupTitleColor);
    titleLabel->setPosition(size.width / 2.0f, size.height - 40.0f);
    background->addChild(titleLabel, 5);

    closeButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png",
                                                         [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); });
    closeButton->setName("CLOSE");
    const platform::Size closeSize = closeButton->getContentSize();
    closeButton->setPosition(size.width - closeSize.width * 0.8f, size.height - closeSize.height * 0.8f);
    background->addChild(closeButton, 5);

    // With the 742 by 1288 frame this is 722 by 1048, standing at y 145 and ending at 1193. The
    // dungeon view takes the same size and position, so it covers the backdrop exactly.
    backdrop = world_map_ui::slice("zub/white_pixel.png", platform::Size(size.width - 20.0f, size.height - 240.0f));
    backdrop->setColor(platform::Color3B::BLACK);
    backdrop->setAnchorPoint(platform::Vec2::ANCHOR_BOTTOM_LEFT);
    backdrop->setPosition(10.0f, 145.0f);
    background->addChild(backdrop);

    bottomBar = world_map_ui::slice("res/ui/common/popup/common_popup_bottom_1.png", kPopupBottomBarSize);
    bottomBar->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
    bottomBar->setPosition(size.width / 2.0f, 35.0f);
    background->addChild(bottomBar, 3);

    // Throw-away tiles, only to measure the two tile sizes.
    if (WorldMapTile* probe = WorldMapTile::create(this, nullptr, nullptr, nullptr, false))
        tileSize = probe->getBoundingBox().size;
    // The dungeon look has its own size, hence a second measurement. A tile that cannot be created
    // leaves the size unchanged.
    if (WorldMapTile* probe = WorldMapTile::create(this, nullptr, nullptr, nullptr, true))
        dungeonTileSize = probe->getBoundingBox().size;

    initFocusButtons(bottomBar);
    // The close button's height is passed on so that the developer buttons line up with it, which
    // is why that button is made earlier.
    initDeveloperButtons(closeButton->getPositionY());
    initOfflineBox();
    initBookmarks();
    initZoom();
}

void WorldMapPopup::initFocusButtons(platform::Node* bar) {
    for (std::size_t k = 0; k < kPopupFocusButtons.size(); ++k) {
        const FocusTarget& focus = kPopupFocusButtons[k];
        ZubNode::ZubSpriteButton* button =
            ZubNode::ZubSpriteButton::createSprite(focus.image, [this](ZubNode::ZubButtonItem* sender) { onClick_Focus(sender); });
        button->setName(focus.name);
        button->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        // The step is 0.13 of the bar's 718, about 93 units. Entry 0 lands at 0.890357 * 718,
        // about 639, and entry 6 at 0.110357 * 718, about 79, so the table runs from right to
        // left.
        const float x = (static_cast<float>(6 - k) * 0.13f + 0.110357f) * kPopupBottomBarSize.width;
        button->setPosition(x, 0.45f * kPopupBottomBarSize.height);
        bar->addChild(button);
    }
    const std::string lab = "FOCUS_LAB";
    const std::string park = "FOCUS_ZUVUVOR";
    // These two buttons appear if the world data really has a field of the expected type at the
    // spot. The coordinates are repeated in onClick_Focus and must agree with it.
    bar->getChildByName(lab)->setVisible(worldRecordOfType(25, 13, 15));
    bar->getChildByName(park)->setVisible(worldRecordOfType(33, 18, 19));
}

void WorldMapPopup::initDeveloperButtons(float y) {
    // A release build offers no fog toggle and no free move at all.
    if (!BuildSettings::kDeveloperTools) return;
    const platform::Size size = background->getContentSize();
    blindButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(100.0f, 60.0f),
                                     [this](ZubNode::ZubButtonItem* sender) { onClick_Blind(sender); });
    static_cast<TextButton*>(blindButton)->setText("Blind On", 0.0f);
    blindButton->setPosition(size.width * 0.25f, y);
    background->addChild(blindButton, 5);
    moveTestButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(100.0f, 60.0f),
                                        [this](ZubNode::ZubButtonItem* sender) { onClick_Move(sender); });
    moveTestButton->setName("MOVE_TEST");
    static_cast<TextButton*>(moveTestButton)->setText(Language::Lang("common_1124"), 0.0f);
    moveTestButton->setPosition(size.width * 0.8f, y);
    background->addChild(moveTestButton, 5);
    // Both start hidden. showDeveloperControls decides their visibility when the map opens and
    // again on each update.
    blindButton->setVisible(false);
    moveTestButton->setVisible(false);
}

void WorldMapPopup::initOfflineBox() {
    const platform::Size size = background->getContentSize();
    offlineBox = world_map_ui::slice("res/ui/worldmap/worldmap_textbg.png", platform::Size(360.0f, 90.0f));
    offlineBox->setVisible(false);
    offlineBox->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
    offlineBox->setPosition(30.0f, size.height - 110.0f);
    background->addChild(offlineBox, 10);
    const platform::Size box = offlineBox->getContentSize();
    // Two lines of text, the upper one first, at 63 and 27 in the 90 high box. They start at 12
    // and wrap at 245 wide, so they end by 257 and stay clear of the button centred at about 310.
    for (float share : {0.7f, 0.3f}) {
        platform::Label* line = world_map_ui::label("", 21.0f);
        line->enableOutline(platform::Color4B::BLACK, 2);
        line->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        line->setPosition(12.0f, share * box.height);
        line->setMaxLineWidth(245.0f);
        offlineBox->addChild(line);
    }
    ZubNode::ZubSpriteButton* focus = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/worldmap/worldmap_btn_tile_offline.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Focus(sender); });
    // This name is not in the focus table. onClick_Focus handles it apart, with the stored offline
    // hunt position as the target.
    focus->setName("FOCUS_OFFLINEHUNT");
    focus->setPosition(0.86f * box.width, 0.5f * box.height);
    offlineBox->addChild(focus);

    labTimeButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(220.0f, 75.0f),
                                       [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); });
    labTimeButton->setName("LAB_TIME");
    static_cast<TextButton*>(labTimeButton)->setText(Language::Lang("common_577"), 0.0f);
    if (labTimeButton->label != nullptr) labTimeButton->label->setMaxLineWidth(200.0f);
    labTimeButton->createIcon("mbox.png", true);
    const platform::Size labSize = labTimeButton->getContentSize();
    // The box is anchored at its top left, so its y is its top edge. With a 220 by 75 button the
    // centre comes to x 30 + 110 = 140 and y 1178 - 90 - 37.5 = 1050.5, directly under the box and
    // flush with its left side.
    labTimeButton->setPosition(30.0f + labSize.width / 2.0f, offlineBox->getPositionY() - box.height - labSize.height / 2.0f);
    background->addChild(labTimeButton, 10);
    labTimeDot = world_map_ui::sprite("res/ui/common/common_alarm.png");
    labTimeDot->setPosition(labSize.width - 10.0f, labSize.height - 10.0f);
    labTimeDot->setVisible(false);
    labTimeButton->addChild(labTimeDot, 5);
}

void WorldMapPopup::initZoom() {
    const platform::Size size = background->getContentSize();
    zoomButton = ZubNode::ZubSpriteButton::createWithScale9Frame("common_top_gauge_bg.png", [this](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart(kPopupButtonSound);
        // helpBox is created further down. That works because the lambda captures the popup and
        // reads the member at the click, not now.
        helpBox->setVisible(!helpBox->isVisible());
    });
    zoomButton->setTextureSize(platform::Size(144.0f, 46.0f));
    zoomButton->setContentSize(platform::Size(144.0f, 46.0f));
    zoomButton->setPosition(size.width * 0.13f, titleLabel->getPositionY());
    zoomButton->setName("ZOOM");
    background->addChild(zoomButton, 5);
    // The glass is a file while the button's face is a frame.
    platform::Sprite* glass = world_map_ui::sprite("res/ui/worldmap/worldmap_top_glass.png");
    glass->setPosition(24.0f, 23.0f);
    zoomButton->addChild(glass, 1);
    zoomLabel = world_map_ui::label("", 26.0f);
    zoomLabel->enableOutline(platform::Color4B::BLACK, 2);
    zoomLabel->enableShadow();
    zoomLabel->setPosition(88.0f, 23.0f);
    zoomButton->addChild(zoomLabel, 2);

    helpBox = world_map_ui::slice("res/ui/worldmap/worldmap_tile_text_bg.png", platform::Size(620.0f, 220.0f),
                                  platform::Rect(110.0f, 60.0f, 1.0f, 1.0f));
    helpBox->setVisible(false);
    helpBox->setPosition(size.width / 2.0f, size.height * 0.8f);
    background->addChild(helpBox, 99);
    // An invisible button behind the help text that closes it on a tap anywhere. It is twice the
    // screen size because it is centred on the help box, which sits at 0.8 of the frame's height,
    // so a cover of one screen would leave a strip at the bottom open.
    ZubNode::ZubSpriteButton* closer = ZubNode::ZubSpriteButton::create("zub/white_pixel.png", [this](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart(kPopupButtonSound);
        helpBox->setVisible(false);
    });
    closer->setTextureSize(visibleSize * 2.0f);
    closer->setContentSize(visibleSize * 2.0f);
    closer->setOpacity(0);
    closer->setPosition(helpBox->getContentSize().width / 2.0f, helpBox->getContentSize().height / 2.0f);
    helpBox->addChild(closer);
    platform::Label* help = world_map_ui::label(Language::Lang("common_560"), 28.0f);
    help->setMaxLineWidth(helpBox->getContentSize().width - 46.0f);
    help->setPosition(helpBox->getContentSize().width / 2.0f, helpBox->getContentSize().height / 2.0f);
    helpBox->addChild(help, 1);
}

void WorldMapPopup::initWorldGrid() {
    const platform::Size size = background->getContentSize();
    const platform::Size content(tileSize.width * kColumns, tileSize.height * kRows);
    mapContainer = platform::Node::create();
    mapContainer->setContentSize(content);
    // This gives a window of 712 by 1043 at (15, 150), a little inside the backdrop. updateArrow
    // derives its upper limit from this height.
    mapView = platform::ScrollView::create(platform::Size(size.width - 30.0f, size.height - 245.0f), mapContainer);
    mapView->setPosition(15.0f, 150.0f);
    mapView->setDirection(platform::ScrollView::Direction::BOTH);
    mapView->setBounceable(false);
    // Makes the popup receive scrollViewDidZoom, which keeps the zoom label and the arrow's size
    // in step with the map.
    mapView->setDelegate(this);
    mapView->setMinScale(kMinZoom);
    mapView->setMaxScale(kMaxZoom);
    background->addChild(mapView, 1);
    mapBatch = platform::SpriteBatchNode::create("res/atlas/map.png", platform::SpriteBatchNode::kDefaultCapacity);
    if (mapBatch == nullptr) platform::Log::warning("WorldMapPopup: no map atlas; the grid draws no ground");
    // The map goes on without an atlas: the tiles are still created, with a null batch, and remain
    // selectable nodes.
    if (mapBatch != nullptr) mapContainer->addChild(mapBatch);

    const WorldTables& world = GameManager::getInstance().world();
    for (int x = 1; x <= kColumns; ++x) {
        for (int y = 1; y <= kRows; ++y) {
            InfoWorldMap* record = world.GetWorldMapInfo(x, y);
            // A coordinate without a record leaves its slot empty, so whoever walks the tiles or
            // calls getTile has to expect null.
            if (record == nullptr) continue;
            WorldMapTile* tile = WorldMapTile::create(this, record, mapBatch, mapView, false);
            if (tile == nullptr) continue;
            // Column 1 is the left edge, row 1 the top edge.
            tile->setPosition(platform::Vec2(tileSize.width * static_cast<float>(x - 1),
                                             content.height - tileSize.height * static_cast<float>(y - 1)));
            tile->redraw(false);
            mapContainer->addChild(tile);
            // Slots run down one column before the next begins: (1, 1) is slot 0, (1, 2) is slot 1
            // and (2, 1) is slot kRows. getTile uses the same formula, so the two must change
            // together.
            tiles[static_cast<std::size_t>((x - 1) * kRows + (y - 1))] = tile;
        }
    }

    questArrow = world_map_ui::skeleton("res/ui/effect/tutorial.json", "res/ui/effect/tutorial.atlas");
    questArrow->setAnimation(kPopupArrowTrack, "tutorial_arrow", true);
    questArrow->setPosition(size.width / 2.0f, size.height / 2.0f);
    questArrow->setVisible(false);
    // The arrow hangs on the frame and not on the map, so it can stay at the edge when its field
    // is scrolled out of sight. The price is that updateArrow must convert the field's position on
    // each update. Layer 4 puts it above the map and the bottom bar but below the title and
    // buttons.
    background->addChild(questArrow, 4);

    const InfoCharacter* hero = GameManager::getInstance().characters().GetCharacterInfo(kPopupHeroCharacter);
    heroFigure = world_map_ui::figure(hero, kPopupHeroState, 1.5f);
    // The figure can be null, so code that moves the hero has to test for it.
    if (heroFigure != nullptr) mapContainer->addChild(heroFigure, 1);

    selectFrame = world_map_ui::sprite("res/ui/worldmap/worldmap_tile_select.png");
    selectFrame->setVisible(false);
    mapView->addChild(selectFrame, 3);

    airshipSprite = world_map_ui::sprite("res/ui/movemap/movemap_airship.png");
    airshipSprite->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
    airshipSprite->setVisible(false);
    mapContainer->addChild(airshipSprite, 2);
}

void WorldMapPopup::initDungeonGrid() {
    const platform::Size content(dungeonTileSize.width * kDungeonColumns, dungeonTileSize.height * kDungeonRows);
    dungeonContainer = platform::Node::create();
    dungeonContainer->setContentSize(content);
    // No delegate is set here, so the dungeon view does not touch the zoom label or the quest
    // arrow.
    dungeonView = platform::ScrollView::create(backdrop->getContentSize(), dungeonContainer);
    dungeonView->setPosition(10.0f, 145.0f);
    dungeonView->setDirection(platform::ScrollView::Direction::BOTH);
    dungeonView->setBounceable(false);
    dungeonView->setVisible(false);
    background->addChild(dungeonView, 1);
    dungeonBatch = platform::SpriteBatchNode::create("res/atlas/map.png", platform::SpriteBatchNode::kDefaultCapacity);
    if (dungeonBatch != nullptr) dungeonContainer->addChild(dungeonBatch, 1);
    for (int c = 1; c <= kDungeonColumns; ++c) {
        for (int r = 1; r <= kDungeonRows; ++r) {
            // Unlike the world grid, a tile is made for each cell and starts without a record, so
            // that one set of tiles can serve whichever dungeon map is drawn.
            WorldMapTile* tile = WorldMapTile::create(this, nullptr, dungeonBatch, dungeonView, true);
            if (tile == nullptr) continue;
            tile->setPosition(platform::Vec2(dungeonTileSize.width * static_cast<float>(c - 1),
                                             content.height - dungeonTileSize.height * static_cast<float>(r - 1)));
            dungeonContainer->addChild(tile, 2);
            dungeonTiles[static_cast<std::size_t>((c - 1) * kDungeonRows + (r - 1))] = tile;
        }
    }
    const InfoCharacter* hero = GameManager::getInstance().characters().GetCharacterInfo(kPopupHeroCharacter);
    dungeonHeroFigure = world_map_ui::figure(hero, kPopupHeroState, 1.5f);
    if (dungeonHeroFigure != nullptr) dungeonContainer->addChild(dungeonHeroFigure, 3);
    dungeonSelectFrame = world_map_ui::sprite("res/ui/worldmap/worldmap_tile_select.png");
    dungeonSelectFrame->setScale(1.3f);
    dungeonSelectFrame->setVisible(false);
    // The layers in this container are ground batch 1, tiles 2, hero 3 and selection frame 4,
    // which keeps the frame visible over the hero.
    dungeonContainer->addChild(dungeonSelectFrame, 4);
}

WorldMapTile* WorldMapPopup::getTile(int x, int y) const {
    // Coordinates count from 1, so 0 and negative values are refused before they could turn into a
    // wrong index.
    if (x < 1 || x > kColumns || y < 1 || y > kRows) return nullptr;
    return tiles[static_cast<std::size_t>((x - 1) * kRows + (y - 1))];
}

WorldMapTile* WorldMapPopup::getDungeonTile(int c, int r) const {
    if (c < 1 || c > kDungeonColumns || r < 1 || r > kDungeonRows) return nullptr;
    return dungeonTiles[static_cast<std::size_t>((c - 1) * kDungeonRows + (r - 1))];
}

void WorldMapPopup::setTileZoomScale(float scale) {
    mapView->setZoomScale(scale);
    // The label reads the scale back from the view, which has a smallest and largest zoom set,
    // instead of trusting the argument. A scale of 0.75 is printed as 75%.
    zoomLabel->setString(ZubUtils::format("%.0f%%", mapView->getZoomScale() * 100.0f));
}

void WorldMapPopup::scrollViewDidZoom(platform::ScrollView* view) {
    // The arrow is not a child of the zoomed container, so its scale has to be copied over by
    // hand.
    questArrow->setScale(view->getZoomScale());
    zoomLabel->setString(ZubUtils::format("%.0f%%", view->getZoomScale() * 100.0f));
}

// Switches the shared frame to the world map. The mode is stored before drawInfo runs, and
// leftovers of an earlier opening, such as the help box, bookmark list and tile panel, are closed
// before drawing.
void WorldMapPopup::showWorldMapPopup(int mode) {
    showPopup();
    isDungeonMap = false;
    shownMap = Shown::World;
    mapType = mode;
    mapView->setVisible(true);
    dungeonView->setVisible(false);
    questArrow->setVisible(false);
    helpBox->setVisible(false);
    bookmarkList->setVisible(false);
    backdrop->setColor(kPopupMapTint);
    showDeveloperControls({blindButton, moveTestButton});
    showSelectTileInfo(false);
    drawInfo();
    if (mode == NORMAL || mode == MAIN_QUEST) {
        // The normal map follows the player's current main quest. The quest search follows
        // searchMainQuest, which the caller must have set before this call. Other modes leave the
        // arrow hidden here.
        arrowQuest = mode == NORMAL ? GameManager::getInstance().story().GetMainQuest(UserInfo::getInstance().mainQuestIdx)
                                    : searchMainQuest;
        arrowFollow = true;
        questArrow->setVisible(true);
    }
    scheduleUpdate();
}

// Puts the popup back to its neutral state, because the same object can be shown again. Without
// clearing the targets and the mode, the next opening would start with the last search.
void WorldMapPopup::hidePopup() {
    PopupBase::hidePopup();
    isDungeonMap = false;
    searchMainQuest = nullptr;
    searchQuest = nullptr;
    searchItem = nullptr;
    searchEquip = nullptr;
    searchCharacter = nullptr;
    arrowQuest = nullptr;
    searchMonsterSize = 0;
    if (dungeonSelectFrame != nullptr) dungeonSelectFrame->setVisible(false);
    showSelectTileInfo(false);
    arrowFollow = false;
    mapType = NORMAL;
    unscheduleUpdate();
}

void WorldMapPopup::update(float) {
    // Checked on each update because the statistics display can be switched while the map is open.
    showDeveloperControls({blindButton, moveTestButton});
    refreshMoveButton();
    if (arrowFollow) updateArrow();
}

// Places the arrow over its target field, or at the nearest edge of the visible area when the
// field is out of view. It runs on each update, since scrolling and zooming move the field under
// it.
void WorldMapPopup::updateArrow() {
    if (mapType == AIRSHIP) {
        arrowTargetX = airshipTargetX;
        arrowTargetY = airshipTargetY;
    } else {
        if (arrowQuest == nullptr) {
            questArrow->setVisible(false);
            return;
        }
        // While the count is short of the goal the arrow leads to the quest's field, afterwards to
        // the one where it is completed. With a goal of 5, a count of 3 gives the first and 5 the
        // second.
        const bool onQuest = UserInfo::getInstance().mainQuestCount < arrowQuest->getQuestCount();
        const int x = onQuest ? arrowQuest->getQuestX() : arrowQuest->getCompleteX();
        const int y = onQuest ? arrowQuest->getQuestY() : arrowQuest->getCompleteY();
        // Fields count from 1, so a column of 0 or less means the quest has no place on the map,
        // and the arrow is hidden.
        if (x <= 0) {
            questArrow->setVisible(false);
            return;
        }
        arrowTargetX = x;
        arrowTargetY = y;
    }
    const WorldMapTile* tile = getTile(arrowTargetX, arrowTargetY);
    if (tile == nullptr) return;
    // A tile's position is the left end of its top edge, so half the width added gives the middle
    // of that edge.
    const platform::Vec2 top(tile->getPositionX() + tile->getBoundingBox().size.width / 2.0f, tile->getPositionY());
    // Going through world space takes the current scroll offset and zoom into account, which the
    // tile's own position does not contain.
    platform::Vec2 at = background->convertToNodeSpace(mapContainer->convertToWorldSpace(top));
    questArrow->setVisible(true);
    arrowClamped = false;
    const float width = background->getContentSize().width;
    // The height of 1043 plus 110 gives 1153, which is 40 below the view's upper edge at 1193.
    const float top_ = mapView->getViewSize().height + 110.0f;
    const auto clampTo = [this](float& value, float low, float high) {
        if (value < low) {
            value = low;
            arrowClamped = true;
        } else if (value > high) {
            value = high;
            arrowClamped = true;
        }
    };
    // In the 742 wide frame x is kept within 20 to 722. A target at 900 is moved to 722 and sets
    // arrowClamped, which selects the turned arrow below.
    clampTo(at.x, 20.0f, width - 20.0f);
    clampTo(at.y, 140.0f, top_);
    questArrow->setPosition(at);
    if (!arrowClamped) {
        questArrow->setRotation(0.0f);
    } else {
        const platform::Vec2 centre(mapView->getViewSize().width / 2.0f, mapView->getViewSize().height / 2.0f);
        questArrow->setRotation(ZubUtils::getRotate(centre, at, false) + 180.0f);
    }
    if (questArrow->isVisible()) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        const TutorialLayer* tutorial = hud != nullptr ? hud->getTutorialLayer() : nullptr;
        // The arrow gives way while a tutorial is showing. It was made visible above in the same
        // pass, so it returns by itself once the tutorial layer is hidden.
        questArrow->setVisible(tutorial == nullptr || !tutorial->isVisible());
    }
}

void WorldMapPopup::onClick_Focus(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kPopupButtonSound);
    // The targets are world fields, so the buttons do nothing while a dungeon map is open.
    if (isDungeonMap || sender == nullptr) return;
    const std::string name = sender->getName();
    int x = 0;
    int y = 0;
    int lock = 0;
    if (name == "FOCUS_OFFLINEHUNT") {
        x = static_cast<int>(offlineHuntX);
        y = static_cast<int>(offlineHuntY);
        // A zero in either coordinate means there is no offline hunt field to go to, and the
        // player gets a message instead of a jump.
        if (x == 0 || y == 0) {
            PopupManager::getInstance()->showToastPopup(Language::Lang("common_2729"));
            return;
        }
    } else if (name == "FOCUS_PET") {
        // Pet, tower and defense ask their data classes for the position, while the remaining
        // targets are fixed coordinates written out here.
        x = InfoDungeonPet::GetX();
        y = InfoDungeonPet::GetY();
    } else if (name == "FOCUS_TOWER") {
        x = InfoDungeonTower::GetX();
        y = InfoDungeonTower::GetY();
    } else if (name == "FOCUS_DEFENSE") {
        x = InfoDungeonDefense::GetX();
        y = InfoDungeonDefense::GetY();
    } else if (name == "FOCUS_LAB") {
        x = 25;
        y = 13;
    } else if (name == "FOCUS_ZUVUVOR") {
        x = 33;
        y = 18;
    } else if (name == "FOCUS_ZUVUVOR_NEW") {
        x = 33;
        y = 19;
    } else if (name == "FOCUS_TRIBE_TOWER") {
        x = 58;
        y = 18;
    } else {
        return;
    }
    // FOCUS_OFFLINEHUNT has no entry in the table, so its lock stays 0 and the lock check is
    // skipped.
    for (const FocusTarget& focus : kPopupFocusButtons)
        if (name == focus.name) lock = focus.lock;
    InfoWorldMap* record = GameManager::getInstance().world().GetWorldMapInfo(x, y);
    if (record == nullptr || mapType == AIRSHIP) return;
    // The field is selected even when its content is locked. The message that follows tells the
    // player why it cannot be used yet.
    selectTile(record, true);
    if (lock != 0 && !ContentLocks::CheckContentLockIdx(lock))
        PopupManager::getInstance()->showToastPopup(ContentLocks::GetContentLockMsgIdx(lock));
}

void WorldMapPopup::onClick_Blind(ZubNode::ZubButtonItem* sender) {
    const bool wasShown = showFog;
    showFog = !showFog;
    // The caption names the state after the click: hiding the fog gives "Blind Off", showing it
    // again "Blind On".
    if (auto* button = dynamic_cast<TextButton*>(sender)) button->setText(wasShown ? "Blind Off" : "Blind On", 0.0f);
    // Covers the world grid alone. Empty slots and tiles without a fog node are passed over.
    for (WorldMapTile* tile : tiles)
        if (tile != nullptr && tile->getFog() != nullptr) tile->getFog()->setVisible(showFog);
}

// Without a selection the answer is -1, which no field can have because columns and rows start at
// 1.
int WorldMapPopup::getSelectedTileX() const { return selectedTile != nullptr ? selectedTile->getX() : -1; }

int WorldMapPopup::getSelectedTileY() const { return selectedTile != nullptr ? selectedTile->getY() : -1; }
