/*
 * Keeps a sprite's texture, frame, rectangle and flips in step with the quad and mesh derived from
 * them. A creator allocates, runs one initialiser and hands the outcome to finish; the
 * initialisers go through setUp and then apply a texture with a rectangle, or a frame. Later
 * setters reuse the same apply steps, which store their fields first and leave updateQuad to
 * rebuild positions, texture coordinates, mesh and colours from them. The sprite holds its own
 * reference to the texture and to the frame, and choosing a texture or rectangle directly drops
 * the frame.
 */
#include "platform/scene/sprite.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/io/file_utils.h"
#include "platform/render/gl_program.h"
#include "platform/render/gl_program_state.h"
#include "platform/render/render_texture.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/render/texture2d.h"
#include "platform/render/texture_cache.h"

namespace platform {

namespace {

// Two triangles over the quad's corners in the order bl, br, tl, tr.
constexpr std::uint16_t kQuadIndices[] = {0, 1, 2, 3, 2, 1};

}  // namespace

// Shared end of the creators. It is a member because the destructor is protected, so a free
// function could not delete a sprite whose initialiser failed.
Sprite* Sprite::finish(Sprite* sprite, bool ok) {
    if (!ok) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create() {
    auto* sprite = new Sprite;
    return finish(sprite, sprite->init());
}

Sprite* Sprite::create(const std::string& filename) {
    auto* sprite = new Sprite;
    return finish(sprite, sprite->initWithFile(filename));
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    auto* sprite = new Sprite;
    return finish(sprite, sprite->initWithFile(filename, rect));
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    auto* sprite = new Sprite;
    return finish(sprite, sprite->initWithTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    auto* sprite = new Sprite;
    return finish(sprite, sprite->initWithTexture(texture, rect, rotated));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* sprite = new Sprite;
    return finish(sprite, sprite->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    auto* sprite = new Sprite;
    return finish(sprite, sprite->initWithSpriteFrameName(name));
}

Sprite::~Sprite() {
    if (texture_) texture_->release();
    if (spriteFrame_) spriteFrame_->release();
}

// Common start of the initialisers, run once their texture or frame is known not to be null. The
// updateQuad call gives even a sprite without a texture a mesh of four vertices and six indices.
bool Sprite::setUp() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setGLProgramState(
        GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    updateQuad();
    return true;
}

bool Sprite::init() { return setUp(); }

bool Sprite::initWithFile(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance().addImage(filename);
    if (!texture || !initWithTexture(texture)) return false;
    // Stored last, because initWithTexture has just written the texture's own path here and the
    // name the caller used should win.
    fileName_ = filename;
    return true;
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance().addImage(filename);
    if (!texture || !initWithTexture(texture, rect, false)) return false;
    fileName_ = filename;
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
    // Tested here as well as in the longer overload, since the texture's size is read before that
    // overload runs.
    if (!texture) return false;
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture || !setUp()) return false;
    applyTexture(texture);
    fileName_ = texture->getPath();
    applyRect(rect, rotated, rect.size, Vec2::ZERO);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !setUp()) return false;
    applyFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    if (!frame) {
        // Reported here because initWithSpriteFrame turns a null frame down without a message.
        reportMissing(ResourceKind::SpriteFrame, name, "Sprite: no sprite frame \"" + name + "\"");
        return false;
    }
    if (!initWithSpriteFrame(frame)) return false;
    // Must follow initWithSpriteFrame: applying the frame clears the stored name through
    // forgetFrame.
    spriteFrameName_ = name;
    return true;
}

// Swaps only the held texture; null leaves the sprite without one. Texture coordinates depend on
// the texture's pixel size, so callers follow this with updateQuad or applyRect.
void Sprite::applyTexture(Texture2D* texture) {
    // Retained before the old one is released, so that setting the same texture again cannot free
    // it in between.
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

// Leaves the texture, rectangle and offset alone. The texture outlives the frame here because the
// sprite has its own reference to it.
void Sprite::forgetFrame() {
    if (spriteFrame_) spriteFrame_->release();
    spriteFrame_ = nullptr;
    spriteFrameName_.clear();
}

// Callers rule out null first. The frame is retained before forgetFrame because it may be the very
// frame already shown, held by nothing else.
void Sprite::applyFrame(SpriteFrame* frame) {
    frame->retain();
    forgetFrame();
    spriteFrame_ = frame;
    // A frame replaces a file as the sprite's source, so getDescription must not go on naming the
    // file.
    fileName_.clear();
    applyTexture(frame->getTexture());
    applyRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize(), frame->getOffset());
}

void Sprite::setTexture(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance().addImage(filename);
    // Leaving before anything is touched keeps the old texture, frame and rectangle when the image
    // is missing.
    if (!texture) return;
    forgetFrame();
    applyTexture(texture);
    fileName_ = filename;
    applyRect(Rect(Vec2::ZERO, texture->getContentSize()), false, texture->getContentSize(), Vec2::ZERO);
}

void Sprite::setTexture(Texture2D* texture) {
    forgetFrame();
    applyTexture(texture);
    fileName_ = texture ? texture->getPath() : std::string();
    // The rectangle stays in pixels but its share of the texture changes: 50 pixels are 0.5 of a
    // texture 100 wide and 0.25 of one 200 wide.
    updateQuad();
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    forgetFrame();
    // With no frame offset the rectangle is centred in the untrimmed size: 40 wide inside 100
    // starts at x = 30.
    applyRect(rect, rotated, untrimmedSize, Vec2::ZERO);
}

// The one place where the rectangle, its rotation, the untrimmed size and the offset change, so
// the four stay consistent. All are stored before updateQuad reads them.
void Sprite::applyRect(const Rect& rect, bool rotated, const Size& untrimmedSize, const Vec2& frameOffset) {
    rect_ = rect;
    rectRotated_ = rotated;
    untrimmedSize_ = untrimmedSize;
    frameOffset_ = frameOffset;
    setContentSize(untrimmedSize);
    updateQuad();
}

void Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    if (!frame) {
        reportMissing(ResourceKind::SpriteFrame, name, "Sprite: no sprite frame \"" + name + "\"");
        return;
    }
    applyFrame(frame);
    spriteFrameName_ = name;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    applyFrame(frame);
}

void Sprite::setFlippedX(bool flipped) {
    // An unchanged flip returns before updateQuad, which would throw away a custom mesh.
    if (flippedX_ == flipped) return;
    flippedX_ = flipped;
    updateQuad();
}

void Sprite::setFlippedY(bool flipped) {
    if (flippedY_ == flipped) return;
    flippedY_ = flipped;
    updateQuad();
}

// Rebuilds all derived geometry from the stored fields, so it can run after any change. It also
// ends the use of a custom mesh.
void Sprite::updateQuad() {
    // A trimmed rectangle sits inside the untrimmed content, shifted by the frame's offset;
    // flipping mirrors that shift along with the image.
    float offsetX = flippedX_ ? -frameOffset_.x : frameOffset_.x;
    float offsetY = flippedY_ ? -frameOffset_.y : frameOffset_.y;
    // With content 100 by 80, a rectangle 60 by 40 and offset (5, -10), this gives (25, 10), and
    // the image spans x 25 to 85. Flipped in x it gives 15, so the image spans 15 to 75, the exact
    // mirror within 100.
    offsetPosition_ = Vec2((untrimmedSize_.width - rect_.size.width) / 2.0f + offsetX,
                           (untrimmedSize_.height - rect_.size.height) / 2.0f + offsetY);

    float x1 = offsetPosition_.x;
    float y1 = offsetPosition_.y;
    float x2 = x1 + rect_.size.width;
    float y2 = y1 + rect_.size.height;
    quad_.bl.position = Vec3(x1, y1, 0.0f);
    quad_.br.position = Vec3(x2, y1, 0.0f);
    quad_.tl.position = Vec3(x1, y2, 0.0f);
    quad_.tr.position = Vec3(x2, y2, 0.0f);

    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
    // Without a texture there is no size to divide by, and all coordinates stay 0.
    if (texture_) {
        float width = static_cast<float>(texture_->getPixelsWide());
        float height = static_cast<float>(texture_->getPixelsHigh());
        // A rotated rectangle lies turned a quarter clockwise, so its sides swap in the texture.
        float spanX = rectRotated_ ? rect_.size.height : rect_.size.width;
        float spanY = rectRotated_ ? rect_.size.width : rect_.size.height;
        left = rect_.origin.x / width;
        right = (rect_.origin.x + spanX) / width;
        // The origin is the texture's top-left corner, so top is the smaller value and bottom the
        // larger, the reverse of the y positions above.
        top = rect_.origin.y / height;
        bottom = (rect_.origin.y + spanY) / height;
    }
    Vec2 bl(left, bottom), br(right, bottom), tl(left, top), tr(right, top);
    // Undoes the quarter turn by choosing other corners: the image's bottom edge, bl to br, runs
    // down the left side of the stored rectangle.
    if (rectRotated_) {
        bl = Vec2(left, top);
        br = Vec2(left, bottom);
        tl = Vec2(right, top);
        tr = Vec2(right, bottom);
    }
    // Flips come after the rotation because they exchange the corners as seen on screen. Only
    // texture coordinates move, not positions.
    if (flippedX_) {
        std::swap(bl, br);
        std::swap(tl, tr);
    }
    if (flippedY_) {
        std::swap(bl, tl);
        std::swap(br, tr);
    }
    quad_.bl.texCoord = bl;
    quad_.br.texCoord = br;
    quad_.tl.texCoord = tl;
    quad_.tr.texCoord = tr;

    mesh_.vertices = {quad_.bl, quad_.br, quad_.tl, quad_.tr};
    mesh_.indices.assign(std::begin(kQuadIndices), std::end(kQuadIndices));
    // Cleared before updateColor, which would otherwise take the mesh for a custom one and leave
    // its vertices without the current colour.
    customMesh_ = false;
    updateColor();
}

// Checks the whole mesh before storing it, so a refused one leaves the current mesh untouched. An
// empty mesh passes both checks and counts as custom.
bool Sprite::setMesh(const TriangleMesh& mesh) {
    if (mesh.indices.size() % 3 != 0) {
        Log::error("Sprite::setMesh: the index count is not a multiple of three");
        return false;
    }
    for (std::uint16_t index : mesh.indices) {
        if (index >= mesh.vertices.size()) {
            Log::error("Sprite::setMesh: an index points past the vertices");
            return false;
        }
    }
    mesh_ = mesh;
    customMesh_ = true;
    return true;
}

void Sprite::updateColor() {
    Color4B color(getDisplayedColor(), getDisplayedOpacity());
    quad_.bl.color = quad_.br.color = quad_.tl.color = quad_.tr.color = color;
    // The mesh holds copies of the quad's vertices, so new colours reach it only by copying again.
    // A custom mesh is skipped, though the quad behind it is still updated.
    if (!customMesh_) mesh_.vertices = {quad_.bl, quad_.br, quad_.tl, quad_.tr};
}

void Sprite::draw() { RenderTexture::recordDraw(this); }

std::string Sprite::getDescription() const {
    std::string out = Node::getDescription();
    // A sprite given a frame by pointer has neither name, and then no source is printed.
    if (!spriteFrameName_.empty()) {
        out += " frame=\"" + spriteFrameName_ + "\"";
    } else if (!fileName_.empty()) {
        out += " file=\"" + fileName_ + "\"";
    }
    if (flippedX_) out += " flipX";
    if (flippedY_) out += " flipY";
    return out;
}

}  // namespace platform
