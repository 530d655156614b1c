#pragma once
#include "platform/core/ref_vector.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class CellItem;
class CellUnit;
class InfoTribeTower;
class InfoTribeTowerEnemy;
class InfoTribeTowerReward;

// The bubble beside the tribe tower's floor last tapped: the floor's battle kind, the enemies'
// level and up to five rewards, or the angel's words on an angel floor; its info button opens a
// panel of up to five enemy portraits. A node of the floor column, not a popup of the HUD.
class FloorInfoPopup : public platform::Node {
public:
    static constexpr float kWidth = 360.0f;
    static constexpr float kHeight = 200.0f;
    static constexpr int kRewardCells = 5;
    static constexpr int kEnemyCells = 5;
    static constexpr int kAngelFloor = 6;

    static FloorInfoPopup* create();

    void initUI();
    // Shows a floor of the tables' own records; null does nothing.
    void showPopup(InfoTribeTower* record);
    // Fills the enemy panel, or hides it for a floor without enemies to show.
    void drawInfo();
    void onClickInfo();

    InfoTribeTower* getRecord() const { return record; }
    platform::Sprite* getKindIcon() const { return kindIcon; }
    ZubNode::ZubLabel* getTitle() const { return title; }
    ZubNode::ZubLabel* getLevelLabel() const { return levelLabel; }
    ZubNode::ZubLabel* getRewardTitle() const { return rewardTitle; }
    const platform::RefVector<CellItem>& getRewardCells() const { return rewardCells; }
    ZubNode::ZubSpriteButton* getInfoButton() const { return infoButton; }
    ZubNode::ZubLabel* getAngelLabel() const { return angelLabel; }
    platform::Scale9Sprite* getEnemyPanel() const { return enemyPanel; }
    ZubNode::ZubLabel* getEnemyTitle() const { return enemyTitle; }
    const platform::RefVector<CellUnit>& getEnemyCells() const { return enemyCells; }

    const char* getTypeName() const override { return "FloorInfoPopup"; }

protected:
    FloorInfoPopup() = default;

private:
    InfoTribeTower* record = nullptr;
    InfoTribeTowerEnemy* enemies = nullptr;
    InfoTribeTowerReward* rewards = nullptr;
    platform::Sprite* kindIcon = nullptr;
    ZubNode::ZubLabel* title = nullptr;
    ZubNode::ZubLabel* levelLabel = nullptr;
    ZubNode::ZubLabel* rewardTitle = nullptr;
    platform::RefVector<CellItem> rewardCells;
    ZubNode::ZubSpriteButton* infoButton = nullptr;
    ZubNode::ZubLabel* angelLabel = nullptr;
    platform::Scale9Sprite* enemyPanel = nullptr;
    ZubNode::ZubLabel* enemyTitle = nullptr;
    platform::RefVector<CellUnit> enemyCells;
};
