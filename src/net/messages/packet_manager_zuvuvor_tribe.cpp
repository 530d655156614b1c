/*
 * Sends the creature dungeon, tile-digging and tribe tower requests and copies their replies into
 * the player state held by UserInfo. Each public method pairs a constant message description with
 * a body builder and a reply handler, and passes them to send or sendForUser. The handlers leave
 * the storing to the helpers in the unnamed namespace and run the caller's callback last, so the
 * callback finds the state already updated. Some methods also write to the player state before
 * sending: two reads clear counters, and the slot update stores the new slot. The tile-digging
 * read also writes into the shared event tables, where it places rows that have no fixed tile.
 */
#include "net/messages/packet_manager_zuvuvor_tribe.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "data/characters/e_character.h"
#include "data/characters/info_unit.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_zuvuvor_park.h"
#include "data/e_setting.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_indiana_main.h"
#include "data/event_battles/info_indiana_random.h"
#include "data/game_manager.h"
#include "platform/core/log.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/zub_utils.h"
#include "zuvuvor_tribe_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;
using IndianaReply = proto::proto_indianaEventReply;
using SlotVector = flatbuffers::Vector<std::uint32_t>;

// Serves both as the exact length a reply's slot list must have and as the loop bound, so it has
// to stay equal to the size of the player state's slots.
constexpr int kZuvuvorSlots = UserInfo::kZuvuvorDungeonSlots;
constexpr int kIndianaTiles = UserInfo::kIndianaTiles;
// The last creature dungeon stage; clearing it may earn a portrait.
constexpr int kLastZuvuvorChapter = 5;
constexpr int kLastZuvuvorStage = 5;
constexpr int kZuvuvorPortrait = 1055;
constexpr std::array<int, 4> kTribeTowerPortraits{1056, 1057, 1058, 1059};
// The health a hero of level 1 or more is given on a read before the reply's own hero states are
// laid over it.
constexpr int kFullHealth = 100;
// Buffs above this index are not kept on the board.
constexpr std::uint32_t kLastIndianaBuff = 1000;

// finishIndianaTile compares the result with the first entry only, so a code added behind it would
// not be reported there.
constexpr ResultText kIndianaFailures[] = {{20, "common_1488"}};
// The tribe tower's refusals, each text a format given the code.
constexpr std::array<std::pair<std::int32_t, const char*>, 6> kTribeTowerRefusals{{
    {1000, "tribe_err_msg_1000"},
    {1001, "tribe_err_msg_1001"},
    {1002, "tribe_err_msg_1002"},
    {1003, "tribe_err_msg_1003"},
    {1004, "tribe_err_msg_hp_fake"},
    {1005, "tribe_err_msg_ads"},
}};

// The two template arguments fix which table the body builder returns and which reply type the
// handler receives. Fields not named keep the defaults of Message, and the named ones must follow
// its declaration order, as designated initializers require.
constexpr Message<NoBody, proto::proto_readDungeonZuvuvorReply> kReadZuvuvorDungeon{
    .name = "readZuvuvorDungeonInfo", .path = "v0/user/dungeon/zuvuvor", .method = HttpMethod::Get};
constexpr Message<proto::proto_clearDungeonZuvuvor, proto::proto_clearDungeonZuvuvorReply> kClearZuvuvorDungeon{
    .name = "clearZuvuvorDungeon", .path = "v0/user/dungeon/zuvuvor/clear"};
constexpr Message<proto::proto_updateDungeonZuvuvorSlot, proto::proto_updateDungeonZuvuvorSlotReply>
    kUpdateZuvuvorSlot{.name = "updateZuvuvorDungeonSlot",
                       .path = "v0/user/dungeon/zuvuvor/slot/update",
                       .result = ResultKind::Int32};
constexpr Message<NoBody, IndianaReply> kReadIndiana{
    .name = "readIndianaInfo", .path = "v0/user/event/readIndianaEvent", .method = HttpMethod::Get};
constexpr Message<proto::proto_finishIndianaEventTile, IndianaReply> kFinishIndianaTile{
    .name = "finishIndianaTile", .path = "v1/user/event/finishIndianaEventTile", .result = ResultKind::Int32,
    .failures = kIndianaFailures};
constexpr Message<NoBody, proto::proto_readDungeonTribeTowerReply> kReadTribeTower{
    .name = "readTribeTower", .path = "v0/user/DungeonTribeTower", .method = HttpMethod::Get, .cover = true};
constexpr Message<proto::proto_updateDungeonTribeTowerDeck, proto::proto_updateDungeonTribeTowerDeckReply>
    kUpdateTribeTowerDeck{
        .name = "updateTribeTowerDeck", .path = "v0/user/DungeonTribeTower/updateDeck", .result = ResultKind::Int32};
constexpr Message<proto::proto_clearDungeonTribeTower_v1, proto::proto_clearDungeonTribeTowerReply> kClearTribeTower{
    .name = "clearTribeTower", .path = "v1/user/DungeonTribeTower/clear", .result = ResultKind::Int32};
constexpr Message<NoBody, proto::proto_readDungeonTribeTowerRankReply> kReadTribeTowerRank{
    .name = "readTribeTowerRank", .path = "v0/user/DungeonTribeTower/rankingList", .method = HttpMethod::Get};

// --- Creature dungeon ---

// Slot lists arrive slot 4 first; any length but five leaves the slots as they are.
void storeZuvuvorSlotsReversed(const SlotVector* slots) {
    // Null and empty lists are dropped silently; only a list with some ids but the wrong length is
    // worth a warning. Checking the length here is what keeps the reversed index below in range.
    if (slots == nullptr || slots->size() != static_cast<flatbuffers::uoffset_t>(kZuvuvorSlots)) {
        if (slots != nullptr && slots->size() != 0)
            platform::Log::warning(ZubUtils::format("creature dungeon slots: %u ids, not %d; slots kept",
                                                    slots->size(), kZuvuvorSlots));
        return;
    }
    UserInfo& user = UserInfo::getInstance();
    // With five slots, a reply of 50, 40, 30, 20, 10 puts 10 in slot 0 and 50 in slot 4.
    for (int slot = 0; slot < kZuvuvorSlots; ++slot)
        user.setZuvuvorDungeonSlot(
            slot,
            clampedNumber<int>(slots->Get(static_cast<flatbuffers::uoffset_t>(kZuvuvorSlots - 1 - slot)),
                               {"zuvuvor dungeon", "slots"}));
}

// Marks a known stage cleared; its linear number, or 0 for a stage the table lacks.
int markZuvuvorStageCleared(int chapter, int stageNum) {
    // The lookup comes before any write, so a stage unknown to the tables never reaches the player
    // state. Callers treat the 0 returned here as nothing to record.
    if (GameManager::getInstance().dungeons().GetInfoDungeonZuvuvor(chapter, stageNum) == nullptr) {
        platform::Log::info(ZubUtils::format("creature dungeon stage %d-%d is not in the tables", chapter, stageNum));
        return 0;
    }
    UserInfo::getInstance().setZuvuvorDungeonStageCleared(chapter, stageNum);
    return UserInfo::zuvuvorLinearStage(chapter, stageNum);
}

// Only ever raises the mark: with 12 stored, a 9 changes nothing and a 13 replaces it. This lets a
// replayed early stage pass through harmlessly, and it is why the dungeon read sets the mark to 0
// first.
void raiseZuvuvorClearStage(int linear) {
    UserInfo& user = UserInfo::getInstance();
    if (linear > user.getZuvuvorClearStage()) user.setZuvuvorClearStage(linear);
}

// --- Tile-digging board ---

// Tile numbers run from 1; a number outside the board changes nothing, the setters ignoring it.
int indianaTileIndex(std::uint32_t tileNum) {
    // Tile 1 becomes index 0, and tile 0 becomes -1. The comparison is made on the unsigned
    // number, before the cast, so a huge value is turned away instead of wrapping to a negative or
    // valid index.
    return tileNum >= 1 && tileNum <= static_cast<std::uint32_t>(kIndianaTiles) ? static_cast<int>(tileNum) - 1 : -1;
}

// Compares converted indexes, so a number off the board becomes -1 and matches no tile index from
// 0 up. A null list holds nothing, which makes applyIndianaFinish treat a missing list as an empty
// one.
bool indianaListHolds(const SlotVector* tiles, int index) {
    if (tiles == nullptr) return false;
    return std::any_of(tiles->begin(), tiles->end(), [index](std::uint32_t n) { return indianaTileIndex(n) == index; });
}

// Clears the four flags of every tile but leaves keys, buffs, hero health and the goblin count to
// the callers.
void resetIndianaBoard() {
    UserInfo& user = UserInfo::getInstance();
    for (int tile = 0; tile < kIndianaTiles; ++tile) {
        user.setIndianaTileClosed(tile, false);
        user.setIndianaTileOpened(tile, false);
        user.setIndianaTileUnlocked(tile, false);
        user.setIndianaTileCleared(tile, false);
    }
}

// Opened and unlocked are set as a pair, and applyIndianaFinish takes them back as a pair. The
// closed flag is not touched here, so a caller that may meet a closed tile has to clear it itself.
void openIndianaTile(std::uint32_t tileNum) {
    const int index = indianaTileIndex(tileNum);
    UserInfo& user = UserInfo::getInstance();
    user.setIndianaTileOpened(index, true);
    user.setIndianaTileUnlocked(index, true);
}

// The stage's starting keys less those used; a stage the table lacks starts with none.
void storeIndianaKeys(int stage, std::int32_t keysUsed) {
    const InfoIndianaMain* main = GameManager::getInstance().eventBattles().GetInfoIndianaMain(stage);
    if (main == nullptr) platform::Log::warning(ZubUtils::format("tile-digging stage %d is not in the tables; no keys", stage));
    // A reply's count may be anything: the difference is kept within an int.
    const std::int64_t keys = std::int64_t{main != nullptr ? main->getKeyNum() : 0} - keysUsed;
    // With 10 starting keys and 3 used, 7 are stored. A used count of -2147483648 would give
    // 2147483658, which the 64-bit subtraction holds and the clamp then brings back into an int.
    UserInfo::getInstance().setIndianaKeyCount(clampedNumber<int>(keys, {"storeIndianaKeys", "keys"}));
}

// Holds the two numbers just as the reply gave them. The tile is range-checked only when it is
// opened, and the count is clamped only when it is stored.
struct IndianaGoblin {
    std::uint32_t tile = 0;
    std::uint32_t count = 0;
};

// The goblin entry is two numbers, its tile then its count; none when the list is empty (a list
// of one number names no count and counts as none).
std::optional<IndianaGoblin> indianaGoblin(const IndianaReply& reply) {
    // A list of 7, 3 means tile 7 with a count of 3; numbers after the second are ignored.
    const SlotVector* goblin = reply.goblin();
    if (goblin == nullptr || goblin->size() < 2) return std::nullopt;
    return IndianaGoblin{goblin->Get(0), goblin->Get(1)};
}

// Opens the goblin's tile (one off the board opens nothing) and stores its count.
void storeIndianaGoblin(const IndianaGoblin& goblin) {
    // Must run after the board has been reset or swept. In applyIndianaFinish this keeps the
    // goblin's tile open even when the reply's opened list does not name it.
    openIndianaTile(goblin.tile);
    UserInfo::getInstance().setIndianaGoblinCount(clampedNumber<int>(goblin.count, {"storeIndianaGoblin", "count"}));
}

// Overwrites the health of the listed heroes and leaves the others alone, so what an unlisted hero
// has depends on the caller: full health after a read, the previous value after a finished tile.
void storeIndianaHeroStates(const IndianaReply& reply) {
    if (const auto* states = reply.hero_states()) {
        for (const proto::proto_indianaHeroStateInfo* state : *states)
            UserInfo::getInstance().setIndianaDiedList(state->hero_index(), state->health_percent());
    }
}

// Every read places the rows the table leaves to the server afresh, so an earlier read's
// placements are undone first.
void placeIndianaRandomTiles(int stage, int group, const IndianaReply& reply) {
    // The reference is const, but the rows it hands out are not: the placements below change the
    // shared table itself, not a copy.
    const EventBattleTables& tables = GameManager::getInstance().eventBattles();
    for (InfoIndianaRandom* row : tables.indianaRandomList.records()) {
        // Tile 0 marks a row as unplaced, and the lookup below searches for exactly that number.
        // The rows of every stage and group are reset, not just those of the current one.
        if (row->isPlaceholder()) row->setTileNum(0);
    }
    const auto* placements = reply.random_tiles();
    if (placements == nullptr) return;
    for (const proto::proto_indianaTileInfo* placement : *placements) {
        // Giving the found row a tile number takes it out of the next search. Placements on tiles
        // 4 and 9 therefore fill two different rows, as long as the stage and group have two
        // unplaced ones.
        InfoIndianaRandom* unplaced = tables.GetInfoIndianaRandom(stage, group, 0);
        // When there are more placements than rows, each extra one is logged and skipped.
        if (unplaced == nullptr) {
            platform::Log::info(ZubUtils::format("tile-digging: no unplaced tile left for tile %u", placement->tile()));
            continue;
        }
        unplaced->setTileNum(clampedNumber<int>(placement->tile(), {"placeIndianaRandomTiles", "tile"}));
        unplaced->setTileType(
            clampedNumber<int>(placement->tile_type(), {"placeIndianaRandomTiles", "tile_type"}));
    }
}

// Replaces the stored event state as a whole, where applyIndianaFinish adjusts it. Lists are
// cleared before they are refilled, so nothing from an earlier read lingers when the reply leaves
// a list out.
void applyIndianaRead(const IndianaReply& reply) {
    UserInfo& user = UserInfo::getInstance();
    user.setIndianaStageIdx(reply.stage());
    user.setIndianaGroupIdx(reply.group());
    storeIndianaKeys(reply.stage(), reply.keys_used());
    user.setIndianaResetSecond(reply.value());
    // Has to come before the two loops below: they only set flags, so tiles from the previous
    // board would otherwise stay opened or cleared.
    resetIndianaBoard();
    if (const auto* opened = reply.opened())
        for (std::uint32_t tile : *opened) openIndianaTile(tile);
    if (const auto* cleared = reply.cleared())
        for (std::uint32_t tile : *cleared) user.setIndianaTileCleared(indianaTileIndex(tile), true);
    placeIndianaRandomTiles(reply.stage(), reply.group(), reply);
    user.clearIndianaDiedList();
    // Without hero states in the reply the list just cleared stays empty, and no hero is entered
    // at full health either.
    if (reply.hero_states() != nullptr) {
        // Gives a health entry to the heroes the reply does not mention. If two such heroes are
        // owned and the reply lists only the second, at 40, the first ends at 100 and the second
        // at 40.
        for (const InfoUnit* hero : user.getCharacter()) {
            if (hero->getType() == E_CHARACTER_TYPE::HERO && hero->getLevel() >= 1)
                user.setIndianaDiedList(hero->getIdx(), kFullHealth);
        }
        storeIndianaHeroStates(reply);
    }
    user.clearIndianaBuffList();
    if (const auto* buffs = reply.buffs())
        for (const proto::proto_indianaBuffInfo* buff : *buffs)
            user.addIndianaBuff(clampedNumber<int>(buff->buff_index(), {"applyIndianaRead", "buff_index"}),
                                buff->value());
    if (const std::optional<IndianaGoblin> goblin = indianaGoblin(reply)) {
        storeIndianaGoblin(*goblin);
    } else {
        // A read without a goblin entry falls back to the count from the settings;
        // applyIndianaFinish keeps the stored count in that case.
        user.setIndianaGoblinCount(
            GameManager::GetSettingInt(E_SETTING::INDIANA_OBJECT_COUNT));
    }
}

void applyIndianaFinish(const IndianaReply& reply) {
    UserInfo& user = UserInfo::getInstance();
    // Only a higher stage moves the event on and brings a new group and a fresh board. With stage
    // 3 stored, a reply for stage 4 replaces all of these, while one for stage 3 only recounts the
    // keys.
    if (reply.stage() > user.getIndianaStageIdx()) {
        user.setIndianaStageIdx(reply.stage());
        user.setIndianaGroupIdx(reply.group());
        storeIndianaKeys(reply.stage(), reply.keys_used());
        // The sweep further down never touches the closed flag, so this reset is what clears
        // closed tiles left from the finished stage.
        resetIndianaBoard();
    } else {
        storeIndianaKeys(user.getIndianaStageIdx(), reply.keys_used());
    }
    const SlotVector* opened = reply.opened();
    const SlotVector* cleared = reply.cleared();
    if (opened != nullptr) {
        for (std::uint32_t tile : *opened) {
            // openIndianaTile leaves the closed flag as it is, so it is cleared here first.
            user.setIndianaTileClosed(indianaTileIndex(tile), false);
            openIndianaTile(tile);
        }
    }
    if (cleared != nullptr)
        for (std::uint32_t tile : *cleared) user.setIndianaTileCleared(indianaTileIndex(tile), true);
    // Each list describes the whole board; a list the reply leaves out is an empty one.
    for (int tile = 0; tile < kIndianaTiles; ++tile) {
        // If the opened list names tiles 1 and 2, tile 3, at index 2, loses both its opened and
        // unlocked flags here. The closed flag is left alone.
        if (!indianaListHolds(opened, tile)) {
            user.setIndianaTileOpened(tile, false);
            user.setIndianaTileUnlocked(tile, false);
        }
        if (!indianaListHolds(cleared, tile)) user.setIndianaTileCleared(tile, false);
    }
    storeIndianaHeroStates(reply);

    const auto* buffs = reply.buffs();
    // Taken before the stored list is changed, because the comparison needs the old size. Three
    // buffs in the reply against two stored means a new one; a list of equal or smaller size
    // leaves the stored buffs as they are.
    const bool newBuff = buffs != nullptr && buffs->size() > user.getIndianaBuffList().size();
    int notedBuff = 0;
    if (buffs == nullptr) {
        user.clearIndianaBuffList();
    } else if (newBuff) {
        user.clearIndianaBuffList();
        // Reading the first entry is in bounds because the list is longer than another list, so it
        // has at least one element. The index is noted before the limit below applies, so the
        // screen may be told of a buff that is not stored.
        notedBuff = clampedNumber<int>(buffs->Get(0)->buff_index(), {"applyIndianaFinish", "buff_index"});
        for (const proto::proto_indianaBuffInfo* buff : *buffs) {
            if (buff->buff_index() <= kLastIndianaBuff)
                user.addIndianaBuff(
                    clampedNumber<int>(buff->buff_index(), {"applyIndianaFinish", "buff_index"}),
                    buff->value());
        }
    }
    if (const std::optional<IndianaGoblin> goblin = indianaGoblin(reply)) storeIndianaGoblin(*goblin);
    const MessageScreens& screens = PacketManager::screens();
    // The screen hooks run after all the stores above, so a hook that reads the player state sees
    // the new board, buffs and count. The goblin count is refreshed on each successful finish, the
    // drawing only for a new buff.
    if (newBuff) MessageScreens::call(screens.indianaDrawGoblin, notedBuff);
    MessageScreens::call(screens.indianaUpdateGoblinCount);
}

// --- Tribe tower ---

using DeckOffsets = std::vector<flatbuffers::Offset<proto::proto_tribeDungeonDeckInfo>>;

// One table per (hero id, health) pair, in order, each with the hero's tower slot.
DeckOffsets tribeDeckTables(flatbuffers::FlatBufferBuilder& fbb, const std::vector<std::pair<int, int>>& deck) {
    // Call this before the enclosing request table is started, since FlatBuffers does not allow
    // one table to be built inside another. The offsets returned are valid only in this builder.
    // Slots and health travel as 16-bit numbers and must lie between 0 and 65535.
    const UserInfo& user = UserInfo::getInstance();
    DeckOffsets tables;
    tables.reserve(deck.size());
    for (const auto& [heroId, health] : deck)
        tables.push_back(proto::Createproto_tribeDungeonDeckInfo(fbb, static_cast<std::uint16_t>(user.getTribeTowerSlot(heroId)),
                                                                 static_cast<std::uint32_t>(heroId),
                                                                 static_cast<std::uint16_t>(health)));
    return tables;
}

void storeTribeTower(const proto::proto_tribeTowerInfo& tower) {
    UserInfo& user = UserInfo::getInstance();
    const int tribe = tower.tribe();
    user.setTribeTowerFreeCount(tribe, tower.free_left());
    user.setTribeTowerPaidCount(tribe, tower.paid_used());
    user.setTribeTowerMaxFloor(tribe, tower.max_floor());
    const auto* slots = tower.slots();
    // The tribe's counts and top floor are already stored by now; a missing slot list only leaves
    // the hero slots and health as they were.
    if (slots == nullptr) return;
    // Walked from the end, so the first listing of a hero is the one kept.
    for (flatbuffers::uoffset_t i = slots->size(); i-- > 0;) {
        // The loop tests the index before lowering it, so the unsigned counter stops at entry 0
        // without wrapping, and an empty list is skipped. For a hero listed at entries 0 and 2,
        // entry 2 is stored first and entry 0 then overwrites it.
        const proto::proto_tribeTowerSlotInfo* slot = slots->Get(i);
        user.setTribeTowerSlot(slot->hero_index(), slot->slot());
        user.setTribeTowerDiedList(slot->hero_index(), slot->health());
    }
}

}  // namespace

void PacketManager::ZuvuvorTribe::readZuvuvorDungeonInfo(ReplyCallback callback, const std::function<void()>& failed) {
    UserInfo& user = UserInfo::getInstance();
    // Cleared before sending, so these three values stay 0 if the read fails. The clear mark also
    // needs it: the handler can only raise that mark, and a lower value from the server would
    // otherwise be lost.
    user.setZuvuvorDungeonFreeUsed(0);
    user.setZuvuvorDungeonPaidUsed(0);
    user.setZuvuvorClearStage(0);
    sendForUser(kReadZuvuvorDungeon,
                [callback = std::move(callback)](const VerifiedReply<proto::proto_readDungeonZuvuvorReply>& reply) {
                    UserInfo& info = UserInfo::getInstance();
                    const std::int32_t used = reply->entries_used();
                    const auto free =
                        GameManager::GetSettingInt(E_SETTING::ZUVUVOR_DUNGEON_RESPAWN_COUNT);
                    // The reply has one total, which is split at the free allowance. With 2 free
                    // entries, a total of 3 is stored as 2 free and 1 paid, and a total of 1 as 1
                    // free and 0 paid.
                    info.setZuvuvorDungeonFreeUsed(used <= free ? used : free);
                    info.setZuvuvorDungeonPaidUsed(used > free ? used - free : 0);
                    storeZuvuvorSlotsReversed(reply->slots());
                    int highest = 0;
                    if (const auto* cleared = reply->cleared()) {
                        for (const proto::proto_zuvuvorStageInfo* stage : *cleared) {
                            const int linear = markZuvuvorStageCleared(stage->chapter(), stage->stage());
                            // Also skips the portrait check, so a stage missing from the tables
                            // cannot earn one.
                            if (linear == 0) continue;
                            highest = std::max(highest, linear);
                            if (stage->chapter() == kLastZuvuvorChapter && stage->stage() == kLastZuvuvorStage)
                                MessageScreens::call(PacketManager::screens().checkPortraitCondition, kZuvuvorPortrait, 0, 0);
                        }
                    }
                    // Done once with the highest number found, so the order of the reply's list
                    // does not matter. With no known stage cleared this is 0 and the mark keeps
                    // the 0 set before sending.
                    raiseZuvuvorClearStage(highest);
                    callBack(callback, reply.body());
                },
                failed);
}

void PacketManager::ZuvuvorTribe::clearZuvuvorDungeon(int dungeonIdx, int stageNum, ReplyCallback callback,
                                                      const std::function<void()>& failed) {
    send(
        kClearZuvuvorDungeon,
        [dungeonIdx, stageNum](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_clearDungeonZuvuvor(fbb, header, static_cast<std::uint32_t>(dungeonIdx),
                                                          static_cast<std::uint32_t>(stageNum));
        },
        [dungeonIdx, stageNum, callback = std::move(callback)](
            const VerifiedReply<proto::proto_clearDungeonZuvuvorReply>& reply) {
            // The stage comes from the arguments captured at the call, not from the reply. A stage
            // the tables lack yields 0, which does not raise the mark.
            raiseZuvuvorClearStage(markZuvuvorStageCleared(dungeonIdx, stageNum));
            callBack(callback, reply.body());
        },
        failed);
}

void PacketManager::ZuvuvorTribe::updateZuvuvorDungeonSlot(int slot, int zuvuvorId, ReplyCallback callback) {
    UserInfo& user = UserInfo::getInstance();
    // Stored before the list is gathered, so the loop below picks up the new id along with the
    // four unchanged ones.
    user.setZuvuvorDungeonSlot(slot, zuvuvorId);
    std::vector<std::uint32_t> slots;
    // Slot 0 goes first in the request, the opposite of the order storeZuvuvorSlotsReversed
    // expects in a reply.
    for (int i = 0; i < kZuvuvorSlots; ++i) slots.push_back(static_cast<std::uint32_t>(user.getZuvuvorDungeonSlot(i)));
    send(
        kUpdateZuvuvorSlot,
        [slots = std::move(slots)](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateDungeonZuvuvorSlotDirect(fbb, header, &slots);
        },
        [callback = std::move(callback)](const VerifiedReply<proto::proto_updateDungeonZuvuvorSlotReply>& reply) {
            // Only a successful reply rewrites the slots; otherwise the ids stored before sending
            // stay in place.
            if (reply.succeeded()) storeZuvuvorSlotsReversed(reply->slots());
            callBack(callback, reply.body());
        });
}

// Nothing is cleared before sending, so a failed read leaves the previous board, keys and buffs in
// place.
void PacketManager::ZuvuvorTribe::readIndianaInfo(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(
        kReadIndiana,
        [callback = std::move(callback)](const VerifiedReply<IndianaReply>& reply) {
            applyIndianaRead(*reply);
            callBack(callback, reply.body());
        },
        failed);
}

void PacketManager::ZuvuvorTribe::finishIndianaTile(int tileNum, int kind, const std::map<int, int>& heroStates,
                                                    ReplyCallback callback, const std::function<void()>& failed) {
    // The states are plain FlatBuffers structs, not tables, so they can be gathered here without a
    // builder. The map yields each hero once, in ascending id order, and an empty map sends an
    // empty list.
    std::vector<proto::proto_indianaHeroStateInfo> states;
    states.reserve(heroStates.size());
    for (const auto& [heroId, health] : heroStates) states.emplace_back(heroId, health);
    send(
        kFinishIndianaTile,
        [tileNum, kind, states = std::move(states)](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_finishIndianaEventTileDirect(fbb, header, static_cast<std::uint32_t>(tileNum),
                                                                   static_cast<std::uint32_t>(kind), &states);
        },
        [callback = std::move(callback)](const VerifiedReply<IndianaReply>& reply) {
            // Success updates the board, and the one listed refusal is reported with its own text.
            // Any other result changes nothing here and reaches the caller through the callback,
            // which runs in all three cases.
            if (reply.succeeded()) {
                applyIndianaFinish(*reply);
            } else if (reply.result() == kIndianaFailures[0].code) {
                reportFailure(kIndianaFailures, reply.result());
            }
            callBack(callback, reply.body());
        },
        failed);
}

void PacketManager::ZuvuvorTribe::readTribeTower(ReplyCallback callback, const std::function<void()>& failed) {
    // Happens before the request goes out, so the entry counts stay cleared if the read fails.
    UserInfo::getInstance().clearTribeTowerEnterCount();
    sendForUser(kReadTribeTower,
                [callback = std::move(callback)](const VerifiedReply<proto::proto_readDungeonTribeTowerReply>& reply) {
                    if (const auto* towers = reply->towers())
                        for (const proto::proto_tribeTowerInfo* tower : *towers) storeTribeTower(*tower);
                    const MessageScreens& screens = PacketManager::screens();
                    // A hook that was never set counts as the main scene being there; testing it
                    // first also avoids calling an empty hook.
                    if (!screens.mainSceneExists || screens.mainSceneExists()) {
                        // Runs after every tower has been stored, so a portrait condition that
                        // depends on the floors sees the new values.
                        for (int portrait : kTribeTowerPortraits)
                            MessageScreens::call(screens.checkPortraitCondition, portrait, 0, 0);
                    }
                    callBack(callback, reply.body());
                },
                failed);
}

void PacketManager::ZuvuvorTribe::updateTribeTowerDeck(int tribe, const std::vector<std::pair<int, int>>& deck,
                                                       ReplyCallback callback) {
    send(
        kUpdateTribeTowerDeck,
        [tribe, deck](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // The deck was copied into the builder, so the caller's vector need not outlive the
            // call. The hero tables have to be finished in this same builder before the request
            // table that refers to them.
            const DeckOffsets tables = tribeDeckTables(fbb, deck);
            return proto::Createproto_updateDungeonTribeTowerDeckDirect(fbb, header, static_cast<std::uint16_t>(tribe),
                                                                        &tables);
        },
        passThrough<proto::proto_updateDungeonTribeTowerDeckReply>(std::move(callback)));
}

void PacketManager::ZuvuvorTribe::clearTribeTower(int tribe, RestType rest, int restValue, int floor, bool flag,
                                                  int adValue, ReplyCallback callback,
                                                  const std::function<void()>& failed) {
    // The deck is taken from the player state when the clear is sent, so changes to a hero's
    // health must be stored before this call to be included.
    std::vector<std::pair<int, int>> deck = UserInfo::getInstance().getTribeTowerSlotList(tribe);
    send(
        kClearTribeTower,
        [tribe, rest, restValue, floor, flag, adValue, deck = std::move(deck)](flatbuffers::FlatBufferBuilder& fbb,
                                                                                 MessageFrame::HeaderOffset header) {
            const DeckOffsets tables = tribeDeckTables(fbb, deck);
            return proto::Createproto_clearDungeonTribeTower_v1Direct(
                fbb, header, static_cast<std::uint16_t>(tribe), rest, static_cast<std::uint32_t>(restValue), &tables,
                static_cast<std::uint32_t>(floor), flag, static_cast<std::uint32_t>(adValue));
        },
        [callback = std::move(callback)](const VerifiedReply<proto::proto_clearDungeonTribeTowerReply>& reply) {
            // The codes are all different, so at most one toast appears: 1004, for example, shows
            // the text of tribe_err_msg_hp_fake. A result not in the table shows nothing here. No
            // tower progress is stored by this handler; the caller gets the reply and acts on it.
            for (const auto& [code, key] : kTribeTowerRefusals) {
                if (reply.result() == code) PacketManager::show({ResultReport::Toast, {}, ResultTexts::codeText(code, key)});
            }
            callBack(callback, reply.body());
        },
        failed);
}

void PacketManager::ZuvuvorTribe::readTribeTowerRank(int tribe, ReplyCallback callback, const std::function<void()>& failed) {
    // The message has no body, so the tribe is passed as text in the argument list instead.
    sendForUser(kReadTribeTowerRank, {ZubUtils::toString(tribe)},
                passThrough<proto::proto_readDungeonTribeTowerRankReply>(std::move(callback)), failed);
}
