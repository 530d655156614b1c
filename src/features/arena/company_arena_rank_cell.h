#pragma once
#include <array>
#include <string>

#include "platform/core/geometry.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

// One row of the guild arena ranking: the guild's emblem, name and level, its rank (a medal for
// the first three) and its points, and the button to its arena record. The row's tag is the
// guild's index; each emblem layer keeps its number as its tag. The origin is the row's centre.
class CompanyArenaRankCell : public platform::Node {
public:
    static constexpr int kLayers = 3;
    static const platform::Size kSize;

    // Null when the node cannot be initialised; not autoreleased (the owner's list holds it).
    static CompanyArenaRankCell* create(platform::ScrollView* scrollView);

    void setData(const std::string& name, int level, int rank, int points, int emblemEdge, int emblemBg,
                 int emblemSymbol, int unused);
    // Opens the guild's arena record.
    void onClick_Record();

    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    ZubNode::ZubLabel* getLevelLabel() const { return levelLabel; }
    ZubNode::ZubLabel* getRankLabel() const { return rankLabel; }
    ZubNode::ZubLabel* getPointsLabel() const { return pointsLabel; }
    platform::Sprite* getMedal() const { return medal; }
    platform::Sprite* getEmblem(int layer) const { return emblem.at(static_cast<std::size_t>(layer)); }
    ZubNode::ZubSpriteButton* getRecordButton() const { return recordButton; }

    const char* getTypeName() const override { return "CompanyArenaRankCell"; }

private:
    CompanyArenaRankCell() = default;
    void initUI(platform::ScrollView* scrollView);
    // 10 right of the name's end, level with its middle.
    void placeRecordButton();

    platform::Scale9Sprite* background = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    ZubNode::ZubLabel* levelLabel = nullptr;
    ZubNode::ZubLabel* rankLabel = nullptr;
    ZubNode::ZubLabel* pointsLabel = nullptr;
    platform::Sprite* medal = nullptr;
    std::array<platform::Sprite*, kLayers> emblem{};
    ZubNode::ZubSpriteButton* recordButton = nullptr;
};
