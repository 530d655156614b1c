/*
 * Sends the requests of several timed events (the daily pull and its mileage, coupons, the mini
 * map, the ruins expedition, two quest events, the tree decorations, the buff select event and
 * bingo) and stores what their replies change. A constexpr message describes each request; send or
 * sendForUser takes it together with a body builder, where there is a body, and a reply handler.
 * Handlers write to the shared UserInfo and GameManager tables first and run the screen's callback
 * last, so the screen reads updated state. Where a method has two overloads, the shorter one
 * forwards an empty failure hook to the longer.
 */
#include "net/messages/packet_manager_event_rewards.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "data/equipment/info_item.h"
#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/events/event_tables.h"
#include "data/events/info_tree_decoration.h"
#include "data/game_manager.h"
#include "event_minimap_generated.h"
#include "event_reward_generated.h"
#include "net/messages/frame/result_texts.h"
#include "platform/core/log.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;

// These indexes tell the quest events apart: 45 and 51 are passed to GetInfoEventQuest to look up
// a quest of the tables, while 46 is written into the quest records built here from a reply.
constexpr int kHeroEvolutionEvent = 45;
constexpr int kInternQuestEvent = 46;
constexpr int kBingoEvent = 51;
// The goods slot that a bingo roll writes the reply's gem amount to.
constexpr int kBingoGems = 2;
constexpr double kMillisecondsPerSecond = 1000.0;
constexpr const char* kEventAlertTitle = "common_1017";

// The mileage handler tests the first two rows by position before it reports a refusal, so a third
// row added here would also need its code tested there.
constexpr ResultText kMileageRefusals[] = {{10, "common_691", ResultReport::Alert},
                                           {20, "common_1688", ResultReport::Alert}};
// The coupon's alert text by result; 0 gets the code text, any other code an empty text.
constexpr ResultText kCouponTexts[] = {
    {127, "common_989"}, {20, "common_2463"}, {51, "common_2460"}, {103, "common_2462"}, {106, "common_2461"}};

// The pull screen waits behind the cover for the read and the pull.
constexpr Message<NoBody, proto::proto_readDaliyPickEventReply> kReadAnnivPull{
    .name = "readAnnivPullEvent", .path = "v1/user/event/readDaliyPickEvent", .method = HttpMethod::Get,
    .cover = true};
// A message that names a ResultKind has a handler that tests succeeded() before it stores event
// data or shows a success; the messages that name none are read without that test. Keep the two in
// step when a message changes. The bingo moves differ in one point: they store the board before
// the test.
constexpr Message<NoBody, proto::proto_rewardDaliyPickEventReply> kMileageReward{
    .name = "getAnniMilegeReward", .path = "v0/user/event/rewardDaliyPickEvent", .method = HttpMethod::Get,
    .result = ResultKind::Int32, .needsScene = true, .cover = true, .failures = kMileageRefusals};
// A message with a request type goes through send with a builder lambda, while those declared with
// NoBody use Get and go through sendForUser.
constexpr Message<proto::proto_summonDaliyPickEvent, proto::proto_summonDaliyPickEventReply> kAnnivPull{
    .name = "sendAnnivPull", .path = "v0/user/event/summonDaliyPickEvent", .cover = true};
constexpr Message<proto::proto_executeGameCouponReward, proto::proto_executeGameCouponRewardReply> kCoupon{
    .name = "sendEventCupon", .path = "v0/user/event/executeGameCouponReward", .result = ResultKind::Int32,
    .cover = true};
constexpr Message<NoBody, proto::proto_readMiniMapEventReply> kReadMiniMap{
    .name = "readMiniMapEvent", .path = "v0/user/event/readMiniMapEvent", .method = HttpMethod::Get};
constexpr Message<proto::proto_selectRewardMiniMapEvent, proto::proto_selectRewardMiniMapEventReply> kMiniMapReward{
    .name = "updateMinimapMainReward", .path = "v0/user/event/selectRewardMiniMapEvent"};
constexpr Message<NoBody, proto::proto_readEventRuinsExpeditionReply> kReadRuins{
    .name = "readRuinsExpeditionEvent", .path = "v0/user/event/readEventRuinsExpedition", .method = HttpMethod::Get,
    .result = ResultKind::Int32};
constexpr Message<NoBody, proto::proto_readEventUserHeroEvolutionReply> kReadHeroEvolution{
    .name = "readEventUserHeroEvolution", .path = "v0/user/event/readEventUserHeroEvolution",
    .method = HttpMethod::Get, .result = ResultKind::Int32};
constexpr Message<proto::proto_rewardEventUserHeroEvolution, proto::proto_eventQuestRewardReply> kRewardHeroEvolution{
    .name = "rewardEventUserHeroEvolution", .path = "v0/user/event/rewardEventUserHeroEvolution"};
constexpr Message<NoBody, proto::proto_readEventInternEquipQuestReply> kReadInternQuest{
    .name = "readEventInternEquipQuest", .path = "v0/user/event/readEventInternEquipQuest",
    .method = HttpMethod::Get, .result = ResultKind::Int32};
constexpr Message<proto::proto_rewardEventInternEquipQuest, proto::proto_eventQuestRewardReply> kRewardInternQuest{
    .name = "rewardEventInternEquipQuest", .path = "v0/user/event/rewardEventInternEquipQuest"};
constexpr Message<NoBody, proto::proto_readTreeDecorationEventReply> kReadTreeDecoration{
    .name = "rewardEventTreeDecoration", .path = "v0/user/event/readTreeDecorationEvent",
    .method = HttpMethod::Get, .result = ResultKind::Int32};
constexpr Message<NoBody, proto::proto_readSelectBuffEventReply> kReadBuffSelect{
    .name = "readEventBuffSelect", .path = "v0/user/event/readSelectBuffEvent", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_selectBuffEventRankingRewardReply> kBuffSelectRankReward{
    .name = "getRankRewardEventBuffSelect", .path = "v0/user/event/selectBuffEventRankingReward",
    .method = HttpMethod::Get, .result = ResultKind::Int32, .needsScene = true};
constexpr Message<NoBody, proto::proto_selectBuffRankingListReply> kBuffSelectRanking{
    .name = "readSelectBuffRankingList", .path = "v0/user/event/selectBuffEvent/rankinglist", .method = HttpMethod::Get};
constexpr Message<proto::proto_exchangeTreeDecorationEvent, proto::proto_exchangeTreeDecorationEventReply>
    kExchangeTreeDecoration{.name = "exchangeTreeDecorationEvent",
                            .path = "v0/user/event/exchangeTreeDecorationEvent",
                            .result = ResultKind::Int32};
constexpr Message<NoBody, proto::proto_readBingoGameEventReply> kReadBingo{
    .name = "readEventBingo", .path = "v0/user/event/readBingoGameEvent", .method = HttpMethod::Get};
// Any code a bingo move does not list reads as the event being over.
constexpr const char* kBingoOver = "common_1161";
// The three bingo moves have separate tables because they can be refused for different reasons:
// codes 2 and 21 are listed for a roll alone, and 30 for a roll and a selection but not for a
// reward. A code missing from the move's own table falls back to kBingoOver.
constexpr ResultText kBingoRollFailures[] = {
    {2, "common_611"}, {8, "common_1680"}, {13, "common_1161"}, {21, "common_3049"}, {30, "common_3057"}};
constexpr ResultText kBingoSelectFailures[] = {{8, "common_1680"}, {13, "common_1161"}, {30, "common_3057"}};
constexpr ResultText kBingoRewardFailures[] = {{8, "common_1680"}, {13, "common_1161"}};
constexpr Message<NoBody, proto::proto_randomRollingBingoGameEventReply> kRollBingo{
    .name = "rollBingo", .path = "v0/user/event/randomRollingBingoGameEvent", .method = HttpMethod::Get,
    .result = ResultKind::Int32, .cover = true, .failures = kBingoRollFailures};
constexpr Message<proto::proto_selectBingoGameEvent, proto::proto_selectBingoGameEventReply> kSelectBingo{
    .name = "selectBingo", .path = "v0/user/event/selectBingoGameEvent", .result = ResultKind::Int32, .cover = true,
    .failures = kBingoSelectFailures};
constexpr Message<proto::proto_rewardBingoGameEvent, proto::proto_rewardBingoGameEventReply> kRewardBingo{
    .name = "rewardBingo", .path = "v0/user/event/rewardBingoGameEvent", .result = ResultKind::Int32, .cover = true,
    .failures = kBingoRewardFailures};

// The table is searched first and the special case of 0 comes after it, so a row added for 0 would
// replace the code text. For example, 20 gives the text of common_2463, 0 gives the code text, and
// 7 gives an empty string.
std::string couponText(std::int32_t result) {
    for (const ResultText& known : kCouponTexts) {
        if (known.code == result) return Language::Lang(known.key);
    }
    return result == 0 ? ResultTexts::codeText(0) : std::string();
}

// Builds a complete quest record from the reply, since the intern quests are defined by the
// server's answer and not merely updated by it. The result is a raw new pointer that the caller
// must take over; the read passes it straight to the list's adopt.
InfoEventQuest* internQuestOf(const proto::proto_internQuestInfo& table) {
    auto* quest = new InfoEventQuest();
    quest->setEventIdx(kInternQuestEvent);
    quest->setIdx(table.idx());
    quest->setCategory(table.category_idx());
    // A string field left out of a FlatBuffers table reads as a null pointer, so the title and the
    // description are checked before str() is called and become empty strings.
    quest->setTitle(table.quest_title() != nullptr ? table.quest_title()->str() : std::string());
    quest->setDesc(table.quest_desc() != nullptr ? table.quest_desc()->str() : std::string());
    quest->setQuestType(table.quest_type());
    quest->setQuestIdx1(table.quest_idx1());
    quest->setQuestIdx2(table.quest_idx2());
    quest->setQuestCount(table.quest_count());
    quest->setRewardType(table.reward_type());
    quest->setRewardIdx(table.reward_idx());
    quest->setRewardCount(table.reward_count());
    quest->setCurrentCount(table.progress());
    quest->setIsReward(table.reward_taken());
    return quest;
}

// An open reward sits among the last `window` entries of the history when one is not taken.
bool bingoRewardOpen(const flatbuffers::Vector<const proto::proto_eventQuestInfo*>* history, std::uint16_t window) {
    // An absent list counts as having no open reward. A window of 0 also gives false, since the
    // loop then looks at nothing.
    if (history == nullptr) return false;
    std::uint32_t looked = 0;
    // Walks from the end of the list and stops at the window or at the first entry, whichever
    // comes first, so a window larger than the history is fine. With five entries of which only
    // the first is not taken, a window of 2 looks at the fifth and fourth and gives false, while a
    // window of 5 reaches the first and gives true.
    for (auto entry = history->rbegin(); entry != history->rend() && looked < window; ++entry, ++looked) {
        if (!(*entry)->is_reward()) return true;
    }
    return false;
}

// The board of a bingo reply into the player state; an absent board reads as an empty one.
void storeBingoState(const proto::proto_bingoGameInfo* bingo) {
    UserInfo& user = UserInfo::getInstance();
    // The return is needed as much as the reset: the lines below read through the pointer.
    if (bingo == nullptr) {
        user.setBingoBoadType(0);
        user.setBingoLeftTime(0.0);
        user.setBingoRewardAble(false);
        return;
    }
    user.setBingoBoadType(bingo->board_type());
    user.setBingoLeftTime(clampedNumber<double>(bingo->left_time(), {"storeBingoState", "left_time"}));
    // The board's line count is the window, so older untaken entries further up the list do not
    // switch the reward on.
    user.setBingoRewardAble(bingoRewardOpen(bingo->line_quest_list(), bingo->line_count()));
    if (const proto::proto_eventQuestInfo* selected = bingo->select_quest()) {
        const auto questIdx = clampedNumber<int>(selected->idx(), {"storeBingoState", "idx"});
        // The quest's texts and reward stay as the tables have them; the server supplies just the
        // goal, the progress and the taken flag. A quest unknown to the tables is skipped here.
        if (InfoEventQuest* quest = GameManager::getInstance().eventRewards().GetInfoEventQuest(kBingoEvent, questIdx)) {
            quest->setQuestCount(selected->goal_count());
            quest->setCurrentCount(selected->cur_count());
            quest->setIsReward(selected->is_reward());
        }
        // Stored outside the lookup, so the selected index follows the server even when the tables
        // hold no record of that quest.
        user.setBingoSelectIdx(questIdx);
    }
}

// A bingo move's board; a move answered without one changes nothing and is reported as the event
// being over.
bool applyBingoState(const proto::proto_bingoGameInfo* bingo) {
    // Checked before storeBingoState, which would take a null board as an empty one and clear the
    // board type, the time left and the reward flag. A move must not wipe the board that way, so
    // false tells the caller to stop.
    if (bingo == nullptr) {
        platform::Log::warning("bingo: a reply without its board");
        MessageScreens::call(PacketManager::screens().toast, Language::Lang(kBingoOver));
        return false;
    }
    storeBingoState(bingo);
    return true;
}

// A failed move is toasted by its table, or as the event being over; the callback runs either way.
void bingoAnswered(std::span<const ResultText> failures, bool succeeded, std::int32_t result,
                   const PacketManager::ReplyCallback& callback, const char* body) {
    // The table lookup runs only for a failed move, and the general toast only when the lookup
    // reports nothing. For a roll, result 8 is listed and gets its own text, while an unlisted 99
    // gets the text of kBingoOver.
    if (!succeeded && !PacketManager::reportListedFailure(failures, result))
        MessageScreens::call(PacketManager::screens().toast, Language::Lang(kBingoOver));
    if (callback) callback(body);
}

// A request of one unsigned value after the header, whose reply the calling screen reads.
template <class Request, class Reply, class Create>
void sendEventValue(const Message<Request, Reply>& message, Create create, int value,
                    PacketManager::ReplyCallback callback, const std::function<void()>& dropped = {}) {
    // A refused reply still reaches the screen, as a reply without a result; so does a lost one
    // unless the screen leaves it to the transport.
    const auto noResult = [callback] { PacketManager::callBack(callback, nullptr); };
    // The create function and the value are captured by copy, since the builder lambda may outlive
    // this call. The value must not be negative: the cast to an unsigned 32-bit number would turn
    // -1 into 4294967295. The fallback is wrapped in std::function because both branches of the
    // conditional need one type.
    PacketManager::send(
        message,
        [create, value](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return create(fbb, header, static_cast<std::uint32_t>(value));
        },
        PacketManager::passThrough<Reply>(callback), noResult,
        dropped ? dropped : std::function<void()>(noResult));
}

// The same choice for a read: what runs when the request is given up.
std::function<void()> droppedOr(const std::function<void()>& dropped, const PacketManager::ReplyCallback& callback) {
    // An empty std::function tests as false, which is how the shorter overloads ask for the
    // default. The default calls the screen back with null, so a screen that passes no hook still
    // learns that the request has ended.
    if (dropped) return dropped;
    return [callback] { PacketManager::callBack(callback, nullptr); };
}

}  // namespace

// The remaining time is stored before the callback runs, so a screen that reads it from the player
// state in its callback finds the new value.
void PacketManager::EventRewards::readAnnivPullEvent(ReplyCallback callback) {
    sendForUser(kReadAnnivPull, [callback = std::move(callback)](const VerifiedReply<proto::proto_readDaliyPickEventReply>& reply) {
        UserInfo::getInstance().setAnnivPullRemainTime(reply->time_left());
        if (callback) callback(reply.body());
    });
}

// The callback receives the body after a success, a listed refusal and any other result code
// alike; this handler shows nothing for a code outside the two listed.
void PacketManager::EventRewards::getAnniMilegeReward(ReplyCallback callback) {
    sendForUser(kMileageReward, [callback = std::move(callback)](const VerifiedReply<proto::proto_rewardDaliyPickEventReply>& reply) {
        if (reply.succeeded()) {
            const MessageScreens& shown = screens();
            // The three lists run in parallel: the same position in each belongs to one reward, so
            // they must be filled together. They stay empty when the reply has no rewards, and the
            // toast is then called with empty lists.
            std::vector<int> kinds;
            std::vector<int> indexes;
            std::vector<int> counts;
            if (const auto* rewards = reply->rewards()) {
                for (const proto::proto_totalResourceInfo* record : *rewards) {
                    const StructReward reward = GameManager::GetRewardData(record);
                    // Each reward is handed to the screen hook one at a time, while the toast
                    // after the loop covers all of them at once.
                    MessageScreens::call(shown.addReward, reward, false);
                    kinds.push_back(reward.type);
                    indexes.push_back(reward.index);
                    counts.push_back(reward.count);
                }
            }
            MessageScreens::call(shown.rewardToast, Language::Lang("common_1989"), kinds, indexes, counts);
        } else if (reply.result() == kMileageRefusals[0].code || reply.result() == kMileageRefusals[1].code) {
            reportFailure(kMileageRefusals, reply.result());
        }
        if (callback) callback(reply.body());
    });
}

void PacketManager::EventRewards::sendAnnivPull(int summonType, ReplyCallback callback) {
    sendAnnivPull(summonType, std::move(callback), {});
}

// The summon type travels as one byte, so it has to lie within 0 to 255; the cast keeps the low
// eight bits and would send 257 as 1. The reply is not stored here but passed to the screen as it
// is.
void PacketManager::EventRewards::sendAnnivPull(int summonType, ReplyCallback callback,
                                                const std::function<void()>& failed) {
    send(
        kAnnivPull,
        [summonType](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_summonDaliyPickEvent(fbb, header, static_cast<std::uint8_t>(summonType));
        },
        passThrough<proto::proto_summonDaliyPickEventReply>(std::move(callback)), failed);
}

void PacketManager::EventRewards::sendEventCupon(const std::string& code, ReplyCallback callback) {
    send(
        kCoupon,
        [code](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // The string has to be written before the Create call starts its table, because
            // FlatBuffers does not allow a string to be built inside an open table.
            const auto text = fbb.CreateString(code);
            return proto::Createproto_executeGameCouponReward(fbb, header, text);
        },
        [callback = std::move(callback)](const VerifiedReply<proto::proto_executeGameCouponRewardReply>& reply) {
            // The mail alarm is raised for an accepted coupon only, whereas the alert below
            // appears for every result, with the text that couponText picks for it.
            if (reply.succeeded()) MessageScreens::call(screens().setMailAlarm, true);
            show({ResultReport::Alert, Language::Lang(kEventAlertTitle), couponText(reply.result())});
            if (callback) callback(reply.body());
        });
}

void PacketManager::EventRewards::readMiniMapEvent(ReplyCallback callback) { readMiniMapEvent(std::move(callback), {}); }

void PacketManager::EventRewards::updateMinimapMainReward(int mainReward, ReplyCallback callback) {
    updateMinimapMainReward(mainReward, std::move(callback), {});
}

// Stores nothing; the screen reads the whole reply from the body.
void PacketManager::EventRewards::readMiniMapEvent(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kReadMiniMap, passThrough<proto::proto_readMiniMapEventReply>(std::move(callback)), failed);
}

void PacketManager::EventRewards::updateMinimapMainReward(int mainReward, ReplyCallback callback,
                                                         const std::function<void()>& failed) {
    send(
        kMiniMapReward,
        [mainReward](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_selectRewardMiniMapEvent(fbb, header, static_cast<std::uint32_t>(mainReward));
        },
        passThrough<proto::proto_selectRewardMiniMapEventReply>(std::move(callback)), failed);
}

void PacketManager::EventRewards::readRuinsExpeditionEvent(ReplyCallback callback) {
    readRuinsExpeditionEvent(std::move(callback), {});
}

// Keeps two numbers of the reply: the expedition count and how many entries the completed list
// has. A failed result leaves the earlier numbers in place, but the callback still gets the body.
void PacketManager::EventRewards::readRuinsExpeditionEvent(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(
        kReadRuins,
        [callback = std::move(callback)](const VerifiedReply<proto::proto_readEventRuinsExpeditionReply>& reply) {
            if (reply.succeeded()) {
                UserInfo& user = UserInfo::getInstance();
                user.setRuinsExpeditionEventCount(reply->expedition_count());
                // The list may be absent, which counts as 0 completed. Its size is unsigned, so it
                // is converted to the signed count through clampedNumber with the field named.
                const auto* completed = reply->completed();
                user.setRuinsExpeditionEventCompleteCount(
                    completed != nullptr
                        ? clampedNumber<std::int32_t>(completed->size(), reply.field("completed"))
                        : 0);
            }
            if (callback) callback(reply.body());
        },
        failed);
}

void PacketManager::EventRewards::readEventUserHeroEvolution(ReplyCallback callback) {
    readEventUserHeroEvolution(std::move(callback), {});
}

// Updates the progress of quests that the tables already define and creates none. A refused reply
// calls back with null; a request given up runs the dropped hook, or the same null callback when
// no hook was given.
void PacketManager::EventRewards::readEventUserHeroEvolution(ReplyCallback callback,
                                                             const std::function<void()>& dropped) {
    // The callback is copied into the lambda and not moved, because the two failure arguments of
    // this same call need it too and the order in which arguments are evaluated is not fixed.
    sendForUser(kReadHeroEvolution, [callback](const VerifiedReply<proto::proto_readEventUserHeroEvolutionReply>& reply) {
        if (reply.succeeded() && reply->quests() != nullptr) {
            const EventRewardTables& tables = GameManager::getInstance().eventRewards();
            for (const proto::proto_heroEvolutionQuestInfo* progress : *reply->quests()) {
                InfoEventQuest* quest = tables.GetInfoEventQuest(
                    kHeroEvolutionEvent, clampedNumber<int>(progress->quest_index(),
                                                            {"readEventUserHeroEvolution", "quest_index"}));
                // One unknown quest must not stop the rest, so it is logged and passed over, and
                // the following entries are still applied.
                if (quest == nullptr) {
                    platform::Log::info(ZubUtils::format("hero growth quest %u is not in the tables",
                                                         progress->quest_index()));
                    continue;
                }
                quest->setCurrentCount(progress->progress());
                quest->setIsReward(progress->reward_taken());
            }
        }
        if (callback) callback(reply.body());
    },
    [callback] { callBack(callback, nullptr); }, droppedOr(dropped, callback));
}

void PacketManager::EventRewards::rewardEventUserHeroEvolution(int questIdx, ReplyCallback callback) {
    rewardEventUserHeroEvolution(questIdx, std::move(callback), {});
}

// The reward reply is not applied here: sendEventValue passes it on, and the screen reads it.
void PacketManager::EventRewards::rewardEventUserHeroEvolution(int questIdx, ReplyCallback callback,
                                                               const std::function<void()>& dropped) {
    sendEventValue(kRewardHeroEvolution, proto::Createproto_rewardEventUserHeroEvolution, questIdx, std::move(callback),
                   dropped);
}

void PacketManager::EventRewards::readEventInternEquipQuest(ReplyCallback callback) {
    readEventInternEquipQuest(std::move(callback), {});
}

// Replaces the whole intern quest list with the one in the reply, unlike the hero evolution read,
// which updates existing records. The callback is again copied because the failure hooks share it.
void PacketManager::EventRewards::readEventInternEquipQuest(ReplyCallback callback, const std::function<void()>& dropped) {
    sendForUser(kReadInternQuest, [callback](const VerifiedReply<proto::proto_readEventInternEquipQuestReply>& reply) {
        if (reply.succeeded()) {
            RecordList<InfoEventQuest>& intern = GameManager::getInstance().eventRewards().internQuestList;
            // Cleared before the new records go in, so repeated reads do not pile up duplicates. A
            // successful reply without quests leaves the list empty, while a failed one never gets
            // here and keeps the old list.
            intern.clear();
            if (const auto* quests = reply->quests()) {
                for (const proto::proto_internQuestInfo* table : *quests) intern.adopt(internQuestOf(*table));
            }
        }
        if (callback) callback(reply.body());
    },
    [callback] { callBack(callback, nullptr); }, droppedOr(dropped, callback));
}

void PacketManager::EventRewards::rewardEventInternEquipQuest(int questIdx, ReplyCallback callback) {
    rewardEventInternEquipQuest(questIdx, std::move(callback), {});
}

void PacketManager::EventRewards::rewardEventInternEquipQuest(int questIdx, ReplyCallback callback,
                                                              const std::function<void()>& dropped) {
    sendEventValue(kRewardInternQuest, proto::Createproto_rewardEventInternEquipQuest, questIdx, std::move(callback),
                   dropped);
}

void PacketManager::EventRewards::rewardEventTreeDecoration(ReplyCallback callback) {
    rewardEventTreeDecoration(std::move(callback), {});
}

// Goes by the read message and claims nothing: it copies the reward state of each decoration in
// the reply to the table record with the same step. Steps without a record are skipped.
void PacketManager::EventRewards::rewardEventTreeDecoration(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kReadTreeDecoration, [callback = std::move(callback)](const VerifiedReply<proto::proto_readTreeDecorationEventReply>& reply) {
        if (reply.succeeded() && reply->decorations() != nullptr) {
            const EventTables& tables = GameManager::getInstance().events();
            for (const proto::proto_treeDecorationInfo* decoration : *reply->decorations()) {
                if (InfoTreeDecoration* record = tables.GetInfoTreeDecoration(decoration->step()))
                    record->setRewardState(decoration->reward_state());
            }
        }
        if (callback) callback(reply.body());
    }, failed);
}

// The two ways to fail are kept apart: a refused reply calls back with null, while a request that
// is given up runs the failed hook. No default replaces an empty hook here.
void PacketManager::EventRewards::exchangeTreeDecorationEvent(int idx, ReplyCallback callback, const std::function<void()>& failed) {
    send(
        kExchangeTreeDecoration,
        [idx](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_exchangeTreeDecorationEvent(fbb, header, static_cast<std::uint32_t>(idx));
        },
        [idx, callback](const VerifiedReply<proto::proto_exchangeTreeDecorationEventReply>& reply) {
            // The done flag and the item's count hold whether or not the screen is still there.
            if (reply.succeeded()) {
                // The reply is not asked which decoration was exchanged; the index captured from
                // the request finds the record. It is looked up by the same key as the step in the
                // read, so the caller must pass a step.
                if (InfoTreeDecoration* record = GameManager::getInstance().events().GetInfoTreeDecoration(idx))
                    record->setRewardState(true);
                // The count comes from the reply and is not worked out here. An item that the
                // player state does not hold is skipped.
                if (InfoItem* item = UserInfo::getInstance().getItem(reply->item_index()))
                    item->setCount(
                        clampedNumber<std::uint32_t>(reply->item_count(), reply.field("item_count")));
            }
            if (callback) callback(reply.body());
        },
        [callback] { callBack(callback, nullptr); }, failed);
}

void PacketManager::EventRewards::readSelectBuffRankingList(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kBuffSelectRanking, passThrough<proto::proto_selectBuffRankingListReply>(std::move(callback)), failed);
}

void PacketManager::EventRewards::readEventBuffSelect(ReplyCallback callback) {
    readEventBuffSelect(std::move(callback), {});
}

// Stores the event's numbers from any reply that reaches the handler, since this message has no
// result to test, and then hands the body on.
void PacketManager::EventRewards::readEventBuffSelect(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kReadBuffSelect, [callback = std::move(callback)](const VerifiedReply<proto::proto_readSelectBuffEventReply>& reply) {
        UserInfo& user = UserInfo::getInstance();
        // The reply holds the wave before the current one.
        user.setBuffSelectWave(clampedNumber<int>(std::int64_t{reply->wave()} + 1, reply.field("wave")));
        user.setBuffSelectDay(reply->day());
        user.setBuffSelectBestWave(reply->best_wave());
        // The best time arrives in milliseconds and is kept in seconds with its fraction, because
        // the division is done in double: 12500 becomes 12.5. The time left already comes in
        // seconds and is not divided.
        user.setBuffSelectBestTime(clampedNumber<double>(reply->best_time_ms(), reply.field("best_time_ms")) /
                                   kMillisecondsPerSecond);
        user.setBuffSelectLeftTime(clampedNumber<double>(reply->seconds_left(), reply.field("seconds_left")));
        if (callback) callback(reply.body());
    }, failed);
}

void PacketManager::EventRewards::getRankRewardEventBuffSelect(ReplyCallback callback) {
    sendForUser(kBuffSelectRankReward, [callback = std::move(callback)](const VerifiedReply<proto::proto_selectBuffEventRankingRewardReply>& reply) {
        if (reply.succeeded()) {
            // The rank from the reply is put into the alert's text, and the mail alarm is raised
            // after it. With a failed result neither happens here, and the screen gets just the
            // body.
            show({ResultReport::Alert, Language::Lang("common_994"), ResultTexts::codeText(reply->rank(), "common_2835")});
            MessageScreens::call(screens().setMailAlarm, true);
        }
        if (callback) callback(reply.body());
    });
}

void PacketManager::EventRewards::readEventBingo(ReplyCallback callback) { readEventBingo(std::move(callback), {}); }

// Unlike the moves, the read accepts a reply without a board: the stored state is reset and the
// callback still runs.
void PacketManager::EventRewards::readEventBingo(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(
        kReadBingo,
        [callback = std::move(callback)](const VerifiedReply<proto::proto_readBingoGameEventReply>& reply) {
            storeBingoState(reply->bingo_info());
            if (callback) callback(reply.body());
        },
        failed);
}

void PacketManager::EventRewards::rollBingo(ReplyCallback callback) {
    sendForUser(kRollBingo, [callback = std::move(callback)](const VerifiedReply<proto::proto_randomRollingBingoGameEventReply>& reply) {
        // The board is applied before the result is looked at, so a refused roll also brings the
        // stored board up to date. Without a board the handler ends here, after the toast, and
        // neither the gems nor the callback follow.
        if (!applyBingoState(reply->bingo_info())) return;
        if (reply.succeeded()) {
            // The gem amount is taken from a successful roll only, and it is stored before the top
            // bar is redrawn so that the bar shows the new amount.
            UserInfo::getInstance().setGoods(kBingoGems, reply->gem());
            MessageScreens::call(screens().drawTopInfo);
        }
        bingoAnswered(kBingoRollFailures, reply.succeeded(), reply.result(), callback, reply.body());
    });
}

// Sends the chosen cell and then follows the same path as a roll, without the gem step. The cell
// index must not be negative, as it is sent as an unsigned number.
void PacketManager::EventRewards::selectBingo(int cellIdx, ReplyCallback callback) {
    send(
        kSelectBingo,
        [cellIdx](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_selectBingoGameEvent(fbb, header, static_cast<std::uint32_t>(cellIdx));
        },
        [callback = std::move(callback)](const VerifiedReply<proto::proto_selectBingoGameEventReply>& reply) {
            if (!applyBingoState(reply->bingo_info())) return;
            // Runs after the board is stored, so the screen's callback sees the new selection. The
            // body is passed on for a refused selection too.
            bingoAnswered(kBingoSelectFailures, reply.succeeded(), reply.result(), callback, reply.body());
        });
}

// Claims by quest index, not by cell. The reply's board decides anew whether a reward is still
// open, so the flag needs no separate change after a claim.
void PacketManager::EventRewards::rewardBingo(int questIdx, ReplyCallback callback) {
    send(
        kRewardBingo,
        [questIdx](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_rewardBingoGameEvent(fbb, header, static_cast<std::uint32_t>(questIdx));
        },
        [callback = std::move(callback)](const VerifiedReply<proto::proto_rewardBingoGameEventReply>& reply) {
            if (!applyBingoState(reply->bingo_info())) return;
            bingoAnswered(kBingoRewardFailures, reply.succeeded(), reply.result(), callback, reply.body());
        });
}
