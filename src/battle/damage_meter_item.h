#pragma once
#include "platform/scene/node.h"

namespace platform {
class Scale9Sprite;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubLabel;
class ZubSprite;
}  // namespace ZubNode
class CellUnit;
class Character;

// One row of the damage meter popup: the character's cell, its kills, a bar scaled to the best
// value of both sides and the value. The right side's row mirrors the left's.
class DamageMeterItem : public platform::Node {
public:
    enum Type : int { LEFT = 0, RIGHT = 1 };
    enum MeterType : int { SEND_DAMAGE = 0, RECV_DAMAGE = 1, SEND_HEAL = 2, RECV_HEAL = 3 };
    static constexpr int kMeterTypes = 4;
    static constexpr float kWideWidth = 540.0f;
    static constexpr float kNarrowWidth = 188.0f;
    static constexpr float kBarHeight = 56.0f;

    static DamageMeterItem* create(Type type);
    virtual bool init(Type type);

    // The tally a meter type reads, and its bar image.
    static double tallyOf(const Character* character, MeterType meter);
    static const char* barImageOf(MeterType meter);

    void drawUI(Character* character, MeterType meter, double scale, bool wide);
    void setNoneItem();

    const char* getTypeName() const override { return "DamageMeterItem"; }

    Type rowType = LEFT;
    CellUnit* unitCell = nullptr;
    platform::Sprite* killIcon = nullptr;
    ZubNode::ZubLabel* killLabel = nullptr;
    platform::Scale9Sprite* gaugeBackground = nullptr;
    ZubNode::ZubSprite* gauge = nullptr;
    ZubNode::ZubLabel* valueLabel = nullptr;

protected:
    DamageMeterItem() = default;

private:
    void initUI();
};
