#pragma once
#include <vector>

#include "data/loading/column.h"
#include "data/summon/info_pickup_gacha.h"

// The price and discount columns every summon table has, on the record's own setters.
template <class Gacha>
std::vector<Column<Gacha>> gachaPriceColumns();

// The columns both grade summons share, from the grade chances on, in reading order.
inline std::vector<Column<InfoPickupGacha>> gachaGradeColumns() {
    using Gacha = InfoPickupGacha;
    std::vector<Column<Gacha>> columns = {
        requiredColumn<&Gacha::setRate1>("rainbow_rate"),
        requiredColumn<&Gacha::setRate2>("gold_rate"),
        requiredColumn<&Gacha::setRate3>("normal_rate"),
        requiredColumn<&Gacha::setBonus1>("rainbow_bonus"),
        requiredColumn<&Gacha::setBonus2>("gold_bonus"),
        requiredColumn<&Gacha::setCount3>("normal"),
    };
    for (const Column<Gacha>& column : gachaPriceColumns<Gacha>()) columns.push_back(column);
    return columns;
}

template <class Gacha>
std::vector<Column<Gacha>> gachaPriceColumns() {
    return {
        requiredColumn<&Gacha::setPriceOne>("1_price"),
        requiredColumn<&Gacha::setPriceTen>("10_price"),
        requiredColumn<&Gacha::setEventPriceOne>("1_discount"),
        requiredColumn<&Gacha::setEventPriceTen>("10_discount"),
        requiredColumn<&Gacha::setEventCountOne>("1_discount_times"),
        requiredColumn<&Gacha::setEventCountTen>("10_discount_times"),
    };
}
