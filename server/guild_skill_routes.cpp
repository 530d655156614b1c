/*
 * Answers two guild skill messages: a GET that lists the skill levels a guild holds, and a player
 * message that buys one level more. `add` loads both tables once and gives each route its own
 * copies, while the player store is shared by reference. Skill levels and exp come from
 * GuildSkillStore, membership from GuildStore, and points are taken through GuildEntryStore. A
 * purchase runs its checks first, then charges, then raises the level, and gives the points back
 * if the level can't be stored.
 */
#include "guild_skill_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <optional>
#include <utility>
#include <vector>

#include "guild_entry_store.h"
#include "guild_generated.h"
#include "guild_member_generated.h"
#include "guild_skill_store.h"
#include "guild_store.h"
#include "player_route.h"
#include "route_body.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using SkillRoutes = GuildSkillRoutes;

// The one grade that may buy; a member of grade 1 or above is refused.
constexpr std::int64_t kSkillMaster = 0;

RouteReply skillResult(std::uint8_t result) {
    return route_body::built(
        [result](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_guildResultReply(fbb, result); });
}

// The price from `level` to the next: the base, then one step per level from level 1.
std::int64_t skillPrice(const rapidjson::Value& row, std::int64_t level) {
    const std::int64_t price = TableRows::integer(row, "price");
    // With price 100 and price_add 50, the step from level 0 costs 100, from level 1 150 and from
    // level 3 250. The test matters for a negative level, which would otherwise lower the price
    // below the base.
    return level <= 0 ? price : price + level * TableRows::integer(row, "price_add");
}

// Every skill of the table the guild holds, in table order; any guild's, for any reader.
Route readGuildSkill(const TableRows& skills, PlayerStore& players) {
    return {"GET", "v0/guild/skill", "",
            [&players, skills](const RouteRequest& request) -> std::optional<RouteReply> {
                // The empty test comes before the index, so a missing parameter ends in the same
                // 400 as one that isn't a number.
                const std::optional<std::uint32_t> guild =
                    request.parameters.empty() ? std::nullopt : route_body::decimal(request.parameters[0]);
                if (!guild) return RouteReply::text(400, "a path parameter is not a number");
                std::vector<proto::proto_guildPassive> held;
                // The table drives the read, one store lookup per row: a stored level whose kind
                // has no row is not listed, and an unknown guild gets an empty list instead of an
                // error.
                for (const rapidjson::Value& row : skills.rows()) {
                    const std::int64_t kind = TableRows::integer(row, "passive_skill");
                    const std::int64_t level = GuildSkillStore::level(players, *guild, kind);
                    if (level > 0) held.emplace_back(static_cast<std::int32_t>(kind), static_cast<std::int32_t>(level));
                }
                return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
                    return proto::Createproto_readGuildSkillReplyDirect(fbb, &held);
                });
            },
            1,
            1};
}

// Only the master of that guild buys, within the level cap and the unlocking guild level, and
// only with the points for the next level.
Route updateGuildSkill(const TableRows& skills, const TableRows& levels, PlayerStore& players) {
    return player_route::playerBody<proto::proto_updateGuildSkill>(
        "v0/guild/updateGuildSkill", "proto_updateGuildSkill",
        [&players, skills, levels](const proto::proto_updateGuildSkill& body, std::uint32_t user) {
            const GuildStore::Membership member = GuildStore::membership(players, user);
            // The guild in the body must be the player's own. Guild 0 is ruled out first, because
            // a player without a guild would otherwise match a body that also says 0.
            if (member.guild == 0 || member.guild != body.guild_index() || member.grade != kSkillMaster)
                return skillResult(SkillRoutes::kRefused);
            const rapidjson::Value* row = skills.first("passive_skill", body.passive_kind());
            if (row == nullptr) return skillResult(SkillRoutes::kRefused);
            const std::int64_t level = GuildSkillStore::level(players, member.guild, body.passive_kind());
            // A stored level above the cap, as after a lowered max_lv, stops here too.
            if (level >= TableRows::integer(*row, "max_lv")) return skillResult(SkillRoutes::kAtMaximum);
            // The guild level is worked out from exp at each purchase, so a change to exp counts
            // at once.
            const std::int64_t guildLevel = SkillRoutes::levelOfExp(levels, GuildSkillStore::exp(players, member.guild));
            if (guildLevel < TableRows::integer(*row, "condition")) return skillResult(SkillRoutes::kRefused);
            // The charge comes before the level is raised, so a guild short of points leaves with
            // its skill untouched.
            if (!GuildEntryStore::chargePoints(players, member.guild, skillPrice(*row, level)))
                return skillResult(SkillRoutes::kPointsShort);
            if (!GuildSkillStore::setLevel(players, member.guild, body.passive_kind(), level + 1)) {
                // `level` still holds the value read before the charge, so this gives back exactly
                // the amount taken.
                GuildEntryStore::addPoints(players, member.guild, skillPrice(*row, level));
                return skillResult(SkillRoutes::kRefused);
            }
            return skillResult(SkillRoutes::kDone);
        });
}

}  // namespace

std::int64_t GuildSkillRoutes::levelOfExp(const TableRows& levels, std::int64_t exp) {
    // Starting at 1 covers an empty table and an exp below each row. Taking the maximum makes row
    // order irrelevant: with level 2 at 100 exp and level 3 at 300, an exp of 150 gives 2.
    std::int64_t reached = 1;
    for (const rapidjson::Value& row : levels.rows()) {
        if (TableRows::integer(row, "exp") <= exp) reached = std::max(reached, TableRows::integer(row, "level"));
    }
    return reached;
}

bool GuildSkillRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    // The routes capture these tables by value, so the locals may end with this call.
    const TableRows skills = TableRows::load(data, "guild_skill");
    const TableRows levels = TableRows::load(data, "guild_exp");
    // If the first route can't be added, the second is not tried and `error` stays as the first
    // left it.
    return routes.add(readGuildSkill(skills, players), error) &&
           routes.add(updateGuildSkill(skills, levels, players), error);
}
