#pragma once
#include <map>

#include "net/messages/packet_manager.h"

// The pet and creature messages: the two list reads of the start-up load, the creatures' growth
// (summon and evolution, levels, passives) and their three seals. The change handlers call back
// on failure too, so the screen can tell the player; the evolution and level-up replies need the
// main scene and the HUD and are dropped, callback and all, without them.
class PacketManager::Pet {
public:
    Pet() = delete;

    static void readPetList(const ReplyCallback& callback);
    static void readZuvuvorList(const ReplyCallback& callback);
    // Pieces spent per creature, sent in the map's order; a summon spends the creature's own.
    // `failed` runs instead of the callback when the request was given up or its reply refused.
    static void updateZuvuvorGrade(int zuvuvorIdx, const std::map<int, int>& pieces,
                                   const ReplyCallback& callback, const std::function<void()>& failed = {});
    // `failed` runs instead of the callback when the request was given up or its reply refused.
    static void levelupZuvuvor(int zuvuvorIdx, int levels, const ReplyCallback& callback,
                               const std::function<void()>& failed = {});
    // Passive slot 0 or 1, with the type it holds now; `failed` as for the level-up.
    static void updateZuvuvorPassiveSkill(int zuvuvorIdx, int slot, int currentType,
                                          const ReplyCallback& callback, const std::function<void()>& failed = {});
    // The deck view applies the reply itself; `failed` runs instead when the request was given up
    // or its reply refused.
    static void updatePetGrade(int petIdx, const ReplyCallback& callback, const std::function<void()>& failed = {});
    // `count` levels of skill slot `skillType` (slot - 1); the pet window applies the reply itself.
    static void updatePetSkillLevel(int petIdx, unsigned count, int skillType, const ReplyCallback& callback,
                                    const std::function<void()>& failed = {});
    // Clears every seal level and fail count before it asks; the fail counts come back from the
    // device.
    static void readZazidudiInfo(const ReplyCallback& callback);
    // Raises a seal with a material item and some protection items (item 604).
    static void updateZazidudiLevel(int zuvuvorIdx, int materialIdx, int protectionCount,
                                    const ReplyCallback& callback);
};
