#pragma once
#include "scene/popup_base.h"

// The package shop, opened on one of its tabs. The flag is how it was asked for: true when a
// shortage elsewhere sent the player here.
class PackagePopup : public PopupBase {
public:
    static PackagePopup* create(int tab, bool fromShortage);

    void initUI() override {}
    int getTab() const { return tab; }
    bool getFromShortage() const { return fromShortage; }

    const char* getTypeName() const override { return "PackagePopup"; }

protected:
    PackagePopup(int tab, bool fromShortage) : tab(tab), fromShortage(fromShortage) {}

private:
    template <class Popup, class... Values>
    friend Popup* createOfferPopup(Values&&... values);
    int tab = 0;
    bool fromShortage = false;
};
