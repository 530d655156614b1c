#pragma once
#include <functional>

#include "platform/scene/node.h"

namespace platform {

// One entry of a Menu. The menu decides when an item is selected and activated; the item only
// keeps its flags and calls its callback.
class MenuItem : public Node {
public:
    // Receives the item that was activated.
    using Callback = std::function<void(Ref*)>;

    static MenuItem* create();
    static MenuItem* create(const Callback& callback);
    bool initWithCallback(const Callback& callback);
    const char* getTypeName() const override { return "MenuItem"; }

    void setCallback(const Callback& callback) { callback_ = callback; }

    // Calls the callback when the item is enabled and has one.
    virtual void activate();
    // The pressed look on and off; here only the flag.
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // The item's content rectangle in its parent's space, placed by position and anchor;
    // scale and rotation are not applied.
    Rect rect() const;

protected:
    MenuItem() = default;

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace platform
