#pragma once
#include "platform/scene/sprite.h"
#include "toolkit/node_forwards.h"

class InfoAttend;

// One day's box of the attendance calendar: the reward's icon and count, the day's number, a check
// mark once taken, and a tap that tells what the reward is.
class AttendItem : public platform::Sprite {
public:
    // The looks of a box: taken, being stamped now, and anything else (not taken yet).
    static constexpr int kLookTaken = 1;
    static constexpr int kLookStamping = 2;
    static constexpr int kLookOpen = 3;

    // Null when the box's picture cannot be loaded. The record is borrowed from the table.
    static AttendItem* create(InfoAttend* record);
    void initUI(InfoAttend* record);
    void redraw(int look);
    void onClick_Btn();
    int getDay() const;

    int getLook() const { return look; }
    platform::Sprite* getRewardIcon() const { return rewardIcon; }
    platform::Sprite* getCheckMark() const { return checkMark; }
    ZubNode::ZubLabel* getDayLabel() const { return dayLabel; }
    ZubNode::ZubLabel* getCountLabel() const { return countLabel; }
    ZubNode::ZubSpriteButton* getTouchArea() const { return touchArea; }
    platform::Node* getGradeNode() const { return gradeNode; }

    const char* getTypeName() const override { return "AttendItem"; }

protected:
    AttendItem() = default;

private:
    void addGradePoint(int hero);

    InfoAttend* record = nullptr;
    platform::Sprite* rewardIcon = nullptr;
    platform::Sprite* checkMark = nullptr;
    ZubNode::ZubLabel* countLabel = nullptr;
    ZubNode::ZubLabel* dayLabel = nullptr;
    ZubNode::ZubSpriteButton* touchArea = nullptr;
    platform::Node* gradeNode = nullptr;
    platform::Sprite* gradeFlag = nullptr;
    ZubNode::ZubLabel* gradeLabel = nullptr;
    platform::Sprite* classIcon = nullptr;
    int look = kLookOpen;
};
