#pragma once

#include "platform/core/ref.h"

// One wave of the buff-select event ("event_select_buff"): its five monsters, their levels and the
// wave's reward. A spawn pattern's monster number 2 to 5 picks monster 2 to 5, any other monster 1.
class InfoBuffSelect : public platform::Ref {
public:
    InfoBuffSelect() = default;

    int getWaveIdx() const { return waveIdx; }
    // No column fills it; it reads 0.
    int getMonPtn() const { return monPtn; }
    int getLv() const { return lv; }
    int getELv() const { return eLv; }
    int getRLv() const { return rLv; }
    int getMonM1() const { return monM1; }
    int getMonM2() const { return monM2; }
    int getMonM3() const { return monM3; }
    int getMonM4() const { return monM4; }
    int getMonM5() const { return monM5; }
    int getRewardType() const { return rewardType; }
    int getRewardIdx() const { return rewardIdx; }
    int getRewardCount() const { return rewardCount; }

    void setWaveIdx(int value) { waveIdx = value; }
    void setMonPtn(int value) { monPtn = value; }
    void setLv(int value) { lv = value; }
    void setELv(int value) { eLv = value; }
    void setRLv(int value) { rLv = value; }
    void setMonM1(int value) { monM1 = value; }
    void setMonM2(int value) { monM2 = value; }
    void setMonM3(int value) { monM3 = value; }
    void setMonM4(int value) { monM4 = value; }
    void setMonM5(int value) { monM5 = value; }
    void setRewardType(int value) { rewardType = value; }
    void setRewardIdx(int value) { rewardIdx = value; }
    void setRewardCount(int value) { rewardCount = value; }

private:
    int waveIdx = 0;
    int monPtn = 0;
    int lv = 0;
    int eLv = 0;
    int rLv = 0;
    int monM1 = 0;
    int monM2 = 0;
    int monM3 = 0;
    int monM4 = 0;
    int monM5 = 0;
    int rewardType = 0;
    int rewardIdx = 0;
    int rewardCount = 0;
};
