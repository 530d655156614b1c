/*
 * Sends the requests of the small event games (the paired vote, the unlucky ranking, the board,
 * the hand game, the draw, the tree and the boss raid) and handles their replies. The message
 * records at the top tie each request to its route and reply type; requests without a body go
 * through sendForUser, those with one through send and a lambda that builds it. Some replies go to
 * the callback untouched, while others first update UserInfo, show a toast or light the mail dot,
 * so a callback already finds the new state. The hand game and the draw spend the same coin item,
 * whose count is replaced by the one in the reply.
 */
#include "net/messages/packet_manager_event_games.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "common_generated.h"
#include "data/e_setting.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "event_board_game_generated.h"
#include "event_generated.h"
#include "platform/core/log.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;
using ResultReply = proto::proto_eventGameResultReply;
using EventRankingReply = proto::proto_eventRankingRewardReply;
using Unread = proto::proto_unreadReply;

// The vote and the tree compare this code themselves; handlers that need only a yes or no ask
// succeeded() instead.
constexpr std::int32_t kGameOk = 127;
// The vote answers with this code too, when its own item is short; there the toast names the item,
// while the coin games show a fixed text.
constexpr std::int32_t kGameNoCoin = 6;
// Not an error for the vote: on this code its handler asks for the reward by itself.
constexpr std::int32_t kVoteRewardReady = 52;
// Tested before coinGameFailure, which would show only the general text for the code.
constexpr std::int32_t kDrawSlotTaken = 45;
constexpr int kItemRewardKind = 3;
constexpr int kUnluckyPortrait = 101;

// Throughout this table a NoBody message is a Get and leaves through sendForUser; a message with a
// body type leaves the method at its default and needs send with a builder.
constexpr Message<NoBody, proto::proto_readVoteEventInfoReply> kReadEventVote{
    .name = "readEventVote", .path = "v0/user/event/readVoteEventInfo", .method = HttpMethod::Get};
constexpr Message<proto::proto_updateUserVoteEvent, ResultReply> kUpdateEventVote{
    .name = "updateEventVote", .path = "v0/user/event/updateVoteEvent", .result = ResultKind::Int32,
    .needsScene = true};
constexpr Message<NoBody, Unread> kHistoryEventVote{
    .name = "historyEventVote", .path = "v0/user/event/readPrevVoteEventInfoList", .method = HttpMethod::Get};
constexpr Message<NoBody, ResultReply> kRewardEventVote{.name = "rewardEventVote",
                                                        .path = "v0/user/event/voteEventReward",
                                                        .method = HttpMethod::Get,
                                                        .result = ResultKind::Int32,
                                                        .needsScene = true};
constexpr Message<NoBody, EventRankingReply> kRewardEventUnLucky{.name = "rewardEventUnLucky",
                                                            .path = "v0/user/event/unluckyRankingReward",
                                                            .method = HttpMethod::Get,
                                                            .result = ResultKind::Int32,
                                                            .needsScene = true};
using BoardRead = proto::proto_readZubBoardGameInfoReply;
using BoardMove = proto::proto_executeZubBoardGameReply;
constexpr Message<NoBody, BoardRead> kReadEventMarble{.name = "readEventMarble",
                                                   .path = "v0/user/event/readZubBoardGameInfo",
                                                   .method = HttpMethod::Get,
                                                   .needsScene = true};
// This and the vacation move answer with one reply type, so a change to how that reply is read
// touches both.
constexpr Message<NoBody, BoardMove> kUpdateEventMarble{.name = "updateEventMarble",
                                                     .path = "v0/user/event/executeZubBoardGame",
                                                     .method = HttpMethod::Get,
                                                     .needsScene = true};
constexpr Message<NoBody, BoardMove> kVacationEventMarble{.name = "vacationEventMarble",
                                                       .path = "v0/user/event/freeZubBoardGame",
                                                       .method = HttpMethod::Get,
                                                       .needsScene = true};
constexpr Message<NoBody, proto::proto_readUserHandGameInfoReply> kReadEventHand{.name = "readEventHand",
                                                 .path = "v1/user/event/readUserHandGameInfo",
                                                 .method = HttpMethod::Get,
                                                 .needsScene = true};
constexpr Message<NoBody, proto::proto_updateUserHandGameCoinReply> kUpdateEventHand{
    .name = "updateEventHand", .path = "v0/user/event/updateUserHandGameCoin", .method = HttpMethod::Get,
    .result = ResultKind::Int32, .needsScene = true};
constexpr Message<proto::proto_getUserHandGameResult, proto::proto_getUserHandGameResultReply> kResultEventHand{
    .name = "resultEventHand", .path = "v1/user/event/getUserHandGameResult", .result = ResultKind::Int32,
    .needsScene = true};
// No result kind is set and the handler tests none: the callback gets the body and has to judge
// it.
constexpr Message<proto::proto_rewarUserHandGame, proto::proto_rewarUserHandGameReply> kRewardEventHand{
    .name = "rewardEventHand", .path = "v0/user/event/rewarUserHandGame", .needsScene = true};
constexpr Message<NoBody, proto::proto_readUserDrawGameListReply> kReadEventDraw{
    .name = "readEventDraw", .path = "v0/user/event/readUserDrawGameList", .method = HttpMethod::Get,
    .result = ResultKind::Int32, .needsScene = true, .cover = true};
constexpr Message<NoBody, proto::proto_updateUserDrawGameReply> kResultEventDraw{
    .name = "resultEventDraw", .path = "v0/user/event/updateUserDrawGame", .method = HttpMethod::Get,
    .result = ResultKind::Int32, .needsScene = true, .cover = true};
constexpr Message<NoBody, proto::proto_readChristmasTreeCountReply> kReadEventTouch{
    .name = "readEventTouch", .path = "v0/user/event/readChristmasTreeCount", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_getChristmasTreeEventItemListReply> kTouchChristmasTree{
    .name = "touchChristmasTree", .path = "v0/user/event/getChristmasTreeEventItemList", .method = HttpMethod::Get,
    .result = ResultKind::Int32};
// The raid's screen waits behind the cover for each of its three answers and reads them itself.
using RaidReply = proto::proto_eventBossRaidReply;
constexpr Message<NoBody, RaidReply> kReadEventRaid{
    .name = "readEventRaid", .path = "v2/user/event/readEventBossRaid", .method = HttpMethod::Get, .cover = true};
constexpr Message<proto::proto_updateEventBossRaid, RaidReply> kUpdateEventRaid{
    .name = "updateEventRaid", .path = "v2/user/event/updateEventBossRaid", .cover = true};
constexpr Message<NoBody, ResultReply> kGetRewardEventRaid{
    .name = "getRewardEventRaid", .path = "v1/user/event/eventBossRaidReward", .method = HttpMethod::Get,
    .cover = true};
constexpr Message<NoBody, proto::proto_readEventBossRaidRankingReply> kReadRankEventRaid{
    .name = "readRankEventRaid", .path = "v0/user/event/readEventBossRaidRanking", .method = HttpMethod::Get};
constexpr Message<NoBody, EventRankingReply> kGetRankRewardEventRaid{.name = "getRankRewardEventRaid",
                                                                .path = "v0/user/event/eventBossRaidRankingReward",
                                                                .method = HttpMethod::Get,
                                                                .result = ResultKind::Int32,
                                                                .needsScene = true};

// Takes a language key, not finished text. Text that is already formatted has to go to the toast
// hook directly, as the vote does when its item is short.
void gameToast(const char* key) { MessageScreens::call(PacketManager::screens().toast, Language::Lang(key)); }

// For codes without a text of their own in these games; ResultTexts supplies the wording.
void gameCodeToast(std::int32_t code) {
    MessageScreens::call(PacketManager::screens().toast, ResultTexts::codeText(code));
}

// The failure toasts the coin games share: no coin, nothing happened, any other code.
void coinGameFailure(std::int32_t code, const char* noCoinKey) {
    // The caller picks the text for missing coins, as it differs between games. With "common_988",
    // code 6 shows that text, 0 shows "common_1154", and another code such as 52 gets its general
    // text.
    if (code == kGameNoCoin) {
        gameToast(noCoinKey);
    } else if (code == 0) {
        gameToast("common_1154");
    } else {
        gameCodeToast(code);
    }
}

// The ranking rewards: the alert with the rank, the mail dot; the unlucky ranking also re-tests
// its portrait.
auto rankingRewardHandler(const char* textKey, bool checksPortrait, PacketManager::ReplyCallback callback) {
    // The lambda keeps textKey as a bare pointer and reads it only when the reply comes, so the
    // key must outlive the request. Both callers pass string literals, which do; a c_str() of a
    // temporary would not.
    return [textKey, checksPortrait, callback = std::move(callback)](const VerifiedReply<EventRankingReply>& reply) {
        if (reply.succeeded()) {
            const MessageScreens& screens = PacketManager::screens();
            const std::int32_t rank = reply->rank();
            // Rank 3 in the unlucky ranking calls the hook with 101, 3 and 0. The boss raid passes
            // false and skips this.
            if (checksPortrait) MessageScreens::call(screens.checkPortraitCondition, kUnluckyPortrait, rank, 0);
            // The translated text serves as the format string with the rank as its one argument,
            // so each translation of the key has to take exactly one integer.
            MessageScreens::call(screens.alert, Language::Lang("common_994"),
                                 ZubUtils::format(Language::Lang(textKey).c_str(), rank));
            MessageScreens::call(screens.setMailAlarm, true);
        }
        // Runs after success and failure alike, and a failure shows nothing here, so the caller
        // has to find the result in the body.
        PacketManager::callBack(callback, reply.body());
    };
}

}  // namespace

// Has to run before updateEventVote, which sends the vote index stored here.
void PacketManager::EventGames::readEventVote(ReplyCallback callback) {
    sendForUser(kReadEventVote,
                [callback = std::move(callback)](const VerifiedReply<proto::proto_readVoteEventInfoReply>& reply) {
                    const proto::proto_voteEventInfo* info = reply->info();
                    // A reply without a vote record clears what was stored: index 0 and two empty
                    // lists, so no earlier vote lingers.
                    if (info == nullptr) {
                        UserInfo::getInstance().setEventVote(0, {}, {});
                    } else {
                        // The six values lie in pairs by slot, followed by one flag per slot in a
                        // list of its own. Slot 3 therefore has its values at positions 4 and 5
                        // and its flag at position 2; changing the order here shifts them for
                        // whoever reads UserInfo.
                        UserInfo::getInstance().setEventVote(
                            info->vote_index(),
                            {info->slot1_a(), info->slot1_b(), info->slot2_a(), info->slot2_b(), info->slot3_a(),
                             info->slot3_b()},
                            {info->slot1_flag(), info->slot2_flag(), info->slot3_flag()});
                    }
                    callBack(callback, reply.body());
                });
}

// Sends two picks for the stored vote. The callback receives the body whatever the code was, after
// the toast.
void PacketManager::EventGames::updateEventVote(int first, int second, ReplyCallback callback) {
    // Read once at the call and captured by value, so a vote read that finishes later cannot
    // change the index of this request.
    const auto voteIndex = static_cast<std::uint32_t>(UserInfo::getInstance().getEventVoteIndex());
    send(
        kUpdateEventVote,
        [voteIndex, first, second](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // The picks must not be negative: the cast would turn -1 into 4294967295.
            return proto::Createproto_updateUserVoteEvent(fbb, header, voteIndex, static_cast<std::uint32_t>(first),
                                                          static_cast<std::uint32_t>(second));
        },
        [callback = std::move(callback)](const VerifiedReply<ResultReply>& reply) {
            // Switches on the code instead of asking succeeded(), because two of the refusals need
            // their own handling.
            switch (reply.result()) {
                case kGameOk:
                    gameToast("common_1609");
                    // The local count is lowered by one here instead of being copied from the
                    // reply. If the player state holds no such item, nothing is changed.
                    if (InfoItem* item = UserInfo::getInstance().getItem(kVoteItem)) item->subCount(1);
                    break;
                case kGameNoCoin:
                    // The item's name is put into the text, so this goes past gameToast, which
                    // takes only a key.
                    MessageScreens::call(screens().toast,
                                         ZubUtils::format(Language::Lang("common_178").c_str(),
                                                          GameManager::GetRewardName(kItemRewardKind, kVoteItem).c_str()));
                    break;
                case kVoteRewardReady:
                    gameToast("common_1608");
                    // A second request with an empty callback. Its answer can only light the mail
                    // dot; the caller's callback below still gets the reply to the vote, not the
                    // reward's.
                    rewardEventVote({});
                    break;
                default:
                    // Code 0 lands here as well, unlike in the coin games, where it has its own
                    // text.
                    gameToast("common_1398");
                    break;
            }
            callBack(callback, reply.body());
        });
}

void PacketManager::EventGames::historyEventVote(ReplyCallback callback) {
    sendForUser(kHistoryEventVote, passThrough<Unread>(std::move(callback)));
}

// Called from outside and by updateEventVote, which passes an empty callback. A refusal shows no
// toast; only the body tells the caller.
void PacketManager::EventGames::rewardEventVote(ReplyCallback callback) {
    sendForUser(kRewardEventVote, [callback = std::move(callback)](const VerifiedReply<ResultReply>& reply) {
        if (reply.succeeded()) MessageScreens::call(screens().setMailAlarm, true);
        callBack(callback, reply.body());
    });
}

// The true asks for the portrait check, which the raid's ranking reward leaves out.
void PacketManager::EventGames::rewardEventUnLucky(ReplyCallback callback) {
    sendForUser(kRewardEventUnLucky, rankingRewardHandler("common_860", true, std::move(callback)));
}

// The board screen waits on each answer behind its cover: a reply refused or never given calls
// back with null, so that the screen lowers it.
namespace {
// Captures a copy of the callback, so it must be called while the callback is still whole, before
// it is moved into the reply handler.
std::function<void()> boardFailed(const PacketManager::ReplyCallback& callback) {
    return [callback] {
        // Calling an empty std::function throws, hence the test.
        if (callback) callback(nullptr);
    };
}
}  // namespace

void PacketManager::EventGames::readEventMarble(ReplyCallback callback) {
    // A separate statement on purpose of order: arguments of one call are evaluated in no fixed
    // order, so written inline below, boardFailed could copy a callback already moved from, and a
    // failure would then reach nobody.
    const auto failed = boardFailed(callback);
    sendForUser(kReadEventMarble, passThrough<BoardRead>(std::move(callback)), failed);
}

void PacketManager::EventGames::updateEventMarble(ReplyCallback callback) {
    const auto failed = boardFailed(callback);
    // Both extra values are fixed texts; this move takes nothing from the caller but the callback.
    sendForUser(kUpdateEventMarble, {"0", "0"}, passThrough<BoardMove>(std::move(callback)), failed);
}

void PacketManager::EventGames::vacationEventMarble(int slot, ReplyCallback callback) {
    const auto failed = boardFailed(callback);
    // The slot is sent as text and its range is not checked here.
    sendForUser(kVacationEventMarble, {ZubUtils::toString(slot)}, passThrough<BoardMove>(std::move(callback)), failed);
}

// The four short forms pass an empty `failed` to the longer overloads, which hold the real code,
// so a change belongs there.
void PacketManager::EventGames::readEventHand(ReplyCallback callback) { readEventHand(std::move(callback), {}); }

void PacketManager::EventGames::updateEventHand(HandCoinCallback callback) { updateEventHand(std::move(callback), {}); }

void PacketManager::EventGames::resultEventHand(HandGameType hand, ReplyCallback callback) {
    resultEventHand(hand, std::move(callback), {});
}

void PacketManager::EventGames::rewardEventHand(int track, int cell, HandRewardCallback callback) {
    rewardEventHand(track, cell, std::move(callback), {});
}

void PacketManager::EventGames::readEventHand(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kReadEventHand, passThrough<proto::proto_readUserHandGameInfoReply>(std::move(callback)), failed);
}

// The callback gets a success flag and a value instead of the reply. `failed` is handed on to the
// sender, apart from the refusals this handler answers with false.
void PacketManager::EventGames::updateEventHand(HandCoinCallback callback, const std::function<void()>& failed) {
    sendForUser(kUpdateEventHand,
                [callback = std::move(callback)](const VerifiedReply<proto::proto_updateUserHandGameCoinReply>& reply) {
                    if (reply.succeeded()) {
                        // The reply's number is turned into a double through clampedNumber, which
                        // also receives the field it came from.
                        const auto value = clampedNumber<double>(reply->value(), reply.field("value"));
                        // Sets the count from the reply rather than subtracting a coin, so a local
                        // count that had drifted is corrected. It comes before the callback, so a
                        // screen redrawing its coins there sees the new number.
                        UserInfo::getInstance().setItem(kGameCoinItem, reply->coins());
                        if (callback) callback(true, value);
                        return;
                    }
                    coinGameFailure(reply.result(), "common_988");
                    // The 0.0 only fills the argument; the flag has to be tested first.
                    if (callback) callback(false, 0.0);
                },
                failed);
}

// Unlike updateEventHand, this passes the whole body on after success and refusal alike, so the
// callback has to check the result itself.
void PacketManager::EventGames::resultEventHand(HandGameType hand, ReplyCallback callback,
                                                const std::function<void()>& failed) {
    send(
        kResultEventHand,
        [hand](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_getUserHandGameResult(fbb, header, hand);
        },
        [callback = std::move(callback)](const VerifiedReply<proto::proto_getUserHandGameResultReply>& reply) {
            if (reply.succeeded()) {
                UserInfo::getInstance().setItem(kGameCoinItem, reply->coins());
            } else {
                // Missing coins get a different text here than when the hand game's coin is spent.
                coinGameFailure(reply.result(), "common_1822");
            }
            callBack(callback, reply.body());
        },
        failed);
}

// Track and cell are captured twice: once for the request body and once to go back with the reply,
// so the callback knows which cell the answer belongs to without keeping it.
void PacketManager::EventGames::rewardEventHand(int track, int cell, HandRewardCallback callback,
                                                const std::function<void()>& failed) {
    send(
        kRewardEventHand,
        [track, cell](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // Neither number may be negative, since the casts to unsigned would wrap it into a
            // huge one.
            return proto::Createproto_rewarUserHandGame(fbb, header, static_cast<std::uint32_t>(track),
                                                        static_cast<std::uint32_t>(cell));
        },
        [track, cell, callback = std::move(callback)](const VerifiedReply<proto::proto_rewarUserHandGameReply>& reply) {
            if (callback) callback(reply.body(), track, cell);
        },
        failed);
}

void PacketManager::EventGames::readEventDraw(DrawListCallback callback) {
    sendForUser(kReadEventDraw,
                [callback = std::move(callback)](const VerifiedReply<proto::proto_readUserDrawGameListReply>& reply) {
                    // Written out instead of calling coinGameFailure, so there is no text for
                    // missing coins: code 6 gets the general text here.
                    if (!reply.succeeded()) {
                        if (reply.result() == 0) {
                            gameToast("common_1154");
                        } else {
                            gameCodeToast(reply.result());
                        }
                        if (callback) callback(false, 0.0, {});
                        return;
                    }
                    std::vector<std::uint32_t> opened;
                    // FlatBuffers returns null for a vector that is absent, in which case the list
                    // stays empty and the callback still reports success.
                    if (const auto* slots = reply->opened_slots()) opened.assign(slots->begin(), slots->end());
                    if (callback)
                        callback(true,
                                 clampedNumber<double>(reply->marked_slot(), reply.field("marked_slot")),
                                 std::move(opened));
                });
}

// The callback takes success, grand prize, value, then the reward's type, index and count. Index
// and count are -1 when there is no reward.
void PacketManager::EventGames::resultEventDraw(int slot, DrawResultCallback callback) {
    sendForUser(
        kResultEventDraw, {ZubUtils::toString(slot)},
        [callback = std::move(callback)](const VerifiedReply<proto::proto_updateUserDrawGameReply>& reply) {
            if (!reply.succeeded()) {
                // Code 45 has its own text; the rest fall to the shared coin texts.
                if (reply.result() == kDrawSlotTaken) {
                    gameToast("common_1136");
                } else {
                    coinGameFailure(reply.result(), "common_988");
                }
                if (callback) callback(false, 0, 0, 0, -1, -1);
                return;
            }
            const std::int32_t grandPrize = reply->grand_prize();
            const std::int32_t value = reply->value();
            // Placed before the test for a reward, because a draw that wins nothing must update
            // the coins too.
            UserInfo::getInstance().setItem(kGameCoinItem, reply->coins());
            const proto::proto_drawGameReward* won = reply->reward();
            // A draw without a reward is still a success. With grand prize 5 and value 2 the
            // callback gets true, 5, 2, 0, -1, -1, so the flag alone does not say that something
            // was won.
            if (won == nullptr) {
                if (callback) callback(true, grandPrize, value, 0, -1, -1);
                return;
            }
            StructReward reward;
            reward.type = won->type();
            reward.index = won->index();
            reward.count = won->count();
            // The reward hook runs before the callback, which gets the same type, index and count.
            MessageScreens::call(screens().addReward, reward, false);
            if (callback) callback(true, grandPrize, value, won->type(), won->index(), won->count());
        });
}

// The handler makes no test for success; it stores whatever count the reply holds.
void PacketManager::EventGames::readEventTouch(ReplyCallback callback) {
    sendForUser(kReadEventTouch,
                [callback = std::move(callback)](const VerifiedReply<proto::proto_readChristmasTreeCountReply>& reply) {
                    const std::int32_t counted = reply->count();
                    const auto cap =
                        GameManager::GetSettingInt(E_SETTING::EVENT_TREE_REWARD_LIMIT);
                    // Only the stored count is capped. With a limit of 100 and a count of 130,
                    // UserInfo gets 100 while the callback's body still says 130. std::min also
                    // needs both numbers to be of one type.
                    UserInfo::getInstance().setTreeCount(std::min(counted, cap));
                    callBack(callback, reply.body());
                });
}

// `done` gets the result code and the rewards, also when the request is refused with a code; this
// method shows no toast, so the caller has to act on the code.
void PacketManager::EventGames::touchChristmasTree(TreeTouchCallback done, const std::function<void()>& failed) {
    sendForUser(
        kTouchChristmasTree,
        [done = std::move(done)](const VerifiedReply<proto::proto_getChristmasTreeEventItemListReply>& reply) {
            std::vector<StructReward> rewards;
            // The list is filled only for code 127 and only if the reply has one; otherwise it
            // stays empty. An empty list therefore does not prove a refusal.
            if (reply.result() == kGameOk && reply->rewards() != nullptr) {
                for (const proto::proto_totalResourceInfo* record : *reply->rewards()) {
                    // Null records are skipped, so the list may be shorter than the reply's.
                    if (record != nullptr) rewards.push_back(GameManager::GetRewardData(record));
                }
            }
            if (done) done(reply.result(), rewards);
        },
        failed);
}

void PacketManager::EventGames::readEventRaid(ReplyCallback callback) {
    sendForUser(kReadEventRaid, passThrough<RaidReply>(std::move(callback)));
}

void PacketManager::EventGames::updateEventRaid(int count, ReplyCallback callback) {
    send(
        kUpdateEventRaid,
        [count](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // The count must not be negative, as the cast to unsigned would wrap it.
            return proto::Createproto_updateEventBossRaid(fbb, header, static_cast<std::uint32_t>(count));
        },
        passThrough<RaidReply>(std::move(callback)));
}

// Shares its reply type with the vote but shows nothing and lights no mail dot; that is left to
// the screen.
void PacketManager::EventGames::getRewardEventRaid(ReplyCallback callback) {
    sendForUser(kGetRewardEventRaid, passThrough<ResultReply>(std::move(callback)));
}

void PacketManager::EventGames::readRankEventRaid(ReplyCallback callback) {
    readRankEventRaid(std::move(callback), {}, {});
}

// `refused` and `dropped` have the same type, so swapping them would still compile; their order
// here has to match the one sendForUser expects.
void PacketManager::EventGames::readRankEventRaid(ReplyCallback callback, const std::function<void()>& refused,
                                                  const std::function<void()>& dropped) {
    sendForUser(kReadRankEventRaid, passThrough<proto::proto_readEventBossRaidRankingReply>(std::move(callback)), refused,
                dropped);
}

// Uses the unlucky ranking's handler with its own text, so a change to that handler shows in both
// events.
void PacketManager::EventGames::getRankRewardEventRaid(ReplyCallback callback) {
    sendForUser(kGetRankRewardEventRaid, rankingRewardHandler("common_2452", false, std::move(callback)));
}
