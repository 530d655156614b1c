/*
 * Keeps the references to a town's NPCs and finds NPCs by scanning them in file order.
 */
#include "data/world/info_town.h"

#include "toolkit/language.h"

InfoTown::~InfoTown() { clearNpcs(); }

std::string InfoTown::getTownName() const { return Language::Lang(nameKey.c_str()); }

void InfoTown::clearNpcs() {
    // Gives back the reference addNpc took over; pointers borrowed earlier must not be used
    // afterwards.
    for (InfoNpc* npc : npcs) npc->release();
    npcs.clear();
}

InfoNpc* InfoTown::findNpc(int type, int number) const {
    for (InfoNpc* npc : npcs) {
        if (npc->getNpcType() == type && npc->getNpcNum() == number) return npc;
    }
    return nullptr;
}

bool InfoTown::isNpc(E_NPCTYPE type) const {
    for (const InfoNpc* npc : npcs) {
        if (npc->getNpcType() == static_cast<int>(type)) return true;
    }
    return false;
}
