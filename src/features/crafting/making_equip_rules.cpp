/*
 * Works out, from a recipe and the player's UserInfo, how many pieces, stones and goods are on
 * hand and how much the current selection already claims. Both piece tests build on
 * isConsumablePiece, and the two counters apply them to the owned equipment. Nothing is cached
 * here: a result holds only until the holdings or the selection change.
 */
#include "features/crafting/making_equip_rules.h"

#include <algorithm>

#include "data/e_equipment.h"
#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "state/user_info.h"

namespace making_equip {

InfoEquip* productOf(const InfoMaking& recipe) {
    return GameManager::getInstance().equipment().GetEquip(recipe.getResultIdx());
}

int stoneOf(const InfoMaking& recipe) {
    const InfoEquip* product = productOf(recipe);
    // A product the table lacks counts as not relic, so its recipe falls back to the plain stone.
    return product != nullptr && product->isRelic() ? kRelicPartsItem : kPartsItem;
}

bool isConsumablePiece(const InfoMaking& recipe, const InfoEquip& piece) {
    // The grade limit is inclusive: with a setting of 4, grade 4 passes and grade 5 does not.
    return piece.getIndex() == recipe.getMaterialIdx(1) &&
           static_cast<float>(piece.getGrade()) <=
               GameManager::GetSettingValue(E_SETTING::EQUIP_LIMIT_LEVOL) &&
           !piece.getLock() && !piece.getStorage();
}

bool isFreePiece(const InfoMaking& recipe, const InfoEquip& piece) {
    // Looks at the wearer alone, while isInjectablePiece asks isEquipedEquipment, so the two
    // counts for one recipe can differ.
    return isConsumablePiece(recipe, piece) && piece.getWearer() <= 0;
}

bool isInjectablePiece(const InfoMaking& recipe, const InfoEquip& piece) {
    return isConsumablePiece(recipe, piece) && !piece.isEquipedEquipment();
}

int freePieceCount(const InfoMaking& recipe) {
    const auto& owned = UserInfo::getInstance().getEquip();
    return static_cast<int>(std::count_if(
        owned.begin(), owned.end(), [&](const InfoEquip* piece) { return isFreePiece(recipe, *piece); }));
}

int injectablePieceCount(const InfoMaking& recipe) {
    const auto& owned = UserInfo::getInstance().getEquip();
    return static_cast<int>(std::count_if(owned.begin(), owned.end(), [&](const InfoEquip* piece) {
        return isInjectablePiece(recipe, *piece);
    }));
}

int subPieceOnlyCount(const InfoMaking& recipe) {
    // Second-material types whose sub-pieces are the relic ones.
    constexpr int kRelicSubPieceTypes[] = {13, 14};
    const int subType = recipe.getMaterialType(2);
    const int subIdx = recipe.getMaterialIdx(2);
    const bool relic = std::find(std::begin(kRelicSubPieceTypes), std::end(kRelicSubPieceTypes), subType) !=
                       std::end(kRelicSubPieceTypes);
    const UserInfo& user = UserInfo::getInstance();
    const auto held = [&user](int item) -> int {
        return user.getItem(item) != nullptr ? static_cast<int>(user.getItemCount(item)) : 0;
    };
    // Two separate lookups are added up. The relic flag steers the first one only; the second is
    // keyed by the material type itself.
    return held(GameManager::GetEquipPieceIdx(relic, subIdx, static_cast<E_EQUIPMENTINDEX>(0))) +
           held(GameManager::GetEquipPieceIdx(subIdx, static_cast<E_MAKINGTYPE>(subType), false));
}

// limitOf(25, 10) is 2. A cost of 0 gives 0 and not "no limit", so a caller to whom a free cost
// means unlimited has to test for it first.
long long limitOf(long long amount, long long per) { return per == 0 || amount < 0 ? 0 : amount / per; }

long long ownedGoods(const InfoMaking& recipe) {
    return UserInfo::getInstance().getGoods(recipe.getPriceType());
}

long long ownedStones(const InfoMaking& recipe) {
    return UserInfo::getInstance().getItemCount(stoneOf(recipe));
}

bool paysPrice(const InfoMaking& recipe) {
    return UserInfo::getInstance().getGoods(recipe.getPriceType()) >= static_cast<std::uint32_t>(recipe.getPrice());
}

Reserved reserved() {
    Reserved sum;
    for (const auto& [recipe, count] : UserInfo::getInstance().makingCheckMap) {
        ++sum.entries;
        sum.crafts += count;
        // Widened before the multiplication: 30000 crafts at a price of 100000 come to 3000000000,
        // which a 32-bit int cannot hold. Goods and stones are plain totals over the entries,
        // whatever price type or stone kind each recipe uses.
        sum.goods += static_cast<long long>(count) * recipe->getPrice();
        sum.stones += static_cast<long long>(count) * recipe->getExp();
    }
    return sum;
}

}  // namespace making_equip
