#pragma once
#include <string>

#include "platform/core/geometry.h"
#include "platform/core/ref.h"

namespace platform {

class Texture2D;

// A rectangle of a texture shown as one image. Sheets trim transparent borders away: the
// rectangle then covers only the opaque part of an image of `originalSize`, shifted from its
// centre by `offset` (points, y up). A rotated rectangle is stored turned a quarter clockwise
// in the texture, so it spans rect.height by rect.width texture pixels.
class SpriteFrame : public Ref {
public:
    // The texture is loaded through the texture cache; null when it cannot be.
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize);

    Texture2D* getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }

private:
    SpriteFrame() = default;
    ~SpriteFrame() override;
    bool init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
              const Size& originalSize);

    Texture2D* texture_ = nullptr;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace platform
