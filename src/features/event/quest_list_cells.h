#pragma once
#include <functional>

#include "platform/scene/node.h"

class CellItem;
class InfoEventQuest;

// The quest cells of the quest-list events: the growth diary's and the newcomer list's, each with
// its quest record, take button and completed mark, and the legend list's, whose host sets what a
// successful collection runs. Their layout comes with the event quest screens; here is what their
// collection replies do. A reply after the cell left its list touches nothing.
class HeroGrowthQuestCell : public platform::Node {
public:
    static HeroGrowthQuestCell* create(InfoEventQuest* quest);
    void recvTake(const char* reply);

    InfoEventQuest* getQuest() const { return quest; }
    platform::Node* getTakeButton() const { return takeButton; }
    platform::Node* getCompletedMark() const { return completedMark; }
    const char* getTypeName() const override { return "HeroGrowthQuestCell"; }

protected:
    HeroGrowthQuestCell() = default;
    bool initCell(InfoEventQuest* record);

    // The table's record, marked received on a collection.
    InfoEventQuest* quest = nullptr;
    platform::Node* takeButton = nullptr;
    platform::Node* completedMark = nullptr;
};

class NewbeeQuestCell : public HeroGrowthQuestCell {
public:
    static NewbeeQuestCell* create(InfoEventQuest* quest);
    void recvTake(const char* reply);
    CellItem* getRewardCell() const { return rewardCell; }
    const char* getTypeName() const override { return "NewbeeQuestCell"; }

protected:
    NewbeeQuestCell() = default;

private:
    CellItem* rewardCell = nullptr;
};

class LegendQuestCell : public platform::Node {
public:
    static LegendQuestCell* create();
    void setCallback(std::function<void()> done) { callback = std::move(done); }
    void recvTake(const char* reply);
    const char* getTypeName() const override { return "LegendQuestCell"; }

protected:
    LegendQuestCell() = default;

private:
    std::function<void()> callback;
};
