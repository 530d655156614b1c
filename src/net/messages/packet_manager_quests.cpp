/*
 * Reads and claims daily, weekly and monthly quests and achievements through two shared routines,
 * each steered by a QuestFamily constant that holds the kind's messages and rules. Most public
 * methods only pick a family and forward to readQuestFamily or finishQuestFamily; updateDailyQuest
 * sends its own message and touches no record. Replies are written into the records of
 * GameManager's quest tables, looked up through withQuestRecord, so an index the tables lack
 * changes nothing. A successful claim can also advance the family's counter quest and passes its
 * rewards to ReplyRewards. The caller's callback runs last, so a screen can redraw from records
 * already updated.
 */
#include "net/messages/packet_manager_quests.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "daily_quest_generated.h"
#include "data/game_manager.h"
#include "data/quests/info_achievement.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "net/messages/frame/reply_rewards.h"
#include "platform/core/log.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;
using ReadReply = proto::proto_readQuestProgressReply;
using FinishRequest = proto::proto_finishUserQuestSteps;
using FinishReply = proto::proto_finishUserQuestStepsReply;

// The content timer of the quests' reset time.
constexpr int kQuestResetTimer = 1;
// Quest indexes whose count a read may raise but not lower. The list is matched by index alone, so
// it holds for the daily, weekly and monthly families alike.
constexpr std::array<int, 5> kNeverLoweredQuests = {101, 102, 103, 104, 1};
constexpr int kNeverLoweredAchievement = 1;
constexpr int kAchievements = -1;

// Serves twice: as the failure table of the finish messages and as the filter in finishQuestFamily
// that decides which codes are reported.
constexpr ResultText kFinishFailures[] = {{20, "common_1688", ResultReport::Alert},
                                          {10, "common_691", ResultReport::Alert}};

constexpr Message<NoBody, ReadReply> kReadDaily{
    .name = "readDailyQuest", .path = "v0/user/dailyQuest", .method = HttpMethod::Get};
constexpr Message<NoBody, ReadReply> kReadWeekly{
    .name = "readWeeklyQuest", .path = "v0/user/weeklyQuest", .method = HttpMethod::Get};
constexpr Message<NoBody, ReadReply> kReadMonthly{
    .name = "readMonthlyQuest", .path = "v0/user/monthlyQuest", .method = HttpMethod::Get};
constexpr Message<NoBody, ReadReply> kReadAchievement{
    .name = "readAchievementQuest", .path = "v0/user/achievement", .method = HttpMethod::Get};

// Gives the four finish messages the same result kind, scene requirement and failure table, so
// that they differ in name and path only.
constexpr Message<FinishRequest, FinishReply> finishMessage(std::string_view name, std::string_view path) {
    return {.name = name,
            .path = path,
            .result = ResultKind::OneByte,
            .needsScene = true,
            .failures = kFinishFailures};
}
constexpr auto kFinishDaily = finishMessage("finishDailyQuest", "v1/user/dailyQuest/finishUserDailyQuest");
constexpr auto kFinishWeekly = finishMessage("finishWeeklyQuest", "v1/user/weeklyQuest/finsihUserWeeklyQuest");
constexpr auto kFinishMonthly =
    finishMessage("finishMonthlyQuest", "v0/user/monthlyQuest/finsihUserMonthlyQuest");
constexpr auto kFinishAchievement =
    finishMessage("finishAchievementQuest", "v3/user/achievement/finishUserAchievement");

constexpr Message<proto::proto_updateUserDailyQuest, proto::proto_updateUserDailyQuestReply> kUpdateDaily{
    .name = "updateDailyQuest", .path = "v0/user/dailyQuest/updateUserDailyQuest"};

// How a claimed quest advances its type's counter quest.
enum class CounterRule { None, OnePerQuest, StepsGained };

// One member of the family: its daily type (or the achievements), its messages and its rules.
struct QuestFamily {
    int dailyType;
    const Message<NoBody, ReadReply>& read;
    const Message<FinishRequest, FinishReply>& finish;
    // Whether a read stores the reply's reset time in the content timer; the achievements leave
    // that timer alone.
    bool readsTimer;
    // Index, within the same family, of the quest that counts claims. The achievements' 0 is never
    // looked up, because their rule is None.
    int counterQuest;
    CounterRule counterRule;
    // Otherwise the finish always shows the reward toast.
    bool displayByIdCount;
    // Whether the claim request carries single_claim. Where it is false the field is not written,
    // and the value passed by the caller has no effect.
    bool sendsFlag;
};

// The send handlers capture these constants by reference and run after the call has returned, so a
// family must keep static storage; a local QuestFamily would dangle.
const QuestFamily kDailyFamily{0, kReadDaily, kFinishDaily, true, 1028, CounterRule::OnePerQuest, true, false};
const QuestFamily kWeeklyFamily{1, kReadWeekly, kFinishWeekly, true, 1040, CounterRule::StepsGained, true, true};
const QuestFamily kMonthlyFamily{2, kReadMonthly, kFinishMonthly, true, 1050, CounterRule::OnePerQuest, false, true};
const QuestFamily kAchievementFamily{kAchievements, kReadAchievement, kFinishAchievement, false, 0,
                                     CounterRule::None, true, true};

// Runs `apply` on the family's record of that index; false when the tables lack it.
template <class Apply>
bool withQuestRecord(const QuestFamily& family, int index, Apply apply) {
    // `apply` receives either an InfoAchievement or an InfoQuestDaily, so callers pass a generic
    // lambda that uses members common to both, or tests for the others at compile time.
    const QuestTables& quests = GameManager::getInstance().quests();
    if (family.dailyType == kAchievements) {
        InfoAchievement* record = quests.GetAchievement(index);
        if (record != nullptr) apply(*record);
        return record != nullptr;
    }
    InfoQuestDaily* record = quests.GetQuestDaily(index, static_cast<TODO_QUEST_DAILY_TYPE>(family.dailyType));
    if (record != nullptr) apply(*record);
    return record != nullptr;
}

// Only reads ask this. Achievements are compared with their own single index, since the same
// number can name a different quest in the other list.
bool neverLowered(const QuestFamily& family, int index) {
    if (family.dailyType == kAchievements) return index == kNeverLoweredAchievement;
    return std::find(kNeverLoweredQuests.begin(), kNeverLoweredQuests.end(), index) != kNeverLoweredQuests.end();
}

// Sends the family's read and copies step and count into each record the reply lists. Records
// missing from the reply keep their values, and the callback runs even when the reply has no list
// at all.
void readQuestFamily(const QuestFamily& family, PacketManager::ReplyCallback callback,
                     const std::function<void()>& failed = {}) {
    auto handler = [&family, callback = std::move(callback)](const VerifiedReply<ReadReply>& reply) {
        if (family.readsTimer) {
            UserInfo::getInstance().setTimer(kQuestResetTimer, reply->reset_time(), UserInfo::kKeepTimerValue,
                                             UserInfo::kKeepTimerValue);
            platform::Log::info(ZubUtils::format("%s: content timer %d at %d", family.read.name, kQuestResetTimer,
                                                 reply->reset_time()));
        }
        // FlatBuffers returns null for a vector the sender left out, which here means that there
        // is nothing to update.
        if (const auto* quests = reply->quests()) {
            for (const proto::proto_questProgress* quest : *quests) {
                const int index = clampedNumber<int>(quest->index(), {"readQuestFamily", "index"});
                const bool found = withQuestRecord(family, index, [&](auto& record) {
                    record.setLevel(clampedNumber<int>(quest->step(), {"readQuestFamily", "step"}));
                    const std::int64_t count = quest->count();
                    // With a stored count of 7 and a reply of 5, quest 101 stays at 7 while a
                    // quest outside the list drops to 5. A reply of 9 is taken in both cases.
                    record.setCount(neverLowered(family, index) ? std::max(record.getCount(), count) : count);
                    platform::Log::info(ZubUtils::format("%s: quest %d at step %d, count %lld", family.read.name,
                                                         index, record.getLevel(),
                                                         static_cast<long long>(record.getCount())));
                });
                // An index unknown to the tables is logged and skipped, and the rest of the list
                // is still applied.
                if (!found) platform::Log::info(ZubUtils::format("%s: no quest %d in the tables", family.read.name, index));
            }
        }
        if (callback) callback(reply.body());
    };
    // An empty `failed` takes the overload without a failure handler instead of being passed on as
    // an empty function.
    if (failed) {
        PacketManager::sendForUser(family.read, std::move(handler), failed);
    } else {
        PacketManager::sendForUser(family.read, std::move(handler));
    }
}

// A step moved back subtracts.
void advanceCounterQuest(const QuestFamily& family, int stepsGained) {
    // A weekly quest going from step 2 to step 4 adds 2 to counter quest 1040. A daily quest adds
    // 1 to quest 1028 however many steps it gained.
    const int amount = family.counterRule == CounterRule::StepsGained ? stepsGained : 1;
    withQuestRecord(family, family.counterQuest,
                    [amount](auto& counter) { counter.setCount(counter.getCount() + amount); });
}

// True for codes 20 and 10, the entries of kFinishFailures.
bool isListedFailure(std::int32_t code) {
    return std::any_of(std::begin(kFinishFailures), std::end(kFinishFailures),
                       [code](const ResultText& entry) { return entry.code == code; });
}

// Writes the claimed quests' new step and count into their records and advances the counter quest
// once per qualifying entry, so two qualifying daily quests add 2. Called only for a reply that
// succeeded.
void applyFinishedQuests(const QuestFamily& family, const FinishReply& reply) {
    const auto* quests = reply.quests();
    if (quests == nullptr) return;
    const MessageScreens& screens = PacketManager::screens();
    for (const proto::proto_finishedQuestProgress* quest : *quests) {
        const int index = clampedNumber<int>(quest->index(), {"applyFinishedQuests", "index"});
        // Both values keep these defaults when the record is not found, because the lambda then
        // never runs; an unknown quest therefore cannot move the counter.
        bool countsForCounter = false;
        int stepsGained = 0;
        const bool found = withQuestRecord(family, index, [&](auto& record) {
            // Steps count from 1: a record whose step was never set reads as on its first.
            const auto step = [&record] { return std::max(record.getLevel(), 1); };
            // Has to be read before setLevel overwrites it. A record at level 0 that moves to step
            // 2 counts as 1 to 2, a gain of 1 and not 2.
            const int previousStep = step();
            record.setLevel(clampedNumber<int>(quest->step(), {"applyFinishedQuests", "step"}));
            // Unlike a read, a claim takes the count as sent, even for the quests whose count is
            // otherwise never lowered.
            record.setCount(clampedNumber<std::int64_t>(quest->count(), {"applyFinishedQuests", "count"}));
            stepsGained = step() - previousStep;
            // Decided per record type at compile time: a type without getQuestType compiles
            // without this line and never counts. Otherwise only quest type 0 feeds the counter.
            if constexpr (requires { record.getQuestType(); })
                countsForCounter = record.getQuestType() == 0;
        });
        // The index test keeps a claim of the counter quest itself from advancing its own count.
        if (family.counterRule != CounterRule::None && countsForCounter && index != family.counterQuest)
            advanceCounterQuest(family, stepsGained);
        // missionTabVisible may be unset, so it is tested before being called. The list and alarms
        // are redrawn after each achievement found, and only while the tab is showing.
        if (found && family.dailyType == kAchievements && screens.missionTabVisible && screens.missionTabVisible()) {
            MessageScreens::call(screens.drawAchieveList);
            MessageScreens::call(screens.setLayerMissionAlarms);
        }
    }
}

// Claims the given quests. On success the records are updated and the rewards applied and shown;
// on failure neither happens. The callback gets the reply body in both cases.
void finishQuestFamily(const QuestFamily& family, std::vector<unsigned int> ids, bool singleClaim,
                       PacketManager::ReplyCallback callback, const std::function<void()>& failed = {}) {
    // Taken before `ids` is moved into the fill lambda, since the vector's size can't be relied on
    // afterwards.
    const std::size_t idCount = ids.size();
    auto fill = [&family, ids = std::move(ids), singleClaim](flatbuffers::FlatBufferBuilder& fbb,
                                                             MessageFrame::HeaderOffset header) {
            // FlatBuffers does not allow a vector to be built while a table is open, so the
            // indexes must be written before the request builder is created.
            const auto indexes = fbb.CreateVector(ids);
            proto::proto_finishUserQuestStepsBuilder request(fbb);
            request.add_header(header);
            request.add_quest_indexes(indexes);
            if (family.sendsFlag) request.add_single_claim(singleClaim);
            return request.Finish();
    };
    auto handler = [&family, idCount, callback = std::move(callback)](const VerifiedReply<FinishReply>& reply) {
            if (!reply.succeeded()) {
                // Codes the family does not list pass silently.
                if (isListedFailure(reply.result())) PacketManager::reportFailure(kFinishFailures, reply.result());
            } else {
                applyFinishedQuests(family, *reply);
                // Goes by the number of ids requested, not by the quests in the reply. Three
                // weekly ids give the popup and one gives the toast; three monthly ids still give
                // the toast, as that family has displayByIdCount off.
                const bool toPopup = family.displayByIdCount && idCount > 1;
                ReplyRewards::applyAndShow(reply->rewards(),
                                           toPopup ? ReplyRewards::Display::Popup : ReplyRewards::Display::Toast);
            }
            if (callback) callback(reply.body());
    };
    if (failed) {
        PacketManager::send(family.finish, std::move(fill), std::move(handler), failed);
    } else {
        PacketManager::send(family.finish, std::move(fill), std::move(handler));
    }
}

}  // namespace

void PacketManager::Quests::readDailyQuest(ReplyCallback callback) { readQuestFamily(kDailyFamily, std::move(callback)); }

void PacketManager::Quests::readWeeklyQuest(ReplyCallback callback) {
    readQuestFamily(kWeeklyFamily, std::move(callback));
}

void PacketManager::Quests::readMonthlyQuest(ReplyCallback callback) {
    readQuestFamily(kMonthlyFamily, std::move(callback));
}

void PacketManager::Quests::readDailyQuest(ReplyCallback callback, const std::function<void()>& failed) {
    readQuestFamily(kDailyFamily, std::move(callback), failed);
}

void PacketManager::Quests::readWeeklyQuest(ReplyCallback callback, const std::function<void()>& failed) {
    readQuestFamily(kWeeklyFamily, std::move(callback), failed);
}

void PacketManager::Quests::readMonthlyQuest(ReplyCallback callback, const std::function<void()>& failed) {
    readQuestFamily(kMonthlyFamily, std::move(callback), failed);
}

void PacketManager::Quests::readAchievementQuest(ReplyCallback callback) {
    readQuestFamily(kAchievementFamily, std::move(callback));
}

// The false is a placeholder: the daily family has sendsFlag off, so it never reaches the request.
void PacketManager::Quests::finishDailyQuest(std::vector<unsigned int> ids, ReplyCallback callback) {
    finishQuestFamily(kDailyFamily, std::move(ids), false, std::move(callback));
}

void PacketManager::Quests::finishWeeklyQuest(std::vector<unsigned int> ids, bool singleClaim, ReplyCallback callback) {
    finishQuestFamily(kWeeklyFamily, std::move(ids), singleClaim, std::move(callback));
}

void PacketManager::Quests::finishMonthlyQuest(std::vector<unsigned int> ids, bool singleClaim, ReplyCallback callback) {
    finishQuestFamily(kMonthlyFamily, std::move(ids), singleClaim, std::move(callback));
}

void PacketManager::Quests::finishDailyQuest(std::vector<unsigned int> ids, ReplyCallback callback,
                                             const std::function<void()>& failed) {
    finishQuestFamily(kDailyFamily, std::move(ids), false, std::move(callback), failed);
}

void PacketManager::Quests::finishWeeklyQuest(std::vector<unsigned int> ids, bool singleClaim, ReplyCallback callback,
                                              const std::function<void()>& failed) {
    finishQuestFamily(kWeeklyFamily, std::move(ids), singleClaim, std::move(callback), failed);
}

void PacketManager::Quests::finishMonthlyQuest(std::vector<unsigned int> ids, bool singleClaim, ReplyCallback callback,
                                               const std::function<void()>& failed) {
    finishQuestFamily(kMonthlyFamily, std::move(ids), singleClaim, std::move(callback), failed);
}

void PacketManager::Quests::finishAchievementQuest(std::vector<unsigned int> ids, bool singleClaim,
                                                   ReplyCallback callback) {
    finishQuestFamily(kAchievementFamily, std::move(ids), singleClaim, std::move(callback));
}

// Only a result of 0 raises the toast; other codes pass without a message. The callback gets the
// reply either way, and no quest record is changed here.
void PacketManager::Quests::updateDailyQuest(int questType, ReplyCallback callback) {
    send(
        kUpdateDaily,
        [questType](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateUserDailyQuest(fbb, header, questType);
        },
        [callback = std::move(callback)](const VerifiedReply<proto::proto_updateUserDailyQuestReply>& reply) {
            if (reply->result() == 0) showCodeToast(0);
            if (callback) callback(reply.body());
        });
}
