#pragma once

#include "data/records/numbered_values.h"
#include "platform/core/ref.h"

// A summon that items and shop goods open ("summon"); `edIdx` names the group of its possible
// results in "summon_probability".
class InfoSummon : public platform::Ref {
public:
    static constexpr int kValues = 5;

    InfoSummon() = default;

    int getIdx() const { return idx; }
    int getCount() const { return count; }
    int getType() const { return type; }
    int getEdIdx() const { return edIdx; }
    // Entries 1 to 5; any other number reads 0.
    int getPer(int n) const { return per.get(n); }
    int getValue(int n) const { return value.get(n); }

    void setIdx(int number) { idx = number; }
    void setCount(int amount) { count = amount; }
    void setType(int kind) { type = kind; }
    void setEdIdx(int group) { edIdx = group; }
    void setPer(int n, int amount) { per.set(n, amount); }
    void setValue(int n, int amount) { value.set(n, amount); }

private:
    int idx = 0;
    int count = 0;
    int type = 0;
    int edIdx = 0;
    NumberedValues<int, kValues> per;
    NumberedValues<int, kValues> value;
};
