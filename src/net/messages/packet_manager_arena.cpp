/*
 * Reads arena standings, boards and rankings into UserInfo and sends board layouts, match starts
 * and match results. Standings are arrays indexed by arena kind, so each read fills only the cells
 * of its own arena. Reads that store something do so before they call back, so the callback can
 * redraw from UserInfo. The finish messages store nothing here: the screen reads the outcome from
 * the reply.
 */
#include "net/messages/packet_manager_arena.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "arena_generated.h"
#include "guild_generated.h"
#include "platform/core/log.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;

// These are indexes into the standing arrays as well as arena types, so the arrays need room for
// index 3, and changing a number here moves where a standing is kept.
constexpr int kClassicArena = 0;
constexpr int kGrandArena = 1;
constexpr int kNewArena = 3;
// The timer types match the numbers in the reply's field names: timer_4 to timer_6 for the classic
// arena, timer_21 and timer_22 for the grand one.
constexpr int kClassicTimerWait = 4;
constexpr int kClassicTimerMain = 5;
constexpr int kClassicTimerExtra = 6;
constexpr int kGrandTimerMain = 21;
constexpr int kGrandTimerExtra = 22;
// Board positions start at 1 and the last one is included, so position 0 is outside the board.
constexpr int kFirstBoardPosition = 1;
constexpr int kLastBoardPosition = PacketManager::Arena::kBoardCells;
// The board read compares its result with this value directly before it stores anything.
constexpr std::int32_t kArenaSucceeded = 127;
constexpr std::int32_t kArenaStartUnset = 0;

constexpr Message<NoBody, proto::proto_readArenaRankingReply> kReadArena{
    .name = "readArena", .path = "v1/user/arenaRanking", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_readRankContentReply> kReadRankContent{
    .name = "readRankContent", .path = "v0/user/resource/readRankContent", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_readArenaGrandReply> kReadArenaGrand{
    .name = "readArenaGrand", .path = "v0/user/arenaGrand", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_readArenaBoardReply> kReadArenaLocation{
    .name = "readArenaLocation", .path = "v0/user/arenaRanking/readArenaBoard", .method = HttpMethod::Get,
    .result = ResultKind::Int32};
constexpr Message<proto::proto_updateArenaBoard, proto::proto_unreadReply> kUpdateArenaLocation{
    .name = "updateArenaLocation", .path = "v0/user/arenaRanking/updateArenaBoard"};
constexpr Message<NoBody, proto::proto_readNewArenaReply> kReadNewArenaInfo{
    .name = "readNewArenaInfo", .path = "v0/user/arena/new", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_unreadReply> kReadNewArenaRecord{
    .name = "readNewArenaRecord", .path = "v0/user/arena/new/record", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_readNewArenaRankingReply> kReadNewArenaRanking{
    .name = "readNewArenaRanking", .path = "v0/user/arena/new/ranking/list", .method = HttpMethod::Get};
// The screen reads every result itself: 2 and 10 have texts of their own.
constexpr Message<NoBody, proto::proto_updateMatchingUserArenaNewReply> kRefreshNewArenaMatching{
    .name = "refreshNewArenaMatchingUsers", .path = "v0/user/arena/new/updateMatchingUserArenaNew",
    .method = HttpMethod::Get, .result = ResultKind::Int32};
constexpr Message<proto::proto_startArenaNew, proto::proto_startArenaNewReply> kStartArenaNew{
    .name = "startArenaNew", .path = "v0/user/arena/new/startArenaNew", .result = ResultKind::Int32};
constexpr Message<proto::proto_finishArenaNew, proto::proto_finishArenaNewReply> kFinishArenaNew{
    .name = "finishArenaNew", .path = "v1/user/arena/new/finishArenaNew", .result = ResultKind::Int32,
    .cover = true};
// The classic and the grand message share their request and reply types. finishArena depends on
// this, since it picks one of the two in a single conditional expression.
constexpr Message<proto::proto_finishArena, proto::proto_finishArenaReply> kFinishArena{
    .name = "finishArena", .path = "v1/user/arenaRanking/finishArena", .result = ResultKind::OneByte,
    .cover = true};
constexpr Message<proto::proto_finishArena, proto::proto_finishArenaReply> kFinishArenaGrand{
    .name = "finishArenaGrand", .path = "v0/user/arenaGrand/finishArenaGrand", .result = ResultKind::OneByte,
    .cover = true};
constexpr Message<proto::proto_finishArenaGuild, proto::proto_finishArenaGuildReply> kFinishArenaGuild{
    .name = "finishArenaGuild", .path = "v0/user/arenaGuild/finishArenaGuild", .cover = true};

// A timer's extra value counts only from 1; below, the timer keeps no first value (-2).
int arenaTimerExtra(std::int32_t value) { return value >= 1 ? value : UserInfo::kKeepTimerValue; }

// Replaces the first value of a timer and passes the keep marker for the other two, so what they
// hold is left as it was.
void setArenaTimer(int type, int value) {
    UserInfo::getInstance().setTimer(type, value, UserInfo::kKeepTimerValue, UserInfo::kKeepTimerValue);
}

// A template because the classic and grand replies use different record types with the same
// accessor names. The rank is not copied: readArena adds it itself, and readArenaGrand sets none.
// The three records are wins, losses and draws, in that order.
template <class Record>
void writeArenaRecords(UserInfo::ArenaStanding& standing, int kind, const Record& info) {
    standing.point[kind] = info.score();
    standing.freeMatches[kind] = info.free_matches();
    standing.grade[kind] = info.grade();
    standing.bestGrade[kind] = info.reward_grade();
    standing.win[kind] = info.record_1();
    standing.lose[kind] = info.record_2();
    standing.draw[kind] = info.record_3();
}

// Guards what is written into the stored board. Position 1 with slot 0 fits; position 0, a
// position past the last cell or slot -1 does not.
bool arenaBoardEntryFits(const proto::proto_boardInfo& entry) {
    return entry.position() >= kFirstBoardPosition && entry.position() <= kLastBoardPosition && entry.slot() >= 0;
}

// Both season reads use the same message and reply type, so the reply is not asked which season it
// is for; the flag fixed when the request is made decides it. A wrong flag would overwrite the
// other season's standing.
auto newArenaRankingHandler(bool previousSeason, PacketManager::ReplyCallback callback) {
    return [previousSeason, callback = std::move(callback)](
               const VerifiedReply<proto::proto_readNewArenaRankingReply>& reply) {
        UserInfo& user = UserInfo::getInstance();
        // Only rank, points and grade are replaced. The wins, losses, draws and refresh count
        // written by readNewArenaInfo stay as they are.
        if (previousSeason) {
            user.arenaPrevStanding.rank[kNewArena] = reply->rank();
            user.arenaPrevStanding.point[kNewArena] = reply->score();
            user.arenaPrevStanding.grade[kNewArena] = reply->grade();
        } else {
            user.arenaStanding.rank[kNewArena] = reply->rank();
            user.arenaStanding.point[kNewArena] = reply->score();
            user.arenaStanding.grade[kNewArena] = reply->grade();
        }
        if (callback) callback(reply.body());
    };
}

}  // namespace

void PacketManager::Arena::readArena(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kReadArena, [callback = std::move(callback)](const VerifiedReply<proto::proto_readArenaRankingReply>& reply) {
        UserInfo& user = UserInfo::getInstance();
        // The ranking record can be absent. The standing then keeps its earlier values, while the
        // timers below are still updated.
        if (const proto::proto_arenaRankingInfo* info = reply->info()) {
            writeArenaRecords(user.arenaStanding, kClassicArena, *info);
            user.arenaStanding.rank[kClassicArena] = info->rank();
            // The grade is brought to an int only for the %d of this log line; the standing has
            // already received the value as sent.
            platform::Log::info(
                ZubUtils::format("arena: score %d, grade %d, rank %d, records %d/%d/%d", info->score(),
                                 clampedNumber<int>(info->grade(), {"readArena", "grade"}), info->rank(),
                                 info->record_1(), info->record_2(), info->record_3()));
        }
        setArenaTimer(kClassicTimerWait, reply->timer_4());
        setArenaTimer(kClassicTimerMain, reply->timer_5());
        // The extra timer may have no value to show. A timer_6 of 30 is stored as 30, but 0
        // becomes the keep marker, so all three values passed to the timer say keep.
        setArenaTimer(kClassicTimerExtra, arenaTimerExtra(reply->timer_6()));
        if (callback) callback(reply.body());
    }, failed);
}

void PacketManager::Arena::readRankContent(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kReadRankContent, [callback = std::move(callback)](const VerifiedReply<proto::proto_readRankContentReply>& reply) {
        UserInfo& user = UserInfo::getInstance();
        user.setShowLastSeaonContent(reply->show_last_season());
        // The last-season standing is filled for all three arena kinds in this one reply. No
        // points are stored for them here; the new arena's come from readNewArenaPrevSeaonRanking.
        UserInfo::ArenaPrevStanding& last = user.arenaPrevStanding;
        last.rank[kClassicArena] = reply->arena_rank();
        last.grade[kClassicArena] = reply->arena_grade();
        last.rank[kGrandArena] = reply->grand_rank();
        last.grade[kGrandArena] = reply->grand_grade();
        user.eggDungeonRanks.prevRank = reply->egg_rank();
        user.eggDungeonRanks.prevScore = reply->egg_score();
        user.carrotDungeonRanks.prevRank = reply->carrot_rank();
        user.carrotDungeonRanks.prevScore = reply->carrot_score();
        // The park rank and score go through clampedNumber to 32 bits, with the field name handed
        // along, while the other ranks are assigned directly.
        user.setZuvuvorRankingPrevRank(
            clampedNumber<std::int32_t>(reply->park_rank(), reply.field("park_rank")));
        user.setZuvuvorRankingPrevScore(
            clampedNumber<std::int32_t>(reply->park_score(), reply.field("park_score")));
        last.rank[kNewArena] = reply->new_arena_rank();
        last.grade[kNewArena] = reply->new_arena_grade();
        if (callback) callback(reply.body());
    }, failed);
}

void PacketManager::Arena::readArenaGrand(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kReadArenaGrand, [callback = std::move(callback)](const VerifiedReply<proto::proto_readArenaGrandReply>& reply) {
        UserInfo& user = UserInfo::getInstance();
        // As in readArena, a missing record leaves the standing alone and the timers are set
        // regardless.
        if (const proto::proto_arenaGrandInfo* info = reply->info())
            writeArenaRecords(user.arenaStanding, kGrandArena, *info);
        setArenaTimer(kGrandTimerMain, reply->timer_21());
        setArenaTimer(kGrandTimerExtra, arenaTimerExtra(reply->timer_22()));
        if (callback) callback(reply.body());
    }, failed);
}

void PacketManager::Arena::readArenaLocation(int arenaType, ReplyCallback callback) {
    // A lost or refused reply still calls back, with no reply, so a waiting overlay comes down.
    std::function<void()> failed = [callback] {
        if (callback) callback(nullptr);
    };
    // `failed` was built above with its own copy of the callback. That has to happen before this
    // move, or the failure path would hold an empty function and the caller would not hear of a
    // lost reply.
    sendForUser(kReadArenaLocation, {ZubUtils::toString(arenaType)},
                [arenaType, callback = std::move(callback)](const VerifiedReply<proto::proto_readArenaBoardReply>& reply) {
                    // Any other result, or a reply without boards, leaves the stored board
                    // untouched.
                    if (reply.result() == kArenaSucceeded && reply->boards() != nullptr) {
                        UserInfo& user = UserInfo::getInstance();
                        for (const proto::proto_boardInfo* entry : *reply->boards()) {
                            // One bad entry is logged and passed over so that the rest of the
                            // board is still stored.
                            if (!arenaBoardEntryFits(*entry)) {
                                platform::Log::warning(ZubUtils::format(
                                    "arena board %d: skipped position %d with deck slot %d", arenaType,
                                    entry->position(), entry->slot()));
                                continue;
                            }
                            // Written position by position; a position the reply does not list is
                            // not cleared here.
                            user.setArenaLocation(arenaType, entry->position(), entry->slot());
                        }
                    }
                    // Runs whatever the result was, so a body alone does not mean that the board
                    // was read. Null is the sign of a lost or refused reply.
                    if (callback) callback(reply.body());
                },
                failed);
}

// The layout is not a parameter: it is taken from the board stored in UserInfo, so a caller must
// store its changes there first. The entries are copied before sending, and edits made while the
// request is under way are not part of it.
void PacketManager::Arena::updateArenaLocation(int arenaType, ReplyCallback callback,
                                               const std::function<void()>& failed) {
    std::vector<proto::proto_boardInfo> boards;
    for (const StructArenaLocation& entry : UserInfo::getInstance().getArenaLocations(arenaType))
        boards.emplace_back(entry.location, entry.slot, 0);
    send(
        kUpdateArenaLocation,
        [arenaType, boards = std::move(boards)](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // FlatBuffers does not allow a vector to be built while a table is open, so the list
            // is finished first and only its offset goes into the table.
            const auto list = fbb.CreateVectorOfStructs(boards);
            // The type is narrowed to 16 bits, so it has to lie between 0 and 65535.
            return proto::Createproto_updateArenaBoard(fbb, header, static_cast<std::uint16_t>(arenaType), list);
        },
        passThrough<proto::proto_unreadReply>(std::move(callback)), failed);
}

// Type 0 goes to the classic path and any other value to the grand one. The new arena's type 3
// would also end up at the grand path, so its matches are reported through finishArenaNew, and
// guild matches through finishArenaGuild.
void PacketManager::Arena::finishArena(int arenaType, int finishType, int opponent, ReplyCallback callback) {
    send(
        arenaType == kClassicArena ? kFinishArena : kFinishArenaGrand,
        [finishType, opponent](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // The opponent is sent unsigned: -1 would go out as 4294967295, so callers must pass a
            // real, non-negative index.
            return proto::Createproto_finishArena(fbb, header, static_cast<proto::arenaFinishType>(finishType),
                                                  static_cast<std::uint32_t>(opponent));
        },
        passThrough<proto::proto_finishArenaReply>(std::move(callback)));
}

// Four of these parameters are plain ints that become unsigned fields in the same order, so the
// compiler does not notice swapped arguments. Guild and opponent come first, then rounds won
// before rounds lost.
void PacketManager::Arena::finishArenaGuild(int guild, int opponent, int roundsWon, int roundsLost, int finishType,
                                            ReplyCallback callback) {
    send(
        kFinishArenaGuild,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_finishArenaGuild(
                fbb, header, static_cast<std::uint32_t>(guild), static_cast<std::uint32_t>(opponent),
                static_cast<std::uint32_t>(roundsWon), static_cast<std::uint32_t>(roundsLost),
                static_cast<proto::arenaFinishType>(finishType));
        },
        passThrough<proto::proto_finishArenaGuildReply>(std::move(callback)));
}

void PacketManager::Arena::readNewArenaInfo(ReplyCallback callback, std::function<void()> failed) {
    sendForUser(kReadNewArenaInfo, [callback = std::move(callback)](const VerifiedReply<proto::proto_readNewArenaReply>& reply) {
        UserInfo::ArenaStanding& standing = UserInfo::getInstance().arenaStanding;
        // The values sit in the reply itself, not in an optional record, so they are written for
        // each reply that reaches this handler. The best grade is not part of this update.
        standing.point[kNewArena] = reply->score();
        standing.grade[kNewArena] = reply->grade();
        standing.rank[kNewArena] = reply->rank();
        // The new arena has no free entries: the slot keeps its refresh count.
        standing.freeMatches[kNewArena] = reply->refresh_count();
        standing.win[kNewArena] = reply->record_1();
        standing.lose[kNewArena] = reply->record_2();
        standing.draw[kNewArena] = reply->record_3();
        if (callback) callback(reply.body());
    }, failed);
}

void PacketManager::Arena::readNewArenaRecord(ReplyCallback callback) {
    // Stores nothing; the match record exists only in the body, which the callback reads during
    // the call.
    sendForUser(kReadNewArenaRecord, passThrough<proto::proto_unreadReply>(std::move(callback)));
}

void PacketManager::Arena::readNewArenaPrevSeaonRanking(ReplyCallback callback) {
    readNewArenaPrevSeaonRanking(std::move(callback), {});
}

void PacketManager::Arena::readNewArenaPrevSeaonRanking(ReplyCallback callback, const std::function<void()>& failed) {
    // The parameter "1" asks the server for the previous season and `true` files the answer under
    // it. The two must agree, as "0" and `false` do in the current-season read.
    sendForUser(kReadNewArenaRanking, {"1"}, newArenaRankingHandler(true, std::move(callback)), failed);
}

void PacketManager::Arena::readNewArenaCurrentSeaonRanking(ReplyCallback callback, std::function<void()> failed) {
    sendForUser(kReadNewArenaRanking, {"0"}, newArenaRankingHandler(false, std::move(callback)), failed);
}

// The new opponents are not kept in UserInfo, so the caller has to take them from the body.
void PacketManager::Arena::refreshNewArenaMatchingUsers(ReplyCallback callback, std::function<void()> failed) {
    sendForUser(kRefreshNewArenaMatching, passThrough<proto::proto_updateMatchingUserArenaNewReply>(std::move(callback)),
                failed);
}

// The callback runs only for a successful start, unlike in the finish methods, which pass on
// refusals too. With a result of 2, for example, neither the callback nor a toast follows; with 0
// the toast appears.
void PacketManager::Arena::startArenaNew(int opponent, ReplyCallback callback) {
    send(
        kStartArenaNew,
        [opponent](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_startArenaNew(fbb, header, static_cast<std::uint32_t>(opponent));
        },
        [callback = std::move(callback)](const VerifiedReply<proto::proto_startArenaNewReply>& reply) {
            if (reply.succeeded()) {
                if (callback) callback(reply.body());
                return;
            }
            // Only an unset result is reported; every other refusal ends the start silently.
            if (reply.result() == kArenaStartUnset) showCodeToast(kArenaStartUnset);
        });
}

// Leaves the standing in UserInfo as it was before the match; readNewArenaInfo is what writes the
// new score, grade and records.
void PacketManager::Arena::finishArenaNew(int result, int opponent, ReplyCallback callback) {
    send(
        kFinishArenaNew,
        [result, opponent](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_finishArenaNew(fbb, header, static_cast<proto::arenaFinishType>(result),
                                                     static_cast<std::uint32_t>(opponent));
        },
        passThrough<proto::proto_finishArenaNewReply>(std::move(callback)));
}
