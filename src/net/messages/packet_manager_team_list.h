#pragma once
#include "net/messages/packet_manager.h"

// The reads of the saved teams, of the ten-hero arena team and of the team each content uses, and
// the change of a content's team. Their replies carry no result: whatever arrives is applied, with
// deck indices and slot types outside the player's teams ignored and logged.
class PacketManager::TeamList {
public:
    TeamList() = delete;

    // One content's team with its equipment and supporter-skill texts, which are put on the heroes.
    // Slot type 14 fills the monster park only; 9 reads the ten-hero team from two team tables.
    // `failed` runs in place of the callback when the request is given up or its reply refused.
    static void readUserSlotAll(int slotType, const ReplyCallback& callback,
                                const std::function<void()>& failed = {});
    static void readUserSlotAllGrandArena(const ReplyCallback& callback);
    // Rebuilds the deck list and fills it; the heroes are not changed.
    static void readUserHeroSlotAllList(const ReplyCallback& callback);
    // The deck index a content uses, behind the loading cover of the entry popup that waits for it.
    static void readContentDeckIdx(int slotType, const ReplyCallback& callback);
    // The same reads of the start-up data load, without the cover: the office prologue takes the
    // player's touches while the load runs behind it.
    static void readFieldDeckIdx(const ReplyCallback& callback);
    static void readDungeonDeckIdx(const ReplyCallback& callback);
    // The deck view records the new choice itself.
    static void updateContentDeckIdx(int slotType, int deckIdx, const ReplyCallback& callback);

private:
    static void sendContentDeckRead(int slotType, const ReplyCallback& callback, MessageOptions with);
    static void readStartUpDeckIdx(int slotType, const ReplyCallback& callback);
};
