#pragma once
#include <string>

#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class CellItem;
struct StructReward;

// One stage of the GM raid's day: its numbered circle, the arrow up to its first reward, and the
// check mark once it is cleared.
class GmRaidStageList : public platform::Node {
public:
    static constexpr float kWidth = 68.0f;
    static constexpr float kHeight = 250.0f;
    static constexpr float kRewardScale = 0.54f;

    static GmRaidStageList* create(platform::ScrollView* view);
    bool init() override;
    void initUI(platform::ScrollView* view);

    virtual platform::Sprite* getRewardItemBg() const { return rewardBg; }
    virtual CellItem* getRewardItem() const { return rewardCell; }

    void setStage(int number);
    void setRewardItem(const StructReward& reward);
    void setClear();
    void setNormal();
    // The selected look: the cleared or the next stage's circle.
    void setClicked();
    // Back to the row's own look, cleared or normal, as its flag says.
    void setAuto();

    int getStage() const { return stage; }
    bool isCleared() const { return cleared; }
    platform::Sprite* getCircle() const { return circle; }
    const std::string& getCircleImage() const { return circleImage; }
    ZubNode::ZubLabel* getNumberLabel() const { return numberLabel; }
    platform::Sprite* getCheck() const { return check; }

    const char* getTypeName() const override { return "GmRaidStageList"; }

protected:
    GmRaidStageList() = default;

private:
    void setCircle(const char* image);

    int stage = 0;
    bool cleared = false;
    platform::Sprite* circle = nullptr;
    std::string circleImage;
    ZubNode::ZubLabel* numberLabel = nullptr;
    platform::Sprite* arrow = nullptr;
    platform::Sprite* rewardBg = nullptr;
    CellItem* rewardCell = nullptr;
    platform::Sprite* check = nullptr;
};
