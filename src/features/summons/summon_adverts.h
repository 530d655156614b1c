#pragma once
#include "ui/rewarded_advert.h"

// The advert summons: the timer kind, its use cap setting and the event of each summon's advert.
namespace summon_adverts {
inline constexpr RewardedAdvert kPickup{27, 486, "m_ad_shop_pickme"};
inline constexpr RewardedAdvert kZuvuvor{28, 487, "m_ad_shop_zuvuvor"};
inline constexpr RewardedAdvert kDataChip{29, 488, "m_ad_shop_datachip"};
// The daily quest an advert summon advances.
inline constexpr int kAdvertDailyQuest = 1036;
}  // namespace summon_adverts
