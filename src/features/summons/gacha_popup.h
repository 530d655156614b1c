#pragma once
#include "scene/popup_base.h"

// The companion and data-chip summon popup, opened from the shop's summon banners. Its summon
// pages come with the summon screens; until then it opens empty.
class GachaPopup : public PopupBase {
public:
    enum GACHA_TYPE : int { GACHA_ZUVUVOR = 0, GACHA_DATACHIP = 1 };
    static constexpr const char* kName = "GachaPopup";

    static GachaPopup* create(GACHA_TYPE type);

    GACHA_TYPE getGachaType() const { return gachaType; }
    void initUI() override {}

    const char* getTypeName() const override { return "GachaPopup"; }

protected:
    explicit GachaPopup(GACHA_TYPE type) : gachaType(type) {}
    bool init() override;

private:
    GACHA_TYPE gachaType;
};
