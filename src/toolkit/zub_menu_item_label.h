#pragma once
#include <string>

#include "toolkit/zub_menu_item.h"

namespace ZubNode {

// A menu item showing a text node. Pressing zooms it to 1.2 times its resting scale; disabling
// greys it, and enabling brings back the colour it had before.
class ZubMenuItemLabel : public ZubMenuItem {
public:
    // Identifies the zoom, so that a new press or release replaces it without touching the
    // item's other actions.
    static constexpr int kZoomActionTag = static_cast<int>(0xC0C05002u);
    static constexpr float kZoomFactor = 1.2f;
    static constexpr float kZoomDuration = 0.1f;
    static constexpr platform::Color3B kDefaultDisabledColor{126, 126, 126};

    // Without a label the item is empty until `setLabel` gives it one.
    static ZubMenuItemLabel* create(platform::Node* label, const Callback& callback);
    static ZubMenuItemLabel* create(platform::Node* label);
    bool initWithLabel(platform::Node* label, const Callback& callback);
    template <typename Target>
    bool initWithLabel(platform::Node* label, Target* target, void (Target::*selector)(platform::Ref*)) {
        return initWithLabel(label,
                             [target, selector](platform::Ref* sender) { (target->*selector)(sender); });
    }
    const char* getTypeName() const override { return "ZubMenuItemLabel"; }

    // The item takes the label's content size; the previous label is removed. A label that
    // belongs to another parent is refused.
    void setLabel(platform::Node* label);
    platform::Node* getLabel() const { return label_; }
    // Only for a label that is a text node; the item follows the new text's size.
    void setString(const std::string& text);

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    ZubMenuItemLabel() = default;

private:
    void zoomTo(float scale);

    platform::Color3B colorBackup_ = platform::Color3B::WHITE;
    float baseScale_ = 1.0f;
    platform::Color3B disabledColor_ = kDefaultDisabledColor;
    platform::Node* label_ = nullptr;
};

}  // namespace ZubNode
