#pragma once
#include <string>
#include <utility>

#include "platform/core/ref.h"

// One passive-bonus kind ("character_passive_skill", "legend_character_passive_skill"): its index is
// the passive kind used everywhere; the ranges are those random passives are rolled in, for heroes
// and for creatures ("mon_..."), and the texts are what screens show.
class InfoCharacterPassive : public platform::Ref {
public:
    int getIdx() const { return idx; }
    float getProb() const { return prob; }
    float getMin() const { return min; }
    float getMax() const { return max; }
    float getMonProb() const { return monProb; }
    float getMonMin() const { return monMin; }
    float getMonAdd() const { return monAdd; }
    const std::string& getRare() const { return rare; }
    const std::string& getDesc() const { return desc; }
    const std::string& getInfo() const { return info; }

    void setIdx(int value) { idx = value; }
    void setProb(float value) { prob = value; }
    void setMin(float value) { min = value; }
    void setMax(float value) { max = value; }
    void setMonProb(float value) { monProb = value; }
    void setMonMin(float value) { monMin = value; }
    void setMonAdd(float value) { monAdd = value; }
    void setRare(std::string value) { rare = std::move(value); }
    void setDesc(std::string value) { desc = std::move(value); }
    void setInfo(std::string value) { info = std::move(value); }

private:
    int idx = 0;
    float prob = 0.0f;
    float min = 0.0f;
    float max = 0.0f;
    float monProb = 0.0f;
    float monMin = 0.0f;
    float monAdd = 0.0f;
    std::string rare;
    std::string desc;
    std::string info;
};
