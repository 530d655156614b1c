#pragma once
#include <string>

#include "platform/core/color.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

// One entry button under the minimap: a running pass or a limited offer, with its title, an
// optional time-left badge and a red dot when something waits to be collected.
class TopEventButton : public platform::Node {
public:
    enum TYPE : int {
        TYPE_NONE = -1,
        TYPE_EVENT_PASS = 0,
        TYPE_EVENT_PASS_2 = 1,
        TYPE_SEASON_PASS = 2,
        TYPE_CHAPTER_PASS = 3,
        TYPE_ZUVUVOR_PASS = 4,
        TYPE_TIMING_PACKAGE = 5,
        TYPE_RUBY_PAY_BACK = 6,
        TYPE_CUSTOM_PACKAGE = 7,
    };

    static constexpr platform::Color3B kTitleColor{255, 180, 0};

    static TopEventButton* create();
    bool init() override;

    // Back to a free button: no type, the first title colour, lock, badge and shader gone.
    void initDraw();
    // Takes the type and its number; `record` is the offer of types 5 and 6 (kept as user object).
    void setData(TYPE type, int value, platform::Ref* record);
    static std::string getTitle(TYPE type, int value);
    // Type 5 reads the limit kind of the offer set last.
    std::string getIconPath(TYPE type) const;
    void drawData();
    // Only while shown: the red dot follows what can be collected now.
    void checkAlarm();
    void setTitleColor(const platform::Color3B& color);
    void setVisibleLock(bool visible);
    void setVisibleAlarm(bool visible);
    void onClick_Btn(ZubNode::ZubButtonItem* sender);

    TYPE getType() const { return type; }
    int getValue() const { return value; }
    bool getIsLimitIcon() const { return isLimitIcon; }
    ZubNode::ZubSpriteButton* getButton() const { return button; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    platform::Sprite* getLockIcon() const { return lockIcon; }
    // The red dot, the time badge and its label; null when the button has none.
    platform::Sprite* getAlarm() const;
    platform::Sprite* getTimeBadge() const;
    ZubNode::ZubLabel* getTimeLabel() const;

    const char* getTypeName() const override { return "TopEventButton"; }

protected:
    TopEventButton() = default;

private:
    // The pass rule: a step done and its free reward open, or its premium one for a bought pass.
    static bool passHasReward(int passIdx, bool bought);
    static bool chapterPassHasReward();
    void setTimeText(const std::string& text);

    TYPE type = TYPE_NONE;
    int value = 0;
    bool isLimitIcon = false;
    ZubNode::ZubSpriteButton* button = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    platform::Sprite* lockIcon = nullptr;
};
