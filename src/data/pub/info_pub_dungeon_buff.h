/*
 * Plain value record pairing a buff's type and index with its strength and its chance. Values are
 * stored as given, with no clamping or scaling, and a fresh record has zero in every field,
 * including the chance.
 */
#pragma once
#include "platform/core/ref.h"

// One buff offered by the buff choice of a buff type ("piru_pub_dungeon_buff").
class InfoPubDungeonBuff : public platform::Ref {
public:
    InfoPubDungeonBuff() = default;

    int getBuffType() const { return buffType; }
    void setBuffType(int value) { buffType = value; }
    int getBuffIdx() const { return buffIdx; }
    void setBuffIdx(int value) { buffIdx = value; }
    float getBuffVal() const { return buffVal; }
    void setBuffVal(float value) { buffVal = value; }
    float getBuffProb() const { return buffProb; }
    void setBuffProb(float value) { buffProb = value; }

private:
    int buffType = 0;
    int buffIdx = 0;
    float buffVal = 0.0f;
    float buffProb = 0.0f;
};
