#pragma once

namespace platform {

class ScrollView;

// Told about every change of a scroll view's content offset: drags, gliding, each frame of an
// animated offset, and offsets set directly. Setting the offset it already has tells nothing.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) {}
};

}  // namespace platform
