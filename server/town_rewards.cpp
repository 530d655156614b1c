/*
 * Pays rewards into a player's stores, charges currencies, and builds the records that list the
 * rewards in a reply. Amounts of gold, gems and items go through held and setHeld, and both charge
 * and credit are a read followed by a write through that pair. payAll keeps goods and items only,
 * while payAllKeepingPieces also sends heroes and equipment to the collection. Records are written
 * into the caller's builder as the rewards are paid, and the vector over them comes last.
 */
#include "town_rewards.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "collection_store.h"
#include "creature_store.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr std::int32_t kTownGoodsReward = 1;
constexpr std::int32_t kTownItemReward = 3;
constexpr std::int32_t kTownHeroReward = 2;
constexpr std::int32_t kTownEquipmentReward = 5;
// A table row may ask for any count; one reward makes at most this many new pieces.
constexpr std::int32_t kMostPiecesPerReward = 100;
// Indexes within the goods type, not reward types: gems are a reward of type 1 with index 2.
constexpr std::int32_t kTownGold = 1;
constexpr std::int32_t kTownGems = 2;

// Without the limits the cast would wrap: 5,000,000,000 would become 705,032,704 instead of
// stopping at 4,294,967,295, and a negative amount would turn into a huge one instead of 0.
std::uint32_t clampedTownAmount(std::int64_t amount) {
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(amount, 0, UINT32_MAX));
}

}  // namespace

namespace town_rewards {

// Answers 0 for a player without holdings and for a goods index other than gold or gems, so 0 does
// not prove that the currency exists.
std::int64_t held(PlayerStore& players, std::uint32_t user, const Currency& currency) {
    CollectionStore collection(players);
    if (currency.item) return collection.itemCount(user, currency.index);
    const std::optional<CollectionStore::Holdings> holdings = collection.holdings(user);
    if (!holdings) return 0;
    if (currency.index == kTownGold) return holdings->gold;
    if (currency.index == kTownGems) return holdings->gems;
    return 0;
}

bool setHeld(PlayerStore& players, std::uint32_t user, const Currency& currency, std::int64_t amount) {
    CollectionStore collection(players);
    if (currency.item) return collection.setItemCount(user, currency.index, amount);
    // The whole record is read, one field changed and the record written back, which keeps the
    // other currency as it was.
    std::optional<CollectionStore::Holdings> holdings = collection.holdings(user);
    if (!holdings || (currency.index != kTownGold && currency.index != kTownGems)) return false;
    (currency.index == kTownGold ? holdings->gold : holdings->gems) = clampedTownAmount(amount);
    return collection.setHoldings(user, *holdings);
}

std::optional<std::int64_t> charge(PlayerStore& players, std::uint32_t user, const Currency& currency,
                                   std::int64_t price) {
    const std::int64_t left = held(players, user, currency) - price;
    // From 250 held, a price of 100 leaves 150, while a price of 300 gives -50 and returns before
    // anything is written. A price of 0 passes and writes the same amount back.
    if (left < 0 || !setHeld(players, user, currency, left)) return std::nullopt;
    return left;
}

void credit(PlayerStore& players, std::uint32_t user, const TownStore::Reward& reward) {
    // Other types return without a sign to the caller; creditAll still lists them in the reply.
    if (reward.type != kTownItemReward && reward.type != kTownGoodsReward) return;
    const Currency currency{reward.type == kTownItemReward, reward.index};
    setHeld(players, user, currency, held(players, user, currency) + reward.count);
}

bool creditHero(CollectionStore& store, std::uint32_t user, std::int32_t hero, std::int32_t pieces) {
    std::optional<CollectionStore::Hero> held = store.hero(user, static_cast<std::uint32_t>(hero));
    // `pieces` counts only for a hero already on record: a first gift of 30 makes the hero itself
    // and adds no pieces.
    if (!held) return store.saveHero(user, CollectionStore::Hero{static_cast<std::uint32_t>(hero), 1, 1});
    // A negative count adds nothing; cast to unsigned as it is, it would become a huge number.
    held->piece += static_cast<std::uint32_t>(std::max<std::int32_t>(0, pieces));
    return store.saveHero(user, *held);
}

bool joinHero(CollectionStore& store, std::uint32_t user, std::int32_t hero) {
    std::optional<CollectionStore::Hero> held = store.hero(user, static_cast<std::uint32_t>(hero));
    // A record at evolution 0 holds only pieces (a material of another hero's reinforce): the hero
    // itself joins now, at its first level and grade, and keeps those pieces.
    if (held && held->evolution <= 0) {
        // Raises a level below 1 to 1 and leaves a higher one as it is.
        held->level = std::max<std::int32_t>(1, held->level);
        held->evolution = 1;
        return store.saveHero(user, *held);
    }
    // Covers both remaining cases: a hero without a record is created, and one at evolution 1 or
    // above gains the single piece.
    return creditHero(store, user, hero, 1);
}

namespace {

// A hero a post or a drop pays joins the player when it was held only as pieces; a hero the player
// has is pieces.
bool payHero(CollectionStore& store, std::uint32_t user, const TownStore::Reward& reward) {
    const std::optional<CollectionStore::Hero> held = store.hero(user, static_cast<std::uint32_t>(reward.index));
    // creditHero would only add pieces to such a record and leave it at evolution 0, so it is sent
    // to joinHero, which does not use the reward's count.
    if (held && held->evolution <= 0) return joinHero(store, user, reward.index);
    return creditHero(store, user, reward.index, reward.count);
}

}  // namespace

bool creditCreature(PlayerStore& players, std::uint32_t user, std::int32_t creature, std::int32_t pieces) {
    // Index 0 stands for no creature, so no record is made for it.
    if (creature == 0) return false;
    CreatureStore creatures(players);
    std::optional<CreatureStore::Creature> held = creatures.creature(user, creature);
    if (!held || held->level < 1) {
        // A row of pieces only (level 0) becomes the creature, keeping the pieces it had.
        CreatureStore::Creature joined = held.value_or(CreatureStore::Creature{creature, 0, 0, 0, 0, {0, 0}});
        joined.level = 1;
        // Keeps an evolution the record already has and lifts 0 to 1. `pieces` is not added on
        // this path; it counts only for a creature at level 1 or above.
        joined.evolution = std::max(joined.evolution, 1);
        return creatures.setCreature(user, joined);
    }
    held->pieces += std::max<std::int32_t>(0, pieces);
    return creatures.setCreature(user, *held);
}

std::optional<std::uint32_t> creditPiece(CollectionStore& store, std::uint32_t user, std::int32_t index,
                                         std::int32_t grade) {
    CollectionStore::Piece piece;
    piece.index = index;
    piece.grade = grade;
    return store.addNewPiece(user, piece);
}

flatbuffers::Offset<proto::proto_totalResourceInfo> pieceRecordOf(flatbuffers::FlatBufferBuilder& fbb,
                                                                  std::int32_t index, std::uint32_t uniqueId,
                                                                  std::int32_t grade) {
    // The inner table has to be finished before the one that wraps it is begun, as FlatBuffers
    // tables cannot be nested while being built.
    const auto piece = proto::Createproto_equipmentResource(fbb, index, uniqueId, grade, 0);
    return proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_equipmentResource,
                                                piece.Union());
}

flatbuffers::Offset<proto::proto_totalResourceInfo> recordOf(flatbuffers::FlatBufferBuilder& fbb,
                                                             const TownStore::Reward& reward) {
    const auto goods = proto::Createproto_goodsResource(fbb, reward.type, reward.index, reward.count);
    return proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union());
}

flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<proto::proto_totalResourceInfo>>> payAll(
    flatbuffers::FlatBufferBuilder& fbb, PlayerStore& players, std::uint32_t user,
    const std::vector<TownStore::Reward>& rewards) {
    std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> records;
    creditAll(fbb, players, user, rewards, records);
    return fbb.CreateVector(records);
}

std::int32_t equipmentGradeOf(const TableRows& equipment, std::int32_t index) {
    const rapidjson::Value* row = equipment.first("idx", index);
    const std::int64_t grade = row != nullptr ? TableRows::integer(*row, "grade") : 0;
    // A missing row and a row whose grade is 0 or below end the same way, at grade 1.
    return grade > 0 ? static_cast<std::int32_t>(grade) : 1;
}

void creditAll(flatbuffers::FlatBufferBuilder& fbb, PlayerStore& players, std::uint32_t user,
               const std::vector<TownStore::Reward>& rewards,
               std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>>& records) {
    for (const TownStore::Reward& reward : rewards) {
        credit(players, user, reward);
        // Listed whether or not credit kept anything, so the list has one record for each reward,
        // in the same order.
        records.push_back(recordOf(fbb, reward));
    }
}

flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<proto::proto_totalResourceInfo>>> payAllKeepingPieces(
    flatbuffers::FlatBufferBuilder& fbb, PlayerStore& players, std::uint32_t user,
    const std::vector<TownStore::Reward>& rewards, const std::function<std::int32_t(std::int32_t)>& gradeOf) {
    std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> records;
    CollectionStore collection(players);
    for (const TownStore::Reward& reward : rewards) {
        if (reward.type == kTownEquipmentReward) {
            // Asked once per reward, so all its pieces share one grade.
            const std::int32_t grade = gradeOf(reward.index);
            // A count of 250 makes 100 pieces; a count of 0 or below makes none, and the reward
            // then leaves no record.
            for (std::int32_t n = 0; n < std::min(reward.count, kMostPiecesPerReward); ++n) {
                const std::optional<std::uint32_t> made = creditPiece(collection, user, reward.index, grade);
                if (made) records.push_back(pieceRecordOf(fbb, reward.index, *made, grade));
            }
            // The pieces are already listed one by one with their unique ids; going on would add a
            // goods record for the same reward.
            continue;
        }
        if (reward.type == kTownHeroReward)
            payHero(collection, user, reward);
        else
            credit(players, user, reward);
        records.push_back(recordOf(fbb, reward));
    }
    return fbb.CreateVector(records);
}

}  // namespace town_rewards
