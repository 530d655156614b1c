#pragma once
#include "scene/popup_base.h"

// The timed offer's popup: sells the special limited package of a store package id.
class TimingPackagePopup : public PopupBase {
public:
    static TimingPackagePopup* create(int packageId);

    void initUI() override {}
    int getPackageId() const { return packageId; }

    const char* getTypeName() const override { return "TimingPackagePopup"; }

protected:
    explicit TimingPackagePopup(int packageId) : packageId(packageId) {}

private:
    template <class Popup, class... Values>
    friend Popup* createOfferPopup(Values&&... values);
    int packageId;
};
