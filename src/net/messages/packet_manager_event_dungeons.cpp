/*
 * Sends the requests of the event dungeons (ancient boss, advert draw, halloween, legend hero and
 * mirror) and stores what their replies say. The reads overwrite the player's state in UserInfo
 * and flags or counts in the shared game tables, while many claims just hand the verified reply to
 * the caller. Several handlers drop a reply, callback included, once the main scene is gone. The
 * mirror board spans both stores: tile flags live in the table records, with keys, points and
 * rewards in UserInfo. Its read rebuilds all levels, and finishing or opening a tile then
 * refreshes the one level the reply names.
 */
#include "net/messages/packet_manager_event_dungeons.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_mirror_map.h"
#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "event_dungeons_generated.h"
#include "event_generated.h"
#include "hero_generated.h"
#include "platform/core/log.h"
#include "state/deck_info.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;
using Unread = proto::proto_unreadReply;
using TileList = flatbuffers::Vector<const proto::proto_mirrorTile*>;

constexpr int kLegendEvent = 58;
// The log text in changeHeroAncientBossEvent spells this number out, so the two must change
// together.
constexpr int kAncientBossSlot = 25;
// finishMirrorEventTile compares this with a tile's getFType; neighbours of another type are not
// marked.
constexpr int kBattleTile = 1;
// A legend reward of this kind ends the reward list unshown.
constexpr int kLegendStopReward = 19;
// Boss damage is sent in whole units of this size, see finishAncientBossEvent.
constexpr unsigned long long kDamageUnit = 1000;

// Pairs a result code with the key of its text. The table is tied to the message through its
// failures field, and the reward handler passes that message to checkResult.
constexpr ResultText kLegendRewardFailures[] = {
    {13, "common_1154"}, {50, "common_1557"}, {102, "common_691"}, {103, "common_1135"}};
constexpr ResultText kOpenTileFailures[] = {{4, "common_1222"}, {13, "common_1154"}, {106, "common_1135"}};

constexpr Message<NoBody, proto::proto_readAncientBossEventReply> kReadAncientBoss{
    .name = "readAncientBossEvent", .path = "v0/user/event/readAncientBossEvent", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_enterAncientBossEventReply> kEnterAncientBoss{
    .name = "enterAncientBossDungeon",
    .path = "v0/user/event/enterAncientBossEvent",
    .method = HttpMethod::Get,
    .cover = true};
constexpr Message<proto::proto_rewardAncientBossEvent, proto::proto_rewardAncientBossEventReply> kRewardAncientBoss{
    .name = "recvRewardAncientBossEvent", .path = "v0/user/event/rewardAncientBossEvent"};
constexpr Message<proto::proto_finishAncientBossEvent, proto::proto_finishAncientBossEventReply> kFinishAncientBoss{
    .name = "finishAncientBossEvent", .path = "v0/user/event/finishAncientBossEvent", .result = ResultKind::Int32};
constexpr Message<NoBody, proto::proto_ancientBossRankingListReply> kAncientBossRanking{.name = "readAncientBossEventRankingList",
                                                      .path = "v0/user/event/readAncientBossEventRankingList",
                                                      .method = HttpMethod::Get};
constexpr Message<proto::proto_changeHeroAncientBossEvent, proto::proto_changeHeroAncientBossEventReply>
    kChangeAncientBossTeam{.name = "changeHeroAncientBossEvent",
                           .path = "v0/user/event/changeHeroAncientBossEvent",
                           .cover = true};
constexpr Message<NoBody, proto::proto_ancientBossRankingRewardReply> kAncientBossRankingReward{
    .name = "recvAncientBossEventRankingReward", .path = "v0/user/event/ancientBossEventRankingReward",
    .method = HttpMethod::Get, .result = ResultKind::Int32, .needsScene = true};
constexpr Message<NoBody, proto::proto_readAdsDrawEventReply> kReadAdsDraw{
    .name = "readAdsDrawEvent", .path = "v1/user/event/readAdsDrawEvent", .method = HttpMethod::Get,
    .result = ResultKind::Int32};
// The draw screen shows these replies' failures by its own tables.
constexpr Message<NoBody, proto::proto_adsDrawRewardReply> kRewardAdsDraw{
    .name = "rewardAdsDrawEvent", .path = "v1/user/event/rewardAdsDrawEvent", .method = HttpMethod::Get,
    .result = ResultKind::Int32};
constexpr Message<NoBody, proto::proto_adsDrawRewardReply> kCompleteAdsDraw{
    .name = "completeAdsDrawEvent", .path = "v1/user/event/completAdsDrawEvent", .method = HttpMethod::Get,
    .result = ResultKind::Int32};
constexpr Message<NoBody, proto::proto_readHalloweenDungeonEventReply> kReadHalloween{
    .name = "readHalloweenDungeon", .path = "v0/user/event/readHalloweenDungeonEvent", .method = HttpMethod::Get};
constexpr Message<proto::proto_clearWaveHalloweenDungeonEvent, proto::proto_clearWaveHalloweenDungeonEventReply>
    kClearHalloweenWave{.name = "clearWaveHalloweenDungeon",
                        .path = "v0/user/event/clearWaveHalloweenDungeonEvent",
                        .result = ResultKind::Int32};
// The point-reward screens show the claims' failures by their own tables.
constexpr Message<proto::proto_rewardHalloweenDungeonEvent, proto::proto_rewardHalloweenDungeonEventReply>
    kRewardHalloween{.name = "rewardHalloweenDungeon",
                     .path = "v0/user/event/rewardHalloweenDungeonEvent",
                     .result = ResultKind::Int32};
constexpr Message<NoBody, proto::proto_readLegendHeroEventReply> kReadLegendHero{
    .name = "readLegendHeroEvent", .path = "v0/user/event/readLegendHeroEvent", .method = HttpMethod::Get};
constexpr Message<proto::proto_rewardLegendHeroEvent, proto::proto_rewardLegendHeroEventReply> kRewardLegendHero{
    .name = "rewardLegendHeroEvent", .path = "v0/user/event/rewardLegendHeroEvent", .result = ResultKind::Int32,
    .failures = kLegendRewardFailures};
constexpr Message<proto::proto_updateLegendHero, proto::proto_updateLegendHeroResult> kUpdateLegendHero{
    .name = "updateLegendHero", .path = "v0/user/hero/updateLegendHero", .result = ResultKind::Int32};
constexpr Message<NoBody, proto::proto_readMirrorEventReply> kReadMirror{
    .name = "readMirrorEvent", .path = "v3/user/event/readMirrorEvent", .method = HttpMethod::Get};
constexpr Message<proto::proto_finishMirrorEventTile_v1, proto::proto_finishMirrorEventTileReply> kFinishMirrorTile{
    .name = "finishMirrorEventTile", .path = "v1/user/event/finishMirrorEventTile", .result = ResultKind::Int32};
constexpr Message<proto::proto_rewardMirrorEvent_v1, proto::proto_rewardMirrorEventReply> kRewardMirror{
    .name = "rewardMirrorEvent", .path = "v1/user/event/rewardMirrorEvent", .result = ResultKind::Int32};
constexpr Message<proto::proto_updateMirrorEventTileInfo_v1, proto::proto_updateMirrorEventTileInfoReply>
    kOpenMirrorTile{.name = "openMirrorTile",
                    .path = "v1/user/event/updateMirrorEventTileInfo",
                    .result = ResultKind::Int32,
                    .cover = true,
                    .failures = kOpenTileFailures};

// A hook that was not set counts as a shown scene, so replies are dropped just when a hook exists
// and answers false.
bool mainSceneShown() {
    const MessageScreens& screens = PacketManager::screens();
    return !screens.mainSceneExists || screens.mainSceneExists();
}

// One content lock guards both the legend hero read and the mirror read; while it is closed
// neither request is sent.
bool legendMirrorOpen() {
    return ContentLocks::CheckContentLock(
        GameManager::getInstance().guide().GetInfoContentLock(PacketManager::EventDungeons::kLegendMirrorLock));
}

// A level of a reply, checked before it indexes the tiles' four flag sets.
// The reply's level; nothing, logged, when it names none, and nothing changes then.
template <class Reply>
std::optional<MIRROR_LEVEL> mirrorReplyLevel(const VerifiedReply<Reply>& reply) {
    // Callers pass the reply before they know its level is usable, and they must test the
    // optional: an empty one means that no tile, key count or flag may be touched.
    return checkedEnum(reply->level(), MIRROR_LEVEL_3, reply.field("level"));
}

// The pointers lead to records shared with mirrorTileAt: a flag set through this list is read back
// through that lookup, which finishMirrorEventTile depends on.
std::vector<InfoMirrorMap*> mirrorTiles() { return GameManager::getInstance().eventBattles().GetInfoMirrorMap(); }

// Null for a place the table does not have, such as a neighbour beyond the edge of the board, so
// callers test the pointer.
InfoMirrorMap* mirrorTileAt(int x, int y) { return GameManager::getInstance().eventBattles().GetInfoMirrorMap(x, y); }

// Sets a flag of the level on every listed tile the table has; answers how many it found.
template <class Set>
int markMirrorTiles(const TileList* tiles, Set set) {
    // An absent list counts as an empty one, so a level without cleared tiles ends up with 0
    // points.
    if (tiles == nullptr) return 0;
    int found = 0;
    for (const proto::proto_mirrorTile* tile : *tiles) {
        if (InfoMirrorMap* record = mirrorTileAt(tile->x(), tile->y())) {
            set(*record);
            // Counts the listed entries that were found, not the flags that changed: five entries
            // with one unknown place give 4. readMirrorEvent stores this number as the level's
            // points.
            ++found;
        }
    }
    return found;
}

// An absent list becomes an empty vector, so the caller still has something to replace the old
// rewards with.
std::vector<int> mirrorRewardList(const flatbuffers::Vector<std::int32_t>* rewards) {
    return rewards == nullptr ? std::vector<int>{} : std::vector<int>(rewards->begin(), rewards->end());
}

void storeHalloweenScores(const flatbuffers::Vector<const proto::proto_halloweenStageScore*>* scores) {
    UserInfo& user = UserInfo::getInstance();
    // The reset comes before the null test on purpose of order: a reply without scores leaves the
    // player with none, not with those of an earlier reply.
    user.initHalloweenDungeonScore();
    if (scores == nullptr) return;
    for (const proto::proto_halloweenStageScore* score : *scores)
        user.setHalloweenDungeonWaveAndScore(score->stage(), score->wave(), score->score());
}

// Updates the quests the reply lists and leaves the others as they are, so a partial list, or none
// at all, resets nothing. The records belong to the event quest table and are changed in place.
void storeLegendQuests(const flatbuffers::Vector<const proto::proto_legendHeroQuest*>* quests) {
    if (quests == nullptr) return;
    const EventRewardTables& tables = GameManager::getInstance().eventRewards();
    for (const proto::proto_legendHeroQuest* quest : *quests) {
        InfoEventQuest* record = tables.GetInfoEventQuest(
            kLegendEvent, clampedNumber<int>(quest->quest_index(), {"storeLegendQuests", "quest_index"}));
        // The tables may have no record for a quest the server names; that one is logged and the
        // rest of the list is still stored.
        if (record == nullptr) {
            platform::Log::info(ZubUtils::format("legend quest %u: no event quest record", quest->quest_index()));
            continue;
        }
        // The reply's target becomes the count to reach and its progress the count so far.
        record->setQuestCount(clampedNumber<int>(quest->target(), {"storeLegendQuests", "target"}));
        record->setCurrentCount(clampedNumber<int>(quest->progress(), {"storeLegendQuests", "progress"}));
        record->setIsReward(quest->rewarded());
    }
}

// Builds the body writer shared by the two tile requests, which both take level, x and y in that
// order. The numbers are captured by value because the writer runs inside send, through the
// builder it is given there. The reward claim has other fields and writes its own body.
template <class Fill>
auto mirrorFill(int level, int x, int y, Fill create) {
    return [level, x, y, create](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
        return create(fbb, header, static_cast<std::uint32_t>(level), static_cast<std::uint32_t>(x),
                      static_cast<std::uint32_t>(y));
    };
}

}  // namespace

void PacketManager::EventDungeons::readAncientBossEvent(ReplyCallback callback) {
    readAncientBossEvent(std::move(callback), {});
}

void PacketManager::EventDungeons::readAncientBossEvent(ReplyCallback callback, const std::function<void()>& failed) {
    // The reply replaces the whole boss state at once. This message declares no result kind, so a
    // verified reply is stored without a result check, and a failed request leaves the earlier
    // state untouched.
    sendForUser(kReadAncientBoss,
                [callback = std::move(callback)](const VerifiedReply<proto::proto_readAncientBossEventReply>& reply) {
                    UserInfo& user = UserInfo::getInstance();
                    user.setAncientBossTodayBestLevel(reply->today_best_level());
                    user.setAncientBossFreeCount(reply->free_count());
                    user.setAncientBossBestLevel(reply->best_level());
                    user.setAncientBossBestHP(reply->best_hp());
                    user.setAncientBossEventLeftTime(
                        clampedNumber<double>(reply->seconds_left(), reply.field("seconds_left")));
                    // A reference into UserInfo, so clearing and filling it changes the player's
                    // own list. Clearing first keeps repeated reads from adding levels twice and
                    // leaves the list empty when the reply has none.
                    std::vector<int>& taken = user.getAncientBossRewards();
                    taken.clear();
                    if (const auto* levels = reply->rewarded_levels()) {
                        for (std::uint32_t level : *levels)
                            taken.push_back(clampedNumber<int>(level, reply.field("rewarded_levels")));
                    }
                    callBack(callback, reply.body());
                },
                failed);
}

void PacketManager::EventDungeons::enterAncientBossDungeon(ReplyCallback callback) {
    // No failure handler is given here, so this method arranges no call back for a request refused
    // or given up.
    sendForUser(kEnterAncientBoss, passThrough<proto::proto_enterAncientBossEventReply>(std::move(callback)));
}

void PacketManager::EventDungeons::recvRewardAncientBossEvent(int level, ReplyCallback callback) {
    recvRewardAncientBossEvent(level, std::move(callback), {});
}

void PacketManager::EventDungeons::recvRewardAncientBossEvent(int level, ReplyCallback callback,
                                                              const std::function<void()>& failed) {
    // The two failures take separate ways: a refused reply calls back with null, while a request
    // given up runs failed. The shorter overload passes an empty failed, so its caller hears
    // nothing from here in the second case.
    send(
        kRewardAncientBoss,
        [level](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_rewardAncientBossEvent(fbb, header, static_cast<std::uint32_t>(level));
        },
        passThrough<proto::proto_rewardAncientBossEventReply>(callback),
        [callback] { callBack(callback, nullptr); }, failed);
}

void PacketManager::EventDungeons::finishAncientBossEvent(int level, unsigned long long damage, ReplyCallback callback) {
    // Whole thousands are sent and the remainder is dropped: damage of 1234567 goes out as 1234,
    // and 999 as 0.
    const std::uint64_t thousands = damage / kDamageUnit;
    send(
        kFinishAncientBoss,
        [level, thousands](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_finishAncientBossEvent(fbb, header, static_cast<std::uint32_t>(level), thousands);
        },
        passThrough<proto::proto_finishAncientBossEventReply>(std::move(callback)));
}

void PacketManager::EventDungeons::readAncientBossEventRankingList(ReplyCallback callback) {
    readAncientBossEventRankingList(std::move(callback), {});
}

void PacketManager::EventDungeons::readAncientBossEventRankingList(ReplyCallback callback,
                                                                   const std::function<void()>& failed) {
    sendForUser(kAncientBossRanking, passThrough<proto::proto_ancientBossRankingListReply>(std::move(callback)), failed);
}

void PacketManager::EventDungeons::changeHeroAncientBossEvent(ReplyCallback callback) {
    const DeckInfo* deck = UserInfo::getInstance().getDeckInfo(kAncientBossSlot);
    if (deck == nullptr) {
        platform::Log::info("ancient boss team change: no team of slot type 25; nothing sent");
        // The caller is still answered, with null, so a screen waiting on the change is not left
        // without an end.
        callBack(callback, nullptr);
        return;
    }
    // The team is copied into plain values before sending, so the body writer holds no pointer to
    // the deck and sends the team as it was at the call.
    const int deckIdx = deck->getDeckIdx();
    const std::array<int, 5> units = {deck->getUnit(0), deck->getUnit(1), deck->getUnit(2), deck->getUnit(3),
                                      deck->getUnit(4)};
    const std::array<int, 5> supporters = {deck->getSupporter(0), deck->getSupporter(1), deck->getSupporter(2),
                                           deck->getSupporter(3), deck->getSupporter(4)};
    const int pet = deck->getPet();
    const int zuvuvor = deck->getZuvuvor();
    // The slot record takes the five units, then pet and zuvuvor, then the five supporters. The
    // arguments are plain numbers, so a swapped pair would still compile and send a wrong team.
    send(
        kChangeAncientBossTeam,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // The team's name (field 1) stays out.
            const auto team = proto::Createproto_userHeroSlotInfo(
                fbb, deckIdx, 0, units[0], units[1], units[2], units[3], units[4], pet, zuvuvor, supporters[0],
                supporters[1], supporters[2], supporters[3], supporters[4]);
            // FlatBuffers does not allow one table to be built inside another, so the team is
            // finished first and the outer message just refers to its offset.
            return proto::Createproto_changeHeroAncientBossEvent(fbb, header, team);
        },
        passThrough<proto::proto_changeHeroAncientBossEventReply>(std::move(callback)));
}

// Also started by the running event list with an empty callback, so the alert has to be raised
// here and cannot be left to a screen.
void PacketManager::EventDungeons::recvAncientBossEventRankingReward(ReplyCallback callback) {
    sendForUser(kAncientBossRankingReward,
                [callback = std::move(callback)](const VerifiedReply<proto::proto_ancientBossRankingRewardReply>& reply) {
                    // The alert with the reply's number and the mail alarm follow a success; on
                    // any other result the body is handed on without a notice.
                    if (reply.succeeded()) {
                        const MessageScreens& screens = PacketManager::screens();
                        MessageScreens::call(screens.alert, Language::Lang("common_994"),
                                             ZubUtils::format(Language::Lang("common_3081").c_str(), reply->number()));
                        MessageScreens::call(screens.setMailAlarm, true);
                    }
                    callBack(callback, reply.body());
                });
}

void PacketManager::EventDungeons::readAdsDrawEvent(ReplyCallback callback) { readAdsDrawEvent(std::move(callback), {}); }

void PacketManager::EventDungeons::readAdsDrawEvent(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(
        kReadAdsDraw,
        [callback = std::move(callback)](const VerifiedReply<proto::proto_readAdsDrawEventReply>& reply) {
            // Dropped whole when the scene is gone: the state stays as it was, and neither the
            // callback nor failed runs.
            if (!mainSceneShown()) return;
            // A failing result keeps the stored counts, yet the callback below still gets the body
            // so the screen can show why.
            if (reply.succeeded()) {
                UserInfo& user = UserInfo::getInstance();
                user.setADSDrawCount(reply->draw_count());
                // The reply carries its three slots as separate fields; arrays in the same order
                // let one loop copy both sets.
                const std::array<int, 3> progress = {reply->progress1(), reply->progress2(), reply->progress3()};
                const std::array<bool, 3> rewarded = {reply->rewarded1(), reply->rewarded2(), reply->rewarded3()};
                std::vector<int>& progressOf = user.getADSDrawProgress();
                std::vector<bool>& rewardedOf = user.getADSDrawRewarded();
                // The player's lists are filled as far as they reach and never grown here: a
                // progress list of two takes progress1 and progress2 and skips the third.
                for (std::size_t slot = 0; slot < progress.size(); ++slot) {
                    if (slot < progressOf.size()) progressOf[slot] = progress[slot];
                    if (slot < rewardedOf.size()) rewardedOf[slot] = rewarded[slot];
                }
            }
            callBack(callback, reply.body());
        },
        failed);
}

void PacketManager::EventDungeons::rewardAdsDrawEvent(int slot, ReplyCallback callback) {
    rewardAdsDrawEvent(slot, std::move(callback), {});
}

void PacketManager::EventDungeons::rewardAdsDrawEvent(int slot, ReplyCallback callback,
                                                      const std::function<void()>& failed) {
    // The message has no body, so the slot travels as text in the list of extra arguments.
    sendForUser(
        kRewardAdsDraw, {ZubUtils::toString(slot)},
        [callback = std::move(callback)](const VerifiedReply<proto::proto_adsDrawRewardReply>& reply) {
            // Nothing is stored here and the result is not examined; the caller reads it from the
            // body. With the scene gone the reply is dropped, and failed does not run in its
            // place.
            if (mainSceneShown()) callBack(callback, reply.body());
        },
        failed);
}

void PacketManager::EventDungeons::completeAdsDrawEvent(int slot, ReplyCallback callback) {
    completeAdsDrawEvent(slot, std::move(callback), {});
}

void PacketManager::EventDungeons::completeAdsDrawEvent(int slot, ReplyCallback callback,
                                                        const std::function<void()>& failed) {
    // Takes the same way as rewardAdsDrawEvent, with the same reply type; the message sent is what
    // sets the two apart.
    sendForUser(
        kCompleteAdsDraw, {ZubUtils::toString(slot)},
        [callback = std::move(callback)](const VerifiedReply<proto::proto_adsDrawRewardReply>& reply) {
            if (mainSceneShown()) callBack(callback, reply.body());
        },
        failed);
}

void PacketManager::EventDungeons::readHalloweenDungeon(ReplyCallback callback) { readHalloweenDungeon(std::move(callback), {}); }

void PacketManager::EventDungeons::readHalloweenDungeon(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kReadHalloween,
                [callback = std::move(callback)](const VerifiedReply<proto::proto_readHalloweenDungeonEventReply>& reply) {
                    // The check comes before anything is written, so a late reply changes neither
                    // the points nor the scores.
                    if (!mainSceneShown()) return;
                    UserInfo& user = UserInfo::getInstance();
                    user.setHalloweenDungeonTotalPoint(
                        clampedNumber<std::int32_t>(reply->total_point(), reply.field("total_point")));
                    user.setHalloweenDungeonRemainTime(reply->seconds_left());
                    std::vector<int>& taken = user.getHalloweenDungeonRewards();
                    // Emptied first because assign is skipped when the reply has no reward list;
                    // otherwise claims from an earlier read would remain.
                    taken.clear();
                    if (const auto* rewards = reply->rewards()) taken.assign(rewards->begin(), rewards->end());
                    // Replaces the scores of all stages, even when the reply brings none.
                    storeHalloweenScores(reply->scores());
                    callBack(callback, reply.body());
                },
                failed);
}

void PacketManager::EventDungeons::clearWaveHalloweenDungeon(int stage, int wave, ReplyCallback callback) {
    send(
        kClearHalloweenWave,
        [stage, wave](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_clearWaveHalloweenDungeonEvent(fbb, header, static_cast<std::uint32_t>(stage),
                                                                     static_cast<std::uint32_t>(wave));
        },
        [callback = std::move(callback)](const VerifiedReply<proto::proto_clearWaveHalloweenDungeonEventReply>& reply) {
            // The reply's scores replace the stored ones as a whole, so they are taken on success
            // alone; a failing result would otherwise wipe them through the reset in
            // storeHalloweenScores.
            if (reply.succeeded()) storeHalloweenScores(reply->scores());
            callBack(callback, reply.body());
        });
}

void PacketManager::EventDungeons::rewardHalloweenDungeon(int rewardIdx, ReplyCallback callback,
                                                         const std::function<void()>& failed) {
    // The result is not judged here: a verified reply goes to the caller even when its result is a
    // failure, while failed covers a reply refused or a request given up.
    send(
        kRewardHalloween,
        [rewardIdx](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_rewardHalloweenDungeonEvent(fbb, header, static_cast<std::uint32_t>(rewardIdx));
        },
        passThrough<proto::proto_rewardHalloweenDungeonEventReply>(std::move(callback)), failed);
}

void PacketManager::EventDungeons::readLegendHeroEvent(ReplyCallback callback) {
    // With the lock closed there is no request and no call back either, so a caller must not wait
    // on the callback to go on.
    if (!legendMirrorOpen()) return;
    sendForUser(kReadLegendHero,
                [callback](const VerifiedReply<proto::proto_readLegendHeroEventReply>& reply) {
                    if (!mainSceneShown()) return;
                    storeLegendQuests(reply->quests());
                    callBack(callback, reply.body());
                },
                [callback] { callBack(callback, nullptr); });
}

void PacketManager::EventDungeons::rewardLegendHeroEvent(int questIdx, ReplyCallback callback) {
    send(
        kRewardLegendHero,
        [questIdx](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_rewardLegendHeroEvent(fbb, header, static_cast<std::uint32_t>(questIdx));
        },
        [callback](const VerifiedReply<proto::proto_rewardLegendHeroEventReply>& reply) {
            if (!mainSceneShown()) return;
            // checkResult gets the message itself, whose table turns a code such as 13 into a
            // text. On failure the quests and the toast are skipped, but the caller still receives
            // the body.
            if (!checkResult(kRewardLegendHero, reply)) {
                callBack(callback, reply.body());
                return;
            }
            // Stored before the rewards are looked at, so a stop reward below hides the toast
            // without losing the quest progress.
            storeLegendQuests(reply->quests());
            // Three parallel lists: the same position in each describes one reward, so they must
            // grow together.
            std::vector<int> kinds;
            std::vector<int> indexes;
            std::vector<int> counts;
            bool stopped = false;
            if (const auto* rewards = reply->rewards()) {
                for (const proto::proto_totalResourceInfo* record : *rewards) {
                    const StructReward reward = GameManager::GetRewardData(record);
                    // A stop reward hides the whole toast, not just what follows it: with kinds 3,
                    // 19, 5 the 3 is already collected, but nothing is shown and the mail alarm is
                    // not set.
                    if (reward.type == kLegendStopReward) {
                        stopped = true;
                        break;
                    }
                    // Inserting at the front reverses the reply's order: rewards 3, 5, 8 are shown
                    // as 8, 5, 3.
                    kinds.insert(kinds.begin(), reward.type);
                    indexes.insert(indexes.begin(), reward.index);
                    counts.insert(counts.begin(), reward.count);
                }
            }
            if (!stopped) {
                const MessageScreens& screens = PacketManager::screens();
                MessageScreens::call(screens.setMailAlarm, true);
                MessageScreens::call(screens.rewardToast, Language::Lang("common_755"), kinds, indexes, counts);
            }
            callBack(callback, reply.body());
        },
        [callback] { callBack(callback, nullptr); });
}

void PacketManager::EventDungeons::updateLegendHero(int hero, bool legend, ReplyCallback callback) {
    // The flag goes over the wire as a number, 1 for legend and 0 otherwise. Neither the result
    // nor the hero is handled here; the caller does that from the body.
    send(
        kUpdateLegendHero,
        [hero, legend](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateLegendHero(fbb, header, static_cast<std::uint32_t>(hero), legend ? 1u : 0u);
        },
        passThrough<proto::proto_updateLegendHeroResult>(callback),
        // A refused or lost reply still reaches the screen, as a reply without a result.
        [callback] { callBack(callback, nullptr); });
}

void PacketManager::EventDungeons::readMirrorEvent(ReplyCallback callback) { readMirrorEvent(std::move(callback), {}); }

void PacketManager::EventDungeons::readMirrorEvent(ReplyCallback callback, const std::function<void()>& failed) {
    // A closed lock returns without running the callback or failed, the same as in
    // readLegendHeroEvent.
    if (!legendMirrorOpen()) return;
    sendForUser(kReadMirror, [callback = std::move(callback)](const VerifiedReply<proto::proto_readMirrorEventReply>& reply) {
        if (!mainSceneShown()) return;
        const std::vector<InfoMirrorMap*> tiles = mirrorTiles();
        // The reply lists just the tiles that are cleared or opened, so each flag is lowered on
        // all levels first; a tile no longer listed would otherwise keep its old state.
        for (InfoMirrorMap* tile : tiles) {
            for (int level = 0; level < UserInfo::kMirrorLevels; ++level) {
                tile->setCleared(static_cast<MIRROR_LEVEL>(level), false);
                tile->setOpened(static_cast<MIRROR_LEVEL>(level), false);
            }
        }
        UserInfo& user = UserInfo::getInstance();
        user.setMirrorMapKeyCount(clampedNumber<std::int32_t>(reply->keys(), reply.field("keys")));
        // The reply has one numbered field per level, gathered here so the loops can go by level.
        // The loops index these arrays without a check, so kMirrorLevels must not exceed their
        // four entries.
        const std::array<const TileList*, 4> cleared = {reply->cleared0(), reply->cleared1(), reply->cleared2(),
                                                        reply->cleared3()};
        const std::array<const TileList*, 4> opened = {reply->opened0(), reply->opened1(), reply->opened2(),
                                                       reply->opened3()};
        const std::array<const flatbuffers::Vector<std::int32_t>*, 4> rewards = {
            reply->rewards0(), reply->rewards1(), reply->rewards2(), reply->rewards3()};
        for (int level = 0; level < UserInfo::kMirrorLevels; ++level) {
            const auto at = static_cast<std::size_t>(level);
            const auto mirrorLevel = static_cast<MIRROR_LEVEL>(level);
            // One call does two jobs: it sets the cleared flags of the level and gives the number
            // of tiles found, which becomes the level's points. Three known tiles give 3.
            user.setMirrorMapTotalPoint(
                level, markMirrorTiles(cleared[at], [mirrorLevel](InfoMirrorMap& tile) { tile.setCleared(mirrorLevel, true); }));
        }
        for (int level = 0; level < UserInfo::kMirrorLevels; ++level) {
            const auto mirrorLevel = static_cast<MIRROR_LEVEL>(level);
            // Opened tiles earn no points, so the count is ignored here.
            markMirrorTiles(opened[static_cast<std::size_t>(level)],
                            [mirrorLevel](InfoMirrorMap& tile) { tile.setOpened(mirrorLevel, true); });
        }
        // Each level's list is replaced, with an empty one where the reply has none.
        for (int level = 0; level < UserInfo::kMirrorLevels; ++level)
            user.setMirrorMapRewards(level, mirrorRewardList(rewards[static_cast<std::size_t>(level)]));
        callBack(callback, reply.body());
    }, failed);
}

void PacketManager::EventDungeons::finishMirrorEventTile(int level, int x, int y, ReplyCallback callback) {
    // The place is kept from the call, because the neighbours are worked out from it, but the
    // level is taken from the reply.
    send(kFinishMirrorTile, mirrorFill(level, x, y, proto::Createproto_finishMirrorEventTile_v1),
         [x, y, callback = std::move(callback)](
             const VerifiedReply<proto::proto_finishMirrorEventTileReply>& reply) {
             // A failed result gives no level, just like a level out of range, so one test below
             // covers both and the board stays as it was.
             const std::optional<MIRROR_LEVEL> replied =
                 reply.succeeded() ? mirrorReplyLevel(reply) : std::nullopt;
             if (replied) {
                 const MIRROR_LEVEL mirrorLevel = *replied;
                 // The reply's list stands for the whole level, so its flags are lowered before
                 // the listed tiles are marked. Other levels keep theirs.
                 for (InfoMirrorMap* tile : mirrorTiles()) tile->setCleared(mirrorLevel, false);
                 markMirrorTiles(reply->cleared(), [mirrorLevel](InfoMirrorMap& tile) { tile.setCleared(mirrorLevel, true); });
                 // The four tiles that share a side, without diagonals: for (2, 3) these are (3,
                 // 3), (1, 3), (2, 2) and (2, 4).
                 const std::array<std::pair<int, int>, 4> neighbours = {
                     std::pair{x + 1, y}, std::pair{x - 1, y}, std::pair{x, y - 1}, std::pair{x, y + 1}};
                 for (const auto& [nx, ny] : neighbours) {
                     InfoMirrorMap* tile = mirrorTileAt(nx, ny);
                     // This must follow the refresh above, since it reads the new cleared flags. A
                     // place off the board gives null, and a tile already cleared or opened needs
                     // no mark.
                     if (tile != nullptr && tile->getFType() == kBattleTile && !tile->getCleared(mirrorLevel) &&
                         !tile->getOpened(mirrorLevel))
                         tile->setBesideCleared(mirrorLevel, true);
                 }
             }
             callBack(callback, reply.body());
         });
}

void PacketManager::EventDungeons::rewardMirrorEvent(int level, int rewardIdx, ReplyCallback callback,
                                                    const std::function<void()>& failed) {
    // Both numbers go out as the same unsigned type, so swapping them would compile and claim a
    // different reward.
    send(
        kRewardMirror,
        [level, rewardIdx](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // The reward index comes first on the wire.
            return proto::Createproto_rewardMirrorEvent_v1(fbb, header, static_cast<std::uint32_t>(rewardIdx),
                                                           static_cast<std::uint32_t>(level));
        },
        passThrough<proto::proto_rewardMirrorEventReply>(std::move(callback)), failed);
}

void PacketManager::EventDungeons::openMirrorTile(int level, int x, int y, ReplyCallback callback,
                                                  const std::function<void()>& failed) {
    send(kOpenMirrorTile, mirrorFill(level, x, y, proto::Createproto_updateMirrorEventTileInfo_v1),
         [callback =
              std::move(callback)](const VerifiedReply<proto::proto_updateMirrorEventTileInfoReply>& reply) {
             // checkResult is used in place of succeeded because this message has failure texts.
             // As in finishMirrorEventTile, a failure and a bad level both leave the optional
             // empty.
             const std::optional<MIRROR_LEVEL> replied =
                 checkResult(kOpenMirrorTile, reply) ? mirrorReplyLevel(reply) : std::nullopt;
             if (replied) {
                 // The key count is taken from the reply and not counted down here, so it follows
                 // the server; it changes just when the level is valid too.
                 UserInfo::getInstance().setMirrorMapKeyCount(
                     clampedNumber<std::int32_t>(reply->keys(), reply.field("keys")));
                 const MIRROR_LEVEL mirrorLevel = *replied;
                 // As with cleared tiles, the reply's list is the full set for this level, so old
                 // flags go before the new ones are set.
                 for (InfoMirrorMap* tile : mirrorTiles()) tile->setOpened(mirrorLevel, false);
                 markMirrorTiles(reply->opened(), [mirrorLevel](InfoMirrorMap& tile) { tile.setOpened(mirrorLevel, true); });
             }
             // Reached on success, on a failing result and on a bad level alike, so the caller
             // must read the result itself.
             callBack(callback, reply.body());
         },
         failed);
}
