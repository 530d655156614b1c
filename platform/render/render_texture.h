#pragma once
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/ref_vector.h"
#include "platform/render/texture2d.h"
#include "platform/scene/node.h"

namespace platform {

class Sprite;

// An off-screen target. Headless, it keeps no pixels: between begin and end it records the
// nodes that draw themselves during visits, in drawing order, until it is cleared. Begun render
// textures nest; the innermost one records.
class RenderTexture : public Node {
public:
    // Null for a non-positive size.
    static RenderTexture* create(int width, int height,
                                 Texture2D::PixelFormat format = Texture2D::PixelFormat::RGBA8888);
    virtual bool initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format);

    void begin();
    // Clears, then begins.
    void beginWithClear(float r, float g, float b, float a);
    void end();
    bool isRecording() const;

    // Forgets what was drawn; the colour is kept as the background of what comes next.
    void clear(float r, float g, float b, float a);
    const Color4F& getClearColor() const { return clearColor_; }
    // Nodes that drew into this texture since the last clear. Its own ancestors are never
    // recorded, so the list cannot keep them alive in a cycle.
    const RefVector<Node>& getDrawnNodes() const { return drawnNodes_; }

    // A child sprite showing the texture.
    Sprite* getSprite() const { return sprite_; }

    // Only recorded: no file is written. False for an empty name.
    bool saveToFile(const std::string& fileName);
    const std::vector<std::string>& getSavedFiles() const { return savedFiles_; }

    // Called by every node that draws something, from its draw.
    static void recordDraw(Node* node);

    const char* getTypeName() const override { return "RenderTexture"; }

protected:
    RenderTexture() = default;
    ~RenderTexture() override;

private:
    Sprite* sprite_ = nullptr;
    Color4F clearColor_{0.0f, 0.0f, 0.0f, 0.0f};
    RefVector<Node> drawnNodes_;
    std::vector<std::string> savedFiles_;
};

}  // namespace platform
