#pragma once
#include "battle/boss.h"

// The guild-raid boss of resources 20001 and 20002: its name, level and HP come from the current
// raid records, its looks from the raid tile. The phase-1 boss holds the raid boss's HP above one
// half; when it falls it changes in place into the phase-2 boss instead of dying.
class Boss_20001 : public Boss {
public:
    Boss_20001() = default;

    void initCharacter(InfoCharacter* record) override;
    void resetCharacter() override;
    void attack_Hit() override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;
    void skill3_End(int n) override;
    void die(Character* killer) override;
    void update(float dt) override;

    // The phase-2 record the change loads, whatever the tile.
    static InfoCharacter* phaseTwoRecord();

    const char* getTypeName() const override { return "Boss_20001"; }

    // 1 for a record of odd index, 2 for an even one and after the change.
    int phase = 1;
    // The battle's guild-raid tile at set-up; the number in the animation names.
    int raidTile = 0;
    // The index into the enemy list of the next phase-1 beam.
    int beamIndex = 0;

private:
    std::string tileName(const char* format) const;
    // The phase change once its animation has played: the phase-2 record, HP and skill flow.
    void changeIntoPhaseTwo(Character* killer);
};
