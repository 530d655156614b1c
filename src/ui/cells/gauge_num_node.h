#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

// A stage badge: one of three badge pictures by state, a number on it and an optional ribbon text
// above.
class GaugeNumNode : public platform::Node {
public:
    enum STATE : std::int32_t {
        STATE_OPEN = 0,
        STATE_CLEARED_TODAY = 1,
        STATE_CLEARED = 2,
    };

    static GaugeNumNode* create();

    void setState(STATE state);
    void setNum(int number);
    // The ribbon is made by the first call.
    void setBonus(const std::string& text);
    void hideBonusBG();

    // Null when the font is missing.
    ZubNode::ZubLabel* getNumLb() const { return numLabel; }
    platform::Sprite* getBadge(STATE state) const { return badges[static_cast<std::size_t>(state)]; }
    platform::Sprite* getBonusBG() const { return bonusBg; }
    ZubNode::ZubLabel* getBonusLb() const { return bonusLabel; }

    const char* getTypeName() const override { return "GaugeNumNode"; }

protected:
    GaugeNumNode() = default;
    bool initBadge();

private:
    std::array<platform::Sprite*, 3> badges{};
    ZubNode::ZubLabel* numLabel = nullptr;
    platform::Sprite* bonusBg = nullptr;
    ZubNode::ZubLabel* bonusLabel = nullptr;
};
