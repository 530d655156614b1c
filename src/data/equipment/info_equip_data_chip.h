#pragma once
#include <string>
#include <utility>

#include "platform/core/ref.h"

// Where a data chip's bonus applies.
enum class E_TYPE_PVP : int {
    ALL = 0,       // in every battle
    PVP_ONLY = 1,  // only against other players
    PVE_ONLY = 2,  // only outside those battles
};

// One data chip ("equipment_data_chip"): an add-on mounted in an equipment socket, carrying one
// passive bonus.
class InfoEquipDataChip : public platform::Ref {
public:
    InfoEquipDataChip() = default;

    int getIdx() const { return idx; }
    void setIdx(int value) { idx = value; }
    int getTypeMain() const { return typeMain; }
    void setTypeMain(int type) { typeMain = type; }
    const std::string& getResourceIdx() const { return resourceIdx; }
    void setResourceIdx(std::string resource) { resourceIdx = std::move(resource); }
    int getGrade() const { return grade; }
    void setGrade(int value) { grade = value; }
    // The passive bonus kind the chip adds to.
    int getPassiveType() const { return passiveType; }
    void setPassiveType(int type) { passiveType = type; }
    // An E_TYPE_PVP value as the table gives it; any other value never applies.
    int getPVP1() const { return pvp1; }
    void setPVP1(int where) { pvp1 = where; }
    int getEffectIcon() const { return effectIcon; }
    void setEffectIcon(int icon) { effectIcon = icon; }
    float getOptionChangeProb() const { return optionChangeProb; }
    void setOptionChangeProb(float prob) { optionChangeProb = prob; }
    float getPassiveValue() const { return passiveValue; }
    void setPassiveValue(float value) { passiveValue = value; }

    // Whether the bonus counts in a battle against other players (true) or another battle.
    bool appliesIn(bool pvp) const {
        return pvp1 == static_cast<int>(E_TYPE_PVP::ALL) ||
               (pvp && pvp1 == static_cast<int>(E_TYPE_PVP::PVP_ONLY)) ||
               (!pvp && pvp1 == static_cast<int>(E_TYPE_PVP::PVE_ONLY));
    }

private:
    float optionChangeProb = 0.0f;
    float passiveValue = 0.0f;
    int idx = 0;
    int typeMain = 0;
    std::string resourceIdx;
    int grade = 0;
    int passiveType = 0;
    int pvp1 = 0;
    int effectIcon = 0;
};
