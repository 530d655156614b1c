#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class TextButton;

// The quantity chooser: a slider from 0 to its maximum with minus and plus steps, the pick as
// "x%d", the maximum with the pick taken off it (or what the pick costs), and a confirm button
// that hands the pick to the opener. Made per use and removed when hidden. The widgets exist from
// create on, so an opener may fill them before or after its first show.
class CountPopup : public PopupBase {
public:
    using Callback = std::function<void(int count)>;
    using PlusCallback = std::function<void(int wanted)>;
    static constexpr int kStartMaximum = 100;

    // Null when it cannot be made.
    static CountPopup* create(Callback callback);
    ~CountPopup() override;

    void initUI() override;
    // Clears the allow-zero flag first: an opener allows 0 after showing.
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;

    virtual bool getIsAllowZero() const { return isAllowZero; }
    virtual void setIsAllowZero(bool allow) { isAllowZero = allow; }

    // The slider: its value stays between 0 and its maximum.
    void setSliderMaximum(int maximum);
    int getSliderMaximum() const;
    void setSliderValue(int value);
    int getSliderValue() const;

    // "x%d" of the slider value.
    void drawSliderCount();
    // The maximum less the pick in the deduction display, or the pick's cost with a unit price.
    void drawExtraCount();

    void onClick_Confirm();
    void onClick_Plus();
    void onClick_Minus();

    TextButton* getConfirmButton() const { return okButton; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubLabel* getNameLabel() const { return descLabel; }
    ZubNode::ZubLabel* getCountLabel() const { return sliderCountLabel; }
    ZubNode::ZubLabel* getMaxLabel() const { return extraCountLabel; }
    ZubNode::ZubLabel* getMessageLabel() const { return messageLabel; }
    platform::Sprite* getGoodsIcon() const { return iconSprite; }
    platform::Sprite* getIconSprite() const { return iconSprite; }
    platform::Slider* getSlider() const { return slider; }
    // Puts the text in the description line, fitted to that width.
    void setNameText(const std::string& text, float maxWidth);
    void setIcon(const std::string& file, float scale);
    // The icon from a sprite frame name.
    void setIconFrame(const std::string& frame, float scale);
    // Kept within 32 bits; 1 or more selects the cost display.
    void setUnitValue(long long value);
    long long getUnitValue() const { return unitPrice; }
    void setPlusCallback(PlusCallback callback) { plusCallback = std::move(callback); }

    const char* getTypeName() const override { return "CountPopup"; }

    // The parts openers write directly.
    ZubNode::ZubSpriteButton* panelButton = nullptr;
    TextButton* okButton = nullptr;
    ZubNode::ZubSpriteButton* dimButton = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubLabel* sliderCountLabel = nullptr;
    ZubNode::ZubLabel* descLabel = nullptr;
    ZubNode::ZubLabel* extraCountLabel = nullptr;
    // A second line under the text box, for openers that explain the count further.
    ZubNode::ZubLabel* messageLabel = nullptr;
    platform::Sprite* iconSprite = nullptr;
    platform::Slider* slider = nullptr;
    std::int32_t unitPrice = 0;
    Callback countCallback;
    // Told the count the plus button asks for, also past the maximum.
    PlusCallback plusCallback;

protected:
    CountPopup() = default;

private:
    bool initCountPopup(Callback done);
    void buildPanel();
    void redraw();

    bool isAllowZero = false;
};
