/*
 * Serves three game modes to a player: the creature dungeon, the tile-digging board and the tribe
 * towers. Progress is held as counters found by player, area and item, while stages, rewards and
 * settings come from tables loaded once into a ContentData that the route handlers share. A change
 * handler checks the request against stored progress, writes the new counters, pays what is due
 * and then builds its FlatBuffers reply from the state after those writes. Rewards are written
 * into the same builder as the reply that lists them, so paying has to come before the reply is
 * finished. ZuvuvorTribeRoutes::add loads the data and binds the handlers to their paths.
 */
#include "zuvuvor_tribe_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "collection_store.h"
#include "counter_store.h"
#include "gem_purse.h"
#include "player_route.h"
#include "route_body.h"
#include "server_clock.h"
#include "sql_statement.h"
#include "start_gift_route.h"
#include "table_rewards.h"
#include "table_rows.h"
#include "zuvuvor_tribe_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Result codes of the change replies: 127 when the change went through, 2 when it was refused.
// Some refusals have a code of their own, such as a closed stage, a dig without keys or a health
// that is too high.
constexpr std::int32_t kContentDone = 127;
constexpr std::int32_t kContentRefused = 2;
// Area names are part of the key a counter is stored under, so changing one leaves players'
// earlier values behind under the old name.
constexpr const char* kZuvuvorArea = "zuvuvor_dungeon";
constexpr const char* kZuvuvorClearArea = "zuvuvor_dungeon_clear";
// The day's entries, kept by the day's number so that a new day starts from none.
constexpr const char* kZuvuvorDayArea = "zuvuvor_dungeon_day";
// Items of the creature dungeon: slots 0 to 4.
constexpr std::int64_t kZuvuvorFirstSlot = 1;
// Marks the server's start stages written for a player.
constexpr const char* kZuvuvorStartGiven = "start_zuvuvor_stages";
// A stage the tables lack, or one above the next to play.
constexpr std::int32_t kZuvuvorStageClosed = 0;
// With the first slot at item 1, the five slots take items 1 to 5 of the area. An update must send
// exactly this many.
constexpr int kZuvuvorSlots = 5;
// Turns a chapter and floor into one running stage number: chapter 2, floor 3 is (2 - 1) * 10 + 3
// = 13. Cleared stages are stored under that number, so another value here would change the
// meaning of what is already stored.
constexpr std::int64_t kStagesPerChapter = 10;

// The open and clear areas are keyed by tile number, and a tile counts as held as soon as its item
// exists. The hero area maps a hero to its health, and the buff area maps the order of receipt to
// a buff.
constexpr const char* kIndianaArea = "indiana";
constexpr const char* kIndianaOpenArea = "indiana_open";
constexpr const char* kIndianaClearArea = "indiana_clear";
constexpr const char* kIndianaHeroArea = "indiana_hero";
// Items of kIndianaArea, which run from 0 to 4 with the started flag and the goblin's count
// declared below. Stage and group read as 1 while unset.
constexpr std::int64_t kIndianaStage = 0;
constexpr std::int64_t kIndianaGroup = 1;
constexpr std::int64_t kIndianaKeysUsed = 2;
// One day in seconds. The board's read route sends it in the reply field where a tile finish sends
// its result code.
constexpr std::int32_t kIndianaResetSeconds = 86400;
constexpr std::int32_t kIndianaNoKeys = 20;
// The board is 5 by 5, numbered row by row from 1. The neighbour test in indianaBesideCleared has
// the width 5 written out, so the two must change together.
constexpr std::uint32_t kIndianaTiles = 25;
// Finish kinds: 2 moves to the next stage, 1 clears the tile, 0 opens it with a key.
constexpr std::uint32_t kIndianaNextStage = 2;
constexpr std::uint32_t kIndianaClearTile = 1;
constexpr std::uint32_t kIndianaDig = 0;
constexpr const char* kIndianaBuffArea = "indiana_buff";
constexpr std::int64_t kIndianaStarted = 3;
constexpr std::int64_t kIndianaGoblinLeft = 4;
// The middle of the board: index 12, which is row 2, column 2 counted from 0. It is dug from the
// start, so no row of the table is placed on it by the server.
constexpr std::uint32_t kIndianaStartTile = 13;
// Steps through the tile numbers in an order that visits each once.
constexpr std::uint32_t kIndianaPlaceStride = 7;
// Tile kinds, as the f_type column gives them. A kind without a name here takes the general path
// in finishIndianaTile: dug with a key, then cleared without pay.
constexpr std::int64_t kIndianaPlain = 1;
constexpr std::int64_t kIndianaBoss = 3;
constexpr std::int64_t kIndianaBox = 4;
constexpr std::int64_t kIndianaCoin = 5;
constexpr std::int64_t kIndianaRock = 6;
constexpr std::int64_t kIndianaGoblin = 7;
// The reward slots of a tile row.
constexpr int kIndianaTileRewards = 3;

constexpr const char* kTribeArea = "tribe_tower";
constexpr const char* kTribeDeckArea = "tribe_deck";
constexpr const char* kTribeHealthArea = "tribe_health";
// Items of a tower: tribe * 10 plus these.
constexpr std::int64_t kTribeFloor = 0;
// A player with no stored value has kTribeFreeEntries left. Clears use up the free entries first,
// and from then on they are counted as paid ones.
constexpr std::int64_t kTribeFreeLeft = 1;
constexpr std::int64_t kTribePaidUsed = 2;
constexpr std::int64_t kTribeFreeEntries = 1;
// Serves both as the upper bound of a hero's health and as the value read for a hero with none
// stored.
constexpr std::int64_t kTribeFullHealth = 100;
constexpr std::int32_t kTribeHealthFaked = 1004;
constexpr int kTribeRewardSlots = 5;
constexpr table_rewards::Columns kTribeRewardColumns{"reward%d_type", "reward%d_idx", "reward%d_cnt"};
constexpr std::uint32_t kTribes = 11;
constexpr std::size_t kTribeRankedPlayers = 50;
// Rest types a clear request may carry. A value outside 1 to 3 means no rest was taken.
constexpr int kTribeRestOne = 1;
constexpr int kTribeRestRevive = 2;
constexpr int kTribeRestAll = 3;

// Everything the handlers need, built once and shared between the routes. The tables are loaded
// here and only read afterwards; what changes for a player goes through values and players.
struct ContentData {
    ContentData(const DataFolder& data, PlayerStore& store, ServerClock serverClock)
        : players(store),
          values(store),
          clock(std::move(serverClock)),
          zuvuvorStages(TableRows::load(data, "zuvuvor_dungeon")),
          indianaStages(TableRows::load(data, "event_indiana_main")),
          indianaTiles(TableRows::load(data, "event_indiana_random")),
          indianaBuffs(TableRows::load(data, "event_indiana_buff")),
          tribes(TableRows::load(data, "seedtribe_info")),
          tribeStages(TableRows::load(data, "seedtribe_stage")),
          tribeRewards(TableRows::load(data, "seedtribe_reward")),
          characters(TableRows::load(data, "character")) {
        // The settings table is dropped at the end of the constructor, so a setting needed later
        // has to be copied into a field here.
        const TableRows settings = TableRows::load(data, "setting");
        zuvuvorFreeEntries = settings.setting("zuvuvor_dungeon_respawn_count", 0);
        zuvuvorFirstPrice = settings.settingNumber("zuvuvor_dungeon_respawn_gem");
        zuvuvorPriceStep = settings.settingNumber("zuvuvor_dungeon_respawn_increment");
        tribeHeal = settings.setting("goldenegg_heal", 0);
        tribeAllHeal = settings.setting("goldenegg_range_heal", 0);
        tribeReviveHealth = settings.setting("goldenegg_revive_hp", 0);
        goblinCount = settings.setting("indiana_object_count", 0);
    }
    // A reference, not a copy: the store has to outlive the routes that hold this data.
    PlayerStore& players;
    CounterStore values;
    ServerClock clock;
    TableRows zuvuvorStages;
    TableRows indianaStages;
    TableRows indianaTiles;
    TableRows indianaBuffs;
    TableRows tribes;
    TableRows tribeStages;
    TableRows tribeRewards;
    TableRows characters;
    // Entries a day before gems are asked. The price of a paid entry is the first price plus the
    // step times the paid entries already made that day.
    std::int64_t zuvuvorFreeEntries = 0;
    double zuvuvorFirstPrice = 0.0;
    double zuvuvorPriceStep = 0.0;
    std::int64_t tribeHeal = 0;
    std::int64_t tribeAllHeal = 0;
    std::int64_t tribeReviveHealth = 0;
    // How many buffs a goblin gives before its tile is cleared. It is also the fallback for a
    // player whose remaining count was not stored yet.
    std::int64_t goblinCount = 0;
};
using ContentShared = std::shared_ptr<ContentData>;

// Reads one counter in the 32 bits the replies use. The fallback stands in for an item not stored
// yet, so new players need no set-up; readers of the same item must agree on it.
std::int32_t contentValue(ContentData& data, std::uint32_t user, const char* area, std::int64_t item,
                          std::int64_t fallback = 0) {
    return data.values.number(user, area, item, fallback);
}

// --- Creature dungeon ---

std::vector<std::uint32_t> zuvuvorSlotsReversed(ContentData& data, std::uint32_t user) {
    // The last slot comes first: items 5, 4, 3, 2, 1. An update takes slots in ascending order and
    // its reply lists them through this function, so the reply runs opposite to the request.
    std::vector<std::uint32_t> slots;
    for (int slot = kZuvuvorSlots - 1; slot >= 0; --slot)
        slots.push_back(static_cast<std::uint32_t>(contentValue(data, user, kZuvuvorArea, kZuvuvorFirstSlot + slot)));
    return slots;
}

std::int32_t zuvuvorEntriesToday(ContentData& data, std::uint32_t user) {
    // The day's number is the item, so no reset is needed: after midnight the lookup finds no
    // counter and falls back to 0.
    return contentValue(data, user, kZuvuvorDayArea, server_clock::dayOf(data.clock()));
}

// The highest stage cleared, 0 when none.
std::int64_t zuvuvorClearStage(ContentData& data, std::uint32_t user) {
    // Takes the maximum and not the count, so gaps do not matter. With only stage 21 stored the
    // answer is 21, and clearZuvuvor lets the player go up to 22.
    std::int64_t highest = 0;
    for (const auto& [linear, value] : data.values.list(user, kZuvuvorClearArea)) highest = std::max(highest, linear);
    return highest;
}

// Rewards are offsets into the builder that made them, so a caller passing rewards must pass that
// same builder as built. A refusal passes neither and gets a small builder of its own, and its
// cleared stage and rewards stay out of the reply.
RouteReply zuvuvorClearReply(std::int32_t result, std::int32_t gems, std::int32_t entries,
                             const std::vector<std::int32_t>* cleared = nullptr,
                             flatbuffers::FlatBufferBuilder* built = nullptr, const table_rewards::Offsets* rewards = nullptr) {
    flatbuffers::FlatBufferBuilder own(64);
    flatbuffers::FlatBufferBuilder& fbb = built != nullptr ? *built : own;
    fbb.Finish(proto::Createproto_clearDungeonZuvuvorReplyDirect(fbb, result, gems, entries, cleared, rewards));
    return route_body::reply(fbb);
}

RouteReply readZuvuvor(ContentData& data, std::uint32_t user) {
    flatbuffers::FlatBufferBuilder fbb(128);
    const std::vector<std::uint32_t> slots = zuvuvorSlotsReversed(data, user);
    std::vector<proto::proto_zuvuvorStageInfo> cleared;
    // Undoes the running number. Taking 1 off first keeps floor 10 in its own chapter: 10 gives 9
    // / 10 + 1 = 1 and 9 % 10 + 1 = 10, while 13 gives chapter 2, floor 3.
    for (const auto& [linear, value] : data.values.list(user, kZuvuvorClearArea))
        cleared.emplace_back(static_cast<std::int32_t>((linear - 1) / kStagesPerChapter + 1),
                             static_cast<std::int32_t>((linear - 1) % kStagesPerChapter + 1));
    fbb.Finish(proto::Createproto_readDungeonZuvuvorReplyDirect(fbb, zuvuvorEntriesToday(data, user), &slots, &cleared));
    return route_body::reply(fbb);
}

// A won stage and a sweep alike count one of the day's entries; past the free ones each costs
// gems, priced by the paid entries already made. Only a stage up to the next one to play opens.
RouteReply clearZuvuvor(ContentData& data, const proto::proto_clearDungeonZuvuvor& body, std::uint32_t user) {
    // The table must have a row for the chapter and floor, and that row is also the one that pays
    // the rewards later.
    const auto rows = data.zuvuvorStages.rows();
    const auto row = std::find_if(rows.begin(), rows.end(), [&body](const rapidjson::Value& stage) {
        return TableRows::integer(stage, "idx") == body.chapter() && TableRows::integer(stage, "num") == body.floor();
    });
    const std::int64_t linear = (static_cast<std::int64_t>(body.chapter()) - 1) * kStagesPerChapter + body.floor();
    const std::int64_t day = server_clock::dayOf(data.clock());
    const std::int32_t entries = zuvuvorEntriesToday(data, user);
    // Called at the time of each reply and not once up front, so a finished clear reports the gems
    // left after both the charge and the rewards.
    const auto gemsHeld = [&data, user] { return static_cast<std::int32_t>(GemPurse::held(data.players, user).value_or(0)); };
    // A floor below 1 would share its number with another chapter's floor: chapter 2, floor 0
    // comes out as 10, like chapter 1, floor 10. With 12 as the highest cleared, 13 is open and 14
    // is closed. This check precedes the charge, so a closed stage costs nothing.
    if (row == rows.end() || body.floor() < 1 || linear > zuvuvorClearStage(data, user) + 1)
        return zuvuvorClearReply(kZuvuvorStageClosed, gemsHeld(), entries);
    if (entries >= data.zuvuvorFreeEntries) {
        // With 2 free entries, a first price of 50 and a step of 25, the third entry of the day
        // has paid = 0 and costs 50, and the fourth costs 75. A fraction is cut off, and a
        // negative sum becomes 0 before the cast to unsigned.
        const double paid = static_cast<double>(entries - data.zuvuvorFreeEntries);
        const auto price = static_cast<std::uint32_t>(std::max(0.0, data.zuvuvorFirstPrice + data.zuvuvorPriceStep * paid));
        // Must come before the counters are written: a player who cannot pay is turned away with
        // the entry uncounted and the stage unmarked. A price of 0 skips the purse.
        if (price > 0 && !GemPurse::charge(data.players, user, price))
            return zuvuvorClearReply(kContentRefused, gemsHeld(), entries);
    }
    // Stored under the running number, a repeated clear writes the same item again, so a sweep
    // uses up an entry without adding a stage.
    data.values.set(user, kZuvuvorDayArea, day, entries + 1);
    data.values.set(user, kZuvuvorClearArea, linear, 1);
    const std::vector<std::int32_t> cleared{static_cast<std::int32_t>(body.chapter()), static_cast<std::int32_t>(body.floor())};
    flatbuffers::FlatBufferBuilder fbb(256);
    table_rewards::Offsets rewards;
    // The first slot is the sure one; the others are chances the local server does not draw.
    table_rewards::payKept(fbb, data.players, user, *row, 1, rewards);
    return zuvuvorClearReply(kContentDone, gemsHeld(), entries + 1, &cleared, &fbb, &rewards);
}

RouteReply updateZuvuvorSlots(ContentData& data, const proto::proto_updateDungeonZuvuvorSlot& body, std::uint32_t user) {
    flatbuffers::FlatBufferBuilder fbb(64);
    const auto* sent = body.slots();
    // The count is checked before anything is written, so a refused request leaves the old slots
    // whole, and the loop below can read five values without running past the vector.
    if (sent == nullptr || sent->size() != static_cast<flatbuffers::uoffset_t>(kZuvuvorSlots)) {
        fbb.Finish(proto::Createproto_updateDungeonZuvuvorSlotReply(fbb, kContentRefused));
        return route_body::reply(fbb);
    }
    for (int slot = 0; slot < kZuvuvorSlots; ++slot)
        data.values.set(user, kZuvuvorArea, kZuvuvorFirstSlot + slot, sent->Get(static_cast<flatbuffers::uoffset_t>(slot)));
    const std::vector<std::uint32_t> slots = zuvuvorSlotsReversed(data, user);
    fbb.Finish(proto::Createproto_updateDungeonZuvuvorSlotReplyDirect(fbb, kContentDone, &slots));
    return route_body::reply(fbb);
}

// --- Tile-digging board ---

// A tile's kind on the player's board: the table row of its number, else a row the table leaves
// to the server placed on it, else plain ground.
struct IndianaTile {
    // Points at a row of the shared tile table, or is null for plain ground that no row describes.
    // A kind other than plain therefore implies a row.
    const rapidjson::Value* row = nullptr;
    std::int64_t type = kIndianaPlain;
};

std::vector<std::uint32_t> indianaTilesOf(ContentData& data, std::uint32_t user, const char* area) {
    std::vector<std::uint32_t> tiles;
    for (const auto& [tile, value] : data.values.list(user, area)) tiles.push_back(static_cast<std::uint32_t>(tile));
    return tiles;
}

// Tests that the item exists, whatever its value. Clearing the area is what takes the tile back.
bool indianaHolds(ContentData& data, std::uint32_t user, const char* area, std::int64_t tile) {
    return data.values.find(user, area, tile).has_value();
}

// The rows of a stage's layout group the table leaves to the server go, in table order, onto the
// free tile numbers in a fixed order, so every read places them alike.
std::vector<std::pair<std::uint32_t, const rapidjson::Value*>> indianaPlacements(ContentData& data, std::int64_t stage,
                                                                                 std::int64_t group) {
    // A first pass gathers the numbers the table fixes itself. It has to finish before anything is
    // placed, since a fixed number may come later in the table than a row with number 0.
    std::set<std::int64_t> taken;
    std::vector<const rapidjson::Value*> unplaced;
    for (const rapidjson::Value& row : data.indianaTiles.rows()) {
        if (TableRows::integer(row, "stage_idx") != stage || TableRows::integer(row, "idx") != group) continue;
        const std::int64_t number = TableRows::integer(row, "num");
        if (number == 0) unplaced.push_back(&row);
        else taken.insert(number);
    }
    std::vector<std::pair<std::uint32_t, const rapidjson::Value*>> placed;
    std::size_t next = 0;
    for (std::uint32_t step = 0; step < kIndianaTiles && next < unplaced.size(); ++step) {
        // Steps 0 to 5 give tiles 1, 8, 15, 22, 4 and 11. Because 7 and 25 share no factor, 25
        // steps reach 25 different tiles; a stride of 5 would keep returning to the same five.
        const std::uint32_t number = (step * kIndianaPlaceStride) % kIndianaTiles + 1;
        // A skipped tile uses up a step but no row, so the waiting row goes to the next free tile.
        // Rows still waiting when the steps run out are not placed.
        if (number == kIndianaStartTile || taken.count(number) != 0) continue;
        placed.emplace_back(number, unplaced[next++]);
    }
    return placed;
}

// Expects a number from 1 to 25. A 0 would match a row that the table leaves to the server, which
// is why finishIndianaTile checks the range before it asks.
IndianaTile indianaTileAt(ContentData& data, std::int64_t stage, std::int64_t group, std::uint32_t number) {
    IndianaTile tile;
    for (const rapidjson::Value& row : data.indianaTiles.rows()) {
        if (TableRows::integer(row, "stage_idx") == stage && TableRows::integer(row, "idx") == group &&
            TableRows::integer(row, "num") == number) {
            tile.row = &row;
            break;
        }
    }
    if (tile.row == nullptr) {
        for (const auto& [placed, row] : indianaPlacements(data, stage, group)) {
            if (placed == number) tile.row = row;
        }
    }
    if (tile.row != nullptr) tile.type = TableRows::integer(*tile.row, "f_type");
    return tile;
}

// The goblin of the stage's layout group, 0 when it has none.
std::uint32_t indianaGoblinTile(ContentData& data, std::int64_t stage, std::int64_t group) {
    // Goes through the tile lookup and not the table alone, so a goblin placed by the server is
    // found too. The lowest tile number wins if a group has several.
    for (std::uint32_t number = 1; number <= kIndianaTiles; ++number) {
        if (indianaTileAt(data, stage, group, number).type == kIndianaGoblin) return number;
    }
    return 0;
}

// A new stage starts with its middle tile dug and done, so the digging has a place to start.
void startIndianaStage(ContentData& data, std::uint32_t user, std::int64_t stage) {
    // Resets the stage, its keys and its tiles. The goblin's count, the buffs and the heroes'
    // health are left alone; finishIndianaTile resets the first two itself when it moves a player
    // on.
    data.values.set(user, kIndianaArea, kIndianaStage, stage);
    data.values.set(user, kIndianaArea, kIndianaKeysUsed, 0);
    data.values.set(user, kIndianaArea, kIndianaStarted, 1);
    // Both areas are emptied before the middle tile is set, or its marks would be wiped along with
    // the old stage's.
    data.values.clear(user, kIndianaOpenArea);
    data.values.clear(user, kIndianaClearArea);
    data.values.set(user, kIndianaOpenArea, kIndianaStartTile, 1);
    data.values.set(user, kIndianaClearArea, kIndianaStartTile, 1);
}

// Tells a new player from one at work by the started flag, since the stage itself reads as 1
// either way. Without it a new board would lack the dug middle tile. This also means that a plain
// read can write.
void ensureIndianaStarted(ContentData& data, std::uint32_t user) {
    if (contentValue(data, user, kIndianaArea, kIndianaStarted) == 0) startIndianaStage(data, user, 1);
}

// A finished tile pays the rewards of its row.
RouteReply indianaBoard(ContentData& data, std::uint32_t user, std::int32_t value, const rapidjson::Value* paidTile = nullptr) {
    // Builds the reply for the read and for every outcome of a finish, so the client gets the
    // whole board even with a refusal. The value is passed through untouched. Stage and group are
    // read here again, because a finish may have just moved the player to a new stage.
    ensureIndianaStarted(data, user);
    const std::int32_t stage = contentValue(data, user, kIndianaArea, kIndianaStage, 1);
    const std::int32_t group = contentValue(data, user, kIndianaArea, kIndianaGroup, 1);
    flatbuffers::FlatBufferBuilder fbb(256);
    table_rewards::Offsets rewards;
    // Pays and lists the rewards in one go. It runs before the reply table is made, since
    // FlatBuffers needs nested objects finished before the table that refers to them.
    if (paidTile != nullptr) table_rewards::payKept(fbb, data.players, user, *paidTile, kIndianaTileRewards, rewards);
    const std::vector<std::uint32_t> opened = indianaTilesOf(data, user, kIndianaOpenArea);
    const std::vector<std::uint32_t> cleared = indianaTilesOf(data, user, kIndianaClearArea);
    std::vector<proto::proto_indianaHeroStateInfo> heroes;
    for (const auto& [hero, health] : data.values.list(user, kIndianaHeroArea))
        heroes.emplace_back(static_cast<std::int32_t>(hero), static_cast<std::int32_t>(health));
    std::vector<proto::proto_indianaBuffInfo> buffs;
    for (const auto& [order, buff] : data.values.list(user, kIndianaBuffArea)) {
        // A buff the table no longer has is still listed, with the value 0.
        const rapidjson::Value* row = data.indianaBuffs.first("buff_idx", buff);
        buffs.emplace_back(static_cast<std::int32_t>(buff), row != nullptr ? static_cast<float>(TableRows::number(*row, "buff_val")) : 0.0f);
    }
    // The goblin's tile, then its count.
    std::vector<std::uint32_t> goblin;
    // The list stays empty when the layout has no goblin. Otherwise it holds two numbers, for
    // example 8 and 3 for a goblin on tile 8 with three buffs left.
    if (const std::uint32_t tile = indianaGoblinTile(data, stage, group); tile != 0)
        goblin = {tile, static_cast<std::uint32_t>(std::max<std::int32_t>(
                            0, contentValue(data, user, kIndianaArea, kIndianaGoblinLeft, data.goblinCount)))};
    std::vector<proto::proto_indianaTileInfo> placements;
    for (const auto& [number, row] : indianaPlacements(data, stage, group))
        placements.emplace_back(number, static_cast<std::int32_t>(TableRows::integer(*row, "f_type")));
    fbb.Finish(proto::Createproto_indianaEventReplyDirect(
        fbb, value, contentValue(data, user, kIndianaArea, kIndianaKeysUsed), stage, group, &buffs, &goblin, &opened, &cleared,
        &placements, heroes.empty() ? nullptr : &heroes, rewards.empty() ? nullptr : &rewards));
    return route_body::reply(fbb);
}

// A dig takes one of the stage's keys; false, and nothing taken, when none is left.
bool takeIndianaKey(ContentData& data, std::uint32_t user, std::int64_t stage) {
    // Keys are counted as used, not as left. With key_num at 3 the digs at 0, 1 and 2 used succeed
    // and the next is refused; a stage without a row has no keys at all.
    const rapidjson::Value* row = data.indianaStages.first("stage_idx", stage);
    const std::int32_t keys = row == nullptr ? 0 : static_cast<std::int32_t>(TableRows::integer(*row, "key_num"));
    const std::int32_t used = contentValue(data, user, kIndianaArea, kIndianaKeysUsed);
    if (used >= keys) return false;
    data.values.set(user, kIndianaArea, kIndianaKeysUsed, used + 1);
    return true;
}

// Looks up, down, left and right for a cleared tile; one that is merely open does not count. Tile
// 13 is index 12, row 2, column 2, so its neighbours are 8, 18, 12 and 14.
bool indianaBesideCleared(ContentData& data, std::uint32_t user, std::uint32_t tile) {
    const std::int64_t index = static_cast<std::int64_t>(tile) - 1;
    const std::int64_t row = index / 5;
    const std::int64_t column = index % 5;
    for (const auto& [dRow, dColumn] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
        const std::int64_t r = row + dRow;
        const std::int64_t c = column + dColumn;
        // The column bound stops a step from wrapping into another row. Right of tile 5 would be
        // column 5, which works out as 0 * 5 + 5 + 1 = 6, the first tile of the next row.
        if (r >= 0 && r < 5 && c >= 0 && c < 5 && indianaHolds(data, user, kIndianaClearArea, r * 5 + c + 1)) return true;
    }
    return false;
}

// The goblin hands out the next buff of the table in turn and counts down.
void giveIndianaBuff(ContentData& data, std::uint32_t user, std::uint32_t tile) {
    const std::vector<CounterStore::Item> held = data.values.list(user, kIndianaBuffArea);
    const auto buffs = data.indianaBuffs.rows();
    // Guards the division below. With no buffs in the table nothing is given, yet the count still
    // goes down and the goblin can be finished.
    if (buffs.Size() != 0) {
        // The number of buffs held picks the next one and is also its key. With 3 rows in the
        // table and 4 buffs held, 4 % 3 = 1 gives the second row, stored as item 4. This relies on
        // the keys running from 0 without gaps, so buffs are cleared together and not singly.
        const rapidjson::Value& next = buffs[static_cast<rapidjson::SizeType>(held.size() % buffs.Size())];
        data.values.set(user, kIndianaBuffArea, static_cast<std::int64_t>(held.size()), TableRows::integer(next, "buff_idx"));
    }
    // With a count of 3, three gifts leave 2, 1 and 0, and the third also clears the tile. From
    // then on finishIndianaTile refuses it as done.
    const std::int32_t left = contentValue(data, user, kIndianaArea, kIndianaGoblinLeft, data.goblinCount) - 1;
    data.values.set(user, kIndianaArea, kIndianaGoblinLeft, std::max(left, 0));
    if (left <= 0) data.values.set(user, kIndianaClearArea, tile, 1);
}

// Moves to the next stage, digs a tile or clears one, by the finish kind sent. A plain tile needs
// a single request; a monster, boss, box or coin tile needs a dig and then a clear; a goblin is
// not dug at all but met from a cleared neighbour.
RouteReply finishIndianaTile(ContentData& data, const proto::proto_finishIndianaEventTile& body, std::uint32_t user) {
    ensureIndianaStarted(data, user);
    const std::int32_t stage = contentValue(data, user, kIndianaArea, kIndianaStage, 1);
    const std::int32_t group = contentValue(data, user, kIndianaArea, kIndianaGroup, 1);
    const std::uint32_t number = body.tile();
    if (number < 1 || number > kIndianaTiles) return indianaBoard(data, user, kContentRefused);
    const IndianaTile tile = indianaTileAt(data, stage, group, number);
    const bool dug = indianaHolds(data, user, kIndianaOpenArea, number);
    const bool done = indianaHolds(data, user, kIndianaClearArea, number);
    if (body.finish_type() == kIndianaNextStage) {
        // Only a beaten boss leads on, and only below the last stage.
        const bool bossBeaten = tile.type == kIndianaBoss && done;
        // The current stage row is not enough: the next one must exist too, or the player would
        // land on a stage with no keys and no layout.
        if (!bossBeaten || data.indianaStages.first("stage_idx", stage + 1) == nullptr) return indianaBoard(data, user, kContentRefused);
        startIndianaStage(data, user, stage + 1);
        // These belong to the stage left behind. They are reset here and not in startIndianaStage,
        // since a first start has no stored values and reads the fallbacks.
        data.values.set(user, kIndianaArea, kIndianaGoblinLeft, data.goblinCount);
        data.values.clear(user, kIndianaBuffArea);
        return indianaBoard(data, user, kContentDone);
    }
    // Stored ahead of the tile checks, so the health sent is kept even when the finish itself is
    // then refused. Values are held to 0 to 100.
    if (const auto* states = body.hero_states()) {
        for (const proto::proto_indianaHeroStateInfo* state : *states)
            data.values.set(user, kIndianaHeroArea, state->hero_index(), std::clamp(state->health_percent(), 0, 100));
    }
    const rapidjson::Value* paid = nullptr;
    // Clearing a plain tile is treated as a dig and costs a key, as there is nothing on it to
    // clear afterwards.
    const bool digs = body.finish_type() == kIndianaDig || (body.finish_type() == kIndianaClearTile && tile.type == kIndianaPlain);
    if (tile.type == kIndianaRock || (digs && tile.type == kIndianaGoblin)) return indianaBoard(data, user, kContentRefused);
    if (digs) {
        // A tile already open is turned away before the key is taken, so sending the same dig
        // twice costs one key.
        if (dug) return indianaBoard(data, user, kContentRefused);
        if (!takeIndianaKey(data, user, stage)) return indianaBoard(data, user, kIndianaNoKeys);
        data.values.set(user, kIndianaOpenArea, number, 1);
        // Plain ground is done as soon as it is dug. Other kinds are just opened and wait for a
        // clear request.
        if (tile.type == kIndianaPlain) data.values.set(user, kIndianaClearArea, number, 1);
    } else if (body.finish_type() == kIndianaClearTile) {
        // Stops a box or coin tile from paying a second time.
        if (done) return indianaBoard(data, user, kContentRefused);
        if (tile.type == kIndianaGoblin) {
            if (!indianaBesideCleared(data, user, number)) return indianaBoard(data, user, kContentRefused);
            giveIndianaBuff(data, user, number);
        } else {
            if (!dug) return indianaBoard(data, user, kContentRefused);
            // A box or coins pays its row; a beaten monster or boss is done.
            data.values.set(user, kIndianaClearArea, number, 1);
            // The row cannot be null here, because a tile without one is plain and was handled as
            // a dig. The payment itself is made by indianaBoard.
            if (tile.type == kIndianaBox || tile.type == kIndianaCoin) paid = tile.row;
        }
    } else {
        return indianaBoard(data, user, kContentRefused);
    }
    return indianaBoard(data, user, kContentDone, paid);
}

// --- Tribe towers ---

std::int64_t tribeItem(std::int64_t tribe, std::int64_t item) { return tribe * 10 + item; }
// Deck places are keyed by tribe and slot.
std::int64_t tribeDeckItem(std::int64_t tribe, std::int64_t slot) { return tribe * 1000 + slot; }

// Lists each tower of the tribe table with its heroes, floor and entries. Deck and heroes are
// fetched once before the loop and filtered by tribe inside it.
RouteReply readTribeTowers(ContentData& data, std::uint32_t user) {
    flatbuffers::FlatBufferBuilder fbb(512);
    std::vector<flatbuffers::Offset<proto::proto_tribeTowerInfo>> towers;
    const std::vector<CounterStore::Item> deck = data.values.list(user, kTribeDeckArea);
    const std::vector<CollectionStore::Hero> owned = CollectionStore(data.players).heroes(user);
    for (const rapidjson::Value& row : data.tribes.rows()) {
        const std::int64_t tribe = TableRows::integer(row, "tribe");
        std::vector<flatbuffers::Offset<proto::proto_tribeTowerSlotInfo>> slots;
        std::set<std::int64_t> placed;
        for (const auto& [item, hero] : deck) {
            // Splits the deck key again: 3005 is tribe 3, slot 5. This holds as long as slots stay
            // below 1000.
            if (item / 1000 != tribe) continue;
            // Remembered so that the pass over the held heroes does not list the same hero again
            // with slot 0.
            placed.insert(hero);
            slots.push_back(proto::Createproto_tribeTowerSlotInfo(
                fbb, static_cast<std::uint16_t>(item % 1000), static_cast<std::int32_t>(hero),
                static_cast<std::uint16_t>(data.values.value(user, kTribeHealthArea, hero, kTribeFullHealth))));
        }
        // The client counts a hero the list leaves out as fallen: every held hero of the tribe is
        // listed, one not placed with slot 0 and its health (full until a run says otherwise).
        for (const CollectionStore::Hero& held : owned) {
            if (held.level < 1) continue;
            const std::int64_t hero = held.id;
            const rapidjson::Value* row = data.characters.first("id", hero);
            if (row == nullptr || TableRows::integer(*row, "tribe") != tribe || placed.count(hero) != 0) continue;
            slots.push_back(proto::Createproto_tribeTowerSlotInfo(
                fbb, 0, static_cast<std::int32_t>(hero),
                static_cast<std::uint16_t>(data.values.value(user, kTribeHealthArea, hero, kTribeFullHealth))));
        }
        towers.push_back(proto::Createproto_tribeTowerInfoDirect(
            fbb, static_cast<std::uint16_t>(tribe), contentValue(data, user, kTribeArea, tribeItem(tribe, kTribeFloor)),
            contentValue(data, user, kTribeArea, tribeItem(tribe, kTribeFreeLeft), kTribeFreeEntries),
            contentValue(data, user, kTribeArea, tribeItem(tribe, kTribePaidUsed)), &slots));
    }
    fbb.Finish(proto::Createproto_readDungeonTribeTowerReplyDirect(fbb, &towers));
    return route_body::reply(fbb);
}

using DeckList = flatbuffers::Vector<flatbuffers::Offset<proto::proto_tribeDungeonDeckInfo>>;

// A hero sent with more health than the store keeps for it (full until a run says otherwise).
bool tribeHealthFaked(ContentData& data, std::uint32_t user, const DeckList* deck) {
    // Compares with the stored value, so it must run before storeTribeDeck overwrites it with the
    // one sent. For a hero stored at 60, a sent 60 or less passes and 70 is refused. A missing
    // deck passes.
    return deck != nullptr && std::any_of(deck->begin(), deck->end(), [&](const proto::proto_tribeDungeonDeckInfo* hero) {
               const std::int64_t stored = data.values.value(user, kTribeHealthArea, hero->hero_index(), kTribeFullHealth);
               return hero->health() > std::min(stored, kTribeFullHealth);
           });
}

// The angel floor's rests, by the settings: one hero healed, the fallen revived, or every hero
// still standing healed; health stays at most full.
void applyTribeRest(ContentData& data, std::uint32_t user, const proto::proto_clearDungeonTribeTower_v1& body) {
    // Starts from the stored health, so storeTribeDeck has to run first or the rest would build on
    // the values from before the fight. Heroes outside the deck sent are not touched.
    const auto rest = static_cast<int>(body.rest_type());
    if (rest < kTribeRestOne || rest > kTribeRestAll || body.deck() == nullptr) return;
    for (const proto::proto_tribeDungeonDeckInfo* hero : *body.deck()) {
        const std::int64_t id = hero->hero_index();
        // Hero 0 marks an empty place.
        if (id == 0) continue;
        const std::int64_t health = data.values.value(user, kTribeHealthArea, id, kTribeFullHealth);
        std::int64_t rested = health;
        // At most one of these three applies to a hero, and if none does the health is written
        // back unchanged. The cap follows: a hero at 90 healed by 30 ends at 100, not 120. Healing
        // passes over the fallen, and reviving passes over the standing.
        if (rest == kTribeRestOne && id == body.rest_value() && health > 0) rested = health + data.tribeHeal;
        if (rest == kTribeRestRevive && health == 0) rested = data.tribeReviveHealth;
        if (rest == kTribeRestAll && health > 0) rested = health + data.tribeAllHeal;
        data.values.set(user, kTribeHealthArea, id, std::min(rested, kTribeFullHealth));
    }
}

struct RankedTower {
    std::int32_t userIndex = 0;
    std::string nickname;
    std::int32_t floor = 0;
};

// Every player who cleared a floor of the tribe's tower, the highest floor first.
std::vector<RankedTower> rankedTowers(PlayerStore& players, std::int64_t tribe) {
    std::vector<RankedTower> ranked;
    // Reads across players with its own query, as the counter store is asked for one player at a
    // time. Equal floors are ordered by user index, which keeps ranks the same from one read to
    // the next. If the statement cannot be prepared the list stays empty.
    players.run([&](sqlite3* db) {
        Statement select(db,
                         "SELECT c.user_index, p.nickname, c.value FROM player_counters c"
                         " JOIN players p ON p.user_index = c.user_index"
                         " WHERE c.kind = ?1 AND c.key = ?2 AND c.value > 0 ORDER BY c.value DESC, c.user_index ASC");
        if (!select.ready()) return false;
        select.bind(1, std::string_view(kTribeArea));
        select.bind(2, tribeItem(tribe, kTribeFloor));
        while (select.step() == SQLITE_ROW)
            ranked.push_back({static_cast<std::int32_t>(select.integer(0)), select.text(1),
                              static_cast<std::int32_t>(select.integer(2))});
        return true;
    });
    return ranked;
}

RouteReply tribeRanking(ContentData& data, const RouteRequest& request, std::uint32_t user) {
    // Index 1 exists because the route is registered with two parameters.
    const std::optional<std::uint32_t> tribe = route_body::decimal(request.parameters[1]);
    if (!tribe || *tribe < 1 || *tribe > kTribes) return RouteReply::text(400, "the tribe is not 1 to 11");
    const std::vector<RankedTower> ranked = rankedTowers(data.players, *tribe);
    flatbuffers::FlatBufferBuilder fbb(1024);
    std::vector<flatbuffers::Offset<proto::proto_tribeTowerRankEntry>> entries;
    std::int32_t ownRank = 0;
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        const auto rank = static_cast<std::int32_t>(i + 1);
        if (ranked[i].userIndex == static_cast<std::int32_t>(user)) ownRank = rank;
        // Goes on instead of stopping after 50 entries, so that a player further down still learns
        // the own rank: at place 57 the reply has 50 entries and an own rank of 57. The rank stays
        // 0 for a player not in the list.
        if (entries.size() >= kTribeRankedPlayers) continue;
        entries.push_back(proto::Createproto_tribeTowerRankEntryDirect(fbb, ranked[i].userIndex, ranked[i].nickname.c_str(),
                                                                       rank, ranked[i].floor, 0, "", 0, 0, 0));
    }
    const std::int32_t ownFloor = contentValue(data, user, kTribeArea, tribeItem(*tribe, kTribeFloor));
    fbb.Finish(proto::Createproto_readDungeonTribeTowerRankReplyDirect(fbb, ownRank, ownFloor, "", 0, 0, 0, &entries));
    return route_body::reply(fbb);
}

// The deck replaces the tribe's places; each hero keeps the health sent.
void storeTribeDeck(ContentData& data, std::uint32_t user, std::int64_t tribe, const DeckList* deck) {
    // The tribe's old places go first, or a deck with fewer heroes would leave former ones in the
    // slots it does not mention. Other tribes' places stay, and a missing deck simply empties this
    // one.
    for (const auto& [item, hero] : data.values.list(user, kTribeDeckArea))
        if (item / 1000 == tribe) data.values.erase(user, kTribeDeckArea, item);
    if (deck == nullptr) return;
    for (const proto::proto_tribeDungeonDeckInfo* hero : *deck) {
        if (hero->hero_index() == 0) continue;
        data.values.set(user, kTribeDeckArea, tribeDeckItem(tribe, hero->slot()), hero->hero_index());
        // Health is keyed by the hero alone, not by tribe or slot, so it outlives a change of
        // place or removal from the deck.
        data.values.set(user, kTribeHealthArea, hero->hero_index(), hero->health());
    }
}

// Records a won floor, with the order of steps mattering: check the health sent, store the deck,
// apply the rest on top, then count the entry and pay. A request refused for its health changes
// nothing.
RouteReply clearTribeTower(ContentData& data, const proto::proto_clearDungeonTribeTower_v1& body, std::uint32_t user) {
    flatbuffers::FlatBufferBuilder fbb(32);
    if (tribeHealthFaked(data, user, body.deck())) {
        fbb.Finish(proto::Createproto_clearDungeonTribeTowerReply(fbb, kTribeHealthFaked));
        return route_body::reply(fbb);
    }
    const std::int64_t tribe = body.tribe();
    storeTribeDeck(data, user, tribe, body.deck());
    applyTribeRest(data, user, body);
    const std::int64_t floorItem = tribeItem(tribe, kTribeFloor);
    // Keeps the higher floor, so winning floor 4 again after reaching 9 leaves 9 as the progress
    // and as the rank's measure.
    data.values.set(user, kTribeArea, floorItem,
                    std::max<std::int64_t>(data.values.value(user, kTribeArea, floorItem), body.floor()));
    const std::int64_t freeItem = tribeItem(tribe, kTribeFreeLeft);
    const std::int64_t freeLeft = data.values.value(user, kTribeArea, freeItem, kTribeFreeEntries);
    // One entry is counted per clear. Starting from the default of 1, the first clear brings the
    // free count to 0 and the second sets the paid count to 1.
    if (freeLeft > 0) {
        data.values.set(user, kTribeArea, freeItem, freeLeft - 1);
    } else {
        data.values.add(user, kTribeArea, tribeItem(tribe, kTribePaidUsed), 1);
    }
    table_rewards::Offsets rewards;
    const auto rows = data.tribeStages.rows();
    for (const rapidjson::Value& row : rows) {
        if (TableRows::integer(row, "enter_tribe") != tribe || TableRows::integer(row, "floor_idx") != body.floor()) continue;
        const std::int64_t rewardIdx = TableRows::integer(row, "reward_idx");
        for (const rapidjson::Value& reward : data.tribeRewards.rows()) {
            // Several reward rows may share the index, and all of them are paid. The stage loop,
            // in contrast, ends at its first match, so a doubled stage row does not pay twice.
            if (TableRows::integer(reward, "idx") == rewardIdx) table_rewards::payKept(fbb, data.players, user, reward, kTribeRewardSlots, rewards, kTribeRewardColumns);
        }
        break;
    }
    // Read after the rewards are paid, so gems won on this floor are already in the number sent.
    const std::uint32_t gems = GemPurse::held(data.players, user).value_or(0);
    fbb.Finish(proto::Createproto_clearDungeonTribeTowerReplyDirect(
        fbb, kContentDone, gems, static_cast<std::int32_t>(data.values.value(user, kTribeArea, freeItem, kTribeFreeEntries)),
        static_cast<std::int32_t>(data.values.value(user, kTribeArea, tribeItem(tribe, kTribePaidUsed))), &rewards));
    return route_body::reply(fbb);
}

// Binds a handler of the form (data, user) to a read path. The lambda holds its own share of the
// data, which thus lives as long as any route using it.
template <class Answer>
Route contentRead(const char* path, ContentShared data, Answer answer, std::size_t parameters = 1) {
    return player_route::playerRead(
        path,
        [data, answer](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> { return answer(*data, user); },
        parameters);
}

// The same for a request with a body. Table is the generated type and table its name as text; the
// two have to name the same message.
template <class Table, class Answer>
Route contentChange(const char* path, const char* table, ContentShared data, Answer answer) {
    return player_route::playerBody<Table>(
        path, table, [data, answer](const Table& body, std::uint32_t user) { return answer(*data, body, user); });
}

}  // namespace

// Loads the tables, then registers the routes in a set order. Returns false at the first route the
// table does not accept, with routes added before it left in place.
bool ZuvuvorTribeRoutes::add(RouteTable& routes, const DataFolder& folder, PlayerStore& players, const ServerClock& clock,
                             std::string& error) {
    const auto data = std::make_shared<ContentData>(folder, players, clock);
    std::vector<Route> all;
    // The stages a new player holds cleared, from the server's "start_zuvuvor_stage" rows (chapter,
    // floor), written once ahead of the first read.
    std::vector<std::int64_t> startStages;
    const TableRows startRows = TableRows::load(folder, "start_zuvuvor_stage");
    for (const rapidjson::Value& row : startRows.rows()) {
        // rapidjson members can be looked up only on an object, so other values are passed over.
        if (!row.IsObject()) continue;
        const std::int64_t chapter = TableRows::integer(row, "chapter");
        const std::int64_t floor = TableRows::integer(row, "floor");
        // Floors outside 1 to 10 are dropped because their running number would belong to another
        // chapter: chapter 1, floor 11 would come out as 11, which reads back as chapter 2, floor
        // 1.
        if (chapter >= 1 && floor >= 1 && floor <= kStagesPerChapter)
            startStages.push_back((chapter - 1) * kStagesPerChapter + floor);
    }
    if (!startStages.empty())
        all.push_back(start_gift::beforeRead("v0/user/dungeon/zuvuvor", players, kZuvuvorStartGiven,
                                             [data, startStages](CollectionStore&, std::uint32_t user) {
                                                 // A failed write is reported with false instead of
                                                 // going on to the remaining stages.
                                                 for (std::int64_t linear : startStages) {
                                                     if (!data->values.set(user, kZuvuvorClearArea, linear, 1)) return false;
                                                 }
                                                 return true;
                                             }));
    std::vector<Route> rest{
        contentRead("v0/user/dungeon/zuvuvor", data, readZuvuvor),
        contentChange<proto::proto_clearDungeonZuvuvor>("v0/user/dungeon/zuvuvor/clear", "proto_clearDungeonZuvuvor",
                                                         data, clearZuvuvor),
        contentChange<proto::proto_updateDungeonZuvuvorSlot>("v0/user/dungeon/zuvuvor/slot/update",
                                                              "proto_updateDungeonZuvuvorSlot", data, updateZuvuvorSlots),
        contentRead("v0/user/event/readIndianaEvent", data,
                    [](ContentData& content, std::uint32_t user) { return indianaBoard(content, user, kIndianaResetSeconds); }),
        contentChange<proto::proto_finishIndianaEventTile>("v1/user/event/finishIndianaEventTile",
                                                            "proto_finishIndianaEventTile", data, finishIndianaTile),
        contentRead("v0/user/DungeonTribeTower", data, readTribeTowers),
        player_route::playerRead(
            "v0/user/DungeonTribeTower/rankingList",
            [data](const RouteRequest& request, std::uint32_t user) {
                return std::optional<RouteReply>(tribeRanking(*data, request, user));
            },
            2),
        contentChange<proto::proto_updateDungeonTribeTowerDeck>(
            "v0/user/DungeonTribeTower/updateDeck", "proto_updateDungeonTribeTowerDeck", data,
            [](ContentData& content, const proto::proto_updateDungeonTribeTowerDeck& body, std::uint32_t user) {
                flatbuffers::FlatBufferBuilder fbb(32);
                // Shares the check and the storing with clearTribeTower, so a deck change between
                // fights cannot raise a hero's health either. No entry is counted here and no rest
                // applied.
                if (tribeHealthFaked(content, user, body.deck())) {
                    fbb.Finish(proto::Createproto_updateDungeonTribeTowerDeckReply(fbb, kTribeHealthFaked));
                } else {
                    storeTribeDeck(content, user, body.tribe(), body.deck());
                    fbb.Finish(proto::Createproto_updateDungeonTribeTowerDeckReply(fbb, kContentDone));
                }
                return route_body::reply(fbb);
            }),
        contentChange<proto::proto_clearDungeonTribeTower_v1>("v1/user/DungeonTribeTower/clear",
                                                               "proto_clearDungeonTribeTower_v1", data, clearTribeTower),
    };
    // Appended after the start gift, which shares its path with the dungeon's read route and has
    // to be registered ahead of it.
    for (Route& route : rest) all.push_back(std::move(route));
    for (Route& route : all) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
