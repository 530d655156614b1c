/*
 * Each player's board moves through four stored states: a roll draws a cell and a mission, a
 * selection starts the mission, enough field kills clear the cell and start a wait, and the end of
 * the wait makes the board ready again. No timer drives this: advanceBingo moves the board on, and
 * it runs only when the player reads the event. The cleared cells are kept across rounds as a bit
 * mask, from which the full lines and the claimable line rewards are worked out. The handlers all
 * answer with the board's state as it stands after their changes.
 */
#include "event_bingo_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "counter_store.h"
#include "event_reward_generated.h"
#include "gem_purse.h"
#include "player_route.h"
#include "quest_progress.h"
#include "route_body.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr std::int32_t kBingoDone = 127;
constexpr std::int32_t kBingoGemsShort = 2;
constexpr std::int32_t kBingoRefused = 13;
constexpr std::int64_t kBingoEvent = 51;
constexpr std::int64_t kLineCategory = 1;
// Cells are numbered 1 to 16 in rows of four, so cell 5 starts the second row.
constexpr int kCells = 16;
constexpr int kSide = 4;
constexpr int kLineRewards = 3;

// Board states as the client reads them.
constexpr std::int64_t kReadyToRoll = 1;
constexpr std::int64_t kCellRolled = 2;
constexpr std::int64_t kMissionRunning = 3;
constexpr std::int64_t kWaiting = 4;

constexpr const char* kBingoArea = "bingo";
// These numbers are the keys of stored values. Renumbering them would make existing boards read
// one value as another.
constexpr std::int64_t kBoard = 0;
// Counts the rolls of the current round only; it returns to 0 when the next round opens.
constexpr std::int64_t kRolls = 1;
constexpr std::int64_t kCell = 2;
constexpr std::int64_t kQuest = 3;
// A mask with cell n at bit n - 1: cell 6 is bit 5, worth 32.
constexpr std::int64_t kClearedCells = 4;
// A mask by position in the lines list, not by quest idx, so reordering the table's line rows
// would shift which rewards count as taken.
constexpr std::int64_t kRewardedLines = 5;
constexpr std::int64_t kProgress = 6;
// The field kills counted when the mission started: its progress is the kills since.
constexpr std::int64_t kKillsAtStart = 7;
// When a waiting round may open the next one, in the server's seconds.
constexpr std::int64_t kWaitEnds = 8;

// Settings and quests are loaded once and shared by all handlers; only what goes through values
// differs per player.
struct BingoData {
    BingoData(const DataFolder& data, PlayerStore& store, ServerClock clock)
        : players(store), values(store), now(std::move(clock)) {
        const TableRows settings = TableRows::load(data, "setting");
        freeRolls = settings.setting("bingo_respawn_count", 0);
        firstPrice = settings.settingNumber("bingo_respawn_gem");
        priceStep = settings.settingNumber("bingo_respawn_increment");
        const TableRows quests = TableRows::load(data, "event_quest");
        for (const rapidjson::Value& row : quests.rows()) {
            // An idx of 0 means "no quest" both in the stored quest and in a reward request, so
            // such a row could not be told apart from none.
            if (TableRows::integer(row, "eventidx") != kBingoEvent || TableRows::integer(row, "idx") == 0) continue;
            Quest quest{static_cast<std::uint32_t>(TableRows::integer(row, "idx")),
                        static_cast<std::int32_t>(TableRows::integer(row, "quest_count"))};
            // Table order matters for both lists: a line's position is its reward bit and sets how
            // many full lines it needs, and a mission's position decides which roll draws it.
            if (TableRows::integer(row, "category_idx") == kLineCategory) lines.push_back(quest);
            else missions.push_back(quest);
        }
    }
    struct Quest {
        std::uint32_t idx;
        std::int32_t goal;
    };
    PlayerStore& players;
    CounterStore values;
    ServerClock now;
    std::int64_t freeRolls = 0;
    double firstPrice = 0.0;
    double priceStep = 0.0;
    std::vector<Quest> lines;
    std::vector<Quest> missions;

    // Reads of the board state must pass kReadyToRoll as the fallback, because a new player has
    // nothing stored and 0 is not one of the states.
    std::int64_t get(std::uint32_t user, std::int64_t item, std::int64_t fallback = 0) {
        return values.value(user, kBingoArea, item, fallback);
    }
    void put(std::uint32_t user, std::int64_t item, std::int64_t value) { values.set(user, kBingoArea, item, value); }
    // Null when no mission was drawn, which is stored as 0, or when the idx is not among the
    // loaded missions.
    const Quest* mission(std::uint32_t idx) const {
        for (const Quest& quest : missions) {
            if (quest.idx == idx) return &quest;
        }
        return nullptr;
    }
};
using BingoShared = std::shared_ptr<BingoData>;

// The cell must be 1 to 16, as 0 would shift by a negative amount. A mask of 33 has bits 0 and 5
// set, so cells 1 and 6 are cleared.
bool cellCleared(std::int64_t mask, int cell) { return (mask >> (cell - 1) & 1) != 0; }

// Bingo records no kills of its own; it reads the running total behind the kill achievement and
// compares it with an earlier reading.
std::int64_t fieldKills(BingoData& data, std::uint32_t user) {
    return quest_progress::find(data.players, user, quest_progress::kAchievementFamily, quest_progress::kKillAchievement).count;
}

// All sixteen low bits set, 65535. An exact comparison is enough because advanceBingo sets no
// higher bit.
bool boardFull(BingoData& data, std::uint32_t user) {
    return data.get(user, kClearedCells) == (std::int64_t{1} << kCells) - 1;
}

// Seconds until a waiting round opens the next one; 0 once it may.
std::int64_t waitLeft(BingoData& data, std::uint32_t user) {
    return std::max<std::int64_t>(data.get(user, kWaitEnds) - data.now(), 0);
}

// A running mission counts the field kills made since it started; at its goal its cell is
// cleared and the round waits until the next UTC day, or ends the board once every cell is
// cleared. A read after the wait opens the next round.
void advanceBingo(BingoData& data, std::uint32_t user) {
    const std::int64_t board = data.get(user, kBoard, kReadyToRoll);
    if (board == kWaiting) {
        // A full board stays in the waiting state for good, with no further round.
        if (boardFull(data, user) || waitLeft(data, user) > 0) return;
        data.put(user, kBoard, kReadyToRoll);
        // Clearing the rolls, quest and cell starts the round afresh. The cleared cells and taken
        // rewards are left alone, which is how the board fills over several rounds.
        data.put(user, kRolls, 0);
        data.put(user, kQuest, 0);
        data.put(user, kCell, 0);
        return;
    }
    if (board != kMissionRunning) return;
    const BingoData::Quest* quest = data.mission(static_cast<std::uint32_t>(data.get(user, kQuest)));
    if (quest == nullptr) return;
    // With 120 kills at the start and a goal of 50, a total of 150 gives 30; a total of 180 gives
    // 60, cut to 50, and the mission is done.
    const std::int64_t progress = std::min<std::int64_t>(fieldKills(data, user) - data.get(user, kKillsAtStart), quest->goal);
    // Shown as 0 should the total ever be below its value at the start.
    data.put(user, kProgress, std::max<std::int64_t>(progress, 0));
    if (progress < quest->goal) return;
    const std::int64_t cell = data.get(user, kCell);
    // The range check keeps the shift valid when no cell is stored.
    if (cell >= 1 && cell <= kCells) data.put(user, kClearedCells, data.get(user, kClearedCells) | (std::int64_t{1} << (cell - 1)));
    data.put(user, kBoard, kWaiting);
    // One clock reading serves both terms, so the end falls exactly on the day boundary: at 23:00
    // UTC the wait is 3600 seconds.
    const std::int64_t now = data.now();
    data.put(user, kWaitEnds, now + server_clock::secondsToNextDay(now));
}

// Full rows, columns and the two diagonals; only as many as there are line rewards count.
std::uint16_t lineCount(std::int64_t mask) {
    int lines = 0;
    const auto full = [mask](int first, int step) {
        for (int n = 0; n < kSide; ++n) {
            if (!cellCleared(mask, first + n * step)) return false;
        }
        return true;
    };
    // Each n tests one row and one column: n = 1 covers cells 5, 6, 7, 8 and cells 2, 6, 10, 14.
    for (int n = 0; n < kSide; ++n) lines += (full(1 + n * kSide, 1) ? 1 : 0) + (full(1 + n, kSide) ? 1 : 0);
    // The diagonals step by 5 from cell 1 (1, 6, 11, 16) and by 3 from cell 4 (4, 7, 10, 13).
    lines += (full(1, kSide + 1) ? 1 : 0) + (full(kSide, kSide - 1) ? 1 : 0);
    return static_cast<std::uint16_t>(std::min(lines, kLineRewards));
}

// The vectors are created before the table that refers to them, since FlatBuffers does not allow a
// vector to be built while a table is open. For the same reason callers finish this info before
// starting their own reply table.
flatbuffers::Offset<proto::proto_bingoGameInfo> bingoInfo(flatbuffers::FlatBufferBuilder& fbb, BingoData& data,
                                                          std::uint32_t user) {
    const std::int64_t cleared = data.get(user, kClearedCells);
    std::vector<proto::proto_miniMapInfo> cells;
    for (int cell = kCells; cell >= 1; --cell) cells.emplace_back(cell, cellCleared(cleared, cell));
    const std::int64_t rewarded = data.get(user, kRewardedLines);
    std::vector<proto::proto_eventQuestInfo> lines;
    // Sent from the last line to the first, like the cells from 16 down to 1, while the reward bit
    // still follows the position in the list.
    for (int row = static_cast<int>(data.lines.size()) - 1; row >= 0; --row) {
        const BingoData::Quest& quest = data.lines[static_cast<std::size_t>(row)];
        lines.emplace_back(quest.idx, quest.goal, 0, (rewarded >> row & 1) != 0);
    }
    // Stays empty before the first roll of a round, and the reply then carries no selected
    // mission.
    std::optional<proto::proto_eventQuestInfo> selected;
    if (const BingoData::Quest* quest = data.mission(static_cast<std::uint32_t>(data.get(user, kQuest))))
        selected.emplace(quest->idx, quest->goal, static_cast<std::int32_t>(data.get(user, kProgress)), false);
    const auto cellList = fbb.CreateVectorOfStructs(cells);
    const auto lineList = fbb.CreateVectorOfStructs(lines);
    const std::int64_t board = data.get(user, kBoard, kReadyToRoll);
    const bool full = boardFull(data, user);
    // A full board also waits but has no next round to count down to, so it reports 0.
    const std::int64_t left = board == kWaiting && !full ? waitLeft(data, user) : 0;
    return proto::Createproto_bingoGameInfo(
        fbb, static_cast<std::uint8_t>(board), static_cast<std::uint16_t>(data.get(user, kRolls)),
        static_cast<std::uint16_t>(data.get(user, kCell)), lineCount(cleared), full, cellList, selected ? &*selected : nullptr,
        lineList, static_cast<std::uint32_t>(left));
}

// An uncleared cell and a mission, drawn in turn from the rolls made so far.
void rollCell(BingoData& data, std::uint32_t user, std::int64_t rolls) {
    const std::int64_t cleared = data.get(user, kClearedCells);
    const std::int64_t current = data.get(user, kCell);
    std::int64_t cell = 0;
    for (int step = 1; step <= kCells && cell == 0; ++step) {
        // Starts at a place set by the current cell and the roll count, then tries the following
        // cells, wrapping after 16. The first roll of a round (current 0, rolls 1) starts at cell
        // 6; from cell 3 with rolls 2 it starts at 14.
        const std::int64_t candidate = (current + rolls * 5 + step - 1) % kCells + 1;
        if (!cellCleared(cleared, static_cast<int>(candidate)) && (candidate != current || step == kCells)) cell = candidate;
    }
    data.put(user, kCell, cell);
    if (!data.missions.empty())
        data.put(user, kQuest, data.missions[static_cast<std::size_t>(rolls) % data.missions.size()].idx);
    data.put(user, kProgress, 0);
}

RouteReply rollReply(BingoData& data, std::uint32_t user) {
    const std::int64_t board = data.get(user, kBoard, kReadyToRoll);
    std::int32_t result = kBingoDone;
    const std::int64_t rolls = data.get(user, kRolls);
    // Once a mission is running or the board waits, rolling is refused, so a selected cell cannot
    // be exchanged.
    if (board != kReadyToRoll && board != kCellRolled) {
        result = kBingoRefused;
    } else if (board == kCellRolled && rolls > data.freeRolls) {
        // The opening roll is never charged. With 3 free rolls, a base of 10 and a step of 5, the
        // roll made after 3 is still free and the one made after 4 costs 10 + 1 * 5 = 15.
        // Fractions are dropped in the cast below.
        const double price = data.firstPrice + static_cast<double>(rolls - data.freeRolls) * data.priceStep;
        // Charged before the board changes, so a player short of gems keeps the drawn cell,
        // mission and count.
        if (!GemPurse::charge(data.players, user, static_cast<std::uint32_t>(price))) result = kBingoGemsShort;
    }
    if (result == kBingoDone) {
        const std::int64_t made = board == kReadyToRoll ? 1 : rolls + 1;
        rollCell(data, user, made);
        data.put(user, kRolls, made);
        data.put(user, kBoard, kCellRolled);
    }
    // Read after the charge, so the reply shows the new balance.
    const std::uint32_t gems = GemPurse::held(data.players, user).value_or(0);
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_randomRollingBingoGameEventReply(fbb, result, gems, bingoInfo(fbb, data, user));
    });
}

RouteReply selectReply(BingoData& data, const proto::proto_selectBingoGameEvent& body, std::uint32_t user) {
    std::int32_t result = kBingoRefused;
    // A cell of 0 is left out of the table: it names none.
    if (data.get(user, kBoard, kReadyToRoll) == kCellRolled && body.cell_idx() != 0 &&
        body.cell_idx() == data.get(user, kCell)) {
        data.put(user, kBoard, kMissionRunning);
        data.put(user, kProgress, 0);
        // The starting point for the mission's progress: kills made between the roll and the
        // selection do not count.
        data.put(user, kKillsAtStart, fieldKills(data, user));
        result = kBingoDone;
    }
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_selectBingoGameEventReply(fbb, result, bingoInfo(fbb, data, user));
    });
}

// Depends only on the cleared cells and the taken bits, so a line can be claimed in any board
// state.
RouteReply rewardReply(BingoData& data, const proto::proto_rewardBingoGameEvent& body, std::uint32_t user) {
    std::int32_t result = kBingoRefused;
    const std::int64_t rewarded = data.get(user, kRewardedLines);
    const int lines = lineCount(data.get(user, kClearedCells));
    // The reward at position n needs n + 1 full lines, whichever they are: with two lines full,
    // positions 0 and 1 are open. The second bound covers a table with fewer line rewards than
    // full lines.
    for (int row = 0; row < lines && row < static_cast<int>(data.lines.size()); ++row) {
        if (body.quest_idx() == 0 || data.lines[static_cast<std::size_t>(row)].idx != body.quest_idx()) continue;
        // A repeated claim finds its bit set and keeps the refused result.
        if ((rewarded >> row & 1) == 0) {
            data.put(user, kRewardedLines, rewarded | (std::int64_t{1} << row));
            result = kBingoDone;
        }
    }
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_rewardBingoGameEventReply(fbb, result, bingoInfo(fbb, data, user));
    });
}

}  // namespace

bool EventBingoRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, ServerClock clock,
                           std::string& error) {
    auto bingo = std::make_shared<BingoData>(data, players, std::move(clock));
    std::vector<Route> list{
        player_route::ownRead("v0/user/event/readBingoGameEvent",
                              [bingo](const RouteRequest&, std::uint32_t user) {
                                  // Must come before the info is built, or the reply would show
                                  // the state of the previous read. A finished wait also needs
                                  // this read: until then the board is still stored as waiting and
                                  // a roll is refused.
                                  advanceBingo(*bingo, user);
                                  return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
                                      return proto::Createproto_readBingoGameEventReply(fbb, bingoInfo(fbb, *bingo, user));
                                  });
                              }),
        player_route::ownRead("v0/user/event/randomRollingBingoGameEvent",
                              [bingo](const RouteRequest&, std::uint32_t user) { return rollReply(*bingo, user); }),
        player_route::playerBody<proto::proto_selectBingoGameEvent>(
            "v0/user/event/selectBingoGameEvent", "proto_selectBingoGameEvent",
            [bingo](const proto::proto_selectBingoGameEvent& body, std::uint32_t user) { return selectReply(*bingo, body, user); }),
        player_route::playerBody<proto::proto_rewardBingoGameEvent>(
            "v0/user/event/rewardBingoGameEvent", "proto_rewardBingoGameEvent",
            [bingo](const proto::proto_rewardBingoGameEvent& body, std::uint32_t user) { return rewardReply(*bingo, body, user); }),
    };
    for (Route& route : list) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
