#pragma once
#include <array>
#include <functional>

#include "data/e_auto_conversion_type.h"
#include "scene/popup_base.h"

// The automatic conversion settings: the master switch and one switch per kind, kept on the
// device by the data manager. The HUD keeps one; closing it runs the opener's close callback.
class AutoConversionPopup : public PopupBase {
public:
    static constexpr const char* kName = "AutoConversionPopup";
    static constexpr std::array<E_AUTO_CONVERSION_TYPE, 8> kTypes{
        E_AUTO_CONVERSION_TYPE::PIECE_GEAR,         E_AUTO_CONVERSION_TYPE::PIECE_ACCESSORY,
        E_AUTO_CONVERSION_TYPE::PART_GEAR,          E_AUTO_CONVERSION_TYPE::PART_GEAR_MATERIAL,
        E_AUTO_CONVERSION_TYPE::PART_ACCESSORY,     E_AUTO_CONVERSION_TYPE::PART_ACCESSORY_MATERIAL,
        E_AUTO_CONVERSION_TYPE::PART_ITEM_PIECE,    E_AUTO_CONVERSION_TYPE::PART_ITEM_STONE};

    static AutoConversionPopup* create();
    // The HUD's instance, or null outside the main scene.
    static AutoConversionPopup* shared();

    void initUI() override {}
    // Keeps the callback for the close and reads the switches again.
    void showPopup(std::function<void()> closeCallback);
    using PopupBase::showPopup;
    // Hides, then runs the close callback once.
    void onClick_Close();
    // Flips a kind's switch and redraws the option buttons.
    void onClick_Option(E_AUTO_CONVERSION_TYPE type);
    void drawOptionButtons();
    // The switches as last drawn, in kTypes order.
    const std::array<bool, kTypes.size()>& getOptionStates() const { return optionStates; }

    const char* getTypeName() const override { return "AutoConversionPopup"; }

protected:
    AutoConversionPopup() = default;

private:
    std::function<void()> closeCallback;
    std::array<bool, kTypes.size()> optionStates{};
};
