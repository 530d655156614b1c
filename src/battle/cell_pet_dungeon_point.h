#pragma once
#include <string>

#include "platform/scene/node.h"

namespace platform {
class Scale9Sprite;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubLabel;
}  // namespace ZubNode

// The score box of the result overlay: a plate with a small title, a large number, an optional
// icon left of the number and an optional small count. Its count-up waits 0.5 s, runs the number
// from a start to a target at a constant rate in green, then settles on the target.
class CellPetDungeonPoint : public platform::Node {
public:
    static constexpr float kStartDelay = 0.5f;

    static CellPetDungeonPoint* create();
    bool init() override;

    void setText(const std::string& text);
    void setIconPoint(const std::string& text);
    // A sprite frame of that name (fromSpriteFrame) or an image file, drawn sharp and clamped.
    void setIcon(const std::string& name, float scale, bool fromSpriteFrame);
    // A fixed number, with thousands separators when `comma`.
    void setPoint(const std::string& text, bool comma);
    // A duration of 0 or less has no rate: the target shows at once, as setSkip shows it.
    void setAniPoint(double from, double to, float duration, bool comma);
    void setSkip();
    // One count-up step; scheduled only while counting.
    void update(float dt) override;

    platform::Scale9Sprite* getPlate() const { return plate; }
    platform::Sprite* getIcon() const { return icon; }
    ZubNode::ZubLabel* getCountLabel() const { return countLabel; }
    ZubNode::ZubLabel* getPointLabel() const { return pointLabel; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    double getCurrentValue() const { return currentValue; }

    const char* getTypeName() const override { return "CellPetDungeonPoint"; }

protected:
    CellPetDungeonPoint() = default;

private:
    // The number as "%.0f", with separators when `comma`.
    std::string numberText(double value, bool comma);
    void placePoint(bool followIcon);
    void settle();

    double currentValue = 0.0;
    double startValue = 0.0;
    double targetValue = 0.0;
    float countDuration = 0.0f;
    bool useComma = true;
    std::string pointText;
    platform::Scale9Sprite* plate = nullptr;
    platform::Sprite* icon = nullptr;
    ZubNode::ZubLabel* countLabel = nullptr;
    ZubNode::ZubLabel* pointLabel = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
};
