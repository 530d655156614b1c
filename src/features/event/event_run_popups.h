#pragma once

#include "scene/popup_base.h"

// The buff-select event's entry board, which its runs lead back to. Its contents come with the
// event screen; this holds its place on the HUD.
class BuffSelectEventPopup : public PopupBase {
public:
    static constexpr const char* kName = "BuffSelectEventPopup";
    static BuffSelectEventPopup* create();
    void initUI() override {}
    const char* getTypeName() const override { return kName; }

protected:
    BuffSelectEventPopup() = default;
};
