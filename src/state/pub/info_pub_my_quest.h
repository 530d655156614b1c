#pragma once
#include <cstdint>

#include "platform/core/ref.h"

// One pub quest of the player.
class InfoPubMyQuest : public platform::Ref {
public:
    InfoPubMyQuest() = default;

    virtual std::uint32_t getQuestLV() const { return questLV; }
    virtual void setQuestLV(std::uint32_t value) { questLV = value; }
    virtual std::uint32_t getQuestIdx() const { return questIdx; }
    virtual void setQuestIdx(std::uint32_t value) { questIdx = value; }
    // Seconds until the quest ends.
    virtual std::uint32_t getEndSconds() const { return endSconds; }
    virtual void setEndSconds(std::uint32_t value) { endSconds = value; }
    virtual bool getIsFinish() const { return isFinish; }
    virtual void setIsFinish(bool value) { isFinish = value; }
    virtual std::uint32_t getSlot1() const { return slot1; }
    virtual void setSlot1(std::uint32_t value) { slot1 = value; }
    virtual std::uint32_t getSlot2() const { return slot2; }
    virtual void setSlot2(std::uint32_t value) { slot2 = value; }
    virtual std::uint32_t getSlot3() const { return slot3; }
    virtual void setSlot3(std::uint32_t value) { slot3 = value; }
    virtual std::uint32_t getSlot4() const { return slot4; }
    virtual void setSlot4(std::uint32_t value) { slot4 = value; }
    virtual std::uint32_t getSlot5() const { return slot5; }
    virtual void setSlot5(std::uint32_t value) { slot5 = value; }
    virtual std::uint32_t getState() const { return state; }
    virtual void setState(std::uint32_t value) { state = value; }

private:
    std::uint32_t questLV = 0;
    std::uint32_t questIdx = 0;
    std::uint32_t endSconds = 0;
    bool isFinish = false;
    std::uint32_t slot1 = 0;
    std::uint32_t slot2 = 0;
    std::uint32_t slot3 = 0;
    std::uint32_t slot4 = 0;
    std::uint32_t slot5 = 0;
    std::uint32_t state = 0;
};
