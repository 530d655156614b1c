#pragma once
#include <algorithm>
#include <limits>

#include "data/records/numbered_values.h"
#include "platform/core/ref.h"

// The pick-up hero summon ("select_summon_hero"): the chance of each grade, the amount a result of
// each grade gives, and the prices of single and tenfold summons with their discounts.
class InfoPickupGacha : public platform::Ref {
public:
    InfoPickupGacha() = default;

    virtual int getIndex() const { return index; }
    virtual int getType() const { return type; }
    // Rainbow, gold and normal grade chances, as fractions.
    virtual float getRate1() const { return rate1; }
    virtual float getRate2() const { return rate2; }
    virtual float getRate3() const { return rate3; }
    virtual int getBonus1() const { return bonus1; }
    virtual int getBonus2() const { return bonus2; }
    // The amounts of a rainbow, a gold and a normal result.
    virtual int getCount1() const { return withBonus(bonus1); }
    virtual int getCount2() const { return withBonus(bonus2); }
    virtual int getCount3() const { return count3; }
    virtual int getPriceOne() const { return priceOne; }
    virtual int getPriceTen() const { return priceTen; }
    virtual int getEventPriceOne() const { return eventPriceOne; }
    virtual int getEventPriceTen() const { return eventPriceTen; }
    virtual int getEventCountOne() const { return eventCountOne; }
    virtual int getEventCountTen() const { return eventCountTen; }

    void setIndex(int value) { index = value; }
    void setType(int value) { type = value; }
    void setRate1(float value) { rate1 = value; }
    void setRate2(float value) { rate2 = value; }
    void setRate3(float value) { rate3 = value; }
    void setBonus1(int value) { bonus1 = value; }
    void setBonus2(int value) { bonus2 = value; }
    // The normal amount, which the two bonuses add to.
    void setCount3(int value) { count3 = value; }
    void setPriceOne(int value) { priceOne = value; }
    void setPriceTen(int value) { priceTen = value; }
    void setEventPriceOne(int value) { eventPriceOne = value; }
    void setEventPriceTen(int value) { eventPriceTen = value; }
    void setEventCountOne(int value) { eventCountOne = value; }
    void setEventCountTen(int value) { eventCountTen = value; }

private:
    // Table values near the int limits must not overflow the sum.
    int withBonus(int bonus) const {
        const long long sum = static_cast<long long>(count3) + bonus;
        return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }

    int index = 0;
    int type = 0;
    float rate1 = 0.0f;
    float rate2 = 0.0f;
    float rate3 = 0.0f;
    int bonus1 = 0;
    int bonus2 = 0;
    int count3 = 0;
    int priceOne = 0;
    int priceTen = 0;
    int eventPriceOne = 0;
    int eventPriceTen = 0;
    int eventCountOne = 0;
    int eventCountTen = 0;
};

// The creature summon ("zuvuvor_summon"): the pick-up summon's values and five more chances.
class InfoZuvuvorGacha : public InfoPickupGacha {
public:
    static constexpr int kPers = 5;

    InfoZuvuvorGacha() = default;

    // Chances 1 to 5; any other number reads 0.
    float getPer(int n) const { return per.get(n); }
    virtual float getPer1() const { return per.get(1); }
    virtual float getPer2() const { return per.get(2); }
    virtual float getPer3() const { return per.get(3); }
    virtual float getPer4() const { return per.get(4); }
    virtual float getPer5() const { return per.get(5); }
    void setPer(int n, float value) { per.set(n, value); }

private:
    NumberedValues<float, kPers> per;
};
