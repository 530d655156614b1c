#pragma once
#include <array>

#include "platform/core/geometry.h"
#include "platform/scene/node.h"

class Character;
class InfoTribeTower;
namespace platform {
class Label;
}  // namespace platform

// A rule that acts on a tribe tower floor while its clock runs: a node on the field layer, driven
// by the floor's play update and stopped when the run ends or the dungeon is left.
class BattleGimmick : public platform::Node {
public:
    virtual void clearGimmick() = 0;
    // One step per play update.
    virtual void updateGimmick(float dt) = 0;
    virtual void setTribeTower(InfoTribeTower* record) = 0;

    // Firings so far.
    int getGimmickCount() const { return gimmickCount; }

    const char* getTypeName() const override { return "BattleGimmick"; }

protected:
    explicit BattleGimmick(const platform::Size& size) { setContentSize(size); }

    int gimmickCount = 0;
};

// When a timed gimmick fires, in seconds of gimmick time. A time above 1000 repeats every
// (time - 1000) seconds; only the first of the three times may repeat.
struct GimmickTiming {
    static constexpr int kRepeatBase = 1000;

    // From the floor's three times; false for a repeating time in the second or third entry,
    // which leaves the first awaited time 0, so that row never fires.
    bool prepare(const InfoTribeTower& record);
    // The awaited time is set and reached.
    bool due() const;
    // The awaited entry is spent.
    void fire() { gimmickTimes[static_cast<std::size_t>(timeIndex)] = 0; }
    // After a firing has run its course; `count` is the firings so far.
    void next(int count);
    void reset();

    int timeIndex = 0;
    float elapsed = 0.0f;
    std::array<int, 3> gimmickTimes{};
    bool isRepeating = false;
    int repeatInterval = 0;
};

// The HUD's field-UI node, which the gimmicks' screen parts hang under. Null outside the main
// scene.
platform::Node* gimmickScreenRoot();
// The red countdown digits of the timed gimmicks, hidden, centred on `at`.
platform::Label* makeCountdownLabel(const platform::Vec2& at);
// A hero's class for the gimmicks: hero 137 counts as a tanker.
int gimmickHeroClass(const Character* hero);
