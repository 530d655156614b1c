#pragma once
#include "battle/boss.h"

// The boss of resource 103, a duellist: it picks an enemy in reach for its second skill, and its
// third marks its target once for every enemy it slashes, each mark striking again at the end.
class Boss_103 : public Boss {
public:
    Boss_103() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Ani(int n, int k) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "Boss_103"; }

private:
    // A skill-n node on the action target, half its height up outside the monster park.
    void markActionTarget(int n, const std::string& animation);
};
