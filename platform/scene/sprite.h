#pragma once
#include <string>

#include "platform/render/triangle_mesh.h"
#include "platform/scene/node.h"

namespace platform {

class SpriteFrame;
class Texture2D;

// An image on the scene: a texture, the rectangle of it that shows, and the triangles it would
// be drawn with. By default those are the quad of the rectangle; a caller may replace them with
// its own mesh, which stays until the texture, rectangle, frame or flip changes.
class Sprite : public Node {
public:
    // The four corners of the rectangle as drawn: bottom-left, bottom-right, top-left, top-right.
    struct Quad {
        MeshVertex bl;
        MeshVertex br;
        MeshVertex tl;
        MeshVertex tr;
    };

    // An empty sprite: no texture, no size.
    static Sprite* create();
    // Each creator gives null when the image, texture or frame is missing.
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithFile(const std::string& filename, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);

    // The whole image of the file; the rectangle and the content size follow it. A missing file
    // is logged and changes nothing.
    virtual void setTexture(const std::string& filename);
    // Keeps the rectangle and the content size.
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }

    // Rectangles are in texture pixels from the texture's top-left corner. The content size
    // becomes the untrimmed size (the rectangle's own size in the one-argument form).
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }
    // Where the rectangle's lower-left corner sits in the content (trimmed frames sit inside it).
    const Vec2& getOffsetPosition() const { return offsetPosition_; }

    // A missing frame name is logged and changes nothing.
    virtual void setSpriteFrame(const std::string& name);
    virtual void setSpriteFrame(SpriteFrame* frame);
    // The frame shown, until the texture or rectangle is set some other way.
    SpriteFrame* getSpriteFrame() const { return spriteFrame_; }

    // What the sprite shows, for tests and diagnostics: the image file as it was named (or the
    // path of a texture given directly), or the frame name it was given.
    const std::string& getFileName() const { return fileName_; }
    const std::string& getSpriteFrameName() const { return spriteFrameName_; }

    // Mirrors the image inside its rectangle; the node's geometry is unchanged.
    virtual void setFlippedX(bool flipped);
    virtual void setFlippedY(bool flipped);
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    const Quad& getQuad() const { return quad_; }
    // False, with the reason logged, when the index count is not a multiple of three or an
    // index points past the vertices; the current mesh then stays. A custom mesh keeps the
    // vertex colours it was given.
    bool setMesh(const TriangleMesh& mesh);
    const TriangleMesh& getMesh() const { return mesh_; }
    bool hasCustomMesh() const { return customMesh_; }

    void draw() override;
    const char* getTypeName() const override { return "Sprite"; }
    std::string getDescription() const override;

protected:
    Sprite() = default;
    ~Sprite() override;

    // The quad's colours follow the displayed colour and opacity.
    void updateColor() override;

private:
    static Sprite* finish(Sprite* created, bool ok);
    bool setUp();
    void applyTexture(Texture2D* texture);
    void applyFrame(SpriteFrame* frame);
    void applyRect(const Rect& rect, bool rotated, const Size& untrimmedSize, const Vec2& frameOffset);
    void forgetFrame();
    void updateQuad();

    Texture2D* texture_ = nullptr;
    SpriteFrame* spriteFrame_ = nullptr;
    std::string fileName_;
    std::string spriteFrameName_;

    Rect rect_;
    bool rectRotated_ = false;
    Size untrimmedSize_;
    Vec2 frameOffset_;
    Vec2 offsetPosition_;
    bool flippedX_ = false;
    bool flippedY_ = false;

    Quad quad_;
    TriangleMesh mesh_;
    bool customMesh_ = false;
};

}  // namespace platform
