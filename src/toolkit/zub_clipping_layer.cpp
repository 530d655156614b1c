#include "toolkit/zub_clipping_layer.h"

#include <new>
#include <string>

#include "platform/core/log.h"
#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"
#include "platform/input/touch.h"
#include "platform/scene/clipping_node.h"
#include "platform/scene/label.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/menu_item_sprite.h"
#include "toolkit/zub_button_item.h"

using platform::Label;
using platform::Node;
using platform::Sprite;

namespace {

// Frame sprites are copied from their frame: the whole texture of a sheet would open a hole the
// size of the sheet.
Sprite* copyImage(const Sprite* image) {
    if (platform::SpriteFrame* frame = image->getSpriteFrame()) return Sprite::createWithSpriteFrame(frame);
    return Sprite::createWithTexture(image->getTexture());
}

// In the label's own kind of font: only a TTF copy can be made of a TTF label, and the others
// would otherwise get no hole.
Label* copyText(const Label* label) {
    const std::string& text = label->getString();
    switch (label->getLabelType()) {
        case Label::Type::TTF: {
            const platform::TTFConfig& font = label->getTTFConfig();
            return Label::createWithTTF(text, font.fontFilePath, font.fontSize, platform::Size::ZERO,
                                        platform::TextHAlignment::LEFT, platform::TextVAlignment::TOP);
        }
        case Label::Type::BMFONT: {
            Label* copy = Label::create();
            if (!copy->setBMFontFilePath(label->getBMFontFilePath(), label->getBMFontImageOffset(),
                                         label->getBMFontSize())) {
                return nullptr;
            }
            copy->setString(text);
            return copy;
        }
        case Label::Type::SYSTEM_FONT:
            break;
    }
    return Label::createWithSystemFont(text, label->getSystemFontName(), label->getSystemFontSize(),
                                       platform::Size::ZERO, platform::TextHAlignment::LEFT,
                                       platform::TextVAlignment::TOP);
}

void noHole(const char* target) {
    platform::Log::warning(std::string("ZubClippingLayer: no hole for a ") + target +
                           " without an image or font to copy");
}

}  // namespace

ZubClippingLayer* ZubClippingLayer::create(const platform::Color4B& color, bool softEdge) {
    auto* layer = new (std::nothrow) ZubClippingLayer;
    if (!layer) return nullptr;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    layer->initClipping(color, softEdge);
    return layer;
}

bool ZubClippingLayer::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void ZubClippingLayer::initClipping(const platform::Color4B& color, bool softEdge) {
    clipping_ = platform::ClippingNode::create();
    clipping_->setInverted(true);
    clipping_->addChild(platform::LayerColor::create(color));
    addChild(clipping_);
    clipping_->setAlphaThreshold(softEdge ? 0.5f : 1.0f);
    stencilRoot_ = Node::create();
    clipping_->setStencil(stencilRoot_);
}

void ZubClippingLayer::setTouchEnabled(bool enable) {
    if (enable) {
        registerTouchListener(true);
        return;
    }
    unregisterTouchListener();
}

bool ZubClippingLayer::onTouchBegan(platform::Touch* touch, platform::Event* event) {
    // A hole's box passes the touch, whatever of it is drawn: a button's corners and shadow count.
    // Holes sit at their targets' own positions, so the boxes are taken as world rectangles.
    const platform::Vec2 location = touch->getLocation();
    for (const Node* hole : holes_) {
        if (hole->getBoundingBox().containsPoint(location)) return false;
    }
    return true;
}

void ZubClippingLayer::clearClipping() {
    stencilRoot_->removeAllChildren();
    holes_.clear();
}

void ZubClippingLayer::addHole(Node* hole) {
    stencilRoot_->addChild(hole);
    holes_.pushBack(hole);
}

void ZubClippingLayer::addClipping(ZubNode::ZubButtonItem* button) {
    if (!button) return;
    Node* background = button->scale9Sprite ? static_cast<Node*>(button->scale9Sprite) : button->sprite;
    Sprite* image = button->scale9Sprite ? button->scale9Sprite->getSprite() : button->sprite;
    platform::Scale9Sprite* hole = nullptr;
    if (image && image->getSpriteFrame()) {
        hole = platform::Scale9Sprite::createWithSpriteFrame(image->getSpriteFrame());
    } else if (image && !image->getFileName().empty()) {
        hole = platform::Scale9Sprite::create(image->getFileName());
    }
    if (!hole) {
        noHole("button");
        return;
    }
    hole->setContentSize(background->getContentSize());
    hole->setAnchorPoint(button->getAnchorPoint());
    hole->setPosition(button->getPosition());
    hole->setScale(button->getScale());
    addHole(hole);
}

void ZubClippingLayer::addClipping(platform::MenuItemSprite* item) {
    if (!item) return;
    if (!item->getParent()) {
        addHole(item);
        return;
    }
    auto* normal = dynamic_cast<Sprite*>(item->getNormalImage());
    auto* selected = dynamic_cast<Sprite*>(item->getSelectedImage());
    Sprite* normalCopy = normal ? copyImage(normal) : nullptr;
    if (!normalCopy) {
        noHole("menu item");
        return;
    }
    auto* hole = platform::MenuItemSprite::create(normalCopy, selected ? copyImage(selected) : nullptr);
    hole->setPosition(item->getPosition());
    addHole(hole);
}

void ZubClippingLayer::addClipping(Sprite* sprite) {
    if (!sprite) return;
    if (!sprite->getParent()) {
        addHole(sprite);
        return;
    }
    Sprite* hole = copyImage(sprite);
    if (!hole) {
        noHole("sprite");
        return;
    }
    hole->setPosition(sprite->getPosition());
    addHole(hole);
}

void ZubClippingLayer::addClipping(Label* label) {
    if (!label) return;
    if (!label->getParent()) {
        addHole(label);
        return;
    }
    Label* hole = copyText(label);
    if (!hole) {
        noHole("label");
        return;
    }
    hole->setPosition(label->getPosition());
    addHole(hole);
}
