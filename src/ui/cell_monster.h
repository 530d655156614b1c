#pragma once
#include <functional>

#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class InfoCharacter;

// The small icon of a monster or boss that entry and map screens line up: its picture as a
// button, its class badge, a level plate, and its size text or the boss mark. Everything sits in
// a holder drawn at twice its size. The owning screen sets the node tag to the cell's sort key.
class CellMonster : public platform::Node {
public:
    using ClickCallback = std::function<void(CellMonster*)>;

    // The owner sets the record and the callback, places the cell and calls drawInfo.
    explicit CellMonster(platform::ScrollView* scrollView = nullptr);

    // Nothing without a record.
    void drawInfo();
    void setLevel(int level);
    // Centred, the level takes the plate's middle and the boss mark gives way to it.
    void setVisibleLevel(bool show, bool centred);
    void setVisibleMonType(bool show);
    void setScrollView(platform::ScrollView* scrollView);
    void onClick(ZubNode::ZubButtonItem* sender);

    const char* getTypeName() const override { return "CellMonster"; }

    // Borrowed; may be null.
    InfoCharacter* info = nullptr;
    ClickCallback callback;

    ZubNode::ZubSpriteButton* getButton() const { return button; }
    platform::Sprite* getClassBadge() const { return classBadge; }
    platform::Sprite* getLevelPlate() const { return levelPlate; }
    ZubNode::ZubLabel* getLevelLabel() const { return levelLabel; }
    ZubNode::ZubLabel* getSizeLabel() const { return sizeLabel; }
    platform::Sprite* getBossMark() const { return bossMark; }

private:
    void initUI(platform::ScrollView* scrollView);

    platform::Node* holder = nullptr;
    ZubNode::ZubSpriteButton* button = nullptr;
    platform::Sprite* classBadge = nullptr;
    platform::Sprite* levelPlate = nullptr;
    ZubNode::ZubLabel* levelLabel = nullptr;
    ZubNode::ZubLabel* sizeLabel = nullptr;
    platform::Sprite* bossMark = nullptr;
};
