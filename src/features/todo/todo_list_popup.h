#pragma once
#include "scene/popup_base.h"

// The to-do list: the day's contents with their state and the shortcut to each.
// Built once by the HUD, hidden until it is shown.
class TodoListPopup : public PopupBase {
public:
    static constexpr const char* kName = "TodoListPopup";

    static TodoListPopup* create();
    void initUI() override {}

    const char* getTypeName() const override { return "TodoListPopup"; }

protected:
    TodoListPopup() = default;
};
