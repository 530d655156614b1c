#include "data/guild/guild_records.h"

#include "data/game_manager.h"
#include "data/guild/guild_tables.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

std::string InfoGuildQuest::getTitle() const { return Language::Lang(titleKey.c_str()); }
std::string InfoGuildQuest::getDesc() const { return Language::Lang(descKey.c_str()); }
void InfoGuildQuest::settleRewards() { slots.listFilled(rewardTypes, rewardIdxs, rewardCounts); }

void InfoGuildSkill::setGuildSkillData(int skillKind, std::string name, std::string desc, int conditionValue,
                                       int maxLevelValue, float base, float step, int basePrice,
                                       int priceStep) {
    skill = skillKind;
    nameKey = std::move(name);
    descKey = std::move(desc);
    condition = conditionValue;
    maxLevel = maxLevelValue;
    value = base;
    valueAdd = step;
    price = basePrice;
    priceAdd = priceStep;
}

std::string InfoGuildSkill::getName() const { return Language::Lang(nameKey.c_str()); }
std::string InfoGuildSkill::getDesc() const { return Language::Lang(descKey.c_str()); }

float InfoGuildSkill::getValue(int level) const {
    if (level < 2) return value;
    return value + valueAdd * static_cast<float>(level - 1);
}

int InfoGuildSkill::getPrice(int level) const {
    float total = static_cast<float>(price);
    if (level >= 1) total += static_cast<float>(priceAdd) * static_cast<float>(level);
    return truncatedInt(total);
}

void InfoGuildRaidLevel::setGuildRaidLevelData(int idxValue, int priceValue, int levelValue, int evolution,
                                               int reinforce, std::int64_t hp) {
    idx = idxValue;
    price = priceValue;
    level = levelValue;
    evolutionLevel = evolution;
    reinforceLevel = reinforce;
    maxHp = hp;
}

void InfoGuildRaidLevel::setGuildRaidLevelData(int i, int type, int index, int count) {
    if (i < 0 || i >= kRewards) return;
    rewards.setType(i + 1, type);
    rewards.setIdx(i + 1, index);
    rewards.setCount(i + 1, count);
}

void InfoGuildRaidBoss::setGuildRaidBossData(int idxValue, int tileValue, int type, int index, int count) {
    idx = idxValue;
    tile = tileValue;
    limitType = type;
    limitIndex = index;
    limitCount = count;
}

bool InfoGuildRaidBoss::inSecondForm() const {
    const GuildTables& guild = GameManager::getInstance().guild();
    if (!guild.IsRaidPhase()) return false;
    const InfoGuildRaidLevel* level = guild.GetGuildRaidLevelInfo(idx, true);
    return level != nullptr && hp < level->getMaxHp() / 2;
}

int InfoGuildRaidBoss::getBossIndex() const { return inSecondForm() ? kSecondForm : kFirstForm; }

std::string InfoGuildRaidBoss::getName() const {
    const std::string key =
        ZubUtils::format("str_guild_raid_boss_%s%d", inSecondForm() ? "after" : "before", tile);
    return Language::Lang(key.c_str());
}

void InfoGuildBan::settleBans() {
    banTypes.clear();
    banIdxs.clear();
    for (const QuestReward& pair : slots.slots) {
        banTypes.push_back(pair.type);
        banIdxs.push_back(pair.idx);
    }
}
