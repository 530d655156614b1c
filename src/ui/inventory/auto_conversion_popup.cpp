/*
 * Shows the conversion switches and flips them through GameManager, which holds the real values;
 * optionStates is just a copy that drawOptionButtons refreshes after a showing or a flip.
 */
#include "ui/inventory/auto_conversion_popup.h"

#include <new>
#include <utility>

#include "data/game_manager.h"
#include "ui/hud_shared_popup.h"

AutoConversionPopup* AutoConversionPopup::create() {
    return initSharedPopup(new (std::nothrow) AutoConversionPopup);
}

AutoConversionPopup* AutoConversionPopup::shared() { return hudSharedPopup<AutoConversionPopup>(); }

void AutoConversionPopup::showPopup(std::function<void()> callback) {
    PopupBase::showPopup();
    closeCallback = std::move(callback);
    drawOptionButtons();
}

void AutoConversionPopup::onClick_Close() {
    // Moved out before hiding, so a callback that opens this popup again can store a new one
    // without losing it.
    std::function<void()> closed = std::move(closeCallback);
    closeCallback = nullptr;
    hidePopup();
    if (closed) closed();
}

void AutoConversionPopup::onClick_Option(E_AUTO_CONVERSION_TYPE type) {
    GameManager::SetAutoConversionType(type, !GameManager::IsAutoConversionType(type));
    drawOptionButtons();
}

void AutoConversionPopup::drawOptionButtons() {
    for (std::size_t i = 0; i < kTypes.size(); ++i) optionStates[i] = GameManager::IsAutoConversionType(kTypes[i]);
}
