#include "features/gifts/daily_event_popup.h"

#include <utility>

#include "features/shop/offer_popup_create.h"

DailyEventPopup* DailyEventPopup::create(int day, std::vector<int> schedule) {
    DailyEventPopup* popup = createOfferPopup<DailyEventPopup>(day, std::move(schedule));
    if (popup != nullptr) popup->setName("DailyEventPopup");
    return popup;
}
