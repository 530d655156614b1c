#include "features/shop/timing_package_popup.h"

#include "features/shop/offer_popup_create.h"

TimingPackagePopup* TimingPackagePopup::create(int packageId) { return createOfferPopup<TimingPackagePopup>(packageId); }
