#pragma once
#include <string>

#include "platform/core/geometry.h"
#include "toolkit/node_forwards.h"

class InfoCharacter;

// The world map's widget makers. A missing picture, font or skeleton still gives an empty node,
// so the map lays out and takes touches whatever the resources hold.
namespace world_map_ui {

platform::Scale9Sprite* slice(const std::string& file, const platform::Size& size,
                              const platform::Rect& capInsets = platform::Rect::ZERO);
platform::Label* label(const std::string& text, float size);
// From the image file, else from the frame cache, else empty.
platform::Sprite* sprite(const std::string& name);
platform::SkeletonAnimation* skeleton(const std::string& json, const std::string& atlas);
// The character's body looping the animation of a combat state, in the skin of its basic look.
platform::SkeletonAnimation* figure(const InfoCharacter* character, int state, float scale);

}  // namespace world_map_ui
