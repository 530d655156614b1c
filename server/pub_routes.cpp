/*
 * Serves the pub's reads and four player actions: raising a guest, taking the sales, entering the
 * dungeon and clearing a tile. The routes share one PubData, which holds the game tables and a
 * counter store where a player's state lies as numbers keyed by user, area and item. A read
 * gathers counters into a reply; an action checks the tables and counters as it needs, writes its
 * counters and answers with a result code. Guests and their quests are stored under packed pairs
 * of numbers, and the sales are derived from the guest list, so a change of key layout touches
 * several functions.
 */
#include "pub_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "counter_store.h"
#include "gem_purse.h"
#include "player_route.h"
#include "pub_generated.h"
#include "pub_values.h"
#include "reward_generated.h"
#include "route_body.h"
#include "table_rewards.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Result of an action that was carried out. The refusals answer with one of the other codes and
// leave the player's counters as they were.
constexpr std::int32_t kPubDone = 127;
// The gems for a paid entry could not be charged, or its price came out negative.
constexpr std::int32_t kPubTooFewGems = 2;
// The free and the paid entries together are used up.
constexpr std::int32_t kPubNoEntryLeft = 10;
// A stage the player may not enter yet, or one the tables do not hold.
constexpr std::int32_t kPubStageClosed = 3;
// A free-entry limit the setting table leaves out is not enforced.
constexpr std::int64_t kPubNoLimit = 1'000'000'000;
// The tile groups of a floor are of this type; the floor number picks the group.
constexpr std::int64_t kPubFloorTileType = 1;
// An unknown guest, or one whose next quest is not done yet.
constexpr std::int32_t kPubGuestNotYet = 102;
// The player has no guests, or the sales are already taken.
constexpr std::int32_t kPubNoSales = 30;
// The area names are part of the key of stored counters, so a renamed area would no longer find
// what players have saved. This one must equal pub_values::kArea, because both address the same
// items.
constexpr const char* kPubArea = "pub";
constexpr const char* kPubCardArea = "pub_card";
constexpr const char* kPubGuestArea = "pub_guest";
// Progress on guest quests, keyed by the quest's type and type index rather than by its idx in the
// quest table.
constexpr const char* kPubGuestQuestArea = "pub_guest_quest";
constexpr const char* kPubDungeonArea = "pub_dungeon";
// One item per cleared tile, its number packed from dungeon index, floor and tile.
constexpr const char* kPubDungeonTileArea = "pub_dungeon_tile";
// Taken from pub_values so that the mark cannot collide with the other items of the "pub" area.
constexpr std::int64_t kPubSalesTaken = pub_values::kSalesTaken;
// Items of the "pub_dungeon" area.
constexpr std::int64_t kPubDungeonStage = 0;
// Entries made so far; enterPubDungeon weighs this count against the free and paid limits and
// derives the price from it.
constexpr std::int64_t kPubDungeonEntries = 1;
// The highest cleared stage, from which pubStageOpen works out how far the player may go.
constexpr std::int64_t kPubDungeonMaxStage = 2;
// Guest and quest items are keyed by their two numbers.
constexpr std::int64_t kPubPairKey = 100000;
// Also the last of the guest table's level columns that is read, level1 to level5.
constexpr std::int32_t kPubGuestMaxLevel = 5;
// Each sale pays gold by the guest's level, twice with the advert bonus.
constexpr std::int32_t kPubGoodsReward = 1;
constexpr std::int32_t kPubGoldIndex = 1;
// A guest of level 3 pays 3 * 100 = 300 gold, or 600 with the advert bonus.
constexpr std::int32_t kPubGoldPerLevel = 100;

// One instance serves the whole group of pub routes: the tables are loaded once, when the routes
// are added, and the handlers keep it alive through shared pointers.
struct PubData {
    PubData(const DataFolder& data, PlayerStore& players, ServerClock clock)
        : players(players),
          clock(std::move(clock)),
          values(players),
          settings(TableRows::load(data, "setting")),
          dungeonFloors(TableRows::load(data, "piru_pub_dungeon")),
          guests(TableRows::load(data, "piru_pub_guest")),
          guestQuests(TableRows::load(data, "piru_pub_guest_quest")),
          dungeonTiles(TableRows::load(data, "piru_pub_dungeon_info")),
          dungeonRewards(TableRows::load(data, "piru_pub_dungeon_reward")),
          dungeonBuffs(TableRows::load(data, "piru_pub_dungeon_buff")) {}
    // Held by reference, so the store has to outlive the last route that shares this object.
    PlayerStore& players;
    ServerClock clock;
    // Works on the same player store as the gem purse and the reward payments.
    CounterStore values;
    TableRows settings;
    TableRows dungeonFloors;
    TableRows guests;
    TableRows guestQuests;
    TableRows dungeonTiles;
    TableRows dungeonRewards;
    TableRows dungeonBuffs;
};
using PubShared = std::shared_ptr<PubData>;

// The tile table names its rewards in the columns reward_idx1 to reward_idx5.
constexpr int kPubTileRewards = 5;
constexpr int kPubRewardSlots = 5;
// The column names of a dungeon reward row, with %d standing for the slot number. The quest
// rewards are paid without this argument, so the two kinds of table differ in their names.
constexpr table_rewards::Columns kPubRewardColumns{"d_type%d", "d_idx%d", "d_cnt%d"};

// A cleared tile pays the sure slot of each of its reward rows and offers every buff of the
// buff table; the client takes no offer after the run's last tile.
RouteReply clearedPubTile(PubData& pub, const proto::proto_clearUserPubDungeonTile& body, std::uint32_t user) {
    // The rewards are written into this builder as they are paid, and their offsets have meaning
    // only inside it, so the reply must be finished in the same one.
    flatbuffers::FlatBufferBuilder fbb(256);
    table_rewards::Offsets rewards;
    for (const rapidjson::Value& tile : pub.dungeonTiles.rows()) {
        // Here idx is the floor and num the tile on it. The first matching row decides, as the
        // break below ends the search; a tile without a row still gets a reply, with the buffs but
        // no rewards.
        if (TableRows::integer(tile, "idx") != body.floor() || TableRows::integer(tile, "num") != body.tile()) continue;
        for (int n = 1; n <= kPubTileRewards; ++n) {
            const std::int64_t rewardIdx = TableRows::integer(tile, ("reward_idx" + std::to_string(n)).c_str());
            // Zero or less marks a reward column that is not in use; later columns are still
            // looked at.
            if (rewardIdx <= 0) continue;
            // Several rows may share one reward_idx, and each of them is paid, so this loop does
            // not stop at the first match.
            for (const rapidjson::Value& reward : pub.dungeonRewards.rows())
                if (TableRows::integer(reward, "reward_idx") == rewardIdx)
                    table_rewards::payKept(fbb, pub.players, user, reward, kPubRewardSlots, rewards, kPubRewardColumns);
        }
        break;
    }
    // The buffs are plain structs gathered outside the builder; the Direct call below copies them
    // into the reply.
    std::vector<proto::proto_pubDungeonBuffInfo> buffs;
    for (const rapidjson::Value& buff : pub.dungeonBuffs.rows())
        buffs.emplace_back(static_cast<std::int32_t>(TableRows::integer(buff, "buff_idx")),
                           static_cast<float>(TableRows::number(buff, "buff_val")));
    fbb.Finish(proto::Createproto_clearUserPubDungeonTileReplyDirect(fbb, &buffs, &rewards, kPubDone));
    return route_body::reply(fbb);
}

// Reads one counter in the 32-bit width that many reply fields take. Code that compares or packs
// larger numbers uses values.value and stays in 64 bits. The fallback stands in for an item that
// is not stored.
std::int32_t pubValue(PubData& pub, std::uint32_t user, const char* area, std::int64_t item, std::int64_t fallback = 0) {
    return pub.values.number(user, area, item, fallback);
}

// A guest unpacked from its counter: the key gives the two numbers and the counter's value gives
// the level.
struct PubGuestRow {
    std::int32_t npcType = 0;
    std::int32_t npcIdx = 0;
    std::int32_t level = 0;
};

// Undoes the packing done in takePubGuest: key 200015 gives type 200015 / 100000 = 2 and index
// 200015 % 100000 = 15. This holds only while the index stays below kPubPairKey. The guest list,
// the guest count and the sales are built from this result.
std::vector<PubGuestRow> pubGuestsOf(PubData& pub, std::uint32_t user) {
    std::vector<PubGuestRow> guests;
    for (const auto& [key, level] : pub.values.list(user, kPubGuestArea))
        guests.push_back({static_cast<std::int32_t>(key / kPubPairKey), static_cast<std::int32_t>(key % kPubPairKey),
                          static_cast<std::int32_t>(level)});
    return guests;
}

// Finds the guest's table row by a linear search, or gives null for a guest the table does not
// know. The pointer leads into pub.guests, so it must not be kept longer than the PubData.
const rapidjson::Value* pubGuestRow(const PubData& pub, std::uint32_t npcType, std::uint32_t npcIdx) {
    for (const rapidjson::Value& row : pub.guests.rows())
        if (TableRows::integer(row, "pub_npc_type") == npcType && TableRows::integer(row, "pub_npc_idx") == npcIdx)
            return &row;
    return nullptr;
}

// Whether the player's progress on the quest of the guest's next level has reached its count; a
// guest at the top level, or whose next level names no quest row, goes no further.
bool pubGuestQuestDone(PubData& pub, const rapidjson::Value& guest, std::uint32_t user, std::int64_t level) {
    if (level >= kPubGuestMaxLevel) return false;
    // The column is that of the level to be reached: a guest held at level 2 needs the quest in
    // level3, and one not held yet, at level 0, needs the quest in level1.
    const std::int64_t questIdx = TableRows::integer(guest, ("level" + std::to_string(level + 1)).c_str());
    // A missing or zero quest number skips the lookup and ends as a quest that is not done.
    const rapidjson::Value* quest = questIdx > 0 ? pub.guestQuests.first("idx", questIdx) : nullptr;
    if (quest == nullptr) return false;
    // Must be packed the same way as the keys the guest quest list unpacks, type first and
    // type_idx second.
    const std::int64_t key = TableRows::integer(*quest, "type") * kPubPairKey + TableRows::integer(*quest, "type_idx");
    return pub.values.value(user, kPubGuestQuestArea, key) >= TableRows::integer(*quest, "count");
}

// Wraps a builder function into a read route. build writes its tables into the given builder and
// returns the root offset, which is finished here, so build must not call Finish itself. It is
// called through a const handler and therefore may not change its own captures.
template <class Build>
Route pubRead(const char* path, PubShared pub, Build build) {
    // pub is captured by value, so the handler holds its own share of the data after the function
    // that adds the routes has returned.
    return player_route::playerRead(path, [pub, build](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
        flatbuffers::FlatBufferBuilder fbb(128);
        fbb.Finish(build(fbb, *pub, user));
        return route_body::reply(fbb);
    });
}

// Puts together the pub's main read. The level comes through pub_values::level, which starts at 1
// where the other counters start at 0, and the guest count is taken from the guest area instead of
// being stored a second time.
flatbuffers::Offset<proto::proto_readPubReply> buildPubInfo(flatbuffers::FlatBufferBuilder& fbb, PubData& pub,
                                                           std::uint32_t user) {
    const auto item = [&](std::int64_t number) { return pubValue(pub, user, pub_values::kArea, number); };
    // Read once, so that the day's contribution and the advert wait are worked out for the same
    // moment.
    const std::int64_t now = pub.clock();
    return proto::Createproto_readPubReply(
        fbb, static_cast<std::int32_t>(pub_values::level(pub.values, user)), item(pub_values::kExp),
        item(pub_values::kLevelUpItems), static_cast<std::int32_t>(pub_values::dayContribute(pub.values, user, now)),
        item(pub_values::kContributed) != 0, pub_values::advertWait(pub.values, user, now),
        static_cast<std::int32_t>(pubGuestsOf(pub, user).size()), item(pub_values::kQuestCount));
}

// Items 0 to 9 of the card area fill the reply's fields in that order, so the item numbers cannot
// be rearranged without mixing up stored counts.
flatbuffers::Offset<proto::proto_readPubExchangeHeroReply> buildPubCards(flatbuffers::FlatBufferBuilder& fbb,
                                                                        PubData& pub, std::uint32_t user) {
    const auto count = [&](std::int64_t number) { return pubValue(pub, user, kPubCardArea, number); };
    // The local server has no day change: the advert trades never come back by themselves.
    return proto::Createproto_readPubExchangeHeroReply(fbb, count(0), count(1), count(2), count(3), count(4), count(5),
                                                       count(6), count(7), count(8), count(9), 0);
}

// Sales are not stored: they are one entry per guest held, until the taken mark is set. The flag
// in the reply follows the list, so a player without guests and one who has taken the sales get
// the same answer.
flatbuffers::Offset<proto::proto_readPubSalesReply> buildPubSales(flatbuffers::FlatBufferBuilder& fbb, PubData& pub,
                                                                 std::uint32_t user) {
    std::vector<proto::proto_pubSaleInfo> sales;
    if (pubValue(pub, user, kPubArea, kPubSalesTaken) == 0) {
        for (const PubGuestRow& guest : pubGuestsOf(pub, user))
            sales.emplace_back(static_cast<std::uint32_t>(guest.npcType), static_cast<std::uint32_t>(guest.npcIdx),
                               static_cast<std::uint32_t>(guest.level));
    }
    return proto::Createproto_readPubSalesReplyDirect(fbb, 0, !sales.empty(), &sales);
}

// The routes that change nothing, each a path with the function that builds its reply. Those with
// a few lines are written in place.
std::vector<Route> pubReads(const PubShared& pub) {
    return {
        pubRead("v1/user/pub", pub, buildPubInfo),
        pubRead("v1/user/pub/exchangeHero", pub, buildPubCards),
        pubRead("v0/user/pub/guestList", pub,
                [](flatbuffers::FlatBufferBuilder& fbb, PubData& data, std::uint32_t user) {
                    std::vector<proto::proto_pubGuestInfo> guests;
                    for (const PubGuestRow& guest : pubGuestsOf(data, user))
                        guests.emplace_back(guest.npcType, guest.npcIdx, guest.level);
                    return proto::Createproto_readPubGuestListReplyDirect(fbb, &guests);
                }),
        pubRead("v0/user/pub/guestquestList", pub,
                [](flatbuffers::FlatBufferBuilder& fbb, PubData& data, std::uint32_t user) {
                    std::vector<proto::proto_pubGuestQuestInfo> quests;
                    // The stored key is split back into type and type index, and the counter's
                    // value is the progress that pubGuestQuestDone compares with the quest's
                    // count.
                    for (const auto& [key, count] : data.values.list(user, kPubGuestQuestArea))
                        quests.emplace_back(static_cast<std::int32_t>(key / kPubPairKey),
                                            static_cast<std::int32_t>(key % kPubPairKey), static_cast<std::int32_t>(count));
                    return proto::Createproto_readPubGuestQuestListReplyDirect(fbb, &quests);
                }),
        // The local server hands out no pub quests.
        pubRead("v0/user/pub/questList", pub,
                [](flatbuffers::FlatBufferBuilder& fbb, PubData&, std::uint32_t) {
                    const std::vector<proto::proto_pubQuestInfo> none;
                    return proto::Createproto_readPubQuestListReplyDirect(fbb, &none);
                }),
        pubRead("v1/user/pub/sales", pub, buildPubSales),
        pubRead("v0/user/pub/dungeon", pub,
                [](flatbuffers::FlatBufferBuilder& fbb, PubData& data, std::uint32_t user) {
                    return proto::Createproto_readPubDungeonReply(
                        fbb, pubValue(data, user, kPubDungeonArea, kPubDungeonStage),
                        static_cast<std::uint32_t>(pubValue(data, user, kPubDungeonArea, kPubDungeonEntries)),
                        static_cast<std::uint32_t>(pubValue(data, user, kPubDungeonArea, kPubDungeonMaxStage)));
                }),
    };
}

// Raises a counter by one in the store, without the caller having to read and write it back.
void addPubCount(PubData& pub, std::uint32_t user, const char* area, std::int64_t item) {
    pub.values.add(user, area, item, 1);
}

// Takes a new guest or raises a held one by one level; both are the same step, since a guest not
// held counts as level 0. The level is worked out from the store and the request only names the
// guest.
RouteReply takePubGuest(PubData& pub, const proto::proto_getUserPubGuest& body, std::uint32_t user) {
    flatbuffers::FlatBufferBuilder fbb(64);
    const rapidjson::Value* row = pubGuestRow(pub, body.npc_type(), body.npc_index());
    // Widened before the multiplication, so that the product is formed in 64 bits.
    const std::int64_t key = static_cast<std::int64_t>(body.npc_type()) * kPubPairKey + body.npc_index();
    const std::int64_t held = pub.values.value(user, kPubGuestArea, key);
    // The null test has to come first, because the row is dereferenced for the quest test.
    if (row == nullptr || !pubGuestQuestDone(pub, *row, user, held)) {
        proto::proto_getUserPubGuestReplyBuilder refused(fbb);
        // Only the result is set, so the refusal carries no guest.
        refused.add_result(kPubGuestNotYet);
        fbb.Finish(refused.Finish());
        return route_body::reply(fbb);
    }
    const auto level = static_cast<std::int32_t>(held + 1);
    // Written under the packed key before the reply is built, so the next guest list or sales read
    // sees the new level.
    pub.values.set(user, kPubGuestArea, key, level);
    const proto::proto_pubGuestInfo guest(static_cast<std::int32_t>(body.npc_type()),
                                          static_cast<std::int32_t>(body.npc_index()), level);
    fbb.Finish(proto::Createproto_getUserPubGuestReply(fbb, kPubDone, &guest));
    return route_body::reply(fbb);
}

// Pays each guest's sale once. The amounts are worked out again from the stored guests, not taken
// from the request, which adds only the choice of the advert bonus.
RouteReply finishPubSales(PubData& pub, const proto::proto_finishUserPubSales& body, std::uint32_t user) {
    flatbuffers::FlatBufferBuilder fbb(256);
    const std::vector<PubGuestRow> guests = pubGuestsOf(pub, user);
    // The same two conditions under which buildPubSales shows an empty list, so what is refused
    // here is also not on offer there.
    if (guests.empty() || pubValue(pub, user, kPubArea, kPubSalesTaken) != 0) {
        fbb.Finish(proto::Createproto_finishUserPubSalesReply(fbb, kPubNoSales));
        return route_body::reply(fbb);
    }
    std::vector<flatbuffers::Offset<proto::proto_pubSalesReward>> rewards;
    for (const PubGuestRow& guest : guests) {
        const std::int32_t gold = guest.level * kPubGoldPerLevel * (body.advert_bonus() ? 2 : 1);
        // FlatBuffers needs children finished before their parent: first the goods, then the
        // resource that wraps them in a union, then the guest's sale.
        const auto goods = proto::Createproto_goodsResource(fbb, kPubGoodsReward, kPubGoldIndex, gold);
        const auto reward =
            proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union());
        rewards.push_back(proto::Createproto_pubSalesReward(fbb, guest.npcType, guest.npcIdx, reward));
    }
    // From here on the sales read is empty and a second finish is refused.
    pub.values.set(user, kPubArea, kPubSalesTaken, 1);
    fbb.Finish(proto::Createproto_finishUserPubSalesReplyDirect(fbb, kPubDone, &rewards));
    return route_body::reply(fbb);
}

// The floors of the stage with every tile of the floor's group, in table order: the client sorts
// them itself.
std::vector<flatbuffers::Offset<proto::proto_pubDungeonFloorInfo>> pubStageFloors(PubData& pub, flatbuffers::FlatBufferBuilder& fbb,
                                                                                std::int64_t stage) {
    std::vector<flatbuffers::Offset<proto::proto_pubDungeonFloorInfo>> floors;
    for (const rapidjson::Value& row : pub.dungeonFloors.rows()) {
        // In the floor table idx is the stage and num the floor, while in the tile table idx is
        // the floor and num the tile.
        if (TableRows::integer(row, "idx") != stage) continue;
        const std::int64_t floor = TableRows::integer(row, "num");
        std::vector<proto::proto_pubDungeonTileInfo> tiles;
        for (const rapidjson::Value& tile : pub.dungeonTiles.rows()) {
            if (TableRows::integer(tile, "type") != kPubFloorTileType || TableRows::integer(tile, "idx") != floor) continue;
            tiles.emplace_back(static_cast<std::int32_t>(kPubFloorTileType), static_cast<std::int32_t>(floor),
                               static_cast<std::int32_t>(TableRows::integer(tile, "num")));
        }
        // The tiles are copied into the builder here, before the next floor starts with a new
        // vector. A floor without tiles is still listed, with an empty list.
        floors.push_back(proto::Createproto_pubDungeonFloorInfoDirect(fbb, static_cast<std::int32_t>(floor), &tiles));
    }
    return floors;
}

// A reply with nothing but the result; the remaining fields read as their defaults.
RouteReply pubDungeonRefusal(std::int32_t result) {
    flatbuffers::FlatBufferBuilder fbb(64);
    proto::proto_enterUserPubDungeonReplyBuilder reply(fbb);
    reply.add_result(result);
    fbb.Finish(reply.Finish());
    return route_body::reply(fbb);
}

// A stage is open once every stage before it is cleared: 1 up to the one after the highest cleared,
// and never past the stages the tables hold.
bool pubStageOpen(PubData& pub, std::uint32_t user, std::int64_t stage) {
    // The floor table has one row per floor, so a stage number repeats; the set counts each stage
    // once.
    std::set<std::int64_t> stages;
    for (const rapidjson::Value& row : pub.dungeonFloors.rows()) stages.insert(TableRows::integer(row, "idx"));
    const auto count = static_cast<std::int64_t>(stages.size());
    // Without stages there is nothing to open, and the upper bound of the clamp below would fall
    // under its lower one.
    if (count == 0) return false;
    const std::int64_t cleared = pubValue(pub, user, kPubDungeonArea, kPubDungeonMaxStage);
    // With 10 stages and 3 cleared, the last open stage is 3 + 1 = 4; with 10 cleared, the clamp
    // gives 9 and the last is 10. With none cleared, stage 1 is open. The count serves as the last
    // stage number, which relies on stages being numbered from 1 without gaps.
    return stage >= 1 && stage <= std::clamp<std::int64_t>(cleared, 0, count - 1) + 1;
}

// The day's free entries first, then paid ones whose price rises by the increment each time.
RouteReply enterPubDungeon(PubData& pub, const proto::proto_enterUserPubDungeon& body, std::uint32_t user) {
    // The stage and the entry limit are checked before the charge, so that these refusals cost no
    // gems.
    if (!pubStageOpen(pub, user, body.stage())) return pubDungeonRefusal(kPubStageClosed);
    const std::int64_t made = pubValue(pub, user, kPubDungeonArea, kPubDungeonEntries);
    // With this setting left out the free limit is so high that the paid branch is not reached in
    // practice; a missing paid limit allows no paid entries.
    const std::int64_t freeEntries = pub.settings.setting("pub_dungeon_respawn_count", kPubNoLimit);
    const std::int64_t paidEntries = pub.settings.setting("pub_dungeon_respawn_gem_count", 0);
    if (made >= freeEntries + paidEntries) return pubDungeonRefusal(kPubNoEntryLeft);
    if (made >= freeEntries) {
        // With 3 free entries, a price of 50 and an increment of 25, the fourth entry costs 50 +
        // 25 * 0 = 50 and the fifth 50 + 25 * 1 = 75.
        const std::int64_t price = pub.settings.setting("pub_dungeon_respawn_gem", 0) +
                                   pub.settings.setting("pub_dungeon_respawn_gem_increse", 0) * (made - freeEntries);
        // The sign is tested before the cast, because a negative price would wrap to a huge
        // unsigned amount. The charge is the last condition, so nothing can refuse the entry once
        // the gems are gone.
        if (price < 0 || !GemPurse::charge(pub.players, user, static_cast<std::uint32_t>(price)))
            return pubDungeonRefusal(kPubTooFewGems);
    }
    // The stage and the count change only after a successful charge. made still holds the count
    // from before this entry, hence the made + 1 in the reply.
    pub.values.set(user, kPubDungeonArea, kPubDungeonStage, body.stage());
    addPubCount(pub, user, kPubDungeonArea, kPubDungeonEntries);
    flatbuffers::FlatBufferBuilder fbb(512);
    // The floors must be complete in the builder before the reply table is begun.
    const auto floors = pubStageFloors(pub, fbb, body.stage());
    fbb.Finish(proto::Createproto_enterUserPubDungeonReplyDirect(
        fbb, static_cast<std::int32_t>(body.stage()), static_cast<std::int32_t>(made + 1),
        GemPurse::held(pub.players, user).value_or(0), &floors, kPubDone));
    return route_body::reply(fbb);
}

// The routes that write to the store. Each names its path and its request message, and hands the
// decoded body to the function that does the work.
std::vector<Route> pubChanges(const PubShared& pub) {
    using player_route::playerBody;
    return {
        playerBody<proto::proto_getUserPubGuest>(
            "v0/user/pub/getUserPubGuest", "proto_getUserPubGuest",
            [pub](const proto::proto_getUserPubGuest& body, std::uint32_t user) { return takePubGuest(*pub, body, user); }),
        playerBody<proto::proto_finishUserPubSales>(
            "v1/user/pub/finishUserPubSales", "proto_finishUserPubSales",
            [pub](const proto::proto_finishUserPubSales& body, std::uint32_t user) { return finishPubSales(*pub, body, user); }),
        playerBody<proto::proto_enterUserPubDungeon>(
            "v0/user/pub/enterUserPubDungeon", "proto_enterUserPubDungeon",
            [pub](const proto::proto_enterUserPubDungeon& body, std::uint32_t user) { return enterPubDungeon(*pub, body, user); }),
        playerBody<proto::proto_clearUserPubDungeonTile>(
            "v0/user/pub/clearUserPubDungeonTile", "proto_clearUserPubDungeonTile",
            [pub](const proto::proto_clearUserPubDungeonTile& body, std::uint32_t user) {
                // Packs three numbers into one item: dungeon 2, floor 3, tile 4 gives (2 * 1000 +
                // 3) * 1000 + 4 = 2003004. Floor and tile must stay below 1000 for the items to
                // remain distinct.
                const std::int64_t tile = (static_cast<std::int64_t>(body.dungeon_index()) * 1000 + body.floor()) * 1000 +
                                          body.tile();
                // The value kept for the tile is the request's dungeon number, while the dungeon
                // index is part of the key.
                pub->values.set(user, kPubDungeonTileArea, tile, body.dungeon_number());
                return clearedPubTile(*pub, body, user);
            }),
    };
}

}  // namespace

// Loads the tables and adds the reads and then the changes. It stops at the first route the table
// does not accept and returns false; routes added before that are not taken back here.
bool PubRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, ServerClock clock,
                    std::string& error) {
    const auto pub = std::make_shared<PubData>(data, players, std::move(clock));
    // The groups are copied out of the initializer list, whose elements are const, so that the
    // routes can be moved on.
    for (std::vector<Route> group : {pubReads(pub), pubChanges(pub)}) {
        for (Route& route : group) {
            if (!routes.add(std::move(route), error)) return false;
        }
    }
    return true;
}
