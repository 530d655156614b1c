#pragma once
#include <functional>

#include "features/event/quest_row_parts.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/node.h"

class CellItem;
class InfoEventQuest;
namespace platform {
class SkeletonAnimation;
}  // namespace platform

// One quest of the growth diary: its progress, reward and take button, the second row of the
// list highlighted. A take reply after the row left its list marks the quest and touches nothing.
class HeroGrowthQuestCell : public platform::Node {
public:
    static constexpr float kWidth = 680.0f;
    static constexpr float kHeight = 180.0f;
    static HeroGrowthQuestCell* create();
    bool init() override;
    void setData(InfoEventQuest* quest, bool highlight);
    void onClick_Take(ZubNode::ZubButtonItem* sender);
    void recvTake(const char* reply);

    InfoEventQuest* getQuest() const { return quest.get(); }
    const quest_row_parts::Row& getRow() const { return row; }
    platform::Sprite* getHighlightFrame() const { return highlightFrame; }
    platform::SkeletonAnimation* getRewardEffect() const { return rewardEffect; }
    const char* getTypeName() const override { return "HeroGrowthQuestCell"; }

protected:
    HeroGrowthQuestCell() = default;

private:
    // Held, so a take reply never reads a record the table let go of.
    platform::RefPtr<InfoEventQuest> quest;
    quest_row_parts::Row row;
    platform::Sprite* highlightFrame = nullptr;
    platform::SkeletonAnimation* rewardEffect = nullptr;
};

// One newcomer quest: below its goal a quick move to where it is done, then the take button,
// then the completed flag. The buttons call the virtual operations, so the legend row answers
// them with its own.
class NewbeeQuestCell : public platform::Node {
public:
    static constexpr float kWidth = 680.0f;
    static constexpr float kHeight = 180.0f;
    static NewbeeQuestCell* create();
    bool init() override;
    virtual void onClick_Quick(ZubNode::ZubButtonItem* sender);
    virtual void onClick_Take(ZubNode::ZubButtonItem* sender);
    virtual void setData(InfoEventQuest* quest);
    void recvTake(const char* reply);

    InfoEventQuest* getQuest() const { return quest.get(); }
    const quest_row_parts::Row& getRow() const { return row; }
    const char* getTypeName() const override { return "NewbeeQuestCell"; }

protected:
    NewbeeQuestCell() = default;
    bool initRow(const quest_row_parts::Look& look);
    // Held, so a take reply never reads a record the table let go of.
    platform::RefPtr<InfoEventQuest> quest;
    quest_row_parts::Row row;
};

// One legend quest: a taller row whose take button carries a red dot, described by its kind,
// whose successful take runs `takeCallback` (the list's re-read).
class LegendQuestCell : public NewbeeQuestCell {
public:
    static constexpr float kHeight = 200.0f;
    static LegendQuestCell* create();
    bool init() override;
    void onClick_Quick(ZubNode::ZubButtonItem* sender) override;
    void onClick_Take(ZubNode::ZubButtonItem* sender) override;
    void setData(InfoEventQuest* quest) override;
    void recvTake(const char* reply);

    std::function<void()> takeCallback;
    platform::Sprite* getTakeAlarm() const { return takeAlarm; }
    const char* getTypeName() const override { return "LegendQuestCell"; }

protected:
    LegendQuestCell() = default;

private:
    platform::Sprite* takeAlarm = nullptr;
};
