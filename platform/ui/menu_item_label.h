#pragma once
#include "platform/ui/menu_item.h"

namespace platform {

// A menu item showing a caller-supplied label node. Disabling greys the item (the colour cascades
// to the label); enabling brings back the colour it had before.
class MenuItemLabel : public MenuItem {
public:
    static constexpr Color3B DEFAULT_DISABLED_COLOR{126, 126, 126};

    static MenuItemLabel* create(Node* label, const Callback& callback = {});
    // A label is required.
    bool initWithLabel(Node* label, const Callback& callback);
    const char* getTypeName() const override { return "MenuItemLabel"; }

    // The item takes the label's content size; the previous label is removed.
    void setLabel(Node* label);
    Node* getLabel() const { return label_; }

    void setDisabledColor(const Color3B& color) { disabledColor_ = color; }
    const Color3B& getDisabledColor() const { return disabledColor_; }

    void setEnabled(bool enabled) override;

protected:
    MenuItemLabel() = default;

private:
    Node* label_ = nullptr;
    Color3B colorBackup_ = Color3B::WHITE;
    Color3B disabledColor_ = DEFAULT_DISABLED_COLOR;
};

}  // namespace platform
