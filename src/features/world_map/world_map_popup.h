#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellItem;
class CellMonster;
class InfoCharacter;
class InfoEquip;
class InfoEquipDrop;
class InfoItem;
class InfoMainQuest;
class InfoPubDungeonTile;
class InfoQuestNormal;
class InfoWorldMap;
class WorldMapTile;

// The world map of the HUD: the 70 by 50 fields as a scrollable, zoomable grid under fog, the
// quest arrow, the focus buttons of the main contents, the selected field's panel with its Move
// button, and the bookmarks. The HUD builds one, hidden, and every opener reuses it.
class WorldMapPopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    // The opening mode.
    enum E_WORLDMAPTYPE : int {
        NORMAL = 0,
        MISSION = 1,
        MAIN_QUEST = 2,
        ITEM = 3,
        EQUIP = 4,
        MONSTER = 5,
        AIRSHIP = 6,
        EVENT_QUEST = 8,
    };
    static constexpr int kEquipDropMode = EQUIP;
    static constexpr int kColumns = 70;
    static constexpr int kRows = 50;
    static constexpr int kDungeonColumns = 8;
    static constexpr int kDungeonRows = 10;
    static constexpr int MOVE_COOLDOWN = 15;
    static constexpr int BOOKMARK_LIMIT = 10;
    static constexpr float kMinZoom = 0.4f;
    static constexpr float kMaxZoom = 1.5f;
    // Seconds the view takes to centre a tile.
    static constexpr float kFocusSeconds = 0.2f;

    static WorldMapPopup* create();
    // The shown world-map popup of the HUD, or null.
    static WorldMapPopup* getShown();
    ~WorldMapPopup() override;

    // Builds everything at once, so the base's first show builds nothing.
    bool init() override;
    void initUI() override;
    // Opens the world map in a mode.
    virtual void showWorldMapPopup(int mode);
    // Clears the search targets, the arrow and the mode as it hides.
    void hidePopup() override;
    void update(float dt) override;

    // The tile of (x, y), x 1 to 70 and y 1 to 50; null outside the grid or where no record is.
    WorldMapTile* getTile(int x, int y) const;
    // The tile of the dungeon grid, c 1 to 8 and r 1 to 10; null outside.
    WorldMapTile* getDungeonTile(int c, int r) const;

    // Zoom, clamped to 0.4..1.5; the label follows.
    void setTileZoomScale(float scale);
    void scrollViewDidScroll(platform::ScrollView* view) override {}
    void scrollViewDidZoom(platform::ScrollView* view) override;

    // The focus buttons, named by their FOCUS_ name.
    void onClick_Focus(ZubNode::ZubButtonItem* sender);
    // The developer fog toggle.
    void onClick_Blind(ZubNode::ZubButtonItem* sender);

    // --- Selection, moves and bookmarks (world_map_popup_select.cpp, world_map_popup_bookmarks.cpp) ---
    // A null record hides the panel; the selected record again without focus closes it.
    virtual void selectTile(InfoWorldMap* record, bool focus);
    // Looks the world record of (x, y) up, for the shortcuts and the tutorial.
    virtual void selectTile(int x, int y, bool focus);
    // Centres world tile (x, y) in 0.2 s at the current zoom.
    void setTileFocus(int x, int y);
    // The Move button and the developer "MOVE_TEST" button.
    void onClick_Move(ZubNode::ZubButtonItem* sender);
    // "CLOSE", "FOLD" and "LAB_TIME".
    void onClick_Btn(ZubNode::ZubButtonItem* sender);
    void onClick_BookmarkList(ZubNode::ZubButtonItem* sender);
    void onClick_BookmarkRow(InfoWorldMap* record);
    void onClick_BookmarkStar(ZubNode::ZubButtonItem* sender);
    void onClick_LapTime(ZubNode::ZubButtonItem* sender);
    void onClick_OfflineHunt(ZubNode::ZubButtonItem* sender);
    void onClick_LockedLapTime(ZubNode::ZubButtonItem* sender);
    void onClick_LockedOfflineHunt(ZubNode::ZubButtonItem* sender);

    // --- The selected field's panel (world_map_popup_panel.cpp) ---
    void showSelectTileInfo(bool show);
    void drawTileFold();
    void drawSelectInfoList();
    void createMonIcon(InfoWorldMap* record);
    void createItemIcon(InfoWorldMap* record);
    void addEquipDropIcon(InfoEquipDrop* drop);
    void addEquipIcon(InfoWorldMap* floor);
    void createPubMonIcon(InfoWorldMap* record);
    void createPubItemIcon(InfoWorldMap* record);
    CellItem* getVoidItem();
    void drawSelectInfoListPos();
    void cbSelectMonster(CellMonster* cell);

    // --- Redraw (world_map_popup_redraw.cpp) ---
    virtual void drawInfo();
    // Reveals the fog around a cleared record.
    void drawTileBlind(InfoWorldMap* record);
    // Re-tests the lap-time red dot of the selected tile.
    virtual void checkLapTimeRedDot();
    bool getLapTimeRedDot() const { return lapTimeRedDot; }

    // --- The offline-hunt marker (world_map_popup_offline_hunt.cpp) ---
    // Draws the chosen field into `offlineBox`, reading it from the server the first time.
    virtual void drawOfflineHuntInfo();
    void redrawOfflineHuntPos();
    void setOfflineHuntPos(int x, int y);
    float getOfflineHuntX() const { return offlineHuntX; }
    float getOfflineHuntY() const { return offlineHuntY; }
    virtual bool getFirstLoadOfflineHuntPos() const { return firstLoadOfflineHuntPos; }
    virtual void setFirstLoadOfflineHuntPos(bool loaded) { firstLoadOfflineHuntPos = loaded; }

    // --- The dungeon maps (world_map_popup_dungeon.cpp) ---
    virtual void showDungeonMapPopup();
    virtual void showDungeonPubMapPopup();
    // Draw the 8 by 10 grid of the current dungeon or pub-dungeon floor; the main scene runs
    // them while the popup is hidden too.
    void drawDungeonInfo();
    void drawDungeonPubInfo();
    // Removes the boss and elite figures of all 80 dungeon tiles.
    void clearTileDungeonSpine();
    enum class Shown { World, Dungeon, DungeonPub };
    Shown getShownMap() const { return shownMap; }

    // --- Search targets, borrowed from the tables or the player's lists; hiding clears them ---
    void setTargetQuest(InfoMainQuest* quest) { searchMainQuest = quest; }
    InfoMainQuest* getTargetQuest() const { return searchMainQuest; }
    void setMissionQuest(InfoQuestNormal* quest) { searchQuest = quest; }
    InfoQuestNormal* getMissionQuest() const { return searchQuest; }
    void setFindItem(InfoItem* item) { searchItem = item; }
    InfoItem* getFindItem() const { return searchItem; }
    void setFindHero(InfoCharacter* hero) { searchCharacter = hero; }
    InfoCharacter* getFindHero() const { return searchCharacter; }
    void setFindEquip(InfoEquip* piece) { searchEquip = piece; }
    InfoEquip* getFindEquip() const { return searchEquip; }
    // Marks the tiles holding monsters of a size (1 to 3; 0 marks none).
    void setMonsterSizeMarker(int size) { searchMonsterSize = size; }
    int getMonsterSizeMarker() const { return searchMonsterSize; }
    // The town the airship NPC stands in, for mode 6.
    void setNpcTown(int town) { npcTown = town; }
    int getNpcTown() const { return npcTown; }
    // Read by the next open: which of the map's views it centres on (1 to 3), 0 for none.
    void setFocusSelector(int selector) { focusSelector = selector; }
    int getFocusSelector() const { return focusSelector; }

    int getMode() const { return mapType; }
    InfoWorldMap* getSelectedTile() const { return selectedTile; }
    int getSelectedTileX() const;
    int getSelectedTileY() const;
    bool getSelectedTileFocused() const { return selectedFocus; }
    bool isFoldOpen() const { return foldOpen; }
    bool isArrowFollow() const { return arrowFollow; }
    int getArrowTargetX() const { return arrowTargetX; }
    int getArrowTargetY() const { return arrowTargetY; }
    int getRewardItemTotal() const { return rewardItemTotal; }

    // The widgets, for the screens and tests that look at them.
    platform::ScrollView* getMapView() const { return mapView; }
    platform::ScrollView* getDungeonView() const { return dungeonView; }
    platform::Node* getMapContainer() const { return mapContainer; }
    platform::SpriteBatchNode* getMapBatch() const { return mapBatch; }
    platform::Scale9Sprite* getBackground() const { return background; }
    platform::Label* getTitleLabel() const { return titleLabel; }
    platform::Label* getZoomLabel() const { return zoomLabel; }
    platform::Scale9Sprite* getHelpBox() const { return helpBox; }
    platform::SkeletonAnimation* getQuestArrow() const { return questArrow; }
    platform::SkeletonAnimation* getHeroFigure() const { return heroFigure; }
    platform::Sprite* getSelectFrame() const { return selectFrame; }
    platform::Sprite* getDungeonSelectFrame() const { return dungeonSelectFrame; }
    platform::Sprite* getAirshipSprite() const { return airshipSprite; }
    platform::Scale9Sprite* getOfflineBox() const { return offlineBox; }
    ZubNode::ZubSpriteButton* getLapTimeButton() const { return labTimeButton; }
    ZubNode::ZubSpriteButton* getBlindButton() const { return blindButton; }
    ZubNode::ZubSpriteButton* getMoveTestButton() const { return moveTestButton; }
    ZubNode::ZubSpriteButton* getBookmarkButton() const { return bookmarkButton; }
    platform::Scale9Sprite* getBookmarkList() const { return bookmarkList; }
    ZubNode::ZubSpriteButton* getBookmarkStar() const { return bookmarkStar; }
    platform::Scale9Sprite* getInfoPanel() const { return infoPanel; }
    ZubNode::ZubSpriteButton* getMoveButton() const { return moveButton; }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }
    ZubNode::ZubSpriteButton* getFoldButton() const { return foldButton; }
    ZubNode::ZubSpriteButton* getPanelLapTimeButton() const { return panelLapTimeButton; }
    ZubNode::ZubSpriteButton* getLockedLapTimeButton() const { return lockedLapTimeButton; }
    ZubNode::ZubSpriteButton* getOfflineHuntButton() const { return offlineHuntButton; }
    ZubNode::ZubSpriteButton* getLockedOfflineHuntButton() const { return lockedOfflineHuntButton; }
    platform::SkeletonAnimation* getHandHint() const { return handHint; }
    platform::Label* getPanelTitle() const { return panelTitle; }
    platform::Label* getNameLabel() const { return nameLabel; }
    platform::Label* getTribeLabel() const { return tribeLabel; }
    platform::Sprite* getTribeIcon() const { return tribeIcon; }
    platform::Sprite* getBestBadge() const { return bestBadge; }
    // The three value rows: 0 reward item, 1 best lap, 2 gold per hour.
    platform::Label* getRowCaption(int row) const { return rowCaptions.at(static_cast<std::size_t>(row)); }
    platform::Label* getRowValue(int row) const { return rowValues.at(static_cast<std::size_t>(row)); }
    platform::Sprite* getRowIcon(int row) const { return rowIcons.at(static_cast<std::size_t>(row)); }
    const std::vector<CellMonster*>& getMonsterCells() const { return monsterCells; }
    const std::vector<CellItem*>& getItemCells() const { return itemCells; }

    const char* getTypeName() const override { return "WorldMapPopup"; }

protected:
    WorldMapPopup() = default;

private:
    // The shared start of both dungeon maps: shown as `which`, the world view and its quest arrow
    // hidden, the dungeon view on black, no tile picked.
    void openDungeonView(Shown which);
    // What both dungeon grids draw before their tiles: title, hero figure, hidden world controls
    // and the view's scrolling for the player's cell.
    void drawDungeonFrame();
    void initFrame();
    void initFocusButtons(platform::Node* bottomBar);
    void initDeveloperButtons(float y);
    void initOfflineBox();
    void initBookmarks();
    void initZoom();
    void initWorldGrid();
    void initDungeonGrid();
    void initInfoPanel();
    void initPanelButtons();
    void initPanelLabels();
    // Steers the quest arrow toward its target tile.
    void updateArrow();
    // The Move button's label and state by its move kind and the cool-down.
    void refreshMoveButton();
    // The move kind of the selected record (0 none, 1 battle field under the cool-down, 2 free).
    void setMoveKind();
    void setMoveLabel(const std::string& text);
    void resetLists();
    // A cell for the monster at the field's level, unless one shows it already.
    void addMonsterCell(InfoCharacter* monster, int level);
    // The pub-dungeon floor's tile at the record's place, or null.
    static const InfoPubDungeonTile* pubTileOf(const InfoWorldMap& record);
    void addRewardCell(int type, int index, int count);
    bool showsReward(int type, int index) const;
    void layOutList(platform::ScrollView* view, const std::vector<platform::Node*>& cells, float spacing);
    InfoWorldMap* eventQuestTarget() const;
    void focusFor(const InfoWorldMap& target);
    void showRows(bool show);

    std::array<WorldMapTile*, kColumns * kRows> tiles{};
    std::array<WorldMapTile*, kDungeonColumns * kDungeonRows> dungeonTiles{};
    platform::Size tileSize;
    platform::Size dungeonTileSize;
    InfoWorldMap* selectedTile = nullptr;
    int mapType = NORMAL;
    bool isDungeonMap = false;
    bool showFog = true;
    bool arrowClamped = false;
    bool foldOpen = true;
    bool arrowFollow = false;
    int arrowTargetX = 0;
    int arrowTargetY = 0;
    int airshipTargetX = 0;
    int airshipTargetY = 0;
    int npcTown = 0;

public:
    // The offline-hunt tile, written by the offline-hunt screens.
    float offlineHuntX = 0.0f;
    float offlineHuntY = 0.0f;

private:
    InfoMainQuest* searchMainQuest = nullptr;
    InfoQuestNormal* searchQuest = nullptr;
    InfoItem* searchItem = nullptr;
    InfoEquip* searchEquip = nullptr;
    InfoCharacter* searchCharacter = nullptr;
    InfoMainQuest* arrowQuest = nullptr;
    int searchMonsterSize = 0;
    std::vector<CellMonster*> monsterCells;
    std::vector<CellItem*> itemCells;
    int rewardItemTotal = 0;
    int monsterCount = 0;

    bool lapTimeRedDot = false;
    bool firstLoadOfflineHuntPos = false;
    bool selectedFocus = false;
    int focusSelector = 0;
    Shown shownMap = Shown::World;

    platform::Scale9Sprite* background = nullptr;
    platform::Scale9Sprite* backdrop = nullptr;
    platform::Scale9Sprite* bottomBar = nullptr;
    platform::Label* titleLabel = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    ZubNode::ZubSpriteButton* blindButton = nullptr;
    ZubNode::ZubSpriteButton* moveTestButton = nullptr;
    platform::Scale9Sprite* offlineBox = nullptr;
    ZubNode::ZubSpriteButton* labTimeButton = nullptr;
    platform::Sprite* labTimeDot = nullptr;
    ZubNode::ZubSpriteButton* bookmarkButton = nullptr;
    platform::Scale9Sprite* bookmarkList = nullptr;
    ZubNode::ZubSpriteButton* zoomButton = nullptr;
    platform::Label* zoomLabel = nullptr;
    platform::Scale9Sprite* helpBox = nullptr;
    platform::ScrollView* mapView = nullptr;
    platform::Node* mapContainer = nullptr;
    platform::SpriteBatchNode* mapBatch = nullptr;
    platform::ScrollView* dungeonView = nullptr;
    platform::Node* dungeonContainer = nullptr;
    platform::SpriteBatchNode* dungeonBatch = nullptr;
    platform::SkeletonAnimation* questArrow = nullptr;
    platform::SkeletonAnimation* heroFigure = nullptr;
    platform::SkeletonAnimation* dungeonHeroFigure = nullptr;
    platform::Sprite* selectFrame = nullptr;
    platform::Sprite* dungeonSelectFrame = nullptr;
    platform::Sprite* airshipSprite = nullptr;
    platform::Scale9Sprite* infoPanel = nullptr;
    ZubNode::ZubSpriteButton* touchCatcher = nullptr;
    ZubNode::ZubSpriteButton* foldButton = nullptr;
    ZubNode::ZubSpriteButton* bookmarkStar = nullptr;
    ZubNode::ZubSpriteButton* moveButton = nullptr;
    ZubNode::ZubSpriteButton* panelLapTimeButton = nullptr;
    ZubNode::ZubSpriteButton* lockedLapTimeButton = nullptr;
    ZubNode::ZubSpriteButton* offlineHuntButton = nullptr;
    ZubNode::ZubSpriteButton* lockedOfflineHuntButton = nullptr;
    platform::SkeletonAnimation* handHint = nullptr;
    platform::Node* foldContent = nullptr;
    platform::Label* panelTitle = nullptr;
    platform::Label* nameLabel = nullptr;
    platform::Label* tribeLabel = nullptr;
    platform::Sprite* tribeIcon = nullptr;
    platform::Sprite* bestBadge = nullptr;
    std::array<platform::Label*, 3> rowCaptions{};
    std::array<platform::Label*, 3> rowValues{};
    std::array<platform::Sprite*, 3> rowIcons{};
    platform::ScrollView* monsterView = nullptr;
    platform::ScrollView* rewardView = nullptr;
};
