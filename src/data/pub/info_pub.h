#pragma once
#include "platform/core/ref.h"

// One pub level ("piru_pub"): the look of the pub at that level, what it holds and how far it
// grows, and the item that belongs to the level (the pub screens show the next level's).
class InfoPub : public platform::Ref {
public:
    InfoPub() = default;

    int getLevel() const { return level; }
    void setLevel(int value) { level = value; }
    unsigned int getPubOuter() const { return pubOuter; }
    void setPubOuter(unsigned int value) { pubOuter = value; }
    unsigned int getInteriorNPCIdx() const { return interiorNpcIdx; }
    void setInteriorNPCIdx(unsigned int value) { interiorNpcIdx = value; }
    unsigned int getInteriorObjectIdx() const { return interiorObjectIdx; }
    void setInteriorObjectIdx(unsigned int value) { interiorObjectIdx = value; }
    int getCapacity() const { return capacity; }
    void setCapacity(int value) { capacity = value; }
    int getQuestLimit() const { return questLimit; }
    void setQuestLimit(int value) { questLimit = value; }
    int getCustomer() const { return customer; }
    void setCustomer(int value) { customer = value; }
    unsigned int getEXP() const { return exp; }
    void setEXP(unsigned int value) { exp = value; }
    unsigned int getType() const { return type; }
    void setType(unsigned int value) { type = value; }
    unsigned int getIdx() const { return idx; }
    void setIdx(unsigned int value) { idx = value; }
    unsigned int getCount() const { return count; }
    void setCount(unsigned int value) { count = value; }

private:
    int level = 0;
    unsigned int pubOuter = 0;
    unsigned int interiorNpcIdx = 0;
    unsigned int interiorObjectIdx = 0;
    int capacity = 0;
    int questLimit = 0;
    int customer = 0;
    unsigned int exp = 0;
    unsigned int type = 0;
    unsigned int idx = 0;
    unsigned int count = 0;
};
