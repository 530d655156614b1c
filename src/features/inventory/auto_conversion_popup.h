#pragma once
#include <array>
#include <functional>

#include "data/e_auto_conversion_type.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

// The automatic conversion settings: the master switch and one switch per kind, kept on the
// device by the data manager. The HUD keeps one. The marks are a working copy: only "APPLY" and
// "RELEASE" write the switches, and every show reads them again.
class AutoConversionPopup : public PopupBase {
public:
    static constexpr const char* kName = "AutoConversionPopup";
    // The guide page of the information button.
    static constexpr int kGuideType = 13;
    static constexpr std::array<E_AUTO_CONVERSION_TYPE, 8> kTypes{
        E_AUTO_CONVERSION_TYPE::PIECE_GEAR,         E_AUTO_CONVERSION_TYPE::PIECE_ACCESSORY,
        E_AUTO_CONVERSION_TYPE::PART_GEAR,          E_AUTO_CONVERSION_TYPE::PART_GEAR_MATERIAL,
        E_AUTO_CONVERSION_TYPE::PART_ACCESSORY,     E_AUTO_CONVERSION_TYPE::PART_ACCESSORY_MATERIAL,
        E_AUTO_CONVERSION_TYPE::PART_ITEM_PIECE,    E_AUTO_CONVERSION_TYPE::PART_ITEM_STONE};

    static AutoConversionPopup* create();
    // The HUD's instance, or null outside the main scene.
    static AutoConversionPopup* shared();

    void initUI() override;
    // Keeps the callback for the next hide (but "CLOSE") and reads the marks from the switches.
    void showPopup(std::function<void()> hideCallback);
    using PopupBase::showPopup;
    // Hides, then runs the kept callback once.
    void hidePopup() override;
    void removePopup() override;

    // "CLOSE", "RELEASE" or "APPLY", by the pressed node's name.
    void onClick_Btn(platform::Node* pressed);
    // Flips a row's mark; nothing is stored.
    void onClick_Row(E_AUTO_CONVERSION_TYPE type);
    // Every switch off, and the marks already put on owned pieces and items cleared.
    void releaseCheck();

    // The check mark of a kind (tag = kind); null before the first show.
    platform::Sprite* getCheckMark(E_AUTO_CONVERSION_TYPE type) const;
    bool isChecked(E_AUTO_CONVERSION_TYPE type) const;
    // The named button ("CLOSE", "RELEASE", "APPLY"); null before the first show.
    platform::Node* getButton(const char* name) const;

    const char* getTypeName() const override { return "AutoConversionPopup"; }

protected:
    AutoConversionPopup() = default;

private:
    void drawMarks();
    bool anyChecked() const;
    void storeMarks();

    std::function<void()> closeCallback;
    std::array<platform::Sprite*, kTypes.size()> checkMarks{};
    platform::Node* background = nullptr;
};
