#pragma once
#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellItem;
class CellUnit;
class DungeonZuvuvorStageList;
class InfoDungeonZuvuvor;
class PriceButton;
class TextButton;

// The creature dungeon's entry window: fifty stages in five chapters of ten floors, a tab per
// chapter, the strip of the chapter's floors, the selected floor's battle kind, its monsters or
// the statue to attack, its first-clear and random rewards, and the join and sweep buttons. A new
// one is built for every opening; its UI is built once the dungeon's state has been read.
class DungeonZuvuvorPopup : public PopupBase {
public:
    static constexpr const char* kName = "DungeonZuvuvorPopup";
    static constexpr int kChapters = 5;
    static constexpr int kFloors = 10;
    static constexpr int kRewardCells = 6;
    // The attack floor's battle kind: a statue to strike instead of monsters.
    static constexpr int kAttackBattleType = 3;

    static DungeonZuvuvorPopup* create();
    // Releases the four retained lists, then the base.
    ~DungeonZuvuvorPopup() override;

    void initUI() override;
    // Reads the dungeon's state, then shows the next floor to play (or the one just lost).
    void showPopup() override;
    void hidePopup() override;
    void hidePopup(bool leaveContent);

    void drawTabs();
    void drawUI(bool redrawStageList);
    void drawBattleType(int battleType);
    void createEnemyIcon(const InfoDungeonZuvuvor& stage);
    void drawReward(const InfoDungeonZuvuvor& stage);
    // Attack floors show the statue cell, which drawUI places; nothing more is drawn for them.
    void drawAttackModeIcon(const InfoDungeonZuvuvor& stage);
    bool isAttackMode() const;
    // Replies act on the popup only while it is in the HUD's popup list.
    bool isListed() const;
    void onClickTab(ZubNode::ZubButtonItem* sender);

    // Stage queries: with fromClearStage the next stage to play (clear stage + 1), else the
    // stage being played.
    int getChapter(bool fromClearStage) const;
    int getFloor(bool fromClearStage) const;
    int getLastOpenedChapter(bool fromClearStage) const;
    static int extractClearChapter(bool next, int stage);
    static int extractClearFloor(bool next, int stage);

    // --- The floor strip (dungeon_zuvuvor_popup_stages.cpp) ---
    void drawStageList();
    void onClickStage(platform::Node* sender);

    // --- Joining and sweeping (dungeon_zuvuvor_popup_sweep.cpp) ---
    void onClickButton(platform::Node* sender);
    void drawBottomButtons();
    void onChangeDeck(bool changed);
    void sendZuvuvorDungeonClear();
    void recvZuvuvorDungeonClear(const char* body);

    int getSelectedChapter() const { return selectedChapter; }
    int getLastOpenedChapter() const { return lastOpenedChapter; }
    int getSelectedFloor() const { return selectedFloor; }
    int getEnemyCount() const { return enemyCount; }
    bool getIsDeckChanged() const { return isDeckChanged; }
    const InfoDungeonZuvuvor* getCurrentStage() const { return currentStage; }
    platform::Scale9Sprite* getBackground() const { return background; }
    ZubNode::ZubSpriteButton* getHelpButton() const { return helpButton; }
    const platform::RefVector<ZubNode::ZubButtonItem>& getTabs() const { return tabs; }
    ZubNode::ZubLabel* getFloorLabel() const { return floorLabel; }
    platform::Sprite* getBattleTypeIcon() const { return battleTypeIcon; }
    ZubNode::ZubLabel* getBattleTypeLabel() const { return battleTypeLabel; }
    platform::ScrollView* getStageView() const { return stageView; }
    platform::Scale9Sprite* getLineBackground() const { return lineBackground; }
    platform::Scale9Sprite* getProgressLine() const { return progressLine; }
    const platform::RefVector<DungeonZuvuvorStageList>& getStageCells() const { return stageCells; }
    platform::ScrollView* getMonsterView() const { return monsterView; }
    const platform::RefVector<CellUnit>& getMonsterCells() const { return monsterCells; }
    CellUnit* getStatueCell() const { return statueCell; }
    const platform::RefVector<CellItem>& getRewardCells() const { return rewardCells; }
    TextButton* getFreeSweepButton() const { return freeSweepButton; }
    PriceButton* getGemSweepButton() const { return gemSweepButton; }
    TextButton* getJoinButton() const { return joinButton; }

    const char* getTypeName() const override { return "DungeonZuvuvorPopup"; }

protected:
    DungeonZuvuvorPopup() = default;

private:
    void onOpened();
    void onClickHelp();
    void confirmSweep();
    void buildTabs(float bgWidth, float bgHeight);
    void buildRewards(float topY);
    void buildBottomButtons();

    int selectedChapter = 1;
    int lastOpenedChapter = 1;
    int selectedFloor = 1;
    int enemyCount = 0;
    bool isDeckChanged = false;
    // Borrowed from the tables.
    InfoDungeonZuvuvor* currentStage = nullptr;

    platform::Scale9Sprite* background = nullptr;
    ZubNode::ZubSpriteButton* helpButton = nullptr;
    platform::RefVector<ZubNode::ZubButtonItem> tabs;
    ZubNode::ZubLabel* floorLabel = nullptr;
    platform::Sprite* battleTypeIcon = nullptr;
    ZubNode::ZubLabel* battleTypeLabel = nullptr;
    platform::ScrollView* stageView = nullptr;
    platform::LayerColor* stageContainer = nullptr;
    platform::Scale9Sprite* lineBackground = nullptr;
    platform::Scale9Sprite* progressLine = nullptr;
    platform::RefVector<DungeonZuvuvorStageList> stageCells;
    platform::ScrollView* monsterView = nullptr;
    platform::RefVector<CellUnit> monsterCells;
    CellUnit* statueCell = nullptr;
    platform::RefVector<CellItem> rewardCells;
    platform::Scale9Sprite* bottomPanel = nullptr;
    TextButton* freeSweepButton = nullptr;
    PriceButton* gemSweepButton = nullptr;
    TextButton* joinButton = nullptr;
};
