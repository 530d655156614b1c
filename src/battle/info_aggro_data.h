#pragma once
#include "platform/core/ref.h"
#include "platform/core/ref_ptr.h"

class Character;

// One entry of an actor's aggro table: the threat one enemy has built up against it. The enemy is
// held while the entry exists, so an entry whose enemy died or left is read, never dangling.
class InfoAggroData : public platform::Ref {
public:
    static InfoAggroData* create(Character* enemy, double aggro);

    Character* getEnemy() const { return enemy.get(); }
    double getAggro() const { return aggro; }
    void setAggro(double value) { aggro = value; }

    ~InfoAggroData() override;

private:
    InfoAggroData() = default;

    platform::RefPtr<Character> enemy;
    // -1 marks an empty entry (new or reset).
    double aggro = -1.0;
};
