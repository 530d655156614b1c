/*
 * Sends the dungeon messages and copies what their replies hold into UserInfo and the dungeon
 * tables. Reads go out through sendForUser(), some with an extra text argument, while requests
 * with a body go through send() with a lambda that builds the body. Where several messages treat
 * their reply alike, a factory function makes the handler and takes the differing parts as
 * parameters. A handler stores its values first and runs the caller's callback last, so the
 * callback can rely on the new state. Replies that need no storing go through passThrough, which
 * leaves the reading to the callback.
 */
#include "net/messages/packet_manager_dungeons.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "content_clears_generated.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "dungeon_defence_generated.h"
#include "dungeon_entries_generated.h"
#include "dungeon_generated.h"
#include "net/messages/frame/reply_rewards.h"
#include "net/messages/frame/result_texts.h"
#include "platform/core/log.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;
using DungeonReply = proto::proto_readDungeonReply;
using PetClearReply = proto::proto_clearPetDungeonReply;
using RankingReply = proto::proto_dungeonRankingReply;
using PetRankReply = proto::proto_petDungeonRankReply;
using CountReply = proto::proto_readDungeonCountReply;

// The goods index of the gem balance. The same index reads the balance through getGoods and writes
// it through setGoods or, together with kDungeonGoodsReward, through the setReward screen call.
constexpr int kDungeonGems = 2;
constexpr int kDungeonGoodsReward = 1;
constexpr int kEggReward = 6;
constexpr int kCarrotReward = 3;
constexpr int kCarrotPortrait = 10001;
constexpr int kEggDungeonKind = 1;
// The content timer of the pet dungeons.
constexpr int kPetDungeonTimer = 5;
// The two floor states that the entry handler derives from the kill counts: open while the kills
// are below the floor's maximum, cleared once they reach it. A paid entry sets floors back to
// open.
constexpr int kFloorOpen = 1;
constexpr int kFloorCleared = 2;
// The lab's state while it is closed.
constexpr int kLabClosed = 50;
// Each message has a refusal table of its own because the same code can need another text: code 2
// shows common_611 for a paid entry but common_774 for a pet dungeon clear.
constexpr ResultText kPaidEntryRefusals[] = {{2, "common_611"}, {21, "common_1222"}};
// petClearHandler compares the result with the first entry only, so a second refusal added here
// needs a test there as well. The same holds for kEventClearRefusals and clearDungeonEvent.
constexpr ResultText kPetClearRefusals[] = {{2, "common_774"}};
constexpr ResultText kEventClearRefusals[] = {{2, "common_611"}};
constexpr const char* kEventClearFailed = "common_1154";

// The list and the single dungeon answer with the same reply type, which lets
// dungeonEntriesHandler serve both.
constexpr Message<NoBody, DungeonReply> kReadDungeonList{
    .name = "readDungeonList", .path = "v0/user/dungeon", .method = HttpMethod::Get};
constexpr Message<NoBody, DungeonReply> kReadDungeon{
    .name = "readDungeon", .path = "v0/user/dungeonInfo", .method = HttpMethod::Get};
// The result of this message is marked as one byte, while the other messages here that name a
// result kind use Int32. Keep that in mind when copying an entry.
constexpr Message<proto::proto_resetUserDungeon, proto::proto_resetUserDungeonReply> kJoinDungeonPaid{
    .name = "joinDungeonPaid", .path = "v1/user/dungeon/resetUserDungeon", .result = ResultKind::OneByte,
    .cover = true};
constexpr Message<proto::proto_clearAllDungeon, proto::proto_clearAllDungeonReply> kClearAllDungeon{
    .name = "clearAllDungeon", .path = "v4/user/dungeon/clearAllDungeon", .result = ResultKind::Int32,
    .cover = true};
constexpr Message<proto::proto_clearDungeonTile_v1, proto::proto_unreadReply> kKillDungeonMonster{
    .name = "killDungeonMonster", .path = "v1/user/dungeon/clearDungeonTile"};
constexpr Message<NoBody, proto::proto_readPetDungeonReply> kReadDungeonPet{
    .name = "readDungeonPet", .path = "v3/user/pet/readUserPetDungeonCount", .method = HttpMethod::Get};
constexpr Message<proto::proto_clearEggDungeon_v1, PetClearReply> kClearDungeonEgg{
    .name = "clearDungeonEgg", .path = "v1/user/pet/clearEggDungeon", .result = ResultKind::Int32};
constexpr Message<proto::proto_clearCarrotDungeon, PetClearReply> kClearDungeonCarrot{
    .name = "clearDungeonCarrot", .path = "v1/user/pet/clearCarrotDungeon", .result = ResultKind::Int32};
constexpr Message<NoBody, proto::proto_readDungeonTowerReply> kReadDungeonTower{
    .name = "readDungeonTower", .path = "v1/user/dungeonTower", .method = HttpMethod::Get};
constexpr Message<proto::proto_selectDungeonTowerLevel, proto::proto_selectDungeonTowerLevelReply> kSelectTowerLevel{
    .name = "readDungeonTowerSelectLevel", .path = "v0/user/dungeonTower/selectLevel", .result = ResultKind::Int32};
constexpr Message<proto::proto_dungeonTowerDailyReward, proto::proto_dungeonTowerDailyRewardReply> kTowerDailyReward{
    .name = "readDungeonTowerDailyReward", .path = "v1/user/dungeonTower/dailyReward", .result = ResultKind::Int32};
constexpr Message<NoBody, proto::proto_readDungeonDefenceReply> kReadDungeonDefense{
    .name = "readDungeonDefense", .path = "v0/user/dungeonDefence", .method = HttpMethod::Get};
constexpr Message<proto::proto_clearDungeonDefence, proto::proto_clearDungeonDefenceReply> kClearDungeonDefenceNow{
    .name = "clearDungeonDefenceNow", .path = "v0/user/dungeonDefence/clear/now", .result = ResultKind::Int32};
// A sweep clears its floor as a won battle does.
constexpr unsigned int kSweptFloor = 1;
constexpr Message<NoBody, proto::proto_readDungeonEventReply> kReadDungeonEvent{
    .name = "readDungeonEvent", .path = "v0/user/dungeonEvent", .method = HttpMethod::Get};
constexpr Message<proto::proto_clearDungeonEvent, proto::proto_clearDungeonEventReply> kClearDungeonEvent{
    .name = "clearDungeonEvent", .path = "v0/user/dungeonEvent/clear", .result = ResultKind::Int32,
    .needsScene = true};
constexpr Message<NoBody, CountReply> kReadDungeonMonPark{
    .name = "readDungeonMonPark", .path = "v0/user/dungeon/Dungeon/MonsterCount", .method = HttpMethod::Get};
// One path serves both seasons. The sender picks the season with the text argument "0" or "1" and
// has to give rankingHandler the matching flag.
constexpr Message<NoBody, RankingReply> kReadMonParkRanking{.name = "readDungeonMonParkRanking",
                                                            .path = "v0/user/dungeon/Monster/Ranking",
                                                            .method = HttpMethod::Get,
                                                            .result = ResultKind::Int32};
constexpr Message<NoBody, PetRankReply> kReadEggMyRank{
    .name = "readDungeonEggMyRank", .path = "v0/user/pet/readUserEggDungeonRanking", .method = HttpMethod::Get};
constexpr Message<NoBody, PetRankReply> kReadCarrotMyRank{.name = "readDungeonCrtMyRank",
                                                          .path = "v0/user/pet/readUserCarrotDungeonRanking",
                                                          .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_readDungeonLabReply> kReadLab{
    .name = "readContaminatedLabInfo", .path = "v0/user/dungeon/lab", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_readGMRaidReply> kReadGmRaid{
    .name = "readGmRaidInfo", .path = "v0/user/event/readGMRaid", .method = HttpMethod::Get};

// Writes one entry of the reply onto the matching dungeon of the tables: the playing and cleared
// flags first, then the kills floor by floor, from which each floor's state is worked out. An
// index the tables don't know is logged and skipped, so the entries after it still apply.
void applyDungeonEntry(const proto::proto_dungeonEntry& entry, bool keepLastFloorOpen) {
    InfoDungeon* dungeon = GameManager::getInstance().world().GetDungeonInfo(entry.dungeon_index());
    if (dungeon == nullptr) {
        platform::Log::info(ZubUtils::format("dungeon reply: no dungeon %d in the tables", entry.dungeon_index()));
        return;
    }
    dungeon->setPlaying(entry.state() != 0);
    dungeon->setCleared(entry.cleared());
    const std::vector<InfoWorldMap*>& floors = dungeon->getFloors();
    const auto* kills = entry.kills();
    // Kill counts belong to floors by position, and the shorter list sets the limit. With 5 floors
    // and 3 counts, floors 0 to 2 are written and the last two keep their old kills and state. A
    // missing list writes no floor at all.
    const std::size_t written = kills == nullptr ? 0 : std::min<std::size_t>(floors.size(), kills->size());
    for (std::size_t j = 0; j < written; ++j) {
        InfoWorldMap& floor = *floors[j];
        floor.setKillCur(kills->Get(static_cast<flatbuffers::uoffset_t>(j)));
        // With keepLastFloorOpen set and an entry state of 1, the last floor stays open even when
        // its kills are full. The test is against the last floor of the table, so a kill list
        // shorter than the floors never reaches it.
        const bool keptOpen = keepLastFloorOpen && entry.state() == 1 && j + 1 == floors.size();
        // Reads back the kills set just above, so setKillCur has to come first. With a maximum of
        // 10, a floor at 9 kills is open and one at 10 is cleared, unless it is kept open.
        floor.setState(keptOpen || floor.getKillCur() < floor.getKillMax() ? kFloorOpen : kFloorCleared);
    }
}

// Makes the reply handler for both the list read (keepLastFloorOpen false) and the single read
// (true). The entry counts are replaced by the reply's values, not added to, so reading again does
// no harm to them. The callback is moved into the returned lambda because the reply comes after
// this function has returned.
auto dungeonEntriesHandler(bool keepLastFloorOpen, PacketManager::ReplyCallback callback) {
    return [keepLastFloorOpen, callback = std::move(callback)](const VerifiedReply<DungeonReply>& reply) {
        UserInfo& user = UserInfo::getInstance();
        user.setDungeonFreeCount(clampedNumber<std::int32_t>(reply->free_count(), reply.field("free_count")));
        user.setDungeonPaidCount(clampedNumber<std::int32_t>(reply->paid_count(), reply.field("paid_count")));
        platform::Log::info(ZubUtils::format("dungeon entries: %d free used, %d paid", user.getDungeonFreeCount(),
                                             user.getDungeonPaidCount()));
        if (const auto* dungeons = reply->dungeons()) {
            for (const proto::proto_dungeonEntry* entry : *dungeons) applyDungeonEntry(*entry, keepLastFloorOpen);
        }
        if (callback) callback(reply.body());
    };
}

// Subtracts the spent gems from the balance held locally, for a reply that is read for the amount
// spent rather than for a new balance. The sum is done in signed 64 bits so that it can drop below
// zero and be clamped: 30 held and 50 spent gives 0 instead of wrapping to a huge unsigned number.
// The upper clamp matters when `spent` is negative, which raises the balance.
unsigned int gemsAfterSpending(std::int32_t spent) {
    const std::int64_t left = static_cast<std::int64_t>(UserInfo::getInstance().getGoods(kDungeonGems)) - spent;
    return static_cast<unsigned int>(std::clamp<std::int64_t>(left, 0, UINT32_MAX));
}

void giveReward(int type, int index, int count) {
    StructReward reward;
    reward.type = type;
    reward.index = index;
    reward.count = count;
    MessageScreens::call(PacketManager::screens().addReward, reward, false);
}

// The egg and carrot dungeons differ in their counts, their reward kind and their quests.
struct PetDungeon {
    // A pointer to a member of UserInfo, not to an object. That lets the two descriptions below be
    // compile-time constants, and the handler applies it to the live instance when the reply
    // arrives.
    DungeonEntryCounts UserInfo::*counts;
    int rewardType;
    int guildQuest;
    int passQuest;
    int dailyQuest;
    // Set for the carrot dungeon alone, whose clear also reports the reward count to the portrait
    // condition kCarrotPortrait.
    bool checksPortrait;
};
constexpr PetDungeon kEggDungeon{&UserInfo::eggDungeon, kEggReward, 6, 1002, 1002, false};
constexpr PetDungeon kCarrotDungeon{&UserInfo::carrotDungeon, kCarrotReward, 5, 1001, 1001, true};

// Handles the reply of an egg or carrot clear, won or swept. On success it updates the gems, the
// entry counts, the reward and then the three quest counters. On failure it changes none of these
// and only shows a message. The callback runs in both cases, so a caller has to look at the result
// in the body itself.
auto petClearHandler(const PetDungeon& pet, PacketManager::ReplyCallback callback) {
    // The description is captured by reference and used after this function has returned, so it
    // must outlive the request. The namespace constants kEggDungeon and kCarrotDungeon do; a local
    // PetDungeon would not.
    return [&pet, callback = std::move(callback)](const VerifiedReply<PetClearReply>& reply) {
        if (reply.succeeded()) {
            const MessageScreens& screens = PacketManager::screens();
            MessageScreens::call(screens.setReward, kDungeonGoodsReward, kDungeonGems, gemsAfterSpending(reply->gems_spent()));
            DungeonEntryCounts& counts = UserInfo::getInstance().*pet.counts;
            // The reply holds the totals after this clear, so they replace the stored counts;
            // adding one here as well would count the entry twice.
            counts.freeUsed = reply->free_count();
            counts.paidMade = reply->paid_count();
            giveReward(pet.rewardType, reply->reward_index(), reply->reward_count());
            if (pet.checksPortrait)
                MessageScreens::call(screens.checkPortraitCondition, kCarrotPortrait, reply->reward_count(), 0);
            MessageScreens::call(screens.addUserGuildQuestCount, pet.guildQuest, 1);
            MessageScreens::call(screens.addUserPassQuestCount, pet.passQuest, 1);
            MessageScreens::call(screens.addUserDailyQuestCount, pet.dailyQuest, 1);
        } else if (reply.result() == kPetClearRefusals[0].code) {
            PacketManager::reportFailure(kPetClearRefusals, reply.result());
        } else {
            // A code without a text of its own is shown as a number in a general alert, so the
            // player can still report which failure it was.
            PacketManager::show({ResultReport::Alert, Language::Lang("common_994"), ResultTexts::codeText(reply.result())});
        }
        if (callback) callback(reply.body());
    };
}

// Makes a handler that stores the free and paid entry counts in the member of UserInfo that
// `counts` points to. The clear stage goes to the one Monster Park field, so storesStage may be
// true only for a reply that carries that stage.
auto countsHandler(DungeonEntryCounts UserInfo::*counts, bool storesStage, PacketManager::ReplyCallback callback) {
    return [counts, storesStage, callback = std::move(callback)](const VerifiedReply<CountReply>& reply) {
        UserInfo& user = UserInfo::getInstance();
        if (storesStage)
            user.setMonParkClearStage(
                clampedNumber<std::int32_t>(reply->clear_stage(), reply.field("clear_stage")));
        (user.*counts).freeUsed = reply->free_count();
        (user.*counts).paidMade = reply->paid_count();
        if (callback) callback(reply.body());
    };
}

// The handler doesn't learn the season from the reply: previousSeason must agree with the argument
// the request was sent with, or the rank lands in the wrong pair of fields. When the result is a
// failure the stored rank and score stay as they were, yet the callback still runs.
auto rankingHandler(bool previousSeason, PacketManager::ReplyCallback callback) {
    return [previousSeason, callback = std::move(callback)](const VerifiedReply<RankingReply>& reply) {
        if (reply.succeeded()) {
            UserInfo& user = UserInfo::getInstance();
            const auto rank = clampedNumber<std::int32_t>(reply->rank(), reply.field("rank"));
            const auto score = clampedNumber<std::int32_t>(reply->score(), reply.field("score"));
            if (previousSeason) {
                user.setZuvuvorRankingPrevRank(rank);
                user.setZuvuvorRankingPrevScore(score);
            } else {
                user.setZuvuvorRankingRank(rank);
                user.setZuvuvorRankingScore(score);
            }
        }
        if (callback) callback(reply.body());
    };
}

auto myRankHandler(DungeonRanks UserInfo::*ranks, PacketManager::ReplyCallback callback) {
    return [ranks, callback = std::move(callback)](const VerifiedReply<PetRankReply>& reply) {
        DungeonRanks& stored = UserInfo::getInstance().*ranks;
        // Replaces the current and the previous rank and score together. The values are given by
        // position, so their order here has to follow the order in which DungeonRanks takes them.
        stored = {reply->rank(), reply->score(), reply->prev_rank(), reply->prev_score()};
        if (callback) callback(reply.body());
    };
}

// Shared by both forms of readDungeonDefense, so the relic defence counts are stored the same way
// with or without a failure handler.
auto defenceReadHandler(PacketManager::ReplyCallback callback) {
    return [callback = std::move(callback)](const VerifiedReply<proto::proto_readDungeonDefenceReply>& reply) {
        UserInfo& user = UserInfo::getInstance();
        user.relicDefence.freeUsed = reply->free_count();
        user.relicDefence.paidMade = reply->paid_count();
        if (callback) callback(reply.body());
    };
}

}  // namespace

// Passes false for keepLastFloorOpen, so a last floor with full kills shows as cleared after a
// list read, even in a dungeon whose state is 1.
void PacketManager::Dungeons::readDungeonList(ReplyCallback callback) {
    sendForUser(kReadDungeonList, dungeonEntriesHandler(false, std::move(callback)));
}

// Passes true for keepLastFloorOpen. For a dungeon in state 1 whose kills are all full, this read
// leaves the last floor open where the list read would mark it cleared.
void PacketManager::Dungeons::readDungeon(unsigned int dungeonIdx, ReplyCallback callback) {
    sendForUser(kReadDungeon, {ZubUtils::toString(dungeonIdx)}, dungeonEntriesHandler(true, std::move(callback)));
}

void PacketManager::Dungeons::readDungeon(unsigned int dungeonIdx, ReplyCallback callback,
                                          const std::function<void()>& failed) {
    sendForUser(kReadDungeon, {ZubUtils::toString(dungeonIdx)}, dungeonEntriesHandler(true, std::move(callback)),
                failed);
}

// Asks for another entry, paid or by ad, and on acceptance counts it, resets the floors and sets
// the gem balance. The callback runs only for an accepted entry; after a refusal the player just
// sees the refusal's text. The floors reset are those of the dungeon the screens call current, not
// one looked up by dungeonIdx, so the caller should have that same dungeon selected.
void PacketManager::Dungeons::joinDungeonPaid(unsigned int dungeonIdx, bool byAd, ReplyCallback callback) {
    send(
        kJoinDungeonPaid,
        [dungeonIdx, byAd](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_resetUserDungeon(fbb, header, dungeonIdx, byAd);
        },
        [callback = std::move(callback)](const VerifiedReply<proto::proto_resetUserDungeonReply>& reply) {
            const MessageScreens& screens = PacketManager::screens();
            // A reply that comes when the main scene is gone is dropped whole: no count, floor or
            // balance changes and the callback doesn't run. When no mainSceneExists hook is set,
            // the scene is taken to be there.
            if (screens.mainSceneExists && !screens.mainSceneExists()) return;
            // Only the two refusals keep the player out; any other code enters.
            if (reportListedFailure(kPaidEntryRefusals, reply.result())) return;
            UserInfo& user = UserInfo::getInstance();
            // The handler reads no count from this reply, so the paid entry is added locally. The
            // next dungeon read overwrites the number with the server's.
            user.setDungeonPaidCount(oneMore(user.getDungeonPaidCount()));
            if (InfoDungeon* dungeon = screens.currentDungeon ? screens.currentDungeon() : nullptr) {
                // Puts the dungeon back to its starting state without another read. Open with 0
                // kills is also what applyDungeonEntry would derive for a floor whose maximum is
                // above 0.
                for (InfoWorldMap* floor : dungeon->getFloors()) {
                    floor->setState(kFloorOpen);
                    floor->setKillCur(0);
                }
            }
            // An absent field is a balance of 0: the server leaves out a default value.
            MessageScreens::call(screens.setReward, kDungeonGoodsReward, kDungeonGems,
                                 clampedNumber<unsigned int>(reply->gems(), reply.field("gems")));
            if (callback) callback(reply.body());
        });
}

// Updates no entry count, floor or balance here. The callback has to take what it needs from the
// reply, or read the dungeons again.
void PacketManager::Dungeons::clearAllDungeon(unsigned int dungeonIdx, bool byAd, ReplyCallback callback) {
    send(
        kClearAllDungeon,
        [dungeonIdx, byAd](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_clearAllDungeon(fbb, header, dungeonIdx, byAd);
        },
        passThrough<proto::proto_clearAllDungeonReply>(std::move(callback)));
}

void PacketManager::Dungeons::killDungeonMonster(unsigned int tile, unsigned int kills, ReplyCallback callback) {
    // Tile 0 is turned away before anything is sent: the player gets an alert and the callback
    // doesn't run.
    if (tile == 0) {
        MessageScreens::call(screens().alert, Language::Lang("common_994"), Language::Lang("common_1062"));
        return;
    }
    send(
        kKillDungeonMonster,
        [tile, kills](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_clearDungeonTile_v1(fbb, header, tile, kills);
        },
        passThrough<proto::proto_unreadReply>(std::move(callback)));
}

// Passes an empty function as the failure handler, so both forms share one body. The other short
// forms below that pass {} work the same way.
void PacketManager::Dungeons::readDungeonPet(ReplyCallback callback) { readDungeonPet(std::move(callback), {}); }

// One reply covers both pet dungeons, so a single read refreshes the timer and the egg and carrot
// counts together.
void PacketManager::Dungeons::readDungeonPet(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(
        kReadDungeonPet,
        [callback = std::move(callback)](const VerifiedReply<proto::proto_readPetDungeonReply>& reply) {
            UserInfo& user = UserInfo::getInstance();
            user.setTimer(kPetDungeonTimer, reply->timer(), UserInfo::kKeepTimerValue, UserInfo::kKeepTimerValue);
            if (const auto* counts = reply->counts()) {
                for (const proto::proto_petDungeonCount* count : *counts) {
                    // Kind 1 goes to the egg dungeon and any other kind to the carrot dungeon, so
                    // a third kind would need a branch of its own. A dungeon the list leaves out
                    // keeps its stored counts.
                    DungeonEntryCounts& pet = count->kind() == kEggDungeonKind ? user.eggDungeon : user.carrotDungeon;
                    pet.freeUsed = count->free_count();
                    pet.paidMade = count->paid_count();
                }
            }
            if (callback) callback(reply.body());
        },
        failed);
}

void PacketManager::Dungeons::clearDungeonEgg(int egg, int stageValue, bool sweep, ReplyCallback callback) {
    clearDungeonEgg(egg, stageValue, sweep, std::move(callback), {});
}

// Both numbers are sent as unsigned, so callers must pass 0 or more: -1 would travel as
// 4294967295. The reply goes through petClearHandler, which hands out the reward and counts the
// quests before the callback runs, so the callback must not do so again.
void PacketManager::Dungeons::clearDungeonEgg(int egg, int stageValue, bool sweep, ReplyCallback callback,
                                              const std::function<void()>& failed) {
    send(
        kClearDungeonEgg,
        [egg, stageValue, sweep](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_clearEggDungeon_v1(fbb, header, static_cast<unsigned int>(egg),
                                                         static_cast<unsigned int>(stageValue), sweep);
        },
        petClearHandler(kEggDungeon, std::move(callback)), failed);
}

void PacketManager::Dungeons::clearDungeonCarrot(std::vector<unsigned int> carrots, bool sweep,
                                                 ReplyCallback callback) {
    clearDungeonCarrot(std::move(carrots), sweep, std::move(callback), {});
}

// Sends the whole carrot list in one request, and the reply is handled like that of an egg clear,
// with the carrot description in place of the egg one. The list is taken by value so that it can
// be moved into the builder lambda, which then owns it.
void PacketManager::Dungeons::clearDungeonCarrot(std::vector<unsigned int> carrots, bool sweep, ReplyCallback callback,
                                                 const std::function<void()>& failed) {
    send(
        kClearDungeonCarrot,
        [carrots = std::move(carrots), sweep](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // The Direct form copies the vector into the buffer, so the pointer has to stay valid
            // only during this call.
            return proto::Createproto_clearCarrotDungeonDirect(fbb, header, &carrots, sweep);
        },
        petClearHandler(kCarrotDungeon, std::move(callback)), failed);
}

namespace {

// Treats the reply as a full snapshot of the player's tower progress: each value is replaced,
// including by the default that FlatBuffers returns for a field the server left out. Both forms of
// readDungeonTower use it.
auto towerReadHandler(PacketManager::ReplyCallback callback) {
    return [callback = std::move(callback)](const VerifiedReply<proto::proto_readDungeonTowerReply>& reply) {
        UserInfo& user = UserInfo::getInstance();
        user.setDungeonTowerMaxLevel(
            clampedNumber<std::int32_t>(reply->max_level(), reply.field("max_level")));
        user.setDungeonTowerLevel(clampedNumber<std::int32_t>(reply->level(), reply.field("level")));
        user.setDungeonTowerFloor(clampedNumber<std::int32_t>(reply->floor(), reply.field("floor")));
        user.setDungeonTowerFreeClear(
            clampedNumber<std::int32_t>(reply->free_clear(), reply.field("free_clear")));
        user.setDungeonTowerPaidClear(
            clampedNumber<std::int32_t>(reply->paid_clear(), reply.field("paid_clear")));
        // Boss damage is kept in 64 bits, unlike the levels and counts around it, which are
        // narrowed to 32.
        user.setDungeonBossDamage(
            clampedNumber<std::int64_t>(reply->boss_damage(), reply.field("boss_damage")));
        user.setDungeonTowerFreeCount(
            clampedNumber<std::int32_t>(reply->free_count(), reply.field("free_count")));
        user.setDungeonTowerPaidCount(
            clampedNumber<std::int32_t>(reply->paid_count(), reply.field("paid_count")));
        if (callback) callback(reply.body());
    };
}

}  // namespace

void PacketManager::Dungeons::readDungeonTower(ReplyCallback callback) {
    sendForUser(kReadDungeonTower, towerReadHandler(std::move(callback)));
}

void PacketManager::Dungeons::readDungeonTower(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kReadDungeonTower, towerReadHandler(std::move(callback)), failed);
}

void PacketManager::Dungeons::readDungeonTowerSelectLevel(int level, ReplyCallback callback) {
    readDungeonTowerSelectLevel(level, std::move(callback), {});
}

// Despite its name this sends a choice of level rather than just reading. The tower level in
// UserInfo isn't changed here; the callback has to act on the reply. The level is sent as unsigned
// and must not be negative.
void PacketManager::Dungeons::readDungeonTowerSelectLevel(int level, ReplyCallback callback,
                                                          const std::function<void()>& failed) {
    send(
        kSelectTowerLevel,
        [level](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_selectDungeonTowerLevel(fbb, header, static_cast<unsigned int>(level));
        },
        passThrough<proto::proto_selectDungeonTowerLevelReply>(std::move(callback)), failed);
}

// Grants nothing by itself: no reward is added and no count changes here, so the callback has to
// check the result and hand out what the reply holds.
void PacketManager::Dungeons::readDungeonTowerDailyReward(int level, ReplyCallback callback,
                                                          const std::function<void()>& failed) {
    send(
        kTowerDailyReward,
        [level](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_dungeonTowerDailyReward(fbb, header, static_cast<unsigned int>(level));
        },
        passThrough<proto::proto_dungeonTowerDailyRewardReply>(std::move(callback)), failed);
}

void PacketManager::Dungeons::readDungeonDefense(ReplyCallback callback) {
    sendForUser(kReadDungeonDefense, defenceReadHandler(std::move(callback)));
}

void PacketManager::Dungeons::readDungeonDefense(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kReadDungeonDefense, defenceReadHandler(std::move(callback)), failed);
}

// Sweeps one floor of a weekday without a battle, sending kSweptFloor as the last value of the
// request. The relicDefence counts stay as they were; the callback can call readDungeonDefense to
// refresh them.
void PacketManager::Dungeons::clearDungeonDefenceNow(unsigned int weekday, unsigned int floor, ReplyCallback callback,
                                                     const std::function<void()>& failed) {
    send(
        kClearDungeonDefenceNow,
        [weekday, floor](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_clearDungeonDefence(fbb, header, weekday, floor, kSweptFloor);
        },
        passThrough<proto::proto_clearDungeonDefenceReply>(std::move(callback)), failed);
}


// The reply gives one number of entries per dungeon kind, and the handler splits it into free and
// paid entries at the limit from the settings. Only kinds present in the list are written; the
// others keep their values.
void PacketManager::Dungeons::readDungeonEvent(ReplyCallback callback) {
    sendForUser(kReadDungeonEvent,
                [callback = std::move(callback)](const VerifiedReply<proto::proto_readDungeonEventReply>& reply) {
                    // The event dungeon's free entries a day.
                    const float limit = GameManager::GetSettingValue(E_SETTING::EVENT_BOSS_RAID_RESPAWN_COUNT);
                    UserInfo& user = UserInfo::getInstance();
                    if (const auto* counts = reply->counts()) {
                        for (const proto::proto_eventDungeonCount* count : *counts) {
                            const auto entries =
                                clampedNumber<float>(count->entries(), reply.field("entries"));
                            // The first entries up to the limit are the free ones and the rest are
                            // paid. With a limit of 3, 2 entries are stored as 2 free and 0 paid,
                            // 3 as 3 and 0, and 5 as 3 and 2.
                            const bool paid = entries > limit;
                            user.eventDungeonFree[count->kind()] =
                                paid ? truncatedInt(limit)
                                     : clampedNumber<int>(count->entries(), reply.field("entries"));
                            user.eventDungeonPaid[count->kind()] =
                                paid ? clampedNumber<int>(entries - limit, reply.field("entries")) : 0;
                        }
                    }
                    if (callback) callback(reply.body());
                });
}

// Reports a clear of the event dungeon and, on success, adds the rewards and sets the new gem
// balance. showRewards decides only whether the popup appears; the rewards are added either way.
// The callback runs for a refusal and a failure too, so it has to check the result.
void PacketManager::Dungeons::clearDungeonEvent(bool showRewards, ReplyCallback callback) {
    // The level is taken from UserInfo now and captured by value, so a later change of the
    // selected level doesn't alter this request.
    const auto level = static_cast<unsigned int>(UserInfo::getInstance().getDungeonEventLevel());
    send(
        kClearDungeonEvent,
        [level](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_clearDungeonEvent(fbb, header, level);
        },
        [showRewards, callback = std::move(callback)](const VerifiedReply<proto::proto_clearDungeonEventReply>& reply) {
            const MessageScreens& screens = PacketManager::screens();
            // The refusal is tested before succeeded() so that it gets its own text; otherwise it
            // would end in the general toast below.
            if (reply.result() == kEventClearRefusals[0].code) {
                reportFailure(kEventClearRefusals, reply.result());
            } else if (!reply.succeeded()) {
                MessageScreens::call(screens.toast, Language::Lang(kEventClearFailed));
            } else {
                if (const auto* rewards = reply->rewards()) {
                    for (const auto* record : *rewards) {
                        const StructReward reward = GameManager::GetRewardData(record);
                        // A record that yields no reward kind is left out of both the player's
                        // goods and the popup.
                        if (reward.type == reward_kind::kNone) continue;
                        MessageScreens::call(screens.addReward, reward, false);
                        if (showRewards) MessageScreens::call(screens.addPopupReward, reward);
                    }
                }
                // The popup opens once, after the loop has handed it the rewards one by one. It
                // also opens when the list was missing or empty.
                if (showRewards)
                    MessageScreens::call(screens.showRewardPopup, Language::Lang("common_890"),
                                         Language::Lang("common_894"));
                // This reply carries the new balance itself, so it is set outright, without the
                // subtraction the pet clears need. The top bar is redrawn afterwards, as drawing
                // it first would show the old amount.
                UserInfo::getInstance().setGoods(kDungeonGems, reply->gems());
                MessageScreens::call(screens.drawTopInfo);
            }
            if (callback) callback(reply.body());
        });
}

void PacketManager::Dungeons::readDungeonMonPark(ReplyCallback callback) { readDungeonMonPark(std::move(callback), {}); }

// Besides the entry counts this read stores the clear stage, which is why it passes true to
// countsHandler.
void PacketManager::Dungeons::readDungeonMonPark(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kReadDungeonMonPark, countsHandler(&UserInfo::monParkDungeon, true, std::move(callback)), failed);
}

void PacketManager::Dungeons::readDungeonMonParkRanking(ReplyCallback callback) {
    readDungeonMonParkRanking(std::move(callback), {});
}

void PacketManager::Dungeons::readDungeonMonParkPrevRanking(ReplyCallback callback) {
    readDungeonMonParkPrevRanking(std::move(callback), {});
}

void PacketManager::Dungeons::readDungeonEggMyRank(ReplyCallback callback) { readDungeonEggMyRank(std::move(callback), {}); }

void PacketManager::Dungeons::readDungeonCrtMyRank(ReplyCallback callback) { readDungeonCrtMyRank(std::move(callback), {}); }

// "0" asks for the current season, and the false given to the handler stores the answer in the
// current rank and score. Change the two only together.
void PacketManager::Dungeons::readDungeonMonParkRanking(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kReadMonParkRanking, {"0"}, rankingHandler(false, std::move(callback)), failed);
}

// The counterpart for the previous season: "1" in the request goes with true in the handler, which
// keeps the current season's rank untouched.
void PacketManager::Dungeons::readDungeonMonParkPrevRanking(ReplyCallback callback,
                                                            const std::function<void()>& failed) {
    sendForUser(kReadMonParkRanking, {"1"}, rankingHandler(true, std::move(callback)), failed);
}

// The reply holds this and the previous ranking of the egg dungeon at once, so no second request
// is needed as it is for Monster Park.
void PacketManager::Dungeons::readDungeonEggMyRank(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kReadEggMyRank, myRankHandler(&UserInfo::eggDungeonRanks, std::move(callback)), failed);
}

void PacketManager::Dungeons::readDungeonCrtMyRank(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kReadCarrotMyRank, myRankHandler(&UserInfo::carrotDungeonRanks, std::move(callback)), failed);
}

void PacketManager::Dungeons::readContaminatedLabInfo(ReplyCallback callback) {
    readContaminatedLabInfo(std::move(callback), {});
}

// Stores how often the lab was played and whether it is open; the rest of the reply is left to the
// callback.
void PacketManager::Dungeons::readContaminatedLabInfo(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(
        kReadLab,
        [callback = std::move(callback)](const VerifiedReply<proto::proto_readDungeonLabReply>& reply) {
            UserInfo& user = UserInfo::getInstance();
            user.setContaminatedLabPlayCount(
                clampedNumber<std::int32_t>(reply->play_count(), reply.field("play_count")));
            // Only the state 50 counts as closed and is stored as 0. Any other state, known or
            // new, is stored as 1 for open.
            user.setContaminatedLabOpen(reply->state() != kLabClosed ? 1 : 0);
            if (callback) callback(reply.body());
        },
        failed);
}

// Stores the raid's stage, day and time left. The time is the number of seconds at the moment of
// the reply, so it grows stale unless it is counted down or read again.
void PacketManager::Dungeons::readGmRaidInfo(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(
        kReadGmRaid,
        [callback = std::move(callback)](const VerifiedReply<proto::proto_readGMRaidReply>& reply) {
            UserInfo& user = UserInfo::getInstance();
            // The stored stage is one above the reply's: 0 becomes 1 and 4 becomes 5. The stage is
            // widened to 64 bits before the addition, so the largest 32-bit value can't overflow
            // before clampedNumber fits it to an int.
            user.setGMRaidStage(clampedNumber<int>(std::int64_t{reply->stage()} + 1, reply.field("stage")));
            user.setGMRaidDay(reply->day());
            user.setGMRaidLeftTime(clampedNumber<double>(reply->seconds_left(), reply.field("seconds_left")));
            if (callback) callback(reply.body());
        },
        failed);
}
