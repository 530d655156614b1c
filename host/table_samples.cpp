#include "table_samples.h"

#include <cmath>

#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/passes/info_chapter_pass.h"
#include "data/passes/info_chapter_pass_mission.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "data/quests/info_achievement.h"
#include "data/quests/info_level_reward.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/info_quest_normal.h"
#include "data/quests/info_week_mission.h"
#include "data/quests/quest_tables.h"
#include "data/rankings/info_rank_reward.h"
#include "data/rankings/ranking_records.h"
#include "data/rankings/ranking_tables.h"
#include "data/records/info_equip.h"
#include "data/records/info_equip_grade.h"
#include "quoted_text.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

struct Sample {
    const char* table;
    std::string (*text)();
};

template <class Record>
const Record* firstOf(const RecordList<Record>& list) {
    return list.find([](const Record&) { return true; });
}

std::string settingSample() {
    return ZubUtils::format("quest_initialize_gem = %g",
                            GameManager::GetSettingValue(E_SETTING::QUEST_INITIALIZE_GEM));
}

std::string languageSample() {
    return ZubUtils::format("common_1017 %s", quotedText(Language::Lang("common_1017")));
}

std::string equipSample() {
    const InfoEquip* equip = firstOf(GameManager::getInstance().equipment().GetEquip());
    if (equip == nullptr) return {};
    return ZubUtils::format("%d %s, grade %d, slot %d, main value %g", equip->getIndex(),
                            quotedText(Language::Lang(equip->getNameKey().c_str())), equip->getGrade(),
                            equip->getMainType(), equip->getMainValueBase());
}

std::string equipGradeSample() {
    const InfoEquipGrade* grade = firstOf(GameManager::getInstance().equipment().GetEquipGrade());
    if (grade == nullptr) return {};
    return ZubUtils::format("grade %d: reinforce %d gold, sells for %d", grade->getGrade(),
                            grade->getReinforceGold(), grade->getPrice());
}

QuestTables& questTables() { return GameManager::getInstance().quests(); }
PassTables& passTables() { return GameManager::getInstance().passes(); }

std::string questNormalSample() {
    const InfoQuestNormal* quest = firstOf(questTables().GetQuestNormal());
    if (quest == nullptr) return {};
    return ZubUtils::format("town %d npc %d quest %d %s, goal kind %d count %d", quest->getTownIdx(),
                            quest->getNpcNum(), quest->getQuestNum(), quotedText(quest->getTitle()),
                            quest->getQuestType(), quest->getQuestCount());
}

std::string questDailySample() {
    const InfoQuestDaily* quest = firstOf(questTables().GetQuestDaily());
    if (quest == nullptr) return {};
    return ZubUtils::format("%d (period %d): %d levels, first goal %lld", quest->getIdx(),
                            static_cast<int>(quest->getDailyType()),
                            static_cast<int>(quest->getLevels().size()),
                            static_cast<long long>(quest->getLevels().front().questCount));
}

std::string achievementSample() {
    const InfoAchievement* achievement = firstOf(questTables().GetAchievement());
    if (achievement == nullptr) return {};
    return ZubUtils::format("%d: %d levels, %s", achievement->getIdx(),
                            static_cast<int>(achievement->getLevels().size()),
                            quotedText(Language::Lang(achievement->getLevels().front().titleKey.c_str())));
}

std::string weekMissionSample() {
    const InfoWeekMission* mission = firstOf(questTables().weekMissionList);
    if (mission == nullptr) return {};
    return ZubUtils::format("week %d kind %d mission %d %s, goal %d", mission->getWeekIdx(),
                            static_cast<int>(mission->getEventType()), mission->getEventIdx(),
                            quotedText(mission->getName()), mission->getEventCount());
}

std::string levelRewardSample() {
    const InfoLevelReward* reward = firstOf(questTables().GetLevelupRewardInfo());
    if (reward == nullptr) return {};
    return ZubUtils::format("level %d: %d rewards", reward->getLevel(),
                            static_cast<int>(reward->getRewardTypes().size()));
}

std::string passSample() {
    const InfoPass* step = firstOf(passTables().passList);
    if (step == nullptr) return {};
    return ZubUtils::format("pass %d step %d: goal %d, pass reward %d x%d", step->getIdx(), step->getOrder(),
                            step->getQuestCount(), step->getPassRewardType(), step->getPassRewardCount());
}

std::string chapterPassSample() {
    const InfoChapterPass* pass = firstOf(passTables().GetInfoChapterPassList());
    if (pass == nullptr) return {};
    return ZubUtils::format("type %d pass %d: quests %d to %d, shop good %d", pass->getType(), pass->getIdx(),
                            pass->getStartQuest(), pass->getEndQuest(), pass->getShopID());
}

std::string chapterPassMissionSample() {
    const InfoChapterPassMission* step = firstOf(passTables().chapterPassMissionList);
    if (step == nullptr) return {};
    return ZubUtils::format("pass %d step %d: main quest %d, %d steps in the pass", step->getIdx(),
                            step->getOrder(), step->getQuestIdx(),
                            static_cast<int>(passTables().GetInfoChapterMissionList(step->getIdx()).size()));
}

GuildTables& guildTables() { return GameManager::getInstance().guild(); }

std::string guildExpSample() {
    const InfoGuildExp* exp = firstOf(guildTables().GetGuildExpInfo());
    if (exp == nullptr) return {};
    return ZubUtils::format("level %d from %d exp, %d levels", exp->getLevel(), exp->getExp(),
                            static_cast<int>(guildTables().GetGuildExpInfo().size()));
}

std::string guildQuestSample() {
    const InfoGuildQuest* quest = firstOf(guildTables().GetGuildQuestInfo());
    if (quest == nullptr) return {};
    return ZubUtils::format("%d %s: goal %d, %d rewards", quest->getIdx(), quotedText(quest->getTitle()),
                            quest->getCount(), static_cast<int>(quest->getRewardTypes().size()));
}

std::string guildShopSample() {
    const InfoGuildShopItem* item = firstOf(guildTables().GetGuildShopItemInfo());
    if (item == nullptr) return {};
    return ZubUtils::format("%d: %d points for %d x%d", item->getIdx(), item->getPCount(),
                            item->getRewardIdx(), item->getRewardCount());
}

std::string guildSkillSample() {
    const InfoGuildSkill* skill = firstOf(guildTables().GetGuildSkillInfo());
    if (skill == nullptr) return {};
    return ZubUtils::format("passive %d: value %g at level 3, price %d at level 3", skill->getSkill(),
                            skill->getValue(3), skill->getPrice(3));
}

std::string guildInvestSample() {
    const InfoGuildInvestItem* item = firstOf(guildTables().GetGuildInvestItemInfo());
    if (item == nullptr) return {};
    return ZubUtils::format("type %d x%d yields %d funds", item->getItemType(), item->getCount(),
                            item->getGuildMoney());
}

std::string guildRaidStartSample() {
    const InfoGuildRaidLevel* level = firstOf(guildTables().GetGuildRaidLevelInfo());
    if (level == nullptr) return {};
    return ZubUtils::format("raid %d: boss level %d, hp %lld", level->getIdx(), level->getLevel(),
                            static_cast<long long>(level->getMaxHp()));
}

std::string guildRaidRewardSample() {
    const InfoRankReward* reward = firstOf(guildTables().GetGuildRaidRewardInfo());
    if (reward == nullptr) return {};
    return ZubUtils::format("raid %d rank %d %s: %d x%d", reward->getIdx(), reward->getRankType(),
                            quotedText(reward->getName()), reward->getRewardType(0),
                            reward->getRewardCount(0));
}

std::string guildRaidBossSample() {
    const InfoGuildRaidBoss* boss = firstOf(guildTables().GetGuildRaidBossInfo());
    if (boss == nullptr) return {};
    return ZubUtils::format("raid %d tile %d: form %d", boss->getIdx(), boss->getTile(),
                            boss->getBossIndex());
}

std::string guildBanSample() {
    const InfoGuildBan* ban = firstOf(guildTables().GetGuildBanInfo());
    if (ban == nullptr) return {};
    return ZubUtils::format("%d: %d bans", ban->getIdx(), static_cast<int>(ban->getBanTypes().size()));
}

RankingTables& rankingTables() { return GameManager::getInstance().rankings(); }

std::string arenaSample() {
    const InfoArena* grade = firstOf(rankingTables().GetArenaInfo());
    if (grade == nullptr) return {};
    return ZubUtils::format("kind %d grade %d %s: score %d", grade->getType(), grade->getIdx(),
                            quotedText(grade->getName()), grade->getScore());
}

std::string rankRewardText(const InfoRankReward* reward) {
    if (reward == nullptr) return {};
    return ZubUtils::format("week %d type %d idx %d rank %d: %d x%d", reward->getWeekIdx(), reward->getType(),
                            reward->getIdx(), reward->getRankType(), reward->getRewardType(0),
                            reward->getRewardCount(0));
}

std::string seasonRankRewardSample() {
    return rankRewardText(rankingTables().rankRewardList.find(
        [](const InfoRankReward& reward) { return reward.getWeekIdx() != -1; }));
}

std::string eventBossRaidSample() {
    const InfoRankReward* level = rankingTables().GetRankReward(-1, 8, 1);
    if (level == nullptr) return {};
    return ZubUtils::format("level %d: hp %d", level->getIdx(), level->getHp());
}

std::string labRankRewardSample() { return rankRewardText(firstOf(rankingTables().labRankRewardList)); }

std::string raidDailyRewardSample() {
    const InfoRaidDailyReward* step = firstOf(rankingTables().raidDailyRewardList);
    if (step == nullptr) return {};
    return ZubUtils::format("step %d %s: %d x%d", step->getLevel(), quotedText(step->getTitle()),
                            step->getRewardType(), step->getRewardCount());
}

constexpr Sample kSamples[] = {
    {"language", languageSample},
    {"setting", settingSample},
    {"equipment", equipSample},
    {"equipment_grade", equipGradeSample},
    {"quest_normal", questNormalSample},
    {"quest_daily", questDailySample},
    {"achievement", achievementSample},
    {"event_mission_new", weekMissionSample},
    {"event_level_reward", levelRewardSample},
    {"seasonpass_mission", passSample},
    {"chapter_pass_info", chapterPassSample},
    {"chapter_pass_mission", chapterPassMissionSample},
    {"guild_exp", guildExpSample},
    {"guild_quest", guildQuestSample},
    {"guild_shop", guildShopSample},
    {"guild_skill", guildSkillSample},
    {"guild_invest", guildInvestSample},
    {"guild_raid_start", guildRaidStartSample},
    {"guild_raid_reward", guildRaidRewardSample},
    {"guild_raid_boss", guildRaidBossSample},
    {"guild_ban", guildBanSample},
    {"arena", arenaSample},
    {"season_rank_reward", seasonRankRewardSample},
    {"event_boss_raid", eventBossRaidSample},
    {"dungeon_lab_rank_reward", labRankRewardSample},
    {"event_boss_raid_quest", raidDailyRewardSample},
};

}  // namespace

std::string TableSamples::of(const std::string& table) {
    for (const Sample& sample : kSamples) {
        if (table == sample.table) return sample.text();
    }
    return {};
}
