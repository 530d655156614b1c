#pragma once
#include <functional>
#include <string>

#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

// The older quest box with its own auto button: title, description with the count, and a check
// that fades in once the quest is done.
class QuestProgress : public platform::Node {
public:
    enum TYPE : int { TYPE_MAIN = 0, TYPE_NORMAL = 1 };
    using Callback = std::function<void(ZubNode::ZubButtonItem*)>;

    // Null when the node cannot be initialised.
    static QuestProgress* create(TYPE type, Callback boxCallback, Callback autoCallback);
    void initUI(TYPE type, Callback boxCallback, Callback autoCallback);
    // Nothing without the main scene, or while the box shows that quest done already. `quest` is
    // borrowed. A target of 0 shows the description alone.
    void showBox(platform::Ref* quest, const std::string& title, const std::string& description, int count,
                 int target);

    bool isDone() const { return done; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubLabel* getDescriptionLabel() const { return descriptionLabel; }
    platform::Sprite* getCheck() const { return check; }
    platform::SkeletonAnimation* getSkeleton() const { return skeleton; }
    ZubNode::ZubSpriteButton* getAutoButton() const { return autoButton; }

    const char* getTypeName() const override { return "QuestProgress"; }

protected:
    QuestProgress() = default;

private:
    TYPE type = TYPE_MAIN;
    bool done = false;
    const platform::Ref* shownQuest = nullptr;
    platform::Node* container = nullptr;
    ZubNode::ZubSpriteButton* boxButton = nullptr;
    ZubNode::ZubSpriteButton* autoButton = nullptr;
    platform::Sprite* check = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubLabel* descriptionLabel = nullptr;
    platform::SkeletonAnimation* skeleton = nullptr;
};
