#pragma once

namespace platform {

class ScrollView;

// Told about every change of a scroll view's content offset: drags, gliding, each frame of an
// animated offset, and offsets set directly. Setting the offset it already has tells nothing.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) {}
    // Told after each change of the zoom scale, before the offset the change moved is told.
    virtual void scrollViewDidZoom(ScrollView* view) {}
};

}  // namespace platform
