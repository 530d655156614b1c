#pragma once
#include <cstddef>
#include <string>

#include "platform/core/ref.h"

namespace platform {

// A decoded image from downloaded bytes. Headless: a PNG is recognised by its header and kept as
// its bytes; any other data does not decode.
class Image : public Ref {
public:
    Image() = default;

    // False for data that is no PNG or whose header is broken.
    bool initWithImageData(const unsigned char* data, std::size_t size);
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    // Saves as PNG (alpha kept). The file appears whole or not at all: it is written beside its
    // place and moved there once complete. False when nothing was decoded or the write fails.
    bool saveToFile(const std::string& path) const;

private:
    std::string bytes_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace platform
