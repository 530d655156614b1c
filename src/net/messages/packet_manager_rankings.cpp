/*
 * Sends the ranking reads and, for the arenas and the unlucky event, copies the player's own
 * standing from the reply into UserInfo. Current and previous seasons go to separate fields,
 * arenaStanding and arenaPrevStanding, so reading one leaves the other intact. The pet dungeon,
 * guild raid and guild member reads store nothing and pass the reply through. Where a standing is
 * stored, that happens before the callback runs, so the screen finds it up to date. The ranked
 * rows themselves are not kept here; the callback has to take them from the reply body.
 */
#include "net/messages/packet_manager_rankings.h"

#include <string>
#include <utility>

#include "data/guild/info_guild.h"
#include "ranking_generated.h"
#include "state/user_info.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;

// These three index the rank, grade and point arrays of arenaStanding and arenaPrevStanding, so
// their values must match the order used wherever those arrays are read.
constexpr int kRankArena = 0;
constexpr int kGrandArena = 1;
constexpr int kGuildArena = 2;

constexpr Message<NoBody, proto::proto_arenaTopListReply> kArenaTopList{
    .name = "getUserArenaRankingTopList", .path = "v3/user/arenaRanking/getUserArenaRankingTopList",
    .method = HttpMethod::Get, .result = ResultKind::OneByte};
constexpr Message<NoBody, proto::proto_arenaSeasonTopListReply> kArenaPrevTopList{
    .name = "getUserArenaRankingPrevTopList", .path = "v0/user/arenaRanking/getUserArenaRankingPrevTopList",
    .method = HttpMethod::Get};
// Serves both seasons; the argument given by readGrandTopList selects which one.
constexpr Message<NoBody, proto::proto_arenaSeasonTopListReply> kGrandTopList{
    .name = "readUserArenaGrandAllRankingTopList", .path = "v1/user/arenaGrand/readUserArenaGrandAllRankingTopList",
    .method = HttpMethod::Get, .result = ResultKind::OneByte};
constexpr Message<NoBody, proto::proto_guildArenaRankListReply> kGuildArenaRankList{
    .name = "readArenaGuildRankList", .path = "v0/user/arenaGuild/readArenaGuildRankList", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_guildArenaRankListReply> kGuildArenaPrevRankList{
    .name = "readArenaGuildPrevRankList", .path = "v0/user/arenaGuild/readArenaGuildPrevRankList",
    .method = HttpMethod::Get};
// The four pet dungeon messages share one reply type, which lets readPetTopList choose between
// them with a single expression.
constexpr Message<NoBody, proto::proto_petTopListReply> kEggTopList{
    .name = "getUserPetEggDungeonTopList", .path = "v2/user/pet/getUserPetEggDungeonTopList",
    .method = HttpMethod::Get, .result = ResultKind::Int32};
constexpr Message<NoBody, proto::proto_petTopListReply> kEggPrevTopList{
    .name = "getUserPetEggDungeonPrevTopList", .path = "v2/user/pet/getUserPetEggDungeonPrevTopList",
    .method = HttpMethod::Get, .result = ResultKind::Int32};
constexpr Message<NoBody, proto::proto_petTopListReply> kCarrotTopList{
    .name = "getUserPetCarrotDungeonTopList", .path = "v2/user/pet/getUserPetCarrotDungeonTopList",
    .method = HttpMethod::Get, .result = ResultKind::Int32};
// The previous carrot list's result is not tested: its rows are made whatever it says.
constexpr Message<NoBody, proto::proto_petTopListReply> kCarrotPrevTopList{
    .name = "getUserPetCarrotDungeonPrevTopList", .path = "v2/user/pet/getUserPetCarrotDungeonPrevTopList",
    .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_guildRaidRankingReply> kGuildRaidRanking{
    .name = "readGuildRaidRanking", .path = "v1/user/dungeon/guildraid/ranking", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_unluckyRankingReply> kUnluckyRanking{
    .name = "unluckyRankingList", .path = "v0/user/event/unluckyRankingList", .method = HttpMethod::Get,
    .result = ResultKind::Int32};
constexpr Message<NoBody, proto::proto_readGuildMemberArenaInfoListReply> kGuildMemberArenaInfo{
    .name = "readGuildMemberArenaInfoList", .path = "v1/user/arenaGuild/readGuildMemberArenaInfoList",
    .method = HttpMethod::Get};

// The guild index as a request argument. The guild info is dereferenced without a test, so the
// reads that use this may only be called while the player has a guild record.
std::string ownGuild() { return std::to_string(UserInfo::getInstance().getGuildInfo()->getIdx()); }

}  // namespace

// Keeps only the rank; the rank arena's grade and point in arenaStanding are left as they were.
void PacketManager::Rankings::readArenaTopList(ReplyCallback callback, const Failed& failed) {
    sendForUser(
        kArenaTopList,
        [callback = std::move(callback)](const VerifiedReply<proto::proto_arenaTopListReply>& reply) {
            UserInfo::getInstance().arenaStanding.rank[kRankArena] = reply->rank();
            callBack(callback, reply.body());
        },
        failed);
}

// Keeps only last season's score, stored as the point value. The previous rank is not written
// here, so a screen that needs it must look in the reply.
void PacketManager::Rankings::readArenaPrevTopList(ReplyCallback callback, const Failed& failed) {
    sendForUser(
        kArenaPrevTopList,
        [callback = std::move(callback)](const VerifiedReply<proto::proto_arenaSeasonTopListReply>& reply) {
            UserInfo::getInstance().arenaPrevStanding.point[kRankArena] = reply->score();
            callBack(callback, reply.body());
        },
        failed);
}

void PacketManager::Rankings::readGrandTopList(bool current, ReplyCallback callback, const Failed& failed) {
    // The grand arena names its current season "1" and the previous one "0".
    sendForUser(
        kGrandTopList, {current ? "1" : "0"},
        [current, callback = std::move(callback)](const VerifiedReply<proto::proto_arenaSeasonTopListReply>& reply) {
            UserInfo& user = UserInfo::getInstance();
            // The current season stores the rank alone, while the previous one stores rank and
            // score. A rank of 12 read with `current` true lands in arenaStanding.rank[1] and
            // leaves arenaPrevStanding untouched.
            if (current) {
                user.arenaStanding.rank[kGrandArena] = reply->rank();
            } else {
                user.arenaPrevStanding.rank[kGrandArena] = reply->rank();
                user.arenaPrevStanding.point[kGrandArena] = reply->score();
            }
            callBack(callback, reply.body());
        },
        failed);
}

// Unlike the grand arena, the two seasons have separate messages. Both take the guild index and
// share a reply type, so one handler serves them.
void PacketManager::Rankings::readGuildArenaRankList(bool previous, ReplyCallback callback, const Failed& failed) {
    send(
        previous ? kGuildArenaPrevRankList : kGuildArenaRankList, {ownGuild()},
        [previous, callback = std::move(callback)](const VerifiedReply<proto::proto_guildArenaRankListReply>& reply) {
            UserInfo& user = UserInfo::getInstance();
            // `previous` is captured by value because the handler runs after this call has
            // returned. It must agree with the message chosen above, or last season's standing
            // would overwrite the current one.
            if (previous) {
                user.arenaPrevStanding.grade[kGuildArena] = reply->grade();
                user.arenaPrevStanding.rank[kGuildArena] = reply->rank();
                user.arenaPrevStanding.point[kGuildArena] = reply->point();
            } else {
                user.arenaStanding.grade[kGuildArena] = reply->grade();
                user.arenaStanding.rank[kGuildArena] = reply->rank();
                user.arenaStanding.point[kGuildArena] = reply->point();
            }
            callBack(callback, reply.body());
        },
        failed);
}

void PacketManager::Rankings::readPetTopList(bool carrot, bool previous, ReplyCallback callback, const Failed& failed) {
    // The four messages have the same type, so the expression yields a reference to one of the
    // constants and copies nothing. With carrot true and previous false it picks kCarrotTopList;
    // with both false, kEggTopList.
    const auto& message = carrot ? (previous ? kCarrotPrevTopList : kCarrotTopList)
                                 : (previous ? kEggPrevTopList : kEggTopList);
    send(message, {}, passThrough<proto::proto_petTopListReply>(std::move(callback)), failed);
}

// Needs the player's guild record, through ownGuild, and stores nothing from the reply.
void PacketManager::Rankings::readGuildRaidRanking(ReplyCallback callback, const Failed& failed) {
    send(kGuildRaidRanking, {ownGuild()}, passThrough<proto::proto_guildRaidRankingReply>(std::move(callback)), failed);
}

void PacketManager::Rankings::readUnluckyRanking(ReplyCallback callback, const Failed& failed) {
    sendForUser(
        kUnluckyRanking,
        [callback = std::move(callback)](const VerifiedReply<proto::proto_unluckyRankingReply>& reply) {
            // A failed result keeps the rank and score of the last successful read. The callback
            // still runs, so the receiver has to check the result itself.
            if (reply.succeeded()) {
                UserInfo& user = UserInfo::getInstance();
                user.unluckyEventRank = reply->rank();
                user.unluckyEventScore = reply->score();
            }
            callBack(callback, reply.body());
        },
        failed);
}

// The arguments are positional: the guild index comes first, then the player's own user index.
void PacketManager::Rankings::readGuildMemberArenaInfoList(ReplyCallback callback, const Failed& failed) {
    send(kGuildMemberArenaInfo, {ownGuild(), std::to_string(UserInfo::getInstance().getUserIdx())},
         passThrough<proto::proto_readGuildMemberArenaInfoListReply>(std::move(callback)), failed);
}
