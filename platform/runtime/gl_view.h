#pragma once
#include <string>
#include <utility>

#include "platform/core/geometry.h"

namespace platform {

// The bits per channel and buffer the game asks of the drawing surface before it is made.
struct GLContextAttrs {
    int redBits = 0;
    int greenBits = 0;
    int blueBits = 0;
    int alphaBits = 0;
    int depthBits = 0;
    int stencilBits = 0;
    int multisamplingCount = 0;
};

// The drawing surface the device hands the engine: a window title and a size in pixels. Headless,
// its size is the director's frame.
class GLView {
public:
    explicit GLView(std::string viewName) : viewName_(std::move(viewName)) {}

    const std::string& getViewName() const { return viewName_; }
    Size getFrameSize() const;
    void setFrameSize(float width, float height);

private:
    std::string viewName_;
};

}  // namespace platform
