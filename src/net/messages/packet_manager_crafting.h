#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/rewards/struct_reward.h"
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
    // count is what the pieces yield in all. `failed`, when given, runs in place of the callback
    // when the request is given up without a reply or its reply is refused.
    static void createTransMaterial(int outputIdx, int count, const std::vector<std::uint32_t>& uniqueIds,
                                    const ReplyCallback& callback, const std::function<void()>& failed = {});

    // --- Transcendence: one owned piece one grade up (packet_manager_crafting_grade.cpp) ---
    struct GradeItem {
        std::uint32_t type = 0;
        std::uint32_t index = 0;
        std::uint32_t count = 0;
    };
    struct GradeRequest {
        std::uint32_t uniqueId = 0;
        // The pieces of the first and second material groups, in the order picked.
        std::vector<std::uint32_t> firstPieces;
        std::vector<std::uint32_t> secondPieces;
        // One element per piece item picked as a second material.
        std::vector<std::uint32_t> pieceItems;
        // The transfer material chosen, one per item.
        std::vector<GradeItem> transferItems;
    };
    // A verified reply, read out. A failure code has already been shown to the player.
    struct GradeResult {
        std::int32_t result = 0;
        bool succeeded() const { return result == 0; }
        std::int32_t gold = 0;
        // False when a success names no piece.
        bool hasPiece = false;
        std::int32_t grade = 0;
        std::vector<std::pair<std::int32_t, float>> options;
        // The resources to set, in the reply's order.
        std::vector<StructReward> resources;
    };
    // `failed` runs when the request is given up or its reply refused.
    static void gradeEquipment(const GradeRequest& request, std::function<void(const GradeResult&)> done,
                               std::function<void()> failed);
};
