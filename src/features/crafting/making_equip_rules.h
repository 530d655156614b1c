#pragma once
#include <cstdint>

class InfoEquip;
class InfoMaking;

// What the equipment crafting screens count of one recipe: its main-material pieces, its stone
// and the limits the player's holdings set.
namespace making_equip {

inline constexpr int kPartsItem = 501;
inline constexpr int kRelicPartsItem = 502;

// The recipe's product, or null when the table lacks it.
InfoEquip* productOf(const InfoMaking& recipe);
// 502 for a relic product, else 501.
int stoneOf(const InfoMaking& recipe);
// A piece of the main material, of a grade crafting may consume, unlocked and out of storage.
bool isConsumablePiece(const InfoMaking& recipe, const InfoEquip& piece);
// Consumable and not worn by any hero.
bool isFreePiece(const InfoMaking& recipe, const InfoEquip& piece);
// Consumable and not held in any saved team.
bool isInjectablePiece(const InfoMaking& recipe, const InfoEquip& piece);
int freePieceCount(const InfoMaking& recipe);
int injectablePieceCount(const InfoMaking& recipe);
// Owned piece items of the recipe's second material, both piece kinds; missing items count 0.
int subPieceOnlyCount(const InfoMaking& recipe);
// Truncating; 0 for a divisor of 0 and for an amount below 0.
long long limitOf(long long amount, long long per);
// The owned goods of the recipe's price kind and its owned stones.
long long ownedGoods(const InfoMaking& recipe);
long long ownedStones(const InfoMaking& recipe);
// Whether the owned goods reach one make's price, compared unsigned as every price is.
bool paysPrice(const InfoMaking& recipe);

// What the reservations of the selection take all together.
struct Reserved {
    long long entries = 0;
    long long crafts = 0;
    long long goods = 0;
    long long stones = 0;
};
Reserved reserved();

}  // namespace making_equip
