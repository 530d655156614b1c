/*
 * Takes a still, blurred picture of the running scene in two off-screen passes. The first draws
 * the scene into a texture; the second draws that texture through the blur shader into another
 * one. The sprite handed back shows the second texture with no effect of its own, so the blur is
 * computed once and not on every frame.
 */
#include "platform/core/log.h"
#include "platform/render/gl_program_state.h"
#include "platform/render/render_texture.h"
#include "platform/runtime/director.h"
#include "platform/scene/sprite.h"
#include "toolkit/zub_shader.h"

using platform::RenderTexture;
using platform::Size;
using platform::Sprite;

namespace {

constexpr float kBlurRadius = 15.0f;
constexpr float kBlurSamples = 7.0f;

// What the target holds, centred on the window; render textures keep their picture upside down.
Sprite* pictureOf(RenderTexture* target, const Size& window) {
    // Uses the target's texture in a fresh sprite, leaving the target's own sprite as it was.
    Sprite* sprite = Sprite::createWithTexture(target->getSprite()->getTexture());
    sprite->setPosition(window.width / 2.0f, window.height / 2.0f);
    sprite->setFlippedY(true);
    return sprite;
}

}  // namespace

Sprite* ZubShader::CreateScreenBlur() {
    platform::Director* director = platform::Director::getInstance();
    const Size window = director->getWinSize();
    // The cast drops any fraction, so a width of 1135.5 gives a texture 1135 wide.
    const int width = static_cast<int>(window.width);
    const int height = static_cast<int>(window.height);
    RenderTexture* screen = RenderTexture::create(width, height, platform::Texture2D::PixelFormat::RGBA8888);
    if (!screen) {
        platform::Log::error("ZubShader::CreateScreenBlur: the window has no size");
        return nullptr;
    }
    screen->begin();
    // With no running scene nothing is drawn, and the picture is made from the empty target.
    if (platform::Scene* running = director->getRunningScene()) running->visit();
    screen->end();

    Sprite* blurred = pictureOf(screen, window);
    // When the shader is unavailable, the sprite keeps its default state and the result is an
    // unblurred picture. The uniforms are then skipped, since that state is shared with ordinary
    // sprites.
    if (CreateShader(blurred, "shaders/shader_blur.fsh", "shader_blur")) {
        platform::GLProgramState* state = blurred->getGLProgramState();
        const Size& size = blurred->getContentSize();
        state->setUniformVec2("resolution", platform::Vec2(size.width, size.height));
        state->setUniformFloat("blurRadius", kBlurRadius);
        state->setUniformFloat("sampleNum", kBlurSamples);
    }

    RenderTexture* result = RenderTexture::create(width, height, platform::Texture2D::PixelFormat::RGBA8888);
    result->begin();
    // This visit must stay between begin and end, which send its drawing to the second texture
    // instead of the screen.
    blurred->visit();
    result->end();
    return pictureOf(result, window);
}
