#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/quests/quest_reward.h"
#include "platform/core/ref.h"

// The guild exp at which a guild level is reached ("guild_exp").
class InfoGuildExp : public platform::Ref {
public:
    int getLevel() const { return level; }
    int getExp() const { return exp; }
    void setLevel(int value) { level = value; }
    void setExp(int value) { exp = value; }

private:
    int level = 0;
    int exp = 0;
};

// A guild quest ("guild_quest"), with the guild's progress the guild quest reply writes.
class InfoGuildQuest : public platform::Ref {
public:
    static constexpr int kSlots = 5;

    InfoGuildQuest() = default;

    int getIdx() const { return idx; }
    int getProgress() const { return progress; }
    int getCount() const { return count; }
    int getGrade() const { return grade; }
    bool isReceived() const { return received; }
    const std::string& getTitleKey() const { return titleKey; }
    const std::string& getDescKey() const { return descKey; }
    std::string getTitle() const;
    std::string getDesc() const;
    const std::vector<int>& getRewardTypes() const { return rewardTypes; }
    const std::vector<int>& getRewardIdxs() const { return rewardIdxs; }
    const std::vector<int>& getRewardCounts() const { return rewardCounts; }
    bool isMaxQuestCount() const { return progress >= count; }

    void addCount(int n) { progress += n; }
    void setProgress(int value) { progress = value; }
    void setReceived(bool value) { received = value; }

    // Written by the table's columns.
    void setIdx(int value) { idx = value; }
    void setCount(int value) { count = value; }
    void setGrade(int value) { grade = value; }
    void setTitleKey(std::string value) { titleKey = std::move(value); }
    void setDescKey(std::string value) { descKey = std::move(value); }
    void setSlotType(int number, int value) { slots.setType(number, value); }
    void setSlotIdx(int number, int value) { slots.setIdx(number, value); }
    void setSlotCount(int number, int value) { slots.setCount(number, value); }
    // Lists the slots read, in order, leaving out those whose index is -1.
    void settleRewards();

private:
    int idx = 0;
    int progress = 0;
    int count = 0;
    int grade = 0;
    // True on a record made by hand; the table's rows set it false.
    bool received = true;
    std::string titleKey;
    std::string descKey;
    QuestRewardSlots<kSlots> slots;
    std::vector<int> rewardTypes;
    std::vector<int> rewardIdxs;
    std::vector<int> rewardCounts;
};

// A good of the guild shop ("guild_shop"), paid with guild points.
class InfoGuildShopItem : public platform::Ref {
public:
    InfoGuildShopItem() = default;

    int getIdx() const { return idx; }
    int getPCount() const { return pCount; }
    int getRewardType() const { return rewardType; }
    int getRewardIdx() const { return rewardIdx; }
    int getRewardCount() const { return rewardCount; }

    void setIdx(int value) { idx = value; }
    void setPCount(int value) { pCount = value; }
    void setRewardType(int value) { rewardType = value; }
    void setRewardIdx(int value) { rewardIdx = value; }
    void setRewardCount(int value) { rewardCount = value; }

private:
    int idx = 0;
    int pCount = 0;
    int rewardType = 0;
    int rewardIdx = 0;
    int rewardCount = 0;
};

// A passive bonus the guild buys ("guild_skill"); its kind (E_CHARACTER_PASSIVE) is the key.
class InfoGuildSkill : public platform::Ref {
public:
    InfoGuildSkill() = default;

    void setGuildSkillData(int skill, std::string nameKey, std::string descKey, int condition, int maxLevel,
                           float value, float valueAdd, int price, int priceAdd);

    int getSkill() const { return skill; }
    std::string getName() const;
    std::string getDesc() const;
    int getCondition() const { return condition; }
    int getMaxLevel() const { return maxLevel; }
    float getDataValue() const { return value; }
    float getDataValueAdd() const { return valueAdd; }
    int getDataPrice() const { return price; }
    int getDataPriceAdd() const { return priceAdd; }
    // The bonus at a level: the base up to level 1, one step more per further level.
    float getValue(int level) const;
    // The price at a level: the base, plus one step per level from level 1.
    int getPrice(int level) const;

    // Written by the table's columns, settled with setGuildSkillData.
    void setSkill(int v) { skill = v; }
    void setNameKey(std::string v) { nameKey = std::move(v); }
    void setDescKey(std::string v) { descKey = std::move(v); }
    void setCondition(int v) { condition = v; }
    void setMaxLevel(int v) { maxLevel = v; }
    void setValue(float v) { value = v; }
    void setValueAdd(float v) { valueAdd = v; }
    void setPrice(int v) { price = v; }
    void setPriceAdd(int v) { priceAdd = v; }

private:
    int skill = 0;
    std::string nameKey;
    std::string descKey;
    int condition = 0;
    int maxLevel = 0;
    float value = 0.0f;
    float valueAdd = 0.0f;
    int price = 0;
    int priceAdd = 0;
};

// What can be invested in the guild and the guild funds it yields ("guild_invest").
class InfoGuildInvestItem : public platform::Ref {
public:
    int getItemType() const { return itemType; }
    int getItemIdx() const { return itemIdx; }
    int getCount() const { return count; }
    int getGuildMoney() const { return guildMoney; }
    void setItemType(int value) { itemType = value; }
    void setItemIdx(int value) { itemIdx = value; }
    void setCount(int value) { count = value; }
    void setGuildMoney(int value) { guildMoney = value; }

private:
    int itemType = 0;
    int itemIdx = 0;
    int count = 0;
    int guildMoney = 0;
};

// A difficulty level of the guild raid ("guild_raid_start").
class InfoGuildRaidLevel : public platform::Ref {
public:
    static constexpr int kRewards = 2;

    void setGuildRaidLevelData(int idx, int price, int level, int evolutionLevel, int reinforceLevel,
                               std::int64_t maxHp);
    // Reward i, 0 or 1; another i is ignored.
    void setGuildRaidLevelData(int i, int type, int index, int count);

    int getIdx() const { return idx; }
    int getPrice() const { return price; }
    int getLevel() const { return level; }
    int getEvolutionLevel() const { return evolutionLevel; }
    int getReinforceLevel() const { return reinforceLevel; }
    std::int64_t getMaxHp() const { return maxHp; }
    int getRewardType(int i) const { return rewards.at(i).type; }
    int getRewardIndex(int i) const { return rewards.at(i).idx; }
    int getRewardCount(int i) const { return rewards.at(i).count; }

    // Written by the table's columns.
    void setIdx(int v) { idx = v; }
    void setPrice(int v) { price = v; }
    void setLevel(int v) { level = v; }
    void setEvolutionLevel(int v) { evolutionLevel = v; }
    void setReinforceLevel(int v) { reinforceLevel = v; }
    void setMaxHp(long long v) { maxHp = v; }
    void setRewardTypeOf(int number, int v) { rewards.setType(number, v); }
    void setRewardIdxOf(int number, int v) { rewards.setIdx(number, v); }
    void setRewardCountOf(int number, int v) { rewards.setCount(number, v); }

private:
    int idx = 0;
    int price = 0;
    int level = 0;
    int evolutionLevel = 0;
    int reinforceLevel = 0;
    std::int64_t maxHp = 0;
    QuestRewardSlots<kRewards> rewards;
};

// A boss of the guild raid map ("guild_raid_boss"), with the fight state the raid reply writes.
class InfoGuildRaidBoss : public platform::Ref {
public:
    static constexpr int kFirstForm = 20001;
    static constexpr int kSecondForm = 20002;

    void setGuildRaidBossData(int idx, int tile, int limitType, int limitIndex, int limitCount);

    int getIdx() const { return idx; }
    int getTile() const { return tile; }
    int getLimitType() const { return limitType; }
    int getLimitIndex() const { return limitIndex; }
    int getLimitCount() const { return limitCount; }
    std::int64_t getHp() const { return hp; }
    int getPlayTime() const { return playTime; }
    const std::string& getPlayUser() const { return playUser; }
    bool isPlaying() const { return playing; }
    const std::string& getHighUserName() const { return highUserName; }
    std::uint32_t getHighUserValue() const { return highUserValue; }
    std::uint32_t getHighUserEmblem() const { return highUserEmblem; }
    std::uint32_t getHighUserGrade() const { return highUserGrade; }
    bool isClear() const { return hp == 0; }
    // The boss's form: the second once the raid is in its phase and the boss below half its level's hp.
    int getBossIndex() const;
    std::string getName() const;

    void setHp(std::int64_t v) { hp = v; }
    void setPlayTime(int v) { playTime = v; }
    void setPlayUser(std::string v) { playUser = std::move(v); }
    void setPlaying(bool v) { playing = v; }
    void setHighUserName(std::string v) { highUserName = std::move(v); }
    void setHighUserValue(std::uint32_t v) { highUserValue = v; }
    void setHighUserEmblem(std::uint32_t v) { highUserEmblem = v; }
    void setHighUserGrade(std::uint32_t v) { highUserGrade = v; }

    // Written by the table's columns.
    void setIdx(int v) { idx = v; }
    void setTile(int v) { tile = v; }
    void setLimitType(int v) { limitType = v; }
    void setLimitIndex(int v) { limitIndex = v; }
    void setLimitCount(int v) { limitCount = v; }

private:
    bool inSecondForm() const;

    int idx = 0;
    int tile = 0;
    int limitType = 0;
    int limitIndex = 0;
    int limitCount = 0;
    std::int64_t hp = 0;
    int playTime = 0;
    std::string playUser;
    bool playing = false;
    std::string highUserName;
    std::uint32_t highUserValue = 0;
    std::uint32_t highUserEmblem = 0;
    std::uint32_t highUserGrade = 0;
};

// What a guild battle team may not use ("guild_ban"): three kind and index pairs.
class InfoGuildBan : public platform::Ref {
public:
    static constexpr int kPairs = 3;

    int getIdx() const { return idx; }
    const std::vector<int>& getBanTypes() const { return banTypes; }
    const std::vector<int>& getBanIdxs() const { return banIdxs; }

    void setIdx(int value) { idx = value; }
    void setBanType(int number, int value) { slots.setType(number, value); }
    void setBanIdx(int number, int value) { slots.setIdx(number, value); }
    // Lists the row's pairs afresh.
    void settleBans();

private:
    int idx = 0;
    QuestRewardSlots<kPairs> slots;
    std::vector<int> banTypes;
    std::vector<int> banIdxs;
};
