/*
 * Builds the guild member routes and hands them to the route table. Handlers capture the player
 * store by reference and look the requester's guild and grade up anew on each request, so a change
 * of grade counts from the next request on. The write handlers share one path: resolve the
 * requester, compare their guild with the one in the body, check grades and limits, then make the
 * store change and turn its bool into a result code. Memos and donations are also held to once a
 * day by day marks in the counter store, written only after the action has passed its checks.
 */
#include "guild_member_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "counter_store.h"
#include "gem_purse.h"
#include "guild_entry_store.h"
#include "guild_generated.h"
#include "guild_member_generated.h"
#include "guild_member_store.h"
#include "guild_store.h"
#include "log_out_routes.h"
#include "player_route.h"
#include "route_body.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using player_route::playerBody;
using player_route::playerRead;
using Store = GuildMemberStore;
using Routes = GuildMemberRoutes;

// Grades are ranks in which the smaller number stands higher, so the checks below compare them
// with <= and >. Renumbering them would change who may do what, and the store's SQL also writes 0,
// 2 and 6 as literals.
constexpr std::int64_t kMaster = 0;
constexpr std::int64_t kSubMaster = 1;
// Grades 0 to 6 are members. Grades 7 and 8 also sit on rows tied to a guild, but they give no
// member rights.
constexpr std::int64_t kLowestMember = 6;
constexpr std::int64_t kApplicant = 7;
constexpr std::int64_t kRejected = 8;
// One past the highest join type accepted: 0, 1 and 2 pass, 3 is refused.
constexpr std::int64_t kJoinTypes = 3;
// Only reported to the reader in the guild information. The store writes the same 30 into
// member_max when it creates a details row.
constexpr std::int32_t kMemberMax = 30;
// The day (counted from 1970, plus one) of the player's last memo, gem and advert donation.
constexpr const char* kMemoDay = "guild_memo_day";
constexpr const char* kDonateDay = "guild_donate_day";
// Kept apart from the gem donation's mark, so a player can make one donation of each kind on the
// same day.
constexpr const char* kDonateAdsDay = "guild_donate_ads_day";

// The requester's standing as the store has it, never as the body claims it. guild can be set
// while member is false, as for an applicant, so handlers must test member and not just guild.
struct Requester {
    std::uint32_t guild = 0;
    std::int64_t grade = 0;
    bool member = false;
};

// Guild 0 stands for no guild. A player with guild 12 and grade 7 comes back with guild 12 but
// member false, and so fails each check that needs a member.
Requester requesterOf(PlayerStore& players, std::uint32_t user) {
    const GuildStore::Membership membership = GuildStore::membership(players, user);
    return {membership.guild, membership.grade, membership.guild != 0 && membership.grade <= kLowestMember};
}

// True for the master and the sub-master only. The member test comes first because a player
// without a guild may carry any grade value, even 0, which would otherwise read as master.
bool manages(const Requester& requester) { return requester.member && requester.grade <= kSubMaster; }

RouteReply resultReply(std::uint8_t result) {
    return route_body::built(
        [result](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_guildResultReply(fbb, result); });
}

RouteReply refused() { return resultReply(Routes::kRefused); }

// At most `most` characters (UTF-8 code points), never cutting one.
std::string capped(const flatbuffers::String* text, std::size_t most) {
    // A field left out of the body arrives as a null pointer and is treated as empty text.
    const std::string whole = text != nullptr ? text->str() : std::string();
    std::size_t count = 0;
    for (std::size_t at = 0; at < whole.size(); ++at) {
        // Bytes of the form 10xxxxxx continue a character, so they are not counted and are never a
        // place to cut.
        if ((static_cast<unsigned char>(whole[at]) & 0xC0) == 0x80) continue;
        // The cut falls on the first byte of the character after the last allowed one. With most =
        // 2 and the bytes 61 C3 A9 62, the lead bytes at 0 and 1 raise count to 2, the byte at 2
        // is skipped, and the one at 3 returns the first three bytes. Text of exactly `most`
        // characters never gets here and is returned whole.
        if (count++ == most) return whole.substr(0, at);
    }
    return whole;
}

// The plus one keeps a real mark different from 0, as day 0 gives 1. The same function must write
// and compare the marks, or a wait would never match.
std::int64_t dayMark(std::int64_t now) { return server_clock::dayOf(now) + 1; }

// Seconds until a once-a-day action is open again; 0 when it is open.
std::int32_t waitOf(CounterStore& counters, std::uint32_t user, const char* kind, std::int64_t now) {
    // Only a mark equal to today's blocks, so nothing has to be reset at midnight: a mark of 20001
    // blocks during day 20000 and no longer matches once dayMark gives 20002.
    if (counters.value(user, kind, 0) != dayMark(now)) return 0;
    return static_cast<std::int32_t>(server_clock::secondsToNextDay(now));
}

Route readGuild(PlayerStore& players, const ServerClock& clock) {
    // The handler outlives this call, so it takes its own copy of counters, and the lambda is
    // mutable so that it can call non-const methods on that copy.
    CounterStore counters(players);
    return playerRead("v3/guild", [&players, counters, clock](const RouteRequest&, std::uint32_t user) mutable {
        const GuildStore::Membership member = GuildStore::membership(players, user);
        const std::int64_t now = clock();
        // Tests the guild alone, so an applicant gets the real invested points and waits too.
        // Without a guild they are all sent as 0 and not looked up.
        const bool in = member.guild != 0;
        return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_readGuildReply(
                fbb, static_cast<std::int32_t>(member.guild), static_cast<std::int32_t>(member.joinTime),
                static_cast<std::int32_t>(member.grade),
                in ? static_cast<std::int32_t>(GuildEntryStore::investedToday(players, user, now)) : 0,
                in ? waitOf(counters, user, kMemoDay, now) : 0, in ? GuildEntryStore::attendWait(players, user, now) : 0,
                in ? waitOf(counters, user, kDonateDay, now) : 0, in ? waitOf(counters, user, kDonateAdsDay, now) : 0);
        });
    });
}

// Gives nothing both when the path has too few parameters and when the one at that place is not a
// decimal number, so callers handle the two alike.
std::optional<std::uint32_t> pathNumber(const RouteRequest& request, std::size_t at) {
    return at < request.parameters.size() ? route_body::decimal(request.parameters[at]) : std::nullopt;
}

// A read of one guild by the path's index, for any requester.
template <class Answer>
Route guildRead(const char* path, Answer answer) {
    return {"GET", path, "",
            [answer](const RouteRequest& request) mutable -> std::optional<RouteReply> {
                const std::optional<std::uint32_t> guild = pathNumber(request, 0);
                if (!guild) return RouteReply::text(400, "a path parameter is not a number");
                // A request without a known requester is still answered, with 0 as the reader.
                // Handlers that need a member must check that for themselves, as readMemos does.
                return answer(*guild, player_route::requesterOf(request).value_or(0));
            },
            1, 1};
}

Route readGuildInfo(PlayerStore& players, const ServerClock& clock) {
    return guildRead("v2/guild/info", [&players, clock](std::uint32_t guild, std::uint32_t) {
        const std::string name = GuildStore::name(players, guild);
        std::string master;
        std::int32_t members = 0;
        for (const GuildStore::Member& member : GuildStore::members(players, guild)) {
            // The name stays empty if no listed row has grade 0.
            if (member.grade == kMaster) master = member.nickname;
            // The list can hold applicants and rejected players as well, who must not count
            // towards the member number shown next to kMemberMax.
            if (member.grade <= kLowestMember) ++members;
        }
        // All values are read before the reply is built, so the builder callback only formats
        // them.
        const std::string notice = Store::notice(players, guild);
        const auto joinType = static_cast<std::int32_t>(Store::joinType(players, guild));
        const std::array<std::int64_t, 3> emblem = GuildEntryStore::emblem(players, guild);
        const auto points = static_cast<std::int32_t>(GuildEntryStore::points(players, guild));
        const std::int32_t masterTime = GuildEntryStore::masterTime(players, guild, clock());
        return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_readGuildInfoReplyDirect(
                fbb, name.c_str(), master.c_str(), 0, points, members, kMemberMax, notice.c_str(),
                static_cast<std::int32_t>(emblem[0]), static_cast<std::int32_t>(emblem[1]),
                static_cast<std::int32_t>(emblem[2]), 0, joinType, masterTime);
        });
    });
}

Route readGuildMembers(PlayerStore& players, const ServerClock& clock) {
    CounterStore counters(players);
    return guildRead("v2/guild/member", [&players, counters, clock](std::uint32_t guild, std::uint32_t reader) mutable {
        // Guild 0 means no guild, so it gets an empty list without asking the store.
        const std::vector<GuildStore::Member> members =
            guild == 0 ? std::vector<GuildStore::Member>() : GuildStore::members(players, guild);
        const std::int64_t now = clock();
        return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_guildMember>> list;
            for (const GuildStore::Member& member : members) {
                const Store::Stats stats = Store::stats(players, member.user);
                // The reader is online; the others were last seen at their last log-out report.
                const std::int64_t seen = counters.value(member.user, LogOutRoutes::kLogOutTime, 0, 0);
                // 0 is kept for the reader and for players with no log-out report. Everyone else
                // gets at least 1, so a log-out in this very second, or a stored time ahead of the
                // clock, does not look like being online: now 1000 and seen 1000 gives 1, seen 400
                // gives 600.
                const std::int64_t away = member.user == reader || seen == 0 ? 0 : std::max<std::int64_t>(1, now - seen);
                list.push_back(proto::Createproto_guildMemberDirect(
                    fbb, static_cast<std::int32_t>(member.user), member.nickname.c_str(), 1, 0,
                    static_cast<std::int32_t>(stats.attend), static_cast<std::int32_t>(stats.weekAttend),
                    static_cast<std::int32_t>(stats.contribution), static_cast<std::int32_t>(stats.donate),
                    static_cast<std::int32_t>(stats.weekContribution), static_cast<std::int32_t>(stats.weekDonate),
                    static_cast<std::int32_t>(stats.invest), static_cast<std::int32_t>(stats.weekInvest),
                    static_cast<proto::E_Guild_Member_Grade>(member.grade), static_cast<std::int32_t>(away)));
            }
            return proto::Createproto_readGuildMemberReplyDirect(fbb, &list);
        });
    });
}

Route updateNotice(PlayerStore& players) {
    return playerBody<proto::proto_updateGuildNotify>(
        "v0/guild/updateGuildNotify", "proto_updateGuildNotify",
        [&players](const proto::proto_updateGuildNotify& body, std::uint32_t user) {
            const Requester me = requesterOf(players, user);
            // Only the master may write the notice; the sub-master may not, unlike with the join
            // type.
            if (!me.member || me.grade != kMaster || me.guild != body.guild_index()) return refused();
            // Text that is too long is shortened to the limit instead of refused, and an empty
            // notice is accepted, which clears the old one.
            return resultReply(Store::setNotice(players, me.guild, capped(body.notice(), Routes::kNoticeLength))
                                   ? Routes::kDone
                                   : Routes::kRefused);
        });
}

// Used to keep a guild at one sub-master: updateGrade asks this before it gives out grade 1.
bool subMasterListed(PlayerStore& players, std::uint32_t guild) {
    for (const GuildStore::Member& member : GuildStore::members(players, guild))
        if (member.grade == kSubMaster) return true;
    return false;
}

Route updateGrade(PlayerStore& players) {
    return playerBody<proto::proto_updateGuildMemberGrade>(
        "v0/guild/updateGuildMemberGrade", "proto_updateGuildMemberGrade",
        [&players](const proto::proto_updateGuildMemberGrade& body, std::uint32_t user) {
            const Requester me = requesterOf(players, user);
            // Nobody changes their own grade here, so the master cannot step down and leave the
            // guild without one; that goes through updateMaster.
            if (!manages(me) || me.guild != body.guild_index() || body.user_index() == user) return refused();
            const std::optional<std::int64_t> target = Store::gradeIn(players, me.guild, body.user_index());
            const auto grade = static_cast<std::int64_t>(body.grade());
            // The target must have a row in the requester's own guild. The master's grade is out
            // of reach for a sub-master, and a rejected row cannot be brought back.
            if (!target || *target == kMaster || *target == kRejected) return refused();
            // An applicant has just two ways on: grade 6 accepts them as the lowest member, grade
            // 8 turns them down. An applicant cannot be raised straight to a higher grade.
            if (*target == kApplicant) {
                if (grade == kLowestMember) return resultReply(Store::setGrade(players, body.user_index(), grade) ? Routes::kDone : Routes::kRefused);
                // Rejecting deletes the row instead of storing grade 8, so the player no longer
                // belongs to any guild.
                if (grade == kRejected) return resultReply(Store::remove(players, body.user_index()) ? Routes::kDone : Routes::kRefused);
                return refused();
            }
            // For someone who is already a member, only 1 to 6 may be set. Grade 0 would make a
            // second master, and 7 or 8 would turn a member back into an applicant or a rejected
            // one.
            if (grade < kSubMaster || grade > kLowestMember) return refused();
            // The place must be free first, so replacing a sub-master takes two requests: lower
            // the old one, then raise the new one. Setting grade 1 on the present sub-master is
            // refused as well.
            if (grade == kSubMaster && subMasterListed(players, me.guild)) return refused();
            return resultReply(Store::setGrade(players, body.user_index(), grade) ? Routes::kDone : Routes::kRefused);
        });
}

Route updateMaster(PlayerStore& players) {
    return playerBody<proto::proto_updateGuildMaster>(
        "v0/guild/updateGuildMaster", "proto_updateGuildMaster",
        [&players](const proto::proto_updateGuildMaster& body, std::uint32_t user) {
            const Requester me = requesterOf(players, user);
            if (!me.member || me.grade != kMaster || me.guild != body.guild_index() || body.user_index() == user)
                return refused();
            const std::optional<std::int64_t> heir = Store::gradeIn(players, me.guild, body.user_index());
            // The heir must already be a member of this guild, with grade 1 to 6. An applicant at
            // 7 has to be accepted first.
            if (!heir || *heir < kSubMaster || *heir > kLowestMember) return refused();
            // The store changes both rows together: the heir gets grade 0 and the old master grade
            // 2.
            return resultReply(Store::handOver(players, user, body.user_index()) ? Routes::kDone : Routes::kRefused);
        });
}

Route leaveMember(PlayerStore& players) {
    return playerBody<proto::proto_leaveGuildMember>(
        "v0/guild/leaveGuildMember", "proto_leaveGuildMember",
        [&players](const proto::proto_leaveGuildMember& body, std::uint32_t user) {
            const Requester me = requesterOf(players, user);
            if (!me.member || me.guild != body.guild_index()) return refused();
            // One route serves both leaving and expelling; naming oneself means leaving, which
            // needs no rank.
            if (body.user_index() == user) {
                // The master dissolves instead.
                if (me.grade == kMaster) return refused();
                return resultReply(Store::remove(players, user) ? Routes::kDone : Routes::kRefused);
            }
            const std::optional<std::int64_t> target = Store::gradeIn(players, me.guild, body.user_index());
            // Expelling needs a manager and a target ranked strictly lower. A sub-master at 1 can
            // remove grades 2 and up, applicants included, but not the master at 0 or another 1.
            if (!manages(me) || !target || *target <= me.grade) return refused();
            return resultReply(Store::remove(players, body.user_index()) ? Routes::kDone : Routes::kRefused);
        });
}

Route updateJoinType(PlayerStore& players) {
    return playerBody<proto::proto_updateGuildJoinType>(
        "v0/guild/updateGuildJoinType", "proto_updateGuildJoinType",
        [&players](const proto::proto_updateGuildJoinType& body, std::uint32_t user) {
            const Requester me = requesterOf(players, user);
            if (!manages(me) || me.guild != body.guild_index() || body.join_type() >= kJoinTypes) return refused();
            return resultReply(Store::setJoinType(players, me.guild, body.join_type()) ? Routes::kDone : Routes::kRefused);
        });
}

Route readMemos(PlayerStore& players) {
    return guildRead("v0/guild/memo", [&players](std::uint32_t guild, std::uint32_t reader) -> RouteReply {
        const Requester me = requesterOf(players, reader);
        // A read has no result code to carry a refusal, so outsiders and applicants get a 403
        // here, where the write routes answer kRefused.
        if (!me.member || me.guild != guild) return RouteReply::text(403, "the path names another guild");
        const std::vector<Store::Memo> memos = Store::memos(players, guild);
        return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_guildMemo>> list;
            for (const Store::Memo& memo : memos)
                list.push_back(proto::Createproto_guildMemoDirect(
                    fbb, static_cast<std::int32_t>(memo.index), memo.writerName.c_str(), 0,
                    static_cast<std::uint8_t>(memo.writerGrade), memo.text.c_str(), memo.written.c_str()));
            return proto::Createproto_readGuildMemoReplyDirect(fbb, &list);
        });
    });
}

std::string writtenText(std::int64_t now) {
    const std::time_t seconds = static_cast<std::time_t>(now);
    std::tm utc{};
    // UTC keeps the text independent of the server's time zone; a time of 0 gives 1970-01-01
    // 00:00. The text takes 16 characters and the closing null for four-digit years, well within
    // the buffer.
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &utc);
    return text;
}

Route registMemo(PlayerStore& players, const ServerClock& clock) {
    CounterStore counters(players);
    return playerBody<proto::proto_registGuildMemo>(
        "v0/guild/registGuildMemo", "proto_registGuildMemo",
        [&players, counters, clock](const proto::proto_registGuildMemo& body, std::uint32_t user) mutable {
            const Requester me = requesterOf(players, user);
            if (!me.member || me.guild != body.guild_index()) return refused();
            const std::int64_t now = clock();
            // Checked before the text, so a second memo on the same day answers kWaiting even if
            // its text is empty.
            if (waitOf(counters, user, kMemoDay, now) > 0) return resultReply(Routes::kWaiting);
            const std::string text = capped(body.text(), Routes::kMemoLength);
            if (text.empty() || !Store::addMemo(players, me.guild, user, text, writtenText(now))) return refused();
            // Set only once the memo is stored, so a refused or failed write does not use up the
            // day. Deleting the memo later does not clear the mark either.
            counters.set(user, kMemoDay, 0, dayMark(now));
            return resultReply(Routes::kDone);
        });
}

Route updateMemo(PlayerStore& players) {
    return playerBody<proto::proto_updateGuildMemo>(
        "v0/guild/updateGuildMemo", "proto_updateGuildMemo",
        [&players](const proto::proto_updateGuildMemo& body, std::uint32_t user) {
            const Requester me = requesterOf(players, user);
            if (!me.member || me.guild != body.guild_index()) return refused();
            // The lookup is limited to the requester's guild, while setMemoText goes by the memo
            // index alone. Skipping the lookup would let a request reach another guild's memos.
            const std::optional<Store::Memo> memo = Store::memo(players, me.guild, body.memo_index());
            const std::string text = capped(body.text(), Routes::kMemoLength);
            // Only the writer may change a memo, whatever the rank of others. The day's mark is
            // not touched, so edits are not limited to one a day.
            if (!memo || memo->writer != user || text.empty()) return refused();
            return resultReply(Store::setMemoText(players, memo->index, text) ? Routes::kDone : Routes::kRefused);
        });
}

Route deleteMemo(PlayerStore& players) {
    return playerBody<proto::proto_deleteGuildMemo>(
        "v0/guild/deleteGuildMemo", "proto_deleteGuildMemo",
        [&players](const proto::proto_deleteGuildMemo& body, std::uint32_t user) {
            const Requester me = requesterOf(players, user);
            if (!me.member || me.guild != body.guild_index()) return refused();
            const std::optional<Store::Memo> memo = Store::memo(players, me.guild, body.memo_index());
            // Unlike an edit, a deletion is also open to the master and the sub-master, for memos
            // of any writer in their guild.
            if (!memo || (memo->writer != user && !manages(me))) return refused();
            return resultReply(Store::deleteMemo(players, memo->index) ? Routes::kDone : Routes::kRefused);
        });
}

Route acceptQuest(const TableRows& settings, const TableRows& quests, PlayerStore& players) {
    return playerBody<proto::proto_acceptGuildQuest>(
        "v0/guild/acceptGuildQuest", "proto_acceptGuildQuest",
        [&players, settings, quests](const proto::proto_acceptGuildQuest& body, std::uint32_t user) {
            // Any member may accept, with no rank needed, but the quest must exist in the
            // guild_quest table.
            const Requester me = requesterOf(players, user);
            if (!me.member || me.guild != body.guild_index() || quests.first("idx", body.quest_index()) == nullptr)
                return refused();
            const std::vector<GuildStore::Quest> taken = GuildStore::quests(players, me.guild);
            for (const GuildStore::Quest& quest : taken)
                if (quest.index == body.quest_index()) return refused();
            // The count covers all quests the guild holds. With a setting of 3, a guild holding 2
            // may take one more and one holding 3 is refused; a setting of 0 refuses every accept.
            if (static_cast<std::int64_t>(taken.size()) >= settings.setting("guild_quest_maxcount", 0)) return refused();
            const bool added = GuildStore::addQuest(players, me.guild, {static_cast<std::int64_t>(body.quest_index()), 0, false});
            return resultReply(added ? Routes::kDone : Routes::kRefused);
        });
}

// The defaults suit a refusal, which carries neither a gem balance nor a wait. A successful
// donation passes both.
RouteReply donateReply(std::uint8_t result, flatbuffers::Optional<std::int32_t> gems = flatbuffers::nullopt,
                       std::int32_t wait = 0) {
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        const std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> none;
        return proto::Createproto_contributeGuildReplyDirect(fbb, &none, result, gems, wait);
    });
}

Route contribute(const TableRows& settings, PlayerStore& players, const ServerClock& clock) {
    CounterStore counters(players);
    return playerBody<proto::proto_contributeGuild>(
        "v1/guild/contributeGuild", "proto_contributeGuild",
        [&players, settings, counters, clock](const proto::proto_contributeGuild& body, std::uint32_t user) mutable {
            const Requester me = requesterOf(players, user);
            if (!me.member || me.guild != body.guild_index()) return donateReply(Routes::kRefused);
            const std::int64_t now = clock();
            const bool advert = body.advert() != 0;
            const char* kind = advert ? kDonateAdsDay : kDonateDay;
            // Comes before the charge, so repeating a donation on the same day costs no gems.
            if (waitOf(counters, user, kind, now) > 0) return donateReply(Routes::kWaiting);
            // An advert donation is free, so the balance is only read here, to be shown in the
            // reply. A gem donation replaces it with the balance after the charge.
            std::optional<std::uint32_t> gems = GemPurse::held(players, user);
            if (!advert) {
                const auto price = static_cast<std::uint32_t>(settings.setting("guild_donate_gem", 0));
                gems = GemPurse::charge(players, user, price);
                // No balance back means the charge did not go through. Leaving here keeps the day
                // open, so the player can try again once they have enough gems.
                if (!gems) return donateReply(Routes::kGemsShort);
            }
            counters.set(user, kind, 0, dayMark(now));
            Store::addDonation(players, user);
            const flatbuffers::Optional<std::int32_t> held =
                gems ? flatbuffers::Optional<std::int32_t>(static_cast<std::int32_t>(*gems)) : flatbuffers::nullopt;
            // The mark has just been set to today, so this gives the seconds left until the next
            // day, not 0.
            return donateReply(Routes::kDone, held, waitOf(counters, user, kind, now));
        });
}

Route deleteGuild(PlayerStore& players) {
    return playerBody<proto::proto_deleteGuild>(
        "v0/guild/deleteGuild", "proto_deleteGuild", [&players](const proto::proto_deleteGuild& body, std::uint32_t user) {
            const Requester me = requesterOf(players, user);
            // Reserved for the master, who cannot leave through leaveMember and has this route or
            // the hand-over instead.
            if (!me.member || me.grade != kMaster || me.guild != body.guild_index()) return refused();
            return resultReply(Store::dissolve(players, me.guild) ? Routes::kDone : Routes::kRefused);
        });
}

}  // namespace

bool GuildMemberRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, const ServerClock& clock,
                            std::string& error) {
    // Both tables are read once, here. The handlers that need them hold copies, so these locals
    // may end with the call, and later changes to the data are not picked up.
    const TableRows settings = TableRows::load(data, "setting");
    const TableRows quests = TableRows::load(data, "guild_quest");
    // The vector is built from an initializer list, which copies its elements, so what the
    // handlers capture must be copyable. The temporary vector lives until the loop ends, which
    // makes moving out of it fine.
    for (Route& route : std::vector<Route>{
             readGuild(players, clock), readGuildInfo(players, clock), readGuildMembers(players, clock), updateNotice(players),
             updateGrade(players), updateMaster(players), leaveMember(players), updateJoinType(players),
             readMemos(players), registMemo(players, clock), updateMemo(players), deleteMemo(players),
             acceptQuest(settings, quests, players), contribute(settings, players, clock), deleteGuild(players)}) {
        // Stops at the first route the table does not take. Routes added before it stay in the
        // table, so a caller should treat false as a failed start.
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
