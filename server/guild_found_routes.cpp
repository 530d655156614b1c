/*
 * Turns player requests to found, browse and join guilds, or to withdraw an application, into
 * calls on the guild stores, and packs the outcomes into FlatBuffers replies. Each builder returns
 * one Route whose handler receives the user's number from playerBody or playerRead, and
 * GuildFoundRoutes::add loads the tables once and registers the routes. The founding handler
 * checks the request and the player first, then leaves payment and writes to
 * GuildFoundStore::found. The three listings share listReply and differ only in the store query
 * they run.
 */
#include "guild_found_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "guild_found_generated.h"
#include "guild_found_store.h"
#include "guild_generated.h"
#include "guild_member_generated.h"
#include "guild_member_store.h"
#include "guild_name_rule.h"
#include "guild_store.h"
#include "player_route.h"
#include "route_body.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using player_route::playerBody;
using player_route::playerRead;

// The emblem parts a founder may pick: edges, backgrounds and symbols from 1.
constexpr std::uint32_t kEdges = 16;
constexpr std::uint32_t kBackgrounds = 44;
constexpr std::uint32_t kSymbols = 72;

// Join types as GuildMemberStore::joinType returns them; joinGuildMember treats any other value as
// a closed guild.
constexpr std::int64_t kJoinOpen = 0;
constexpr std::int64_t kJoinByApproval = 1;
// Grades count down in rank from the master at 0: 6 is the lowest full member, 7 an applicant, 8 a
// rejected one. A test for a grade below 7 therefore picks the real members.
constexpr std::int64_t kNewMemberGrade = 6;
constexpr std::int64_t kRejectedGrade = 8;

// Both ends are included: with a count of 16, parts 1 and 16 pass while 0 and 17 fail.
bool inParts(std::uint32_t part, std::uint32_t count) { return part >= 1 && part <= count; }

}  // namespace

bool GuildFoundRoutes::emblemAllowed(std::uint32_t edge, std::uint32_t background, std::uint32_t symbol) {
    return inParts(edge, kEdges) && inParts(background, kBackgrounds) && inParts(symbol, kSymbols);
}

namespace {

// Looks for each word anywhere inside the name, byte for byte, so a banned word within a longer
// one also refuses the name, and a different letter case does not match. Rows without a string
// "text" are skipped.
bool holdsBannedWord(const TableRows& words, const std::string& name) {
    for (const rapidjson::Value& row : words.rows()) {
        if (!row.IsObject() || !row.HasMember("text") || !row["text"].IsString()) continue;
        const std::string word = row["text"].GetString();
        // find reports an empty word at position 0 of any name, so without this test one blank row
        // would refuse every founding.
        if (!word.empty() && name.find(word) != std::string::npos) return true;
    }
    return false;
}

// A refusal carries no gold.
RouteReply createReply(std::uint8_t result, std::uint32_t guild = 0,
                       flatbuffers::Optional<std::uint32_t> gold = flatbuffers::nullopt) {
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_createGuildReply(fbb, result, guild, gold);
    });
}

// The handler keeps its own copies of both tables, so they may go out of scope after registration;
// players is held by reference and must live on.
Route createGuild(const TableRows& settings, const TableRows& words, PlayerStore& players) {
    return playerBody<proto::proto_createGuild>(
        "v0/guild/createGuild", "proto_createGuild",
        [&players, settings, words](const proto::proto_createGuild& body, std::uint32_t user) {
            const std::string name = body.name() != nullptr ? body.name()->str() : std::string();
            // Name and emblem are judged from the request and the tables alone; the player store
            // is first read once both have passed.
            if (!guild_name_rule::allowed(name) || holdsBannedWord(words, name))
                return createReply(GuildFoundRoutes::kNameRefused);
            if (!GuildFoundRoutes::emblemAllowed(body.logo_edge(), body.logo_background(), body.logo_symbol()))
                return createReply(GuildFoundRoutes::kNotAllowed);
            const GuildStore::Membership member = GuildStore::membership(players, user);
            // A pending applicant (7) or a rejected one (8) has a guild number but is not in the
            // guild, so both may found. The store then turns that same member row into the
            // master's row.
            const bool inGuild = member.guild != 0 && member.grade < GuildFoundStore::kApplicantGrade;
            // A joinTime above zero means the re-join wait still stands, and it blocks founding
            // even for a player in no guild.
            if (inGuild || member.joinTime > 0) return createReply(GuildFoundRoutes::kNotAllowed);
            if (GuildFoundStore::nameTaken(players, name)) return createReply(GuildFoundRoutes::kNameTaken);
            const auto price = static_cast<std::uint32_t>(settings.setting("guild_price_make", 0));
            // Gold is not compared here: the store checks and takes it in a single statement. An
            // empty result, whether from short gold or a failed write, is answered as kGoldShort.
            const std::optional<GuildFoundStore::Founded> founded = GuildFoundStore::found(
                players, user, name, {body.logo_edge(), body.logo_background(), body.logo_symbol()}, price);
            if (!founded) return createReply(GuildFoundRoutes::kGoldShort);
            return createReply(GuildFoundRoutes::kFounded, founded->guild, founded->gold);
        });
}

// An empty vector still gives a valid reply with an empty list, which is also what a listing whose
// query could not be prepared returns.
RouteReply listReply(const std::vector<GuildFoundStore::Listed>& guilds) {
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        std::vector<flatbuffers::Offset<proto::proto_guildListElement>> elements;
        for (const GuildFoundStore::Listed& guild : guilds) {
            // The store's 64-bit numbers are narrowed to the 32-bit fields of the message. Each
            // element is finished in the builder before the reply table is started, as FlatBuffers
            // does not allow nested building.
            elements.push_back(proto::Createproto_guildListElementDirect(
                fbb, static_cast<std::int32_t>(guild.index), guild.name.c_str(), static_cast<std::uint32_t>(guild.exp),
                static_cast<std::int32_t>(guild.members), static_cast<std::int32_t>(guild.memberMax),
                static_cast<std::int32_t>(guild.emblem.edge), static_cast<std::int32_t>(guild.emblem.background),
                static_cast<std::int32_t>(guild.emblem.symbol), static_cast<std::int32_t>(guild.joinType),
                guild.applied ? 1 : 0));
        }
        return proto::Createproto_readGuildListReplyDirect(fbb, &elements);
    });
}

Route recommendGuild(PlayerStore& players) {
    return playerRead("v0/guild/recommendGuild", [&players](const RouteRequest&, std::uint32_t user) {
        return listReply(GuildFoundStore::withRoom(players, user));
    });
}

Route searchGuild(PlayerStore& players) {
    return playerRead(
        "v0/guild/searchGuild",
        [&players](const RouteRequest& request, std::uint32_t user) {
            // The search text is the second route parameter, so the handler relies on at least two
            // being present.
            return listReply(GuildFoundStore::named(players, user, request.parameters[1]));
        },
        2);
}

Route guildApplications(PlayerStore& players) {
    return playerRead("v0/guild/apply", [&players](const RouteRequest&, std::uint32_t user) {
        return listReply(GuildFoundStore::appliedBy(players, user));
    });
}

Route cancelGuildMember(PlayerStore& players) {
    return playerBody<proto::proto_cancelGuildMember>(
        "v0/guild/cancelGuildMember", "proto_cancelGuildMember",
        [&players](const proto::proto_cancelGuildMember& body, std::uint32_t user) {
            // Only a row of grade 7 is withdrawn, so a full member cannot leave a guild through
            // this route. Success is sent as kFounded, whose value 0 serves as the general success
            // code.
            const bool withdrawn = GuildFoundStore::withdraw(players, user, body.guild_index());
            return route_body::built([withdrawn](flatbuffers::FlatBufferBuilder& fbb) {
                return proto::Createproto_cancelGuildMemberReply(
                    fbb, withdrawn ? GuildFoundRoutes::kFounded : GuildFoundRoutes::kNoApplication);
            });
        });
}

RouteReply joinReply(std::uint8_t result) {
    return route_body::built(
        [result](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_guildResultReply(fbb, result); });
}

// A player in no guild and with no application asks to join: an open guild takes the player at
// once as its lowest member, one by approval files an application, a closed or full one refuses.
Route joinGuildMember(PlayerStore& players) {
    return playerBody<proto::proto_joinGuildMember>(
        "v0/guild/joinGuildMember", "proto_joinGuildMember",
        [&players](const proto::proto_joinGuildMember& body, std::uint32_t user) {
            const GuildStore::Membership member = GuildStore::membership(players, user);
            const std::string name = GuildStore::name(players, body.guild_index());
            // An applicant counts as bound and must withdraw before asking elsewhere, whereas a
            // rejected player may apply again at once.
            const bool bound = member.guild != 0 && member.grade != kRejectedGrade;
            // The empty name stands for a guild that does not exist, so no member row is made for
            // an unknown number.
            if (bound || member.joinTime > 0 || body.guild_index() == 0 || name.empty())
                return joinReply(GuildFoundRoutes::kNotAllowed);
            std::int64_t members = 0;
            // Applicants and rejected players are left out, so 30 members fill a guild but 29
            // members with 5 applicants still leave one place.
            for (const GuildStore::Member& one : GuildStore::members(players, body.guild_index()))
                if (one.grade < GuildFoundStore::kApplicantGrade) ++members;
            if (members >= GuildFoundStore::kDefaultMemberMax) return joinReply(GuildFoundRoutes::kGuildFull);
            // The room check has already run, so a full guild answers kGuildFull whatever its join
            // type.
            switch (GuildMemberStore::joinType(players, body.guild_index())) {
                case kJoinOpen:
                    return joinReply(GuildStore::join(players, user, body.guild_index(), kNewMemberGrade, name)
                                         ? GuildFoundRoutes::kJoinedAtOnce
                                         : GuildFoundRoutes::kNotAllowed);
                case kJoinByApproval:
                    return joinReply(
                        GuildStore::join(players, user, body.guild_index(), GuildFoundStore::kApplicantGrade, name)
                            ? GuildFoundRoutes::kFounded
                            : GuildFoundRoutes::kNotAllowed);
                default:
                    return joinReply(GuildFoundRoutes::kNotAllowed);
            }
        });
}

}  // namespace

bool GuildFoundRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    const TableRows settings = TableRows::load(data, "setting");
    const TableRows words = TableRows::load(data, "check_string");
    for (Route& route : std::vector<Route>{createGuild(settings, words, players), recommendGuild(players),
                                           searchGuild(players), guildApplications(players), cancelGuildMember(players),
                                           joinGuildMember(players)}) {
        // Stops at the first route the table refuses, with error passed through to the caller;
        // routes added before it are not taken out again.
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
