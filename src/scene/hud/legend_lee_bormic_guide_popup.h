#pragma once
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

// A one-page guide that introduces the legend hero and leads to the legend quest list. The
// tutorial opens it once, by its node name.
class LegendLeeBormicGuidePopup : public PopupBase {
public:
    static constexpr const char* kName = "LegendLeeBormicGuidePopup";

    // Null when it cannot be initialised.
    static LegendLeeBormicGuidePopup* create();
    void initUI() override;
    void onClick_Close(ZubNode::ZubButtonItem* sender);
    void onClick_Quick(ZubNode::ZubButtonItem* sender);

    const char* getTypeName() const override { return "LegendLeeBormicGuidePopup"; }

protected:
    LegendLeeBormicGuidePopup() = default;
};
