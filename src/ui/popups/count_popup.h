#pragma once
#include <functional>
#include <string>

#include "scene/popup_base.h"

namespace platform {
class Scale9Sprite;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubLabel;
}  // namespace ZubNode
class TextButton;

// The quantity popup: a slider from 1 (or 0, when allowed) to its maximum, the chosen count and
// what stays, and a confirm button that hands the count to the opener. Made per use; the opener
// fills its labels and icons between create and the first show.
class CountPopup : public PopupBase {
public:
    using Callback = std::function<void(int count)>;
    static constexpr int kStartMaximum = 100;

    // Null when it cannot be made.
    static CountPopup* create(Callback callback);

    void initUI() override;

    // The slider. The value stays between the lowest allowed count and the maximum.
    void setIsAllowZero(bool allow);
    bool getIsAllowZero() const { return allowZero; }
    void setSliderMaximum(int maximum);
    int getSliderMaximum() const { return sliderMaximum; }
    void setSliderValue(int value);
    int getSliderValue() const { return sliderValue; }
    // Taken off the maximum in the maximum label (a count reserved elsewhere).
    void setDeduction(int count) { deduction = count; }

    // "x%d" of the slider value in the count label.
    void drawSliderCount();
    // The maximum label from the slider's maximum less the deduction.
    void drawExtraCount();

    // Runs the callback with the slider value and hides; a 0 without the allow-zero flag shows
    // the "common_909" toast instead.
    void onClick_Confirm();

    // The parts the opener sets; null until built by create.
    TextButton* getConfirmButton() const { return confirmButton; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    ZubNode::ZubLabel* getCountLabel() const { return countLabel; }
    ZubNode::ZubLabel* getMaxLabel() const { return maxLabel; }
    platform::Sprite* getGoodsIcon() const { return goodsIcon; }
    platform::Sprite* getIconSprite() const { return iconSprite; }
    // Puts the name in the name label, fitted to that width.
    void setNameText(const std::string& text, float maxWidth);
    void setIcon(const std::string& file, float scale);

    const char* getTypeName() const override { return "CountPopup"; }

    // --- The unit value, the message and the plus button (count_popup_unit.cpp) ---
    // With a unit value of 1 or more the extra label shows count x unit value with thousands
    // commas instead of the maximum.
    void setUnitValue(long long value);
    long long getUnitValue() const { return unitValue; }
    ZubNode::ZubLabel* getMessageLabel() const { return messageLabel; }
    // Told the count the player tries to reach with the plus button, even past the maximum.
    using PlusCallback = std::function<void(int wanted)>;
    void setPlusCallback(PlusCallback callback) { plusCallback = std::move(callback); }
    void onClick_Plus();
    void onClick_Minus();
    // The icon from a sprite frame name.
    void setIconFrame(const std::string& frame, float scale);

protected:
    CountPopup() = default;

private:
    bool initCountPopup(Callback done);
    int lowestCount() const { return allowZero ? 0 : 1; }

    Callback callback;
    bool allowZero = false;
    int sliderMaximum = kStartMaximum;
    int sliderValue = 1;
    int deduction = 0;
    platform::Scale9Sprite* panel = nullptr;
    TextButton* confirmButton = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    ZubNode::ZubLabel* countLabel = nullptr;
    ZubNode::ZubLabel* maxLabel = nullptr;
    platform::Sprite* goodsIcon = nullptr;
    platform::Sprite* iconSprite = nullptr;
    long long unitValue = 0;
    ZubNode::ZubLabel* messageLabel = nullptr;
    PlusCallback plusCallback;
};
