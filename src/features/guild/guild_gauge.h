#pragma once
#include <string>

namespace platform {
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubLabel;
class ZubSprite;
}  // namespace ZubNode

// The guild screens' gauge: its back, a bar filling from the left from 0 % and a centred,
// outlined count label over it.
struct GuildGauge {
    platform::Sprite* back = nullptr;
    ZubNode::ZubSprite* bar = nullptr;
    ZubNode::ZubLabel* label = nullptr;
};

// Never null parts; the bar stays empty when its picture is missing (the cache logs it).
GuildGauge createGuildGauge(const std::string& screen);
