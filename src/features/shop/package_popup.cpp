#include "features/shop/package_popup.h"

#include "features/shop/offer_popup_create.h"

PackagePopup* PackagePopup::create(int tab, bool fromShortage) {
    return createOfferPopup<PackagePopup>(tab, fromShortage);
}
