#pragma once
#include <string>

#include "platform/core/geometry.h"
#include "platform/core/ref.h"

namespace platform {

// An image as the scene knows it: where it came from and how many pixels it has. Headless, so no
// pixels are kept. A point is one pixel here.
class Texture2D : public Ref {
public:
    enum class PixelFormat { RGBA8888, RGBA4444, RGB888, RGB565, A8 };

    // Images that are not PNG files (placeholders written by tests, other formats) get this size.
    static constexpr int DEFAULT_SIZE = 64;

    // The size of a PNG comes from its header; any other existing file gets DEFAULT_SIZE square.
    // Null when the file is missing or unreadable, or when it claims to be a PNG and its header
    // is broken.
    static Texture2D* createWithFile(const std::string& fullPath);
    // A texture that no file backs (render targets). Null for a non-positive size.
    static Texture2D* createWithSize(const std::string& name, int pixelsWide, int pixelsHigh,
                                     PixelFormat format = PixelFormat::RGBA8888);

    // The full path of the image file, or the name given to createWithSize.
    const std::string& getPath() const { return path_; }
    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    Size getContentSize() const {
        return Size(static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_));
    }
    PixelFormat getPixelFormat() const { return format_; }

    // Sampling of the image: linear by default; nearest-neighbour clamped at the edges keeps small
    // pictures drawn large sharp.
    enum class Filter { LINEAR, NEAREST };
    enum class Wrap { REPEAT, CLAMP_TO_EDGE };
    struct TexParams {
        Filter minFilter = Filter::LINEAR;
        Filter magFilter = Filter::LINEAR;
        Wrap wrapS = Wrap::CLAMP_TO_EDGE;
        Wrap wrapT = Wrap::CLAMP_TO_EDGE;
        bool operator==(const TexParams&) const = default;
    };
    void setTexParameters(const TexParams& params) { texParams_ = params; }
    const TexParams& getTexParameters() const { return texParams_; }
    void setAliasTexParameters() {
        texParams_ = {Filter::NEAREST, Filter::NEAREST, Wrap::CLAMP_TO_EDGE, Wrap::CLAMP_TO_EDGE};
    }
    void setAntiAliasTexParameters() { texParams_ = {}; }

    std::string getDescription() const;

private:
    Texture2D() = default;

    std::string path_;
    int pixelsWide_ = 0;
    int pixelsHigh_ = 0;
    PixelFormat format_ = PixelFormat::RGBA8888;
    TexParams texParams_;
};

}  // namespace platform
