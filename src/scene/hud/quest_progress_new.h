#pragma once
#include <functional>
#include <string>

#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

// One of the HUD's two quest boxes on the field: the quest icon, the title and the progress count;
// a touch starts the quest's auto play through the HUD's handler.
class QuestProgressNew : public platform::Node {
public:
    enum TYPE : int { TYPE_MAIN = 0, TYPE_NORMAL = 1 };
    using Callback = std::function<void(ZubNode::ZubButtonItem*)>;

    // Null when the node cannot be initialised.
    static QuestProgressNew* create(TYPE type);
    void initUI();
    // Becomes the touch button's click listener.
    void setCallback(Callback callback);
    // The title sits left of the count.
    void drawUI();
    // Presses the box as a touch would; nothing without a callback.
    void startCallback();
    virtual bool getIsFold() const { return fold; }
    virtual void setIsFold(bool on) { fold = on; }

    // Shows the quest's title and "count/target"; nothing without the main scene, or while the
    // box shows that quest done already. `quest` is borrowed.
    void setInfo(platform::Ref* quest, const std::string& text, int count, int target);
    void setDoneAnim();
    void setLoopAnim();
    void clearAnim();
    // Puts the icon back at its rest; the main quest's icon bobs unless `still`.
    void runIconAction(bool still);

    TYPE getType() const { return type; }
    bool isDone() const { return done; }
    // A quest was shown in the box.
    bool holdsQuest() const { return shownQuest != nullptr; }
    // The quest shown last, borrowed; null while the box shows none.
    platform::Ref* getQuest() const { return shownQuest; }
    void clearQuest() { shownQuest = nullptr; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubLabel* getCountLabel() const { return countLabel; }
    ZubNode::ZubSpriteButton* getTouchButton() const { return touchButton; }
    platform::Sprite* getQuestIcon() const { return questIcon; }
    platform::SkeletonAnimation* getLoopSkeleton() const { return skeletonB; }
    platform::SkeletonAnimation* getBarSkeleton() const { return skeletonA; }

    const char* getTypeName() const override { return "QuestProgressNew"; }

protected:
    QuestProgressNew() = default;

private:
    // The bar's width follows the texts; the count, the title, the shine and the touch area follow it.
    void layOut();
    TYPE type = TYPE_MAIN;
    bool fold = false;
    bool done = false;
    // The quest last shown, borrowed.
    platform::Ref* shownQuest = nullptr;
    // 0 none, 1 loop, 2 done: what skeleton B plays.
    int animTag = 0;
    Callback callback;
    platform::Sprite* iconBackground = nullptr;
    platform::Sprite* questIcon = nullptr;
    ZubNode::ZubSpriteButton* boxBackground = nullptr;
    platform::SkeletonAnimation* skeletonA = nullptr;
    platform::SkeletonAnimation* skeletonB = nullptr;
    ZubNode::ZubSpriteButton* touchButton = nullptr;
    ZubNode::ZubLabel* countLabel = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
};
