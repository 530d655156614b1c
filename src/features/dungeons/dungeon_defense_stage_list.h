#pragma once
#include <functional>

#include "platform/scene/node.h"

namespace platform {
class ScrollView;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode

// One floor of the relic defence's ladder: its stone, its number, the mark of a won floor and a
// transparent button over it that lets a drag scroll the ladder.
class DungeonDefenseStageList : public platform::Node {
public:
    using ClickCallback = std::function<void(platform::Node* sender)>;

    // Null when the node cannot be initialised.
    static DungeonDefenseStageList* create(platform::ScrollView* scrollView);

    bool init() override;
    void setFloor(int number);
    void setClear();
    void setNormal();
    // The clicked stone of a won or an open floor.
    void setClicked();
    // Back to the look its state gives.
    void setAuto();
    void setClickCallback(ClickCallback callback) { clickCallback = std::move(callback); }

    int getFloor() const { return floor; }
    bool getIsClear() const { return isClear; }
    platform::Sprite* getStageSprite() const { return stageSprite; }
    ZubNode::ZubLabel* getFloorLabel() const { return floorLabel; }
    platform::Sprite* getClearedObject() const { return clearedObject; }
    ZubNode::ZubSpriteButton* getTouchButton() const { return touchButton; }

    const char* getTypeName() const override { return "DungeonDefenseStageList"; }

private:
    void initUI();
    void onTouch(ZubNode::ZubButtonItem* sender);

    int floor = 0;
    bool isClear = false;
    // Borrowed: the ladder's view outlives its cells.
    platform::ScrollView* scrollView = nullptr;
    platform::Sprite* stageSprite = nullptr;
    ZubNode::ZubLabel* floorLabel = nullptr;
    platform::Sprite* clearedObject = nullptr;
    ZubNode::ZubSpriteButton* touchButton = nullptr;
    ClickCallback clickCallback;
};
