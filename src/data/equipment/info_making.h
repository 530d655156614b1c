#pragma once
#include <array>
#include <cstddef>

#include "platform/core/ref.h"

// One crafting recipe: item or equipment crafting ("making") or raising a piece to the next grade
// ("equipment_upgrade"). The gathered experience and the delivered core materials are the player's
// progress, written by the crafting replies, which a refresh of the table keeps.
class InfoMaking : public platform::Ref {
public:
    static constexpr int kMaterials = 5;
    static constexpr int kMaterialGrades = 2;
    // Making types 1 to 4 craft items, any other equipment.
    static bool isItemMaking(int makingType) { return makingType >= 1 && makingType <= 4; }

    InfoMaking() = default;

    int getMakingType() const { return makingType; }
    void setMakingType(int type) { makingType = type; }
    // The item or equipment made; for an upgrade the piece upgraded.
    int getResultIdx() const { return resultIdx; }
    void setResultIdx(int index) { resultIdx = index; }
    int getPriceType() const { return priceType; }
    void setPriceType(int type) { priceType = type; }
    // Upgrades: the grade reached.
    int getGrade() const { return grade; }
    void setGrade(int value) { grade = value; }
    int getPrice() const { return price; }
    void setPrice(int value) { price = value; }
    int getCount() const { return count; }
    void setCount(int value) { count = value; }
    // Crafting material needed per craft.
    int getExp() const { return exp; }
    void setExp(int value) { exp = value; }
    float getSuccessRate() const { return successRate; }
    void setSuccessRate(float rate) { successRate = rate; }

    // Materials 1 to 5 (material 1 of an equipment recipe is its core material); any other number
    // reads 0 and is not written.
    int getMaterialType(int n) const { return at(materialTypes, n); }
    void setMaterialType(int n, int type) { put(materialTypes, n, type); }
    int getMaterialIdx(int n) const { return at(materialIdxs, n); }
    void setMaterialIdx(int n, int index) { put(materialIdxs, n, index); }
    int getMaterialCount(int n) const { return at(materialCounts, n); }
    void setMaterialCount(int n, int value) { put(materialCounts, n, value); }
    // Upgrades: the grade required of materials 1 and 2.
    int getMaterialGrade(int n) const { return at(materialGrades, n); }
    void setMaterialGrade(int n, int value) { put(materialGrades, n, value); }

    // Player progress.
    int getGatheredExp() const { return gatheredExp; }
    void setGatheredExp(int value) { gatheredExp = value; }
    int getDeliveredCoreCount() const { return deliveredCoreCount; }
    void setDeliveredCoreCount(int value) { deliveredCoreCount = value; }

private:
    template <std::size_t N>
    static int at(const std::array<int, N>& values, int n) {
        return n >= 1 && n <= static_cast<int>(N) ? values[static_cast<std::size_t>(n - 1)] : 0;
    }
    template <std::size_t N>
    static void put(std::array<int, N>& values, int n, int value) {
        if (n >= 1 && n <= static_cast<int>(N)) values[static_cast<std::size_t>(n - 1)] = value;
    }

    int makingType = 0;
    int resultIdx = 0;
    int priceType = 0;
    int grade = 0;
    int price = 0;
    int count = 0;
    int exp = 0;
    int gatheredExp = 0;
    int deliveredCoreCount = 0;
    std::array<int, kMaterials> materialTypes{};
    std::array<int, kMaterials> materialIdxs{};
    std::array<int, kMaterials> materialCounts{};
    std::array<int, kMaterialGrades> materialGrades{};
    float successRate = 0.0f;
};
