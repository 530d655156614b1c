#pragma once
#include <array>

#include "platform/core/ref.h"

// One recommended team of "character_recommend": its rank and kind and up to five heroes.
class InfoCharacterRecommend : public platform::Ref {
public:
    static constexpr int kHeroes = 5;

    int getRank() const { return rank; }
    void setRank(int value) { rank = value; }
    int getType() const { return type; }
    void setType(int value) { type = value; }
    // Heroes 1..5; any other number reads 0 and is not written.
    int getIdx(int n) const { return n >= 1 && n <= kHeroes ? idx[n - 1] : 0; }
    void setIdx(int n, int hero) {
        if (n >= 1 && n <= kHeroes) idx[n - 1] = hero;
    }

private:
    int rank = 0;
    int type = 0;
    std::array<int, kHeroes> idx{};
};
