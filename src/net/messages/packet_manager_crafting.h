#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "net/messages/packet_manager.h"

class InfoMaking;

// The crafting messages: an equipment piece from an equipment recipe, items from an item recipe,
// and transfer material from pieces.
class PacketManager::Crafting {
public:
    Crafting() = delete;

    // (unique id, rare level, grade) of the crafted piece, or (-1, -1, -1) on any failure.
    using CraftedCallback = std::function<void(int uniqueId, int rareLevel, int grade)>;

    static void createEquipment(const InfoMaking& recipe, CraftedCallback callback);
    // A material index other than 0 names the first material of the item recipe to use; it is sent
    // only when a recipe of that output has it. Replies are dropped without the main scene.
    static void createUserItem(int outputIdx, int makingType, int count, int materialIdx,
                               const ReplyCallback& callback);
    // count is what the pieces yield in all.
    static void createTransMaterial(int outputIdx, int count, const std::vector<std::uint32_t>& uniqueIds,
                                    const ReplyCallback& callback);
};
