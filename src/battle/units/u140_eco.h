#pragma once
#include "battle/unit.h"

class ThrowObject;
// The hero Eco: a charge that blasts where its target stands, a chain lightning from enemy to
// enemy, a blast before it and, by chance, a dragon sweep over its skill-3 marker.
class U140_Eco : public Unit {
public:
    U140_Eco() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill1_End(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;

    // The lightning: the target is added to the projectile's hit list and the flight starts.
    void skill2_Action(Character* target, ThrowObject* projectile);
    // One strike of the chain at the arrived target and the jump to the next enemy.
    void skill2_ActionEnd(Character* target, ThrowObject* projectile);
    // The nearest visible, living enemy to the point closer than range + 1, not in the list.
    Character* getNearEnemy(const platform::Vec2& point, int range, const platform::RefVector<Character>& excluded);
    // The chain target while it is still on the enemy side; never held.
    Character* getChainTarget() const;

    // Degrees from the hero to its target as the charge began.
    float chargeAngle = 0.0f;
    // The target of the latest lightning flight, or null after a search found nobody. Not held:
    // read only through getChainTarget.
    Character* chainTarget = nullptr;

    const char* getTypeName() const override { return "U140_Eco"; }
};
