#pragma once
#include <array>
#include <string>

#include "platform/scene/node.h"

namespace platform {

class GLProgramState;
class Sprite;
class SpriteFrame;

// An image stretched in nine slices: the corners keep their size, the edges stretch along one
// axis and the centre along both. The cap insets are the centre slice, a rectangle in the
// image's points from its top-left corner; a zero rectangle means the middle third on each axis.
// The content size is the preferred size: setting either sets both.
class Scale9Sprite : public Node {
public:
    // An empty nine-slice sprite.
    static Scale9Sprite* create();
    // Each creator gives null when the image or frame is missing.
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* create(const Rect& capInsets, const std::string& file);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets);

    bool init() override;
    // A zero rect takes the whole image.
    virtual bool initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets);
    virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    virtual bool initWithSpriteFrameName(const std::string& name, const Rect& capInsets);

    // The image and its insets change; the size becomes the frame's untrimmed size. A missing
    // frame name is logged and changes nothing.
    virtual void setSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    virtual void setSpriteFrame(const std::string& name, const Rect& capInsets = Rect::ZERO);

    // The sprite holding the image. Changing its texture keeps the slices' size.
    Sprite* getSprite() const { return sprite_; }
    // The size of the unstretched image.
    const Size& getOriginalSize() const { return originalSize_; }

    virtual void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return capInsets_; }

    void setContentSize(const Size& size) override;
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }

    // Where the nine slices are drawn in the node's space, row by row from the top-left.
    // When the size is smaller than the two caps of an axis, both caps shrink in proportion.
    std::array<Rect, 9> getSliceRects() const;

    // Those of the inner sprite.
    void setGLProgramState(GLProgramState* state) override;
    GLProgramState* getGLProgramState() const override;

    void draw() override;
    const char* getTypeName() const override { return "Scale9Sprite"; }
    std::string getDescription() const override;

protected:
    Scale9Sprite() = default;
    ~Scale9Sprite() override;

    // The inner sprite shows the displayed colour and opacity.
    void updateColor() override;

private:
    static Scale9Sprite* finish(Scale9Sprite* created, bool ok);
    bool setUp(Sprite* sprite, const Rect& capInsets);
    void adoptSprite(Sprite* sprite);
    void frameChanged(const Rect& capInsets);

    Sprite* sprite_ = nullptr;
    Size originalSize_;
    Rect capInsets_;
};

}  // namespace platform
