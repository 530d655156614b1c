/*
 * Sums the battle scores of a deck's heroes, supporters, pet and zuvuvor, skipping ids without a
 * held record; an unknown deck scores 0. The sum runs in 64 bits and is capped at the largest int,
 * so high scores can't overflow the result.
 */
#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "state/deck_info.h"
#include "state/user_info.h"

int UserInfo::getBattleScoreByDeckIdx(int deckIdx) {
    const DeckInfo* deck = getDeckInfoByIdx(deckIdx);
    if (deck == nullptr) return 0;
    std::int64_t total = 0;
    const auto add = [&total](const InfoCharacter* record) {
        if (record != nullptr) total += record->getBattleScore();
    };
    for (int slot = 0; slot < deck->getUnitCount(); ++slot) add(getCharacter(deck->getUnit(slot)));
    for (int slot = 0; slot < DeckInfo::kSupporterSlots; ++slot) add(getCharacter(deck->getSupporter(slot)));
    add(getPet(deck->getPet()));
    add(getZuvuvor(deck->getZuvuvor()));
    return static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}
