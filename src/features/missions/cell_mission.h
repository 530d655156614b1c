#pragma once
#include <array>

#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class CellItem;
class GaugeEffect;
class InfoAchievement;
class InfoQuestDaily;

// One stepped mission: an achievement of the mission tab, or a daily-table quest of the event
// screens. It shows the step in force with its progress and rewards and claims that step on its
// button; after the last step it shows the cleared flag. The record is borrowed from the tables.
// The list sets the node tag to the row's sort key.
class CellMission : public platform::Node {
public:
    enum KIND : int { DAILY_QUEST = 0, ACHIEVEMENT = 1 };
    static constexpr int kRewardCells = 3;
    static constexpr float kWidth = 726.0f;
    static constexpr float kHeight = 228.0f;

    static CellMission* create();
    bool init() override;
    void initUI();

    void setKind(int value) { kind = value; }
    int getKind() const { return kind; }
    void setAchievement(InfoAchievement* record) { achievement = record; }
    void setDailyQuest(InfoQuestDaily* record) { dailyQuest = record; }
    InfoAchievement* getAchievement() const { return achievement; }
    InfoQuestDaily* getDailyQuest() const { return dailyQuest; }

    // Presses on the button and the first two reward cells give way to a drag of the list.
    void setScrollView(platform::ScrollView* view);
    void drawInfo(bool gradePoint);
    // The step in force has reached its target.
    bool isMaxCount();
    // Every step is claimed.
    bool isMaxLevel();
    void onClick_Complete(ZubNode::ZubButtonItem* sender);

    platform::Scale9Sprite* getBackground() const { return background; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    ZubNode::ZubLabel* getContentLabel() const { return contentLabel; }
    ZubNode::ZubLabel* getCountLabel() const { return countLabel; }
    ZubNode::ZubSprite* getGauge() const { return gauge; }
    platform::Sprite* getGaugeFull() const { return gaugeFull; }
    GaugeEffect* getShine() const { return shine; }
    CellItem* getRewardCell(int i) const;
    platform::Sprite* getClearedFlag() const { return clearedFlag; }
    ZubNode::ZubSpriteButton* getCompleteButton() const { return completeButton; }
    ZubNode::ZubLabel* getCompleteLabel() const { return completeLabel; }

    const char* getTypeName() const override { return "CellMission"; }

protected:
    CellMission() = default;

private:
    // What drawInfo shows of the record, read once.
    struct Shown;
    bool readShown(Shown& shown);

    int kind = ACHIEVEMENT;
    InfoAchievement* achievement = nullptr;
    InfoQuestDaily* dailyQuest = nullptr;

    platform::Scale9Sprite* background = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    ZubNode::ZubLabel* contentLabel = nullptr;
    platform::Sprite* gaugeBack = nullptr;
    ZubNode::ZubSprite* gauge = nullptr;
    platform::Sprite* gaugeFull = nullptr;
    GaugeEffect* shine = nullptr;
    ZubNode::ZubLabel* countLabel = nullptr;
    std::array<CellItem*, kRewardCells> rewardCells{};
    platform::Sprite* clearedFlag = nullptr;
    ZubNode::ZubSpriteButton* completeButton = nullptr;
    ZubNode::ZubLabel* completeLabel = nullptr;
};
