#include "data/guild/info_guild.h"

#include <algorithm>

#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"

namespace {

const InfoGuildSkill* guildSkillOf(int kind) {
    return kind == 0 ? nullptr : GameManager::getInstance().guild().GetGuildSkillInfo(kind);
}

}  // namespace

int StructGuildSkill::getPrice() const {
    const InfoGuildSkill* skill = guildSkillOf(passive);
    return skill == nullptr ? 0 : skill->getPrice(level);
}

float StructGuildSkill::getValue() const {
    const InfoGuildSkill* skill = guildSkillOf(passive);
    return skill == nullptr ? 0.0f : skill->getValue(level);
}

InfoGuild::InfoGuild() {
    setAlarmInfo(false);
    setAlarmRaid(false);
}

void InfoGuild::setData(int idxValue, std::string nameValue, std::string introValue, int logo1, int logo2,
                        int logo3, std::uint32_t expValue, int pointValue, int count, int max, int extra,
                        int join, int masterTimeValue) {
    idx = idxValue;
    name = std::move(nameValue);
    intro = std::move(introValue);
    logo = {logo1, logo2, logo3};
    exp = expValue;
    point = pointValue;
    memberCount = count;
    memberMax = max;
    memberExtra = extra;
    joinType = join;
    masterTime = masterTimeValue;
}

void InfoGuild::setLogo(int i, int value) { logo[static_cast<std::size_t>(std::clamp(i, 0, 2))] = value; }

void InfoGuild::setPoint(int value) {
    point = value;
    GameManager::getInstance().guild().CheckPortraitCondition(kPointPortraitCondition, value, 0);
}

std::string InfoGuild::getNotice() const { return notice.empty() ? Language::Lang("common_1933") : notice; }

int InfoGuild::getLevel() const {
    return GameManager::getInstance().guild().GetGuildExpToLevel(clampedNumber<int>(exp, {"guild", "exp"}));
}

void InfoGuild::addGuildPassiveLevel(int kind, int n) {
    for (StructGuildSkill& skill : passives) {
        if (skill.passive == kind) {
            skill.level += n;
            return;
        }
    }
    passives.push_back({kind, n});
}

StructGuildSkill InfoGuild::findGuildPassive(int kind) const {
    for (const StructGuildSkill& skill : passives) {
        if (skill.passive == kind) return skill;
    }
    return {};
}
