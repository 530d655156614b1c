#pragma once
#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"

namespace platform {
class ScrollView;
class Scale9Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode
class CellItem;
class CellMonster;
class DungeonPubStage;
class InfoMonster;
class TextButton;

// The pub dungeon's entry screen: the stages as a row of markers on a progress line, the
// monsters and possible rewards of the chosen stage, and the start that opens the team popup.
class DungeonPubPopup : public PopupBase {
public:
    static constexpr const char* kName = "DungeonPubPopup";

    static DungeonPubPopup* create();
    ~DungeonPubPopup() override;

    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    // `leave` also takes the player out of the pub dungeon, or rebuilds the field team after the
    // entry popup changed the deck.
    void hidePopup(bool leave);
    void removePopup() override;

    void onChangeDeck(bool changed) { deckChanged = changed; }
    void onClick_Close(ZubNode::ZubButtonItem* button);
    void onClick_Info(ZubNode::ZubButtonItem* button);
    void onClick_StartBtn(ZubNode::ZubButtonItem* button);
    void onClick_Stage(int stage);
    void onClick_MonsterCell(CellMonster* cell);

    void startJoinBtnCallback();
    void drawUI();
    void drawMonsters();
    void drawRewards();
    bool isHaveSameReward(int rewardType, int rewardIdx) const;

    int getSelectedStage() const { return selectedStage; }
    bool getDeckChanged() const { return deckChanged; }
    const platform::RefVector<DungeonPubStage>& getStages() const { return stages; }
    const platform::RefVector<CellMonster>& getMonsterCells() const { return monsterCells; }
    const platform::RefVector<CellItem>& getRewardCells() const { return rewardCells; }
    platform::ScrollView* getStageList() const { return stageList; }
    platform::ScrollView* getMonsterList() const { return monsterList; }
    platform::ScrollView* getRewardList() const { return rewardList; }
    platform::Scale9Sprite* getProgressLine() const { return progressLine; }
    platform::Scale9Sprite* getLineBackground() const { return lineBackground; }
    ZubNode::ZubLabel* getStageTitle() const { return stageTitle; }
    TextButton* getStartButton() const { return startButton; }

    const char* getTypeName() const override { return kName; }

protected:
    DungeonPubPopup() = default;

private:
    void buildStageRow();
    void clearMonsterCells();

    platform::Scale9Sprite* panel = nullptr;
    ZubNode::ZubLabel* title = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    int selectedStage = 1;
    ZubNode::ZubLabel* stageTitle = nullptr;
    platform::ScrollView* stageList = nullptr;
    platform::Scale9Sprite* lineBackground = nullptr;
    platform::Scale9Sprite* progressLine = nullptr;
    platform::RefVector<DungeonPubStage> stages;
    platform::ScrollView* monsterList = nullptr;
    platform::RefVector<CellMonster> monsterCells;
    // The cells' copies of the monster records, at the stage's level.
    platform::RefVector<InfoMonster> shownMonsters;
    platform::ScrollView* rewardList = nullptr;
    platform::RefVector<CellItem> rewardCells;
    platform::Scale9Sprite* bottomPanel = nullptr;
    TextButton* startButton = nullptr;
    bool deckChanged = false;
};
