/*
 * Keeps one stack of begun render textures for all instances and sends each recorded draw to the
 * one on top. begin pushes and end pops, so the calls must pair up in reverse order; a call out of
 * order is logged and changes the stack in no way. What a target has recorded stays after end,
 * until clear empties it.
 */
#include "platform/render/render_texture.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/scene/sprite.h"

namespace platform {
namespace {

// The begun render textures, innermost last. Render textures take themselves out when they go.
std::vector<RenderTexture*>& recordingTargets() {
    static std::vector<RenderTexture*> targets;
    return targets;
}

}  // namespace

RenderTexture* RenderTexture::create(int width, int height, Texture2D::PixelFormat format) {
    auto* target = new RenderTexture;
    if (!target->initWithWidthAndHeight(width, height, format)) {
        delete target;
        return nullptr;
    }
    target->autorelease();
    return target;
}

// A target can be destroyed while begun, even from the middle of the stack, so it is searched for
// rather than popped. Left in, it would be a dangling pointer for recordDraw.
RenderTexture::~RenderTexture() {
    auto& targets = recordingTargets();
    targets.erase(std::remove(targets.begin(), targets.end(), this), targets.end());
}

bool RenderTexture::initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format) {
    if (!Node::init()) return false;
    Texture2D* texture = Texture2D::createWithSize("render_texture", width, height, format);
    if (!texture) {
        Log::error("RenderTexture: the size must be positive");
        return false;
    }
    sprite_ = Sprite::createWithTexture(texture);
    if (!sprite_) return false;
    setContentSize(texture->getContentSize());
    addChild(sprite_);
    return true;
}

void RenderTexture::begin() {
    auto& targets = recordingTargets();
    // A target may stand in the stack only once, since end removes a single entry.
    if (std::find(targets.begin(), targets.end(), this) != targets.end()) {
        Log::warning("RenderTexture::begin: already begun");
        return;
    }
    targets.push_back(this);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    // The clear takes effect even when begin then refuses a target that is already begun.
    clear(r, g, b, a);
    begin();
}

void RenderTexture::end() {
    auto& targets = recordingTargets();
    if (targets.empty() || targets.back() != this) {
        Log::warning("RenderTexture::end: not the innermost begun render texture");
        return;
    }
    targets.pop_back();
}

// Also true for an outer target while a nested one receives the draws.
bool RenderTexture::isRecording() const {
    const auto& targets = recordingTargets();
    return std::find(targets.begin(), targets.end(), this) != targets.end();
}

void RenderTexture::clear(float r, float g, float b, float a) {
    clearColor_ = Color4F(r, g, b, a);
    drawnNodes_.clear();
}

bool RenderTexture::saveToFile(const std::string& fileName) {
    if (fileName.empty()) return false;
    savedFiles_.push_back(fileName);
    return true;
}

void RenderTexture::recordDraw(Node* node) {
    const auto& targets = recordingTargets();
    if (targets.empty() || !node) return;
    RenderTexture* target = targets.back();
    // The walk starts at the target itself, so it is skipped like its parents. With a layer
    // holding the target and a label, drawing the layer records nothing, but drawing the label
    // does.
    for (const Node* ancestor = target; ancestor; ancestor = ancestor->getParent()) {
        if (ancestor == node) return;
    }
    target->drawnNodes_.pushBack(node);
}

}  // namespace platform
