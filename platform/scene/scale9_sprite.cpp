/*
 * Lays an image out as nine slices over the node's content size. Every creator builds an inner
 * sprite and passes through setUp() and finish(), so a failed one yields null. The inner sprite is
 * retained but is not added as a child, so colour, opacity and program state are forwarded to it
 * by hand. getSliceRects() works the layout out afresh on each call from the original size, the
 * cap insets and the content size.
 */
#include "platform/scene/scale9_sprite.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/io/file_utils.h"
#include "platform/render/render_texture.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/scene/sprite.h"

namespace platform {

namespace {

// The lengths of the two caps of one axis drawn over `target`: what the insets leave outside the
// centre, shrunk together when they do not fit.
void capLengths(float total, float centreStart, float centreLength, float target, float& first,
                float& second) {
    // The total must not be negative, as std::clamp needs ordered bounds. Capping the second
    // length at what the first leaves keeps their sum within the total, even for insets that reach
    // outside the image.
    first = std::clamp(centreStart, 0.0f, total);
    second = std::clamp(total - centreStart - centreLength, 0.0f, total - first);
    float caps = first + second;
    // With total 30, a centre of 10 starting at 10 and target 15, the caps are 10 and 10; shrink
    // is 0.75 and both become 7.5, leaving no centre.
    if (caps > target && caps > 0.0f) {
        float shrink = target / caps;
        first *= shrink;
        second *= shrink;
    }
}

}  // namespace

// Takes over a newly made object: deletes it on failure, otherwise hands it to the autorelease
// pool, so callers must retain what they keep.
Scale9Sprite* Scale9Sprite::finish(Scale9Sprite* sprite, bool ok) {
    if (!ok) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

Scale9Sprite* Scale9Sprite::create() {
    auto* sprite = new Scale9Sprite;
    return finish(sprite, sprite->init());
}

Scale9Sprite* Scale9Sprite::create(const std::string& file) { return create(file, Rect::ZERO, Rect::ZERO); }

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
    auto* sprite = new Scale9Sprite;
    return finish(sprite, sprite->initWithFile(file, rect, capInsets));
}

Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& file) {
    return create(file, Rect::ZERO, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWithSpriteFrame(frame, Rect::ZERO);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    auto* sprite = new Scale9Sprite;
    return finish(sprite, sprite->initWithSpriteFrame(frame, capInsets));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrameName(name, Rect::ZERO);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    auto* sprite = new Scale9Sprite;
    return finish(sprite, sprite->initWithSpriteFrameName(name, capInsets));
}

Scale9Sprite::~Scale9Sprite() {
    if (sprite_) sprite_->release();
}

bool Scale9Sprite::setUp(Sprite* sprite, const Rect& capInsets) {
    // A null sprite is how a failed image or frame lookup arrives here. sprite_ is then still
    // null, which the destructor allows for.
    if (!sprite || !Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // Must come before setContentSize(), because it fills in originalSize_.
    adoptSprite(sprite);
    capInsets_ = capInsets;
    setContentSize(originalSize_);
    return true;
}

void Scale9Sprite::adoptSprite(Sprite* sprite) {
    // Retaining before releasing keeps the sprite alive if it is the one already held.
    sprite->retain();
    if (sprite_) sprite_->release();
    sprite_ = sprite;
    originalSize_ = sprite->getContentSize();
    // A new sprite has its own colour and opacity, so the node's displayed values are pushed to it
    // at once.
    updateColor();
}

bool Scale9Sprite::init() { return setUp(Sprite::create(), Rect::ZERO); }

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets) {
    Sprite* sprite = rect.equals(Rect::ZERO) ? Sprite::create(file) : Sprite::create(file, rect);
    return setUp(sprite, capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return setUp(frame ? Sprite::createWithSpriteFrame(frame) : nullptr, capInsets);
}

bool Scale9Sprite::initWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    return setUp(Sprite::createWithSpriteFrameName(name), capInsets);
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) return;
    sprite_->setSpriteFrame(frame);
    frameChanged(capInsets);
}

void Scale9Sprite::setSpriteFrame(const std::string& name, const Rect& capInsets) {
    // Looked up first, so that an unknown name leaves the sprite, insets and size as they were.
    if (!SpriteFrameCache::getInstance().getSpriteFrameByName(name)) {
        reportMissing(ResourceKind::SpriteFrame, name, "Scale9Sprite: no sprite frame \"" + name + "\"");
        return;
    }
    sprite_->setSpriteFrame(name);
    frameChanged(capInsets);
}

// Replaces any size set earlier with that of the new frame; callers wanting another size must set
// it again afterwards.
void Scale9Sprite::frameChanged(const Rect& capInsets) {
    originalSize_ = sprite_->getContentSize();
    capInsets_ = capInsets;
    setContentSize(originalSize_);
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) { capInsets_ = capInsets; }

void Scale9Sprite::setContentSize(const Size& size) {
    // Negative lengths become 0, so getSliceRects() never gets a negative target.
    Node::setContentSize(Size(std::max(size.width, 0.0f), std::max(size.height, 0.0f)));
}

std::array<Rect, 9> Scale9Sprite::getSliceRects() const {
    Rect centre = capInsets_;
    // Worked out here and not stored, so the default thirds follow the original size when the
    // frame changes.
    if (centre.equals(Rect::ZERO)) {
        centre = Rect(originalSize_.width / 3.0f, originalSize_.height / 3.0f, originalSize_.width / 3.0f,
                      originalSize_.height / 3.0f);
    }
    const Size& size = getContentSize();
    float left, right, top, bottom;
    capLengths(originalSize_.width, centre.origin.x, centre.size.width, size.width, left, right);
    capLengths(originalSize_.height, centre.origin.y, centre.size.height, size.height, top, bottom);

    // A 30 by 30 image with zero insets at size 100 by 50 gives xs 0, 10, 90, 100 and ys 50, 40,
    // 10, 0. The centre slice, index 4, is then at (10, 10) and measures 80 by 30.
    const float xs[4] = {0.0f, left, size.width - right, size.width};
    // Rows run from the top down; y grows upward.
    const float ys[4] = {size.height, size.height - top, bottom, 0.0f};
    std::array<Rect, 9> slices;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            slices[static_cast<std::size_t>(row * 3 + column)] =
                Rect(xs[column], ys[row + 1], xs[column + 1] - xs[column], ys[row] - ys[row + 1]);
        }
    }
    return slices;
}

// Needs the inner sprite, so call it only after an init method has succeeded.
void Scale9Sprite::setGLProgramState(GLProgramState* state) { sprite_->setGLProgramState(state); }

GLProgramState* Scale9Sprite::getGLProgramState() const { return sprite_->getGLProgramState(); }

void Scale9Sprite::updateColor() {
    // There is no sprite until setUp() adopts one; adoptSprite() calls this again then, so no
    // earlier change is lost.
    if (!sprite_) return;
    sprite_->setColor(getDisplayedColor());
    sprite_->setOpacity(getDisplayedOpacity());
}

void Scale9Sprite::draw() { RenderTexture::recordDraw(this); }

std::string Scale9Sprite::getDescription() const {
    std::string out = Node::getDescription();
    // A frame name takes precedence over a file name, and a sprite with neither adds nothing.
    if (!sprite_->getSpriteFrameName().empty()) {
        out += " frame=\"" + sprite_->getSpriteFrameName() + "\"";
    } else if (!sprite_->getFileName().empty()) {
        out += " file=\"" + sprite_->getFileName() + "\"";
    }
    return out;
}

}  // namespace platform
