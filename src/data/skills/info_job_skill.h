#pragma once
#include <string>
#include <utility>

#include "platform/core/ref.h"

// One class-lab job skill ("character_job_skill", priced in gold and points, or
// "character_job_skill2", priced in stars): a passive bonus of one hero class whose value and
// price grow with its level.
class InfoJobSkill : public platform::Ref {
public:
    // 0 for a "character_job_skill" row, 1 for a "character_job_skill2" row.
    int getListKind() const { return listKind; }
    int getJobSkill() const { return jobSkill; }
    const std::string& getNameKey() const { return nameKey; }
    const std::string& getDescKey() const { return descKey; }
    std::string getName() const;
    std::string getDesc() const;
    int getJobType() const { return jobType; }
    int getMaxLevel() const { return maxLevel; }
    float getValue() const { return value; }
    float getValueAdd() const { return valueAdd; }
    int getPrice1() const { return price1; }
    int getPrice1Add() const { return price1Add; }
    int getPrice2() const { return price2; }
    int getPrice2Add() const { return price2Add; }

    // At a level: the value grows from level 2, the prices from level 1.
    float getValue(int level) const;
    int getPrice1(int level) const;
    int getPrice2(int level) const;

    void setListKind(int kind) { listKind = kind; }
    void setJobSkill(int kind) { jobSkill = kind; }
    void setNameKey(std::string key) { nameKey = std::move(key); }
    void setDescKey(std::string key) { descKey = std::move(key); }
    void setJobType(int classType) { jobType = classType; }
    void setMaxLevel(int level) { maxLevel = level; }
    void setValue(float amount) { value = amount; }
    void setValueAdd(float amount) { valueAdd = amount; }
    void setPrice1(int price) { price1 = price; }
    void setPrice1Add(int price) { price1Add = price; }
    void setPrice2(int price) { price2 = price; }
    void setPrice2Add(int price) { price2Add = price; }

private:
    int listKind = 0;
    int jobSkill = 0;
    std::string nameKey;
    std::string descKey;
    int jobType = 0;
    int maxLevel = 0;
    float value = 0.0f;
    float valueAdd = 0.0f;
    int price1 = 0;
    int price1Add = 0;
    int price2 = 0;
    int price2Add = 0;
};
