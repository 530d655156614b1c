/*
 * Declares a layer that keeps its fill in the inherited colour, opacity and content size, adding
 * no fields of its own.
 */
#pragma once
#include "platform/scene/layer.h"

namespace platform {

// A layer filled with one colour; the colour's alpha becomes the layer's opacity.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    // The two initialisers above end in this one, so an override here also serves them.
    virtual bool initWithColor(const Color4B& color, float width, float height);
    const char* getTypeName() const override { return "LayerColor"; }

    // The position stays, so an unscaled, unrotated layer grows rightwards from its lower left
    // corner.
    void changeWidth(float width) { setContentSize(Size(width, getContentSize().height)); }
    void changeHeight(float height) { setContentSize(Size(getContentSize().width, height)); }
    void changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

    void draw() override;
    std::string getDescription() const override;

protected:
    LayerColor() = default;
};

}  // namespace platform
