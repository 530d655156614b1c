#pragma once
#include <functional>

#include "platform/scene/node.h"
#include "toolkit/hook_slots.h"

namespace platform {
class Scale9Sprite;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubLabel;
class ZubSprite;
}  // namespace ZubNode
class Character;
class InfoCharacter;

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

    // The row's character cell is the shared hero cell of the cell layer above, which registers
    // it. Unset, the row has no cell.
    struct PortraitCells {
        // A read-only cell whose button takes no taps; null when none can be made.
        std::function<platform::Node*()> make;
        // Shows the record in the cell and draws it.
        std::function<void(platform::Node* cell, InfoCharacter* record)> show;
        // Draws the cell as an empty one.
        std::function<void(platform::Node* cell)> showEmpty;
    };
    static void SetPortraitCells(PortraitCells cells);
    static void ListHooks(HookSlots& into);

    static DamageMeterItem* create(Type type);
    virtual bool init(Type type);

    // The tally a meter type reads, and its bar image.
    static double tallyOf(const Character* character, MeterType meter);
    static const char* barImageOf(MeterType meter);

    void drawUI(Character* character, MeterType meter, double scale, bool wide);
    void setNoneItem();

    const char* getTypeName() const override { return "DamageMeterItem"; }

    Type rowType = LEFT;
    platform::Node* unitCell = nullptr;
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
