#pragma once
#include "scene/popup_base.h"

// The pick-up hero summon popup, opened from the shop's pick-up banner. Its summon pages come
// with the summon screens; until then it opens empty.
class PickupGachaPopup : public PopupBase {
public:
    static constexpr const char* kName = "PickupGachaPopup";

    static PickupGachaPopup* create();

    bool init() override;
    void initUI() override {}

    const char* getTypeName() const override { return "PickupGachaPopup"; }

protected:
    PickupGachaPopup() = default;
};
