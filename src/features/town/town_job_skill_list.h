/*
 * Declares a scroll-list row whose look is derived from one record and the player's level. create
 * is the way in, and setInfo, setFocus and showLevelupEff change the row afterwards. The widget
 * getters hand out the row's own child nodes, so callers borrow them and must not keep them longer
 * than the row.
 */
#pragma once
#include <functional>

#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class InfoJobSkill;

// One job-skill row of the class lab: the skill's icon, name, level, description and its current
// and next values, with the focus frame and the level-up effect.
class TownJobSkillList : public platform::Node {
public:
    using TapCallback = std::function<void()>;

    static TownJobSkillList* create(platform::ScrollView* scrollView, InfoJobSkill* record, TapCallback onTap);
    void initUI();
    void setInfo(InfoJobSkill* record);
    InfoJobSkill* getInfo() const { return info; }
    void setFocus(bool focus);
    bool getFocus() const { return isFocus; }
    void drawInfo();
    void showLevelupEff();

    ZubNode::ZubSpriteButton* getButton() const { return button; }
    ZubNode::ZubLabel* getLevelLabel() const { return levelLabel; }
    ZubNode::ZubLabel* getDescLabel() const { return descLabel; }
    // i picks the effect line and must be 0 or 1, as it indexes a two-entry array directly.
    ZubNode::ZubLabel* getValueLabel(int i) const { return valueLabels[i]; }
    ZubNode::ZubLabel* getNextValueLabel(int i) const { return nextValueLabels[i]; }
    platform::Sprite* getArrow(int i) const { return arrows[i]; }
    platform::Node* getFocusFrame() const { return focusFrame; }
    // Null when the skeleton files failed to load.
    platform::SkeletonAnimation* getEffect() const { return effect; }

    const char* getTypeName() const override { return "TownJobSkillList"; }

protected:
    TownJobSkillList() = default;

private:
    // Not owned; null means there is no skill to draw.
    InfoJobSkill* info = nullptr;
    TapCallback tapCallback;
    platform::ScrollView* scrollView = nullptr;
    ZubNode::ZubSpriteButton* button = nullptr;
    platform::Sprite* icon = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    ZubNode::ZubLabel* levelLabel = nullptr;
    ZubNode::ZubLabel* descLabel = nullptr;
    ZubNode::ZubLabel* effectNames[2] = {};
    ZubNode::ZubLabel* valueLabels[2] = {};
    ZubNode::ZubLabel* nextValueLabels[2] = {};
    platform::Sprite* arrows[2] = {};
    platform::Node* focusFrame = nullptr;
    platform::SkeletonAnimation* effect = nullptr;
    bool isFocus = false;
};
