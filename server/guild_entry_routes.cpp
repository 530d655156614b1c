/*
 * Answers the guild requests for daily attendance, a new emblem, a new name and the replacement of
 * an absent master. A handler compares the requester's stored guild and grade with the guild index
 * in the body, changes the store and puts a result code in its reply. The emblem and name changes
 * share one step that checks the master and takes guild points before the change is written.
 * Prices, the absence limit and the attendance reward come from tables loaded once, when the
 * routes are added; the handlers hold copies of the table objects but only a reference to the
 * store.
 */
#include "guild_entry_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <array>
#include <utility>
#include <vector>

#include "guild_entry_generated.h"
#include "guild_entry_store.h"
#include "guild_found_routes.h"
#include "guild_found_store.h"
#include "guild_generated.h"
#include "guild_member_generated.h"
#include "guild_member_store.h"
#include "guild_name_rule.h"
#include "guild_store.h"
#include "player_route.h"
#include "route_body.h"
#include "table_rewards.h"
#include "table_rows.h"
#include "town_rewards.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using player_route::playerBody;
using EntryRoutes = GuildEntryRoutes;

constexpr std::int64_t kEntryMasterGrade = 0;
// Grades count downward in rank from the master's 0, and this is the last number that still counts
// as membership: a stored grade of 7 is treated like having no guild.
constexpr std::int64_t kEntryLowestMember = 6;
constexpr int kAttendanceRewardSlots = 3;

// Guild 0 means no guild. The default grade is 0, the same number as the master's, so member has
// to be tested before the grade is given any meaning.
struct EntryRequester {
    std::uint32_t guild = 0;
    std::int64_t grade = 0;
    bool member = false;
};

EntryRequester entryRequester(PlayerStore& players, std::uint32_t user) {
    const GuildStore::Membership membership = GuildStore::membership(players, user);
    return {membership.guild, membership.grade, membership.guild != 0 && membership.grade <= kEntryLowestMember};
}

// The rewards are paid while the reply is being built, and before its table is created, because
// FlatBuffers needs nested objects finished before the table that refers to them. Refusals pass an
// empty list.
RouteReply attendReply(std::uint8_t result, PlayerStore& players, std::uint32_t user,
                       const std::vector<TownStore::Reward>& rewards, std::int32_t wait) {
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        const auto paid = town_rewards::payAll(fbb, players, user, rewards);
        return proto::Createproto_attendanceGuildReply(fbb, paid, wait, result);
    });
}

Route attendanceRoute(const TableRows& rewards, PlayerStore& players, const ServerClock& clock) {
    return playerBody<proto::proto_attendanceGuild>(
        "v0/guild/attendanceGuild", "proto_attendanceGuild",
        [&players, rewards, clock](const proto::proto_attendanceGuild& body, std::uint32_t user) {
            const EntryRequester me = entryRequester(players, user);
            const std::int64_t now = clock();
            if (!me.member || me.guild != body.guild_index()) return attendReply(EntryRoutes::kRefused, players, user, {}, 0);
            // A wait above 0 means today is already marked; the reply then carries the seconds
            // until the next attendance instead of a reward.
            if (std::int32_t wait = GuildEntryStore::attendWait(players, user, now); wait > 0)
                return attendReply(EntryRoutes::kAttended, players, user, {}, wait);
            // The day is marked before the reward is paid, so a mark that cannot be written pays
            // nothing.
            if (!GuildEntryStore::markAttended(players, user, now))
                return attendReply(EntryRoutes::kRefused, players, user, {}, 0);
            // Only the table's first row is used, whatever the day. With an empty table the
            // attendance still counts and is answered as done, without rewards.
            const rapidjson::Value* row = rewards.first();
            const std::vector<TownStore::Reward> paid =
                row != nullptr ? table_rewards::rewardsOf(*row, 1, kAttendanceRewardSlots) : std::vector<TownStore::Reward>();
            // The wait is worked out again here because the mark has just been set: the earlier
            // call gave 0, this one gives the seconds to the next day.
            return attendReply(EntryRoutes::kDone, players, user, paid, GuildEntryStore::attendWait(players, user, now));
        });
}

RouteReply editReply(std::int32_t result) {
    return route_body::built(
        [result](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_guildEditReply(fbb, result); });
}

// The master of the body's guild, with the price in guild points taken; else the refusal's code.
std::int32_t masterPays(PlayerStore& players, std::uint32_t user, std::uint32_t guild, std::int64_t price) {
    const EntryRequester me = entryRequester(players, user);
    if (!me.member || me.guild != guild || me.grade != kEntryMasterGrade) return EntryRoutes::kEditNotMaster;
    // Points are taken only after the master check, so a refusal for rank or guild costs nothing.
    // kEditDone therefore tells the caller that the price has been paid and the change may be
    // written.
    if (!GuildEntryStore::chargePoints(players, guild, price)) return EntryRoutes::kEditPointsShort;
    return EntryRoutes::kEditDone;
}

Route updateEmblemRoute(const TableRows& settings, PlayerStore& players) {
    return playerBody<proto::proto_updateGuildEmblem>(
        "v0/guild/updateGuildEmblem", "proto_updateGuildEmblem",
        [&players, settings](const proto::proto_updateGuildEmblem& body, std::uint32_t user) {
            // The emblem is checked before the payment, so a combination that is not allowed costs
            // the guild nothing.
            if (!GuildFoundRoutes::emblemAllowed(body.logo_edge(), body.logo_background(), body.logo_symbol()))
                return editReply(EntryRoutes::kEditBadValue);
            const std::array<std::int64_t, 3> emblem{body.logo_edge(), body.logo_background(), body.logo_symbol()};
            const std::int32_t paid =
                masterPays(players, user, body.guild_index(), settings.setting("remark_company_price", 0));
            if (paid != EntryRoutes::kEditDone) return editReply(paid);
            if (!GuildEntryStore::setEmblem(players, body.guild_index(), emblem)) return editReply(EntryRoutes::kEditBadValue);
            return editReply(EntryRoutes::kEditDone);
        });
}

Route updateNameRoute(const TableRows& settings, PlayerStore& players) {
    return playerBody<proto::proto_updateGuildName>(
        "v0/guild/updateGuildName", "proto_updateGuildName",
        [&players, settings](const proto::proto_updateGuildName& body, std::uint32_t user) {
            // An absent FlatBuffers string is a null pointer; it becomes an empty name and goes
            // through the name rule like any other.
            const std::string name = body.name() != nullptr ? body.name()->str() : std::string();
            if (!guild_name_rule::allowed(name)) return editReply(EntryRoutes::kEditBadName);
            // masterPays makes this check again. Doing it here first gives anyone but the master
            // kEditNotMaster even when the name is taken, and lets the name be looked up before
            // points are spent.
            const EntryRequester me = entryRequester(players, user);
            if (!me.member || me.guild != body.guild_index() || me.grade != kEntryMasterGrade)
                return editReply(EntryRoutes::kEditNotMaster);
            if (GuildFoundStore::nameTaken(players, name)) return editReply(EntryRoutes::kEditNameTaken);
            const std::int32_t paid =
                masterPays(players, user, body.guild_index(), settings.setting("rename_company_price", 0));
            if (paid != EntryRoutes::kEditDone) return editReply(paid);
            if (!GuildEntryStore::rename(players, body.guild_index(), name)) return editReply(EntryRoutes::kEditBadName);
            return editReply(EntryRoutes::kEditDone);
        });
}

RouteReply dismissalReply(std::uint8_t result) {
    return route_body::built(
        [result](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_guildResultReply(fbb, result); });
}

Route dismissMasterRoute(const TableRows& settings, PlayerStore& players, const ServerClock& clock) {
    return playerBody<proto::proto_dismissalGuildMaster>(
        "v0/guild/dismissalGuildMaster", "proto_dismissalGuildMaster",
        [&players, settings, clock](const proto::proto_dismissalGuildMaster& body, std::uint32_t user) {
            const EntryRequester me = entryRequester(players, user);
            // The master is turned away too: the request hands the place to the requester, who
            // must be another member of the same guild.
            if (!me.member || me.guild != body.guild_index() || me.grade == kEntryMasterGrade)
                return dismissalReply(EntryRoutes::kRefused);
            const std::int64_t away = GuildEntryStore::masterTime(players, me.guild, clock());
            // Both sides are in seconds. With a limit of 1000, an absence of 999 is refused and
            // one of 1000 passes. A master with no recorded log-out counts as 0 seconds away, so a
            // positive limit refuses.
            if (away < settings.setting("guild_master_time", 0)) return dismissalReply(EntryRoutes::kRefused);
            for (const GuildStore::Member& member : GuildStore::members(players, me.guild)) {
                // The first member with the master's grade settles the answer, whether or not the
                // handover succeeds; a list without a master falls through to the refusal below.
                if (member.grade != kEntryMasterGrade) continue;
                return dismissalReply(GuildMemberStore::handOver(players, member.user, user) ? EntryRoutes::kDone
                                                                                            : EntryRoutes::kRefused);
            }
            return dismissalReply(EntryRoutes::kRefused);
        });
}

}  // namespace

bool GuildEntryRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, const ServerClock& clock,
                           std::string& error) {
    const TableRows settings = TableRows::load(data, "setting");
    const TableRows rewards = TableRows::load(data, "guild_attendance");
    // The temporary vector lives until the loop ends, so each route can be moved out of it. A
    // refused route stops the loop and leaves the later ones unregistered.
    for (Route& route : std::vector<Route>{attendanceRoute(rewards, players, clock), updateEmblemRoute(settings, players),
                                           updateNameRoute(settings, players), dismissMasterRoute(settings, players, clock)}) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
