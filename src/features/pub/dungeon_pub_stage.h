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

// One stage marker of the pub dungeon's stage row: its picture, number, lock or ornament, and a
// clear button over it that leaves drags to the row.
class DungeonPubStage : public platform::Node {
public:
    using TapCallback = std::function<void(int stage)>;

    // Null when the node cannot be initialised.
    static DungeonPubStage* create(int stage, bool open, platform::ScrollView* list, TapCallback onTap);

    void setNormal();
    void setClicked();
    void onClick_Btn(ZubNode::ZubButtonItem* button);

    int getStage() const { return stage; }
    bool isOpen() const { return open; }
    platform::Sprite* getMarker() const { return marker; }
    platform::Sprite* getLockIcon() const { return lockIcon; }
    platform::Sprite* getOrnament() const { return ornament; }
    ZubNode::ZubLabel* getNumberLabel() const { return numberLabel; }
    ZubNode::ZubSpriteButton* getTouchButton() const { return touchButton; }

    const char* getTypeName() const override { return "DungeonPubStage"; }

protected:
    DungeonPubStage() = default;
    void initUI(int number, bool isOpen, platform::ScrollView* list, TapCallback onTap);

private:
    int stage = 0;
    bool open = false;
    TapCallback tapCallback;
    platform::Sprite* marker = nullptr;
    platform::Sprite* lockIcon = nullptr;
    ZubNode::ZubLabel* numberLabel = nullptr;
    platform::Sprite* ornament = nullptr;
    ZubNode::ZubSpriteButton* touchButton = nullptr;
};
