#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "player_store.h"

// A player's equipment pieces, item counts, crafting progress, currencies and bag and storage
// capacities, kept in the player store's file. Every statement binds its values. Safe from any
// thread.
class EquipmentStore {
public:
    struct Piece {
        std::uint32_t uniqueId = 0;
        std::int32_t equipIndex = 0;
        std::int32_t grade = 0;
        std::int32_t rareLevel = 0;
        std::int32_t reinforceLevel = 0;
        bool storage = false;
        std::int32_t sockets[2] = {0, 0};
        // -1 while no team wears it.
        std::int32_t wornDeck = -1;
        std::int32_t wornHero = 0;
    };
    // Currencies and capacities of the resource record; empty for a player without one.
    struct Holdings {
        std::uint32_t gold = 0;
        std::uint32_t gems = 0;
        std::int32_t inventoryBase = 0;
        std::int32_t inventoryExtra = 0;
        std::int32_t storageBase = 0;
        std::int32_t storageExpansions = 0;
    };
    struct Recipe {
        std::int32_t currentExp = 0;
        std::int32_t mainMaterialCount = 0;
    };

    explicit EquipmentStore(PlayerStore& players) : players_(players) {}

    // The new piece's unique id; empty when the store refused it.
    std::optional<std::uint32_t> addPiece(std::uint32_t user, const Piece& piece);
    std::optional<Piece> piece(std::uint32_t user, std::uint32_t uniqueId);
    // In unique-id order.
    std::vector<Piece> pieces(std::uint32_t user);
    bool removePiece(std::uint32_t user, std::uint32_t uniqueId);
    // Writes every value but the unique id.
    bool updatePiece(std::uint32_t user, const Piece& piece);

    // 0 for an item never held.
    std::int64_t itemCount(std::uint32_t user, std::int32_t item);
    bool setItemCount(std::uint32_t user, std::int32_t item, std::int64_t count);

    std::optional<Holdings> holdings(std::uint32_t user);
    bool setHoldings(std::uint32_t user, const Holdings& holdings);

    Recipe recipe(std::uint32_t user, std::int32_t makingIndex);
    bool setRecipe(std::uint32_t user, std::int32_t makingIndex, const Recipe& recipe);

private:
    PlayerStore& players_;
};
