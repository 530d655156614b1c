#pragma once
#include <functional>
#include <string>

#include "net/messages/packet_manager.h"

// The team messages: one member of a team changed at a time, and the reads of one member list of
// a content. Positions are 1-based as the server counts them. A failed change is not applied and
// not reported; every handler still calls back, so the screen can tell the player.
class PacketManager::Team {
public:
    Team() = delete;

    // The five fighting heroes of a content's team; slot type 10 fills places 6..10 of the ten-hero
    // team and 14 the monster park.
    static void readUnitSlot(int slotType, const ReplyCallback& callback);
    static void readPetSlot(int slotType, const ReplyCallback& callback);
    static void readZuvuvorSlot(int slotType, const ReplyCallback& callback);

    // The ten-hero team takes positions 1..5 as slot type 9 and 6..10 as slot type 10 with
    // positions 1..5. The team bonuses of the content are rebuilt whatever the result. `failed`
    // runs instead of the callback when the request was given up or its reply refused, here and in
    // the changes below that take one.
    static void updateUnitSlot(int slotType, int position, int heroId, const ReplyCallback& callback,
                               const std::function<void()>& failed = {});
    static void updateMonParkSlot(int position, int zuvuvorId, const ReplyCallback& callback,
                                  const std::function<void()>& failed = {});
    // The deck editor's change of one member (E_Hero_Update_Type 0 hero, 1 pet, 2 creature; the
    // position is 1 for the pet and the creature). `failed` runs instead of the callback when the
    // request was given up or its reply refused.
    static void updateUserHeroSlot(int updateType, int deckIdx, int position, int id,
                                   const ReplyCallback& callback, const std::function<void()>& failed = {});
    static void updateUserHeroSupportSlot(int slotType, int position, int heroId,
                                          const ReplyCallback& callback);
    static void updateUserHeroSupporterSlot(int deckIdx, int position, int heroId,
                                            const ReplyCallback& callback,
                                            const std::function<void()>& failed = {});
    // The deck-index form for the content's team; a content without a team sends nothing and calls
    // back with null.
    static void updateUserHeroSupporterSlot(SlotType slotType, int position, int heroId,
                                            const ReplyCallback& callback);
    // Answers whether the server took the change. The callback is required; without one nothing
    // is sent.
    static void updateUserHeroSupportSkill(int first, int second, std::function<void(bool)> callback);
    // The deck screen stores the new name itself.
    static void updateDeckName(int deckIdx, const std::string& name, const ReplyCallback& callback);
};
