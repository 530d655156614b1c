#include "features/shop/ruby_back_package_popup.h"

#include "features/shop/offer_popup_create.h"

RubyBackPackagePopup* RubyBackPackagePopup::create(InfoRubyPayBack* record) {
    return record != nullptr ? createOfferPopup<RubyBackPackagePopup>(record) : nullptr;
}
