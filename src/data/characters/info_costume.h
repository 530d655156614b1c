#pragma once
#include <array>
#include <string>
#include <utility>

#include "platform/core/ref.h"

// A costume a hero can wear, one row of "character_costume", with the player's hold of it: owned,
// level and, for a timed costume, the seconds left. The player state writes those.
class InfoCostume : public platform::Ref {
public:
    static constexpr int kBonuses = 3;

    int getIdx() const { return idx; }
    void setIdx(int value) { idx = value; }
    int getCharacterId() const { return characterId; }
    void setCharacterId(int value) { characterId = value; }
    int getPrice() const { return price; }
    void setPrice(int value) { price = value; }
    int getRemainTime() const { return remainTime; }
    void setRemainTime(int seconds) { remainTime = seconds; }
    // Bonuses 1..3; any other number reads 0 and is not written.
    int getPassive(int n) const { return has(n) ? passive[n - 1] : 0; }
    void setPassive(int n, int kind) {
        if (has(n)) passive[n - 1] = kind;
    }
    const std::string& getRidx() const { return ridx; }
    void setRidx(std::string key) { ridx = std::move(key); }
    const std::string& getNameKey() const { return nameKey; }
    void setNameKey(std::string key) { nameKey = std::move(key); }
    float getValue(int n) const { return has(n) ? value[n - 1] : 0.0f; }
    void setValue(int n, float amount) {
        if (has(n)) value[n - 1] = amount;
    }
    int getLevel() const { return level; }
    void setLevel(int value) { level = value; }
    float getValueAdd(int n) const { return has(n) ? valueAdd[n - 1] : 0.0f; }
    void setValueAdd(int n, float amount) {
        if (has(n)) valueAdd[n - 1] = amount;
    }
    int getMaxLv() const { return maxLv; }
    void setMaxLv(int value) { maxLv = value; }
    int getPriceStart() const { return priceStart; }
    void setPriceStart(int value) { priceStart = value; }
    int getPriceAdd() const { return priceAdd; }
    void setPriceAdd(int value) { priceAdd = value; }
    int getPriceMax() const { return priceMax; }
    void setPriceMax(int value) { priceMax = value; }
    int getEventType() const { return eventType; }
    void setEventType(int value) { eventType = value; }
    bool isExist() const { return exist; }
    void setIsExist(bool owned) { exist = owned; }

    // The language text of the name.
    std::string getName() const;
    // The costume's bonus of that kind at levelArg, or at the costume's level - 1 for -1: the sum
    // over the slots of that kind of value + add x level.
    float getOptionValue(int kind, int levelArg) const;
    // The bonus of slot n (1..3) at the costume's level: its value plus its add per level above 1.
    float getSlotValue(int n) const;
    // The costume items the next level costs at the current level, at most the cap.
    int getLevelUpCost() const;

private:
    static bool has(int n) { return n >= 1 && n <= kBonuses; }

    int idx = 0;
    int characterId = 0;
    int price = 0;
    int remainTime = -1;
    std::array<int, kBonuses> passive{};
    std::string ridx;
    std::string nameKey;
    std::array<float, kBonuses> value{};
    int level = -1;
    std::array<float, kBonuses> valueAdd{};
    int maxLv = 0;
    int priceStart = 0;
    int priceAdd = 0;
    int priceMax = 0;
    int eventType = 0;
    bool exist = false;
};
