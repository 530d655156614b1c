/*
 * Holds one candidate of a random pick and leaves the drawing to its users. Candidates of one pick
 * share `idx`, the number a summon's `edIdx` refers to, and `num` tells them apart.
 */
#pragma once

#include "platform/core/ref.h"

// One possible result of a random pick ("summon_probability"), in the group `idx`.
class InfoSummonProbability : public platform::Ref {
public:
    InfoSummonProbability() = default;

    int getIdx() const { return idx; }
    int getNum() const { return num; }
    int getIType() const { return iType; }
    int getIIdx() const { return iIdx; }
    int getICount() const { return iCount; }
    float getIPer() const { return iPer; }

    void setIdx(int group) { idx = group; }
    void setNum(int number) { num = number; }
    void setIType(int kind) { iType = kind; }
    void setIIdx(int index) { iIdx = index; }
    void setICount(int amount) { iCount = amount; }
    // Stored as given, with no check against the other chances of the group.
    void setIPer(float chance) { iPer = chance; }

private:
    int idx = 0;
    int num = 0;
    int iType = 0;
    int iIdx = 0;
    int iCount = 0;
    float iPer = 0.0f;
};
