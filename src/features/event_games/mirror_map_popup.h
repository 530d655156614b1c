#pragma once
#include <array>
#include <utility>
#include <vector>

#include "data/event_battles/e_mirror_level.h"
#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/core/ref_vector.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"

class CellItem;
class CellMonster;
class GameButton;
class InfoMirrorMap;
class MirrorMapBattleIndexMark;
class MirrorMapTile;
class TextButton;

namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode

namespace platform {
class Node;
class Scale9Sprite;
class ScrollView;
class Sprite;
}  // namespace platform

// The mirror map event's screen: four level tabs, the 40 by 46 board of tiles in a zoomable view,
// the key count, the detail panel of the selected tile with its entry buttons, and the route of
// tiles chosen for a continuous run. The board's state of every level comes with one read.
class MirrorMapPopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "MirrorMapPopup";
    static constexpr int kGridWidth = 40;
    static constexpr int kGridHeight = 46;
    // The grid keeps room for a larger board than the one used.
    static constexpr int kGridColumnsRoom = 50;
    static constexpr int kGridRowsRoom = 70;
    static constexpr float kTileSize = 65.0f;
    static constexpr float kMinZoom = 0.4f;
    static constexpr float kMaxZoom = 1.5f;
    static constexpr int kMonsterCells = 8;
    static constexpr int kRewardCells = 3;
    // Where a level's board starts without a usable last-entered tile.
    static constexpr int kStartTile = 20;
    static inline const platform::Color3B kKeyColour{247, 245, 235};
    static inline const platform::Color3B kPlannedKeyColour{255, 106, 73};

    // The board is a child of the popup, so it never outlives its delegate.
    static MirrorMapPopup* create();

    void initUI() override;
    using PopupBase::showPopup;
    // Opens the board at the level, in normal mode, once the state read answers.
    virtual void showPopup(MIRROR_LEVEL level);
    // Starts a continuous run over the tiles, the first being fought first, at the level.
    void startContinuousRun(MIRROR_LEVEL level, const std::vector<std::pair<int, int>>& tiles);
    void recvEventData(const char* reply);

    // --- The board (mirror_map_popup.cpp, mirror_map_popup_tiles.cpp) ---
    void drawMap();
    void drawTab();
    void drawTiles_noSelectableMark();
    void drawTiles_selectableMark();
    void setSelectTileInfo(InfoMirrorMap* record, bool forceSelect);
    // Column and row are zero-based (x - 1, y - 1).
    bool isThereClearedTileOnTheSide(int column, int row) const;
    bool isThereSelectedTileOnTheSide(int column, int row) const;
    bool isThereSelectableTileOnTheSide(int column, int row) const;
    void setSelectableStateOfSideTile(int column, int row);
    void setTileFocus(int x, int y);
    void checkCanGetReward();
    void onClick_Tab(ZubNode::ZubButtonItem* sender);
    void onClick_ContinuousBattle(ZubNode::ZubButtonItem* sender);
    void scrollViewDidScroll(platform::ScrollView*) override {}
    void scrollViewDidZoom(platform::ScrollView* view) override;

    // --- The detail panel, entering and opening (mirror_map_popup_detail.cpp) ---
    void showSelectTileInfo(InfoMirrorMap* record);
    void setMonsterInfo(InfoMirrorMap* record);
    void setRewardInfo(InfoMirrorMap* record);
    void onClick_InfoFoldBtn(ZubNode::ZubButtonItem* sender);
    void selectMonster(CellMonster* cell);
    void onClick_EnterBtn(ZubNode::ZubButtonItem* sender);
    void showTileOpenPopup();
    void recvTileOpen(const char* reply);
    void onChangeDeck(bool changed);
    void onClick_ExchangeShop(ZubNode::ZubButtonItem* sender);
    void onClick_Info(ZubNode::ZubButtonItem* sender);
    void onClick_CloseBtn(ZubNode::ZubButtonItem* sender);
    // Rebuilds the field team after a team change and refreshes the event list's red dots; the
    // argument has no effect.
    virtual void hidePopup(bool leave);
    using PopupBase::hidePopup;

    // The tile at board position (x, y), 1-based; null outside the board or without a record.
    MirrorMapTile* getTile(int x, int y) const;
    MIRROR_LEVEL getLevel() const { return level; }
    InfoMirrorMap* getSelectedTile() const { return selectedTile; }
    int getPlannedKeyCost() const { return plannedKeyCost; }
    bool isInfoUnfolded() const { return infoUnfolded; }
    bool isDeckChanged() const { return deckChanged; }
    const platform::RefVector<MirrorMapBattleIndexMark>& getBattleIndexMarks() const { return battleIndexMarks; }
    const platform::RefVector<CellMonster>& getMonsterCells() const { return monsterCells; }
    const std::array<CellItem*, kRewardCells>& getRewardCells() const { return rewardCells; }
    ZubNode::ZubButtonItem* getTabButton(int tag) const;

    platform::ScrollView* getBoard() const { return board; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubLabel* getKeyLabel() const { return keyLabel; }
    ZubNode::ZubLabel* getZoomLabel() const { return zoomLabel; }
    ZubNode::ZubLabel* getDetailTitleLabel() const { return detailTitleLabel; }
    TextButton* getEnterButton() const { return enterButton; }
    GameButton* getKeyOpenButton() const { return keyOpenButton; }
    ZubNode::ZubSpriteButton* getExchangeShopButton() const { return exchangeShopButton; }
    ZubNode::ZubSpriteButton* getContinuousButton() const { return continuousButton; }
    platform::Node* getExchangeShopAlarm() const;
    platform::Node* getRouteHintBar() const { return routeHintBar; }
    platform::Scale9Sprite* getDetailPanel() const { return detailPanel; }
    platform::Scale9Sprite* getHelpPanel() const { return helpPanel; }
    // The gauge button that shows and hides the help panel.
    ZubNode::ZubButtonItem* getZoomButton() const { return zoomButton; }
    platform::Sprite* getSelectionFrame() const { return selectionFrame; }
    platform::Sprite* getDifficultyIcon() const { return difficultyIcon; }

protected:
    MirrorMapPopup() = default;

private:
    void drawTiles(bool continuous);
    // initUI's parts.
    void initFrame();
    void initBottomPanel();
    void initBoard();
    void initDetailPanel();
    void layoutDetailPanel(float height);
    // The continuous-battle button and the hint bar in their off state.
    void drawModeOff();
    // Keys one opening costs at the shown level.
    int keyCost() const;
    // The key label: the owned keys less the planned cost, coloured while a cost is planned.
    void drawKeyLabel();
    MirrorMapTile* tileAt(int column, int row) const;
    // The tiles above, below, left and right of (column, row), those the board has.
    std::vector<MirrorMapTile*> sideTiles(int column, int row) const;
    // The tile of a record, by its position.
    MirrorMapTile* tileOf(const InfoMirrorMap* record) const;
    // The level's start tile: the last entered one when it is opened, else (20, 20), else the
    // first opened battle tile, else the first tile.
    InfoMirrorMap* startTile() const;
    // Every tile in board order: x, then y.
    template <class Visit>
    void forEachTile(Visit visit) const;
    // The route edits of the continuous mode.
    bool addToRoute(MirrorMapTile* tile);
    void cutRoute(int index);
    void putIndexMark(MirrorMapTile* tile);
    // Opens the entry popup with the team-change callback.
    void openDeckPopup();

    MIRROR_LEVEL level = MIRROR_LEVEL_0;
    int gridWidth = kGridWidth;
    int gridHeight = kGridHeight;
    platform::Size tileSize{kTileSize, kTileSize};
    // By column, then row; the tiles are children of the board.
    std::array<std::array<MirrorMapTile*, kGridRowsRoom>, kGridColumnsRoom> tiles{};
    InfoMirrorMap* selectedTile = nullptr;
    platform::RefVector<MirrorMapBattleIndexMark> battleIndexMarks;
    int plannedKeyCost = 0;
    bool deckChanged = false;
    bool infoUnfolded = false;
    platform::RefVector<ZubNode::ZubButtonItem> tabButtons;
    platform::RefVector<CellMonster> monsterCells;
    std::array<CellItem*, kRewardCells> rewardCells{};

    platform::Scale9Sprite* background = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubLabel* keyLabel = nullptr;
    ZubNode::ZubLabel* zoomLabel = nullptr;
    ZubNode::ZubButtonItem* zoomButton = nullptr;
    platform::Scale9Sprite* helpPanel = nullptr;
    platform::ScrollView* board = nullptr;
    platform::Sprite* selectionFrame = nullptr;
    platform::Node* routeHintBar = nullptr;
    platform::Node* bottomPanel = nullptr;
    TextButton* enterButton = nullptr;
    GameButton* keyOpenButton = nullptr;
    ZubNode::ZubSpriteButton* exchangeShopButton = nullptr;
    ZubNode::ZubSpriteButton* continuousButton = nullptr;
    platform::Scale9Sprite* detailPanel = nullptr;
    ZubNode::ZubLabel* detailTitleLabel = nullptr;
    ZubNode::ZubSpriteButton* foldButton = nullptr;
    platform::Sprite* difficultyIcon = nullptr;
    platform::Sprite* separator = nullptr;
    ZubNode::ZubSpriteButton* panelCatcher = nullptr;
    platform::Scale9Sprite* rewardRow = nullptr;
    platform::Scale9Sprite* monsterStrip = nullptr;
    platform::ScrollView* monsterView = nullptr;
};

template <class Visit>
void MirrorMapPopup::forEachTile(Visit visit) const {
    for (int column = 0; column < gridWidth; ++column) {
        for (int row = 0; row < gridHeight; ++row) {
            if (MirrorMapTile* tile = tileAt(column, row)) visit(*tile);
        }
    }
}
