#pragma once
#include <string>
#include <vector>

#include "battle/boss.h"

// The boss of resources 201, 211, 221 and 231: a blow that makes it choose its target afresh, and a
// strike around itself.
class Boss_201 : public Boss {
public:
    Boss_201() = default;

    std::vector<std::string> soundFiles() const override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "Boss_201"; }
};
