#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/record_list.h"
#include "toolkit/hook_slots.h"
#include "data/tables/table_set.h"

class InfoGuildBan;
class InfoGuildExp;
class InfoGuildInvestItem;
class InfoGuildQuest;
class InfoGuildRaidBoss;
class InfoGuildRaidLevel;
class InfoGuildShopItem;
class InfoGuildSkill;
class InfoRankReward;

// The guild's fixed tables and their lookups, reached as GameManager::getInstance().guild().
// Lookups hand out borrowed records, valid until their table is emptied; lists are in table order.
class GuildTables {
public:
    explicit GuildTables(TableSet& set)
        : guildExpList(set),
          guildQuestList(set),
          guildShopList(set),
          guildSkillList(set),
          guildInvestList(set),
          guildRaidLevelList(set),
          guildRaidRewardList(set),
          guildRaidBossList(set),
          guildBanList(set) {}

    const RecordList<InfoGuildExp>& GetGuildExpInfo() const { return guildExpList; }
    InfoGuildExp* GetGuildExpInfo(int level) const;
    const RecordList<InfoGuildQuest>& GetGuildQuestInfo() const { return guildQuestList; }
    InfoGuildQuest* GetGuildQuestInfo(int idx) const;
    const RecordList<InfoGuildShopItem>& GetGuildShopItemInfo() const { return guildShopList; }
    InfoGuildShopItem* GetGuildShopItemInfo(int idx) const;
    const RecordList<InfoGuildSkill>& GetGuildSkillInfo() const { return guildSkillList; }
    // By passive kind (E_CHARACTER_PASSIVE).
    InfoGuildSkill* GetGuildSkillInfo(int kind) const;
    const RecordList<InfoGuildInvestItem>& GetGuildInvestItemInfo() const { return guildInvestList; }
    InfoGuildInvestItem* GetGuildInvestItemInfo(int itemType, int itemIdx) const;
    const RecordList<InfoGuildBan>& GetGuildBanInfo() const { return guildBanList; }
    InfoGuildBan* GetGuildBanInfo(int idx) const;

    // With fallback, a key no record has gives the last record (null on an empty table).
    const RecordList<InfoGuildRaidLevel>& GetGuildRaidLevelInfo() const { return guildRaidLevelList; }
    InfoGuildRaidLevel* GetGuildRaidLevelInfo(int idx, bool fallback) const;
    const RecordList<InfoRankReward>& GetGuildRaidRewardInfo() const { return guildRaidRewardList; }
    InfoRankReward* GetGuildRaidRewardInfo(int idx, int rankType, bool fallback) const;
    std::vector<InfoRankReward*> GetGuildRaidRewardInfo(int idx) const;
    const RecordList<InfoGuildRaidBoss>& GetGuildRaidBossInfo() const { return guildRaidBossList; }
    InfoGuildRaidBoss* GetGuildRaidBossInfo(int idx, int tile, bool fallback) const;

    // The guild level of a total guild exp: the position of the last row whose exp it has reached
    // (at least 1); past the last row, that row's level, at most one past the table. 1 on an empty
    // table.
    int GetGuildExpToLevel(int exp) const;

    // Type 2 is guild points, any other guild exp.
    static std::string GetGuildRewardIconPath(int type, bool small);

    // Set by the player state: whether the player's guild raid is in its phase. Unset, it is not.
    void SetRaidPhase(std::function<bool()> phase) { raidPhase = std::move(phase); }
    bool IsRaidPhase() const { return raidPhase && raidPhase(); }
    // Set by the main scene: re-tests a portrait condition with two values. Unset, nothing happens.
    using PortraitCheck = std::function<void(int condition, int value, int extra)>;
    void SetPortraitCheck(PortraitCheck check) { portraitCheck = std::move(check); }
    void CheckPortraitCondition(int condition, int value, int extra) const {
        if (portraitCheck) portraitCheck(condition, value, extra);
    }
    void ListHooks(HookSlots& into) {
        addHookSlot(into, "GuildTables", "raidPhase", raidPhase);
        addHookSlot(into, "GuildTables", "portraitCheck", portraitCheck);
    }

    // The containers, for the table descriptors.
    RecordList<InfoGuildExp> guildExpList;
    RecordList<InfoGuildQuest> guildQuestList;
    RecordList<InfoGuildShopItem> guildShopList;
    RecordList<InfoGuildSkill> guildSkillList;
    RecordList<InfoGuildInvestItem> guildInvestList;
    RecordList<InfoGuildRaidLevel> guildRaidLevelList;
    RecordList<InfoRankReward> guildRaidRewardList;
    RecordList<InfoGuildRaidBoss> guildRaidBossList;
    RecordList<InfoGuildBan> guildBanList;

private:
    std::function<bool()> raidPhase;
    PortraitCheck portraitCheck;
};
