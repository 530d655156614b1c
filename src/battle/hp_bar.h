#pragma once
#include "platform/scene/node.h"

class Character;

// The health bar an actor shows above itself on the field. It keeps the gauges in percent of the
// actor's maximum HP.
class HpBar : public platform::Node {
public:
    static HpBar* create(Character* owner);

    // Reads the owner's HP again.
    void redraw();
    // Back to a full bar with no shield and no damage trail.
    void reset();

    float lastHpPercent = 100.0f;
    float hpGauge = 100.0f;
    float shieldGauge = 0.0f;
    float damageGauge = 0.0f;

    const char* getTypeName() const override { return "HpBar"; }

private:
    explicit HpBar(Character* owner) : owner(owner) {}

    // Not retained: the bar lives on the owner's field and goes with the owner's removal.
    Character* owner;
};
