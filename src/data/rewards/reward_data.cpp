/*
 * Converts one resource record from the server into a StructReward. GetRewardData picks the
 * converter by the record's value type, and each converter fills just the fields its kind uses,
 * leaving the rest at their defaults. Goods also consult the item table, and account experience
 * consults the player state and the account table. Whatever cannot be converted comes back as the
 * default reward of kind 0.
 */
#include <algorithm>
#include <cstddef>
#include <limits>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_account_data.h"
#include "data/player_state.h"
#include "data/rewards/struct_reward.h"
#include "reward_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Items of this type are data chips, given as their own reward kind.
constexpr int kDataChipItemType = 5;

StructReward equipmentReward(const proto::proto_equipmentResource& value) {
    StructReward reward;
    // A piece without its server id cannot be owned; the callers drop the empty reward.
    if (value.unique_id() == 0) return reward;
    reward.type = reward_kind::kEquipment;
    reward.index = value.equip_index();
    reward.count = 1;
    reward.uniqueId = value.unique_id();
    reward.grade = value.grade();
    reward.rareLevel = value.rare_level();
    if (const auto* options = value.options()) {
        // The record has six option slots; later entries have nowhere to go.
        const std::size_t kept = std::min<std::size_t>(options->size(), StructReward::kOptionSlots);
        for (std::size_t slot = 0; slot < kept; ++slot) {
            reward.optionKind[slot] = options->Get(static_cast<flatbuffers::uoffset_t>(slot))->kind();
            reward.optionValue[slot] = options->Get(static_cast<flatbuffers::uoffset_t>(slot))->value();
        }
    }
    return reward;
}

StructReward goodsReward(const proto::proto_goodsResource& value) {
    StructReward reward;
    // The item table decides over the server's type: an item of type 5 becomes a data chip, and
    // anything else, or an unknown index, keeps the type sent.
    const InfoItem* item = GameManager::getInstance().equipment().GetItemInfo(value.index());
    reward.type =
        item != nullptr && item->getType() == kDataChipItemType ? reward_kind::kDataChip : value.type();
    reward.index = value.index();
    reward.count = value.count();
    return reward;
}

// The experience needed to leave a level, as the account table's fallback reads it.
long long expNeededAt(int level) {
    const InfoAccountData* row = GameManager::getInstance().growth().GetAccountData(level, true);
    return row != nullptr ? row->getExp() : 0;
}

// The server sends the new totals, so the gain is worked out against the player state. That state
// must still be the one from before the reward; once updated, the gain would come out as 0.
StructReward accountReward(const proto::proto_accountResource& value) {
    StructReward reward;
    reward.type = reward_kind::kAccountExp;
    reward.newAccountLevel = value.level();
    reward.newAccountExp = value.exp();
    const PlayerState& player = PlayerState::get();
    const int level = player.getAccountLevel();
    long long gained = static_cast<long long>(value.exp()) - player.getAccountExp();
    // Adds the experience of each level passed. From level 3 with 50 to level 5 with 20, where
    // levels 3 and 4 need 100 and 150, the gain is 20 - 50 + 100 + 150 = 220.
    for (int step = level; step < value.level(); ++step) gained += expNeededAt(step);
    // The sum is kept in 64 bits and limited here, so it cannot wrap when stored in the 32-bit
    // count.
    reward.count = static_cast<std::int32_t>(std::clamp<long long>(
        gained, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    return reward;
}

}  // namespace

StructReward GameManager::GetRewardData(const proto::proto_totalResourceInfo* record) {
    if (record == nullptr) return {};
    switch (record->value_type()) {
        case proto::proto_resourceValue::proto_equipmentResource:
            // The typed accessor can return null, and the record then falls through to the empty
            // reward.
            if (const auto* value = record->value_as_proto_equipmentResource())
                return equipmentReward(*value);
            break;
        case proto::proto_resourceValue::proto_goodsResource:
            if (const auto* value = record->value_as_proto_goodsResource()) return goodsReward(*value);
            break;
        case proto::proto_resourceValue::proto_accountResource:
            if (const auto* value = record->value_as_proto_accountResource()) return accountReward(*value);
            break;
        default:
            break;
    }
    return {};
}
