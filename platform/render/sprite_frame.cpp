/*
 * Builds frames that hold one reference to their texture from init until destruction. The shorter
 * factories fill in defaults and pass on to the full one, where the frame is allocated.
 */
#include "platform/render/sprite_frame.h"

#include "platform/render/texture2d.h"
#include "platform/render/texture_cache.h"

namespace platform {

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
    // A null from the cache is passed on and refused by init, so a failed load gives a null frame.
    return createWithTexture(TextureCache::getInstance().addImage(filename), rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    // An untrimmed image: a 120 by 60 rectangle gets that original size and no offset.
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
    auto* frame = new SpriteFrame;
    if (!frame->init(texture, rect, rotated, offset, originalSize)) {
        delete frame;
        return nullptr;
    }
    frame->autorelease();
    return frame;
}

// The texture is still null when init refused it and the factory deletes the frame.
SpriteFrame::~SpriteFrame() {
    if (texture_) texture_->release();
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                       const Size& originalSize) {
    if (!texture) return false;
    texture->retain();
    texture_ = texture;
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

}  // namespace platform
