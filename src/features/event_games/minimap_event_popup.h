#pragma once
#include <array>

#include "data/rewards/struct_reward.h"
#include "scene/popup_base.h"

class CellItem;
class EventTile;
class GameButton;
class InfoEventTileMap;

namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode

namespace platform {
class LayerColor;
class Node;
class Scale9Sprite;
class Sprite;
}  // namespace platform

// The minimap tile event: 35 face-down tiles in 5 rows of 7. The player first chooses a main
// reward, which flies into the board while the tiles scatter and come back face up; then each
// uncleared tile is entered through the event's deck popup. The server sends the board; the popup
// shows it, keeps the tile of the next battle in the player state and leaves the dungeon on close.
class MinimapEventPopup : public PopupBase {
public:
    static constexpr const char* kName = "MinimapEventPopup";
    static constexpr int kRows = 5;
    static constexpr int kColumns = 7;
    static constexpr int kTiles = kRows * kColumns;
    static constexpr int kCentreTile = 17;
    static constexpr int kLastLanding = 34;
    // The record of each slot in board order; null where a slot has none.
    using Slots = std::array<InfoEventTileMap*, kTiles>;

    static MinimapEventPopup* create();

    void initUI() override;
    void showPopup() override;
    using PopupBase::hidePopup;
    void hidePopup() override { hidePopup(true); }
    // Leaves the minimap dungeon when asked to and the player stands in it.
    virtual void hidePopup(bool leave);
    void update(float dt) override;

    void onReadReply(const char* reply);
    void onTileTapped(int row, int column);
    void onClick_Choose(ZubNode::ZubButtonItem* sender);
    void onChosen(CellItem* cell);
    void selectReward();
    void onSelectReply(const char* reply);
    void goSplit();
    void onClick_Enter(ZubNode::ZubButtonItem* sender);
    void onClick_RewardList(ZubNode::ZubButtonItem* sender);
    void onClick_Close(ZubNode::ZubButtonItem* sender);
    void onChangeDeck(bool changed);

    EventTile* getTile(int index) const { return tiles.at(static_cast<std::size_t>(index)); }
    // The first slot, row by row from the top, whose record is not cleared; -1 when none is left.
    static int firstUncleared(const Slots& slots);
    // The centre of a slot in the background's coordinates.
    platform::Vec2 tileCentre(int index) const;
    bool isBusy() const { return busy; }
    bool getDeckChanged() const { return deckChanged; }
    int getMainRewardState() const { return mainRewardState; }
    const StructReward& getMainReward() const { return mainReward; }
    float getRemainingTime() const { return remainingTime; }
    float getTileSide() const { return tileSide; }
    platform::Scale9Sprite* getHighlight() const { return highlight; }
    platform::LayerColor* getOverlay() const { return overlay; }
    ZubNode::ZubLabel* getTimeLabel() const { return timeLabel; }
    ZubNode::ZubLabel* getStageLabel() const { return stageLabel; }
    GameButton* getChooseButton() const { return chooseButton; }
    GameButton* getEnterButton() const { return enterButton; }
    GameButton* getRewardListButton() const { return rewardListButton; }
    CellItem* getLeftCell() const { return leftCell; }
    CellItem* getRightCell() const { return rightCell; }
    CellItem* getCentreCell() const { return centreCell; }
    platform::Sprite* getLeftCheck() const { return leftCheck; }
    platform::Sprite* getRightCheck() const { return rightCheck; }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }
    platform::Scale9Sprite* getBackground() const { return background; }

    const char* getTypeName() const override { return kName; }

protected:
    MinimapEventPopup() = default;

private:
    void initBanner();
    void initBoard();
    void initBottom();
    void drawBanner(const std::string& path);
    void focus(int index);
    void drawChecks();

    float tickAccumulator = 1.0f;
    float remainingTime = 1.0f;
    bool busy = false;
    bool firstChoice = false;
    bool deckChanged = false;
    int stage = 0;
    int mainRewardState = 0;
    StructReward mainReward;
    std::array<EventTile*, kTiles> tiles{};
    // The slots' records as the read left them: they belong to the tables, so a reply that comes
    // after the board closed (and its tiles went) still finds them.
    Slots slots{};
    float tileSide = 0.0f;
    float boardTop = 0.0f;

    platform::Scale9Sprite* background = nullptr;
    platform::Node* bannerArea = nullptr;
    platform::Scale9Sprite* highlight = nullptr;
    platform::LayerColor* overlay = nullptr;
    CellItem* leftCell = nullptr;
    CellItem* rightCell = nullptr;
    CellItem* centreCell = nullptr;
    platform::Sprite* leftCheck = nullptr;
    platform::Sprite* rightCheck = nullptr;
    ZubNode::ZubLabel* timeLabel = nullptr;
    ZubNode::ZubLabel* stageLabel = nullptr;
    GameButton* chooseButton = nullptr;
    GameButton* enterButton = nullptr;
    GameButton* rewardListButton = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
};
