#pragma once
#include "scene/popup_base.h"

// The purchase-reward event's popup: the reward tiers of the player's purchases, shown in one of
// the event's show types.
class PurchaseRewardEventPopup : public PopupBase {
public:
    static PurchaseRewardEventPopup* create(int showType);

    void initUI() override {}
    int getShowType() const { return showType; }

    const char* getTypeName() const override { return "PurchaseRewardEventPopup"; }

protected:
    explicit PurchaseRewardEventPopup(int showType) : showType(showType) {}

private:
    template <class Popup, class... Values>
    friend Popup* createOfferPopup(Values&&... values);
    int showType = 0;
};
