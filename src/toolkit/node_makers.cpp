/*
 * Builds sprites, panels, bars and labels for screens, putting a substitute in place when a
 * picture, frame or font cannot be had. The picture makers try the named resource, report a miss
 * along with the screen's name, then create an empty node of the same kind. The sized panel and
 * the outlined label build on the simpler makers and so inherit their fallbacks.
 */
#include "toolkit/node_makers.h"

#include "platform/core/log.h"
#include "platform/io/missing_resources.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/render/texture2d.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"

namespace ui_nodes {

namespace {

void logMissingImage(const std::string& file, const std::string& screen) {
    // For file "a.png" and screen "Shop" the message reads: Shop: no image "a.png".
    platform::reportMissing(platform::ResourceKind::Picture, file, screen + ": no image \"" + file + "\"");
}

}  // namespace

platform::Sprite* sprite(const std::string& file, const std::string& screen) {
    if (platform::Sprite* made = platform::Sprite::create(file)) return made;
    logMissingImage(file, screen);
    return platform::Sprite::create();
}

ZubNode::ZubSprite* progressBar(const std::string& file, const std::string& screen) {
    ZubNode::ZubSprite* made = ZubNode::ZubSprite::create(file);
    if (made == nullptr) {
        logMissingImage(file, screen);
        made = ZubNode::ZubSprite::create();
    }
    // Set after the fallback, so an empty substitute is a bar as well.
    made->setProgressType(ZubNode::ZubSprite::TYPE_BAR);
    return made;
}

platform::Scale9Sprite* panel(const std::string& file, const std::string& screen) {
    if (platform::Scale9Sprite* made = platform::Scale9Sprite::create(file)) return made;
    logMissingImage(file, screen);
    return platform::Scale9Sprite::create();
}

platform::Scale9Sprite* panel(const std::string& file, const platform::Size& size, const std::string& screen) {
    platform::Scale9Sprite* made = panel(file, screen);
    made->setContentSize(size);
    return made;
}

platform::Scale9Sprite* framePanel(const std::string& name, const platform::Size& size, const std::string& screen) {
    platform::Scale9Sprite* made = nullptr;
    // The cache is asked first, so an unknown name skips the create call and leaves the pointer
    // null for the fallback below.
    if (platform::SpriteFrameCache::getInstance().getSpriteFrameByName(name) != nullptr)
        made = platform::Scale9Sprite::createWithSpriteFrameName(name);
    if (made == nullptr) {
        platform::reportMissing(platform::ResourceKind::SpriteFrame, name, screen + ": no sprite frame \"" + name + "\"");
        made = platform::Scale9Sprite::create();
    }
    // Applied to the substitute too, so a missing frame still takes up its size in the layout.
    made->setContentSize(size);
    return made;
}

ZubNode::ZubLabel* label(const std::string& text, const std::string& font, float size, const platform::Color3B& color) {
    ZubNode::ZubLabel* made = ZubNode::ZubLabel::createWithTTF(text, font, size);
    if (made == nullptr) made = ZubNode::ZubLabel::createWithSystemFont(text, font, size);
    made->setColor(color);
    return made;
}

platform::Sprite* frameSprite(const std::string& name, const std::string& screen) {
    if (platform::SpriteFrameCache::getInstance().getSpriteFrameByName(name) != nullptr) {
        // A failed create falls through to the same report and empty sprite as an unknown name.
        if (platform::Sprite* made = platform::Sprite::createWithSpriteFrameName(name)) return made;
    }
    platform::reportMissing(platform::ResourceKind::SpriteFrame, name, screen + ": no sprite frame \"" + name + "\"");
    return platform::Sprite::create();
}

void nearestClamped(platform::Sprite* sprite) {
    // The filter belongs to the texture, not the sprite, so other sprites drawing from that
    // texture change with it.
    if (sprite != nullptr && sprite->getTexture() != nullptr) sprite->getTexture()->setAliasTexParameters();
}

ZubNode::ZubLabel* outlinedLabel(const std::string& text, float size, const platform::Color3B& color) {
    ZubNode::ZubLabel* made = label(text, Language::CommonFont(), size, color);
    made->enableOutline(platform::Color4B::BLACK, 1);
    // The negative height offset is what puts the shadow below the text.
    made->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    return made;
}

}  // namespace ui_nodes
