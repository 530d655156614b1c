#pragma once
#include "platform/core/ref_vector.h"
#include "platform/scene/layer.h"
#include "platform/ui/menu_item.h"

namespace platform {

// A window-sized layer whose origin sits at the window's centre and whose MenuItem children are
// pressed by touch: the item under a new touch is selected, the selection follows the finger,
// and the item still selected when the finger lifts is activated. One touch at a time; the
// touches it claims are swallowed.
class Menu : public Layer {
public:
    enum class State { WAITING, TRACKING_TOUCH };

    static Menu* create();
    static Menu* createWithArray(const RefVector<MenuItem>& items);
    // Items join as children with local z-order equal to their place in the list.
    virtual bool initWithArray(const RefVector<MenuItem>& items);
    const char* getTypeName() const override { return "Menu"; }

    // A disabled menu claims no new touch.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    State getState() const { return state_; }
    MenuItem* getSelectedItem() const { return selectedItem_; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    void removeChild(Node* child, bool cleanup = true) override;
    // Leaving the running scene mid-press drops the press, as a cancel would.
    void onExit() override;

protected:
    Menu() = default;

    // The front-most visible, enabled item whose content rectangle holds the touch, or null.
    virtual MenuItem* getItemForTouch(Touch* touch);
    void setState(State state) { state_ = state; }
    // Not retained: the item is a child, and removing it clears the selection.
    void setSelectedItem(MenuItem* item) { selectedItem_ = item; }

private:
    void dropPress();

    bool enabled_ = true;
    State state_ = State::WAITING;
    MenuItem* selectedItem_ = nullptr;
};

}  // namespace platform
