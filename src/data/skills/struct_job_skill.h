#pragma once

// One job skill the player has learnt, as the player state keeps it: which of the two job skill
// lists, the hero class, the passive kind and the level.
class StructJobSkill {
public:
    // List 0 is the first job skill list, any other value the second.
    void setJobType(int list, int classType) {
        jobSkillType = list;
        jobType = classType;
    }
    void setPassive(int kind) { passive = kind; }
    void setLevel(int value) { level = value; }

    int getJobSkillType() const { return jobSkillType; }
    int getJobType() const { return jobType; }
    int getPassive() const { return passive; }
    int getLevel() const { return level; }

    // The record's values at the entry's level; 0 when its list has no such job skill.
    float getValue() const;
    int getPrice1() const;
    int getPrice1(int atLevel) const;
    int getPrice2() const;

private:
    int jobSkillType = 0;
    int jobType = 0;
    int passive = 0;
    int level = 0;
};
