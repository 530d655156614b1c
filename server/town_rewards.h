#pragma once
#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "collection_store.h"
#include "player_store.h"
#include "reward_generated.h"
#include "table_rows.h"
#include "town_store.h"

// The rewards the mail, town quest, shop and attendance routes pay: credited to the player's
// currencies and items, and listed in the reply as the client reads them.
namespace town_rewards {

// Goods (gold and gems) and items are kept; the local server keeps nothing of other kinds.
void credit(PlayerStore& players, std::uint32_t user, const TownStore::Reward& reward);
flatbuffers::Offset<GameWeb::Document::Protocol::Definition::proto_totalResourceInfo> recordOf(
    flatbuffers::FlatBufferBuilder& fbb, const TownStore::Reward& reward);
// Credits every reward and appends its record to `records`.
void creditAll(flatbuffers::FlatBufferBuilder& fbb, PlayerStore& players, std::uint32_t user,
               const std::vector<TownStore::Reward>& rewards,
               std::vector<flatbuffers::Offset<GameWeb::Document::Protocol::Definition::proto_totalResourceInfo>>& records);
// Credits every reward and answers the reply's list.
flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<GameWeb::Document::Protocol::Definition::proto_totalResourceInfo>>>
payAll(flatbuffers::FlatBufferBuilder& fbb, PlayerStore& players, std::uint32_t user,
       const std::vector<TownStore::Reward>& rewards);

// Like payAll, and heroes and equipment are kept too: a hero reward's count is its pieces, and
// each count of an equipment reward is a new piece of the grade `gradeOf` answers for its index,
// listed with its unique id (a piece the store did not keep is left out of the list).
flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<GameWeb::Document::Protocol::Definition::proto_totalResourceInfo>>>
payAllKeepingPieces(flatbuffers::FlatBufferBuilder& fbb, PlayerStore& players, std::uint32_t user,
                    const std::vector<TownStore::Reward>& rewards, const std::function<std::int32_t(std::int32_t)>& gradeOf);

// A new piece comes in its "equipment" row's grade; a row the table lacks gives grade 1.
std::int32_t equipmentGradeOf(const TableRows& equipment, std::int32_t index);

// A hero given: pieces of a hero the player has join it; a hero the player lacks joins the
// collection.
bool creditHero(CollectionStore& store, std::uint32_t user, std::int32_t hero, std::int32_t pieces);
// A hero drawn by a summon: one the player lacks or holds only as pieces (evolution 0) joins the
// collection at its first grade; one held gains a piece.
bool joinHero(CollectionStore& store, std::uint32_t user, std::int32_t hero);

// A creature given, by the same rule: a creature the player lacks joins at level 1 (its first
// evolution); one the player has gains the pieces.
bool creditCreature(PlayerStore& players, std::uint32_t user, std::int32_t creature, std::int32_t pieces);
// A new piece of that equipment and grade; its unique id, empty when the store did not keep it.
std::optional<std::uint32_t> creditPiece(CollectionStore& store, std::uint32_t user, std::int32_t index,
                                         std::int32_t grade);
// A new piece as the reply lists it.
flatbuffers::Offset<GameWeb::Document::Protocol::Definition::proto_totalResourceInfo> pieceRecordOf(
    flatbuffers::FlatBufferBuilder& fbb, std::int32_t index, std::uint32_t uniqueId, std::int32_t grade);

// How much of a currency the player holds and its charge: a goods kind (1 gold, 2 gems) or, with
// `item` set, an item index.
struct Currency {
    bool item = false;
    std::int32_t index = 0;
};
std::int64_t held(PlayerStore& players, std::uint32_t user, const Currency& currency);
bool setHeld(PlayerStore& players, std::uint32_t user, const Currency& currency, std::int64_t amount);
// Answers the amount left; empty, and nothing taken, when too little is held.
std::optional<std::int64_t> charge(PlayerStore& players, std::uint32_t user, const Currency& currency,
                                   std::int64_t price);

}  // namespace town_rewards
