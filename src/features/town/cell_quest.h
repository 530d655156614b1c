#pragma once
#include <array>

#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class CellItem;
class InfoQuestNormal;

// One quest a quest giver offers on its board: its title with the target's name, its three
// rewards and the button that takes it. The quest is borrowed from the tables.
class CellQuest : public platform::Node {
public:
    static constexpr int kRewardCells = 3;
    static constexpr float kWidth = 620.0f;
    static constexpr float kHeight = 150.0f;
    // A player holds at most this many town quests.
    static constexpr std::size_t kMostHeldQuests = 29;

    static CellQuest* create();
    // The accept button and the reward cells ignore the taps that scroll the list.
    void setScrollView(platform::ScrollView* view);
    // Binds a quest and draws it.
    void setQuestInfo(InfoQuestNormal* record);
    void drawInfo();
    void onClick_Ok();

    InfoQuestNormal* getQuest() const { return quest; }
    platform::Scale9Sprite* getBackground() const { return background; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    ZubNode::ZubSpriteButton* getAcceptButton() const { return acceptButton; }
    CellItem* getRewardCell(int i) const;

    const char* getTypeName() const override { return "CellQuest"; }

protected:
    CellQuest() = default;

private:
    void initUI();

    InfoQuestNormal* quest = nullptr;
    platform::Scale9Sprite* background = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    ZubNode::ZubSpriteButton* acceptButton = nullptr;
    std::array<CellItem*, kRewardCells> rewardCells{};
};
