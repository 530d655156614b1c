#pragma once
#include <array>

class InfoPubGuest;
class InfoPubGuestQuest;
namespace platform {
class Node;
class SkeletonAnimation;
class Sprite;
}  // namespace platform

// What the guest book's upper panel and its cells both read of a guest: its level, whether it
// is still hidden behind a main quest, its next quest, and its figure and hearts.
namespace pub_guest_look {

constexpr int kTopLevel = 5;
constexpr int kHearts = 5;
using Hearts = std::array<platform::Sprite*, kHearts>;

// The player's level of the guest, 0 when not met.
int level(const InfoPubGuest& guest);
// The quest of the guest's list type, null without one.
const InfoPubGuestQuest* listQuest(const InfoPubGuest& guest);
// Not met, with a list type whose quest names a main quest the player has not reached.
bool isLocked(const InfoPubGuest& guest);
// Not met, with a list type that has no quest row.
bool isUnlisted(const InfoPubGuest& guest);
// The quest that takes the guest from its level to the next, null at the top or without a row.
const InfoPubGuestQuest* nextQuest(const InfoPubGuest& guest);

// The guest's figure in place of `old`, scaled and shaded as the guest book draws it: a black
// silhouette while its list quest is out of reach, grey while not met.
platform::SkeletonAnimation* drawFigure(platform::Node* parent, platform::SkeletonAnimation* old,
                                        const InfoPubGuest& guest);
// Full hearts up to the level.
void drawHearts(const Hearts& hearts, int level);

}  // namespace pub_guest_look
