#pragma once
#include <array>

#include "features/missions/quest_row_progress.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class CellItem;
class GaugeEffect;
class InfoGuildQuest;
class TextButton;

// One guild quest of the mission tab: its title, task, progress and rewards, a button to the
// place of the task, the complete button once it is done and the give-up button. The quest is
// borrowed from the tables and handed over by the list, which the replies redraw.
class CellMissionGuildQuest : public platform::Node {
public:
    static constexpr int kRewardCells = 5;
    static constexpr float kWidth = 726.0f;
    static constexpr float kHeight = 238.0f;
    // The quests whose go button leads somewhere.
    enum QUEST : int { HUNT_SMALL = 1, HUNT_MIDDLE = 2, HUNT_LARGE = 3, DUNGEON = 4, CARROT = 5, EGG = 6, DEFENSE = 7 };

    static CellMissionGuildQuest* create();
    bool init() override;
    void initUI();

    void setQuest(InfoGuildQuest* record) { quest = record; }
    InfoGuildQuest* getQuest() const { return quest; }
    void setScrollView(platform::ScrollView* view);
    void drawInfo();

    void onClick_WorldMap(ZubNode::ZubButtonItem* sender);
    void onClick_Complete(ZubNode::ZubButtonItem* sender);
    void onClick_Fail(ZubNode::ZubButtonItem* sender);
    void questFailYesCB();
    static const char* getRareName(int rarity);

    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubLabel* getDescLabel() const { return descLabel; }
    ZubNode::ZubLabel* getCountLabel() const { return rowProgress.gauge.count; }
    ZubNode::ZubSprite* getGauge() const { return rowProgress.gauge.bar; }
    platform::Sprite* getGaugeFull() const { return rowProgress.gauge.full; }
    CellItem* getRewardCell(int i) const;
    TextButton* getGoButton() const { return goButton; }
    TextButton* getCompleteButton() const { return completeButton; }
    ZubNode::ZubSpriteButton* getFailButton() const { return failButton; }
    platform::Sprite* getPremiumMark() const { return premiumMark; }
    platform::SkeletonAnimation* getCompleteEffect() const { return rowProgress.completeEffect; }

    const char* getTypeName() const override { return "CellMissionGuildQuest"; }

protected:
    CellMissionGuildQuest() = default;

private:
    InfoGuildQuest* quest = nullptr;
    platform::Scale9Sprite* background = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubLabel* descLabel = nullptr;
    QuestRowProgress rowProgress;
    std::array<CellItem*, kRewardCells> rewardCells{};
    TextButton* goButton = nullptr;
    TextButton* completeButton = nullptr;
    ZubNode::ZubSpriteButton* failButton = nullptr;
    platform::Sprite* premiumMark = nullptr;
};
