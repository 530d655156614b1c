#pragma once
#include "toolkit/node_forwards.h"

// The finger that bobs above an NPC's speech box while the leader is near; town and pub NPCs
// share it.
namespace npc_pointer {

// A hidden pointer inside the speech box, centred over it.
platform::Sprite* add(platform::Node* talkBox);
// Shows it bobbing between heights 60 and 80; showing it again while it shows keeps its motion.
void show(platform::Sprite* pointer);
void hide(platform::Sprite* pointer);

}  // namespace npc_pointer
