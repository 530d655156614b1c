#pragma once
#include <cstdint>
#include <vector>

#include "net/messages/packet_manager.h"
#include "platform/core/ref_vector.h"

class InfoEquip;
class InfoItem;
class InfoMaking;

// The messages that make an owned piece or a recipe stronger: reinforcing a piece, feeding items
// and pieces to a recipe, injecting pieces as a recipe's main material and reinforcing a hero
// artifact. Every handler calls back, whatever the result.
class PacketManager::Growth {
public:
    Growth() = delete;

    // One hero-piece material of an artifact: the hero the cell shows and the count chosen.
    struct ArtifactMaterial {
        int heroIdx = 0;
        int count = 0;
    };

    // The flag travels unchanged (the upgrade screen's extra-option mark). Replies are dropped
    // without the main scene. `failed` runs instead of the callback when the request was given up
    // or its reply refused.
    static void updateEquipReinforce(std::uint32_t uniqueId, bool flag, const ReplyCallback& callback,
                                     const std::function<void()>& failed = {});
    // Each item is fed its selected count. No recipe sends recipe 0. On success the fed items and
    // pieces leave the player state and the selections are cleared. The callback gets the reply
    // whatever its result, and null when the request was given up or its reply refused.
    static void updateUserEquipmentExp(const InfoMaking* recipe, const platform::RefVector<InfoItem>& items,
                                       const platform::RefVector<InfoEquip>& pieces,
                                       const ReplyCallback& callback);
    // A success sets the recipe's injected count and takes the pieces out of the player's; the
    // callback gets the reply whatever its result, and null when the request was given up or its
    // reply refused.
    static void updateUserEquipmentCore(const InfoMaking& recipe, const std::vector<std::uint32_t>& uniqueIds,
                                        const ReplyCallback& callback);
    // A success sets the hero's artifact level, the gold, the gems and the changed stocks; a
    // failure shows its text. The callback gets the reply whatever its result.
    static void updateArtifactReinforce(int artifactIdx, const std::vector<ArtifactMaterial>& materials,
                                        const ReplyCallback& callback);
};
