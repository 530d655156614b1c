#pragma once
#include <cstdint>

#include "platform/core/ref.h"

// One plate of the ruins-expedition board ("event_ruins_expedition"): its battle, its reward and
// the bridges it draws. The playable and cleared flags and the boss's remaining health are the
// player's, set by the board from the server's event state; a refresh of the table keeps them.
class InfoRuinsExpedition : public platform::Ref {
public:
    InfoRuinsExpedition() = default;

    int getIdx() const { return idx; }
    // The row of plates the plate belongs to.
    int getGroup() const { return group; }
    // Plates opened by clearing this one; 0 for none.
    int getNextIdx1() const { return nextIdx1; }
    int getNextIdx2() const { return nextIdx2; }
    int getNextIdx3() const { return nextIdx3; }
    int getObjNum() const { return objNum; }
    // 5 and 6 are boss plates.
    int getFieldType() const { return fieldType; }
    int getFieldIdx() const { return fieldIdx; }
    int getLv() const { return lv; }
    int getELv() const { return eLv; }
    int getRLv() const { return rLv; }
    int getRewardType() const { return rewardType; }
    int getRewardIdx() const { return rewardIdx; }
    int getRewardValue() const { return rewardValue; }
    // Non-zero: the reward is drawn with a highlight frame.
    int getRewardFrame() const { return rewardFrame; }
    int getMIdx1() const { return mIdx1; }
    int getMIdx2() const { return mIdx2; }
    int getMIdx3() const { return mIdx3; }
    // Factor on the boss's base maximum health.
    float getHp() const { return hp; }
    int getPlatePosition() const { return platePosition; }
    // Non-zero: a bridge leaves the plate that way.
    int getPlateLeft() const { return plateLeft; }
    int getPlateMid() const { return plateMid; }
    int getPlateRight() const { return plateRight; }
    bool getPlayPlate() const { return playPlate; }
    bool getCompletePlate() const { return completePlate; }
    // 0 while the boss is untouched.
    std::uint32_t getRemainBossHp() const { return remainBossHp; }

    void setIdx(int value) { idx = value; }
    void setGroup(int value) { group = value; }
    void setNextIdx1(int value) { nextIdx1 = value; }
    void setNextIdx2(int value) { nextIdx2 = value; }
    void setNextIdx3(int value) { nextIdx3 = value; }
    void setObjNum(int value) { objNum = value; }
    void setFieldType(int value) { fieldType = value; }
    void setFieldIdx(int value) { fieldIdx = value; }
    void setLv(int value) { lv = value; }
    void setELv(int value) { eLv = value; }
    void setRLv(int value) { rLv = value; }
    void setRewardType(int value) { rewardType = value; }
    void setRewardIdx(int value) { rewardIdx = value; }
    void setRewardValue(int value) { rewardValue = value; }
    void setRewardFrame(int value) { rewardFrame = value; }
    void setMIdx1(int value) { mIdx1 = value; }
    void setMIdx2(int value) { mIdx2 = value; }
    void setMIdx3(int value) { mIdx3 = value; }
    void setHp(float value) { hp = value; }
    void setPlatePosition(int value) { platePosition = value; }
    void setPlateLeft(int value) { plateLeft = value; }
    void setPlateMid(int value) { plateMid = value; }
    void setPlateRight(int value) { plateRight = value; }
    void setPlayPlate(bool on) { playPlate = on; }
    void setCompletePlate(bool on) { completePlate = on; }
    void setRemainBossHp(std::uint32_t value) { remainBossHp = value; }

private:
    int idx = 0;
    int group = 0;
    int nextIdx1 = 0;
    int nextIdx2 = 0;
    int nextIdx3 = 0;
    int objNum = 0;
    int fieldType = 0;
    int fieldIdx = 0;
    int lv = 0;
    int eLv = 0;
    int rLv = 0;
    int rewardType = 0;
    int rewardIdx = 0;
    int rewardFrame = 0;
    int mIdx1 = 0;
    int mIdx2 = 0;
    int mIdx3 = 0;
    float hp = 0.0f;
    int platePosition = 0;
    int plateLeft = 0;
    int plateMid = 0;
    int plateRight = 0;
    bool playPlate = false;
    bool completePlate = false;
    std::uint32_t remainBossHp = 0;
    int rewardValue = 0;
};
