#pragma once
#include <vector>

#include "data/loading/column.h"
#include "data/summon/info_pickup_gacha.h"

// The columns both grade summons share, from the grade chances on, in reading order.
inline std::vector<Column<InfoPickupGacha>> gachaGradeColumns() {
    using Gacha = InfoPickupGacha;
    return {
        requiredColumn<&Gacha::setRate1>("rainbow_rate"),
        requiredColumn<&Gacha::setRate2>("gold_rate"),
        requiredColumn<&Gacha::setRate3>("normal_rate"),
        requiredColumn<&Gacha::setBonus1>("rainbow_bonus"),
        requiredColumn<&Gacha::setBonus2>("gold_bonus"),
        requiredColumn<&Gacha::setCount3>("normal"),
        requiredColumn<&Gacha::setPriceOne>("1_price"),
        requiredColumn<&Gacha::setPriceTen>("10_price"),
        requiredColumn<&Gacha::setEventPriceOne>("1_discount"),
        requiredColumn<&Gacha::setEventPriceTen>("10_discount"),
        requiredColumn<&Gacha::setEventCountOne>("1_discount_times"),
        requiredColumn<&Gacha::setEventCountTen>("10_discount_times"),
    };
}
