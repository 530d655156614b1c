#pragma once
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

// The time of each stage of the latest real lab run, kept on the device, and their sum. The lab
// run's result overlay opens it.
class LabTimeListPopup : public PopupBase {
public:
    static constexpr const char* kName = "LabTimeListPopup";

    static LabTimeListPopup* create();

    void initUI() override;
    void showPopup() override { PopupBase::showPopup(); }
    void hidePopup() override { PopupBase::hidePopup(); }
    void removePopup() override { PopupBase::removePopup(); }

    platform::ScrollView* getScrollView() const { return scrollView; }
    ZubNode::ZubLabel* getTotalLabel() const { return totalLabel; }

    const char* getTypeName() const override { return kName; }

protected:
    LabTimeListPopup() = default;

private:
    platform::ScrollView* scrollView = nullptr;
    ZubNode::ZubLabel* totalLabel = nullptr;
};
