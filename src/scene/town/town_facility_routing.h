#pragma once

#include "toolkit/hook_slots.h"

class InfoNpc;

// The town's one road from an NPC to its facility: the quest board, the shops, the exchange, the
// class lab, the warehouse, the costume shop, the arena chooser, the world map, the guild entry
// and the pub. The NPC's tap and the HUD's quick buttons both open facilities through it.
namespace town_facility {

// What the road opens of the screens above this layer.
struct Openers {
    void (*exchange)(int townIdx, int npcNum, int tab) = nullptr;
    // The world map in a mode; the boat gives the town it leaves from, the portal 0, which keeps
    // the map's town as it was.
    void (*worldMap)(int mode, int departureTown) = nullptr;
};
// Returns the openers set before.
Openers SetOpeners(Openers openers);
void ListHooks(HookSlots& into);

// The content lock an NPC's tap must pass for its type; 0 when none.
int lockOfNpcType(int npcType);
// Opens the facility of an NPC type at once, locks aside. False when the type has none or its
// screen could not be reached.
bool open(int npcType, int townIdx, int npcNum);
// Whether the NPC's type lock is open; a closed one toasts its message.
bool lockOpen(const InfoNpc& npc);
// An NPC's tap: behind the type's lock (closed: its toast, nothing opens), the facility opens.
// The boat waiting for a later main quest is the NPC's own business.
void route(const InfoNpc& npc);

}  // namespace town_facility
