/*
 * Turns a skill's text keys into display texts at each call, and gives a fixed placeholder instead
 * of asking Language when the key is empty.
 */
#include "data/skills/info_skill.h"

#include "toolkit/language.h"

std::string InfoSkill::getName() const {
    return nameKey.empty() ? "name key is empty!" : Language::Lang(nameKey.c_str());
}

std::string InfoSkill::getDesc() const {
    return descKey.empty() ? "desc key is empty!\nand this is second line test~"
                           : Language::Lang(descKey.c_str());
}
