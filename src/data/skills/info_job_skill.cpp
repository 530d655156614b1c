/*
 * Works out what a job skill is worth and costs at a given level, and turns its text keys into
 * language texts at each call.
 */
#include "data/skills/info_job_skill.h"

#include "toolkit/checked_number.h"
#include "toolkit/language.h"

namespace {

// With price 100 and add 50, level 0 gives 100, level 1 gives 150 and level 3 gives 250. The sum
// is done in float, so whole numbers above 16,777,216 can lose their last digits before the result
// is cut to an int.
int jobSkillPrice(int price, int add, int level) {
    if (level < 1) return price;
    return truncatedInt(static_cast<float>(price) + static_cast<float>(add) * static_cast<float>(level));
}

}  // namespace

std::string InfoJobSkill::getName() const { return Language::Lang(nameKey.c_str()); }

std::string InfoJobSkill::getDesc() const { return Language::Lang(descKey.c_str()); }

// Growth starts one level later than for prices: value 5 with valueAdd 2 gives 5 at level 1 and
// below, 7 at level 2 and 9 at level 3. maxLevel is not applied here.
float InfoJobSkill::getValue(int level) const {
    return level >= 2 ? value + valueAdd * static_cast<float>(level - 1) : value;
}

int InfoJobSkill::getPrice1(int level) const { return jobSkillPrice(price1, price1Add, level); }

int InfoJobSkill::getPrice2(int level) const { return jobSkillPrice(price2, price2Add, level); }
