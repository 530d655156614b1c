#include "data/guild/guild_tables.h"

#include "data/guild/guild_records.h"
#include "data/rankings/info_rank_reward.h"

namespace {

Fallback guildFallback(bool fallback) { return fallback ? Fallback::Last : Fallback::None; }

}  // namespace

InfoGuildExp* GuildTables::GetGuildExpInfo(int level) const {
    return guildExpList.find([level](const InfoGuildExp& exp) { return exp.getLevel() == level; });
}

InfoGuildQuest* GuildTables::GetGuildQuestInfo(int idx) const {
    return guildQuestList.find([idx](const InfoGuildQuest& quest) { return quest.getIdx() == idx; });
}

InfoGuildShopItem* GuildTables::GetGuildShopItemInfo(int idx) const {
    return guildShopList.find([idx](const InfoGuildShopItem& item) { return item.getIdx() == idx; });
}

InfoGuildSkill* GuildTables::GetGuildSkillInfo(int kind) const {
    return guildSkillList.find([kind](const InfoGuildSkill& skill) { return skill.getSkill() == kind; });
}

InfoGuildInvestItem* GuildTables::GetGuildInvestItemInfo(int itemType, int itemIdx) const {
    return guildInvestList.find([&](const InfoGuildInvestItem& item) {
        return item.getItemType() == itemType && item.getItemIdx() == itemIdx;
    });
}

InfoGuildBan* GuildTables::GetGuildBanInfo(int idx) const {
    return guildBanList.find([idx](const InfoGuildBan& ban) { return ban.getIdx() == idx; });
}

InfoGuildRaidLevel* GuildTables::GetGuildRaidLevelInfo(int idx, bool fallback) const {
    return guildRaidLevelList.find([idx](const InfoGuildRaidLevel& level) { return level.getIdx() == idx; },
                                   guildFallback(fallback));
}

InfoRankReward* GuildTables::GetGuildRaidRewardInfo(int idx, int rankType, bool fallback) const {
    return guildRaidRewardList.find(
        [&](const InfoRankReward& reward) {
            return reward.getIdx() == idx && reward.getRankType() == rankType;
        },
        guildFallback(fallback));
}

std::vector<InfoRankReward*> GuildTables::GetGuildRaidRewardInfo(int idx) const {
    return guildRaidRewardList.findAll(
        [idx](const InfoRankReward& reward) { return reward.getIdx() == idx; });
}

InfoGuildRaidBoss* GuildTables::GetGuildRaidBossInfo(int idx, int tile, bool fallback) const {
    return guildRaidBossList.find(
        [&](const InfoGuildRaidBoss& boss) { return boss.getIdx() == idx && boss.getTile() == tile; },
        guildFallback(fallback));
}

int GuildTables::GetGuildExpToLevel(int exp) const {
    const std::vector<InfoGuildExp*> levels = guildExpList.records();
    if (levels.empty()) return 1;
    // The first row above the experience ends the level before it, the row's 0-based position; an
    // experience below the first threshold still reads level 1.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i]->getExp() > exp) return i == 0 ? 1 : static_cast<int>(i);
    }
    const int count = static_cast<int>(levels.size());
    const int last = levels.back()->getLevel();
    return last <= count ? last : count + 1;
}

std::string GuildTables::GetGuildRewardIconPath(int type, bool small) {
    if (type == 2) return small ? "res/ui/guild/guild_point_s.png" : "res/ui/guild/guild_point.png";
    return small ? "res/ui/guild/guild_exp_s.png" : "res/ui/guild/guild_exp.png";
}
