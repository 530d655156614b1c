/*
 * Builds layers with a fill colour and size, and records them for rendering when drawn. The create
 * functions lead to the three-argument initWithColor(), which sets up the base layer, splits the
 * colour into RGB and opacity, and then sets the size.
 */
#include "platform/scene/layer_color.h"

#include <string>

#include "platform/render/render_texture.h"
#include "platform/runtime/director.h"

namespace platform {
namespace {

LayerColor* finish(LayerColor* layer, bool ok) {
    if (!ok) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

}  // namespace

LayerColor* LayerColor::create() {
    auto* layer = new LayerColor;
    return finish(layer, layer->init());
}

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new LayerColor;
    return finish(layer, layer->initWithColor(color));
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor;
    return finish(layer, layer->initWithColor(color, width, height));
}

// Alpha 0 makes a default layer fully transparent until its opacity is raised.
bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    Size size = Director::getInstance()->getWinSize();
    return initWithColor(color, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The qualified call matters, since a virtual init() would come back here without end. It also
    // sets the window size, so the requested size must follow it.
    if (!Layer::init()) return false;
    setColor(Color3B(color));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw() { RenderTexture::recordDraw(this); }

std::string LayerColor::getDescription() const {
    const Color3B& c = getColor();
    return Layer::getDescription() + " color=(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
           std::to_string(c.b) + ")";
}

}  // namespace platform
