#pragma once
#include <flatbuffers/flatbuffers.h>

#include <functional>
#include <string>

namespace platform {
class LayerColor;
class Node;
class Scale9Sprite;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode
class PopupBase;

// What the screens of the card dealer, the equipment dealer and the buff dealer share: the pub
// backdrop with the dealer's picture and speech bubble over the panel, the speech cycle, the lock
// covers, the advert outcome and the sound events of the trade skeletons.
namespace pub_npc_screen {

struct Frame {
    platform::Sprite* backdrop = nullptr;
    platform::Sprite* bubble = nullptr;
    ZubNode::ZubLabel* speech = nullptr;
    platform::Scale9Sprite* panel = nullptr;
    ZubNode::ZubSpriteButton* close = nullptr;
};

using Tap = std::function<void(ZubNode::ZubButtonItem*)>;

// Fills the popup, sized to the area below the HUD's top bar: the backdrop with the dealer's
// picture and name, the panel under it with the title and the close button at `closeHeight`
// (a fraction of the panel's height).
Frame build(PopupBase& popup, const char* picture, const char* nameKey, const char* titleKey, float closeHeight,
            const Tap& onClose);
// The round blue button that opens the detail information, with its label.
ZubNode::ZubSpriteButton* infoButton(const Tap& onTap);
// The bubble pops up for 5 s with one of the dealer's four lines, numbered 1 to 4 in `keyFormat`
// and drawn from the shared generator.
void speak(platform::Sprite* bubble, ZubNode::ZubLabel* speech, const char* keyFormat);
// A dark cover over `button` with the lock, at `lockScale`, at the right; hidden.
platform::LayerColor* lockCover(platform::Node* button, float lockAt, float lockScale = 1.0f);
// Toasts a video that did not play to its end; true only for one watched through, never for a
// result the kit does not name.
bool videoWatched(int result);
// An empty table, which reads as any table with every field absent.
const char* emptyTable();
// A verified reply as its table; a missing one reads as an empty table, every field 0.
template <class Reply>
const Reply* replyOf(const char* body) {
    return flatbuffers::GetRoot<Reply>(body != nullptr ? body : emptyTable());
}
// Plays the sound a skeleton event names: a plain file name under the interface sounds only.
void playEventSound(const std::string& file, const char* screen);

}  // namespace pub_npc_screen
