#pragma once

#include "platform/core/ref.h"

// The item an event drops on one world-map field ("event_drop_item"), known by the event number,
// the field type and the field index together. A chance of 0 or less drops nothing.
class InfoEventDropItem : public platform::Ref {
public:
    InfoEventDropItem() = default;

    int getIdx() const { return idx; }
    int getFieldType() const { return fieldType; }
    int getFieldIdx() const { return fieldIdx; }
    int getDropType() const { return dropType; }
    int getDropIdx() const { return dropIdx; }
    int getDropCount() const { return dropCount; }
    float getDropProb() const { return dropProb; }

    void setIdx(int value) { idx = value; }
    void setFieldType(int value) { fieldType = value; }
    void setFieldIdx(int value) { fieldIdx = value; }
    void setDropType(int value) { dropType = value; }
    void setDropIdx(int value) { dropIdx = value; }
    void setDropCount(int value) { dropCount = value; }
    void setDropProb(float value) { dropProb = value; }

private:
    int idx = 0;
    int fieldType = 0;
    int fieldIdx = 0;
    int dropType = 0;
    int dropIdx = 0;
    int dropCount = 0;
    float dropProb = 0.0f;
};
