#pragma once
#include "platform/core/geometry.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class InfoTribeTower;

// One tower of the tribe tower's list: the tribe's icon and title, the highest floor cleared, the
// highlight of the chosen tower, and the lock over a tower not open today. A tap chooses it.
class CellTribeTowerMenu : public platform::Node {
public:
    // The floor-1 record is borrowed from the tables; null when the cell cannot be made.
    static CellTribeTowerMenu* create(const platform::Size& size, platform::ScrollView* view, InfoTribeTower* record);

    void initUI(platform::ScrollView* view);
    void drawInfo();
    void onClickCell();

    InfoTribeTower* getRecord() const { return record; }
    platform::Scale9Sprite* getBox() const;
    ZubNode::ZubSpriteButton* getBoxButton() const { return boxButton; }
    ZubNode::ZubLabel* getTitle() const { return title; }
    ZubNode::ZubLabel* getClearLabel() const { return clearLabel; }
    platform::Scale9Sprite* getLockOverlay() const { return lockOverlay; }
    platform::SkeletonAnimation* getHighlight() const { return highlight; }

    const char* getTypeName() const override { return "CellTribeTowerMenu"; }

protected:
    CellTribeTowerMenu() = default;

private:
    InfoTribeTower* record = nullptr;
    ZubNode::ZubSpriteButton* boxButton = nullptr;
    ZubNode::ZubLabel* title = nullptr;
    ZubNode::ZubLabel* clearLabel = nullptr;
    platform::Scale9Sprite* lockOverlay = nullptr;
    platform::SkeletonAnimation* highlight = nullptr;
};
