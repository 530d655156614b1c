#pragma once
#include "scene/popup_base.h"

// The pass purchase offers, one per pass family.
class PassBuyPopup : public PopupBase {
public:
    static PassBuyPopup* create();
    void initUI() override {}
    const char* getTypeName() const override { return "PassBuyPopup"; }

protected:
    PassBuyPopup() = default;
    template <class Popup, class... Values>
    friend Popup* createOfferPopup(Values&&... values);
};

class NewPassBuyPopup : public PassBuyPopup {
public:
    static NewPassBuyPopup* create();
    const char* getTypeName() const override { return "NewPassBuyPopup"; }

protected:
    NewPassBuyPopup() = default;
    template <class Popup, class... Values>
    friend Popup* createOfferPopup(Values&&... values);
};

class ZuvuvorPassBuyPopup : public PassBuyPopup {
public:
    static ZuvuvorPassBuyPopup* create();
    const char* getTypeName() const override { return "ZuvuvorPassBuyPopup"; }

protected:
    ZuvuvorPassBuyPopup() = default;
    template <class Popup, class... Values>
    friend Popup* createOfferPopup(Values&&... values);
};

class PremiumPassBuyPopup : public PassBuyPopup {
public:
    static PremiumPassBuyPopup* create();
    const char* getTypeName() const override { return "PremiumPassBuyPopup"; }

protected:
    PremiumPassBuyPopup() = default;
    template <class Popup, class... Values>
    friend Popup* createOfferPopup(Values&&... values);
};
