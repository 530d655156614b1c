#pragma once
#include "scene/popup_base.h"

// The purchase-reward event's popup: the reward tiers of the player's purchases, shown in one of
// the event's show types.
class PurchaseRewardEventPopup : public PopupBase {
public:
    // How the popup was asked for: from the event list (its shop button active), or as the notice
    // the pass and package screens ask for when they open (the HUD never reads for it). Any other
    // value shows the popup with its button inactive, so the type keeps the whole int range.
    enum SHOW_TYPE : int { SHOW_NORMAL = 0, SHOW_NOTICE = 1 };

    static PurchaseRewardEventPopup* create(SHOW_TYPE showType);

    void initUI() override {}
    SHOW_TYPE getShowType() const { return showType; }

    const char* getTypeName() const override { return "PurchaseRewardEventPopup"; }

protected:
    explicit PurchaseRewardEventPopup(SHOW_TYPE showType) : showType(showType) {}

private:
    template <class Popup, class... Values>
    friend Popup* createOfferPopup(Values&&... values);
    SHOW_TYPE showType = SHOW_NORMAL;
};
