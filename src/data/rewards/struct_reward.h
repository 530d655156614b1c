#pragma once
#include <array>
#include <cstdint>
#include <string>

// One reward as popups, lists, shop cells and the player state take it: a plain value, copied
// freely. A default record (kind 0) is no reward.
struct StructReward {
    static constexpr int kOptionSlots = 6;

    // E_REWARDTYPE.
    std::int32_t type = 0;
    std::int32_t index = 0;
    // 1 for a piece of equipment; the experience gained for account experience.
    std::int32_t count = 0;
    std::int32_t reinforceLevel = 0;
    std::int32_t grade = 0;
    std::int32_t rareLevel = 0;
    std::uint32_t uniqueId = 0;
    std::array<std::int32_t, kOptionSlots> optionKind{};
    std::array<float, kOptionSlots> optionValue{};
    // Account experience: the level and experience after the reward.
    std::int32_t newAccountLevel = 0;
    std::int32_t newAccountExp = 0;
    // Shown by list cells in place of the kind's own name when not empty.
    std::string name{};
    // Chance in percent on box and summon content lists; 0 shows none.
    float percent = 0.0f;
    // An entry of a selection box: the box and the entry's number within it.
    std::int32_t boxIndex = 0;
    std::int32_t boxNum = 0;
    // An item shown from the item table; the price of a shop's goods.
    std::int32_t price = 0;
    // A shop's goods: its 0-based place in the shop and the goods kind it is paid in (1 gold, 2 gems).
    std::int32_t shopSlot = 0;
    std::int32_t priceType = 0;
    std::int32_t gainItemType = 0;
    std::int32_t gainItemIdx = 0;
    // A data-chip entry of the data-chip summon's chance list.
    bool isGachaChip = false;
    std::int32_t useConditionLv = 0;
    // A summon result: which box-opening animation shows it (11111 pick-up hero, 11112 creature,
    // 11113 data chip); 0 for other rewards.
    std::int32_t boxKind = 0;
    // A piece a pet wore: the reward list shows the pet of the pet deck beside it.
    bool isPet = false;
    // A box's reward that the box-opening popup marks as new.
    bool isNew = false;

    // Kind 3: the item type of the item of that index, 0 when the table lacks it; 0 for other kinds.
    int getItemType() const;
    // Kind 2: the class of the hero of that index, 0 when the table lacks it; 0 for other kinds.
    int getPieceClass() const;
};

namespace reward_kind {

constexpr std::int32_t kNone = 0;
constexpr std::int32_t kHeroPiece = 2;
constexpr std::int32_t kItem = 3;
constexpr std::int32_t kEquipment = 5;
constexpr std::int32_t kAccountExp = 10;
constexpr std::int32_t kDataChip = 20;

}  // namespace reward_kind
