#pragma once
#include <functional>

#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellItem;

// The exchange's gold amount picker: the five amounts of the settings, each a gold cell; a tap on
// an amount the player holds hands it back and closes the picker.
class SelectTradeGoldPopup : public PopupBase {
public:
    static constexpr const char* kName = "SelectTradeGoldPopup";
    using Callback = std::function<void(int amount)>;

    static SelectTradeGoldPopup* create();
    void initUI() override;
    using PopupBase::showPopup;
    void showPopup(Callback picked);
    void onClick_CloseBtn(platform::Node* sender);
    void onClick_SelectItem(CellItem* cell);

    const platform::RefVector<CellItem>& getCells() const { return cells; }
    platform::Scale9Sprite* getPanel() const { return panel; }
    const char* getTypeName() const override { return "SelectTradeGoldPopup"; }

protected:
    SelectTradeGoldPopup() = default;

private:
    platform::Scale9Sprite* panel = nullptr;
    Callback callback;
    platform::RefVector<CellItem> cells;
};
