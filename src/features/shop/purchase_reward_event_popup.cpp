#include "features/shop/purchase_reward_event_popup.h"

#include "features/shop/offer_popup_create.h"

PurchaseRewardEventPopup* PurchaseRewardEventPopup::create(SHOW_TYPE showType) {
    return createOfferPopup<PurchaseRewardEventPopup>(showType);
}
