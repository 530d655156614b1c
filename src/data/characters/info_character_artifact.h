/*
 * Keeps one artifact level's costs and bonuses in fixed, zero-filled arrays that callers address
 * with numbers starting at 1. The indexed getters and setters first pass their number through one
 * shared range test, then subtract 1 to reach the array position. The setters store values as
 * given, so a row that leaves a column unset reads as 0 there.
 */
#pragma once
#include <array>
#include <string>
#include <utility>

#include "platform/core/ref.h"

// One level of a hero's artifact, one row of "character_artifact": the materials it costs and the
// stat and unique bonuses it gives.
class InfoCharacterArtifact : public platform::Ref {
public:
    static constexpr int kMaterials = 4;
    static constexpr int kStats = 4;
    static constexpr int kUniques = 3;

    int getCharacterIdx() const { return characterIdx; }
    void setCharacterIdx(int value) { characterIdx = value; }
    int getELevel() const { return eLevel; }
    void setELevel(int value) { eLevel = value; }
    const std::string& getName() const { return name; }
    void setName(std::string text) { name = std::move(text); }
    // Materials, stats 1..4 and uniques 1..3; any other number reads 0 and is not written.
    int getMType(int n) const { return within(n, kMaterials) ? mType[n - 1] : 0; }
    void setMType(int n, int value) {
        if (within(n, kMaterials)) mType[n - 1] = value;
    }
    int getMIdx(int n) const { return within(n, kMaterials) ? mIdx[n - 1] : 0; }
    void setMIdx(int n, int value) {
        if (within(n, kMaterials)) mIdx[n - 1] = value;
    }
    int getMCount(int n) const { return within(n, kMaterials) ? mCount[n - 1] : 0; }
    void setMCount(int n, int value) {
        if (within(n, kMaterials)) mCount[n - 1] = value;
    }
    int getStatValue(int n) const { return within(n, kStats) ? statValue[n - 1] : 0; }
    void setStatValue(int n, int value) {
        if (within(n, kStats)) statValue[n - 1] = value;
    }
    int getUniqueValue(int n) const { return within(n, kUniques) ? uniqueValue[n - 1] : 0; }
    void setUniqueValue(int n, int value) {
        if (within(n, kUniques)) uniqueValue[n - 1] = value;
    }

private:
    // Guards the n - 1 used as an array index: with a count of 4, n = 4 reaches position 3, while
    // 0 and 5 are turned away before any access.
    static bool within(int n, int count) { return n >= 1 && n <= count; }

    int characterIdx = 0;
    int eLevel = 0;
    std::string name;
    // The three material arrays have the same length, so one n picks the same position in each.
    std::array<int, kMaterials> mType{};
    std::array<int, kMaterials> mIdx{};
    std::array<int, kMaterials> mCount{};
    std::array<int, kStats> statValue{};
    std::array<int, kUniques> uniqueValue{};
};
