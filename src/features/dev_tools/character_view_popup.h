#pragma once
#include "scene/popup_base.h"

// The developer's character viewer: a character's skeleton played in each of its states.
// Built once by the HUD, hidden until it is shown.
class CharacterViewPopup : public PopupBase {
public:
    static constexpr const char* kName = "CharacterViewPopup";

    static CharacterViewPopup* create();
    void initUI() override {}

    const char* getTypeName() const override { return "CharacterViewPopup"; }

protected:
    CharacterViewPopup() = default;
};
