#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/loading/record_table.h"

namespace {

RecordTable<InfoGuildSkill> guildSkillTable() {
    using Skill = InfoGuildSkill;
    return {
        .names = {"guild_skill"},
        .columns =
            {
                requiredColumn<&Skill::setSkill>("passive_skill"),
                requiredColumn<&Skill::setNameKey>("name"),
                requiredColumn<&Skill::setDescKey>("desc"),
                requiredColumn<&Skill::setCondition>("condition"),
                requiredColumn<&Skill::setMaxLevel>("max_lv"),
                requiredColumn<&Skill::setValue>("value"),
                requiredColumn<&Skill::setValueAdd>("value_add"),
                requiredColumn<&Skill::setPrice>("price"),
                requiredColumn<&Skill::setPriceAdd>("price_add"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoGuildSkill>& {
            return manager.guild().guildSkillList;
        },
        .keyColumn = "passive_skill",
        .existing = [](GameManager& manager,
                       std::int32_t kind) { return manager.guild().GetGuildSkillInfo(kind); },
    };
}

}  // namespace

GAME_TABLE(guild_skill_table) { registerTable(registry, guildSkillTable()); }
