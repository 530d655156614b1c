/*
 * Serves four timed events: the ancient boss, the Halloween dungeon, the legend hero quests and
 * the mirror board. Tables are loaded once into one shared data object, and a player's progress
 * lives in the event store as named numbers and as marks, each a kind with three numbers. A
 * handler typically settles a result code first, writes only when the request is accepted, and
 * then builds the reply from the store so that it shows the new state. Claims that can be made
 * once leave a mark or a flag that later claims are tested against. On the mirror board, finishing
 * a tile marks it cleared, which makes its neighbours open to keys and counts as a point towards
 * that level's rewards. Entering the ancient boss resets the count of team changes that the change
 * route then limits.
 */
#include "event_dungeon_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "event_dungeons_generated.h"
#include "event_generated.h"
#include "collection_store.h"
#include "event_store.h"
#include "hero_generated.h"
#include "player_route.h"
#include "route_body.h"
#include "table_rewards.h"
#include "table_rows.h"
#include "town_store.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using player_route::playerBody;
using player_route::playerRead;
using Mark = EventStore::Mark;

// Result codes of the replies. The same number can mean different things to different routes, so
// each group is kept under its own names.
constexpr std::int32_t kDungeonOk = 127;
constexpr std::int32_t kNoKey = 4;
constexpr std::int32_t kNotFound = 13;
// Answers a legend quest with a target still to meet, the hero row while other quests are untaken,
// and a mirror point reward that is refused.
constexpr std::int32_t kQuestNotDone = 102;
constexpr std::int32_t kTakenBefore = 103;
// Used for a mirror tile already opened and also for a Halloween reward already taken.
constexpr std::int32_t kTileTakenBefore = 106;
// A point reward whose threshold the player has not reached.
constexpr std::int32_t kRewardRefused = 14;
// Answers a repeated claim of the ranking reward.
constexpr std::int32_t kAncientBossRewardTaken = 9;
// The level claims: a level the table gives no reward, one not reached today, one taken before.
constexpr std::int32_t kAncientLevelUnknown = 13;
constexpr std::int32_t kAncientLevelNotReached = 50;
constexpr std::int32_t kAncientLevelTaken = 51;
constexpr std::size_t kAncientRankedPlayers = 50;
// No free entry, or no team change, is left.
constexpr std::int32_t kAncientBossNoChangeLeft = 10;
// Answers a team change whose request carries no team.
constexpr std::int32_t kAncientBossNoTeam = 50;
// The quest table is filtered by this event number wherever the legend quests are read.
constexpr std::int32_t kLegendEvent = 58;
// The legend row whose reward is the hero's legend form: claimable once every quest is taken.
constexpr std::int64_t kLegendHeroCategory = 6;
// Levels run from 0 to 3. mirrorRead passes the four levels to its reply one by one, so a change
// here needs a change there.
constexpr std::int64_t kMirrorLevels = 4;
// The keys a new player's mirror board starts with.
constexpr std::int64_t kMirrorStartKeys = 5;
// Every level's board starts from this tile, cleared and opened.
constexpr std::uint32_t kMirrorStartTile = 20;
// The f_type a table row must have for its tile to be opened with keys.
constexpr std::int64_t kMirrorBattleTile = 1;
// Keys one opening costs: 1, at the extreme level 3.
constexpr std::int64_t kMirrorExtremeLevel = 3;
constexpr std::int64_t kMirrorExtremeKeys = 3;
// A Halloween wave cleared scores this much.
constexpr std::int32_t kHalloweenWaveScore = 100;

// A limit the tables leave out is not enforced.
constexpr std::int64_t kNoLimit = std::numeric_limits<std::int64_t>::max();

// What the handlers share: stores over the player data, and tables that are read at construction
// and not changed after. The two limits fall back to kNoLimit when the setting is absent, so the
// comparisons against them need no special case.
struct EventDungeonData {
    EventDungeonData(const DataFolder& data, PlayerStore& players)
        : events(players),
          mail(players),
          collection(players),
          legendQuests(TableRows::load(data, "event_quest")),
          ancientLevels(TableRows::load(data, "event_ancient_boss")),
          mirrorRows(TableRows::load(data, "event_mirror_map")),
          mirrorRewards(TableRows::load(data, "event_mirror_map_reward")),
          halloweenRewards(TableRows::load(data, "event_halloween_dungeon_reward")),
          ancientChangesAllowed(TableRows::load(data, "setting").setting("boss_hunt_replacement", kNoLimit)),
          ancientFreeEntries(TableRows::load(data, "setting").setting("boss_hunt_respawn_count", kNoLimit)) {}
    EventStore events;
    // Used to post the ancient boss's level rewards.
    TownStore mail;
    // Used to read and save the hero whose legend form is claimed.
    CollectionStore collection;
    TableRows legendQuests;
    TableRows ancientLevels;
    TableRows mirrorRows;
    TableRows mirrorRewards;
    TableRows halloweenRewards;
    // Team changes allowed within one run, compared with the count that entering sets back to 0.
    std::int64_t ancientChangesAllowed = 0;
    // Entries allowed, compared with the player's stored count of entries used.
    std::int64_t ancientFreeEntries = 0;
};
using DungeonData = std::shared_ptr<EventDungeonData>;

// Builds the mark kind for one flag and level, such as "mirror_cleared2". Writers and readers both
// go through here, so the names cannot drift apart.
std::string mirrorKind(const char* flag, std::int64_t level) { return std::string("mirror_") + flag + std::to_string(level); }

using TileVector = flatbuffers::Offset<flatbuffers::Vector<const proto::proto_mirrorTile*>>;

// Lists the tiles marked under one kind; a mark's first two numbers are the tile's x and y, the
// third is unused here.
TileVector mirrorTiles(flatbuffers::FlatBufferBuilder& fbb, EventStore& events, std::uint32_t user, const std::string& kind) {
    std::vector<proto::proto_mirrorTile> tiles;
    for (const Mark& mark : events.marks(user, kind))
        tiles.emplace_back(static_cast<std::int32_t>(mark.a), static_cast<std::int32_t>(mark.b));
    return fbb.CreateVectorOfStructs(tiles);
}

// Lists the first number of each mark of a kind, for marks that stand for a single number such as
// a reward index.
flatbuffers::Offset<flatbuffers::Vector<std::int32_t>> markedNumbers(flatbuffers::FlatBufferBuilder& fbb, EventStore& events,
                                                                     std::uint32_t user, const std::string& kind) {
    std::vector<std::int32_t> numbers;
    for (const Mark& mark : events.marks(user, kind)) numbers.push_back(static_cast<std::int32_t>(mark.a));
    return fbb.CreateVector(numbers);
}

// A player's first look at the board finds the start tile cleared and opened at every level.
void seedMirrorBoard(EventStore& events, std::uint32_t user) {
    // Makes repeated calls cheap and harmless, so each route that relies on the start tile can
    // call this first.
    if (events.value(user, "mirror_seeded") != 0) return;
    for (std::int64_t level = 0; level < kMirrorLevels; ++level) {
        // The cleared mark on tile (20, 20) is what makes its four neighbours reachable; without
        // it no tile of a new board could be opened.
        events.addMark(user, mirrorKind("cleared", level), {kMirrorStartTile, kMirrorStartTile, 0});
        events.addMark(user, mirrorKind("opened", level), {kMirrorStartTile, kMirrorStartTile, 0});
    }
    // Set after the marks, so a seeding that was cut short is run again at the next request.
    events.setValue(user, "mirror_seeded", 1);
}

// Reads the whole board: for each level its cleared tiles, opened tiles and taken rewards, plus
// the keys left.
RouteReply mirrorRead(EventStore& events, std::uint32_t user) {
    seedMirrorBoard(events, user);
    flatbuffers::FlatBufferBuilder fbb(256);
    std::vector<TileVector> cleared;
    std::vector<TileVector> opened;
    std::vector<flatbuffers::Offset<flatbuffers::Vector<std::int32_t>>> rewards;
    for (std::int64_t level = 0; level < kMirrorLevels; ++level) {
        // The vectors of all levels are written first and only their offsets kept, since the reply
        // table cannot be started while they are still being built.
        cleared.push_back(mirrorTiles(fbb, events, user, mirrorKind("cleared", level)));
        opened.push_back(mirrorTiles(fbb, events, user, mirrorKind("opened", level)));
        rewards.push_back(markedNumbers(fbb, events, user, mirrorKind("reward", level)));
    }
    // The keys are not stored until an opening spends some. Until then the starting 5 is supplied
    // as a default here and in mirrorOpen, and both must use the same one.
    fbb.Finish(proto::Createproto_readMirrorEventReply(
        fbb, static_cast<std::uint32_t>(events.value(user, "mirror_keys", kMirrorStartKeys)), cleared[0], opened[0],
        cleared[1], opened[1], cleared[2], opened[2], cleared[3], opened[3], rewards[0], rewards[1], rewards[2],
        rewards[3]));
    return route_body::reply(fbb);
}

// The legend quests: every event-58 row with the player's taken flag; the local server counts
// no progress, so a quest reads done once its target is 0.
using LegendQuests = flatbuffers::Offset<flatbuffers::Vector<const proto::proto_legendHeroQuest*>>;

// Builds the list afresh from the table and the marks, so a caller that has just added a mark gets
// it in the list.
LegendQuests legendQuestList(flatbuffers::FlatBufferBuilder& fbb, EventDungeonData& data, std::uint32_t user) {
    std::vector<proto::proto_legendHeroQuest> quests;
    for (const rapidjson::Value& row : data.legendQuests.rows()) {
        if (TableRows::integer(row, "eventidx") != kLegendEvent) continue;
        const auto idx = static_cast<std::uint32_t>(TableRows::integer(row, "idx"));
        const auto target = static_cast<std::uint32_t>(TableRows::integer(row, "quest_count"));
        // The progress is sent as a constant 0. The taken flag comes from the mark that
        // legendReward writes, in the same shape of index, 0, 0.
        quests.emplace_back(idx, target, 0, data.events.hasMark(user, "legend_reward", {idx, 0, 0}));
    }
    return fbb.CreateVectorOfStructs(quests);
}

// Finds a legend quest by its index, or gives null. The event number is tested too, so an index
// that belongs to another event's row is not accepted. The pointer leads into the loaded table and
// stays good as long as data does.
const rapidjson::Value* legendRow(const EventDungeonData& data, std::uint32_t questIdx) {
    for (const rapidjson::Value& row : data.legendQuests.rows()) {
        if (TableRows::integer(row, "eventidx") == kLegendEvent && TableRows::integer(row, "idx") == questIdx) return &row;
    }
    return nullptr;
}

// Settles the result with no writes, answers a refusal, then stores the hero if the row is the
// hero's, adds the taken mark and replies with the refreshed quest list.
RouteReply legendReward(EventDungeonData& data, std::uint32_t user, std::uint32_t questIdx) {
    flatbuffers::FlatBufferBuilder fbb(256);
    const rapidjson::Value* row = legendRow(data, questIdx);
    std::int32_t result = kDungeonOk;
    // The order decides the answer when several reasons apply: an unknown quest first, then one
    // already taken, then one whose target is above 0.
    if (row == nullptr) {
        result = kNotFound;
    } else if (data.events.hasMark(user, "legend_reward", {questIdx, 0, 0})) {
        result = kTakenBefore;
    } else if (TableRows::integer(*row, "quest_count") > 0) {
        result = kQuestNotDone;
    }
    const bool heroRow = row != nullptr && TableRows::integer(*row, "category_idx") == kLegendHeroCategory;
    std::optional<CollectionStore::Hero> hero;
    // The hero's row has two more conditions: every other legend quest must be taken, and the
    // player must own the hero.
    if (result == kDungeonOk && heroRow) {
        for (const rapidjson::Value& other : data.legendQuests.rows()) {
            // Rows of the hero category are left out, as the row being claimed is one of them and
            // would otherwise wait for itself.
            if (TableRows::integer(other, "eventidx") != kLegendEvent ||
                TableRows::integer(other, "category_idx") == kLegendHeroCategory)
                continue;
            const auto idx = static_cast<std::uint32_t>(TableRows::integer(other, "idx"));
            if (!data.events.hasMark(user, "legend_reward", {idx, 0, 0})) result = kQuestNotDone;
        }
        // On the hero's row reward_idx is the hero's number. A player without the hero gets
        // kNotFound, which replaces a kQuestNotDone set by the loop above.
        hero = data.collection.hero(user, static_cast<std::uint32_t>(TableRows::integer(*row, "reward_idx")));
        if (!hero) result = kNotFound;
    }
    // Nothing has been written up to here, so a refused claim leaves the player as before.
    if (result != kDungeonOk) {
        fbb.Finish(proto::Createproto_rewardLegendHeroEventReply(fbb, result));
        return route_body::reply(fbb);
    }
    if (heroRow) {
        // The hero's legend form is the reward; the form itself is switched by its own request.
        hero->legendAcquired = true;
        // Saved before the taken mark is added: if the save fails, the quest stays unclaimed and
        // can be asked for again.
        if (!data.collection.saveHero(user, *hero)) return RouteReply::text(500, "the legend hero was not stored");
    }
    // Added before the quest list is built below, so that the reply already shows this quest as
    // taken.
    data.events.addMark(user, "legend_reward", {questIdx, 0, 0});
    // The goods table comes first because the resource entry below stores its offset.
    const auto goods = proto::Createproto_goodsResource(fbb, static_cast<std::int32_t>(TableRows::integer(*row, "reward_type")),
                                                        static_cast<std::int32_t>(TableRows::integer(*row, "reward_idx")),
                                                        static_cast<std::int32_t>(TableRows::integer(*row, "reward_count")));
    const std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards = {
        proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union())};
    const auto rewardVector = fbb.CreateVector(rewards);
    const LegendQuests quests = legendQuestList(fbb, data, user);
    fbb.Finish(proto::Createproto_rewardLegendHeroEventReply(fbb, kDungeonOk, quests, rewardVector));
    return route_body::reply(fbb);
}

// Turns the stage marks into reply entries. A mark holds the stage, its best wave and the score
// for that wave, as the wave-clear handler writes them.
std::vector<proto::proto_halloweenStageScore> halloweenScores(EventStore& events, std::uint32_t user) {
    std::vector<proto::proto_halloweenStageScore> scores;
    for (const Mark& mark : events.marks(user, "halloween_stage"))
        scores.emplace_back(static_cast<std::int32_t>(mark.a), static_cast<std::int32_t>(mark.b),
                            static_cast<std::int32_t>(mark.c));
    return scores;
}

// The run's record against the best one: a higher level, or the same level with the boss left
// with less HP. The reply carries the best record as it stood before this run. A level above
// the table's last counts as its last.
RouteReply ancientBossFinish(EventDungeonData& data, const proto::proto_finishAncientBossEvent& body, std::uint32_t user) {
    // The highest level in the table bounds the level a client may report: with a last level of
    // 30, a report of 45 counts as 30. With no rows top stays 0 and the level is taken as sent.
    std::int64_t top = 0;
    for (const rapidjson::Value& row : data.ancientLevels.rows()) top = std::max(top, TableRows::integer(row, "d_level"));
    // Without the table's rows there is nothing to bound the claim by.
    const std::int64_t level = top > 0 ? std::min<std::int64_t>(body.level(), top) : body.level();
    // The store keeps signed numbers; HP past them is kept at their most.
    const auto hp = static_cast<std::int64_t>(std::min<std::uint64_t>(body.damage(), INT64_MAX));
    EventStore& events = data.events;
    // Both are read before the update, as the reply returns the earlier record.
    const std::int64_t bestLevel = events.value(user, "ancient_best_level");
    const std::int64_t bestHp = events.value(user, "ancient_best_hp");
    // With a best of level 12 and 500 HP left, level 12 with 300 left replaces it, and so does
    // level 13 with any HP. Level 12 with 500 left, or level 11, changes nothing.
    if (level > bestLevel || (level == bestLevel && hp < bestHp)) {
        events.setValue(user, "ancient_best_level", level);
        events.setValue(user, "ancient_best_hp", hp);
    }
    // Kept apart from the overall record because ancientBossReward tests claims against this
    // number; a weaker run does not lower it.
    events.setValue(user, "ancient_today_best", std::max(events.value(user, "ancient_today_best"), level));
    flatbuffers::FlatBufferBuilder fbb(64);
    fbb.Finish(proto::Createproto_finishAncientBossEventReply(fbb, kDungeonOk, static_cast<std::uint32_t>(bestLevel),
                                                              static_cast<std::uint64_t>(bestHp)));
    return route_body::reply(fbb);
}

// A level's reward is claimed once, after the level was reached today; it comes by mail.
RouteReply ancientBossReward(EventDungeonData& data, std::uint32_t level, std::uint32_t user) {
    const rapidjson::Value* row = data.ancientLevels.first("d_level", level);
    std::int32_t result = kDungeonOk;
    // A row with reward type 0 is answered like a level that is not in the table.
    if (row == nullptr || TableRows::integer(*row, "reward_type") == 0) {
        result = kAncientLevelUnknown;
    } else if (data.events.value(user, "ancient_today_best") < static_cast<std::int64_t>(level)) {
        result = kAncientLevelNotReached;
    } else if (data.events.hasMark(user, "ancient_reward", {level, 0, 0})) {
        result = kAncientLevelTaken;
    } else {
        const TownStore::Reward reward{static_cast<std::int32_t>(TableRows::integer(*row, "reward_type")),
                                       static_cast<std::int32_t>(TableRows::integer(*row, "reward_idx")),
                                       static_cast<std::int32_t>(TableRows::integer(*row, "reward_count"))};
        // The mail goes first and the mark second. When the mail cannot be stored the || stops
        // there, so no mark is left and the level can still be claimed.
        if (data.mail.addPost(user, "ancient_boss_reward", {reward}) == 0 ||
            !data.events.addMark(user, "ancient_reward", {level, 0, 0}))
            return RouteReply::text(500, "the reward could not be stored");
    }
    flatbuffers::FlatBufferBuilder fbb(16);
    fbb.Finish(proto::Createproto_rewardAncientBossEventReply(fbb, result));
    return route_body::reply(fbb);
}

// The players by the best level reached, the boss left with less HP first among equals; the
// caller's own standing first. Ranks count every player, the list holds the first 50.
RouteReply ancientBossRanking(EventDungeonData& data, std::uint32_t user) {
    const std::vector<EventStore::Standing> standings = data.events.ranked("ancient_best_level", "ancient_best_hp");
    flatbuffers::FlatBufferBuilder fbb(1024);
    std::vector<flatbuffers::Offset<proto::proto_ancientBossRankEntry>> entries;
    // Stays 0 when the caller is not among the standings, which the reply then carries as the
    // rank.
    std::int32_t ownRank = 0;
    for (std::size_t i = 0; i < standings.size(); ++i) {
        const EventStore::Standing& standing = standings[i];
        const auto rank = static_cast<std::int32_t>(i + 1);
        if (standing.user == user) ownRank = rank;
        // The loop skips instead of stopping, because a caller ranked below 50 is still to be
        // found further down the standings.
        if (entries.size() >= kAncientRankedPlayers) continue;
        entries.push_back(proto::Createproto_ancientBossRankEntryDirect(
            fbb, static_cast<std::int32_t>(standing.user), standing.nickname.c_str(), rank,
            static_cast<std::int32_t>(standing.first), static_cast<std::uint64_t>(std::max<std::int64_t>(standing.second, 0))));
    }
    // The caller's rank as a share of all ranked players: rank 3 of 12 gives 25, and the last
    // player gets 100. A rank above 0 means the standings are not empty, so the division is never
    // by 0.
    const float percentile =
        ownRank > 0 ? 100.0f * static_cast<float>(ownRank) / static_cast<float>(standings.size()) : 0.0f;
    // The stored HP is signed and the reply's field is not, so a negative number is sent as 0,
    // here as in the entries above.
    fbb.Finish(proto::Createproto_ancientBossRankingListReplyDirect(
        fbb, ownRank, static_cast<std::int32_t>(data.events.value(user, "ancient_best_level")),
        static_cast<std::uint64_t>(std::max<std::int64_t>(data.events.value(user, "ancient_best_hp"), 0)), percentile, "",
        0, 0, 0, &entries));
    return route_body::reply(fbb);
}

// The drops of the tile at the level: slots 3L + 1 to 3L + 3 of its row.
table_rewards::Offsets mirrorDrops(flatbuffers::FlatBufferBuilder& fbb, EventDungeonData& data,
                                   const proto::proto_finishMirrorEventTile_v1& body) {
    // Name patterns of the numbered columns; the slot number takes the place of %d.
    constexpr table_rewards::Columns kDropColumns{"d_type%d", "d_idx%d", "d_cnt%d"};
    table_rewards::Offsets drops;
    for (const rapidjson::Value& row : data.mirrorRows.rows()) {
        if (TableRows::integer(row, "x") != body.x() || TableRows::integer(row, "y") != body.y()) continue;
        // Each level has three slots of its own in the row: level 0 uses 1 to 3, level 2 uses 7 to
        // 9, and level 3 uses 10 to 12. The caller has already refused levels above 3.
        const int first = static_cast<int>(body.level()) * 3 + 1;
        table_rewards::payRange(fbb, row, first, first + 2, drops, kDropColumns);
        // The first row with these coordinates decides; a tile without a row leaves the list
        // empty.
        break;
    }
    return drops;
}

// Finds the table row of a tile, or gives null when the table has no such tile.
const rapidjson::Value* mirrorRow(const EventDungeonData& data, std::int64_t x, std::int64_t y) {
    for (const rapidjson::Value& row : data.mirrorRows.rows()) {
        if (TableRows::integer(row, "x") == x && TableRows::integer(row, "y") == y) return &row;
    }
    return nullptr;
}

// A tile may be opened with keys when it is a battle tile of the table beside one cleared at the
// level.
bool mirrorTileReachable(EventDungeonData& data, std::uint32_t user, const proto::proto_updateMirrorEventTileInfo_v1& body) {
    const rapidjson::Value* row = mirrorRow(data, body.x(), body.y());
    // Refuses tiles that are not in the table and tiles of another type before looking at the
    // neighbours.
    if (row == nullptr || TableRows::integer(*row, "f_type") != kMirrorBattleTile) return false;
    const std::string cleared = mirrorKind("cleared", body.level());
    // Widened to signed 64 bits so that x - 1 at the board's edge becomes -1 instead of wrapping
    // round.
    const std::int64_t x = body.x();
    const std::int64_t y = body.y();
    // The neighbours are the four tiles that share a side; diagonal ones do not count. On a new
    // board (21, 20) is reachable from the start tile, while (21, 21) is not.
    for (const auto& [nx, ny] : {std::pair{x, y - 1}, std::pair{x, y + 1}, std::pair{x - 1, y}, std::pair{x + 1, y}}) {
        if (nx >= 0 && ny >= 0 && data.events.hasMark(user, cleared, {nx, ny, 0})) return true;
    }
    return false;
}

// Spends keys to open a tile. The checks run from the tile itself to the price, and the keys and
// the mark are written only once they have all passed.
RouteReply mirrorOpen(EventDungeonData& data, const proto::proto_updateMirrorEventTileInfo_v1& body, std::uint32_t user) {
    EventStore& events = data.events;
    // Needed even if the player never read the board, as the reachability test looks for the
    // cleared start tile.
    seedMirrorBoard(events, user);
    flatbuffers::FlatBufferBuilder fbb(128);
    const std::int64_t keys = events.value(user, "mirror_keys", kMirrorStartKeys);
    // From the starting 5 keys, one opening at level 3 leaves 2, too few for a second there but
    // enough for two at a lower level.
    const std::int64_t cost = body.level() == kMirrorExtremeLevel ? kMirrorExtremeKeys : 1;
    const std::string kind = mirrorKind("opened", body.level());
    std::int32_t result = kDungeonOk;
    // The level is tested first, so the board is not searched for a level that does not exist.
    if (body.level() >= kMirrorLevels || !mirrorTileReachable(data, user, body)) {
        result = kNotFound;
    } else if (events.hasMark(user, kind, {body.x(), body.y(), 0})) {
        // Answered before the keys are looked at, so a repeated opening costs nothing whatever the
        // player holds.
        result = kTileTakenBefore;
    } else if (keys < cost) {
        result = kNoKey;
    }
    if (result != kDungeonOk) {
        fbb.Finish(proto::Createproto_updateMirrorEventTileInfoReply(fbb, result));
        return route_body::reply(fbb);
    }
    // The check above made sure that keys is at least cost, so the stored number cannot fall below
    // 0.
    events.setValue(user, "mirror_keys", keys - cost);
    events.addMark(user, kind, {body.x(), body.y(), 0});
    // Read back after the mark was added, so the list includes the tile just opened.
    const TileVector opened = mirrorTiles(fbb, events, user, kind);
    fbb.Finish(proto::Createproto_updateMirrorEventTileInfoReply(fbb, kDungeonOk, static_cast<std::uint32_t>(keys - cost),
                                                                 static_cast<std::int32_t>(body.level()), opened));
    return route_body::reply(fbb);
}

// The row of the reward table with that idx (and level, for the mirror table), or null.
const rapidjson::Value* pointRewardRow(const TableRows& rows, std::int64_t idx, std::optional<std::int64_t> level) {
    // The first match is returned. Without a level the level column is not looked at, which is how
    // the Halloween table is searched.
    for (const rapidjson::Value& row : rows.rows()) {
        if (TableRows::integer(row, "idx") != idx) continue;
        if (level && TableRows::integer(row, "level") != *level) continue;
        return &row;
    }
    return nullptr;
}

// A mirror point reward: the level's points are its cleared tiles; each row is taken once.
RouteReply mirrorReward(EventDungeonData& data, const proto::proto_rewardMirrorEvent_v1& body, std::uint32_t user) {
    EventStore& events = data.events;
    // The seeded start tile counts as a point, so the board must be seeded before the cleared
    // tiles are counted.
    seedMirrorBoard(events, user);
    flatbuffers::FlatBufferBuilder fbb(256);
    const std::int64_t level = body.level();
    // A level of 4 or more is treated like an unknown row and answered with kNotFound.
    const rapidjson::Value* row = level < kMirrorLevels ? pointRewardRow(data.mirrorRewards, body.reward_index(), level) : nullptr;
    if (row == nullptr) {
        fbb.Finish(proto::Createproto_rewardMirrorEventReply(fbb, kNotFound));
        return route_body::reply(fbb);
    }
    const std::string kind = mirrorKind("reward", level);
    // One point for each cleared tile, the start tile included: a level with three tiles finished
    // has 4 points.
    const auto points = static_cast<std::int64_t>(events.marks(user, mirrorKind("cleared", level)).size());
    // A reward already taken and one whose points are not reached share one answer.
    if (events.hasMark(user, kind, {body.reward_index(), 0, 0}) || TableRows::integer(*row, "point") > points) {
        fbb.Finish(proto::Createproto_rewardMirrorEventReply(fbb, kQuestNotDone));
        return route_body::reply(fbb);
    }
    // Marked with the reward's index under the level's own kind, so the same index at another
    // level is a separate claim. mirrorRead lists these marks as the rewards taken.
    events.addMark(user, kind, {body.reward_index(), 0, 0});
    table_rewards::Offsets rewards;
    table_rewards::pay(fbb, *row, 3, rewards, {"reward_type%d", "reward_idx%d", "reward_count%d"});
    // The reward entries are complete by now; the vector stores their offsets and has to exist
    // before the reply table is begun.
    const auto list = fbb.CreateVector(rewards);
    fbb.Finish(proto::Createproto_rewardMirrorEventReply(fbb, kDungeonOk, list));
    return route_body::reply(fbb);
}

// A Halloween point reward: the points are the stages' best scores; each row is taken once and
// its goods are kept.
RouteReply halloweenReward(EventDungeonData& data, PlayerStore& players, const proto::proto_rewardHalloweenDungeonEvent& body,
                           std::uint32_t user) {
    EventStore& events = data.events;
    flatbuffers::FlatBufferBuilder fbb(256);
    // This table is searched by index alone, so no level is given.
    const rapidjson::Value* row = pointRewardRow(data.halloweenRewards, body.reward_index(), std::nullopt);
    std::int64_t points = 0;
    // A mark's third number is the stage's score, 100 for each wave. Best waves of 3 and 5 on two
    // stages give 300 + 500 = 800 points.
    for (const Mark& mark : events.marks(user, "halloween_stage")) points += mark.c;
    std::int32_t result = kDungeonOk;
    // An unknown row is ruled out first, since the later tests read its columns; a reward taken
    // before is reported ahead of missing points.
    if (row == nullptr) {
        result = kNotFound;
    } else if (events.hasMark(user, "halloween_reward", {body.reward_index(), 0, 0})) {
        result = kTileTakenBefore;
    } else if (TableRows::integer(*row, "point") > points) {
        result = kRewardRefused;
    }
    if (result != kDungeonOk) {
        fbb.Finish(proto::Createproto_rewardHalloweenDungeonEventReply(fbb, result));
        return route_body::reply(fbb);
    }
    // Added before the taken list is read below, so that the reply includes this reward.
    events.addMark(user, "halloween_reward", {body.reward_index(), 0, 0});
    table_rewards::Offsets rewards;
    table_rewards::payKept(fbb, players, user, *row, 3, rewards);
    const auto list = fbb.CreateVector(rewards);
    // The whole list of taken rewards is sent, not just the new one.
    const auto received = markedNumbers(fbb, events, user, "halloween_reward");
    fbb.Finish(proto::Createproto_rewardHalloweenDungeonEventReply(fbb, kDungeonOk, received, list));
    return route_body::reply(fbb);
}

// A claim of a numbered thing a player takes once; the path's second part is its number.
}  // namespace

// Builds the shared data once, describes the routes in one array and adds them in order. It
// returns false at the first one refused; those added before it stay in the table.
bool EventDungeonRoutes::add(RouteTable& routes, const DataFolder& folder, PlayerStore& players, std::string& error) {
    // The handlers capture this pointer by value, so the stores and tables live as long as one of
    // the routes does.
    auto data = std::make_shared<EventDungeonData>(folder, players);
    Route all[] = {
        playerRead("v0/user/event/readAncientBossEvent",
                   [data](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                       EventStore& events = data->events;
                       std::vector<std::uint32_t> levels;
                       // The marks left by ancientBossReward carry the claimed level as their
                       // first number.
                       for (const Mark& mark : events.marks(user, "ancient_reward"))
                           levels.push_back(static_cast<std::uint32_t>(mark.a));
                       flatbuffers::FlatBufferBuilder fbb(128);
                       fbb.Finish(proto::Createproto_readAncientBossEventReplyDirect(
                           fbb, static_cast<std::uint32_t>(events.value(user, "ancient_today_best")),
                           static_cast<std::uint32_t>(events.value(user, "ancient_free_count")),
                           static_cast<std::uint32_t>(events.value(user, "ancient_best_level")),
                           static_cast<std::uint64_t>(events.value(user, "ancient_best_hp")), &levels, 0));
                       return route_body::reply(fbb);
                   }),
        playerRead("v0/user/event/enterAncientBossEvent",
                   [data](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                       // Counts the entries already used. With a limit of 3, counts of 0, 1 and 2
                       // are let in and the next entry is refused.
                       const std::int64_t used = data->events.value(user, "ancient_free_count");
                       std::int32_t result = kAncientBossNoChangeLeft;
                       if (used < data->ancientFreeEntries) {
                           result = kDungeonOk;
                           // Written only for an accepted entry; a refused one leaves both this
                           // count and the running count of team changes alone.
                           data->events.setValue(user, "ancient_free_count", used + 1);
                           // Every run starts with its whole budget of team changes.
                           data->events.setValue(user, "ancient_changes", 0);
                       }
                       flatbuffers::FlatBufferBuilder fbb(16);
                       fbb.Finish(proto::Createproto_enterAncientBossEventReply(fbb, result));
                       return route_body::reply(fbb);
                   }),
        playerBody<proto::proto_rewardAncientBossEvent>(
            "v0/user/event/rewardAncientBossEvent", "proto_rewardAncientBossEvent",
            [data](const proto::proto_rewardAncientBossEvent& body, std::uint32_t user) -> std::optional<RouteReply> {
                return ancientBossReward(*data, body.level(), user);
            }),
        playerBody<proto::proto_finishAncientBossEvent>(
            "v0/user/event/finishAncientBossEvent", "proto_finishAncientBossEvent",
            [data](const proto::proto_finishAncientBossEvent& body, std::uint32_t user) -> std::optional<RouteReply> {
                return ancientBossFinish(*data, body, user);
            }),
        playerRead("v0/user/event/readAncientBossEventRankingList",
                   [data](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                       return ancientBossRanking(*data, user);
                   }),
        playerBody<proto::proto_changeHeroAncientBossEvent>(
            "v0/user/event/changeHeroAncientBossEvent", "proto_changeHeroAncientBossEvent",
            [data](const proto::proto_changeHeroAncientBossEvent& body, std::uint32_t user) -> std::optional<RouteReply> {
                // Changes made since the last accepted entry, which sets the number back to 0.
                const std::int64_t made = data->events.value(user, "ancient_changes");
                std::int32_t result = kDungeonOk;
                // An absent table field reads as null in FlatBuffers, so the team is tested before
                // its deck index is used.
                if (body.team() == nullptr) {
                    result = kAncientBossNoTeam;
                } else if (made >= data->ancientChangesAllowed) {
                    result = kAncientBossNoChangeLeft;
                } else {
                    // The deck index and the count are written together, so a refused change
                    // alters neither.
                    data->events.setValue(user, "ancient_team", body.team()->deck_index());
                    data->events.setValue(user, "ancient_changes", made + 1);
                }
                flatbuffers::FlatBufferBuilder fbb(32);
                // The count is read again here, so an accepted change is already included and a
                // refused one shows the old number.
                fbb.Finish(proto::Createproto_changeHeroAncientBossEventReply(
                    fbb, result, static_cast<std::uint32_t>(data->events.value(user, "ancient_changes"))));
                return route_body::reply(fbb);
            }),
        playerRead("v0/user/event/ancientBossEventRankingReward",
                   [data](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                       flatbuffers::FlatBufferBuilder fbb(32);
                       // The first call sets the flag and answers 127 with a 1; later calls answer
                       // 9 with a 0.
                       const bool taken = data->events.value(user, "ancient_ranking_taken") != 0;
                       if (!taken) data->events.setValue(user, "ancient_ranking_taken", 1);
                       fbb.Finish(proto::Createproto_ancientBossRankingRewardReply(fbb, taken ? kAncientBossRewardTaken : kDungeonOk,
                                                                                   taken ? 0 : 1));
                       return route_body::reply(fbb);
                   }),
        playerRead("v0/user/event/readHalloweenDungeonEvent",
                   [data](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                       EventStore& events = data->events;
                       const std::vector<proto::proto_halloweenStageScore> scores = halloweenScores(events, user);
                       // The total is the sum of the stages' scores, the same points
                       // halloweenReward compares with a reward's threshold.
                       std::int64_t total = 0;
                       for (const auto& score : scores) total += score.score();
                       flatbuffers::FlatBufferBuilder fbb(128);
                       const auto rewards = markedNumbers(fbb, events, user, "halloween_reward");
                       fbb.Finish(proto::Createproto_readHalloweenDungeonEventReply(
                           fbb, kDungeonOk, fbb.CreateVectorOfStructs(scores), static_cast<std::uint32_t>(total), 0, rewards));
                       return route_body::reply(fbb);
                   }),
        playerBody<proto::proto_clearWaveHalloweenDungeonEvent>(
            "v0/user/event/clearWaveHalloweenDungeonEvent", "proto_clearWaveHalloweenDungeonEvent",
            [data](const proto::proto_clearWaveHalloweenDungeonEvent& body, std::uint32_t user) -> std::optional<RouteReply> {
                EventStore& events = data->events;
                // Finds the player's mark for this one stage; other stages are not affected by the
                // run.
                const std::vector<Mark> held = events.marksOf(user, "halloween_stage", body.stage());
                // The second number of the mark is the best wave. A stage without a mark counts as
                // 0, so a reported wave of 0 stores nothing.
                const std::int64_t best = held.empty() ? 0 : held.front().b;
                // Only a higher wave replaces the mark, so a stage's score does not fall. With a
                // best of 4, wave 6 stores 6 and 600, while wave 3 leaves the mark as it was.
                // Replacing instead of adding keeps one mark for the stage, which the summed
                // points depend on.
                if (body.wave() > best)
                    events.replaceMarkOf(user, "halloween_stage",
                                         {body.stage(), body.wave(), static_cast<std::int64_t>(body.wave()) * kHalloweenWaveScore});
                flatbuffers::FlatBufferBuilder fbb(128);
                // Read after the replacement, so the reply carries the new score when there is
                // one.
                const std::vector<proto::proto_halloweenStageScore> scores = halloweenScores(events, user);
                fbb.Finish(proto::Createproto_clearWaveHalloweenDungeonEventReply(fbb, kDungeonOk, fbb.CreateVectorOfStructs(scores)));
                return route_body::reply(fbb);
            }),
        playerBody<proto::proto_rewardHalloweenDungeonEvent>(
            "v0/user/event/rewardHalloweenDungeonEvent", "proto_rewardHalloweenDungeonEvent",
            [data, &players](const proto::proto_rewardHalloweenDungeonEvent& body, std::uint32_t user) -> std::optional<RouteReply> {
                // The player store is captured by reference next to the shared data, because
                // paying the goods needs the store itself; it must therefore outlive this handler.
                return halloweenReward(*data, players, body, user);
            }),
        playerRead("v0/user/event/readLegendHeroEvent",
                   [data](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                       flatbuffers::FlatBufferBuilder fbb(128);
                       const LegendQuests quests = legendQuestList(fbb, *data, user);
                       fbb.Finish(proto::Createproto_readLegendHeroEventReply(fbb, quests));
                       return route_body::reply(fbb);
                   }),
        playerBody<proto::proto_rewardLegendHeroEvent>(
            "v0/user/event/rewardLegendHeroEvent", "proto_rewardLegendHeroEvent",
            [data](const proto::proto_rewardLegendHeroEvent& body, std::uint32_t user) -> std::optional<RouteReply> {
                return legendReward(*data, user, body.quest_index());
            }),
        playerRead("v3/user/event/readMirrorEvent",
                   [data](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                       return mirrorRead(data->events, user);
                   }),
        playerBody<proto::proto_finishMirrorEventTile_v1>(
            "v1/user/event/finishMirrorEventTile", "proto_finishMirrorEventTile_v1",
            [data](const proto::proto_finishMirrorEventTile_v1& body, std::uint32_t user) -> std::optional<RouteReply> {
                flatbuffers::FlatBufferBuilder fbb(128);
                // Other levels have no place in the board's replies, so they are refused before a
                // mark is written under a kind that nothing reads.
                if (body.level() >= kMirrorLevels) {
                    fbb.Finish(proto::Createproto_finishMirrorEventTileReply(fbb, kNotFound));
                    return route_body::reply(fbb);
                }
                const std::string kind = mirrorKind("cleared", body.level());
                // This mark is what mirrorTileReachable looks for beside a tile and what
                // mirrorReward counts as a point.
                data->events.addMark(user, kind, {body.x(), body.y(), 0});
                const TileVector cleared = mirrorTiles(fbb, data->events, user, kind);
                // The drops are written into the builder first and their offsets gathered into a
                // vector, all before the reply table is begun.
                const auto rewards = fbb.CreateVector(mirrorDrops(fbb, *data, body));
                fbb.Finish(proto::Createproto_finishMirrorEventTileReply(fbb, kDungeonOk, static_cast<std::int32_t>(body.level()),
                                                                         cleared, rewards));
                return route_body::reply(fbb);
            }),
        playerBody<proto::proto_rewardMirrorEvent_v1>(
            "v1/user/event/rewardMirrorEvent", "proto_rewardMirrorEvent_v1",
            [data](const proto::proto_rewardMirrorEvent_v1& body, std::uint32_t user) -> std::optional<RouteReply> {
                return mirrorReward(*data, body, user);
            }),
        playerBody<proto::proto_updateMirrorEventTileInfo_v1>(
            "v1/user/event/updateMirrorEventTileInfo", "proto_updateMirrorEventTileInfo_v1",
            [data](const proto::proto_updateMirrorEventTileInfo_v1& body, std::uint32_t user) -> std::optional<RouteReply> {
                return mirrorOpen(*data, body, user);
            }),
    };
    // Each route is moved out of the array, which is not used again after the loop.
    for (Route& route : all) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
