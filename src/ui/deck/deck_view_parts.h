/*
 * Makes sprites, panels and labels for the team editor, each with a fallback when the first
 * attempt returns null. A missing image is logged and replaced by an empty node, while a missing
 * font switches the label to a system font. Functions and constants are inline, so several sources
 * can include them and share one definition.
 */
#pragma once
#include <string>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/zub_label.h"

// The team editor's building blocks: a missing picture or font leaves an empty part and a log
// line, never a hole the view would have to test for.
namespace deck_view_parts {

inline constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";
inline constexpr const char* kButtonSound = "sound/ui/ui_button.mp3";
inline const platform::Color3B kLightText(247, 245, 235);
inline const platform::Color3B kTabOff(169, 178, 193);
inline const platform::Color3B kSortText(208, 216, 230);
inline const platform::Color3B kHighlight(246, 206, 44);
inline const platform::Color3B kScoreFall(255, 106, 73);
inline const platform::Color4B kScoreRise(55, 128, 15, 255);

inline platform::Sprite* sprite(const std::string& file) {
    // The file name survives only in the log line, as the empty replacement is made without it.
    if (platform::Sprite* made = platform::Sprite::create(file)) return made;
    platform::Log::warning("team editor: no image \"" + file + "\"");
    return platform::Sprite::create();
}

inline platform::Scale9Sprite* panel(const std::string& file, const platform::Size& size) {
    platform::Scale9Sprite* made = platform::Scale9Sprite::create(file);
    if (!made) {
        platform::Log::warning("team editor: no image \"" + file + "\"");
        made = platform::Scale9Sprite::create();
    }
    // Sized after the fallback, so an empty panel gets the same size as a drawn one and layout
    // that depends on it holds.
    made->setContentSize(size);
    return made;
}

inline ZubNode::ZubLabel* label(const std::string& text, float size, const platform::Color3B& color) {
    ZubNode::ZubLabel* made = ZubNode::ZubLabel::createWithTTF(text, kFont, size);
    if (!made) made = ZubNode::ZubLabel::createWithSystemFont(text, "", size);
    made->setColor(color);
    return made;
}

// Uses the label without a null test, so the caller must pass one that exists.
inline void outline(ZubNode::ZubLabel* text, int size = 1) { text->enableOutline(platform::Color4B::BLACK, size); }

}  // namespace deck_view_parts
