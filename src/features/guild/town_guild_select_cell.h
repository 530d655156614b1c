#pragma once
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

// One destination of the guild entry popup: the guild itself, the guild raid or the guild arena,
// with its state line, its remaining time and, for a player without a guild, its lock.
class TownGuildSelectCell : public platform::Node {
public:
    enum Type : int { TYPE_GUILD = 0, TYPE_RAID = 1, TYPE_ARENA = 2 };
    // The raid and arena times turn red below this many seconds.
    static constexpr int kUrgentSeconds = 300;

    static TownGuildSelectCell* create();
    bool init() override;
    // The raid cell also starts its one-second redraw.
    void setSelectType(Type type);
    Type getSelectType() const { return selectType; }
    // Touches count only inside the view, and are not swallowed.
    void setScrollView(platform::ScrollView* view);

    void drawCell();
    void drawInfo();
    void drawTime();
    void update(float dt) override;
    void onClick_Cell(ZubNode::ZubButtonItem* sender);

    ZubNode::ZubSpriteButton* getButton() const { return button; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubLabel* getSubLabel() const { return subLabel; }
    platform::Scale9Sprite* getTimeBox() const { return timeBox; }
    ZubNode::ZubLabel* getTimeLabel() const { return timeLabel; }
    platform::Sprite* getAlarm() const { return alarm; }
    platform::Node* getLockPanel() const { return lockPanel; }

    const char* getTypeName() const override { return "TownGuildSelectCell"; }

protected:
    TownGuildSelectCell() = default;

private:
    Type selectType = TYPE_GUILD;
    float elapsed = 0.0f;
    ZubNode::ZubSpriteButton* button = nullptr;
    platform::Sprite* icon = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubLabel* subLabel = nullptr;
    platform::Scale9Sprite* timeBox = nullptr;
    ZubNode::ZubLabel* timeLabel = nullptr;
    platform::Sprite* alarm = nullptr;
    platform::Node* lockPanel = nullptr;
};
