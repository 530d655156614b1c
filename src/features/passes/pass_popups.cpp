/*
 * All five create functions go through the shared createOfferPopup template, and PassPopup is the
 * one that hands an argument on to it, the pass kind.
 */
#include "features/passes/pass_popups.h"

#include "features/shop/offer_popup_create.h"

PassPopup* PassPopup::create(int passType) { return createOfferPopup<PassPopup>(passType); }
PassBuyPopup* PassBuyPopup::create() { return createOfferPopup<PassBuyPopup>(); }
NewPassBuyPopup* NewPassBuyPopup::create() { return createOfferPopup<NewPassBuyPopup>(); }
ZuvuvorPassBuyPopup* ZuvuvorPassBuyPopup::create() { return createOfferPopup<ZuvuvorPassBuyPopup>(); }
PremiumPassBuyPopup* PremiumPassBuyPopup::create() { return createOfferPopup<PremiumPassBuyPopup>(); }
