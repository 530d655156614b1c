#pragma once
#include "platform/core/geometry.h"
#include "platform/core/ref.h"
#include "platform/input/touch.h"

// What the layers that swallow touches share, on a plain or a coloured layer: the switch of their
// one listener, their making, and the claim of a touch inside their bounds.
template <class Layer>
class TouchSwitchLayer : public Layer {
public:
    // On registers the one swallowing listener (a second on keeps it); off lets touches through.
    void setTouchEvent(bool on) {
        if (!on) {
            this->unregisterTouchListener();
        } else if (!this->getTouchListener()) {
            this->registerTouchListener(true);
        }
    }

protected:
    TouchSwitchLayer() = default;

    // A newly made layer once its init answered: autoreleased with its listener on, or deleted
    // and null when the init failed.
    template <class Self>
    static Self* switchedOn(Self* layer, bool initialised) {
        if (!initialised) {
            delete static_cast<platform::Ref*>(layer);
            return nullptr;
        }
        layer->autorelease();
        layer->setTouchEvent(true);
        return layer;
    }

    // The touch begins inside the bounding box (in the parent's space) while the layer and its
    // parent show.
    bool claimsInParentBounds(const platform::Touch* touch) const {
        const platform::Node* parent = this->getParent();
        if ((parent && !parent->isVisible()) || !this->isVisible()) return false;
        const platform::Vec2& location = touch->getLocation();
        return this->getBoundingBox().containsPoint(parent ? parent->convertToNodeSpace(location) : location);
    }
};
