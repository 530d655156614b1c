#pragma once
#include "platform/core/ref_ptr.h"
#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"

class CellRankList;
class CellUnit;
class InfoGuild;
class InfoGuildRaidBoss;
class InfoMonster;
class PriceButton;
class TextButton;
class TownGuildRaidCell;
template <class Popup>
class OpeningRead;
namespace platform {
class Label;
class Node;
class Scale9Sprite;
class ScrollView;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
class ZubSprite;
class ZubSpriteButton;
}  // namespace ZubNode

// The guild raid board: eight boss tiles of one raid level. Before a raid is summoned it browses
// the levels and their bosses and summons one for guild points; while a raid runs it shows each
// boss's health, who fights it and the guild's best damage, and starts the fight of the chosen tile.
// The HUD holds it as its guild raid popup while it is shown (GameSceneUI::getGuildRaidPopup),
// which the raid entry deck and the raid rankings read.
class TownGuildRaidPopup : public PopupBase {
public:
    static constexpr const char* kName = "TownGuildRaidPopup";
    static constexpr int kTiles = 8;

    static TownGuildRaidPopup* create();
    ~TownGuildRaidPopup() override;

    void update(float dt) override;
    void initUI() override;
    // Reads the guild and its raid, then shows and redraws the board.
    void showPopup() override;
    // Closes as the close button does.
    void hidePopup() override;
    // `afterBattle`: a closing after a raid battle also leaves the raid field and opens the guild
    // entry again; false only hides.
    virtual void hidePopup(bool afterBattle);
    void removePopup() override;

    virtual int getSelectIndex() const { return selectIndex; }
    virtual void setSelectIndex(int level) { selectIndex = level; }
    virtual int getSelectTile() const { return selectTile; }
    virtual void setSelectTile(int tile) { selectTile = tile; }

    void initLevel();
    void initTile();
    void drawPopup();
    void drawButton();
    void drawLevelInfo();
    void drawTileList();
    void drawTileInfo();
    void drawTimer();

    void onClick_Close(ZubNode::ZubButtonItem* sender);
    void onClick_RaidInfo(ZubNode::ZubButtonItem* sender);
    void onClick_Level(ZubNode::ZubButtonItem* sender);
    void onClick_Tile(TownGuildRaidCell* cell);
    void onClick_TileClose(ZubNode::ZubButtonItem* sender);
    void onClick_TileBoss(CellUnit* cell);
    void onClick_RaidRank(ZubNode::ZubButtonItem* sender);
    void onClick_RaidReward(ZubNode::ZubButtonItem* sender);
    void onClick_RaidRefresh(ZubNode::ZubButtonItem* sender);
    void onClick_RaidStart(ZubNode::ZubButtonItem* sender);
    void onClick_RaidSummon(ZubNode::ZubButtonItem* sender);
    void onChangeDeck(bool changed);

    TownGuildRaidCell* getSelectTileCell() const;
    TownGuildRaidCell* getTileCell(int tile) const;
    const platform::RefVector<TownGuildRaidCell>& getTiles() const { return tiles; }
    const platform::RefVector<TextButton>& getLevelButtons() const { return levelButtons; }
    platform::Sprite* getBoard() const { return board; }
    platform::Scale9Sprite* getPointGauge() const { return pointGauge; }
    ZubNode::ZubLabel* getPointLabel() const { return pointLabel; }
    ZubNode::ZubLabel* getTimerLabel() const { return timerLabel; }
    platform::Sprite* getSelectMarker() const { return selectMarker; }
    ZubNode::ZubLabel* getStatusLabel() const { return statusLabel; }
    platform::Scale9Sprite* getLevelPanel() const { return levelPanel; }
    ZubNode::ZubLabel* getLevelLabel() const { return levelLabel; }
    platform::Scale9Sprite* getTilePanel() const { return tilePanel; }
    ZubNode::ZubSpriteButton* getTileCloseButton() const { return tileCloseButton; }
    platform::Scale9Sprite* getFightBox() const { return fightBox; }
    ZubNode::ZubLabel* getFightLabel() const { return fightLabel; }
    CellUnit* getBossCell() const { return bossCell; }
    ZubNode::ZubLabel* getConditionLabel() const { return conditionLabel; }
    ZubNode::ZubLabel* getBossNameLabel() const { return bossNameLabel; }
    ZubNode::ZubSprite* getBossBar() const { return bossBar; }
    ZubNode::ZubLabel* getBossHpLabel() const { return bossHpLabel; }
    CellRankList* getBestMemberRow() const { return bestMemberRow; }
    ZubNode::ZubLabel* getNoRecordLabel() const { return noRecordLabel; }
    TextButton* getRankButton() const { return rankButton; }
    TextButton* getRefreshButton() const { return refreshButton; }
    TextButton* getStartButton() const { return startButton; }
    PriceButton* getSummonButton() const { return summonButton; }
    TextButton* getResetButton() const { return resetButton; }
    TextButton* getAllClearButton() const { return allClearButton; }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }
    ZubNode::ZubSpriteButton* getInfoButton() const { return infoButton; }
    bool getDeckChanged() const { return deckChanged; }

    const char* getTypeName() const override { return kName; }

protected:
    TownGuildRaidPopup() = default;

private:
    static InfoGuild& guild();
    InfoGuildRaidBoss* selectedBoss() const;
    // The guild and then its raid read under the loading cover; the opening's board, while still
    // the HUD's raid board, is redrawn from them.
    static void readRaidState(const OpeningRead<TownGuildRaidPopup>& opening);
    // After a request that changed the raid: the asker, while still shown, reads and redraws;
    // once it is gone the reads alone run.
    static void readAgain(TownGuildRaidPopup* asker);
    void recvGuildRaid();
    void initDeveloperButtons();
    void redrawTiles();
    void sendDeveloperRead(bool clearAll);

    float elapsed = 0.0f;
    platform::RefVector<TownGuildRaidCell> tiles;
    platform::RefVector<TextButton> levelButtons;
    platform::Scale9Sprite* background = nullptr;
    platform::Sprite* board = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    ZubNode::ZubSpriteButton* infoButton = nullptr;
    platform::Scale9Sprite* pointGauge = nullptr;
    platform::Sprite* pointIcon = nullptr;
    ZubNode::ZubLabel* pointLabel = nullptr;
    platform::Scale9Sprite* timerBox = nullptr;
    platform::Sprite* timerIcon = nullptr;
    ZubNode::ZubLabel* timerLabel = nullptr;
    platform::Sprite* selectMarker = nullptr;
    ZubNode::ZubLabel* statusLabel = nullptr;
    platform::Scale9Sprite* levelPanel = nullptr;
    ZubNode::ZubLabel* levelLabel = nullptr;
    platform::ScrollView* levelList = nullptr;
    platform::Scale9Sprite* tilePanel = nullptr;
    ZubNode::ZubSpriteButton* tileCloseButton = nullptr;
    platform::Scale9Sprite* fightBox = nullptr;
    ZubNode::ZubLabel* fightLabel = nullptr;
    CellUnit* bossCell = nullptr;
    platform::Sprite* conditionIcon = nullptr;
    platform::Sprite* banMark = nullptr;
    ZubNode::ZubLabel* conditionLabel = nullptr;
    ZubNode::ZubLabel* bossNameLabel = nullptr;
    platform::Sprite* bossBarBackground = nullptr;
    ZubNode::ZubSprite* bossBar = nullptr;
    ZubNode::ZubLabel* bossHpLabel = nullptr;
    CellRankList* bestMemberRow = nullptr;
    ZubNode::ZubLabel* noRecordLabel = nullptr;
    TextButton* rankButton = nullptr;
    TextButton* refreshButton = nullptr;
    TextButton* startButton = nullptr;
    PriceButton* summonButton = nullptr;
    TextButton* resetButton = nullptr;
    TextButton* allClearButton = nullptr;
    bool deckChanged = false;
    bool updating = false;
    // A timer draw since the last read met a remaining or fight time below 0: the next tick reads
    // again. A redraw that hides the fight box keeps it.
    bool staleTimes = false;
    int selectIndex = 1;
    int selectTile = 0;
};
