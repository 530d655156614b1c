#pragma once
#include <functional>

#include "net/messages/packet_manager.h"
#include "platform/core/ref_vector.h"

class InfoEquip;
class InfoMonster;
class InfoPet;
class InfoUnit;

// The team another player used in a content, for the rankings' deck view. The records are built
// apart from the player's own state and live only as long as the lists that hold them.
class PacketManager::AnotherTeam {
public:
    // The reply (valid during the call), the fighting heroes, the pet, the heroes' pieces, the
    // supporters, the supporters' pieces and the creature. Heroes come last position first; each
    // knows its position by its slot (1-based). The lists are the callback's own copies.
    using Callback = std::function<void(
        const char* reply, platform::RefVector<InfoUnit> heroes, platform::RefVector<InfoPet> pets,
        platform::RefVector<InfoEquip> heroPieces, platform::RefVector<InfoUnit> supporters,
        platform::RefVector<InfoEquip> supporterPieces, platform::RefVector<InfoMonster> zuvuvors)>;

    AnotherTeam() = delete;

    // The slot type names the content, as the team messages number them.
    // `failed` runs in place of the callback when the read was given up or its reply refused.
    static void readAnotherUserInfo(int userIdx, int slotType, const Callback& callback,
                                    const std::function<void()>& failed = {});
};
