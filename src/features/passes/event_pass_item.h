#pragma once
#include "features/passes/pass_row_parts.h"
#include "platform/scene/node.h"
#include "platform/scene/scale9_sprite.h"
#include "toolkit/node_forwards.h"

// One level of the event and premium pass lists: its number on a badge, the free reward on the
// left half and the pass reward on the right, the claim marks, the lock while the pass is not
// held, covers over levels not reached yet, a frame on the current level and the milestone look
// of every tenth level. Touching a reward only shows its information: these passes claim through
// their popup's receive-all button. The same class draws the best-reward row pinned under the list.
class EventPassItem : public platform::Node {
public:
    static constexpr float kWidth = 700.0f;
    static constexpr float kHeight = 130.0f;

    // 36 the event pass, 56 the premium pass.
    static EventPassItem* create(int passKind);

    void setIdx(int level);
    int getIdx() const { return level; }
    void setBestReward();
    bool isBestReward() const { return bestFrame != nullptr; }
    void setScrollView(platform::ScrollView* view);

    void initUI();
    void drawUI();
    void drawReward();

    int getPassKind() const { return passKind; }
    ZubNode::ZubLabel* getBadgeLabel() const { return badgeLabel; }
    platform::Node* getBadge() const { return badge; }
    platform::Node* getPassHalf() const { return passHalf; }
    platform::Node* getPassBackground() const { return passBackground; }
    platform::Node* getMilestoneBackground() const { return milestoneBackground; }
    const PassRowParts& getParts() const { return parts; }

    const char* getTypeName() const override { return "EventPassItem"; }

protected:
    EventPassItem() = default;

private:
    int passIdx() const;
    bool held() const;

    int passKind = 0;
    int level = -1;
    platform::Scale9Sprite* freeHalf = nullptr;
    platform::Node* passHalf = nullptr;
    platform::Scale9Sprite* passBackground = nullptr;
    platform::Scale9Sprite* milestoneBackground = nullptr;
    platform::Scale9Sprite* badge = nullptr;
    ZubNode::ZubLabel* badgeLabel = nullptr;
    PassRowParts parts;
    platform::Scale9Sprite* bestFrame = nullptr;
};
