#pragma once
#include "scene/popup_base.h"

// The chat window of the HUD: the language, guild and global rooms with their kept lines and the
// message box.
// Built once by the HUD, hidden until it is shown.
class ChattingPopup : public PopupBase {
public:
    static constexpr const char* kName = "ChattingPopup";
    // The chat rooms, as the HUD keeps their lines.
    enum E_CHATTING_CATEGORY { LANGUAGE = 0, GUILD = 1, GLOBAL = 2 };

    static ChattingPopup* create();
    void initUI() override {}

    const char* getTypeName() const override { return "ChattingPopup"; }

protected:
    ChattingPopup() = default;
};
