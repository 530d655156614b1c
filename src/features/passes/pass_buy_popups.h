#pragma once
#include "scene/popup_base.h"

namespace ZubNode {
class ZubLabel;
}  // namespace ZubNode
class TextButton;
namespace platform {
class Scale9Sprite;
}  // namespace platform

// The pass purchase offers, one per pass family.
class PassBuyPopup : public PopupBase {
public:
    static PassBuyPopup* create();
    // Named, as the other offers are, so that the back key's target can be told.
    void initUI() override { setName("PassBuyPopup"); }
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

// The offer of the paid creature pass: what it unlocks, its headline reward, the season's time
// left (for the season pass only) and the price of product 6104.
class ZuvuvorPassBuyPopup : public PassBuyPopup {
public:
    static constexpr const char* kName = "ZuvuvorPassBuyPopup";
    static constexpr int kProduct = 6104;

    static ZuvuvorPassBuyPopup* create();
    bool init() override;
    void initUI() override;
    // Hides itself instead while the tutorial shows.
    void showPopup() override;
    void hidePopup() override;

    platform::Scale9Sprite* getTimeBox() const { return timeBox; }
    ZubNode::ZubLabel* getTimeLabel() const { return timeLabel; }
    ZubNode::ZubLabel* getUnlocksLabel() const { return unlocksLabel; }
    ZubNode::ZubLabel* getHeadlineLabel() const { return headlineLabel; }
    TextButton* getOfferButton() const { return offerButton; }
    const char* getTypeName() const override { return "ZuvuvorPassBuyPopup"; }

protected:
    ZuvuvorPassBuyPopup() = default;
    template <class Popup, class... Values>
    friend Popup* createOfferPopup(Values&&... values);

private:
    void drawLeftTime();

    platform::Scale9Sprite* timeBox = nullptr;
    ZubNode::ZubLabel* timeLabel = nullptr;
    ZubNode::ZubLabel* unlocksLabel = nullptr;
    ZubNode::ZubLabel* headlineLabel = nullptr;
    TextButton* offerButton = nullptr;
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
