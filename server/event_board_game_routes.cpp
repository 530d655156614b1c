/*
 * Runs a board game of forty slots in a ring for each player and answers three routes: read the
 * board, throw the dice, and take a free move. The slot table is loaded once into a shared board
 * object, while the piece, pot, laps and flags are kept as named numbers in the player's event
 * store. A throw and a free move both work out a destination and hand it to walk, which counts the
 * lap, stores the new slot and applies the landing effect. What was charged, gained or given as a
 * bonus gathers in a Move, which the reply lists. Landing on a free-move slot blocks further
 * throws until the free move is used.
 */
#include "event_board_game_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <vector>

#include "event_board_game_generated.h"
#include "event_store.h"
#include "player_route.h"
#include "route_body.h"
#include "start_gift_route.h"
#include "table_rows.h"
#include "town_rewards.h"
#include "weighted_draw.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using player_route::playerRead;
using Entry = proto::proto_boardGameEntry;

// Codes for the result field of the move reply. 6 answers a throw whose dice could not be charged;
// 53 answers a throw made while a free move is pending, and a free move that is refused.
constexpr std::int32_t kDone = 127;
constexpr std::int32_t kNoDice = 6;
constexpr std::int32_t kNotOffered = 53;
// Slots are numbered 1 to 40 in the table, the store and the replies; only the array index is one
// lower.
constexpr std::int64_t kSlots = 40;
constexpr std::int64_t kBoardGroup = 1;
// Reward types kept from the table. Rewards of other types are dropped at load, so adding a type
// here also means that pay must be able to credit it.
constexpr std::int32_t kGoods = 1;
constexpr std::int32_t kItem = 3;
constexpr std::int32_t kGold = 1;
// Slot kinds that walk tells apart. Kinds 0, 5 and 6 are treated there like the plain reward kind.
constexpr std::int64_t kRewardSlot = 1;
constexpr std::int64_t kFreeMoveSlot = 2;
constexpr std::int64_t kTollSlot = 3;
constexpr std::int64_t kPotSlot = 4;
constexpr std::uint32_t kDiceSeed = 19;

// One slot as loaded. A slot the table has no row for keeps kind 0 and an empty reward list, so
// landing there only moves the piece.
struct Slot {
    std::int64_t kind = 0;
    std::vector<TownStore::Reward> rewards;
};

// State shared by the handlers of all players. The slots are filled in the constructor and only
// read afterwards, so they need no lock; the dice engine changes with each draw and is used under
// its mutex.
struct BoardData {
    BoardData(PlayerStore& players, const TableRows& table) : players(players), events(players), engine(kDiceSeed) {
        for (const rapidjson::Value& row : table.rows()) {
            const std::int64_t slot = TableRows::integer(row, "slot_idx");
            // The range test keeps slot - 1 inside the array; rows of other groups and slots
            // outside 1 to 40 are ignored.
            if (TableRows::integer(row, "group_idx") != kBoardGroup || slot < 1 || slot > kSlots) continue;
            Slot& kept = slots[static_cast<std::size_t>(slot - 1)];
            // The start slot has kind 6 whatever its row says, so it can never act as a toll, pot
            // or free-move slot.
            kept.kind = slot == 1 ? 6 : TableRows::integer(row, "slot_type");
            for (const char* number : {"1", "2", "3"}) {
                const std::string n(number);
                // A toll slot's amount comes through the same columns: walk takes the count of its
                // first kept reward as the toll.
                TownStore::Reward reward{static_cast<std::int32_t>(TableRows::integer(row, ("reward_type" + n).c_str())),
                                         static_cast<std::int32_t>(TableRows::integer(row, ("reward_idx" + n).c_str())),
                                         static_cast<std::int32_t>(TableRows::integer(row, ("reward_count" + n).c_str()))};
                // Only what the server keeps is paid, so the reply lists nothing the player does not get.
                if ((reward.type == kGoods || reward.type == kItem) && reward.count > 0) kept.rewards.push_back(reward);
            }
        }
    }
    PlayerStore& players;
    EventStore events;
    std::array<Slot, kSlots> slots{};
    weighted_draw::LockedEngine engine;
};
using Board = std::shared_ptr<BoardData>;

// What one throw or free move did, as the reply lists it.
struct Move {
    // charged holds the dice of a paid throw and a toll, gained what the landing slot paid, and
    // bonus what a completed lap paid.
    std::vector<Entry> charged;
    std::vector<Entry> gained;
    std::vector<Entry> bonus;
};

const town_rewards::Currency kDice{true, EventBoardGameRoutes::kDiceItem};
const town_rewards::Currency kGoldHeld{false, kGold};

// A negative count is raised to 0 first, since the unsigned conversion would turn it into a huge
// number.
Entry entryOf(const TownStore::Reward& reward) {
    return Entry(reward.type, reward.index, static_cast<std::uint32_t>(std::max(0, reward.count)));
}

// Crediting and listing happen together, so the reply's lists follow what was credited.
void pay(BoardData& board, std::uint32_t user, const TownStore::Reward& reward, std::vector<Entry>& listed) {
    town_rewards::credit(board.players, user, reward);
    listed.push_back(entryOf(reward));
}

// A player with no stored slot stands on slot 1; throwDice and freeMove read the slot with the
// same default, and the three must agree.
RouteReply boardState(BoardData& board, std::uint32_t user) {
    EventStore& events = board.events;
    flatbuffers::FlatBufferBuilder fbb(64);
    fbb.Finish(proto::Createproto_readZubBoardGameInfoReply(
        fbb, static_cast<std::int32_t>(kBoardGroup), static_cast<std::int32_t>(events.value(user, "board_slot", 1)),
        static_cast<std::uint32_t>(events.value(user, "board_pot")), events.value(user, "board_free_move") != 0,
        static_cast<std::int32_t>(events.value(user, "board_counter")), events.value(user, "board_free_throw") != 0));
    return route_body::reply(fbb);
}

// The defaults let a refusal be sent with just a result code; the dice held are filled in either
// way.
RouteReply moveReply(BoardData& board, std::uint32_t user, std::int32_t result, std::int32_t dice1 = 0,
                     std::int32_t dice2 = 0, std::int64_t destination = 0, const Move& move = {}) {
    flatbuffers::FlatBufferBuilder fbb(256);
    // The vectors are written before the reply's builder is opened, because FlatBuffers does not
    // allow a vector to be created while a table is under construction.
    const auto charged = fbb.CreateVectorOfStructs(move.charged);
    const auto gained = fbb.CreateVectorOfStructs(move.gained);
    const auto bonus = fbb.CreateVectorOfStructs(move.bonus);
    // Read after the move has been applied, so the number includes the throw's cost and any dice
    // won.
    const auto dice = static_cast<std::uint32_t>(std::max<std::int64_t>(0, town_rewards::held(board.players, user, kDice)));
    proto::proto_executeZubBoardGameReplyBuilder reply(fbb);
    reply.add_result(result);
    reply.add_dice1(dice1);
    reply.add_dice2(dice2);
    reply.add_destination(static_cast<std::int32_t>(destination));
    reply.add_charged(charged);
    reply.add_gained(gained);
    reply.add_dice_items(dice);
    reply.add_bonus(bonus);
    fbb.Finish(reply.Finish());
    return route_body::reply(fbb);
}

// The piece goes `from` to `to` (forward, round the ring): a lap counts when it passes or reaches
// the start, then the landing slot takes effect.
void walk(BoardData& board, std::uint32_t user, std::int64_t from, std::int64_t to, std::int64_t steps, Move& move) {
    EventStore& events = board.events;
    // From slot 38, 5 steps give 43, past 40, so a lap counts; from 35 they give 40 and it does
    // not. From 40, one step gives 41, which is the start itself and counts.
    if (from + steps > kSlots) {
        const std::int64_t laps = events.value(user, "board_laps") + 1;
        events.setValue(user, "board_laps", laps);
        for (const TownStore::Reward& reward : board.slots[0].rewards) pay(board, user, reward, move.bonus);
        // Laps 3, 6, 9 and so on add the dice on top of the start slot's rewards.
        if (laps % EventBoardGameRoutes::kLapsPerBonus == 0)
            pay(board, user, {kItem, EventBoardGameRoutes::kDiceItem, EventBoardGameRoutes::kLapBonusDice}, move.bonus);
    }
    const std::int64_t laps = events.value(user, "board_laps");
    // Laps left until the next dice bonus: after 4 laps it is 3 - 1 = 2, and right after the third
    // it is back at 3.
    events.setValue(user, "board_counter", EventBoardGameRoutes::kLapsPerBonus - laps % EventBoardGameRoutes::kLapsPerBonus);
    events.setValue(user, "board_slot", to);
    const Slot& landed = board.slots[static_cast<std::size_t>(to - 1)];
    if (landed.kind == kFreeMoveSlot) {
        // throwDice refuses while this is set, and freeMove clears it.
        events.setValue(user, "board_free_move", 1);
    } else if (landed.kind == kTollSlot) {
        const std::int64_t toll = landed.rewards.empty() ? 0 : landed.rewards.front().count;
        const std::int64_t gold = town_rewards::held(board.players, user, kGoldHeld);
        // The toll takes no more than the player has: a toll of 50 against 30 gold takes 30 and
        // leaves 0.
        const std::int64_t taken = std::min(gold, toll);
        town_rewards::setHeld(board.players, user, kGoldHeld, gold - taken);
        move.charged.emplace_back(kGoods, kGold, static_cast<std::uint32_t>(taken));
    } else if (landed.kind == kPotSlot) {
        const std::int64_t pot = events.value(user, "board_pot");
        events.setValue(user, "board_pot", 0);
        // The pot is kept in 64 bits but a reward's count has 32, so the payment is capped at what
        // fits.
        if (pot > 0) pay(board, user, {kGoods, kGold, static_cast<std::int32_t>(std::min<std::int64_t>(pot, INT32_MAX))}, move.gained);
    } else if (landed.kind == kRewardSlot || landed.kind == 5 || landed.kind == 6 || landed.kind == 0) {
        for (const TownStore::Reward& reward : landed.rewards) pay(board, user, reward, move.gained);
    }
}

RouteReply throwDice(BoardData& board, std::uint32_t user) {
    EventStore& events = board.events;
    // Tested before the charge, so a refused throw costs no dice.
    if (events.value(user, "board_free_move") != 0) return moveReply(board, user, kNotOffered);
    Move move;
    // Read before the flag is overwritten below with the outcome of this throw.
    const bool free = events.value(user, "board_free_throw") != 0;
    if (!free) {
        if (!town_rewards::charge(board.players, user, kDice, EventBoardGameRoutes::kThrowCost)) return moveReply(board, user, kNoDice);
        move.charged.emplace_back(kItem, EventBoardGameRoutes::kDiceItem, static_cast<std::uint32_t>(EventBoardGameRoutes::kThrowCost));
    }
    const std::int64_t throws = events.value(user, "board_throws");
    std::int32_t dice1 = 1;
    std::int32_t dice2 = 2;
    // A fresh board's first throw is always 1 and 2, so that a first look at the game is the same for all.
    if (throws > 0) {
        // The engine is shared by all players, so both dice are drawn under one hold of its mutex.
        const std::lock_guard<std::mutex> lock(board.engine.mutex);
        std::uniform_int_distribution<std::int32_t> die(1, 6);
        dice1 = die(board.engine.engine);
        dice2 = die(board.engine.engine);
    }
    events.setValue(user, "board_throws", throws + 1);
    // Doubles give the next throw free.
    events.setValue(user, "board_free_throw", dice1 == dice2 ? 1 : 0);
    // Free throws feed the pot too. It grows before the walk, so a throw that lands on the pot
    // slot also wins its own 10 gold.
    events.setValue(user, "board_pot", events.value(user, "board_pot") + EventBoardGameRoutes::kPotPerThrow);
    const std::int64_t from = events.value(user, "board_slot", 1);
    const std::int64_t steps = dice1 + dice2;
    // The slot is shifted to count from 0 for the wrap and back again: from 38 with 5 steps, (37 +
    // 5) % 40 + 1 = 3.
    const std::int64_t to = (from - 1 + steps) % kSlots + 1;
    walk(board, user, from, to, steps, move);
    return moveReply(board, user, kDone, dice1, dice2, to, move);
}

RouteReply freeMove(BoardData& board, std::uint32_t user, const std::string& slotText) {
    EventStore& events = board.events;
    const std::optional<std::uint32_t> slot = route_body::decimal(slotText);
    // The slot is checked for presence and range before it is used as an index. Free-move slots
    // are refused as targets, since landing on one would grant another free move without end.
    if (events.value(user, "board_free_move") == 0 || !slot || *slot < 1 || *slot > kSlots ||
        board.slots[*slot - 1].kind == kFreeMoveSlot)
        return moveReply(board, user, kNotOffered);
    events.setValue(user, "board_free_move", 0);
    const std::int64_t from = events.value(user, "board_slot", 1);
    const std::int64_t to = *slot;
    // Forward distance round the ring: from 35 to 5 it is 10, which walk counts as a lap. Choosing
    // the current slot gives 0 steps, so there is no lap, but the slot takes effect again.
    const std::int64_t steps = to >= from ? to - from : to - from + kSlots;
    Move move;
    walk(board, user, from, to, steps, move);
    return moveReply(board, user, kDone, 0, 0, to, move);
}

}  // namespace

bool EventBoardGameRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    // Each handler holds a share of this object, so it lives as long as the routes do.
    auto board = std::make_shared<BoardData>(players, TableRows::load(data, "event_zub_board_game"));
    // The starting dice are offered only when the item table knows the dice item; without it the
    // hook is left out and the game routes are still added.
    const bool givesDice = TableRows::load(data, "item").first("idx", kDiceItem) != nullptr;
    return (!givesDice || routes.add(start_gift::beforeRead("v0/user/item", players, "start_board_dice",
                                                            [](CollectionStore& gift, std::uint32_t user) {
                                                                // The gift is added to the count already held
                                                                // instead of replacing it.
                                                                return gift.setItemCount(user, kDiceItem,
                                                                                         gift.itemCount(user, kDiceItem) + kStartDice);
                                                            }),
                                     error)) &&
           routes.add(playerRead("v0/user/event/readZubBoardGameInfo",
                                 [board](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                                     return boardState(*board, user);
                                 }),
                      error) &&
           routes.add(playerRead(
                          "v0/user/event/executeZubBoardGame",
                          [board](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                              return throwDice(*board, user);
                          },
                          3),
                      error) &&
           routes.add(playerRead(
                          "v0/user/event/freeZubBoardGame",
                          [board](const RouteRequest& request, std::uint32_t user) -> std::optional<RouteReply> {
                              return freeMove(*board, user, request.parameters[1]);
                          },
                          2),
                      error);
}
