#pragma once
#include <array>

#include "features/missions/quest_row_progress.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class CellItem;
class GaugeEffect;
class InfoQuestNormal;

// One taken town quest of the mission tab: its title with the target's name, the progress gauge,
// three rewards, and the buttons that finish it (free once done, or at once for gems), give it up
// or open the world map at its place. The quest is borrowed from the player's list and handed over
// by the tab; the replies of the finish and give-up redraw the tab.
class CellMissionQuest : public platform::Node {
public:
    static constexpr int kRewardCells = 3;
    static constexpr float kWidth = 726.0f;
    static constexpr float kHeight = 238.0f;
    // Button tags.
    static constexpr int kTagPaidFinish = 1;
    static constexpr int kTagFinish = 2;

    static CellMissionQuest* create();
    bool init() override;
    void initUI();

    void setQuest(InfoQuestNormal* record) { quest = record; }
    InfoQuestNormal* getQuest() const { return quest; }
    void setScrollView(platform::ScrollView* view);
    void drawInfo();

    void onClick_WorldMap(ZubNode::ZubButtonItem* sender);
    void onClick_Complete(ZubNode::ZubButtonItem* sender);
    void onClick_Fail(ZubNode::ZubButtonItem* sender);
    void questClearYesCB();
    void questFailYesCB();
    static const char* getRareName(int rarity);

    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubLabel* getCountLabel() const { return rowProgress.gauge.count; }
    ZubNode::ZubLabel* getPriceLabel() const { return priceLabel; }
    ZubNode::ZubSprite* getGauge() const { return rowProgress.gauge.bar; }
    platform::Sprite* getGaugeFull() const { return rowProgress.gauge.full; }
    GaugeEffect* getShine() const { return rowProgress.gauge.shine; }
    platform::SkeletonAnimation* getCompleteEffect() const { return rowProgress.completeEffect; }
    CellItem* getRewardCell(int i) const;
    ZubNode::ZubSpriteButton* getWorldMapButton() const { return worldMapButton; }
    ZubNode::ZubSpriteButton* getCompleteButton() const { return completeButton; }
    ZubNode::ZubSpriteButton* getPaidCompleteButton() const { return paidCompleteButton; }
    ZubNode::ZubSpriteButton* getFailButton() const { return failButton; }

    const char* getTypeName() const override { return "CellMissionQuest"; }

protected:
    CellMissionQuest() = default;

private:
    // The gem price of a finish at once; the server charges its own.
    static float paidFinishPrice();
    bool belowDailyLimit() const;
    void sendFinish(bool paid);

    InfoQuestNormal* quest = nullptr;
    platform::Scale9Sprite* background = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubLabel* priceLabel = nullptr;
    QuestRowProgress rowProgress;
    std::array<CellItem*, kRewardCells> rewardCells{};
    ZubNode::ZubSpriteButton* worldMapButton = nullptr;
    ZubNode::ZubSpriteButton* completeButton = nullptr;
    ZubNode::ZubSpriteButton* paidCompleteButton = nullptr;
    ZubNode::ZubSpriteButton* failButton = nullptr;
};
