/*
 * Carries one seal's values from the table loader, which writes them through the setters, to
 * whatever evaluates the seal formula; the record itself computes nothing.
 */
#pragma once
#include "platform/core/ref.h"

// One creature seal: the passive bonus it grants and the values of its seal formula.
class InfoZuvuvorGroth : public platform::Ref {
public:
    int getIdx() const { return idx; }
    int getBuffIdx() const { return buffIdx; }
    float getDefaultValue() const { return defaultValue; }
    float getStatAddValue() const { return statAddValue; }
    float getRDefaultValue() const { return rDefaultValue; }
    float getRDecreaseValue() const { return rDecreaseValue; }

    void setIdx(int value) { idx = value; }
    void setBuffIdx(int value) { buffIdx = value; }
    void setDefaultValue(float value) { defaultValue = value; }
    void setStatAddValue(float value) { statAddValue = value; }
    void setRDefaultValue(float value) { rDefaultValue = value; }
    void setRDecreaseValue(float value) { rDecreaseValue = value; }

private:
    // Zero can be a value that was loaded as well as one that was never set; nothing in the record
    // tells the two apart.
    int idx = 0;
    int buffIdx = 0;
    float defaultValue = 0.0f;
    float statAddValue = 0.0f;
    float rDefaultValue = 0.0f;
    float rDecreaseValue = 0.0f;
};
