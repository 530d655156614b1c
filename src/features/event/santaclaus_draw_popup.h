#pragma once
#include <functional>

#include "scene/popup_base.h"

namespace platform {
class Slider;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubLabel;
}  // namespace ZubNode
class CellItem;
class TextButton;

// The chooser of how many attempts to make at one line of the Santa shop: the line's reward and
// price, a slider up to what the currency held pays for, and what the attempts would cost.
class SantaclausDrawPopup : public PopupBase {
public:
    // (line id, attempts, daily flag).
    using DrawCallback = std::function<void(int, int, int)>;
    static constexpr const char* kName = "SantaclausDrawPopup";

    // Autoreleased; null when it cannot be initialised. Its nodes are built at the first show.
    static SantaclausDrawPopup* create();
    ~SantaclausDrawPopup() override;

    void initUI() override;
    // Shows the popup filled for the line; a line the shop no longer has toasts and hides it.
    void showPopup(int lineId, int daily, DrawCallback callback);
    using PopupBase::showPopup;

    void onClick_Minus();
    void onClick_Plus();
    void onClick_Cancel();
    void onClick_Select();
    void drawSliderCount();
    void drawExtraCount();
    void setSliderCountMax(int maximum);
    void setSliderCount(int count);

    int getSliderCount() const;
    int getSliderCountMax() const;
    ZubNode::ZubLabel* getCountLabel() const { return countLabel; }
    ZubNode::ZubLabel* getHeldLabel() const { return heldLabel; }
    ZubNode::ZubLabel* getPriceLabel() const { return priceLabel; }
    ZubNode::ZubLabel* getRewardNameLabel() const { return rewardNameLabel; }
    bool hasDrawCallback() const { return static_cast<bool>(drawCallback); }

    const char* getTypeName() const override { return kName; }

protected:
    SantaclausDrawPopup() = default;

private:
    DrawCallback drawCallback;
    int lineId = -1;
    int daily = 0;
    int held = 0;
    int price = 0;
    CellItem* rewardCell = nullptr;
    ZubNode::ZubLabel* rewardNameLabel = nullptr;
    ZubNode::ZubLabel* priceLabel = nullptr;
    platform::Slider* slider = nullptr;
    ZubNode::ZubLabel* countLabel = nullptr;
    ZubNode::ZubLabel* currencyNameLabel = nullptr;
    ZubNode::ZubLabel* heldLabel = nullptr;
    platform::Sprite* currencyIcon = nullptr;
    TextButton* selectButton = nullptr;
};
