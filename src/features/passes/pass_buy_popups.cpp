/*
 * Gives each pass offer its `create`, all through the `createOfferPopup` template, which the
 * classes befriend because their constructors are protected.
 */
#include "features/passes/pass_buy_popups.h"

#include "features/shop/offer_popup_create.h"

PassBuyPopup* PassBuyPopup::create() { return createOfferPopup<PassBuyPopup>(); }
NewPassBuyPopup* NewPassBuyPopup::create() { return createOfferPopup<NewPassBuyPopup>(); }
ZuvuvorPassBuyPopup* ZuvuvorPassBuyPopup::create() { return createOfferPopup<ZuvuvorPassBuyPopup>(); }
PremiumPassBuyPopup* PremiumPassBuyPopup::create() { return createOfferPopup<PremiumPassBuyPopup>(); }
